// Changes at set times: what a wrong "changes" list is told, and how the system's
// state and a module's state follow the simulator's clock, in the order of the file.

#include "fake_clock.h"
#include "frames.h"
#include "loopback_port.h"
#include "sim_exchange.h"

#include "core/system_file.h"
#include "core/velmar_system.h"

#include <QTest>

using namespace velmar::sim;

namespace {

// The changes are not in time order in the file (8 comes before 5.0), times appear as whole
// numbers and decimals, and two changes to the same module share 6.5 s; the tests rely on changes
// being applied by time and, at equal times, in file order.
const char* const Watched = R"({
  "trackModules": [{"address": 9, "type": "Kv-E"}, {"address": 3, "type": "KvAx", "secondary": {}}],
  "powerModules": [{"address": 1}],
  "gyModules": [{"address": 2}],
  "changes": [
    {"at": 8, "track": 9, "fault": true},
    {"at": 5.0, "status": "Fault"},
    {"at": 6.5, "power": 1, "hold": true},
    {"at": 6.5, "power": 1, "hold": false, "idle": true},
    {"at": 10, "track": 3, "secondary": true, "idle": true},
    {"at": 12, "gy": 2, "present": false},
    {"at": 14, "status": "OK", "track": 9, "fault": false}
  ]
})";

// The system state the reply header carries, asked without the stop bit (which would hold the system).
int statusAt(VelmarSystem& system, double seconds)
{
    // passTime takes the simulator's clock to an absolute time, so calling it again with the same
    // seconds leaves the clock standing; that lets each helper call it with the same value.
    system.passTime(seconds);
    return sendRequest(system, {1, 2}, false).status();
}

// The state byte a module answers with.
int stateAt(VelmarSystem& system, double seconds, std::uint8_t selector)
{
    system.passTime(seconds);
    const SimReply reply = sendRequest(system, {1, 11, selector}, false);
    // Only a reply of six values is read, at index 3; any other length gives -1, so a missing or
    // short reply fails the comparison instead of reading out of range.
    return reply.values.size() == 6 ? reply.values[3] : -1;
}

} // namespace

class SimChangesTest : public QObject {
    Q_OBJECT

private slots:
    void errors_data();
    void errors();
    void stateFollowsTheClock_data();
    void stateFollowsTheClock();
    void eachChangeIsLoggedOnceInOrder();
    void loopbackRunsThemOnTheFakeClock();
};

void SimChangesTest::errors_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error");

    // Every message names the file, the path into the JSON, such as changes[0].at, and what was
    // expected there.
    QTest::newRow("not a list") << QByteArray(R"({"changes": {"at": 1}})")
                                << R"(inline.json: changes: wrong type: expected an array of changes such as )"
                                   R"([{"at": 5, "status": "Fault"}])";
    QTest::newRow("no time") << QByteArray(R"({"changes": [{"status": "Fault"}]})")
                             << "inline.json: changes[0].at: missing";
    // A negative time and a number written as text fail with the same range message of 0..100000
    // seconds.
    QTest::newRow("negative time") << QByteArray(R"({"changes": [{"at": -1, "status": "Fault"}]})")
                                   << "inline.json: changes[0].at: expected seconds 0..100000 of the simulator's "
                                      "clock, such as 5 or 2.5";
    QTest::newRow("time as text") << QByteArray(R"({"changes": [{"at": "5", "status": "Fault"}]})")
                                  << "inline.json: changes[0].at: expected seconds 0..100000 of the simulator's "
                                     "clock, such as 5 or 2.5";
    QTest::newRow("unknown state") << QByteArray(R"({"changes": [{"at": 1, "status": "Broken"}]})")
                                   << "inline.json: changes[0].status: unknown name \"Broken\" (expected \"OK\", "
                                      "\"Hold\", \"Fault\", \"Fault+Hold\", or a number 0..3)";
    // A change naming two modules is rejected at the second key, power.
    QTest::newRow("two modules") << QByteArray(R"({"changes": [{"at": 1, "track": 2, "power": 1, "idle": true}]})")
                                 << "inline.json: changes[0].power: a change names one module only";
    QTest::newRow("address out of range") << QByteArray(R"({"changes": [{"at": 1, "power": 8, "idle": true}]})")
                                          << "inline.json: changes[0].power: out of range: 8 is not within 0..7";
    // Each field belongs to one kind of module: fault and secondary to track modules, hold to
    // accessory power modules.
    QTest::newRow("fault of a power module") << QByteArray(R"({"changes": [{"at": 1, "power": 1, "fault": true}]})")
                                             << "inline.json: changes[0].fault: only a track module has it";
    QTest::newRow("hold of a track module") << QByteArray(R"({"changes": [{"at": 1, "track": 1, "hold": true}]})")
                                            << "inline.json: changes[0].hold: only an accessory power module has it";
    QTest::newRow("secondary of a Gy module")
        << QByteArray(R"({"changes": [{"at": 1, "gy": 1, "secondary": true, "idle": true}]})")
        << "inline.json: changes[0].secondary: only a track module has it";
    QTest::newRow("module field without a module")
        << QByteArray(R"({"changes": [{"at": 1, "idle": true}]})")
        << R"(inline.json: changes[0].idle: name the module with "track", "power" or "gy")";
    // A change that names a module but says nothing about what becomes of it is rejected as a
    // whole, at changes[0].
    QTest::newRow("changes nothing") << QByteArray(R"({"changes": [{"at": 1, "track": 4}]})")
                                     << R"(inline.json: changes[0]: changes nothing: give "status", or a module )"
                                        R"(and what becomes of it)";
    QTest::newRow("unknown field") << QByteArray(R"({"changes": [{"at": 1, "status": "OK", "when": 2}]})")
                                   << "inline.json: changes[0].when: unknown field (known here: at, status, track, "
                                      "secondary, power, gy, present, idle, fault, hold)";
}

