/*
 * Answers requests addressed to the interface module. AnswerInterfaceRequest dispatches on the
 * command in data[1] and reads optional arguments through a bounds-checked helper. It either
 * builds reply values from the SystemDescription or changes the interface state and writes a log
 * note. Every non-empty reply begins with the interface address and the echoed command. Classic
 * sub-questions pack per-module bits four to a value, and module-state questions map a selector
 * range to track, power or gy modules.
 */
#include "core/interface_requests.h"

#include <optional>

namespace velmar::sim {

namespace {

using Values = std::vector<std::uint8_t>;

constexpr std::uint8_t kInterface = 1;

namespace Command {
constexpr std::uint8_t kResetFault = 0;
constexpr std::uint8_t kProtocolVersion = 2;
constexpr std::uint8_t kClassic = 3;
constexpr std::uint8_t kOptions = 5;
constexpr std::uint8_t kConfiguration = 6;
constexpr std::uint8_t kPermanentConfiguration = 7;
constexpr std::uint8_t kInterfaceType = 10;
constexpr std::uint8_t kModuleState = 11;
} // namespace Command

namespace Classic {
constexpr std::uint8_t kDip = 0;
constexpr std::uint8_t kCapacity = 1;
constexpr std::uint8_t kCapacityAnswer = 16;
constexpr std::uint8_t kTrackPresence = 2;
constexpr std::uint8_t kTrackState = 3;
constexpr std::uint8_t kTrackType = 4;
constexpr std::uint8_t kPowerPresence = 6;
constexpr std::uint8_t kLicence = 31;
constexpr std::uint8_t kProbe = 127;
} // namespace Classic

// One bit per module, four modules per value; the first value also carries the
// sub-code in its high bits, so the tool can tell which question this answers.
template <typename Bit>
Values moduleBits(std::uint8_t subCode, int modules, Bit bit)
{
    Values values{kInterface, Command::kClassic};
    // Gives modules / 4 values. With sub-code 2, and modules 0 and 2 present, the first value is
    // 32 | 1 | 4 = 37.
    for (int group = 0; group < modules / 4; ++group) {
        std::uint8_t v = group == 0 ? static_cast<std::uint8_t>(subCode * 16) : 0;
        for (int b = 0; b < 4; ++b) {
            if (bit(4 * group + b))
                v |= static_cast<std::uint8_t>(1 << b);
        }
        values.push_back(v);
    }
    return values;
}

Values classicRequest(const SystemDescription& system, std::uint8_t subCode)
{
    const InterfaceModule& wb = system.interfaceModule;
    switch (subCode) {
    // Only the low four DIP bits are sent.
    case Classic::kDip: return {kInterface, Command::kClassic, static_cast<std::uint8_t>(wb.dipBits & 0x0F)};
    // The capacity answer carries its own sub-code 16, not the 1 it was asked with.
    case Classic::kCapacity: return {kInterface, Command::kClassic, Classic::kCapacityAnswer, wb.remainingCapacity};
    case Classic::kLicence: return {kInterface, Command::kClassic, Classic::kLicence, wb.licence};
    case Classic::kProbe: return {kInterface, Command::kClassic, Classic::kProbe};
    case Classic::kTrackPresence: return moduleBits(subCode, 16, [&](int i) { return system.track[i].present; });
    case Classic::kTrackType:
        // The classic view knows two kinds only: everything that is not a Nebo-r reads as Kv-E.
        return moduleBits(subCode, 16, [&](int i) {
            return system.track[i].present && system.track[i].typeCode == TrackType::kNeboR;
        });
    case Classic::kTrackState:
        return moduleBits(subCode, 16, [&](int i) { return system.track[i].present && system.track[i].fault; });
    case Classic::kPowerPresence: return moduleBits(subCode, 8, [&](int i) { return system.power[i].present; });
    // Unknown sub-codes give an empty result, which is a reply without data.
    default: return {};
    }
}

Values moduleState(const SystemDescription& system, std::uint8_t selector)
{
    std::uint8_t state = 0;
    VersionCode version;
    // Selectors 0..15 map to track parts 16..31, 32..47 to parts 0..15, 64..71 to power modules
    // and 96..111 to gy modules. Any other selector leaves state 0.
    if (selector < 32) {
        // 0..15: secondary parts; 16..31 address nothing.
        if (selector < 16) {
            const TrackPart& part = system.track[16 + selector];
            state = part.stateByte();
            version = part.version;
        }
    } else if (selector < 48) {
        const TrackPart& part = system.track[selector - 32];
        state = part.stateByte();
        version = part.version;
    } else if (selector >= 64 && selector < 72) {
        const PowerModule& module = system.power[selector - 64];
        state = module.stateByte();
        version = module.version;
    } else if (selector >= 96 && selector < 112) {
        const GyModule& module = system.gy[selector - 96];
        state = module.stateByte();
        version = module.version;
    }
    // A zero state byte also resets the version to its default, whether nothing was addressed or
    // the module reported zero.
    if (state == 0)
        version = {};
    return {kInterface, Command::kModuleState, selector, state, version.a, version.b};
}

} // namespace

std::vector<std::uint8_t> AnswerInterfaceRequest(SystemDescription& system, std::span<const std::uint8_t> data,
                                                 QString& note)
{
    // Without a command value there is nothing to answer, so the reply carries no data.
    if (data.size() < 2)
        return {};
    InterfaceModule& wb = system.interfaceModule;
    const std::uint8_t command = data[1];
    // Returns nothing past the end of the frame. A command missing its argument therefore changes
    // nothing and replies without data.
    const auto arg = [&](std::size_t i) -> std::optional<std::uint8_t> {
        return i < data.size() ? std::optional<std::uint8_t>(data[i]) : std::nullopt;
    };

    switch (command) {
    case Command::kResetFault:
        // The note is written only when a fault was actually set. The fault is cleared either way.
        if (system.fault)
            note = QStringLiteral("Reset Fault: fault cleared");
        system.fault = false;
        return {};
    case Command::kProtocolVersion:
        return {kInterface, Command::kProtocolVersion, wb.protocolVersion.a, wb.protocolVersion.b};
    case Command::kInterfaceType:
        // The type code is masked to seven bits.
        return {kInterface, Command::kInterfaceType, static_cast<std::uint8_t>(wb.typeCode & 0x7F), wb.systemVersion.a,
                wb.systemVersion.b};
    case Command::kClassic:
        if (auto sub = arg(2))
            return classicRequest(system, *sub);
        return {};
    case Command::kModuleState:
        if (auto selector = arg(2))
            return moduleState(system, *selector);
        return {};
    case Command::kOptions:
        if (auto value = arg(2)) {
            wb.options = *value;
            note = QStringLiteral("interface options := %1").arg(wb.options);
        }
        return {};
    case Command::kConfiguration:
    case Command::kPermanentConfiguration:
        if (auto low = arg(2)) {
            // Argument 2 gives the low nibble and argument 3 the high nibble, which is 0 when
            // absent. For example, 0x1A and 0x03 give 0x3A = 58.
            const auto value = static_cast<std::uint8_t>((*low & 0x0F) | ((arg(3).value_or(0) & 0x0F) << 4));
            const bool permanent = command == Command::kPermanentConfiguration;
            (permanent ? wb.permanentConfiguration : wb.configuration) = value;
            note = QStringLiteral("interface %1 configuration := %2")
                       .arg(permanent ? QStringLiteral("permanent") : QStringLiteral("active"))
                       .arg(value);
        }
        return {};
    default: return {};
    }
}

} // namespace velmar::sim
