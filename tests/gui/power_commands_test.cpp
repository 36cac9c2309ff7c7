// The FzAq page: target list, "Set Device Time", "Set Device Pwr", "Set Default Time",
// "Erase All", the report button's visibility and what a screen reader hears.
#include "frames.h"
#include "tool_fixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace velmar;

// The tests run on demo.json: FzAq modules at 1 and 4.

namespace {

QString text(ToolFixture& tool, const char* box)
{
    // Reads a line edit's text by its object name.
    return tool.find<QLineEdit>(QLatin1String(box))->text();
}

} // namespace

class PowerCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // Each row names the button, the module picked (-1 for all), the Permanent tick, the box texts
    // and power option, then the frames expected and the box texts afterwards.
    void commandFrames_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("permanent");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("timing");
        QTest::addColumn<int>("power");
        QTest::addColumn<Frames>("frames");
        QTest::addColumn<QString>("deviceAfter");
        QTest::addColumn<QString>("timingAfter");

        // A device number above 63 is sent as 63 and written back into the box; target 1 appears
        // as 65 in the second byte, target 4 as 68.
        QTest::newRow("device 70 is sent as 63") << "cmdDeviceTime" << 1 << false << "70"
                                                 << "12" << 0 << Frames{{0, 65, 32, 63, 12}} << "63"
                                                 << "12";
        // A negative device number is sent as 0, and the box then shows "0".
        QTest::newRow("device -3 is sent as 0") << "cmdDeviceTime" << 1 << false << "-3"
                                                << "12" << 0 << Frames{{0, 65, 32, 0, 12}} << "0"
                                                << "12";
        // 12.5 sends 12 and 13.5 sends 14: halves go to the even neighbour; an in-range timing
        // leaves the box text as typed.
        QTest::newRow("timing 12.5 sends 12") << "cmdDeviceTime" << 4 << false << "2"
                                              << "12.5" << 0 << Frames{{0, 68, 32, 2, 12}} << "2"
                                              << "12.5";
        QTest::newRow("timing 13.5 sends 14") << "cmdDeviceTime" << 4 << false << "2"
                                              << "13.5" << 0 << Frames{{0, 68, 32, 2, 14}} << "2"
                                              << "13.5";
        // Timing above 127 is sent as 127 and the box is rewritten.
        QTest::newRow("timing 200 becomes 127") << "cmdDeviceTime" << 4 << false << "2"
                                                << "200" << 0 << Frames{{0, 68, 32, 2, 127}} << "2"
                                                << "127";
        // Picking all sends one frame per second byte 64 to 71, eight in all; with Permanent the
        // third byte is 96 instead of 32.
        QTest::newRow("all eight addresses, permanent")
            << "cmdDeviceTime" << -1 << true << "5"
            << "30" << 0 << Frames{{0, 64, 96, 5, 30}, {0, 65, 96, 5, 30}, {0, 66, 96, 5, 30}, {0, 67, 96, 5, 30},
                                   {0, 68, 96, 5, 30}, {0, 69, 96, 5, 30}, {0, 70, 96, 5, 30}, {0, 71, 96, 5, 30}}
            << "5"
            << "30";
        // "Set Default Time" sends no device byte, so "99" is neither sent nor corrected; letters
        // in the time box send 0 and stay in the box.
        QTest::newRow("default time, letters send 0") << "cmdTIME" << 1 << false << "99"
                                                      << "abc" << 0 << Frames{{0, 65, 32, 0}} << "99"
                                                      << "abc";
        QTest::newRow("default time, permanent") << "cmdTIME" << 4 << true << "0"
                                                 << "12" << 0 << Frames{{0, 68, 96, 12}} << "0"
                                                 << "12";
        // "Set Device Pwr" reads no time, so "500" stays; the power option index is the last byte.
        QTest::newRow("power, time box untouched") << "cmdDevicePower" << 4 << false << "63"
                                                   << "500" << 3 << Frames{{0, 68, 40, 63, 3}} << "63"
                                                   << "500";
        // The device clamp to 63 applies to the power command too, and Permanent again adds 64 to
        // the third byte (40 becomes 104).
        QTest::newRow("power low, permanent") << "cmdDevicePower" << 1 << true << "80"
                                              << "12" << 1 << Frames{{0, 65, 104, 63, 1}} << "63"
                                              << "12";
        QTest::newRow("power high") << "cmdDevicePower" << 1 << false << "7"
                                    << "12" << 2 << Frames{{0, 65, 40, 7, 2}} << "7"
                                    << "12";
    }
    void commandFrames()
    {
        QFETCH(QString, button);
        QFETCH(int, target);
        QFETCH(bool, permanent);
        QFETCH(QString, device);
        QFETCH(QString, timing);
        QFETCH(int, power);
        QFETCH(Frames, frames);
        QFETCH(QString, deviceAfter);
        QFETCH(QString, timingAfter);

        auto tool = std::make_unique<ToolFixture>();

        // Modules must be registered first; without a status query no command frame is sent, as
        // beforeStatusNoCommandFrameIsSent shows.
        tool->registerModules();
        tool->pickFz(target);
        tool->find<QCheckBox>(QStringLiteral("chkFzperm"))->setChecked(permanent);
        tool->find<QLineEdit>(QStringLiteral("txtFzdevice"))->setText(device);
        tool->find<QLineEdit>(QStringLiteral("txtFztime"))->setText(timing);
        tool->find<QRadioButton>(QStringLiteral("optFzpower(%1)").arg(power))->setChecked(true);

        tool->click(button);
        // commandFrames() leaves out the empty frames that frames() also records.
        QCOMPARE(tool->commandFrames(), frames);
        QCOMPARE(tool->frames().front(), std::vector<std::uint8_t>{}); // bracketed by empty frames
        QCOMPARE(tool->frames().back(), std::vector<std::uint8_t>{});
        QCOMPARE(text(*tool, "txtFzdevice"), deviceAfter);
        QCOMPARE(text(*tool, "txtFztime"), timingAfter);
        // A correct command shows no message box.
        QVERIFY(tool->messages().shown().isEmpty());
    }

    void settingsReachTheModule()
    {
        auto tool = std::make_unique<ToolFixture>();
        tool->registerModules();
        tool->pickFz(4);
        tool->find<QLineEdit>(QStringLiteral("txtFzdevice"))->setText(QStringLiteral("9"));
        tool->find<QLineEdit>(QStringLiteral("txtFztime"))->setText(QStringLiteral("33"));
        tool->find<QRadioButton>(QStringLiteral("optFzpower(1)"))->setChecked(true);
        tool->click(QStringLiteral("cmdDeviceTime"));
        tool->click(QStringLiteral("cmdDevicePower"));
        tool->click(QStringLiteral("cmdTIME"));
        // Module 4's active settings: the timing and power tables are indexed by the device number
        // 9.
        const auto& active = tool->system().state().power[4].active;
        QCOMPARE(int(active.timing[9]), 33);
        QCOMPARE(int(active.power[9]), 1);
        QCOMPARE(int(active.defaultTiming), 33);
    }

    void eraseAllAsksFirst_data()
    {
        QTest::addColumn<bool>("permanent");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("OK") << false << MessageAnswer::Ok;
        // Ticking Permanent does not change the erase frame.
        QTest::newRow("OK, Permanent ticked sends the same") << true << MessageAnswer::Ok;
        QTest::newRow("Cancel") << false << MessageAnswer::Cancel;
    }
    void eraseAllAsksFirst()
    {
        QFETCH(bool, permanent);
        QFETCH(MessageAnswer, answer);
        auto tool = std::make_unique<ToolFixture>();
        tool->registerModules();
        tool->pickFz(1);
        tool->find<QCheckBox>(QStringLiteral("chkFzperm"))->setChecked(permanent);
        // The scripted answer replies to the warning box that the click opens.
        tool->messages().script({answer});
        tool->click(QStringLiteral("cmdFzerase"));

        const auto& shown = tool->messages().shown();
        QCOMPARE(shown.front().text,
                 QStringLiteral("Warning! This will permanently erase all settings of all selected FzAq-units"));
        QCOMPARE(shown.front().icon, MessageIcon::Exclamation);
        QCOMPARE(shown.front().buttons, MessageButtons::OkCancel);
        if (answer == MessageAnswer::Ok) {
            QCOMPARE(shown.size(), 1);
            // One erase frame with no device or value bytes; afterwards the module reports default
            // timing 12 and permanent timing 0 for device 0.
            QCOMPARE(tool->commandFrames(), (Frames{{0, 65, 64}}));
            QCOMPARE(int(tool->system().state().power[1].active.defaultTiming), 12);
            QCOMPARE(int(tool->system().state().power[1].permanent.timing[0]), 0);
        } else {
            // Cancel shows a second box and sends no frame at all, not even an empty one.
            QCOMPARE(shown.size(), 2);
            QCOMPARE(shown[1].text, QStringLiteral("Operation Cancelled"));
            QCOMPARE(shown[1].icon, MessageIcon::None);
            QCOMPARE(shown[1].buttons, MessageButtons::Ok);
            QVERIFY(tool->frames().empty());
        }
    }

    void closedPortStillCorrectsTheBoxes()
    {
        auto tool = std::make_unique<ToolFixture>();
        tool->registerModules();
        tool->pickFz(1);
        tool->click(QStringLiteral("cmdRefresh")); // closes the port
        tool->find<QLineEdit>(QStringLiteral("txtFzdevice"))->setText(QStringLiteral("99"));
        tool->click(QStringLiteral("cmdDeviceTime"));
        // The box is corrected before the closed port is noticed, and the port message comes
        // instead of any frame.
        QCOMPARE(text(*tool, "txtFzdevice"), QStringLiteral("63"));
        QCOMPARE(tool->messages().texts(), QStringList{QStringLiteral("Selecteer communicatie poort")});
        QVERIFY(tool->frames().empty());
    }

    void beforeStatusNoCommandFrameIsSent()
    {
        ToolFixture tool;
        tool.selectPort();
        tool.click(QStringLiteral("cmdTIME"));
        QCOMPARE(tool.messages().texts(),
                 QStringList{QStringLiteral("Please request Status first to register modules")});
        // Only command frames are checked here.
        QVERIFY(tool.commandFrames().empty());
    }

    void reportButtonFollowsTheChoice()
    {
        ToolFixture tool;
        QVERIFY(!tool.shown("cmdGetFzConfig"));
        QVERIFY(!tool.shown("cmdHideFzConfig"));
        QVERIFY(!tool.shown("textFzReport"));
        // Before a status query the module list is empty and none of the report controls are
        // shown.
        QCOMPARE(tool.find<QComboBox>(QStringLiteral("cboFz"))->count(), 0);

        tool.selectPort();
        tool.pressStatus();
        auto* combo = tool.find<QComboBox>(QStringLiteral("cboFz"));
        QCOMPARE(combo->currentText(), QStringLiteral("All"));
        // "All" plus the two demo modules at 1 and 4.
        QCOMPARE(combo->count(), 3);
        // With "All" chosen the report button stays hidden; it appears only for a single module.
        QVERIFY(!tool.shown("cmdGetFzConfig"));

        tool.pickFz(4);
        QVERIFY(tool.shown("cmdGetFzConfig"));
        tool.click(QStringLiteral("cmdGetFzConfig"));
        QVERIFY(tool.shown("textFzReport") && tool.shown("cmdHideFzConfig"));
        const QString report = tool.find<QPlainTextEdit>(QStringLiteral("textFzReport"))->toPlainText();

        // Every pick hides the report and "Hide Result" but keeps the text.
        tool.pickFz(1);
        QVERIFY(tool.shown("cmdGetFzConfig"));
        QVERIFY(!tool.shown("textFzReport") && !tool.shown("cmdHideFzConfig"));
        QCOMPARE(tool.find<QPlainTextEdit>(QStringLiteral("textFzReport"))->toPlainText(), report);
        // -1 picks "All" again, which hides the report button.
        tool.pickFz(-1);
        QVERIFY(!tool.shown("cmdGetFzConfig"));

        // A new status query selects "All" again.
        tool.pickFz(4);
        tool.pressStatus();
        // The status query resets the list to "All", so the button hides even though 4 was picked.
        QVERIFY(!tool.shown("cmdGetFzConfig"));
    }

    void screenReaderNames_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("device box") << "txtFzdevice"
                                    << "Device";
        QTest::newRow("time box") << "txtFztime"
                                  << "Time (1/60s)";
        QTest::newRow("permanent") << "chkFzperm"
                                   << "Permanent";
        QTest::newRow("erase") << "cmdFzerase"
                               << "Erase All";
        // Power option 3 is announced as "Unlimited".
        QTest::newRow("power option") << "optFzpower(3)"
                                      << "Unlimited";
        QTest::newRow("report button") << "cmdGetFzConfig"
                                       << "Get Configuration";
        QTest::newRow("report box") << "textFzReport"
                                    << "Configuration report";
    }
    void screenReaderNames()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        ToolFixture tool;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(tool.find(control));
        // queryAccessibleInterface gives null when the widget has no accessible interface, so this
        // check comes before the name is read.
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }

    void moduleListIsNamedByItsLabel()
    {
        ToolFixture tool;
        auto* label = tool.find<QLabel>(QStringLiteral("lblFz"));
        // The label is the list's buddy, which is how the list gets its name "Module".
        QCOMPARE(label->buddy(), tool.find(QStringLiteral("cboFz")));
        QCOMPARE(label->text(), QStringLiteral("Module"));
    }
};

QTEST_MAIN(PowerCommandsTest)
#include "power_commands_test.moc"
