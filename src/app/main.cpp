#include "app/command_line_job.h"
#include "app/command_line_options.h"
#include "app/console_feedback.h"
#include "app/desktop_tool.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    velmar::CommandLineOptions options;
    const bool parsed = options.parse(argc, argv);
    // Anything but the window (an action, --help, a mistyped command) needs no display.
    const bool headless = !parsed || !options.wantsWindow();
    if (headless) {
        velmar::PrepareRunWithoutDisplay();
    } else if (!velmar::DisplayFound()) {
        // Qt would abort with its own words about the platform plugin.
        velmar::PrintToStderr(QStringLiteral(
            "no display was found (DISPLAY and WAYLAND_DISPLAY are not set), so the window cannot open; the "
            "command-line actions (--status, --get, --set, --report, --backup, --restore, --diff) work without one"));
        return velmar::kExitRefused;
    }
    QApplication app(argc, argv);
    velmar::NameTheApplication();

    if (!parsed) {
        velmar::PrintToStderr(options.error());
        return velmar::kExitRefused;
    }
    options.answerHelpAndVersion();
    QString error;
    const auto logFileMaxBytes = options.logFileMaxBytes(error);
    if (!logFileMaxBytes) {
        velmar::PrintToStderr(error);
        return headless ? velmar::kExitRefused : 1;
    }
    if (!headless)
        return velmar::RunWindow(options, *logFileMaxBytes);

    const auto job = options.job(error);
    if (!job) {
        velmar::PrintToStderr(error);
        return velmar::kExitRefused;
    }
    return velmar::RunCommandLine(*job, {options.ports(), options.logFile(), *logFileMaxBytes});
}
