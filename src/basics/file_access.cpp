#include "basics/file_access.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmar {

namespace {

constexpr qint64 kMebibyte = 1024 * 1024;

QString systemError(int number)
{
    return QString::fromLocal8Bit(std::strerror(number));
}

QString noName()
{
    return QCoreApplication::translate("velmar::FileAccess", "no file name was given");
}

// What a file is when it is not a regular one.
QString notRegular(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("velmar::FileAccess", "it is a folder");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("velmar::FileAccess", "it is a device, not a regular file");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("velmar::FileAccess", "it is a FIFO, not a regular file");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("velmar::FileAccess", "it is a socket, not a regular file");
    return QCoreApplication::translate("velmar::FileAccess", "it is not a regular file");
}

QString tooLarge(qint64 maxBytes)
{
    const QString size = maxBytes % kMebibyte == 0
                             ? QCoreApplication::translate("velmar::FileAccess", "%1 MiB").arg(maxBytes / kMebibyte)
                             : QCoreApplication::translate("velmar::FileAccess", "%1 bytes").arg(maxBytes);
    return QCoreApplication::translate("velmar::FileAccess",
                                       "it holds more than %1, more than the tool reads of a file")
        .arg(size);
}

// Whether a new file can be made in `folder`. Tried, not worked out: root passes every
// permission bit, and neither the bits nor the folder show a read-only mount or /proc.
QString newFileFault(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.exists())
        return QCoreApplication::translate("velmar::FileAccess", "its folder %1 does not exist").arg(folder);
    if (!info.isDir())
        return QCoreApplication::translate("velmar::FileAccess", "%1 is not a folder").arg(folder);
    QTemporaryFile probe(folder + QStringLiteral("/.velmarconfig-XXXXXX"));
    if (!probe.open())
        return QCoreApplication::translate("velmar::FileAccess", "no file can be made in its folder %1 (%2)")
            .arg(folder, probe.errorString());
    return {};
}

QString regularFileFault(const struct stat& status, qint64 maxBytes)
{
    if (!S_ISREG(status.st_mode))
        return notRegular(status.st_mode);
    return status.st_size > maxBytes ? tooLarge(maxBytes) : QString();
}

// The new file takes the place of the old one as it was: written as root over a user's
// file, it would otherwise be root's and unreadable to that user, and a read-only file
// would become writable. The group is kept where the owner cannot be (not root).
bool keepOwnerAndMode(int descriptor, const struct stat& replaced)
{
    if (::fchown(descriptor, replaced.st_uid, replaced.st_gid) != 0)
        (void)::fchown(descriptor, static_cast<uid_t>(-1), replaced.st_gid);
    // After the owner: a change of owner clears the set-id bits.
    return ::fchmod(descriptor, replaced.st_mode & 07777) == 0;
}

} // namespace

QString WriteTargetFault(const QString& path, WriteMode mode)
{
    if (path.isEmpty())
        return noName();
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        if (errno != ENOENT)
            return systemError(errno);
        // Written through, a link that leads nowhere would make a file wherever it points.
        if (::lstat(name.constData(), &status) == 0)
            return QCoreApplication::translate("velmar::FileAccess", "it is a link to %1, which does not exist")
                .arg(QFileInfo(path).symLinkTarget());
        return newFileFault(QFileInfo(path).absolutePath());
    }
    if (!S_ISREG(status.st_mode))
        return notRegular(status.st_mode);
    if (::access(name.constData(), W_OK) != 0)
        return systemError(errno);
    if (mode == WriteMode::Append)
        return {};
    // The new file is made beside the one a link leads to, and takes its place there.
    return newFileFault(QFileInfo(QFileInfo(path).canonicalFilePath()).absolutePath());
}

bool WriteFileWhole(const QString& path, const QByteArray& bytes, QString& error)
{
    error = WriteTargetFault(path);
    if (!error.isEmpty())
        return false;
    struct stat replaced {};
    const bool replacing = ::stat(QFile::encodeName(path).constData(), &replaced) == 0;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !WriteAll(file, bytes)) {
        error = file.errorString();
        return false;
    }
    // Not committed, the new file is thrown away and the old one stays.
    if (replacing && !keepOwnerAndMode(file.handle(), replaced)) {
        error = systemError(errno);
        return false;
    }
    if (file.commit())
        return true;
    error = file.errorString();
    return false;
}

bool WriteAll(QIODevice& device, const QByteArray& bytes)
{
    qint64 written = 0;
    for (qint64 piece = 0; written < bytes.size(); written += piece) {
        piece = device.write(bytes.constData() + written, bytes.size() - written);
        if (piece <= 0)
            return false;
    }
    return true;
}

bool WriteTextFile(const QString& path, const QString& text, QString& error)
{
    return WriteFileWhole(path, text.toUtf8(), error);
}

std::optional<QByteArray> ReadInputFile(const QString& path, QString& error, qint64 maxBytes)
{
    if (path.isEmpty()) {
        error = noName();
        return std::nullopt;
    }
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        error = systemError(errno);
        return std::nullopt;
    }
    if (error = regularFileFault(status, maxBytes); !error.isEmpty())
        return std::nullopt;
    // Opened without waiting, and looked at again once open: it may have been swapped
    // for a FIFO in between.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        error = systemError(errno);
        return std::nullopt;
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        error = file.errorString();
        return std::nullopt;
    }
    if (::fstat(descriptor, &status) != 0) {
        error = systemError(errno);
        return std::nullopt;
    }
    if (error = regularFileFault(status, maxBytes); !error.isEmpty())
        return std::nullopt;
    return ReadBounded(file, error, maxBytes);
}

std::optional<QByteArray> ReadBounded(QIODevice& input, QString& error, qint64 maxBytes)
{
    // In pieces, so that a short file costs no more than itself and an endless stream
    // no more than the bound.
    QByteArray bytes;
    std::array<char, 64 * 1024> piece{};
    for (;;) {
        const qint64 got = input.read(piece.data(), static_cast<qint64>(piece.size()));
        if (got < 0) {
            error = input.errorString();
            return std::nullopt;
        }
        if (got == 0)
            return bytes;
        bytes.append(piece.data(), static_cast<qsizetype>(got));
        if (bytes.size() > maxBytes) {
            error = tooLarge(maxBytes);
            return std::nullopt;
        }
    }
}

} // namespace velmar
