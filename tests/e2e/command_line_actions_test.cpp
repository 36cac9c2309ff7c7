// The actions without a window as a script runs them against velmar-sim on a
// pseudo-terminal: what they print is checked against the simulator's system file,
// the window's own texts and the simulator's frame log.
#include "sim_process.h"
#include "test_files.h"
#include "tool_fixture.h"
#include "tool_process.h"

#include "cli/command_line_actions.h"
#include "link/version_rules.h"

#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>

namespace {

// Gives a module's version as --status --json is expected to print it. A missing "version" and a
// zero both read as 0 through toInt, and both give a null JSON value. Any other number is worded
// by VersionText.
QJsonValue versionOf(const QJsonObject& module)
{
    const int version = module[QStringLiteral("version")].toInt();
    return version == 0 ? QJsonValue() : QJsonValue(velmar::VersionText(version));
}

// The type in a system file may be a name or an index into codes. For example, 1 gives "KvAx", and
// 7 falls outside the list and gives "Unknown". A missing type reads as 0 and so gives "Kv-E".
// Only in the classic view is "Nebo-r" listed as "KvRd", whether it came as a name or as index 2.
QString trackKind(const QJsonValue& type, bool classic)
{
    static const QStringList codes{QStringLiteral("Kv-E"), QStringLiteral("KvAx"), QStringLiteral("Nebo-r")};
    const QString name = type.isString() ? type.toString() : codes.value(type.toInt(), QStringLiteral("Unknown"));
    return classic && name == QLatin1String("Nebo-r") ? QStringLiteral("KvRd") : name;
}

// The state as the windows word it: idle first, then the fault or hold flag.
QString stateOf(const QJsonObject& module, const char* flag, bool classic)
{
    // In the classic view only the flag counts, so an idle module with no fault is "OK". Otherwise
    // idle wins over the flag. A set flag then gives "Fault" when it is the "fault" flag and
    // "Hold" for any other flag name. For example, a newer-view power module with idle false and
    // hold true becomes "Hold".
    const bool flagged = module[QLatin1String(flag)].toBool();
    if (classic)
        return flagged ? QStringLiteral("Fault") : QStringLiteral("OK");
    if (module[QStringLiteral("idle")].toBool())
        return QStringLiteral("Idle");
    return flagged ? QLatin1String(flag) == QLatin1String("fault") ? QStringLiteral("Fault") : QStringLiteral("Hold")
                   : QStringLiteral("Active");
}

// Builds one expected entry with exactly these seven keys. The later QCOMPARE of whole arrays
// fails if the tool adds, drops or renames any of them.
QJsonObject listed(const QString& name, const QString& family, int address, int part, const QString& kind,
                   const QString& state, const QJsonValue& version)
{
    return {{QStringLiteral("module"), name},     {QStringLiteral("family"), family},
            {QStringLiteral("address"), address}, {QStringLiteral("part"), part},
            {QStringLiteral("kind"), kind},       {QStringLiteral("state"), state},
            {QStringLiteral("version"), version}};
}

// What --status --json must list for a system file, in the tool's order.
QJsonArray expectedModules(const QJsonObject& system, bool classic)
{
    // Entries are gathered unsorted in file order and sorted once at the end, so the order of the
    // system file's arrays does not matter.
    std::vector<QJsonObject> modules;
    for (const QJsonValue& value : system[QStringLiteral("trackModules")].toArray()) {
        const QJsonObject module = value.toObject();
        const int address = module[QStringLiteral("address")].toInt();
        const QString kind = trackKind(module[QStringLiteral("type")], classic);
        // Only a KvAx has two parts, and only it gets a part suffix. Address 3 is listed as "3.0"
        // and its secondary as "3.1", while a Kv-E at 3 is plain "3".
        const bool twoParts = kind == QLatin1String("KvAx");
        modules.push_back(listed(twoParts ? QStringLiteral("%1.0").arg(address) : QString::number(address),
                                 QStringLiteral("track"), address, 0, kind, stateOf(module, "fault", classic),
                                 classic ? QJsonValue() : versionOf(module)));
        // A secondary is listed only for a KvAx whose file entry holds "secondary". Its state and
        // version always use the newer wording, even in the classic view.
        if (twoParts && module.contains(QStringLiteral("secondary"))) {
            const QJsonObject secondary = module[QStringLiteral("secondary")].toObject();
            modules.push_back(listed(QStringLiteral("%1.1").arg(address), QStringLiteral("track"), address, 1, kind,
                                     stateOf(secondary, "fault", false), versionOf(secondary)));
        }
    }
    for (const QJsonValue& value : system[QStringLiteral("powerModules")].toArray()) {
        const QJsonObject module = value.toObject();
        const int address = module[QStringLiteral("address")].toInt();
        // Power modules are named "fz" plus the address, for example "fz4". Their state comes from
        // the "hold" flag, not "fault".
        modules.push_back(listed(QStringLiteral("fz%1").arg(address), QStringLiteral("fzaq"), address, 0,
                                 QStringLiteral("FzAq"), stateOf(module, "hold", classic),
                                 classic ? QJsonValue() : versionOf(module)));
    }
    // Gy modules are expected only in the newer view. Their state is just Idle or Active, with no
    // flag.
    if (!classic) {
        for (const QJsonValue& value : system[QStringLiteral("gyModules")].toArray()) {
            const QJsonObject module = value.toObject();
            const int address = module[QStringLiteral("address")].toInt();
            modules.push_back(
                listed(QStringLiteral("gy%1").arg(address), QStringLiteral("gy"), address, 0, QStringLiteral("Gy"),
                       module[QStringLiteral("idle")].toBool() ? QStringLiteral("Idle") : QStringLiteral("Active"),
                       versionOf(module)));
        }
    }
    // Sorts the entries into the tool's order: family by its place in familyOrder, then address,
    // then part. For example, track 9 comes before fz1 because its family index is 0 against 1,
    // and 3.0 comes before 3.1.
    const QStringList familyOrder{QStringLiteral("track"), QStringLiteral("fzaq"), QStringLiteral("gy")};
    std::sort(modules.begin(), modules.end(), [&](const QJsonObject& a, const QJsonObject& b) {
        // The tuple compares field by field, so the address matters only between entries of one
        // family, and the part only at one address.
        auto key = [&](const QJsonObject& m) {
            return std::tuple(familyOrder.indexOf(m[QStringLiteral("family")].toString()),
                              m[QStringLiteral("address")].toInt(), m[QStringLiteral("part")].toInt());
        };
        return key(a) < key(b);
    });
    // Copied into a QJsonArray so it can be compared directly with the array parsed from the
    // tool's output.
    QJsonArray array;
    for (const QJsonObject& module : modules)
        array.append(module);
    return array;
}

} // namespace

