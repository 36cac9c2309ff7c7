// The status query against replies the simulator never gives: a first reply that
// answers something else, an echoed capacity question, answers for the wrong module,
// a secondary part of the wrong type, lost answers at every classic step. The far end
// answers from a script; the hooks record when the pages are told to rebuild.
#include "box_texts.h"
#include "frames.h"
#include "scripted_link.h"

#include "link/ask_again.h"
#include "link/log_record.h"
#include "link/version_rules.h"
#include "status/opening_exchanges.h"
#include "status/status_query.h"
#include "status/windows/classic_status_window.h"
#include "status/windows/newer_status_window.h"
#include "status/windows/status_windows.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace velmar;

namespace {

const QString kNoAnswer = QStringLiteral("Geen antwoord van Velmar");

struct Tool : ScriptedLink {
    QWidget owner;
    ModuleRegistry registry;
    // What the query told the pages, each with the number of frames written before it.
    QStringList events;
    StatusWindows query{link,
                        [this](bool classicView, StatusAsking& asking) {
                            return RunStatusQuery(link, registry, hooks(), classicView, asking);
                        },
                        &owner};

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
        h.showWbType = [at](const QString& caption) { at(QStringLiteral("wbType ") + caption); };
        return h;
    }

    void answer(Bytes values, int systemStatus = 0) { port.queueReply(ReplyFrame(std::move(values), systemStatus)); }
    void press(Qt::KeyboardModifiers keys = Qt::NoModifier) { query.cmdStatus_MouseDown(Qt::LeftButton, keys); }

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

const Frames kClassicFrames{{1, 2},    {1, 10},   {1, 3, 31}, {1, 3, 1}, {1, 3, 127}, {1, 3, 0},
                            {1, 3, 2}, {1, 3, 4}, {1, 3, 3},  {1, 3, 6}, {}};

// Replies to kClassicFrames, in order: protocol 3.10, a Wb-E 1.01 A with licence 0, a
// capacity of 87, DIP value 5, track modules at 0 and 5 (5 a Nebo-r in Fault),
// accessory power modules at 1 and 4.
const std::vector<Bytes> kClassicReplies{
    {1, 2, 25, 0},       {1, 10, 1, 8, 9},    {1, 3, 31, 0},       {1, 3, 16, 87}, {}, {1, 3, 5},
    {1, 3, 33, 2, 0, 0}, {1, 3, 64, 2, 0, 0}, {1, 3, 48, 2, 0, 0}, {1, 3, 98, 1},  {}};

} // namespace

class StatusRepliesTest : public QObject {
    Q_OBJECT
private slots:
    void classicStepWithoutAnswer_data()
    {
        QTest::addColumn<int>("silentStep"); // index into kClassicFrames; -1: all answered
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QList<int>>("kvTypes05");
        QTest::addColumn<QList<int>>("fzPresent14");

        const QStringList all{"txtCap=87",         "txtDIP(0)=Off",
                              "txtDIP(1)=On",      "txtDIP(2)=Off",
                              "txtDIP(3)=On",      "txtKvstatus(0)=OK",
                              "txtKvtype(0)=Kv-E", "txtKvstatus(5)=Fault",
                              "txtKvtype(5)=KvRd", "txtKvstatus(1)=Not found",
                              "txtKvtype(1)=N.A.", "txtFzstatus(0)=Not found",
                              "txtFzstatus(1)=OK", "txtFzstatus(4)=OK"};
        auto with = [&](QStringList changes) {
            QStringList fields = all;
            for (const QString& change : changes) {
                const QString name = change.section(QLatin1Char('='), 0, 0) + QLatin1Char('=');
                for (QString& field : fields) {
                    if (field.startsWith(name))
                        field = change;
                }
            }
            return fields;
        };

        QTest::newRow("all answered") << -1 << all << QList<int>{1, 2} << QList<int>{1, 1};
        QTest::newRow("capacity lost") << 3 << with({"txtCap=Unknown"}) << QList<int>{1, 2} << QList<int>{1, 1};
        QTest::newRow("probe lost") << 4 << all << QList<int>{1, 2} << QList<int>{1, 1};
        QTest::newRow("DIP lost") << 5 << with({"txtDIP(0)=", "txtDIP(1)=", "txtDIP(2)=", "txtDIP(3)="})
                                  << QList<int>{1, 2} << QList<int>{1, 1};
        // No status reads "Active", so every type is "N.A." and no track module is registered.
        QTest::newRow("presence lost") << 6
                                       << with({"txtKvstatus(0)=Unknown", "txtKvtype(0)=N.A.", "txtKvstatus(5)=Unknown",
                                                "txtKvtype(5)=N.A.", "txtKvstatus(1)=Unknown"})
                                       << QList<int>{-1, -1} << QList<int>{1, 1};
        QTest::newRow("types lost") << 7
                                    << with({"txtKvtype(0)=Unknown", "txtKvtype(5)=Unknown", "txtKvtype(1)=Unknown"})
                                    << QList<int>{-1, -1} << QList<int>{1, 1};
        QTest::newRow("states lost") << 8 << with({"txtKvstatus(0)=Active", "txtKvstatus(5)=Active"})
                                     << QList<int>{1, 2} << QList<int>{1, 1};
        QTest::newRow("power modules lost")
            << 9 << with({"txtFzstatus(0)=Unknown", "txtFzstatus(1)=Unknown", "txtFzstatus(4)=Unknown"})
            << QList<int>{1, 2} << QList<int>{-1, -1};
    }

