/*
 * Runs the layout watch from the command line until the event loop ends. It first installs
 * handling for SIGINT and SIGTERM and queries the status once. Then it sets up the window's
 * LayoutWatch from the job and prints the first reading and each change, as text with a time or as
 * JSON.
 */
#include "app/watch_command.h"

#include "app/command_line_job.h"
#include "app/console_feedback.h"
#include "app/main_window.h"
#include "app/status_command.h"
#include "app/stop_signals.h"
#include "app/watch_words.h"
#include "status/layout_watch.h"

#include <QCoreApplication>

namespace velmar {

int RunWatchCommand(MainWindow& window, const CommandLineJob& job)
{
    StopSignals stop;
    // Refuses to start when the signals cannot be caught, rather than run a watch that could not
    // be ended cleanly.
    if (!stop.installed()) {
        PrintToStderr(QCoreApplication::translate("velmar::WatchCommand",
                                                  "cannot catch SIGINT and SIGTERM to end the watch cleanly"));
        return kExitNotDone;
    }
    if (!QueryStatusOnConsole(window))
        PrintToStderr(QCoreApplication::translate("velmar::WatchCommand",
                                                  "no module is registered: only the system's state is watched"));
    // A stop asked for during the status query ends here with success, before the watch starts.
    if (stop.requested())
        return kExitDone;

    LayoutWatch& watch = window.layoutWatch();
    watch.setInterval(job.interval);
    watch.setModulesEvery(job.modulesEvery);
    // Nobody's input waits for the questions of a lost line here.
    watch.setLostInterval(job.interval);
    window.setReconnect(true);

    const auto print = [](const QString& text) { PrintToStdout(text + QLatin1Char('\n')); };
    QObject::connect(&watch, &LayoutWatch::firstReading, &watch, [&job, print](const WatchSnapshot& snapshot) {
        print(job.json ? QString::fromUtf8(WatchSnapshotJson(snapshot))
                       : WatchTimeText(snapshot.time) + QLatin1Char(' ') + WatchSnapshotText(snapshot));
    });
    QObject::connect(&watch, &LayoutWatch::changed, &watch, [&job, print](const WatchEvent& event) {
        print(job.json ? QString::fromUtf8(WatchChangeJson(event))
                       : WatchTimeText(event.time) + QLatin1Char(' ') + WatchChangeText(event));
    });
    watch.start();
    QCoreApplication::exec();
    // The watch is stopped once the event loop has returned, before the exit code is given back.
    watch.stop();
    return kExitDone;
}

} // namespace velmar
