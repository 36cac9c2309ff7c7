#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// Files a test writes and reads back. A file that cannot be read gives empty
// contents, so the comparison that follows fails and says what it found.
QJsonObject readJson(const QString& path);
QByteArray readBytes(const QString& path);
// Fail the running test when the file cannot be written.
void writeBytes(const QString& path, const QByteArray& bytes);
void writeJson(const QString& path, const QJsonObject& json);
// Whether `path` is a FIFO (a save must have left it one).
bool isFifo(const QString& path);
// Makes in `folder` what a file name may stand for that the tool must neither write
// nor read as a file: the FIFO "fifo", the folder "folder", and "large", a file past
// the bound of what the tool reads (sparse: it costs no disk). Fails the running test
// when one cannot be made.
void makeUnsafeFiles(const QString& folder);
