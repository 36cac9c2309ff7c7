/*
 * Tests the pure steps of the track master/slave check. They cover choosing the recorded modules
 * to ask, labelling each one, and turning each master/slave or clock answer into a CR LF-ended
 * report line. JudgeMasters then appends a verdict to that report from the count of masters; in
 * the rows, only exactly one master offers the clock pass. IsModuleAnswer decides whether a reply
 * is the asked module's answer, and AnswerValue reads its value.
 */
#include "modules/track/master_slave_report.h"

#include <QTest>

using namespace velmar;

Q_DECLARE_METATYPE(velmar::MessageIcon)
Q_DECLARE_METATYPE(velmar::MessageButtons)

class TrackMasterSlaveReportTest : public QObject {
    Q_OBJECT
private slots:
    void modulesAsked();
    void label_data();
    void label();
    void masterSlaveLine_data();
    void masterSlaveLine();
    void clockLine_data();
    void clockLine();
    void verdict_data();
    void verdict();
    void answerTest_data();
    void answerTest();
};

// Only Kv-E and KvAx entries are asked, so the Nebo-r and unknown kinds drop out. The expected
// list puts primaries before secondaries, each in ascending module order.
void TrackMasterSlaveReportTest::modulesAsked()
{
    ModuleRegistry registry;
    registry.resetForNewerQuery();
    registry.recordTrackKind(ModuleRef::track(0), kKvE);
    registry.recordTrackKind(ModuleRef::track(3), kKvAx);
    registry.recordTrackKind(ModuleRef::track(5), kNeboR);
    registry.recordTrackKind(ModuleRef::track(6), kKvUnknown);
    registry.recordTrackKind(ModuleRef::track(3, 1), kKvAx);
    registry.recordTrackKind(ModuleRef::track(9, 1), kKvE); // left there by an earlier query: still asked
    registry.recordTrackKind(ModuleRef::track(0, 2), kKvE); // no module of the buses: never asked
    QCOMPARE(MasterSlaveModules(registry), (std::vector<ModuleRef>{ModuleRef::track(0), ModuleRef::track(3),
                                                                   ModuleRef::track(3, 1), ModuleRef::track(9, 1)}));
}

// Track index 16 and up names the secondary part of module index−16, so 19 is 3.1 and 31 is 15.1.
// KvAx labels carry two spaces and the part number, while Kv-E labels show the bare index.
void TrackMasterSlaveReportTest::label_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("label");
    QTest::newRow("Kv-E 5") << 5 << int{kKvE} << "Kv-E 5";
    QTest::newRow("Kv-E 12") << 12 << int{kKvE} << "Kv-E 12";
    QTest::newRow("KvAx primary") << 3 << int{kKvAx} << "KvAx  3.0";
    QTest::newRow("KvAx secondary") << 19 << int{kKvAx} << "KvAx  3.1";
    QTest::newRow("KvAx 15 secondary") << 31 << int{kKvAx} << "KvAx  15.1";
}

void TrackMasterSlaveReportTest::label()
{
    QFETCH(int, index);
    QFETCH(int, type);
    ModuleRegistry registry;
    const ModuleRef module = ModuleRef::fromTrackIndex(index).value();
    // The label depends on the kind recorded for the module, so the kind is recorded first.
    registry.recordTrackKind(module, static_cast<KvType>(type));
    QTEST(ModuleLabel(module, registry), "label");
}

// Only 1 (master) and 2 (slave) are named; any other answer, 0 included, becomes an error line
// with the raw number.
void TrackMasterSlaveReportTest::masterSlaveLine_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("line");
    QTest::newRow("master") << 1 << "Kv-E 0 is master\r\n";
    QTest::newRow("slave") << 2 << "Kv-E 0 is slave\r\n";
    QTest::newRow("auto is an error") << 0 << "Kv-E 0 returns error: 0\r\n";
    QTest::newRow("nonsense") << 127 << "Kv-E 0 returns error: 127\r\n";
}

void TrackMasterSlaveReportTest::masterSlaveLine()
{
    QFETCH(int, answer);
    QTEST(MasterSlaveLine(QStringLiteral("Kv-E 0"), answer), "line");
}

// Codes 0, 1, 2 and 4 are named, while 3 and 5, lying between them, fall to the raw status text.
void TrackMasterSlaveReportTest::clockLine_data()
{
    QTest::addColumn<int>("answer"); // -1: silent
    QTest::addColumn<QString>("line");
    QTest::newRow("ok") << 0 << "KvAx  3.1 Clock OK\r\n";
    QTest::newRow("no clock") << 1 << "KvAx  3.1 No Clock\r\n";
    QTest::newRow("bad") << 2 << "KvAx  3.1 Bad Clock\r\n";
    QTest::newRow("degraded") << 4 << "KvAx  3.1 Degraded Clock\r\n";
    QTest::newRow("3") << 3 << "KvAx  3.1 returns status: 3\r\n";
    QTest::newRow("5") << 5 << "KvAx  3.1 returns status: 5\r\n";
    QTest::newRow("silent") << -1 << "KvAx  3.1 does not return Sync info\r\n";
}

void TrackMasterSlaveReportTest::clockLine()
{
    QFETCH(int, answer);
    // The -1 row becomes an empty optional, which is how a module that never answered reaches
    // ClockLine.
    const std::optional<int> given = answer < 0 ? std::nullopt : std::optional<int>(answer);
    QTEST(ClockLine(QStringLiteral("KvAx  3.1"), given), "line");
}

