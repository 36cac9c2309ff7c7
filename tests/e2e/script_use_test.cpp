// The command line as a script uses it, against velmar-sim on a pseudo-terminal: what
// a nightly job finds on its two streams, values set by the names the page shows, a
// backup through a pipe, a file from another system, and the hold the stop bit leaves.
#include "sim_process.h"
#include "test_files.h"
#include "tool_process.h"

#include "link/protocol.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reads the whole file as UTF-8, or gives an empty string when it cannot be opened, so a missing
// log reads as a log with no frames.
QString logText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The header byte of every frame the simulator logged as received.
std::vector<int> receivedHeaders(const QString& log)
{
    // Log lines have the form "time in  2A 81 …": the time, the direction, then the bytes in hex,
    // and only the first byte of each received line is kept.
    std::vector<int> headers;
    for (const QString& line : logText(log).split(QLatin1Char('\n'))) {
        // SkipEmptyParts absorbs the two spaces the log writes after "in", so the first byte is
        // always field 2.
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Needing three fields skips blank lines and any line without a byte, and only "in" lines
        // count, so the simulator's own "out" replies are ignored.
        if (fields.size() >= 3 && fields[1] == QLatin1String("in"))
            headers.push_back(fields[2].toInt(nullptr, 16));
    }
    return headers;
}

// Tested against the header byte: "2A" parses as 42, and 42 & 0x20 is nonzero, so that frame
// carries the stop bit.
constexpr int kStopBit = 0x20;

} // namespace

class ScriptUseTest : public QObject {
    Q_OBJECT
private:
    // Owns a running simulator and the path of its frame log; the unique_ptr makes it movable but
    // not copyable, so tests borrow demo_ by reference.
    struct Sim {
        std::unique_ptr<SimProcess> process;
        QString log;
    };

    QTemporaryDir dir_;
    // Started once and shared, so rows that use it run against whatever earlier rows left behind.
    Sim demo_; // for the tests that only read, or write what no other test reads

    // A simulator of its own, so what a test writes no other test reads.
    Sim startSimulator(const QString& system = QStringLiteral("systems/demo.json"))
    {
        // Static, so every simulator of the run gets a fresh log name: demo_ gets sim1.log, the
        // next sim2.log, and no two logs mix.
        static int count = 0;
        const QString log = dir_.filePath(QStringLiteral("sim%1.log").arg(++count));
        // The system file is named relative to the source folder, so callers pass paths such as
        // "systems/faulty.json".
        auto process = std::make_unique<SimProcess>(QStringLiteral(VELMAR_SIM_BINARY),
                                                    QStringList{QStringLiteral("--system"),
                                                                QStringLiteral(VELMAR_SOURCE_DIR "/") + system,
                                                                QStringLiteral("--log"), log});
        return {std::move(process), log};
    }

    // Puts "--port 1=<device>" before the caller's arguments, so every call talks to the given
    // simulator; input, when given, is the tool's standard input.
    static ProgramRun runTool(const Sim& sim, const QStringList& arguments, const QByteArray& input = {})
    {
        return RunWithoutDisplay(
            QStringLiteral(VELMAR_TOOL_BINARY),
            QStringList{QStringLiteral("--port"), QStringLiteral("1=") + sim.process->device()} + arguments, {}, input);
    }

    // Without a port, for actions such as --diff that only read files.
    static ProgramRun runTool(const QStringList& arguments)
    {
        return RunWithoutDisplay(QStringLiteral(VELMAR_TOOL_BINARY), arguments);
    }

    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void initTestCase()
    {
        // If this check fails, Qt runs none of the test functions, since they all either use demo_
        // or need a simulator binary that starts.
        demo_ = startSimulator();
        QVERIFY2(demo_.process->started(), qPrintable(demo_.process->error()));
    }
    // Ends the shared simulator once every test has run.
    void cleanupTestCase() { demo_.process.reset(); }

