// --set, --status, --backup, --restore and --report run in-process on the simulator,
// with the fake clock: what the exit status and the words on standard error say when a
// module keeps another value, when a write or its reply is lost on the line, when a
// status question stays unanswered, when the adapter goes away in the middle of a
// read and when replies arrive damaged. Judged by the simulator's state and the frames
// it saw.
#include "reply_tamper.h"
#include "stream_capture.h"
#include "system_file_expectations.h"
#include "test_files.h"
#include "tool_fixture.h"

#include "cli/command_line_job.h"
#include "link/ask_again.h"

#include "basics/quoted_text.h"
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace velmar;

namespace {

using Values = Bytes;

// systems/demo.json with the fields `habit` added to one module of the list `list`.
QByteArray demoWith(const char* list, int index, const QJsonObject& habit)
{
    QJsonObject system = ReadSourceJson(QStringLiteral("systems/demo.json"));
    QJsonArray modules = system[QLatin1String(list)].toArray();
    QJsonObject module = modules[index].toObject();
    for (auto it = habit.begin(); it != habit.end(); ++it)
        module[it.key()] = it.value();
    modules[index] = module;
    system[QLatin1String(list)] = modules;
    return QJsonDocument(system).toJson();
}

struct CommandRun {
    int status = -1;
    QString out;
    QString err;
};

CommandRun run(ToolFixture& tool, const CommandLineJob& job)
{
    StreamCapture out(stdout);
    StreamCapture err(stderr);
    tool.selectPort();
    const int status = RunCommandLineJob(tool.window().session(), job);
    return {status, out.text(), err.text()};
}

CommandLineJob setJob(const QString& module, const QString& key, int value)
{
    return {CommandLineJob::Kind::Set, {module, key, QString::number(value)}};
}

// demo.json: the Kv-E at 0 holds HFI 7 (active); FzAq 1 a default timing of 12.
struct SetTarget {
    QString module;
    QString key;
    const char* list;
    int index; // into the system file's list
};
const SetTarget kTrack0Hfi{QStringLiteral("0"), QStringLiteral("hfi"), "trackModules", 0};
const SetTarget kFz1DefaultTiming{QStringLiteral("fz1"), QStringLiteral("defaultTiming"), "powerModules", 0};

bool isTrack(const SetTarget& target)
{
    return target.list == kTrack0Hfi.list;
}

// The value the module holds now, in the simulator.
int heldNow(ToolFixture& tool, const SetTarget& target)
{
    return isTrack(target) ? tool.system().state().track[0].active[1]
                           : tool.system().state().power[1].active.defaultTiming;
}

sim::SetHabits& setHabitsOf(ToolFixture& tool, const SetTarget& target)
{
    return isTrack(target) ? tool.system().state().track[0].sets : tool.system().state().power[1].sets;
}

// The target's Set frames, as the simulator received them.
bool isWriteOf(const Values& frame, const SetTarget& target)
{
    if (isTrack(target))
        return frame.size() == 5 && frame[0] == 0 && frame[1] == 32 && frame[2] == 8 && frame[3] == 1;
    return frame.size() == 4 && frame[0] == 0 && frame[1] == 65 && frame[2] == 32;
}

// The adapter goes away as the simulator is about to hear its `frames`-th frame.
void pullOutAtFrame(ToolFixture& tool, int frames)
{
    auto heard = std::make_shared<int>(0);
    tool.system().setLogSink([&tool, heard, frames](const sim::LogEntry& entry) {
        if (entry.kind == sim::LogEntry::Kind::In && ++*heard == frames - 1)
            tool.port().pullOutAtNextWrite();
    });
}

// The highest count the progress lines on standard error ("velmarconfig: 150 of 600,
// …") showed for a count of `total`.
int highestCount(const QString& err, int total)
{
    static const QRegularExpression line(QStringLiteral("^velmarconfig: (\\d+) of (\\d+), "),
                                         QRegularExpression::MultilineOption);
    int highest = -1;
    for (auto it = line.globalMatch(err); it.hasNext();) {
        const auto match = it.next();
        if (match.captured(2).toInt() == total)
            highest = std::max(highest, match.captured(1).toInt());
    }
    return highest;
}

} // namespace

