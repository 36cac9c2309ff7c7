#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace velmar {

constexpr int kMaxDataValues = 7;
constexpr std::uint8_t kMaxDataValue = 127;

using DataValues = std::array<std::uint8_t, kMaxDataValues>;
// The last reply frame: [0] header as received, [1..n] data values with bit 7
// cleared, [n+1] check value with bit 7 cleared; [9] is never written.
using ReplyBytes = std::array<std::uint8_t, 10>;

// Three characters: a space and two hex digits of the byte's low seven bits.
QString ByteToHex(std::uint8_t b);

// Header, data bytes (value + 128) and check byte of one request frame. Empty when
// the frame cannot be carried: more than seven values, or a value above 127.
std::optional<std::vector<std::uint8_t>> BuildFrame(std::uint8_t count, const DataValues& values, bool stop,
                                                    std::uint8_t seqToggle);

// The sent column of a log line: ">>", a group per byte, a filler per unsent
// data slot, always 29 characters so the reply column lines up.
QString SentText(const std::vector<std::uint8_t>& frame);

// The reply side of an exchange as a state machine fed one byte at a time, so the
// rules can be tested without a port: bytes before a header are ignored, a header
// restarts the frame, the frame ends after its check byte.
class ReplyCollector {
public:
    explicit ReplyCollector(ReplyBytes& replyBytes) : replyBytes_(replyBytes) {}

    // Forgets a partial frame; replyBytes[0] keeps the last header until a new one arrives.
    void reset();
    // Returns true once the frame is complete (header, its data bytes and the check byte).
    bool feed(std::uint8_t b);
    bool complete() const { return remaining_ == -1; }
    // Header, data values and check value add up to a multiple of 128.
    bool checkOk() const;
    QString text() const { return text_; }
    // Bytes of the frame collected so far, header included (0 before a header).
    int collected() const { return index_; }
    // Bytes passed over since reset(): data before any header, and the start of a
    // frame that a new header broke off.
    int skipped() const { return skipped_; }

private:
    ReplyBytes& replyBytes_;
    QString text_;
    int remaining_ = kNoHeaderYet;
    int index_ = 0;
    int skipped_ = 0;
    static constexpr int kNoHeaderYet = 8;
};

} // namespace velmar
