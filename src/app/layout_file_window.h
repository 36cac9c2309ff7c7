#pragma once

#include "backup/layout_document.h"

#include <QMainWindow>
#include <QUndoStack>

#include <functional>
#include <vector>

class QAction;
class QLabel;
class QListWidget;
class QTableView;

namespace velmar {

class FileDialogs;
class LayoutValuesModel;
class MessageBoxes;

// What the layout-file editor works with; the main window hands it over.
struct LayoutFileContext {
    MessageBoxes& messages;
    std::function<FileDialogs&()> files;
    // Whether a port is open, for "Write to System…".
    std::function<bool()> portOpen;
    // Opens the restore table for these values (`name` names them), over `parent`.
    std::function<void(const SystemBackup& values, const QString& name, QWidget* parent)> writeToSystem;
};

// "Layout file – NAME": a backup file edited as a document, without the system. On
// the left the file's modules, on the right the table "Values" of the module chosen;
// an edit applies to every selected module of the same kind, as one step that Ctrl+Z
// takes back. "Write to System…" hands the values as they stand to the restore table.
class LayoutFileWindow : public QMainWindow {
    Q_OBJECT
public:
    LayoutFileWindow(LayoutDocument document, LayoutFileContext context, QWidget* parent = nullptr);

    const LayoutDocument& document() const { return document_; }
    QUndoStack& undoStack() { return undo_; }

    // Sets the value for the current module and every other selected module of its
    // kind whose page sets it, as one step.
    void setValue(const LayoutSetting& setting, SettingsSet set, int value);
    // Copies every value the page sets, both sets, from `source` to the selected
    // modules of its kind, as one step.
    void copySettingsFrom(ModuleRef source);
    // Ctrl+S: asks first when another program changed the file since it was opened or
    // saved. False when nothing was written.
    bool save();
    bool saveAs();

    // "Write to System…" follows whether a port is open; called when that changes.
    void updateWriteAction();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildActions();
    void showCurrentModule();
    void documentChanged();
    void chooseSourceToCopy();
    bool writeTo(const QString& path);
    std::vector<ModuleRef> selectedModules() const;
    QString fileName() const;
    QString moduleName(ModuleRef module) const;

    LayoutDocument document_;
    LayoutFileContext context_;
    QUndoStack undo_;
    std::vector<ModuleRef> modules_; // in the order of the list
    QListWidget* lstModules_ = nullptr;
    QTableView* tblValues_ = nullptr;
    QLabel* lblRefused_ = nullptr;
    LayoutValuesModel* model_ = nullptr;
    QAction* actWrite_ = nullptr;
    QAction* actCopy_ = nullptr;
};

} // namespace velmar
