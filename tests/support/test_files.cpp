#include "test_files.h"

#include <QFile>
#include <QJsonDocument>
#include <QTest>

QJsonObject readJson(const QString& path)
{
    return QJsonDocument::fromJson(readBytes(path)).object();
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeJson(const QString& path, const QJsonObject& json)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path + QStringLiteral(": ") + file.errorString()));
    QVERIFY2(file.write(QJsonDocument(json).toJson()) > 0,
             qPrintable(path + QStringLiteral(": ") + file.errorString()));
}
