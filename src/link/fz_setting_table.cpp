#include "link/fz_setting_table.h"

#include "link/frame.h"
#include "link/protocol.h"

#include <algorithm>

namespace velmar {

namespace {

constexpr int kHighestLevel = static_cast<int>(kFzPowerLevelNames.size()) - 1;

// Default and device timing share their ask and write codes: the module tells them
// apart by the number of values that follow.
constexpr std::array<FzSettingRow, 3> kTable{{
    {.setting = FzSetting::DefaultTiming,
     .key = "defaultTiming",
     .caption = "Default Time (1/60 s)",
     .trafficWords = "default timing",
     .reportWords = "Default Timing",
     .values = FzValueKind::Timing,
     .high = kMaxDataValue,
     .perDevice = false,
     .settable = true,
     .askCommand = kAskTiming,
     .answerCode = kDefaultTimingAnswer,
     .writeCommand = kWriteTiming},
    {.setting = FzSetting::DeviceTiming,
     .key = "timing",
     .caption = "Device %1 Time (1/60 s)",
     .trafficWords = "device %1 timing",
     .reportWords = "Timing",
     .values = FzValueKind::Timing,
     .high = kMaxDataValue,
     .perDevice = true,
     .settable = true,
     .askCommand = kAskTiming,
     .answerCode = kDeviceTimingAnswer,
     .writeCommand = kWriteTiming},
    {.setting = FzSetting::DevicePower,
     .key = "power",
     .caption = "Device %1 Power",
     .trafficWords = "device %1 power",
     .reportWords = "Power",
     .values = FzValueKind::PowerLevel,
     .high = kHighestLevel,
     .perDevice = true,
     .settable = true,
     .askCommand = kAskPower,
     .answerCode = kDevicePowerAnswer,
     .writeCommand = kWritePower},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < kTable.size(); ++i) {
            if (kTable[i].setting != static_cast<FzSetting>(i))
                return false;
        }
        return true;
    }(),
    "the table is in the order of FzSetting, which FzSettingRowOf relies on");

// The row whose command (ask or write) and number of values after it match.
const FzSettingRow* findRow(std::uint8_t FzSettingRow::*command, int code, int valuesAfterCode)
{
    const auto found = std::find_if(kTable.begin(), kTable.end(), [&](const FzSettingRow& row) {
        return row.*command == code && (row.perDevice ? 1 : 0) == valuesAfterCode;
    });
    return found == kTable.end() ? nullptr : &*found;
}

} // namespace

QString FzSettingRow::captionFor(int device) const
{
    const QString text = QString::fromLatin1(caption);
    return perDevice ? text.arg(device) : text;
}

QString FzSettingRow::trafficWordsFor(int device) const
{
    const QString text = QString::fromLatin1(trafficWords);
    return perDevice ? text.arg(device) : text;
}

QString FzSettingRow::argumentKey(int device) const
{
    const QString name = QString::fromLatin1(key);
    return perDevice ? QStringLiteral("%1.%2").arg(name).arg(device) : name;
}

std::span<const FzSettingRow> FzSettingTable()
{
    return kTable;
}

const FzSettingRow& FzSettingRowOf(FzSetting setting)
{
    return kTable[static_cast<std::size_t>(setting)];
}

const FzSettingRow& FzFirstDeviceSetting()
{
    return *std::find_if(kTable.begin(), kTable.end(), [](const FzSettingRow& row) { return row.perDevice; });
}

const FzSettingRow& FzLastDeviceSetting()
{
    return *std::find_if(kTable.rbegin(), kTable.rend(), [](const FzSettingRow& row) { return row.perDevice; });
}

int FzValueCount()
{
    int count = 0;
    for (const FzSettingRow& row : kTable)
        count += row.perDevice ? kPowerDevices : 1;
    return count;
}

int FzValueIndex(FzSetting setting, int device)
{
    // The values that are not per device come first, then each device's, each in the order of the table.
    int moduleRows = 0;
    int deviceRows = 0;
    int rank = 0; // among the rows of its kind
    for (const FzSettingRow& row : kTable) {
        int& rows = row.perDevice ? deviceRows : moduleRows;
        if (row.setting == setting)
            rank = rows;
        ++rows;
    }
    return FzSettingRowOf(setting).perDevice ? moduleRows + device * deviceRows + rank : rank;
}

const FzSettingRow* FzSettingByAnswer(int code, int values)
{
    const auto found = std::find_if(kTable.begin(), kTable.end(), [&](const FzSettingRow& row) {
        return row.answerCode == code && row.answerValues() == values;
    });
    return found == kTable.end() ? nullptr : &*found;
}

const FzSettingRow* FzSettingByAsk(int command, int values)
{
    // kToModule, the address and the command come first; then the device, if any.
    return findRow(&FzSettingRow::askCommand, command, values - 3);
}

const FzSettingRow* FzSettingByWrite(int command, int values)
{
    // kToModule, the address, the command, the device (if any), the value.
    return findRow(&FzSettingRow::writeCommand, command, values - 4);
}

std::optional<QString> FzPowerLevelName(int level)
{
    if (level < 0 || level > kHighestLevel)
        return std::nullopt;
    return QString::fromLatin1(kFzPowerLevelNames[static_cast<std::size_t>(level)]);
}

} // namespace velmar
