#include "cli/command_line_job.h"

#include "backup/backup_and_restore.h"
#include "backup/backup_file.h"
#include "cli/backup_command.h"
#include "cli/console_feedback.h"
#include "cli/diff_command.h"
#include "cli/difference_lines.h"
#include "cli/file_setting_command.h"
#include "cli/no_answer_words.h"
#include "cli/report_command.h"
#include "cli/restore_command.h"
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
    case CommandLineJob::Kind::Backup: return RunBackupCommand(session, job.arguments.value(0));
    case CommandLineJob::Kind::Restore: return RunRestoreCommand(session, job);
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

// Refused: the file, or values of it, were refused; WriteFailed: what was read is lost;
// anything else short of done is not done.
int ExitStatusOf(RunOutcome outcome)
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
