// The master/slave check behind "Check MS mode": the modules asked, the verdicts, the
// clock pass, and modules that stay silent.
#include "frames.h"
#include "tool_fixture.h"

#include "core/system_file.h"
#include "link/link.h"
#include "modules/track/kv_setting_access.h"
#include "modules/track/master_slave_check.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>

using namespace velmar;

namespace {

// Builds a system description as JSON text. The caller's module objects are spliced into the
// trackModules array, and the closing brace of the whole object comes from whichever branch the
// ternary takes. For example, systemWith("{...}", true) yields {"interface": {...},
// "trackModules": [{...}], "faults": {"wireTime": true}}.
QByteArray systemWith(const char* trackModules, bool wireTime = false)
{
    // The raw string stops just after the opening bracket, so trackModules must already be a
    // comma-separated list of module objects, with no surrounding brackets.
    return QByteArray(R"({"interface": {"model": "Wb-L"}, "trackModules": [)") + trackModules + "]" +
           (wireTime ? R"(, "faults": {"wireTime": true}})" : "}");
}

// Selects the combo entry whose item data equals code, then emits activated by hand. Qt emits
// activated only for user choices, not for setCurrentIndex, and the page reacts to activated.
void pick(QWidget& window, int code)
{
    auto* combo = window.findChild<QComboBox*>(QStringLiteral("cboKv"));
    const int index = combo->findData(code);
    // If no entry carries this code, QVERIFY records the failure and returns from pick, not from
    // the calling test.
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Leaves a fixture with a port chosen and All_Kvxx (code -1) selected. Status comes first because
// its rebuild of the module list selects the first module. Picking afterwards keeps -1. Frames and
// messages are then cleared, so the caller's checks see only what its own click produces.
std::unique_ptr<ToolFixture> allKvxxSelected(std::unique_ptr<ToolFixture> tool)
{
    tool->selectPort();
    tool->pressStatus();
    pick(tool->window(), -1);
    tool->clearFrames();
    tool->messages().clear();
    return tool;
}

// Builds the frames the check is expected to send, each as {0, address, command, parameter}. For
// example, {{32, 8}} with parameter 11 gives the single frame {0, 32, 8, 11}.
Frames queries(std::initializer_list<std::pair<int, int>> addressAndCommand, std::uint8_t parameter)
{
    Frames frames;
    for (const auto& [address, command] : addressAndCommand)
        frames.push_back({0, static_cast<std::uint8_t>(address), static_cast<std::uint8_t>(command), parameter});
    return frames;
}

// demo.json's Kv-E and KvAx parts, in the order they are asked: by index, so the
// secondary part 19 of KvAx 3 comes after Kv-E 9.
Frames demoQueries(std::uint8_t parameter)
{
    // Kv-E 0, KvAx 3 and Kv-E 9 go out as address bytes 32, 35 and 41 with command 8. Part 19
    // reuses KvAx 3's address 35 but with command 24.
    return queries({{32, 8}, {35, 8}, {41, 8}, {35, 24}}, parameter);
}

const QString kDemoReport = QStringLiteral("Kv-E 0 is master\r\nKvAx  3.0 is slave\r\nKv-E 9 is slave\r\n"
                                           "KvAx  3.1 is slave\r\n");

// Answers Yes to the clock question and silences one module right then, so that it
// answers the first pass but not the clock pass.
class SilencingMessages final : public MessageBoxes {
public:
    // Holds a reference to the simulated system, so the system must outlive this object. index_ is
    // the position in state().track whose answers are silenced.
    SilencingMessages(sim::VelmarSystem& system, int index) : system_(system), index_(index) {}

    // Every text is recorded. Boxes without Yes/No buttons get Ok. The Yes/No box is the clock
    // question, so silencing the module here falls between the first pass and the clock pass.
    MessageAnswer show(const QString& text, MessageIcon, MessageButtons buttons, const QString&) override
    {
        texts << text;
        if (buttons != MessageButtons::YesNo)
            return MessageAnswer::Ok;
        // With index 3 this silences the KvAx at address 3 in silentInClockPass. From then on it
        // stops answering, while the others keep answering.
        system_.state().track[static_cast<std::size_t>(index_)].answers.silent = true;
        return MessageAnswer::Yes;
    }

    // Public, so the test can read every shown text in order.
    QStringList texts;

private:
    sim::VelmarSystem& system_;
    int index_;
};

} // namespace

// QTEST_MAIN runs these slots in declaration order. Each slot with a matching _data slot runs once
// per row added there.
class TrackMasterSlaveTest : public QObject {
    Q_OBJECT
private slots:
    void oneMasterThenClockPass_data();
    void oneMasterThenClockPass();
    void clockQuestionDeclined();
    void verdictWithoutClockPass_data();
    void verdictWithoutClockPass();
    void everyClockAnswer();
    void silentInFirstPass();
    void silentInClockPass();
    void portClosed();
    void linkFailure();
};

// Both buttons run the same check while All_Kvxx is chosen. The Set button then asks the modules
// but sends nothing through the setting command.
void TrackMasterSlaveTest::oneMasterThenClockPass_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Check MS mode") << "cmdMS(1)";
    QTest::newRow("Set MS-mode while All_Kvxx") << "cmdMS(0)";
}

