// An exchange in words: the frames the tool sends, the answers the system gives
// (also when a module's answer rides on the reply to a later frame), malformed and
// failed replies, and frames that cannot be read.
#include "core/traffic_vocabulary.h"
#include "frames.h"
#include "link/exchange_words.h"
#include "status/module_registry.h"

#include <QDateTime>
#include <QTest>

using namespace velmar;

// This lets ExchangeOutcome serve as a data column.
Q_DECLARE_METATYPE(velmar::ExchangeOutcome)

namespace {

// The frame as the link writes it (stop bit set, sequence bit 0), and the reply as it
// is collected: header with `replyStatus` in bits 4 and 5, the values, a good check value.
ExchangeRecord exchangeOf(const Bytes& sent, const Bytes& reply, int replyStatus = 0)
{
    ExchangeRecord exchange;
    // Values are zero-filled and the sent bytes copied in order. BuildFrame then adds the header
    // and check, so sentSize counts them too: four values make a six-byte frame.
    DataValues values{};
    std::copy(sent.begin(), sent.end(), values.begin());
    const auto frame = BuildFrame(static_cast<std::uint8_t>(sent.size()), values, true, 0);
    exchange.sentSize = static_cast<std::uint8_t>(frame->size());
    std::copy(frame->begin(), frame->end(), exchange.sent.begin());
    // The header is 8, plus the number of values, plus 16 per status step. Five values with status
    // 0 give 13, which is 0x0D.
    exchange.reply[0] = static_cast<std::uint8_t>(8 + reply.size() + 16 * replyStatus);
    int sum = exchange.reply[0];
    for (std::size_t k = 0; k < reply.size(); ++k) {
        exchange.reply[k + 1] = reply[k];
        sum += reply[k];
    }
    // The check brings the sum of header and values up to a multiple of 128. For example, 13 + 0 +
    // 35 + 10 + 8 + 5 = 71 gives 57, which is 0x39. The outer % 128 turns a sum already at a
    // multiple into 0 rather than 128.
    exchange.reply[reply.size() + 1] = static_cast<std::uint8_t>((128 - sum % 128) % 128);
    // The reply size counts the header, the values and the check.
    exchange.replySize = static_cast<std::uint8_t>(reply.size() + 2);
    return exchange;
}

// The demo system as a status query registers it: Kv-E at 0 and 9, KvAx at 3 with its
// secondary part, Nebo-r at 5, a module of unknown type at 6.
ModuleRegistry demoRegistry()
{
    ModuleRegistry registry;
    registry.resetForNewerQuery();
    registry.recordTrackKind(ModuleRef::track(0), kKvE);
    registry.recordTrackKind(ModuleRef::track(3), kKvAx);
    // KvAx at 3 is recorded for both parts, so 3.0 and 3.1 are both named as KvAx.
    registry.recordTrackKind(ModuleRef::track(3, 1), kKvAx);
    registry.recordTrackKind(ModuleRef::track(5), kNeboR);
    // Module 6 is present but of unknown kind, and 12 is not recorded. The rows that name them
    // fall back to "track module 6" and "track module 12".
    registry.recordTrackKind(ModuleRef::track(6), kKvUnknown);
    registry.recordTrackKind(ModuleRef::track(9), kKvE);
    return registry;
}

const QString kEmptyReply = QStringLiteral("empty reply");

} // namespace

class ExchangeWordsTest : public QObject {
    Q_OBJECT
private slots:
    void answered_data();
    void answered();
    void failed_data();
    void failed();
    void keepAliveRunsSayHowManyAndUntilWhen();
    void hexIsTheLogs();
};

