// The track-module page as each kind of target shows it: frames, Get buttons, the
// type label, the bank rule, and what a screen reader hears.
#include "tool_fixture.h"

#include "modules/pages/track_page.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace velmar;

namespace {

// Every control whose visibility the selection governs.
const QStringList kGoverned{
    "frmHFI",   "frmAL",    "frmSW",     "frmDCS",   "frmPWMM",  "frmOCD",        "frmMS",      "frmPC",
    "FrmLC",    "frmAD",    "cmdHFI(1)", "cmdAL(1)", "cmdSW(1)", "cmdDCShift(1)", "cmdPWMM(1)", "cmdOCD(1)",
    "cmdMS(1)", "cmdPC(1)", "cmdLC(1)",  "cmdAD(1)", "cmdMS(0)", "optBank(1)",    "lblKvtype",
};

// Returns the governed controls visible on the track page, in kGoverned order. isVisibleTo checks
// visibility relative to the page, so the result does not depend on the window being shown.
QStringList shownOnPage(ToolFixture& tool)
{
    QWidget* page = tool.window().trackPage();
    QStringList shown;
    for (const QString& name : kGoverned) {
        if (tool.find(name)->isVisibleTo(page))
            shown << name;
    }
    return shown;
}

// Looks the option button up by object name and reports its checked state.
bool checked(ToolFixture& tool, const char* option)
{
    return tool.find<QRadioButton>(QLatin1String(option))->isChecked();
}

} // namespace

class TrackPanelTest : public QObject {
    Q_OBJECT
private slots:
    void initialPage();
    void panelPerTarget_data();
    void panelPerTarget();
    void bankRule();
    void statusSelectsFirstModule();
    void screenReaderNames_data();
    void screenReaderNames();
    void moduleListIsNamedByItsLabel();
};

// Before any port or status, every frame shows but no Get button does, apart from the Set MS
// button. The Get MS caption here is "Get MS-mode", with a hyphen, unlike the captions set once a
// target is picked.
void TrackPanelTest::initialPage()
{
    ToolFixture tool;
    QCOMPARE(shownOnPage(tool), (QStringList{"frmHFI", "frmAL", "frmSW", "frmDCS", "frmPWMM", "frmOCD", "frmMS",
                                             "frmPC", "FrmLC", "frmAD", "cmdMS(0)", "optBank(1)"}));
    QCOMPARE(tool.find<QPushButton>(QStringLiteral("cmdMS(1)"))->text(), QStringLiteral("Get MS-mode"));
    QCOMPARE(tool.find<QLabel>(QStringLiteral("lblKvtype"))->text(), QStringLiteral("Unknown"));
    QCOMPARE(tool.find<QLineEdit>(QStringLiteral("txtLC"))->text(), QStringLiteral("50"));
    QCOMPARE(tool.find<QLineEdit>(QStringLiteral("txtAD"))->text(), QStringLiteral("15"));
    // These are the default choices of each option group; valuesBeyondTheControls relies on three
    // of them staying checked.
    for (const char* option :
         {"optAL(0)", "optSW(0)", "optBank(0)", "optPWMM(2)", "optOCD(0)", "optMS(0)", "optPC(0)", "OptLC(0)"})
        QVERIFY2(checked(tool, option), option);
}

