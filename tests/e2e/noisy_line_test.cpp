// velmarconfig --backup across velmar-sim's noisy line, as a script runs it: the file
// must hold exactly what the system file says, however the seed disturbs the frames.
#include "sim_process.h"
#include "system_file_expectations.h"
#include "tool_process.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString readText(const QString& path)
{
    // A file that cannot be opened gives an empty string, so the search below fails instead of
    // throwing.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Each row starts its own simulator, with the log and output file named after the seed, so the
// rows share no files.
class NoisyLineTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;

private slots:
    void aBackupAcrossANoisyLineHoldsTheSystemFilesValues_data()
    {
        QTest::addColumn<QString>("seed");
        QTest::newRow("seed 7") << "7";
        QTest::newRow("seed 12") << "12";
    }
    void aBackupAcrossANoisyLineHoldsTheSystemFilesValues()
    {
        QFETCH(QString, seed);
        const QString log = dir_.filePath(QStringLiteral("sim-%1.log").arg(seed));
        const QString file = dir_.filePath(QStringLiteral("layout-%1.json").arg(seed));
        // A noise share of 0.01, inside the 0..1 that --noise accepts, with the row's seed.
        SimProcess sim(QStringLiteral(VELMAR_SIM_BINARY),
                       {QStringLiteral("--system"), QStringLiteral(VELMAR_SOURCE_DIR "/systems/demo.json"),
                        QStringLiteral("--noise"), QStringLiteral("0.01"), QStringLiteral("--seed"), seed,
                        QStringLiteral("--log"), log});
        QVERIFY2(sim.started(), qPrintable(sim.error()));

        const ProgramRun backup = RunWithoutDisplay(
            QStringLiteral(VELMAR_TOOL_BINARY),
            {QStringLiteral("--port"), QStringLiteral("1=") + sim.device(), QStringLiteral("--backup"), file});
        // The simulator is stopped once the backup has ended, before the file and log are checked.
        sim.stop();
        QVERIFY2(backup.exitCode == 0, qPrintable(backup.err));
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Filled in by BackupDifferences. It must match the count in the tool's own summary.
        int compared = 0;
        const QStringList differences =
            BackupDifferences(QJsonDocument::fromJson(written.readAll()).object(),
                              ReadSourceJson(QStringLiteral("systems/demo.json")), compared);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
        // The tool must report the same number of values read and none missing, so no value was
        // lost to the disturbance.
        QVERIFY2(backup.err.contains(QStringLiteral("%1 values read, 0 missing.").arg(compared)),
                 qPrintable(backup.err));
        // Without a noise note in the log, a pass would prove nothing about the noisy line.
        QVERIFY2(readText(log).contains(QStringLiteral(" note noise: ")), "the line was not disturbed");
    }

    void badNoiseOptionsAreUsageErrors_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("said");
        QTest::newRow("share above one") << QStringList{"--noise", "2"} << "--noise: expected a share 0..1";
        QTest::newRow("negative share") << QStringList{"--noise", "-0.1"} << "--noise: expected a share 0..1";
        QTest::newRow("not a number") << QStringList{"--noise", "often"} << "--noise: expected a share 0..1";
        QTest::newRow("negative seed") << QStringList{"--noise", "0.1", "--seed", "-1"}
                                       << "--seed: expected a whole number";
        // 4294967296 is 2^32, one past the largest 32-bit unsigned value.
        QTest::newRow("seed too large") << QStringList{"--seed", "4294967296"} << "--seed: expected a whole number";
    }
    // These runs are of the simulator, not the tool. Each must end with status 2 and name the
    // option at fault.
    void badNoiseOptionsAreUsageErrors()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, said);
        const ProgramRun run = RunWithoutDisplay(
            QStringLiteral(VELMAR_SIM_BINARY),
            QStringList{QStringLiteral("--system"), QStringLiteral(VELMAR_SOURCE_DIR "/systems/demo.json")} + options);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
    }
};

} // namespace

QTEST_GUILESS_MAIN(NoisyLineTest)
#include "noisy_line_test.moc"