// Zero masters and two or more are both critical with only Ok. Exactly one master gives no icon, a
// Yes/No question about clock quality, and the clock pass. Each message follows the report after a
// CR LF.
void TrackMasterSlaveReportTest::verdict_data()
{
    QTest::addColumn<int>("masters");
    QTest::addColumn<QString>("text");
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<bool>("clockPass");
    const QString report = QStringLiteral("Kv-E 0 is slave\r\n");
    QTest::newRow("no master") << 0 << report + "\r\nYour system has no master!" << MessageIcon::Critical
                               << MessageButtons::Ok << false;
    QTest::newRow("two masters") << 2 << report + "\r\nYour system has multiple masters!" << MessageIcon::Critical
                                 << MessageButtons::Ok << false;
    QTest::newRow("five masters") << 5 << report + "\r\nYour system has multiple masters!" << MessageIcon::Critical
                                  << MessageButtons::Ok << false;
    QTest::newRow("one master") << 1
                                << report + "\r\nYour master/slave settings are OK\r\n\r\n"
                                            "Do you want to verify Clock quality?"
                                << MessageIcon::None << MessageButtons::YesNo << true;
}

void TrackMasterSlaveReportTest::verdict()
{
    QFETCH(int, masters);
    const MasterSlaveVerdict verdict = JudgeMasters(QStringLiteral("Kv-E 0 is slave\r\n"), masters);
    QTEST(verdict.text, "text");
    QTEST(verdict.icon, "icon");
    QTEST(verdict.buttons, "buttons");
    QTEST(verdict.offersClockPass, "clockPass");
}

// Header 13 sets bits 3, 2 and 0. Its low three bits, 5, count the data values, so 12 or 14 (four
// or six values) are refused. Bit 3 must be set, as 5 alone shows, while higher bits such as those
// in 0x3D are ignored. The first value must be 0, and the address must be 35, used here for both
// index 3 and 19.
void TrackMasterSlaveReportTest::answerTest_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("header");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("parameter");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("answer") << 3 << 13 << 0 << 35 << 10 << 11 << true;
    QTest::newRow("header with status bits") << 3 << 0x3D << 0 << 35 << 10 << 11 << true;
    QTest::newRow("command 8") << 3 << 13 << 0 << 35 << 8 << 11 << true;
    QTest::newRow("command 15") << 3 << 13 << 0 << 35 << 15 << 11 << true;
    QTest::newRow("command 7") << 3 << 13 << 0 << 35 << 7 << 11 << false;
    QTest::newRow("command 16") << 3 << 13 << 0 << 35 << 16 << 11 << false;
    // A secondary part's answer must carry a command from 24 to 31, while a primary's must be 8 to
    // 15, so command 10 is refused when part 1 was asked.
    QTest::newRow("secondary 24") << 19 << 13 << 0 << 35 << 24 << 15 << true;
    QTest::newRow("secondary 31") << 19 << 13 << 0 << 35 << 31 << 15 << true;
    QTest::newRow("secondary 23") << 19 << 13 << 0 << 35 << 23 << 15 << false;
    QTest::newRow("secondary 32") << 19 << 13 << 0 << 35 << 32 << 15 << false;
    QTest::newRow("secondary asked, primary answers") << 19 << 13 << 0 << 35 << 10 << 15 << false;
    QTest::newRow("four data values") << 3 << 12 << 0 << 35 << 10 << 11 << false;
    QTest::newRow("six data values") << 3 << 14 << 0 << 35 << 10 << 11 << false;
    QTest::newRow("header without bit 3") << 3 << 5 << 0 << 35 << 10 << 11 << false;
    QTest::newRow("first value not 0") << 3 << 13 << 1 << 35 << 10 << 11 << false;
    QTest::newRow("other module") << 3 << 13 << 0 << 36 << 10 << 11 << false;
    QTest::newRow("other question") << 3 << 13 << 0 << 35 << 10 << 15 << false;
    // The parameter must equal the question with bit 6 clear; 75 is 64+11, so it is refused.
    QTest::newRow("permanent flag set") << 3 << 13 << 0 << 35 << 10 << 75 << false;
}

void TrackMasterSlaveReportTest::answerTest()
{
    QFETCH(int, index);
    QFETCH(int, header);
    QFETCH(int, first);
    QFETCH(int, address);
    QFETCH(int, command);
    QFETCH(int, parameter);
    ReplyBytes reply{};
    reply[0] = static_cast<std::uint8_t>(header);
    reply[1] = static_cast<std::uint8_t>(first);
    reply[2] = static_cast<std::uint8_t>(address);
    reply[3] = static_cast<std::uint8_t>(command);
    reply[4] = static_cast<std::uint8_t>(parameter);
    // Byte 5 is 2 in every row, so AnswerValue is checked on refused replies too: it reads that
    // byte without judging the reply.
    reply[5] = 2;
    // The question is always 11 for the primary-part rows and 15 for the secondary ones.
    const auto asked = static_cast<std::uint8_t>(index == 19 ? 15 : 11);
    QTEST(IsModuleAnswer(reply, ModuleRef::fromTrackIndex(index).value(), asked), "accepted");
    QCOMPARE(AnswerValue(reply), std::uint8_t{2});
}

// No Qt application object is created; these helpers run without one.
QTEST_APPLESS_MAIN(TrackMasterSlaveReportTest)
#include "track_master_slave_report_test.moc"