    // Every frame carries the stop bit unless --run is given, and the system follows the
    // stop bit of the last frame: a run without --run leaves the layout on hold.
    void theStopBitHoldsTheLayoutUntilARunReleasesIt_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("stopBit");
        // With no options the tool must report "Hold" and every frame must carry the stop bit;
        // with --run it reports "OK" and no frame carries it.
        QTest::newRow("as the window starts") << QStringList{} << "Hold" << true;
        QTest::newRow("--run") << QStringList{"--run"} << "OK" << false;
    }
    void theStopBitHoldsTheLayoutUntilARunReleasesIt()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, status);
        QFETCH(bool, stopBit);
        // A simulator of its own, so its log holds only this run's frames and the check over every
        // header is not spoiled by another test.
        const Sim sim = startSimulator();
        QVERIFY2(sim.process->started(), qPrintable(sim.process->error()));
        const ProgramRun run =
            runTool(sim, QStringList{QStringLiteral("--status"), QStringLiteral("--json")} + options);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
        QCOMPARE(json[QStringLiteral("system")][QStringLiteral("status")].toString(), status);
        const std::vector<int> headers = receivedHeaders(sim.log);
        // More than ten frames, so an empty or unreadable log cannot pass the loop below without
        // checking anything.
        QVERIFY(headers.size() > 10);
        for (int header : headers)
            QCOMPARE((header & kStopBit) != 0, stopBit);
    }

    // No window showed the interface page's boxes: the file says the bits are not
    // known, this tool reads such a file, and a restore never writes them.
    void aBackupWithoutAWindowClaimsNoInterfaceBits()
    {
        const Sim sim = startSimulator();
        QVERIFY2(sim.process->started(), qPrintable(sim.process->error()));
        const QString file = path(QStringLiteral("bits.json"));
        const ProgramRun backup = runTool(sim, {QStringLiteral("--backup"), file});
        QVERIFY2(backup.exitCode == 0, qPrintable(backup.err));
        // The interface part of the backup: the test needs a "missing" text starting "not known"
        // and readFromModule false.
        const QJsonObject interface = readJson(file)[QStringLiteral("interface")].toObject();
        QVERIFY2(interface[QStringLiteral("missing")].toString().startsWith(QStringLiteral("not known")),
                 qPrintable(QJsonDocument(interface).toJson()));
        QCOMPARE(interface[QStringLiteral("readFromModule")], QJsonValue(false));

        // Counting the frames logged so far limits the check below to the frames the restore sent.
        const std::size_t before = ReceivedFramesInLog(sim.log).size();
        const ProgramRun restore =
            runTool(sim, {QStringLiteral("--restore"), file, QStringLiteral("--yes"), QStringLiteral("--all")});
        QVERIFY2(restore.exitCode == 0, qPrintable(restore.err));
        const auto frames = ReceivedFramesInLog(sim.log);
        // More than 100 new frames shows the restore really wrote the file's values, so the
        // absence of interface writes is not just an empty restore.
        QVERIFY(frames.size() > before + 100); // every value of the file was written
        for (std::size_t i = before; i < frames.size(); ++i) {
            const auto& values = frames[i];
            // A frame counts as an interface write only if it is addressed with kToInterface and
            // its second value is kWriteOptions, kWriteConfiguration or the command after it;
            // frames with fewer than two values always pass.
            QVERIFY2(values.size() < 2 || values[0] != velmar::kToInterface ||
                         (values[1] != velmar::kWriteOptions && values[1] != velmar::kWriteConfiguration &&
                          values[1] != velmar::kWriteConfiguration + 1),
                     "an interface bit was written");
        }
    }

    // A nightly job mails what it prints: with --quiet an action that went well prints
    // its result and nothing on standard error; what goes wrong is still said.
    void quietLeavesResultsAndErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("errors");
        QTest::newRow("status") << QStringList{"--status"} << 0 << false;
        QTest::newRow("get") << QStringList{"--get", "0", "hfi"} << 0 << false;
        QTest::newRow("set") << QStringList{"--set", "0", "dcShift", "6"} << 0 << false;
        QTest::newRow("report") << QStringList{"--report", "1"} << 0 << false;
        // This row writes quiet.json into the temporary folder, and the next two rows read it, so
        // they depend on the order of the rows.
        QTest::newRow("backup") << QStringList{"--backup", "quiet.json"} << 0 << false;
        QTest::newRow("restore, nothing differs") << QStringList{"--restore", "quiet.json"} << 0 << false;
        QTest::newRow("diff, the same") << QStringList{"--diff", "quiet.json", "quiet.json"} << 0 << false;
        // Errors are expected here: exit 2 for an address with no module, exit 1 for a value the
        // module does not confirm.
        QTest::newRow("a module not there") << QStringList{"--get", "7", "hfi"} << 2 << true;
        QTest::newRow("a setting that does not verify") << QStringList{"--set", "5", "loopCurrentB", "40"} << 1 << true;
    }
    void quietLeavesResultsAndErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(bool, errors);
        // The shared simulator: the set row writes dcShift 6, which no other test reads back.
        const Sim& sim = demo_;
        // Any ".json" argument is moved into the temporary folder, so "quiet.json" is the same
        // file in all three rows.
        for (QString& argument : arguments) {
            if (argument.endsWith(QLatin1String(".json")))
                argument = path(argument);
        }
        // The same action is run twice, without and with --quiet, and the two outputs are
        // compared.
        const ProgramRun talkative = runTool(sim, arguments);
        const ProgramRun quiet = runTool(sim, arguments + QStringList{QStringLiteral("--quiet")});
        QCOMPARE(talkative.exitCode, exitCode);
        QCOMPARE(quiet.exitCode, exitCode);
        // --quiet may not change standard output, only what goes to standard error.
        QCOMPARE(quiet.out, talkative.out);
        // Every row must print something on standard error without --quiet, or the comparison
        // would prove nothing.
        QVERIFY2(!talkative.err.isEmpty(), "the row shows nothing that --quiet could leave out");
        if (!errors) {
            QCOMPARE(quiet.err, QString());
            return;
        }
        QVERIFY2(!quiet.err.isEmpty(), qPrintable(talkative.err));
        // With errors, each quiet line must also appear in the talkative output and must not be a
        // progress line such as ": 3 of 40, ".
        for (const QString& line : quiet.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            QVERIFY2(talkative.err.contains(line) &&
                         !line.contains(QRegularExpression(QStringLiteral(": \\d+ of \\d+, "))),
                     qPrintable(line));
    }

    // One JSON object per --get, with what a script needs to know the value by.
    void getPrintsOneJsonObject_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QJsonObject>("expected");
        // The expected values come from the simulator's own system file, so the rows follow any
        // change to demo.json.
        const QJsonObject demo = readJson(QStringLiteral(VELMAR_SOURCE_DIR "/systems/demo.json"));
        const QJsonArray tracks = demo[QStringLiteral("trackModules")].toArray();
        // The first power module, whose permanent timing list gives the third row's value.
        const QJsonObject power = demo[QStringLiteral("powerModules")].toArray()[0].toObject();
        QTest::newRow("Kv-E") << QStringList{"0", "hfi"}
                              << QJsonObject{{"module", "0"},
                                             {"setting", "hfi"},
                                             {"set", "active"},
                                             {"value", tracks[0][QStringLiteral("settings")][QStringLiteral("hfi")]},
                                             {"caption", "HFI-level"}};
        // Address 3 is reported as module "3.0", and its value comes from the second track module
        // of the file.
        QTest::newRow("KvAx primary part")
            << QStringList{"3", "dcShift"}
            << QJsonObject{{"module", "3.0"},
                           {"setting", "dcShift"},
                           {"set", "active"},
                           {"value", tracks[1][QStringLiteral("settings")][QStringLiteral("dcShift")]},
                           {"caption", "DC-Shift"}};
        QTest::newRow("FzAq, permanent")
            << QStringList{"fz1", "timing.2", "--permanent"}
            << QJsonObject{{"module", "fz1"},
                           {"setting", "timing.2"},
                           {"set", "permanent"},
                           {"value", power[QStringLiteral("permanentSettings")][QStringLiteral("timing")][2]},
                           {"caption", "Device 2 Time (1/60 s)"}};
    }
    void getPrintsOneJsonObject()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QJsonObject, expected);
        const Sim& sim = demo_;
        const ProgramRun run = runTool(sim, QStringList{QStringLiteral("--get")} + arguments + QStringList{"--json"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // Exactly one newline, and it is the last character: the whole object is on one line.
        QVERIFY2(run.out.endsWith(QLatin1Char('\n')) && run.out.count(QLatin1Char('\n')) == 1, qPrintable(run.out));
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
        // On a parse failure the message from QJsonParseError is shown.
        QVERIFY2(document.isObject(), qPrintable(error.errorString()));
        QCOMPARE(document.object(), expected);
    }

    // An option setting by the caption of its button, in any case, as well as by number.
    void aValueByTheNameThePageShows_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("parameter");
        QTest::addColumn<int>("value");
        // Names match in any case: "slow" and "FAST" both work, and each row gives the parameter
        // number and value the simulator must log.
        QTest::newRow("OCD mode Slow") << "ocdMode"
                                       << "slow" << 10 << 2;
        QTest::newRow("OCD mode Fast") << "ocdMode"
                                       << "FAST" << 10 << 0;
        QTest::newRow("power control Single") << "powerControl"
                                              << "Single" << 12 << 0;
        QTest::newRow("master/slave Auto") << "masterSlave"
                                           << "auto" << 11 << 0;
    }
    void aValueByTheNameThePageShows()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(int, parameter);
        QFETCH(int, value);
        // A simulator of its own, since the set changes a track value that other tests read.
        const Sim sim = startSimulator();
        QVERIFY2(sim.process->started(), qPrintable(sim.process->error()));
        const ProgramRun set = runTool(sim, {QStringLiteral("--set"), QStringLiteral("0"), key, name});
        QVERIFY2(set.exitCode == 0, qPrintable(set.err));
        // The simulator notes each accepted write; for "slow" the log must hold " note track 0:
        // active parameter 10 := 2".
        QVERIFY2(logText(sim.log).contains(
                     QStringLiteral(" note track 0: active parameter %1 := %2\n").arg(parameter).arg(value)),
                 qPrintable(set.err));
        const ProgramRun get = runTool(sim, {QStringLiteral("--get"), QStringLiteral("0"), key});
        // --get answers with the number, not the name: "ocdMode 2" after setting "slow".
        QCOMPARE(get.out, QStringLiteral("%1 %2\n").arg(key).arg(value));
    }

    // "-" is standard output for --backup and standard input for --restore.
    void aBackupGoesThroughAPipe()
    {
        const Sim sim = startSimulator();
        QVERIFY2(sim.process->started(), qPrintable(sim.process->error()));
        const QString file = path(QStringLiteral("piped.json"));
        // A backup to a file first, to compare with the one through the pipe.
        QVERIFY(runTool(sim, {QStringLiteral("--backup"), file}).exitCode == 0);
        const ProgramRun piped = runTool(sim, {QStringLiteral("--backup"), QStringLiteral("-")});
        QVERIFY2(piped.exitCode == 0, qPrintable(piped.err));
        QJsonObject fromPipe = QJsonDocument::fromJson(piped.out.toUtf8()).object();
        const QJsonObject fromFile = readJson(file);
        QVERIFY(fromFile.contains(QStringLiteral("trackModules")));
        // Every field except "created" must be the same in both backups; "created" is the only one
        // allowed to differ between the two runs.
        for (const QString& field : fromFile.keys()) {
            if (field != QLatin1String("created"))
                QCOMPARE(fromPipe[field], fromFile[field]);
        }
        // Same keys in both, so the piped backup has no field the file lacks.
        QCOMPARE(fromPipe.keys(), fromFile.keys());
        // "-" must not have been taken as a file name in the working folder.
        QVERIFY(!QFile::exists(QStringLiteral("-")));

        // The same backup with one value changed, read from standard input.
        QJsonArray tracks = fromPipe[QStringLiteral("trackModules")].toArray();
        QJsonObject kvE = tracks[0].toObject();
        QJsonObject settings = kvE[QStringLiteral("settings")].toObject();
        // Both the active and the permanent dcShift become 6, so the restore has something to
        // write.
        settings[QStringLiteral("dcShift")] = QJsonObject{{"active", 6}, {"permanent", 6}};
        kvE[QStringLiteral("settings")] = settings;
        tracks[0] = kvE;
        fromPipe[QStringLiteral("trackModules")] = tracks;
        const ProgramRun restore =
            runTool(sim, {QStringLiteral("--restore"), QStringLiteral("-"), QStringLiteral("--yes")},
                    QJsonDocument(fromPipe).toJson());
        QVERIFY2(restore.exitCode == 0, qPrintable(restore.err));
        // The report on standard error must give a count of 2, the two values changed above.
        QVERIFY2(restore.err.contains(QStringLiteral("2 of ")), qPrintable(restore.err));
        // The permanent write must reach the module: the simulator logs parameter 8 of track 0 set
        // to 6.
        QVERIFY(logText(sim.log).contains(QStringLiteral(" note track 0: permanent parameter 8 := 6\n")));
    }

    void standardInputIsRefusedBeyondItsBound_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("said");
        QTest::newRow("more than 16 MiB")
            << QByteArray(16 * 1024 * 1024 + 1, ' ') << "standard input: cannot be read: it holds more than 16 MiB";
        // "{}" is valid JSON but not a backup, so the refusal names the missing "format".
        QTest::newRow("no backup") << QByteArray("{}") << "standard input: format: missing";
        // Empty input is not JSON at all; only the start of that message is checked.
        QTest::newRow("nothing") << QByteArray() << "standard input: not JSON (";
    }
    void standardInputIsRefusedBeyondItsBound()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, said);
        // The shared simulator is enough, since every row must be refused before anything is
        // written.
        const Sim& sim = demo_;
        const std::size_t before = ReceivedFramesInLog(sim.log).size();
        const ProgramRun run =
            runTool(sim, {QStringLiteral("--restore"), QStringLiteral("-"), QStringLiteral("--yes")}, input);
        // Exit 2 for each refusal.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        // No new frame in the log: the input is refused before the tool sends anything.
        QCOMPARE(ReceivedFramesInLog(sim.log).size(), before);
    }

    // --strict turns the warning about a file from another system into a refusal, and
    // refuses a file without a licence, which cannot show that it is from this one.
    void aFileOfAnotherSystem_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("strict");
        QTest::addColumn<QString>("said");
        const QString other = QStringLiteral("This file comes from another system");
        // A licence of 43 stands for a file from another system; the warning text is the same with
        // and without --strict.
        QTest::newRow("licence, strict") << "licence" << QJsonValue(43) << true << other;
        QTest::newRow("model, strict") << "interfaceModel" << QJsonValue("Wb-E") << true << other;
        QTest::newRow("licence, warned only") << "licence" << QJsonValue(43) << false << other;
        // QJsonValue() is a null, so the file's licence becomes null, and --strict refuses it with
        // its own message.
        QTest::newRow("no licence, strict") << "licence" << QJsonValue() << true
                                            << "Nothing was written: --strict refuses a file that holds no licence.";
    }
    void aFileOfAnotherSystem()
    {
        QFETCH(QString, field);
        QFETCH(QJsonValue, value);
        QFETCH(bool, strict);
        QFETCH(QString, said);
        const Sim sim = startSimulator();
        QVERIFY2(sim.process->started(), qPrintable(sim.process->error()));
        const QString file = path(QStringLiteral("other.json"));
        // A backup of this very simulator, so only the field changed below marks it as foreign.
        QVERIFY(runTool(sim, {QStringLiteral("--backup"), file}).exitCode == 0);
        QJsonObject backup = readJson(file);
        QJsonObject system = backup[QStringLiteral("system")].toObject();
        system[field] = value;
        backup[QStringLiteral("system")] = system;
        QJsonArray tracks = backup[QStringLiteral("trackModules")].toArray();
        QJsonObject kvE = tracks[0].toObject();
        QJsonObject settings = kvE[QStringLiteral("settings")].toObject();
        // Setting hfi to 2 gives the restore one visible write: the simulator then logs "active
        // parameter 1 := 2" for track 0.
        settings[QStringLiteral("hfi")] = QJsonObject{{"active", 2}, {"permanent", 2}};
        kvE[QStringLiteral("settings")] = settings;
        tracks[0] = kvE;
        backup[QStringLiteral("trackModules")] = tracks;
        writeJson(file, backup);

        QStringList arguments{QStringLiteral("--restore"), file, QStringLiteral("--yes")};
        if (strict)
            arguments << QStringLiteral("--strict");
        const ProgramRun run = runTool(sim, arguments);
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        // Whether the hfi write reached the simulator: only without --strict may it appear.
        const bool written = logText(sim.log).contains(QStringLiteral(" note track 0: active parameter 1 := 2\n"));
        QCOMPARE(written, !strict);
        // Refused under --strict with exit 2; with only a warning the restore goes on and ends
        // with 0.
        QCOMPARE(run.exitCode, strict ? 2 : 0);
        if (strict)
            QCOMPARE(run.out, QString());
    }

    // A system with silent and garbling modules: each fault told once, with the
    // exchange it struck, and the missing values counted in groups that add up.
    void aFaultySystemIsToldInAFewLines()
    {
        // The faulty system has modules that stay silent and modules that garble their replies.
        const Sim sim = startSimulator(QStringLiteral("systems/faulty.json"));
        QVERIFY2(sim.process->started(), qPrintable(sim.process->error()));
        // The backup goes to the temporary folder, not to the system file of the same name in the
        // source folder.
        const ProgramRun run = runTool(sim, {QStringLiteral("--backup"), path(QStringLiteral("faulty.json"))});
        // Exit 1: the backup is made, but with values missing.
        QCOMPARE(run.exitCode, 1);
        const QStringList lines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Fewer than 40 lines, so faults are grouped rather than printed once for each value.
        QVERIFY2(lines.size() < 40, qPrintable(run.err));
        // The fault is told once, with the exchange it struck (module, setting, active set) and
        // the check that failed.
        QVERIFY2(run.err.contains(QStringLiteral(
                     "Geen antwoord van Velmar (Empty frame after Get HFI-level · Kv-E 2 · active; failed: bad check")),
                 qPrintable(run.err));
        // A grouped line gives a count, as in "velmarconfig: missing: FzAq 3 (active): 129 values:
        // ".
        static const QRegularExpression group(QStringLiteral("^velmarconfig: missing: [^:]+: (\\d+) values: "));
        // The closing summary, where the second number is the total of missing values.
        static const QRegularExpression summary(QStringLiteral("(\\d+) values read, (\\d+) missing\\."));
        int told = 0;
        int grouped = 0;
        for (const QString& line : lines) {
            // A module the status query could not identify has no count of values to miss.
            if (!line.startsWith(QStringLiteral("velmarconfig: missing: ")) ||
                line.endsWith(QStringLiteral("not identified by the status query; none of its settings were read")))
                continue;
            const auto match = group.match(line);
            // A missing line without a count stands for one value, so a grouped line with 129 adds
            // 129 and a single line adds 1.
            told += match.hasMatch() ? match.captured(1).toInt() : 1;
            grouped += match.hasMatch() ? 1 : 0;
        }
        const auto counted = summary.match(run.err);
        QVERIFY2(counted.hasMatch(), qPrintable(run.err));
        // The counts across the lines must add up to the summary's missing total.
        QCOMPARE(told, counted.captured(2).toInt());
        // At least one line must be a group, or the grouping itself would go untested.
        QVERIFY(grouped > 0);
        QVERIFY2(run.err.contains(QStringLiteral("missing: FzAq 3 (active): 129 values: ")), qPrintable(run.err));
    }

    // Two files that differ only in a module one of them lacks differ.
    void aModuleInOneFileOnlyIsADifference()
    {
        const Sim sim = startSimulator();
        QVERIFY2(sim.process->started(), qPrintable(sim.process->error()));
        const QString whole = path(QStringLiteral("whole.json"));
        const QString lacking = path(QStringLiteral("lacking.json"));
        QVERIFY(runTool(sim, {QStringLiteral("--backup"), whole}).exitCode == 0);
        QJsonObject backup = readJson(whole);
        QJsonArray powers = backup[QStringLiteral("powerModules")].toArray();
        // The second power module must be at address 4 before it is removed, so the expected "FzAq
        // 4" below refers to that module.
        QCOMPARE(powers[1][QStringLiteral("address")].toInt(), 4);
        powers.removeAt(1);
        backup[QStringLiteral("powerModules")] = powers;
        writeJson(lacking, backup);

        // --diff reads only files, so no port is given; A is the first file named and B the
        // second.
        const ProgramRun aFirst = runTool({QStringLiteral("--diff"), whole, lacking});
        // Exit 1 means the files differ.
        QCOMPARE(aFirst.exitCode, 1);
        // Each difference is one line: the module, a tab, then which file holds it alone.
        QCOMPARE(aFirst.out, QStringLiteral("FzAq 4\tonly in A\n"));
        const ProgramRun bFirst = runTool({QStringLiteral("--diff"), lacking, whole});
        QCOMPARE(bFirst.exitCode, 1);
        QCOMPARE(bFirst.out, QStringLiteral("FzAq 4\tonly in B\n"));
    }
};

QTEST_MAIN(ScriptUseTest)
#include "script_use_test.moc"
