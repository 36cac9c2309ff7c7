// The pieces of the command line that scripts rely on: module names, the arguments as
// the actions get them, and the progress on standard error.
#include "backup/layout_setting.h"
#include "cli/command_line_options.h"
#include "cli/console_feedback.h"
#include "cli/setting_command.h"
#include "core/module_argument.h"
#include "pseudo_terminal.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <cstdio>

using namespace velmar;

namespace {

// Everything written to a temporary stream.
QString contentOf(std::FILE* stream)
{
    // Flushing first moves bytes still in the stdio buffer into the file, which C requires before
    // a stream switches from writing to reading. The rewind makes each call read the whole stream
    // from the start, so a second call sees the first call's bytes again.
    std::fflush(stream);
    std::rewind(stream);
    QByteArray bytes;
    char buffer[4096];
    // fread returns 0 at end of file or on a read error, which ends the loop. A short last chunk
    // is appended with its true count.
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, stream))
        bytes.append(buffer, static_cast<qsizetype>(count));
    return QString::fromUtf8(bytes);
}

} // namespace

// Each slot with a _data partner runs once per row that partner adds, and takes the row's columns
// with QFETCH.
class CommandLineRulesTest : public QObject {
    Q_OBJECT
private slots:
    void moduleNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("index");
        // A secondary part takes its address plus 16 as its track index: 3.1 gives 3 + 16 = 19 and
        // 15.1 gives 31. Both 3 and 3.0 give 3, so .0 names the primary part.
        QTest::newRow("track module") << "3" << true << int(kTrackModules) << 3;
        QTest::newRow("primary part") << "3.0" << true << int(kTrackModules) << 3;
        QTest::newRow("secondary part") << "3.1" << true << int(kTrackModules) << 19;
        QTest::newRow("highest address") << "15.1" << true << int(kTrackModules) << 31;
        // Power modules are named fz plus an address from 0 to 7, in either case, while fz8 and
        // gy2 are refused. Rejected rows carry 0 and 0, which moduleNames never reads.
        QTest::newRow("FzAq") << "fz4" << true << int(kPowerModules) << 4;
        QTest::newRow("FzAq in capitals") << "FZ7" << true << int(kPowerModules) << 7;
        QTest::newRow("address 16") << "16" << false << 0 << 0;
        QTest::newRow("no half .2") << "3.2" << false << 0 << 0;
        QTest::newRow("FzAq 8") << "fz8" << false << 0 << 0;
        QTest::newRow("Gy module") << "gy2" << false << 0 << 0;
        QTest::newRow("negative") << "-1" << false << 0 << 0;
        QTest::newRow("empty") << "" << false << 0 << 0;
    }
    void moduleNames()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(int, family);
        QFETCH(int, index);
        QString error;
        const auto module = ParseModuleArgument(text, error);
        QCOMPARE(module.has_value(), accepted);
        if (!accepted) {
            // Every refusal must quote the text as typed and name the fz0..fz7 range, whichever
            // way the text was wrong.
            QVERIFY2(error.contains(QStringLiteral("\"%1\"").arg(text)) && error.contains(QStringLiteral("fz0..fz7")),
                     qPrintable(error));
            return;
        }
        QCOMPARE(int(module->family), family);
        // Track modules are compared by trackIndex, so the part counts. Power modules are compared
        // by their bare address.
        QCOMPARE(module->isTrack() ? module->trackIndex() : module->address, index);
    }

    // Names the status listing writes are names the other actions accept.
    void listedNamesAreAccepted()
    {
        // Each row is a module as the listing names it, with twoParts passed to
        // ModuleArgumentName. The round trip must give back an equal ModuleRef, and the rows cover
        // both parts of module 3, one-part module 9 and power module 4.
        for (const auto& [family, address, part, twoParts] :
             {std::tuple{kTrackModules, 3, 0, true}, std::tuple{kTrackModules, 3, 1, true},
              std::tuple{kTrackModules, 9, 0, false}, std::tuple{kPowerModules, 4, 0, false}}) {
            QString error;
            const ModuleRef listed{family, address, part};
            const auto parsed = ParseModuleArgument(ModuleArgumentName(listed, twoParts), error);
            QVERIFY2(parsed, qPrintable(error));
            QCOMPARE(*parsed, listed);
        }
    }

    // Every word --get prints beside a value ("2 (High)", "2 (Slow)") names that value to
    // --set, in any case, for every setting of every kind of module.
    void everyWordGetPrintsIsAcceptedBySet()
    {
        std::vector<SettingArgument> settings;
        // Settings are gathered for track types 1, 2 and 3 and for the secondary part of type 3,
        // each bound to track module 3 of that part. The power settings come last, bound to power
        // module 4, so settings.back() is a power setting.
        for (const auto& [type, part] : {std::pair{1, 0}, std::pair{2, 0}, std::pair{3, 0}, std::pair{3, 1}}) {
            for (const LayoutSetting& setting : TrackLayoutSettings(type, part))
                settings.push_back({setting, ModuleRef::track(3, part)});
        }
        for (const LayoutSetting& setting : PowerLayoutSettings())
            settings.push_back({setting, ModuleRef::power(4)});
        // The pattern matches a value printed with a word, such as "2 (High)": group 1 is the
        // number, possibly negative, and group 2 is the word. Plain numbers fail the match and are
        // skipped.
        static const QRegularExpression withWord(QStringLiteral("^(-?\\d+) \\((.+)\\)$"));
        int words = 0;
        for (const SettingArgument& setting : settings) {
            const auto [low, high] = setting.bounds();
            for (int value = low; value <= high; ++value) {
                const auto printed = withWord.match(setting.valueText(value));
                if (!printed.hasMatch())
                    continue;
                ++words;
                const QString word = printed.captured(2);
                // The word as printed, in lower case and in upper case, must each parse back to
                // the exact value it was printed for.
                for (const QString& typed : {word, word.toLower(), word.toUpper()}) {
                    QString error;
                    const auto parsed = ParseSettingValue(setting, typed, error);
                    QVERIFY2(parsed, qPrintable(error));
                    QCOMPARE(*parsed, value);
                }
            }
        }
        // This check keeps the loop above from passing with no words at all.
        QVERIFY(words > 0);
        QString error;
        // A word that no value prints is refused, and the message ends with the range and every
        // word the setting takes.
        QVERIFY(!ParseSettingValue(settings.back(), QStringLiteral("highest"), error));
        QVERIFY2(error.endsWith(QStringLiteral("it takes 0..3, or Normal, Low, High, Unlimited")), qPrintable(error));
    }

    // What an action gets: a negative number is a value, whether an operand or an option's.
    void argumentsReachTheActionAsTyped_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("job"); // the job's arguments; empty: refused
        // Only the operands reach the job: the action flag and --permanent are not among them.
        QTest::newRow("negative value") << QStringList{"--set", "0", "hfi", "-1"} << QStringList{"0", "hfi", "-1"};
        QTest::newRow("negative value, option after it")
            << QStringList{"--set", "0", "hfi", "-12", "--permanent"} << QStringList{"0", "hfi", "-12"};
        QTest::newRow("negative module") << QStringList{"--get", "-3", "hfi"} << QStringList{"-3", "hfi"};
        QTest::newRow("negative option value") << QStringList{"--report", "-1"} << QStringList{"-1"};
        QTest::newRow("value given with =") << QStringList{"--report=-1"} << QStringList{"-1"};
        QTest::newRow("two negative values in order") << QStringList{"--diff", "-1", "-2"} << QStringList{"-1", "-2"};
        // After -- nothing is read as an option, so -b.json is a file name.
        QTest::newRow("after --") << QStringList{"--diff", "a.json", "--", "-b.json"}
                                  << QStringList{"a.json", "-b.json"};
        QTest::newRow("a dash alone is a file") << QStringList{"--backup", "-"} << QStringList{"-"};
        // A negative number beyond the operands --set takes is refused. So is -x, which is still
        // read as an option.
        QTest::newRow("one negative value too many") << QStringList{"--set", "0", "hfi", "-1", "-2"} << QStringList{};
        QTest::newRow("a dashed word is still an option") << QStringList{"--set", "0", "hfi", "-x"} << QStringList{};
    }
    void argumentsReachTheActionAsTyped()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, job);
        CommandLineOptions options;
        QString error;
        // The list starts with a program name, as argv does.
        const bool parsed = options.parse(QStringList{QStringLiteral("velmarconfig")} + arguments);
        // The job is asked for only when parsing succeeded. The failure message comes from the
        // step that refused: options.error() for parsing, error for the job.
        const auto made = parsed ? options.job(error) : std::nullopt;
        QVERIFY2(made.has_value() == !job.isEmpty(), qPrintable(parsed ? error : options.error()));
        if (made)
            QCOMPARE(made->arguments, job);
    }

    // Control sequences only where they are understood: a terminal, and not a dumb one.
    void progressRewritesOnlyATerminalThatCan_data()
    {
        QTest::addColumn<QByteArray>("term");
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("xterm") << QByteArray("xterm") << true;
        QTest::newRow("dumb") << QByteArray("dumb") << false;
        QTest::newRow("no TERM") << QByteArray() << false;
    }
    void progressRewritesOnlyATerminalThatCan()
    {
        QFETCH(QByteArray, term);
        QFETCH(bool, rewritten);
        // TERM is saved here and put back afterwards so that one row cannot carry into the next.
        // isNull tells an unset variable apart from an empty one.
        const QByteArray saved = qgetenv("TERM");
        if (term.isEmpty())
            qunsetenv("TERM");
        else
            qputenv("TERM", term);
        // The pseudo-terminal makes the stream a real terminal, so ConsoleProgress, given no
        // second argument, must choose rewriting itself. By these rows, it does so only when TERM
        // names a capable terminal.
        PseudoTerminal terminal;
        QVERIFY(!terminal.device().isEmpty());
        std::FILE* stream = std::fopen(QFile::encodeName(terminal.device()).constData(), "w");
        QVERIFY(stream);
        {
            ConsoleProgress progress(stream);
            for (int done = 0; done <= 8; ++done)
                progress.step(QStringLiteral("reading"), done, 8);
        }
        std::fclose(stream);
        if (saved.isNull())
            qunsetenv("TERM");
        else
            qputenv("TERM", saved);
        const QByteArray shown = terminal.received();
        QVERIFY2(shown.contains("8 of 8, reading"), shown.constData());
        // An escape byte appears only when the output was rewritten, but the last step's text
        // arrives either way.
        QCOMPARE(shown.contains('\033'), rewritten);
    }

    void progressOnATerminalIsOneLineRewritten()
    {
        std::FILE* stream = std::tmpfile();
        {
            // The second argument forces terminal behaviour onto an ordinary temporary file, so
            // the bytes can be read back directly.
            ConsoleProgress progress(stream, true);
            for (int done = 0; done <= 600; ++done)
                progress.step(QStringLiteral("Track 3: hfi"), done, 600);
            // This reads while the progress still lives. The 601 calls, 0 through 600, must give
            // exactly 600 carriage-return-and-erase sequences, with no newline.
            const QString shown = contentOf(stream);
            QVERIFY(!shown.contains(QLatin1Char('\n')));
            QCOMPARE(shown.count(QStringLiteral("\r\033[K")), 600);
            QVERIFY(shown.endsWith(QStringLiteral("\r\033[Kvelmarconfig: 600 of 600, Track 3: hfi")));
        }
        // Gone once the action is over, so the next message starts on a clean line.
        QVERIFY(contentOf(stream).endsWith(QStringLiteral("\r\033[K")));
        std::fclose(stream);
    }

    void progressElsewhereIsAFewPlainLines()
    {
        std::FILE* stream = std::tmpfile();
        {
            // With false, the same calls give whole lines. The expected lines fall on quarters of
            // each total (40 / 4 = 10, 600 / 4 = 150), plus the first call of the second run at 1.
            // The label changing on every call of the first loop adds no lines.
            ConsoleProgress progress(stream, false);
            for (int done = 0; done < 40; ++done)
                progress.step(QStringLiteral("asking Track %1").arg(done), done, 40);
            for (int done = 1; done <= 600; ++done)
                progress.step(QStringLiteral("reading"), done, 600);
        }
        // SkipEmptyParts drops the empty piece after the final newline.
        const QStringList lines = contentOf(stream).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        std::fclose(stream);
        QCOMPARE(lines, (QStringList{QStringLiteral("velmarconfig: 0 of 40, asking Track 0"),
                                     QStringLiteral("velmarconfig: 10 of 40, asking Track 10"),
                                     QStringLiteral("velmarconfig: 20 of 40, asking Track 20"),
                                     QStringLiteral("velmarconfig: 30 of 40, asking Track 30"),
                                     QStringLiteral("velmarconfig: 1 of 600, reading"),
                                     QStringLiteral("velmarconfig: 150 of 600, reading"),
                                     QStringLiteral("velmarconfig: 300 of 600, reading"),
                                     QStringLiteral("velmarconfig: 450 of 600, reading"),
                                     QStringLiteral("velmarconfig: 600 of 600, reading")}));
    }
};

// This runs every private slot above with a core application and no GUI.
QTEST_GUILESS_MAIN(CommandLineRulesTest)
#include "command_line_rules_test.moc"
