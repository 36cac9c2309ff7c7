// How a Get to a track module waits for the answer that rides on a later reply.
#include "frames.h"
#include "scripted_link.h"

#include "modules/track/kv_setting_access.h"

#include <QTest>

using namespace velmar;

namespace {

struct ScriptedReply {
    Bytes frame; // empty: the line stays silent
    double delay;
};
using Script = std::vector<ScriptedReply>;

const Bytes kGet{0, 35, 8, 11}; // module 3 is asked for its master/slave mode
const Bytes kAnswer = ReplyFrame({0, 35, 10, 11, 1});
const Bytes kOtherAnswer = ReplyFrame({0, 36, 10, 11, 2}); // module 4's, not the one waited for
const Bytes kNothing = ReplyFrame({});
const Bytes kSilence;

std::optional<int> AnswerOfModule3(const ReplyBytes& reply)
{
    if (reply[0] % 8 == 5 && Bytes(reply.begin() + 1, reply.begin() + 5) == Bytes{0, 35, 10, 11})
        return reply[5];
    return std::nullopt;
}

} // namespace

Q_DECLARE_METATYPE(Script)
Q_DECLARE_METATYPE(KvAnswerLook)
Q_DECLARE_METATYPE(KvReadOutcome)

class TrackAnswerWaitTest : public QObject {
    Q_OBJECT
private slots:
    void waitsForTheAnswer_data()
    {
        QTest::addColumn<KvAnswerLook>("look");
        QTest::addColumn<Script>("script"); // replies to the Get and to the empty frames after it
        QTest::addColumn<KvReadOutcome>("outcome");
        QTest::addColumn<Frames>("written");
        const auto before = KvAnswerLook::BeforeEachEmptyFrame;
        const auto after = KvAnswerLook::AfterEachEmptyFrame;
        QTest::newRow("looking first takes an answer on the Get's own reply")
            << before << Script{{kAnswer, 0.001}} << KvReadOutcome::Answered << Frames{kGet};
        QTest::newRow("looking after each empty frame passes over the Get's own reply")
            << after << Script{{kAnswer, 0.001}, {kAnswer, 0.001}} << KvReadOutcome::Answered << Frames{kGet, {}};
        QTest::newRow("another module's answer is waited past")
            << before << Script{{kOtherAnswer, 0.001}, {kAnswer, 0.001}} << KvReadOutcome::Answered << Frames{kGet, {}};
        // The second empty frame's reply comes 3 s after the Get, past the 2 s wait.
        const Script lateAnswer{{kNothing, 0.001}, {kNothing, 1.5}, {kAnswer, 1.5}};
        QTest::newRow("looking after: the reply that ran past the wait still counts")
            << after << lateAnswer << KvReadOutcome::Answered << Frames{kGet, {}, {}};
        QTest::newRow("looking first: the reply that ran past the wait is not looked at")
            << before << lateAnswer << KvReadOutcome::NoAnswer << Frames{kGet, {}, {}};
        QTest::newRow("a silent line ends the wait at once")
            << after << Script{{kNothing, 0.001}, {kSilence, 0}} << KvReadOutcome::LinkFailed << Frames{kGet, {}};
    }
    void waitsForTheAnswer()
    {
        QFETCH(KvAnswerLook, look);
        QFETCH(Script, script);
        QFETCH(KvReadOutcome, outcome);
        QFETCH(Frames, written);
        ScriptedLink s;
        for (const ScriptedReply& reply : script)
            s.port.queueReply(reply.frame, reply.delay);
        const KvRead read = AskTrackModule(s.link, ModuleRef::track(3), 11, AnswerOfModule3, look);
        QCOMPARE(read.outcome, outcome);
        if (outcome == KvReadOutcome::Answered)
            QCOMPARE(read.value, 1);
        QCOMPARE(s.port.writtenValues(), written);
    }
};

QTEST_MAIN(TrackAnswerWaitTest)
#include "track_answer_wait_test.moc"