void ExchangeWordsTest::answered_data()
{
    QTest::addColumn<Bytes>("sent");
    QTest::addColumn<Bytes>("reply");
    QTest::addColumn<int>("group"); // the group entry the frame was one of; 0 none
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("says");

    // This adds one row; group defaults to 0 so most rows need not give it.
    auto row = [](const char* name, const Bytes& sent, const Bytes& reply, const char* request, const char* says,
                  int group = 0) {
        QTest::newRow(name) << sent << reply << group << QString::fromUtf8(request) << QString::fromUtf8(says);
    };
    // This is what the words say for a frame or reply they cannot read.
    const char* nu = "not understood";

    // Track modules: Get, Set, groups, variants, option values, Erase All.
    row("Get DC-Shift", {0, 32, 8, 8}, {}, "Get DC-Shift · Kv-E 0 · active", "empty reply");
    row("Get HFI-level of an unknown kind", {0, 38, 8, 1}, {}, "Get HFI-level · track module 6 · active",
        "empty reply");
    row("Get of a module not registered", {0, 44, 8, 1}, {}, "Get HFI-level · track module 12 · active", "empty reply");
    // Adding 16 to the third value marks the secondary part: 24 instead of 8 here, and 26 instead
    // of 10 in the answers below.
    row("Set Address on a secondary part", {0, 35, 24, 15, 5}, {}, "Set Address 5 · KvAx 3.1 · active", "empty reply");
    // Adding 64 to the parameter marks permanent: 65 is HFI-level permanent here, as 72 is
    // DC-Shift in the answers. 64 alone with no value is Erase All.
    row("Set HFI-level to a group", {0, 41, 8, 65, 9}, {}, "Set HFI-level 9 · group All_Kvxx: Kv-E 9 · permanent",
        "empty reply", kAllKvxx);
    row("Set to group All_KvAx", {0, 35, 8, 8, 2}, {}, "Set DC-Shift 2 · group All_KvAx: KvAx 3.0 · active",
        "empty reply", kAllKvAx);
    row("Set Switch-delay On, Bank 1", {0, 37, 8, 7, 6}, {}, "Set Switch-delay (On, Bank 1) 6 · Nebo-r 5 · active",
        "empty reply");
    row("Get Alarm-delay On", {0, 32, 8, 3}, {}, "Get Alarm-delay (On) · Kv-E 0 · active", "empty reply");
    row("Set MS-mode Master", {0, 32, 8, 11, 1}, {}, "Set MS-mode 1 (Master) · Kv-E 0 · active", "empty reply");
    row("Erase All track", {0, 32, 8, 64}, {}, "Erase All · Kv-E 0", "empty reply");
    // An unknown parameter, another command or a missing parameter leaves the request not
    // understood, while the reply side still reads "empty reply".
    row("track parameter that no setting has", {0, 32, 8, 20}, {}, nu, "empty reply");
    row("track command other than a setting", {0, 32, 9, 1}, {}, nu, "empty reply");
    row("track frame too short", {0, 32, 8}, {}, nu, "empty reply");

    // Their answers, riding on the reply to a later empty frame.
    row("answer DC-Shift", {}, {0, 35, 10, 8, 5}, "Empty frame", "KvAx 3.0: DC-Shift = 5 · active");
    row("answer of a secondary part, permanent", {}, {0, 35, 26, 72, 1}, "Empty frame",
        "KvAx 3.1: DC-Shift = 1 · permanent");
    row("answer Loop B", {}, {0, 37, 10, 14, 60}, "Empty frame", "Nebo-r 5: Loop Current (Loop B) = 60 · active");
    row("answer OCD-mode", {}, {0, 32, 10, 10, 1}, "Empty frame", "Kv-E 0: OCD-mode = 1 (Moderate) · active");
    row("answer PWM multiplier", {}, {0, 32, 10, 9, 8}, "Empty frame", "Kv-E 0: PWM-Mult. = 8 · active");
    row("answer of a clock query", {}, {0, 41, 10, 15, 1}, "Empty frame", "Kv-E 9: Address = 1 · active");
    row("answer riding on a command's reply", {0, 32, 8, 8}, {0, 32, 10, 8, 3}, "Get DC-Shift · Kv-E 0 · active",
        "Kv-E 0: DC-Shift = 3 · active");
    // The answer must be command 10, carry its value and name a setting; otherwise it is not
    // understood.
    row("answer with another command", {}, {0, 32, 12, 8, 5}, "Empty frame", nu);
    row("answer one value short", {}, {0, 32, 10, 8}, "Empty frame", nu);
    row("answer for no setting", {}, {0, 32, 10, 30, 5}, "Empty frame", nu);

    // Accessory power modules and their answers.
    row("Set default timing", {0, 66, 32, 12}, {}, "Set default timing 12 (1/60 s) · FzAq 2 · active", "empty reply");
    row("Set device time to All", {0, 67, 96, 5, 30}, {},
        "Set device 5 timing 30 (1/60 s) · group All: FzAq 3 · permanent", "empty reply", kAllFz);
    row("Set device power", {0, 71, 40, 63, 3}, {}, "Set device 63 power Unlimited · FzAq 7 · active", "empty reply");
    row("Erase All power", {0, 65, 64}, {}, "Erase All · FzAq 1", "empty reply");
    row("Get default timing", {0, 67, 48}, {}, "Get default timing · FzAq 3 · active", "empty reply");
    row("Get device timing, permanent", {0, 68, 112, 17}, {}, "Get device 17 timing · FzAq 4 · permanent",
        "empty reply");
    row("Get device power", {0, 68, 56, 17}, {}, "Get device 17 power · FzAq 4 · active", "empty reply");
    row("power command with a value too many", {0, 68, 56, 17, 1}, {}, nu, "empty reply");
    row("answer device timing", {}, {0, 68, 114, 17, 60}, "Empty frame",
        "FzAq 4: device 17 timing = 60 (1/60 s) · permanent");
    row("answer device power", {}, {0, 68, 58, 17, 1}, "Empty frame", "FzAq 4: device 17 power = Low · active");
    row("answer default timing 0", {}, {0, 65, 49, 0}, "Empty frame", "FzAq 1: default timing = 0 (default) · active");
    // A level out of range is still read, and it is shown with its number.
    row("answer power level out of range", {}, {0, 65, 58, 3, 7}, "Empty frame",
        "FzAq 1: device 3 power = 7 (no such level) · active");
    row("answer device timing one value short", {}, {0, 68, 50, 17}, "Empty frame", nu);
    row("answer of no family", {}, {0, 80, 10, 8, 5}, "Empty frame", nu);

    // The interface module: the status query's questions and their answers.
    row("Reset Fault", {1, 0}, {}, "Reset Fault", "empty reply");
    row("protocol version", {1, 2}, {1, 2, 25, 1}, "Ask protocol version", "protocol version 3.10 A · system OK");
    row("system version", {1, 10}, {1, 10, 2, 8, 9}, "Ask system version", "Wb-L, system version 1.01 A");
    row("system version of an unknown model", {1, 10}, {1, 10, 7, 8, 0}, "Ask system version",
        "interface type 7, system version 1.00");
    row("licence", {1, 3, 31}, {1, 3, 31, 42}, "Ask licence code", "licence code 42");
    row("capacity", {1, 3, 1}, {1, 3, 16, 87}, "Ask remaining capacity", "remaining capacity 87");
    // The capacity answer must carry 16, not the 1 that was asked. An echo of the question is not
    // understood.
    row("capacity echoed", {1, 3, 1}, {1, 3, 1, 87}, "Ask remaining capacity", nu);
    row("DIP switches", {1, 3, 0}, {1, 3, 2}, "Ask DIP switches", "DIP switches 1 On, 2 Off, 3 On, 4 On");
    row("probe", {1, 3, 127}, {1, 3, 127}, "Probe (classic status)", "probe answered");
    // Classic answers pack four modules per value, with an offset in the first value (32 here, 96
    // for FzAq presence). Here 9 marks 0 and 3, 6 marks 5 and 6, and 2 marks 9.
    row("track presence", {1, 3, 2}, {1, 3, 32 + 9, 6, 2, 0}, "Ask which track modules are present",
        "track modules present at 0, 3, 5, 6, 9");
    row("track types", {1, 3, 4}, {1, 3, 64, 2, 0, 0}, "Ask track-module types",
        "KvRd at 5, any other present module Kv-E");
    row("track state", {1, 3, 3}, {1, 3, 48, 0, 2, 0}, "Ask which track modules are in fault", "in fault: 9");
    row("track state none", {1, 3, 3}, {1, 3, 48, 0, 0, 0}, "Ask which track modules are in fault",
        "no track module in fault");
    row("FzAq presence", {1, 3, 6}, {1, 3, 96 + 2, 1}, "Ask which FzAq modules are present", "FzAq present at 1, 4");
    // A classic answer with fewer values than its question needs is not understood.
    row("classic answer of a wrong length", {1, 3, 2}, {1, 3, 32 + 9, 6}, "Ask which track modules are present", nu);
    // The status selector is 32 plus n for track module n, n alone for its secondary part, 64 plus
    // n for FzAq and 96 plus n for Gy. So 39 is track 7, 7 is 7.1, 68 is FzAq 4 and 99 is Gy 3.
    // The value 50 names nothing, so even the request is not understood.
    row("status of a track module", {1, 11, 39}, {1, 11, 39, 8, 25, 1}, "Status of track module 7",
        "track module 7: Kv-E, Active, version 3.10 A");
    row("status of a faulty Nebo-r", {1, 11, 37}, {1, 11, 37, 42, 8, 17}, "Status of track module 5",
        "track module 5: Nebo-r, Fault, version 1.02 A");
    row("status of an unknown kind", {1, 11, 38}, {1, 11, 38, 13, 16, 0}, "Status of track module 6",
        "track module 6: Unknown (type code 5), Active, version 2.00");
    row("status of a secondary part", {1, 11, 7}, {1, 11, 7, 25, 25, 2}, "Status of track module 7.1",
        "track module 7.1: KvAx, Idle, version 3.10 B");
    row("secondary part of the wrong type", {1, 11, 7}, {1, 11, 7, 10, 0, 0}, "Status of track module 7.1",
        "track module 7.1: Error (type code 2)");
    row("status of a FzAq on hold", {1, 11, 68}, {1, 11, 68, 40, 0, 0}, "Status of FzAq 4",
        "FzAq 4: Hold, version Unknown");
    row("status of a Gy module", {1, 11, 99}, {1, 11, 99, 40, 8, 0}, "Status of Gy 3", "Gy 3: Active, version 1.00");
    row("module not found", {1, 11, 98}, {1, 11, 98, 0, 0, 0}, "Status of Gy 2", "Gy 2: Not Found");
    row("status answer one value short", {1, 11, 39}, {1, 11, 39, 8, 25}, "Status of track module 7", nu);
    row("status of a selector that names nothing", {1, 11, 50}, {1, 11, 50, 0, 0, 0}, nu, nu);
    row("option bits", {1, 5, 66}, {}, "Wb-L option bits: 1, 6", "empty reply");
    row("configuration bits", {1, 6, 8, 2}, {}, "Wb-L configuration bits: 3, 5 · active", "empty reply");
    row("configuration bits none, permanent", {1, 7, 0, 0}, {}, "Wb-L configuration bits: none · permanent",
        "empty reply");
    row("interface command it has not", {1, 4}, {}, nu, "empty reply");
    row("Reset Fault with a value too many", {1, 0, 0}, {}, nu, "empty reply");

    // The decoder test panel.
    row("decoder F1..F4+L", {40, 0, 17, 3}, {}, "Decoder 3, block 0: F1..F4+L, on: F1, L", "empty reply");
    row("decoder F5..F8 none", {40, 0, 48, 127}, {}, "Decoder 127, block 0: F5..F8, all off", "empty reply");
    row("decoder 128 F9..F12", {40, 1, 37, 0, 1}, {}, "Decoder 128, block 1: F9..F12, on: F9, F11", "empty reply");
    row("decoder 300 F13..F20", {44, 2, 5, 0, 44, 2}, {}, "Decoder 300, block 2: F13..F20, on: F20", "empty reply");
    row("decoder F21..F28", {44, 0, 6, 1, 3}, {}, "Decoder 3, block 0: F21..F28, on: F21", "empty reply");
    row("decoder instruction it has not", {40, 0, 80, 3}, {}, nu, "empty reply");
    row("decoder selector it has not", {44, 0, 8, 0, 3}, {}, nu, "empty reply");

    // Frames and replies of no known shape.
    row("frame for nobody", {2, 0}, {}, nu, "empty reply");
    row("module frame of no family", {0, 100, 1}, {}, nu, "empty reply");
    row("reply for nobody", {1, 2}, {5, 2, 25, 1}, "Ask protocol version", nu);
    row("protocol version one value short", {1, 2}, {1, 2, 25}, "Ask protocol version", nu);
}

