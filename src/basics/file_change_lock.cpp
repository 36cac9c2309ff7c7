#include "basics/file_change_lock.h"

#include "basics/quoted_text.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace velmar {

namespace {

// Beside the file a link leads to, where the file is replaced.
QString lockPathFor(const QString& path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    return (target.isEmpty() ? path : target) + QStringLiteral(".lock");
}

} // namespace

FileChangeLock::FileChangeLock(const QString& path) : lockPath_(lockPathFor(path)), lock_(lockPath_)
{
    // Only a holder that died leaves the lock to others, never a slow one.
    lock_.setStaleLockTime(0);
}

bool FileChangeLock::acquire(std::chrono::milliseconds wait, QString& error)
{
    if (lock_.tryLock(wait))
        return true;
    if (heldByAnother()) {
        qint64 process = 0;
        QString host;
        QString program;
        lock_.getLockInfo(&process, &host, &program);
        error = QCoreApplication::translate("velmar::FileChangeLock",
                                            "another program is changing it: process %1 on %2 (%3), as %4 says")
                    .arg(process)
                    .arg(QuotedText(host), QuotedText(program), lockPath_);
    } else {
        error = QCoreApplication::translate("velmar::FileChangeLock", "its lock %1 cannot be made").arg(lockPath_);
    }
    return false;
}

} // namespace velmar
