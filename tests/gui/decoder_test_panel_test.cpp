// The decoder function test panel: what a press sends, and what it refuses.
#include "frames.h"
#include "tool_fixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

using namespace velmar;

namespace {

// Puts text in the Block and Decoder fields and sets each of the eight pattern boxes, so a box not
// in `ticked` is cleared rather than left as it was.
void fill(ToolFixture& tool, const QString& block, const QString& decoder, QList<int> ticked)
{
    tool.find<QLineEdit>(QStringLiteral("Text_Block"))->setText(block);
    tool.find<QLineEdit>(QStringLiteral("Text_Decoder"))->setText(decoder);
    // Indexes 0 to 7 name the boxes Check_Pattern(0) to Check_Pattern(7); both fills and
    // expectations index them this way.
    for (int k = 0; k < 8; ++k)
        tool.find<QCheckBox>(QStringLiteral("Check_Pattern(%1)").arg(k))->setChecked(ticked.contains(k));
}

} // namespace

class DecoderTestPanelTest : public QObject {
    Q_OBJECT
private slots:
    // Checks the state before anything is touched: the panel starts hidden, and the fields start
    // at block 0 and decoder 1.
    void hiddenUntilAskedFor()
    {
        ToolFixture tool;
        auto* panel = tool.find<QGroupBox>(QStringLiteral("Frame_Test"));
        QVERIFY(panel->isHidden());
        QCOMPARE(panel->title(), QStringLiteral("Test"));
        QCOMPARE(tool.find<QLineEdit>(QStringLiteral("Text_Block"))->text(), QStringLiteral("0"));
        QCOMPARE(tool.find<QLineEdit>(QStringLiteral("Text_Decoder"))->text(), QStringLiteral("1"));
        // The accessible names are the same words "Block" and "Decoder" that refusal messages must
        // begin with in refusesWhatCannotBeFramed.
        QCOMPARE(tool.find<QLineEdit>(QStringLiteral("Text_Block"))->accessibleName(), QStringLiteral("Block"));
        QCOMPARE(tool.find<QLineEdit>(QStringLiteral("Text_Decoder"))->accessibleName(), QStringLiteral("Decoder"));
        QCOMPARE(tool.find<QCheckBox>(QStringLiteral("Check_Pattern(4)"))->text(), QStringLiteral("F+4(L)"));
    }

