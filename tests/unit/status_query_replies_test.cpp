// The status query against replies the simulator never gives: a first reply that
// answers something else, an echoed capacity question, answers for the wrong module,
// a secondary part of the wrong type, lost answers at every classic step. The far end
// answers from a script; the hooks record when the pages are told to rebuild; what the
// query finds is compared as values.
#include "frames.h"
#include "scripted_link.h"
#include "status_scripts.h"

#include "link/ask_again.h"
#include "link/log_record.h"
#include "link/version_rules.h"
#include "status/opening_exchanges.h"
#include "status/status_query.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <span>

using namespace velmar;

Q_DECLARE_METATYPE(velmar::ModuleStatus)

namespace {

const QString kNoAnswer = QStringLiteral("Geen antwoord van Velmar");

ModuleStatus with(Presence presence, KvType kind = kKvUnknown, std::optional<ModuleState> state = std::nullopt,
                  int version = -1)
{
    return {presence, kind, state, version};
}
ModuleStatus there(KvType kind, std::optional<ModuleState> state, int version = -1)
{
    return with(Presence::There, kind, state, version);
}

struct Tool : ScriptedLink {
    ModuleRegistry registry;
    // What the query told the pages, each with the number of frames written before it.
    QStringList events;

    StatusHooks hooks()
    {
        auto at = [this](const QString& event) { events << event + QStringLiteral("@%1").arg(port.written().size()); };
        StatusHooks h;
        h.rebuildKvList = [at](KvListVariant v) {
            at(v == KvListVariant::Classic ? QStringLiteral("kvList classic") : QStringLiteral("kvList newer"));
        };
        h.rebuildFzList = [at] { at(QStringLiteral("fzList")); };
        h.showWbFrames = [at](const WbFrameFlags& f) {
            at(QStringLiteral("wbFrames %1%2%3").arg(int(f.config)).arg(int(f.extended)).arg(int(f.newer)));
        };
        h.showWbType = [at](int interfaceType) { at(QStringLiteral("wbType %1").arg(interfaceType)); };
        return h;
    }

    void answer(Bytes values, int systemStatus = 0) { port.queueReply(ReplyFrame(std::move(values), systemStatus)); }
    // As "Status" asks: every question once, the view the interface module allows.
    std::optional<StatusResult> query()
    {
        StatusAsking once;
        return RunStatusQuery(link, registry, hooks(), false, once);
    }

    Frames frames() const { return port.writtenValues(); }
    QList<int> kvTypes(std::initializer_list<int> indices) const
    {
        QList<int> types;
        for (int i : indices)
            types << registry.kindOf(ModuleRef::fromTrackIndex(i).value());
        return types;
    }
    // 1 present, -1 not.
    QList<int> fzPresent(std::initializer_list<int> indices) const
    {
        QList<int> present;
        for (int j : indices)
            present << (registry.isPresent(ModuleRef::power(j)) ? 1 : -1);
        return present;
    }
    // As an earlier query could have left the registry: a Nebo-r at every track index
    // and an accessory power module at every address.
    void fillRegistry()
    {
        for (int i = 0; i < kTrackIndices; ++i)
            registry.recordTrackKind(ModuleRef::fromTrackIndex(i).value(), kNeboR);
        for (int j = 0; j < kPowerAddresses; ++j)
            registry.recordPowerModule(ModuleRef::power(j));
    }
};

// A module's status as values, "There kind 1 state Active version -1", so that a
// comparison names what differs.
QString described(const ModuleStatus& status)
{
    static constexpr std::array kPresence{"NotAsked", "NoAnswer", "NotFound", "There", "WrongKind"};
    static constexpr std::array kState{"NotFound", "Active", "Idle", "Fault", "Hold"};
    return QStringLiteral("%1 kind %2 state %3 version %4")
        .arg(QLatin1String(kPresence.at(static_cast<std::size_t>(status.presence))))
        .arg(status.kind)
        .arg(status.state ? QLatin1String(kState.at(static_cast<std::size_t>(*status.state))) : QLatin1String("none"))
        .arg(status.version);
}

QStringList described(const QList<ModuleStatus>& modules)
{
    QStringList lines;
    for (const ModuleStatus& status : modules)
        lines << described(status);
    return lines;
}

QStringList at(std::span<const ModuleStatus> modules, std::initializer_list<int> indices)
{
    QStringList picked;
    for (int i : indices)
        picked << described(modules[static_cast<std::size_t>(i)]);
    return picked;
}

} // namespace

