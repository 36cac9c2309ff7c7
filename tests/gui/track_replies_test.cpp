// Module answers on the track-module page: Get brings the value back on green, Set
// then Get round-trips, the green goes when the user moves on, and answers that do
// not fit what the page shows now are ignored.
#include "tool_fixture.h"

#include "link/link.h"
#include "modules/pages/track_page.h"
#include "widgets/up_down.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace velmar;

namespace {

// Pure green marks a control whose value has just come back from a module.
const QColor kGreen(0, 255, 0);

// Reads the colour from the widget's own palette, which the page changes to mark an answer.
QColor background(ToolFixture& tool, const QString& name)
{
    QWidget* widget = tool.find(name);
    return widget->palette().color(widget->backgroundRole());
}

// Reads the application palette for this widget's class, which is the colour a control shows when
// it is not marked.
QColor normalBackground(ToolFixture& tool, const QString& name)
{
    QWidget* widget = tool.find(name);
    return QApplication::palette(widget).color(widget->backgroundRole());
}

// Sends a synthetic FocusOut straight to the control. The control need not have had focus, and
// only the reason decides how the page reacts.
void focusOut(ToolFixture& tool, const QString& button, Qt::FocusReason reason = Qt::TabFocusReason)
{
    QFocusEvent event(QEvent::FocusOut, reason);
    QApplication::sendEvent(tool.find(button), &event);
}

// Exchanges empty frames, as the keep-alive would, until the system has no answer left.
void drainAnswers(ToolFixture& tool)
{
    for (int frame = 0; frame < 10 && tool.system().waitingAnswers() > 0; ++frame)
        QVERIFY(tool.window().link().sendEmptyFrame());
    QCOMPARE(tool.system().waitingAnswers(), std::size_t{0});
}

// Kv-E 0 answers late, three frames after the request; Kv-E 9 reports values that no
// option button stands for and a number beyond the range of its box.
const QByteArray kLateSystem = R"({
  "interface": {"model": "Wb-L"},
  "trackModules": [
    {"address": 0, "type": "Kv-E", "answerDelayFrames": 3,
     "settings": {"dcShift": 6, "alarmOffDelay": 44, "alarmOnDelay": 55}},
    {"address": 9, "type": "Kv-E", "settings": {"pwmMultiplier": 6, "ocdMode": 3, "masterSlave": 3, "hfi": 99}}
  ]
})";

} // namespace

class TrackRepliesTest : public QObject {
    Q_OBJECT
private slots:
    void getShowsValue_data();
    void getShowsValue();
    void setThenGet_data();
    void setThenGet();
    void greenUntilFocusLeavesThePair_data();
    void greenUntilFocusLeavesThePair();
    void spinnerRestoresColour();
    void answerNoLongerFitting_data();
    void answerNoLongerFitting();
    void valuesBeyondTheControls();
};

