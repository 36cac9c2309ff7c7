// The files a script names, as the real program treats them: a backup goes only to a
// regular file or a new one and is refused before the first frame when it cannot go
// there; results that could not be written have an exit status of their own; what a
// file says reaches the terminal quoted; and only a bounded regular file is read.
#include "hostile_text.h"
#include "sim_process.h"
#include "test_files.h"
#include "tool_process.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// Runs the real tool against a simulator that is started once in initTestCase, with the tool's
// port 1 pointed at the simulator's device, and checks how it treats the files named on its
// command line. initTestCase makes a good backup with the tool itself, derives a differing copy
// from it, lays out the other placeholder files and tries to make a character device of its own.
// Each data-driven test then runs the tool with its <name> placeholders resolved to paths inside
// the temporary folder. A refusal is shown by exit status 2 and an unchanged count of frames in
// the simulator's log, and a result that could not be written by status 3. For quoted file text,
// the test checks standard error for the quoted form and for the absence of control characters.
mode_t kindOf(const QString& path)
{
    struct stat status {};
    // Masking with S_IFMT keeps only the bits for the kind of file, so the result compares
    // directly with S_IFIFO or S_IFCHR. A failed stat returns 0, which the tests read as "no such
    // file".
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// The first track module of `backup`, changed by `change`.
QJsonObject withFirstTrackModule(QJsonObject backup, const std::function<void(QJsonObject&)>& change)
{
    // toArray and toObject return values, so each level is changed and then stored back; editing
    // `first` alone would leave `backup` unchanged. The array must hold at least one track module.
    QJsonArray tracks = backup[QStringLiteral("trackModules")].toArray();
    QJsonObject first = tracks[0].toObject();
    change(first);
    tracks[0] = first;
    backup[QStringLiteral("trackModules")] = tracks;
    return backup;
}

} // namespace

// The tests share state: dir_ holds every file, sim_ lives from initTestCase to cleanupTestCase,
// and log_ is read before and after runs to show whether any frame was sent.
class CommandLineFilesTest : public QObject {
    Q_OBJECT
private:
    // Every placeholder resolves inside this folder, and it is removed together with its contents
    // when the test object goes away.
    QTemporaryDir dir_;
    // Created in initTestCase and reset in cleanupTestCase, so one simulator serves every test.
    std::unique_ptr<SimProcess> sim_;
    // The file given to the simulator as --log; framesReceived counts the frames recorded in it.
    QString log_;
    bool device_ = false; // a character device of our own could be made in dir_

    QString path(const QString& name) const { return dir_.filePath(name); }

    // <fifo>, <folder>, <device>, <good>, <other> and <large> stand for the files of initTestCase.
    QStringList placed(QStringList arguments) const
    {
        // Placeholders are replaced anywhere inside an argument, not only as whole arguments, so
        // "<folder>/gone/layout.json" becomes a path under dir_.
        for (const char* name : {"fifo", "folder", "device", "good", "other", "large"})
            arguments.replaceInStrings(QStringLiteral("<%1>").arg(QLatin1String(name)), path(QLatin1String(name)));
        return arguments;
    }

    ProgramRun runTool(const QStringList& arguments, const QString& standardOutputFile = {}) const
    {
        // Every run gets "--port 1=<simulator device>" before its own arguments. A non-empty
        // standardOutputFile is handed on as the place for standard output; the tests use
        // /dev/full for it to make writing results fail.
        return RunWithoutDisplay(QStringLiteral(VELMAR_TOOL_BINARY),
                                 QStringList{QStringLiteral("--port"), QStringLiteral("1=") + sim_->device()} +
                                     placed(arguments),
                                 standardOutputFile);
    }

    // The whole log is parsed on each call; tests compare the count taken before a run with the
    // count after it, so earlier frames cancel out.
    std::size_t framesReceived() const { return ReceivedFramesInLog(log_).size(); }

