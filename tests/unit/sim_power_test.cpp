// Accessory power modules: writes of timing, power level and default timing per set,
// "Erase All", and the queries of the configuration report with their answer shapes,
// answered in the query's own reply or in a later one.

#include "frames.h"
#include "sim_exchange.h"

#include "core/velmar_system.h"

#include <QTest>

using namespace velmar::sim;

namespace {

// Module 2 answers in the query's own reply, module 5 keeps the default of answering one frame
// later, and module 6 never answers. Requests address them as 64 plus the address, so 66 is module
// 2 and 69 is module 5.
const char* const System = R"({
  "powerModules": [
    {"address": 2, "answerDelayFrames": 0,
     "settings": {"defaultTiming": 12, "timing": [12, 0, 127], "power": ["Normal", "Low", 7]},
     "permanentSettings": {"defaultTiming": 30, "power": "Unlimited"}},
    {"address": 5, "settings": {"timing": 6, "power": [3, 2, 1, 0]}},
    {"address": 6, "silent": true}
  ]
})";

} // namespace

class SimPowerTest : public QObject {
    Q_OBJECT

private slots:
    void queries_data();
    void queries();
    void writesGoToTheirSet();
    void eraseAllRestoresDefaults();
    void laterAnswersRideOnTheNextReply();
    void fullReportOfEveryDevice();
    void silentModule();
};

void SimPowerTest::queries_data()
{
    QTest::addColumn<Bytes>("request");
    QTest::addColumn<int>("headerLow");
    QTest::addColumn<Bytes>("answer");

    // Sub-code 48 queries timing and 56 queries power, and adding 64 (112, 120) asks for the
    // permanent set. The answer's sub-code is one higher for default timing and two higher for a
    // device's value. The header's low nibble is 8 plus the number of values: 12 for four, 13 for
    // five.
    QTest::newRow("default timing") << Bytes{0, 66, 48} << 12 << Bytes{0, 66, 49, 12};
    QTest::newRow("default timing, permanent") << Bytes{0, 66, 112} << 12 << Bytes{0, 66, 113, 30};
    QTest::newRow("timing of device 0") << Bytes{0, 66, 48, 0} << 13 << Bytes{0, 66, 50, 0, 12};
    QTest::newRow("timing of device 2") << Bytes{0, 66, 48, 2} << 13 << Bytes{0, 66, 50, 2, 127};
    // A device not listed in the description answers 0.
    QTest::newRow("timing of device 63, not listed") << Bytes{0, 66, 48, 63} << 13 << Bytes{0, 66, 50, 63, 0};
    // With no permanent timings described, the permanent set holds the active values.
    QTest::newRow("permanent timing copies the active") << Bytes{0, 66, 112, 2} << 13 << Bytes{0, 66, 114, 2, 127};
    QTest::newRow("power of device 1") << Bytes{0, 66, 56, 1} << 13 << Bytes{0, 66, 58, 1, 1};
    // A power level outside the named ones is kept and reported as given.
    QTest::newRow("an invalid power level as described") << Bytes{0, 66, 56, 2} << 13 << Bytes{0, 66, 58, 2, 7};
    QTest::newRow("power, permanent") << Bytes{0, 66, 120, 1} << 13 << Bytes{0, 66, 122, 1, 3};
}

void SimPowerTest::queries()
{
    QFETCH(Bytes, request);
    QFETCH(int, headerLow);
    QFETCH(Bytes, answer);

    // Each row gets a fresh system, and module 2 answers at once, so the answer is in this very
    // reply.
    VelmarSystem system(describeSystem(System));
    const SimReply r = sendRequest(system, request);
    QVERIFY(r.checkOk);
    QCOMPARE(r.header & 0x0F, headerLow);
    QCOMPARE(r.values, answer);
}

void SimPowerTest::writesGoToTheirSet()
{
    VelmarSystem system(describeSystem(System));
    // Sub-codes 32 and 40 write timing and power to the active set, and 96 and 104 write them to
    // the permanent set. A write with no device number sets the default timing.
    for (const Bytes& write : {Bytes{0, 66, 32, 20}, Bytes{0, 66, 96, 40}, Bytes{0, 66, 32, 5, 30},
                               Bytes{0, 66, 96, 5, 31}, Bytes{0, 66, 40, 63, 3}, Bytes{0, 66, 104, 63, 2}})
        QVERIFY(sendRequest(system, write).values.empty());
    const PowerModule& fz = system.state().power[2];
    QCOMPARE(fz.active.defaultTiming, std::uint8_t{20});
    QCOMPARE(fz.permanent.defaultTiming, std::uint8_t{40});
    QCOMPARE(fz.active.timing[5], std::uint8_t{30});
    QCOMPARE(fz.permanent.timing[5], std::uint8_t{31});
    QCOMPARE(fz.active.power[63], std::uint8_t{3});
    QCOMPARE(fz.permanent.power[63], std::uint8_t{2});
    // The written timing is what a later query reports.
    QCOMPARE(sendRequest(system, {0, 66, 48, 5}).values, (Bytes{0, 66, 50, 5, 30}));
    // A device number beyond 63 writes nothing.
    sendRequest(system, {0, 66, 40, 64, 3});
    // A query for device 64 gets no answer either.
    QCOMPARE(sendRequest(system, {0, 66, 56, 64}).values, Bytes{});
}