void TrackRepliesTest::getShowsValue_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("permanent");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("control"); // the control that turns green
    QTest::addColumn<QString>("text");    // for a number box

    // Values of demo.json.
    QTest::newRow("HFI") << 0 << QStringList{} << false << "cmdHFI(1)"
                         << "txtHFI"
                         << "7";
    QTest::newRow("HFI permanent") << 0 << QStringList{} << true << "cmdHFI(1)"
                                   << "txtHFI"
                                   << "6";
    QTest::newRow("alarm Off-delay") << 0 << QStringList{} << false << "cmdAL(1)"
                                     << "txtAL"
                                     << "20";
    // optAL(1) selects the On-delay variant, and optSW with optBank selects which switch delay and
    // bank are asked.
    QTest::newRow("alarm On-delay") << 0 << QStringList{"optAL(1)"} << false << "cmdAL(1)"
                                    << "txtAL"
                                    << "35";
    QTest::newRow("switch Off bank 0") << 0 << QStringList{} << false << "cmdSW(1)"
                                       << "txtSW"
                                       << "2";
    QTest::newRow("switch Off bank 1") << 0 << QStringList{"optBank(1)"} << false << "cmdSW(1)"
                                       << "txtSW"
                                       << "3";
    QTest::newRow("switch On bank 1") << 0 << QStringList{"optSW(1)", "optBank(1)"} << false << "cmdSW(1)"
                                      << "txtSW"
                                      << "5";
    QTest::newRow("DC shift") << 0 << QStringList{} << false << "cmdDCShift(1)"
                              << "txtDCShift"
                              << "3";
    QTest::newRow("DC shift permanent") << 0 << QStringList{} << true << "cmdDCShift(1)"
                                        << "txtDCShift"
                                        << "2";
    // Option answers mark the button named after the value: a PWM answer of 8 marks optPWMM(8).
    QTest::newRow("PWM") << 0 << QStringList{} << false << "cmdPWMM(1)"
                         << "optPWMM(8)"
                         << "";
    QTest::newRow("OCD") << 0 << QStringList{} << false << "cmdOCD(1)"
                         << "optOCD(1)"
                         << "";
    QTest::newRow("MS") << 0 << QStringList{} << false << "cmdMS(1)"
                        << "optMS(1)"
                        << "";
    QTest::newRow("PC") << 0 << QStringList{} << false << "cmdPC(1)"
                        << "optPC(1)"
                        << "";
    QTest::newRow("KvAx DC shift") << 3 << QStringList{} << false << "cmdDCShift(1)"
                                   << "txtDCShift"
                                   << "5";
    QTest::newRow("KvAx OCD") << 3 << QStringList{} << false << "cmdOCD(1)"
                              << "optOCD(2)"
                              << "";
    QTest::newRow("KvAx MS") << 3 << QStringList{} << false << "cmdMS(1)"
                             << "optMS(2)"
                             << "";
    QTest::newRow("KvAx secondary HFI") << 19 << QStringList{} << false << "cmdHFI(1)"
                                        << "txtHFI"
                                        << "4";
    QTest::newRow("KvAx secondary PWM") << 19 << QStringList{} << false << "cmdPWMM(1)"
                                        << "optPWMM(4)"
                                        << "";
}

// The Get reply arrives with the click's closing frame, so the control is already green and filled
// when click returns, with no message box.
void TrackRepliesTest::getShowsValue()
{
    QFETCH(int, target);
    QFETCH(QStringList, options);
    QFETCH(bool, permanent);
    QFETCH(QString, button);
    QFETCH(QString, control);
    QFETCH(QString, text);
    auto tool = std::make_unique<ToolFixture>();
    tool->registerModules();
    tool->pickKv(target);
    tool->check(options);
    tool->find<QCheckBox>(QStringLiteral("chkKvperm"))->setChecked(permanent);
    // The Get button must be visible for this target, or the row would not be exercising what it
    // names.
    QVERIFY(tool->find(button)->isVisibleTo(tool->window().trackPage()));
    // Ensures the control was not green beforehand, so the green seen afterwards comes from the
    // answer.
    const QColor normal = background(*tool, control);
    QVERIFY(normal != kGreen);

    tool->click(button);

    // The answer rode on the reply to the command's closing empty frame.
    QCOMPARE(background(*tool, control), kGreen);
    // Number boxes are checked by their text, option buttons by being checked.
    if (auto* box = tool->find<QLineEdit>(control))
        QCOMPARE(box->text(), text);
    else
        QVERIFY(tool->find<QRadioButton>(control)->isChecked());
    QVERIFY(tool->messages().shown().isEmpty());
}