    // Standard error holds only the tool's own lines, and nothing in them steers the terminal.
    static void requirePlainLines(const QString& err)
    {
        // Matches every C0 control character and DEL except newline (0x0a), which is the line
        // separator split on below. Tab (0x09) falls inside the range and fails the check.
        static const QRegularExpression control(QStringLiteral("[\\x00-\\x09\\x0b-\\x1f\\x7f]"));
        // The failure message is percent-encoded so that control characters print as %XX and do
        // not act on the terminal running the test; the listed characters stay readable.
        QVERIFY2(!control.match(err).hasMatch(), qPrintable(err.toUtf8().toPercentEncoding(" :/.,\"\\")));
        for (const QString& line : err.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            QVERIFY2(line.startsWith(QStringLiteral("velmarconfig: ")), qPrintable(line));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        log_ = path("sim.log");
        sim_ = std::make_unique<SimProcess>(QStringLiteral(VELMAR_SIM_BINARY),
                                            QStringList{QStringLiteral("--system"),
                                                        QStringLiteral(VELMAR_SOURCE_DIR "/systems/demo.json"),
                                                        QStringLiteral("--log"), log_});
        QVERIFY2(sim_->started(), qPrintable(sim_->error()));
        // The good backup comes from the tool itself, reading the simulator's demo system, so it
        // has the shape restore and diff expect; the other files are derived from it.
        const ProgramRun backup = runTool({QStringLiteral("--backup"), QStringLiteral("<good>")});
        QVERIFY2(backup.exitCode == 0, qPrintable(backup.err));
        // <other> differs from <good> only in the first track module's "hfi" setting, which gives
        // --diff two files that differ.
        writeJson(path("other"), withFirstTrackModule(readJson(path("good")), [](QJsonObject& module) {
                      QJsonObject settings = module[QStringLiteral("settings")].toObject();
                      settings[QStringLiteral("hfi")] = QJsonObject{{"active", 3}, {"permanent", 3}};
                      module[QStringLiteral("settings")] = settings;
                  }));
        makeUnsafeFiles(dir_.path());
        // A device like /dev/full, but our own: today's code would replace whatever it is given.
        device_ = ::mknod(QFile::encodeName(path("device")).constData(), S_IFCHR | 0600, makedev(1, 7)) == 0;
    }

    void aTargetThatCannotBeWrittenIsRefusedBeforeTheFirstFrame_data()
    {
        // Each row gives the arguments and a fragment expected on standard error; placeholders in
        // the fragment are resolved the same way as in the arguments.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("said");
        const QString backup = QStringLiteral("--backup");
        QTest::newRow("a FIFO") << QStringList{backup, "<fifo>"}
                                << "\"<fifo>\": cannot be written: it is a FIFO, not a "
                                   "regular file";
        QTest::newRow("a device") << QStringList{backup, "<device>"}
                                  << "\"<device>\": cannot be written: it is a device, not a regular file";
        QTest::newRow("a folder") << QStringList{backup, "<folder>"}
                                  << "\"<folder>\": cannot be written: it is a folder";
        QTest::newRow("a folder that is not there")
            << QStringList{backup, "<folder>/gone/layout.json"}
            << "\"<folder>/gone/layout.json\": cannot be written: its folder <folder>/gone does not exist";
        // The fragment stops at the opening parenthesis, so the system's reason that follows it is
        // not compared.
        QTest::newRow("a folder that takes no file, even from root")
            << QStringList{backup, "/proc/layout.json"}
            << "\"/proc/layout.json\": cannot be written: no file can be made in its folder /proc (";
        // An empty argument as the target; the fragment starts at the colon, so nothing before it
        // is compared.
        QTest::newRow("no name") << QStringList{backup, ""} << ": cannot be written: no file name was given";
        // The log-file rows give a backup target that could be written, so only --log-file can
        // cause the refusal; the test then checks that logged.json was never made.
        QTest::newRow("a log file that is a FIFO")
            << QStringList{"--log-file", "<fifo>", backup, "<folder>/logged.json"}
            << "--log-file \"<fifo>\": cannot be written: it is a FIFO, not a regular file";
        QTest::newRow("a log file that is a device")
            << QStringList{"--log-file", "<device>", backup, "<folder>/logged.json"}
            << "--log-file \"<device>\": cannot be written: it is a device, not a regular file";
    }
    void aTargetThatCannotBeWrittenIsRefusedBeforeTheFirstFrame()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        if (arguments.contains(QStringLiteral("<device>")) && !device_)
            QSKIP("no character device can be made here (not root)");
        const std::size_t before = framesReceived();
        const ProgramRun run = runTool(arguments);
        // A one-element list is passed to placed to resolve the placeholders in the expected
        // message.
        QVERIFY2(run.err.contains(placed({said}).first()), qPrintable(run.err));
        QCOMPARE(run.exitCode, 2);
        // No new frame reached the simulator, so the refusal came before anything was sent.
        QCOMPARE(framesReceived(), before);
        // The refused targets must keep their original kind, so no FIFO or device was replaced by
        // a regular file. logged.json must not exist, so no row went on to write its backup.
        QCOMPARE(kindOf(path("fifo")), mode_t{S_IFIFO});
        if (device_)
            QCOMPARE(kindOf(path("device")), mode_t{S_IFCHR});
        QCOMPARE(kindOf(path("folder/logged.json")), mode_t{0});
    }

