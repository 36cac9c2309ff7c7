#pragma once

#include "status/watch_event.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace velmar {

class Link;
class ModuleRegistry;

// A module to watch, and what it is (a track module's KvType; kKvNone for the others).
struct WatchedModule {
    ModuleRef module;
    KvType kind = kKvNone;
};

// Watches the layout while the tool is otherwise idle: asks the system's state every
// `interval` seconds with the status query's first question, and every registered
// module's state every `modulesEvery` seconds with the status query's module
// questions, one exchange at a time and never while another exchange or a user's
// sequence runs. Tells each change with its time, and a line that is lost and found
// again; it goes on asking while the line is lost. It has no window: the main window
// and the command line each show what it tells.
class LayoutWatch : public QObject {
    Q_OBJECT
public:
    static constexpr double kDefaultInterval = 2.0;
    static constexpr double kDefaultModulesEvery = 60.0;
    // A question to a line that does not answer waits out the whole time-out, and the
    // user's input waits with it: while the line is lost, the system is asked this often.
    static constexpr double kLostInterval = 10.0;

    LayoutWatch(Link& link, const ModuleRegistry& registry, QObject* parent = nullptr);

    // Seconds between the system's questions (above 0), and between the rounds of the
    // modules' questions (0: the modules are not asked).
    void setInterval(double seconds) { interval_ = seconds; }
    void setModulesEvery(double seconds) { modulesEvery_ = seconds; }
    // Seconds between the system's questions while the line is lost; the command line,
    // with no user to hold up, keeps its pace.
    void setLostInterval(double seconds) { lostInterval_ = seconds; }
    // Learns the modules to watch, as the status query lists them; none when it got no
    // answer. Asked when the line first answers and whenever it answers again after it
    // was lost: a watch started before the layout answers must not watch what the registry
    // held then. Without one, the watch takes the registry's track and power modules.
    using ModuleFinder = std::function<std::optional<std::vector<WatchedModule>>()>;
    void setModuleFinder(ModuleFinder find) { findModules_ = std::move(find); }

    // Starts afresh: the first questions go out at once, and the first whole state is
    // told by firstReading(). Stopping forgets what was read.
    void start();
    void stop();
    bool isRunning() const { return running_; }
    // The system's state as last read; none before the first answer.
    const std::optional<SystemReading>& system() const { return system_; }

    // Makes the one exchange that is due now, if any, and returns whether it made one;
    // then sets the timer for the next. The timer calls it; a test calls it after
    // moving the fake clock.
    bool poll();

signals:
    void firstReading(const velmar::WatchSnapshot& snapshot);
    void changed(const velmar::WatchEvent& event);

private:
    void askSystem(double now);
    void askModule(ModuleRef module);
    void learnModules(double now);
    bool modulesUnknown() const { return findModules_ && modulesToLearn_; }
    std::vector<ModuleRef> modulesToWatch() const;
    KvType kindOf(ModuleRef module) const;
    // Takes the modules the registry holds now; false when there are none.
    bool beginRound(double now);
    void tellFirstReadingOnce();
    void lose(const QString& device);
    void tell(std::variant<SystemChange, ModuleChange, LineChange> what);
    void scheduleNext();

    Link& link_;
    const ModuleRegistry& registry_;
    QTimer timer_;
    double interval_ = kDefaultInterval;
    double modulesEvery_ = kDefaultModulesEvery;
    double lostInterval_ = kLostInterval;
    bool running_ = false;
    int watchedPort_ = 0; // the port whose system was read; 0 before the first question
    bool lost_ = false;
    bool firstReadingTold_ = false;
    bool firstRoundDone_ = false;
    double nextSystem_ = 0;
    double nextRound_ = 0;
    std::vector<ModuleRef> round_; // the modules of this round still to be asked, last first
    ModuleFinder findModules_;
    bool modulesToLearn_ = true;
    std::vector<WatchedModule> watched_; // what findModules_ found last
    std::optional<SystemReading> system_;
    std::map<ModuleRef, ModuleReading> modules_;
};

} // namespace velmar
