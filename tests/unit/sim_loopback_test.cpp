// The in-process serial line: ports that exist, and bytes that become readable only when
// the fake clock reaches their arrival, so waits cost no real time.

#include "fake_clock.h"
#include "frames.h"
#include "loopback_port.h"
#include "sim_exchange.h"

#include "core/velmar_system.h"

#include <QTest>

using namespace velmar::sim;

namespace {

// The protocol-version request. Its reply is a header, four values and a check, hence six bytes.
const Bytes ProtocolFrame = requestFrame({1, 2});
// The wire time of that request, at kByteSeconds per byte.
const double RequestSeconds = static_cast<double>(ProtocolFrame.size()) * kByteSeconds;
constexpr std::size_t ProtocolReplyBytes = 6;

// Drains whatever is readable at the moment.
Bytes readAll(LoopbackPort& port)
{
    Bytes bytes;
    while (port.bytesWaiting() > 0)
        bytes.push_back(port.readByte());
    return bytes;
}

} // namespace

class SimLoopbackTest : public QObject {
    Q_OBJECT

private slots:
    void openOnlyAvailablePorts();
    void replyFollowsTheRequestWithoutWireTime();
    void wireTimeDelaysEveryByte();
    void timeOutAdvancesTheClockByTheWait();
    void pausesOfASplitReply();
    void closingLosesWhatIsOnTheWay();
};

void SimLoopbackTest::openOnlyAvailablePorts()
{
    VelmarSystem system{SystemDescription{}};
    FakeClock clock;
    LoopbackPort port(system, clock);
    QString reason;
    // Port 2 is not available by default, and opening it must give a reason. Port 1 is available.
    QVERIFY(!port.open(2, &reason));
    QVERIFY(!reason.isEmpty());
    QVERIFY(port.open(1));
    QCOMPARE(port.portNumber(), 1);
    // Opening a port that is already open fails.
    QVERIFY(!port.open(1, &reason));
    port.close();
    QVERIFY(!port.isOpen());
    // Writing on a closed port fails.
    QVERIFY(!port.writeBytes(ProtocolFrame));
    // The list is replaced, not extended, so port 1 no longer opens.
    port.setAvailablePorts({3, 16});
    QVERIFY(!port.open(1));
    QVERIFY(port.open(16));
    QCOMPARE(port.portNumber(), 16);
}

void SimLoopbackTest::replyFollowsTheRequestWithoutWireTime()
{
    VelmarSystem system{SystemDescription{}};
    FakeClock clock;
    LoopbackPort port(system, clock);
    port.open(1);
    // Without wire time the whole reply is readable right after the write, and the write is
    // recorded.
    QVERIFY(port.writeBytes(ProtocolFrame));
    QCOMPARE(port.bytesWaiting(), static_cast<int>(ProtocolReplyBytes));
    QCOMPARE(port.writes(), Frames{ProtocolFrame});
    // Only the request's own wire time passes, so a deadline is always reached.
    QCOMPARE(clock.now(), RequestSeconds);
}

void SimLoopbackTest::wireTimeDelaysEveryByte()
{
    VelmarSystem system{SystemDescription{}};
    system.faults().wireTime = true;
    FakeClock clock;
    // Starting at 100 shows that the clock moves by offsets from its current time.
    clock.set(100.0);
    LoopbackPort port(system, clock);
    port.open(1);
    port.writeBytes(ProtocolFrame);
    // With wire time, nothing is readable yet right after the write.
    QCOMPARE(port.bytesWaiting(), 0);
    // The wait ends when the first byte arrives: four request byte times plus one reply byte, 5 ×
    // kByteSeconds, not the full 10 ms.
    QVERIFY(port.waitForBytes(10));
    QCOMPARE(clock.now(), 100.0 + 5 * kByteSeconds);
    QCOMPARE(port.bytesWaiting(), 1);
    port.readByte();
    std::size_t read = 1;
    // Each successful wait yields one more byte. The loop ends on the first wait that times out.
    while (port.waitForBytes(10)) {
        port.readByte();
        ++read;
    }
    QCOMPARE(read, ProtocolReplyBytes);
    // The last byte was complete after 4 + 6 byte times; the failed wait added its 10 ms.
    QVERIFY(qAbs(clock.now() - (100.0 + 10 * kByteSeconds + 0.010)) < 1e-9);
}

void SimLoopbackTest::timeOutAdvancesTheClockByTheWait()
{
    VelmarSystem system{SystemDescription{}};
    // One frame goes unanswered, so the wait runs its full length, and 2000 ms puts the clock 2.0
    // s past the request.
    system.faults().silentFrames = 1;
    FakeClock clock;
    LoopbackPort port(system, clock);
    port.open(1);
    port.writeBytes(ProtocolFrame);
    QVERIFY(!port.waitForBytes(2000));
    QCOMPARE(clock.now(), RequestSeconds + 2.0);
    QCOMPARE(port.bytesWaiting(), 0);
}

void SimLoopbackTest::pausesOfASplitReply()
{
    VelmarSystem system{SystemDescription{}};
    // One reply is split with a 0.3 s pause, and its first half is readable at once.
    system.faults().splitReplies = 1;
    system.faults().splitPauseSeconds = 0.3;
    FakeClock clock;
    LoopbackPort port(system, clock);
    port.open(1);
    port.writeBytes(ProtocolFrame);
    QCOMPARE(readAll(port).size(), ProtocolReplyBytes / 2);
    // A 100 ms wait fails at +0.1 s. The next 250 ms wait succeeds when the second half arrives at
    // +0.3 s, not at +0.35 s.
    QVERIFY(!port.waitForBytes(100));
    QCOMPARE(clock.now(), RequestSeconds + 0.1);
    QVERIFY(port.waitForBytes(250));
    QCOMPARE(clock.now(), RequestSeconds + 0.3);
    QCOMPARE(readAll(port).size(), ProtocolReplyBytes / 2);
}

void SimLoopbackTest::closingLosesWhatIsOnTheWay()
{
    VelmarSystem system{SystemDescription{}};
    system.faults().wireTime = true;
    FakeClock clock;
    LoopbackPort port(system, clock);
    port.open(1);
    // Closing drops the bytes still on the wire, so the reopened port sees none within 50 ms.
    port.writeBytes(ProtocolFrame);
    port.close();
    port.open(1);
    QVERIFY(!port.waitForBytes(50));
    QCOMPARE(port.bytesWaiting(), 0);
}

QTEST_GUILESS_MAIN(SimLoopbackTest)
#include "sim_loopback_test.moc"
