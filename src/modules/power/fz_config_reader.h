#pragma once

#include "link/frame.h"
#include "link/fz_setting_table.h"

#include <cstdint>
#include <optional>

namespace velmar {

class Link;

// The setting whose answer a reply carries for the configuration of one module, or
// none: nothing of interest (another module, another code, another length).
// `permanentFlag` is PermanentFlag() of the settings asked for.
std::optional<FzSetting> ClassifyFzReply(const ReplyBytes& reply, std::uint8_t address, std::uint8_t permanentFlag);

// One value a module answered: its setting, the device of a per-device setting (else
// 0) and the value.
struct FzAnsweredValue {
    const FzSettingRow& row;
    std::uint8_t device;
    std::uint8_t value;
};
// The value a reply carries for the configuration of one module, as ClassifyFzReply
// finds its setting.
std::optional<FzAnsweredValue> FzAnswerIn(const ReplyBytes& reply, std::uint8_t address, std::uint8_t permanentFlag);

// Hears the answers of one configuration read in the order they arrive.
class FzConfigListener {
public:
    virtual ~FzConfigListener() = default;
    // The opening exchange went through; the queries follow.
    virtual void begun() {}
    // A value came.
    virtual void answered(const FzAnsweredValue& answer) = 0;
    // The wait for the settings that are not per device is over; the device queries follow.
    virtual void devicesBegun() {}
    // Asked after every exchange: true ends the read there.
    virtual bool stopRequested() { return false; }
};

// Reads every setting of FzSettingTable() of one accessory power module: first those
// that are not per device, then each device's. A module answers a query in the reply
// to some later frame, so every reply is examined and the waits are filled with empty
// frames.
class FzConfigReader {
public:
    static constexpr double kDefaultTimingWait = 2.0;
    static constexpr double kFinalWait = 10.0;

    enum class Outcome {
        Complete,   // every query sent and the waits over (answers may still be missing)
        PortClosed, // "Selecteer communicatie poort" was shown, nothing sent
        LinkFailed, // an exchange got no valid reply
        Stopped,    // the listener asked to stop
    };

    FzConfigReader(Link& link, std::uint8_t address, bool permanent, FzConfigListener& listener);

    // Runs the whole read as one sequence.
    Outcome run();

private:
    Outcome readModuleValue(const FzSettingRow& row);
    Outcome query(std::uint8_t code, std::uint8_t device);
    Outcome exchangeEmptyFrame();
    void examineReply();
    Outcome afterExchange() const;
    bool within(double start, double span) const;

    Link& link_;
    std::uint8_t address_;
    std::uint8_t flag_;
    FzConfigListener& listener_;
    std::uint8_t lastDeviceSeen_ = 0;
};

} // namespace velmar
