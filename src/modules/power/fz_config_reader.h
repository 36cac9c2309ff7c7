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

// Hears the answers of one configuration read in the order they arrive.
class FzConfigListener {
public:
    virtual ~FzConfigListener() = default;
    // The opening exchange went through; the queries follow.
    virtual void begun() {}
    virtual void defaultTiming(std::uint8_t timing) = 0;
    // The wait for the default timing is over; the device queries follow.
    virtual void devicesBegun() {}
    virtual void deviceTiming(std::uint8_t device, std::uint8_t timing) = 0;
    virtual void devicePower(std::uint8_t device, std::uint8_t power) = 0;
    // Asked after every exchange: true ends the read there.
    virtual bool stopRequested() { return false; }
};

// Reads the default timing and the timing and power level of every device of one
// accessory power module. A module answers a query in the reply to some later frame,
// so every reply is examined and the waits are filled with empty frames.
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
    Outcome readDefaultTiming();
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
