#include "app/desktop_tool.h"
#include "app/tool_language.h"
#include "app/tool_settings.h"
#include "basics/standard_descriptors.h"
#include "cli/command_line_job.h"
#include "cli/command_line_options.h"
#include "cli/console_feedback.h"
#include "core/program_name.h"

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

// An action, --help, --version or a mistyped command: no window, and no window system
// either, so that it runs where there is no display (a scheduled job, a service).
int runWithoutWindow(int argc, char* argv[], velmar::CommandLineOptions& options, bool parsed)
{
    velmar::PrepareRunWithoutDisplay();
    QCoreApplication program(argc, argv);
    velmar::NameTheProgram();
    // Made before the action, so that it outlives everything that reads through it.
    velmar::ToolSettings settings(settingsStore(options, true));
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
    const auto job = logFileMaxBytes ? options.job(error) : std::nullopt;
    if (!job) {
        velmar::PrintToStderr(error);
        return velmar::kExitRefused;
    }
    return velmar::RunCommandLine(*job, {options.ports(), options.logFile(), *logFileMaxBytes});
}

} // namespace

int main(int argc, char* argv[])
{
    velmar::OpenClosedStandardDescriptors();
    velmar::CommandLineOptions options;
    const bool parsed = options.parse(argc, argv);
    if (!parsed || !options.wantsWindow())
        return runWithoutWindow(argc, argv, options, parsed);
    if (!velmar::DisplayFound()) {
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
    velmar::ToolSettings settings(settingsStore(options, false));
    if (!speakChosenLanguage(options, settings))
        return velmar::kExitRefused;
    options.answerHelpAndVersion();
    QString error;
    const auto logFileMaxBytes = options.logFileMaxBytes(error);
    if (!logFileMaxBytes) {
        velmar::PrintToStderr(error);
        return velmar::kExitRefused;
    }
    return velmar::RunWindow({.ports = options.ports(),
                              .portGiven = options.portGiven(),
                              .logFile = options.logFile(),
                              .logFileMaxBytes = *logFileMaxBytes,
                              .editFile = options.editFile(),
                              .quitWhenShown = options.quitWhenShown()},
                             settings);
}
