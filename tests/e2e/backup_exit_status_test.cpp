// --backup and --restore as a nightly script sees them: the exit status says what
// happened, standard output holds results, standard error only what the tool has to
// say, and an existing backup is never made worse.
#include "sim_process.h"
#include "test_files.h"
#include "tool_process.h"

#include "velmar_version.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Starts two simulators, one with the demo layout and one with a copy in which the second power
// module is silent. The tool is then run against them the way a script would, checking the exit
// codes, which stream each message lands on, and that a complete backup survives a later
// incomplete run.
class BackupExitStatusTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    std::unique_ptr<SimProcess> demo_;
    // Both simulators live for the whole case; cleanupTestCase drops them.
    std::unique_ptr<SimProcess> oneModuleOff_;
    // Every file the tests make sits in the temporary folder, which goes away with the test
    // object.
    QString path(const QString& name) const { return dir_.filePath(name); }

    // Unlike RunWithoutDisplay, this runner lets a test edit the environment after the display
    // variables are removed.
    ProgramRun runTool(const SimProcess& sim, const QStringList& arguments,
                       const std::function<void(QProcessEnvironment&)>& environ = {})
    {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // With all three removed, Qt has no display to connect to, so the tool must do its work
        // without a window.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // environ runs last, so it may also put back one of the variables removed above.
        if (environ)
            environ(environment);
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral(VELMAR_TOOL_BINARY),
                   QStringList{QStringLiteral("--port"), QStringLiteral("1=") + sim.device()} + arguments);
        tool.waitForFinished(60000);
        // A crash or kill gives exit code -1, which no expected status matches. Both output
        // streams are decoded in the local 8-bit encoding.
        return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
                QString::fromLocal8Bit(tool.readAllStandardOutput()),
                QString::fromLocal8Bit(tool.readAllStandardError())};
    }

