#pragma once

#include "link/port_catalog.h"
#include "link/serial_port.h"

#include <QSerialPort>

namespace velmar {

// The serial line on a real device: the number the user picked is looked up in the
// port catalog. A device that disappears (adapter unplugged, simulator ended)
// closes the port and is reported, whether an exchange is running or the line is
// idle, so the next exchange fails at once instead of waiting.
class QtSerialPort final : public SerialPort {
public:
    explicit QtSerialPort(const PortCatalog& catalog);

    bool open(int number, QString* reason = nullptr) override;
    void close() override;
    bool isOpen() const override;
    int portNumber() const override { return number_; }
    int bytesWaiting() override;
    std::uint8_t readByte() override;
    bool writeBytes(std::span<const std::uint8_t> bytes) override;
    bool waitForBytes(int milliseconds) override;

private:
    bool lost();
    void drop();

    const PortCatalog& catalog_;
    QSerialPort port_;
    int number_ = 0;
};

} // namespace velmar
