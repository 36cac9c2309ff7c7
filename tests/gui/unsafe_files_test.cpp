// The window and its files: every "Save…" and "Backup…" writes only to a regular file or
// a new one ("Backup…" says so before the system is read), and what a file says is shown
// quoted in every label and in the restore table. What the loader refuses to read, and
// its quoted words for it, are the table of tests/unit/backup_loader_test.
#include "hostile_text.h"
#include "scripted_file_dialogs.h"
#include "test_files.h"
#include "tool_fixture.h"

#include "app/backup_buttons.h"
#include "app/message_log_window.h"
#include "app/traffic_window.h"
#include "backup/dialogs/restore_dialog.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace velmar;

namespace {

// A control character other than a line break: something that would steer a terminal
// or hide in a label.
bool holdsControls(const QString& text)
{
    // Matches every character from 0x00 to 0x1f and 0x7f except line feed 0x0a, so a carriage
    // return or tab still counts; static so it is built once.
    static const QRegularExpression control(QStringLiteral("[\\x00-\\x09\\x0b-\\x1f\\x7f]"));
    return control.match(text).hasMatch();
}

// The button that saves, found where the user finds it.
QPushButton* saveButton(ToolFixture& tool, const QString& name)
{
    // Save Result needs a report first: a status query, then the FzAq 4 configuration read.
    if (name == QLatin1String("cmdSaveFzConfig")) {
        tool.pressStatus();
        tool.pickFz(4);
        tool.click(QStringLiteral("cmdGetFzConfig"));
    }
    // The log's Save and the Traffic window's Save are both reached by opening the log; the
    // Traffic window is opened through the log's cmdTraffic button.
    if (name == QLatin1String("cmdSaveLog") || name == QLatin1String("cmdSave")) {
        MessageLogWindow* log = tool.window().messageLogWindow();
        log->showWindow();
        auto* button = log->window()->findChild<QPushButton*>(
            name == QLatin1String("cmdSave") ? QStringLiteral("cmdTraffic") : QStringLiteral("cmdSaveLog"));
        if (name == QLatin1String("cmdSaveLog"))
            return button;
        button->click();
        return tool.window().trafficWindow()->findChild<QPushButton*>(name);
    }
    return tool.find<QPushButton>(name);
}

} // namespace

