#pragma once

#include "link/frame.h"

#include <cstdint>
#include <initializer_list>
#include <optional>

// The vocabulary of the line above the framing: whom a request is for, the command
// codes, how a module's address is packed, and what a reply says. Every other file
// speaks through these names, so the protocol is read and changed in this one place.
namespace velmar {

// ---- Whom a request is for ----------------------------------------------------

// The first data value of a request.
enum FrameTarget : std::uint8_t {
    kToModule = 0,           // a module on one of the buses; the module address follows
    kToInterface = 1,        // the interface module itself; an InterfaceCommand follows
    kToDecoderBasic = 40,    // a locomotive decoder, F0..F12: one DCC function-group instruction
    kToDecoderExpanded = 44, // a locomotive decoder, F13..F28: eight function bits over two values
};

// The family bits beside a module's bus address. The same numbers choose the family of
// SendModuleCommand and, plus the address, the module of kAskModuleState (the
// secondary part of a KvAx module is asked as kSecondaryParts + address).
enum ModuleFamily : std::uint8_t {
    kSecondaryParts = 0,
    kTrackModules = 32,
    kPowerModules = 64,
    kGyModules = 96,
    kInterfaceModule = 128,
};

// Numbers wider than a data value go out seven bits to a value.
constexpr int kDataValueSpan = kMaxDataValue + 1;

constexpr int kTrackAddresses = 16; // bus addresses 0..15
constexpr int kTrackIndices = 32;   // 16..31: the secondary part of the KvAx module at index - 16
constexpr int kPowerAddresses = 8;
constexpr int kPowerDevices = 64;
constexpr int kGyAddresses = 16;

// The registry's name for what a track module is, as kvTypeByAddr holds it.
enum KvType : std::int16_t { kKvNone = -1, kKvUnknown = 0, kKvE = 1, kNeboR = 2, kKvAx = 3 };

// The item codes of the entries of cboKv and cboFz: 0..31 one module, a group below 0.
enum GroupCode : int {
    kAllKvxx = -1, // every Kv-E and KvAx index 0..31
    kAllFz = -1,   // every accessory power-module address 0..7
    kAllKvE = -2,  // every Kv-E at 0..15
    kAllNebo = -3, // every Nebo-r at 0..15
    kAllKvAx = -4, // every KvAx index 0..31
};

// Added to the parameter byte of a track module or to the command of an accessory
// power module: the permanent settings instead of the active ones.
constexpr std::uint8_t kPermanentFlag = 64;
constexpr std::uint8_t PermanentFlag(bool permanent)
{
    return permanent ? kPermanentFlag : 0;
}
// A parameter byte or a power-module command back to what it is without the flag, and
// whether it carries it.
constexpr int WithoutPermanentFlag(int value)
{
    return value % kPermanentFlag;
}
constexpr bool CarriesPermanentFlag(int value)
{
    return value >= kPermanentFlag;
}

// ---- Command codes --------------------------------------------------------------

// Commands of the interface module, the second data value after kToInterface.
enum InterfaceCommand : std::uint8_t {
    kResetFault = 0,
    kAskProtocolVersion = 2,
    kAskClassicStatus = 3, // a ClassicSubCode follows
    kWriteOptions = 5,
    kWriteConfiguration = 6, // + 1 for the permanent settings
    kAskSystemVersion = 10,
    kAskModuleState = 11, // a module selector (family + address) follows
};

// Sub-codes of kAskClassicStatus. An answer about modules repeats its sub-code in the
// high four bits of its first value; the capacity answer carries kCapacityAnswer.
enum ClassicSubCode : std::uint8_t {
    kAskDipSwitches = 0,
    kAskCapacity = 1,
    kAskTrackPresence = 2,
    kAskTrackState = 3,
    kAskTrackType = 4,
    kAskPowerPresence = 6,
    kAskLicence = 31,
    kProbe = 127, // asked for the interface module's sake; the answer tells nothing
};
constexpr std::uint8_t kCapacityAnswer = 16;

// Commands of the track modules (below 16; a KvAx secondary part adds 16).
enum TrackCommand : std::uint8_t {
    kTrackSetting = 8, // Set: parameter byte and value; Get: the parameter byte alone
    kTrackAnswer = 10, // a module's answer to a Get
};

// Track-module parameter numbers that code names outside the setting table.
enum TrackParameter : std::uint8_t {
    kEraseAllParameter = 0, // sent with kPermanentFlag: both sets are erased
    kMasterSlaveParameter = 11,
    kClockQualityParameter = 15,
};

// Commands of the accessory power modules; all but kEraseAll take PermanentFlag().
enum PowerCommand : std::uint8_t {
    kWriteTiming = 32,
    kWritePower = 40,
    kAskTiming = 48,
    kAskPower = 56,
    kEraseAll = 64,
};

// What an accessory power module answers to kAskTiming and kAskPower, plus PermanentFlag().
enum PowerAnswer : std::uint8_t {
    kDefaultTimingAnswer = 49,
    kDeviceTimingAnswer = 50,
    kDevicePowerAnswer = 58,
};

// The DCC instruction of a function group, the third value after kToDecoderBasic
// (with bit 7 set on the wire: 100DDDDD, 1011DDDD, 1010DDDD) or the selector after
// kToDecoderExpanded.
enum DccFunctionInstruction : std::uint8_t {
    kDccF0toF4 = 0,
    kDccF9toF12 = 32,
    kDccF5toF8 = 48,
    kDccF13toF20 = 4,
    kDccF21toF28 = 6,
};

// The instruction byte of a basic function group: F0..F4 take five function bits (the
// light is bit 4, kDccLight), the other groups four.
constexpr std::uint8_t kDccLight = 16;
constexpr int DccBasicFunctionCount(DccFunctionInstruction group)
{
    return group == kDccF0toF4 ? 5 : 4;
}
constexpr std::uint8_t DccBasicInstruction(DccFunctionInstruction group, std::uint8_t pattern)
{
    return static_cast<std::uint8_t>(group + pattern % (1 << DccBasicFunctionCount(group)));
}
// A basic instruction byte back to its group and pattern; empty for a byte that is no
// basic function-group instruction.
struct DccFunctions {
    DccFunctionInstruction group;
    std::uint8_t pattern;
    constexpr bool operator==(const DccFunctions&) const = default;
};
constexpr std::optional<DccFunctions> DccBasicFunctionsOf(int instruction)
{
    for (const DccFunctionInstruction group : {kDccF0toF4, kDccF9toF12, kDccF5toF8}) {
        const int span = 1 << DccBasicFunctionCount(group);
        if (instruction >= group && instruction < group + span)
            return DccFunctions{group, static_cast<std::uint8_t>(instruction - group)};
    }
    return std::nullopt;
}

// The eight function bits of an expanded group go out over two values: the high bit
// beside the group's selector, the seven low bits in the value after it.
struct DccExpandedValues {
    std::uint8_t selector;
    std::uint8_t bits;
};
constexpr DccExpandedValues DccExpandedFunctionValues(DccFunctionInstruction group, std::uint8_t pattern)
{
    return {static_cast<std::uint8_t>(group + pattern / kDataValueSpan),
            static_cast<std::uint8_t>(pattern % kDataValueSpan)};
}
// The two values back to the group and pattern; empty for a selector of no expanded group.
constexpr std::optional<DccFunctions> DccExpandedFunctionsOf(int selector, int bits)
{
    for (const DccFunctionInstruction group : {kDccF13toF20, kDccF21toF28}) {
        if (selector == group || selector == group + 1)
            return DccFunctions{group, static_cast<std::uint8_t>(kDataValueSpan * (selector - group) + bits)};
    }
    return std::nullopt;
}

// A locomotive decoder's number, 0..kMaxDecoderNumber, goes out seven bits to a data
// value, low value first: in one value below kDataValueSpan, in two from there on.
constexpr int kMaxDecoderNumber = kDataValueSpan * kDataValueSpan - 1;
struct DecoderNumberValues {
    std::uint8_t low;
    std::uint8_t high; // 0 when the number goes out in one value
    std::uint8_t count;
};
constexpr DecoderNumberValues DecoderNumberToValues(int decoder)
{
    return {static_cast<std::uint8_t>(decoder % kDataValueSpan), static_cast<std::uint8_t>(decoder / kDataValueSpan),
            static_cast<std::uint8_t>(decoder >= kDataValueSpan ? 2 : 1)};
}
// `high`: the second value, 0 when the frame carries only one.
constexpr int DecoderNumberOf(int low, int high)
{
    return low + kDataValueSpan * high;
}

// The interface module's configuration: eight bits in two values of four, low bits first.
struct ConfigurationValues {
    std::uint8_t low;
    std::uint8_t high;
};
constexpr int kConfigurationBits = 8;
constexpr ConfigurationValues ConfigurationToValues(std::uint8_t bits)
{
    return {static_cast<std::uint8_t>(bits % 16), static_cast<std::uint8_t>(bits / 16)};
}
// Only the low four bits of each value count.
constexpr std::uint8_t ConfigurationBitsOf(int low, int high)
{
    return static_cast<std::uint8_t>(low % 16 + 16 * (high % 16));
}
// kWriteConfiguration for the active settings, the next code for the permanent ones.
constexpr std::uint8_t ConfigurationCommand(bool permanent)
{
    return static_cast<std::uint8_t>(kWriteConfiguration + (permanent ? 1 : 0));
}
// Whether a command writes the configuration, and into which set.
constexpr bool IsConfigurationCommand(int command)
{
    return command == ConfigurationCommand(false) || command == ConfigurationCommand(true);
}
constexpr bool ConfigurationCommandIsPermanent(int command)
{
    return command == ConfigurationCommand(true);
}
// The interface module's options: seven bits in the one value after kWriteOptions.
constexpr int kOptionBits = 7;

// Interface models as kAskSystemVersion reports them.
enum InterfaceTypeCode : int { kWbE = 1, kWbL = 2, kWbG = 3, kNebo = 10 };

// ---- Address packing ------------------------------------------------------------

// A track module at index 0..31: family bits and bus address in the second value,
// the secondary-part flag added to the command in the third.
constexpr int kSecondaryPartFlag = 16;
constexpr std::uint8_t TrackAddressValue(int index)
{
    return static_cast<std::uint8_t>(kTrackModules + index % kTrackAddresses);
}
constexpr std::uint8_t TrackCommandValue(int index, std::uint8_t command)
{
    return static_cast<std::uint8_t>(kSecondaryPartFlag * (index / kTrackAddresses) + command);
}
// The bus address a track module's address value names; empty for a value that names
// no track module.
constexpr std::optional<int> TrackAddressOf(int addressValue)
{
    if (addressValue < kTrackModules || addressValue >= kTrackModules + kTrackAddresses)
        return std::nullopt;
    return addressValue - kTrackModules;
}
// The part (1: the secondary part of a KvAx) and the command a command value carries.
constexpr int TrackPartOf(int commandValue)
{
    return commandValue / kSecondaryPartFlag;
}
constexpr int TrackCommandOf(int commandValue)
{
    return commandValue % kSecondaryPartFlag;
}
// An accessory power module at address 0..7: family bits and address in the second value.
constexpr std::uint8_t PowerAddressValue(int address)
{
    return static_cast<std::uint8_t>(kPowerModules + address);
}
// The address a power module's address value names; empty for a value that names none.
constexpr std::optional<int> PowerAddressOf(int addressValue)
{
    if (addressValue < kPowerModules || addressValue >= kPowerModules + kPowerAddresses)
        return std::nullopt;
    return addressValue - kPowerModules;
}

// ---- Replies --------------------------------------------------------------------

// Number of data values the reply carries (the low three bits of its header).
inline int ReplyLength(const ReplyBytes& reply)
{
    return reply[0] % 8;
}

// True when the reply carries exactly `length` data values and its first values are
// `leading`, in order. A status reply is trusted only when it repeats its request.
bool ReplyIs(const ReplyBytes& reply, int length, std::initializer_list<int> leading);

// The system state that the header of every reply carries: 0 OK, 1 Hold, 2 Fault, 3 Fault+Hold.
inline int SystemStatusOf(const ReplyBytes& reply)
{
    return (reply[0] / 16) % 4;
}

// What the answers of the interface module carry after the values that repeat the
// question. A version comes as two values a and b (see DecodeVersion).
struct VersionValues {
    int a;
    int b;
};
// kAskProtocolVersion: 1, 2, a, b.
inline VersionValues ProtocolVersionOf(const ReplyBytes& reply)
{
    return {reply[3], reply[4]};
}
// kAskSystemVersion: 1, 10, interface type, a, b.
inline int InterfaceTypeOf(const ReplyBytes& reply)
{
    return reply[3];
}
inline VersionValues SystemVersionOf(const ReplyBytes& reply)
{
    return {reply[4], reply[5]};
}
// kAskLicence and kAskCapacity: 1, 3, sub-code (kCapacityAnswer), the number.
inline int ClassicNumberOf(const ReplyBytes& reply)
{
    return reply[4];
}
// kAskDipSwitches: 1, 3, the switch bits.
inline int DipSwitchBitsOf(const ReplyBytes& reply)
{
    return reply[3];
}
// kAskModuleState: 1, 11, selector, state byte, a, b.
struct ModuleStateValues {
    std::uint8_t state;
    VersionValues version;
};
inline ModuleStateValues ModuleStateOf(const ReplyBytes& reply)
{
    return {reply[4], {reply[5], reply[6]}};
}

// The sub-code that a classic module answer repeats in the high bits of its first value.
inline int ClassicAnswerSubCode(const ReplyBytes& reply)
{
    return reply[3] / 16;
}
// One bit per module in a classic answer: four modules per value from value 3 on, in
// the low four bits.
inline bool ClassicModuleBit(const ReplyBytes& reply, int index)
{
    return (reply[3 + index / 4] >> (index % 4)) & 1;
}
// The DIP-switch answer: a set bit is a switch that is off; values from 16 on are no answer.
constexpr int kDipSwitches = 4;
inline bool DipSwitchAnswered(int bits)
{
    return bits < 16;
}
inline bool DipSwitchOff(int bits, int index)
{
    return (bits >> index) & 1;
}

// The state byte of a kAskModuleState answer.
inline bool ModulePresent(std::uint8_t state)
{
    return state & 8;
}
inline bool ModuleIdle(std::uint8_t state)
{
    return state & 16;
}
// Fault for a track module, Hold for an accessory power module.
inline bool ModuleFaultOrHold(std::uint8_t state)
{
    return state & 32;
}
// A track module's model in the low three bits: 0 Kv-E, 1 KvAx, 2 Nebo-r.
enum TrackModelCode : int { kModelKvE = 0, kModelKvAx = 1, kModelNeboR = 2 };
inline int TrackModelOf(std::uint8_t state)
{
    return state % 8;
}

// A module's answer, as it rides on the reply to a later frame: kToModule; family +
// address; part flag + command; first argument; second argument.
class ModuleAnswerView {
public:
    explicit ModuleAnswerView(const ReplyBytes& reply) : reply_(reply) {}

