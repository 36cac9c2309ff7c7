// The frames of the decoder function test panel, one per function group.
#include "modules/interface/decoder_function_frame.h"

#include <QTest>

#include <vector>

using namespace velmar;

// This registers FunctionGroup with Qt's meta-type system so it can serve as a data column.
Q_DECLARE_METATYPE(velmar::FunctionGroup)

class DecoderFunctionFrameTest : public QObject {
    Q_OBJECT
private slots:
    void frame_data()
    {
        QTest::addColumn<FunctionGroup>("group");
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("decoder");
        QTest::addColumn<int>("pattern");
        QTest::addColumn<std::vector<int>>("sent"); // the values that go into the frame

        using G = FunctionGroup;
        // The rows show the frame's shape. The first value is 40 for four-function groups and 44
        // for eight-function ones, followed by the block, then a value built from the group and
        // the ticked boxes. The decoder follows in seven-bit pieces, low first: 128 gives 0, 1,
        // 300 gives 44, 2, and 16383 gives 127, 127.
        QTest::newRow("F1..F4 and light of decoder 3")
            << G::F1toF4Light << 0 << 3 << (1 | 16) << std::vector<int>{40, 0, 17, 3};
        QTest::newRow("F13..F20 of decoder 300, F20 on")
            << G::F13toF20 << 2 << 300 << 128 << std::vector<int>{44, 2, 5, 0, 44, 2};
        QTest::newRow("decoder 127: one value") << G::F1toF4Light << 0 << 127 << 0 << std::vector<int>{40, 0, 0, 127};
        QTest::newRow("decoder 128: two values") << G::F1toF4Light << 0 << 128 << 0 << std::vector<int>{40, 0, 0, 0, 1};
        QTest::newRow("F5..F8, nothing ticked") << G::F5toF8 << 0 << 1 << 0 << std::vector<int>{40, 0, 48, 1};
        QTest::newRow("F9..F12, nothing ticked") << G::F9toF12 << 0 << 1 << 0 << std::vector<int>{40, 0, 32, 1};
        // Only the boxes a group has count. For F1..F4+L, 255 gives 16 + 15 = 31, and for F5..F8
        // it gives 48 + 15 = 63. For F9..F12, 0xF5 gives 32 + 5 = 37.
        QTest::newRow("F1..F4+L ignores boxes 5..7")
            << G::F1toF4Light << 0 << 1 << 255 << std::vector<int>{40, 0, 31, 1};
        QTest::newRow("F5..F8 ignores boxes 4..7") << G::F5toF8 << 0 << 1 << 255 << std::vector<int>{40, 0, 63, 1};
        QTest::newRow("F9..F12 ignores boxes 4..7") << G::F9toF12 << 5 << 1 << 0xF5 << std::vector<int>{40, 5, 37, 1};
        // In the eight-function groups the eighth box adds 1 to the third value: 255 gives 7 then
        // 127, and 0x55 gives 6 then 85.
        QTest::newRow("F21..F28, all on, highest numbers")
            << G::F21toF28 << 127 << 16383 << 255 << std::vector<int>{44, 127, 7, 127, 127, 127};
        QTest::newRow("F21..F28, low bits only") << G::F21toF28 << 1 << 0 << 0x55 << std::vector<int>{44, 1, 6, 85, 0};
    }
    void frame()
    {
        QFETCH(FunctionGroup, group);
        QFETCH(int, block);
        QFETCH(int, decoder);
        QFETCH(int, pattern);
        QFETCH(std::vector<int>, sent);

        const DecoderFunctionFrame frame =
            BuildDecoderFunctionFrame(group, static_cast<std::uint8_t>(block), static_cast<std::uint16_t>(decoder),
                                      static_cast<std::uint8_t>(pattern));
        QCOMPARE(static_cast<std::size_t>(frame.count), sent.size());
        // Only the first count values are compared here; the whole array is checked below.
        std::vector<int> values(frame.values.begin(), frame.values.begin() + frame.count);
        QCOMPARE(values, sent);
        // Every slot of the array, used or not, must stay within seven bits.
        for (std::uint8_t v : frame.values)
            QVERIFY(v <= 127);
    }
};

QTEST_GUILESS_MAIN(DecoderFunctionFrameTest)
#include "decoder_function_frame_test.moc"
