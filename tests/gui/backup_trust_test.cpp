// What makes a backup worth having: an existing file is never made worse, every file
// the tool writes it can restore, a restore writes only what the track page could write
// and only what differs, and the table names each value as the pages do.
#include "backup_tool.h"
#include "stream_capture.h"
#include "test_files.h"
#include "tool_fixture.h"

#include "app/backup_buttons.h"
#include "backup/backup_file.h"
#include "backup/dialogs/restore_dialog.h"
#include "cli/command_line_job.h"
#include "cli/setting_command.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace velmar;

namespace {

// systems/demo.json with a change, for a layout a test needs.
QByteArray demoWith(const std::function<void(QJsonObject&)>& change)
{
    // Reads the demo system, lets the caller change the parsed object, and returns it as JSON
    // bytes for ToolFixture::fromJson.
    QFile demo(QStringLiteral(VELMAR_SOURCE_DIR "/systems/demo.json"));
    demo.open(QIODevice::ReadOnly);
    QJsonObject system = QJsonDocument::fromJson(demo.readAll()).object();
    change(system);
    return QJsonDocument(system).toJson();
}

// Changes the object at `index` of the array `name` of `parent`.
void changeEntry(QJsonObject& parent, const QString& name, int index, const std::function<void(QJsonObject&)>& change)
{
    // QJsonArray and QJsonObject are values: the entry is copied out, changed and written back
    // level by level, or the parent would keep its old contents.
    QJsonArray array = parent[name].toArray();
    QJsonObject entry = array[index].toObject();
    change(entry);
    array[index] = entry;
    parent[name] = array;
}

// The same copy, change and write-back for one object member; nested with changeEntry it reaches a
// single setting.
void changeMember(QJsonObject& parent, const QString& name, const std::function<void(QJsonObject&)>& change)
{
    QJsonObject member = parent[name].toObject();
    change(member);
    parent[name] = member;
}

using Tool = BackupTool;

// The cells of the restore table's row that shows this module and setting in this set.
int tableRow(QTableWidget* table, const QString& module, const QString& setting, const QString& set)
{
    // Columns 0, 1 and 2 hold module, setting caption and set; -1 means no such row, which some
    // tests expect.
    for (int r = 0; r < table->rowCount(); ++r) {
        if (table->item(r, 0)->text() == module && table->item(r, 1)->text() == setting &&
            table->item(r, 2)->text() == set)
            return r;
    }
    return -1;
}

QString trackValue(const QJsonObject& backup, int module, const char* key, const char* set)
{
    // A number comes back as decimal text; anything else, such as a missing-reason object, as
    // compact JSON, so a failed compare shows what was there.
    const QJsonValue value = backup["trackModules"][module]["settings"][QLatin1String(key)][QLatin1String(set)];
    return value.isDouble() ? QString::number(value.toInt())
                            : QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
}

} // namespace