    // Each row gives the Command1 button index pressed, the text typed into both fields, the boxes
    // ticked, and the one frame the press must send.
    void sends_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("decoder");
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<std::vector<std::uint8_t>>("frame");
        // Rows go to the edges of reading and range: 127 beside 128 gives a frame one byte longer,
        // empty text and letters read as 0, halves round to even, -0.4 rounds to 0, and 127 and
        // 16383.4 are the highest accepted.
        QTest::newRow("F1..F4+L of decoder 3") << 0 << "0"
                                               << "3" << QList<int>{0, 4} << std::vector<std::uint8_t>{40, 0, 17, 3};
        QTest::newRow("F13..F20 of decoder 300")
            << 3 << "2"
            << "300" << QList<int>{7} << std::vector<std::uint8_t>{44, 2, 5, 0, 44, 2};
        QTest::newRow("decoder 127") << 1 << "0"
                                     << "127" << QList<int>{} << std::vector<std::uint8_t>{40, 0, 48, 127};
        QTest::newRow("decoder 128") << 2 << "0"
                                     << "128" << QList<int>{} << std::vector<std::uint8_t>{40, 0, 32, 0, 1};
        QTest::newRow("empty decoder is 0") << 0 << "0"
                                            << "" << QList<int>{} << std::vector<std::uint8_t>{40, 0, 0, 0};
        QTest::newRow("letters are 0") << 4 << "abc"
                                       << "x1" << QList<int>{} << std::vector<std::uint8_t>{44, 0, 6, 0, 0};
        QTest::newRow("halves go to even") << 0 << "12.5"
                                           << "13.5" << QList<int>{} << std::vector<std::uint8_t>{40, 12, 0, 14};
        QTest::newRow("a small negative rounds to 0") << 0 << "-0.4"
                                                      << "1" << QList<int>{} << std::vector<std::uint8_t>{40, 0, 0, 1};
        QTest::newRow("highest numbers") << 4 << "127"
                                         << "16383.4" << QList<int>{0, 7}
                                         << std::vector<std::uint8_t>{44, 127, 7, 1, 127, 127};
    }
    // A port is selected first; without one a press only asks for a port, as closedPortAsksForOne
    // shows.
    void sends()
    {
        QFETCH(int, button);
        QFETCH(QString, block);
        QFETCH(QString, decoder);
        QFETCH(QList<int>, ticked);
        QFETCH(std::vector<std::uint8_t>, frame);
        ToolFixture tool;
        tool.selectPort();
        fill(tool, block, decoder, ticked);
        tool.click(QStringLiteral("Command1(%1)").arg(button));
        // Exactly one frame must go out, and no message box may appear beside it.
        QCOMPARE(tool.frames(), Frames{frame});
        QVERIFY(tool.messages().shown().isEmpty());
    }

    void theSystemSwitchesTheFunctions()
    {
        // Same input as the first sends row, judged here by what the simulator keeps rather than
        // by the bytes on the line.
        ToolFixture tool;
        tool.selectPort();
        fill(tool, QStringLiteral("0"), QStringLiteral("3"), {0, 4});
        tool.click(QStringLiteral("Command1(0)"));
        const auto& decoders = tool.system().state().decoders;
        QVERIFY(decoders.contains({0, 3}));
        QCOMPARE(decoders.at({0, 3}), sim::DecoderFunctions(0b11)); // F0 (light) and F1
    }

    // Each row puts one field out of range while the other stays valid; `named` is the field the
    // refusal must name first.
    void refusesWhatCannotBeFramed_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("decoder");
        QTest::addColumn<QString>("named");
        QTest::newRow("block 128") << "128"
                                   << "1"
                                   << "Block";
        // 127.5 and 16383.5 are in range as typed and only go out after rounding, so the check
        // must come after rounding.
        QTest::newRow("block 127.5 rounds to 128") << "127.5"
                                                   << "1"
                                                   << "Block";
        QTest::newRow("block -1") << "-1"
                                  << "1"
                                  << "Block";
        // Four hundred nines cannot fit any integer type, so the text must be refused rather than
        // wrap to a small number.
        QTest::newRow("huge block") << QString(400, QLatin1Char('9')) << "1"
                                    << "Block";
        QTest::newRow("decoder 16384") << "0"
                                       << "16384"
                                       << "Decoder";
        QTest::newRow("decoder 16383.5 rounds to 16384") << "0"
                                                         << "16383.5"
                                                         << "Decoder";
        QTest::newRow("decoder -3") << "0"
                                    << "-3"
                                    << "Decoder";
    }
    void refusesWhatCannotBeFramed()
    {
        QFETCH(QString, block);
        QFETCH(QString, decoder);
        QFETCH(QString, named);
        ToolFixture tool;
        tool.selectPort();
        fill(tool, block, decoder, {});
        // Button 3 is pressed for every row; a refusal is expected whichever function group is
        // asked for.
        tool.click(QStringLiteral("Command1(3)"));
        QCOMPARE(tool.messages().shown().size(), 1);
        QVERIFY(tool.messages().texts().front().startsWith(named));
        QCOMPARE(tool.messages().shown().front().icon, MessageIcon::Exclamation);
        // A refused press sends nothing, not even part of a frame.
        QVERIFY(tool.frames().empty());
    }

    // No port is selected here, so the press gives one plain Ok message with no icon and sends no
    // frame.
    void closedPortAsksForOne()
    {
        ToolFixture tool;
        tool.click(QStringLiteral("Command1(0)"));
        QCOMPARE(tool.messages().texts(), QStringList{QStringLiteral("Please select com-port")});
        QCOMPARE(tool.messages().shown().front().icon, MessageIcon::None);
        QCOMPARE(tool.messages().shown().front().buttons, MessageButtons::Ok);
        QVERIFY(tool.frames().empty());
    }
};

QTEST_MAIN(DecoderTestPanelTest)
#include "decoder_test_panel_test.moc"
