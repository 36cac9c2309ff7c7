// `velmarconfig --watch` as a service runs it, against velmar-sim whose system changes
// at set times: the whole state first, then one line per change in order, each with
// its local time, as text or JSON; SIGTERM or SIGHUP ends it cleanly with exit status 0
// and the port's lock removed. Standard output that takes nothing ends it with status 3,
// and a watch started while the line is silent watches what the layout holds.
#include "library_lock_path.h"
#include "sim_process.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/types.h>
#include <unistd.h>

namespace {

// Far enough apart that a loaded machine starting the tool still sees each one on its own.
const QByteArray kChangingSystem = R"({
  "trackModules": [{"address": 9, "type": "Kv-E"}],
  "changes": [
    {"at": 6, "status": "Fault"},
    {"at": 8, "track": 9, "fault": true},
    {"at": 10, "status": "OK"}
  ]
})";

const QRegularExpression kLocalTime(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}[+-]\d\d:\d\d$)"));

// Reads whole lines of standard output until `count` came or `seconds` passed.
QStringList readLines(QProcess& process, int count, int seconds)
{
    QStringList lines;
    QElapsedTimer timer;
    timer.start();
    while (lines.size() < count && timer.elapsed() < seconds * 1000 && process.state() == QProcess::Running) {
        process.waitForReadyRead(100);
        while (process.canReadLine())
            lines << QString::fromUtf8(process.readLine()).chopped(1);
    }
    return lines;
}

// Writes `content` to `name` in `dir` and returns its path.
QString writeSystem(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

// The tool through `sh -c script` ("$0" the tool, "$@" its arguments), in a process group
// of its own, so that a tool that does not end is killed with the shell.
void startThroughShell(QProcess& shell, const QString& script, const QStringList& arguments)
{
    shell.setChildProcessModifier([] { ::setpgid(0, 0); });
    shell.start(QStringLiteral("sh"),
                QStringList{QStringLiteral("-c"), script, QStringLiteral(VELMAR_TOOL_BINARY)} + arguments);
}

void killGroup(QProcess& shell)
{
    if (shell.state() != QProcess::NotRunning) {
        ::kill(-static_cast<pid_t>(shell.processId()), SIGKILL);
        shell.waitForFinished(5000);
    }
}

} // namespace

class WatchCommandTest : public QObject {
    Q_OBJECT
private slots:
    void linesInOrderUntilAStopSignal_data()
    {
        QTest::addColumn<bool>("json");
        QTest::addColumn<int>("stopSignal");
        QTest::addColumn<QStringList>("expected");

        const QStringList text{QStringLiteral("System: Hold (Stop ticked); Track 9 (Kv-E): Active"),
                               QStringLiteral("System: Hold (Stop ticked) → Fault+Hold (Stop ticked)"),
                               QStringLiteral("Track 9 (Kv-E): Active → Fault"),
                               QStringLiteral("System: Fault+Hold (Stop ticked) → Hold (Stop ticked)")};
        // SIGTERM as systemd stops a service; SIGHUP as a closing terminal ends it.
        QTest::newRow("text, SIGTERM") << false << int(SIGTERM) << text;
        QTest::newRow("text, SIGHUP") << false << int(SIGHUP) << text;
        QTest::newRow("json, SIGTERM")
            << true << int(SIGTERM)
            << QStringList{
                   QString::fromUtf8(R"j({"change":"start","modules":[{"module":"9","name":"Track 9 (Kv-E)",)j"
                                     R"j("state":"Active"}],"system":{"heldByStop":true,"state":"Hold"}})j"),
                   QString::fromUtf8(R"j({"change":"system","from":{"heldByStop":true,"state":"Hold"},)j"
                                     R"j("to":{"heldByStop":true,"state":"Fault+Hold"}})j"),
                   QString::fromUtf8(R"j({"change":"module","from":"Active","module":"9","name":"Track 9 (Kv-E)",)j"
                                     R"j("to":"Fault"})j"),
                   QString::fromUtf8(R"j({"change":"system","from":{"heldByStop":true,"state":"Fault+Hold"},)j"
                                     R"j("to":{"heldByStop":true,"state":"Hold"}})j")};
    }

    void linesInOrderUntilAStopSignal()
    {
        QFETCH(bool, json);
        QFETCH(int, stopSignal);
        QFETCH(QStringList, expected);

        QTemporaryDir dir;
        const QString system = writeSystem(dir, QStringLiteral("changing.json"), kChangingSystem);
        SimProcess sim(QStringLiteral(VELMAR_SIM_BINARY), {QStringLiteral("--system"), system});
        QVERIFY2(sim.started(), qPrintable(sim.error()));

        QProcess tool;
        QStringList arguments{QStringLiteral("--port"),  QStringLiteral("1=") + sim.device(),
                              QStringLiteral("--watch"), QStringLiteral("--interval"),
                              QStringLiteral("0.2"),     QStringLiteral("--modules-every"),
                              QStringLiteral("1")};
        if (json)
            arguments << QStringLiteral("--json");
        tool.start(QStringLiteral(VELMAR_TOOL_BINARY), arguments);
        QVERIFY(tool.waitForStarted());
        const QStringList lines = readLines(tool, static_cast<int>(expected.size()), 30);
        const QString lock = LibraryLockPath(sim.device());
        const bool lockSeen = !lock.isEmpty() && QFile::exists(lock);

        ::kill(static_cast<pid_t>(tool.processId()), stopSignal);
        QVERIFY(tool.waitForFinished(10000));
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tool.exitCode(), 0);
        if (lockSeen)
            QVERIFY2(!QFile::exists(lock), qPrintable(lock));
        const QString rest = QString::fromUtf8(tool.readAllStandardOutput());
        QVERIFY2(rest.isEmpty(), qPrintable(rest));