void ExchangeWordsTest::answered()
{
    QFETCH(Bytes, sent);
    QFETCH(Bytes, reply);
    QFETCH(int, group);
    QFETCH(QString, request);
    QFETCH(QString, says);
    const ModuleRegistry registry = demoRegistry();
    ExchangeRecord exchange = exchangeOf(sent, reply);
    exchange.group = static_cast<std::int8_t>(group);
    // The words come from the exchange and a vocabulary over the demo registry, so module kinds
    // and group members come from what was recorded.
    const ExchangeWords words = DescribeExchange(exchange, TrafficVocabulary(registry));
    QCOMPARE(words.request, request);
    QCOMPARE(words.reply, says);
    // Even rows that are not understood are not failures; failed follows only the exchange's
    // outcome.
    QVERIFY(!words.failed);
}

void ExchangeWordsTest::failed_data()
{
    QTest::addColumn<ExchangeOutcome>("outcome");
    QTest::addColumn<Bytes>("reply");
    QTest::addColumn<int>("collected"); // bytes of the reply that came; -1 all of them
    QTest::addColumn<int>("stray");
    QTest::addColumn<QString>("says");

    QTest::newRow("no reply") << ExchangeOutcome::NoReply << Bytes{} << 0 << 0
                              << QStringLiteral("failed: no reply within 2 s");
    QTest::newRow("stray bytes, then nothing")
        << ExchangeOutcome::NoReply << Bytes{} << 0 << 3
        << QStringLiteral("failed: no reply within 2 s · 3 stray bytes passed over");
    // The reply written here has a good check, yet the words say bad check: they go by the
    // recorded outcome and do not check again.
    QTest::newRow("bad check") << ExchangeOutcome::BadCheck << Bytes{1, 2, 25, 1} << -1 << 0
                               << QStringLiteral("failed: bad check byte");
    // Four values plus header and check make 6 bytes, so cutting replySize to 3 gives "after 3 of
    // 6".
    QTest::newRow("broke off") << ExchangeOutcome::Incomplete << Bytes{1, 2, 25, 1} << 3 << 0
                               << QStringLiteral("failed: the reply broke off after 3 of 6 bytes");
    QTest::newRow("port lost") << ExchangeOutcome::PortLost << Bytes{} << 0 << 0
                               << QStringLiteral("failed: the port's device went away");
    // Stray bytes are reported after an answer too, not only after failures.
    QTest::newRow("answered after stray bytes")
        << ExchangeOutcome::Answered << Bytes{1, 2, 25, 1} << -1 << 2
        << QStringLiteral("protocol version 3.10 A · system OK · 2 stray bytes passed over");
}