    void resultsThatCannotBeWrittenHaveTheirOwnStatus_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("standardOutput");
        QTest::addColumn<QString>("said");
        // Every write to /dev/full fails with ENOSPC, which produces the "No space left on device"
        // text expected in these rows.
        const QString full = QStringLiteral("/dev/full");
        const QString lost = QStringLiteral("standard output could not be written: No space left on device");
        QTest::newRow("--status --json") << QStringList{"--status", "--json"} << full << lost;
        QTest::newRow("--report") << QStringList{"--report", "4"} << full << lost;
        QTest::newRow("--diff of files that differ") << QStringList{"--diff", "<good>", "<other>"} << full << lost;
        // The backup file goes to a writable <folder>; only the printing to standard output fails.
        QTest::newRow("--backup, its name not printed")
            << QStringList{"--backup", "<folder>/printed.json"} << full << lost;
        // The file cannot grow beyond a few kilobytes: it can be made, but not written whole.
        QTest::newRow("--backup, the file not written after the read")
            << QStringList{"/bin/sh",          "-c",       "trap '' XFSZ; ulimit -f 4; exec \"$0\" \"$@\"",
                           VELMAR_TOOL_BINARY, "--backup", "<folder>/limited.json"}
            << ""
            << "\"<folder>/limited.json\": cannot be written: File too large";
    }
    void resultsThatCannotBeWrittenHaveTheirOwnStatus()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, standardOutput);
        QFETCH(QString, said);
        ProgramRun run;
        // The shell row cannot go through runTool, because --port must follow the tool path at
        // index 3. Inserting both at index 4 in reverse order gives "TOOL --port 1=DEV --backup
        // …".
        if (arguments.first() == QLatin1String("/bin/sh")) {
            arguments.insert(4, QStringLiteral("1=") + sim_->device());
            arguments.insert(4, QStringLiteral("--port"));
            run = RunWithoutDisplay(arguments.first(), placed(arguments.mid(1)));
        } else {
            run = runTool(arguments, standardOutput);
        }
        QVERIFY2(run.err.contains(placed({said}).first()), qPrintable(run.err));
        // Status 3 marks results that could not be written, apart from the status 2 of refused
        // arguments.
        QCOMPARE(run.exitCode, 3);
    }

    void textOfAFileReachesTheTerminalQuoted_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        const QStringList diff{"--diff", "<folder>/hostile.json", "<good>"};
        const QStringList restore{"--restore", "<folder>/hostile.json"};
        // The expected text holds the quoted form kHostileQuoted, never kHostile as raw text; the
        // "where" column picks which part of the backup receives it.
        const QString key = QStringLiteral("trackModules[0].settings: %1 is no such setting").arg(kHostileQuoted);
        QTest::newRow("--diff, a key") << diff << "key" << 2 << key;
        QTest::newRow("--restore, a key") << restore << "key" << 2 << key;
        QTest::newRow("--diff, a kind")
            << diff << "kind" << 2
            << QStringLiteral("trackModules[0].kind: %1 is no kind of track module").arg(kHostileQuoted);
        QTest::newRow("--diff, the format")
            << diff << "format" << 2 << QStringLiteral("format: %1 is not \"VelmarConfig backup\"").arg(kHostileQuoted);
        // This row alone expects exit status 0; the mismatch in the model is still reported on
        // standard error.
        QTest::newRow("--restore, the interface model")
            << restore << "model" << 0
            << QStringLiteral("interface model %1 in the file, \"Wb-L\" now").arg(kHostileQuoted);
    }
    void textOfAFileReachesTheTerminalQuoted()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, where);
        QFETCH(int, status);
        QFETCH(QString, said);
        // Each row starts from a fresh copy of <good> and overwrites hostile.json, so rows never
        // carry each other's changes.
        QJsonObject backup = readJson(path("good"));
        if (where == QLatin1String("format")) {
            backup[QStringLiteral("format")] = kHostile;
        } else if (where == QLatin1String("model")) {
            QJsonObject system = backup[QStringLiteral("system")].toObject();
            system[QStringLiteral("interfaceModel")] = kHostile;
            backup[QStringLiteral("system")] = system;
        } else {
            backup = withFirstTrackModule(backup, [&where](QJsonObject& module) {
                if (where == QLatin1String("kind")) {
                    module[QStringLiteral("kind")] = kHostile;
                    return;
                }
                QJsonObject settings = module[QStringLiteral("settings")].toObject();
                // The hostile text becomes a key of the settings, with a value shaped like a real
                // setting's, so only the key is wrong.
                settings[kHostile] = QJsonObject{{"active", 1}, {"permanent", 1}};
                module[QStringLiteral("settings")] = settings;
            });
        }
        writeJson(path("folder/hostile.json"), backup);
        const ProgramRun run = runTool(arguments);
        // The failure message is percent-encoded so it does not replay the hostile text on the
        // test's terminal.
        QVERIFY2(run.err.contains(said), qPrintable(run.err.toUtf8().toPercentEncoding(" :/.,\"\\")));
        // Beyond holding the quoted text, standard error must contain no raw control characters
        // and only lines prefixed with the tool's name.
        requirePlainLines(run.err);
        QCOMPARE(run.exitCode, status);
    }

    void onlyABoundedRegularFileIsRead_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("said");
        // /dev/zero never ends, and opening a FIFO that has no writer for reading blocks, so both
        // must be refused by their kind before any read.
        QTest::newRow("--diff, an endless device")
            << QStringList{"--diff", "<good>", "/dev/zero"}
            << "\"/dev/zero\": cannot be read: it is a device, not a regular file";
        QTest::newRow("--diff, a FIFO nobody writes to")
            << QStringList{"--diff", "<fifo>", "<good>"}
            << "\"<fifo>\": cannot be read: it is a FIFO, not a regular file";
        // <large> must exceed the 16 MiB the message names, so the size check, not a parse error,
        // produces the refusal.
        QTest::newRow("--diff, a file larger than a backup can be")
            << QStringList{"--diff", "<good>", "<large>"}
            << "\"<large>\": cannot be read: it holds more than 16 MiB, more than the tool reads of a file";
        QTest::newRow("--diff, a folder")
            << QStringList{"--diff", "<good>", "<folder>"} << "\"<folder>\": cannot be read: it is a folder";
        QTest::newRow("--restore, an endless device")
            << QStringList{"--restore", "/dev/zero"}
            << "\"/dev/zero\": cannot be read: it is a device, not a regular file";
        QTest::newRow("--restore, a FIFO nobody writes to")
            << QStringList{"--restore", "<fifo>", "--yes"}
            << "\"<fifo>\": cannot be read: it is a FIFO, not a regular file";
    }
    void onlyABoundedRegularFileIsRead()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        const std::size_t before = framesReceived();
        const ProgramRun run = runTool(arguments);
        QVERIFY2(run.err.contains(placed({said}).first()), qPrintable(run.err));
        QCOMPARE(run.exitCode, 2);
        // Unchanged frame count: an unreadable file stops --restore before anything is sent.
        QCOMPARE(framesReceived(), before);
    }

    void theHelpNamesEveryExitStatus()
    {
        const ProgramRun help = RunWithoutDisplay(QStringLiteral(VELMAR_TOOL_BINARY), {QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        // simplified collapses line breaks and runs of spaces, so the phrase is found even where
        // the help text wraps it.
        const QString said = help.out.simplified();
        QVERIFY2(said.contains(QStringLiteral("3 when results could not be written")), qPrintable(said));
    }

    void cleanupTestCase() { sim_.reset(); }
};

// Only a QCoreApplication is made; these tests start other programs and need no display.
QTEST_GUILESS_MAIN(CommandLineFilesTest)
#include "command_line_files_test.moc"
