// Which frames a module command becomes, for every kind of target.
#include "frames.h"
#include "scripted_link.h"

#include "link/module_command.h"

#include <QTest>

using namespace velmar;

using Types = std::map<int, int>; // index -> kvTypeByAddr value; all others -1
// Registered so QFETCH can carry the index map and a ModuleCommand as data columns.
Q_DECLARE_METATYPE(Types)
Q_DECLARE_METATYPE(velmar::ModuleCommand)

namespace {

// Wires a ModuleCommandDispatcher to the scripted link. The track getter returns kv and looks each
// index up in types, giving -1 for any index not listed. The power getter returns fz. Tests set
// these members before sending, and the lambdas read them at send time.
struct Dispatch : ScriptedLink {
    ModuleCommandDispatcher dispatcher{link};
    TargetSelection kv{1, 0};
    TargetSelection fz{1, 0};
    Types types;

    Dispatch()
    {
        dispatcher.setTrackTargets([this] { return kv; },
                                   [this](int index) { return types.count(index) ? types.at(index) : -1; });
        dispatcher.setPowerTargets([this] { return fz; });
    }

    // Queues one empty reply per expected exchange, so every frame the dispatcher writes is
    // answered.
    void answerEverything(int frames)
    {
        for (int i = 0; i < frames; ++i)
            port.queueReply(ReplyFrame({}));
    }
};

} // namespace

