// Faults on demand: each switch strikes the number of times it was set to and then
// stops, and wire-time emulation spreads a reply over the line's byte times.

#include "frames.h"
#include "sim_exchange.h"

#include "core/velmar_system.h"

#include <QTest>

using namespace velmar::sim;

namespace {

// The request and the values its reply carries when no fault is set, used as the reference in
// every test below.
const Bytes ProtocolRequest{1, 2};
const Bytes ProtocolReply{1, 2, 25, 1};

// Counts bytes whose top bit is clear, which here marks a header; a restarted reply therefore
// shows two.
int headersIn(const Bytes& raw)
{
    return static_cast<int>(std::count_if(raw.begin(), raw.end(), [](std::uint8_t b) { return (b & 0x80) == 0; }));
}

// Joins the bytes of every emission in order, ignoring their delays.
Bytes lineBytes(const std::vector<Emission>& emissions)
{
    Bytes all;
    for (const Emission& e : emissions)
        all.insert(all.end(), e.bytes.begin(), e.bytes.end());
    return all;
}

} // namespace

class SimFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void silentFramesAreHeardButIgnored();
    void badCheckReplies();
    void strayBytesBeforeTheHeader();
    void splitReplies();
    void restartedReplies();
    void wireTime();
    void wireTimeWithPauses();
    void faultsAreLogged();
};

void SimFaultsTest::silentFramesAreHeardButIgnored()
{
    VelmarSystem system(describeSystem(R"({"trackModules": [{"address": 0, "type": "Kv-E"}]})"));
    // Two frames are received and recorded but get no reply, and the first one's command is not
    // carried out; the counter runs down to 0, so the third request is answered normally.
    system.faults().silentFrames = 2;
    QVERIFY(system.receive(requestFrame({0, 32, 8, 1, 9})).empty());
    QVERIFY(system.receive(requestFrame({})).empty());
    QCOMPARE(system.receivedFrames().size(), std::size_t{2});
    QCOMPARE(system.state().track[0].active[1], std::uint8_t{0});
    QCOMPARE(system.faults().silentFrames, 0);
    QCOMPARE(sendRequest(system, ProtocolRequest).values, ProtocolReply);
}

void SimFaultsTest::badCheckReplies()
{
    VelmarSystem system{SystemDescription{}};
    // One reply comes complete with the right values but a wrong check; the next reply is correct
    // again.
    system.faults().badCheckReplies = 1;
    const SimReply bad = sendRequest(system, ProtocolRequest);
    QVERIFY(bad.complete);
    QVERIFY(!bad.checkOk);
    QCOMPARE(bad.values, ProtocolReply);
    QVERIFY(sendRequest(system, ProtocolRequest).checkOk);
}

void SimFaultsTest::strayBytesBeforeTheHeader()
{
    VelmarSystem system{SystemDescription{}};
    system.faults().strayByteReplies = 1;
    const SimReply r = sendRequest(system, ProtocolRequest);
    QVERIFY(r.raw.front() & 0x80);
    // A normal reply is two bytes longer than its values; stray bytes add three more, whose top
    // bit is set, before the header.
    QCOMPARE(r.raw.size(), ProtocolReply.size() + 2 + 3);
    QVERIFY(r.checkOk);
    QCOMPARE(r.values, ProtocolReply);
    QCOMPARE(sendRequest(system, ProtocolRequest).raw.size(), ProtocolReply.size() + 2);
}

void SimFaultsTest::splitReplies()
{
    VelmarSystem system{SystemDescription{}};
    system.faults().splitReplies = 1;
    // The reply comes in three pieces: the first at once, each later one after a 0.3 s pause.
    system.faults().splitPieces = 3;
    system.faults().splitPauseSeconds = 0.3;
    const SimReply r = sendRequest(system, ProtocolRequest);
    QCOMPARE(r.emissions.size(), std::size_t{3});
    QCOMPARE(r.emissions[0].delaySeconds, 0.0);
    QCOMPARE(r.emissions[1].delaySeconds, 0.3);
    QCOMPARE(r.emissions[2].delaySeconds, 0.3);
    QVERIFY(r.checkOk);
    QCOMPARE(r.values, ProtocolReply);
    QCOMPARE(sendRequest(system, ProtocolRequest).emissions.size(), std::size_t{1});
}

void SimFaultsTest::restartedReplies()
{
    VelmarSystem system{SystemDescription{}};
    system.faults().restartReplies = 1;
    const SimReply r = sendRequest(system, ProtocolRequest);
    QCOMPARE(headersIn(r.raw), 2);
    QCOMPARE(r.raw.size(), 3 + ProtocolReply.size() + 2); // header and two data bytes, then the whole reply
    QVERIFY(r.checkOk);
    QCOMPARE(r.values, ProtocolReply);
    // An empty reply is restarted after its header alone.
    system.faults().restartReplies = 1;
    const SimReply empty = sendRequest(system, {});
    // An empty reply restarted after its header is three bytes in all.
    QCOMPARE(empty.raw.size(), std::size_t{3});
    QVERIFY(empty.checkOk);
    QCOMPARE(headersIn(sendRequest(system, ProtocolRequest).raw), 1);
}

// The first reply byte is complete after the request's four bytes and its own byte time;
// every further byte one byte time later.
void SimFaultsTest::wireTime()
{
    VelmarSystem system{SystemDescription{}};
    system.faults().wireTime = true;
    const std::vector<Emission> emissions = system.receive(requestFrame(ProtocolRequest));
    // Wire time sends one byte per emission.
    QCOMPARE(emissions.size(), ProtocolReply.size() + 2);
    // Five byte times: the request's four bytes plus the first reply byte's own.
    QCOMPARE(emissions[0].delaySeconds, 5 * kByteSeconds);
    for (std::size_t i = 1; i < emissions.size(); ++i) {
        QCOMPARE(emissions[i].delaySeconds, kByteSeconds);
        QCOMPARE(emissions[i].bytes.size(), std::size_t{1});
    }
    QCOMPARE(collectReply(emissions).values, ProtocolReply);
}

void SimFaultsTest::wireTimeWithPauses()
{
    VelmarSystem system{SystemDescription{}};
    system.faults().wireTime = true;
    system.faults().splitReplies = 1;
    system.faults().splitPauseSeconds = 0.2;
    const std::vector<Emission> emissions = system.receive(requestFrame({}));
    QCOMPARE(emissions.size(), std::size_t{2});
    // Three byte times: the two bytes of the empty request plus the first reply byte's own; the
    // split pause is added to the second byte's byte time.
    QCOMPARE(emissions[0].delaySeconds, 3 * kByteSeconds);
    QCOMPARE(emissions[1].delaySeconds, 0.2 + kByteSeconds);
    QCOMPARE(lineBytes(emissions), (Bytes{0x18, 0xE8}));
}

void SimFaultsTest::faultsAreLogged()
{
    VelmarSystem system{SystemDescription{}};
    QStringList out;
    system.setLogSink([&](const LogEntry& e) {
        if (e.kind == LogEntry::Kind::Out)
            out << e.remark;
    });
    system.faults().badCheckReplies = 1;
    system.faults().strayByteReplies = 1;
    const SimReply r = sendRequest(system, ProtocolRequest);
    sendRequest(system, ProtocolRequest);
    // One Out remark lists every fault that struck a reply, in parentheses; the second reply gets
    // an empty remark because both counters have run out.
    QCOMPARE(out, (QStringList{QStringLiteral("(bad check, stray bytes)"), QString()}));
    QVERIFY(!r.checkOk);
}

QTEST_GUILESS_MAIN(SimFaultsTest)
#include "sim_faults_test.moc"
