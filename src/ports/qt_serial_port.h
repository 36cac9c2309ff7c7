#pragma once

#include "ports/port_catalog.h"
#include "ports/port_lock.h"
#include "ports/serial_port.h"

#include <QSerialPort>
#include <QStringList>

#include <functional>

namespace velmar {

// The serial line on a real device: the number the user picked is looked up in the
// port catalog. A device that disappears (adapter unplugged, simulator ended)
// closes the port and is reported, whether an exchange is running or the line is
// idle, so the next exchange fails at once instead of waiting. On open it asks the
// driver for low latency, and clears the locks a crashed program left behind.
class QtSerialPort final : public SerialPort {
public:
    // Asks the driver of an open device (its descriptor) for low latency; true when it took.
    using LowLatencyRequest = std::function<bool(int descriptor)>;

    explicit QtSerialPort(const PortCatalog& catalog, LowLatencyRequest requestLowLatency = RequestLowLatency,
                          QStringList lockFolders = DefaultLockFolders());

    bool open(int number, QString* reason = nullptr) override;
    void close() override;
    bool isOpen() const override;
    int portNumber() const override { return number_; }
    LowLatency lowLatency() const override { return lowLatency_; }
    int bytesWaiting() override;
    std::uint8_t readByte() override;
    bool writeBytes(std::span<const std::uint8_t> bytes) override;
    bool waitForBytes(int milliseconds) override;

private:
    bool lost();
    void drop();

    const PortCatalog& catalog_;
    LowLatencyRequest requestLowLatency_;
    QStringList lockFolders_;
    QSerialPort port_;
    int number_ = 0;
    LowLatency lowLatency_ = LowLatency::NotAsked;
};

} // namespace velmar
