#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmar {

// Serial devices are locked by a file LCK..NAME in the lock folder, holding the id of
// the process that has the device open and, with most programs, its name. Several
// formats are in use: the id as text, alone or followed by the program's name and
// more, or as a binary int.
struct LockFile {
    qint64 pid = 0;
    QString program; // empty when the file does not say
    QString host;    // empty when the file does not say
};
std::optional<LockFile> ParseLockFile(const QByteArray& content);

struct LockHolder {
    qint64 pid = 0;
    QString program = {};   // the process's own command name; empty when it cannot be read
    QString lockNames = {}; // the program its lock file names, as written there; empty when none
    // Whether the lock file names another program than the one running under its id
    // (the file is anyone's to write, or the id went to another process).
    bool lockNamesAnother() const;
};

// The folders where lock files of serial devices are kept on this machine.
QStringList DefaultLockFolders();

// The names LCK..NAME a lock of this device may carry: one made from the path it was
// opened by (the serial port library's own), one from the kernel's node.
QStringList LockFileNames(const QString& devicePath);

// The running program that has locked this device, named by the process itself
// (/proc/PID/comm) and by its lock file. Nothing when no lock names a live process of
// this machine.
std::optional<LockHolder> LockHolderOf(const QString& devicePath, const QStringList& lockFolders);

// A lock file of this device that names no running process of this machine: another
// machine's, or one in a format this tool cannot read. Its path; empty when there is none.
QString ForeignLockOf(const QString& devicePath, const QStringList& lockFolders);

// Removes the locks of this device that name a process of this machine that is no
// longer running: left behind by a program that crashed, they would keep the port
// closed. Locks of a live process, of another machine or of an unknown format stay.
void RemoveStaleLocks(const QString& devicePath, const QStringList& lockFolders);

} // namespace velmar
