/*
 * Checks the link's frame bytes from both ends. BuildFrame turns a value count, the data values, a
 * stop flag and a sequence bit into header, data and check bytes. ByteToHex and SentText render
 * those bytes for the sent column. ReplyCollector takes received bytes one at a time and rebuilds
 * a reply into the ReplyBytes buffer it was given, counting bytes it had to skip.
 */
#include "frames.h"

#include "link/frame.h"

#include <QTest>

using namespace velmar;

class LinkFrameTest : public QObject {
    Q_OBJECT
private slots:
    void frameBytes_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<Bytes>("values");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<int>("seq");
        QTest::addColumn<Bytes>("expected");
        // In these rows the header follows the inputs alone: 8 with neither stop nor seq, 40 with
        // stop, 72 with seq 1, 104 with both, and the count added on top, as 42 and 44 show; each
        // data value goes out with its high bit set, so 1 becomes 129.
        QTest::newRow("reset fault") << 2 << Bytes{1, 0} << true << 0 << Bytes{42, 129, 128, 213};
        QTest::newRow("empty, stop, seq 0") << 0 << Bytes{} << true << 0 << Bytes{40, 216};
        QTest::newRow("empty, stop, seq 1") << 0 << Bytes{} << true << 1 << Bytes{104, 152};
        QTest::newRow("empty, seq 0") << 0 << Bytes{} << false << 0 << Bytes{8, 248};
        QTest::newRow("empty, seq 1") << 0 << Bytes{} << false << 1 << Bytes{72, 184};
        QTest::newRow("get dc-shift") << 4 << Bytes{0, 35, 8, 8} << true << 0 << Bytes{44, 128, 163, 136, 136, 161};
        QTest::newRow("seven values of 127") << 7 << Bytes{127, 127, 127, 127, 127, 127, 127} << false << 1
                                             << Bytes{79, 255, 255, 255, 255, 255, 255, 255, 184};
    }
    void frameBytes()
    {
        QFETCH(int, count);
        QFETCH(Bytes, values);
        QFETCH(bool, stop);
        QFETCH(int, seq);
        QFETCH(Bytes, expected);
        // DataValues starts zeroed, so slots past the given values hold 0; only the first count of
        // them matter.
        DataValues data{};
        std::copy(values.begin(), values.end(), data.begin());
        const auto frame = BuildFrame(static_cast<std::uint8_t>(count), data, stop, static_cast<std::uint8_t>(seq));
        QVERIFY(frame.has_value());
        QCOMPARE(*frame, expected);
        // Whatever the values, the sum of header, data and check values is a multiple of 128.
        int sum = 0;
        // Only the low seven bits are summed: for the reset row 42 + 1 + 0 + 85 = 128.
        for (std::uint8_t b : *frame)
            sum += b & 127;
        QCOMPARE(sum % 128, 0);
    }

    void refusesFramesThatCannotBeCarried()
    {
        // A value of 128 needs an eighth bit and a count of 8 is one more than the longest row
        // above, so both calls return an empty optional.
        QVERIFY(!BuildFrame(4, DataValues{0, 128, 0, 0}, true, 0));
        QVERIFY(!BuildFrame(8, DataValues{}, true, 0));
        // A value beyond the count is not sent, so it does not matter.
        QVERIFY(BuildFrame(1, DataValues{5, 200}, true, 0));
    }

    void hexAndSentColumn()
    {
        // The hex text drops the high bit, so 129 and 255 read as 01 and 7F, each after a space.
        QCOMPARE(ByteToHex(129), QStringLiteral(" 01"));
        QCOMPARE(ByteToHex(42), QStringLiteral(" 2A"));
        QCOMPARE(ByteToHex(255), QStringLiteral(" 7F"));
        const QString reset = SentText({42, 129, 128, 213});
        // The sent column has a fixed width of 29: these 14 characters plus 15 spaces, and the
        // two-byte frame is padded to the same size.
        QCOMPARE(reset, QStringLiteral(">> 2A 01 00 55") + QString(15, QLatin1Char(' ')));
        QCOMPARE(reset.size(), 29);
        QCOMPARE(SentText({40, 216}).size(), 29);
    }

    void collector_data()
    {
        QTest::addColumn<Bytes>("bytes");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("checkOk");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Bytes>("reply"); // replyBytes[0..5]
        QTest::addColumn<int>("collected");
        QTest::addColumn<int>("skipped");
        // In these rows a byte below 128 starts a frame and its count decides when the frame is
        // complete; bytes of 128 and up are data, stored and shown without the high bit, and any
        // that come before a header are counted as skipped.
        QTest::newRow("short reply") << Bytes{8, 248} << true << true << QStringLiteral(" 08 78")
                                     << Bytes{8, 120, 0, 0, 0, 0} << 2 << 0;
        QTest::newRow("data before header ignored")
            << Bytes{200, 201, 9, 133, 242} << true << true << QStringLiteral(" 09 05 72") << Bytes{9, 5, 114, 0, 0, 0}
            << 3 << 2;
        QTest::newRow("second header restarts") << Bytes{10, 129, 9, 133, 242} << true << true
                                                << QStringLiteral(" 09 05 72") << Bytes{9, 5, 114, 0, 0, 0} << 3 << 2;
        // 9 + 5 + 115 = 129 is no multiple of 128, yet the frame still counts as complete and its
        // bytes stay in the buffer.
        QTest::newRow("bad check keeps the bytes") << Bytes{9, 133, 243} << true << false << QStringLiteral(" 09 05 73")
                                                   << Bytes{9, 5, 115, 0, 0, 0} << 3 << 0;
        QTest::newRow("incomplete") << Bytes{10, 129} << false << false << QStringLiteral(" 0A 01")
                                    << Bytes{10, 1, 0, 0, 0, 0} << 2 << 0;
        QTest::newRow("nothing but stray data")
            << Bytes{129, 130} << false << false << QString() << Bytes{0, 0, 0, 0, 0, 0} << 0 << 2;
    }
    void collector()
    {
        QFETCH(Bytes, bytes);
        QFETCH(bool, complete);
        QFETCH(bool, checkOk);
        QFETCH(QString, text);
        QFETCH(Bytes, reply);
        QFETCH(int, collected);
        QFETCH(int, skipped);
        ReplyBytes replyBytes{};
        ReplyCollector collector(replyBytes);
        collector.reset();
        for (std::uint8_t b : bytes)
            collector.feed(b);
        QCOMPARE(collector.complete(), complete);
        if (complete)
            QCOMPARE(collector.checkOk(), checkOk);
        QCOMPARE(collector.text(), text);
        QCOMPARE(Bytes(replyBytes.begin(), replyBytes.begin() + 6), reply);
        QCOMPARE(collector.collected(), collected);
        QCOMPARE(collector.skipped(), skipped);
        collector.reset();
        QCOMPARE(collector.skipped(), 0);
    }

    void resetKeepsTheLastHeader()
    {
        ReplyBytes replyBytes{};
        ReplyCollector collector(replyBytes);
        collector.reset();
        for (std::uint8_t b : {9, 133, 242})
            collector.feed(b);
        // reset zeroes the bytes after the header but leaves the last header byte in the buffer.
        collector.reset();
        QCOMPARE(replyBytes[0], std::uint8_t{9});
        QCOMPARE(replyBytes[1], std::uint8_t{0});
    }
};

QTEST_APPLESS_MAIN(LinkFrameTest)
#include "link_frame_test.moc"
