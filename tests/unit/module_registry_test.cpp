// The target lists rebuilt from the registry: which entries, with which item codes,
// in which order, and which one is selected.
#include "status/module_registry.h"

#include <QTest>

using namespace velmar;

Q_DECLARE_METATYPE(KvListVariant)

namespace {

// "3=3 19=3": kvTypeByAddr (or fzPresentByAddr) at 3 and 19 is 3; every other index is -1.
template <std::size_t N>
std::array<std::int16_t, N> table(const QString& assignments)
{
    std::array<std::int16_t, N> values;
    values.fill(-1);
    for (const QString& item : assignments.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(QLatin1Char('='));
        values.at(parts[0].toInt()) = static_cast<std::int16_t>(parts[1].toInt());
    }
    return values;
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

        const auto newer = KvListVariant::Newer;
        const auto classic = KvListVariant::Classic;
        QTest::newRow("newer, nothing found") << newer << QString() << QStringList{} << -1;
        QTest::newRow("classic, nothing found") << classic << QString() << QStringList{} << -1;
        QTest::newRow("newer, KvAx with both parts")
            << newer << "3=3 19=3" << QStringList{"All_Kvxx=-1", "All_KvAx=-4", " 3.0=3", " 3.1=19"} << 2;
        QTest::newRow("newer, KvAx whose secondary part is missing")
            << newer << "3=3" << QStringList{"All_Kvxx=-1", "All_KvAx=-4", " 3.0=3"} << 2;
        QTest::newRow("newer, Kv-E and Nebo-r")
            << newer << "0=1 5=2" << QStringList{"All_Kvxx=-1", "All_Kv-E=-2", "All_Nebo=-3", " 0=0", " 5=5"} << 3;
        QTest::newRow("newer, unknown type is listed but in no group") << newer << "6=0" << QStringList{" 6=6"} << 0;
        QTest::newRow("newer, Nebo-r alone at a two-digit address")
            << newer << "12=2" << QStringList{"All_Nebo=-3", " 12=12"} << 1;
        QTest::newRow("newer, every kind")
            << newer << "0=1 3=3 19=3 5=2 6=0 9=1"
            << QStringList{"All_Kvxx=-1", "All_KvAx=-4", "All_Kv-E=-2", "All_Nebo=-3", " 0=0",
                           " 3.0=3",      " 3.1=19",     " 5=5",         " 6=6",         " 9=9"}
            << 4;
        QTest::newRow("newer, secondary part without a KvAx primary is not listed")
            << newer << "3=1 19=3" << QStringList{"All_Kvxx=-1", "All_Kv-E=-2", " 3=3"} << 2;
        QTest::newRow("newer, a secondary part alone makes no group") << newer << "20=3" << QStringList{} << -1;
        QTest::newRow("classic, Kv-E and a type-2 module")
            << classic << "2=1 7=2" << QStringList{"All_Kv-E=-2", "All_Nebo=-3", " 2=2", " 7=7"} << 2;
        QTest::newRow("classic, what a newer query left at 16..31 is not listed")
            << classic << "0=1 19=3" << QStringList{"All_Kv-E=-2", " 0=0"} << 1;
        QTest::newRow("classic, any type of 0 or above is a single module")
            << classic << "4=0 8=3" << QStringList{" 4=4", " 8=8"} << 0;
    }

    void kvList()
    {
        QFETCH(KvListVariant, variant);
        QFETCH(QString, types);
        QFETCH(QStringList, entries);
        QFETCH(int, selected);

        ModuleRegistry registry;
        registry.kvTypeByAddr = table<33>(types);
        const TargetList list = BuildKvList(registry, variant);
        QCOMPARE(describe(list), entries);
        QCOMPARE(list.selectedIndex, selected);
    }

    void fzList_data()
    {
        QTest::addColumn<QString>("present");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("selected");

        QTest::newRow("nothing found") << QString() << QStringList{} << -1;
        QTest::newRow("modules at 1 and 4") << "1=1 4=1" << QStringList{"All=-1", " 1=1", " 4=4"} << 0;
        QTest::newRow("all eight")
            << "0=1 1=1 2=1 3=1 4=1 5=1 6=1 7=1"
            << QStringList{"All=-1", " 0=0", " 1=1", " 2=2", " 3=3", " 4=4", " 5=5", " 6=6", " 7=7"} << 0;
        QTest::newRow("index 8 is no module") << "8=1" << QStringList{} << -1;
    }

    void fzList()
    {
        QFETCH(QString, present);
        QFETCH(QStringList, entries);
        QFETCH(int, selected);

        ModuleRegistry registry;
        registry.fzPresentByAddr = table<9>(present);
        const TargetList list = BuildFzList(registry);
        QCOMPARE(describe(list), entries);
        QCOMPARE(list.selectedIndex, selected);
    }
};

QTEST_APPLESS_MAIN(ModuleRegistryTest)
#include "module_registry_test.moc"
