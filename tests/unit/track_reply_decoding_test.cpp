/*
 * Checks DecodeKvReply, which turns a module's answer into the setting and number to show, against
 * what the user has selected: the cboKv code, the Permanent tick and the chosen delay, bank and
 * loop variants. The helper answer() builds a reply with only the length and data values 2 to 5
 * filled. decode_data lists accepted rows with the expected setting and number, and ignored rows
 * where nothing may decode. decode turns the variant bits into KvVariants and compares the result.
 */
#include "modules/track/kv_reply.h"

#include <QTest>

using namespace velmar;

namespace {

// Setting column value for rows where DecodeKvReply must return nothing; decode checks it before
// touching the result.
constexpr int kNothing = -1;

// Starts from a zeroed ReplyBytes, so index 1 and everything after index 5 stay 0; each argument
// is cast to a single byte.
ReplyBytes answer(int address, int command, int parameter, int value)
{
    ReplyBytes reply{};
    reply[0] = 13; // five data values
    reply[2] = static_cast<std::uint8_t>(address);
    reply[3] = static_cast<std::uint8_t>(command);
    reply[4] = static_cast<std::uint8_t>(parameter);
    reply[5] = static_cast<std::uint8_t>(value);
    return reply;
}

} // namespace

class TrackReplyDecodingTest : public QObject {
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
};

