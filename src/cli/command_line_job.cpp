#include "cli/command_line_job.h"

#include "backup/backup_and_restore.h"
#include "backup/backup_file.h"
#include "cli/console_feedback.h"
#include "cli/diff_command.h"
#include "cli/difference_lines.h"
#include "cli/file_setting_command.h"
#include "cli/no_answer_words.h"
#include "cli/report_command.h"
#include "cli/setting_command.h"
#include "cli/status_command.h"
#include "cli/watch_command.h"
#include "core/local_ports.h"
#include "core/system_session.h"
#include "link/link.h"
#include "link/port_catalog.h"
#include "link/serial_port.h"
#include "widgets/file_access.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <map>

namespace velmar {

namespace {

// Refused: the file, or values of it, were refused; WriteFailed: what was read is lost;
// anything else short of done is not done.
int exitStatusOf(RunOutcome outcome)
{
    switch (outcome) {
    case RunOutcome::Complete: return kExitDone;
    case RunOutcome::Refused: return kExitRefused;
    case RunOutcome::WriteFailed: return kExitNotWritten;
    case RunOutcome::Incomplete:
    case RunOutcome::LinkFailed:
    case RunOutcome::Cancelled:
    case RunOutcome::PortClosed:
    case RunOutcome::NoSystem: break;
    }
    return kExitNotDone;
}

// What "-" stands for as a file: standard output for --backup, standard input for --restore.
const QString kStandardStream = QStringLiteral("-");

// All of standard input, as much as the tool reads of a file.
std::optional<QByteArray> readStandardInput(QString& error)
{
    QFile input;
    std::optional<QByteArray> bytes;
    if (input.open(stdin, QIODevice::ReadOnly))
        bytes = ReadBounded(input, error);
    else
        error = input.errorString();
    if (!bytes)
        error = QCoreApplication::translate("velmar::CommandLineJob", "standard input: cannot be read: %1").arg(error);
    return bytes;
}

// The missing values, a line for each module and reason: a module that stopped
// answering costs one line, not one for each of its values.
QStringList groupedMissing(const std::vector<MissingValue>& missing)
{
    std::vector<std::pair<const MissingValue*, int>> groups;
    for (const MissingValue& value : missing) {
        const auto group = std::find_if(groups.begin(), groups.end(), [&value](const auto& group) {
            return group.first->module == value.module && group.first->reason == value.reason;
        });
        if (group == groups.end())
            groups.emplace_back(&value, 1);
        else
            ++group->second;
    }
    QStringList lines;
    for (const auto& [first, count] : groups)
        lines << (count == 1 ? first->text()
                             : QCoreApplication::translate("velmar::CommandLineJob", "%1: %2 values: %3")
                                   .arg(first->module)
                                   .arg(count)
                                   .arg(first->reason));
    return lines;
}

// A line that says how things went, or what went wrong.
void tell(bool wentWell, const QString& text)
{
    if (wentWell)
        PrintNote(text);
    else
        PrintToStderr(text);
}

int backup(SystemSession& session, const QString& file)
{
    ConsoleProgress progress;
    const StatusHooks hooks = HooksWithProgress(session, progress);
    const QString version = QCoreApplication::applicationVersion();
    // No window showed the interface page's boxes: what they hold is not known.
    const std::optional<InterfaceBits> interfaceBits = session.interfaceBits();
    BackupRunResult result;
    if (file == kStandardStream) {
        const auto toStdout = [](const QByteArray& json, QString&) {
            PrintToStdout(QString::fromUtf8(json));
            return true;
        };
        result = RunBackupTo(session.link(), session.registry(), hooks, progress, interfaceBits, version,
                             QCoreApplication::translate("velmar::CommandLineJob", "standard output"), toStdout);
    } else {
        // A script is never asked: an existing file is kept, and an incomplete backup goes beside it.
        const auto keepExisting = [](const BackupTally&, const QString&) { return false; };
        result =
            RunBackup(session.link(), session.registry(), hooks, progress, interfaceBits, version, file, keepExisting);
        if (result.written())
            PrintToStdout(result.path + QLatin1Char('\n'));
    }
    tell(result.complete(), result.message);
    for (const QString& missing : groupedMissing(result.tally.missing))
        PrintToStderr(QCoreApplication::translate("velmar::CommandLineJob", "missing: ") + missing);
    return exitStatusOf(result.outcome);
}

PreparedRestore prepareRestore(SystemSession& session, const QString& file, const StatusHooks& hooks,
                               const ReadingProgress& reading)
{
    if (file != kStandardStream)
        return PrepareRestore(session.link(), session.registry(), hooks, file, reading);
    QString error;
    const auto bytes = readStandardInput(error);
    auto loaded =
        bytes ? ParseBackup(*bytes, QCoreApplication::translate("velmar::CommandLineJob", "standard input"), error)
              : std::nullopt;
    if (!loaded)
        return RefusedRestore(error);
    return PrepareRestore(session.link(), session.registry(), hooks, std::move(*loaded), reading);
}

int restore(SystemSession& session, const CommandLineJob& job)
{
    ConsoleProgress progress;
    const auto reading = [&progress](const SystemBackup& file) -> Progress& {
        for (const QString& refused : file.refused)
            PrintToStderr(QCoreApplication::translate("velmar::CommandLineJob", "refused, left alone: ") + refused);
        return progress;
    };
    const PreparedRestore prepared =
        prepareRestore(session, job.arguments.value(0), HooksWithProgress(session, progress), reading);
    if (!prepared.plan) {
        for (const QString& line : prepared.message)
            PrintToStderr(line);
        return exitStatusOf(prepared.outcome);
    }
    const RestorePlan& plan = *prepared.plan;
    if (const QString other = plan.otherSystem(); !other.isEmpty()) {
        PrintToStderr(other);
        if (job.strict) {
            PrintToStderr(QCoreApplication::translate(
                "velmar::CommandLineJob", "Nothing was written: --strict refuses a file from another system."));
            return kExitRefused;
        }
    }
    for (const RestoreModule& module : plan.modules()) {
        if (!module.target)
            PrintToStderr(QCoreApplication::translate("velmar::CommandLineJob", "skipped: %1, %2 at its address")
                              .arg(module.name, module.presence));
    }
    const std::vector<RestoreRow> rows = plan.rows();
    const int differing = PrintDifferenceLines(plan, rows, {QStringLiteral("file"), QStringLiteral("now")});
    PrintNote(QCoreApplication::translate("velmar::CommandLineJob", "%1 of %2 values differ.")
                  .arg(differing)
                  .arg(rows.size()));
    if (!job.yes) {
        PrintNote(QCoreApplication::translate("velmar::CommandLineJob", "Nothing was written; give --yes to write."));
        return exitStatusOf(prepared.outcome);
    }
    const RestoreResult result = RunRestore(session.link(), plan, rows, SetsToWrite{.allValues = job.all}, progress);
    tell(result.outcome == RunOutcome::Complete, result.text);
    return exitStatusOf(result.outcome);
}

// What can be checked before the line is touched, so that a mistyped command sends nothing.
bool argumentsHold(const CommandLineJob& job, QString& error)
{
    switch (job.kind) {
    case CommandLineJob::Kind::Backup:
        if (job.arguments.value(0) != kStandardStream)
            error = BackupTargetFault(job.arguments.value(0));
        return error.isEmpty();
    case CommandLineJob::Kind::Report: return ParseReportModule(job.arguments.value(0), error).has_value();
    case CommandLineJob::Kind::Get:
        return ParseSettingArgument(job.arguments.value(0), job.arguments.value(1), false, error).has_value();
    case CommandLineJob::Kind::Set: {
        const auto setting = ParseSettingArgument(job.arguments.value(0), job.arguments.value(1), true, error);
        if (!setting || !ParseSettingValue(*setting, job.arguments.value(2), error))
            return false;
        if (!job.file.isEmpty())
            error = BackupTargetFault(job.file);
        return error.isEmpty();
    }
    default: return true;
    }
}

int setting(SystemSession& session, const CommandLineJob& job)
{
    QString error;
    const bool set = job.kind == CommandLineJob::Kind::Set;
    const auto setting = ParseSettingArgument(job.arguments.value(0), job.arguments.value(1), set, error);
    if (!set)
        return RunGetCommand(session, *setting, job.permanent, job.json);
    return RunSetCommand(session, *setting, *ParseSettingValue(*setting, job.arguments.value(2), error), job.permanent);
}

// --get and --set on a layout file: the same names and checks, no line.
int settingInFile(const CommandLineJob& job)
{
    QString error;
    const bool set = job.kind == CommandLineJob::Kind::Set;
    const auto setting = ParseSettingArgument(job.arguments.value(0), job.arguments.value(1), set, error);
    if (!set)
        return RunFileGetCommand(job.file, *setting, job.permanent, job.json);
    return RunFileSetCommand(job.file, *setting, *ParseSettingValue(*setting, job.arguments.value(2), error),
                             job.permanent);
}

bool openPortOne(SystemSession& session, bool portGiven)
{
    QString reason;
    // As the window's choice: the --log-file record names the port and its device.
    if (session.openPort(1, &reason))
        return true;
    PrintToStderr(reason);
    if (!portGiven)
        PrintToStderr(QCoreApplication::translate(
            "velmar::CommandLineJob", "name its device with --port 1=DEVICE, for example --port 1=/dev/ttyUSB0"));
    return false;
}

int runOnSystem(SystemSession& session, const CommandLineJob& job)
{
    switch (job.kind) {
    case CommandLineJob::Kind::Backup: return backup(session, job.arguments.value(0));
    case CommandLineJob::Kind::Restore: return restore(session, job);
    case CommandLineJob::Kind::Status: return RunStatusCommand(session, job.json);
    case CommandLineJob::Kind::Get:
    case CommandLineJob::Kind::Set: return setting(session, job);
    case CommandLineJob::Kind::Report: return RunReportCommand(session, job.arguments.value(0), job.permanent);
    case CommandLineJob::Kind::Watch: return RunWatchCommand(session, job);
    case CommandLineJob::Kind::Diff: break;
    }
    return kExitRefused;
}

// The window lists a mistyped --port and goes on; for a script it is a mistyped
// command, and so is a port given twice, which leaves to the order which device is meant.
bool portsHold(const QStringList& ports, QString& error)
{
    std::map<int, QString> given;
    for (const QString& port : ports) {
        const auto parsed = ParsePortOption(port, error);
        if (!parsed)
            return false;
        if (const auto [earlier, first] = given.emplace(parsed->number, port); !first) {
            error = QCoreApplication::translate("velmar::CommandLineJob",
                                                "--port %1: port %2 is given twice (also as --port %3)")
                        .arg(port)
                        .arg(parsed->number)
                        .arg(earlier->second);
            return false;
        }
    }
    return true;
}

} // namespace

int RunCommandLineJob(SystemSession& session, const CommandLineJob& job, bool portGiven)
{
    // Without --port the command is short of a word; a named port that is busy, barred or
    // gone may open on the next try, as a scheduled job will.
    if (!session.link().port().isOpen() && !openPortOne(session, portGiven))
        return portGiven ? kExitNotDone : kExitRefused;
    const int status = runOnSystem(session, job);
    session.link().port().close();
    return status;
}

namespace {

// The action, its arguments checked first; standard output is looked at afterwards.
int runChecked(const CommandLineJob& job, const CommandLineSetup& setup)
{
    SetQuiet(job.quiet);
    if (job.kind == CommandLineJob::Kind::Diff)
        return RunDiffCommand(job.arguments.value(0), job.arguments.value(1));
    if (QString error; !argumentsHold(job, error) || !portsHold(setup.ports, error)) {
        PrintToStderr(error);
        return kExitRefused;
    }
    if (!job.file.isEmpty())
        return settingInFile(job);
    // A record that could never be kept is a mistyped command too; one that fails later is
    // told and the action goes on without it.
    if (setup.logFile) {
        if (const QString fault = WriteTargetFault(*setup.logFile, WriteMode::Append); !fault.isEmpty()) {
            PrintToStderr(QCoreApplication::translate("velmar::CommandLineJob", "--log-file %1: cannot be written: %2")
                              .arg(*setup.logFile, fault));
            return kExitRefused;
        }
    }

    QStringList warnings;
    LocalPorts ports(setup.ports, warnings, LocalPorts::Devices::MappedOnly);
    for (const QString& warning : warnings)
        PrintToStderr(warning);
    ConsoleMessages messages;
    SystemSession session(ports.port(), ports.clock(), messages,
                          [&ports](int number) { return ports.describe(number); });
    session.setPortIdentifier([&ports](int number) { return ports.identify(number); });
    ports.watchBeside(session.link());
    QObject::connect(&ports.watch(), &PortWatch::appeared, &session, &SystemSession::deviceAppeared);
    QObject::connect(&ports.watch(), &PortWatch::disappeared, &session, &SystemSession::deviceDisappeared);
    session.link().setNoAnswerDetail(NoAnswerWords(session.link().traffic(), session.registry()));
    session.setStopBit(!job.run);

    if (setup.logFile) {
        QString error;
        // As in the window: the action is worth more than its record.
        if (!session.recordLog(*setup.logFile, setup.logFileMaxBytes, error))
            PrintToStderr(error +
                          QCoreApplication::translate("velmar::CommandLineJob", "; the action goes on without it"));
    }
    const bool portOneNamed = std::any_of(setup.ports.begin(), setup.ports.end(),
                                          [](const QString& port) { return port.startsWith(QLatin1String("1=")); });
    return RunCommandLineJob(session, job, portOneNamed);
}

} // namespace

int RunCommandLine(const CommandLineJob& job, const CommandLineSetup& setup)
{
    const int status = runChecked(job, setup);
    // A result that did not arrive (a full disk, a closed file) is as lost as a backup
    // that could not be written, whatever the action did.
    if (const QString fault = StandardOutputFault(); !fault.isEmpty()) {
        PrintToStderr(QCoreApplication::translate("velmar::CommandLineJob", "standard output could not be written: %1")
                          .arg(fault));
        return kExitNotWritten;
    }
    return status;
}

} // namespace velmar
