/*
 * Finds out which physical serial device a path names by reading the filesystem only: the by-id
 * link under the device root, and the USB attributes found by walking sysfs upward from the tty
 * class entry. IdentifyDevice first resolves the path to its canonical node and returns an empty
 * identity when that fails; the two lookups then fill byId and the USB fields independently.
 * MatchDevices later compares two identities by the first kind both carry, and text picks the name
 * to show.
 */
#include "ports/device_identity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velmar {

namespace {

QString attribute(const QDir& folder, const QString& name)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // At most 256 bytes are read, and surrounding whitespace such as the trailing newline of a
    // sysfs file is trimmed; a missing or unreadable file gives an empty string.
    return QString::fromUtf8(file.read(256)).trimmed();
}

// The by-id link that stands for `node`: the path itself when it is one.
QString byIdName(const QString& path, const QString& node, const QString& deviceRoot)
{
    const QDir byId(deviceRoot + QStringLiteral("/serial/by-id"));
    const QFileInfo given(path);
    // The empty-path test keeps a missing by-id folder from matching a path whose folder also
    // fails to resolve, since both would then be empty.
    if (given.absoluteDir().canonicalPath() == byId.canonicalPath() && !byId.canonicalPath().isEmpty())
        return given.fileName();
    for (const QFileInfo& link : byId.entryInfoList(QDir::Files | QDir::System, QDir::Name)) {
        if (link.canonicalFilePath() == node)
            return link.fileName();
    }
    return {};
}

// Walks up from the tty's device to the USB device that carries idVendor and idProduct.
void readUsb(const QString& nodeName, const QString& sysRoot, DeviceIdentity& identity)
{
    const QString top = QFileInfo(sysRoot).canonicalFilePath();
    // The class entry's device link is canonicalized so that the walk starts from the real device
    // folder in the bus tree.
    QString folder = QFileInfo(QStringLiteral("%1/class/tty/%2/device").arg(sysRoot, nodeName)).canonicalFilePath();
    // The walk stays below the sysfs root and stops before reaching it; a start that cannot be
    // resolved is empty and ends the walk at once.
    while (!folder.isEmpty() && folder.startsWith(top) && folder != top) {
        const QDir dir(folder);
        const QString vendor = attribute(dir, QStringLiteral("idVendor"));
        const QString product = attribute(dir, QStringLiteral("idProduct"));
        if (!vendor.isEmpty() && !product.isEmpty()) {
            const QString ids = vendor + QLatin1Char(':') + product;
            const QString serial = attribute(dir, QStringLiteral("serial"));
            // Without a serial number, two adapters of a kind differ only in where they are plugged in.
            const QString which =
                serial.isEmpty() ? QStringLiteral("at ") + dir.dirName() : QStringLiteral("serial ") + serial;
            identity.usb = ids + QLatin1Char(' ') + which;
            const QString name = attribute(dir, QStringLiteral("product"));
            const QString where = QStringLiteral("USB %1, %2").arg(ids, which);
            identity.usbText = name.isEmpty() ? where : QStringLiteral("%1 (%2)").arg(name, where);
            return;
        }
        // The walk steps to the parent folder; the first folder with both IDs wins, so nothing
        // above the adapter, such as a hub, is read.
        folder = QFileInfo(folder).path();
    }
}

} // namespace

QString DeviceIdentity::text() const
{
    return byId.isEmpty() ? usbText : byId;
}

DeviceMatch MatchDevices(const DeviceIdentity& before, const DeviceIdentity& now)
{
    if (!before.known())
        return DeviceMatch::Unknown;
    // By-id names decide whenever both sides have one; otherwise USB identities decide, and a
    // before with only by-id against a now with only usb ends as Different.
    if (!before.byId.isEmpty() && !now.byId.isEmpty())
        return before.byId == now.byId ? DeviceMatch::Same : DeviceMatch::Different;
    if (!before.usb.isEmpty() && !now.usb.isEmpty())
        return before.usb == now.usb ? DeviceMatch::Same : DeviceMatch::Different;
    return DeviceMatch::Different;
}

DeviceIdentity IdentifyDevice(const QString& path, const QString& deviceRoot, const QString& sysRoot)
{
    DeviceIdentity identity;
    const QString node = QFileInfo(path).canonicalFilePath();
    if (node.isEmpty())
        return identity;
    identity.byId = byIdName(path, node, deviceRoot);
    readUsb(QFileInfo(node).fileName(), sysRoot, identity);
    return identity;
}

} // namespace velmar
