#pragma once

#include "link/frame.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace velmar {

class Link;

// What a reply carries for the report of one module: an answer to one of its three
// queries, or nothing of interest (another module, another code, another length).
enum class FzAnswer { None, DefaultTiming, DeviceTiming, DevicePower };

// `permanentFlag` is PermanentFlag() of the settings the report is about.
FzAnswer ClassifyFzReply(const ReplyBytes& reply, std::uint8_t address, std::uint8_t permanentFlag);

// Reads the default timing and the timing and power level of every device of one
// accessory power module and writes them, piece by piece, as the lines of a report
// (each ending in CR LF). A module answers a query in the reply to some later
// frame, so every reply is examined and the waits are filled with empty frames.
class FzConfigReport {
public:
    static constexpr double kDefaultTimingWait = 2.0;
    static constexpr double kFinalWait = 10.0;

    using Sink = std::function<void(const QString& piece)>;

    FzConfigReport(Link& link, std::uint8_t address, bool permanent, Sink append);

    // Runs the whole report as one sequence. The first exchange without a valid reply
    // ends it; what was written so far stays written.
    void run();

private:
    bool readDefaultTiming();
    bool query(std::uint8_t code, std::uint8_t device);
    bool exchangeEmptyFrame();
    void examineReply();
    bool within(double start, double span) const;

    Link& link_;
    std::uint8_t address_;
    std::uint8_t flag_;
    Sink append_;
    std::uint8_t lastDeviceSeen_ = 0;
};

} // namespace velmar
