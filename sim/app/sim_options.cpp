/*
 * Turns the command line into SimOptions, or into a message and an exit status for main.
 * ParseSimOptions declares the options on a QCommandLineParser, rejects parse errors, stray
 * positional arguments and a missing --system with status 2, and answers --help with the help
 * text. Counted fault switches go through readCount and the noise switches through readNoise, and
 * both leave their target untouched when the option is absent. ApplyExtraFaults later merges the
 * parsed faults into those the system file gave: counters add up, while split and noise settings
 * replace the file's only when they were given on the command line.
 */
#include "sim_options.h"

#include <QCommandLineParser>

namespace velmar::sim {

namespace {

// Set as the application description, so it heads the --help output. It promises the exit statuses
// that main and ParseSimOptions return.
const char* const kDescription = R"(Serves a simulated Velmar system on a pseudo-terminal.

The device path of the pseudo-terminal is printed as the first line of standard
output. Any program can open it as a serial line (19200 baud, 8N1), close it and
open it again while the simulator runs. velmar-sim serves until it receives
SIGINT or SIGTERM; then it removes the --link symlink and exits with status 0.
It exits with status 1 when the system file is wrong (the message names the file,
the field and what is wrong) and with status 2 on a usage error.

The system file (JSON) describes the interface module, the track modules, the
accessory power modules and the Gy modules; see systems/README.md. A module can
fail there on its own: never answer ("silent"), answer in damaged replies
("badCheckAnswers"), leave a spell of requests unanswered and then answer again
("silentAfter": K answered first, "silentFor": N unanswered), or keep another
value than a Set carries ("ignoresSets", "storesOnSet").

Stop bit: every request header carries a stop bit. While the last frame
received had it set, the system is on hold: replies report status Hold (or
Fault+Hold). A frame without the stop bit releases the hold, unless the system
file itself puts the system on hold ("status": "Hold"). "Reset Fault" clears a
fault; nothing else does.

Changes while running: the system file's "changes" list changes the state of
the system or of a module at set times, in seconds since velmar-sim began to
serve, for example [{"at": 5, "status": "Fault"}, {"at": 8, "track": 9,
"fault": true}, {"at": 12, "power": 1, "present": false}]. Each is logged as a
"note" line when it takes effect.

Log lines (with --log): a time stamp, then "in" or "out" and the bytes as hex,
one line per frame; "note" lines tell what the system did (settings written,
decoder functions switched, faults that struck, "noise: ..." for each frame the
--noise switch disturbed).)";

// Leaves target alone when the option is absent, so the caller's value stands. toInt rejects
// fractions and trailing text, so "2.5" and "3x" fail; with min 2 and max 16, "17" gives the error
// --split-pieces: expected a whole number 2..16, got "17".
bool readCount(const QCommandLineParser& parser, const QString& name, int min, int max, int& target, QString& error)
{
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < min || value > max) {
        error = QStringLiteral("--%1: expected a whole number %2..%3, got \"%4\"")
                    .arg(name)
                    .arg(min)
                    .arg(max)
                    .arg(parser.value(name));
        return false;
    }
    target = value;
    return true;
}

bool readNoise(const QCommandLineParser& parser, FaultSwitches& faults, QString& error)
{
    if (parser.isSet(QStringLiteral("noise"))) {
        bool ok = false;
        const double share = parser.value(QStringLiteral("noise")).toDouble(&ok);
        // The test is written as a negated in-range check, so a NaN share, which fails both
        // comparisons, is rejected too. "0.01" passes and "1.5" fails.
        if (!ok || !(share >= 0.0 && share <= 1.0)) {
            error = QStringLiteral("--noise: expected a share 0..1 such as 0.01, got \"%1\"")
                        .arg(parser.value(QStringLiteral("noise")));
            return false;
        }
        faults.noiseShare = share;
    }
    if (parser.isSet(QStringLiteral("seed"))) {
        bool ok = false;
        // toUInt fails on negative numbers and on numbers beyond uint, so anything that passes is
        // a value the seed field can hold.
        const uint seed = parser.value(QStringLiteral("seed")).toUInt(&ok);
        if (!ok) {
            error = QStringLiteral("--seed: expected a whole number 0..4294967295, got \"%1\"")
                        .arg(parser.value(QStringLiteral("seed")));
            return false;
        }
        faults.noiseSeed = seed;
    }
    return true;
}

} // namespace

