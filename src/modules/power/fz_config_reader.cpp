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

std::optional<FzSetting> ClassifyFzReply(const ReplyBytes& reply, std::uint8_t address, std::uint8_t permanentFlag)
{
    const ModuleAnswerView answer(reply);
    if (!answer.fromPowerModule(address))
        return std::nullopt;
    const int code = answer.command() - permanentFlag;
    for (const FzSettingRow& row : FzSettingTable()) {
        if (answer.hasValues(row.answerValues()) && code == row.answerCode)
            return row.setting;
    }
    return std::nullopt;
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
        for (const FzSettingRow& row : FzSettingTable()) {
            if (!row.perDevice)
                continue;
            if (const Outcome outcome = query(row.askCommand, device); outcome != Outcome::Complete)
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
    if (!SendModuleFrame(link_, ModuleRef::power(address_),
                         ModuleCommand(FzSettingRowOf(FzSetting::DefaultTiming).askCommand + flag_)))
        return Outcome::LinkFailed;
    // Every reply is looked at, the one of the query itself and the one of the last
    // empty frame included; a module that stays silent costs the line, not the read.
    while (ClassifyFzReply(link_.replyBytes(), address_, flag_) != FzSetting::DefaultTiming) {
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
    const std::optional<FzSetting> setting = ClassifyFzReply(reply, address_, flag_);
    if (setting == FzSetting::DeviceTiming) {
        listener_.deviceTiming(answer.firstArgument(), answer.secondArgument());
    } else if (setting == FzSetting::DevicePower) {
        listener_.devicePower(answer.firstArgument(), answer.secondArgument());
        lastDeviceSeen_ = answer.firstArgument();
    }
}

bool FzConfigReader::within(double start, double span) const
{
    const double now = link_.clock().now();
    return now >= start && now <= start + span;
}

} // namespace velmar