void SimChangesTest::errors()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, error);

    SystemDescription out;
    QString told;
    // Parsing must fail; only the message is compared, never what was written to out.
    QVERIFY(!ParseSystemDescription(json, QStringLiteral("inline.json"), out, told));
    QCOMPARE(told, error);
}

void SimChangesTest::stateFollowsTheClock_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("track9");
    QTest::addColumn<int>("secondary3");
    QTest::addColumn<int>("power1");
    QTest::addColumn<int>("gy2");

    // State bytes: 8 present, 16 idle, 32 fault (track) or hold (power); a KvAx adds its type code 1.
    QTest::newRow("at start") << 0.0 << 0 << 8 << 9 << 8 << 8;
    // At 4.999 s the change due at 5 s has not yet been applied.
    QTest::newRow("just before the first") << 4.999 << 0 << 8 << 9 << 8 << 8;
    QTest::newRow("system in fault") << 5.0 << 2 << 8 << 9 << 8 << 8;
    // Both 6.5 s changes apply, and the later one sets idle and clears hold, so power 1 reads 8 +
    // 16 = 24, not 8 + 32 = 40.
    QTest::newRow("same time: the later one in the file wins") << 6.5 << 2 << 8 << 9 << 24 << 8;
    // Track 9 in fault reads present plus fault, 8 + 32 = 40.
    QTest::newRow("track module in fault") << 8.0 << 2 << 40 << 9 << 24 << 8;
    // The KvAx secondary part reads type code 1 plus present plus idle, 1 + 8 + 16 = 25.
    QTest::newRow("secondary part idle") << 10.0 << 2 << 40 << 25 << 24 << 8;
    // A Gy module that is not present reads 0.
    QTest::newRow("Gy module gone") << 12.0 << 2 << 40 << 25 << 24 << 0;
    // The 14 s change clears fault on track 9, back to 8, and sets the system to OK, 0.
    QTest::newRow("system and module back") << 14.0 << 0 << 8 << 25 << 24 << 0;
    // Jumping far past every change applies all of them at once, ending in the same state as
    // stepping through them.
    QTest::newRow("long after, all at once") << 1000.0 << 0 << 8 << 25 << 24 << 0;
}

void SimChangesTest::stateFollowsTheClock()
{
    QFETCH(double, seconds);
    QFETCH(int, system);
    QFETCH(int, track9);
    QFETCH(int, secondary3);
    QFETCH(int, power1);
    QFETCH(int, gy2);

    // A fresh simulator for each row, so the clock starts at zero every time.
    VelmarSystem sim(describeSystem(Watched));
    QCOMPARE(statusAt(sim, seconds), system);
    // The selector is 32 plus the address for a track module, the bare address for a track
    // module's secondary part, 64 plus the address for a power module and 96 plus the address for
    // a Gy module.
    QCOMPARE(stateAt(sim, seconds, 32 + 9), track9);
    QCOMPARE(stateAt(sim, seconds, 3), secondary3);
    QCOMPARE(stateAt(sim, seconds, 64 + 1), power1);
    QCOMPARE(stateAt(sim, seconds, 96 + 2), gy2);
}

void SimChangesTest::eachChangeIsLoggedOnceInOrder()
{
    VelmarSystem sim(describeSystem(Watched));
    QStringList notes;
    sim.setLogSink([&notes](const LogEntry& entry) {
        if (entry.kind == LogEntry::Kind::Note)
            notes << entry.remark;
    });
    // The first change due is at 5.0 s although the file lists 8 first, so changes are ordered by
    // time.
    QCOMPARE(sim.nextChangeAt(), std::optional<double>(5.0));
    sim.passTime(6.5);
    sim.passTime(6.5); // a clock that stands still changes nothing twice
    QCOMPARE(notes, (QStringList{QStringLiteral("at 5 s: status Fault"), QStringLiteral("at 6.5 s: power 1: hold"),
                                 QStringLiteral("at 6.5 s: power 1: idle, not hold")}));
    QCOMPARE(sim.nextChangeAt(), std::optional<double>(8.0));
    sim.passTime(14.0);
    // By 14 s all seven changes have been logged, each once.
    QCOMPARE(notes.size(), 7);
    // Two settings in one change are joined by "; " in a single note.
    QCOMPARE(notes.last(), QStringLiteral("at 14 s: status OK; track 9: not fault"));
    // Once no change is left, there is no next time.
    QCOMPARE(sim.nextChangeAt(), std::nullopt);
}

void SimChangesTest::loopbackRunsThemOnTheFakeClock()
{
    VelmarSystem sim(describeSystem(Watched));
    FakeClock clock;
    LoopbackPort port(sim, clock);
    port.open(1);
    const auto statusOfReply = [&port] {
        // The first byte read is the reply header, and its bits 4 and 5 carry the system state.
        port.writeBytes(requestFrame({1, 2}, false));
        port.waitForBytes(100);
        return (port.readByte() >> 4) & 3;
    };
    QCOMPARE(statusOfReply(), 0);
    // The rest of the reply is drained, so the next read starts at a header again.
    while (port.bytesWaiting() > 0)
        port.readByte();
    port.waitForBytes(4900); // the fake clock waits, no real time passes
    QCOMPARE(statusOfReply(), 0);
    while (port.bytesWaiting() > 0)
        port.readByte();
    // This further wait carries the fake clock to the 5 s change, so the next reply reports state
    // 2, Fault.
    port.waitForBytes(100);
    QCOMPARE(statusOfReply(), 2);
}

QTEST_GUILESS_MAIN(SimChangesTest)
#include "sim_changes_test.moc"
