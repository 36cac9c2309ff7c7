#include "cli/command_line_options.h"

#include "cli/command_line_actions.h"
#include "cli/console_feedback.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace velmar {

namespace {

// A day: a longer pace of the watch is a slip of the keyboard.
constexpr double kLongestWatchPace = 86400.0;
// The watch's questions take a few milliseconds each; asking more often only loads the line.
constexpr double kShortestWatchInterval = 0.1;

// Above this many megabytes --log-file-max is a slip of the keyboard, not a size.
constexpr double kMaxLogFileMegabytes = 1024.0 * 1024.0;

// What a negative number stands as while the parser reads the arguments: no dash.
const QString kNegativeStandIn = QStringLiteral("negative number");

// A text given with QT_TR_NOOP, in the language of the run.
QString translated(const QString& source)
{
    // tr() looks the text up by its exact source; a text with no translation for the run's
    // language comes back unchanged.
    return CommandLineOptions::tr(source.toUtf8().constData());
}

// Turns an option's name into the form typed on the line, for messages: "status" becomes
// "--status".
QString dashed(const QString& name)
{
    return QStringLiteral("--") + name;
}

} // namespace

// Every description here is the untranslated source marked by QT_TR_NOOP; the parser keeps it as
// is, and answerHelpAndVersion() translates it when the help is printed.
CommandLineOptions::CommandLineOptions()
    : port_(QStringLiteral("port"),
            QT_TR_NOOP("Make port number N (1..16) the serial device DEVICE, for example 1=/dev/ttyUSB0 or a "
                       "simulator's pseudo-terminal. May be given more than once, each time for another number."),
            QStringLiteral("N=DEVICE")),
      quitWhenShown_(QStringLiteral("quit-when-shown"),
                     QT_TR_NOOP("Quit as soon as the window is shown (for timing start-up).")),
      noSettings_(QStringLiteral("no-settings"),
                  QT_TR_NOOP("Start as if for the first time: use no remembered settings (window places, "
                             "the log's Times, the Traffic filter, the last folder, the language) and remember none.")),
      language_(QStringLiteral("language"),
                QT_TR_NOOP("Speak LANGUAGE: en (English), de (German) or default (the design's texts, a mix of "
                           "Dutch and English, as without the option). Remembered for the next start, unless "
                           "--no-settings is given."),
                QStringLiteral("LANGUAGE")),
      logFile_(QStringLiteral("log-file"),
               QT_TR_NOOP("Append every line of the message log, with date and time, to FILE as it happens."),
               QStringLiteral("FILE")),
      logFileMax_(QStringLiteral("log-file-max"),
                  QT_TR_NOOP("Once FILE passes MB megabytes it is renamed to FILE.1 and a new one begins "
                             "(default 50, at most 1048576)."),
                  QStringLiteral("MB"), QStringLiteral("50")),
      yes_(QStringLiteral("yes"), QT_TR_NOOP("Let --restore write.")),
      all_(QStringLiteral("all"), QT_TR_NOOP("With --restore: write every value of the file, also those the "
                                             "modules hold already.")),
      json_(QStringLiteral("json"),
            QT_TR_NOOP("With --status and --get: print one JSON object instead of text; --get's holds module, "
                       "setting, set, value and caption. With --watch: one JSON object per line.")),
      permanent_(QStringLiteral("permanent"),
                 QT_TR_NOOP("With --get, --set and --report: the permanent settings instead of the active "
                            "ones.")),
      strict_(QStringLiteral("strict"),
              QT_TR_NOOP("With --restore: refuse a file from another system (its licence or interface model "
                         "differs) instead of only warning; exit status 2, nothing written.")),
      run_(QStringLiteral("run"),
           QT_TR_NOOP("Send every frame without the stop bit, as with \"Stop\" unticked in the window. Without "
                      "it every frame carries the stop bit, and the layout stays on hold after the action has "
                      "ended; any action with --run (--status --run, say), or the window with \"Stop\" "
                      "unticked, releases it.")),
      quiet_(QStringLiteral("quiet"),
             QT_TR_NOOP("Print only results (standard output) and errors (standard error): no progress, no "
                        "summary of an action that went well.")),
      interval_(QStringLiteral("interval"),
                QT_TR_NOOP("With --watch: ask the system's state every S seconds (default 2)."), QStringLiteral("S"),
                QStringLiteral("2")),
      modulesEvery_(QStringLiteral("modules-every"),
                    QT_TR_NOOP("With --watch: ask every registered module's state every S seconds (default 60; "
                               "0: never)."),
                    QStringLiteral("S"), QStringLiteral("60")),
      file_(QStringLiteral("file"),
            QT_TR_NOOP("With --get and --set: read or change the value in the backup (layout) file FILE "
                       "instead of the system; no port is opened. --set writes FILE whole or not at all and "
                       "changes nothing else in it; a value the page cannot set is refused, the file left as "
                       "it was."),
            QStringLiteral("FILE")),
      edit_(QStringLiteral("edit"),
            QT_TR_NOOP("Open the backup (layout) file FILE in the editor beside the window, as \"Edit "
                       "Backup…\" does; no port is opened."),
            QStringLiteral("FILE"))
{
    // Stored untranslated for the same reason as the options' descriptions; answerHelpAndVersion()
    // translates it.
    parser_.setApplicationDescription(QT_TR_NOOP(
        "Configures and diagnoses a Velmar digital model-railway control system over a serial line.\n"
        "Ports are numbered 1..16; without --port the numbers go to this machine's serial devices,\n"
        "USB and ACM adapters first. The actions without a window (--status, --get, --set, --report,\n"
        "--backup, --restore, --watch) use port 1 and exit with status 0 when done, 1 when the system did not\n"
        "answer, a value did not verify or the port named with --port 1= would not open, 2 on a usage error, a\n"
        "refused value or file (also a file that cannot be written or read where it is named, refused before\n"
        "anything is sent) or no device for port 1, 3 when results could not be written (the backup file after\n"
        "the read, or standard output). Every frame carries the stop bit unless --run is given, so the layout\n"
        "stays on hold after the action has ended."));
    // actions_ is filled in the order of CommandLineActions(), so index i here matches entry i of
    // the table; action() and job() both depend on that pairing. An action with a valueName takes
    // its first argument as the option's value.
    for (const CommandLineAction& action : CommandLineActions()) {
        actions_.push_back(action.valueName
                               ? QCommandLineOption(QLatin1String(action.name), QString::fromUtf8(action.help),
                                                    QLatin1String(action.valueName))
                               : QCommandLineOption(QLatin1String(action.name), QString::fromUtf8(action.help)));
    }
    parser_.addHelpOption();
    parser_.addVersionOption();
    // Registers exactly the list options() returns, the same list takesValue() searches and the
    // help is rebuilt from.
    for (const QCommandLineOption* option : options())
        parser_.addOption(*option);
}