class CommandLineOutcomesTest : public QObject {
    Q_OBJECT
private slots:
    // Only the value read back verifies a Set: a module that keeps another one is told.
    void aSetIsVerifiedByTheValueReadBack_data()
    {
        QTest::addColumn<QString>("target"); // "track" or "fzaq"
        QTest::addColumn<QJsonObject>("habit");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        QTest::newRow("track module takes it")
            << "track" << QJsonObject{} << 5 << 0 << "wrote 5, read back 5: verified.";
        QTest::newRow("track module ignores Sets")
            << "track" << QJsonObject{{"ignoresSets", true}} << 5 << 1 << "wrote 5, read back 7: not verified.";
        QTest::newRow("track module keeps another value")
            << "track" << QJsonObject{{"storesOnSet", 3}} << 5 << 1 << "wrote 5, read back 3: not verified.";
        QTest::newRow("FzAq takes it") << "fzaq" << QJsonObject{} << 30 << 0 << "wrote 30, read back 30: verified.";
        QTest::newRow("FzAq ignores Sets")
            << "fzaq" << QJsonObject{{"ignoresSets", true}} << 30 << 1 << "wrote 30, read back 12: not verified.";
        QTest::newRow("FzAq keeps another value")
            << "fzaq" << QJsonObject{{"storesOnSet", 5}} << 30 << 1 << "wrote 30, read back 5: not verified.";
    }
    void aSetIsVerifiedByTheValueReadBack()
    {
        QFETCH(QString, target);
        QFETCH(QJsonObject, habit);
        QFETCH(int, value);
        QFETCH(int, status);
        QFETCH(QString, said);
        const SetTarget& set = target == QLatin1String("track") ? kTrack0Hfi : kFz1DefaultTiming;
        auto tool = ToolFixture::fromJson(demoWith(set.list, set.index, habit));
        int writes = 0;
        tool->system().setLogSink([&](const sim::LogEntry& entry) {
            writes += entry.kind == sim::LogEntry::Kind::In && isWriteOf(DataValuesOf(entry.bytes), set);
        });
        const CommandRun result = run(*tool, setJob(set.module, set.key, value));
        QVERIFY2(result.err.contains(said), qPrintable(result.err));
        QCOMPARE(result.status, status);
        // A write the module heard is not sent again: what reads back is what it keeps.
        QCOMPARE(writes, 1);
        // What was read is the result, whatever it is.
        QCOMPARE(result.out, QStringLiteral("%1 %2\n").arg(set.key).arg(heldNow(*tool, set)));
    }