// The target column holds the combo's item data. Negative codes are groups (-4 All_KvAx to -1
// All_Kvxx), other values are module indices, and 19 is the secondary part of KvAx 3.
void TrackPanelTest::panelPerTarget_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("typeCaption");
    QTest::addColumn<QString>("msCaption");

    const QStringList kvAxFrames{"frmHFI", "frmAL", "frmSW", "frmDCS", "frmPWMM", "frmOCD"};
    const QStringList kvEFrames = kvAxFrames + QStringList{"frmMS", "frmPC"};
    const QStringList neboFrames{"frmSW", "FrmLC", "frmAD"};
    const QStringList kvAxGets{"cmdHFI(1)",  "cmdAL(1)",  "cmdSW(1)", "cmdDCShift(1)",
                               "cmdPWMM(1)", "cmdOCD(1)", "cmdMS(1)"};

    // Group targets show frames but no Get buttons. The one exception is All_Kvxx, which shows
    // only cmdMS(1), captioned "Check MS mode".
    QTest::newRow("All_KvAx") << -4 << kvAxFrames + QStringList{"lblKvtype"} << "KvAx"
                              << "Get MS mode";
    QTest::newRow("All_Nebo") << -3 << neboFrames + QStringList{"optBank(1)", "lblKvtype"} << "Nebo-r"
                              << "Get MS mode";
    QTest::newRow("All_Kv-E") << -2 << kvEFrames + QStringList{"cmdMS(0)", "optBank(1)", "lblKvtype"} << "Kv-E"
                              << "Get MS mode";
    QTest::newRow("All_Kvxx") << -1 << kvAxFrames + QStringList{"cmdMS(1)", "lblKvtype"} << "Kvxx"
                              << "Check MS mode";
    QTest::newRow("Kv-E 0") << 0
                            << kvEFrames + kvAxGets + QStringList{"cmdPC(1)", "cmdMS(0)", "optBank(1)", "lblKvtype"}
                            << "Kv-E"
                            << "Get MS mode";
    QTest::newRow("KvAx 3.0") << 3 << kvAxFrames + QStringList{"frmMS"} + kvAxGets + QStringList{"lblKvtype"} << "KvAx"
                              << "Get MS mode";
    QTest::newRow("KvAx 3.1") << 19 << kvAxFrames + QStringList{"frmMS"} + kvAxGets + QStringList{"lblKvtype"} << "KvAx"
                              << "Get MS mode";
    QTest::newRow("Nebo-r 5") << 5 << neboFrames + QStringList{"optBank(1)", "lblKvtype"} << "Nebo-r"
                              << "Get MS mode";
    // neboFrames.mid(1) drops frmSW, which kvEFrames already holds. An unknown type shows every
    // frame but no Get button, and hides lblKvtype while its text is still set to "Unknown".
    QTest::newRow("unknown type 6") << 6 << kvEFrames + neboFrames.mid(1) + QStringList{"cmdMS(0)", "optBank(1)"}
                                    << "Unknown"
                                    << "Get MS mode";
}

// Picks a target after Status and compares the governed controls that are visible, the type label
// and the MS caption with the row.
void TrackPanelTest::panelPerTarget()
{
    QFETCH(int, target);
    QFETCH(QStringList, shown);
    ToolFixture tool;
    tool.selectPort();
    tool.pressStatus();
    // Start from a panel that differs from the one expected in every row.
    tool.pickKv(target == -1 ? 5 : -1);

    tool.pickKv(target);

    // Reorders the row's list into kGoverned order, matching the order shownOnPage returns, so
    // rows can list controls in any order.
    QStringList expected;
    for (const QString& name : kGoverned) {
        if (shown.contains(name))
            expected << name;
    }
    QCOMPARE(shownOnPage(tool), expected);
    QTEST(tool.find<QLabel>(QStringLiteral("lblKvtype"))->text(), "typeCaption");
    QTEST(tool.find<QPushButton>(QStringLiteral("cmdMS(1)"))->text(), "msCaption");
    // These stay for every target.
    for (const char* name : {"lbKv", "cboKv", "chkKvperm", "cmdErase", "frmOnOff", "frmBank", "optBank(0)"})
        QVERIFY2(tool.find(QLatin1String(name))->isVisibleTo(tool.window().trackPage()), name);
}

