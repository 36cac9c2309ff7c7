// The settings file is the window's business: an action without a window runs from a
// scheduled job (no HOME, a configuration folder nobody can write) exactly as from a
// shell, and the window starts there all the same.
#include "sim_process.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The exit code, or -1 if the tool crashed, with both streams as raw bytes so the comparison is
// byte for byte.
struct Run {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

Run runTool(const QStringList& arguments, const QProcessEnvironment& environment)
{
    // Each call starts the tool with exactly the given environment.
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELMAR_TOOL_BINARY), arguments);
    // Waits up to 60 s; both streams are read only after the process has ended.
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

} // namespace

class SettingsFolderTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    std::unique_ptr<SimProcess> sim_;

private slots:
    void initTestCase()
    {
        // The temporary folder holds both configuration folders, so the checks below need it to
        // exist.
        QVERIFY(dir_.isValid());
        // Started without --log, since only the tool's output is compared.
        sim_ = std::make_unique<SimProcess>(
            QStringLiteral(VELMAR_SIM_BINARY),
            QStringList{QStringLiteral("--system"), QStringLiteral(VELMAR_SOURCE_DIR "/systems/demo.json")});
        QVERIFY2(sim_->started(), qPrintable(sim_->error()));
    }

    void noHomeAndNoWritableFolderChangeNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--status") << QStringList{QStringLiteral("--status")};
        // The window is started as well, showing that it too starts without a writable settings
        // folder.
        QTest::newRow("the window") << QStringList{QStringLiteral("--quit-when-shown")};
        QTest::newRow("the window, --no-settings")
            << QStringList{QStringLiteral("--no-settings"), QStringLiteral("--quit-when-shown")};
    }

    void noHomeAndNoWritableFolderChangeNothing()
    {
        QFETCH(QStringList, arguments);
        // Prepended in reverse order, so the arguments start with "--port" and then "1=<device>".
        arguments.prepend(QStringLiteral("1=") + sim_->device());
        arguments.prepend(QStringLiteral("--port"));

        QProcessEnvironment usual = QProcessEnvironment::systemEnvironment();
        // An ordinary run, with a configuration folder inside the temporary folder that the tool
        // can create.
        usual.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("config")));
        // Not even root makes a folder below a plain file.
        QFile blocker(dir_.filePath(QStringLiteral("not-a-folder")));
        // Opening for writing creates the file empty.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        QProcessEnvironment scheduled = QProcessEnvironment::systemEnvironment();
        scheduled.remove(QStringLiteral("HOME"));
        // The scheduled run has no HOME and a configuration path below the plain file.
        scheduled.insert(QStringLiteral("XDG_CONFIG_HOME"), blocker.fileName() + QStringLiteral("/config"));

        const Run asUsual = runTool(arguments, usual);
        const Run asAJob = runTool(arguments, scheduled);
        // The ordinary run must succeed, and the scheduled run must give the same exit code and
        // the same bytes on both streams.
        QCOMPARE(asUsual.exitCode, 0);
        QCOMPARE(asAJob.exitCode, asUsual.exitCode);
        QCOMPARE(asAJob.out, asUsual.out);
        QCOMPARE(asAJob.err, asUsual.err);
    }
};

QTEST_GUILESS_MAIN(SettingsFolderTest)
#include "settings_folder_test.moc"
