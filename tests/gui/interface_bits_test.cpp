// The "Wb-L / Nebo" page: "WbL-Config" and "WbL-Options", and which boxes each
// interface model shows after a status query.
#include "frames.h"
#include "tool_fixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFrame>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTest>

using namespace velmar;

namespace {

// Builds the object name from the array name and index, such as "chkWbLconfig(3)", so each box in
// a row of eight is found by its index.
QCheckBox* box(ToolFixture& tool, const char* array, int index)
{
    return tool.find<QCheckBox>(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index));
}

// Builds a one-object system description, {"interface": {"model": model, "systemVersion":
// systemVersion}}, for the simulator. The model is a QJsonValue rather than a string so that a row
// can pass a number, such as 50, as an unrecognised type.
std::unique_ptr<ToolFixture> toolWithInterface(const QJsonValue& model, int systemVersion)
{
    const QJsonObject system{{"interface", QJsonObject{{"model", model}, {"systemVersion", systemVersion}}}};
    return ToolFixture::fromJson(QJsonDocument(system).toJson());
}

// Returns the ascending indices 0 to 7 of the boxes in one array whose own hidden flag is clear.
QList<int> visibleBoxes(ToolFixture& tool, const char* array)
{
    QList<int> indices;
    for (int i = 0; i < 8; ++i) {
        // isHidden reads only the box's own flag, unlike isVisible, which also depends on the
        // parent frame and the window being shown.
        if (!box(tool, array, i)->isHidden())
            indices << i;
    }
    return indices;
}

} // namespace

// Each slot builds its own ToolFixture, so the box states, the frames and the messages from one
// case never reach the next.
class InterfaceBitsTest : public QObject {
    Q_OBJECT
private slots:
    void startState()
    {
        ToolFixture tool;
        // Before any status query the page offers the same boxes as it does for an unknown
        // interface type (see the last row of boxesPerModel_data).
        QVERIFY(tool.shown("frmConfig") && tool.shown("frmOPT"));
        QCOMPARE(visibleBoxes(tool, "chkWbLconfig"), (QList<int>{0, 3, 4, 5, 6}));
        QCOMPARE(visibleBoxes(tool, "chkWbLoptions"), (QList<int>{1, 4, 5, 6}));
        for (int i = 0; i < 8; ++i)
            QVERIFY(!box(tool, "chkWbLconfig", i)->isChecked() && !box(tool, "chkWbLoptions", i)->isChecked());
        QCOMPARE(box(tool, "chkWbLconfig", 5)->text(), QStringLiteral("Fz64"));
        QCOMPARE(box(tool, "chkWbLconfig", 5)->toolTip(), QStringLiteral("Enable 64 devices per FzAq"));
        QCOMPARE(box(tool, "chkWbLoptions", 4)->text(), QStringLiteral("Transp.M"));

        auto* type = tool.find<QLabel>(QStringLiteral("lblWbtype"));
        // The type label stays hidden until a status query reports a model.
        QVERIFY(type->isHidden());
        QCOMPARE(type->text(), QStringLiteral("Unknown"));

        // The 64-device frame is part of the page but never offered.
        QVERIFY(!tool.shown("frm64DM"));
        QCOMPARE(box(tool, "chkFzdevicemode", 7)->text(), QStringLiteral("#7"));
        tool.selectPort();
        // Even with the port open, the 64-device button must put nothing on the line.
        tool.click(QStringLiteral("cmdFzAqdm"));
        QVERIFY(tool.frames().empty());
    }

