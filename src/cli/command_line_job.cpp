#include "cli/command_line_job.h"

#include "basics/file_access.h"
#include "basics/quoted_text.h"
#include "cli/command_line_actions.h"
#include "cli/console_feedback.h"
#include "cli/no_answer_words.h"
#include "cli/stop_signals.h"
#include "core/local_ports.h"
#include "core/system_session.h"
#include "link/link.h"
#include "ports/port_catalog.h"
#include "ports/serial_port.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <map>

namespace velmar {

namespace {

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
    // Caught before the port is opened, so that its lock never outlives the action.
    StopSignals stop;
    if (!stop.installed()) {
        PrintToStderr(QCoreApplication::translate("velmar::CommandLineJob",
                                                  "cannot catch SIGINT, SIGTERM and SIGHUP to end the action cleanly"));
        return kExitNotDone;
    }
    if (!session.link().port().isOpen() && !openPortOne(session, portGiven))
        return portGiven ? kExitNotDone : kExitRefused;
    const int status = CommandLineActionOf(job.kind).onTheSystem(session, job);
    session.link().port().close();
    return status;
}

namespace {

// The action, its arguments checked first; standard output is looked at afterwards.
int runChecked(const CommandLineJob& job, const CommandLineSetup& setup)
{
    SetQuiet(job.quiet);
    const CommandLineAction& action = CommandLineActionOf(job.kind);
    if (!action.onTheSystem)
        return action.withoutTheLine(job);
    if (QString error; (action.argumentsHold && !action.argumentsHold(job, error)) || !portsHold(setup.ports, error)) {
        PrintToStderr(error);
        return kExitRefused;
    }
    if (!job.file.isEmpty())
        return action.withoutTheLine(job);
    // A record that could never be kept is a mistyped command too; one that fails later is
    // told and the action goes on without it.
    if (setup.logFile) {
        if (const QString fault = WriteTargetFault(*setup.logFile, WriteMode::Append); !fault.isEmpty()) {
            PrintToStderr(QCoreApplication::translate("velmar::CommandLineJob", "--log-file %1: cannot be written: %2")
                              .arg(QuotedText(*setup.logFile), fault));
            return kExitRefused;
        }
    }

    // Its warnings are the window's port list's: a bad --port was refused above, and why
    // port 1's device will not open is told when it is opened.
    QStringList warnings;
    LocalPorts ports(setup.ports, warnings, LocalPorts::Devices::MappedOnly);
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
