/*
 * Handles the main window's backup, restore and edit-backup commands, using the file dialogs, link
 * and message boxes in context_. Backup runs RunBackup under a progress dialog and reports the
 * result. Restore loads a file, reads the system through PrepareRestore, then opens a single
 * RestoreDialog whose runner writes through RunRestore. Edit opens a LayoutFileWindow that can
 * hand its values back to restoreFrom. Port changes refresh the editors' write actions, and
 * reopening the port stops an open restore dialog from writing.
 */
#include "app/backup_buttons.h"

#include "app/layout_file_window.h"
#include "backup/backup_and_restore.h"
#include "backup/backup_file.h"
#include "backup/dialogs/progress_dialog.h"
#include "backup/dialogs/restore_dialog.h"
#include "backup/layout_document.h"
#include "basics/message_boxes.h"
#include "link/link.h"
#include "link/open_port_check.h"
#include "ports/serial_port.h"
#include "widgets/file_dialogs.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>

#include <optional>

namespace velmar {

namespace {

QString filter()
{
    return QCoreApplication::translate("velmar::BackupButtons", "Backup files (*.json);;All files (*)");
}

} // namespace

void BackupButtons::cmdBackup_Click()
{
    if (!RequireOpenPort(context_.link))
        return;
    // The suggested file name carries today's date in ISO form.
    const QString suggested = QStringLiteral("velmar-backup-%1.json").arg(QDate::currentDate().toString(Qt::ISODate));
    const QString path = context_.files().saveFileName(
        context_.window, QCoreApplication::translate("velmar::BackupButtons", "Backup"), suggested, filter());
    // An empty path ends the command before the system is contacted.
    if (path.isEmpty())
        return;
    BackupRunResult result;
    {
        ProgressDialog progress(context_.window, QCoreApplication::translate("velmar::BackupButtons", "Backup"));
        // Only Yes gives true and lets the incomplete backup replace the existing file. Any other
        // answer gives false, which the message says writes the backup beside the file instead.
        const auto askToReplace = [this](const BackupTally& tally, const QString& existing) {
            return context_.messages.show(
                       QCoreApplication::translate(
                           "velmar::BackupButtons",
                           "%1 values could not be read. Replace %2 with this incomplete backup?\n"
                           "No keeps %2 as it is and writes the backup beside it, to %3.")
                           .arg(tally.missing.size())
                           .arg(QFileInfo(existing).fileName(), QFileInfo(IncompleteBackupPath(existing)).fileName()),
                       MessageIcon::Exclamation, MessageButtons::YesNoKeep,
                       tally.missingLines().join(QLatin1Char('\n'))) == MessageAnswer::Yes;
        };
        result = RunBackup(context_.link, context_.registry, context_.hooks, progress, context_.interfaceBits(),
                           QCoreApplication::applicationVersion(), path, askToReplace);
    }
    // Shows an exclamation icon when the backup is incomplete, with the missing values as details.
    context_.messages.show(result.message, result.complete() ? MessageIcon::None : MessageIcon::Exclamation,
                           MessageButtons::Ok, result.tally.missingLines().join(QLatin1Char('\n')));
}

void BackupButtons::cmdRestore_Click()
{
    if (!RequireOpenPort(context_.link))
        return;
    const QString path = context_.files().openFileName(
        context_.window, QCoreApplication::translate("velmar::BackupButtons", "Restore"), {}, filter());
    if (path.isEmpty())
        return;
    QString error;
    auto file = LoadBackup(path, error);
    if (!file) {
        // The load error is passed through RefusedRestore, and its message lines are shown joined.
        context_.messages.show(RefusedRestore(error).message.join(QLatin1Char('\n')), MessageIcon::Exclamation);
        return;
    }
    restoreFrom(std::move(*file), QFileInfo(path).fileName(), context_.window);
}

void BackupButtons::restoreFrom(SystemBackup file, const QString& name, QWidget* parent)
{
    // Checked again here, because a layout window can also call restoreFrom.
    if (!RequireOpenPort(context_.link))
        return;
    PreparedRestore prepared;
    {
        // Shown only once the file is accepted: a refused file is told without a flash of progress.
        std::optional<ProgressDialog> progress;
        // The callback creates the progress dialog only when PrepareRestore asks for it. The
        // optional ends with this scope, so the dialog is gone before the result is shown.
        prepared = PrepareRestore(
            context_.link, context_.registry, context_.hooks, std::move(file),
            [&progress, parent](const SystemBackup&) -> Progress& {
                return progress.emplace(
                    parent, QCoreApplication::translate("velmar::BackupButtons", "Restore: reading the system"));
            });
    }
    // Without a plan the file or the system was refused, and the prepared message explains why.
    if (!prepared.plan) {
        context_.messages.show(prepared.message.join(QLatin1Char('\n')), MessageIcon::Exclamation);
        return;
    }
    // The runner's progress dialog is parented to the restore dialog that is current when the
    // runner runs.
    auto runner = [this](const RestorePlan& plan, const std::vector<RestoreRow>& rows, SetsToWrite sets) {
        ProgressDialog progress(restoreDialog_, QCoreApplication::translate("velmar::BackupButtons", "Restore"));
        return RunRestore(context_.link, plan, rows, sets, progress);
    };
    // Only one restore dialog is kept: closing the earlier one deletes it, because it has
    // WA_DeleteOnClose set.
    if (restoreDialog_)
        restoreDialog_->close();
    restoreDialog_ = new RestoreDialog(std::move(*prepared.plan), name, runner, parent);
    restoreDialog_->setAttribute(Qt::WA_DeleteOnClose);
    // keepPlace is optional and is applied only when it is set.
    if (context_.keepPlace)
        context_.keepPlace(*restoreDialog_);
    restoreDialog_->open();
}

void BackupButtons::cmdEditBackup_Click()
{
    const QString path = context_.files().openFileName(
        context_.window, QCoreApplication::translate("velmar::BackupButtons", "Edit Backup"), {}, filter());
    if (!path.isEmpty())
        editBackup(path);
}

LayoutFileWindow* BackupButtons::editBackup(const QString& path)
{
    QString error;
    auto document = LayoutDocument::Open(path, error);
    if (!document) {
        context_.messages.show(error, MessageIcon::Exclamation);
        return nullptr;
    }
    // The layout window gets the port-open check and a callback into restoreFrom, so its values go
    // through the same restore path.
    LayoutFileContext layout{context_.messages, context_.files, [this] { return context_.link.port().isOpen(); },
                             [this](const SystemBackup& values, const QString& name, QWidget* parent) {
                                 restoreFrom(values, name, parent);
                             }};
    // Parenting the window to the main window lets updateEditors find it with findChildren.
    auto* window = new LayoutFileWindow(std::move(*document), std::move(layout), context_.window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (context_.keepPlace)
        context_.keepPlace(*window);
    window->show();
    return window;
}

void BackupButtons::portOpened()
{
    updateEditors();
    // The table was built from a reading taken before the port closed, so it is told to refuse
    // writing instead of being closed.
    if (restoreDialog_)
        restoreDialog_->refuseToWrite(QCoreApplication::translate(
            "velmar::BackupButtons",
            "The port was opened again after the system was read: what the modules hold now is not "
            "known. Nothing will be written from this table; close it and choose \"Restore…\" to "
            "read the system again."));
}

void BackupButtons::portClosed()
{
    updateEditors();
}

void BackupButtons::updateEditors()
{
    // Every open layout window under the main window updates its write action to match the port
    // state.
    for (LayoutFileWindow* editor : context_.window->findChildren<LayoutFileWindow*>())
        editor->updateWriteAction();
}

} // namespace velmar
