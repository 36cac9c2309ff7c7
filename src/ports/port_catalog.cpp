/*
 * Keeps the map from port numbers to serial devices and finds the devices to put into it. discover
 * lists the ports Qt reports, and discoverPluggable scans the device folder for USB and ACM nodes;
 * both prefer a by-id link path when one points at the node. fillFrom sorts what was found by
 * DeviceOrder and gives each new device the lowest free number, while add does the same for one
 * device; both first ask numberOf, so devices already mapped keep their numbers. ParsePortOption
 * reads a --port N=DEVICE argument into a number and a device path.
 */
#include "ports/port_catalog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>

#include <algorithm>

namespace velmar {

namespace {

// USB serial adapters rank first, then ACM devices, then anything else, with built-in ttyS ports
// last; the test is on a substring, and DeviceOrder passes the kernel node, so a by-id path is
// ranked by the node it points to.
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
    // Trailing digits are counted from the end: /dev/ttyUSB10 gives the stem /dev/ttyUSB and the
    // number 10, while a name without digits gets -1 and sorts before numbered names with the same
    // stem.
    int digits = 0;
    while (digits < path.size() && path.at(path.size() - 1 - digits).isDigit())
        ++digits;
    const QString stem = path.left(path.size() - digits);
    return {stem, digits > 0 ? path.right(digits).toInt() : -1};
}

QString kernelName(const PortDevice& device)
{
    return device.node.isEmpty() ? device.path : device.node;
}

// The /dev/serial/by-id links, each with the device it points to.
std::vector<PortDevice> byIdLinks(const QString& deviceRoot)
{
    std::vector<PortDevice> links;
    const QDir byId(deviceRoot + QStringLiteral("/serial/by-id"));
    for (const QFileInfo& entry : byId.entryInfoList(QDir::Files | QDir::System, QDir::Name)) {
        const QString target = entry.canonicalFilePath();
        // A dangling link has no canonical target and is left out.
        if (!target.isEmpty())
            links.push_back({entry.absoluteFilePath(), {}, target});
    }
    return links;
}

} // namespace

bool DeviceOrder(const PortDevice& a, const PortDevice& b)
{
    const QString nameA = kernelName(a);
    const QString nameB = kernelName(b);
    const int rankA = deviceRank(nameA);
    const int rankB = deviceRank(nameB);
    if (rankA != rankB)
        return rankA < rankB;
    // Equal ranks compare by stem first, then by trailing number.
    return nameAndNumber(nameA) < nameAndNumber(nameB);
}

bool DevicePresent(const QString& path)
{
    const QFileInfo info(path);
    // A node the user cannot both read and write returns false, the same as one that does not
    // exist.
    return info.exists() && info.isReadable() && info.isWritable();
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
    // Sorting first hands out free numbers in DeviceOrder, so a ttyUSB adapter gets a lower free
    // number than any ttyS port.
    std::sort(found.begin(), found.end(), DeviceOrder);
    int number = kFirstNumber;
    for (const PortDevice& device : found) {
        // Devices already in the map keep their number and use up none.
        if (numberOf(device) > 0)
            continue;
        // number only rises, so numbers taken in the map or earlier in this loop are skipped; once
        // they run out, the rest of the list is dropped.
        while (number <= kLastNumber && devices_.count(number) > 0)
            ++number;
        if (number > kLastNumber)
            return;
        devices_[number] = device;
    }
}

int PortCatalog::add(PortDevice device)
{
    // An already mapped device returns its existing number; a result of 0 means no number was
    // free.
    if (const int known = numberOf(device))
        return known;
    for (int number = kFirstNumber; number <= kLastNumber; ++number) {
        if (devices_.count(number) == 0) {
            devices_[number] = std::move(device);
            return number;
        }
    }
    return 0;
}

int PortCatalog::numberOf(const PortDevice& device) const
{
    for (const auto& [number, known] : devices_) {
        // A device matches by its path, or by its node when the map holds it under the node path,
        // so a port first stored by node and later found through its by-id link keeps its number.
        if (known.path == device.path || (!device.node.isEmpty() && known.path == device.node))
            return number;
    }
    return 0;
}

std::vector<PortDevice> PortCatalog::discover(const QString& deviceRoot)
{
    const std::vector<PortDevice> links = byIdLinks(deviceRoot);
    std::vector<PortDevice> found;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        QString description = info.description();
        // Description and manufacturer are joined with a comma, or whichever one is set is used
        // alone.
        if (!info.manufacturer().isEmpty())
            description =
                description.isEmpty() ? info.manufacturer() : description + QStringLiteral(", ") + info.manufacturer();
        const QString node = info.systemLocation();
        // A port reached through a by-id link is stored under the link path, with the node kept
        // beside it.
        const auto link = std::find_if(links.begin(), links.end(), [&](const PortDevice& l) { return l.node == node; });
        if (link != links.end())
            found.push_back({link->path, description, node});
        else
            found.push_back({node, description});
    }
    return found;
}

std::vector<PortDevice> PortCatalog::discoverPluggable(const QString& deviceRoot)
{
    std::vector<PortDevice> found = byIdLinks(deviceRoot);
    const QDir root(deviceRoot);
    const QStringList patterns{QStringLiteral("ttyUSB*"), QStringLiteral("ttyACM*")};
    for (const QFileInfo& entry : root.entryInfoList(patterns, QDir::Files | QDir::System, QDir::Name)) {
        const QString node = entry.absoluteFilePath();
        // Nodes that a by-id link already covers are not added a second time; the others get their
        // node as path and no description.
        const bool linked =
            std::any_of(found.begin(), found.end(), [&](const PortDevice& d) { return d.node == node; });
        if (!linked)
            found.push_back({node, {}});
    }
    return found;
}

std::optional<PortOption> ParsePortOption(const QString& value, QString& error)
{
    const qsizetype equals = value.indexOf(QLatin1Char('='));
    // The equals sign needs text on both sides: "=x", "1=" and a value without "=" all fail here.
    if (equals <= 0 || equals == value.size() - 1) {
        error = QCoreApplication::translate("velmar::PortCatalog",
                                            "--port %1: expected N=DEVICE, for example --port 1=/dev/ttyUSB0")
                    .arg(value);
        return std::nullopt;
    }
    bool isNumber = false;
    // Spaces around the number are allowed: " 1 =/dev/ttyUSB0" parses as port 1.
    const int number = value.left(equals).trimmed().toInt(&isNumber);
    if (!isNumber) {
        error = QCoreApplication::translate("velmar::PortCatalog", "--port %1: '%2' is not a port number")
                    .arg(value, value.left(equals));
        return std::nullopt;
    }
    if (number < PortCatalog::kFirstNumber || number > PortCatalog::kLastNumber) {
        error = QCoreApplication::translate("velmar::PortCatalog", "--port %1: port numbers run from %2 to %3")
                    .arg(value)
                    .arg(PortCatalog::kFirstNumber)
                    .arg(PortCatalog::kLastNumber);
        return std::nullopt;
    }
    // The device is everything after the first "=", untrimmed, so a device path may itself contain
    // "=".
    return PortOption{number, value.mid(equals + 1)};
}

} // namespace velmar
