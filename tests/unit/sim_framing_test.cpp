// The simulator's side of the line: which bytes it takes for frames, and the shape
// of every reply it sends back.

#include "frames.h"
#include "sim_exchange.h"

#include "core/reply_frame.h"
#include "core/velmar_system.h"

#include <QTest>

using namespace velmar::sim;

namespace {

// Splits on single spaces and drops empty pieces, so doubled spaces do no harm. Each piece is read
// as base 16 and cut to 8 bits, and a piece that does not parse becomes 0.
Bytes hex(const char* text)
{
    Bytes bytes;
    for (const QByteArray& part : QByteArray(text).split(' ')) {
        if (!part.isEmpty())
            bytes.push_back(static_cast<std::uint8_t>(part.toUInt(nullptr, 16)));
    }
    return bytes;
}

// Keeps only the data of each recorded frame, dropping the header and check, so rows can list
// plain values.
Frames dataOf(const VelmarSystem& system)
{
    Frames frames;
    for (const ReceivedFrame& f : system.receivedFrames())
        frames.push_back(f.data);
    return frames;
}

} // namespace

class SimFramingTest : public QObject {
    Q_OBJECT

private slots:
    void requestFrames_data();
    void requestFrames();
    void repliesPassTheToolsCollector_data();
    void repliesPassTheToolsCollector();
    void headersAreKeptAsReceived();
};

// Going by the row names, the header's 0x20 bit is the stop bit and 0x40 the sequence bit, while
// data bytes are sent with 0x80 added: 2A 81 80 D5 carries the values 1 and 0.
void SimFramingTest::requestFrames_data()
{
    QTest::addColumn<Bytes>("line");
    QTest::addColumn<Frames>("frames");

    QTest::newRow("Reset Fault") << hex("2A 81 80 D5") << Frames{{1, 0}};
    QTest::newRow("empty frame, stop, seq 0") << hex("28 D8") << Frames{{}};
    QTest::newRow("empty frame, stop, seq 1") << hex("68 98") << Frames{{}};
    QTest::newRow("empty frame, no stop, seq 0") << hex("08 F8") << Frames{{}};
    QTest::newRow("empty frame, no stop, seq 1") << hex("48 B8") << Frames{{}};
    QTest::newRow("Get DC-Shift of module 3") << requestFrame({0, 35, 8, 8}) << Frames{{0, 35, 8, 8}};
    QTest::newRow("decoder function frame") << requestFrame({40, 0, 17, 3}) << Frames{{40, 0, 17, 3}};
    QTest::newRow("seven data values") << requestFrame({44, 2, 5, 0, 44, 2, 0}) << Frames{{44, 2, 5, 0, 44, 2, 0}};
    // The second frame has the sequence bit set (6A rather than 2A) and still decodes to {1, 0},
    // so the sequence bit does not touch the data.
    QTest::newRow("two frames back to back") << hex("28 D8 6A 81 80 95") << Frames{{}, {1, 0}};
    // The rows from here cover resynchronisation: high-bit bytes before any header are dropped, a
    // new header restarts collection, a frame with a bad check is dropped without a reply, and an
    // unfinished frame at the end yields nothing yet.
    QTest::newRow("data bytes before the header are skipped") << hex("C5 81 FF 28 D8") << Frames{{}};
    QTest::newRow("a new header abandons a partial frame") << hex("2A 81 28 D8") << Frames{{}};
    QTest::newRow("bad check is ignored") << hex("2A 81 80 D6") << Frames{};
    QTest::newRow("bad check, then a good frame") << hex("2A 81 80 D6 28 D8") << Frames{{}};
    // 0x20 lacks the 0x08 bit that every header above carries, so it and the 81 80 after it are
    // dropped until 28 starts the real frame.
    QTest::newRow("byte without the header marker is no header") << hex("20 81 80 28 D8") << Frames{{}};
    QTest::newRow("trailing partial frame waits") << hex("28 D8 2A 81") << Frames{{}};
}

