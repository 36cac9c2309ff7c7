/*
 * Edits a backup file as a document, without the system: a list of the file's modules beside a
 * table of the current module's values. Each edit in the table comes back through the model's
 * callback to setValue, which gathers the changes for the selected modules of the same kind into
 * one LayoutEditCommand. Pushing that command applies the values and calls documentChanged, which
 * refreshes the table, the modified mark and the bold marks in the list. Saving marks the undo
 * stack clean, and closing with unsaved changes asks first. "Write to System…" hands the
 * document's values to the context while a port is open.
 */
#include "app/layout_file_window.h"

#include "app/layout_edit_command.h"
#include "app/layout_value_delegate.h"
#include "app/layout_values_model.h"
#include "basics/message_boxes.h"
#include "widgets/file_dialogs.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace velmar {

namespace {

// How often "Write to System…" looks whether a port is open.

} // namespace

LayoutFileWindow::LayoutFileWindow(LayoutDocument document, LayoutFileContext context, QWidget* parent)
    : QMainWindow(parent, Qt::Window), document_(std::move(document)), context_(std::move(context))
{
    setObjectName(QStringLiteral("frmLayoutFile"));
    // The "[*]" is where Qt shows the modified mark while windowModified is set.
    setWindowTitle(tr("Layout file – %1[*]").arg(fileName()));

    // Track modules come first, then power modules; row i of the module list is modules_[i], which
    // selectedModules, showCurrentModule and documentChanged rely on.
    for (const TrackModuleBackup& module : document_.backup().trackModules)
        modules_.push_back(module.ref());
    for (const PowerModuleBackup& module : document_.backup().powerModules)
        modules_.push_back(module.ref());

    lstModules_ = new QListWidget;
    lstModules_->setObjectName(QStringLiteral("lstLayoutModules"));
    lstModules_->setAccessibleName(tr("Modules"));
    // Several modules can be selected, so that one edit or one copy reaches all of them.
    lstModules_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const ModuleRef module : modules_)
        lstModules_->addItem(moduleName(module));

    // The model reports an edited cell through this callback instead of changing the document, so
    // every edit goes through setValue and the undo stack.
    model_ = new LayoutValuesModel(
        document_, [this](const LayoutSetting& setting, SettingsSet set, int value) { setValue(setting, set, value); },
        this);
    tblValues_ = new QTableView;
    tblValues_->setObjectName(QStringLiteral("tblLayoutValues"));
    tblValues_->setAccessibleName(tr("Values"));
    tblValues_->setModel(model_);
    // The delegate calls back with the reason when it refuses a typed value.
    tblValues_->setItemDelegate(new LayoutValueDelegate(
        [this](const QString& why) {
            // Told once the cell's editor has closed, not from within its commit.
            QTimer::singleShot(0, this, [this, why] { context_.messages.show(why, MessageIcon::Exclamation); });
        },
        tblValues_));
    tblValues_->setSelectionMode(QAbstractItemView::SingleSelection);
    tblValues_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Typing any key starts editing the current cell, as do a double-click and the platform's edit
    // key.
    tblValues_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);

    // Values the loader refused stand as missing; the user is told which and why.
    lblRefused_ = new QLabel;
    lblRefused_->setObjectName(QStringLiteral("lblLayoutRefused"));
    lblRefused_->setTextFormat(Qt::PlainText);
    lblRefused_->setWordWrap(true);
    const QStringList& refused = document_.backup().refused;
    lblRefused_->setText(tr("Shown as missing, as the file holds values the page cannot set:\n") +
                         refused.join(QLatin1Char('\n')));
    // The note is shown only when the loader refused something.
    lblRefused_->setVisible(!refused.isEmpty());

    auto* splitter = new QSplitter;
    splitter->addWidget(lstModules_);
    splitter->addWidget(tblValues_);
    // The value table takes any extra width.
    splitter->setStretchFactor(1, 1);
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(lblRefused_);
    layout->addWidget(splitter);
    setCentralWidget(central);

    // The actions are built before updateWriteAction runs, because it uses actWrite_.
    buildActions();
    connect(lstModules_, &QListWidget::currentRowChanged, this, &LayoutFileWindow::showCurrentModule);
    // When the undo stack reaches or leaves its clean state, the modified mark follows the
    // document's own flag.
    connect(&undo_, &QUndoStack::cleanChanged, this, [this] { setWindowModified(document_.modified()); });
    updateWriteAction();
    // The signal is already connected, so selecting the first row shows its values; a file without
    // modules shows none.
    if (!modules_.empty())
        lstModules_->setCurrentRow(0);
    resize(720, 560);
}

