// The programs themselves: their options, the manual pages and the shell completion
// that describe them, and --port values a user may get wrong.
#include "modules/track/kv_setting_table.h"
#include "tool_process.h"

#include "velmar_version.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// Runs the tool and the simulator as processes and checks what they print and return: their help
// and version, their exit statuses without a display or when output cannot be written, how
// mistakes in --port and --log-file are reported, and whether the hand-written manual pages and
// the bash completion keep pace with the options. optionsOf pulls the option names out of --help
// text. Those names are then looked for in the roff source through manualPageText and in the
// candidates completionsOf gets by running the completion function in bash. runProgram keeps the
// test's own environment, while RunWithoutDisplay is used where there must be no display.
ProgramRun runProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits up to 20 seconds, then reads whatever output has been buffered; both streams are
    // decoded with the local 8-bit codec.
    process.waitForFinished(20000);
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

ProgramRun runTool(const QStringList& arguments)
{
    return runProgram(QStringLiteral(VELMAR_TOOL_BINARY), arguments);
}

// The option names of a --help text: "-h", "--help", "--port", ... from lines such as
// "  -h, --help         Displays ..." and "  --port <N=DEVICE>  Make ...".
QStringList optionsOf(const QString& help)
{
    QStringList names;
    // Takes lines indented by exactly two spaces that start with '-', capturing text up to the
    // first double space (where the description column begins) or the end of the line; "  -h,
    // --help         Displays" captures "-h, --help".
    static const QRegularExpression optionLine(QStringLiteral("^  (-\\S.*?)(?:  |$)"),
                                               QRegularExpression::MultilineOption);
    // From each comma-separated part, keeps only the option name and drops an argument such as
    // "<N=DEVICE>", so "--port <N=DEVICE>" gives "--port". [\w?] also admits "-?".
    static const QRegularExpression name(QStringLiteral("^--?[\\w?][\\w-]*"));
    for (const auto& line : optionLine.globalMatch(help)) {
        for (const QString& part : line.captured(1).split(QStringLiteral(", "))) {
            const auto found = name.match(part);
            if (found.hasMatch())
                names << found.captured();
        }
    }
    return names;
}

// The words of a manual page's source as a reader sees them: roff's minus signs and
// font changes taken out.
QString manualPageText(const QString& path)
{
    QFile page(path);
    // A page that cannot be read gives an empty string, which then fails the ".SH OPTIONS" check.
    if (!page.open(QIODevice::ReadOnly))
        return {};
    // roff writes a hyphen-minus as \- and changes fonts with \fB, \fI, \fR or \fP; removing both
    // lets "\fB\-\-port\fR" match "--port".
    return QString::fromUtf8(page.readAll())
        .replace(QStringLiteral("\\-"), QStringLiteral("-"))
        .remove(QRegularExpression(QStringLiteral("\\\\f[BIRP]")));
}

const QString kCompletion = QStringLiteral(VELMAR_SOURCE_DIR "/packaging/velmarconfig.bash-completion");

