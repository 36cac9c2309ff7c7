#include "core/power_requests.h"

#include <optional>

namespace velmar::sim {

namespace {

constexpr std::uint8_t PermanentFlag = 64;

namespace Command {
constexpr std::uint8_t WriteTiming = 32;
constexpr std::uint8_t WritePower = 40;
constexpr std::uint8_t ReadTiming = 48;
constexpr std::uint8_t ReadPower = 56;
constexpr std::uint8_t Erase = 64;
} // namespace Command

namespace Answer {
constexpr std::uint8_t DefaultTiming = 49;
constexpr std::uint8_t DeviceTiming = 50;
constexpr std::uint8_t DevicePower = 58;
} // namespace Answer

constexpr int Devices = 64;

} // namespace

void handlePowerCommand(SystemDescription& system, std::span<const std::uint8_t> data, AnswerQueue& answers,
                        QString& note)
{
    if (data.size() < 3 || data[1] >= 64 + 8)
        return;
    const int address = data[1] - 64;
    PowerModule& module = system.power[address];
    if (!module.present)
        return;

    const std::uint8_t command = data[2];
    if (command == Command::Erase) {
        module.active = module.permanent = PowerSettings{};
        note = QStringLiteral("power %1: all settings erased").arg(address);
        return;
    }

    const std::uint8_t flag = command & PermanentFlag;
    PowerSettings& settings = flag ? module.permanent : module.active;
    const QString set = flag ? QStringLiteral("permanent") : QStringLiteral("active");
    const std::size_t arguments = data.size() - 3;
    const std::optional<int> device =
        arguments >= 1 && data[3] < Devices ? std::optional<int>(data[3]) : std::nullopt;

    std::optional<ModuleAnswer> answer;
    const auto reply = [&](std::vector<std::uint8_t> values) {
        answer = ModuleAnswer{std::move(values), module.answers.delayFrames, false, module.answers.badCheck};
    };
    const auto code = [&](std::uint8_t base) { return static_cast<std::uint8_t>(base + flag); };
    const auto self = data[1];

    switch (command & ~PermanentFlag) {
    case Command::WriteTiming:
        // The number of bytes that follow tells the default timing from a device's timing.
        if (arguments == 1) {
            settings.defaultTiming = module.sets.result(settings.defaultTiming, data[3]);
            note = QStringLiteral("power %1: %2 default timing := %3%4")
                       .arg(address)
                       .arg(set)
                       .arg(data[3])
                       .arg(module.sets.remark(settings.defaultTiming));
        } else if (arguments >= 2 && device) {
            std::uint8_t& timing = settings.timing[*device];
            timing = module.sets.result(timing, data[4]);
            note = QStringLiteral("power %1: %2 timing of device %3 := %4%5")
                       .arg(address)
                       .arg(set)
                       .arg(*device)
                       .arg(data[4])
                       .arg(module.sets.remark(timing));
        }
        break;
    case Command::WritePower:
        if (arguments >= 2 && device) {
            std::uint8_t& power = settings.power[*device];
            power = module.sets.result(power, data[4]);
            note = QStringLiteral("power %1: %2 power of device %3 := %4%5")
                       .arg(address)
                       .arg(set)
                       .arg(*device)
                       .arg(data[4])
                       .arg(module.sets.remark(power));
        }
        break;
    case Command::ReadTiming:
        if (arguments == 0)
            reply({0, self, code(Answer::DefaultTiming), settings.defaultTiming});
        else if (device)
            reply({0, self, code(Answer::DeviceTiming), data[3], settings.timing[*device]});
        break;
    case Command::ReadPower:
        if (device)
            reply({0, self, code(Answer::DevicePower), data[3], settings.power[*device]});
        break;
    default:
        break;
    }

    if (answer && !module.answers.silent)
        answers.push(std::move(*answer));
}

} // namespace velmar::sim