class StatusQueryRepliesTest : public QObject {
    Q_OBJECT
private slots:
    void classicStepWithoutAnswer_data()
    {
        QTest::addColumn<int>("silentStep"); // index into kClassicStatusFrames; -1: all answered
        QTest::addColumn<int>("capacity");   // -1: none
        QTest::addColumn<QList<int>>("dip"); // 1 on, 0 off, -1 not told
        QTest::addColumn<QList<ModuleStatus>>("track051");
        QTest::addColumn<QList<ModuleStatus>>("power014");
        QTest::addColumn<QList<int>>("kvTypes05");
        QTest::addColumn<QList<int>>("fzPresent14");

        const QList<int> dip{0, 1, 0, 1};
        const QList<ModuleStatus> track{there(kKvE, ModuleState::Active), there(kNeboR, ModuleState::Fault),
                                        with(Presence::NotFound, kKvNone)};
        // A power module has no track kind: the query leaves it as it is.
        const QList<ModuleStatus> power{with(Presence::NotFound), there(kKvUnknown, ModuleState::Active),
                                        there(kKvUnknown, ModuleState::Active)};
        const QList<int> kinds{1, 2};
        const QList<int> present{1, 1};

        QTest::newRow("all answered") << -1 << 87 << dip << track << power << kinds << present;
        QTest::newRow("capacity lost") << 3 << -1 << dip << track << power << kinds << present;
        QTest::newRow("probe lost") << 4 << 87 << dip << track << power << kinds << present;
        QTest::newRow("DIP lost") << 5 << 87 << QList<int>{-1, -1, -1, -1} << track << power << kinds << present;
        // No module is known to be there, so none has a kind and none is registered.
        const ModuleStatus unanswered = with(Presence::NoAnswer, kKvNone);
        QTest::newRow("presence lost") << 6 << 87 << dip << QList<ModuleStatus>{unanswered, unanswered, unanswered}
                                       << power << QList<int>{-1, -1} << present;
        QTest::newRow("types lost") << 7 << 87 << dip
                                    << QList<ModuleStatus>{there(kKvUnknown, ModuleState::Active),
                                                           there(kKvUnknown, ModuleState::Fault),
                                                           with(Presence::NotFound, kKvUnknown)}
                                    << power << QList<int>{-1, -1} << present;
        QTest::newRow("states lost") << 8 << 87 << dip
                                     << QList<ModuleStatus>{there(kKvE, std::nullopt), there(kNeboR, std::nullopt),
                                                            with(Presence::NotFound, kKvNone)}
                                     << power << kinds << present;
        const ModuleStatus powerUnanswered = with(Presence::NoAnswer);
        QTest::newRow("power modules lost")
            << 9 << 87 << dip << track << QList<ModuleStatus>{powerUnanswered, powerUnanswered, powerUnanswered}
            << kinds << QList<int>{-1, -1};
    }

    // Every classic step stands alone: a lost answer shows the no-answer message once,
    // leaves that step's values unknown and the query goes on.
    void classicStepWithoutAnswer()
    {
        QFETCH(int, silentStep);
        QFETCH(int, capacity);
        QFETCH(QList<int>, dip);
        QFETCH(QList<ModuleStatus>, track051);
        QFETCH(QList<ModuleStatus>, power014);
        QFETCH(QList<int>, kvTypes05);
        QFETCH(QList<int>, fzPresent14);

        Tool tool;
        // The query forgets what an earlier one found.
        tool.fillRegistry();
        for (std::size_t step = 0; step < kClassicStatusReplies.size(); ++step) {
            if (static_cast<int>(step) == silentStep)
                tool.port.queueSilence();
            else
                tool.answer(kClassicStatusReplies[step]);
        }
        const std::optional<StatusResult> result = tool.query();

        QCOMPARE(tool.frames(), kClassicStatusFrames);
        QCOMPARE(tool.messages.texts(), silentStep < 0 ? QStringList{} : QStringList{kNoAnswer});
        QVERIFY(result);
        QCOMPARE(result->view, StatusView::Classic);
        QCOMPARE(result->system.systemStatus, 0);
        QCOMPARE(result->system.protocolVersion, 3100);
        QCOMPARE(result->system.interfaceType, int(kWbE));
        QCOMPARE(result->system.systemVersion, 1011);
        QCOMPARE(result->system.licence, 0);
        QCOMPARE(result->remainingCapacity.value_or(-1), capacity);
        QList<int> dipShown;
        for (const std::optional<bool> on : result->dipSwitchOn)
            dipShown << (on ? int(*on) : -1);
        QCOMPARE(dipShown, dip);
        QCOMPARE(at(result->track, {0, 5, 1}), described(track051));
        QCOMPARE(at(result->power, {0, 1, 4}), described(power014));
        QCOMPARE(tool.kvTypes({0, 5}), kvTypes05);
        QCOMPARE(tool.kvTypes({1, 15}), (QList<int>{-1, -1}));
        QCOMPARE(tool.fzPresent({1, 4}), fzPresent14);
        QCOMPARE(tool.fzPresent({0, 7}), (QList<int>{-1, -1}));
        // The interface page learns the model after the opening exchanges; the track list
        // is rebuilt before the power modules are asked, the power list right after.
        QCOMPARE(tool.events, (QStringList{"wbType 1@3", "wbFrames 000@3", "kvList classic@9", "fzList@10"}));
    }

