// The layout-file editor on a copy of a backup of the demo system: values changed,
// taken back and changed for two modules at once, saved with only those values
// different; a file changed on disk noticed before it is saved over; a refused file
// refused with the loader's words; and the edited values written to the system, only
// they.
#include "active_window.h"
#include "scripted_file_dialogs.h"
#include "test_files.h"
#include "tool_fixture.h"

#include "app/backup_buttons.h"
#include "app/layout_file_window.h"
#include "backup/backup_file.h"
#include "backup/dialogs/restore_dialog.h"
#include "backup/layout_document.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <algorithm>

using namespace velmar;

namespace {

// A value the backup lacks shows as "missing" rather than as a number, so a value that a save adds
// or drops shows up as a difference instead of matching.
QString valueText(const ReadValue& value)
{
    return value.value ? QString::number(*value.value) : QStringLiteral("missing");
}

// Every value of a backup file as the loader reads it, "Track 0 hfi active" → "7".
QMap<QString, QString> valuesOf(const QString& path)
{
    // A file the loader refuses stops the test with the loader's own message, instead of giving an
    // empty map that would only show up later as a difference.
    QString error;
    const auto backup = LoadBackup(path, error);
    if (!backup)
        throw std::runtime_error(error.toStdString());
    QMap<QString, QString> values;
    // Keys are the module's name, the setting's key and the set's name, so one module with one
    // setting yields one entry for each set in kBothSets, such as "Track 0 hfi active" and its
    // counterpart for the other set.
    const auto add = [&](ModuleRef module) {
        for (const LayoutSetting& setting : LayoutSettingsOf(*backup, module)) {
            for (SettingsSet set : kBothSets)
                values.insert(QStringLiteral("%1 %2 %3").arg(module.name(false), setting.key(), SetName(set)),
                              valueText(ValueInBackup(*backup, module, setting, set)));
        }
    };
    // Track and power modules go into the same map, so one comparison covers both kinds.
    for (const TrackModuleBackup& module : backup->trackModules)
        add(module.ref());
    for (const PowerModuleBackup& module : backup->powerModules)
        add(module.ref());
    return values;
}

// "Track 0 hfi active: 7 -> 9" for each value the two files hold differently.
QStringList differences(const QString& before, const QString& after)
{
    const auto a = valuesOf(before);
    const auto b = valuesOf(after);
    QStringList lines;
    // A key that only one file holds also gets its own line below, because b.value gives an empty
    // string for an absent key, as in "X: 7 -> ".
    if (a.keys() != b.keys())
        lines << QStringLiteral("the files hold different values");
    // QMap walks its keys in sorted order, so the lines come out sorted by module, setting and
    // set, and the tests compare them as exact lists in that order.
    for (auto it = a.begin(); it != a.end(); ++it) {
        if (b.value(it.key()) != it.value())
            lines << QStringLiteral("%1: %2 -> %3").arg(it.key(), it.value(), b.value(it.key()));
    }
    return lines;
}

// The main window on the demo system, without a port until one is asked for.
struct Tool {
    // Every file prompt the main window opens is answered from the script in files, not by a
    // person.
    Tool() { fixture.window().setFileDialogs(files); }

    // Scripts the path as the next file dialog's answer, then presses the Edit Backup button. The
    // result is null when no editor opened, as happens for a refused file.
    LayoutFileWindow* edit(const QString& path)
    {
        files.script({path});
        fixture.click(QStringLiteral("cmdEditBackup"));
        return fixture.window().findChild<LayoutFileWindow*>();
    }

