#include "status/layout_watch.h"

#include "link/clock.h"
#include "link/link.h"
#include "ports/serial_port.h"
#include "status/module_registry.h"
#include "status/newer_query.h"

#include <algorithm>
#include <cmath>

namespace velmar {

LayoutWatch::LayoutWatch(Link& link, const ModuleRegistry& registry, QObject* parent)
    : QObject(parent), link_(link), registry_(registry)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &LayoutWatch::poll);
    connect(&link_, &Link::portLost, this, [this](int, const QString& device) {
        if (running_)
            lose(device);
    });
}

void LayoutWatch::start()
{
    stop();
    running_ = true;
    const double now = link_.clock().now();
    nextSystem_ = now;
    nextRound_ = now;
    watchedPort_ = link_.port().isOpen() ? link_.port().portNumber() : 0;
    timer_.start(0);
}

void LayoutWatch::stop()
{
    timer_.stop();
    running_ = false;
    watchedPort_ = 0;
    lost_ = false;
    firstReadingTold_ = false;
    firstRoundDone_ = false;
    round_.clear();
    system_.reset();
    modules_.clear();
    modulesToLearn_ = true;
    watched_.clear();
}

bool LayoutWatch::poll()
{
    if (!running_)
        return false;
    // Never inside another exchange or a user's sequence: come back when it is over.
    if (link_.busy() || link_.sending()) {
        timer_.start(Link::kKeepAliveMs);
        return false;
    }
    bool asked = false;
    const double now = link_.clock().now();
    // No port: nothing to ask until one is opened again (a lost one was told).
    if (link_.port().isOpen()) {
        if (link_.port().portNumber() != watchedPort_) {
            // Another port is another system: what was read of the last one says nothing of it.
            start();
        }
        if (now >= nextSystem_) {
            askSystem(now);
            asked = true;
        } else if (!lost_ && !modulesUnknown() &&
                   (!round_.empty() || (modulesEvery_ > 0 && now >= nextRound_ && beginRound(now)))) {
            const ModuleRef module = round_.back();
            round_.pop_back();
            askModule(module);
            asked = true;
            firstRoundDone_ = firstRoundDone_ || round_.empty();
        }
        if (round_.empty() && (firstRoundDone_ || modulesEvery_ <= 0))
            tellFirstReadingOnce();
    }
    scheduleNext();
    return asked;
}

void LayoutWatch::askSystem(double now)
{
    const bool stop = link_.stopBit();
    bool answered = false;
    {
        auto watching = link_.watchExchanges();
        answered = link_.SendFrame({kToInterface, kAskProtocolVersion});
    }
    nextSystem_ = now + (answered ? interval_ : std::max(interval_, lostInterval_));
    if (!answered) {
        if (link_.port().isOpen())
            lose(QString());
        return;
    }
    if (lost_) {
        lost_ = false;
        tell(LineChange{false, {}});
    }
    // The status bits of every reply count, whatever the reply answers.
    const SystemState state = SystemStateOf(link_.replyBytes());
    const SystemReading reading{state, stop && IsHeld(state)};
    if (system_ && *system_ != reading && firstReadingTold_)
        tell(SystemChange{*system_, reading});
    system_ = reading;
    if (modulesUnknown())
        learnModules(now);
}

void LayoutWatch::learnModules(double now)
{
    modulesToLearn_ = false;
    const auto found = findModules_();
    // No answer, or the line was lost while the query ran: asked again when it answers.
    if (!found || modulesToLearn_) {
        modulesToLearn_ = true;
        return;
    }
    watched_ = *found;
    round_.clear();
    nextRound_ = now;
}

std::vector<ModuleRef> LayoutWatch::modulesToWatch() const
{
    if (findModules_) {
        std::vector<ModuleRef> modules;
        for (const WatchedModule& watched : watched_)
            modules.push_back(watched.module);
        return modules;
    }
    std::vector<ModuleRef> modules = registry_.presentTrackModules();
    const std::vector<ModuleRef> power = registry_.presentPowerModules();
    modules.insert(modules.end(), power.begin(), power.end());
    return modules;
}

KvType LayoutWatch::kindOf(ModuleRef module) const
{
    if (!module.isTrack())
        return kKvNone;
    if (!findModules_)
        return registry_.kindOf(module);
    const auto watched =
        std::find_if(watched_.begin(), watched_.end(), [module](const WatchedModule& w) { return w.module == module; });
    return watched != watched_.end() ? watched->kind : kKvNone;
}

void LayoutWatch::askModule(ModuleRef module)
{
    std::optional<ModuleAnswer> answer;
    {
        auto watching = link_.watchExchanges();
        answer = AskModule(link_, module, 0);
    }
    // A question without an answer that counts tells nothing of the module; the
    // system's question, due by the time this one gave up, tells whether the line is lost.
    if (!answer)
        return;
    const ModuleReading reading{
        module, kindOf(module),
        ModuleStateFrom(module.isSecondaryPart() ? kTrackModules : module.family, answer->state)};
    const auto known = modules_.find(module);
    if (known != modules_.end() && known->second.state != reading.state && firstReadingTold_)
        tell(ModuleChange{module, reading.kind, known->second.state, reading.state});
    modules_[module] = reading;
}

bool LayoutWatch::beginRound(double now)
{
    nextRound_ = now + modulesEvery_;
    const std::vector<ModuleRef> modules = modulesToWatch();
    // A module the status query no longer finds is no longer watched.
    std::erase_if(modules_, [&modules](const auto& known) {
        return std::find(modules.begin(), modules.end(), known.first) == modules.end();
    });
    round_.assign(modules.rbegin(), modules.rend());
    firstRoundDone_ = firstRoundDone_ || round_.empty();
    return !round_.empty();
}

void LayoutWatch::tellFirstReadingOnce()
{
    if (firstReadingTold_ || !system_ || lost_ || modulesUnknown())
        return;
    firstReadingTold_ = true;
    WatchSnapshot snapshot{QDateTime::currentDateTime(), *system_, {}};
    for (const auto& [module, reading] : modules_)
        snapshot.modules.push_back(reading);
    emit firstReading(snapshot);
}

void LayoutWatch::lose(const QString& device)
{
    // A round cut short is asked again whole once the line is back.
    if (!round_.empty())
        nextRound_ = 0;
    round_.clear();
    // What the layout holds may have changed while nobody could ask.
    modulesToLearn_ = true;
    if (lost_)
        return;
    lost_ = true;
    tell(LineChange{true, device});
}

void LayoutWatch::tell(std::variant<SystemChange, ModuleChange, LineChange> what)
{
    emit changed(WatchEvent{QDateTime::currentDateTime(), std::move(what)});
}

void LayoutWatch::scheduleNext()
{
    if (!running_)
        return;
    if (!round_.empty() && !lost_) {
        // The next module at the next turn of the event loop: the user's input comes first.
        timer_.start(0);
        return;
    }
    double next = nextSystem_;
    if (modulesEvery_ > 0 && !lost_ && !modulesUnknown())
        next = std::min(next, nextRound_);
    const double wait = std::max(0.0, next - link_.clock().now());
    timer_.start(static_cast<int>(std::ceil(wait * 1000.0)));
}

} // namespace velmar
