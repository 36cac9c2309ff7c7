#pragma once

#include <QString>

namespace velmar {

// What a serial device is, as far as the machine tells: the name udev gives it under
// /dev/serial/by-id, and the USB device it belongs to (vendor, product and serial
// number from sysfs, or its place on the bus when the adapter has no serial number).
// Built-in ports and pseudo-terminals have neither.
struct DeviceIdentity {
    QString byId;    // usb-FTDI_FT232R_USB_UART_A10K4B2C-if00-port0
    QString usb;     // what is compared: "0403:6001 serial A10K4B2C" or "1a86:7523 at 1-1.2"
    QString usbText; // what the user reads: "FT232R USB UART (USB 0403:6001, serial A10K4B2C)"

    bool known() const { return !byId.isEmpty() || !usb.isEmpty(); }
    // A name for the user: the by-id name where there is one.
    QString text() const;
};

enum class DeviceMatch {
    Unknown,   // nothing was known of the device before
    Same,      // the same adapter
    Different, // another adapter, or one that cannot be told apart from another
};

// Whether `now` is the device `before` was, by the first kind of identity both have.
DeviceMatch MatchDevices(const DeviceIdentity& before, const DeviceIdentity& now);

// The identity of the device at `path` (a node or a link to one), from the by-id links
// under `deviceRoot` and the tty class under `sysRoot`. Nothing is opened.
DeviceIdentity IdentifyDevice(const QString& path, const QString& deviceRoot = QStringLiteral("/dev"),
                              const QString& sysRoot = QStringLiteral("/sys"));

} // namespace velmar
