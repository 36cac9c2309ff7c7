/*
 * Drives the in-process simulated system without a port or a clock. requestFrame builds the bytes
 * the tool would write, the system's receive turns them into emissions, and collectReply passes
 * those bytes through the tool's own reply collector, so a test sees a reply as the tool parses
 * it. describeSystem parses an inline description and fails the calling test when it cannot.
 */
#include "sim_exchange.h"

#include "link/frame.h"

#include <QTest>

#include <algorithm>
#include <stdexcept>

std::vector<std::uint8_t> requestFrame(const std::vector<std::uint8_t>& values, bool stop, std::uint8_t seqToggle)
{
    velmar::DataValues data{};
    std::copy_n(values.begin(), std::min(values.size(), data.size()), data.begin());
    const auto frame = velmar::BuildFrame(static_cast<std::uint8_t>(values.size()), data, stop, seqToggle);
    // An empty result from BuildFrame becomes an exception, so the test stops instead of sending
    // nothing.
    if (!frame)
        throw std::invalid_argument("these values cannot be framed");
    return *frame;
}

SimReply collectReply(std::vector<velmar::sim::Emission> emissions)
{
    SimReply reply;
    velmar::ReplyBytes replyBytes{};
    velmar::ReplyCollector collector(replyBytes);
    collector.reset();
    for (const auto& e : emissions) {
        for (std::uint8_t b : e.bytes) {
            reply.raw.push_back(b);
            // Bytes after the collector reports a whole reply still go into raw but are no longer
            // fed, so trailing stray bytes cannot disturb the finished reply.
            if (!reply.complete)
                reply.complete = collector.feed(b);
        }
    }
    if (reply.complete) {
        reply.checkOk = collector.checkOk();
        reply.header = replyBytes[0];
        // The low three bits of the header give the data count, so values holds 0 to 7 bytes; for
        // example, header 11 gives 3.
        const int n = replyBytes[0] & 7;
        reply.values.assign(replyBytes.begin() + 1, replyBytes.begin() + 1 + n);
    }
    reply.emissions = std::move(emissions);
    return reply;
}

SimReply sendRequest(velmar::sim::VelmarSystem& system, const std::vector<std::uint8_t>& values, bool stop)
{
    return collectReply(system.receive(requestFrame(values, stop)));
}

velmar::sim::SystemDescription describeSystem(const char* json)
{
    velmar::sim::SystemDescription description;
    QString error;
    if (!velmar::sim::ParseSystemDescription(QByteArray(json), QStringLiteral("inline.json"), description, error))
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    return description;
}
