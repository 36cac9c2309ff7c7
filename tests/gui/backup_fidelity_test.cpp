// A backup judged against the simulator's system file, not against the tool's own
// earlier output: value by value, on a clean and on a noisy line; modules the status
// query could not identify; and restores whose values do not read back as written.
#include "backup_tool.h"
#include "reply_tamper.h"
#include "system_file_expectations.h"
#include "test_files.h"
#include "tool_fixture.h"

#include "backup/backup_and_restore.h"
#include "backup/dialogs/restore_dialog.h"
#include "backup/progress.h"
#include "cli/command_line_job.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace velmar;

namespace {

// A fresh file name each time, so the question about an older file never comes up.
const ReplaceWithIncomplete keepOlderFile = [](const BackupTally&, const QString&) { return false; };

class QuietProgress final : public Progress {
public:
    void step(const QString&, int, int) override {}
    bool cancelRequested() override { return false; }
};

// Every step the run reports, as it reports it.
class RecordedProgress final : public Progress {
public:
    struct Step {
        QString what;
        int done;
        int total;
    };
    void step(const QString& what, int done, int total) override { steps.push_back({what, done, total}); }
    bool cancelRequested() override { return false; }
    std::vector<Step> steps;
};

// A Set of a track module or a write of an accessory power module, by its data values.
bool isWrite(const Bytes& frame)
{
    if (frame.size() < 4 || frame[0] != 0)
        return false;
    if (frame[1] >= 32 && frame[1] < 48)
        return frame.size() == 5 && (frame[2] & 15) == 8;
    const int command = frame[2] & ~64;
    return frame[1] >= 64 && frame[1] < 72 && (command == 32 || command == 40);
}

using Values = Bytes;

QJsonObject withChanges(const QString& systemFile, const std::function<void(QJsonObject&)>& change)
{
    QJsonObject system = ReadSourceJson(systemFile);
    change(system);
    return system;
}

// Changes the object at `list[index]` of the system file.
void changeModule(QJsonObject& system, const char* list, int index, const std::function<void(QJsonObject&)>& change)
{
    QJsonArray modules = system[QLatin1String(list)].toArray();
    QJsonObject module = modules[index].toObject();
    change(module);
    modules[index] = module;
    system[QLatin1String(list)] = modules;
}

void setSetting(QJsonObject& module, const char* key, const QJsonValue& value)
{
    QJsonObject settings = module["settings"].toObject();
    settings[QLatin1String(key)] = value;
    module["settings"] = settings;
}

} // namespace

class BackupFidelityTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void everyValueIsTheSystemFiles_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<double>("noise");
        QTest::addColumn<int>("seed");
        QTest::newRow("demo, clean line") << "systems/demo.json" << 0.0 << 0;
        QTest::newRow("classic, clean line") << "systems/classic.json" << 0.0 << 0;
        for (int seed : {1, 2, 3, 4, 5, 6, 7})
            QTest::addRow("demo, 1 %% noise, seed %d", seed) << "systems/demo.json" << 0.01 << seed;
        QTest::newRow("demo, 5 % noise, seed 11") << "systems/demo.json" << 0.05 << 11;
    }
    void everyValueIsTheSystemFiles()
    {
        QFETCH(QString, system);
        QFETCH(double, noise);
        QFETCH(int, seed);
        BackupTool backup(system);
        ToolFixture& tool = *backup.tool;
        ReplyTamper tamper;
        tamper.install(tool.system(), {});
        tool.system().setNoise(noise, static_cast<std::uint32_t>(seed));

        const QString file = path(QStringLiteral("fidelity.json"));
        QFile::remove(file);
        backup.backupTo(file);

        const QString summary = tool.messages().shown().isEmpty() ? QString() : tool.messages().shown().last().text;
        QVERIFY2(summary.contains(QStringLiteral(" 0 missing.")), qPrintable(tool.messages().texts().join('\n')));
        int compared = 0;
        const QStringList differences = BackupDifferences(readJson(file), ReadSourceJson(system), compared);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
        QVERIFY(summary.contains(QStringLiteral("%1 values read").arg(compared)));
        // The noise did strike, and no box about a reply that was then asked again.
        QCOMPARE(tamper.noiseNotes > 0, noise > 0);
        QCOMPARE(tool.messages().shown().size(), 1);
    }

    void modulesTheStatusQueryCouldNotIdentifyAreMissing_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<Values>("question"); // the status question whose every reply is damaged
        QTest::addColumn<QStringList>("named");

        QTest::newRow("newer query, an FzAq module")
            << "systems/demo.json" << Values{1, 11, 64 + 4} << QStringList{"FzAq 4"};
        QTest::newRow("newer query, a KvAx's secondary part")
            << "systems/demo.json" << Values{1, 11, 0 + 3} << QStringList{"Track 3.1"};
        QStringList allTrack;
        for (int i = 0; i < 16; ++i)
            allTrack << QStringLiteral("Track %1").arg(i);
        QTest::newRow("classic query, track presence") << "systems/classic.json" << Values{1, 3, 2} << allTrack;
        QTest::newRow("classic query, FzAq presence")
            << "systems/classic.json" << Values{1, 3, 6}
            << QStringList{"FzAq 0", "FzAq 1", "FzAq 2", "FzAq 3", "FzAq 4", "FzAq 5", "FzAq 6", "FzAq 7"};
    }
    void modulesTheStatusQueryCouldNotIdentifyAreMissing()
    {
        QFETCH(QString, system);
        QFETCH(Values, question);
        QFETCH(QStringList, named);

        ToolFixture tool(system);
        tool.selectPort();
        ReplyTamper tamper;
        tamper.install(tool.system(), [question](const Values& frame) { return frame == question; });
        RecordedProgress progress;
        const BackupRunResult result =
            RunBackup(tool.window().link(), tool.window().registry(), tool.window().statusHooks(), progress, {}, "test",
                      path("gap.json"), keepOlderFile);
        QVERIFY(result.written());
        QVERIFY(tamper.damaged > 1); // asked again before giving up
        // One count: the values the summary reads and misses are those the progress counted,
        // and the modules not identified are named beside them, in the file as well.
        QVERIFY(!progress.steps.empty());
        QVERIFY2(result.message.contains(QStringLiteral("%1 values read, %2 missing.")
                                             .arg(result.tally.read)
                                             .arg(progress.steps.back().total - result.tally.read)),
                 qPrintable(result.message));
        QVERIFY2(
            result.message.contains(QStringLiteral("Not identified by the status query: %1.").arg(named.join(", "))),
            qPrintable(result.message));
        QCOMPARE(readJson(result.path)["unidentified"].toArray().toVariantList(),
                 QVariantList(named.begin(), named.end()));
        for (const QString& name : named) {
            const QString line = name + QStringLiteral(": not identified by the status query");
            const QStringList missing = result.tally.missingLines();
            QVERIFY2(
                std::any_of(missing.begin(), missing.end(), [&line](const QString& m) { return m.startsWith(line); }),
                qPrintable(name + QStringLiteral(" not named in:\n") + missing.join('\n')));
        }

        const int status =
            RunCommandLineJob(tool.window().session(), {CommandLineJob::Kind::Backup, {path("gap-cli.json")}});
        QVERIFY(status != 0);
    }

    void aQuestionAnsweredOnTheSecondAskLeavesNothingOut()
    {
        ToolFixture tool(QStringLiteral("systems/demo.json"));
        tool.selectPort();
        ReplyTamper tamper;
        tamper.install(
            tool.system(),
            [](const Values& frame) {
                return frame == Values{1, 11, 64 + 4};
            },
            1);
        QuietProgress progress;
        const BackupRunResult result =
            RunBackup(tool.window().link(), tool.window().registry(), tool.window().statusHooks(), progress, {}, "test",
                      path("once.json"), keepOlderFile);
        QCOMPARE(tamper.damaged, 1);
        QVERIFY2(result.tally.missing.empty(), qPrintable(result.tally.missingLines().join('\n')));
        int compared = 0;
        const QStringList differences = BackupDifferences(
            readJson(path("once.json")), ReadSourceJson(QStringLiteral("systems/demo.json")), compared);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
    }

    void aValueThatDoesNotReadBackAsWrittenIsTold_data()
    {
        QTest::addColumn<QByteArray>("system");
        QTest::addColumn<QString>("told"); // a line of the summary

        const auto track0 = [](const std::function<void(QJsonObject&)>& change) {
            return QJsonDocument(withChanges(QStringLiteral("systems/demo.json"),
                                             [&change](QJsonObject& s) { changeModule(s, "trackModules", 0, change); }))
                .toJson();
        };
        const auto fzaq1 = [](const std::function<void(QJsonObject&)>& change) {
            return QJsonDocument(withChanges(QStringLiteral("systems/demo.json"),
                                             [&change](QJsonObject& s) { changeModule(s, "powerModules", 0, change); }))
                .toJson();
        };
        // The backup holds the demo's values: HFI 7 at track 0, default timing 12 at FzAq 1.
        QTest::newRow("track module ignores Sets") << track0([](QJsonObject& m) {
            m["ignoresSets"] = true;
            setSetting(m, "hfi", 1);
        }) << "wrote 7, read back 1";
        QTest::newRow("track module keeps another value") << track0([](QJsonObject& m) {
            m["storesOnSet"] = 3;
            setSetting(m, "hfi", 1);
        }) << "wrote 7, read back 3";
        QTest::newRow("FzAq ignores Sets") << fzaq1([](QJsonObject& m) {
            m["ignoresSets"] = true;
            setSetting(m, "defaultTiming", 50);
        }) << "wrote 12, read back 50";
        QTest::newRow("FzAq keeps another value") << fzaq1([](QJsonObject& m) {
            m["storesOnSet"] = 5;
            setSetting(m, "defaultTiming", 50);
        }) << "wrote 12, read back 5";
    }
    void aValueThatDoesNotReadBackAsWrittenIsTold()
    {
        QFETCH(QByteArray, system);
        QFETCH(QString, told);
        const QString file = path(QStringLiteral("layout.json"));
        BackupTool().backupTo(file);

        // In the window.
        {
            BackupTool restore(ToolFixture::fromJson(system));
            RestoreDialog* dialog = restore.openRestore(file);
            QVERIFY(dialog);
            restore.tool->click(QStringLiteral("cmdRestoreWrite"));
            const QString summary = restore.restoreSummary();
            QVERIFY2(!summary.contains(QStringLiteral(" 0 did not match")), qPrintable(summary));
            const QStringList lines = summary.split('\n');
            QVERIFY2(std::any_of(lines.begin(), lines.end(),
                                 [&told](const QString& l) {
                                     return l.startsWith(QStringLiteral("Does not match: ")) && l.endsWith(told);
                                 }),
                     qPrintable(summary));
            // The first sentence does not call it complete, and counts what the lines name.
            const auto named = std::count_if(lines.begin(), lines.end(), [](const QString& l) {
                return l.startsWith(QStringLiteral("Does not match: "));
            });
            QCOMPARE(lines.first(), QStringLiteral("Restore finished: %1 %2 not read back as written.")
                                        .arg(named)
                                        .arg(named == 1 ? QStringLiteral("value did") : QStringLiteral("values did")));
            dialog->close();
        }

        // On the command line: the exit status says it.
        auto tool = ToolFixture::fromJson(system);
        tool->selectPort();
        QCOMPARE(RunCommandLineJob(tool->window().session(), {CommandLineJob::Kind::Restore, {file}, true}), 1);
    }

    void aDamagedReplyDuringTheReadBackIsAskedAgain_data()
    {
        QTest::addColumn<Values>("damaged"); // the first data values of the frames whose replies are damaged
        QTest::addColumn<int>("times");
        QTest::newRow("track module Get, twice") << Values{0, 32 + 0} << 2;
        QTest::newRow("FzAq query, three times") << Values{0, 64 + 1} << 3;
    }
    void aDamagedReplyDuringTheReadBackIsAskedAgain()
    {
        QFETCH(Values, damaged);
        QFETCH(int, times);
        const QString file = path(QStringLiteral("readback.json"));
        BackupTool backup;
        ToolFixture& tool = *backup.tool;
        backup.backupTo(file);
        // Values that differ from the file, so a restore has to write and read them back.
        tool.system().state().track[0].active[1] = 1;
        tool.system().state().power[1].active.defaultTiming = 50;

        RestoreDialog* dialog = backup.openRestore(file);
        QVERIFY(dialog);
        ReplyTamper tamper;
        // Only reads: a Get has no value after its parameter, a query is no write.
        tamper.install(
            tool.system(),
            [damaged](const Values& f) {
                const bool read = f.size() >= 3 && f[0] == damaged[0] && f[1] == damaged[1] &&
                                  (f[1] < 64 ? f.size() == 4 : (f[2] & 63) >= 48);
                return read;
            },
            times);
        tool.messages().clear();
        tool.click(QStringLiteral("cmdRestoreWrite"));
        QCOMPARE(tamper.damaged, times);
        const QString summary = backup.restoreSummary();
        QVERIFY2(summary.startsWith(QStringLiteral("Restore complete.\n")), qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral(" 0 did not match, 0 written but not verified, 0 not written")),
                 qPrintable(summary));
        QCOMPARE(tool.system().state().track[0].active[1], std::uint8_t{7});
        QCOMPARE(tool.system().state().power[1].active.defaultTiming, std::uint8_t{12});
        dialog->close();
    }

    // A restore of many differences across a disturbed line finishes in one run: a
    // write whose frame or reply the noise struck is read back and written again.
    void aRestoreAcrossANoisyLineFinishesInOneRun_data()
    {
        QTest::addColumn<double>("noise");
        QTest::addColumn<int>("seed");
        for (int seed : {1, 2, 3})
            QTest::addRow("3 %% noise, seed %d", seed) << 0.03 << seed;
        QTest::newRow("5 % noise, seed 11") << 0.05 << 11;
    }
    void aRestoreAcrossANoisyLineFinishesInOneRun()
    {
        QFETCH(double, noise);
        QFETCH(int, seed);
        const QString file = path(QStringLiteral("noisy-restore.json"));
        QFile::remove(file);
        BackupTool backup;
        ToolFixture& tool = *backup.tool;
        backup.backupTo(file);
        // Every timing of both FzAq modules in both sets, and HFI of the Kv-E at 0, now differ.
        auto& state = tool.system().state();
        for (int address : {1, 4}) {
            for (auto* set : {&state.power[address].active, &state.power[address].permanent}) {
                for (std::uint8_t& timing : set->timing)
                    timing ^= 1;
            }
        }
        state.track[0].active[1] = 1;
        state.track[0].permanent[1] = 1;

        int disturbedWrites = 0;
        bool noiseNoted = false;
        tool.system().setLogSink([&](const sim::LogEntry& entry) {
            if (entry.kind == sim::LogEntry::Kind::Note && entry.remark.startsWith(QStringLiteral("noise: ")))
                noiseNoted = true;
            if (entry.kind != sim::LogEntry::Kind::In)
                return;
            if (noiseNoted && isWrite(DataValuesOf(entry.bytes)))
                ++disturbedWrites;
            noiseNoted = false;
        });
        tool.system().setNoise(noise, static_cast<std::uint32_t>(seed));
        RestoreDialog* dialog = backup.openRestore(file);
        QVERIFY2(dialog, qPrintable(tool.messages().texts().join('\n')));
        tool.click(QStringLiteral("cmdRestoreWrite"));
        tool.system().setNoise(0, 0);
        const QString summary = backup.restoreSummary();
        QVERIFY2(summary.startsWith(QStringLiteral("Restore complete.\n258 values written and verified, 0 did not "
                                                   "match, 0 written but not verified, 0 not written")),
                 qPrintable(summary));
        QVERIFY2(disturbedWrites > 0, "the noise struck no write");
        dialog->close();

        // The system holds what its file says again, as a backup on a clean line shows.
        const QString after = path(QStringLiteral("noisy-restore-after.json"));
        QFile::remove(after);
        backup.backupTo(after);
        int compared = 0;
        const QStringList differences =
            BackupDifferences(readJson(after), ReadSourceJson(QStringLiteral("systems/demo.json")), compared);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
    }

    // The count of a backup counts values: each value read, asked again or given up
    // advances it once, it ends at its total, and the module a step names is the one
    // whose values the count is in.
    void theCountKeepsPaceWithTheValues_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<Values>("damaged"); // a frame whose reply is damaged once; empty: none
        QTest::addColumn<double>("noise");
        QTest::newRow("clean line") << "systems/demo.json" << Values{} << 0.0;
        QTest::newRow("FzAq 1's configuration read broken off") << "systems/demo.json" << Values{0, 65, 48, 20} << 0.0;
        QTest::newRow("modules that do not answer") << "systems/faulty.json" << Values{} << 0.0;
        QTest::newRow("5 % noise") << "systems/demo.json" << Values{} << 0.05;
    }
    void theCountKeepsPaceWithTheValues()
    {
        QFETCH(QString, system);
        QFETCH(Values, damaged);
        QFETCH(double, noise);
        ToolFixture tool(system);
        tool.selectPort();
        ReplyTamper tamper;
        tamper.install(
            tool.system(), [damaged](const Values& frame) { return !damaged.empty() && frame == damaged; }, 1);
        tool.system().setNoise(noise, 11);
        RecordedProgress progress;
        const QString file = path(QStringLiteral("counted.json"));
        QFile::remove(file);
        const BackupRunResult result =
            RunBackup(tool.window().link(), tool.window().registry(), tool.window().statusHooks(), progress, {}, "test",
                      file, keepOlderFile);
        QVERIFY2(result.written(), qPrintable(result.message));
        QCOMPARE(tamper.damaged, damaged.empty() ? 0 : 1);

        // Where each module's values lie in the count, in the order they are read.
        const QJsonObject backup = readJson(file);
        std::vector<int> ends;
        for (const QJsonValue& module : backup["trackModules"].toArray()) {
            if (const auto values = static_cast<int>(module["settings"].toObject().size()) * 2; values > 0)
                ends.push_back((ends.empty() ? 0 : ends.back()) + values);
        }
        for (qsizetype i = 0; i < backup["powerModules"].toArray().size(); ++i)
            ends.push_back((ends.empty() ? 0 : ends.back()) + 2 * (1 + 2 * 64));
        QVERIFY(!progress.steps.empty());
        QCOMPARE(progress.steps.back().done, ends.back());
        QStringList modules;
        int before = 0;
        // Values come one at a time; only values given up may be counted at once.
        const auto largestStep = std::max<qsizetype>(1, result.tally.missing.size());
        for (const auto& step : progress.steps) {
            QCOMPARE(step.total, ends.back());
            QVERIFY2(step.done >= before && step.done - before <= largestStep,
                     qPrintable(QStringLiteral("%1 at %2 after %3").arg(step.what).arg(step.done).arg(before)));
            before = step.done;
            const QString module = step.what.section(QStringLiteral(": "), 0, 0);
            if (modules.isEmpty() || modules.last() != module)
                modules << module;
            const auto k = static_cast<std::size_t>(modules.size() - 1);
            QVERIFY(k < ends.size());
            const int begin = k == 0 ? 0 : ends[k - 1];
            QVERIFY2(step.done >= begin && step.done <= ends[k],
                     qPrintable(QStringLiteral("%1 at %2, its values are %3..%4")
                                    .arg(step.what)
                                    .arg(step.done)
                                    .arg(begin)
                                    .arg(ends[k])));
        }
        QCOMPARE(static_cast<std::size_t>(modules.size()), ends.size());
    }

    // The backup gives up on a module that answers none of the values asked again; one
    // that answers, falls silent for a while and answers again is asked on, and only
    // what it really did not answer is missing.
    void aModuleSilentForAWhileLeavesOnlyWhatItDidNotAnswer_data()
    {
        QTest::addColumn<int>("answeredFirst"); // requests answered before the spell, the one broken off included
        QTest::addColumn<int>("silentFor");
        QTest::addColumn<bool>("givenUp");
        QTest::newRow("answers, two silent, answers again") << 3 << 2 << false;
        QTest::newRow("answers, one silent, answers again") << 2 << 1 << false;
        QTest::newRow("silent from the first values asked again") << 0 << 3 << true;
    }
    void aModuleSilentForAWhileLeavesOnlyWhatItDidNotAnswer()
    {
        QFETCH(int, answeredFirst);
        QFETCH(int, silentFor);
        QFETCH(bool, givenUp);
        ToolFixture tool;
        tool.selectPort();
        // FzAq 1's configuration read breaks off at the timing query of device 20; from
        // that request on, the module falls silent for a while.
        sim::AnswerHabits& habits = tool.system().state().power[1].answers;
        int unansweredNotes = 0;
        bool armed = true;
        tool.system().setLogSink([&](const sim::LogEntry& entry) {
            if (entry.kind == sim::LogEntry::Kind::Note &&
                entry.remark.contains(QStringLiteral("request not answered (silent spell)")))
                ++unansweredNotes;
            if (entry.kind != sim::LogEntry::Kind::In || !armed || DataValuesOf(entry.bytes) != Values{0, 65, 48, 20})
                return;
            armed = false;
            habits.silentAfter = answeredFirst;
            habits.silentFor = silentFor;
            tool.system().faults().badCheckReplies = 1;
        });
        QuietProgress progress;
        const QString file = path(QStringLiteral("spell.json"));
        QFile::remove(file);
        const BackupRunResult result =
            RunBackup(tool.window().link(), tool.window().registry(), tool.window().statusHooks(), progress, {}, "test",
                      file, keepOlderFile);
        QVERIFY(!armed);
        QCOMPARE(unansweredNotes, silentFor);
        QCOMPARE(result.outcome, RunOutcome::Incomplete);
        QStringList missing;
        for (const MissingValue& value : result.tally.missing)
            missing << value.text();
        for (const QString& line : missing)
            QVERIFY2(line.startsWith(QStringLiteral("FzAq 1 (active) ")), qPrintable(line));
        if (givenUp)
            QVERIFY2(missing.size() > silentFor, qPrintable(missing.join('\n')));
        else
            QCOMPARE(missing.size(), silentFor);
        QVERIFY2(result.message.contains(QStringLiteral(", %1 missing.").arg(missing.size())),
                 qPrintable(result.message));
        // Everything else is what the system file says.
        int compared = 0;
        const QStringList differences =
            BackupDifferences(readJson(file), ReadSourceJson(QStringLiteral("systems/demo.json")), compared);
        QCOMPARE(differences.size(), missing.size());
    }
};

QTEST_MAIN(BackupFidelityTest)
#include "backup_fidelity_test.moc"
