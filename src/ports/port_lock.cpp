/*
 * Finds, reads and clears the LCK.. lock files of a serial device. forEachLockFile tries each lock
 * name of the device (from its path and from its kernel node) in each lock folder, and stops at
 * the first file the visitor accepts. ParseLockFile turns a file's bytes into an id, program and
 * host. The public functions judge each lock by whether it is this machine's and whether its id is
 * a live process.
 */
#include "ports/port_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <signal.h>

namespace velmar {

namespace {

constexpr qsizetype kBinaryLockSize = 4;

bool looksLikeText(const QByteArray& content)
{
    return std::all_of(content.begin(), content.end(),
                       [](char c) { return c == '\n' || c == '\r' || c == '\t' || (c >= ' ' && c <= '~'); });
}

bool isRunning(qint64 pid)
{
    // Signal 0 only checks that the process exists; EPERM means it exists but belongs to another
    // user, so it still counts as running.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool ofThisMachine(const LockFile& lock)
{
    // A lock that names no host is taken as this machine's.
    return lock.host.isEmpty() || lock.host == QSysInfo::machineHostName();
}

QString lockName(const QString& path)
{
    // For example /dev/ttyUSB0 gives ttyUSB0, and /dev/serial/by-id/usb-X gives
    // serial_by-id_usb-X.
    QString name = path.startsWith(QLatin1String("/dev/")) ? path.mid(5) : path;
    return name.replace(QLatin1Char('/'), QLatin1Char('_'));
}

// The kernel keeps a process's command name to this many bytes.
constexpr qsizetype kCommandNameLength = 15;

// The name the process goes by; the kernel ends it with a line break.
QString processName(qint64 pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    QByteArray name = comm.read(64);
    if (name.endsWith('\n'))
        name.chop(1);
    return QString::fromLocal8Bit(name);
}

// Every lock file of the device that exists, with what it says (nothing when it cannot
// be read as a lock).
template <typename Visit>
void forEachLockFile(const QString& devicePath, const QStringList& lockFolders, Visit visit)
{
    const QStringList names = LockFileNames(devicePath);
    for (const QString& folder : lockFolders) {
        for (const QString& name : names) {
            QFile file(QDir(folder).filePath(QStringLiteral("LCK..") + name));
            // A name with no file in this folder is skipped; a file that exists but does not parse
            // is still visited, with nothing as its lock.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const auto lock = ParseLockFile(file.read(4096));
            file.close();
            if (visit(file.fileName(), lock))
                return;
        }
    }
}

// Every lock file of the device that can be read as a lock.
template <typename Visit>
void forEachLock(const QString& devicePath, const QStringList& lockFolders, Visit visit)
{
    forEachLockFile(devicePath, lockFolders, [&](const QString& path, const std::optional<LockFile>& lock) {
        // Unreadable files give false, so the walk goes on to the next one.
        return lock && visit(path, *lock);
    });
}

} // namespace

std::optional<LockFile> ParseLockFile(const QByteArray& content)
{
    LockFile lock;
    // Four printable bytes such as "1234" pass looksLikeText, so they are read as a text id and
    // not as a binary int.
    if (content.size() == kBinaryLockSize && !looksLikeText(content)) {
        qint32 pid = 0;
        std::memcpy(&pid, content.constData(), sizeof pid);
        lock.pid = pid;
    } else {
        const QList<QByteArray> lines = content.split('\n');
        // Example: "  1234 minicom user" gives id 1234 and program minicom;
        // "1234\nminicom\nhost\n" has one word and four lines, so program and host come from lines
        // two and three; "1234\n" gives only the id.
        const QList<QByteArray> words = lines.value(0).simplified().split(' ');
        bool isNumber = false;
        lock.pid = words.value(0).toLongLong(&isNumber);
        if (!isNumber)
            return std::nullopt;
        if (words.size() > 1) { // "  1234 minicom user"
            lock.program = QString::fromLocal8Bit(words.at(1));
        } else if (lines.size() > 2) { // id, name and machine on lines of their own
            lock.program = QString::fromLocal8Bit(lines.at(1).trimmed());
            lock.host = QString::fromLocal8Bit(lines.at(2).trimmed());
        }
    }
    // An id of zero or below is rejected in both formats.
    if (lock.pid <= 0)
        return std::nullopt;
    return lock;
}

bool LockHolder::lockNamesAnother() const
{
    if (lockNames.isEmpty() || program.isEmpty())
        return false;
    // A lock may name the program by its path; the kernel keeps the start of its file name.
    return QFileInfo(lockNames).fileName().left(kCommandNameLength) != program;
}

QStringList DefaultLockFolders()
{
    return {QStringLiteral("/var/lock"), QStringLiteral("/run/lock")};
}

QStringList LockFileNames(const QString& devicePath)
{
    QStringList names{lockName(devicePath)};
    const QString node = QFileInfo(devicePath).canonicalFilePath();
    // canonicalFilePath follows a by-id link to its node and is empty when the path does not
    // exist; a path that already is the node adds no second name.
    if (!node.isEmpty() && !names.contains(lockName(node)))
        names << lockName(node);
    return names;
}

std::optional<LockHolder> LockHolderOf(const QString& devicePath, const QStringList& lockFolders)
{
    std::optional<LockHolder> holder;
    forEachLock(devicePath, lockFolders, [&](const QString&, const LockFile& lock) {
        // Returning true stops the walk, so the holder is the first live lock in folder order.
        if (!ofThisMachine(lock) || !isRunning(lock.pid))
            return false;
        holder = LockHolder{lock.pid, processName(lock.pid), lock.program};
        return true;
    });
    return holder;
}

QString ForeignLockOf(const QString& devicePath, const QStringList& lockFolders)
{
    QString foreign;
    forEachLockFile(devicePath, lockFolders, [&](const QString& path, const std::optional<LockFile>& lock) {
        // Stale locks of this machine are passed over; only unreadable locks and those of another
        // host count.
        if (lock && ofThisMachine(*lock))
            return false;
        foreign = path;
        return true;
    });
    return foreign;
}

void RemoveStaleLocks(const QString& devicePath, const QStringList& lockFolders)
{
    forEachLock(devicePath, lockFolders, [](const QString& path, const LockFile& lock) {
        if (ofThisMachine(lock) && !isRunning(lock.pid))
            QFile::remove(path);
        // Always false, so every lock file of the device is visited.
        return false;
    });
}

} // namespace velmar