// Runs the tool's command-line actions as separate processes against velmar-sim. One shared
// simulator runs demo.json for the tests that only read. Tests that change settings, or need
// another system file, start their own simulator so the shared one keeps its values.
class CommandLineActionsTest : public QObject {
    Q_OBJECT
private:
    // Holds the frame logs, backups and other files the tests write; it is removed with the test
    // object.
    QTemporaryDir dir_;
    // The shared simulator, started in initTestCase and released in cleanupTestCase.
    std::unique_ptr<SimProcess> sim_;
    // The shared simulator's frame log. Tests read how many frames it holds before and after a run
    // to tell whether the tool sent anything.
    QString simLog_;

    // The system file is taken relative to the source tree. Each frame the simulator receives goes
    // to the log file.
    static std::unique_ptr<SimProcess> startSimulator(const QString& system, const QString& log)
    {
        return std::make_unique<SimProcess>(QStringLiteral(VELMAR_SIM_BINARY),
                                            QStringList{QStringLiteral("--system"),
                                                        QStringLiteral(VELMAR_SOURCE_DIR "/") + system,
                                                        QStringLiteral("--log"), log});
    }

    // Prepends --port 1=<device> so that the tool's port 1 is the simulator's pseudo-terminal; the
    // arguments follow unchanged.
    static ProgramRun runTool(const SimProcess& sim, const QStringList& arguments)
    {
        return RunWithoutDisplay(QStringLiteral(VELMAR_TOOL_BINARY),
                                 QStringList{QStringLiteral("--port"), QStringLiteral("1=") + sim.device()} +
                                     arguments);
    }

private slots:
    // Starts the shared simulator and checks that its log can be read at all. The later checks
    // that a refused run added no frames would pass vacuously if reading the log always gave
    // nothing.
    void initTestCase()
    {
        // The log path must be known before the simulator starts, because it is passed on its
        // command line.
        simLog_ = dir_.filePath(QStringLiteral("demo.log"));
        sim_ = startSimulator(QStringLiteral("systems/demo.json"), simLog_);
        QVERIFY2(sim_->started(), qPrintable(sim_->error()));
        // The frame log is read right: a status query shows in it.
        QCOMPARE(runTool(*sim_, {QStringLiteral("--status")}).exitCode, 0);
        // A status query must have left frames in the log; an empty result means the log is not
        // being read.
        QVERIFY(!ReceivedFramesInLog(simLog_).empty());
    }