ParsedOptions ParseSimOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(kDescription));
    // In this mode a single-dash word such as -system is read the same as --system.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    parser.addOption(help);
    parser.addOptions({
        {QStringLiteral("system"), QStringLiteral("The system description to serve (required)."),
         QStringLiteral("FILE")},
        {QStringLiteral("log"),
         QStringLiteral("Log every frame in and out, with a time stamp, to FILE (\"-\": standard error)."),
         QStringLiteral("FILE")},
        {QStringLiteral("link"),
         QStringLiteral(
             "Also make PATH a symlink to the pseudo-terminal, so the device keeps its name across restarts."),
         QStringLiteral("PATH")},
        {QStringLiteral("wire-time"),
         QStringLiteral("Emulate the time bytes take on the line: 19200 baud 8N1, about 0.52 ms a byte, "
                        "both ways.")},
        {QStringLiteral("silent"), QStringLiteral("Hear the next K frames but neither act on them nor answer them."),
         QStringLiteral("K")},
        {QStringLiteral("bad-check"), QStringLiteral("Corrupt the check byte of the next K replies."),
         QStringLiteral("K")},
        {QStringLiteral("stray-bytes"),
         QStringLiteral("Send stray data bytes before the header of the next K replies."), QStringLiteral("K")},
        {QStringLiteral("split"), QStringLiteral("Send the next K replies in pieces with pauses between them."),
         QStringLiteral("K")},
        {QStringLiteral("split-pieces"), QStringLiteral("Pieces of a split reply (2..16, default 2)."),
         QStringLiteral("N")},
        {QStringLiteral("split-pause"),
         QStringLiteral("Pause between the pieces of a split reply (0..5000 ms, default 50)."), QStringLiteral("MS")},
        {QStringLiteral("restart"),
         QStringLiteral("Break off the next K replies after their first bytes and send them again with a new header."),
         QStringLiteral("K")},
        {QStringLiteral("noise"),
         QStringLiteral(
             "Disturb a random share P (0..1, e.g. 0.01) of the frames, each with one fault drawn by chance: "
             "bad check, stray bytes, split, restarted, or silent. A \"note\" log line names each."),
         QStringLiteral("P")},
        {QStringLiteral("seed"),
         QStringLiteral(
             "Seed of the --noise draws (0..4294967295, default 0): the same seed disturbs the same frames."),
         QStringLiteral("S")},
    });

    // The error and help branches return without setting options, which is how main tells them
    // apart from a run.
    ParsedOptions result;
    if (!parser.parse(arguments)) {
        result.message = parser.errorText() + QStringLiteral("\nTry velmar-sim --help.");
        result.exitCode = 2;
        return result;
    }
    if (parser.isSet(help)) {
        // With no QCoreApplication instance, Qt's help text names the program by the
        // <executable_name> placeholder, which is replaced here.
        result.message = parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("velmar-sim"));
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.message = QStringLiteral("Unexpected argument \"%1\".\nTry velmar-sim --help.")
                             .arg(parser.positionalArguments().first());
        result.exitCode = 2;
        return result;
    }
    if (!parser.isSet(QStringLiteral("system"))) {
        result.message = QStringLiteral("--system FILE is required.\nTry velmar-sim --help.");
        result.exitCode = 2;
        return result;
    }

    SimOptions options;
    options.systemFile = parser.value(QStringLiteral("system"));
    options.logFile = parser.value(QStringLiteral("log"));
    options.linkPath = parser.value(QStringLiteral("link"));
    FaultSwitches& f = options.extraFaults;
    // Starts from a fresh FaultSwitches, so fields that have no option keep their defaults.
    f = FaultSwitches{};
    f.wireTime = parser.isSet(QStringLiteral("wire-time"));
    constexpr int kMany = 1000000;
    int pauseMs = 50;
    QString error;
    // The && chain stops at the first bad option, so error names only that one. Each readCount
    // writes its field only when its option is set.
    const bool ok = readCount(parser, QStringLiteral("silent"), 0, kMany, f.silentFrames, error) &&
                    readCount(parser, QStringLiteral("bad-check"), 0, kMany, f.badCheckReplies, error) &&
                    readCount(parser, QStringLiteral("stray-bytes"), 0, kMany, f.strayByteReplies, error) &&
                    readCount(parser, QStringLiteral("split"), 0, kMany, f.splitReplies, error) &&
                    readCount(parser, QStringLiteral("split-pieces"), 2, 16, f.splitPieces, error) &&
                    readCount(parser, QStringLiteral("split-pause"), 0, 5000, pauseMs, error) &&
                    readCount(parser, QStringLiteral("restart"), 0, kMany, f.restartReplies, error);
    if (!ok) {
        result.message = error;
        result.exitCode = 2;
        return result;
    }
    // Converted after validation: 50 ms gives 0.05 s and 5000 ms gives 5.0 s, the same bounds the
    // system-file check allows.
    f.splitPauseSeconds = pauseMs / 1000.0;
    if (!readNoise(parser, f, error)) {
        result.message = error;
        result.exitCode = 2;
        return result;
    }
    // These flags let ApplyExtraFaults tell a given option from one left unset, because a given
    // value may equal the default.
    options.noiseGiven = parser.isSet(QStringLiteral("noise"));
    options.splitPiecesGiven = parser.isSet(QStringLiteral("split-pieces"));
    options.splitPauseGiven = parser.isSet(QStringLiteral("split-pause"));
    result.options = options;
    return result;
}

// Counters add up: a file asking for 3 silent frames plus --silent 2 gives 5. wireTime is on if
// either side sets it.
void ApplyExtraFaults(const SimOptions& options, FaultSwitches& faults)
{
    const FaultSwitches& extra = options.extraFaults;
    faults.silentFrames += extra.silentFrames;
    faults.badCheckReplies += extra.badCheckReplies;
    faults.strayByteReplies += extra.strayByteReplies;
    faults.splitReplies += extra.splitReplies;
    faults.restartReplies += extra.restartReplies;
    faults.wireTime = faults.wireTime || extra.wireTime;
    // Without --split-pieces the file's value stays, even though extra still holds the default.
    if (options.splitPiecesGiven)
        faults.splitPieces = extra.splitPieces;
    if (options.splitPauseGiven)
        faults.splitPauseSeconds = extra.splitPauseSeconds;
    // Share and seed are applied together, and only when --noise was given: --seed alone changes
    // nothing.
    if (options.noiseGiven) {
        faults.noiseShare = extra.noiseShare;
        faults.noiseSeed = extra.noiseSeed;
    }
}

} // namespace velmar::sim
