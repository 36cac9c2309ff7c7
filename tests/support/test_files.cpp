/*
 * Small file helpers for tests. Reads give empty data on failure rather than stopping. Writes and
 * the setup of unsafe files record a failure through QVERIFY, which returns from the helper
 * itself, so the caller keeps running after the failure is recorded.
 */
#include "test_files.h"

#include "basics/file_access.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTest>

#include <sys/stat.h>

QJsonObject readJson(const QString& path)
{
    return QJsonDocument::fromJson(readBytes(path)).object();
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path + QStringLiteral(": ") + file.errorString()));
    QVERIFY2(file.write(bytes) == bytes.size(), qPrintable(path + QStringLiteral(": ") + file.errorString()));
}

void writeJson(const QString& path, const QJsonObject& json)
{
    writeBytes(path, QJsonDocument(json).toJson());
}

bool isFifo(const QString& path)
{
    struct stat status {};
    // stat follows symbolic links, so a link to a FIFO also counts as one.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

void makeUnsafeFiles(const QString& folder)
{
    const QDir dir(folder);
    // Readable and writable by the owner only.
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo"))).constData(), 0600) == 0);
    QVERIFY(dir.mkdir(QStringLiteral("folder")));
    QFile large(dir.filePath(QStringLiteral("large")));
    QVERIFY(large.open(QIODevice::WriteOnly));
    // Resizing the file makes it one byte larger than the read bound without writing any contents.
    QVERIFY(large.resize(velmar::kMaxInputFileBytes + 1));
}