    ToolFixture fixture;
    // The answers the window's file dialogs give, taken in the order they were scripted.
    ScriptedFileDialogs files;
};

QListWidget* modulesOf(LayoutFileWindow* editor)
{
    return editor->findChild<QListWidget*>(QStringLiteral("lstLayoutModules"));
}

QTableView* tableOf(LayoutFileWindow* editor)
{
    return editor->findChild<QTableView*>(QStringLiteral("tblLayoutValues"));
}

// Matching on how an entry begins still finds a module whose entry has " *" added after a change.
// The first match wins, and a name with no match throws.
int moduleRow(LayoutFileWindow* editor, const QString& name)
{
    const auto found = modulesOf(editor)->findItems(name, Qt::MatchStartsWith);
    if (found.isEmpty())
        throw std::runtime_error(("no module " + name).toStdString());
    return modulesOf(editor)->row(found.first());
}

// The cell of a setting, by the caption the page gives it, in the module shown.
QModelIndex cellOf(LayoutFileWindow* editor, const QString& caption, SettingsSet set)
{
    // The rows are settings, found by their vertical header caption. Column 0 holds the Active set
    // and column 1 any other set, so a Permanent value is at column 1.
    QAbstractItemModel* model = tableOf(editor)->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->headerData(row, Qt::Vertical).toString() == caption)
            return model->index(row, set == SettingsSet::Active ? 0 : 1);
    }
    throw std::runtime_error(("no row " + caption).toStdString());
}

} // namespace

// Every test works on its own fresh copy of the one backup that initTestCase makes. The changes a
// test expects are measured against that backup with differences().
class LayoutFileEditorTest : public QObject {
    Q_OBJECT
private:
    // Holds the original backup and every copy for as long as the test object lives. QTemporaryDir
    // removes it afterwards.
    QTemporaryDir dir_;
    // The backup that every copy starts from and that every differences() call compares against.
    QString original_;

    // A copy of the backup, as a user would edit it.
    QString copy(const QString& name)
    {
        // QFile::copy does not overwrite an existing file, so the old copy is removed first.
        // Without that, a data row reusing a name such as "typed.json" would start from the
        // previous row's edits.
        const QString path = dir_.filePath(name);
        QFile::remove(path);
        QFile::copy(original_, path);
        return path;
    }

private slots:
    // The port must be selected before the backup button can read the demo system. The scripted
    // answer makes the backup land at original_.
    void initTestCase()
    {
        original_ = dir_.filePath(QStringLiteral("original.json"));
        Tool tool;
        tool.fixture.selectPort();
        tool.files.script({original_});
        tool.fixture.click(QStringLiteral("cmdBackup"));
        QVERIFY(QFile::exists(original_));
        // Fields of a newer tool, which the editor must keep.
        QJsonObject json = readJson(original_);
        json.insert(QStringLiteral("plannedAt"), QStringLiteral("the kitchen table"));
        // QJsonArray and QJsonObject hand out copies, so the changed object is put back into the
        // array and the array back into the top-level object.
        QJsonArray tracks = json[QStringLiteral("trackModules")].toArray();
        QJsonObject first = tracks[0].toObject();
        first.insert(QStringLiteral("label"), QStringLiteral("station"));
        tracks[0] = first;
        json.insert(QStringLiteral("trackModules"), tracks);
        // Numbers as a double would not write them.
        writeBytes(original_, QJsonDocument(json).toJson().replace(
                                  "\"plannedAt\"", "\"serialNumber\": 12345678901234567890,\n    \"offset\": "
                                                   "-0.0,\n    \"scale\": 7.0,\n    \"plannedAt\""));
    }