// parameter is the index in the module's active settings written by Set, and value is the number
// expected there. For example, HFI "12" sets active[1] to 12.
void TrackRepliesTest::setThenGet_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QStringList>("options"); // chosen before Set
    QTest::addColumn<QString>("box");         // number box, or empty
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<int>("parameter");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("other"); // option chosen between Set and Get

    QTest::newRow("HFI") << 0 << QStringList{} << "txtHFI"
                         << "12"
                         << "cmdHFI" << 1 << 12 << "";
    QTest::newRow("alarm On-delay") << 0 << QStringList{"optAL(1)"} << "txtAL"
                                    << "99"
                                    << "cmdAL" << 3 << 99 << "";
    QTest::newRow("switch On bank 1") << 0 << QStringList{"optSW(1)", "optBank(1)"} << "txtSW"
                                      << "6"
                                      << "cmdSW" << 7 << 6 << "";
    QTest::newRow("DC shift") << 0 << QStringList{} << "txtDCShift"
                              << "6"
                              << "cmdDCShift" << 8 << 6 << "";
    QTest::newRow("PWM 32") << 0 << QStringList{"optPWMM(32)"} << ""
                            << ""
                            << "cmdPWMM" << 9 << 32 << "optPWMM(2)";
    QTest::newRow("OCD Slow") << 0 << QStringList{"optOCD(2)"} << ""
                              << ""
                              << "cmdOCD" << 10 << 2 << "optOCD(0)";
    QTest::newRow("MS Slave") << 0 << QStringList{"optMS(2)"} << ""
                              << ""
                              << "cmdMS" << 11 << 2 << "optMS(0)";
    QTest::newRow("PC Single") << 0 << QStringList{"optPC(0)"} << ""
                               << ""
                               << "cmdPC" << 12 << 0 << "optPC(1)";
    QTest::newRow("KvAx secondary HFI") << 19 << QStringList{} << "txtHFI"
                                        << "13"
                                        << "cmdHFI" << 1 << 13 << "";
    // A Nebo-r offers no Get buttons: Set is checked on the module itself.
    QTest::newRow("loop B") << 5 << QStringList{"OptLC(1)"} << "txtLC"
                            << "66"
                            << "cmdLC" << 14 << 66 << "";
    QTest::newRow("address") << 5 << QStringList{} << "txtAD"
                             << "9"
                             << "cmdAD" << 15 << 9 << "";
}

void TrackRepliesTest::setThenGet()
{
    QFETCH(int, target);
    QFETCH(QStringList, options);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, buttons);
    QFETCH(int, parameter);
    QFETCH(int, value);
    QFETCH(QString, other);
    auto tool = std::make_unique<ToolFixture>();
    tool->registerModules();
    tool->pickKv(target);
    tool->check(options);
    if (!box.isEmpty())
        tool->find<QLineEdit>(box)->setText(text);

    tool->click(buttons + QStringLiteral("(0)"));
    // target doubles as the index into state().track, so row 19 checks the secondary part of KvAx
    // 3.
    const auto& module = tool->system().state().track[static_cast<std::size_t>(target)];
    QCOMPARE(int{module.active[static_cast<std::size_t>(parameter)]}, value);

    // Rows whose Get button is hidden, such as the Nebo-r rows, stop once the Set has been
    // confirmed.
    QWidget* get = tool->find(buttons + QStringLiteral("(1)"));
    if (!get->isVisibleTo(tool->window().trackPage()))
        return;
    // Overwrites what the page shows before Get, by choosing another option or typing "0". The
    // value seen afterwards can then only have come back from the module.
    if (box.isEmpty())
        tool->check({other});
    else
        tool->find<QLineEdit>(box)->setText(QStringLiteral("0"));
    tool->click(buttons + QStringLiteral("(1)"));

    // For option rows, the last chosen option is the value that was set, for example optPWMM(32),
    // so that button must be marked again.
    const QString control = box.isEmpty() ? options.constLast() : box;
    QCOMPARE(background(*tool, control), kGreen);
    if (box.isEmpty())
        QVERIFY(tool->find<QRadioButton>(control)->isChecked());
    else
        QCOMPARE(tool->find<QLineEdit>(box)->text(), text);
}

