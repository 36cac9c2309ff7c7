#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

#include <optional>

class QIODevice;

namespace velmar {

// Every file the tool writes or reads goes through here: it writes only to a regular
// file or a new one (never into a device, a FIFO or a folder, even as root), and reads
// only a regular file, never more than a file of its own could hold.

// The most the tool reads of a file: a whole system's backup is about 20 kB.
constexpr qint64 kMaxInputFileBytes = 16LL * 1024 * 1024;

// Replace: the file is written whole beside its name and then takes its place, so its
// folder must take a new file. Append: an existing file grows where it stands.
enum class WriteMode { Replace, Append };

// Why `path` cannot take what the tool writes, as words that follow "cannot be written: "
// ("it is a device, not a regular file", "its folder /x does not exist"); empty when it
// can. Asked before a long action, so that its result is not read only to be lost.
QString WriteTargetFault(const QString& path, WriteMode mode = WriteMode::Replace);

// Writes `bytes` whole or not at all: an earlier file at `path` stays as it was when the
// write fails. On failure returns false and sets `error` to the reason.
bool WriteFileWhole(const QString& path, const QByteArray& bytes, QString& error);
// The same with `text` as UTF-8.
bool WriteTextFile(const QString& path, const QString& text, QString& error);
// Writes all of `bytes` to an unbuffered `device`, piece by piece until a write takes
// nothing: a short write (a full disk, a file-size limit) says no reason, the write
// after it does, in the device's errorString(). False when not all was written.
bool WriteAll(QIODevice& device, const QByteArray& bytes);

// The whole of the regular file at `path`, at most `maxBytes`; empty with the reason in
// `error` when it is something else (a device, a FIFO, a folder), larger, or unreadable.
// Nothing is opened that is not a regular file: opening a FIFO waits for a writer, and
// opening a serial device stirs its lines.
std::optional<QByteArray> ReadInputFile(const QString& path, QString& error, qint64 maxBytes = kMaxInputFileBytes);
// What an open stream holds up to its end, refused as soon as it holds more than `maxBytes`.
std::optional<QByteArray> ReadBounded(QIODevice& input, QString& error, qint64 maxBytes = kMaxInputFileBytes);

} // namespace velmar
