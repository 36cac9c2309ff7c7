/*
 * Numbers this machine's serial ports for the tool. Each usable --port option maps a number to a
 * device, and discovery can then add the devices found. The serial port is built on the same
 * catalog, and a PortWatch follows it. watchBeside ties that watch to a Link's busy state and lost
 * ports.
 */
#include "core/local_ports.h"

#include "link/link.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace velmar {

LocalPorts::LocalPorts(const QStringList& portOptions, QStringList& warnings, Devices devices)
{
    for (const QString& option : portOptions) {
        QString error;
        if (const auto parsed = ParsePortOption(option, error)) {
            // A device path that is not there yet is still mapped, with a warning only.
            if (!QFileInfo::exists(parsed->device))
                warnings << QCoreApplication::translate(
                                "velmar::LocalPorts",
                                "--port %1: %2 does not exist (yet); the port is listed once it appears")
                                .arg(option, parsed->device);
            catalog_.map(parsed->number,
                         {parsed->device, QCoreApplication::translate("velmar::LocalPorts", "given with --port")});
        } else {
            // An option that does not parse is skipped; its parse error becomes the warning.
            warnings << error + QCoreApplication::translate("velmar::LocalPorts", " (ignored)");
        }
    }
    // The --port mappings are made first, and discovered devices are added only afterwards.
    if (devices == Devices::MappedAndDiscovered)
        catalog_.fillFrom(PortCatalog::discover());
    // The watch is given "/dev" only when devices are discovered; with mapped ports only, it gets
    // an empty directory.
    watch_ = std::make_unique<PortWatch>(catalog_,
                                         devices == Devices::MappedAndDiscovered ? QStringLiteral("/dev") : QString());
}

QString LocalPorts::describe(int number) const
{
    const auto device = catalog_.device(number);
    if (!device)
        return QString();
    // The path alone when there is no description, otherwise "path (description)".
    return device->description.isEmpty() ? device->path
                                         : QStringLiteral("%1 (%2)").arg(device->path, device->description);
}

DeviceIdentity LocalPorts::identify(int number) const
{
    const auto device = catalog_.device(number);
    return device ? IdentifyDevice(device->path) : DeviceIdentity{};
}

void LocalPorts::watchBeside(Link& link)
{
    // The lambda keeps a reference to `link`, which must outlive the watch's use of it.
    watch_->setBusyCheck([&link] { return link.busy(); });
    QObject::connect(&link, &Link::portLost, watch_.get(), &PortWatch::markGone);
}

} // namespace velmar
