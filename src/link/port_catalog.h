#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace velmar {

struct PortDevice {
    QString path;        // for example /dev/ttyUSB0
    QString description; // what the system says of the device, may be empty
};

// Users pick a port by number, 1..16; this maps the numbers to serial devices.
// Numbers given on the command line come first; the remaining numbers go to the
// serial devices of the machine, USB and ACM adapters before built-in ports.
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
    // The serial devices this machine has.
    static std::vector<PortDevice> discover();

private:
    std::map<int, PortDevice> devices_;
};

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
