#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// What a system description file says its modules hold, read here with QJsonDocument
// on its own, neither through the simulator's loader nor through the tool's: a test
// compares the tool's backup with the file, not the tool with itself.

// The system file at `path`, relative to the source tree ("systems/demo.json").
QJsonObject ReadSourceJson(const QString& path);

// Every value of the backup file `backup` compared with the system file `system`, both
// as parsed JSON: each track-module part with the settings its kind is backed up with,
// each accessory power module with its default timing and 64 devices, both sets.
// Returns one line for each value that differs or is missing and for each module
// that is too many or too few; `compared` counts the values compared.
QStringList BackupDifferences(const QJsonObject& backup, const QJsonObject& system, int& compared);
