// The simulator's noisy line and its failing modules: a seeded share of the frames
// meets one of the line's faults, each one noted, the same seed striking the same
// frames; a module can ignore Sets, keep a value of its own, or fall silent for a while.

#include "frames.h"
#include "sim_exchange.h"

#include "core/velmar_system.h"

#include <QSet>
#include <QTest>

using namespace velmar::sim;

namespace {

const Bytes ProtocolRequest{1, 2};

// What the line carried for one request: every byte in the order sent, and the pieces.
struct LineReply {
    Bytes bytes;
    std::size_t pieces = 0;
    QStringList notes; // "noise: ..." notes logged while serving it

    bool operator==(const LineReply& o) const { return bytes == o.bytes && pieces == o.pieces; }
};

class NoisyLine {
public:
    NoisyLine(double share, std::uint32_t seed) : system_(SystemDescription{})
    {
        system_.setNoise(share, seed);
        system_.setLogSink([this](const LogEntry& e) {
            if (e.kind == LogEntry::Kind::Note && e.remark.startsWith(QStringLiteral("noise: ")))
                notes_ << e.remark.mid(7);
        });
    }

    LineReply exchange(const Bytes& values)
    {
        notes_.clear();
        const std::vector<Emission> emissions = system_.receive(requestFrame(values));
        LineReply reply;
        for (const Emission& e : emissions)
            reply.bytes.insert(reply.bytes.end(), e.bytes.begin(), e.bytes.end());
        reply.pieces = emissions.size();
        reply.notes = notes_;
        return reply;
    }

private:
    VelmarSystem system_;
    QStringList notes_;
};

std::vector<LineReply> exchanges(NoisyLine& line, int count)
{
    std::vector<LineReply> replies;
    for (int i = 0; i < count; ++i)
        replies.push_back(line.exchange(i % 2 ? Bytes{} : ProtocolRequest));
    return replies;
}

} // namespace

class SimNoiseTest : public QObject {
    Q_OBJECT

private slots:
    void aDisturbedFrameIsNotedAndOnlyItDiffers_data()
    {
        QTest::addColumn<double>("share");
        QTest::addColumn<int>("seed");
        QTest::newRow("off") << 0.0 << 5;
        QTest::newRow("a fifth") << 0.2 << 5;
        QTest::newRow("a fifth, another seed") << 0.2 << 6;
        QTest::newRow("every frame") << 1.0 << 5;
    }
    void aDisturbedFrameIsNotedAndOnlyItDiffers()
    {
        QFETCH(double, share);
        QFETCH(int, seed);
        constexpr int Frames = 400;
        NoisyLine clean(0.0, 0);
        NoisyLine noisy(share, static_cast<std::uint32_t>(seed));
        const std::vector<LineReply> expected = exchanges(clean, Frames);
        const std::vector<LineReply> got = exchanges(noisy, Frames);
        int disturbed = 0;
        QSet<QString> kinds;
        for (int i = 0; i < Frames; ++i) {
            const LineReply& r = got[static_cast<std::size_t>(i)];
            QVERIFY2(r.notes.size() <= 1, qPrintable(r.notes.join(", ")));
            QCOMPARE(!r.notes.isEmpty(), !(r == expected[static_cast<std::size_t>(i)]));
            if (!r.notes.isEmpty()) {
                ++disturbed;
                kinds << r.notes.first();
            }
        }
        // About the share asked for, within a wide margin; every fault is drawn.
        QVERIFY2(std::abs(disturbed - share * Frames) <= 0.25 * share * Frames + 2,
                 qPrintable(QString::number(disturbed)));
        if (share >= 0.2)
            QCOMPARE(kinds, (QSet<QString>{"bad check", "stray bytes", "split", "restarted", "silent"}));
    }

    void theSameSeedStrikesTheSameFrames()
    {
        NoisyLine first(0.1, 7);
        NoisyLine second(0.1, 7);
        NoisyLine other(0.1, 8);
        const std::vector<LineReply> a = exchanges(first, 300);
        const std::vector<LineReply> b = exchanges(second, 300);
        const std::vector<LineReply> c = exchanges(other, 300);
        QVERIFY(a == b);
        QVERIFY(a != c);
        for (std::size_t i = 0; i < a.size(); ++i)
            QCOMPARE(a[i].notes, b[i].notes);
    }

