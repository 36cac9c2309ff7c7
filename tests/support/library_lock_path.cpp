/*
 * Returns "LCK.." plus the device's first lock file name, placed in the first default lock folder
 * that is writable.
 */
#include "library_lock_path.h"

#include "ports/port_lock.h"

#include <QDir>
#include <QFileInfo>

QString LibraryLockPath(const QString& device)
{
    for (const QString& folder : velmar::DefaultLockFolders()) {
        if (QFileInfo(folder).isWritable())
            return QDir(folder).filePath(QStringLiteral("LCK..") + velmar::LockFileNames(device).first());
    }
    return {};
}