private slots:
    void initTestCase()
    {
        const QString demo = QStringLiteral(VELMAR_SOURCE_DIR "/systems/demo.json");
        demo_ = std::make_unique<SimProcess>(QStringLiteral(VELMAR_SIM_BINARY),
                                             QStringList{QStringLiteral("--system"), demo});
        QVERIFY2(demo_->started(), qPrintable(demo_->error()));

        // The same layout on the night FzAq 4 is switched off.
        QJsonObject system = readJson(demo);
        // powers[1] is the second power module, which the comment above calls FzAq 4.
        QJsonArray powers = system["powerModules"].toArray();
        QJsonObject fzAq = powers[1].toObject();
        // silent marks the module as switched off in the copied layout.
        fzAq["silent"] = true;
        powers[1] = fzAq;
        system["powerModules"] = powers;
        // The edited layout is written to the temporary folder, and the second simulator runs from
        // it.
        writeJson(path("module-off.json"), system);
        oneModuleOff_ = std::make_unique<SimProcess>(QStringLiteral(VELMAR_SIM_BINARY),
                                                     QStringList{QStringLiteral("--system"), path("module-off.json")});
        QVERIFY2(oneModuleOff_->started(), qPrintable(oneModuleOff_->error()));
    }

    // A backup with a missing value must not overwrite a complete one. It is written beside the
    // complete one, and the tool exits with 1.
    void anIncompleteBackupGoesBesideTheCompleteOne()
    {
        const QString layout = path("layout.json");
        const ProgramRun complete = runTool(*demo_, {QStringLiteral("--backup"), layout});
        QCOMPARE(complete.exitCode, 0);
        // Standard output holds only the written path and a newline, so a script can take the path
        // from there.
        QCOMPARE(complete.out, layout + QLatin1Char('\n'));
        // The complete file's bytes, kept to prove the incomplete run leaves them as they were.
        const QByteArray good = readBytes(layout);

        const ProgramRun incomplete = runTool(*oneModuleOff_, {QStringLiteral("--backup"), layout});
        QCOMPARE(incomplete.exitCode, 1);
        // The incomplete file's name puts .incomplete before the .json extension of the name asked
        // for.
        const QString beside = path("layout.incomplete.json");
        QCOMPARE(incomplete.out, beside + QLatin1Char('\n'));
        QCOMPARE(readBytes(layout), good);
        // The silent module's value is recorded as a missing entry carrying a text reason instead
        // of a number.
        QVERIFY(readJson(beside)["powerModules"][1]["active"]["defaultTiming"]["missing"].isString());
        QVERIFY2(incomplete.err.contains(QStringLiteral("Backup written to \"%1\".").arg(beside)),
                 qPrintable(incomplete.err));
        QVERIFY(incomplete.err.contains(QStringLiteral("\"%1\" was kept as it was").arg(layout)));
    }

    // Each row edits the first track module of a fresh backup, restores it against the unchanged
    // demo simulator and expects an exit status and a text on standard error. FILE stands for the
    // backup's path in both the arguments and the text.
    void theExitStatusSaysWhatHappened_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("fileChange");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        const QStringList restore{QStringLiteral("--restore"), QStringLiteral("FILE"), QStringLiteral("--yes")};
        // An empty fileChange leaves the backup as written, so a restore with --yes completes with
        // 0.
        QTest::newRow("restored") << restore << "" << 0 << "Restore complete.";
        // The value recorded only as missing, with the answer 16, has nothing to write back. The
        // other 595 already match, so the run still ends with 0.
        QTest::newRow("a value kept without a number, the rest held already")
            << restore << "hfi answered 16" << 0
            << "Restore complete.\n0 values written and verified, 0 did not match, 0 written but not verified, 0 not "
               "written, 595 left as they were (the module held them already), 1 have no value in the file to write "
               "back, 0 not chosen.";
        // 99 is outside 0..15, so the status is 2. The message names the field's place in the
        // file.
        QTest::newRow("a value refused, the rest restored")
            << restore << "hfi 99" << 2 << "\"FILE\": trackModules[0].settings.hfi.active: 99 is outside 0..15";
        // Without --yes the same refusal still gives 2, and the tool says nothing was written.
        QTest::newRow("a value refused, nothing written without --yes")
            << QStringList{QStringLiteral("--restore"), QStringLiteral("FILE")} << "hfi 99" << 2
            << "Nothing was written; give --yes to write.";
        // The first track module is moved to address 2, where it is not present, so it is skipped
        // with status 1.
        QTest::newRow("a module with nowhere to go, the rest restored")
            << restore << "moved to 2" << 1 << "skipped: Track 2 (Kv-E), not present at its address";
        // Without --yes the status foretells the write's: a module would be skipped.
        QTest::newRow("a module with nowhere to go, nothing written without --yes")
            << QStringList{QStringLiteral("--restore"), QStringLiteral("FILE")} << "moved to 2" << 1
            << "skipped: Track 2 (Kv-E), not present at its address";
        // An address setting in a Kv-E module is refused as one its kind lacks, with status 2.
        QTest::newRow("a setting the kind has not")
            << restore << "address" << 2
            << "\"FILE\": trackModules[0].settings.address: a Kv-E module has no "
               "such setting";
        // --all goes only with --restore; with --backup it is refused with status 2.
        QTest::newRow("--all without --restore")
            << QStringList{QStringLiteral("--backup"), QStringLiteral("FILE"), QStringLiteral("--all")} << "" << 2
            << "--all does not go with --backup";
    }
    void theExitStatusSaysWhatHappened()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, fileChange);
        QFETCH(int, status);
        QFETCH(QString, said);
        const QString file = path("status.json");
        // Each row takes a fresh backup, so the edits of one row never reach another.
        QVERIFY(runTool(*demo_, {QStringLiteral("--backup"), file}).exitCode == 0);
        QJsonObject backup = readJson(file);
        // toArray and toObject return copies, so each level is taken out, changed and put back,
        // from the settings up to the whole backup.
        if (!fileChange.isEmpty()) {
            QJsonArray tracks = backup["trackModules"].toArray();
            QJsonObject first = tracks[0].toObject();
            QJsonObject settings = first["settings"].toObject();
            // address: an address setting with active and permanent both 4.
            if (fileChange == QLatin1String("address"))
                settings["address"] = QJsonObject{{"active", 4}, {"permanent", 4}};
            else if (fileChange == QLatin1String("hfi answered 16"))
                settings["hfi"] = QJsonObject{
                    {"active", QJsonObject{{"missing", "the module answered 16, which the page does not accept"},
                                           {"answered", 16}}},
                    {"permanent", settings["hfi"].toObject()["permanent"]}};
            else if (fileChange == QLatin1String("moved to 2"))
                first["address"] = 2;
            else
                settings["hfi"] = QJsonObject{{"active", 99}, {"permanent", 6}};
            first["settings"] = settings;
            tracks[0] = first;
            backup["trackModules"] = tracks;
            writeJson(file, backup);
        }
        // FILE in the arguments and in the expected text both become the real path.
        arguments.replaceInStrings(QStringLiteral("FILE"), file);
        const ProgramRun run = runTool(*demo_, arguments);
        // The text is checked before the status, so a failing row prints the tool's standard
        // error.
        QVERIFY2(run.err.contains(QString(said).replace(QStringLiteral("FILE"), file)), qPrintable(run.err));
        QCOMPARE(run.exitCode, status);
    }

    // What a cron job as root sees: Qt's remarks on the session stay out of standard error.
    void onlyTheToolSpeaksOnStandardError()
    {
        // Two cases Qt remarks on: an unset XDG_RUNTIME_DIR, and a runtime folder not limited to
        // its owner.
        QDir(dir_.path()).mkdir(QStringLiteral("runtime"));
        // Owner may read, write and enter; group and others may read and enter, which is mode
        // 0755.
        QFile::setPermissions(path("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                   QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                   QFileDevice::ExeOther);
        // The first session has no runtime-folder variable at all; the second points it at the
        // folder made above.
        const auto sessions = std::initializer_list<std::function<void(QProcessEnvironment&)>>{
            [](QProcessEnvironment& e) { e.remove(QStringLiteral("XDG_RUNTIME_DIR")); },
            [this](QProcessEnvironment& e) { e.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("runtime")); }};
        for (const auto& session : sessions) {
            const ProgramRun run = runTool(*demo_, {QStringLiteral("--backup"), path("quiet.json")}, session);
            QCOMPARE(run.exitCode, 0);
            // Every non-empty line must carry the tool's prefix or be the backup summary, so any
            // remark from Qt fails the test.
            for (const QString& line : run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                QVERIFY2(line.startsWith(QStringLiteral("velmarconfig: ")) ||
                             line == QStringLiteral("600 values read, 0 missing."),
                         qPrintable(line));
        }
    }

    // --log-file keeps a log even when the tool only runs a backup from the command line.
    void theLogFileIsKeptDuringABackup()
    {
        const QString log = path("night.log");
        const ProgramRun run =
            runTool(*demo_, {QStringLiteral("--log-file"), log, QStringLiteral("--backup"), path("logged.json")});
        QCOMPARE(run.exitCode, 0);
        const QString text = QString::fromUtf8(readBytes(log));
        QVERIFY2(text.contains(QStringLiteral("== velmarconfig %1 started").arg(QLatin1String(velmar::kVersion))),
                 qPrintable(text.left(400)));
        // As in the window: which device port 1 was, and whether it runs at low latency.
        QVERIFY2(text.contains(QStringLiteral(", port 1 opened: ")), qPrintable(text.left(400)));
        QVERIFY2(text.contains(QStringLiteral("== port 1: low latency")), qPrintable(text.left(400)));
        // More than 100 lines, so the log holds more than its opening lines.
        QVERIFY2(text.count(QLatin1Char('\n')) > 100, qPrintable(text.left(400)));
    }

    // Limits the tool must refuse. 1e13 megabytes is about 1.05e19 bytes, past qint64's 9.22e18;
    // 1048577 is one more than 1048576; nan is not a number.
    void aLogFileLimitBeyondReasonIsRefused_data()
    {
        QTest::addColumn<QString>("megabytes");
        QTest::newRow("beyond a qint64 of bytes") << "1e13";
        QTest::newRow("just above the bound") << "1048577";
        QTest::newRow("not a number") << "nan";
    }
    void aLogFileLimitBeyondReasonIsRefused()
    {
        QFETCH(QString, megabytes);
        const ProgramRun run =
            runTool(*demo_, {QStringLiteral("--log-file"), path("big.log"), QStringLiteral("--log-file-max"), megabytes,
                             QStringLiteral("--backup"), path("unwritten.json")});
        QCOMPARE(run.exitCode, 2); // a usage error, as every action without a window says
        // The message repeats the option together with the value as given.
        QVERIFY2(run.err.contains(QStringLiteral("--log-file-max %1").arg(megabytes)), qPrintable(run.err));
        // The refused option stops the run before any backup file is written.
        QVERIFY(!QFile::exists(path("unwritten.json")));
    }

    void cleanupTestCase()
    {
        // Both simulators are dropped here at the end of the case.
        demo_.reset();
        oneModuleOff_.reset();
    }
};

} // namespace

// Runs the test object under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(BackupExitStatusTest)
#include "backup_exit_status_test.moc"
