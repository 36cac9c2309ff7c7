// The target lists rebuilt from the registry: which entries, with which item codes,
// in which order, and which one is selected; the questions the registry answers; and
// how a module is named and read back.
#include "status/module_registry.h"

#include <QTest>

using namespace velmar;

// Registered so the list variant can be a QFETCH column.
Q_DECLARE_METATYPE(KvListVariant)

namespace {

// "3=3 19=3": the track modules at index 3 and 19 are of kind 3; every other index is
// -1 (a query that found nothing else).
ModuleRegistry trackRegistry(const QString& assignments)
{
    ModuleRegistry registry;
    // Starts from a newer-query reset before any kind is recorded.
    registry.resetForNewerQuery();
    for (const QString& item : assignments.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(QLatin1Char('='));
        // value() throws std::bad_optional_access for an index outside the track range, so each
        // assignment must name a valid index.
        registry.recordTrackKind(ModuleRef::fromTrackIndex(parts[0].toInt()).value(),
                                 static_cast<KvType>(parts[1].toInt()));
    }
    return registry;
}

// "1 4": accessory power modules recorded at addresses 1 and 4.
ModuleRegistry powerRegistry(const QString& addresses)
{
    ModuleRegistry registry;
    registry.resetForNewerQuery();
    for (const QString& address : addresses.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        registry.recordPowerModule(ModuleRef::power(address.toInt()));
    return registry;
}

// Each module as "address.part".
QStringList describe(const std::vector<ModuleRef>& modules)
{
    QStringList names;
    for (const ModuleRef module : modules)
        names << QStringLiteral("%1.%2").arg(module.address).arg(module.part);
    return names;
}

// Each entry as "text=code", so the leading space of a single module shows.
QStringList describe(const TargetList& list)
{
    QStringList entries;
    for (const ListEntry& entry : list.entries)
        entries << QStringLiteral("%1=%2").arg(entry.text).arg(entry.code);
    return entries;
}

} // namespace

class ModuleRegistryTest : public QObject {
    Q_OBJECT
private slots:
    void kvList_data()
    {
        QTest::addColumn<KvListVariant>("variant");
        QTest::addColumn<QString>("types");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("selected");

        // In the newer variant the groups come first, in the order Kvxx, KvAx, Kv-E, Nebo. Each
        // module follows in address order, coded by its track index. The selected entry is the
        // first module, so its index equals the number of groups, and it is -1 when the list is
        // empty.
        const auto newer = KvListVariant::Newer;
        const auto classic = KvListVariant::Classic;
        QTest::newRow("newer, nothing found") << newer << QString() << QStringList{} << -1;
        QTest::newRow("classic, nothing found") << classic << QString() << QStringList{} << -1;
        // Only a KvAx gets part suffixes, and its secondary part is coded 19.
        QTest::newRow("newer, KvAx with both parts")
            << newer << "3=3 19=3" << QStringList{"All_Kvxx=-1", "All_KvAx=-4", " 3.0=3", " 3.1=19"} << 2;
        QTest::newRow("newer, KvAx whose secondary part is missing")
            << newer << "3=3" << QStringList{"All_Kvxx=-1", "All_KvAx=-4", " 3.0=3"} << 2;
        QTest::newRow("newer, Kv-E and Nebo-r")
            << newer << "0=1 5=2" << QStringList{"All_Kvxx=-1", "All_Kv-E=-2", "All_Nebo=-3", " 0=0", " 5=5"} << 3;
        // Kind 0 gets an entry but joins no group, so the module itself is selected at 0.
        QTest::newRow("newer, unknown type is listed but in no group") << newer << "6=0" << QStringList{" 6=6"} << 0;
        // All_Kvxx needs a Kv-E or a KvAx; a kind-2 module alone gets only All_Nebo.
        QTest::newRow("newer, Nebo-r alone at a two-digit address")
            << newer << "12=2" << QStringList{"All_Nebo=-3", " 12=12"} << 1;
        QTest::newRow("newer, every kind")
            << newer << "0=1 3=3 19=3 5=2 6=0 9=1"
            << QStringList{"All_Kvxx=-1", "All_KvAx=-4", "All_Kv-E=-2", "All_Nebo=-3", " 0=0",
                           " 3.0=3",      " 3.1=19",     " 5=5",        " 6=6",        " 9=9"}
            << 4;
        // A secondary part is listed only behind a KvAx primary; with a Kv-E at 3, index 19 is
        // dropped and 3 shows without a part.
        QTest::newRow("newer, secondary part without a KvAx primary is not listed")
            << newer << "3=1 19=3" << QStringList{"All_Kvxx=-1", "All_Kv-E=-2", " 3=3"} << 2;
        QTest::newRow("newer, a secondary part alone makes no group") << newer << "20=3" << QStringList{} << -1;
        // The classic variant has no All_Kvxx or All_KvAx, adds no part suffix and lists nothing
        // from indices 16 to 31.
        QTest::newRow("classic, Kv-E and a type-2 module")
            << classic << "2=1 7=2" << QStringList{"All_Kv-E=-2", "All_Nebo=-3", " 2=2", " 7=7"} << 2;
        QTest::newRow("classic, what a newer query left at 16..31 is not listed")
            << classic << "0=1 19=3" << QStringList{"All_Kv-E=-2", " 0=0"} << 1;
        // Here kinds 0 and 3 both give single entries with no group, so the first entry is
        // selected.
        QTest::newRow("classic, any type of 0 or above is a single module")
            << classic << "4=0 8=3" << QStringList{" 4=4", " 8=8"} << 0;
    }

