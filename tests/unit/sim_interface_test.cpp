// Requests to the interface module: the opening exchanges, the classic bit-per-module
// requests, the per-module state requests, configuration writes, "Reset Fault", the stop
// bit, and the decoder function frames it passes on to the track.

#include "frames.h"
#include "sim_exchange.h"

#include "core/decoder_functions.h"
#include "core/velmar_system.h"

#include <QTest>

using namespace velmar::sim;

namespace {

// Track modules sit at 0, 5, 6, 11 and 12, with secondary parts on 11 and 12. Power modules sit at
// 1 and 6, and the one Gy module at 15. The dipSwitches list has switches 0 and 2 off.
const char* const System = R"({
  "interface": {"model": "Nebo", "systemVersion": 1021, "protocolVersion": [25, 1], "licence": 99,
                "remainingCapacity": 64, "dipSwitches": ["off", "on", "off", "on"]},
  "trackModules": [
    {"address": 0, "type": "Kv-E", "version": 3101},
    {"address": 5, "type": "Nebo-r", "version": 1020, "fault": true},
    {"address": 6, "type": 5, "idle": true},
    {"address": 11, "type": "KvAx", "version": 3102, "secondary": {"version": 3103, "idle": true}},
    {"address": 12, "type": "KvAx", "fault": true, "secondary": {"type": "Kv-E"}}
  ],
  "powerModules": [{"address": 1, "version": 2100}, {"address": 6, "hold": true}],
  "gyModules": [{"address": 15, "version": 1011, "idle": true}]
})";

} // namespace

class SimInterfaceTest : public QObject {
    Q_OBJECT

private slots:
    void replies_data();
    void replies();
    void configurationAndOptionsAreStored();
    void status_data();
    void status();
    void decoderFunctions_data();
    void decoderFunctions();
};

void SimInterfaceTest::replies_data()
{
    QTest::addColumn<Bytes>("request");
    QTest::addColumn<Bytes>("reply");

    // Each reply echoes the request's command bytes before its values. An empty expected reply
    // means the request is answered with no values at all.
    QTest::newRow("protocol version") << Bytes{1, 2} << Bytes{1, 2, 25, 1};
    QTest::newRow("interface type and system version") << Bytes{1, 10} << Bytes{1, 10, 10, 8, 17};
    QTest::newRow("licence") << Bytes{1, 3, 31} << Bytes{1, 3, 31, 99};
    // The reply names sub-code 16, not the 1 that was asked, before the capacity 64.
    QTest::newRow("remaining capacity answers 16") << Bytes{1, 3, 1} << Bytes{1, 3, 16, 64};
    QTest::newRow("probe 127") << Bytes{1, 3, 127} << Bytes{1, 3, 127};
    // Switches 0 and 2 are off, and an off switch sets its bit, so the answer is 1 + 4 = 5.
    QTest::newRow("DIP switches, set bit = Off") << Bytes{1, 3, 0} << Bytes{1, 3, 5};
    QTest::newRow("track presence 0, 5, 6, 11, 12") << Bytes{1, 3, 2} << Bytes{1, 3, 33, 6, 8, 1};
    QTest::newRow("track types: only the Nebo-r is 1") << Bytes{1, 3, 4} << Bytes{1, 3, 64, 2, 0, 0};
    QTest::newRow("track states: faults at 5 and 12") << Bytes{1, 3, 3} << Bytes{1, 3, 48, 2, 0, 1};
    QTest::newRow("power presence 1 and 6") << Bytes{1, 3, 6} << Bytes{1, 3, 98, 4};
    // For per-module state the selector works like this. 32 plus the address picks a track
    // module's primary part (37 is address 5, 43 is address 11). The bare address picks its
    // secondary part (11, 12, 0). 64 plus the address picks a power module (65 is 1, 70 is 6), and
    // 96 plus the address the Gy module (111 is 15). The selectors 0, 20, 33 and 96 have nothing
    // behind them and answer three zeros.
    QTest::newRow("Kv-E") << Bytes{1, 11, 32} << Bytes{1, 11, 32, 8, 25, 1};
    QTest::newRow("Nebo-r in fault") << Bytes{1, 11, 37} << Bytes{1, 11, 37, 42, 8, 16};
    QTest::newRow("unknown type 5, idle") << Bytes{1, 11, 38} << Bytes{1, 11, 38, 29, 0, 0};
    QTest::newRow("KvAx primary") << Bytes{1, 11, 43} << Bytes{1, 11, 43, 9, 25, 2};
    QTest::newRow("KvAx secondary, idle") << Bytes{1, 11, 11} << Bytes{1, 11, 11, 25, 25, 3};
    QTest::newRow("secondary of the wrong type") << Bytes{1, 11, 12} << Bytes{1, 11, 12, 8, 0, 0};
    QTest::newRow("no secondary part") << Bytes{1, 11, 0} << Bytes{1, 11, 0, 0, 0, 0};
    QTest::newRow("no track module") << Bytes{1, 11, 33} << Bytes{1, 11, 33, 0, 0, 0};
    QTest::newRow("FzAq") << Bytes{1, 11, 65} << Bytes{1, 11, 65, 8, 17, 0};
    QTest::newRow("FzAq on hold") << Bytes{1, 11, 70} << Bytes{1, 11, 70, 40, 0, 0};
    QTest::newRow("Gy, idle") << Bytes{1, 11, 111} << Bytes{1, 11, 111, 24, 8, 9};
    QTest::newRow("no Gy module") << Bytes{1, 11, 96} << Bytes{1, 11, 96, 0, 0, 0};
    QTest::newRow("selector of nothing") << Bytes{1, 11, 20} << Bytes{1, 11, 20, 0, 0, 0};
    // Reset Fault, options, configuration writes, unknown commands and unknown classic sub-codes
    // all get a reply with no values.
    QTest::newRow("Reset Fault") << Bytes{1, 0} << Bytes{};
    QTest::newRow("options") << Bytes{1, 5, 66} << Bytes{};
    QTest::newRow("configuration") << Bytes{1, 6, 8, 2} << Bytes{};
    QTest::newRow("unknown command") << Bytes{1, 99} << Bytes{};
    QTest::newRow("unknown classic sub-code") << Bytes{1, 3, 9} << Bytes{};
}

