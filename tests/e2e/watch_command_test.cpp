// `velmarconfig --watch` as a service runs it, against velmar-sim whose system changes
// at set times: the whole state first, then one line per change in order, each with
// its local time, as text or JSON; SIGTERM ends it cleanly with exit status 0.
#include "sim_process.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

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

} // namespace

class WatchCommandTest : public QObject {
    Q_OBJECT
private slots:
    void linesInOrderUntilSigterm_data()
    {
        QTest::addColumn<bool>("json");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("text") << false
                              << QStringList{QStringLiteral("System: Hold (Stop ticked); Track 9 (Kv-E): Active"),
                                             QStringLiteral("System: Hold (Stop ticked) → Fault+Hold (Stop ticked)"),
                                             QStringLiteral("Track 9 (Kv-E): Active → Fault"),
                                             QStringLiteral("System: Fault+Hold (Stop ticked) → Hold (Stop ticked)")};
        QTest::newRow("json")
            << true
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

    void linesInOrderUntilSigterm()
    {
        QFETCH(bool, json);
        QFETCH(QStringList, expected);

        QTemporaryDir dir;
        const QString system = dir.filePath(QStringLiteral("changing.json"));
        QFile file(system);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kChangingSystem);
        file.close();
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

        tool.terminate(); // SIGTERM, as systemd stops a service
        QVERIFY(tool.waitForFinished(10000));
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tool.exitCode(), 0);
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
};

QTEST_GUILESS_MAIN(WatchCommandTest)
#include "watch_command_test.moc"
