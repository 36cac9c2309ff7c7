/*
 * Reads the whole configuration of one accessory power module over the link as a single sequence.
 * It opens with an empty frame, then asks each module-wide setting and waits for its answer on its
 * own. Next it sends every per-device setting for every device back to back, then exchanges empty
 * frames until the last device's last setting has answered or kFinalWait runs out. A module
 * answers in the reply to a later frame, so each reply is classified by FzAnswerIn and matches go
 * to the listener. The listener's stopRequested is checked after each exchange, and
 * lastDeviceSeen_ links examineReply to the final wait in run.
 */
#include "modules/power/fz_config_reader.h"

#include "link/clock.h"
#include "link/link.h"
#include "link/module_command.h"
#include "link/open_port_check.h"
#include "link/protocol.h"

namespace velmar {

namespace {

// Devices are numbered 0..kPowerDevices-1, so this is the device whose last setting ends the final
// wait.
constexpr std::uint8_t kLastDevice = kPowerDevices - 1;
} // namespace

std::optional<FzSetting> ClassifyFzReply(const ReplyBytes& reply, std::uint8_t address, std::uint8_t permanentFlag)
{
    const ModuleAnswerView answer(reply);
    if (!answer.fromPowerModule(address))
        return std::nullopt;
    // Taking the read's permanent flag off the command lets one table serve both the active and
    // the permanent read.
    const int code = answer.command() - permanentFlag;
    for (const FzSettingRow& row : FzSettingTable()) {
        // A row matches only when both its code and the number of values in the answer fit.
        if (answer.hasValues(row.answerValues()) && code == row.answerCode)
            return row.setting;
    }
    return std::nullopt;
}

std::optional<FzAnsweredValue> FzAnswerIn(const ReplyBytes& reply, std::uint8_t address, std::uint8_t permanentFlag)
{
    const std::optional<FzSetting> setting = ClassifyFzReply(reply, address, permanentFlag);
    if (!setting)
        return std::nullopt;
    const FzSettingRow& row = FzSettingRowOf(*setting);
    // A per-device answer carries its device first, then the value.
    const ModuleAnswerView answer(reply);
    // A module-wide value is reported as device 0, and the value is the first argument.
    if (!row.perDevice)
        return FzAnsweredValue{row, 0, answer.firstArgument()};
    return FzAnsweredValue{row, answer.firstArgument(), answer.secondArgument()};
}

FzConfigReader::FzConfigReader(Link& link, std::uint8_t address, bool permanent, FzConfigListener& listener)
    : link_(link), address_(address), flag_(PermanentFlag(permanent)), listener_(listener)
{}

FzConfigReader::Outcome FzConfigReader::run()
{
    if (!RequireOpenPort(link_))
        return Outcome::PortClosed;
    // The sequence object is held until run returns, so every exchange below takes place inside
    // it.
    auto sequence = link_.beginSequence();
    if (!link_.sendEmptyFrame())
        return Outcome::LinkFailed;
    listener_.begun();
    for (const FzSettingRow& row : FzSettingTable()) {
        if (row.perDevice)
            continue;
        if (const Outcome outcome = readModuleValue(row); outcome != Outcome::Complete)
            return outcome;
    }

    listener_.devicesBegun();
    // Reset so that a device seen in an earlier run cannot end this run's final wait early.
    lastDeviceSeen_ = 0;
    for (std::uint8_t device = 0; device < kPowerDevices; ++device) {
        for (const FzSettingRow& row : FzSettingTable()) {
            if (!row.perDevice)
                continue;
            // These queries only send. Any per-device answer riding on their replies is already
            // taken by examineReply inside query.
            if (const Outcome outcome = query(row.askCommand, device); outcome != Outcome::Complete)
                return outcome;
        }
    }

    // The answers trail the queries; wait for the last setting of the last device.
    const double start = link_.clock().now();
    do {
        if (const Outcome outcome = exchangeEmptyFrame(); outcome != Outcome::Complete)
            return outcome;
    } while (lastDeviceSeen_ != kLastDevice && within(start, kFinalWait));
    return Outcome::Complete;
}

FzConfigReader::Outcome FzConfigReader::readModuleValue(const FzSettingRow& row)
{
    const double start = link_.clock().now();
    if (!SendModuleFrame(link_, ModuleRef::power(address_), ModuleCommand(row.askCommand + flag_)))
        return Outcome::LinkFailed;
    // Every reply is looked at, the one of the query itself and the one of the last
    // empty frame included; a module that stays silent costs the line, not the read.
    for (;;) {
        // Only the answer to this very row counts, compared by its address in the table. Other
        // answers are dropped here.
        if (const auto answer = FzAnswerIn(link_.replyBytes(), address_, flag_); answer && &answer->row == &row) {
            listener_.answered(*answer);
            return afterExchange();
        }
        if (listener_.stopRequested())
            return Outcome::Stopped;
        // Running out of time is not an error: the value is simply missing, and the read goes on.
        if (!within(start, kDefaultTimingWait))
            return Outcome::Complete;
        if (!link_.sendEmptyFrame())
            return Outcome::LinkFailed;
    }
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

// Only the devices' answers count here: those of the module as a whole were waited for.
void FzConfigReader::examineReply()
{
    const std::optional<FzAnsweredValue> answer = FzAnswerIn(link_.replyBytes(), address_, flag_);
    // Module-wide answers are ignored, since readModuleValue already waited for each of them.
    if (!answer || !answer->row.perDevice)
        return;
    listener_.answered(*answer);
    // For example, a reply carrying the last per-device setting for device kLastDevice satisfies
    // the final wait in run.
    if (&answer->row == &FzLastDeviceSetting())
        lastDeviceSeen_ = answer->device;
}

bool FzConfigReader::within(double start, double span) const
{
    const double now = link_.clock().now();
    // This is also false when the clock reads earlier than `start`, so a clock that goes backwards
    // ends the wait.
    return now >= start && now <= start + span;
}

} // namespace velmar