void SimInterfaceTest::replies()
{
    QFETCH(Bytes, request);
    QFETCH(Bytes, reply);

    // Each row uses a fresh system built from the description above.
    VelmarSystem system(describeSystem(System));
    const SimReply r = sendRequest(system, request);
    // The reply must be a whole frame with a good check. Values are compared in full, echoed
    // command bytes included.
    QVERIFY(r.complete);
    QVERIFY(r.checkOk);
    QCOMPARE(r.values, reply);
}

void SimInterfaceTest::configurationAndOptionsAreStored()
{
    VelmarSystem system(describeSystem(System));
    // Commands 6 and 7 join two four-bit halves, low half first: 8 + 2 × 16 = 0x28 for the active
    // configuration and 15 + 1 × 16 = 0x1F for the permanent one. Options keep the value 66
    // unchanged.
    sendRequest(system, {1, 6, 8, 2});
    sendRequest(system, {1, 7, 15, 1});
    sendRequest(system, {1, 5, 66});
    const InterfaceModule& wb = system.state().interfaceModule;
    QCOMPARE(wb.configuration, std::uint8_t{0x28});
    QCOMPARE(wb.permanentConfiguration, std::uint8_t{0x1F});
    QCOMPARE(wb.options, std::uint8_t{66});
}

void SimInterfaceTest::status_data()
{
    QTest::addColumn<QString>("described");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<bool>("resetFault");
    QTest::addColumn<int>("status");

    // Status holds the hold in bit 0 and the fault in bit 1. A set stop bit adds the hold, and
    // Reset Fault clears only the fault.
    QTest::newRow("OK, stop bit clear") << "OK" << false << false << 0;
    QTest::newRow("OK, stop bit set holds") << "OK" << true << false << 1;
    QTest::newRow("held from outside") << "Hold" << false << false << 1;
    QTest::newRow("Fault") << "Fault" << false << false << 2;
    QTest::newRow("Fault and stop bit") << "Fault" << true << false << 3;
    QTest::newRow("Fault+Hold") << "Fault+Hold" << false << false << 3;
    QTest::newRow("Reset Fault clears the fault") << "Fault" << false << true << 0;
    QTest::newRow("Reset Fault leaves the hold") << "Fault+Hold" << false << true << 1;
}

