#pragma once

#include "backup/system_backup.h"

#include <QJsonValue>
#include <QString>

#include <optional>

namespace velmar {

// The format version this tool writes and the newest it reads.
constexpr int kBackupFormatVersion = 1;
// The file's two lists of modules, by their keys.
inline constexpr char kTrackModulesKey[] = "trackModules";
inline constexpr char kPowerModulesKey[] = "powerModules";

// "FILE: cannot be written: REASON" when a backup cannot go to `path` (a device, a
// FIFO, a folder, a folder that takes no new file); empty when it can. Asked before the
// system is read, so that a whole read is not lost at the end.
QString BackupTargetFault(const QString& path);

// Writes the backup as JSON through a temporary file that replaces `path` only when
// complete, so an older file of the same name survives any failure; only to a regular
// file or a new one. On failure returns false and fills `error` with "FILE: cannot be
// written: REASON".
bool SaveBackup(const SystemBackup& backup, const QString& path, QString& error);
// The same for a backup's JSON as it stands (a layout file that was edited).
bool SaveBackupJson(const QByteArray& json, const QString& path, QString& error);

// Reads and checks a backup file: a regular file of at most kMaxInputFileBytes, else
// "\"FILE\": cannot be read: REASON". On a fault of its structure (not JSON, a newer
// format, a missing field, a setting the module's kind does not have) returns nothing
// and fills `error` with "FILE: FIELD: REASON", one line whatever the file holds: text
// of the file in it is quoted (QuotedText). A single value that is no whole number
// or outside its setting's range is refused on its own: it is held as missing and
// named in the backup's `refused`, "FILE: FIELD: REASON".
std::optional<SystemBackup> LoadBackup(const QString& path, QString& error);

// The same, on the file's bytes; `fileName` only names the file in the message, as it
// stands there (a file's path quoted, as LoadBackup gives it).
std::optional<SystemBackup> ParseBackup(const QByteArray& json, const QString& fileName, QString& error);
QByteArray BackupToJson(const SystemBackup& backup);
// A value as the file holds it: the number, or {"missing": reason}.
QJsonValue ReadValueToJson(const ReadValue& value);

} // namespace velmar
