#pragma once

#include "core/answer_queue.h"
#include "core/emission.h"
#include "core/fault_switches.h"
#include "core/line_noise.h"
#include "core/request_parser.h"
#include "core/system_description.h"
#include "core/system_file.h"
#include "core/system_log.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace velmar::sim {

// Every valid frame the system received, for tests and the log.
struct ReceivedFrame {
    std::uint8_t header;            // as received
    std::vector<std::uint8_t> data; // data values with bit 7 cleared
};

// The Velmar system as seen from the serial line: the interface module and the modules
// on its buses. Fed the bytes the tool writes, it yields the bytes the system answers.
class VelmarSystem {
public:
    explicit VelmarSystem(SystemDescription description);

    // Bytes exactly as the tool wrote them, in any chunking (a frame may arrive split over calls).
    std::vector<Emission> receive(std::span<const std::uint8_t> bytes);

    const std::vector<ReceivedFrame>& receivedFrames() const { return received_; }
    void clearReceivedFrames() { received_.clear(); }

    SystemDescription& state() { return system_; } // live state: settings written by Set are visible here
    FaultSwitches& faults() { return system_.faults; }
    // Disturbs a random share (0..1) of the frames from now on, drawn from `seed`.
    void setNoise(double share, std::uint32_t seed);

    // The reply status: fault and hold, where hold also follows the stop bit of the last frame.
    int statusCode() const;
    // The simulator's clock has reached `seconds`: every change the description set for
    // that time or earlier takes effect, in order, each logged as a note. The front end
    // keeps the clock (the fake clock in tests) and calls this before the system hears
    // a frame, and when nextChangeAt() comes.
    void passTime(double seconds);
    std::optional<double> nextChangeAt() const;

    // Module answers still waiting for a reply to ride on.
    std::size_t waitingAnswers() const { return answers_.size(); }

    void setLogSink(LogSink sink) { log_ = std::move(sink); }

private:
    void serveFrame(const LineEvent& frame, std::vector<Emission>& out);
    void disturbByChance();
    std::vector<std::uint8_t> actOn(std::span<const std::uint8_t> data, QString& note);
    void log(LogEntry::Kind kind, std::vector<std::uint8_t> bytes, QString remark = {});

    SystemDescription system_;
    RequestParser parser_;
    AnswerQueue answers_;
    std::vector<ReceivedFrame> received_;
    bool heldByStop_ = false;
    std::size_t changesMade_ = 0;
    LineNoise noise_;
    LogSink log_;
};

} // namespace velmar::sim