void SimPowerTest::eraseAllRestoresDefaults()
{
    VelmarSystem system(describeSystem(System));
    // Sub-code 64 is Erase All. Both sets lose their written values, and the permanent default
    // timing falls from 30 to 12.
    sendRequest(system, {0, 66, 64});
    const PowerModule& fz = system.state().power[2];
    QCOMPARE(fz.active.defaultTiming, std::uint8_t{12});
    QCOMPARE(fz.permanent.defaultTiming, std::uint8_t{12});
    QCOMPARE(fz.active.timing[2], std::uint8_t{0});
    QCOMPARE(fz.permanent.power[1], std::uint8_t{0});
    QCOMPARE(sendRequest(system, {0, 66, 120, 1}).values, (Bytes{0, 66, 122, 1, 0}));
}

// With the default habit the answer comes one frame later, on whatever frame that is.
void SimPowerTest::laterAnswersRideOnTheNextReply()
{
    VelmarSystem system(describeSystem(System));
    // The first query's reply is empty. Its answer, timing 6 for device 1, rides on the second
    // query's reply.
    QVERIFY(sendRequest(system, {0, 69, 48, 1}).values.empty());
    QCOMPARE(sendRequest(system, {0, 69, 56, 1}).values, (Bytes{0, 69, 50, 1, 6}));
    // The empty frame carries the power answer, 2 for device 1, and the next empty frame carries
    // nothing.
    QCOMPARE(sendRequest(system, {}).values, (Bytes{0, 69, 58, 1, 2}));
    QVERIFY(sendRequest(system, {}).values.empty());
    // Interface requests keep their own reply; the answer waits for the next free one.
    sendRequest(system, {0, 69, 48});
    // The protocol-version reply keeps its own four values, and the default-timing answer comes on
    // the following empty frame.
    QCOMPARE(sendRequest(system, {1, 2}).values.size(), std::size_t{4});
    QCOMPARE(sendRequest(system, {}).values, (Bytes{0, 69, 49, 12}));
}

// The report's traffic: 64 timing and 64 power queries, then empty frames until the
// power level of device 63 is in. Every answer comes exactly once and in order.
void SimPowerTest::fullReportOfEveryDevice()
{
    VelmarSystem system(describeSystem(System));
    Frames answers;
    // Only replies that carry values are kept, so the list holds the module's answers in order.
    const auto take = [&](const SimReply& r) {
        QVERIFY(r.checkOk);
        if (!r.values.empty())
            answers.push_back(r.values);
    };
    for (std::uint8_t d = 0; d < 64; ++d) {
        take(sendRequest(system, {0, 69, 48, d}));
        take(sendRequest(system, {0, 69, 56, d}));
    }
    // The last power query's answer arrives on the first empty frame. The second empty frame must
    // add nothing, which the count of 128 confirms.
    take(sendRequest(system, {}));
    take(sendRequest(system, {}));
    QCOMPARE(answers.size(), std::size_t{128});
    for (std::uint8_t d = 0; d < 64; ++d) {
        // Timing 6 applies to every device. Power follows [3, 2, 1, 0] for devices 0 to 3 and is 0
        // beyond them.
        QCOMPARE(answers[2 * d], (Bytes{0, 69, 50, d, 6}));
        QCOMPARE(answers[2 * d + 1], (Bytes{0, 69, 58, d, static_cast<std::uint8_t>(d < 4 ? 3 - d : 0)}));
    }
}

void SimPowerTest::silentModule()
{
    VelmarSystem system(describeSystem(System));
    // The silent module at 6 and the empty address 7 give no answer, not even a frame later, and
    // nothing is left waiting.
    QVERIFY(sendRequest(system, {0, 70, 48}).values.empty());
    QVERIFY(sendRequest(system, {}).values.empty());
    QVERIFY(sendRequest(system, {0, 71, 48}).values.empty()); // nobody at 7
    QVERIFY(sendRequest(system, {}).values.empty());
    QCOMPARE(system.waitingAnswers(), std::size_t{0});
}

QTEST_GUILESS_MAIN(SimPowerTest)
#include "sim_power_test.moc"
