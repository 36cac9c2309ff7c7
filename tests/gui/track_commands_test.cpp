// The Set/Get pairs of the track-module page: the frames they send, how the number
// boxes are read and corrected, "Permanent", and "Erase All".
#include "frames.h"
#include "tool_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace velmar;

// The tests run on demo.json: Kv-E at 0 and 9, KvAx at 3 (both parts), Nebo-r at 5, an
// unknown type at 6.

class TrackCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void settingFrames_data();
    void settingFrames();
    void numberBoxes_data();
    void numberBoxes();
    void eraseAll();
    void eraseAllCancelled();
    void masterSlaveBeforeStatus();
    void groupCommand();
};

// Each Row gives four test rows: Set and Get, each both active and permanent.
void TrackCommandsTest::settingFrames_data()
{
    // Index passed to pickKv. 19 is used for the second part of KvAx 3.
    QTest::addColumn<int>("target");
    QTest::addColumn<QStringList>("options"); // selected before the click
    // Object name of the clicked button: index (0) is Set, index (1) is Get.
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("permanent");
    QTest::addColumn<Frames>("frames");

    const QStringList none;
    // parameter is the base parameter byte before the permanent offset. value is the byte that Set
    // sends with the controls as they start or as the options change them.
    struct Row {
        const char* name;
        int target;
        QStringList options;
        const char* buttons;
        int parameter;
        int value; // what the initial controls give
    };
    // Kv-E 0 (bus address byte 32) for the Kv-E settings, Nebo-r 5 (37) for loop and address.
    const std::vector<Row> rows{
        {"HFI level", 0, none, "cmdHFI", 1, 0},
        {"alarm Off-delay", 0, none, "cmdAL", 2, 0},
        {"alarm On-delay", 0, {"optAL(1)"}, "cmdAL", 3, 0},
        {"switch Off-delay bank 0", 0, none, "cmdSW", 4, 0},
        {"switch Off-delay bank 1", 0, {"optBank(1)"}, "cmdSW", 5, 0},
        {"switch On-delay bank 0", 0, {"optSW(1)"}, "cmdSW", 6, 0},
        {"switch On-delay bank 1", 0, {"optSW(1)", "optBank(1)"}, "cmdSW", 7, 0},
        {"DC shift", 0, none, "cmdDCShift", 8, 0},
        {"PWM 2", 0, none, "cmdPWMM", 9, 2},
        {"PWM 32", 0, {"optPWMM(32)"}, "cmdPWMM", 9, 32},
        {"OCD Moderate", 0, {"optOCD(1)"}, "cmdOCD", 10, 1},
        {"OCD Slow", 0, {"optOCD(2)"}, "cmdOCD", 10, 2},
        {"MS Auto", 0, none, "cmdMS", 11, 0},
        {"MS Slave", 0, {"optMS(2)"}, "cmdMS", 11, 2},
        {"PC Double", 0, {"optPC(1)"}, "cmdPC", 12, 1},
        {"loop A", 5, none, "cmdLC", 13, 50},
        {"loop B", 5, {"OptLC(1)"}, "cmdLC", 14, 50},
        {"address", 5, none, "cmdAD", 15, 15},
    };
    for (const Row& row : rows) {
        // Address byte is 32 plus the target, so Kv-E 0 gives 32 and Nebo-r 5 gives 37.
        const auto address = static_cast<std::uint8_t>(32 + row.target);
        for (const bool permanent : {false, true}) {
            // Permanent adds 64 to the parameter byte. For example, HFI level 1 becomes 65 and
            // address 15 becomes 79.
            const auto parameter = static_cast<std::uint8_t>(row.parameter + (permanent ? 64 : 0));
            const char* flag = permanent ? "permanent" : "active";
            // A Set frame has five bytes ending in the value. A Get frame stops after the
            // parameter byte.
            QTest::addRow("Set %s, %s", row.name, flag)
                << row.target << row.options << QStringLiteral("%1(0)").arg(QLatin1String(row.buttons)) << permanent
                << Frames{{0, address, 8, parameter, static_cast<std::uint8_t>(row.value)}};
            QTest::addRow("Get %s, %s", row.name, flag)
                << row.target << row.options << QStringLiteral("%1(1)").arg(QLatin1String(row.buttons)) << permanent
                << Frames{{0, address, 8, parameter}};
        }
    }
    // Target 19 is the second part of KvAx 3. It keeps KvAx 3's address byte 35 (32 + 3), and its
    // third byte is 24 where a first part has 8.
    QTest::newRow("Set DC shift, KvAx secondary part")
        << 19 << none << "cmdDCShift(0)" << false << Frames{{0, 35, 24, 8, 0}};
}