// Against the default demo system, the check reports one master, asks the clock question, and
// after Yes asks every Kv part again for its clock.
void TrackMasterSlaveTest::oneMasterThenClockPass()
{
    QFETCH(QString, button);
    auto tool = allKvxxSelected(std::make_unique<ToolFixture>());
    // The single scripted answer goes to the Yes/No clock question; the final clock report only
    // needs Ok.
    tool->messages().script({MessageAnswer::Yes});

    tool->click(button);

    const auto& shown = tool->messages().shown();
    // Exactly two boxes appear: the master/slave report ending in the question, and the clock
    // report.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].text, kDemoReport + QStringLiteral("\r\nYour master/slave settings are OK\r\n\r\n"
                                                         "Do you want to verify Clock quality?"));
    QCOMPARE(shown[0].icon, MessageIcon::None);
    QCOMPARE(shown[0].buttons, MessageButtons::YesNo);
    // The clock report keeps the same part order as the first pass. It gives one verdict per part,
    // taken from demo.json's clock values.
    QCOMPARE(shown[1].text, QStringLiteral("Kv-E 0 Clock OK\r\nKvAx  3.0 Degraded Clock\r\nKv-E 9 No Clock\r\n"
                                           "KvAx  3.1 Clock OK\r\n"));
    QCOMPARE(shown[1].icon, MessageIcon::None);
    QCOMPARE(shown[1].buttons, MessageButtons::Ok);
    // Nebo-r 5 and the unknown module 6 are not asked; nothing goes through the setting command.
    Frames expected = demoQueries(11);
    const Frames clock = demoQueries(15);
    expected.insert(expected.end(), clock.begin(), clock.end());
    QCOMPARE(tool->commandFrames(), expected);
}

void TrackMasterSlaveTest::clockQuestionDeclined()
{
    auto tool = allKvxxSelected(std::make_unique<ToolFixture>());
    tool->messages().script({MessageAnswer::No});

    tool->click(QStringLiteral("cmdMS(1)"));

    // Answering No ends the check after the first box, so no frame with parameter 15 is sent.
    QCOMPARE(tool->messages().shown().size(), 1);
    QCOMPARE(tool->commandFrames(), demoQueries(11));
    // The closing empty frame of the first pass is the last exchange.
    QVERIFY(tool->frames().back().empty());
}

// Each row ends in a single Critical box and no clock question. Parts that answer with an error
// are listed with their code and do not count as masters. In "two masters", the master is the
// secondary part 4.1 of a KvAx whose primary is a slave.
void TrackMasterSlaveTest::verdictWithoutClockPass_data()
{
    QTest::addColumn<QByteArray>("system");
    QTest::addColumn<QString>("text");

    // The Nebo-r set to master is never asked, so the verdict is still no master.
    QTest::newRow("no master") << systemWith(R"(
        {"address": 0, "type": "Kv-E", "settings": {"masterSlave": "slave"}},
        {"address": 3, "type": "KvAx", "settings": {"masterSlave": "slave"}},
        {"address": 5, "type": "Nebo-r", "settings": {"masterSlave": "master"}})")
                               << "Kv-E 0 is slave\r\nKvAx  3.0 is slave\r\n\r\nYour system has no master!";
    QTest::newRow("an error is no master") << systemWith(R"(
        {"address": 1, "type": "Kv-E", "settings": {"masterSlave": "auto"}},
        {"address": 2, "type": "Kv-E", "settings": {"masterSlave": 7}})")
                                           << "Kv-E 1 returns error: 0\r\nKv-E 2 returns error: 7\r\n"
                                              "\r\nYour system has no master!";
    QTest::newRow("two masters") << systemWith(R"(
        {"address": 0, "type": "Kv-E", "settings": {"masterSlave": "master"}},
        {"address": 4, "type": "KvAx", "settings": {"masterSlave": "slave"},
         "secondary": {"settings": {"masterSlave": "master"}}})")
                                 << "Kv-E 0 is master\r\nKvAx  4.0 is slave\r\nKvAx  4.1 is master\r\n"
                                    "\r\nYour system has multiple masters!";
    QTest::newRow("no modules to ask") << systemWith(R"(
        {"address": 5, "type": "Nebo-r"}, {"address": 0, "type": "Kv-E", "settings": {"masterSlave": "slave"}})")
                                       << "Kv-E 0 is slave\r\n\r\nYour system has no master!";
}

