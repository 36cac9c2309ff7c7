#pragma once

#include "link/clock.h"
#include "ports/device_identity.h"
#include "ports/port_catalog.h"
#include "ports/port_watch.h"
#include "ports/qt_serial_port.h"

#include <QStringList>

#include <memory>

namespace velmar {

class Link;

// This machine's serial ports as the tool numbers them: from the --port options and,
// for the window, the serial devices found; the serial port on them, the steady clock,
// and a watch that follows devices as they come and go.
class LocalPorts {
public:
    enum class Devices { MappedOnly, MappedAndDiscovered };

    // `portOptions` are the values of --port; each one that cannot be used adds a
    // sentence to `warnings`.
    LocalPorts(const QStringList& portOptions, QStringList& warnings, Devices devices);

    const PortCatalog& catalog() const { return catalog_; }
    SerialPort& port() { return port_; }
    Clock& clock() { return clock_; }
    PortWatch& watch() { return *watch_; }

    // "/dev/ttyUSB0 (given with --port)"; empty for a number no device stands for.
    QString describe(int number) const;
    // What the device of `number` is now.
    DeviceIdentity identify(int number) const;
    // The watch looks only while `link` is idle, and takes a port the link lost for gone.
    void watchBeside(Link& link);

private:
    PortCatalog catalog_;
    QtSerialPort port_{catalog_};
    SteadyClock clock_;
    std::unique_ptr<PortWatch> watch_;
};

} // namespace velmar