void TrackCommandsTest::settingFrames()
{
    QFETCH(int, target);
    QFETCH(QStringList, options);
    QFETCH(QString, button);
    QFETCH(bool, permanent);
    auto tool = std::make_unique<ToolFixture>();
    // Modules must be registered before pickKv, so that the demo modules exist to be picked.
    tool->registerModules();
    tool->pickKv(target);
    tool->check(options);
    // This check box is what adds the permanent offset of 64 to the parameter byte.
    tool->find<QCheckBox>(QStringLiteral("chkKvperm"))->setChecked(permanent);

    tool->click(button);

    QTEST(tool->commandFrames(), "frames");
    // frames() also holds an empty frame before and after the command frames.
    QCOMPARE(tool->frames().size(), tool->commandFrames().size() + 2); // bracketed by empty frames
    QVERIFY(tool->messages().shown().isEmpty());
}

// The rows show the reading rules. Values beyond a box's range are clipped and written back:
// address 20 becomes 15, HFI 99 becomes 15, -4 becomes 0, and alarm values stop at 127. Text that
// is in range keeps its text, and a fraction is rounded half to even: 2.5 sends 2, 3.5 sends 4,
// 69.5 sends 70, 126.5 sends 126.
void TrackCommandsTest::numberBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<Frames>("frames");

    // Kv-E 0 selected: its address byte is 32.
    QTest::newRow("address 20 becomes 15") << "txtAD"
                                           << "20"
                                           << "cmdAD(0)"
                                           << "15" << Frames{{0, 32, 8, 15, 15}};
    // Unreadable loop-current text is replaced by 20 in the box. In the alarm rows below,
    // unreadable text is left as typed and sends 0.
    QTest::newRow("empty loop current becomes 20") << "txtLC"
                                                   << ""
                                                   << "cmdLC(0)"
                                                   << "20" << Frames{{0, 32, 8, 13, 20}};
    QTest::newRow("letters in loop current") << "txtLC"
                                             << "abc"
                                             << "cmdLC(0)"
                                             << "20" << Frames{{0, 32, 8, 13, 20}};
    QTest::newRow("loop current 70.4 becomes 70") << "txtLC"
                                                  << "70.4"
                                                  << "cmdLC(0)"
                                                  << "70" << Frames{{0, 32, 8, 13, 70}};
    QTest::newRow("loop current 69.5 sends 70") << "txtLC"
                                                << "69.5"
                                                << "cmdLC(0)"
                                                << "69.5" << Frames{{0, 32, 8, 13, 70}};
    QTest::newRow("DC shift 2.5 sends 2") << "txtDCShift"
                                          << "2.5"
                                          << "cmdDCShift(0)"
                                          << "2.5" << Frames{{0, 32, 8, 8, 2}};
    QTest::newRow("DC shift 3.5 sends 4") << "txtDCShift"
                                          << "3.5"
                                          << "cmdDCShift(0)"
                                          << "3.5" << Frames{{0, 32, 8, 8, 4}};
    QTest::newRow("switch delay 7.5 becomes 7") << "txtSW"
                                                << "7.5"
                                                << "cmdSW(0)"
                                                << "7" << Frames{{0, 32, 8, 4, 7}};
    QTest::newRow("Get HFI with -4") << "txtHFI"
                                     << "-4"
                                     << "cmdHFI(1)"
                                     << "0" << Frames{{0, 32, 8, 1}};
    QTest::newRow("Get corrects too") << "txtHFI"
                                      << "99"
                                      << "cmdHFI(1)"
                                      << "15" << Frames{{0, 32, 8, 1}};
    QTest::newRow("HFI -0.4 becomes 0") << "txtHFI"
                                        << "-0.4"
                                        << "cmdHFI(0)"
                                        << "0" << Frames{{0, 32, 8, 1, 0}};
    QTest::newRow("empty alarm delay is 0") << "txtAL"
                                            << ""
                                            << "cmdAL(0)"
                                            << "" << Frames{{0, 32, 8, 2, 0}};
    QTest::newRow("letters in alarm delay") << "txtAL"
                                            << "abc"
                                            << "cmdAL(0)"
                                            << "abc" << Frames{{0, 32, 8, 2, 0}};
    // Exponents are not read, so only the leading "1" counts.
    QTest::newRow("no exponent: 1e999 is 1") << "txtAL"
                                             << "1e999"
                                             << "cmdAL(0)"
                                             << "1e999" << Frames{{0, 32, 8, 2, 1}};
    QTest::newRow("minus zero") << "txtAL"
                                << "-0"
                                << "cmdAL(0)"
                                << "-0" << Frames{{0, 32, 8, 2, 0}};
    QTest::newRow("a thousand digits") << "txtAL" << QString(1000, QLatin1Char('9')) << "cmdAL(0)"
                                       << "127" << Frames{{0, 32, 8, 2, 127}};
    QTest::newRow("blanks around") << "txtAL"
                                   << "   12  "
                                   << "cmdAL(0)"
                                   << "   12  " << Frames{{0, 32, 8, 2, 12}};
    QTest::newRow("127.5 becomes 127") << "txtAL"
                                       << "127.5"
                                       << "cmdAL(0)"
                                       << "127" << Frames{{0, 32, 8, 2, 127}};
    QTest::newRow("126.5 sends 126") << "txtAL"
                                     << "126.5"
                                     << "cmdAL(0)"
                                     << "126.5" << Frames{{0, 32, 8, 2, 126}};
    // "inf" is not taken as a number, so it sends 0 like letters do.
    QTest::newRow("inf is no number") << "txtAL"
                                      << "inf"
                                      << "cmdAL(0)"
                                      << "inf" << Frames{{0, 32, 8, 2, 0}};
    QTest::newRow("-5 with blanks") << "txtAD"
                                    << "  -5"
                                    << "cmdAD(0)"
                                    << "0" << Frames{{0, 32, 8, 15, 0}};
    QTest::newRow("a thousand digits negative")
        << "txtAD" << QStringLiteral("-") + QString(1000, QLatin1Char('9')) << "cmdAD(0)"
        << "0" << Frames{{0, 32, 8, 15, 0}};
}

