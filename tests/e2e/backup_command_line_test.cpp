// velmarconfig --backup and --restore as a technician's script runs them: no display,
// velmar-sim on a pseudo-terminal as port 1, the outcome in the exit status.
#include "sim_process.h"
#include "tool_process.h"

#include "velmar_version.h"

#include "basics/quoted_text.h"
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Run = ProgramRun;

// Starts one simulator for the whole case and runs the built tool against it as a separate process
// with no display. Each test judges the run by its exit code, standard output and standard error.
class BackupCommandLineTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    // Started in initTestCase and shared by both tests; cleanupTestCase drops it.
    std::unique_ptr<SimProcess> sim_;

    Run runTool(const QStringList& arguments)
    {
        // Every run names the simulator's pseudo-terminal as port 1, ahead of the test's own
        // arguments.
        return RunWithoutDisplay(QStringLiteral(VELMAR_TOOL_BINARY),
                                 QStringList{QStringLiteral("--port"), QStringLiteral("1=") + sim_->device()} +
                                     arguments);
    }

private slots:
    void initTestCase()
    {
        // The simulator serves the demo system layout from the source tree.
        sim_ = std::make_unique<SimProcess>(
            QStringLiteral(VELMAR_SIM_BINARY),
            QStringList{QStringLiteral("--system"), QStringLiteral(VELMAR_SOURCE_DIR "/systems/demo.json")});
        QVERIFY2(sim_->started(), qPrintable(sim_->error()));
    }

    void backupThenRestoreWithoutAWindow()
    {
        const QString file = dir_.filePath(QStringLiteral("layout.json"));
        const Run backup = runTool({QStringLiteral("--backup"), file});
        QVERIFY2(backup.exitCode == 0, qPrintable(backup.err));
        // A backup of the demo system reads 600 values with none missing. The summary goes to
        // standard error.
        QVERIFY2(backup.err.contains(QStringLiteral("600 values read, 0 missing.")), qPrintable(backup.err));
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The written file records the tool version it came from.
        QCOMPARE(QJsonDocument::fromJson(written.readAll()).object()["toolVersion"].toString(),
                 QLatin1String(velmar::kVersion));

        // --restore without --yes only compares. It writes nothing to standard output, and its
        // summary on standard error ends by asking for --yes.
        const Run look = runTool({QStringLiteral("--restore"), file});
        QVERIFY2(look.exitCode == 0, qPrintable(look.err));
        QVERIFY(look.out.isEmpty());
        // Straight after the backup the simulator still holds what was read, so no compared value
        // differs.
        QVERIFY2(look.err.contains(QStringLiteral("0 of 596 values differ.")), qPrintable(look.err));
        QVERIFY(look.err.contains(QStringLiteral("Nothing was written; give --yes to write.")));

        // With --yes and --all the restore writes and verifies all 596 values, even though none
        // differed.
        const Run restore =
            runTool({QStringLiteral("--restore"), file, QStringLiteral("--yes"), QStringLiteral("--all")});
        QVERIFY2(restore.exitCode == 0, qPrintable(restore.err));
        QVERIFY2(restore.err.contains(QStringLiteral("596 values written and verified, 0 did not match")),
                 qPrintable(restore.err));
    }

    void aRefusedFileSendsNothingAndFails()
    {
        const QString file = dir_.filePath(QStringLiteral("broken.json"));
        QFile broken(file);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // Not JSON at all, so the file is refused before anything goes to the simulator.
        broken.write("not a backup");
        broken.close();
        const Run run = runTool({QStringLiteral("--restore"), file, QStringLiteral("--yes")});
        // A file that cannot be read as a backup gives exit status 2. The message starts with the
        // path, quoted as QuotedText quotes it.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(velmar::QuotedText(file) + QStringLiteral(": not JSON (")), qPrintable(run.err));
        QVERIFY(run.err.contains(QStringLiteral("Nothing was sent.")));
    }

    void cleanupTestCase() { sim_.reset(); }
};

} // namespace

// Runs the tests under a QCoreApplication, so the test itself needs no display either.
QTEST_GUILESS_MAIN(BackupCommandLineTest)
#include "backup_command_line_test.moc"