// Green stays after a tab or mouse focus change only when focus leaves a control outside the
// setting's Set/Get pair. It also stays when another window takes focus. Leaving either button of
// the pair restores every control of the setting.
void TrackRepliesTest::greenUntilFocusLeavesThePair_data()
{
    QTest::addColumn<QString>("get");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<QStringList>("restored"); // all controls of the setting
    QTest::addColumn<QString>("leaving");
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("stillGreen");

    const QStringList dc{"txtDCShift"};
    const QStringList pwm{"optPWMM(2)", "optPWMM(4)", "optPWMM(8)", "optPWMM(16)", "optPWMM(32)"};
    QTest::newRow("Set button loses focus")
        << "cmdDCShift(1)" << dc << dc << "cmdDCShift(0)" << int{Qt::TabFocusReason} << false;
    QTest::newRow("Get button loses focus")
        << "cmdDCShift(1)" << dc << dc << "cmdDCShift(1)" << int{Qt::MouseFocusReason} << false;
    QTest::newRow("another pair loses focus")
        << "cmdDCShift(1)" << dc << dc << "cmdHFI(0)" << int{Qt::TabFocusReason} << true;
    QTest::newRow("another window comes to the front")
        << "cmdDCShift(1)" << dc << dc << "cmdDCShift(1)" << int{Qt::ActiveWindowFocusReason} << true;
    QTest::newRow("option buttons") << "cmdPWMM(1)" << QStringList{"optPWMM(8)"} << pwm << "cmdPWMM(1)"
                                    << int{Qt::TabFocusReason} << false;
    QTest::newRow("option buttons, other pair")
        << "cmdPWMM(1)" << QStringList{"optPWMM(8)"} << pwm << "cmdOCD(1)" << int{Qt::TabFocusReason} << true;
}

// Marks the setting with a Get, sends one FocusOut, then checks every control of the setting.
void TrackRepliesTest::greenUntilFocusLeavesThePair()
{
    QFETCH(QString, get);
    QFETCH(QStringList, marked);
    QFETCH(QStringList, restored);
    QFETCH(QString, leaving);
    QFETCH(int, reason);
    QFETCH(bool, stillGreen);
    auto tool = std::make_unique<ToolFixture>();
    tool->registerModules();
    tool->click(get);
    for (const QString& control : marked)
        QCOMPARE(background(*tool, control), kGreen);

    // The reason travels through the data table as an int and is cast back here.
    focusOut(*tool, leaving, static_cast<Qt::FocusReason>(reason));

    for (const QString& control : restored) {
        const bool wasMarked = marked.contains(control);
        // A control keeps green only if it was marked and the row expects green to stay. Every
        // other control must show the application palette colour, including PWM options that were
        // never marked.
        const QColor expected = stillGreen && wasMarked ? kGreen : normalBackground(*tool, control);
        QCOMPARE(background(*tool, control), expected);
    }
}

// Stepping the spinner of a green box clears the marking as soon as the value changes.
void TrackRepliesTest::spinnerRestoresColour()
{
    auto tool = std::make_unique<ToolFixture>();
    tool->registerModules();
    tool->click(QStringLiteral("cmdDCShift(1)"));
    QCOMPARE(background(*tool, QStringLiteral("txtDCShift")), kGreen);

    tool->find<UpDown>(QStringLiteral("updownDCShift"))->stepUp();

    QCOMPARE(background(*tool, QStringLiteral("txtDCShift")), normalBackground(*tool, QStringLiteral("txtDCShift")));
    QCOMPARE(tool->find<QLineEdit>(QStringLiteral("txtDCShift"))->text(), QStringLiteral("1"));
}

