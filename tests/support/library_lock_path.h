#pragma once

#include <QString>

// Where the serial port library keeps its lock of `device`: the first lock folder in use
// that may be written. Empty when none may.
QString LibraryLockPath(const QString& device);
