#pragma once

#include "ports/port_catalog.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <functional>
#include <set>

namespace velmar {

// Follows serial devices as they come and go, so the port list can follow the
// machine. It sleeps on directory notifications (the device directory, its
// serial/by-id links, and the folders of the --port devices) and looks a short while
// after the last one, when the system has finished making a device's links and
// permissions. Looking only lists names and reads file modes: no device is opened.
// A new device gets the next free number in the catalog; a returning one keeps its own.
// Without a device directory only the catalog's own devices are followed.
class PortWatch : public QObject {
    Q_OBJECT
public:
    static constexpr int kSettleMs = 300;

    explicit PortWatch(PortCatalog& catalog, QString deviceRoot = QStringLiteral("/dev"), QObject* parent = nullptr);

    // While this says so (an exchange is running) looking waits.
    void setBusyCheck(std::function<bool()> busy) { busy_ = std::move(busy); }
    bool isPresent(int number) const { return present_.contains(number); }
    // The device of this number was lost under an open port; it counts as back only
    // once it is seen again.
    void markGone(int number);
    // Looks now: numbers new devices and tells what appeared and disappeared since the last look.
    void look();

signals:
    void appeared(int number);
    void disappeared(int number);

private:
    void lookSoon();
    void watchDirectories();

    PortCatalog& catalog_;
    QString deviceRoot_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
    std::function<bool()> busy_;
    std::set<int> present_;
};

} // namespace velmar
