/*
 * Assigns the user's port numbers 1..16 to serial devices. Numbers set through map keep their
 * devices, and fillFrom gives the free numbers to discovered devices in DeviceOrder. discover
 * lists the machine's ports through QSerialPortInfo, with a description that joins the port's
 * description and manufacturer. ParsePortOption reads one N=DEVICE command-line value for map.
 */
#include "link/port_catalog.h"

#include <QSerialPortInfo>

#include <algorithm>

namespace velmar {

namespace {

// Rank 2 sits between ACM and ttyS, so a device that matches none of these names sorts before the
// built-in ports.
int deviceRank(const QString& path)
{
    if (path.contains(QLatin1String("ttyUSB")))
        return 0;
    if (path.contains(QLatin1String("ttyACM")))
        return 1;
    if (path.contains(QLatin1String("ttyS")))
        return 3;
    return 2;
}

// ttyUSB10 after ttyUSB9: compare the trailing number as a number.
std::pair<QString, int> nameAndNumber(const QString& path)
{
    // Counts trailing digits from the end. "/dev/ttyUSB10" splits into ("/dev/ttyUSB", 10). A path
    // without trailing digits gets -1, so it sorts before any numbered path with the same stem.
    int digits = 0;
    while (digits < path.size() && path.at(path.size() - 1 - digits).isDigit())
        ++digits;
    const QString stem = path.left(path.size() - digits);
    return {stem, digits > 0 ? path.right(digits).toInt() : -1};
}

} // namespace

bool DeviceOrder(const PortDevice& a, const PortDevice& b)
{
    const int rankA = deviceRank(a.path);
    const int rankB = deviceRank(b.path);
    if (rankA != rankB)
        return rankA < rankB;
    return nameAndNumber(a.path) < nameAndNumber(b.path);
}

void PortCatalog::map(int number, PortDevice device)
{
    devices_[number] = std::move(device);
}

std::optional<PortDevice> PortCatalog::device(int number) const
{
    const auto found = devices_.find(number);
    if (found == devices_.end())
        return std::nullopt;
    return found->second;
}

void PortCatalog::fillFrom(std::vector<PortDevice> found)
{
    std::sort(found.begin(), found.end(), DeviceOrder);
    int number = kFirstNumber;
    for (const PortDevice& device : found) {
        // A device whose path is already mapped, for example from the command line, keeps its
        // number and does not get a second one.
        const bool alreadyMapped = std::any_of(devices_.begin(), devices_.end(), [&](const auto& entry) {
            return entry.second.path == device.path;
        });
        if (alreadyMapped)
            continue;
        // Skips numbers taken by earlier mappings. Once 16 is passed, the remaining devices stay
        // unnumbered.
        while (number <= kLastNumber && devices_.count(number) > 0)
            ++number;
        if (number > kLastNumber)
            return;
        devices_[number] = device;
    }
}

std::vector<PortDevice> PortCatalog::discover()
{
    std::vector<PortDevice> found;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        QString description = info.description();
        if (!info.manufacturer().isEmpty())
            description = description.isEmpty() ? info.manufacturer() : description + QStringLiteral(", ") + info.manufacturer();
        found.push_back({info.systemLocation(), description});
    }
    return found;
}

std::optional<PortOption> ParsePortOption(const QString& value, QString& error)
{
    const qsizetype equals = value.indexOf(QLatin1Char('='));
    // There must be text on both sides of the first '=', so "=x" and "1=" both fail.
    if (equals <= 0 || equals == value.size() - 1) {
        error = QStringLiteral("--port %1: expected N=DEVICE, for example --port 1=/dev/ttyUSB0").arg(value);
        return std::nullopt;
    }
    bool isNumber = false;
    // The number is trimmed, but the device keeps everything after the '=' exactly as given.
    const int number = value.left(equals).trimmed().toInt(&isNumber);
    if (!isNumber) {
        error = QStringLiteral("--port %1: '%2' is not a port number").arg(value, value.left(equals));
        return std::nullopt;
    }
    if (number < PortCatalog::kFirstNumber || number > PortCatalog::kLastNumber) {
        error = QStringLiteral("--port %1: port numbers run from %2 to %3")
                    .arg(value)
                    .arg(PortCatalog::kFirstNumber)
                    .arg(PortCatalog::kLastNumber);
        return std::nullopt;
    }
    return PortOption{number, value.mid(equals + 1)};
}

} // namespace velmar
