/*
 * Reassembles request frames byte by byte. A header byte opens a frame and announces its length,
 * data bytes fill it, and the last expected byte closes it with its check tested. Anything that
 * fits no frame comes out as a Dropped event. Between calls the parser keeps the bytes of the open
 * frame and the count still due.
 */
#include "core/request_parser.h"

namespace velmar::sim {

namespace {
constexpr std::uint8_t kHeaderMarker = 0x08;

// True when the seven-bit sum of all bytes, check byte included, is a multiple of 128.
bool checkAddsUp(const std::vector<std::uint8_t>& frame)
{
    unsigned sum = 0;
    for (std::uint8_t b : frame)
        sum += b & 0x7F;
    return sum % 128 == 0;
}
} // namespace

std::vector<std::uint8_t> LineEvent::dataValues() const
{
    std::vector<std::uint8_t> values;
    // Strips the header and the check byte; Dropped events and frames shorter than two bytes give
    // no values.
    if (kind == Kind::Dropped || bytes.size() < 2)
        return values;
    for (std::size_t i = 1; i + 1 < bytes.size(); ++i)
        values.push_back(bytes[i] & 0x7F);
    return values;
}

std::optional<LineEvent> RequestParser::dropPartial()
{
    if (pending_.empty())
        return std::nullopt;
    LineEvent dropped{LineEvent::Kind::Dropped, std::move(pending_)};
    pending_.clear();
    remaining_ = -1;
    return dropped;
}

std::optional<LineEvent> RequestParser::feed(std::uint8_t byte)
{
    if ((byte & 0x80) == 0) {
        std::optional<LineEvent> dropped = dropPartial();
        pending_.push_back(byte);
        if (byte & kHeaderMarker) {
            // The length sits in the low three bits, plus one for the check byte: header 0x0A
            // expects two values and a check, so three bytes.
            remaining_ = (byte & 0x07) + 1;
            return dropped;
        }
        // A byte with bit 7 clear but without the header marker is no header of ours.
        std::optional<LineEvent> junk = dropPartial();
        if (dropped) {
            dropped->bytes.insert(dropped->bytes.end(), junk->bytes.begin(), junk->bytes.end());
            return dropped;
        }
        return junk;
    }

    pending_.push_back(byte);
    if (remaining_ < 0)
        return std::nullopt; // collected as dropped bytes until the next header
    if (--remaining_ > 0)
        return std::nullopt;

    LineEvent frame{checkAddsUp(pending_) ? LineEvent::Kind::Frame : LineEvent::Kind::BadCheck, std::move(pending_)};
    pending_.clear();
    remaining_ = -1;
    return frame;
}

} // namespace velmar::sim
