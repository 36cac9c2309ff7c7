/*
 * Turns a reply into emissions for the line by applying the pending fault counters in a fixed
 * order: bad check, stray data bytes ahead of the frame, a restarted partial frame, then splitting
 * into pieces with pauses. Each counter in FaultSwitches loses one when its fault strikes, so a
 * count of 3 affects the next three replies. With wire time emulated, every byte becomes its own
 * emission, delayed by the time the bytes take on the line.
 */
#include "core/reply_shaper.h"

#include "core/reply_frame.h"

#include <algorithm>

namespace velmar::sim {

namespace {

// Data bytes (bit 7 set) that a header-hunting reader must skip.
const std::vector<std::uint8_t> kStrayBytes{0xC5, 0x81, 0xFF};

// Counts down one pending fault: it returns true, with one fewer left, while the counter is
// positive.
bool strike(int& counter)
{
    if (counter <= 0)
        return false;
    --counter;
    return true;
}

struct Piece {
    double pause;
    std::vector<std::uint8_t> bytes;
};

// Cuts the bytes into at most one piece per byte, at even boundaries. For example, 7 bytes in 3
// pieces end at 2, 4 and 7, giving 2, 2 and 3 bytes. Every piece but the first carries `pause`.
std::vector<Piece> splitInto(const std::vector<std::uint8_t>& bytes, int pieces, double pause)
{
    const std::size_t n = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(pieces, 1)), 1, bytes.size());
    std::vector<Piece> result;
    std::size_t start = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t end = bytes.size() * (i + 1) / n;
        result.push_back({i == 0 ? 0.0 : pause, {bytes.begin() + start, bytes.begin() + end}});
        start = end;
    }
    return result;
}

} // namespace

std::vector<Emission> ShapeReply(std::vector<std::uint8_t> reply, std::size_t requestBytes, FaultSwitches& faults,
                                 QStringList& applied)
{
    if (strike(faults.badCheckReplies)) {
        CorruptCheck(reply);
        applied << QStringLiteral("bad check");
    }

    std::vector<std::uint8_t> line;
    if (strike(faults.strayByteReplies)) {
        line = kStrayBytes;
        applied << QStringLiteral("stray bytes");
    }
    if (strike(faults.restartReplies)) {
        // The header and about half of the data, then the whole reply once more.
        const std::size_t partial = 1 + (reply.size() - 2) / 2;
        line.insert(line.end(), reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(partial));
        applied << QStringLiteral("restarted");
    }
    line.insert(line.end(), reply.begin(), reply.end());

    std::vector<Piece> pieces{{0.0, line}};
    if (strike(faults.splitReplies)) {
        pieces = splitInto(line, faults.splitPieces, faults.splitPauseSeconds);
        applied << QStringLiteral("split");
    }

    std::vector<Emission> emissions;
    if (!faults.wireTime) {
        for (Piece& p : pieces)
            emissions.push_back({p.pause, std::move(p.bytes)});
        return emissions;
    }
    // Each byte arrives when its last bit has: the request first has to cross the line.
    double pending = static_cast<double>(requestBytes) * kByteSeconds;
    for (const Piece& p : pieces) {
        pending += p.pause;
        for (std::uint8_t b : p.bytes) {
            emissions.push_back({pending + kByteSeconds, {b}});
            pending = 0;
        }
    }
    return emissions;
}

} // namespace velmar::sim
