#include "modules/power/fz_config_report.h"

#include "link/clock.h"
#include "link/link.h"
#include "link/open_port_check.h"
#include "link/protocol.h"
#include "modules/power/fz_report_format.h"

namespace velmar {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

constexpr std::uint8_t kLastDevice = kPowerDevices - 1;

} // namespace

FzAnswer ClassifyFzReply(const ReplyBytes& reply, std::uint8_t address, std::uint8_t permanentFlag)
{
    const ModuleAnswerView answer(reply);
    if (!answer.fromPowerModule(address))
        return FzAnswer::None;
    const int code = answer.command() - permanentFlag;
    if (answer.hasValues(4) && code == kDefaultTimingAnswer)
        return FzAnswer::DefaultTiming;
    if (answer.hasValues(5) && code == kDeviceTimingAnswer)
        return FzAnswer::DeviceTiming;
    if (answer.hasValues(5) && code == kDevicePowerAnswer)
        return FzAnswer::DevicePower;
    return FzAnswer::None;
}

FzConfigReport::FzConfigReport(Link& link, std::uint8_t address, bool permanent, Sink append)
    : link_(link), address_(address), flag_(PermanentFlag(permanent)), append_(std::move(append))
{
}

void FzConfigReport::run()
{
    if (!RequireOpenPort(link_))
        return;
    auto sequence = link_.beginSequence();
    if (!link_.sendEmptyFrame())
        return;

    append_(QStringLiteral("FzAq#%1").arg(address_)
            + (flag_ ? QStringLiteral(" Permanent settings:") : QStringLiteral(" Active settings:")) + kLineEnd);
    if (!readDefaultTiming())
        return;

    append_(QStringLiteral("Device  Timing  Power") + kLineEnd);
    lastDeviceSeen_ = 0;
    for (std::uint8_t device = 0; device < kPowerDevices; ++device) {
        if (!query(kAskTiming, device) || !query(kAskPower, device))
            return;
    }

    // The answers trail the queries; wait for the power level of the last device.
    const double start = link_.clock().now();
    do {
        if (!exchangeEmptyFrame())
            return;
    } while (lastDeviceSeen_ != kLastDevice && within(start, kFinalWait));
}

bool FzConfigReport::readDefaultTiming()
{
    const double start = link_.clock().now();
    if (!link_.SendFrame({kToModule, PowerAddressValue(address_), static_cast<std::uint8_t>(kAskTiming + flag_)}))
        return false;
    // Every reply is looked at, the one of the query itself and the one of the last
    // empty frame included; a module that stays silent costs the line, not the report.
    while (ClassifyFzReply(link_.replyBytes(), address_, flag_) != FzAnswer::DefaultTiming) {
        if (!within(start, kDefaultTimingWait))
            return true;
        if (!link_.sendEmptyFrame())
            return false;
    }
    append_(QStringLiteral("Default Timing =") + FormatFzTiming(ModuleAnswerView(link_.replyBytes()).firstArgument())
            + kLineEnd);
    return true;
}

bool FzConfigReport::query(std::uint8_t code, std::uint8_t device)
{
    if (!link_.SendFrame({kToModule, PowerAddressValue(address_), static_cast<std::uint8_t>(code + flag_), device}))
        return false;
    examineReply();
    return true;
}

bool FzConfigReport::exchangeEmptyFrame()
{
    if (!link_.sendEmptyFrame())
        return false;
    examineReply();
    return true;
}

void FzConfigReport::examineReply()
{
    // A row is opened by a timing answer and closed by a power answer, in the order
    // the answers arrive.
    const ReplyBytes& reply = link_.replyBytes();
    const ModuleAnswerView answer(reply);
    switch (ClassifyFzReply(reply, address_, flag_)) {
    case FzAnswer::DeviceTiming:
        append_(RightAlignNumber(answer.firstArgument(), 6) + FormatFzTiming(answer.secondArgument()));
        break;
    case FzAnswer::DevicePower:
        append_(QStringLiteral("  ") + FormatFzPower(answer.secondArgument()) + kLineEnd);
        lastDeviceSeen_ = answer.firstArgument();
        break;
    case FzAnswer::DefaultTiming:
    case FzAnswer::None:
        break;
    }
}

bool FzConfigReport::within(double start, double span) const
{
    const double now = link_.clock().now();
    return now >= start && now <= start + span;
}

} // namespace velmar