void ExchangeWordsTest::failed()
{
    QFETCH(ExchangeOutcome, outcome);
    QFETCH(Bytes, reply);
    QFETCH(int, collected);
    QFETCH(int, stray);
    QFETCH(QString, says);
    // Every row sends the protocol-version question, so the request reads the same whatever
    // happened to the reply.
    ExchangeRecord exchange = exchangeOf({1, 2}, reply);
    exchange.outcome = outcome;
    // A value of -1 keeps the size exchangeOf wrote.
    if (collected >= 0)
        exchange.replySize = static_cast<std::uint8_t>(collected);
    exchange.strayBytes = static_cast<std::uint8_t>(stray);
    const ModuleRegistry registry = demoRegistry();
    const ExchangeWords words = DescribeExchange(exchange, TrafficVocabulary(registry));
    QCOMPARE(words.request, QStringLiteral("Ask protocol version"));
    QCOMPARE(words.reply, says);
    // Every outcome except Answered counts as failed.
    QCOMPARE(words.failed, outcome != ExchangeOutcome::Answered);
}

void ExchangeWordsTest::keepAliveRunsSayHowManyAndUntilWhen()
{
    const ModuleRegistry registry = demoRegistry();
    // An empty frame with an empty reply is a keep-alive.
    ExchangeRecord keepAlive = exchangeOf({}, {});
    QVERIFY(keepAlive.isKeepAlive());
    QCOMPARE(DescribeExchange(keepAlive, TrafficVocabulary(registry)).request, QStringLiteral("Keep-alive"));
    // Repeats and the last time turn the request into a count and a local clock time with
    // milliseconds.
    keepAlive.repeats = 37;
    keepAlive.lastTime = QDateTime(QDate(2024, 5, 1), QTime(12, 0, 5, 123)).toMSecsSinceEpoch();
    QCOMPARE(DescribeExchange(keepAlive, TrafficVocabulary(registry)).request,
             QStringLiteral("Keep-alive ×37 until 12:00:05.123"));
    // An empty frame whose reply carries data is no keep-alive.
    QVERIFY(!exchangeOf({}, {0, 32, 10, 8, 3}).isKeepAlive());
}

