#pragma once

#include "scripted_file_dialogs.h"
#include "tool_fixture.h"

#include <QString>

#include <memory>

class QTableWidget;

namespace velmar {
class RestoreDialog;
}

// The real main window on the in-process simulator with port 1 open and its file
// choices scripted, so that a backup or a restore is one call.
struct BackupTool {
    explicit BackupTool(std::unique_ptr<ToolFixture> fixture);
    explicit BackupTool(const QString& system = QStringLiteral("systems/demo.json"));

    // "Backup…" into `path`.
    void backupTo(const QString& path);
    // "Restore…" from `path`: the restore table, or null when none opened.
    velmar::RestoreDialog* openRestore(const QString& path);
    // The restore table's summary line and the table itself.
    QString restoreSummary() const;
    QTableWidget* table() const;

    std::unique_ptr<ToolFixture> tool;
    ScriptedFileDialogs files;
};