void TrackCommandsTest::numberBoxes()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, button);
    auto tool = std::make_unique<ToolFixture>();
    tool->registerModules();
    // Kv-E 0 is selected; its answers to the Get rows would overwrite the corrected text.
    tool->system().state().track[0].answers.silent = true;
    // The text is placed directly in the box. The click reads it, may correct it, and then sends.
    tool->find<QLineEdit>(box)->setText(typed);

    tool->click(button);

    QTEST(tool->find<QLineEdit>(box)->text(), "textAfter");
    QTEST(tool->commandFrames(), "frames");
}

void TrackCommandsTest::eraseAll()
{
    auto tool = std::make_unique<ToolFixture>();
    tool->registerModules();
    tool->pickKv(9);
    // Kv 9's active entry 8 is preset to 6 so that the last check can show the erase resets it to
    // 0.
    tool->system().state().track[9].active[8] = 6;
    // The scripted OK answers the warning, so the erase goes ahead.
    tool->messages().script({MessageAnswer::Ok});

    tool->click(QStringLiteral("cmdErase"));

    QCOMPARE(tool->messages().shown().size(), 1);
    const auto& warning = tool->messages().shown().first();
    QCOMPARE(warning.text,
             QStringLiteral("Warning! This will permanently erase all settings of all selected Kv-units"));
    QCOMPARE(warning.icon, MessageIcon::Exclamation);
    QCOMPARE(warning.buttons, MessageButtons::OkCancel);
    // Parameter 0 always carries the permanent flag, and no value.
    QCOMPARE(tool->commandFrames(), (Frames{{0, 41, 8, 64}}));
    // int{} widens the stored byte so the comparison prints as a number.
    QCOMPARE(int{tool->system().state().track[9].active[8]}, 0);
}

void TrackCommandsTest::eraseAllCancelled()
{
    auto tool = std::make_unique<ToolFixture>();
    tool->registerModules();
    // A Cancel answer leads to a second, plain "Operation Cancelled" message.
    tool->messages().script({MessageAnswer::Cancel});

    tool->click(QStringLiteral("cmdErase"));

    QCOMPARE(tool->messages().shown().size(), 2);
    const auto& cancelled = tool->messages().shown().at(1);
    QCOMPARE(cancelled.text, QStringLiteral("Operation Cancelled"));
    QCOMPARE(cancelled.icon, MessageIcon::None);
    QCOMPARE(cancelled.buttons, MessageButtons::Ok);
    // A cancelled erase sends nothing at all, not even the two empty bracketing frames.
    QVERIFY(tool->frames().empty());
}

void TrackCommandsTest::masterSlaveBeforeStatus()
{
    // With no entry yet the button goes the Set/Get way and ends in the dispatcher's message.
    ToolFixture tool;
    tool.selectPort();

    tool.click(QStringLiteral("cmdMS(0)"));

    QCOMPARE(tool.messages().texts(), QStringList{QStringLiteral("Please request Status first to register modules")});
    QVERIFY(tool.commandFrames().empty());
    // The two frames are only the empty bracket. No command frame goes out between them.
    QCOMPARE(tool.frames().size(), std::size_t{2});
}

void TrackCommandsTest::groupCommand()
{
    auto tool = std::make_unique<ToolFixture>();
    tool->registerModules();
    // The group sends one frame for each Kv-E, here 0 and 9 at addresses 32 and 41, and updates
    // each unit's stored active value.
    tool->pickKv(-2); // All_Kv-E
    tool->find<QLineEdit>(QStringLiteral("txtHFI"))->setText(QStringLiteral("11"));

    tool->click(QStringLiteral("cmdHFI(0)"));

    QCOMPARE(tool->commandFrames(), (Frames{{0, 32, 8, 1, 11}, {0, 41, 8, 1, 11}}));
    QCOMPARE(int{tool->system().state().track[0].active[1]}, 11);
    QCOMPARE(int{tool->system().state().track[9].active[1]}, 11);
}

// Runs every private slot, each data-driven test once per row of its _data slot.
QTEST_MAIN(TrackCommandsTest)
#include "track_commands_test.moc"