        QStringList changes;
        for (const QString& line : lines) {
            QString time;
            QString what;
            if (json) {
                QJsonObject object = QJsonDocument::fromJson(line.toUtf8()).object();
                time = object.take(QStringLiteral("time")).toString();
                what = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
            } else {
                time = line.section(QLatin1Char(' '), 0, 0);
                what = line.section(QLatin1Char(' '), 1);
            }
            QVERIFY2(kLocalTime.match(time).hasMatch(), qPrintable(line));
            changes << what;
        }
        QCOMPARE(changes, expected);
    }

    // As a service runs it: SIGPIPE ignored, standard output on a full disk or into a pipe
    // whose reader is gone. The first line that does not arrive ends the watch.
    void deadStandardOutputEndsIt_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("full disk") << QStringLiteral(R"("$0" "$@" >/dev/full; echo "exit status $?" >&2)");
        QTest::newRow("closed pipe") << QStringLiteral(
            R"(trap '' PIPE; ("$0" "$@"; echo "exit status $?" >&2) | true)");
    }

    void deadStandardOutputEndsIt()
    {
        QFETCH(QString, script);

        QTemporaryDir dir;
        SimProcess sim(
            QStringLiteral(VELMAR_SIM_BINARY),
            {QStringLiteral("--system"), writeSystem(dir, QStringLiteral("changing.json"), kChangingSystem)});
        QVERIFY2(sim.started(), qPrintable(sim.error()));

        QProcess shell;
        startThroughShell(shell, script,
                          {QStringLiteral("--port"), QStringLiteral("1=") + sim.device(), QStringLiteral("--watch"),
                           QStringLiteral("--interval"), QStringLiteral("0.2")});
        QVERIFY(shell.waitForStarted());
        const bool ended = shell.waitForFinished(20000);
        killGroup(shell);
        const QString err = QString::fromLocal8Bit(shell.readAllStandardError());
        QVERIFY2(ended, qPrintable(err));
        QVERIFY2(err.contains(QStringLiteral("velmarconfig: standard output could not be written: ")), qPrintable(err));
        QVERIFY2(err.endsWith(QStringLiteral("exit status 3\n")), qPrintable(err));
    }

    // Started while the line is silent, the watch learns the modules once it answers:
    // every module the system file holds, Gy included, and a Gy module's change later.
    void modulesLearntWhenTheLineFirstAnswers()
    {
        QTemporaryDir dir;
        const QString system = writeSystem(dir, QStringLiteral("layout.json"), R"({
  "interface": {"protocolVersion": 3101},
  "trackModules": [{"address": 3, "type": "KvAx", "secondary": {"idle": true}},
                   {"address": 9, "type": "Kv-E", "fault": true}],
  "powerModules": [{"address": 1, "hold": true}],
  "gyModules": [{"address": 2}],
  "changes": [{"at": 22, "gy": 2, "idle": true}]
})");
        // More silent frames than the status query's first question is asked.
        SimProcess sim(QStringLiteral(VELMAR_SIM_BINARY),
                       {QStringLiteral("--system"), system, QStringLiteral("--silent"), QStringLiteral("5")});
        QVERIFY2(sim.started(), qPrintable(sim.error()));

        QProcess tool;
        tool.start(QStringLiteral(VELMAR_TOOL_BINARY),
                   {QStringLiteral("--port"), QStringLiteral("1=") + sim.device(), QStringLiteral("--watch"),
                    QStringLiteral("--interval"), QStringLiteral("0.2"), QStringLiteral("--modules-every"),
                    QStringLiteral("1")});
        QVERIFY(tool.waitForStarted());
        QStringList lines = readLines(tool, 4, 45);
        tool.terminate();
        QVERIFY(tool.waitForFinished(10000));
        for (QString& line : lines)
            line = line.section(QLatin1Char(' '), 1);
        const QStringList expected{
            QStringLiteral("Line: lost, no answer"), QStringLiteral("Line: answers again"),
            QStringLiteral("System: Hold (Stop ticked); Track 3.0 (KvAx): Active; Track 3.1 (KvAx): Idle; "
                           "Track 9 (Kv-E): Fault; FzAq 1: Hold; Gy 2: Active"),
            QStringLiteral("Gy 2: Active → Idle")};
        QCOMPARE(lines, expected);
    }
};

QTEST_GUILESS_MAIN(WatchCommandTest)
#include "watch_command_test.moc"
