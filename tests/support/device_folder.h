#pragma once

#include <QString>
#include <QTemporaryDir>

// A made-up device folder and sysfs beside it, so tests can plug and unplug adapters:
// ROOT/dev holds the nodes and serial/by-id links, ROOT/sys the tty class and the USB
// devices behind it, as the kernel lays them out.
class DeviceFolder {
public:
    struct Usb {
        QString vendor;
        QString product;
        QString serial; // empty: the adapter has none
        QString busPort = QStringLiteral("1-1");
        QString name = {};
    };

    DeviceFolder();
    QString root() const { return dir_.filePath(QStringLiteral("dev")); }
    QString sysRoot() const { return dir_.filePath(QStringLiteral("sys")); }
    QString path(const QString& name) const { return root() + QLatin1Char('/') + name; }
    QString byId(const QString& id) const { return path(QStringLiteral("serial/by-id/") + id); }

    // An adapter: its node, and its by-id link when `id` is given.
    void plug(const QString& node, const QString& id = {});
    // The same with the USB device behind the node in sysfs.
    void plugUsb(const QString& node, const Usb& usb, const QString& id = {});
    // Takes the node, its by-id link and its sysfs entries away.
    void unplug(const QString& node, const QString& id = {});

private:
    QTemporaryDir dir_;
};