std::vector<const QCommandLineOption*> CommandLineOptions::options() const
{
    using Kind = CommandLineJob::Kind;
    // The order here is the order --help prints; each action is fetched by kind, so its place
    // follows this list and not the table.
    return {&port_,
            &logFile_,
            &logFileMax_,
            &quitWhenShown_,
            &noSettings_,
            &language_,
            &action(Kind::Status),
            &json_,
            &action(Kind::Get),
            &action(Kind::Set),
            &action(Kind::Report),
            &permanent_,
            &action(Kind::Backup),
            &action(Kind::Restore),
            &yes_,
            &all_,
            &strict_,
            &action(Kind::Diff),
            &action(Kind::Watch),
            &interval_,
            &modulesEvery_,
            &file_,
            &edit_,
            &run_,
            &quiet_};
}

// Searches the table for the kind and returns the option at the same index in actions_; a kind not
// in the table falls back to the first action's option instead of failing.
const QCommandLineOption& CommandLineOptions::action(CommandLineJob::Kind kind) const
{
    const auto& actions = CommandLineActions();
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (actions[i].kind == kind)
            return actions_[i];
    }
    return actions_.front();
}

// Example: "interval" gives true because that option has the value name "S"; "yes" gives false.
// The help and version options are not in options(), so their names give false.
bool CommandLineOptions::takesValue(const QString& name) const
{
    const auto options = this->options();
    return std::any_of(options.begin(), options.end(), [&name](const QCommandLineOption* option) {
        return option->names().contains(name) && !option->valueName().isEmpty();
    });
}