void TrackReplyDecodingTest::decode_data()
{
    QTest::addColumn<int>("code");       // selected cboKv entry
    QTest::addColumn<bool>("permanent"); // chkKvperm
    QTest::addColumn<int>("variants");   // bits: 1 alarm On-delay, 2 switch On-delay, 4 Bank 1, 8 Loop B
    QTest::addColumn<int>("address");    // data values 2..5 of the answer
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("parameter");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("setting"); // kNothing: ignored
    QTest::addColumn<int>("shown");

    // The setting enum is stored as an int because its column is declared int.
    auto row = [](const char* name, int code, bool permanent, int variants, int address, int command, int parameter,
                  int value, KvSetting setting, int shown) {
        QTest::newRow(name) << code << permanent << variants << address << command << parameter << value
                            << static_cast<int>(setting) << shown;
    };
    // The shown column is filled with 0 here but never read, since decode returns early for these
    // rows.
    auto ignored = [](const char* name, int code, bool permanent, int variants, int address, int command, int parameter,
                      int value) {
        QTest::newRow(name) << code << permanent << variants << address << command << parameter << value << kNothing
                            << 0;
    };

    // Code 3 is answered at address 35 with command 10, and the parameter picks the setting: 1
    // HFI, 2 and 3 the alarm Off and On delays, 4 to 7 the switch delays by bank and delay, 8 DC
    // shift, and so on up to 15, the address.
    row("HFI level", 3, false, 0, 35, 10, 1, 7, KvSetting::Hfi, 7);
    row("alarm Off-delay", 3, false, 0, 35, 10, 2, 20, KvSetting::AlarmDelay, 20);
    row("alarm On-delay chosen", 3, false, 1, 35, 10, 3, 35, KvSetting::AlarmDelay, 35);
    // An answer for the delay or bank not chosen is refused rather than shown: variant bit 1 alone
    // accepts parameter 3, and bits 2 and 4 together (6) accept only 7.
    ignored("alarm On-delay answer, Off-delay chosen", 3, false, 0, 35, 10, 3, 35);
    ignored("alarm Off-delay answer, On-delay chosen", 3, false, 1, 35, 10, 2, 20);
    row("switch Off bank 0", 3, false, 0, 35, 10, 4, 2, KvSetting::SwitchDelay, 2);
    row("switch Off bank 1", 3, false, 4, 35, 10, 5, 3, KvSetting::SwitchDelay, 3);
    row("switch On bank 0", 3, false, 2, 35, 10, 6, 4, KvSetting::SwitchDelay, 4);
    row("switch On bank 1", 3, false, 6, 35, 10, 7, 5, KvSetting::SwitchDelay, 5);
    ignored("switch other bank", 3, false, 2, 35, 10, 7, 5);
    ignored("switch other delay", 3, false, 4, 35, 10, 7, 5);
    row("DC shift", 3, false, 0, 35, 10, 8, 5, KvSetting::DcShift, 5);
    // With Permanent ticked, only the parameter plus 64 is accepted (8 becomes 72, 15 becomes 79);
    // with it clear, that form is refused.
    ignored("active answer while Permanent ticked", 3, true, 0, 35, 10, 8, 5);
    row("permanent answer while Permanent ticked", 3, true, 0, 35, 10, 72, 5, KvSetting::DcShift, 5);
    ignored("permanent answer while Permanent clear", 3, false, 0, 35, 10, 72, 5);
    // Values are checked per setting. PWM accepts 16 and 2 but not 6 or 0; OCD accepts 2 but not
    // 3; master-slave accepts 1 but not 3; power control accepts 1 but not 2. The address is shown
    // whatever it is, even 127.
    row("PWM 16", 3, false, 0, 35, 10, 9, 16, KvSetting::PwmMultiplier, 16);
    row("PWM 2", 3, false, 0, 35, 10, 9, 2, KvSetting::PwmMultiplier, 2);
    ignored("PWM 6 is no multiplier", 3, false, 0, 35, 10, 9, 6);
    ignored("PWM 0", 3, false, 0, 35, 10, 9, 0);
    row("OCD Slow", 3, false, 0, 35, 10, 10, 2, KvSetting::OcdMode, 2);
    ignored("OCD 3", 3, false, 0, 35, 10, 10, 3);
    row("MS Master", 3, false, 0, 35, 10, 11, 1, KvSetting::MasterSlave, 1);
    ignored("MS 3", 3, false, 0, 35, 10, 11, 3);
    row("PC Double", 3, false, 0, 35, 10, 12, 1, KvSetting::PowerControl, 1);
    ignored("PC 2", 3, false, 0, 35, 10, 12, 2);
    row("loop A", 5, false, 0, 37, 10, 13, 45, KvSetting::LoopCurrent, 45);
    ignored("loop B answer, Loop A chosen", 5, false, 0, 37, 10, 14, 60);
    row("loop B chosen", 5, false, 8, 37, 10, 14, 60, KvSetting::LoopCurrent, 60);
    row("address", 5, false, 0, 37, 10, 15, 5, KvSetting::Address, 5);
    row("text shows any number", 5, false, 0, 37, 10, 15, 127, KvSetting::Address, 127);
    row("permanent address", 5, true, 0, 37, 10, 79, 9, KvSetting::Address, 9);
    ignored("parameter 0", 3, false, 0, 35, 10, 0, 1);
    ignored("parameter 16", 3, false, 0, 35, 10, 16, 1);
    ignored("other module", 3, false, 0, 36, 10, 8, 5);
    ignored("other command", 3, false, 0, 35, 8, 8, 5);
    // Codes 16 and up share the address of the code 16 lower but answer with command 26 instead of
    // 10, and a command that belongs to the other half is refused.
    row("secondary part of 3", 19, false, 0, 35, 26, 8, 1, KvSetting::DcShift, 1);
    ignored("primary answer, secondary selected", 19, false, 0, 35, 10, 8, 1);
    ignored("secondary answer, primary selected", 3, false, 0, 35, 26, 8, 1);
    row("secondary part of 0", 16, false, 0, 32, 26, 1, 4, KvSetting::Hfi, 4);
    row("address 15", 15, false, 0, 47, 10, 1, 4, KvSetting::Hfi, 4);
    // Truncating division asks 31 / 28 of a group code, which no answer carries; the
    // group entries are refused outright as well.
    ignored("All_Kvxx", -1, false, 0, 31, 10, 8, 5);
    ignored("All_Kv-E", -2, false, 0, 30, 10, 8, 5);
    ignored("All_Nebo", -3, false, 0, 29, 10, 8, 5);
    ignored("All_KvAx", -4, false, 0, 28, 10, 8, 5);
    // Even address 32, where code 0 is answered, decodes nothing for a group.
    ignored("All_Kvxx, module 0", -1, false, 0, 32, 10, 8, 5);
}

void TrackReplyDecodingTest::decode()
{
    QFETCH(int, code);
    QFETCH(bool, permanent);
    QFETCH(int, variants);
    QFETCH(int, address);
    QFETCH(int, command);
    QFETCH(int, parameter);
    QFETCH(int, value);
    QFETCH(int, setting);

    // Bits 1, 2, 4 and 8 map in order onto the four KvVariants members, so 6 means the switch
    // On-delay on bank 1.
    const KvVariants chosen{(variants & 1) != 0, (variants & 2) != 0, (variants & 4) != 0, (variants & 8) != 0};
    const auto decoded = DecodeKvReply(answer(address, command, parameter, value), code, permanent, chosen);
    // Ignored rows only check that the optional is empty.
    if (setting == kNothing) {
        QVERIFY(!decoded);
        return;
    }
    QVERIFY(decoded);
    QCOMPARE(static_cast<int>(decoded->setting), setting);
    QTEST(decoded->value, "shown");
}

QTEST_APPLESS_MAIN(TrackReplyDecodingTest)
#include "track_reply_decoding_test.moc"
