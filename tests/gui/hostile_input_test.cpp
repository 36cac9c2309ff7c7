// Whatever a user types into any number box of the three pages, a command either
// sends the value the corrected box shows, within its range, or (the decoder test
// panel) refuses with a message; never a crash, never a value the box does not show.
#include "tool_fixture.h"

#include "widgets/number_box.h"

#include <QLineEdit>
#include <QTest>

#include <cstring>

namespace {

struct NumberBox {
    const char* box;
    const char* button;
    int low;
    int high;
    int valueIndex; // where the box's value stands in the command frame's data values
};

// Track boxes are sent to module 0 (a Kv-E of demo.json); the FzAq boxes to "All".
const NumberBox kBoxes[] = {
    {"txtHFI", "cmdHFI(0)", 0, 15, 4},       {"txtAL", "cmdAL(0)", 0, 127, 4},
    {"txtSW", "cmdSW(0)", 0, 7, 4},          {"txtDCShift", "cmdDCShift(0)", 0, 7, 4},
    {"txtLC", "cmdLC(0)", 20, 70, 4},        {"txtAD", "cmdAD(0)", 0, 15, 4},
    {"txtFzdevice", "cmdDeviceTime", 0, 63, 3}, {"txtFztime", "cmdTIME", 0, 127, 3},
};

} // namespace

class HostileInputTest : public QObject {
    Q_OBJECT
private slots:
    void numberBoxes_data()
    {
        QTest::addColumn<QString>("typed");
        const QStringList nasty{QString(), QStringLiteral("   "), QStringLiteral("abc"), QStringLiteral("-0"),
                                QStringLiteral("1e999"), QString(1000, QLatin1Char('9')),
                                QStringLiteral("-") + QString(1000, QLatin1Char('9')),
                                QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1"),
                                QStringLiteral("nan"), QStringLiteral("inf"), QStringLiteral("-inf"),
                                QStringLiteral("0x1F"), QStringLiteral("\u0661\u0662"), QStringLiteral("12,5"),
                                QStringLiteral("+3.5junk"), QStringLiteral("--5"), QStringLiteral(".5"),
                                QStringLiteral("127.5"), QStringLiteral("4294967296"), QStringLiteral("\t7")};
        for (const QString& text : nasty)
            QTest::newRow(qPrintable(text.left(12).toHtmlEscaped() + QStringLiteral(" (%1)").arg(text.size())))
                << text;
    }
    void numberBoxes()
    {
        QFETCH(QString, typed);
        ToolFixture tool;
        tool.registerModules();
        tool.pickKv(0);
        tool.pickFz(-1);
        for (const NumberBox& spec : kBoxes) {
            auto* box = tool.find<QLineEdit>(QLatin1String(spec.box));
            box->setText(typed);
            tool.clearFrames();
            tool.click(QLatin1String(spec.button));

            const double shown = velmar::LeadingNumber(box->text());
            QVERIFY2(shown >= spec.low && shown <= spec.high, spec.box);
            const auto frames = tool.commandFrames();
            QVERIFY2(!frames.empty(), spec.box);
            for (const auto& frame : frames)
                QCOMPARE(int(frame.at(spec.valueIndex)), int(velmar::RoundHalfEven(shown)));
        }
        QVERIFY(tool.messages().texts().isEmpty());
    }

    void decoderPanelSendsOrRefuses_data() { numberBoxes_data(); }
    void decoderPanelSendsOrRefuses()
    {
        QFETCH(QString, typed);
        ToolFixture tool;
        tool.selectPort();
        for (const char* boxName : {"Text_Block", "Text_Decoder"}) {
            auto* box = tool.find<QLineEdit>(QLatin1String(boxName));
            const QString before = box->text();
            box->setText(typed);
            tool.clearFrames();
            tool.messages().clear();
            tool.click(QStringLiteral("Command1(0)"));
            const double value = velmar::RoundHalfEven(velmar::LeadingNumber(typed));
            const bool fits = std::strcmp(boxName, "Text_Block") == 0 ? value >= 0 && value <= 127
                                                                      : value >= 0 && value <= 16383;
            QCOMPARE(tool.commandFrames().size(), std::size_t(fits ? 1 : 0));
            QCOMPARE(tool.messages().texts().size(), fits ? 0 : 1);
            box->setText(before);
        }
    }
};

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
