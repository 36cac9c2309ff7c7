// One module as a value: its track index, how each place writes it, how it is read
// back from the command line, from a frame and from a status selector, and its order.
#include "link/module_ref.h"

#include <QTest>

#include <algorithm>
#include <vector>

using namespace velmar;

// Registered so a ModuleRef can be a QFETCH column.
Q_DECLARE_METATYPE(velmar::ModuleRef)

class ModuleRefTest : public QObject {
    Q_OBJECT
private slots:
    void labels_data()
    {
        QTest::addColumn<ModuleRef>("module");
        QTest::addColumn<bool>("twoParts");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("listText");
        QTest::addColumn<QString>("name");

        // The part shows when twoParts is set or the part is 1, as 3.0 and 4.1 show; listText adds
        // a leading space, and name adds the family word before the number.
        QTest::newRow("Kv-E") << ModuleRef::track(3) << false << "3"
                              << " 3"
                              << "Track 3";
        QTest::newRow("two-digit address") << ModuleRef::track(12) << false << "12"
                                           << " 12"
                                           << "Track 12";
        QTest::newRow("KvAx primary part") << ModuleRef::track(3) << true << "3.0"
                                           << " 3.0"
                                           << "Track 3.0";
        QTest::newRow("KvAx secondary part") << ModuleRef::track(15, 1) << true << "15.1"
                                             << " 15.1"
                                             << "Track 15.1";
        QTest::newRow("secondary part of an unknown kind") << ModuleRef::track(4, 1) << false << "4.1"
                                                           << " 4.1"
                                                           << "Track 4.1";
        QTest::newRow("accessory power module") << ModuleRef::power(4) << false << "4"
                                                << " 4"
                                                << "FzAq 4";
        QTest::newRow("Gy module") << ModuleRef::gy(2) << false << "2"
                                   << " 2"
                                   << "Gy 2";
    }

    void labels()
    {
        QFETCH(ModuleRef, module);
        QFETCH(bool, twoParts);
        QTEST(module.numberText(twoParts), "number");
        QTEST(module.listText(twoParts), "listText");
        QTEST(module.name(twoParts), "name");
    }

    void parsing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("trackIndex"); // -1: not a track module

        QTest::newRow("address") << "3" << 3;
        QTest::newRow("primary part") << "3.0" << 3;
        // A secondary part's track index is its address plus 16: 3.1 gives 19 and 15.1 gives 31.
        QTest::newRow("secondary part") << "3.1" << 19;
        QTest::newRow("highest") << "15.1" << 31;
        QTest::newRow("leading zero") << "03" << 3;
        QTest::newRow("address 16") << "16" << -1;
        QTest::newRow("part 2") << "3.2" << -1;
        // The leading space of a list entry is refused, so list text cannot be parsed back as it
        // stands.
        QTest::newRow("list entry with its space") << " 3" << -1;
        QTest::newRow("three digits") << "100" << -1;
        QTest::newRow("negative") << "-1" << -1;
        QTest::newRow("empty") << "" << -1;
    }

    void parsing()
    {
        QFETCH(QString, text);
        QFETCH(int, trackIndex);
        const auto module = ModuleRef::fromNumberText(text);
        QCOMPARE(module ? module->trackIndex() : -1, trackIndex);
    }

    // Every track index names one module, and back; the backup file's fields and a
    // frame's values name the same modules.
    void trackIndexRoundTrip()
    {
        // For each index, the index itself, the address and part fields, the frame's address and
        // command values and the two-part number text must all name the same module.
        for (int index = 0; index < kTrackIndices; ++index) {
            const auto module = ModuleRef::fromTrackIndex(index);
            QVERIFY(module);
            QCOMPARE(module->trackIndex(), index);
            QCOMPARE(ModuleRef::fromTrackFields(module->address, module->part), module);
            QCOMPARE(ModuleRef::fromTrackValues(TrackAddressValue(index), TrackCommandValue(index, kTrackSetting)),
                     module);
            QCOMPARE(ModuleRef::fromNumberText(module->numberText(true)), module);
        }
        QVERIFY(!ModuleRef::fromTrackIndex(-1));
        QVERIFY(!ModuleRef::fromTrackIndex(kTrackIndices));
        QVERIFY(!ModuleRef::fromTrackFields(16, 0));
        QVERIFY(!ModuleRef::fromTrackFields(3, 2));
        QVERIFY(!ModuleRef::fromTrackFields(-1, 0));
        // A power address value, or a command value holding twice the secondary flag, names no
        // track module.
        QVERIFY(!ModuleRef::fromTrackValues(PowerAddressValue(0), kTrackSetting));
        QVERIFY(!ModuleRef::fromTrackValues(TrackAddressValue(0), 2 * kSecondaryPartFlag + kTrackSetting));
    }

    // Every module the status query asks for has its own selector, and back; of all
    // data values exactly those name a module.
    void selectorRoundTrip()
    {
        // The list holds every module the status query can ask for: each track index, then each
        // power address and each Gy address.
        std::vector<ModuleRef> modules;
        for (int index = 0; index < kTrackIndices; ++index)
            modules.push_back(*ModuleRef::fromTrackIndex(index));
        for (int address = 0; address < kPowerAddresses; ++address)
            modules.push_back(ModuleRef::power(address));
        for (int address = 0; address < kGyAddresses; ++address)
            modules.push_back(ModuleRef::gy(address));
        // Each selector fits in one data value and maps back to its own module, so no two modules
        // share a selector.
        for (const ModuleRef& module : modules) {
            QVERIFY(module.selector() <= kMaxDataValue);
            QCOMPARE(ModuleRef::fromSelector(module.selector()), module);
        }
        int named = 0;
        // Every data value that names a module must map back to itself, and since their count
        // equals the list size, no selector outside the list names a module.
        for (int selector = 0; selector <= kMaxDataValue; ++selector) {
            if (const std::optional<ModuleRef> module = ModuleRef::fromSelector(selector)) {
                QCOMPARE(module->selector(), selector);
                ++named;
            }
        }
        QCOMPARE(named, static_cast<int>(modules.size()));
        // Secondary parts and power modules each start at a base, and the address is added to it.
        QCOMPARE(ModuleRef::track(3, 1).selector(), kSecondaryParts + 3);
        QCOMPARE(ModuleRef::power(2).selector(), kPowerModules + 2);
    }

    // Family first, then address, then part: a KvAx's secondary part right after its primary.
    void ordering()
    {
        std::vector<ModuleRef> modules{ModuleRef::power(0), ModuleRef::track(4), ModuleRef::track(3, 1),
                                       ModuleRef::track(3)};
        std::sort(modules.begin(), modules.end());
        QCOMPARE(modules, (std::vector<ModuleRef>{ModuleRef::track(3), ModuleRef::track(3, 1), ModuleRef::track(4),
                                                  ModuleRef::power(0)}));
    }
};

QTEST_APPLESS_MAIN(ModuleRefTest)
#include "module_ref_test.moc"
