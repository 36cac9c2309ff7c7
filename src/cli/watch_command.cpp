#include "cli/watch_command.h"

#include "cli/command_line_job.h"
#include "cli/console_feedback.h"
#include "cli/status_command.h"
#include "cli/stop_signals.h"
#include "core/system_session.h"
#include "core/watch_words.h"
#include "status/layout_watch.h"

#include <QCoreApplication>

namespace velmar {

int RunWatchCommand(SystemSession& session, const CommandLineJob& job)
{
    StopSignals stop;
    if (!stop.installed()) {
        PrintToStderr(QCoreApplication::translate("velmar::WatchCommand",
                                                  "cannot catch SIGINT and SIGTERM to end the watch cleanly"));
        return kExitNotDone;
    }
    if (!QueryStatusOnConsole(session))
        PrintToStderr(QCoreApplication::translate("velmar::WatchCommand",
                                                  "no module is registered: only the system's state is watched"));
    if (stop.requested())
        return kExitDone;

    LayoutWatch& watch = session.layoutWatch();
    watch.setInterval(job.interval);
    watch.setModulesEvery(job.modulesEvery);
    // Nobody's input waits for the questions of a lost line here.
    watch.setLostInterval(job.interval);
    session.setReconnect(true);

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
    watch.stop();
    return kExitDone;
}

} // namespace velmar