    // Every classic step stands alone: a lost answer shows the no-answer message once,
    // leaves that step's fields at their reset texts and the query goes on.
    void classicStepWithoutAnswer()
    {
        QFETCH(int, silentStep);
        QFETCH(QStringList, fields);
        QFETCH(QList<int>, kvTypes05);
        QFETCH(QList<int>, fzPresent14);

        Tool tool;
        // The query forgets what an earlier one found.
        tool.fillRegistry();
        for (std::size_t step = 0; step < kClassicReplies.size(); ++step) {
            if (static_cast<int>(step) == silentStep)
                tool.port.queueSilence();
            else
                tool.answer(kClassicReplies[step]);
        }
        tool.press();

        QCOMPARE(tool.frames(), kClassicFrames);
        QCOMPARE(tool.messages.texts(), silentStep < 0 ? QStringList{} : QStringList{kNoAnswer});
        QVERIFY(tool.query.classicWindow());
        QVERIFY(!tool.query.newerWindow());
        const QWidget* window = tool.query.classicWindow();
        QCOMPARE(BoxTexts(window, fields), fields);
        QCOMPARE(BoxTexts(window, {"txtSystem", "txtProtVer", "txtSysVer", "txtLicense"}),
                 (QStringList{"txtSystem=OK", "txtProtVer=3.10", "txtSysVer=Wb-E1.01 A", "txtLicense=0"}));
        QCOMPARE(tool.kvTypes({0, 5}), kvTypes05);
        QCOMPARE(tool.kvTypes({1, 15}), (QList<int>{-1, -1}));
        QCOMPARE(tool.fzPresent({1, 4}), fzPresent14);
        QCOMPARE(tool.fzPresent({0, 7}), (QList<int>{-1, -1}));
        // The interface page learns the model after the opening exchanges; the track list
        // is rebuilt before the power modules are asked, the power list right after.
        QCOMPARE(tool.events, (QStringList{"wbType Wb-E@3", "wbFrames 000@3", "kvList classic@9", "fzList@10"}));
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
        for (std::size_t step = 4; step < kClassicReplies.size(); ++step)
            tool.answer(kClassicReplies[step]);
        tool.press();

        Frames expected{{1, 2}, {}, {}, {}};
        expected.insert(expected.end(), kClassicFrames.begin() + 1, kClassicFrames.end());
        QCOMPARE(tool.frames(), expected);
        QVERIFY(tool.messages.shown().isEmpty());
        QCOMPARE(BoxTexts(tool.query.classicWindow(), {"txtSystem", "txtProtVer", "txtSysVer", "txtLicense", "txtCap"}),
                 (QStringList{"txtSystem=Fault", "txtProtVer=3.10", "txtSysVer=Wb-L 1.01 A", "txtLicense=12",
                              "txtCap=Unknown"}));
        QCOMPARE(tool.events.first(), QStringLiteral("wbType Wb-L@6"));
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
        for (std::size_t step = 3; step < kClassicReplies.size(); ++step)
            tool.answer(kClassicReplies[step]);
        tool.press();

        const Frames frames = tool.frames();
        QCOMPARE(frames.size(), std::size_t{1 + 40 + 10});
        QCOMPARE(std::count(frames.begin() + 1, frames.begin() + 41, Bytes{}), 40);
        QCOMPARE(frames[41], (Bytes{1, 10}));
        QCOMPARE(tool.messages.texts(), QStringList(40, kNoAnswer));
        QVERIFY(tool.query.classicWindow());
        // The "type" reply to the protocol question came too late to be taken.
        QCOMPARE(BoxTexts(tool.query.classicWindow(), {"txtProtVer", "txtSysVer"}),
                 (QStringList{"txtProtVer=Unknown", "txtSysVer=Unknown"}));
        QCOMPARE(tool.events.mid(0, 2), (QStringList{"wbType Unknown@43", "wbFrames 111@43"}));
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
        tool.answer({1, 2, 25, 1});
        tool.answer({1, 10, 2, 0, 0}); // Wb-L, system version 0
        tool.answer({1, 3, 31, 5});
        const std::map<int, Bytes> modules{
            {32, {1, 11, 32, 9, 25, 2}},  // KvAx ...
            {0, {1, 11, 0, 8, 25, 2}},    // ... whose secondary part reports type 0
            {33, {1, 11, 34, 8, 25, 2}},  // the answer of another module
            {34, {1, 11, 34, 8, 0, 0}},   // Kv-E without a version
            {35, {1, 11, 35, 1, 25, 1}},  // KvAx type bits but not present
            {36, {1, 11, 36, 41, 25, 1}}, // KvAx in Fault ...
            {4, {1, 11, 4, 25, 25, 3}},   // ... whose secondary part is idle
            {38, {1, 11, 38, 14, 8, 9}},  // unknown type
            {64, {1, 11, 64, 40, 16, 3}}, // Hold
            {65, {1, 11, 65, 24, 0, 0}},  // idle, no version
            {66, {1, 11, 64, 8, 16, 3}},  // wrong selector
            {96, {1, 11, 96, 40, 8, 8}},  // a Gy module has no fault bit
            {97, {1, 11, 97, 56, 8, 8}},
        };
        std::vector<int> selectors;
        for (int i = 0; i < 16; ++i) {
            selectors.push_back(32 + i);
            if (i == 0 || i == 4)
                selectors.push_back(i);
        }
        for (int s = 64; s < 72; ++s)
            selectors.push_back(s);
        for (int s = 96; s < 112; ++s)
            selectors.push_back(s);
        for (int s : selectors) {
            const auto found = modules.find(s);
            tool.answer(found != modules.end() ? found->second : Bytes{1, 11, static_cast<std::uint8_t>(s), 0, 0, 0});
        }
        tool.answer({});
        tool.press();

        Frames expected{{1, 2}, {1, 10}, {1, 3, 31}};
        for (int s : selectors)
            expected.push_back({1, 11, static_cast<std::uint8_t>(s)});
        expected.push_back({});
        QCOMPARE(tool.frames(), expected);
        QCOMPARE(expected.size(), std::size_t{3 + 41 + 2});
        QVERIFY(tool.messages.shown().isEmpty());
        QVERIFY(!tool.query.classicWindow());

        const QStringList fields{
            "txtSystem=OK",
            "txtProtVer=3.10 A",
            "txtSysVer=Wb-L 0.00",
            "txtLicense=5",
            "txtKvtype(0)=KvAx",
            "txtKvstatus(0)=Active",
            "txtKvversion(0)=3.10 B",
            "txtKvstatus(16)=Error",
            "txtKvversion(16)=-",
            "txtKvtype(1)=-",
            "txtKvstatus(1)=-",
            "txtKvversion(1)=-",
            "txtKvtype(2)=Kv-E",
            "txtKvstatus(2)=Active",
            "txtKvversion(2)=Unknown",
            "txtKvtype(3)=-",
            "txtKvstatus(3)=Not Found",
            "txtKvversion(3)=-",
            "txtKvstatus(19)=-",
            "txtKvtype(4)=KvAx",
            "txtKvstatus(4)=Fault",
            "txtKvversion(4)=3.10 A",
            "txtKvstatus(20)=Idle",
            "txtKvversion(20)=3.10 C",
            "txtKvtype(5)=-",
            "txtKvstatus(5)=Not Found",
            "txtKvstatus(21)=-",
            "txtKvtype(6)=Unknown",
            "txtKvstatus(6)=Active",
            "txtKvversion(6)=1.01 A",
            "txtFzstatus(0)=Hold",
            "txtFzver(0)=2.00 C",
            "txtFzstatus(1)=Idle",
            "txtFzver(1)=Unknown",
            "txtFzstatus(2)=-",
            "txtFzver(2)=-",
            "txtFzstatus(3)=Not Found",
            "txtFzver(3)=-",
            "txtGystatus(0)=Active",
            "txtGyver(0)=1.01",
            "txtGystatus(1)=Idle",
            "txtGyver(1)=1.01",
            "txtGystatus(2)=Not Found",
            "txtGyver(2)=-",
        };
        QCOMPARE(BoxTexts(tool.query.newerWindow(), fields), fields);

        QCOMPARE(tool.kvTypes({0, 16, 1, 2, 3, 4, 20, 5, 6}), (QList<int>{3, -1, -1, 1, -1, 3, 3, -1, 0}));
        QCOMPARE(tool.fzPresent({0, 1, 2, 3}), (QList<int>{1, 1, -1, -1}));
        // Track list after the 18 track frames (3 + 16 + 2 secondary), power list after 8 more.
        QCOMPARE(tool.events, (QStringList{"wbType Wb-L@3", "wbFrames 110@3", "kvList newer@21", "fzList@29"}));
    }

    void firstExchangeWithoutAnswerChangesNothing()
    {
        Tool tool;
        tool.fillRegistry();
        tool.port.queueSilence();
        tool.press();

        QCOMPARE(tool.frames(), (Frames{{1, 2}}));
        QCOMPARE(tool.messages.texts(), QStringList{kNoAnswer});
        QVERIFY(tool.events.isEmpty());
        QVERIFY(!tool.query.classicWindow());
        QVERIFY(!tool.query.newerWindow());
        QCOMPARE(tool.kvTypes({0, 15, 31}), (QList<int>{2, 2, 2}));
        QCOMPARE(tool.fzPresent({0, 7}), (QList<int>{1, 1}));
    }
};

QTEST_MAIN(StatusRepliesTest)
#include "status_replies_test.moc"
