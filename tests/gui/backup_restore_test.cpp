// Backup and restore of the whole system on the in-process simulator: the round trip
// through "Erase All", a refused file that sends nothing, a line lost in
// the middle of a restore, a replacement module at another address, and "Save Result…".
#include "backup_tool.h"
#include "test_files.h"
#include "tool_fixture.h"

#include "app/backup_buttons.h"
#include "backup/backup_and_restore.h"
#include "backup/backup_file.h"
#include "backup/dialogs/restore_dialog.h"
#include "backup/progress.h"
#include "status/module_registry.h"

#include "basics/quoted_text.h"
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace velmar;

namespace {

// Counts the steps and does what a test asks at one of them: cancel, or break the line.
class TestProgress final : public Progress {
public:
    // With the defaults the progress only counts: atStep -1 is never reached because steps_ starts
    // at 0 and is raised before each compare, and an empty action is never called.
    explicit TestProgress(int atStep = -1, std::function<void()> action = {})
        : atStep_(atStep), action_(std::move(action))
    {}
    // The user presses Cancel once this many steps are behind.
    static TestProgress cancellingAt(int step)
    {
        // Built without an action, so only cancelRequested reacts; a step of 0 gives a progress
        // that never cancels, which the data-driven restore test uses for every condition but
        // cancelled.
        TestProgress progress;
        progress.cancelAt_ = step;
        return progress;
    }
    // The count is raised before the compare, so an atStep of 10 runs the action right after the
    // tenth step is reported, and only that once, since steps_ only grows past it.
    void step(const QString&, int, int) override
    {
        if (++steps_ == atStep_ && action_)
            action_();
    }
    // Zero means never; otherwise true from the cancelAt_-th step on, e.g. cancellingAt(50)
    // answers false for steps 1 to 49 and true from step 50.
    bool cancelRequested() override { return cancelAt_ > 0 && steps_ >= cancelAt_; }
    int steps() const { return steps_; }

private:
    int atStep_;
    std::function<void()> action_;
    // Shared by the action trigger and the cancel check, and read back through steps().
    int steps_ = 0;
    int cancelAt_ = 0;
};

// What a backup holds of the modules' settings, without the date.
QJsonObject settingsOf(const QJsonObject& backup)
{
    // Keeps just the two module lists, so comparing two backups ignores the date, the system and
    // interface blocks and any other top-level member.
    return {{"trackModules", backup["trackModules"]}, {"powerModules", backup["powerModules"]}};
}

struct Tool : BackupTool {
    using BackupTool::BackupTool;

    // Erases every Kv module and then every FzAq module; each Erase button shows a confirmation,
    // so an Ok answer is scripted just before each click.
    void eraseEverything()
    {
        tool->pickKv(kAllKvxx);
        tool->messages().script({MessageAnswer::Ok});
        tool->click(QStringLiteral("cmdErase"));
        tool->pickFz(kAllFz);
        tool->messages().script({MessageAnswer::Ok});
        tool->click(QStringLiteral("cmdFzerase"));
    }
};

// Counts rows whose file value differs from what the module holds; with the default choice these
// are the values a restore writes, which is how the round trip predicts its summary.
int countDiffering(const std::vector<RestoreRow>& rows)
{
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const RestoreRow& r) { return r.differs(); }));
}

} // namespace

