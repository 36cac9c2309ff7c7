/*
 * Wraps a ToolFixture whose main window takes file names from a ScriptedFileDialogs queue. Each
 * action scripts one path and then clicks the button with that object name, and the readers look
 * up the restore widgets by object name.
 */
#include "backup_tool.h"

#include "app/backup_buttons.h"
#include "app/main_window.h"
#include "backup/dialogs/restore_dialog.h"

#include <QLabel>
#include <QTableWidget>

BackupTool::BackupTool(std::unique_ptr<ToolFixture> fixture) : tool(std::move(fixture))
{
    // Set in the constructor, so every later backupTo or openRestore finds its scripted path.
    tool->window().setFileDialogs(files);
    tool->selectPort();
}

BackupTool::BackupTool(const QString& system) : BackupTool(std::make_unique<ToolFixture>(system)) {}

void BackupTool::backupTo(const QString& path)
{
    files.script({path});
    tool->click(QStringLiteral("cmdBackup"));
}

velmar::RestoreDialog* BackupTool::openRestore(const QString& path)
{
    files.script({path});
    tool->click(QStringLiteral("cmdRestore"));
    return tool->window().backupButtons().restoreDialog();
}

QString BackupTool::restoreSummary() const
{
    return tool->find<QLabel>(QStringLiteral("lblRestoreSummary"))->text();
}

QTableWidget* BackupTool::table() const
{
    return tool->find<QTableWidget>(QStringLiteral("restoreTable"));
}
