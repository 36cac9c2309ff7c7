#pragma once

#include "core/fault_switches.h"
#include "core/scheduled_change.h"
#include "core/version_code.h"

#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace velmar::sim {

// Track-module parameter numbers, as carried in the low six bits of the parameter byte.
namespace TrackParam {
inline constexpr int kEraseAll = 0;
inline constexpr int kHfi = 1;
inline constexpr int kAlarmOffDelay = 2;
inline constexpr int kAlarmOnDelay = 3;
inline constexpr int kSwitchOffDelayBank0 = 4;
inline constexpr int kSwitchOffDelayBank1 = 5;
inline constexpr int kSwitchOnDelayBank0 = 6;
inline constexpr int kSwitchOnDelayBank1 = 7;
inline constexpr int kDcShift = 8;
inline constexpr int kPwmMultiplier = 9;
inline constexpr int kOcdMode = 10;
inline constexpr int kMasterSlave = 11;
inline constexpr int kPowerControl = 12;
inline constexpr int kLoopCurrentA = 13;
inline constexpr int kLoopCurrentB = 14;
inline constexpr int kAddress = 15;
inline constexpr int kCount = 16;
} // namespace TrackParam

// Type codes a track module reports in the low three bits of its state byte.
namespace TrackType {
inline constexpr int kKvE = 0;
inline constexpr int kKvAx = 1;
inline constexpr int kNeboR = 2;
} // namespace TrackType

// Clock states a Kv-E or KvAx module reports for parameter 15; other values occur too.
namespace ClockState {
inline constexpr int kOk = 0;
inline constexpr int kNoClock = 1;
inline constexpr int kBad = 2;
inline constexpr int kDegraded = 4;
} // namespace ClockState

// One value per parameter number (index 0 unused).
using TrackSettings = std::array<std::uint8_t, TrackParam::kCount>;

TrackSettings DefaultTrackSettings(int busAddress);

// How a module hands its answers back through the interface module.
struct AnswerHabits {
    bool silent = false;   // never answers a request
    bool badCheck = false; // every reply that carries one of its answers fails its check
    int delayFrames = 1;   // frames that must pass before the answer rides on a reply (0: the request's own reply)
    // A spell of silence, counting down: the next `silentAfter` requests are answered,
    // the `silentFor` after them are not, and then it answers again.
    int silentAfter = 0;
    int silentFor = 0;

    // Counts a request that asks for an answer: true when it is answered.
    bool answerNext();
};

// How a module takes a Set (or any write): as it should, or as a failing module does,
// so that a restore that never compares what it read back can be caught.
struct SetHabits {
    bool ignored = false;                      // a Set is answered but changes nothing
    std::optional<std::uint8_t> storedInstead; // a Set stores this value, whatever it carried

    // What a Set carrying `sent` leaves where `held` was.
    std::uint8_t result(std::uint8_t held, std::uint8_t sent) const;
    // For the log's note on a Set: "" for a module that takes it, else what it kept.
    QString remark(std::uint8_t kept) const;
};

// One part of a track module. A KvAx module has two: the primary part at index a and
// the secondary part at index a + 16 of the system's table, as the tool numbers them.
struct TrackPart {
    bool present = false;
    int typeCode = TrackType::kKvE; // 0..7
    bool idle = false;
    bool fault = false;
    VersionCode version;
    TrackSettings active{};
    TrackSettings permanent{};
    std::uint8_t clockState = ClockState::kOk;
    AnswerHabits answers;
    SetHabits sets;

    std::uint8_t stateByte() const;
};

struct PowerSettings {
    std::uint8_t defaultTiming = 12;       // sixtieths of a second
    std::array<std::uint8_t, 64> timing{}; // 0: the default timing applies
    std::array<std::uint8_t, 64> power{};  // 0 Normal, 1 Low, 2 High, 3 Unlimited
};

struct PowerModule {
    bool present = false;
    bool idle = false;
    bool hold = false;
    VersionCode version;
    PowerSettings active;
    PowerSettings permanent;
    AnswerHabits answers;
    SetHabits sets;

    std::uint8_t stateByte() const;
};

struct GyModule {
    bool present = false;
    bool idle = false;
    VersionCode version;

    std::uint8_t stateByte() const;
};

namespace InterfaceType {
inline constexpr int kWbE = 1;
inline constexpr int kWbL = 2;
inline constexpr int kWbG = 3;
inline constexpr int kNebo = 10;
} // namespace InterfaceType

struct InterfaceModule {
    int typeCode = InterfaceType::kWbL;
    VersionCode systemVersion{8, 11};   // 1.01 C
    VersionCode protocolVersion{25, 1}; // 3.10 A
    std::uint8_t licence = 0;
    std::uint8_t remainingCapacity = 0;
    std::uint8_t dipBits = 0;       // bit i set: switch i + 1 is Off
    std::uint8_t configuration = 0; // active configuration bits 0..7
    std::uint8_t permanentConfiguration = 0;
    std::uint8_t options = 0;
};

// Functions F0..F28 of one locomotive decoder, bit n = Fn.
using DecoderFunctions = std::uint32_t;

// The whole system, as described by a file and then as changed by the requests it served.
struct SystemDescription {
    InterfaceModule interfaceModule;
    bool fault = false; // cleared by "Reset Fault"
    bool hold = false;  // held from outside, whatever the stop bit says
    std::array<TrackPart, 32> track{};
    std::array<PowerModule, 8> power{};
    std::array<GyModule, 16> gy{};
    FaultSwitches faults;
    std::map<std::pair<int, int>, DecoderFunctions> decoders; // (block, decoder) → functions
    std::vector<ScheduledChange> changes;                     // in the order of their times
};

} // namespace velmar::sim