    void aFailingModuleKeepsItsValue_data()
    {
        QTest::addColumn<QByteArray>("habit"); // module fields, as a system file gives them
        QTest::addColumn<bool>("track");
        QTest::addColumn<Bytes>("set"); // the Set frame's data values
        QTest::addColumn<int>("held");  // the value afterwards

        QTest::newRow("track module takes a Set") << QByteArray() << true << Bytes{0, 32, 8, 1, 9} << 9;
        QTest::newRow("track module ignores Sets")
            << QByteArray(R"("ignoresSets": true,)") << true << Bytes{0, 32, 8, 1, 9} << 4;
        QTest::newRow("track module keeps another value")
            << QByteArray(R"("storesOnSet": 6,)") << true << Bytes{0, 32, 8, 1, 9} << 6;
        QTest::newRow("FzAq takes a timing") << QByteArray() << false << Bytes{0, 64, 32, 5, 40} << 40;
        QTest::newRow("FzAq ignores Sets")
            << QByteArray(R"("ignoresSets": true,)") << false << Bytes{0, 64, 32, 5, 40} << 4;
        QTest::newRow("FzAq keeps another value")
            << QByteArray(R"("storesOnSet": 2,)") << false << Bytes{0, 64, 32, 5, 40} << 2;
    }
    void aFailingModuleKeepsItsValue()
    {
        QFETCH(QByteArray, habit);
        QFETCH(bool, track);
        QFETCH(Bytes, set);
        QFETCH(int, held);
        const QByteArray json =
            track ? R"({"trackModules": [{"address": 0, "type": "Kv-E", )" + habit + R"( "settings": {"hfi": 4}}]})"
                  : R"({"powerModules": [{"address": 0, )" + habit + R"( "settings": {"timing": 4}}]})";
        VelmarSystem system(describeSystem(json.constData()));
        QVERIFY(sendRequest(system, set).checkOk); // the Set itself is answered as usual
        const std::uint8_t now = track ? system.state().track[0].active[1] : system.state().power[0].active.timing[5];
        QCOMPARE(int(now), held);
    }

    // A module that falls silent for a spell of requests and then answers again, as a
    // system file describes it; `answered` has one mark a request, in order.
    void aModuleFallsSilentForASpell_data()
    {
        QTest::addColumn<QByteArray>("habit");
        QTest::addColumn<bool>("track");
        QTest::addColumn<Bytes>("request");
        QTest::addColumn<QString>("answered");

        const Bytes get{0, 32, 8, 1};
        const Bytes query{0, 64, 48, 5};
        QTest::newRow("track module, no spell") << QByteArray() << true << get << "yyyyy";
        QTest::newRow("track module, two answered, two silent")
            << QByteArray(R"("silentAfter": 2, "silentFor": 2,)") << true << get << "yy--yy";
        QTest::newRow("FzAq, silent at once for three")
            << QByteArray(R"("silentFor": 3,)") << false << query << "---yy";
        QTest::newRow("FzAq, a spell needs a length") << QByteArray(R"("silentAfter": 1,)") << false << query << "yyyy";
    }
    void aModuleFallsSilentForASpell()
    {
        QFETCH(QByteArray, habit);
        QFETCH(bool, track);
        QFETCH(Bytes, request);
        QFETCH(QString, answered);
        const QByteArray json =
            track ? R"({"trackModules": [{"address": 0, "type": "Kv-E", )" + habit + R"( "settings": {}}]})"
                  : R"({"powerModules": [{"address": 0, )" + habit + R"( "settings": {}}]})";
        VelmarSystem system(describeSystem(json.constData()));
        QStringList notes;
        system.setLogSink([&notes](const LogEntry& entry) {
            if (entry.kind == LogEntry::Kind::Note)
                notes << entry.remark;
        });
        QString seen;
        for (qsizetype i = 0; i < answered.size(); ++i) {
            const SimReply own = sendRequest(system, request);
            const SimReply next = sendRequest(system, {});
            seen += own.values.empty() && next.values.empty() ? QLatin1Char('-') : QLatin1Char('y');
        }
        QCOMPARE(seen, answered);
        // Each request left unanswered is told in the log.
        QCOMPARE(notes.filter(QStringLiteral("request not answered (silent spell)")).size(), answered.count('-'));
    }
};

QTEST_GUILESS_MAIN(SimNoiseTest)
#include "sim_noise_test.moc"