    // Each configuration box is one bit of an 8-bit value that is sent as two nibbles, low then
    // high. For example, boxes 3 and 5 give 8 + 32 = 40, sent as 8 and 2. All shown boxes give 1 +
    // 8 + 16 + 32 + 64 = 121, sent as 9 and 7. Options go in one byte: boxes 1 and 6 give 2 + 64 =
    // 66. Permanent changes the second byte from 6 to 7.
    void commandFrames_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<int>>("config");
        QTest::addColumn<QList<int>>("options");
        QTest::addColumn<bool>("permanent");
        QTest::addColumn<Frames>("frames");
        QTest::newRow("JxAq NA and Fz64")
            << "cmdConfig" << QList<int>{3, 5} << QList<int>{} << false << Frames{{1, 6, 8, 2}};
        QTest::newRow("JxAq NA and Fz64, permanent")
            << "cmdConfig" << QList<int>{3, 5} << QList<int>{} << true << Frames{{1, 7, 8, 2}};
        QTest::newRow("nothing ticked") << "cmdConfig" << QList<int>{} << QList<int>{} << false << Frames{{1, 6, 0, 0}};
        QTest::newRow("every shown configuration box")
            << "cmdConfig" << QList<int>{0, 3, 4, 5, 6} << QList<int>{} << false << Frames{{1, 6, 9, 7}};
        // The configuration box ticked here must not leak into the options frame.
        QTest::newRow("options ignore Permanent")
            << "cmdOptions" << QList<int>{3} << QList<int>{1, 6} << true << Frames{{1, 5, 66}};
        QTest::newRow("every shown option box")
            << "cmdOptions" << QList<int>{} << QList<int>{1, 4, 5, 6} << false << Frames{{1, 5, 114}};
        QTest::newRow("no option") << "cmdOptions" << QList<int>{} << QList<int>{} << false << Frames{{1, 5, 0}};
    }
    // No status query first: the interface module needs no registration.
    void commandFrames()
    {
        QFETCH(QString, button);
        QFETCH(QList<int>, config);
        QFETCH(QList<int>, options);
        QFETCH(bool, permanent);
        QFETCH(Frames, frames);
        ToolFixture tool;
        tool.selectPort();
        for (int i : config)
            box(tool, "chkWbLconfig", i)->setChecked(true);
        for (int i : options)
            box(tool, "chkWbLoptions", i)->setChecked(true);
        tool.find<QCheckBox>(QStringLiteral("chkWbperm"))->setChecked(permanent);

        tool.click(button);
        QCOMPARE(tool.commandFrames(), frames);
        // Three frames: the command itself plus the empty opening and closing frames that
        // commandFrames leaves out.
        QCOMPARE(tool.frames().size(), std::size_t(3)); // bracketed by empty frames
        QVERIFY(tool.messages().shown().isEmpty());
        const auto& wb = tool.system().state().interfaceModule;
        const std::vector<std::uint8_t>& sent = frames.front();
        // Checks that the simulated interface module actually stored the sent value, rebuilding
        // the configuration from its two nibbles (sent[2] + 16 * sent[3]).
        if (button == QLatin1String("cmdOptions"))
            QCOMPARE(int(wb.options), int(sent[2]));
        else
            QCOMPARE(int(permanent ? wb.permanentConfiguration : wb.configuration), sent[2] + 16 * sent[3]);
    }

    // With no port selected, each click only shows the port prompt, so two clicks give two
    // identical messages and no frames.
    void closedPortSendsNothing()
    {
        ToolFixture tool;
        tool.click(QStringLiteral("cmdConfig"));
        tool.click(QStringLiteral("cmdOptions"));
        QCOMPARE(tool.messages().texts(), (QStringList{QStringLiteral("Selecteer communicatie poort"),
                                                       QStringLiteral("Selecteer communicatie poort")}));
        QVERIFY(tool.frames().empty());
    }

    void boxesPerModel_data()
    {
        QTest::addColumn<QJsonValue>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("configFrame");
        QTest::addColumn<bool>("optionFrame");
        QTest::addColumn<QList<int>>("config");
        QTest::addColumn<QList<int>>("options");
        // Wb-E hides both frames, yet boxes 3 and 4 are still listed because visibleBoxes reads
        // each box's own flag.
        QTest::newRow("Wb-E") << QJsonValue("Wb-E") << 1013 << "Wb-E" << false << false << QList<int>{3, 4}
                              << QList<int>{};
        QTest::newRow("Wb-L 1010") << QJsonValue("Wb-L") << 1010 << "Wb-L" << true << true << QList<int>{0, 3, 4, 5, 6}
                                   << QList<int>{1, 6};
        QTest::newRow("Wb-L 1011") << QJsonValue("Wb-L") << 1011 << "Wb-L" << true << true << QList<int>{0, 3, 4, 5, 6}
                                   << QList<int>{1, 4, 5, 6};
        QTest::newRow("Wb-G 1010") << QJsonValue("Wb-G") << 1010 << "Wb-G" << true << true << QList<int>{0, 3, 4, 5, 6}
                                   << QList<int>{1, 6};
        // Nebo offers the option frame only from version 1021. Likewise, Wb-L offers option boxes
        // 4 and 5 only from 1011.
        QTest::newRow("Nebo 1020") << QJsonValue("Nebo") << 1020 << "Nebo" << true << false << QList<int>{3, 4}
                                   << QList<int>{};
        QTest::newRow("Nebo 1021") << QJsonValue("Nebo") << 1021 << "Nebo" << true << true << QList<int>{3, 4}
                                   << QList<int>{4, 5};
        QTest::newRow("unknown type") << QJsonValue(50) << 1000 << "Unknown" << true << true
                                      << QList<int>{0, 3, 4, 5, 6} << QList<int>{1, 4, 5, 6};
    }
    // Hidden boxes inside a hidden frame are listed as their own state says.
    void boxesPerModel()
    {
        QFETCH(QJsonValue, model);
        QFETCH(int, version);
        QFETCH(QString, caption);
        QFETCH(bool, configFrame);
        QFETCH(bool, optionFrame);
        QFETCH(QList<int>, config);
        QFETCH(QList<int>, options);
        auto tool = toolWithInterface(model, version);
        tool->selectPort();
        tool->pressStatus();
        QCOMPARE(tool->shown("frmConfig"), configFrame);
        QCOMPARE(tool->shown("frmOPT"), optionFrame);
        QCOMPARE(visibleBoxes(*tool, "chkWbLconfig"), config);
        QCOMPARE(visibleBoxes(*tool, "chkWbLoptions"), options);
        auto* type = tool->find<QLabel>(QStringLiteral("lblWbtype"));
        QVERIFY(!type->isHidden());
        QCOMPARE(type->text(), caption);
    }

    void aHiddenTickedBoxStillCounts()
    {
        auto tool = toolWithInterface(QJsonValue("Wb-L"), 1013);
        tool->selectPort();
        tool->pressStatus();
        // Box 5 (Fz64) is ticked while it is shown for a Wb-L, and it stays ticked after the Nebo
        // query hides it.
        box(*tool, "chkWbLconfig", 5)->setChecked(true);
        // The next status query meets a Nebo.
        tool->system().state().interfaceModule.typeCode = sim::InterfaceType::kNebo;
        tool->pressStatus();
        QVERIFY(box(*tool, "chkWbLconfig", 5)->isHidden());
        QVERIFY(box(*tool, "chkWbLconfig", 5)->isChecked());
        tool->clearFrames();
        tool->click(QStringLiteral("cmdConfig"));
        // The hidden box 5 still contributes bit 5 (32), so the high nibble is 2 and the low
        // nibble is 0.
        QCOMPARE(tool->commandFrames(), (Frames{{1, 6, 0, 2}}));
    }

    void checkBoxesAnnounceTheirCaptions()
    {
        ToolFixture tool;
        // The two command buttons are checked along with the check boxes: every name a screen
        // reader announces must equal the visible caption.
        for (const char* name : {"chkWbLconfig(3)", "chkWbLoptions(1)", "chkWbperm", "cmdConfig", "cmdOptions"}) {
            auto* control = tool.find<QAbstractButton>(QLatin1String(name));
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QCOMPARE(accessible->text(QAccessible::Name), control->text());
        }
    }
};

// Expands into a main that creates the application object and runs every private slot in order,
// data functions included.
QTEST_MAIN(InterfaceBitsTest)
#include "interface_bits_test.moc"
