#include "modules/power/fz_config_reader.h"

#include "link/clock.h"
#include "link/link.h"
#include "link/module_command.h"
#include "link/open_port_check.h"
#include "link/protocol.h"

namespace velmar {

namespace {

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

FzConfigReader::FzConfigReader(Link& link, std::uint8_t address, bool permanent, FzConfigListener& listener)
    : link_(link), address_(address), flag_(PermanentFlag(permanent)), listener_(listener)
{}

FzConfigReader::Outcome FzConfigReader::run()
{
    if (!RequireOpenPort(link_))
        return Outcome::PortClosed;
    auto sequence = link_.beginSequence();
    if (!link_.sendEmptyFrame())
        return Outcome::LinkFailed;
    listener_.begun();
    if (const Outcome outcome = readDefaultTiming(); outcome != Outcome::Complete)
        return outcome;

    listener_.devicesBegun();
    lastDeviceSeen_ = 0;
    for (std::uint8_t device = 0; device < kPowerDevices; ++device) {
        for (const std::uint8_t code : {kAskTiming, kAskPower}) {
            if (const Outcome outcome = query(code, device); outcome != Outcome::Complete)
                return outcome;
        }
    }

    // The answers trail the queries; wait for the power level of the last device.
    const double start = link_.clock().now();
    do {
        if (const Outcome outcome = exchangeEmptyFrame(); outcome != Outcome::Complete)
            return outcome;
    } while (lastDeviceSeen_ != kLastDevice && within(start, kFinalWait));
    return Outcome::Complete;
}

FzConfigReader::Outcome FzConfigReader::readDefaultTiming()
{
    const double start = link_.clock().now();
    if (!SendModuleFrame(link_, ModuleRef::power(address_), ModuleCommand(kAskTiming + flag_)))
        return Outcome::LinkFailed;
    // Every reply is looked at, the one of the query itself and the one of the last
    // empty frame included; a module that stays silent costs the line, not the read.
    while (ClassifyFzReply(link_.replyBytes(), address_, flag_) != FzAnswer::DefaultTiming) {
        if (listener_.stopRequested())
            return Outcome::Stopped;
        if (!within(start, kDefaultTimingWait))
            return Outcome::Complete;
        if (!link_.sendEmptyFrame())
            return Outcome::LinkFailed;
    }
    listener_.defaultTiming(ModuleAnswerView(link_.replyBytes()).firstArgument());
    return afterExchange();
}

FzConfigReader::Outcome FzConfigReader::query(std::uint8_t code, std::uint8_t device)
{
    if (!SendModuleFrame(link_, ModuleRef::power(address_), ModuleCommand(code + flag_, device)))
        return Outcome::LinkFailed;
    examineReply();
    return afterExchange();
}

FzConfigReader::Outcome FzConfigReader::exchangeEmptyFrame()
{
    if (!link_.sendEmptyFrame())
        return Outcome::LinkFailed;
    examineReply();
    return afterExchange();
}

FzConfigReader::Outcome FzConfigReader::afterExchange() const
{
    return listener_.stopRequested() ? Outcome::Stopped : Outcome::Complete;
}

void FzConfigReader::examineReply()
{
    const ReplyBytes& reply = link_.replyBytes();
    const ModuleAnswerView answer(reply);
    switch (ClassifyFzReply(reply, address_, flag_)) {
    case FzAnswer::DeviceTiming: listener_.deviceTiming(answer.firstArgument(), answer.secondArgument()); break;
    case FzAnswer::DevicePower:
        listener_.devicePower(answer.firstArgument(), answer.secondArgument());
        lastDeviceSeen_ = answer.firstArgument();
        break;
    case FzAnswer::DefaultTiming:
    case FzAnswer::None: break;
    }
}

bool FzConfigReader::within(double start, double span) const
{
    const double now = link_.clock().now();
    return now >= start && now <= start + span;
}

} // namespace velmar
