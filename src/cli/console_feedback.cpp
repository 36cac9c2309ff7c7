#include "cli/console_feedback.h"

#include "cli/stop_signals.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cerrno>
#include <cstring>

#include <sys/ioctl.h>
#include <unistd.h>

namespace velmar {

namespace {

const char* const kProgram = "velmarconfig: ";
// Back to the line's start and wipe it.
const char* const kClearLine = "\r\033[K";

// The stream whose last line is a progress line still open on a terminal.
std::FILE* openProgressLine = nullptr;
bool quiet = false;

// Why the first write to standard output that failed did.
QString standardOutputFault;

void noteStandardOutputFault()
{
    if (standardOutputFault.isEmpty())
        standardOutputFault = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno))
                                         : QCoreApplication::translate("velmar::ConsoleFeedback", "a write failed");
}

void clearProgressLine(std::FILE* stream)
{
    if (openProgressLine != stream)
        return;
    std::fputs(kClearLine, stream);
    openProgressLine = nullptr;
}

// How many characters fit on the terminal's line; a longer progress line would wrap
// and could no longer be rewritten in place.
int terminalWidth(std::FILE* stream)
{
    winsize size{};
    if (ioctl(fileno(stream), TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return 80;
}

// A script that runs an action (cron, as root, with no session) reads standard error for
// what the tool has to say; Qt's own remarks about the session ("XDG_RUNTIME_DIR not
// set", fonts, the platform) are no part of it. The tool's own messages do not go
// through Qt's logging; a fatal error still shows.
void keepOnlyFatalQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s%s\n", kProgram, qPrintable(message));
}

} // namespace

void PrepareRunWithoutDisplay()
{
    qInstallMessageHandler(keepOnlyFatalQtMessages);
}

bool CanRewriteLine(std::FILE* stream)
{
    if (isatty(fileno(stream)) != 1)
        return false;
    const QByteArray terminal = qgetenv("TERM");
    return !terminal.isEmpty() && terminal != "dumb";
}

void SetQuiet(bool on)
{
    quiet = on;
}

void PrintNote(const QString& line)
{
    if (!quiet)
        PrintToStderr(line);
}

void PrintOutcome(bool wentWell, const QString& line)
{
    if (wentWell)
        PrintNote(line);
    else
        PrintToStderr(line);
}

bool DisplayFound()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

void PrintToStderr(const QString& line)
{
    clearProgressLine(stderr);
    std::fprintf(stderr, "%s%s\n", kProgram, qPrintable(line));
    std::fflush(stderr);
}

void PrintToStdout(const QString& text)
{
    // Both streams are often the same terminal: a result never continues a progress line.
    clearProgressLine(stderr);
    const QByteArray bytes = text.toLocal8Bit();
    if (std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) !=
            static_cast<std::size_t>(bytes.size()) ||
        std::fflush(stdout) != 0)
        noteStandardOutputFault();
}

QString StandardOutputFault()
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        noteStandardOutputFault();
    return standardOutputFault;
}

MessageAnswer ConsoleMessages::show(const QString& text, MessageIcon icon, MessageButtons buttons,
                                    const QString& detail)
{
    const QString line = detail.isEmpty() ? text : text + QStringLiteral(" (") + detail + QStringLiteral(")");
    // A box without a warning sign only tells how things went.
    if (icon == MessageIcon::None)
        PrintNote(line);
    else
        PrintToStderr(line);
    // Nothing on the command line asks a question; should one, the safe answer is no.
    switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel: return MessageAnswer::Cancel;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoKeep: return MessageAnswer::No;
    }
    return MessageAnswer::Ok;
}

ConsoleProgress::ConsoleProgress(std::FILE* stream) : ConsoleProgress(stream, CanRewriteLine(stream)) {}

ConsoleProgress::ConsoleProgress(std::FILE* stream, bool terminal) : stream_(stream), terminal_(terminal) {}

ConsoleProgress::~ConsoleProgress()
{
    clearProgressLine(stream_);
    std::fflush(stream_);
}

bool ConsoleProgress::cancelRequested()
{
    return StopSignalCaught();
}

void ConsoleProgress::step(const QString& what, int done, int total)
{
    if (quiet)
        return;
    const QString line = QCoreApplication::translate("velmar::ConsoleFeedback", "%1%2 of %3, %4")
                             .arg(QLatin1String(kProgram))
                             .arg(done)
                             .arg(total)
                             .arg(what);
    if (terminal_) {
        clearProgressLine(stream_);
        std::fputs(qPrintable(line.left(terminalWidth(stream_) - 1)), stream_);
        openProgressLine = stream_;
        std::fflush(stream_);
        return;
    }
    // A new count (the next phase of the action) starts its quarters afresh.
    if (total != total_) {
        total_ = total;
        quarterShown_ = -1;
    }
    const int quarter = total > 0 ? 4 * done / total : 4;
    if (quarter <= quarterShown_)
        return;
    quarterShown_ = quarter;
    std::fprintf(stream_, "%s\n", qPrintable(line));
    std::fflush(stream_);
}

} // namespace velmar
