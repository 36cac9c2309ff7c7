/*
 * Keeps the table of command-line actions, built once on first use and looked up by kind. Each row
 * pairs an option with its operand count, help text, the options allowed beside it, an optional
 * pre-check, and the functions that run it with port 1 open or without the line. The pre-checks
 * parse the arguments only to refuse a bad command before anything is sent. The run functions
 * parse them again through settingOf and valueOf, relying on the pre-check having passed so that
 * this second parse cannot fail.
 */
#include "cli/command_line_actions.h"

#include "backup/backup_file.h"
#include "cli/backup_command.h"
#include "cli/diff_command.h"
#include "cli/file_setting_command.h"
#include "cli/report_command.h"
#include "cli/restore_command.h"
#include "cli/setting_command.h"
#include "cli/status_command.h"
#include "cli/watch_command.h"

#include <QCoreApplication>

#include <algorithm>

namespace velmar {

namespace {

using Kind = CommandLineJob::Kind;

// The options that go with every action on the system.
const char* const kRun = "run";
// --diff, which opens no port, takes only this one of the two shared options.
const char* const kQuiet = "quiet";

bool backupTargetHolds(const CommandLineJob& job, QString& error)
{
    // Standard output ("-") is never checked as a file; any other target is asked
    // BackupTargetFault, and an empty answer lets the command go on.
    if (job.arguments.value(0) != kStandardStream)
        error = BackupTargetFault(job.arguments.value(0));
    return error.isEmpty();
}

bool reportModuleHolds(const CommandLineJob& job, QString& error)
{
    // Only whether MODULE parses matters here; RunReportCommand is later given the raw text again.
    return ParseReportModule(job.arguments.value(0), error).has_value();
}

bool getHolds(const CommandLineJob& job, QString& error)
{
    // The third argument is false here and true for --set, both in setHolds and in settingOf for
    // Kind::Set, so each check parses the setting as its own run will.
    return ParseSettingArgument(job.arguments.value(0), job.arguments.value(1), false, error).has_value();
}

bool setHolds(const CommandLineJob& job, QString& error)
{
    const auto setting = ParseSettingArgument(job.arguments.value(0), job.arguments.value(1), true, error);
    // The value is parsed against the parsed setting, so a word such as Slow is judged by that
    // setting; a bad setting stops before the value is looked at.
    if (!setting || !ParseSettingValue(*setting, job.arguments.value(2), error))
        return false;
    // With --file the value goes into that file instead of the system, so the file is checked as a
    // target the same way a backup's is.
    if (!job.file.isEmpty())
        error = BackupTargetFault(job.file);
    return error.isEmpty();
}

// After setHolds or getHolds: the setting and the value are known to be good.
SettingArgument settingOf(const CommandLineJob& job)
{
    // The flag is rebuilt from job.kind to match the one its check used; the optional is
    // dereferenced as it stands, so this must only run after that check returned true.
    QString error;
    return *ParseSettingArgument(job.arguments.value(0), job.arguments.value(1), job.kind == Kind::Set, error);
}

int valueOf(const SettingArgument& setting, const CommandLineJob& job)
{
    // Valid only after setHolds, which parsed the same third argument against the same setting.
    QString error;
    return *ParseSettingValue(setting, job.arguments.value(2), error);
}

std::vector<CommandLineAction> makeActions()
{
    // Row order is the order --help and the messages use; each kind here has exactly one row,
    // which CommandLineActionOf relies on.
    return {
        {Kind::Backup,
         "backup",
         "FILE",
         0,
         QT_TRANSLATE_NOOP("CommandLineOptions",
                           "Without a window: open port 1, run the status query and write the configuration of "
                           "the whole system to FILE (- for standard output). With values missing, an existing "
                           "FILE is kept and the backup goes beside it, to FILE.incomplete.json. Exit status 0 "
                           "only when every value was read."),
         nullptr,
         {kRun, kQuiet},
         backupTargetHolds,
         [](SystemSession& session, const CommandLineJob& job) {
             // FILE is the option's own value, argument 0; operands is 0, so nothing else follows
             // it.
             return RunBackupCommand(session, job.arguments.value(0));
         },
         nullptr},
        {Kind::Restore,
         "restore",
         "FILE",
         0,
         QT_TRANSLATE_NOOP("CommandLineOptions",
                           "Without a window: open port 1, run the status query and show how the system "
                           "differs from the backup FILE (- for standard input); with --yes, write the values "
                           "that differ back to the modules at the same addresses and read each back. Exit "
                           "status 0 only when every value was written and verified."),
         nullptr,
         {"yes", "all", "strict", kRun, kQuiet},
         nullptr,
         RunRestoreCommand,
         nullptr},
        {Kind::Status,
         "status",
         nullptr,
         0,
         QT_TRANSLATE_NOOP("CommandLineOptions",
                           "Without a window: open port 1, run the status query and print the system and every "
                           "module found, as aligned text."),
         nullptr,
         {"json", kRun, kQuiet},
         nullptr,
         [](SystemSession& session, const CommandLineJob& job) { return RunStatusCommand(session, job.json); },
         nullptr},
        {Kind::Get,
         "get",
         "MODULE",
         1,
         QT_TRANSLATE_NOOP("CommandLineOptions",
                           "Without a window: open port 1, run the status query and read the setting SETTING "
                           "(given after MODULE) with the page's Get; prints KEY VALUE. MODULE: 3, 3.1 (a KvAx's "
                           "secondary part), fz4. SETTING: a backup file's key (hfi, alarmOnDelay, dcShift, ...), "
                           "for FzAq modules defaultTiming, timing.N or power.N (device N 0..63)."),
         QT_TRANSLATE_NOOP("CommandLineOptions", "--get takes a module and a setting: --get 3 hfi"),
         {"json", "permanent", "file", kRun, kQuiet},
         getHolds,
         [](SystemSession& session, const CommandLineJob& job) {
             // settingOf parses again what getHolds accepted; permanent and json pass straight
             // through.
             return RunGetCommand(session, settingOf(job), job.permanent, job.json);
         },
         [](const CommandLineJob& job) {
             // runChecked takes this path when --file is given, after getHolds has passed, so no
             // port is opened.
             return RunFileGetCommand(job.file, settingOf(job), job.permanent, job.json);
         }},
        {Kind::Set,
         "set",
         "MODULE",
         2,
         QT_TRANSLATE_NOOP("CommandLineOptions",
                           "Without a window: open port 1, run the status query, write VALUE to the setting SETTING "
                           "(MODULE SETTING VALUE, as for --get) with the page's Set and read it back. VALUE is a "
                           "decimal number, or a word --get prints beside a value: a button's caption (--set 3 "
                           "ocdMode Slow) or a power level (--set fz4 power.5 High). Exit status 0 only when it read "
                           "back as written; a value the page cannot set is refused."),
         QT_TRANSLATE_NOOP("CommandLineOptions", "--set takes a module, a setting and a value: --set 3 hfi 7"),
         {"permanent", "file", kRun, kQuiet},
         setHolds,
         [](SystemSession& session, const CommandLineJob& job) {
             // The setting is parsed once here so that valueOf can read VALUE against it.
             const SettingArgument setting = settingOf(job);
             return RunSetCommand(session, setting, valueOf(setting, job), job.permanent);
         },
         [](const CommandLineJob& job) {
             const SettingArgument setting = settingOf(job);
             return RunFileSetCommand(job.file, setting, valueOf(setting, job), job.permanent);
         }},
        {Kind::Report,
         "report",
         "N",
         0,
         QT_TRANSLATE_NOOP("CommandLineOptions",
                           "Without a window: open port 1, run the status query and print the configuration "
                           "report of the FzAq module at address N (0..7, or fzN) as the page's result box "
                           "shows it."),
         nullptr,
         {"permanent", kRun, kQuiet},
         reportModuleHolds,
         [](SystemSession& session, const CommandLineJob& job) {
             // The raw argument is passed on, not a parsed address; reportModuleHolds only proved
             // that it parses.
             return RunReportCommand(session, job.arguments.value(0), job.permanent);
         },
         nullptr},
        {Kind::Diff,
         "diff",
         "A",
         1,
         QT_TRANSLATE_NOOP("CommandLineOptions",
                           "Compare the backup file A with the backup file B given after it; no port is opened. "
                           "Prints every value that differs and every module that stands in one file only. Exit "
                           "status 0 the same, 1 different, 2 a file refused."),
         QT_TRANSLATE_NOOP("CommandLineOptions", "--diff compares two files: --diff A.json B.json"),
         {kQuiet},
         nullptr,
         nullptr,
         [](const CommandLineJob& job) { return RunDiffCommand(job.arguments.value(0), job.arguments.value(1)); }},
        {Kind::Watch,
         "watch",
         nullptr,
         0,
         QT_TRANSLATE_NOOP(
             "CommandLineOptions",
             "Without a window: open port 1, run the status query, then watch the layout until "
             "SIGINT, SIGTERM or SIGHUP (exit status 0): a first line with the whole state, then a line per "
             "change, each beginning with the local time (ISO 8601 with its offset), then what "
             "changed, from and to. A lost line is told and asked again; port 1 is opened again when "
             "the same adapter is back. With --json one JSON object per line."),
         nullptr,
         {"json", "interval", "modules-every", kRun, kQuiet},
         nullptr,
         RunWatchCommand,
         nullptr},
    };
}

} // namespace

// Built on the first call and kept for the program's life; C++ runs this initialization once even
// when threads reach it together.
const std::vector<CommandLineAction>& CommandLineActions()
{
    static const std::vector<CommandLineAction> actions = makeActions();
    return actions;
}

const CommandLineAction& CommandLineActionOf(CommandLineJob::Kind kind)
{
    const auto& actions = CommandLineActions();
    // The kind must have a row in the table: the iterator find_if returns is dereferenced without
    // a check against the end.
    return *std::find_if(actions.begin(), actions.end(),
                         [kind](const CommandLineAction& action) { return action.kind == kind; });
}

} // namespace velmar
