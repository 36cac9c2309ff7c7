/*
 * Decides whether the start-up screen should tell the user to join the serial group. Each
 * catalogued device is checked with a test that can be swapped; by default the test is whether the
 * device file exists and is readable and writable. The sentence wraps the shared advice clause, so
 * every permission message ends the same way.
 */
#include "link/serial_permission.h"

#include <QFileInfo>

#include <algorithm>

namespace velmar {

QString DialoutAdvice()
{
    // The command is the one the README gives; Debian gives serial devices to this group.
    return QStringLiteral("your user must be in the group 'dialout' (join it with "
                          "sudo usermod -aG dialout $USER, then log out and in again)");
}

bool MayOpenDevice(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() && file.isReadable() && file.isWritable();
}

std::optional<QString> DialoutHint(const PortCatalog& catalog, bool portsGiven,
                                   const std::function<bool(const QString&)>& mayOpen)
{
    const auto& devices = catalog.entries();
    if (portsGiven || devices.empty())
        return std::nullopt;
    // One device the user may open is enough to drop the hint, and the search stops at the first
    // device that passes.
    const bool anyMayOpen = std::any_of(devices.begin(), devices.end(),
                                        [&](const auto& entry) { return mayOpen(entry.second.path); });
    if (anyMayOpen)
        return std::nullopt;
    return QStringLiteral("To use the serial ports of this computer, %1.").arg(DialoutAdvice());
}

} // namespace velmar
