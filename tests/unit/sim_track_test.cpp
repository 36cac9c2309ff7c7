// Track modules: Set stores, Get queues an answer that rides on the reply to a later
// empty frame, "Erase All" restores the defaults, and parameter 15 tells a Kv-E or KvAx
// module's clock state from a Nebo-r's address.

#include "frames.h"
#include "sim_exchange.h"

#include "core/velmar_system.h"

#include <QTest>

using namespace velmar::sim;

namespace {

const char* const System = R"({
  "trackModules": [
    {"address": 0, "type": "Kv-E", "clock": "degraded",
     "settings": {"hfi": 7, "alarmOffDelay": 20, "alarmOnDelay": 35, "switchOnDelayBank1": 5, "dcShift": 3,
                  "pwmMultiplier": 8, "ocdMode": "moderate", "masterSlave": "master", "powerControl": "double"},
     "permanentSettings": {"hfi": 6}},
    {"address": 3, "type": "KvAx", "clock": 3, "settings": {"dcShift": 5, "masterSlave": "slave"},
     "secondary": {"clock": "no clock", "settings": {"dcShift": 1, "masterSlave": 0}}},
    {"address": 5, "type": "Nebo-r", "settings": {"loopCurrentB": 60, "address": 9}},
    {"address": 6, "type": 5},
    {"address": 8, "type": "Kv-E", "silent": true},
    {"address": 9, "type": "Kv-E", "badCheckAnswers": true, "settings": {"hfi": 2}},
    {"address": 10, "type": "Kv-E", "answerDelayFrames": 3, "settings": {"hfi": 4}}
  ]
})";

// A Get request and the empty frame after it; returns the reply to the empty frame.
SimReply get(VelmarSystem& system, Bytes request)
{
    const SimReply own = sendRequest(system, request);
    if (!own.values.empty())
        QTest::qFail("the answer rode on the request's own reply", __FILE__, __LINE__);
    return sendRequest(system, {});
}

} // namespace

class SimTrackTest : public QObject {
    Q_OBJECT

private slots:
    void getAnswers_data();
    void getAnswers();
    void setThenGet();
    void eraseAllRestoresDefaultsInBothSets();
    void answersWaitForEmptyFrames();
    void answerDelayIsCountedInEmptyFrames();
    void silentAndAbsentModulesNeverAnswer();
    void badCheckAnswers();
};

void SimTrackTest::getAnswers_data()
{
    QTest::addColumn<Bytes>("request");
    QTest::addColumn<Bytes>("answer");

    QTest::newRow("HFI") << Bytes{0, 32, 8, 1} << Bytes{0, 32, 10, 1, 7};
    QTest::newRow("HFI, permanent") << Bytes{0, 32, 8, 65} << Bytes{0, 32, 10, 65, 6};
    QTest::newRow("permanent copies the active set") << Bytes{0, 32, 8, 72} << Bytes{0, 32, 10, 72, 3};
    QTest::newRow("alarm off-delay") << Bytes{0, 32, 8, 2} << Bytes{0, 32, 10, 2, 20};
    QTest::newRow("alarm on-delay") << Bytes{0, 32, 8, 3} << Bytes{0, 32, 10, 3, 35};
    QTest::newRow("switch on-delay bank 1") << Bytes{0, 32, 8, 7} << Bytes{0, 32, 10, 7, 5};
    QTest::newRow("PWM multiplier") << Bytes{0, 32, 8, 9} << Bytes{0, 32, 10, 9, 8};
    QTest::newRow("OCD mode") << Bytes{0, 32, 8, 10} << Bytes{0, 32, 10, 10, 1};
    QTest::newRow("master/slave mode") << Bytes{0, 32, 8, 11} << Bytes{0, 32, 10, 11, 1};
    QTest::newRow("power control") << Bytes{0, 32, 8, 12} << Bytes{0, 32, 10, 12, 1};
    QTest::newRow("default loop current") << Bytes{0, 32, 8, 13} << Bytes{0, 32, 10, 13, 50};
    QTest::newRow("Kv-E parameter 15 is its clock") << Bytes{0, 32, 8, 15} << Bytes{0, 32, 10, 15, 4};
    QTest::newRow("KvAx primary DC shift") << Bytes{0, 35, 8, 8} << Bytes{0, 35, 10, 8, 5};
    QTest::newRow("KvAx primary clock, other value") << Bytes{0, 35, 8, 15} << Bytes{0, 35, 10, 15, 3};
    QTest::newRow("KvAx secondary DC shift") << Bytes{0, 35, 24, 8} << Bytes{0, 35, 26, 8, 1};
    QTest::newRow("KvAx secondary master/slave") << Bytes{0, 35, 24, 11} << Bytes{0, 35, 26, 11, 0};
    QTest::newRow("KvAx secondary clock") << Bytes{0, 35, 24, 15} << Bytes{0, 35, 26, 15, 1};
    QTest::newRow("Nebo-r parameter 15 is its address") << Bytes{0, 37, 8, 15} << Bytes{0, 37, 10, 15, 9};
    QTest::newRow("Nebo-r loop B") << Bytes{0, 37, 8, 14} << Bytes{0, 37, 10, 14, 60};
    QTest::newRow("unknown type answers its address") << Bytes{0, 38, 8, 15} << Bytes{0, 38, 10, 15, 6};
}

