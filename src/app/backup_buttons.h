#pragma once

#include "backup/dialogs/restore_dialog.h"
#include "backup/system_backup.h"

#include <QPointer>

#include <functional>

class QWidget;

namespace velmar {

class FileDialogs;
class LayoutFileWindow;
class Link;
class MessageBoxes;
class ModuleRegistry;
struct StatusHooks;

// What "Backup…" and "Restore…" work with; the main window hands it over.
struct BackupContext {
    Link& link;
    ModuleRegistry& registry;
    const StatusHooks& hooks;
    MessageBoxes& messages;
    std::function<FileDialogs&()> files;
    std::function<InterfaceBits()> interfaceBits;
    QWidget* window;
    // Gives the restore table the place and size it had last time.
    std::function<void(QWidget&)> keepPlace;
};

// The backup buttons of the main window: back up the whole system to a file, restore
// one through the table of differences, and edit one as a document without the system.
class BackupButtons {
public:
    explicit BackupButtons(BackupContext context) : context_(std::move(context)) {}

    void cmdBackup_Click();
    void cmdRestore_Click();
    void cmdEditBackup_Click();

    // Opens the layout-file editor on `path`, no port needed; a file the loader refuses
    // is told with the loader's message, and nothing opens (null).
    LayoutFileWindow* editBackup(const QString& path);

    // The restore table while it is open.
    RestoreDialog* restoreDialog() const { return restoreDialog_; }

    // The port was opened (again): what an open restore table read is no longer
    // known to be what the system holds.
    void portOpened();
    // The port closed (another port chosen that would not open, or its device gone).
    void portClosed();

private:
    // Reads the system and opens the restore table for `file` (`name` names it), over `parent`.
    void restoreFrom(SystemBackup file, const QString& name, QWidget* parent);
    // The layout-file windows offer "Write to System…" only while a port is open.
    void updateEditors();

    BackupContext context_;
    QPointer<RestoreDialog> restoreDialog_;
};

} // namespace velmar