class ModuleCommandTest : public QObject {
    Q_OBJECT
private slots:
    void trackTargets_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<Types>("types");
        QTest::addColumn<ModuleCommand>("command");
        QTest::addColumn<Frames>("frames"); // between the two empty frames
        const ModuleCommand set(8, 15, 5);
        const ModuleCommand get(8, 15);
        // Index 19 goes out like index 3, with address value 35, but its command value 8 is raised
        // to 24; the arguments 15 and 5 follow unchanged.
        QTest::newRow("set address on the secondary part of 3")
            << 19 << Types{{3, 3}, {19, 3}} << set << Frames{{0, 35, 24, 15, 5}};
        QTest::newRow("get address for all Kvxx, Kv-E at 0 and 2")
            << -1 << Types{{0, 1}, {2, 1}} << get << Frames{{0, 32, 8, 15}, {0, 34, 8, 15}};
        // Primary parts come first, 3 and then 9, and the secondary part of 3 follows; index 25 is
        // not listed, so 9 gets no second frame.
        QTest::newRow("all KvAx: 3 with both parts, 9 primary only")
            << -4 << Types{{3, 3}, {19, 3}, {9, 3}} << get << Frames{{0, 35, 8, 15}, {0, 41, 8, 15}, {0, 35, 24, 15}};
        // Group codes pick modules by kind: -1 takes kinds 1 and 3, -2 kind 1, -3 kind 2 and -4
        // kind 3; the -2 group skips index 17 although its kind is 1.
        QTest::newRow("all Kv-E never reaches 16..31") << -2 << Types{{1, 1}, {17, 1}} << get << Frames{{0, 33, 8, 15}};
        QTest::newRow("all Nebo") << -3 << Types{{4, 2}, {5, 1}} << get << Frames{{0, 36, 8, 15}};
        QTest::newRow("all Kvxx leaves Nebo-r and unknown types out")
            << -1 << Types{{0, 2}, {1, 0}, {2, 3}, {18, 3}} << get << Frames{{0, 34, 8, 15}, {0, 34, 24, 15}};
        QTest::newRow("a group with no matching module") << -4 << Types{{0, 1}} << get << Frames{};
    }
    void trackTargets()
    {
        QFETCH(int, code);
        QFETCH(Types, types);
        QFETCH(ModuleCommand, command);
        QFETCH(Frames, frames);
        Dispatch d;
        d.kv = {3, code};
        d.types = types;
        d.answerEverything(40);
        d.dispatcher.SendModuleCommand(kTrackModules, command);
        // Each send is wrapped in an empty frame before and after the module frames, so the
        // expected list is the row's frames between two empty ones.
        Frames expected{{}};
        expected.insert(expected.end(), frames.begin(), frames.end());
        expected.push_back({});
        QCOMPARE(d.port.writtenValues(), expected);
        QVERIFY(d.messages.shown().isEmpty());
    }

    void powerAllReachesEveryAddress()
    {
        Dispatch d;
        d.fz = {2, -1}; // "All" and module 4
        d.answerEverything(40);
        d.dispatcher.SendModuleCommand(kPowerModules, ModuleCommand(96, 5, 30));
        Frames expected{{}};
        // The power getter has no kind lookup, so the All entry sends the frame to all eight
        // address values, 64 to 71.
        for (std::uint8_t n = 0; n < 8; ++n)
            expected.push_back({0, static_cast<std::uint8_t>(64 + n), 96, 5, 30});
        expected.push_back({});
        QCOMPARE(d.port.writtenValues(), expected);
    }

    void interfaceFrameCarriesItsCount()
    {
        Dispatch d;
        d.answerEverything(6);
        d.dispatcher.SendModuleCommand(kInterfaceModule, ModuleCommand(5, 66));
        d.dispatcher.SendModuleCommand(kInterfaceModule, ModuleCommand(6, 8, 2));
        // Interface frames start with 1 and carry the command values directly, with no address
        // value; each send brings its own pair of empty frames, hence six replies for two sends.
        QCOMPARE(d.port.writtenValues(), (Frames{{}, {1, 5, 66}, {}, {}, {1, 6, 8, 2}, {}}));
    }

    // Code alone, one or two arguments: the frame is as long as the values given.
    void frameLengthFollowsTheValues_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("code"); // the selected entry of the family's list
        QTest::addColumn<ModuleCommand>("command");
        QTest::addColumn<Bytes>("frame");
        QTest::newRow("track, code alone") << int{kTrackModules} << 3 << ModuleCommand(8) << Bytes{0, 35, 8};
        QTest::newRow("track secondary part, two arguments")
            << int{kTrackModules} << 19 << ModuleCommand(8, 15, 5) << Bytes{0, 35, 24, 15, 5};
        QTest::newRow("power, code alone") << int{kPowerModules} << 2 << ModuleCommand(64) << Bytes{0, 66, 64};
        QTest::newRow("power, one argument")
            << int{kPowerModules} << 2 << ModuleCommand(32, 12) << Bytes{0, 66, 32, 12};
        QTest::newRow("interface, code alone") << int{kInterfaceModule} << 0 << ModuleCommand(0) << Bytes{1, 0};
    }
    void frameLengthFollowsTheValues()
    {
        QFETCH(int, family);
        QFETCH(int, code);
        QFETCH(ModuleCommand, command);
        QFETCH(Bytes, frame);
        Dispatch d;
        // Both selections get the row's code so one setup serves whichever family the row sends
        // to.
        d.kv = {2, code};
        d.fz = {2, code};
        // Kind 3 at 3 and 19 lets the track rows with codes 3 and 19 find their modules.
        d.types = {{3, 3}, {19, 3}};
        d.answerEverything(3);
        d.dispatcher.SendModuleCommand(static_cast<ModuleFamily>(family), command);
        QCOMPARE(d.port.writtenValues(), (Frames{{}, frame, {}}));
    }

    void refusals()
    {
        Dispatch d;
        d.answerEverything(10);
        // A selection whose first value is 0 is refused with the status request message, but the
        // empty bracketing frames are still written, two per send.
        d.kv = {0, -1};
        d.dispatcher.SendModuleCommand(kTrackModules, ModuleCommand(8, 15));
        d.fz = {0, -1};
        d.dispatcher.SendModuleCommand(kPowerModules, ModuleCommand(64));
        const QString unregistered = QStringLiteral("Please request Status first to register modules");
        QCOMPARE(d.messages.texts(), (QStringList{unregistered, unregistered}));
        QCOMPARE(d.port.writtenValues(), (Frames{{}, {}, {}, {}})); // only the bracketing empty frames

        // With the port closed the interface send shows the port message and writes nothing, so
        // the count stays at the four frames from before.
        d.port.close();
        d.dispatcher.SendModuleCommand(kInterfaceModule, ModuleCommand(5, 0));
        QCOMPARE(d.messages.texts().last(), QStringLiteral("Selecteer communicatie poort"));
        QCOMPARE(d.port.written().size(), std::size_t{4});
    }

    void stopsAtTheFirstFailedExchange()
    {
        Dispatch d;
        d.fz = {2, -1};
        // These two replies answer the opening empty frame and address 0, so address 1 is the
        // first exchange that gets no answer.
        d.port.queueReply(ReplyFrame({}));
        d.port.queueReply(ReplyFrame({}));
        d.port.queueSilence(); // module address 1
        d.dispatcher.SendModuleCommand(kPowerModules, ModuleCommand(64));
        QCOMPARE(d.port.writtenValues(), (Frames{{}, {0, 64, 64}, {0, 65, 64}})); // no further module, no closing frame
        QCOMPARE(d.messages.texts(), QStringList{QStringLiteral("Geen antwoord van Velmar")});
    }

    void silentSystem()
    {
        Dispatch d;
        // Silence on the opening empty frame ends the send before any module frame.
        d.port.queueSilence();
        d.dispatcher.SendModuleCommand(kTrackModules, ModuleCommand(8, 15, 5));
        QCOMPARE(d.port.writtenValues(), Frames{{}});
        QCOMPARE(d.messages.texts(), QStringList{QStringLiteral("Geen antwoord van Velmar")});
    }
};

QTEST_MAIN(ModuleCommandTest)
#include "module_command_test.moc"
