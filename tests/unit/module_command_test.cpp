// Which frames a module command becomes, for every kind of target.
#include "frames.h"
#include "scripted_link.h"

#include "link/module_command.h"

#include <QTest>

using namespace velmar;

using Types = std::map<int, int>; // index -> kvTypeByAddr value; all others -1
Q_DECLARE_METATYPE(Types)

namespace {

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
        QTest::addColumn<int>("argumentCount");
        QTest::addColumn<Frames>("frames"); // between the two empty frames
        QTest::newRow("set address on the secondary part of 3")
            << 19 << Types{{3, 3}, {19, 3}} << 3 << Frames{{0, 35, 24, 15, 5}};
        QTest::newRow("get address for all Kvxx, Kv-E at 0 and 2")
            << -1 << Types{{0, 1}, {2, 1}} << 2 << Frames{{0, 32, 8, 15}, {0, 34, 8, 15}};
        QTest::newRow("all KvAx: 3 with both parts, 9 primary only")
            << -4 << Types{{3, 3}, {19, 3}, {9, 3}} << 2 << Frames{{0, 35, 8, 15}, {0, 41, 8, 15}, {0, 35, 24, 15}};
        QTest::newRow("all Kv-E never reaches 16..31")
            << -2 << Types{{1, 1}, {17, 1}} << 2 << Frames{{0, 33, 8, 15}};
        QTest::newRow("all Nebo") << -3 << Types{{4, 2}, {5, 1}} << 2 << Frames{{0, 36, 8, 15}};
        QTest::newRow("all Kvxx leaves Nebo-r and unknown types out")
            << -1 << Types{{0, 2}, {1, 0}, {2, 3}, {18, 3}} << 2 << Frames{{0, 34, 8, 15}, {0, 34, 24, 15}};
        QTest::newRow("a group with no matching module") << -4 << Types{{0, 1}} << 2 << Frames{};
    }
    void trackTargets()
    {
        QFETCH(int, code);
        QFETCH(Types, types);
        QFETCH(int, argumentCount);
        QFETCH(Frames, frames);
        Dispatch d;
        d.kv = {3, code};
        d.types = types;
        d.answerEverything(40);
        d.dispatcher.SendModuleCommand(kTrackModules, static_cast<std::uint8_t>(argumentCount), 8, 15, 5);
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
        d.dispatcher.SendModuleCommand(kPowerModules, 3, 96, 5, 30);
        Frames expected{{}};
        for (std::uint8_t n = 0; n < 8; ++n)
            expected.push_back({0, static_cast<std::uint8_t>(64 + n), 96, 5, 30});
        expected.push_back({});
        QCOMPARE(d.port.writtenValues(), expected);
    }

    void interfaceFrameCarriesItsCount()
    {
        Dispatch d;
        d.answerEverything(6);
        d.dispatcher.SendModuleCommand(kInterfaceModule, 3, 5, 66, 9);
        d.dispatcher.SendModuleCommand(kInterfaceModule, 4, 6, 8, 2);
        QCOMPARE(d.port.writtenValues(), (Frames{{}, {1, 5, 66}, {}, {}, {1, 6, 8, 2}, {}}));
    }

    void refusals()
    {
        Dispatch d;
        d.answerEverything(10);
        d.kv = {0, -1};
        d.dispatcher.SendModuleCommand(kTrackModules, 2, 8, 15, 0);
        d.fz = {0, -1};
        d.dispatcher.SendModuleCommand(kPowerModules, 1, 64, 0, 0);
        const QString unregistered = QStringLiteral("Please request Status first to register modules");
        QCOMPARE(d.messages.texts(), (QStringList{unregistered, unregistered}));
        QCOMPARE(d.port.writtenValues(), (Frames{{}, {}, {}, {}})); // only the bracketing empty frames

        d.port.close();
        d.dispatcher.SendModuleCommand(kInterfaceModule, 3, 5, 0, 0);
        QCOMPARE(d.messages.texts().last(), QStringLiteral("Selecteer communicatie poort"));
        QCOMPARE(d.port.written().size(), std::size_t{4});
    }

    void stopsAtTheFirstFailedExchange()
    {
        Dispatch d;
        d.fz = {2, -1};
        d.port.queueReply(ReplyFrame({}));
        d.port.queueReply(ReplyFrame({}));
        d.port.queueSilence(); // module address 1
        d.dispatcher.SendModuleCommand(kPowerModules, 1, 64, 0, 0);
        QCOMPARE(d.port.writtenValues(), (Frames{{}, {0, 64, 64}, {0, 65, 64}})); // no further module, no closing frame
        QCOMPARE(d.messages.texts(), QStringList{QStringLiteral("Geen antwoord van Velmar")});
    }

    void silentSystem()
    {
        Dispatch d;
        d.port.queueSilence();
        d.dispatcher.SendModuleCommand(kTrackModules, 3, 8, 15, 5);
        QCOMPARE(d.port.writtenValues(), Frames{{}});
        QCOMPARE(d.messages.texts(), QStringList{QStringLiteral("Geen antwoord van Velmar")});
    }
};

QTEST_MAIN(ModuleCommandTest)
#include "module_command_test.moc"
