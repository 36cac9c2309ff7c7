// Whatever the tool (or a noisy line) sends, the simulated system answers each good
// frame with exactly one well-formed reply and nothing else, and keeps no more state
// than the frames it served can explain.

#include "fuzz_check.h"

#include "core/velmar_system.h"

#include <cmath>
#include <cstdio>

using velmar::fuzz::require;
using namespace velmar::sim;

namespace {

// The demo system with every misbehaviour switched off, so that each reply must be sound.
const SystemDescription& demoSystem()
{
    static const SystemDescription demo = [] {
        SystemDescription system;
        QString error;
        if (!LoadSystemFile(QStringLiteral(VELMAR_DEMO_SYSTEM), system, error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            std::abort();
        }
        system.faults = FaultSwitches{};
        for (TrackPart& part : system.track)
            part.answers.badCheck = false;
        for (PowerModule& module : system.power)
            module.answers.badCheck = false;
        return system;
    }();
    return demo;
}

void requireWellFormedReply(const std::vector<std::uint8_t>& reply)
{
    require(reply.size() >= 2, "a reply shorter than header and check");
    const std::uint8_t header = reply.front();
    require((header & 0x80) == 0, "reply header with bit 7 set");
    require((header & 0x08) != 0, "reply header without bit 3");
    require(reply.size() == static_cast<std::size_t>(header & 7) + 2, "reply length differs from its header");
    unsigned sum = 0;
    for (std::size_t i = 0; i < reply.size(); ++i) {
        if (i > 0)
            require((reply[i] & 0x80) != 0, "reply data or check byte with bit 7 clear");
        sum += reply[i] & 0x7F;
    }
    require(sum % 128 == 0, "reply check does not add up");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    VelmarSystem system(demoSystem());
    std::size_t served = 0;
    // One byte at a time, so that each reply can be tied to the byte that completed its request.
    for (std::size_t i = 0; i < size; ++i) {
        const std::vector<Emission> emissions = system.receive(std::span(data + i, 1));
        std::vector<std::uint8_t> line;
        for (const Emission& e : emissions) {
            require(std::isfinite(e.delaySeconds) && e.delaySeconds >= 0, "an emission with a bad delay");
            line.insert(line.end(), e.bytes.begin(), e.bytes.end());
        }
        const std::size_t received = system.receivedFrames().size();
        require(received <= served + 1, "one byte completed more than one frame");
        if (received == served) {
            require(line.empty(), "bytes sent back without a good frame to answer");
            continue;
        }
        served = received;
        requireWellFormedReply(line);
    }
    require(system.waitingAnswers() <= served, "more answers waiting than requests served");
    require(system.state().decoders.size() <= served, "more decoders remembered than frames served");
    return 0;
}
