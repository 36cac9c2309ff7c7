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

std::optional<std::vector<WatchedModule>> FindWatchedModules(SystemSession& session)
{
    const auto listing = QueryStatusOnConsole(session);
    if (!listing)
        return std::nullopt;
    if (listing->modules.empty())
        PrintToStderr(QCoreApplication::translate("velmar::WatchCommand",
                                                  "no module is registered: only the system's state is watched"));
    std::vector<WatchedModule> modules;
    for (const ListedModule& listed : listing->modules)
        modules.push_back({listed.module, listed.kind});
    return modules;
}

int RunWatchCommand(SystemSession& session, const CommandLineJob& job)
{
    if (StopSignalCaught())
        return kExitDone;

    LayoutWatch& watch = session.layoutWatch();
    watch.setInterval(job.interval);
    watch.setModulesEvery(job.modulesEvery);
    // Nobody's input waits for the questions of a lost line here.
    watch.setLostInterval(job.interval);
    // The modules are learnt when the line answers, also when it answers only later.
    watch.setModuleFinder([&session] { return FindWatchedModules(session); });
    session.setReconnect(true);

    // A service whose output goes nowhere is of no use to anyone: it ends, so that it
    // is restarted, at the first line that does not arrive.
    const auto print = [](const QString& text) {
        PrintToStdout(text + QLatin1Char('\n'));
        if (!StandardOutputFault().isEmpty())
            QCoreApplication::quit();
    };
    // What is told ends with the command: the watch belongs to the session.
    QObject shown;
    QObject::connect(&watch, &LayoutWatch::firstReading, &shown, [&job, print](const WatchSnapshot& snapshot) {
        print(job.json ? QString::fromUtf8(WatchSnapshotJson(snapshot))
                       : WatchTimeText(snapshot.time) + QLatin1Char(' ') + WatchSnapshotText(snapshot));
    });
    QObject::connect(&watch, &LayoutWatch::changed, &shown, [&job, print](const WatchEvent& event) {
        print(job.json ? QString::fromUtf8(WatchChangeJson(event))
                       : WatchTimeText(event.time) + QLatin1Char(' ') + WatchChangeText(event));
    });
    watch.start();
    QCoreApplication::exec();
    watch.stop();
    watch.setModuleFinder({});
    return kExitDone;
}

} // namespace velmar