// change names an action taken after Get but before the late answer arrives; shown is what the box
// holds afterwards. 6 and 44 are Kv-E 0's dcShift and alarmOffDelay in kLateSystem.
void TrackRepliesTest::answerNoLongerFitting_data()
{
    QTest::addColumn<QString>("get");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("change"); // made while the answer is on its way
    QTest::addColumn<QString>("shown");

    QTest::newRow("nothing changed") << "cmdDCShift(1)"
                                     << "txtDCShift"
                                     << ""
                                     << "6";
    QTest::newRow("Permanent ticked") << "cmdDCShift(1)"
                                      << "txtDCShift"
                                      << "chkKvperm"
                                      << "0";
    QTest::newRow("other module chosen") << "cmdDCShift(1)"
                                         << "txtDCShift"
                                         << "module 9"
                                         << "0";
    QTest::newRow("group chosen") << "cmdDCShift(1)"
                                  << "txtDCShift"
                                  << "All_Kv-E"
                                  << "0";
    QTest::newRow("alarm, nothing changed") << "cmdAL(1)"
                                            << "txtAL"
                                            << ""
                                            << "44";
    QTest::newRow("other alarm variant chosen") << "cmdAL(1)"
                                                << "txtAL"
                                                << "optAL(1)"
                                                << "0";
}

// Kv-E 0 answers three frames late, so right after the click the box still holds "0". The change
// is made before the answer is drained.
void TrackRepliesTest::answerNoLongerFitting()
{
    QFETCH(QString, get);
    QFETCH(QString, box);
    QFETCH(QString, change);
    auto tool = ToolFixture::fromJson(kLateSystem);
    tool->registerModules();
    tool->pickKv(0);
    tool->click(get);
    QCOMPARE(tool->find<QLineEdit>(box)->text(), QStringLiteral("0")); // not yet there

    if (change == QLatin1String("chkKvperm"))
        tool->find<QCheckBox>(change)->setChecked(true);
    else if (change == QLatin1String("module 9"))
        tool->pickKv(9);
    else if (change == QLatin1String("All_Kv-E"))
        tool->pickKv(-2);
    else if (!change.isEmpty())
        tool->check({change});
    drainAnswers(*tool);

    QTEST(tool->find<QLineEdit>(box)->text(), "shown");
    // The late answer is shown and marked green only if nothing changed. Any change, whether
    // Permanent, another module, a group or another alarm variant, makes the page ignore it.
    const bool decoded = change.isEmpty();
    QCOMPARE(background(*tool, box) == kGreen, decoded);
}

// Kv-E 9 answers at once with PWM 6, OCD 3, MS 3 and HFI 99.
void TrackRepliesTest::valuesBeyondTheControls()
{
    auto tool = ToolFixture::fromJson(kLateSystem);
    tool->registerModules();
    tool->pickKv(9);
    const QStringList options{"optPWMM(2)", "optPWMM(4)", "optPWMM(8)", "optPWMM(16)", "optPWMM(32)", "optOCD(0)",
                              "optOCD(1)",  "optOCD(2)",  "optMS(0)",   "optMS(1)",    "optMS(2)"};

    // Each Get's answer arrives with its own click, so all three answers have been handled before
    // the checks below.
    for (const char* get : {"cmdPWMM(1)", "cmdOCD(1)", "cmdMS(1)"})
        tool->click(QLatin1String(get));

    // 6, 3 and 3 fit no option button: nothing changes.
    for (const QString& option : options)
        QVERIFY2(background(*tool, option) != kGreen, qPrintable(option));
    // The default options from initialPage stay checked, since no button matches the answers.
    QVERIFY(tool->find<QRadioButton>(QStringLiteral("optPWMM(2)"))->isChecked());
    QVERIFY(tool->find<QRadioButton>(QStringLiteral("optOCD(0)"))->isChecked());
    QVERIFY(tool->find<QRadioButton>(QStringLiteral("optMS(0)"))->isChecked());

    // A number box shows whatever number the module sent.
    tool->click(QStringLiteral("cmdHFI(1)"));
    // 99 is shown and marked even though it lies beyond the range of the box.
    QCOMPARE(tool->find<QLineEdit>(QStringLiteral("txtHFI"))->text(), QStringLiteral("99"));
    QCOMPARE(background(*tool, QStringLiteral("txtHFI")), kGreen);
}

QTEST_MAIN(TrackRepliesTest)
#include "track_replies_test.moc"