// Bank 1 stays chosen across Nebo-r and Kv-E picks. Picking a KvAx forces bank 0, and a later Kv-E
// pick does not bring bank 1 back.
void TrackPanelTest::bankRule()
{
    ToolFixture tool;
    tool.selectPort();
    tool.pressStatus();
    tool.find<QRadioButton>(QStringLiteral("optBank(1)"))->setChecked(true);

    tool.pickKv(5); // Nebo-r and Kv-E leave the bank as it was
    QVERIFY(checked(tool, "optBank(1)"));
    tool.pickKv(9);
    QVERIFY(checked(tool, "optBank(1)"));

    tool.pickKv(3); // a KvAx has no bank 1
    QVERIFY(checked(tool, "optBank(0)"));
    tool.pickKv(0);
    QVERIFY(checked(tool, "optBank(0)"));
}

// Status rebuilds the module list and selects data 0. The rebuild itself shows Kv-E 0's panel,
// without a separate pick.
void TrackPanelTest::statusSelectsFirstModule()
{
    ToolFixture tool;
    tool.selectPort();
    tool.pressStatus();
    auto* combo = tool.find<QComboBox>(QStringLiteral("cboKv"));
    QCOMPARE(combo->currentData().toInt(), 0);
    // The rebuild updates the panel itself: Kv-E 0 is shown with its Get buttons.
    QCOMPARE(tool.find<QLabel>(QStringLiteral("lblKvtype"))->text(), QStringLiteral("Kv-E"));
    QVERIFY(tool.find(QStringLiteral("cmdHFI(1)"))->isVisibleTo(tool.window().trackPage()));
    QCOMPARE(tool.find<QPushButton>(QStringLiteral("cmdMS(1)"))->text(), QStringLiteral("Get MS mode"));
}

// Each row pairs a control's object name with its accessible name. Spinners add " spinner" to the
// name of their box, and an option button is named by its own label.
void TrackPanelTest::screenReaderNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("HFI box") << "txtHFI"
                             << "HFI level";
    QTest::newRow("HFI spinner") << "updownHFI"
                                 << "HFI level spinner";
    QTest::newRow("alarm box") << "txtAL"
                               << "Alarm delay";
    QTest::newRow("alarm spinner") << "updownAL"
                                   << "Alarm delay spinner";
    QTest::newRow("switch box") << "txtSW"
                                << "Switch delay";
    QTest::newRow("switch spinner") << "updownSW"
                                    << "Switch delay spinner";
    QTest::newRow("DC box") << "txtDCShift"
                            << "DC shift";
    QTest::newRow("DC spinner") << "updownDCShift"
                                << "DC shift spinner";
    QTest::newRow("loop box") << "txtLC"
                              << "Loop current";
    QTest::newRow("loop spinner") << "UpDownLC"
                                  << "Loop current spinner";
    QTest::newRow("address box") << "txtAD"
                                 << "Address";
    QTest::newRow("address spinner") << "updownAD"
                                     << "Address spinner";
    QTest::newRow("PWM frame") << "frmPWMM"
                               << "PWM multiplier";
    QTest::newRow("PWM option") << "optPWMM(16)"
                                << "16";
    QTest::newRow("Set button") << "cmdOCD(0)"
                                << "Set OCD-mode";
    QTest::newRow("permanent") << "chkKvperm"
                               << "Permanent";
    QTest::newRow("erase") << "cmdErase"
                           << "Erase All";
}

void TrackPanelTest::screenReaderNames()
{
    QFETCH(QString, control);
    ToolFixture tool;
    // A null interface fails the row before text() is called on it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(tool.find(control));
    QVERIFY(accessible);
    QTEST(accessible->text(QAccessible::Name), "name");
}

// Qt takes a control's accessible name from a label whose buddy it is, so the combo is named
// "Module" through lbKv.
void TrackPanelTest::moduleListIsNamedByItsLabel()
{
    ToolFixture tool;
    auto* label = tool.find<QLabel>(QStringLiteral("lbKv"));
    QCOMPARE(label->text(), QStringLiteral("Module"));
    QCOMPARE(label->buddy(), tool.find(QStringLiteral("cboKv")));
}

QTEST_MAIN(TrackPanelTest)
#include "track_panel_test.moc"