void ExchangeWordsTest::hexIsTheLogs()
{
    // The log writes the sent column padded to line up the replies; the words' hex is the same bytes.
    const ExchangeRecord exchange = exchangeOf({0, 35, 8, 8}, {0, 35, 10, 8, 5});
    // The sent bytes go into a vector, the form SentText takes, and its padding is trimmed before
    // comparing.
    const std::vector<std::uint8_t> frame(exchange.sent.begin(), exchange.sent.begin() + exchange.sentSize);
    QCOMPARE(SentHex(exchange), SentText(frame).trimmed());
    // Worked check: the header is 0x2C, so 44 + 0 + 35 + 8 + 8 = 95, and 128 - 95 = 33, which is
    // 0x21.
    QCOMPARE(SentHex(exchange), QStringLiteral(">> 2C 00 23 08 08 21"));
    // The header is 8 + 5 = 13 (0x0D) and the check is 57 (0x39), as traced in exchangeOf.
    QCOMPARE(ReplyHex(exchange), QStringLiteral("<< 0D 00 23 0A 08 05 39"));
    ExchangeRecord silent = exchange;
    // With no reply bytes, the reply hex is empty.
    silent.replySize = 0;
    QVERIFY(ReplyHex(silent).isEmpty());
}

QTEST_MAIN(ExchangeWordsTest)
#include "exchange_words_test.moc"