// What bash's completion offers for `line` typed up to its end, as the shell runs the
// installed completion.
QStringList completionsOf(const QString& line)
{
    QProcess bash;
    // bash receives the script path as $0 and the typed line as $1. It sets COMP_LINE, and puts
    // COMP_POINT at the end of the line, calls _velmarconfig, and prints each COMPREPLY entry on
    // its own line.
    bash.start(QStringLiteral("bash"),
               {QStringLiteral("-c"),
                QStringLiteral("source \"$0\" && COMP_LINE=\"$1\" && COMP_POINT=${#1} && { _velmarconfig; "
                               "printf '%s\\n' \"${COMPREPLY[@]}\"; }"),
                kCompletion, line});
    bash.waitForFinished(10000);
    // Empty parts are skipped, so when nothing is offered the list is empty rather than holding
    // one empty string.
    return QString::fromUtf8(bash.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void helpAndVersion()
    {
        const ProgramRun help = runTool({QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.contains(QStringLiteral("--port <N=DEVICE>")));
        const ProgramRun version = runTool({QStringLiteral("--version")});
        QCOMPARE(version.exitCode, 0);
        // The version must equal the one compiled into this test from velmar_version.h, so the
        // test and the tool agree on a single build's version.
        QVERIFY(version.out.contains(QStringLiteral("velmarconfig ") + QLatin1String(velmar::kVersion)));
    }

    // A help or a version that did not arrive is a result that could not be written.
    void helpAndVersionToAFullDisk()
    {
        for (const QString& option : {QStringLiteral("--help"), QStringLiteral("--version")}) {
            const ProgramRun run =
                RunWithoutDisplay(QStringLiteral(VELMAR_TOOL_BINARY), {option}, QStringLiteral("/dev/full"));
            // /dev/full makes each write to standard output fail, so even --help and --version
            // must end with status 3 and not 0.
            QCOMPARE(run.exitCode, 3);
            QVERIFY2(run.err.startsWith(QStringLiteral("velmarconfig: standard output could not be written: ")),
                     qPrintable(run.err));
        }
    }

    // A script on a machine without a display gets its answer and its exit status, and
    // hears nothing of Qt's; a mistyped command never falls through to the window.
    void withoutADisplayNothingWaitsForOne_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        QTest::newRow("help") << QStringList{"--help"} << 0 << "--port <N=DEVICE>";
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << QStringLiteral("velmarconfig ") + QLatin1String(velmar::kVersion);
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << "Unknown option 'bogus'";
        QTest::newRow("an action's option alone") << QStringList{"--permanent"} << 2 << "give one of --backup";
        // With no arguments the tool would open its window; without a display it must exit 2 with
        // a message and not wait.
        QTest::newRow("the window") << QStringList{} << 2 << "no display was found";
        // --quit-when-shown still asks for the window, so it fails the same way, and the message
        // points to the command-line actions.
        QTest::newRow("the window, quitting at once")
            << QStringList{"--quit-when-shown"} << 2 << "the command-line actions (--status";
        // "--log-file -" is refused both with an action and for the window.
        QTest::newRow("record to standard output, with an action")
            << QStringList{"--log-file", "-", "--status"} << 2 << "--log-file -: the record goes to a file";
        QTest::newRow("record to standard output, the window")
            << QStringList{"--log-file", "-"} << 2 << "--log-file -: the record goes to a file";
    }
    void withoutADisplayNothingWaitsForOne()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        const ProgramRun run = RunWithoutDisplay(QStringLiteral(VELMAR_TOOL_BINARY), arguments);
        QCOMPARE(run.exitCode, exitCode);
        // Both streams are searched together, because help and version text is printed on standard
        // output and errors on standard error.
        QVERIFY2((run.out + run.err).contains(said), qPrintable(run.out + run.err));
        const QStringList errLines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // At most one line may appear on standard error, and it must carry the program's prefix,
        // so no Qt platform warnings or repeated reports get through.
        QVERIFY2(errLines.size() <= 1, qPrintable(run.err));
        for (const QString& line : errLines)
            QVERIFY2(line.startsWith(QStringLiteral("velmarconfig: ")), qPrintable(line));
    }

    // An action is told once why port 1 will not open; what the window's port list would
    // say of a device still to come is no part of it.
    void aMissingDeviceIsToldOnceByAnAction()
    {
        const ProgramRun run = RunWithoutDisplay(
            QStringLiteral(VELMAR_TOOL_BINARY),
            {QStringLiteral("--port"), QStringLiteral("1=/velmar-no-such-device"), QStringLiteral("--port"),
             QStringLiteral("2=/velmar-no-such-device-2"), QStringLiteral("--status")});
        // Two ports are missing, yet only port 1 is reported, and the whole of standard error is
        // compared, so any extra line fails. Status 1 is distinct from the 2 used for usage errors
        // and the 3 used for unwritten results.
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, QStringLiteral("velmarconfig: Port 1 (/velmar-no-such-device) does not exist (is the "
                                         "adapter plugged in?).\n"));
    }

    // The pages are written by hand; this keeps them and the options in step.
    void everyOptionIsInTheManualPage_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("page");
        QTest::newRow("velmarconfig") << QStringLiteral(VELMAR_TOOL_BINARY) << "velmarconfig.1.in";
        QTest::newRow("velmar-sim") << QStringLiteral(VELMAR_SIM_BINARY) << "velmar-sim.1.in";
    }
    void everyOptionIsInTheManualPage()
    {
        QFETCH(QString, program);
        QFETCH(QString, page);
        const ProgramRun help = runProgram(program, {QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        const QStringList options = optionsOf(help.out);
        // Guards against optionsOf matching nothing, which would let the loop below pass without
        // checking anything.
        QVERIFY2(options.contains(QStringLiteral("--help")), qPrintable(help.out));
        const QString text = manualPageText(QStringLiteral(VELMAR_SOURCE_DIR "/docs/man/") + page);
        QVERIFY2(text.contains(QStringLiteral(".SH OPTIONS")), qPrintable(page));
        for (const QString& option : options) {
            // As a word of its own: "--split" is not found in "--split-pause".
            const QRegularExpression word(
                QStringLiteral("(^|[^\\w-])%1($|[^\\w-])").arg(QRegularExpression::escape(option)));
            // Escaping makes "-?" a literal search. With the boundaries, "--split," or "--split "
            // matches, but "--split-pause" does not, because a following '-' is excluded.
            QVERIFY2(text.contains(word), qPrintable(page + QStringLiteral(" does not describe ") + option));
        }
    }

    void everyOptionIsCompleted()
    {
        const ProgramRun help = runTool({QStringLiteral("--help")});
        const QStringList offered = completionsOf(QStringLiteral("velmarconfig --"));
        for (const QString& option : optionsOf(help.out)) {
            // Only long options are checked, because completion is asked only for words after
            // "--"; short ones such as "-h" are left out.
            if (option.startsWith(QStringLiteral("--")))
                QVERIFY2(offered.contains(option), qPrintable(option + QStringLiteral(" is not completed")));
        }
    }

    // The track settings are the keys of the setting table, whatever the table holds.
    void theCompletionOffersEveryTrackSetting()
    {
        QStringList keys;
        for (const velmar::KvSettingVariant& setting : velmar::KvSettingVariants())
            keys << setting.key();
        // The line ends in a space, so completion offers a fresh word, the setting after part 3.
        // Sorting both lists makes the comparison independent of order.
        QStringList offered = completionsOf(QStringLiteral("velmarconfig --port 1=/dev/ttyUSB0 --get 3 "));
        keys.sort();
        offered.sort();
        QCOMPARE(offered, keys);
    }

    void theCompletionFollowsTheWords_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("offered");
        // Each row lists the exact set of candidates expected, so an extra or a missing candidate
        // fails.
        QTest::newRow("option") << "velmarconfig --sta" << QStringList{"--status"};
        QTest::newRow("secondary parts") << "velmarconfig --get 1"
                                         << QStringList{"1",   "10",   "11",   "12",   "13",   "14",   "15",
                                                        "1.1", "10.1", "11.1", "12.1", "13.1", "14.1", "15.1"};
        QTest::newRow("FzAq modules") << "velmarconfig --set fz"
                                      << QStringList{"fz0", "fz1", "fz2", "fz3", "fz4", "fz5", "fz6", "fz7"};
        QTest::newRow("FzAq settings") << "velmarconfig --get fz4 "
                                       << QStringList{"defaultTiming", "timing.", "power."};
        QTest::newRow("FzAq device") << "velmarconfig --set fz4 power.6"
                                     << QStringList{"power.6", "power.60", "power.61", "power.62", "power.63"};
        QTest::newRow("track setting") << "velmarconfig --set 3.1 dc" << QStringList{"dcShift"};
        QTest::newRow("report") << "velmarconfig --report fz"
                                << QStringList{"fz0", "fz1", "fz2", "fz3", "fz4", "fz5", "fz6", "fz7"};
        // "1" offers "1=" and "10=" to "16=", in step with the range 1 to 16 that the port tests
        // below expect.
        QTest::newRow("port number") << "velmarconfig --port 1"
                                     << QStringList{"1=", "10=", "11=", "12=", "13=", "14=", "15=", "16="};
        QTest::newRow("diff's second file") << "velmarconfig --diff a.json " VELMAR_SOURCE_DIR "/systems/cla"
                                            << QStringList{VELMAR_SOURCE_DIR "/systems/classic.json"};
    }
    void theCompletionFollowsTheWords()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, offered);
        QStringList got = completionsOf(line);
        got.sort();
        offered.sort();
        QCOMPARE(got, offered);
    }

    void badPortValuesAreReportedAndTheToolStillStarts_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("said");
        QTest::newRow("malformed") << "ttyUSB0"
                                   << "expected N=DEVICE";
        QTest::newRow("not a number") << "x=/dev/ttyUSB0"
                                      << "is not a port number";
        QTest::newRow("zero") << "0=/dev/ttyUSB0"
                              << "port numbers run from 1 to 16";
        QTest::newRow("seventeen") << "17=/dev/ttyUSB0"
                                   << "port numbers run from 1 to 16";
        QTest::newRow("missing device") << "2=/dev/velmar-no-such-device"
                                        << "does not exist";
    }
    void badPortValuesAreReportedAndTheToolStillStarts()
    {
        QFETCH(QString, value);
        QFETCH(QString, said);
        // This run keeps the test's own environment and expects --quit-when-shown to end with 0
        // even though the --port value is bad.
        const ProgramRun run = runTool({QStringLiteral("--port"), value, QStringLiteral("--quit-when-shown")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        // The bad value itself must be repeated in the message, so the user sees which argument
        // was wrong.
        QVERIFY(run.err.contains(value));
    }

    void aLogFileThatCannotBeOpenedIsReportedAndTheToolStillStarts()
    {
        const QString path = QStringLiteral("/velmar-no-such-folder/traffic.log");
        const ProgramRun run = runTool({QStringLiteral("--log-file"), path, QStringLiteral("--quit-when-shown")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.contains(QStringLiteral("The log file \"%1\" cannot be opened").arg(path)),
                 qPrintable(run.err));
        // The path must be named exactly once, so the failure to open is not reported twice.
        QCOMPARE(run.err.count(path), 1);

        // A usage error, as with an action.
        const ProgramRun zero =
            runTool({QStringLiteral("--log-file-max"), QStringLiteral("0"), QStringLiteral("--quit-when-shown")});
        // "--log-file-max 0" is a usage error with status 2, whereas a log file that cannot be
        // opened only warns and the tool still starts.
        QCOMPARE(zero.exitCode, 2);
        QVERIFY(zero.err.contains(QStringLiteral("--log-file-max 0")));
    }
};

// A QCoreApplication is enough, because each test only starts other processes.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