    // The header has its frame bit and exactly `count` data values.
    bool hasValues(int count) const { return reply_[0] % 16 == 8 + count; }
    bool fromModule() const { return reply_[1] == kToModule; }
    // Five values or more from some track module: the shape SendFrame hands to ApplyKvReply.
    bool hasTrackAnswerShape() const
    {
        return reply_[0] % 16 > 12 && fromModule() && (reply_[2] & 224) == kTrackModules;
    }
    bool fromTrackModule(int index) const { return reply_[2] == TrackAddressValue(index); }
    bool fromPowerModule(int address) const { return fromModule() && reply_[2] == PowerAddressValue(address); }
    // The command value is exactly `command` for the module at `index`.
    bool trackCommandIs(int index, std::uint8_t command) const
    {
        return reply_[3] == TrackCommandValue(index, command);
    }
    // The command value lies in the block of eight that starts at `command`: a module
    // may answer a Get with any command of its part's block.
    bool trackCommandWithin(int index, std::uint8_t command) const
    {
        return reply_[3] / 8 * 8 == TrackCommandValue(index, command);
    }
    std::uint8_t command() const { return reply_[3]; }
    std::uint8_t firstArgument() const { return reply_[4]; }
    std::uint8_t secondArgument() const { return reply_[5]; }

private:
    const ReplyBytes& reply_;
};

} // namespace velmar