// QCommandLineParser takes every argument that begins with a dash for an option, so the
// value of `--set 0 hfi -1` would be refused as an unknown option "1". No option of
// this program begins with a digit: such an argument is an operand. It reaches the
// parser as a stand-in without a dash, which positional() swaps back.
QStringList CommandLineOptions::shieldNegativeNumbers(const QStringList& arguments)
{
    // Matches a dash followed by a digit, so "-1" and "-0.5" are shielded while "-h" and "--json"
    // are not.
    static const QRegularExpression negative(QStringLiteral("^-\\d"));
    QStringList shielded;
    // Set when the previous argument was a long option that takes a value and carried none after
    // "=", so this argument passes through unchanged.
    bool valueNext = false;
    bool operandsOnly = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // The program's name, an option's value and what follows "--" reach the parser as they are.
        const bool asItIs = i == 0 || valueNext || operandsOnly;
        // Cleared on every argument, so only the one argument right after such an option counts as
        // its value.
        valueNext = false;
        if (asItIs) {
            shielded << argument;
        } else if (argument == QLatin1String("--")) {
            operandsOnly = true;
            shielded << argument;
        } else if (argument.startsWith(QLatin1String("--"))) {
            // "--interval=5" already carries its value and sets nothing; "--interval 5" marks the
            // next argument as the value. mid(2) drops the two dashes before the lookup.
            valueNext = !argument.contains(QLatin1Char('=')) && takesValue(argument.mid(2));
            shielded << argument;
        } else if (negative.match(argument).hasMatch()) {
            negativeOperands_ << argument;
            shielded << kNegativeStandIn;
        } else {
            shielded << argument;
        }
    }
    return shielded;
}

QStringList CommandLineOptions::positional() const
{
    QStringList operands = parser_.positionalArguments();
    qsizetype next = 0;
    for (QString& operand : operands) {
        if (operand == kNegativeStandIn && next < negativeOperands_.size())
            operand = negativeOperands_[next++];
    }
    return operands;
}

bool CommandLineOptions::parse(const QStringList& arguments)
{
    // Cleared so that a second parse() does not restore numbers left from an earlier one.
    negativeOperands_.clear();
    if (!parser_.parse(shieldNegativeNumbers(arguments))) {
        error_ = parser_.errorText();
        return false;
    }
    // Standard output holds an action's results, and the window has none to share it with.
    if (parser_.isSet(logFile_) && parser_.value(logFile_) == kStandardStream) {
        error_ = tr("--log-file -: the record goes to a file; standard output is not one");
        return false;
    }
    return true;
}

bool CommandLineOptions::parse(int argc, char* argv[])
{
    // Decodes with the locale's encoding; no application object is needed for this.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return parse(arguments);
}

// Any operand also means a command-line use: on its own it makes no window.
bool CommandLineOptions::wantsWindow() const
{
    if (parser_.isSet(QStringLiteral("help")) || parser_.isSet(QStringLiteral("help-all")) ||
        parser_.isSet(QStringLiteral("version")) || !parser_.positionalArguments().isEmpty())
        return false;
    for (const QCommandLineOption& action : actions_) {
        if (parser_.isSet(action))
            return false;
    }
    // Options that only an action reads: given alone, they are a command short of its action.
    for (const Companion& companion : companions()) {
        if (parser_.isSet(*companion.option))
            return false;
    }
    return true;
}

