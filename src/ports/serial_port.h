#pragma once

#include "ports/low_latency.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <span>

namespace velmar {

// The one serial line to the interface module. Ports are known to the user by
// number (1..16); which device a number stands for is the implementation's business.
// Line settings are fixed: 19200 baud, 8 data bits, no parity, 1 stop bit.
class SerialPort {
public:
    virtual ~SerialPort() = default;

    // Opens port `number`. On failure returns false and, when `reason` is given,
    // fills it with a sentence a user can act on.
    virtual bool open(int number, QString* reason = nullptr) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual int portNumber() const = 0;
    // Whether the driver of the open port hands over received bytes at once.
    virtual LowLatency lowLatency() const { return LowLatency::NotAsked; }

    virtual int bytesWaiting() = 0;
    // Precondition: bytesWaiting() > 0.
    virtual std::uint8_t readByte() = 0;
    // Writes the bytes in one go; returns false when the line refused them.
    virtual bool writeBytes(std::span<const std::uint8_t> bytes) = 0;
    // Sleeps until at least one byte is waiting or `milliseconds` have passed,
    // without burning the processor. Returns true when a byte is waiting.
    virtual bool waitForBytes(int milliseconds) = 0;

    // Told when the device under the open port goes away (adapter unplugged, the far
    // end of a pseudo-terminal ended), with the port number and the device's name; the
    // port is closed by then.
    using LostHandler = std::function<void(int number, const QString& device)>;
    void setLostHandler(LostHandler handler) { lostHandler_ = std::move(handler); }

protected:
    void reportLost(int number, const QString& device)
    {
        if (lostHandler_)
            lostHandler_(number, device);
    }

private:
    LostHandler lostHandler_;
};

} // namespace velmar
