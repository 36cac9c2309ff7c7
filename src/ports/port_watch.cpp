/*
 * Keeps the catalog and a set of present port numbers in step with the device folders. Directory
 * notifications restart a single-shot timer, so look runs once, kSettleMs after the last of a
 * burst. look numbers newly plugged devices, widens the watched folders, then compares the present
 * numbers with those of the last look and emits the difference.
 */
#include "ports/port_watch.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace velmar {

PortWatch::PortWatch(PortCatalog& catalog, QString deviceRoot, QObject* parent)
    : QObject(parent), catalog_(catalog), deviceRoot_(std::move(deviceRoot))
{
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &PortWatch::look);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &PortWatch::lookSoon);
    // Seeded from the catalog, so the first look reports only changes, not every device already
    // there.
    for (const auto& [number, device] : catalog_.entries()) {
        if (DevicePresent(device.path))
            present_.insert(number);
    }
    watchDirectories();
}

void PortWatch::lookSoon()
{
    settle_.start();
}

void PortWatch::markGone(int number)
{
    present_.erase(number);
    lookSoon();
}

void PortWatch::watchDirectories()
{
    QStringList folders;
    if (!deviceRoot_.isEmpty())
        folders << deviceRoot_ << deviceRoot_ + QStringLiteral("/serial")
                << deviceRoot_ + QStringLiteral("/serial/by-id");
    for (const auto& [number, device] : catalog_.entries())
        folders << QFileInfo(device.path).absolutePath();
    const QStringList watched = watcher_.directories();
    QStringList missing;
    for (const QString& folder : folders) {
        // QFileSystemWatcher can only watch an existing folder, so a folder not yet made waits for
        // a later look to find it.
        if (!watched.contains(folder) && !missing.contains(folder) && QFileInfo(folder).isDir())
            missing << folder;
    }
    if (!missing.isEmpty())
        watcher_.addPaths(missing);
}

void PortWatch::look()
{
    // Restarting the timer retries after another settle interval, so no look runs while an
    // exchange is running.
    if (busy_ && busy_()) {
        lookSoon();
        return;
    }
    std::vector<PortDevice> plugged;
    if (!deviceRoot_.isEmpty())
        plugged = PortCatalog::discoverPluggable(deviceRoot_);
    // Sorting first makes adapters plugged in together get their numbers in DeviceOrder, since add
    // takes the lowest free number.
    std::sort(plugged.begin(), plugged.end(), DeviceOrder);
    for (PortDevice& device : plugged) {
        if (catalog_.numberOf(device) == 0 && DevicePresent(device.path))
            catalog_.add(std::move(device));
    }
    // by-id and serial/ are made with the first adapter; a new --port folder never is.
    watchDirectories();

    std::set<int> now;
    for (const auto& [number, device] : catalog_.entries()) {
        if (DevicePresent(device.path))
            now.insert(number);
    }
    const std::set<int> before = std::exchange(present_, now);
    for (int number : before) {
        if (!now.contains(number))
            emit disappeared(number);
    }
    for (int number : now) {
        if (!before.contains(number))
            emit appeared(number);
    }
}

} // namespace velmar