    // A first reply that answers something else: its status bits still count, the
    // protocol version comes from the reply to the third empty frame.
    void resynchronisesOnTheThirdEmptyFrame()
    {
        Tool tool;
        tool.answer({1, 3, 127}, 2); // Fault
        tool.answer({});
        tool.answer({});
        tool.answer({1, 2, 25, 0});
        tool.answer({1, 10, 2, 8, 9});
        tool.answer({1, 3, 31, 12});
        tool.answer({1, 3, 1, 55}); // the capacity question echoed back: not an answer
        for (std::size_t step = 4; step < kClassicStatusReplies.size(); ++step)
            tool.answer(kClassicStatusReplies[step]);
        const std::optional<StatusResult> result = tool.query();

        Frames expected{{1, 2}, {}, {}, {}};
        expected.insert(expected.end(), kClassicStatusFrames.begin() + 1, kClassicStatusFrames.end());
        QCOMPARE(tool.frames(), expected);
        QVERIFY2(tool.messages.texts().isEmpty(), qPrintable(tool.messages.texts().join(QLatin1Char('|'))));
        QVERIFY(result);
        QCOMPARE(result->system.systemStatus, 2);
        QCOMPARE(result->system.protocolVersion, 3100);
        QCOMPARE(result->system.interfaceType, int(kWbL));
        QCOMPARE(result->system.systemVersion, 1011);
        QCOMPARE(result->system.licence, 12);
        QVERIFY(!result->remainingCapacity);
        QCOMPARE(tool.events.first(), QStringLiteral("wbType 2@6"));
    }

    // Forty empty frames without the protocol version: the query goes on without it and
    // so takes the classic view; each unanswered frame has shown the message once.
    void givesUpResynchronisingAfterFortyEmptyFrames()
    {
        Tool tool;
        tool.answer({1, 10, 2, 8, 9}); // the answer to some other question
        for (int i = 0; i < 40; ++i)
            tool.port.queueSilence();
        tool.answer({1, 2, 25, 1}); // too late: the query has given up
        tool.answer({1, 3, 31, 12});
        for (std::size_t step = 3; step < kClassicStatusReplies.size(); ++step)
            tool.answer(kClassicStatusReplies[step]);
        const std::optional<StatusResult> result = tool.query();

        const Frames frames = tool.frames();
        QCOMPARE(frames.size(), std::size_t{1 + 40 + 10});
        QCOMPARE(std::count(frames.begin() + 1, frames.begin() + 41, Bytes{}), 40);
        QCOMPARE(frames[41], (Bytes{1, 10}));
        QCOMPARE(tool.messages.texts(), QStringList(40, kNoAnswer));
        QVERIFY(result);
        QCOMPARE(result->view, StatusView::Classic);
        // The "type" reply to the protocol question came too late to be taken.
        QCOMPARE(result->system.protocolVersion, -1);
        QCOMPARE(result->system.interfaceType, -1);
        QCOMPARE(result->system.systemVersion, -1);
        QCOMPARE(tool.events.mid(0, 2), (QStringList{"wbType -1@43", "wbFrames 111@43"}));
    }

