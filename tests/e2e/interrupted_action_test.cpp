// A command-line action stopped from outside, as a job runner or a service manager does
// it: a signal during a restore ends it after the exchange under way, with the summary
// of what was written and verified and the port's lock removed; started with its
// standard descriptors closed, the tool writes nothing of its own into the files it opens.
#include "library_lock_path.h"
#include "sim_process.h"
#include "tool_process.h"

#include "ports/port_lock.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>

#include <sys/types.h>
#include <unistd.h>

namespace {

const QString kDemo = QStringLiteral(VELMAR_SOURCE_DIR "/systems/demo.json");

// Waits until `done` holds or `seconds` passed, reading what the tool writes meanwhile.
bool waitUntil(QProcess& tool, int seconds, const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < seconds * 1000 && tool.state() == QProcess::Running)
        tool.waitForReadyRead(100);
    return done();
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The tool with standard input, output and error closed, as `sh` hands them on.
const QString kClosedDescriptors = QStringLiteral(R"(exec 0<&- 1>&- 2>&- "$0" "$@")");

} // namespace

class InterruptedActionTest : public QObject {
    Q_OBJECT
private slots:
    void aSignalStopsARestoreWithItsSummary_data()
    {
        QTest::addColumn<int>("stopSignal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void aSignalStopsARestoreWithItsSummary()
    {
        QFETCH(int, stopSignal);
        QTemporaryDir dir;
        const QString layout = dir.filePath(QStringLiteral("layout.json"));
        {
            SimProcess source(QStringLiteral(VELMAR_SIM_BINARY), {QStringLiteral("--system"), kDemo});
            QVERIFY2(source.started(), qPrintable(source.error()));
            const ProgramRun backup = RunWithoutDisplay(
                QStringLiteral(VELMAR_TOOL_BINARY),
                {QStringLiteral("--port"), QStringLiteral("1=") + source.device(), QStringLiteral("--backup"), layout});
            QVERIFY2(QFile::exists(layout), qPrintable(backup.err));
        }
        // At the line's own pace, so that the signal comes while values are written.
        const QString frames = dir.filePath(QStringLiteral("frames.log"));
        SimProcess sim(
            QStringLiteral(VELMAR_SIM_BINARY),
            {QStringLiteral("--system"), kDemo, QStringLiteral("--wire-time"), QStringLiteral("--log"), frames});
        QVERIFY2(sim.started(), qPrintable(sim.error()));
        const QString lock = LibraryLockPath(sim.device());

        QProcess tool;
        tool.start(QStringLiteral(VELMAR_TOOL_BINARY),
                   {QStringLiteral("--port"), QStringLiteral("1=") + sim.device(), QStringLiteral("--restore"), layout,
                    QStringLiteral("--yes"), QStringLiteral("--all")});
        QVERIFY(tool.waitForStarted());
        QByteArray err;
        // The note before the writes begin, then some of them.
        QVERIFY(waitUntil(tool, 60, [&] {
            err += tool.readAllStandardError();
            return err.contains(" values differ.");
        }));
        QTest::qWait(1500);
        const bool lockSeen = !lock.isEmpty() && QFile::exists(lock);
        ::kill(static_cast<pid_t>(tool.processId()), stopSignal);
        QVERIFY(tool.waitForFinished(30000));
        err += tool.readAllStandardError();
        const QString said = QString::fromLocal8Bit(err);

        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tool.exitCode(), 1);
        QVERIFY2(said.contains(QStringLiteral("velmarconfig: Restore cancelled.\n")), qPrintable(said));
        const QRegularExpressionMatch counts =
            QRegularExpression(
                QStringLiteral(R"((\d+) values written and verified, (\d+) did not match, (\d+) written )"
                               R"(but not verified, (\d+) not written)"))
                .match(said);
        QVERIFY2(counts.hasMatch(), qPrintable(said));
        QVERIFY2(counts.captured(1).toInt() > 0 && counts.captured(4).toInt() > 0, qPrintable(said));
        if (lockSeen)
            QVERIFY2(!QFile::exists(lock), qPrintable(lock));
        // The exchange under way was finished: the system answered the last frame it heard.
        QStringList exchanged;
        static const QRegularExpression kFrame(QStringLiteral(R"(^\S+ (in|out) )"));
        for (const QString& line : QString::fromUtf8(contentOf(frames)).split(QLatin1Char('\n'))) {
            if (const auto match = kFrame.match(line); match.hasMatch())
                exchanged << match.captured(1);
        }
        QVERIFY(!exchanged.isEmpty());
        QCOMPARE(exchanged.last(), QStringLiteral("out"));
    }

    // Closed, the descriptors would go to the first files the tool opens: the record of
    // --log-file, the port's lock. Neither may hold the progress, the summary or a result.
    void closedStandardDescriptorsFillNoFile()
    {
        QTemporaryDir dir;
        SimProcess sim(QStringLiteral(VELMAR_SIM_BINARY), {QStringLiteral("--system"), kDemo});
        QVERIFY2(sim.started(), qPrintable(sim.error()));
        const QString port = QStringLiteral("1=") + sim.device();
        const QString log = dir.filePath(QStringLiteral("record.log"));
        const QString layout = dir.filePath(QStringLiteral("layout.json"));

        QProcess backup;
        backup.start(QStringLiteral("sh"), {QStringLiteral("-c"), kClosedDescriptors,
                                            QStringLiteral(VELMAR_TOOL_BINARY), QStringLiteral("--port"), port,
                                            QStringLiteral("--log-file"), log, QStringLiteral("--backup"), layout});
        QVERIFY(backup.waitForFinished(60000));
        QCOMPARE(backup.exitCode(), 0);
        QVERIFY(QFile::exists(layout));
        const QByteArray record = contentOf(log);
        QVERIFY(!record.isEmpty());
        QVERIFY2(!record.contains("velmarconfig: "), record.constData());

        // The watch holds the port, and so its lock, while it prints.
        const QString lock = LibraryLockPath(sim.device());
        if (lock.isEmpty())
            QSKIP("no lock folder may be written here");
        QProcess watch;
        watch.start(QStringLiteral("sh"), {QStringLiteral("-c"), kClosedDescriptors, QStringLiteral(VELMAR_TOOL_BINARY),
                                           QStringLiteral("--port"), port, QStringLiteral("--watch"),
                                           QStringLiteral("--interval"), QStringLiteral("0.2")});
        QVERIFY(watch.waitForStarted());
        QVERIFY(waitUntil(watch, 20, [&] { return QFile::exists(lock); }));
        // Time for the first whole state and a few rounds of questions.
        QTest::qWait(3000);
        const QByteArray held = contentOf(lock);
        const qint64 pid = watch.processId(); // none once it has ended
        watch.terminate();
        QVERIFY(watch.waitForFinished(10000));
        QCOMPARE(watch.exitCode(), 0);
        const auto parsed = velmar::ParseLockFile(held);
        QVERIFY2(parsed && parsed->pid == pid, held.constData());
        QVERIFY2(!held.contains("System: ") && !held.contains("velmarconfig: "), held.constData());
        QVERIFY(!QFile::exists(lock));
    }
};

QTEST_GUILESS_MAIN(InterruptedActionTest)
#include "interrupted_action_test.moc"
