// velmar-sim: a simulated Velmar system on a pseudo-terminal.

#include "frame_log.h"
#include "pty_server.h"
#include "sim_options.h"
#include "stop_signals.h"

#include "core/velmar_system.h"

#include <QStringList>

#include <cstdio>
#include <sys/prctl.h>

using namespace velmar::sim;

namespace {

void printLine(std::FILE* to, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), to);
    if (!text.endsWith(QLatin1Char('\n')))
        std::fputc('\n', to);
    std::fflush(to);
}

} // namespace

int main(int argc, char** argv)
{
    // argv[0] is kept because QCommandLineParser treats the first entry as the program name.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    const ParsedOptions parsed = ParseSimOptions(arguments);
    if (!parsed.options) {
        // Help goes to standard output with status 0, and usage errors go to standard error.
        printLine(parsed.exitCode == 0 ? stdout : stderr, parsed.message);
        return parsed.exitCode;
    }
    const SimOptions& options = *parsed.options;

    SystemDescription description;
    QString error;
    if (!LoadSystemFile(options.systemFile, description, error)) {
        printLine(stderr, QStringLiteral("velmar-sim: ") + error);
        return 1;
    }
    // Command-line faults are merged before wireTime is read, so --wire-time on its own also
    // tightens the timer slack.
    ApplyExtraFaults(options, description.faults);
    if (description.faults.wireTime)
        prctl(PR_SET_TIMERSLACK, 1000UL); // wake within a microsecond of each paced byte

    FrameLog log;
    if (!options.logFile.isEmpty() && !log.open(options.logFile, error)) {
        printLine(stderr, QStringLiteral("velmar-sim: ") + error);
        return 1;
    }

    const int stopFd = InstallStopSignals();
    if (stopFd < 0) {
        printLine(stderr, QStringLiteral("velmar-sim: cannot watch for SIGINT and SIGTERM"));
        return 1;
    }

    // The description is moved and must not be used after this line. log is declared before
    // system, so it outlives the sink that captures it by reference.
    VelmarSystem system(std::move(description));
    system.setLogSink([&log](const LogEntry& entry) { log.write(entry); });

    PtyServer server(system, log);
    if (!server.open(error) || (!options.linkPath.isEmpty() && !server.makeLink(options.linkPath, error))) {
        printLine(stderr, QStringLiteral("velmar-sim: ") + error);
        return 1;
    }
    // The device path is the first line on standard output, which is the line a caller reads to
    // find the terminal.
    printLine(stdout, server.devicePath());
    log.note(QStringLiteral("serving %1 on %2").arg(options.systemFile, server.devicePath()));

    const int status = server.serve(stopFd);
    log.note(QStringLiteral("stopped"));
    return status;
}
