/*
 * Data-driven checks of the two rules that shape the track panel. panelForTarget fills a
 * ModuleRegistry for each row and asks KvPanelFor for the panel of the selected code, then
 * compares its caption, caption visibility, three kind flags, Get mode and master-slave frame.
 * framesForFlags passes flag triples to KvFramesFor and checks which frame groups and bank
 * controls it shows.
 */
#include "modules/track/kv_panel.h"

#include <QTest>

using namespace velmar;

class TrackPanelRulesTest : public QObject {
    Q_OBJECT
private slots:
    void panelForTarget_data();
    void panelForTarget();
    void framesForFlags_data();
    void framesForFlags();
};

void TrackPanelRulesTest::panelForTarget_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("type"); // registry type at the address (ignored for groups)
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("captionShown");
    QTest::addColumn<bool>("kvAx");
    QTest::addColumn<bool>("kvE");
    QTest::addColumn<bool>("neboR");
    QTest::addColumn<int>("getMode");
    QTest::addColumn<bool>("masterSlaveFrame");

    // Negative codes are the four groups: each shows its caption and sets the flag of its kind,
    // and only the Kvxx group gives Get mode 2, with the KvAx flag.
    QTest::newRow("all KvAx") << -4 << 0 << "KvAx" << true << true << false << false << 0 << false;
    QTest::newRow("all Nebo-r") << -3 << 0 << "Nebo-r" << true << false << false << true << 0 << false;
    QTest::newRow("all Kv-E") << -2 << 0 << "Kv-E" << true << false << true << false << 0 << false;
    QTest::newRow("all Kvxx") << -1 << 0 << "Kvxx" << true << true << false << false << 2 << false;
    QTest::newRow("one Kv-E") << 2 << 1 << "Kv-E" << true << false << true << false << 1 << false;
    QTest::newRow("one Nebo-r") << 5 << 2 << "Nebo-r" << true << false << false << true << 0 << false;
    // A KvAx module, at code 3 or at 19, is the only case whose panel shows the master-slave frame
    // and uses Get mode 1.
    QTest::newRow("one KvAx primary") << 3 << 3 << "KvAx" << true << true << false << false << 1 << true;
    QTest::newRow("one KvAx secondary") << 19 << 3 << "KvAx" << true << true << false << false << 1 << true;
    // When the kind is unrecognised, absent (-1) or beyond the enum (9), the caption is hidden and
    // all three flags are set.
    QTest::newRow("unrecognised type") << 6 << 0 << "Unknown" << false << true << true << true << 0 << false;
    QTest::newRow("no module there") << 7 << -1 << "Unknown" << false << true << true << true << 0 << false;
    QTest::newRow("type code out of range") << 8 << 9 << "Unknown" << false << true << true << true << 0 << false;
}

void TrackPanelRulesTest::panelForTarget()
{
    QFETCH(int, code);
    QFETCH(int, type);
    ModuleRegistry registry;
    registry.resetForNewerQuery();
    // A group is decided by its code alone, whatever the registry holds.
    for (int index = 0; index < kTrackIndices; ++index)
        registry.recordTrackKind(ModuleRef::fromTrackIndex(index).value(), code < 0 ? kKvE : kKvNone);
    // Only a single module gets the row's type, cast straight into KvType, so a value such as 9
    // reaches KvPanelFor unchanged.
    if (code >= 0)
        registry.recordTrackKind(ModuleRef::fromTrackIndex(code).value(), static_cast<KvType>(type));

    const KvPanel panel = KvPanelFor(code, registry);
    QTEST(panel.typeCaption, "caption");
    QTEST(panel.typeShown, "captionShown");
    QTEST(panel.flags.kvAx, "kvAx");
    QTEST(panel.flags.kvE, "kvE");
    QTEST(panel.flags.neboR, "neboR");
    // getMode is compared as an int so the data column can hold plain numbers.
    QTEST(static_cast<int>(panel.getMode), "getMode");
    QTEST(panel.masterSlaveFrame, "masterSlaveFrame");
}

void TrackPanelRulesTest::framesForFlags_data()
{
    QTest::addColumn<bool>("kvAx");
    QTest::addColumn<bool>("kvE");
    QTest::addColumn<bool>("neboR");
    QTest::addColumn<bool>("kvAxOrKvE");
    QTest::addColumn<bool>("kvEFrames");
    QTest::addColumn<bool>("neboFrames");
    QTest::addColumn<bool>("bank1");
    QTest::addColumn<bool>("selectBank0");

    // Bank 1 shows whenever Kv-E or Nebo-r is set, bank 0 is selected only for KvAx alone, and the
    // KvAxOrKvE frames follow either of those two flags.
    QTest::newRow("KvAx") << true << false << false << true << false << false << false << true;
    QTest::newRow("Kv-E") << false << true << false << true << true << false << true << false;
    QTest::newRow("Nebo-r") << false << false << true << false << false << true << true << false;
    QTest::newRow("all three") << true << true << true << true << true << true << true << false;
}

void TrackPanelRulesTest::framesForFlags()
{
    QFETCH(bool, kvAx);
    QFETCH(bool, kvE);
    QFETCH(bool, neboR);
    const KvFrameVisibility shown = KvFramesFor({kvAx, kvE, neboR});
    QTEST(shown.shows(KvFrameGroup::KvAxOrKvE), "kvAxOrKvE");
    QTEST(shown.shows(KvFrameGroup::KvE), "kvEFrames");
    QTEST(shown.shows(KvFrameGroup::NeboR), "neboFrames");
    // The Always group is checked on every row rather than through a column.
    QVERIFY(shown.shows(KvFrameGroup::Always));
    QTEST(shown.bank1, "bank1");
    QTEST(shown.selectBank0, "selectBank0");
}

QTEST_APPLESS_MAIN(TrackPanelRulesTest)
#include "track_panel_rules_test.moc"
