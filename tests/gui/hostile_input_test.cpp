// Whatever a user types into any number box of the three pages, a command either
// sends the value the corrected box shows, within its range, or (the decoder test
// panel) refuses with a message; never a crash, never a value the box does not show.
#include "tool_fixture.h"

#include <QLineEdit>
#include <QTest>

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
    {"txtHFI", "cmdHFI(0)", 0, 15, 4},          {"txtAL", "cmdAL(0)", 0, 127, 4},    {"txtSW", "cmdSW(0)", 0, 7, 4},
    {"txtDCShift", "cmdDCShift(0)", 0, 7, 4},   {"txtLC", "cmdLC(0)", 20, 70, 4},    {"txtAD", "cmdAD(0)", 0, 15, 4},
    {"txtFzdevice", "cmdDeviceTime", 0, 63, 3}, {"txtFztime", "cmdTIME", 0, 127, 3},
};

// Beyond every bound of every box, in either direction.
constexpr double kFar = 1e9;

// What a box must send for a text that reads as `reading`, rounded to `rounded`: the
// corrections of every setting command (below the low bound the low bound, above the
// high bound the high bound), else the rounded number.
int expectedValue(const NumberBox& spec, double reading, double rounded)
{
    if (reading < spec.low)
        return spec.low;
    if (reading > spec.high)
        return spec.high;
    return static_cast<int>(rounded);
}

} // namespace

class HostileInputTest : public QObject {
    Q_OBJECT
private slots:
    void numberBoxes_data()
    {
        QTest::addColumn<QString>("typed");
        // What the text must read as: the number at its start (0 when it starts with
        // none), and that number rounded, halves to the even neighbour.
        QTest::addColumn<double>("reading");
        QTest::addColumn<double>("rounded");
        auto row = [](const QString& typed, double reading, double rounded) {
            QTest::newRow(qPrintable(typed.left(12).toHtmlEscaped() + QStringLiteral(" (%1)").arg(typed.size())))
                << typed << reading << rounded;
        };
        row(QString(), 0, 0);
        row(QStringLiteral("   "), 0, 0);
        row(QStringLiteral("abc"), 0, 0);
        row(QStringLiteral("-0"), 0, 0);
        row(QStringLiteral("1e999"), 1, 1); // no exponents
        row(QString(1000, QLatin1Char('9')), kFar, kFar);
        row(QStringLiteral("-") + QString(1000, QLatin1Char('9')), -kFar, -kFar);
        row(QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1"), 0, 0);
        row(QStringLiteral("nan"), 0, 0);
        row(QStringLiteral("inf"), 0, 0);
        row(QStringLiteral("-inf"), 0, 0);
        row(QStringLiteral("0x1F"), 0, 0);
        row(QStringLiteral("\u0661\u0662"), 0, 0); // Arabic-Indic digits are no digits here
        row(QStringLiteral("12,5"), 12, 12);       // a comma ends the number in every locale
        row(QStringLiteral("+3.5junk"), 3.5, 4);
        row(QStringLiteral("--5"), 0, 0);
        row(QStringLiteral(".5"), 0.5, 0);
        row(QStringLiteral("127.5"), 127.5, 128);
        row(QStringLiteral("4294967296"), 4294967296.0, 4294967296.0);
        row(QStringLiteral("\t7"), 7, 7);
    }
    void numberBoxes()
    {
        QFETCH(QString, typed);
        QFETCH(double, reading);
        QFETCH(double, rounded);
        ToolFixture tool;
        tool.registerModules();
        tool.pickKv(0);
        tool.pickFz(-1);
        for (const NumberBox& spec : kBoxes) {
            auto* box = tool.find<QLineEdit>(QLatin1String(spec.box));
            box->setText(typed);
            tool.clearFrames();
            tool.click(QLatin1String(spec.button));

            const int expected = expectedValue(spec, reading, rounded);
            // A corrected box shows its bound; an untouched one keeps what was typed.
            if (reading < spec.low || reading > spec.high)
                QCOMPARE(box->text(), QString::number(expected));
            else
                QCOMPARE(box->text(), typed);
            const auto frames = tool.commandFrames();
            QVERIFY2(!frames.empty(), spec.box);
            for (const auto& frame : frames)
                QCOMPARE(int(frame.at(spec.valueIndex)), expected);
        }
        QVERIFY(tool.messages().texts().isEmpty());
    }

    void decoderPanelSendsOrRefuses_data() { numberBoxes_data(); }
    void decoderPanelSendsOrRefuses()
    {
        QFETCH(QString, typed);
        QFETCH(double, rounded);
        ToolFixture tool;
        tool.selectPort();
        // The panel rounds first and refuses a number beyond what its frame can carry.
        const struct {
            const char* box;
            double high;
        } panelBoxes[] = {{"Text_Block", 127}, {"Text_Decoder", 16383}};
        for (const auto& spec : panelBoxes) {
            auto* box = tool.find<QLineEdit>(QLatin1String(spec.box));
            const QString before = box->text();
            box->setText(typed);
            tool.clearFrames();
            tool.messages().clear();
            tool.click(QStringLiteral("Command1(0)"));
            const bool fits = rounded >= 0 && rounded <= spec.high;
            QCOMPARE(tool.commandFrames().size(), std::size_t(fits ? 1 : 0));
            QCOMPARE(tool.messages().texts().size(), fits ? 0 : 1);
            box->setText(before);
        }
    }
};

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