    // Where questions are asked again (a script's query), resynchronising tells only the
    // failure it ends with; every frame's line in the record says what happened to it.
    void resynchronisingThatAsksAgainTellsOnlyTheLastFailure_data()
    {
        QTest::addColumn<int>("silentFrames");
        QTest::addColumn<int>("boxes");
        QTest::newRow("answered on the third empty frame") << 2 << 0;
        QTest::newRow("never answered") << 40 << 1;
    }
    void resynchronisingThatAsksAgainTellsOnlyTheLastFailure()
    {
        QFETCH(int, silentFrames);
        QFETCH(int, boxes);
        Tool tool;
        QTemporaryDir dir;
        LogRecord record(dir.filePath(QStringLiteral("traffic.log")), LogRecord::kDefaultMaxBytes, QStringLiteral("x"));
        QString error;
        QVERIFY2(record.open(error), qPrintable(error));
        tool.log.setRecord(&record);
        tool.answer({1, 10, 2, 8, 9}); // the answer to some other question
        for (int i = 0; i < silentFrames; ++i)
            tool.port.queueSilence();
        if (silentFrames < 40)
            tool.answer({1, 2, 25, 1});
        tool.answer({1, 10, 2, 8, 9});
        tool.answer({1, 3, 31, 12});

        const auto answers = RunOpeningExchanges(tool.link, kReadRetries);
        tool.log.setRecord(nullptr);
        QVERIFY(answers);
        QCOMPARE(answers->protocolVersion, silentFrames < 40 ? DecodeVersion(25, 1) : -1);
        QCOMPARE(tool.messages.texts(), QStringList(boxes, kNoAnswer));
        QFile file(record.path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList failures;
        for (const QByteArray& line : file.readAll().split('\n')) {
            // Each line: date, time, then what happened; none is a time alone.
            const QList<QByteArray> words = line.split(' ');
            if (line.isEmpty() || line.contains("== "))
                continue;
            QVERIFY2(words.size() > 2 && !line.trimmed().endsWith(words.value(1)), line.constData());
            if (line.contains("!!"))
                failures << QString::fromUtf8(line.mid(24));
        }
        QStringList expected(silentFrames - boxes, QStringLiteral("  !! no valid reply, asked again"));
        if (boxes > 0)
            expected << kNoReplyToAnEmptyFrame;
        QCOMPARE(failures, expected);
    }

    void newerModuleAnswers()
    {
        Tool tool;
        const Frames expected = QueueNewerStatusReplies(tool.port);
        const std::optional<StatusResult> result = tool.query();

        QCOMPARE(tool.frames(), expected);
        QCOMPARE(expected.size(), std::size_t{3 + 41 + 2});
        QVERIFY2(tool.messages.texts().isEmpty(), qPrintable(tool.messages.texts().join(QLatin1Char('|'))));
        QVERIFY(result);
        QCOMPARE(result->view, StatusView::Newer);
        QCOMPARE(result->system.protocolVersion, 3101);
        QCOMPARE(result->system.interfaceType, int(kWbL));
        QCOMPARE(result->system.systemVersion, 0);
        QCOMPARE(result->system.licence, 5);

        // Primary parts 0..6, then the secondary parts of 0, 3, 4 and 5.
        QCOMPARE(at(result->track, {0, 1, 2, 3, 4, 5, 6, 16, 19, 20, 21}),
                 described(QList<ModuleStatus>{
                     there(kKvAx, ModuleState::Active, 3102), with(Presence::NoAnswer),
                     there(kKvE, ModuleState::Active, 0), with(Presence::NotFound, kKvNone),
                     there(kKvAx, ModuleState::Fault, 3101), with(Presence::NotFound, kKvNone),
                     there(kKvUnknown, ModuleState::Active, 1011), with(Presence::WrongKind, kKvE),
                     with(Presence::NotAsked), there(kKvAx, ModuleState::Idle, 3103), with(Presence::NotAsked)}));
        QCOMPARE(at(result->power, {0, 1, 2, 3}),
                 described(QList<ModuleStatus>{
                     there(kKvUnknown, ModuleState::Hold, 2003), there(kKvUnknown, ModuleState::Idle, 0),
                     with(Presence::NoAnswer, kKvUnknown), with(Presence::NotFound, kKvUnknown)}));
        QCOMPARE(at(result->gy, {0, 1, 2}), described(QList<ModuleStatus>{there(kKvUnknown, ModuleState::Active, 1010),
                                                                          there(kKvUnknown, ModuleState::Idle, 1010),
                                                                          with(Presence::NotFound, kKvUnknown)}));

        QCOMPARE(tool.kvTypes({0, 16, 1, 2, 3, 4, 20, 5, 6}), (QList<int>{3, -1, -1, 1, -1, 3, 3, -1, 0}));
        QCOMPARE(tool.fzPresent({0, 1, 2, 3}), (QList<int>{1, 1, -1, -1}));
        // Track list after the 18 track frames (3 + 16 + 2 secondary), power list after 8 more.
        QCOMPARE(tool.events, (QStringList{"wbType 2@3", "wbFrames 110@3", "kvList newer@21", "fzList@29"}));
    }

    void firstExchangeWithoutAnswerChangesNothing()
    {
        Tool tool;
        tool.fillRegistry();
        tool.port.queueSilence();

        QVERIFY(!tool.query());
        QCOMPARE(tool.frames(), (Frames{{1, 2}}));
        QCOMPARE(tool.messages.texts(), QStringList{kNoAnswer});
        QVERIFY(tool.events.isEmpty());
        QCOMPARE(tool.kvTypes({0, 15, 31}), (QList<int>{2, 2, 2}));
        QCOMPARE(tool.fzPresent({0, 7}), (QList<int>{1, 1}));
    }
};

QTEST_GUILESS_MAIN(StatusQueryRepliesTest)
#include "status_query_replies_test.moc"