    void changeTakeBackChangeTwoModulesAndSave()
    {
        // The title check uses startsWith so that anything the window adds after the file name,
        // such as a modified mark, does not matter.
        const QString path = copy(QStringLiteral("edited.json"));
        Tool tool;
        LayoutFileWindow* editor = tool.edit(path);
        QVERIFY(editor);
        QVERIFY2(editor->windowTitle().startsWith(QStringLiteral("Layout file – edited.json")),
                 qPrintable(editor->windowTitle()));
        // Opening a file in the editor must not open the port. The port stays closed until one is
        // chosen.
        QVERIFY(!tool.fixture.port().isOpen());
        QCOMPARE(tableOf(editor)->accessibleName(), QStringLiteral("Values"));
        // Module names are matched exactly here, including the KvAx modules' "3.0" and "3.1" parts
        // and the power module "FzAq 1".
        for (const QString& name : {QStringLiteral("Track 0 (Kv-E)"), QStringLiteral("Track 3.0 (KvAx)"),
                                    QStringLiteral("Track 3.1 (KvAx)"), QStringLiteral("FzAq 1")})
            QVERIFY(!modulesOf(editor)->findItems(name, Qt::MatchExactly).isEmpty());
        // The window is shown and activated so that the key clicks below reach the focused editor
        // and table.
        editor->show();
        activate(editor);

        // In place, within the page's range.
        modulesOf(editor)->setCurrentRow(moduleRow(editor, QStringLiteral("Track 0 (Kv-E)")));
        const QModelIndex hfi = cellOf(editor, QStringLiteral("HFI-level"), SettingsSet::Active);
        QCOMPARE(hfi.data().toString(), QStringLiteral("7"));
        // Making the cell current before edit() gives the editor widget to that cell. Its object
        // name is how it is found below.
        tableOf(editor)->setCurrentIndex(hfi);
        tableOf(editor)->edit(hfi);
        auto* box = tableOf(editor)->findChild<QLineEdit*>(QStringLiteral("txtLayoutValue"));
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("7"));
        // Selecting the text first makes the typed "9" replace the "7" rather than give "79".
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("9"));
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_COMPARE(hfi.data().toString(), QStringLiteral("9 *")); // the view commits once back in its loop
        QVERIFY(editor->isWindowModified());

        // Undoing back to the state last loaded clears the modified flag, and the cell loses its "
        // *" mark.
        QTest::keyClick(tableOf(editor), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(hfi.data().toString(), QStringLiteral("7"));
        QVERIFY(!editor->isWindowModified());
        // Ctrl+Shift+Z redoes the step that was just undone.
        QTest::keyClick(tableOf(editor), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(hfi.data().toString(), QStringLiteral("9 *"));

        // Both Kv-E modules, one step, by the page's words.
        QListWidget* list = modulesOf(editor);
        list->setCurrentRow(moduleRow(editor, QStringLiteral("Track 9 (Kv-E)")));
        list->item(moduleRow(editor, QStringLiteral("Track 0 (Kv-E)")))->setSelected(true);
        const QModelIndex ocd = cellOf(editor, QStringLiteral("OCD-mode"), SettingsSet::Active);
        tableOf(editor)->setCurrentIndex(ocd);
        tableOf(editor)->edit(ocd);
        auto* combo = tableOf(editor)->findChild<QComboBox*>(QStringLiteral("cboLayoutValue"));
        QVERIFY(combo);
        // The combo offers the names in value order, so index 2 is "Slow" and the cell shows "2
        // (Slow)".
        QCOMPARE(combo->itemText(0) + combo->itemText(1) + combo->itemText(2), QStringLiteral("FastModerateSlow"));
        combo->setCurrentIndex(2);
        QTest::keyClick(combo, Qt::Key_Return);
        QTRY_COMPARE(ocd.data().toString(), QStringLiteral("2 (Slow) *"));
        // Two steps: the redone HFI change, plus one step for the OCD change made to both modules
        // at once.
        QCOMPARE(editor->undoStack().count(), 2);

        // After saving, the modified flag and the cells' " *" marks are gone, while the values
        // stay as edited.
        QTest::keyClick(tableOf(editor), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!editor->isWindowModified());
        QCOMPARE(ocd.data().toString(), QStringLiteral("2 (Slow)"));
        // Only the three edited values differ from the original. Track 0's OCD mode went from 1
        // and Track 9's from 0, both to 2.
        QCOMPARE(differences(original_, path),
                 (QStringList{"Track 0 hfi active: 7 -> 9", "Track 0 ocdMode active: 1 -> 2",
                              "Track 9 ocdMode active: 0 -> 2"}));
        // Compared as bytes, because these numbers must be written back exactly as the file held
        // them.
        QVERIFY(readBytes(path).contains(
            "\"serialNumber\": 12345678901234567890,\n    \"offset\": -0.0,\n    \"scale\": 7.0,\n"));
        const QJsonObject saved = readJson(path);
        QCOMPARE(saved[QStringLiteral("plannedAt")].toString(), QStringLiteral("the kitchen table"));
        QCOMPARE(saved[QStringLiteral("trackModules")][0][QStringLiteral("label")].toString(),
                 QStringLiteral("station"));
        // The saved file carries the current format version, while "created" is kept from the
        // original.
        QCOMPARE(saved[QStringLiteral("formatVersion")].toInt(), kBackupFormatVersion);
        QCOMPARE(saved[QStringLiteral("created")], readJson(original_)[QStringLiteral("created")]);
    }

    // What the page only reads is shown and not editable; a value out of range is
    // refused; "Copy Settings From…" copies every value the page sets as one step.
    void readOnlyOutOfRangeAndCopy()
    {
        const QString path = copy(QStringLiteral("copy.json"));
        Tool tool;
        LayoutFileWindow* editor = tool.edit(path);
        QVERIFY(editor);
        // KvAx's MS-mode is only read by the page. Its cell has no editable flag, and setData on
        // it is refused.
        modulesOf(editor)->setCurrentRow(moduleRow(editor, QStringLiteral("Track 3.0 (KvAx)")));
        const QModelIndex masterSlave = cellOf(editor, QStringLiteral("MS-mode"), SettingsSet::Active);
        QVERIFY(!(masterSlave.flags() & Qt::ItemIsEditable));
        QVERIFY(!tableOf(editor)->model()->setData(masterSlave, 1));
        // 16 is above the 0..15 the HFI level takes. Neither refusal leaves a step on the undo
        // stack.
        QVERIFY(
            !tableOf(editor)->model()->setData(cellOf(editor, QStringLiteral("HFI-level"), SettingsSet::Active), 16));
        QCOMPARE(editor->undoStack().count(), 0);

        // Copying Track 0's values into Track 9 is one undo step. Afterwards Track 9 shows Track
        // 0's 7 and "1 (Moderate)", marked as changed from the file.
        modulesOf(editor)->setCurrentRow(moduleRow(editor, QStringLiteral("Track 9 (Kv-E)")));
        editor->copySettingsFrom(ModuleRef::track(0));
        QCOMPARE(editor->undoStack().count(), 1);
        QCOMPARE(cellOf(editor, QStringLiteral("HFI-level"), SettingsSet::Active).data().toString(),
                 QStringLiteral("7 *"));
        QCOMPARE(cellOf(editor, QStringLiteral("OCD-mode"), SettingsSet::Active).data().toString(),
                 QStringLiteral("1 (Moderate) *"));
        // One undo takes back the whole copy, so the document is unmodified again.
        editor->undoStack().undo();
        QVERIFY(!editor->document().modified());
    }

    // A number is taken as typed: one outside what the page sets is refused with what it
    // takes, and nothing is stored, neither in the cell nor on the undo stack nor in the
    // saved file.
    void aTypedNumberIsTakenOrRefusedWhole_data()
    {
        // A row with an empty refusal expects the number to be taken. An empty saved list means
        // the saved file holds nothing different from the original.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal"); // empty: taken
        QTest::addColumn<QStringList>("saved");
        const QString alarm = QStringLiteral("Alarm-delay (Off)");
        QTest::newRow("200 into 0..127") << alarm << "200"
                                         << "Alarm-delay (Off): \"200\" is not a value the page can set; it takes "
                                            "0..127.\nThe value is as it was."
                                         << QStringList();
        QTest::newRow("128 into 0..127") << alarm << "128"
                                         << "Alarm-delay (Off): \"128\" is not a value the page can set; it takes "
                                            "0..127.\nThe value is as it was."
                                         << QStringList();
        QTest::newRow("-1 into 0..127") << alarm << "-1"
                                        << "Alarm-delay (Off): \"-1\" is not a value the page can set; it takes "
                                           "0..127.\nThe value is as it was."
                                        << QStringList();
        QTest::newRow("16 into 0..15") << "HFI-level"
                                       << "16"
                                       << "HFI-level: \"16\" is not a value the page can set; it takes "
                                          "0..15.\nThe value is as it was."
                                       << QStringList();
        // 127 and 15, the top ends of their ranges, are taken. 128 and 16 are refused, one past
        // them, and so is -1, one below 0.
        QTest::newRow("127, as wide as the range") << alarm << "127"
                                                   << "" << QStringList{"Track 0 alarmOffDelay active: 20 -> 127"};
        QTest::newRow("15 into 0..15") << "HFI-level"
                                       << "15"
                                       << "" << QStringList{"Track 0 hfi active: 7 -> 15"};
    }
    void aTypedNumberIsTakenOrRefusedWhole()
    {
        QFETCH(QString, caption);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(QStringList, saved);
        const QString path = copy(QStringLiteral("typed.json"));
        Tool tool;
        LayoutFileWindow* editor = tool.edit(path);
        QVERIFY(editor);
        editor->show();
        activate(editor);
        modulesOf(editor)->setCurrentRow(moduleRow(editor, QStringLiteral("Track 0 (Kv-E)")));
        const QModelIndex cell = cellOf(editor, caption, SettingsSet::Active);
        const QString before = cell.data().toString();
        tableOf(editor)->setCurrentIndex(cell);
        tableOf(editor)->edit(cell);
        auto* box = tableOf(editor)->findChild<QLineEdit*>(QStringLiteral("txtLayoutValue"));
        QVERIFY(box);
        box->selectAll();
        QTest::keyClicks(box, typed);
        // Checked before Return, so a refusal is of the whole number as typed and never of a
        // shortened one, such as "20" from "200".
        QCOMPARE(box->text(), typed); // no digit dropped on the way
        QTest::keyClick(box, Qt::Key_Return);
        // The commit happens only once the view is back in its event loop, so both branches wait
        // with QTRY.
        if (refusal.isEmpty()) {
            QTRY_COMPARE(cell.data().toString(), typed + QStringLiteral(" *"));
            QCOMPARE(editor->undoStack().count(), 1);
        } else {
            // The refusal comes as one message naming the caption, the typed text and the range.
            // The cell, the undo stack and the modified flag stay as they were.
            QTRY_COMPARE(tool.fixture.messages().texts(), QStringList{refusal});
            QCOMPARE(cell.data().toString(), before);
            QCOMPARE(editor->undoStack().count(), 0);
            QVERIFY(!editor->isWindowModified());
        }
        // The file is saved in both branches. For a refused number the saved file must hold
        // nothing different from the original.
        QVERIFY(editor->save());
        QCOMPARE(differences(original_, path), saved);
    }

    // Undo takes back the marks of a change with it: the module's " *" and bold in the
    // list, and the cells', which the table is told to show again.
    void undoLeavesNoMarks_data()
    {
        QTest::addColumn<QStringList>("modules");
        QTest::newRow("one module") << QStringList{"Track 0 (Kv-E)"};
        QTest::newRow("two modules at once") << QStringList{"Track 0 (Kv-E)", "Track 9 (Kv-E)"};
    }
    void undoLeavesNoMarks()
    {
        QFETCH(QStringList, modules);
        const QString path = copy(QStringLiteral("undone.json"));
        Tool tool;
        LayoutFileWindow* editor = tool.edit(path);
        QVERIFY(editor);
        QListWidget* list = modulesOf(editor);
        // The first module is made current and every listed module is selected, so a single
        // setData changes them all in one step.
        list->setCurrentRow(moduleRow(editor, modules.first()));
        for (const QString& module : modules)
            list->item(moduleRow(editor, module))->setSelected(true);
        const QModelIndex cell = cellOf(editor, QStringLiteral("DC-Shift"), SettingsSet::Active);
        // DC-Shift starts at 3 in the demo backup, as the check after undo shows.
        QVERIFY(tableOf(editor)->model()->setData(cell, 6));
        // Either a " *" ending or a bold font counts as a mark, so the check holds whichever of
        // the two the list uses.
        const auto marked = [&](const QString& module) {
            const QListWidgetItem* item = list->item(moduleRow(editor, module));
            return item->text().endsWith(QStringLiteral(" *")) || item->font().bold();
        };
        for (const QString& module : modules)
            QVERIFY2(marked(module), qPrintable(module));
        QVERIFY(cell.data(Qt::FontRole).value<QFont>().bold());

        // The spy starts just before the undo, so only the signals the undo sends are counted.
        QSignalSpy shownAgain(tableOf(editor)->model(), &QAbstractItemModel::dataChanged);
        editor->undoStack().undo();
        for (const QString& module : modules) {
            QVERIFY2(!marked(module), qPrintable(module));
            // After undo the entry's text is exactly the module's name again, with no mark left on
            // it.
            QCOMPARE(list->item(moduleRow(editor, module))->text(), module);
        }
        QCOMPARE(cell.data().toString(), QStringLiteral("3"));
        QVERIFY(!cell.data(Qt::FontRole).value<QFont>().bold());
        // An invalid background role means the cell has no colour of its own left over from the
        // change.
        QVERIFY(!cell.data(Qt::BackgroundRole).isValid());
        // The view repaints only the cells it is told of.
        const bool told = std::any_of(shownAgain.begin(), shownAgain.end(), [&cell](const QList<QVariant>& signal) {
            // Arguments 0 and 1 of dataChanged are the top-left and bottom-right corners of the
            // range. The roles argument is not looked at.
            const auto from = signal[0].toModelIndex();
            const auto to = signal[1].toModelIndex();
            return from.row() <= cell.row() && cell.row() <= to.row() && from.column() <= cell.column() &&
                   cell.column() <= to.column();
        });
        QVERIFY(told);
    }

    void aFileChangedOnDiskIsNoticedBeforeItIsSavedOver()
    {
        // The other program's edit only renames a field. That is enough to make the file on disk
        // differ from the one the editor loaded.
        const QString path = copy(QStringLiteral("shared.json"));
        Tool tool;
        LayoutFileWindow* editor = tool.edit(path);
        QVERIFY(editor);
        modulesOf(editor)->setCurrentRow(moduleRow(editor, QStringLiteral("Track 0 (Kv-E)")));
        QVERIFY(tableOf(editor)->model()->setData(cellOf(editor, QStringLiteral("DC-Shift"), SettingsSet::Active), 6));
        QByteArray theirs = readBytes(path);
        theirs.replace("\"plannedAt\"", "\"plannedBy\"");
        writeBytes(path, theirs);

        // Answering No keeps the other program's file byte for byte, and the save reports failure.
        tool.fixture.messages().script({MessageAnswer::No});
        QVERIFY(!editor->save());
        QCOMPARE(readBytes(path), theirs);
        QVERIFY(tool.fixture.messages().texts().last().contains(QStringLiteral("another program changed it")));

        // Answering Yes saves over the file. differences() only sees layout values, so the renamed
        // field does not show and the one edit is the only line.
        tool.fixture.messages().script({MessageAnswer::Yes});
        QVERIFY(editor->save());
        QCOMPARE(differences(original_, path), QStringList{"Track 0 dcShift active: 3 -> 6"});
        // Saved now: the next save asks nothing.
        const auto asked = tool.fixture.messages().shown().size();
        QVERIFY(editor->save());
        QCOMPARE(tool.fixture.messages().shown().size(), asked);
    }

    void closingWithChangesAsks_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Cancel: stays open") << MessageAnswer::Cancel << false << false;
        QTest::newRow("No: closes, file as it was") << MessageAnswer::No << true << false;
        QTest::newRow("Yes: saves, then closes") << MessageAnswer::Yes << true << true;
    }

    void closingWithChangesAsks()
    {
        QFETCH(MessageAnswer, answer);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        const QString path = copy(QStringLiteral("closing.json"));
        Tool tool;
        // Closing may delete the window. A QPointer turns null when that happens, so the check
        // below stays valid.
        QPointer<LayoutFileWindow> editor = tool.edit(path);
        QVERIFY(editor);
        // The power module's permanent value is column 1 of the table.
        modulesOf(editor)->setCurrentRow(moduleRow(editor, QStringLiteral("FzAq 1")));
        QVERIFY(tableOf(editor)->model()->setData(
            cellOf(editor, QStringLiteral("Device 5 Power"), SettingsSet::Permanent), 3));
        tool.fixture.messages().script({answer});
        editor->close();
        // The question on closing offers Yes, No and Cancel.
        QCOMPARE(tool.fixture.messages().shown().last().buttons, MessageButtons::YesNoCancel);
        // Runs any pending deleteLater now, so a window deleted on close is already gone. A window
        // that is closed counts whether it was hidden or deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(editor.isNull() || !editor->isVisible(), closed);
        // Saving writes exactly the one edited value, so there is one difference. Otherwise there
        // are none.
        QCOMPARE(differences(original_, path).size(), saved ? 1 : 0);
    }

    // The page's own controls, the decoder test panel among them, keep their places.
    void theButtonSitsInFreeSpace()
    {
        // Waiting until the window is exposed makes the layouts give the widgets their real
        // geometry before it is compared.
        Tool tool;
        tool.fixture.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&tool.fixture.window()));
        auto* button = tool.fixture.find<QPushButton>(QStringLiteral("cmdEditBackup"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Edit Backup…"));
        QWidget* page = button->parentWidget();
        QVERIFY(page->rect().contains(button->geometry()));
        // Only the page's direct children are checked, each against the button's rectangle.
        for (QWidget* other : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != button)
                QVERIFY2(!other->geometry().intersects(button->geometry()), qPrintable(other->objectName()));
        }
    }

    void aRefusedFileIsRefusedWithTheLoadersWords()
    {
        // One format version past the current one. The loader's own refusal text is captured
        // first, to compare with what the window says.
        const QString path = dir_.filePath(QStringLiteral("newer.json"));
        QJsonObject json = readJson(original_);
        json.insert(QStringLiteral("formatVersion"), kBackupFormatVersion + 1);
        writeBytes(path, QJsonDocument(json).toJson());
        QString loaderSays;
        QVERIFY(!LoadBackup(path, loaderSays));
        Tool tool;
        // No editor opens, and the user sees the loader's message once and nothing else.
        QVERIFY(!tool.edit(path));
        QCOMPARE(tool.fixture.messages().texts(), QStringList{loaderSays});
    }

    // "Write to System…" opens the restore table with the edited values: only they
    // differ from what the system holds, so only they are written.
    void writeToSystemWritesOnlyTheEditedValues()
    {
        const QString path = copy(QStringLiteral("to-system.json"));
        Tool tool;
        LayoutFileWindow* editor = tool.edit(path);
        QVERIFY(editor);
        // Writing to the system needs a port, so the action stays disabled until one is selected.
        auto* write = editor->findChild<QAction*>(QStringLiteral("actWriteToSystem"));
        QVERIFY(!write->isEnabled());
        tool.fixture.selectPort();
        QVERIFY(write->isEnabled());

        modulesOf(editor)->setCurrentRow(moduleRow(editor, QStringLiteral("Track 3.1 (KvAx)")));
        QVERIFY(tableOf(editor)->model()->setData(cellOf(editor, QStringLiteral("DC-Shift"), SettingsSet::Active), 7));
        modulesOf(editor)->setCurrentRow(moduleRow(editor, QStringLiteral("FzAq 1")));
        QVERIFY(tableOf(editor)->model()->setData(
            cellOf(editor, QStringLiteral("Device 5 Time (1/60 s)"), SettingsSet::Permanent), 99));
        // Frames are cleared both before opening the restore table and again before the write, so
        // the frames checked below come only from the write.
        tool.fixture.clearFrames();
        write->trigger();
        RestoreDialog* dialog = tool.fixture.window().backupButtons().restoreDialog();
        QVERIFY(dialog);
        tool.fixture.clearFrames();
        dialog->findChild<QPushButton*>(QStringLiteral("cmdRestoreWrite"))->click();
        QVERIFY2(dialog->findChild<QLabel*>(QStringLiteral("lblRestoreSummary"))
                     ->text()
                     .startsWith(QStringLiteral("Restore complete.\n2 values written and verified")),
                 qPrintable(dialog->findChild<QLabel*>(QStringLiteral("lblRestoreSummary"))->text()));
        Frames writes;
        // Frames are picked by shape. Track sets have 5 bytes, a second byte from 32 to 47 and 8
        // in the low four bits of the third. Power writes have a second byte from 64 to 71 and a
        // timing or power write in the low six bits of the third. For {0, 35, 24, 8, 7}, 35 is in
        // range and 24 & 15 is 8.
        for (const Bytes& frame : tool.fixture.commandFrames()) {
            const bool trackSet = frame.size() == 5 && frame[1] >= 32 && frame[1] < 48 && (frame[2] & 15) == 8;
            const bool powerWrite = frame.size() >= 3 && frame[1] >= 64 && frame[1] < 72 &&
                                    ((frame[2] & 63) == kWriteTiming || (frame[2] & 63) == kWritePower);
            if (trackSet || powerWrite)
                writes.push_back(frame);
        }
        // Track 3.1: part 1 adds 16 to the command; DC-Shift is parameter 8. FzAq 1: device
        // 5's timing, permanent.
        QCOMPARE(writes, (Frames{{0, 35, 24, 8, 7}, {0, 65, kWriteTiming + 64, 5, 99}}));
    }
};

// QTEST_MAIN builds the application the widgets need and runs each private slot, once for every
// data row.
QTEST_MAIN(LayoutFileEditorTest)
#include "layout_file_editor_test.moc"