// QTest runs each private slot as a test; dir_ lives as long as the test object, so every test
// uses its own file names in the one folder.
class BackupRestoreTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void roundTripThroughEraseAll()
    {
        Tool t;
        t.backupTo(path("before.json"));
        const QJsonObject before = readJson(path("before.json"));
        // The default simulated system yields 600 values with none missing, and the message quotes
        // the full path.
        QCOMPARE(t.tool->messages().shown().last().text,
                 QStringLiteral("Backup written to \"%1\".\n600 values read, 0 missing.").arg(path("before.json")));
        QCOMPARE(before["formatVersion"].toInt(), kBackupFormatVersion);
        QCOMPARE(before["system"]["interfaceModel"].toString(), QStringLiteral("Wb-L"));
        QCOMPARE(before["system"]["licence"].toInt(), 42);
        QCOMPARE(before["interface"]["readFromModule"].toBool(), false);
        // The window's page shows the bits: they are known.
        QVERIFY(!before["interface"].toObject().contains("missing"));
        // Kind and version only, for a kind whose panel has no Get button.
        const QJsonObject nebo = before["trackModules"][2].toObject();
        QCOMPARE(nebo["kind"].toString(), QStringLiteral("Nebo-r"));
        QVERIFY(nebo["settings"].toObject().isEmpty());
        // Track entry 0 is a Kv-E; each of its settings is stored as an object with an active and
        // a permanent value.
        const QJsonObject kvE = before["trackModules"][0]["settings"].toObject();
        QCOMPARE(kvE["hfi"].toObject(), (QJsonObject{{"active", 7}, {"permanent", 6}}));
        QCOMPARE(kvE["switchOnDelayBank1"]["active"].toInt(), 5);
        QCOMPARE(before["powerModules"][1]["permanent"]["timing"][32].toInt(), 6);

        t.eraseEverything();
        RestoreDialog* dialog = t.openRestore(path("before.json"));
        QVERIFY(dialog);
        // Erase All has reset the modules, so many file values now differ; the exact count feeds
        // the summary check below.
        const int differing = countDiffering(dialog->plan().rows());
        QVERIFY(differing > 100);
        t.tool->clearFrames();
        t.tool->click(QStringLiteral("cmdRestoreWrite"));
        const QString summary = t.tool->find<QLabel>(QStringLiteral("lblRestoreSummary"))->text();
        // By default only differing values are written, so the written-and-verified count must
        // equal differing, with none failing to match.
        QVERIFY2(
            summary.startsWith(
                QStringLiteral("Restore complete.\n%1 values written and verified, 0 did not match").arg(differing)),
            qPrintable(summary));
        dialog->close();

        t.backupTo(path("after.json"));
        // The page only reads a KvAx module's master/slave mode, so the restore leaves it
        // as "Erase All" did: Auto.
        QJsonObject after = readJson(path("after.json"));
        QJsonArray tracks = after["trackModules"].toArray();
        // Entries 1 and 5 are the KvAx parts: their master/slave mode must be 0 in both sets after
        // the restore, then the file's value is copied in so the final comparison covers
        // everything else.
        for (int kvAx : {1, 5}) {
            QJsonObject module = tracks[kvAx].toObject();
            QCOMPARE(module["kind"].toString(), QStringLiteral("KvAx"));
            QJsonObject settings = module["settings"].toObject();
            QCOMPARE(settings["masterSlave"].toObject(), (QJsonObject{{"active", 0}, {"permanent", 0}}));
            settings["masterSlave"] = before["trackModules"][kvAx]["settings"]["masterSlave"];
            module["settings"] = settings;
            tracks[kvAx] = module;
        }
        after["trackModules"] = tracks;
        // Apart from the patched mode, every module setting read after the restore matches the
        // first backup.
        QCOMPARE(settingsOf(after), settingsOf(before));
    }

    void modulesThatDoNotAnswerAreWrittenDownAsMissing()
    {
        // A silent Kv-E at 1, a Kv-E at 2 whose answers fail their check, silent and
        // damaged FzAq modules; the line itself stays up.
        Tool t(QStringLiteral("systems/faulty.json"));
        // The faulty system is loaded in place of the default one; the backup must still be
        // written, with a reason for each value it lacks.
        t.backupTo(path("faulty.json"));
        const QJsonObject backup = readJson(path("faulty.json"));
        // An empty object means no file was written, and the shown messages are printed to tell
        // why.
        QVERIFY2(!backup.isEmpty(), qPrintable(t.tool->messages().texts().join(QLatin1Char('\n'))));
        // The active value of a setting, or why it is missing.
        const auto active = [&backup](int module, const char* key) {
            const QJsonValue value =
                backup["trackModules"][module]["settings"][QLatin1String(key)].toObject()[QLatin1String("active")];
            return value.isDouble() ? QString::number(value.toInt()) : value.toObject()["missing"].toString();
        };
        QCOMPARE(active(0, "hfi"), QStringLiteral("0"));
        QCOMPARE(active(1, "hfi"), QStringLiteral("no answer within 2 s"));
        // Once a module answers none of its first requests, its remaining settings are not asked,
        // and the file says so instead of recording a timeout for each.
        QCOMPARE(active(1, "dcShift"), QStringLiteral("not asked: the module answered none of its first requests"));
        QVERIFY(active(2, "hfi").startsWith(QStringLiteral("no valid reply")));
        // The last message sums up the backup; its detail names each missing value by module,
        // caption and set.
        const MessageRecorder::Shown summary = t.tool->messages().shown().last();
        QVERIFY2(summary.text.contains(QStringLiteral(" missing.")), qPrintable(summary.text));
        QVERIFY2(summary.detail.contains(QStringLiteral("Track 1 (Kv-E) HFI-level (active): no answer within 2 s")),
                 qPrintable(summary.detail));
    }

    // The loader's refusal rules are a table of their own (tests/unit/backup_loader_test);
    // here the window shows its words and sends nothing.
    void aRefusedFileSendsNothing()
    {
        const QString file = path("bad.json");
        // A cut-off JSON text that the loader must refuse before anything is sent.
        writeBytes(file, "{\"format\": ");

        Tool t;
        // Only frames sent from here on are recorded, so the empty check below covers the restore
        // attempt alone.
        t.tool->clearFrames();
        QVERIFY(!t.openRestore(file));
        QVERIFY(t.tool->frames().empty());
        // Exactly one message: the refusal, starting with the quoted path and ending with the note
        // that nothing was sent.
        QCOMPARE(t.tool->messages().shown().size(), 1);
        const QString said = t.tool->messages().shown().first().text;
        QVERIFY2(said.startsWith(QuotedText(file) + QStringLiteral(": not JSON (")), qPrintable(said));
        QVERIFY2(said.endsWith(QStringLiteral("\nNothing was sent.")), qPrintable(said));
    }

    void aLostLineStopsTheRestoreAndSaysWhatWasWritten()
    {
        // Calls PrepareRestore and RunRestore directly, so a progress can break the line at a
        // known step.
        Tool t;
        t.backupTo(path("lost.json"));
        t.eraseEverything();
        // The read before the plan gets a counting progress that neither cancels nor acts.
        TestProgress reading;
        const PreparedRestore prepared =
            PrepareRestore(t.tool->window().link(), t.tool->window().registry(), t.tool->window().statusHooks(),
                           path("lost.json"), [&reading](const SystemBackup&) -> Progress& { return reading; });
        QVERIFY2(prepared.plan, qPrintable(prepared.message.join('\n')));
        const RestorePlan& plan = *prepared.plan;
        const auto rows = plan.rows();

        // The line goes silent after the tenth value has been verified.
        TestProgress progress(10, [&t] { t.tool->system().faults().silentFrames = 1000; });
        t.tool->messages().clear();
        const RestoreResult result =
            RunRestore(t.tool->window().link(), plan, rows, SetsToWrite{.allValues = true}, progress);
        // Put back so the simulator answers again once the run is over.
        t.tool->system().faults().silentFrames = 0;

        QCOMPARE(result.outcome, RunOutcome::LinkFailed);
        // Only the link's no-answer message is shown; the restore's own report goes into
        // result.text.
        QCOMPARE(t.tool->messages().texts(), QStringList{QStringLiteral("Geen antwoord van Velmar")});
        const auto count = [&result](RowResult wanted) {
            return std::count(result.results.begin(), result.results.end(), wanted);
        };
        // Every value of the file is accounted for: verified before the break, not (or not
        // verifiably) written after it; none is left out.
        QCOMPARE(count(RowResult::Verified), 10);
        // At most one value was on its way when the line went quiet: written but not verified.
        QVERIFY(count(RowResult::Written) <= 1);
        // The three counts add up to the number of rows, so every row got one of these three
        // results.
        QCOMPARE(count(RowResult::Verified) + count(RowResult::Written) + count(RowResult::NotWritten),
                 static_cast<long>(rows.size()));
        QVERIFY(result.text.startsWith(QStringLiteral("Restore stopped: the line was lost.\n10 values written and "
                                                      "verified, 0 did not match, ")));
        QVERIFY(!result.everythingVerified());
    }

    // The restore names the modules in the order of the module lists: a KvAx module's
    // secondary part beside its primary part, not after the last primary part.
    void theRestoreListsTheModulesAsTheModuleListDoes()
    {
        Tool t;
        t.backupTo(path("order.json"));
        TestProgress reading;
        const PreparedRestore prepared =
            PrepareRestore(t.tool->window().link(), t.tool->window().registry(), t.tool->window().statusHooks(),
                           path("order.json"), [&reading](const SystemBackup&) -> Progress& { return reading; });
        QVERIFY2(prepared.plan, qPrintable(prepared.message.join('\n')));
        QList<int> restored;
        // Track indices of the plan's modules in plan order; power modules are left out.
        for (const RestoreModule& module : prepared.plan->modules()) {
            if (module.fileModule.isTrack())
                restored << module.fileModule.trackIndex();
        }
        QList<int> listed;
        // Entries with a negative code are not modules and are skipped.
        for (const ListEntry& entry : BuildKvList(t.tool->window().registry(), KvListVariant::Newer).entries) {
            if (entry.code >= 0)
                listed << entry.code;
        }
        // The list must hold the secondary part of the KvAx at 3, or the order compare would not
        // cover it.
        QVERIFY(listed.contains(ModuleRef::track(3, 1).trackIndex()));
        QCOMPARE(restored, listed);
    }

    void aRestoreWithoutTheSystemReadWritesNothing_data()
    {
        // Each row names a way the read before a restore can end early, the outcome it must give
        // and the last line it must say.
        QTest::addColumn<QString>("condition");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("said");
        QTest::newRow("port closed") << "port closed" << int(RunOutcome::PortClosed)
                                     << "No port is open. Nothing was written.";
        QTest::newRow("system silent") << "system silent" << int(RunOutcome::NoSystem)
                                       << "The interface module did not answer the status query. Nothing was written.";
        QTest::newRow("cancelled") << "cancelled" << int(RunOutcome::Cancelled) << "Cancelled. Nothing was written.";
        QTest::newRow("file refused") << "file refused" << int(RunOutcome::Refused) << "Nothing was sent.";
    }
    void aRestoreWithoutTheSystemReadWritesNothing()
    {
        QFETCH(QString, condition);
        QFETCH(int, outcome);
        QFETCH(QString, said);
        Tool t;
        const QString file = path("prepare.json");
        t.backupTo(file);
        // Sets up the row's condition after the backup was written; the refused row overwrites
        // that file with cut-off JSON.
        if (condition == QLatin1String("port closed"))
            t.tool->port().close();
        else if (condition == QLatin1String("system silent"))
            t.tool->system().faults().silentFrames = 1000;
        else if (condition == QLatin1String("file refused"))
            writeBytes(file, "{\"format\": ");
        // Only the cancelled row cancels, at the third step of the read; a step of 0 never
        // cancels.
        TestProgress reading = TestProgress::cancellingAt(condition == QLatin1String("cancelled") ? 3 : 0);
        // Set when PrepareRestore asks for a progress, which the last compare expects for every
        // row but the refused file.
        bool asked = false;
        const PreparedRestore prepared =
            PrepareRestore(t.tool->window().link(), t.tool->window().registry(), t.tool->window().statusHooks(), file,
                           [&](const SystemBackup&) -> Progress& {
                               asked = true;
                               return reading;
                           });
        // Reset at once so the simulator answers again.
        t.tool->system().faults().silentFrames = 0;

        // The outcome is stored as an int in the data table, so both sides are compared as int.
        QCOMPARE(int(prepared.outcome), outcome);
        QVERIFY(!prepared.plan);
        QCOMPARE(prepared.message.last(), said);
        // The read is shown only for a file that was accepted.
        QCOMPARE(asked, condition != QLatin1String("file refused"));
    }

    void aReplacementModuleIsRestoredAtTheAddressPickedByHand()
    {
        // The file is made on the default system; the system restored to has a new Kv-E at 11
        // where the Kv-E at 9 stood.
        Tool original;
        original.backupTo(path("replaced.json"));

        // The Kv-E at address 9 has been replaced by a new one, set to address 11.
        QFile demo(QStringLiteral(VELMAR_SOURCE_DIR "/systems/demo.json"));
        QVERIFY(demo.open(QIODevice::ReadOnly));
        QJsonObject system = QJsonDocument::fromJson(demo.readAll()).object();
        QJsonArray tracks = system["trackModules"].toArray();
        // Track entry 4 of demo.json is replaced by a Kv-E at address 11.
        tracks[4] = QJsonObject{{"address", 11}, {"type", "Kv-E"}, {"version", 3100}};
        system["trackModules"] = tracks;
        Tool t(ToolFixture::fromJson(QJsonDocument(system).toJson()));

        RestoreDialog* dialog = t.openRestore(path("replaced.json"));
        QVERIFY(dialog);
        const auto& modules = dialog->plan().modules();
        // The file's module at 9; its position m names its combo box and its list of targets.
        const auto replaced = std::find_if(modules.begin(), modules.end(),
                                           [](const RestoreModule& m) { return m.fileModule == ModuleRef::track(9); });
        const int m = static_cast<int>(replaced - modules.begin());
        // Nothing stands at 9 now, so the module starts with no target and unchosen.
        QCOMPARE(replaced->presence, QStringLiteral("not present"));
        QVERIFY(!replaced->target);
        QVERIFY(!replaced->chosen);
        // A KvAx is no place for a Kv-E's settings.
        QCOMPARE(dialog->plan().possibleTargets(m),
                 (std::vector<ModuleRef>{ModuleRef::track(0), ModuleRef::track(11)}));

        // Picking 11 in that module's combo box sets the target and marks the module chosen.
        auto* target = t.tool->find<QComboBox>(QStringLiteral("cboRestoreTarget(%1)").arg(m));
        target->setCurrentIndex(target->findText(QStringLiteral("11")));
        QVERIFY(dialog->plan().modules()[static_cast<std::size_t>(m)].chosen);
        // Restricts the write to the active set; the permanent check at the end depends on it.
        t.tool->click(QStringLiteral("optRestoreActive"));
        t.tool->click(QStringLiteral("cmdRestoreWrite"));
        const QString summary = t.tool->find<QLabel>(QStringLiteral("lblRestoreSummary"))->text();
        QVERIFY2(summary.contains(QStringLiteral("0 did not match")), qPrintable(summary));
        dialog->close();

        t.backupTo(path("now.json"));
        const QJsonObject now = readJson(path("now.json"));
        const QJsonObject file = readJson(path("replaced.json"));
        // Entry 4 is the module at 11 now and the module at 9 in the file, so the two are
        // compared.
        const QJsonObject written = now["trackModules"][4]["settings"].toObject();
        const QJsonObject wanted = file["trackModules"][4]["settings"].toObject();
        QCOMPARE(now["trackModules"][4]["address"].toInt(), 11);
        // The file's active HFI is 12, and the new module now holds it.
        QCOMPARE(written["hfi"]["active"].toInt(), 12);
        for (const QString& key : wanted.keys())
            QCOMPARE(written[key]["active"], wanted[key]["active"]);
        // Active only: the permanent set of the new module keeps its own values.
        QCOMPARE(written["hfi"]["permanent"].toInt(), 0);
    }

    void aBackupThatDoesNotCompleteLeavesTheOlderFile()
    {
        // Both a cancelled backup and one whose file cannot be created must leave the existing
        // file untouched.
        Tool t;
        const QString file = path("kept.json");
        // Marker bytes, checked at the end to show that neither run replaced them.
        writeBytes(file, "older backup");

        // Passed to both runs; it answers false whatever tally and path it gets.
        const auto keepOlder = [](const BackupTally&, const QString&) { return false; };
        TestProgress cancelling = TestProgress::cancellingAt(50);
        const BackupRunResult cancelled =
            RunBackup(t.tool->window().link(), t.tool->window().registry(), t.tool->window().statusHooks(), cancelling,
                      {}, "test", file, keepOlder);
        QVERIFY(!cancelled.written());
        QCOMPARE(cancelled.message, QStringLiteral("Cancelled. Nothing was written."));
        // Exactly 50 steps: the backup takes no step after the first one for which cancel is
        // requested.
        QCOMPARE(cancelling.steps(), 50);

        TestProgress quiet;
        // The folder does not exist, so the file cannot be created.
        const QString unwritable = path("no-such-folder/backup.json");
        const BackupRunResult failed =
            RunBackup(t.tool->window().link(), t.tool->window().registry(), t.tool->window().statusHooks(), quiet, {},
                      "test", unwritable, keepOlder);
        QVERIFY(!failed.written());
        QVERIFY2(failed.message.startsWith(QStringLiteral("\"%1\": cannot be written").arg(unwritable)),
                 qPrintable(failed.message));

        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("older backup"));
    }

    void saveResultKeepsTheReportAsShown()
    {
        // The FzAq report is saved as text exactly as the window shows it.
        Tool t;
        t.tool->pressStatus();
        // Status is read first, then FzAq 4 is picked; its Save button stays hidden until a report
        // is shown.
        t.tool->pickFz(4);
        auto* save = t.tool->find<QPushButton>(QStringLiteral("cmdSaveFzConfig"));
        QVERIFY(save->isHidden());
        t.tool->click(QStringLiteral("cmdGetFzConfig"));
        QVERIFY(!save->isHidden());

        // Scripts the file dialog's answer, so Save writes report.txt in the temporary folder.
        t.files.script({path("report.txt")});
        t.tool->click(QStringLiteral("cmdSaveFzConfig"));
        QFile report(path("report.txt"));
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QByteArray saved = report.readAll();
        const QString shown = t.tool->find<QPlainTextEdit>(QStringLiteral("textFzReport"))->toPlainText();
        // The file uses CRLF line ends; with them turned into LF it matches the shown report.
        QCOMPARE(QString::fromUtf8(saved).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), shown);
        QVERIFY(saved.startsWith("FzAq#4 Active settings:\r\nDefault Timing = Default\r\nDevice  Timing  Power\r\n"
                                 "     0  2116ms  Normal\r\n"));
        // The report runs from device 0 to device 63.
        QVERIFY(saved.endsWith("    63  1066ms  Low\r\n"));

        // Hiding the report hides the Save button again.
        t.tool->click(QStringLiteral("cmdHideFzConfig"));
        QVERIFY(save->isHidden());
    }
};

// QTEST_MAIN builds the application and runs every private slot; the moc output is included
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(BackupRestoreTest)
#include "backup_restore_test.moc"