// One temporary folder is shared by every test; initTestCase fills it once with the unsafe files,
// and each test checks they are left as they were.
class UnsafeFilesTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void initTestCase() { makeUnsafeFiles(dir_.path()); }

    void everySaveWritesOnlyARegularOrANewFile_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("said");
        const QString fifo = path("fifo");
        QTest::newRow("Backup… to a FIFO")
            << "cmdBackup" << fifo
            << "\"" + fifo + "\": cannot be written: it is a FIFO, not a regular file. Nothing was read.";
        QTest::newRow("Backup… to a folder")
            << "cmdBackup" << path("folder")
            << "\"" + path("folder") + "\": cannot be written: it is a folder. Nothing was read.";
        // A place where no file can be made; only the start of the message is matched.
        QTest::newRow("Backup… into a folder that takes no file")
            << "cmdBackup"
            << "/proc/layout.json"
            << "\"/proc/layout.json\": cannot be written: no file can be made in";
        QTest::newRow("Save Result… to a FIFO")
            << "cmdSaveFzConfig" << fifo
            << "The report could not be saved to " + fifo + ": it is a FIFO, not a regular file";
        QTest::newRow("Save Log… to a FIFO")
            << "cmdSaveLog" << fifo << "The log could not be saved to " + fifo + ": it is a FIFO, not a regular file";
        QTest::newRow("the Traffic window's Save… to a FIFO")
            << "cmdSave" << fifo << "The traffic could not be saved to " + fifo + ": it is a FIFO, not a regular file";
    }
    void everySaveWritesOnlyARegularOrANewFile()
    {
        QFETCH(QString, button);
        QFETCH(QString, target);
        QFETCH(QString, said);
        ToolFixture tool;
        ScriptedFileDialogs files;
        tool.window().setFileDialogs(files);
        tool.selectPort();
        QPushButton* save = saveButton(tool, button);
        QVERIFY(save);
        // Frames are cleared here, so the check at the end sees only what the click sent.
        tool.clearFrames();
        tool.messages().clear();
        files.script({target});
        save->click();
        // The file dialog is asked exactly once; the refusal comes after the choice, not as a
        // second prompt.
        QCOMPARE(files.asked(), 1);
        QVERIFY2(!tool.messages().texts().isEmpty() && tool.messages().texts().last().startsWith(said),
                 qPrintable(tool.messages().texts().join(QLatin1Char('\n'))));
        // The FIFO and the folder must still be what they were, not replaced by a regular file.
        QVERIFY(isFifo(path("fifo")));
        QVERIFY(QFileInfo(path("folder")).isDir());
        if (button == QLatin1String("cmdBackup"))
            QVERIFY(tool.frames().empty()); // refused before the system was read
    }

    void whatAFileSaysIsShownQuoted_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("said");
        QTest::newRow("the interface model, above the table")
            << "interfaceModel" << QStringLiteral("interface model %1 in the file, \"Wb-L\" now").arg(kHostileQuoted);
        QTest::newRow("the date, above the table") << "created" << QStringLiteral("(made %1)").arg(kHostileQuoted);
        QTest::newRow("why a value is missing, in the table")
            << "missing" << QStringLiteral("— (%1)").arg(kHostileQuoted);
    }
    // Makes a real backup, puts hostile text into one field, writes it back and restores it, then
    // looks for that text quoted wherever it is shown.
    void whatAFileSaysIsShownQuoted()
    {
        QFETCH(QString, where);
        QFETCH(QString, said);
        ToolFixture tool;
        ScriptedFileDialogs files;
        tool.window().setFileDialogs(files);
        tool.selectPort();
        const QString file = path(QStringLiteral("%1.json").arg(where));
        files.script({file});
        tool.click(QStringLiteral("cmdBackup"));
        QJsonObject backup = readJson(file);
        QVERIFY(!backup.isEmpty());
        // The JSON objects are copies, so each edited level is written back from the inside out
        // below; without that, the edit would not reach the file.
        QJsonObject system = backup["system"].toObject();
        QJsonArray tracks = backup["trackModules"].toArray();
        QJsonObject first = tracks[0].toObject();
        QJsonObject settings = first["settings"].toObject();
        if (where == QLatin1String("interfaceModel"))
            system["interfaceModel"] = kHostile;
        else if (where == QLatin1String("created"))
            backup["created"] = kHostile;
        else
            settings["hfi"] = QJsonObject{{"active", QJsonObject{{"missing", kHostile}}}, {"permanent", 1}};
        first["settings"] = settings;
        tracks[0] = first;
        backup["trackModules"] = tracks;
        backup["system"] = system;
        writeJson(file, backup);

        tool.messages().clear();
        files.script({file});
        tool.click(QStringLiteral("cmdRestore"));
        // Collects the messages and, if a restore dialog opened, every label and table cell in it,
        // so the quoted text may appear in any of them.
        QStringList shown = tool.messages().texts();
        if (RestoreDialog* dialog = tool.window().backupButtons().restoreDialog()) {
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                shown << label->text();
            const auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("restoreTable"));
            for (int r = 0; r < table->rowCount(); ++r) {
                for (int c = 0; c < table->columnCount(); ++c)
                    shown << (table->item(r, c) ? table->item(r, c)->text() : QString());
            }
        }
        QVERIFY2(std::any_of(shown.begin(), shown.end(), [&said](const QString& text) { return text.contains(said); }),
                 qPrintable(shown.join(QLatin1Char('\n')).toUtf8().toPercentEncoding(" :/.,\"\\()\n")));
        // No shown text may contain a control character, whichever field the hostile text went
        // into.
        for (const QString& text : shown)
            QVERIFY2(!holdsControls(text), qPrintable(text.toUtf8().toPercentEncoding(" :/.,\"\\()")));
    }
};

QTEST_MAIN(UnsafeFilesTest)
#include "unsafe_files_test.moc"