// Runs each verdict row on its own system description and checks that only the first pass took
// place.
void TrackMasterSlaveTest::verdictWithoutClockPass()
{
    QFETCH(QByteArray, system);
    auto tool = allKvxxSelected(ToolFixture::fromJson(system));

    tool->click(QStringLiteral("cmdMS(1)"));

    QCOMPARE(tool->messages().shown().size(), 1);
    const auto& verdict = tool->messages().shown().first();
    QTEST(verdict.text, "text");
    QCOMPARE(verdict.icon, MessageIcon::Critical);
    QCOMPARE(verdict.buttons, MessageButtons::Ok);
    // Byte 3 is the parameter byte in the layout queries builds. Seeing 11 on every frame shows
    // that no clock-pass frame with 15 went out.
    for (const auto& frame : tool->commandFrames())
        QCOMPARE(int{frame.at(3)}, 11);
}

// Named clock states map to Clock OK, No Clock, Bad Clock and Degraded Clock. The raw numbers 3
// and 127 match none of them and are reported as "returns status: N".
void TrackMasterSlaveTest::everyClockAnswer()
{
    auto tool = allKvxxSelected(ToolFixture::fromJson(systemWith(R"(
        {"address": 0, "type": "Kv-E", "clock": "ok", "settings": {"masterSlave": "master"}},
        {"address": 1, "type": "Kv-E", "clock": "no clock", "settings": {"masterSlave": "slave"}},
        {"address": 2, "type": "Kv-E", "clock": "bad", "settings": {"masterSlave": "slave"}},
        {"address": 4, "type": "Kv-E", "clock": "degraded", "settings": {"masterSlave": "slave"}},
        {"address": 7, "type": "KvAx", "clock": 3, "settings": {"masterSlave": "slave"},
         "secondary": {"clock": 127, "settings": {"masterSlave": "slave"}}})")));
    tool->messages().script({MessageAnswer::Yes});

    tool->click(QStringLiteral("cmdMS(1)"));

    QCOMPARE(tool->messages().shown().size(), 2);
    QCOMPARE(tool->messages().shown().at(1).text,
             QStringLiteral("Kv-E 0 Clock OK\r\nKv-E 1 No Clock\r\nKv-E 2 Bad Clock\r\nKv-E 4 Degraded Clock\r\n"
                            "KvAx  7.0 returns status: 3\r\nKvAx  7.1 returns status: 127\r\n"));
}

// Parts are asked by index: 0, 3, 4, then the secondary parts 19 and 20. The silent part 19 stops
// the whole check with a plain box and no report, so part 20 is never reached.
void TrackMasterSlaveTest::silentInFirstPass()
{
    auto tool = allKvxxSelected(ToolFixture::fromJson(systemWith(R"(
        {"address": 0, "type": "Kv-E", "settings": {"masterSlave": "master"}},
        {"address": 3, "type": "KvAx", "settings": {"masterSlave": "slave"}, "secondary": {"silent": true}},
        {"address": 4, "type": "KvAx", "settings": {"masterSlave": "slave"}, "secondary": {}})",
                                                                 true)));
    // Just before midnight: the wait still lasts its full two seconds.
    tool->clock().set(86399.0);
    // 86399 is one second short of 86400, the number of seconds in a day, so the two-second wait
    // runs across the day boundary.
    const double start = tool->clock().now();

    tool->click(QStringLiteral("cmdMS(1)"));

    QCOMPARE(tool->messages().shown().size(), 1);
    const auto& box = tool->messages().shown().first();
    QCOMPARE(box.text, QStringLiteral("No answer from module 19"));
    QCOMPARE(box.icon, MessageIcon::None);
    QCOMPARE(box.buttons, MessageButtons::Ok);
    // The wait must be at least kKvAnswerWait and less than a tenth of a second longer. A wait
    // that reset or went negative at the day boundary would fail one of the two bounds.
    const double waited = tool->clock().now() - start;
    QVERIFY2(waited >= kKvAnswerWait, qPrintable(QString::number(waited)));
    QVERIFY(waited < kKvAnswerWait + 0.1);
    // The secondary part 20 of KvAx 4 is never asked.
    QCOMPARE(tool->commandFrames(), queries({{32, 8}, {35, 8}, {36, 8}, {35, 24}}, 11));
}

void TrackMasterSlaveTest::silentInClockPass()
{
    // Builds the system, clock, port and window by hand so that SilencingMessages, which changes
    // the system while a box is open, can be handed to MainWindow.
    sim::SystemDescription description;
    QString error;
    QVERIFY2(sim::ParseSystemDescription(systemWith(R"(
        {"address": 0, "type": "Kv-E", "clock": "ok", "settings": {"masterSlave": "master"}},
        {"address": 3, "type": "KvAx", "clock": "bad", "settings": {"masterSlave": "slave"}},
        {"address": 9, "type": "Kv-E", "clock": "degraded", "settings": {"masterSlave": "slave"}})",
                                                    true),
                                         QStringLiteral("inline"), description, error),
             qPrintable(error));
    // Locals are destroyed in reverse order, so the window goes first and the system it talks to
    // through the port goes last.
    sim::VelmarSystem system(std::move(description));
    FakeClock clock;
    LoopbackPort port(system, clock);
    SilencingMessages messages(system, 3);
    MainWindow window(port, clock, messages);
    // Same steps as the fixture's port selection and status press: choose port 0, emit activated,
    // then press Status.
    auto* ports = window.findChild<QComboBox*>(QStringLiteral("cboPort"));
    ports->setCurrentIndex(0);
    emit ports->activated(0);
    QTest::mousePress(window.findChild<QWidget*>(QStringLiteral("cmdStatus")), Qt::LeftButton);
    pick(window, -1);
    // Drops texts shown during setup, so the count below covers only the check.
    messages.texts.clear();

    window.findChild<QAbstractButton*>(QStringLiteral("cmdMS(1)"))->click();

    // The silenced KvAx answered the first pass, so the report and clock question still appear. In
    // the clock pass its line reads "does not return Sync info" and the check goes on to Kv-E 9,
    // unlike silentInFirstPass, where silence stops everything.
    QCOMPARE(messages.texts.size(), 2);
    QCOMPARE(messages.texts.at(1),
             QStringLiteral("Kv-E 0 Clock OK\r\nKvAx  3.0 does not return Sync info\r\nKv-E 9 Degraded Clock\r\n"));
}

// After Refresh no port is chosen, so the check only shows the exclamation box and sends no frame
// at all.
void TrackMasterSlaveTest::portClosed()
{
    auto tool = allKvxxSelected(std::make_unique<ToolFixture>());
    tool->click(QStringLiteral("cmdRefresh"));

    tool->click(QStringLiteral("cmdMS(1)"));

    QCOMPARE(tool->messages().texts(), QStringList{QStringLiteral("Selecteer communicatie poort")});
    QCOMPARE(tool->messages().shown().first().icon, MessageIcon::Exclamation);
    QVERIFY(tool->frames().empty());
}

// With one silent frame the opening exchange gets no answer. The user sees only the link error,
// and no command frame is sent.
void TrackMasterSlaveTest::linkFailure()
{
    auto tool = allKvxxSelected(std::make_unique<ToolFixture>());
    tool->system().faults().silentFrames = 1;

    tool->click(QStringLiteral("cmdMS(1)"));

    // The failed opening exchange ends the check without a report.
    QCOMPARE(tool->messages().texts(), QStringList{QStringLiteral("Geen antwoord van Velmar")});
    QVERIFY(tool->commandFrames().empty());
}

QTEST_MAIN(TrackMasterSlaveTest)
#include "track_master_slave_test.moc"
