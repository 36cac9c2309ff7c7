/*
 * Builds a fake dev folder and sysfs inside a temporary folder. plug makes an empty node file and
 * an optional by-id link, plugUsb adds the USB device folder with its id files and a class/tty
 * entry linking to the port, and unplug removes all of these again.
 */
#include "device_folder.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

void writeAttribute(const QString& folder, const QString& name, const QString& value)
{
    QFile file(folder + QLatin1Char('/') + name);
    // On failure QVERIFY records the failure and returns from this helper only, so the caller
    // carries on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(value.toUtf8() + '\n');
}

} // namespace

DeviceFolder::DeviceFolder()
{
    QDir(root()).mkpath(QStringLiteral("serial/by-id"));
    QDir(sysRoot()).mkpath(QStringLiteral("class/tty"));
}

void DeviceFolder::plug(const QString& node, const QString& id)
{
    QFile file(path(node));
    QVERIFY(file.open(QIODevice::WriteOnly));
    if (!id.isEmpty())
        QVERIFY(QFile::link(QStringLiteral("../../") + node, byId(id)));
}

void DeviceFolder::plugUsb(const QString& node, const Usb& usb, const QString& id)
{
    plug(node, id);
    // sys/devices/usb1/1-1 is the USB device, 1-1:1.0 its interface, ttyUSB0 the port on it.
    const QString device = sysRoot() + QStringLiteral("/devices/usb1/") + usb.busPort;
    const QString port = device + QLatin1Char('/') + usb.busPort + QStringLiteral(":1.0/") + node;
    QVERIFY(QDir().mkpath(port));
    writeAttribute(device, QStringLiteral("idVendor"), usb.vendor);
    writeAttribute(device, QStringLiteral("idProduct"), usb.product);
    if (!usb.serial.isEmpty())
        writeAttribute(device, QStringLiteral("serial"), usb.serial);
    if (!usb.name.isEmpty())
        writeAttribute(device, QStringLiteral("product"), usb.name);
    const QString tty = sysRoot() + QStringLiteral("/class/tty/") + node;
    QVERIFY(QDir().mkpath(tty));
    // unplug follows this link back to the port folder to find the USB device it must remove.
    QVERIFY(QFile::link(port, tty + QStringLiteral("/device")));
}

void DeviceFolder::unplug(const QString& node, const QString& id)
{
    QVERIFY(QFile::remove(path(node)));
    if (!id.isEmpty())
        QVERIFY(QFile::remove(byId(id)));
    QDir tty(sysRoot() + QStringLiteral("/class/tty/") + node);
    if (tty.exists()) {
        const QString port = QFileInfo(tty.filePath(QStringLiteral("device"))).canonicalFilePath();
        QVERIFY(tty.removeRecursively());
        // The USB device goes with its port: two folders up.
        QVERIFY(QDir(QFileInfo(QFileInfo(port).path()).path()).removeRecursively());
    }
}