void SimTrackTest::getAnswers()
{
    QFETCH(Bytes, request);
    QFETCH(Bytes, answer);

    VelmarSystem system(describeSystem(System));
    const SimReply r = get(system, request);
    QVERIFY(r.checkOk);
    // Five data values: header low bits 13, as the tool's answer test expects.
    QCOMPARE(r.header & 0x0F, 13);
    QCOMPARE(r.values, answer);
}

void SimTrackTest::setThenGet()
{
    VelmarSystem system(describeSystem(System));
    const SimReply setReply = sendRequest(system, {0, 35, 24, 15 + 64, 5});
    QVERIFY(setReply.values.empty());
    sendRequest(system, {0, 35, 8, 8, 7});
    QCOMPARE(system.state().track[19].permanent[15], std::uint8_t{5});
    QCOMPARE(system.state().track[3].active[8], std::uint8_t{7});
    // The active DC shift of the secondary part is untouched by the primary's Set.
    QCOMPARE(get(system, {0, 35, 24, 8}).values, (Bytes{0, 35, 26, 8, 1}));
    QCOMPARE(get(system, {0, 35, 8, 8}).values, (Bytes{0, 35, 10, 8, 7}));
}

void SimTrackTest::eraseAllRestoresDefaultsInBothSets()
{
    VelmarSystem system(describeSystem(System));
    sendRequest(system, {0, 32, 8, 64});
    const TrackPart& kv = system.state().track[0];
    QCOMPARE(kv.active, DefaultTrackSettings(0));
    QCOMPARE(kv.permanent, DefaultTrackSettings(0));
    QCOMPARE(get(system, {0, 32, 8, 9}).values, (Bytes{0, 32, 10, 9, 2}));
    QCOMPARE(get(system, {0, 32, 8, 1 + 64}).values, (Bytes{0, 32, 10, 65, 0}));
    // Other modules keep their settings.
    QCOMPARE(system.state().track[3].active[8], std::uint8_t{5});
}

// Answers to a group Get ride only on empty frames, one per reply, oldest first, so the
// tool (which decodes only replies to empty frames) sees every one.
void SimTrackTest::answersWaitForEmptyFrames()
{
    VelmarSystem system(describeSystem(System));
    QVERIFY(sendRequest(system, {}).values.empty());
    QVERIFY(sendRequest(system, {0, 32, 8, 1}).values.empty());
    QVERIFY(sendRequest(system, {0, 37, 8, 14}).values.empty());
    QVERIFY(sendRequest(system, {1, 0}).values.empty());
    QCOMPARE(sendRequest(system, {}).values, (Bytes{0, 32, 10, 1, 7}));
    QCOMPARE(sendRequest(system, {}).values, (Bytes{0, 37, 10, 14, 60}));
    QVERIFY(sendRequest(system, {}).values.empty());
    QCOMPARE(system.waitingAnswers(), std::size_t{0});
}

void SimTrackTest::answerDelayIsCountedInEmptyFrames()
{
    VelmarSystem system(describeSystem(System));
    sendRequest(system, {0, 42, 8, 1});
    QVERIFY(sendRequest(system, {}).values.empty());
    QVERIFY(sendRequest(system, {1, 2}).values.size() == 4); // not empty: does not count
    QVERIFY(sendRequest(system, {}).values.empty());
    QCOMPARE(sendRequest(system, {}).values, (Bytes{0, 42, 10, 1, 4}));
}

void SimTrackTest::silentAndAbsentModulesNeverAnswer()
{
    VelmarSystem system(describeSystem(System));
    for (const Bytes& request : {Bytes{0, 40, 8, 1}, Bytes{0, 33, 8, 1}, Bytes{0, 32, 24, 1}, Bytes{0, 37, 24, 1}}) {
        sendRequest(system, request);
        for (int i = 0; i < 3; ++i)
            QVERIFY(sendRequest(system, {}).values.empty());
    }
    // A silent module still takes its settings.
    sendRequest(system, {0, 40, 8, 1, 9});
    QCOMPARE(system.state().track[8].active[1], std::uint8_t{9});
    // A Set for a part that is not there changes nothing.
    sendRequest(system, {0, 32, 24, 1, 9});
    QVERIFY(!system.state().track[16].present);
    QCOMPARE(system.state().track[16].active[1], std::uint8_t{0});
}

void SimTrackTest::badCheckAnswers()
{
    VelmarSystem system(describeSystem(System));
    const SimReply bad = get(system, {0, 41, 8, 1});
    QVERIFY(bad.complete);
    QVERIFY(!bad.checkOk);
    QCOMPARE(bad.values, (Bytes{0, 41, 10, 1, 2}));
    // Only the reply with its answer is affected.
    QVERIFY(sendRequest(system, {}).checkOk);
}

QTEST_GUILESS_MAIN(SimTrackTest)
#include "sim_track_test.moc"