// One temporary folder serves all its tests, and each test names its files apart.
class BackupTrustTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    // FzAq 4 switched off since the complete backup: the user's answer decides, and the
    // default keeps the complete file.
    void anIncompleteBackupDoesNotReplaceACompleteOne_data()
    {
        // Whether the user answers Yes to replacing the complete file.
        QTest::addColumn<bool>("replace");
        QTest::newRow("default answer keeps it") << false;
        QTest::newRow("Yes replaces it") << true;
    }
    void anIncompleteBackupDoesNotReplaceACompleteOne()
    {
        QFETCH(bool, replace);
        // Each row writes its own layout file and its own incomplete file beside it.
        const QString layout = path(QStringLiteral("layout-%1.json").arg(replace));
        const QString beside = path(QStringLiteral("layout-%1.incomplete.json").arg(replace));
        // A complete backup from the default system comes first; its bytes are the reference.
        Tool complete;
        complete.backupTo(layout);
        const QByteArray good = readBytes(layout);
        QVERIFY(!good.isEmpty());

        // The same layout with power module 1 silent, so the second backup misses values.
        Tool t(ToolFixture::fromJson(demoWith([](QJsonObject& system) {
            changeEntry(system, "powerModules", 1, [](QJsonObject& m) { m["silent"] = true; });
        })));
        // Only the Yes row scripts an answer; the other takes the question's default.
        if (replace)
            t.tool->messages().script({MessageAnswer::Yes});
        t.backupTo(layout);
        const auto& shown = t.tool->messages().shown();
        // Two messages: the question whether to replace, then the result.
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].buttons, MessageButtons::YesNoKeep);
        QVERIFY2(shown[0].text.contains(QStringLiteral("Replace layout-%1.json").arg(replace)),
                 qPrintable(shown[0].text));
        QCOMPARE(shown[1].icon, MessageIcon::Exclamation);
        // Replaced: the layout file changed, and no incomplete file was written beside it.
        if (replace) {
            QVERIFY(readBytes(layout) != good);
            QVERIFY(!QFile::exists(beside));
            return;
        }
        // Kept: the layout is byte for byte the complete one, and the incomplete backup went to
        // the file beside it, with the silent module's values marked missing.
        QCOMPARE(readBytes(layout), good);
        const QJsonObject incomplete = readJson(beside);
        QVERIFY(incomplete["powerModules"][1]["active"]["defaultTiming"]["missing"].isString());
        QVERIFY2(shown[1].text.startsWith(QStringLiteral("Backup written to \"%1\".").arg(beside)),
                 qPrintable(shown[1].text));
        QVERIFY(shown[1].text.contains(QStringLiteral("\"%1\" was kept as it was").arg(layout)));
    }

    // A module that answers what its page does not accept: the file keeps the number
    // and a reason, loads without a word, and the value is never written back.
    void anAnswerOutsideThePageRangeIsKeptButNeverWrittenBack()
    {
        // Track module 0 answers HFI 16, above the page's range 0..15.
        Tool t(ToolFixture::fromJson(demoWith([](QJsonObject& system) {
            changeEntry(system, "trackModules", 0,
                        [](QJsonObject& m) { changeMember(m, "settings", [](QJsonObject& s) { s["hfi"] = 16; }); });
        })));
        const QString file = path("outside.json");
        t.backupTo(file);
        const QJsonObject backup = readJson(file);
        const QJsonObject hfi = backup["trackModules"][0]["settings"]["hfi"]["active"].toObject();
        // The answer is kept under answered, together with a missing reason naming the range, so
        // it counts as 1 of the 600 values missing.
        QCOMPARE(hfi["answered"].toInt(), 16);
        QVERIFY2(hfi["missing"].toString().contains(QStringLiteral("0..15")), qPrintable(hfi["missing"].toString()));
        QVERIFY(t.tool->messages().shown().last().text.contains(QStringLiteral("599 values read, 1 missing.")));

        QString error;
        // The loader refuses nothing, since a value kept as missing is not a wrong one.
        const auto loaded = LoadBackup(file, error);
        QVERIFY2(loaded, qPrintable(error));
        QVERIFY(loaded->refused.isEmpty());
        RestoreDialog* dialog = t.openRestore(file);
        QVERIFY(dialog);
        // Every value is chosen, yet the one without a value must not be written.
        t.tool->find<QCheckBox>(QStringLiteral("chkRestoreAll"))->setChecked(true);
        t.tool->click(QStringLiteral("cmdRestoreWrite"));
        const int row = tableRow(t.table(), QStringLiteral("Track 0 (Kv-E)"), QStringLiteral("HFI-level"),
                                 QStringLiteral("active"));
        QVERIFY(row >= 0);
        // No result for that row: nothing was written to it.
        QCOMPARE(t.table()->item(row, 6)->text(), QString());
        // Every value of the file is counted once: the one kept without a value on its own.
        QVERIFY2(
            t.restoreSummary().startsWith(QStringLiteral(
                "Restore complete.\n595 values written and verified, 0 did not match, 0 written but not verified, "
                "0 not written, 0 left as they were (the module held them already), 1 have no value in the file to "
                "write back, 0 not chosen.")),
            qPrintable(t.restoreSummary()));
        dialog->close();
        // A fresh backup shows the module still answers 16.
        t.backupTo(path("outside-after.json"));
        QCOMPARE(
            readJson(path("outside-after.json"))["trackModules"][0]["settings"]["hfi"]["active"]["answered"].toInt(),
            16);
    }

    // The page only reads a KvAx module's master/slave mode: a restore leaves it alone.
    void aRestoreWritesOnlyWhatThePageCanSet()
    {
        Tool t;
        const QString file = path("page.json");
        t.backupTo(file);
        // The file holds mode 2 for track entry 1, a KvAx part.
        QCOMPARE(trackValue(readJson(file), 1, "masterSlave", "active"), QStringLiteral("2"));
        // Erasing all Kv modules resets the modes, so the restore has something to write.
        t.tool->pickKv(kAllKvxx);
        t.tool->messages().script({MessageAnswer::Ok});
        t.tool->click(QStringLiteral("cmdErase"));

        RestoreDialog* dialog = t.openRestore(file);
        QVERIFY(dialog);
        // The KvAx has no MS-mode row in the table, while the Kv-E at 0 has one.
        QCOMPARE(tableRow(t.table(), QStringLiteral("Track 3.0 (KvAx)"), QStringLiteral("MS-mode"),
                          QStringLiteral("active")),
                 -1);
        QVERIFY(tableRow(t.table(), QStringLiteral("Track 0 (Kv-E)"), QStringLiteral("MS-mode"),
                         QStringLiteral("active")) >= 0);
        t.tool->click(QStringLiteral("cmdRestoreWrite"));
        QVERIFY2(t.restoreSummary().contains(QStringLiteral("0 did not match")), qPrintable(t.restoreSummary()));
        dialog->close();
        t.backupTo(path("page-after.json"));
        const QJsonObject after = readJson(path("page-after.json"));
        // Both parts of the KvAx at 3, the first and the last entry of the file's track modules.
        for (int part : {1, 5}) {
            // The KvAx parts keep the erased 0 in both sets, while the Kv-E's mode was restored to
            // 1.
            QCOMPARE(trackValue(after, part, "masterSlave", "active"), QStringLiteral("0"));
            QCOMPARE(trackValue(after, part, "masterSlave", "permanent"), QStringLiteral("0"));
        }
        QCOMPARE(trackValue(after, 0, "masterSlave", "active"), QStringLiteral("1"));
    }

    // A value that is wrong on its own is refused on its own, named above the table;
    // everything else of the file is restored. (Which values the loader refuses, and its
    // words for each, are the table of tests/unit/backup_loader_test.)
    void aBadValueIsRefusedAloneAndTheRestIsRestored()
    {
        Tool t;
        const QString file = path("one-bad.json");
        t.backupTo(file);
        QJsonObject backup = readJson(file);
        // One value of a good backup is made wrong: active HFI 16 for track entry 0.
        changeEntry(backup, "trackModules", 0, [](QJsonObject& m) {
            changeMember(m, "settings", [](QJsonObject& s) {
                changeMember(s, "hfi", [](QJsonObject& pair) { pair["active"] = 16; });
            });
        });
        writeJson(file, backup);

        t.tool->clearFrames();
        RestoreDialog* dialog = t.openRestore(file);
        QVERIFY(dialog);
        const QString said =
            QStringLiteral("\"%1\": trackModules[0].settings.hfi.active: 16 is outside 0..15").arg(file);
        // The refusal names the file, the JSON path, the value and the range, and it is the only
        // refusal.
        QCOMPARE(dialog->plan().file().refused, QStringList{said});
        const auto* warning = t.tool->find<QLabel>(QStringLiteral("lblRestoreWarning"));
        // The same words stand above the table.
        QVERIFY(warning && warning->text().contains(said));
        t.tool->find<QCheckBox>(QStringLiteral("chkRestoreAll"))->setChecked(true);
        t.tool->click(QStringLiteral("cmdRestoreWrite"));
        // The summary first says one value was refused and left alone; the rest is written and
        // verified.
        QVERIFY2(t.restoreSummary().startsWith(QStringLiteral("Restore finished: 1 value of the file was refused and "
                                                              "left alone.\n595 values written and verified, "
                                                              "0 did not match")),
                 qPrintable(t.restoreSummary()));
    }

    // The highest value of a power level and of a timing is taken by the file loader,
    // --set and the restore alike; one above it by none of them.
    void powerValueBoundaries_data()
    {
        QTest::addColumn<QString>("key"); // of FzAq 1's device 5, as --set names it
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("accepted");
        // Each kind is tried at 0, at its highest value and one above: power 0..3, timing 0..127.
        QTest::newRow("power 0") << "power.5" << 0 << true;
        QTest::newRow("power 3") << "power.5" << 3 << true;
        QTest::newRow("power 4") << "power.5" << 4 << false;
        QTest::newRow("timing 0") << "timing.5" << 0 << true;
        QTest::newRow("timing 127") << "timing.5" << 127 << true;
        QTest::newRow("timing 128") << "timing.5" << 128 << false;
    }
    void powerValueBoundaries()
    {
        QFETCH(QString, key);
        QFETCH(int, value);
        QFETCH(bool, accepted);
        // The key says whether the value goes to the power or the timing array.
        const bool power = key.startsWith(QLatin1String("power"));

        QString error;
        // --set parsing must take or refuse the value just as the loader does below.
        const auto setting = ParseSettingArgument(QStringLiteral("fz1"), key, true, error);
        QVERIFY2(setting, qPrintable(error));
        QCOMPARE(ParseSettingValue(*setting, QString::number(value), error).has_value(), accepted);

        Tool t;
        const QString file = path(QStringLiteral("boundary-%1-%2.json").arg(key).arg(value));
        t.backupTo(file);
        QJsonObject backup = readJson(file);
        // Writes the value into device 5 of the active set of powerModules[0].
        changeEntry(backup, "powerModules", 0, [&](QJsonObject& m) {
            changeMember(m, "active", [&](QJsonObject& set) {
                QJsonArray values = set[power ? "power" : "timing"].toArray();
                values[5] = value;
                set[power ? "power" : "timing"] = values;
            });
        });
        writeJson(file, backup);
        const auto loaded = LoadBackup(file, error);
        QVERIFY2(loaded, qPrintable(error));
        // The loader refuses the file's value exactly when it is out of range.
        QCOMPARE(loaded->refused.isEmpty(), accepted);

        // The module holds another value, so a restore has this one to write.
        auto& active = t.tool->system().state().power[1].active;
        // held refers into the simulator's own state, so after the restore it shows what the
        // module holds.
        std::uint8_t& held = power ? active.power[5] : active.timing[5];
        // A value other than the file's, so there is a difference to write: 0 meets 1, anything
        // else meets 0, e.g. 127 meets 0.
        const std::uint8_t other = value == 0 ? 1 : 0;
        held = other;
        RestoreDialog* dialog = t.openRestore(file);
        QVERIFY(dialog);
        t.tool->clearFrames();
        t.tool->click(QStringLiteral("cmdRestoreWrite"));
        const int row = tableRow(t.table(), QStringLiteral("FzAq 1"),
                                 power ? QStringLiteral("Device 5 Power") : QStringLiteral("Device 5 Time (1/60 s)"),
                                 QStringLiteral("active"));
        QVERIFY(row >= 0);
        // Column 6 shows verified for a written value and stays empty for a refused one.
        QCOMPARE(t.table()->item(row, 6)->text(), accepted ? QStringLiteral("verified") : QString());
        // A refused value leaves the module's own value in place.
        QCOMPARE(int(held), accepted ? value : other);
        const Frames frames = t.tool->commandFrames();
        // The byte looked for at position 2 of a frame differs for power and timing.
        const std::uint8_t write = power ? 40 : 32;
        // A five-byte frame with 65 in byte 1, that byte in byte 2 and device 5 in byte 3 is sent
        // only for an accepted value.
        QCOMPARE(
            std::any_of(frames.begin(), frames.end(),
                        [write](const Bytes& f) { return f.size() == 5 && f[1] == 65 && f[2] == write && f[3] == 5; }),
            accepted);
        dialog->close();
    }

    // A module of the file whose address holds no module of its kind now gets nothing
    // written, and the window and --restore both say so, from the first words on.
    void aModuleWithNowhereToGoIsSkippedAndTold_data()
    {
        QTest::addColumn<QString>("now"); // what stands at address 0 now
        QTest::addColumn<QString>("presence");
        // Either a KvAx stands at address 0, or the module there is gone and a Nebo-r at 12 takes
        // its entry.
        QTest::newRow("another kind at its address") << "KvAx"
                                                     << "present as KvAx";
        QTest::newRow("no module at its address") << ""
                                                  << "not present";
    }
    void aModuleWithNowhereToGoIsSkippedAndTold()
    {
        QFETCH(QString, now);
        QFETCH(QString, presence);
        const QString file = path(QStringLiteral("nowhere-%1.json").arg(now));
        // The file comes from the demo system, where track 0 is a Kv-E.
        Tool demo;
        demo.backupTo(file);
        // demo.json's module at 0 is a Kv-E with HFI 7; now something else stands there.
        const QByteArray system = demoWith([&now](QJsonObject& s) {
            QJsonArray tracks = s["trackModules"].toArray();
            // Replaces track entry 0 according to the row; a module of the row's kind gets HFI 2.
            if (now.isEmpty())
                tracks[0] = QJsonObject{{"address", 12}, {"type", "Nebo-r"}};
            else
                tracks[0] = QJsonObject{{"address", 0}, {"type", now}, {"settings", QJsonObject{{"hfi", 2}}}};
            s["trackModules"] = tracks;
        });
        // True when no five-byte command frame has 0 in byte 0, 32 in byte 1 and 8 in the low four
        // bits of byte 2.
        const auto nothingWrittenToModule0 = [](const Frames& frames) {
            return std::none_of(frames.begin(), frames.end(), [](const Bytes& f) {
                return f.size() == 5 && f[0] == 0 && f[1] == 32 && (f[2] & 15) == 8;
            });
        };
        const QString skipped = QStringLiteral("Restore finished: 1 module of the file was skipped.\n");

        Tool t(ToolFixture::fromJson(system));
        RestoreDialog* dialog = t.openRestore(file);
        QVERIFY(dialog);
        auto* modules = t.tool->find<QTableWidget>(QStringLiteral("restoreModules"));
        // The module appears under its name from the file, with how its address is used now,
        // unticked and with skip as target.
        QCOMPARE(modules->item(0, 0)->text(), QStringLiteral("Track 0 (Kv-E)"));
        QCOMPARE(modules->item(0, 1)->text(), presence);
        QCOMPARE(modules->item(0, 0)->checkState(), Qt::Unchecked);
        QCOMPARE(t.tool->find<QComboBox>(QStringLiteral("cboRestoreTarget(0)"))->currentText(), QStringLiteral("skip"));
        // Even with every value chosen, the skipped module gets nothing.
        t.tool->find<QCheckBox>(QStringLiteral("chkRestoreAll"))->setChecked(true);
        t.tool->clearFrames();
        t.tool->click(QStringLiteral("cmdRestoreWrite"));
        QVERIFY(nothingWrittenToModule0(t.tool->commandFrames()));
        // The summary begins with the skip instead of saying the restore is complete.
        QVERIFY2(t.restoreSummary().startsWith(skipped), qPrintable(t.restoreSummary()));
        dialog->close();

        // A second tool runs the same restore from the command line.
        Tool cli(ToolFixture::fromJson(system));
        cli.tool->clearFrames();
        // stdout and stderr are captured so the command line's words can be checked.
        StreamCapture out(stdout);
        StreamCapture err(stderr);
        const int status =
            RunCommandLineJob(cli.tool->window().session(), {CommandLineJob::Kind::Restore, {file}, true, true});
        // The command line ends with status 1 after the skip.
        QCOMPARE(status, 1);
        QVERIFY(nothingWrittenToModule0(cli.tool->commandFrames()));
        const QString said = err.text();
        // stderr names the skipped module and what stands at its address, puts the program name
        // before the summary and never says complete.
        QVERIFY2(said.contains(QStringLiteral("skipped: Track 0 (Kv-E), %1 at its address").arg(presence)),
                 qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("velmarconfig: ") + skipped), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("Restore complete.")), qPrintable(said));
    }

    void aFileOfAnotherSystemIsToldBeforeAnythingIsWritten()
    {
        // A backup whose system block differs in licence and interface model must warn as soon as
        // it is opened.
        Tool t;
        const QString file = path("other.json");
        t.backupTo(file);
        QJsonObject backup = readJson(file);
        changeMember(backup, "system", [](QJsonObject& system) {
            system["licence"] = 43;
            system["interfaceModel"] = QStringLiteral("Wb-E");
        });
        writeJson(file, backup);
        t.tool->clearFrames();
        RestoreDialog* dialog = t.openRestore(file);
        QVERIFY(dialog);
        const auto* warning = t.tool->find<QLabel>(QStringLiteral("lblRestoreWarning"));
        QVERIFY(warning);
        // The warning names both differences, the file's value first and the current one second.
        QCOMPARE(warning->text(), QStringLiteral("This file comes from another system (licence 43 in the file, 42 now; "
                                                 "interface model \"Wb-E\" in the file, \"Wb-L\" now)."));
    }

    // A table read before the port was opened again knows nothing of what the modules hold now.
    void aTableOfAnEarlierPortWritesNothing()
    {
        // After the port is selected again, the dialog's table is out of date, so Write must send
        // nothing and ask for a new read.
        Tool t;
        const QString file = path("reopened.json");
        t.backupTo(file);
        QJsonObject backup = readJson(file);
        changeEntry(backup, "trackModules", 0, [](QJsonObject& m) {
            changeMember(m, "settings", [](QJsonObject& s) {
                // HFI 3 in both sets differs from the module, so there is something to write.
                s["hfi"] = QJsonObject{{"active", 3}, {"permanent", 3}};
            });
        });
        writeJson(file, backup);
        RestoreDialog* dialog = t.openRestore(file);
        QVERIFY(dialog);
        // Selecting the port after the dialog opened is what makes the table stale.
        t.tool->selectPort();
        t.tool->clearFrames();
        t.tool->click(QStringLiteral("cmdRestoreWrite"));
        QVERIFY(t.tool->commandFrames().empty());
        QVERIFY2(t.restoreSummary().contains(QStringLiteral("read the system again")), qPrintable(t.restoreSummary()));
    }

    // Texts of the file are no markup.
    void textsOfTheFileAreShownAsTheyStand()
    {
        // The created text holds markup; every label showing it must use plain text, and at least
        // one label must show it.
        Tool t;
        const QString file = path("markup.json");
        t.backupTo(file);
        QJsonObject backup = readJson(file);
        backup["created"] = QStringLiteral("<b>yesterday</b>");
        writeJson(file, backup);
        RestoreDialog* dialog = t.openRestore(file);
        QVERIFY(dialog);
        bool found = false;
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->text().contains(QStringLiteral("<b>yesterday</b>"))) {
                found = true;
                QCOMPARE(label->textFormat(), Qt::PlainText);
            }
        }
        QVERIFY(found);
    }

    // By default only what differs is written; the tick writes every chosen value.
    void aRestoreWritesWhatDiffers_data()
    {
        // Without the tick only the two changed values are written and 594 are left alone; with it
        // all 596 chosen values are written.
        QTest::addColumn<bool>("all");
        QTest::addColumn<QString>("summary");
        QTest::newRow("what differs") << false
                                      << "Restore complete.\n2 values written and verified, 0 did not match, 0 "
                                         "written but not verified, 0 not written, 594 left as they were";
        QTest::newRow("all chosen values") << true
                                           << "Restore complete.\n596 values written and verified, 0 did not match, "
                                              "0 written but not verified, 0 not written, 0 left as they were";
    }
    void aRestoreWritesWhatDiffers()
    {
        QFETCH(bool, all);
        QFETCH(QString, summary);
        Tool t;
        const QString file = path("differs.json");
        t.backupTo(file);
        QJsonObject backup = readJson(file);
        // Track entry 1, the KvAx at 3.0, gets active DC-Shift 6.
        changeEntry(backup, "trackModules", 1, [](QJsonObject& m) {
            changeMember(m, "settings", [](QJsonObject& s) {
                changeMember(s, "dcShift", [](QJsonObject& pair) { pair["active"] = 6; });
            });
        });
        // Power module 1, FzAq 4, gets permanent timing 99 for device 5.
        changeEntry(backup, "powerModules", 1, [](QJsonObject& m) {
            changeMember(m, "permanent", [](QJsonObject& set) {
                QJsonArray timing = set["timing"].toArray();
                timing[5] = 99;
                set["timing"] = timing;
            });
        });
        writeJson(file, backup);
        RestoreDialog* dialog = t.openRestore(file);
        QVERIFY(dialog);
        auto* allValues = t.tool->find<QCheckBox>(QStringLiteral("chkRestoreAll"));
        // The tick starts cleared.
        QVERIFY(!allValues->isChecked());
        allValues->setChecked(all);

        // Each value is named as its page captions it.
        QTableWidget* table = t.table();
        // Rows are found by the captions the pages use.
        const int dcShift =
            tableRow(table, QStringLiteral("Track 3.0 (KvAx)"), QStringLiteral("DC-Shift"), QStringLiteral("active"));
        const int timing = tableRow(table, QStringLiteral("FzAq 4"), QStringLiteral("Device 5 Time (1/60 s)"),
                                    QStringLiteral("permanent"));
        QVERIFY(dcShift >= 0 && timing >= 0);
        for (const char* caption : {"Alarm-delay (On)", "Switch-delay (Off, Bank 1)", "HFI-level"})
            QVERIFY2(tableRow(table, QStringLiteral("Track 0 (Kv-E)"), QLatin1String(caption),
                              QStringLiteral("active")) >= 0,
                     caption);
        // Column 5 reads yes for the changed value.
        QCOMPARE(table->item(dcShift, 5)->text(), QStringLiteral("yes"));

        t.tool->click(QStringLiteral("cmdRestoreWrite"));
        QVERIFY2(t.restoreSummary().startsWith(summary), qPrintable(t.restoreSummary()));
        // Both changed values end verified in either data row.
        QCOMPARE(table->item(dcShift, 6)->text(), QStringLiteral("verified"));
        QCOMPARE(table->item(timing, 6)->text(), QStringLiteral("verified"));
        dialog->close();
        t.backupTo(path("differs-after.json"));
        const QJsonObject after = readJson(path("differs-after.json"));
        // A new backup shows both values held by the modules.
        QCOMPARE(trackValue(after, 1, "dcShift", "active"), QStringLiteral("6"));
        QCOMPARE(after["powerModules"][1]["permanent"]["timing"][5].toInt(), 99);
    }
};

QTEST_MAIN(BackupTrustTest)
#include "backup_trust_test.moc"
