/*
 * Turns a power-module configuration read into report text. Acting as FzConfigReader's listener,
 * it writes a heading line, then one line for each module-wide value, then a column heading and
 * one row per device, built piece by piece as answers arrive. writeFrom feeds values obtained
 * another way through the same callbacks, so both paths write identical lines. moduleValuesSeen_
 * and rows_ count what was written and feed complete().
 */
#include "modules/power/fz_config_report.h"

#include "modules/power/fz_report_format.h"

#include <algorithm>

namespace velmar {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

} // namespace

// reader_ keeps a reference to this object as its listener.
FzConfigReport::FzConfigReport(Link& link, std::uint8_t address, bool permanent, Sink append)
    : reader_(link, address, permanent, *this), address_(address), permanent_(permanent), append_(std::move(append))
{}

FzConfigReader::Outcome FzConfigReport::run()
{
    return reader_.run();
}

void FzConfigReport::writeFrom(const ValueOf& valueOf)
{
    begun();
    for (const FzSettingRow& row : FzSettingTable()) {
        // Rows follow table order, and a module-wide value with no answer simply has no line.
        if (const auto value = row.perDevice ? std::nullopt : valueOf(row, 0))
            answered({row, 0, *value});
    }
    devicesBegun();
    for (int device = 0; device < kPowerDevices; ++device) {
        const auto deviceRows = FzSettingTable();
        // A device is written only when all of its per-device values exist. answered() opens a row
        // at the first setting and ends it at the last, so a partial row would leave a line
        // without CR LF.
        const bool whole = std::all_of(deviceRows.begin(), deviceRows.end(), [&](const FzSettingRow& row) {
            return !row.perDevice || valueOf(row, device).has_value();
        });
        if (!whole)
            continue;
        for (const FzSettingRow& row : deviceRows) {
            if (row.perDevice)
                answered({row, static_cast<std::uint8_t>(device), *valueOf(row, device)});
        }
    }
}

void FzConfigReport::begun()
{
    append_(QStringLiteral("FzAq#%1").arg(address_) +
            (permanent_ ? QStringLiteral(" Permanent settings:") : QStringLiteral(" Active settings:")) + kLineEnd);
}

bool FzConfigReport::moduleValuesCame() const
{
    const auto table = FzSettingTable();
    // Every module-wide answer is counted, so the test holds when the number seen equals the
    // number of non-per-device rows.
    return moduleValuesSeen_ ==
           std::count_if(table.begin(), table.end(), [](const FzSettingRow& row) { return !row.perDevice; });
}

void FzConfigReport::devicesBegun()
{
    QString heading = QStringLiteral("Device");
    for (const FzSettingRow& row : FzSettingTable()) {
        if (row.perDevice)
            heading += FzColumnHeading(row.values, QString::fromLatin1(row.reportWords));
    }
    append_(heading + kLineEnd);
}

// A value that is not per device has a line of its own. A device's row is opened by
// its first setting's answer and closed by its last's, in the order the answers arrive.
void FzConfigReport::answered(const FzAnsweredValue& answer)
{
    const FzSettingRow& row = answer.row;
    const QString cell = FormatFzCell(row.values, answer.value);
    if (!row.perDevice) {
        ++moduleValuesSeen_;
        append_(QString::fromLatin1(row.reportWords) + QStringLiteral(" =") + cell + kLineEnd);
        return;
    }
    const bool opens = &row == &FzFirstDeviceSetting();
    const bool closes = &row == &FzLastDeviceSetting();
    // For example, device 3 with timing 12 starts with "     3" followed by "   200ms". The piece
    // of the last setting adds CR LF.
    append_((opens ? RightAlignNumber(answer.device, 6) : QString()) + cell + (closes ? kLineEnd : QString()));
    if (!closes)
        return;
    ++rows_;
    // The progress callback is optional, and it is called with the running row count.
    if (rowProgress_)
        rowProgress_(rows_);
}

} // namespace velmar