    void kvList()
    {
        QFETCH(KvListVariant, variant);
        QFETCH(QString, types);
        QFETCH(QStringList, entries);
        QFETCH(int, selected);

        const TargetList list = BuildKvList(trackRegistry(types), variant);
        QCOMPARE(describe(list), entries);
        QCOMPARE(list.selectedIndex, selected);
    }

    void fzList_data()
    {
        QTest::addColumn<QString>("present");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("selected");

        QTest::newRow("nothing found") << QString() << QStringList{} << -1;
        // All comes first, coded -1 and selected, followed by each recorded address coded by
        // itself.
        QTest::newRow("modules at 1 and 4") << "1 4" << QStringList{"All=-1", " 1=1", " 4=4"} << 0;
        QTest::newRow("all eight") << "0 1 2 3 4 5 6 7" << QStringList{"All=-1", " 0=0", " 1=1", " 2=2", " 3=3",
                                                                       " 4=4",   " 5=5", " 6=6", " 7=7"}
                                   << 0;
        // Address 8 is never recorded, so the list stays empty with nothing selected.
        QTest::newRow("address 8 is no module") << "8" << QStringList{} << -1;
    }

    void fzList()
    {
        QFETCH(QString, present);
        QFETCH(QStringList, entries);
        QFETCH(int, selected);

        const TargetList list = BuildFzList(powerRegistry(present));
        QCOMPARE(describe(list), entries);
        QCOMPARE(list.selectedIndex, selected);
    }

    // Which track modules count as found, and what a classic query after a newer one
    // leaves of the secondary parts.
    void trackQuestions_data()
    {
        QTest::addColumn<QString>("types");
        QTest::addColumn<bool>("classicQueryAfter");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<int>("kindOf31");
        QTest::addColumn<bool>("twoParts31");

        // Present modules list the primary parts by address, kind 0 included, before any secondary
        // part.
        QTest::newRow("every kind, primary parts first")
            << "0=1 3=3 19=3 5=2 6=0" << false << QStringList{"0.0", "3.0", "5.0", "6.0", "3.1"} << 3 << true;
        // kindOf reports the kind stored at 3.1 whatever its primary is, but hasTwoParts follows
        // the primary: false behind a Kv-E, true for a KvAx even when 3.1 was never recorded, in
        // which case kindOf gives -1.
        QTest::newRow("secondary part behind a Kv-E") << "3=1 19=3" << false << QStringList{"3.0"} << 3 << false;
        QTest::newRow("KvAx whose secondary part is missing") << "3=3" << false << QStringList{"3.0"} << -1 << true;
        // resetForClassicQuery keeps the stored secondary kinds but clears the primaries, 7
        // included, so nothing is present and hasTwoParts turns false.
        QTest::newRow("classic query keeps the secondary parts but finds no KvAx")
            << "3=3 19=3 7=1" << true << QStringList{} << 3 << false;
    }

    void trackQuestions()
    {
        QFETCH(QString, types);
        QFETCH(bool, classicQueryAfter);
        QFETCH(QStringList, present);

        ModuleRegistry registry = trackRegistry(types);
        if (classicQueryAfter)
            registry.resetForClassicQuery();
        QCOMPARE(describe(registry.presentTrackModules()), present);
        QTEST(int{registry.kindOf(ModuleRef::track(3, 1))}, "kindOf31");
        QTEST(registry.hasTwoParts(ModuleRef::track(3, 1)), "twoParts31");
        // Each listed module must also answer true to isPresent, so the two questions agree.
        for (const ModuleRef module : registry.presentTrackModules())
            QVERIFY(registry.isPresent(module));
    }

    // A module that is not on the buses is never recorded and never found, and does not
    // reach the entry of another module.
    void modulesOffTheBuses()
    {
        ModuleRegistry registry;
        registry.resetForNewerQuery();
        // Out-of-range track modules, a track kind given for a power module, and power records for
        // address 8 or for a track module are all to be ignored.
        registry.recordTrackKind(ModuleRef::track(16), kKvAx);
        registry.recordTrackKind(ModuleRef::track(0, 2), kKvAx);
        registry.recordTrackKind(ModuleRef::power(1), kKvE);
        registry.recordPowerModule(ModuleRef::power(8));
        registry.recordPowerModule(ModuleRef::track(2));
        // Part 2 of 0 must not land on 0.1, and the track kind sent to power 1 must not land on
        // track 1.
        QCOMPARE(int{registry.kindOf(ModuleRef::track(0, 1))}, int{kKvNone});
        QCOMPARE(int{registry.kindOf(ModuleRef::track(1))}, int{kKvNone});
        QCOMPARE(int{registry.kindOf(ModuleRef::track(16))}, int{kKvNone});
        QVERIFY(registry.presentTrackModules().empty());
        QVERIFY(registry.presentPowerModules().empty());
        QVERIFY(!registry.isPresent(ModuleRef::power(8)));
    }
};

QTEST_APPLESS_MAIN(ModuleRegistryTest)
#include "module_registry_test.moc"