std::vector<CommandLineOptions::Companion> CommandLineOptions::companions() const
{
    // A null flag marks an option with a value that job() reads by itself: both paces through
    // readPace(), the file directly.
    const std::vector<std::pair<const QCommandLineOption*, bool CommandLineJob::*>> options{
        {&yes_, &CommandLineJob::yes},
        {&all_, &CommandLineJob::all},
        {&strict_, &CommandLineJob::strict},
        {&json_, &CommandLineJob::json},
        {&interval_, nullptr},
        {&modulesEvery_, nullptr},
        {&permanent_, &CommandLineJob::permanent},
        {&file_, nullptr},
        {&run_, &CommandLineJob::run},
        {&quiet_, &CommandLineJob::quiet}};
    std::vector<Companion> companions;
    for (const auto& [option, flag] : options) {
        // The kinds are those whose goesWith names this option's first name; an option named by no
        // action gets an empty list, which job() then refuses with any action.
        Companion companion{option, {}, flag};
        for (const CommandLineAction& action : CommandLineActions()) {
            const auto& goesWith = action.goesWith;
            if (std::any_of(goesWith.begin(), goesWith.end(),
                            [option](const char* name) { return option->names().first() == QLatin1String(name); }))
                companion.kinds.push_back(action.kind);
        }
        companions.push_back(companion);
    }
    return companions;
}

// Needs the application object and its translations to be loaded; on --help or --version it never
// returns.
void CommandLineOptions::answerHelpAndVersion()
{
    if (parser_.isSet(QStringLiteral("help")) || parser_.isSet(QStringLiteral("help-all"))) {
        // The descriptions were given before the translations were loaded: the help is
        // put together again from them, in the chosen language.
        QCommandLineParser help;
        // The parser holds the untranslated source, so translated() can still find it in the
        // catalogue.
        help.setApplicationDescription(translated(parser_.applicationDescription()));
        help.addHelpOption();
        help.addVersionOption();
        for (const QCommandLineOption* option : options()) {
            // A copy, so that parser_'s own options keep their source texts.
            QCommandLineOption inLanguage = *option;
            inLanguage.setDescription(translated(option->description()));
            help.addOption(inLanguage);
        }
        exitAfterPrinting(help.helpText());
    }
    // Reached only without help, since exitAfterPrinting() does not return; given both, only the
    // help is printed.
    if (parser_.isSet(QStringLiteral("version")))
        exitAfterPrinting(
            QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion()));
}

// As every action's results: a help or version that did not arrive is told and makes the status 3.
void CommandLineOptions::exitAfterPrinting(const QString& text)
{
    PrintToStdout(text);
    // StandardOutputFault() flushes again, so a write that failed only at the final flush still
    // yields status 3.
    if (const QString fault = StandardOutputFault(); !fault.isEmpty()) {
        PrintToStderr(tr("standard output could not be written: %1").arg(fault));
        std::exit(kExitNotWritten);
    }
    std::exit(kExitDone);
}

std::optional<QString> CommandLineOptions::logFile() const
{
    // Not given yields nullopt; given, even with an empty value, yields that value. parse() has
    // already refused "-".
    if (!parser_.isSet(logFile_))
        return std::nullopt;
    return parser_.value(logFile_);
}

std::optional<qint64> CommandLineOptions::logFileMaxBytes(QString& error) const
{
    bool isNumber = false;
    // Without the option the value is its default "50", giving 52428800 bytes. The condition is
    // written negated so that a NaN, false for every comparison, is refused as well; "0", "-5",
    // "abc" and "2000000" are refused too.
    const double megabytes = logFileMax().toDouble(&isNumber);
    if (!isNumber || !(megabytes > 0 && megabytes <= kMaxLogFileMegabytes)) {
        error = tr("--log-file-max %1: expected a size in megabytes above 0 and at most %2")
                    .arg(logFileMax())
                    .arg(kMaxLogFileMegabytes, 0, 'f', 0);
        return std::nullopt;
    }
    // The largest accepted size, 1048576 MB, is 1099511627776 bytes and fits well inside qint64.
    return static_cast<qint64>(megabytes * 1024 * 1024);
}

