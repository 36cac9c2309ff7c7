#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace velmar::sim {

// What the line delivered: a whole frame (its check good or bad), or bytes that
// belong to no frame and were dropped.
struct LineEvent {
    enum class Kind { Frame, BadCheck, Dropped };
    Kind kind = Kind::Frame;
    std::vector<std::uint8_t> bytes; // as received, bit 7 included

    std::uint8_t header() const { return bytes.front(); }
    // Data values with bit 7 cleared (frames only).
    std::vector<std::uint8_t> dataValues() const;
};

// Splits the byte stream from the tool into frames. A byte with bit 7 clear always
// starts a frame, so a frame cut short by a new header is dropped and parsing goes
// on with the new one; data bytes before any header are dropped too.
class RequestParser {
public:
    std::optional<LineEvent> feed(std::uint8_t byte);

private:
    std::optional<LineEvent> dropPartial();

    std::vector<std::uint8_t> pending_;
    int remaining_ = -1; // bytes still expected after the header; -1 while no header is open
};

} // namespace velmar::sim
