#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace velmar {

struct PortDevice {
    QString path;        // what is opened: /dev/serial/by-id/usb-FTDI_..., /dev/ttyUSB0, a --port path
    QString description; // what the system says of the device, may be empty
    QString node = {};   // the kernel's name for it when `path` is a stable link, for example /dev/ttyUSB0
};

// Users pick a port by number, 1..16; this maps the numbers to serial devices.
// Numbers given on the command line come first; the remaining numbers go to the
// serial devices of the machine, USB and ACM adapters before built-in ports. A number
// once given stays with its device for the whole run, present or not, so an adapter
// that is pulled out and plugged in again gets its number back.
class PortCatalog {
public:
    static constexpr int kFirstNumber = 1;
    static constexpr int kLastNumber = 16;

    void map(int number, PortDevice device);
    std::optional<PortDevice> device(int number) const;
    const std::map<int, PortDevice>& entries() const { return devices_; }

    // Fills the numbers not yet mapped with `found`, in the order of DeviceOrder,
    // leaving out devices already mapped.
    void fillFrom(std::vector<PortDevice> found);
    // The number of this device (the same path, or a path for the same node), 0 when
    // it has none.
    int numberOf(const PortDevice& device) const;
    // Gives a device that has no number yet the lowest free one; returns its number,
    // 0 when all numbers are taken.
    int add(PortDevice device);

    // The serial devices this machine has, under their stable /dev/serial/by-id name
    // where they have one. Asks the system's serial port enumeration.
    static std::vector<PortDevice> discover(const QString& deviceRoot = QStringLiteral("/dev"));
    // The pluggable serial devices under `deviceRoot` (by-id links, ttyUSB and ttyACM
    // nodes), found from their names alone: nothing is opened.
    static std::vector<PortDevice> discoverPluggable(const QString& deviceRoot = QStringLiteral("/dev"));

private:
    std::map<int, PortDevice> devices_;
};

// A device can be used when it is there and this user may read and write it.
bool DevicePresent(const QString& path);

// Orders devices so that pluggable adapters get the low numbers and the order stays
// the same from run to run: USB, ACM, other, then built-in ttyS ports, each by name.
bool DeviceOrder(const PortDevice& a, const PortDevice& b);

struct PortOption {
    int number = 0;
    QString device;
};
// Reads one "--port N=DEVICE" value. On failure returns nothing and sets `error` to
// a sentence for standard error.
std::optional<PortOption> ParsePortOption(const QString& value, QString& error);

} // namespace velmar