std::optional<CommandLineJob> CommandLineOptions::job(QString& error) const
{
    // Every action given is collected; chosen ends as the last one found but is used only when
    // exactly one was given.
    QStringList asked;
    const CommandLineAction* chosen = nullptr;
    const auto& actions = CommandLineActions();
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (parser_.isSet(actions_[i])) {
            asked << dashed(QLatin1String(actions[i].name));
            chosen = &actions[i];
        }
    }
    // None gives the message listing every action; two or more list only those given, e.g. "give
    // only one of --get, --set".
    if (asked.size() != 1) {
        QStringList all;
        for (const CommandLineAction& action : actions)
            all << dashed(QLatin1String(action.name));
        error = asked.isEmpty() ? tr("give one of %1").arg(all.join(QStringLiteral(", ")))
                                : tr("give only one of %1").arg(asked.join(QStringLiteral(", ")));
        return std::nullopt;
    }

    CommandLineJob job;
    job.kind = chosen->kind;
    // An action with a valueName puts its option's value first, ahead of the operands.
    if (chosen->valueName)
        job.arguments << parser_.value(QLatin1String(chosen->name));
    const QStringList positional = this->positional();
    // The count must match exactly. Without a usage text the message quotes the first operand;
    // value(0) yields an empty string when there is none.
    if (positional.size() != chosen->operands) {
        error = chosen->usage ? translated(QString::fromUtf8(chosen->usage))
                              : tr("unexpected argument \"%1\"").arg(positional.value(0));
        return std::nullopt;
    }
    job.arguments << positional;

    // An option that the action would ignore is more likely a slip than a wish.
    for (const Companion& companion : companions()) {
        if (!parser_.isSet(*companion.option))
            continue;
        if (std::find(companion.kinds.begin(), companion.kinds.end(), job.kind) == companion.kinds.end()) {
            error = tr("%1 does not go with %2").arg(dashed(companion.option->names().first()), asked.first());
            return std::nullopt;
        }
        if (companion.flag)
            job.*companion.flag = true;
    }
    // Reached only after the companion check, so here --all has been accepted for this action.
    if (job.all && !job.yes) {
        error = tr("--all says which values --yes writes; without --yes nothing is written");
        return std::nullopt;
    }
    // Read for every action: when the options are not given, the defaults "2" and "60" always
    // pass. Only the modules' pace may be 0.
    if (!readPace(interval_, false, job.interval, error) || !readPace(modulesEvery_, true, job.modulesEvery, error))
        return std::nullopt;
    // --edit is no companion, so it is checked here; without an action it leaves wantsWindow()
    // true.
    if (parser_.isSet(edit_)) {
        error = QStringLiteral("--edit opens the window; it does not go with %1").arg(asked.first());
        return std::nullopt;
    }
    // Empty when --file was not given, which is the job's sign of working on the system.
    job.file = parser_.value(file_);
    // A file is changed without the line: what would only go with the line is a slip.
    if (!job.file.isEmpty() && parser_.isSet(run_)) {
        error = QStringLiteral("--run does not go with --file: no frame is sent");
        return std::nullopt;
    }
    return job;
}

// Example: "0.05" and "86401" are refused, "0.1" and "86400" accepted, and "0" only when
// zeroMeansNever. As in logFileMaxBytes(), the negated condition also refuses NaN.
bool CommandLineOptions::readPace(const QCommandLineOption& option, bool zeroMeansNever, double& seconds,
                                  QString& error) const
{
    bool isNumber = false;
    const double value = parser_.value(option).toDouble(&isNumber);
    if (!isNumber ||
        !((zeroMeansNever && value == 0.0) || (value >= kShortestWatchInterval && value <= kLongestWatchPace))) {
        // Gives, e.g., "--interval 0.05: expected seconds 0.1..86400", with ", or 0 for never"
        // added for the modules' pace.
        error = tr("--%1 %2: expected seconds %3..%4%5")
                    .arg(option.names().first(), parser_.value(option))
                    .arg(kShortestWatchInterval)
                    .arg(kLongestWatchPace, 0, 'f', 0)
                    .arg(zeroMeansNever ? tr(", or 0 for never") : QString());
        return false;
    }
    seconds = value;
    return true;
}

} // namespace velmar
