#pragma once

#include <QLockFile>
#include <QString>

#include <chrono>

namespace velmar {

// Held while a file is read, changed and written back, so that two runs changing one
// file take turns instead of the later write losing the earlier one's change: a lock
// file beside it, "FILE.lock", which a run that died leaves to the next one.
class FileChangeLock {
public:
    explicit FileChangeLock(const QString& path);

    // Waits up to `wait` for another run to finish with the file. False, with the reason
    // in `error` ("another program is changing it: process 42 on host (velmarconfig)",
    // "its lock FILE.lock cannot be made: ..."), when the file is not held.
    bool acquire(std::chrono::milliseconds wait, QString& error);
    // Not held because another program holds it (rather than because no lock can be made).
    bool heldByAnother() const { return lock_.error() == QLockFile::LockFailedError; }

private:
    QString lockPath_;
    QLockFile lock_;
};

} // namespace velmar
