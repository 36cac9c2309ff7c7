#include "modules/power/fz_config_report.h"

#include "modules/power/fz_report_format.h"

namespace velmar {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

} // namespace

FzConfigReport::FzConfigReport(Link& link, std::uint8_t address, bool permanent, Sink append)
    : reader_(link, address, permanent, *this), address_(address), permanent_(permanent), append_(std::move(append))
{}

FzConfigReader::Outcome FzConfigReport::run()
{
    return reader_.run();
}

void FzConfigReport::writeFrom(const Values& values)
{
    begun();
    if (values.defaultTiming)
        defaultTiming(*values.defaultTiming);
    devicesBegun();
    for (std::uint8_t device = 0; device < kPowerDevices; ++device) {
        if (!values.timing[device] || !values.power[device])
            continue;
        deviceTiming(device, *values.timing[device]);
        devicePower(device, *values.power[device]);
    }
}

void FzConfigReport::begun()
{
    append_(QStringLiteral("FzAq#%1").arg(address_) +
            (permanent_ ? QStringLiteral(" Permanent settings:") : QStringLiteral(" Active settings:")) + kLineEnd);
}

void FzConfigReport::defaultTiming(std::uint8_t timing)
{
    defaultTimingSeen_ = true;
    append_(QStringLiteral("Default Timing =") + FormatFzTiming(timing) + kLineEnd);
}

void FzConfigReport::devicesBegun()
{
    append_(QStringLiteral("Device  Timing  Power") + kLineEnd);
}

// A row is opened by a timing answer and closed by a power answer, in the order the
// answers arrive.
void FzConfigReport::deviceTiming(std::uint8_t device, std::uint8_t timing)
{
    append_(RightAlignNumber(device, 6) + FormatFzTiming(timing));
}

void FzConfigReport::devicePower(std::uint8_t, std::uint8_t power)
{
    append_(QStringLiteral("  ") + FormatFzPower(power) + kLineEnd);
    ++rows_;
    if (rowProgress_)
        rowProgress_(rows_);
}

} // namespace velmar
