// The columns of the FzAq configuration report and which replies it takes as answers.
#include "modules/power/fz_config_report.h"
#include "modules/power/fz_report_format.h"

#include <QTest>

using namespace velmar;

// The setting an answer is for; none for a reply of no interest.
using FzAnswer = std::optional<velmar::FzSetting>;
// Registering both types lets them serve as addColumn columns and be read back with QFETCH.
Q_DECLARE_METATYPE(FzAnswer)
Q_DECLARE_METATYPE(velmar::ReplyBytes)

namespace {

// Puts the header in byte 0 and the values from byte 1 on, leaving the rest zero. For example,
// reply(12, {0, 67, 49, 12}) gives 12, 0, 67, 49, 12, then zeros.
ReplyBytes reply(std::uint8_t header, std::initializer_list<std::uint8_t> values)
{
    ReplyBytes bytes{};
    bytes[0] = header;
    std::copy(values.begin(), values.end(), bytes.begin() + 1);
    return bytes;
}

} // namespace

class PowerReportFormatTest : public QObject {
    Q_OBJECT
private slots:
    void rightAlignNumber_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::newRow("one digit in six") << 5 << 6 << "     5";
        QTest::newRow("three digits in six") << 127 << 6 << "   127";
        QTest::newRow("zero") << 0 << 6 << "     0";
        // A number wider than its width keeps only its last digits, so 127 in 2 gives 27.
        QTest::newRow("cut to the last digits") << 127 << 2 << "27";
        QTest::newRow("width zero") << 5 << 0 << "";
        // Padding stops at nine spaces, so width 12 gives ten characters, not twelve.
        QTest::newRow("no more than nine spaces") << 5 << 12 << "         5";
    }
    void rightAlignNumber()
    {
        QFETCH(int, value);
        QFETCH(int, width);
        QFETCH(QString, text);
        QCOMPARE(RightAlignNumber(static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(width)), text);
    }

    void formatFzTiming_data()
    {
        QTest::addColumn<int>("timing");
        QTest::addColumn<QString>("text");
        // The nonzero rows fit value times 50 over 3, rounded down. For example, 1 gives 16, 6
        // gives 100, 60 gives 1000, and 127 gives 2116 from 2116.67.
        QTest::newRow("0 is the default") << 0 << " Default";
        QTest::newRow("1") << 1 << "    16ms";
        QTest::newRow("6") << 6 << "   100ms";
        QTest::newRow("12") << 12 << "   200ms";
        QTest::newRow("60") << 60 << "  1000ms";
        QTest::newRow("127") << 127 << "  2116ms";
        // Bit 7 is masked off, so 140 formats the same as 12.
        QTest::newRow("bit 7 is ignored") << 128 + 12 << "   200ms";
    }
    void formatFzTiming()
    {
        QFETCH(int, timing);
        QFETCH(QString, text);
        QCOMPARE(FormatFzTiming(static_cast<std::uint8_t>(timing)), text);
        // Every result is exactly eight characters wide, padded on the left.
        QCOMPARE(FormatFzTiming(static_cast<std::uint8_t>(timing)).size(), 8);
    }

    void formatFzPower_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "Normal";
        QTest::newRow("1") << 1 << "Low";
        QTest::newRow("2") << 2 << "High";
        QTest::newRow("3") << 3 << "Unlimited";
        // Levels 0 to 3 have names. Every larger level in these rows gives Invalid setting.
        QTest::newRow("4") << 4 << "Invalid setting";
        QTest::newRow("7") << 7 << "Invalid setting";
        QTest::newRow("127") << 127 << "Invalid setting";
    }
    void formatFzPower()
    {
        QFETCH(int, level);
        QFETCH(QString, text);
        QCOMPARE(FormatFzPower(static_cast<std::uint8_t>(level)), text);
    }

    void classifyFzReply_data()
    {
        QTest::addColumn<ReplyBytes>("bytes");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("flag");
        QTest::addColumn<FzAnswer>("answer");
        // Header low four bits: 12 for four data values, 13 for five; the high bits vary.
        QTest::newRow("default timing") << reply(12, {0, 67, 49, 12}) << 3 << 0 << FzAnswer(FzSetting::DefaultTiming);
        // 76 is 64 plus 12: the high bits differ, but the low four still announce four values.
        QTest::newRow("default timing, other header bits")
            << reply(76, {0, 67, 49, 12}) << 3 << 0 << FzAnswer(FzSetting::DefaultTiming);
        // With address 3 the rows expect 0, then 67, then a code: 49 for default timing, 50 for
        // device timing, 58 for device power.
        QTest::newRow("device timing") << reply(13, {0, 67, 50, 5, 30}) << 3 << 0 << FzAnswer(FzSetting::DeviceTiming);
        // 45 is 32 plus 13, so this is still a five-value reply.
        QTest::newRow("device power") << reply(45, {0, 67, 58, 5, 3}) << 3 << 0 << FzAnswer(FzSetting::DevicePower);
        // Flag 64 selects the permanent report, whose codes 113, 114 and 122 are each 64 above the
        // active 49, 50 and 58.
        QTest::newRow("permanent default timing")
            << reply(12, {0, 67, 113, 12}) << 3 << 64 << FzAnswer(FzSetting::DefaultTiming);
        QTest::newRow("permanent device timing")
            << reply(13, {0, 67, 114, 5, 30}) << 3 << 64 << FzAnswer(FzSetting::DeviceTiming);
        QTest::newRow("permanent device power")
            << reply(13, {0, 67, 122, 5, 3}) << 3 << 64 << FzAnswer(FzSetting::DevicePower);
        // The code must match the flag both ways. An active code under flag 64, or a permanent
        // code under flag 0, is no answer.
        QTest::newRow("active answer in a permanent report") << reply(13, {0, 67, 50, 5, 30}) << 3 << 64 << FzAnswer();
        QTest::newRow("permanent answer in an active report") << reply(13, {0, 67, 122, 5, 3}) << 3 << 0 << FzAnswer();
        QTest::newRow("another module") << reply(13, {0, 66, 50, 5, 30}) << 3 << 0 << FzAnswer();
        QTest::newRow("another code") << reply(13, {0, 67, 51, 5, 30}) << 3 << 0 << FzAnswer();
        QTest::newRow("track-module answer") << reply(13, {0, 35, 10, 8, 5}) << 3 << 0 << FzAnswer();
        QTest::newRow("first value not 0") << reply(13, {1, 67, 50, 5, 30}) << 3 << 0 << FzAnswer();
        // The header's value count must fit the setting: four for default timing, five for the
        // per-device settings.
        QTest::newRow("timing with four values") << reply(12, {0, 67, 50, 5}) << 3 << 0 << FzAnswer();
        QTest::newRow("default timing with five values") << reply(13, {0, 67, 49, 12, 0}) << 3 << 0 << FzAnswer();
        // A header announcing no data values gives no answer.
        QTest::newRow("empty reply") << reply(8, {}) << 3 << 0 << FzAnswer();
    }
    void classifyFzReply()
    {
        QFETCH(ReplyBytes, bytes);
        QFETCH(int, address);
        QFETCH(int, flag);
        QFETCH(FzAnswer, answer);
        QCOMPARE(ClassifyFzReply(bytes, static_cast<std::uint8_t>(address), static_cast<std::uint8_t>(flag)), answer);
    }

    // A per-device answer carries its device before the value; the default timing none.
    void answeredValue_data()
    {
        QTest::addColumn<ReplyBytes>("bytes");
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("value");
        QTest::newRow("default timing") << reply(12, {0, 67, 49, 12}) << int(FzSetting::DefaultTiming) << 0 << 12;
        QTest::newRow("device timing") << reply(13, {0, 67, 50, 5, 30}) << int(FzSetting::DeviceTiming) << 5 << 30;
        // The device and the value are taken directly from the last two values, 63 and 3.
        QTest::newRow("device power") << reply(13, {0, 67, 58, 63, 3}) << int(FzSetting::DevicePower) << 63 << 3;
        // A setting of -1 marks the row where FzAnswerIn must return nothing.
        QTest::newRow("another module") << reply(13, {0, 66, 50, 5, 30}) << -1 << 0 << 0;
    }
    void answeredValue()
    {
        QFETCH(ReplyBytes, bytes);
        QFETCH(int, setting);
        QFETCH(int, device);
        QFETCH(int, value);
        // Address 3 and flag 0 select the active report used by every row above.
        const std::optional<FzAnsweredValue> answer = FzAnswerIn(bytes, 3, 0);
        QCOMPARE(answer.has_value(), setting >= 0);
        if (!answer)
            return;
        QCOMPARE(int(answer->row.setting), setting);
        QCOMPARE(int(answer->device), device);
        QCOMPARE(int(answer->value), value);
    }
};

QTEST_GUILESS_MAIN(PowerReportFormatTest)
#include "power_report_format_test.moc"
