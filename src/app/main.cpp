#include "app/command_line_job.h"
#include "app/command_line_options.h"
#include "app/console_feedback.h"
#include "app/desktop_tool.h"
#include "app/tool_language.h"
#include "app/tool_settings.h"

#include <QApplication>

namespace {

// Before the first word is printed or shown. False when --language names no language
// the tool knows, told on standard error.
bool speakChosenLanguage(const velmar::CommandLineOptions& options, velmar::ToolSettings& settings)
{
    QString error;
    if (velmar::SpeakChosenLanguage(options.language(), settings, error))
        return true;
    velmar::PrintToStderr(error);
    return false;
}

// The actions without a window read the language the window remembered, and write nothing.
velmar::ToolSettings::Store settingsStore(const velmar::CommandLineOptions& options, bool headless)
{
    if (options.noSettings())
        return velmar::ToolSettings::Store::Nowhere;
    return headless ? velmar::ToolSettings::Store::ReadOnly : velmar::ToolSettings::Store::UserFile;
}

} // namespace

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
        QCoreApplication words(argc, argv);
        // The window does not open, so the language is only read: a choice waits for a start that shows it.
        velmar::ToolSettings settings(settingsStore(options, true));
        if (!speakChosenLanguage(options, settings))
            return velmar::kExitRefused;
        velmar::PrintToStderr(QCoreApplication::translate(
            "main",
            "no display was found (DISPLAY and WAYLAND_DISPLAY are not set), so the window cannot open; the "
            "command-line actions (--status, --get, --set, --report, --backup, --restore, --diff) work without one"));
        return velmar::kExitRefused;
    }
    QApplication app(argc, argv);
    velmar::NameTheApplication();
    // Made before the tool, so that it outlives every window that remembers through it.
    velmar::ToolSettings settings(settingsStore(options, headless));
    if (!speakChosenLanguage(options, settings))
        return velmar::kExitRefused;

    if (!parsed) {
        // The first reading was before the translations were loaded: again, for its error in the chosen language.
        options.parse(argc, argv);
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
        return velmar::RunWindow(options, settings, *logFileMaxBytes);

    const auto job = options.job(error);
    if (!job) {
        velmar::PrintToStderr(error);
        return velmar::kExitRefused;
    }
    return velmar::RunCommandLine(*job, {options.ports(), options.logFile(), *logFileMaxBytes});
}