void SimInterfaceTest::status()
{
    QFETCH(QString, described);
    QFETCH(bool, stop);
    QFETCH(bool, resetFault);
    QFETCH(int, status);

    // The description holds nothing but the status, inserted through QString::arg.
    const QByteArray json = QStringLiteral(R"({"status": "%1"})").arg(described).toUtf8();
    VelmarSystem system(describeSystem(json.constData()));
    // Reset Fault goes first, carrying the same stop bit as the frames after it.
    if (resetFault)
        sendRequest(system, {1, 0}, stop);
    // The reply to the frame that carries the stop bit already reports it.
    QCOMPARE(sendRequest(system, {}, stop).status(), status);
    // A request with values must report the same status as the empty frame before it, so the state
    // holds across requests.
    QCOMPARE(sendRequest(system, {1, 2}, stop).status(), status);
}

void SimInterfaceTest::decoderFunctions_data()
{
    QTest::addColumn<QList<Bytes>>("frames");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("decoder");
    QTest::addColumn<QString>("functions");

    // The second value is the block. In the first row, light and F1 arrive together as 17, that is
    // 16 + 1.
    QTest::newRow("F1..F4+L: F+0 and light") << QList<Bytes>{{40, 0, 17, 3}} << 0 << 3 << "F0 F1";
    QTest::newRow("F13..F20: F+7, decoder 300") << QList<Bytes>{{44, 2, 5, 0, 44, 2}} << 2 << 300 << "F20";
    QTest::newRow("F5..F8 and F9..F12 together")
        << QList<Bytes>{{40, 1, 48 + 9, 5}, {40, 1, 32 + 6, 5}} << 1 << 5 << "F5 F8 F10 F11";
    QTest::newRow("F21..F28 low bits") << QList<Bytes>{{44, 0, 6, 3, 7}} << 0 << 7 << "F21 F22";
    QTest::newRow("decoder 128 needs its high value") << QList<Bytes>{{40, 0, 1, 0, 1}} << 0 << 128 << "F1";
    // A second write to the same group leaves only its own bits: 31 followed by 2 ends as F2
    // alone.
    QTest::newRow("a group is replaced, not added to") << QList<Bytes>{{40, 0, 31, 3}, {40, 0, 2, 3}} << 0 << 3 << "F2";
    // Blocks 4 and 5, both with decoder 3, are kept apart, and block 4 still shows F1.
    QTest::newRow("other blocks keep their own") << QList<Bytes>{{40, 4, 1, 3}, {40, 5, 2, 3}} << 4 << 3 << "F1";
}

void SimInterfaceTest::decoderFunctions()
{
    QFETCH(QList<Bytes>, frames);
    QFETCH(int, block);
    QFETCH(int, decoder);
    QFETCH(QString, functions);

    // An empty description is enough here, since these frames are passed on to the track rather
    // than answered by a module.
    VelmarSystem system{SystemDescription{}};
    QStringList notes;
    // Collects note remarks so the last one can be checked for the decoder it names.
    system.setLogSink([&](const LogEntry& e) {
        if (e.kind == LogEntry::Kind::Note)
            notes << e.remark;
    });
    // Every decoder function frame must be answered with a good check and no values.
    for (const Bytes& frame : frames) {
        const SimReply r = sendRequest(system, frame);
        QVERIFY(r.checkOk);
        QVERIFY(r.values.empty());
    }
    // Function state is kept per block and decoder pair, and DescribeFunctions must render it as
    // the row's space-separated names.
    QCOMPARE(DescribeFunctions(system.state().decoders[{block, decoder}]), functions);
    QVERIFY2(notes.last().contains(QStringLiteral("decoder %1").arg(decoder)), qPrintable(notes.last()));
}

QTEST_GUILESS_MAIN(SimInterfaceTest)
#include "sim_interface_test.moc"
