#pragma once

#include <cstdint>
#include <optional>

namespace velmar {

class Link;
struct ModuleRegistry;

// Asks every registered Kv-E and KvAx module for its master/slave mode, judges the
// number of masters and, when there is one and the user agrees, lists the state of
// every module's clock signal.
class MasterSlaveCheck {
public:
    // How long a module may take to answer, measured on the link's monotonic clock.
    static constexpr double kAnswerWait = 2.0;

    MasterSlaveCheck(Link& link, const ModuleRegistry& registry) : link_(link), registry_(registry) {}

    // The whole check, as one sequence of exchanges; the outcome is shown in message boxes.
    void run();

private:
    struct Answer {
        bool linkFailed = false;    // an exchange got no reply: the check ends without a report
        std::optional<int> value;   // empty: the module stayed silent for the whole wait
    };
    // Exchanges the module's query frame, then empty frames until its answer comes.
    Answer ask(int index, std::uint8_t parameterByte);
    void runClockPass();

    Link& link_;
    const ModuleRegistry& registry_;
};

} // namespace velmar
