// The velmarconfig program itself: its options, and --port values a user may get wrong.
#include <QProcess>
#include <QTest>

namespace {

struct Run {
    int exitCode;
    QString out;
    QString err;
};

Run runTool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral(VELMAR_TOOL_BINARY), arguments);
    tool.waitForFinished(20000);
    return {tool.exitCode(), QString::fromLocal8Bit(tool.readAllStandardOutput()),
            QString::fromLocal8Bit(tool.readAllStandardError())};
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void helpAndVersion()
    {
        const Run help = runTool({QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.contains(QStringLiteral("--port <N=DEVICE>")));
        const Run version = runTool({QStringLiteral("--version")});
        QCOMPARE(version.exitCode, 0);
        QVERIFY(version.out.contains(QStringLiteral("velmarconfig 1.32")));
    }

    void badPortValuesAreReportedAndTheToolStillStarts_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("said");
        QTest::newRow("malformed") << "ttyUSB0" << "expected N=DEVICE";
        QTest::newRow("not a number") << "x=/dev/ttyUSB0" << "is not a port number";
        QTest::newRow("zero") << "0=/dev/ttyUSB0" << "port numbers run from 1 to 16";
        QTest::newRow("seventeen") << "17=/dev/ttyUSB0" << "port numbers run from 1 to 16";
        QTest::newRow("missing device") << "2=/dev/velmar-no-such-device" << "does not exist";
    }
    void badPortValuesAreReportedAndTheToolStillStarts()
    {
        QFETCH(QString, value);
        QFETCH(QString, said);
        const Run run = runTool({QStringLiteral("--port"), value, QStringLiteral("--quit-when-shown")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        QVERIFY(run.err.contains(value));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