    // A write whose reply is lost may have reached the module or not: it is read back,
    // and written again, a bounded number of times, only when it did not take.
    void aSetWhoseWriteIsLostIsReadBackAndWrittenAgain_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("frameLost"); // the module never heard the write, not only its reply was lost
        QTest::addColumn<int>("times");      // how many writes in a row are lost
        QTest::addColumn<int>("writes");     // Set frames the simulator saw
        QTest::addColumn<int>("status");
        for (const char* target : {"track", "fzaq"}) {
            QTest::addRow("%s: the reply to the write is lost", target) << target << false << 1 << 1 << 0;
            QTest::addRow("%s: the write is lost", target) << target << true << 1 << 2 << 0;
            QTest::addRow("%s: three writes are lost", target) << target << true << 3 << 4 << 0;
            QTest::addRow("%s: every write is lost", target) << target << true << 100 << 4 << 1;
        }
    }
    void aSetWhoseWriteIsLostIsReadBackAndWrittenAgain()
    {
        QFETCH(QString, target);
        QFETCH(bool, frameLost);
        QFETCH(int, times);
        QFETCH(int, writes);
        QFETCH(int, status);
        const SetTarget& set = target == QLatin1String("track") ? kTrack0Hfi : kFz1DefaultTiming;
        ToolFixture tool;
        const int before = heldNow(tool, set);
        const int value = before + 1;
        sim::SetHabits& habits = setHabitsOf(tool, set);
        int seen = 0;
        // A lost write: the module does not take it, and its reply is damaged; it hears
        // the next frame as usual.
        tool.system().setLogSink([&](const sim::LogEntry& entry) {
            if (entry.kind != sim::LogEntry::Kind::In)
                return;
            habits.ignored = false;
            if (!isWriteOf(DataValuesOf(entry.bytes), set) || ++seen > times)
                return;
            habits.ignored = frameLost;
            tool.system().faults().badCheckReplies = 1;
        });

        const CommandRun result = run(tool, setJob(set.module, set.key, value));
        QCOMPARE(seen, writes);
        QCOMPARE(heldNow(tool, set), status == 0 ? value : before);
        QVERIFY2(result.err.contains(status == 0 ? QStringLiteral("read back %1: verified.").arg(value)
                                                 : QStringLiteral("read back %1: not verified.").arg(before)),
                 qPrintable(result.err));
        QCOMPARE(result.status, status);
        // The lost writes are in the message log, not in a box.
        QVERIFY2(tool.messages().shown().isEmpty(), qPrintable(tool.messages().texts().join('\n')));
    }

    // --status reads only: a question without a valid answer after the retries is a
    // result that is not whole.
    void statusSaysWhoDidNotAnswer_data()
    {
        QTest::addColumn<int>("damaged"); // replies to FzAq 4's question that are damaged; -1: every one
        QTest::addColumn<int>("status");
        QTest::newRow("answered when asked again") << 1 << 0;
        QTest::newRow("answered at the last time asked") << kReadRetries << 0;
        QTest::newRow("never answered") << -1 << 1;
    }
    void statusSaysWhoDidNotAnswer()
    {
        QFETCH(int, damaged);
        QFETCH(int, status);
        ToolFixture tool;
        ReplyTamper tamper;
        tamper.install(
            tool.system(),
            [](const Values& frame) {
                return frame == Values{1, 11, 64 + 4};
            },
            damaged);
        const CommandRun result = run(tool, {.kind = CommandLineJob::Kind::Status, .arguments = {}, .json = true});
        QCOMPARE(result.status, status);
        QCOMPARE(result.err.contains(QStringLiteral("no valid answer from: FzAq 4")), status != 0);
        const QJsonObject listing = QJsonDocument::fromJson(result.out.toUtf8()).object();
        QCOMPARE(listing["unanswered"].toArray().contains(QStringLiteral("FzAq 4")), status != 0);
    }

    // The report reads as a backup does: a read whose reply came damaged is asked again,
    // and the report is the one a clean line gives.
    void aReportOnANoisyLineIsWhole_data()
    {
        QTest::addColumn<double>("noise");
        QTest::addColumn<int>("seed");
        // Seeds whose noise hits the report's exchanges.
        for (int seed : {1, 2, 4, 5})
            QTest::addRow("1 %% noise, seed %d", seed) << 0.01 << seed;
        QTest::newRow("5 % noise, seed 11") << 0.05 << 11;
    }
    void aReportOnANoisyLineIsWhole()
    {
        QFETCH(double, noise);
        QFETCH(int, seed);
        const CommandLineJob report{CommandLineJob::Kind::Report, {QStringLiteral("4")}};
        ToolFixture clean;
        const CommandRun expected = run(clean, report);
        QCOMPARE(expected.status, 0);
        QCOMPARE(expected.out.count(QStringLiteral("\r\n")), 3 + 64);

        ToolFixture tool;
        ReplyTamper tamper;
        tamper.install(tool.system(), {});
        tool.system().setNoise(noise, static_cast<std::uint32_t>(seed));
        const CommandRun result = run(tool, report);
        QVERIFY(tamper.noiseNotes > 0);
        QVERIFY2(result.status == 0, qPrintable(result.err));
        QCOMPARE(result.out, expected.out);
    }

    // The adapter pulled out in the middle of a backup, during the status query or the
    // read of the modules: what was read is kept beside the older file, as a backup with
    // values missing, and the count stops where the reads did.
    void aBackupThatLosesTheLineKeepsWhatItRead_data()
    {
        QTest::addColumn<int>("frame"); // the frame the adapter goes away with
        QTest::addColumn<bool>("kept"); // whether values were read before
        QTest::newRow("in the status query") << 20 << false;
        QTest::newRow("in the read of the modules") << 300 << true;
    }
    void aBackupThatLosesTheLineKeepsWhatItRead()
    {
        QFETCH(int, frame);
        QFETCH(bool, kept);
        ToolFixture tool;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("layout.json"));
        const QString incomplete = dir.filePath(QStringLiteral("layout.incomplete.json"));
        QCOMPARE(run(tool, {CommandLineJob::Kind::Backup, {file}}).status, 0);
        const QByteArray older = readBytes(file);

        pullOutAtFrame(tool, frame);
        const CommandRun result = run(tool, {CommandLineJob::Kind::Backup, {file}});
        QCOMPARE(result.status, 1);
        QCOMPARE(readBytes(file), older);
        QCOMPARE(QFile::exists(incomplete), kept);
        if (!kept) {
            QCOMPARE(result.out, QString());
            QVERIFY2(result.err.contains(QStringLiteral("The line was lost: an exchange got no answer. Nothing was "
                                                        "written.")),
                     qPrintable(result.err));
            QCOMPARE(highestCount(result.err, 600), -1);
            return;
        }
        QCOMPARE(result.out, incomplete + QLatin1Char('\n'));
        QVERIFY2(
            result.err.contains(QStringLiteral("The line was lost: an exchange got no answer.\nBackup written to ") +
                                QuotedText(incomplete)),
            qPrintable(result.err));

        static const QRegularExpression summary(QStringLiteral("(\\d+) values read, (\\d+) missing\\."));
        const auto counted = summary.match(result.err);
        QVERIFY2(counted.hasMatch(), qPrintable(result.err));
        const int read = counted.captured(1).toInt();
        const int missing = counted.captured(2).toInt();
        QVERIFY2(read > 0 && missing > 0, qPrintable(result.err));
        QCOMPARE(read + missing, 600);
        // The read that met the loss was asked; nothing after it was.
        const int counted600 = highestCount(result.err, 600);
        QVERIFY2(counted600 <= read + 1, qPrintable(result.err));

        // Every value the file holds is the system's; every module is in it.
        const QJsonObject backup = readJson(incomplete);
        int compared = 0;
        const QStringList differences =
            BackupDifferences(backup, ReadSourceJson(QStringLiteral("systems/demo.json")), compared);
        QCOMPARE(compared, 600);
        QCOMPARE(differences.size(), missing);
        for (const QString& difference : differences)
            QVERIFY2(difference.contains(QStringLiteral("{\"missing\":")), qPrintable(difference));
        QVERIFY(QJsonDocument(backup).toJson().contains("not asked: the line was lost"));
    }

    // The adapter pulled out while a restore reads the system: no difference is shown
    // for a value that was never read, and nothing is written.
    void aRestoreThatLosesTheLineWhileReadingShowsNoDifference_data()
    {
        QTest::addColumn<int>("frame");
        QTest::newRow("in the status query") << 20;
        QTest::newRow("in the read of the modules") << 700;
    }
    void aRestoreThatLosesTheLineWhileReadingShowsNoDifference()
    {
        QFETCH(int, frame);
        ToolFixture tool;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("layout.json"));
        QCOMPARE(run(tool, {CommandLineJob::Kind::Backup, {file}}).status, 0);

        pullOutAtFrame(tool, frame);
        const CommandRun result = run(tool, {.kind = CommandLineJob::Kind::Restore, .arguments = {file}, .yes = true});
        QCOMPARE(result.status, 1);
        QCOMPARE(result.out, QString());
        QVERIFY2(
            result.err.contains(QStringLiteral("The line was lost: an exchange got no answer. Nothing was written.")),
            qPrintable(result.err));
        QVERIFY2(!result.err.contains(QStringLiteral("values differ")), qPrintable(result.err));
    }
};

QTEST_MAIN(CommandLineOutcomesTest)
#include "command_line_outcomes_test.moc"