    // Each row names a system file and whether the tool shows it in the classic view.
    void statusListsWhatTheSystemFileHolds_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<bool>("classic");
        QTest::newRow("newer view") << "systems/demo.json" << false;
        QTest::newRow("classic view") << "systems/classic.json" << true;
    }
    // Starts its own simulator per row, because the system file differs. It checks the JSON status
    // field by field against that same file, then the text status line by line.
    void statusListsWhatTheSystemFileHolds()
    {
        QFETCH(QString, system);
        QFETCH(bool, classic);
        const auto sim = startSimulator(system, dir_.filePath(QStringLiteral("status.log")));
        QVERIFY2(sim->started(), qPrintable(sim->error()));
        // The expected values are read from the very file the simulator loaded, so a change to the
        // file changes both sides.
        const QJsonObject file = readJson(QStringLiteral(VELMAR_SOURCE_DIR "/") + system);
        const QJsonObject interface = file[QStringLiteral("interface")].toObject();

        const ProgramRun json = runTool(*sim, {QStringLiteral("--status"), QStringLiteral("--json")});
        QVERIFY2(json.exitCode == 0, qPrintable(json.err));
        // Output that is not a JSON object parses to an empty object, and the comparisons below
        // then fail.
        const QJsonObject status = QJsonDocument::fromJson(json.out.toUtf8()).object();
        QCOMPARE(status[QStringLiteral("formatVersion")].toInt(), 1);
        QCOMPARE(status[QStringLiteral("view")].toString(),
                 classic ? QStringLiteral("classic") : QStringLiteral("newer"));
        const QJsonObject systemLine = status[QStringLiteral("system")].toObject();
        // Every frame the tool sends carries the stop bit ("Stop" is ticked), so an OK system is on hold.
        QCOMPARE(systemLine[QStringLiteral("status")].toString(), QStringLiteral("Hold"));
        QCOMPARE(systemLine[QStringLiteral("interfaceModel")].toString(),
                 interface[QStringLiteral("model")].toString());
        QCOMPARE(systemLine[QStringLiteral("interfaceVersion")].toString(),
                 velmar::VersionText(interface[QStringLiteral("systemVersion")].toInt()));
        QCOMPARE(systemLine[QStringLiteral("protocolVersion")].toString(),
                 velmar::VersionText(interface[QStringLiteral("protocolVersion")].toInt()));
        QCOMPARE(systemLine[QStringLiteral("licence")].toInt(), interface[QStringLiteral("licence")].toInt());
        // remainingCapacity is checked only in the classic view.
        if (classic)
            QCOMPARE(systemLine[QStringLiteral("remainingCapacity")].toInt(),
                     interface[QStringLiteral("remainingCapacity")].toInt());
        // Compares the whole module list, including its order, against what expectedModules
        // derives.
        QCOMPARE(status[QStringLiteral("modules")].toArray(), expectedModules(file, classic));
        QVERIFY(status[QStringLiteral("unanswered")].toArray().isEmpty());

        // The text: the system line, a header and a line per module, the columns aligned.
        const ProgramRun text = runTool(*sim, {QStringLiteral("--status")});
        QVERIFY2(text.exitCode == 0, qPrintable(text.err));
        // SkipEmptyParts drops the empty piece after the final newline, so only real lines are
        // counted.
        const QStringList lines = text.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // One system line, one header, then one line per module. For example, five expected
        // modules make seven lines.
        QCOMPARE(lines.size(), expectedModules(file, classic).size() + 2);
        QVERIFY2(lines[0].contains(QStringLiteral("licence %1").arg(interface[QStringLiteral("licence")].toInt())),
                 qPrintable(lines[0]));
        // The header's "State" column sets where every module's state must begin, which checks
        // that the columns line up.
        const qsizetype stateColumn = lines[1].indexOf(QStringLiteral("State"));
        for (qsizetype i = 2; i < lines.size(); ++i) {
            // expectedModules is rebuilt on each pass; line i corresponds to expected entry i - 2
            // because two lines come before the modules.
            const QJsonObject module = expectedModules(file, classic)[i - 2].toObject();
            QVERIFY2(lines[i].startsWith(module[QStringLiteral("module")].toString() + QLatin1Char(' ')),
                     qPrintable(lines[i]));
            // Takes the text from the state column up to the next space, so a state that starts
            // one column off does not match.
            QCOMPARE(lines[i].mid(stateColumn).section(QLatin1Char(' '), 0, 0),
                     module[QStringLiteral("state")].toString());
        }
    }

    // The actions start no window system at all: on a platform that does not exist,
    // where the window could not start, each of them still runs.
    void theActionsNeedNoWindowSystem_data()
    {
        // Each row gives the arguments, the exit code expected and a text that must appear on
        // stdout or stderr.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        QTest::newRow("status") << QStringList{"--status"} << 0 << "Wb-L 1.01 A, licence 42";
        QTest::newRow("get") << QStringList{"--get", "3", "dcShift"} << 0 << "dcShift ";
        QTest::newRow("help") << QStringList{"--help"} << 0 << "--port <N=DEVICE>";
        // A mistyped option must still be refused with exit code 2 without any window system.
        QTest::newRow("mistyped") << QStringList{"--bogus"} << 2 << "Unknown option 'bogus'";
    }
    void theActionsNeedNoWindowSystem()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        // Points Qt at a platform plugin that does not exist. An action that started the window
        // system would fail there instead of printing its result.
        const ProgramRun run =
            RunWithoutDisplay(QStringLiteral(VELMAR_TOOL_BINARY),
                              QStringList{QStringLiteral("--port"), QStringLiteral("1=") + sim_->device()} + arguments,
                              {}, {}, {QStringLiteral("QT_QPA_PLATFORM=no-such-window-system")});
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2((run.out + run.err).contains(said), qPrintable(run.out + run.err));
        // Any message mentioning the platform, in any case, counts as a sign that the window
        // system was tried.
        QVERIFY2(!run.err.contains(QStringLiteral("platform"), Qt::CaseInsensitive), qPrintable(run.err));
    }

    void aSystemThatDoesNotAnswerExitsOne()
    {
        // A simulator of its own, started with --silent so that the status query gets no answer;
        // the shared one must keep answering.
        const auto sim = std::make_unique<SimProcess>(
            QStringLiteral(VELMAR_SIM_BINARY),
            QStringList{QStringLiteral("--system"), QStringLiteral(VELMAR_SOURCE_DIR "/systems/demo.json"),
                        QStringLiteral("--silent"), QStringLiteral("1000")});
        QVERIFY2(sim->started(), qPrintable(sim->error()));
        const ProgramRun run = runTool(*sim, {QStringLiteral("--status")});
        // A missing answer exits with code 1, distinct from the 2 used for bad arguments.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("The interface module did not answer the status query.")),
                 qPrintable(run.err));
        // Which question went unanswered, as the Traffic window would word it.
        QVERIFY2(run.err.contains(QStringLiteral("Geen antwoord van Velmar (Ask protocol version; failed: no reply")),
                 qPrintable(run.err));
        // Nothing may reach stdout when the query failed, so a script reading stdout gets no
        // partial result.
        QCOMPARE(run.out, QString());
    }

    // One row reads an FzAq's active values and the other its permanent ones.
    void reportEqualsTheResultBox_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<bool>("permanent");
        QTest::newRow("FzAq 1, active") << 1 << false;
        QTest::newRow("FzAq 4, permanent") << 4 << true;
    }
    // The command line's --report output must equal, byte for byte, what the window's result box
    // holds after the same query through ToolFixture.
    void reportEqualsTheResultBox()
    {
        QFETCH(int, address);
        QFETCH(bool, permanent);
        QStringList arguments{QStringLiteral("--report"), QString::number(address)};
        if (permanent)
            arguments << QStringLiteral("--permanent");
        const ProgramRun run = runTool(*sim_, arguments);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));

        // The window must know the modules before an FzAq can be picked.
        ToolFixture tool;
        tool.registerModules();
        tool.pickFz(address);
        // Ticking "chkFzperm" is the window's counterpart of --permanent.
        if (permanent)
            tool.check({QStringLiteral("chkFzperm")});
        tool.click(QStringLiteral("cmdGetFzConfig"));
        // As "Save Result…" writes the box: lines ending in CR LF.
        QString box = tool.find<QPlainTextEdit>(QStringLiteral("textFzReport"))->toPlainText();
        // Line ends are normalised in two steps: every CR is dropped, then every LF becomes CR LF.
        // For example, "a\r\nb\n" becomes "a\nb\n" and then "a\r\nb\r\n".
        box.remove(QLatin1Char('\r'));
        box.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        // More than 64 lines guards against two empty or truncated results passing as equal.
        QVERIFY(box.count(QStringLiteral("\r\n")) > 64);
        QCOMPARE(run.out, box);
    }

    // Under QProcess, stderr is not a terminal, so progress must be a few whole lines rather than
    // a line redrawn in place.
    void progressIsAFewPlainLinesWhenNotATerminal()
    {
        const ProgramRun run = runTool(*sim_, {QStringLiteral("--backup"), dir_.filePath(QStringLiteral("p.json"))});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // Counts lines that begin like "velmarconfig: 12 of 40, ". MultilineOption lets ^ match at
        // the start of every line.
        static const QRegularExpression progressLine(QStringLiteral("^velmarconfig: \\d+ of \\d+, "),
                                                     QRegularExpression::MultilineOption);
        // The bound of 2 to 10 lines allows a handful per task but rejects a line per value.
        const qsizetype lines = run.err.count(progressLine);
        // The status query's 40 questions and the backup's 600 values, a line a quarter each.
        QVERIFY2(lines >= 2 && lines <= 10, qPrintable(run.err));
        // A carriage return would mean progress is being overwritten in place, which only suits a
        // terminal.
        QVERIFY(!run.err.contains(QLatin1Char('\r')));
    }

    void setChangesTheModuleAndGetReadsItBack_data()
    {
        // The note is matched in the simulator's log after " note ", so it must be worded exactly
        // as the simulator logs the change.
        QTest::addColumn<QStringList>("arguments"); // MODULE SETTING VALUE [--permanent]
        QTest::addColumn<QString>("note");          // what the simulator did
        QTest::newRow("DC shift") << QStringList{"3", "dcShift", "6"} << "track 3: active parameter 8 := 6";
        QTest::newRow("secondary part") << QStringList{"3.1", "alarmOnDelay", "5"}
                                        << "track 3.1: active parameter 3 := 5";
        QTest::newRow("permanent HFI") << QStringList{"0", "hfi", "12", "--permanent"}
                                       << "track 0: permanent parameter 1 := 12";
        QTest::newRow("PWM multiplier") << QStringList{"9", "pwmMultiplier", "32"}
                                        << "track 9: active parameter 9 := 32";
        QTest::newRow("FzAq device power")
            << QStringList{"fz4", "power.5", "2", "--permanent"} << "power 4: permanent power of device 5 := 2";
        QTest::newRow("FzAq default timing")
            << QStringList{"fz1", "defaultTiming", "30"} << "power 1: active default timing := 30";
    }
    // Each row runs on its own simulator with a fresh log, so the note found belongs to this row
    // and the shared simulator keeps its values. The Set must report ": verified.", the simulator
    // must log the change, and --get must print it back.
    void setChangesTheModuleAndGetReadsItBack()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, note);
        const QString log = dir_.filePath(QStringLiteral("set.log"));
        // Removed first, because every row uses the same log name and an older row's note would
        // otherwise still be found.
        QFile::remove(log);
        const auto sim = startSimulator(QStringLiteral("systems/demo.json"), log);
        QVERIFY2(sim->started(), qPrintable(sim->error()));
        const QString key = arguments[1];
        const QString value = arguments[2];
        // --get asks for the same module and setting. --permanent is carried over so that the
        // read-back targets the same set of values the Set wrote.
        QStringList get{QStringLiteral("--get"), arguments[0], key};
        if (arguments.contains(QStringLiteral("--permanent")))
            get << QStringLiteral("--permanent");

        const ProgramRun set = runTool(*sim, QStringList{QStringLiteral("--set")} + arguments);
        QVERIFY2(set.exitCode == 0, qPrintable(set.err));
        QVERIFY2(set.err.contains(QStringLiteral(": verified.")), qPrintable(set.err));
        QFile simLog(log);
        QVERIFY(simLog.open(QIODevice::ReadOnly));
        QVERIFY2(QString::fromUtf8(simLog.readAll()).contains(QStringLiteral(" note ") + note), qPrintable(set.err));

        const ProgramRun read = runTool(*sim, get);
        QVERIFY2(read.exitCode == 0, qPrintable(read.err));
        // The read-back is "key value" and a newline. For example, the DC shift row expects
        // "dcShift 6\n".
        QCOMPARE(read.out, QStringLiteral("%1 %2\n").arg(key, value));
    }

    // The page reads nothing of a Nebo-r: a Set there cannot be verified.
    void aSetThatCannotBeReadBackIsNotVerified()
    {
        // Module 5 in demo.json is the Nebo-r the comment above refers to. The write happens, but
        // with nothing to read back the run ends with code 1, not 0.
        const auto sim = startSimulator(QStringLiteral("systems/demo.json"), dir_.filePath(QStringLiteral("nebo.log")));
        QVERIFY2(sim->started(), qPrintable(sim->error()));
        const ProgramRun run = runTool(
            *sim, {QStringLiteral("--set"), QStringLiteral("5"), QStringLiteral("loopCurrentB"), QStringLiteral("40")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("wrote 40")) && run.err.contains(QStringLiteral("not verified")),
                 qPrintable(run.err));
    }

    // Only the status query tells that the module at 3 is a KvAx, whose master/slave
    // mode the page only reads: no setting frame goes out.
    void aSettingTheKindLacksIsRefusedAfterTheStatusQuery()
    {
        // Uses the shared log, counting frames from this point so that earlier tests' frames are
        // ignored.
        const std::size_t framesBefore = ReceivedFramesInLog(simLog_).size();
        const ProgramRun run = runTool(
            *sim_, {QStringLiteral("--set"), QStringLiteral("3"), QStringLiteral("masterSlave"), QStringLiteral("1")});
        // Exit code 2 marks a refused argument, even though it is refused only after the status
        // query.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(
            run.err.contains(QStringLiteral("Track 3 (KvAx) has no Set for masterSlave on the page; it sets: hfi")),
            qPrintable(run.err));
        const auto frames = ReceivedFramesInLog(simLog_);
        // More frames than before shows that the status query really went out, so the refusal came
        // after it.
        QVERIFY(frames.size() > framesBefore);
        for (std::size_t i = framesBefore; i < frames.size(); ++i) {
            const auto& values = frames[i];
            // Only frames with at least two values, a first value of 0 and 32 in the top three
            // bits of the second count as forbidden. For example, {0, 0x25} fails, because 0x25 &
            // 0xE0 is 0x20.
            QVERIFY2(values.size() < 2 || values[0] != 0 || (values[1] & 0xE0) != 32, "a track-module frame was sent");
        }
    }

    // Uses its own simulator, so the permanent change does not reach the shared one. Backup, Set,
    // backup again, then --diff must list only that one setting.
    void diffListsExactlyTheSettingThatWasSet()
    {
        const auto sim = startSimulator(QStringLiteral("systems/demo.json"), dir_.filePath(QStringLiteral("diff.log")));
        QVERIFY2(sim->started(), qPrintable(sim->error()));
        const QString before = dir_.filePath(QStringLiteral("before.json"));
        const QString after = dir_.filePath(QStringLiteral("after.json"));
        QCOMPARE(runTool(*sim, {QStringLiteral("--backup"), before}).exitCode, 0);
        // demo.json: the KvAx at 3 has DC shift 5 in both sets.
        QCOMPARE(runTool(*sim, {QStringLiteral("--set"), QStringLiteral("3"), QStringLiteral("dcShift"),
                                QStringLiteral("2"), QStringLiteral("--permanent")})
                     .exitCode,
                 0);
        QCOMPARE(runTool(*sim, {QStringLiteral("--backup"), after}).exitCode, 0);
        const ProgramRun diff =
            RunWithoutDisplay(QStringLiteral(VELMAR_TOOL_BINARY), {QStringLiteral("--diff"), before, after});
        // Exit code 1 means the files differ; the test that follows expects 0 when they do not.
        QCOMPARE(diff.exitCode, 1);
        // One tab-separated line: module and kind, setting caption, which set, then the first
        // file's value and the second's.
        QCOMPARE(diff.out, QStringLiteral("Track 3.0 (KvAx)\tDC-Shift\tpermanent\tA 5\tB 2\n"));
    }

    // Two backups of the unchanged shared simulator must match, and a backup must also match
    // itself. Both cases give exit code 0 and empty output.
    void diffOfABackupAgainstItselfIsEmpty()
    {
        const QString first = dir_.filePath(QStringLiteral("first.json"));
        const QString second = dir_.filePath(QStringLiteral("second.json"));
        QCOMPARE(runTool(*sim_, {QStringLiteral("--backup"), first}).exitCode, 0);
        QCOMPARE(runTool(*sim_, {QStringLiteral("--backup"), second}).exitCode, 0);
        for (const QString& other : {first, second}) {
            const ProgramRun same =
                RunWithoutDisplay(QStringLiteral(VELMAR_TOOL_BINARY), {QStringLiteral("--diff"), first, other});
            QVERIFY2(same.exitCode == 0, qPrintable(same.err));
            QCOMPARE(same.out, QString());
        }
    }

    // The refused file is named whether it comes first or second. That shows the error names the
    // broken file, not simply the first argument.
    void diffNamesTheFileItRefuses()
    {
        const QString good = dir_.filePath(QStringLiteral("good.json"));
        QCOMPARE(runTool(*sim_, {QStringLiteral("--backup"), good}).exitCode, 0);
        const QString broken = dir_.filePath(QStringLiteral("broken.json"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Valid JSON with another "format", so the refusal comes from the content check rather
        // than from a parse error.
        file.write("{\"format\": \"something else\"}");
        file.close();
        for (const QStringList& files : {QStringList{good, broken}, QStringList{broken, good}}) {
            const ProgramRun run =
                RunWithoutDisplay(QStringLiteral(VELMAR_TOOL_BINARY), QStringList{QStringLiteral("--diff")} + files);
            QCOMPARE(run.exitCode, 2);
            // The path in quotes followed by ": " is how the message must point at the broken
            // file.
            QVERIFY2(run.err.contains(QStringLiteral("\"%1\": ").arg(broken)), qPrintable(run.err));
            QCOMPARE(run.out, QString());
        }
    }

    // Each row gives the arguments, whether --port is prepended, and a part of the message
    // expected on stderr. Only the "missing port" row leaves out --port.
    void badArgumentsAreRefusedBeforeAnythingIsSent_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("withPort");
        QTest::addColumn<QString>("said");
        QTest::newRow("report of no FzAq address")
            << QStringList{"--report", "9"} << true << "--report 9: expected an FzAq module 0..7";
        QTest::newRow("report of a track module")
            << QStringList{"--report", "3.1"} << true << "--report 3.1: expected an FzAq module 0..7";
        QTest::newRow("two actions") << QStringList{"--status", "--report", "1"} << true
                                     << "give only one of --status, --report";
        QTest::newRow("an option of another action")
            << QStringList{"--status", "--yes"} << true << "--yes does not go with --status";
        QTest::newRow("unknown option") << QStringList{"--status", "--colour"} << true << "Unknown option 'colour'";
        QTest::newRow("one file to compare") << QStringList{"--diff", "a.json"} << true << "--diff compares two files";
        QTest::newRow("unknown module") << QStringList{"--get", "16", "hfi"} << true
                                        << "module \"16\": expected a track module 0..15";
        QTest::newRow("unknown setting") << QStringList{"--get", "3", "hfiLevel"} << true
                                         << "3 has no setting \"hfiLevel\"; a track module's settings are hfi, ";
        QTest::newRow("track setting of an FzAq") << QStringList{"--set", "fz4", "hfi", "3"} << true
                                                  << "fz4 has no setting \"hfi\"; an FzAq module has defaultTiming";
        QTest::newRow("setting a KvAx part lacks") << QStringList{"--set", "3.1", "powerControl", "1"} << true
                                                   << "Track 3.1 (KvAx) has no Set for powerControl on the page";
        QTest::newRow("value out of range") << QStringList{"--set", "3", "hfi", "16"} << true
                                            << "\"16\" is not a value the page can set; it takes 0..15";
        QTest::newRow("no such option value")
            << QStringList{"--set", "0", "pwmMultiplier", "3"} << true << "it takes 2, 4, 8, 16, 32";
        QTest::newRow("FzAq power out of range")
            << QStringList{"--set", "fz4", "power.5", "4"} << true << "it takes 0..3";
        QTest::newRow("FzAq device 64") << QStringList{"--get", "fz4", "timing.64"} << true
                                        << "fz4 has no setting \"timing.64\"";
        QTest::newRow("set without a value")
            << QStringList{"--set", "3", "hfi"} << true << "--set takes a module, a setting and a value";
        QTest::newRow("mistyped port") << QStringList{"--port", "17=/dev/null", "--status"} << true
                                       << "--port 17=/dev/null: port numbers run from 1 to 16";
        QTest::newRow("watch's pace without --watch")
            << QStringList{"--status", "--interval", "5"} << true << "--interval does not go with --status";
        QTest::newRow("watch asking too often")
            << QStringList{"--watch", "--interval", "0.01"} << true << "--interval 0.01: expected seconds 0.1..86400";
        QTest::newRow("modules never, or a pace") << QStringList{"--watch", "--modules-every", "-1"} << true
                                                  << "--modules-every -1: expected seconds 0.1..86400, or 0 for never";
        QTest::newRow("an action's option alone") << QStringList{"--json"} << true << "give one of --backup";
        QTest::newRow("unknown option") << QStringList{"--bogus", "--status"} << true << "Unknown option 'bogus'";
        QTest::newRow("missing port") << QStringList{"--status"} << false << "No serial device is known as port 1.";
        // Values are plain decimal numbers; a negative one is a value, not an option.
        QTest::newRow("negative value") << QStringList{"--set", "0", "hfi", "-1"} << true
                                        << "Track 0 hfi: \"-1\" is not a value the page can set";
        QTest::newRow("value with a space")
            << QStringList{"--set", "0", "hfi", " 5"} << true << "Track 0 hfi: \" 5\" is not a value the page can set";
        QTest::newRow("value with a plus")
            << QStringList{"--set", "0", "hfi", "+5"} << true << "Track 0 hfi: \"+5\" is not a value the page can set";
        QTest::newRow("empty value") << QStringList{"--set", "0", "hfi", ""} << true
                                     << "Track 0 hfi: \"\" is not a value the page can set";
        QTest::newRow("no button of that caption")
            << QStringList{"--set", "0", "ocdMode", "medium"} << true << "it takes 0, 1, 2, or Fast, Moderate, Slow";
        QTest::newRow("report with a plus") << QStringList{"--report", "+1"} << true << "--report +1: expected";
        QTest::newRow("port given twice")
            << QStringList{"--port", "1=/dev/null", "--status"} << true << "--port 1=/dev/null: port 1 is given twice";
        QTest::newRow("all without yes") << QStringList{"--restore", "a.json", "--all"} << true
                                         << "--all says which values --yes writes; without --yes nothing is written";
        QTest::newRow("strict without a restore")
            << QStringList{"--status", "--strict"} << true << "--strict does not go with --status";
        // More operands than the action takes.
        QTest::newRow("three files to compare")
            << QStringList{"--diff", "a.json", "b.json", "c.json"} << true << "--diff compares two files";
        QTest::newRow("status and an operand") << QStringList{"--status", "x"} << true << "unexpected argument \"x\"";
        QTest::newRow("backup and an operand")
            << QStringList{"--backup", "a.json", "b.json"} << true << "unexpected argument \"b.json\"";
        QTest::newRow("restore and an operand")
            << QStringList{"--restore", "a.json", "b.json", "--yes"} << true << "unexpected argument \"b.json\"";
        QTest::newRow("report and an operand")
            << QStringList{"--report", "1", "2"} << true << "unexpected argument \"2\"";
        QTest::newRow("get and an operand")
            << QStringList{"--get", "0", "hfi", "3"} << true << "--get takes a module and a setting";
        QTest::newRow("set and an operand")
            << QStringList{"--set", "0", "hfi", "3", "4"} << true << "--set takes a module, a setting and a value";
    }
    // Every row must exit with code 2, give its message, print nothing on stdout and add no frame
    // to the shared simulator's log. The last check shows the arguments were refused before the
    // port was used.
    void badArgumentsAreRefusedBeforeAnythingIsSent()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, withPort);
        QFETCH(QString, said);
        const std::size_t framesBefore = ReceivedFramesInLog(simLog_).size();
        const ProgramRun run =
            withPort ? runTool(*sim_, arguments) : RunWithoutDisplay(QStringLiteral(VELMAR_TOOL_BINARY), arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        QCOMPARE(run.out, QString());
        QCOMPARE(ReceivedFramesInLog(simLog_).size(), framesBefore);
    }

    // Every action against every option that some other action takes and it does not:
    // the rows come from the table of actions, so a new action or option is tried at once.
    void anOptionTheActionDoesNotTakeIsRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("said");
        // The options that take a value, with one they accept.
        const std::map<QString, QString> values{{QStringLiteral("interval"), QStringLiteral("2")},
                                                {QStringLiteral("modules-every"), QStringLiteral("60")},
                                                {QStringLiteral("file"), QStringLiteral("layout.json")}};
        // What each action takes, as the manual page documents it: written here, not read
        // from the action table, so that an option slipped into a row is caught.
        const std::map<QString, QStringList> takes{
            {QStringLiteral("backup"), {QStringLiteral("run"), QStringLiteral("quiet")}},
            {QStringLiteral("restore"),
             {QStringLiteral("yes"), QStringLiteral("all"), QStringLiteral("strict"), QStringLiteral("run"),
              QStringLiteral("quiet")}},
            {QStringLiteral("status"), {QStringLiteral("json"), QStringLiteral("run"), QStringLiteral("quiet")}},
            {QStringLiteral("get"),
             {QStringLiteral("json"), QStringLiteral("permanent"), QStringLiteral("file"), QStringLiteral("run"),
              QStringLiteral("quiet")}},
            {QStringLiteral("set"),
             {QStringLiteral("permanent"), QStringLiteral("file"), QStringLiteral("run"), QStringLiteral("quiet")}},
            {QStringLiteral("report"), {QStringLiteral("permanent"), QStringLiteral("run"), QStringLiteral("quiet")}},
            {QStringLiteral("diff"), {QStringLiteral("quiet")}},
            {QStringLiteral("watch"),
             {QStringLiteral("json"), QStringLiteral("interval"), QStringLiteral("modules-every"),
              QStringLiteral("run"), QStringLiteral("quiet")}},
        };
        // The union of every option some action takes, each listed once, in the order the map
        // yields its actions.
        QStringList companions;
        for (const auto& [action, options] : takes) {
            for (const QString& option : options) {
                if (!companions.contains(option))
                    companions << option;
            }
        }
        // Walks the tool's own action table. An action that takes has no entry for fails this data
        // function instead of going untested.
        for (const velmar::CommandLineAction& action : velmar::CommandLineActions()) {
            const QString name = QStringLiteral("--") + QLatin1String(action.name);
            const auto taken = takes.find(QLatin1String(action.name));
            QVERIFY2(taken != takes.end(), qPrintable(name + QStringLiteral(" is missing from this test's list")));
            // The command gets one "1" per operand, plus one more when the action has a valueName,
            // because the loop then starts at -1. For example, two operands with a valueName give
            // three "1"s.
            QStringList command{name};
            // Operands of the right number, so that only the option is wrong.
            for (int operand = action.valueName ? -1 : 0; operand < action.operands; ++operand)
                command << QStringLiteral("1");
            // Every companion option this action does not take becomes a row. Options that need a
            // value get one they accept, so only the pairing is wrong. For --status, which takes
            // no operand, --interval gives "--status --interval 2" and expects "--interval does
            // not go with --status".
            for (const QString& option : companions) {
                if (taken->second.contains(option))
                    continue;
                QStringList arguments = command;
                arguments << QStringLiteral("--") + option;
                if (const auto value = values.find(option); value != values.end())
                    arguments << value->second;
                QTest::newRow(qPrintable(QStringLiteral("%1 --%2").arg(name, option)))
                    << arguments << QStringLiteral("--%1 does not go with %2").arg(option, name);
            }
        }
    }
    // Stderr must be exactly the one refusal line, prefixed with "velmarconfig: ". The exit code
    // must be 2, stdout must be empty, and the shared log must have gained no frame.
    void anOptionTheActionDoesNotTakeIsRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        const std::size_t framesBefore = ReceivedFramesInLog(simLog_).size();
        const ProgramRun run = runTool(*sim_, arguments);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.err.trimmed(), QStringLiteral("velmarconfig: ") + said);
        QCOMPARE(run.out, QString());
        QCOMPARE(ReceivedFramesInLog(simLog_).size(), framesBefore);
    }

    // Releases the shared simulator after the last test function runs.
    void cleanupTestCase() { sim_.reset(); }
};

// Creates the application object and runs the private slots as test functions, each _data function
// feeding rows to its test. The moc include supplies the code Q_OBJECT needs.
QTEST_MAIN(CommandLineActionsTest)
#include "command_line_actions_test.moc"