void LayoutFileWindow::buildActions()
{
    // Each key works only while this window is active, so two open editors do not both take
    // Ctrl+S.
    const auto action = [this](const char* name, const QString& text, QKeySequence key = {}) {
        auto* made = new QAction(text, this);
        made->setObjectName(QLatin1String(name));
        made->setShortcut(key);
        made->setShortcutContext(Qt::WindowShortcut);
        return made;
    };
    QAction* save = action("actSave", tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(save, &QAction::triggered, this, &LayoutFileWindow::save);
    QAction* saveAs = action("actSaveAs", tr("Save &As…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(saveAs, &QAction::triggered, this, &LayoutFileWindow::saveAs);
    actWrite_ = action("actWriteToSystem", tr("&Write to System…"));
    actWrite_->setToolTip(tr("Show how the system differs from these values, and write the values "
                             "that differ (needs an open port)"));
    // The document's current values are written, unsaved changes included, together with the
    // file's name.
    connect(actWrite_, &QAction::triggered, this,
            [this] { context_.writeToSystem(document_.backup(), fileName(), this); });
    QAction* close = action("actClose", tr("&Close"), QKeySequence(Qt::CTRL | Qt::Key_W));
    connect(close, &QAction::triggered, this, &QWidget::close);

    // The stack's own actions enable themselves and name the step they would undo or redo.
    QAction* undo = undo_.createUndoAction(this, tr("&Undo"));
    undo->setObjectName(QStringLiteral("actUndo"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = undo_.createRedoAction(this, tr("&Redo"));
    redo->setObjectName(QStringLiteral("actRedo"));
    redo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    actCopy_ = action("actCopySettings", tr("&Copy Settings From…"));
    connect(actCopy_, &QAction::triggered, this, &LayoutFileWindow::chooseSourceToCopy);

    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addActions({save, saveAs});
    file->addSeparator();
    file->addAction(actWrite_);
    file->addSeparator();
    file->addAction(close);
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addActions({undo, redo});
    edit->addSeparator();
    edit->addAction(actCopy_);
    // The File menu checks for an open port each time it opens, so the Write item is up to date
    // there.
    connect(file, &QMenu::aboutToShow, this, &LayoutFileWindow::updateWriteAction);

    QToolBar* tools = addToolBar(tr("Layout file"));
    tools->setObjectName(QStringLiteral("tbrLayoutFile"));
    tools->setMovable(false);
    // The toolbar shares the menu's actions, so their enabled state and their keys are the same in
    // both places.
    tools->addActions({save, undo, redo, actCopy_, actWrite_});
}

QString LayoutFileWindow::fileName() const
{
    return QFileInfo(document_.path()).fileName();
}

QString LayoutFileWindow::moduleName(ModuleRef module) const
{
    if (module.isPower())
        return PowerModuleName(module.address);
    // A track module whose kind the backup does not give is named with kKvUnknown.
    return TrackModuleName(module, KindInBackup(document_.backup(), module).value_or(kKvUnknown));
}

std::vector<ModuleRef> LayoutFileWindow::selectedModules() const
{
    std::vector<ModuleRef> selected;
    // In list order; the current module is included only if it is selected.
    for (int row = 0; row < lstModules_->count(); ++row) {
        if (lstModules_->item(row)->isSelected())
            selected.push_back(modules_[static_cast<std::size_t>(row)]);
    }
    return selected;
}

void LayoutFileWindow::showCurrentModule()
{
    const int row = lstModules_->currentRow();
    // Row -1 (nothing current) clears the table.
    model_->showModule(row < 0 ? std::nullopt : std::optional(modules_[static_cast<std::size_t>(row)]));
    tblValues_->resizeColumnsToContents();
}

void LayoutFileWindow::documentChanged()
{
    model_->refresh();
    setWindowModified(document_.modified());
    // A module with a value changed since the file was saved is marked in the list too.
    for (int row = 0; row < lstModules_->count(); ++row) {
        const ModuleRef module = modules_[static_cast<std::size_t>(row)];
        bool changed = false;
        // A module is changed if any of its settings differs from the saved file in either set;
        // the || stops asking once one is found.
        for (const LayoutSetting& setting : LayoutSettingsOf(document_.backup(), module)) {
            for (SettingsSet set : kBothSets)
                changed = changed || document_.changed({module, setting, set});
        }
        QListWidgetItem* item = lstModules_->item(row);
        QFont font = item->font();
        font.setBold(changed);
        item->setFont(font);
        // The mark is in the text as well as in the font.
        item->setText(moduleName(module) + (changed ? QStringLiteral(" *") : QString()));
    }
}

void LayoutFileWindow::setValue(const LayoutSetting& setting, SettingsSet set, int value)
{
    const auto current = model_->module();
    if (!current)
        return;
    // The edit goes to every selected module, and to the shown one even when it is not selected.
    std::vector<ModuleRef> targets = selectedModules();
    if (std::find(targets.begin(), targets.end(), *current) == targets.end())
        targets.push_back(*current);
    const auto kind = KindInBackup(document_.backup(), *current);
    std::vector<ValueChange> changes;
    for (const ModuleRef module : targets) {
        const auto settings = LayoutSettingsOf(document_.backup(), module);
        // Each module's own matching LayoutSetting is used, so the place names that module's
        // setting.
        const auto own = std::find_if(settings.begin(), settings.end(),
                                      [&setting](const LayoutSetting& s) { return s.sameAs(setting); });
        // A module of another kind, or one whose page only reads the setting, is left alone.
        if (module.family != current->family || KindInBackup(document_.backup(), module) != kind ||
            own == settings.end() || !own->settable)
            continue;
        const ValuePlace place{module, *own, set};
        const ReadValue before = document_.value(place);
        // Only values that really change join the step: of 4 selected modules, with one of another
        // kind and one already at the value, 2 changes remain.
        if (before != ReadValue::of(value))
            changes.push_back({place, before, ReadValue::of(value)});
    }
    // An edit that changes nothing pushes no undo step.
    if (changes.empty())
        return;
    QString text = QStringLiteral("%1 (%2) = %3").arg(setting.caption(), SetName(set), setting.valueText(value));
    // With 2 changes, the step's text ends " for 2 modules".
    if (changes.size() > 1)
        text += tr(" for %1 modules").arg(changes.size());
    // push runs redo at once, which sets the values and calls documentChanged.
    undo_.push(new LayoutEditCommand(text, document_, std::move(changes), [this] { documentChanged(); }));
}

void LayoutFileWindow::copySettingsFrom(ModuleRef source)
{
    const auto sourceKind = KindInBackup(document_.backup(), source);
    std::vector<ValueChange> changes;
    for (const ModuleRef module : selectedModules()) {
        // The targets are the selected modules other than the source that have the same part and
        // the same kind.
        if (module == source || module.part != source.part || KindInBackup(document_.backup(), module) != sourceKind)
            continue;
        for (const LayoutSetting& setting : LayoutSettingsOf(document_.backup(), module)) {
            if (!setting.settable)
                continue;
            for (SettingsSet set : kBothSets) {
                const ReadValue from = document_.value({source, setting, set});
                const ValuePlace place{module, setting, set};
                const ReadValue before = document_.value(place);
                // A value the source lacks never overwrites one the target has, and equal values
                // are skipped.
                if (from.value && before != from)
                    changes.push_back({place, before, from});
            }
        }
    }
    if (changes.empty())
        return;
    // All the copied values form one undo step.
    undo_.push(new LayoutEditCommand(tr("Copy Settings From %1").arg(moduleName(source)), document_, std::move(changes),
                                     [this] { documentChanged(); }));
}

void LayoutFileWindow::chooseSourceToCopy()
{
    const auto current = model_->module();
    if (!current)
        return;
    const auto kind = KindInBackup(document_.backup(), *current);
    QStringList names;
    std::vector<ModuleRef> sources;
    // Sources come from every module of the file, not only the selected ones; the selected modules
    // are only the targets.
    for (const ModuleRef module : modules_) {
        if (module != *current && module.part == current->part && KindInBackup(document_.backup(), module) == kind) {
            names << moduleName(module);
            sources.push_back(module);
        }
    }
    if (sources.empty()) {
        context_.messages.show(tr("The file holds no other module of the kind of %1.").arg(moduleName(*current)),
                               MessageIcon::None);
        return;
    }
    bool chosen = false;
    // The list cannot be edited and starts at its first name; the chosen name is mapped back to
    // its module by its position.
    const QString name = QInputDialog::getItem(this, tr("Copy Settings From"),
                                               tr("Copy every value the page sets to the selected "
                                                  "modules from:"),
                                               names, 0, false, &chosen);
    if (chosen)
        copySettingsFrom(sources[static_cast<std::size_t>(names.indexOf(name))]);
}

void LayoutFileWindow::updateWriteAction()
{
    // Enabled only while the context says a port is open.
    actWrite_->setEnabled(context_.portOpen());
}

bool LayoutFileWindow::writeTo(const QString& path)
{
    QString error;
    // On failure, the document keeps its path and state, and false tells the caller that nothing
    // was saved.
    if (!document_.saveAs(path, error)) {
        context_.messages.show(error + tr("\nThe file is as it was."), MessageIcon::Exclamation);
        return false;
    }
    // The saved state becomes the undo stack's clean point, so undoing past it marks the window
    // modified again.
    undo_.setClean();
    // After "Save As…" the title follows the new path.
    setWindowTitle(tr("Layout file – %1[*]").arg(fileName()));
    documentChanged();
    return true;
}

bool LayoutFileWindow::save()
{
    // A file that changed on disk since it was opened is overwritten only on Yes; both No and Keep
    // leave it alone and return false.
    if (const QString change = document_.changedOnDisk(); !change.isEmpty()) {
        const MessageAnswer answer = context_.messages.show(
            tr("%1 is not the file that was opened: %2.\nSave over it? No leaves it as it is now; "
               "\"Save As…\" keeps both.")
                .arg(fileName(), change),
            MessageIcon::Exclamation, MessageButtons::YesNoKeep);
        if (answer != MessageAnswer::Yes)
            return false;
    }
    return writeTo(document_.path());
}

bool LayoutFileWindow::saveAs()
{
    const QString path = context_.files().saveFileName(this, tr("Save As"), document_.path(),
                                                       tr("Backup files (*.json);;All files (*)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return false;
    return writeTo(path);
}

void LayoutFileWindow::closeEvent(QCloseEvent* event)
{
    // An unmodified document closes without asking.
    if (document_.modified()) {
        switch (context_.messages.show(tr("Save the changes to %1 before closing?").arg(fileName()),
                                       MessageIcon::Exclamation, MessageButtons::YesNoCancel)) {
        case MessageAnswer::Yes:
            // A failed or declined save keeps the window open, so no change is lost.
            if (!save()) {
                event->ignore();
                return;
            }
            break;
        case MessageAnswer::No: break;
        // Cancel, or any other answer, keeps the window open.
        default: event->ignore(); return;
        }
    }
    QMainWindow::closeEvent(event);
}

} // namespace velmar
