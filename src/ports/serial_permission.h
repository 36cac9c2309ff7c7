#pragma once

#include "ports/port_catalog.h"
#include "ports/port_lock.h"

#include <QString>

#include <functional>
#include <optional>

namespace velmar {

// What a user who may not open serial devices has to do; a clause that the
// messages about permission end with, so they all give the same advice.
QString DialoutAdvice();

// Whether this user may read and write the device file.
bool MayOpenDevice(const QString& path);

// The sentence to show on start-up when the machine has serial devices and this
// user may open none of them. Nothing when one of them may be opened, when there
// are none, or when the user named devices with --port: opening one of those
// gives its own reason.
std::optional<QString> DialoutHint(const PortCatalog& catalog, bool portsGiven,
                                   const std::function<bool(const QString&)>& mayOpen = MayOpenDevice);

// Why a device could not be opened, worked out after the serial port refused it.
struct OpenFailure {
    enum class Problem { Missing, Locked, ForeignLock, Busy, NoPermission, Other };
    Problem problem = Problem::Other;
    QString device = {};     // the path as the user knows it
    LockHolder holder = {};  // Locked: who has it
    QString systemText = {}; // Other: what the system said
    QString lockFile = {};   // ForeignLock: the lock file that keeps it closed
    QString group = {};      // NoPermission: the device's group and owner, when known
    QString owner = {};
};

// Looks at the device, its lock files and, when neither tells, opens it briefly to see
// whether the system calls it busy or forbidden. `systemText` is the serial port's own
// account, used when nothing better is found.
OpenFailure DiagnoseOpenFailure(const QString& path, const QString& systemText,
                                const QStringList& lockFolders = DefaultLockFolders());

// The sentence for a port that cannot be opened, the same in the window's message box,
// the port list's tool tip and on the command line: "Port 1 (/dev/ttyUSB0) is in use
// by "velmarconfig" (process 20885)." A busy ACM adapter gets a word on the modem
// manager, which probes new ones; only a device of the dialout group that this user may
// not open gets the dialout advice. Names that came from outside are quoted.
QString OpenFailureText(int number, const OpenFailure& failure);

} // namespace velmar
