#pragma once

#include "link/frame.h"

#include <QtGlobal>

#include <array>
#include <cstdint>

namespace velmar {

// How one exchange ended.
enum class ExchangeOutcome : std::uint8_t {
    Answered,   // a reply with a good check byte came back
    NoReply,    // nothing that starts a reply came within the time-out
    Incomplete, // a reply began but its bytes stopped before the check byte
    BadCheck,   // a whole reply came back and failed its check
    PortLost,   // the device of the port went away during the wait
};

// Who asked for an exchange: the user (or the keep-alive), or the layout watch, whose
// questions are a kind of their own in the traffic.
enum class ExchangeSource : std::uint8_t { User, Watch };

// One exchange as it went over the line, kept raw so that it is put into words only
// when someone looks at it.
struct ExchangeRecord {
    qint64 time = 0; // milliseconds since the epoch when the frame went out
    // A run of keep-alive exchanges is kept as one record: the last one's time and
    // frames, and how many there were.
    qint64 lastTime = 0;
    std::uint32_t repeats = 1;
    std::array<std::uint8_t, 9> sent{}; // header, data bytes, check byte, as written
    ReplyBytes reply{};                 // header, data values, check value, bit 7 cleared, as collected
    std::uint8_t sentSize = 0;
    std::uint8_t replySize = 0; // bytes of the reply collected, header included
    ExchangeOutcome outcome = ExchangeOutcome::Answered;
    std::int8_t group = 0;       // the group entry (item code below 0) a module frame was sent for; 0 none
    std::uint8_t strayBytes = 0; // bytes passed over before the reply (up to 255)
    ExchangeSource source = ExchangeSource::User;

    int sentCount() const { return sentSize >= 2 ? sentSize - 2 : 0; }
    // The data value k (1..count) of the frame sent, bit 7 cleared.
    std::uint8_t sentValue(int k) const { return sent[static_cast<std::size_t>(k)] & 127; }
    bool answered() const { return outcome == ExchangeOutcome::Answered; }
    // An empty frame answered by an empty reply: the keep-alive, or the empty frames
    // around a module command. They say nothing, so they are hidden unless asked for.
    bool isKeepAlive() const
    {
        return source == ExchangeSource::User && answered() && sentSize == 2 && replySize == 2 && strayBytes == 0;
    }
    bool isWatch() const { return source == ExchangeSource::Watch; }
};

} // namespace velmar