// Every valid frame gets exactly one reply, and only valid frames; the chunking of the
// bytes (all at once or one at a time) changes nothing.
void SimFramingTest::requestFrames()
{
    QFETCH(Bytes, line);
    QFETCH(Frames, frames);

    // Each pass builds a fresh system, so frames recorded in the first pass don't add to the
    // second.
    for (bool byteByByte : {false, true}) {
        VelmarSystem system{SystemDescription{}};
        int replies = 0;
        if (byteByByte) {
            for (std::uint8_t b : line) {
                // Fed one byte, receive can produce at most one reply. It is counted only once
                // collectReply calls it complete, and any bytes emitted must pass their check.
                const SimReply r = collectReply(system.receive(Bytes{b}));
                replies += r.complete ? 1 : 0;
                QVERIFY(r.raw.empty() || r.checkOk);
            }
        } else {
            // Each reply is one frame of header, data and check; count the headers.
            const SimReply r = collectReply(system.receive(line));
            // Only a header has its high bit clear, since data and check bytes carry 0x80, so the
            // number of clear bytes is the number of replies.
            for (std::uint8_t b : r.raw)
                replies += (b & 0x80) == 0 ? 1 : 0;
        }
        // Both passes must match the row, and the reply count must equal the accepted frames, so a
        // frame with a bad check gets no reply at all.
        QCOMPARE(dataOf(system), frames);
        QCOMPARE(replies, static_cast<int>(frames.size()));
    }
}

void SimFramingTest::repliesPassTheToolsCollector_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<Bytes>("values");
    QTest::addColumn<Bytes>("expected");

    // In these rows the header is 0x08 plus the value count plus the status times 16: status 1
    // with four values gives 0x10 + 0x08 + 4 = 0x1C. Each value goes out with 0x80 added, so 25
    // becomes 0x99 and 127 becomes FF.
    QTest::newRow("empty, OK") << 0 << Bytes{} << hex("08 F8");
    QTest::newRow("empty, Hold") << 1 << Bytes{} << hex("18 E8");
    QTest::newRow("protocol version, Hold") << 1 << Bytes{1, 2, 25, 1} << hex("1C 81 82 99 81 C7");
    QTest::newRow("Fault+Hold, largest value") << 3 << Bytes{0x7F} << hex("39 FF C8");
    QTest::newRow("seven values") << 2 << Bytes{1, 2, 3, 4, 5, 6, 127} << hex("2F 81 82 83 84 85 86 FF BD");
}

void SimFramingTest::repliesPassTheToolsCollector()
{
    QFETCH(int, status);
    QFETCH(Bytes, values);
    QFETCH(Bytes, expected);

    // The builder must match the expected bytes exactly and also decode back through collectReply
    // to the same values and status, so both sides agree on the format.
    const Bytes reply = BuildReply(status, values);
    QCOMPARE(reply, expected);
    const SimReply read = collectReply({Emission{0, reply}});
    QVERIFY(read.complete);
    QVERIFY(read.checkOk);
    QCOMPARE(read.values, values);
    QCOMPARE(read.status(), status);

    // The corrupted check keeps its high bit, so the reply still frames correctly and only the
    // check comparison fails.
    Bytes corrupted = reply;
    CorruptCheck(corrupted);
    QVERIFY(corrupted.back() & 0x80);
    QVERIFY(!collectReply({Emission{0, corrupted}}).checkOk);
}

void SimFramingTest::headersAreKeptAsReceived()
{
    VelmarSystem system{SystemDescription{}};
    // Two frames arrive in one call, and the recorded headers keep their stop and sequence bits
    // exactly as sent.
    system.receive(hex("2A 81 80 D5 68 98"));
    QCOMPARE(system.receivedFrames().size(), std::size_t{2});
    QCOMPARE(system.receivedFrames()[0].header, std::uint8_t{0x2A});
    QCOMPARE(system.receivedFrames()[1].header, std::uint8_t{0x68});
    // After clearing, the record starts empty again.
    system.clearReceivedFrames();
    QVERIFY(system.receivedFrames().empty());
}

QTEST_GUILESS_MAIN(SimFramingTest)
#include "sim_framing_test.moc"
