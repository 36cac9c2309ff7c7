/*
 * Works out why a serial device cannot be opened and words that for the user. DiagnoseOpenFailure
 * checks causes from the plainest to the costliest: the device missing, a live program's lock, the
 * file's permission bits, a real non-blocking open and its error code, and last a lock file it
 * cannot judge. OpenFailureText turns the chosen problem into one sentence, adding owner, group,
 * lock holder or lock file where they are known. DialoutHint gives a hint when none of the
 * catalog's devices may be opened.
 */
#include "ports/serial_permission.h"

#include "basics/quoted_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace velmar {

QString DialoutAdvice()
{
    // The command is the one the README gives; Debian gives serial devices to this group.
    return QCoreApplication::translate("velmar::SerialPermission",
                                       "your user must be in the group 'dialout' (join it with "
                                       "sudo usermod -aG dialout $USER, then log out and in again)");
}

bool MayOpenDevice(const QString& path)
{
    const QFileInfo file(path);
    // Only this user's permission bits are read; the device is not opened.
    return file.exists() && file.isReadable() && file.isWritable();
}

std::optional<QString> DialoutHint(const PortCatalog& catalog, bool portsGiven,
                                   const std::function<bool(const QString&)>& mayOpen)
{
    const auto& devices = catalog.entries();
    // No hint when ports were given on the command line or the catalog is empty; a single device
    // this user may open also holds it back.
    if (portsGiven || devices.empty())
        return std::nullopt;
    const bool anyMayOpen =
        std::any_of(devices.begin(), devices.end(), [&](const auto& entry) { return mayOpen(entry.second.path); });
    if (anyMayOpen)
        return std::nullopt;
    return QCoreApplication::translate("velmar::SerialPermission", "To use the serial ports of this computer, %1.")
        .arg(DialoutAdvice());
}

namespace {

// The error of opening the device now, 0 when it opens. Without blocking, so a device
// waiting for a carrier cannot hold the tool.
int openError(const QString& path)
{
    // O_NOCTTY keeps the device from becoming the tool's controlling terminal; O_CLOEXEC keeps the
    // descriptor out of any child process.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    ::close(descriptor);
    return 0;
}

bool isAcmDevice(const QString& path)
{
    const QString node = QFileInfo(path).canonicalFilePath();
    // Links are resolved first, so a by-id link to /dev/ttyACM0 counts as ACM; a path that does
    // not resolve is judged by its own name.
    return QFileInfo(node.isEmpty() ? path : node).fileName().startsWith(QLatin1String("ttyACM"));
}

} // namespace

OpenFailure DiagnoseOpenFailure(const QString& path, const QString& systemText, const QStringList& lockFolders)
{
    using Problem = OpenFailure::Problem;
    OpenFailure failure{.problem = Problem::Other, .device = path, .systemText = systemText};
    // The order matters: a device held by a live lock is reported as locked even when this user
    // also lacks permission, and the real open is tried only once the cheaper checks find nothing.
    if (!QFileInfo::exists(path)) {
        failure.problem = Problem::Missing;
    } else if (const auto holder = LockHolderOf(path, lockFolders)) {
        failure.problem = Problem::Locked;
        failure.holder = *holder;
    } else if (!MayOpenDevice(path)) {
        failure.problem = Problem::NoPermission;
    } else {
        // An open that succeeds gives 0 and, like any error not listed, goes to the default case.
        switch (openError(path)) {
        case EBUSY: failure.problem = Problem::Busy; break;
        case EACCES:
        case EPERM: failure.problem = Problem::NoPermission; break;
        case ENOENT:
        case ENODEV:
        case ENXIO: failure.problem = Problem::Missing; break;
        default:
            // The device itself opens: a lock that names no program of this machine keeps it closed.
            failure.lockFile = ForeignLockOf(path, lockFolders);
            if (!failure.lockFile.isEmpty())
                failure.problem = Problem::ForeignLock;
            break;
        }
    }
    // Owner and group are read only for a permission problem, the only text that uses them.
    if (failure.problem == Problem::NoPermission) {
        const QFileInfo device(path);
        failure.owner = device.owner();
        failure.group = device.group();
    }
    return failure;
}

QString OpenFailureText(int number, const OpenFailure& failure)
{
    // For example port 3 on /dev/ttyUSB0 reads "3 (/dev/ttyUSB0)".
    const QString which = QStringLiteral("%1 (%2)").arg(number).arg(failure.device);
    switch (failure.problem) {
    case OpenFailure::Problem::Missing:
        return QCoreApplication::translate("velmar::SerialPermission",
                                           "Port %1 does not exist (is the adapter plugged in?).")
            .arg(which);
    case OpenFailure::Problem::Locked: {
        const LockHolder& holder = failure.holder;
        // An empty command name, when /proc could not be read, is worded as another program.
        const QString program = holder.program.isEmpty()
                                    ? QCoreApplication::translate("velmar::SerialPermission", "another program")
                                    : QuotedText(holder.program);
        if (holder.lockNamesAnother())
            return QCoreApplication::translate("velmar::SerialPermission",
                                               "Port %1 is in use by %2 (process %3), though its lock file names %4.")
                .arg(which, program)
                .arg(holder.pid)
                .arg(QuotedText(holder.lockNames));
        return QCoreApplication::translate("velmar::SerialPermission", "Port %1 is in use by %2 (process %3).")
            .arg(which, program)
            .arg(holder.pid);
    }
    case OpenFailure::Problem::ForeignLock:
        return QCoreApplication::translate("velmar::SerialPermission",
                                           "Port %1 is locked by the file %2, which names no program running on this "
                                           "computer; if no program uses the port, remove that file.")
            .arg(which, QuotedText(failure.lockFile));
    case OpenFailure::Problem::Busy: {
        QString text =
            QCoreApplication::translate("velmar::SerialPermission", "Port %1 is in use by another program.").arg(which);
        if (isAcmDevice(failure.device))
            text += QCoreApplication::translate(
                "velmar::SerialPermission",
                " Right after it is plugged in, ModemManager may hold an ACM adapter for some seconds "
                "while it looks for a modem: wait a little and try again; if it keeps happening, "
                "tell ModemManager to leave the adapter alone (see the README).");
        return text;
    }
    case OpenFailure::Problem::NoPermission:
        // Joining dialout helps only with a device of that group (a pseudo-terminal, say, is its maker's).
        if (!failure.group.isEmpty() && failure.group != QLatin1String("dialout"))
            return QCoreApplication::translate("velmar::SerialPermission",
                                               "No permission to use port %1: it belongs to %2 (group %3), and this "
                                               "user may not read and write it.")
                .arg(which, QuotedText(failure.owner), QuotedText(failure.group));
        return QCoreApplication::translate("velmar::SerialPermission", "No permission to use port %1: %2.")
            .arg(which, DialoutAdvice());
    // Other leaves the switch for the general text, which carries the system's message.
    case OpenFailure::Problem::Other: break;
    }
    return QCoreApplication::translate("velmar::SerialPermission", "Port %1 cannot be opened: %2.")
        .arg(which, failure.systemText);
}

} // namespace velmar
