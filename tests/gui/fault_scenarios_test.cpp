// Line faults from the simulator's fault switches: each gives the behaviour the user
// is told about (or none, when the reply is still good), and the tool stays usable.
#include "frames.h"
#include "tool_fixture.h"

#include "link/link.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

using velmar::sim::FaultSwitches;

using Fault = std::function<void(FaultSwitches&)>;
Q_DECLARE_METATYPE(Fault)

namespace {

const QString kNoAnswer = QStringLiteral("Geen antwoord van Velmar");

// "WbL-Options" with "Ret.Report" ticked: opening empty frame, 1 5 2, closing empty frame.
void writeOptions(ToolFixture& tool)
{
    tool.find<QCheckBox>(QStringLiteral("chkWbLoptions(1)"))->setChecked(true);
    tool.click(QStringLiteral("cmdOptions"));
}

} // namespace

class FaultScenariosTest : public QObject {
    Q_OBJECT
private slots:
    void faultsOnOneExchange_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<Frames>("frames"); // what the system heard and acted on
        const Frames whole{{}, {1, 5, 2}, {}};
        QTest::newRow("stray bytes before the header")
            << Fault([](FaultSwitches& f) { f.strayByteReplies = 3; }) << QStringList{} << whole;
        QTest::newRow("replies split with short pauses") << Fault([](FaultSwitches& f) {
            f.splitReplies = 3;
            f.splitPieces = 3;
            f.splitPauseSeconds = 0.4;
        }) << QStringList{} << whole;
        QTest::newRow("a second header restarts the reply")
            << Fault([](FaultSwitches& f) { f.restartReplies = 3; }) << QStringList{} << whole;
        QTest::newRow("silence: the opening frame fails, nothing more is sent")
            << Fault([](FaultSwitches& f) { f.silentFrames = 1; }) << QStringList{kNoAnswer} << Frames{{}};
        QTest::newRow("bad check on the opening reply")
            << Fault([](FaultSwitches& f) { f.badCheckReplies = 1; }) << QStringList{kNoAnswer} << Frames{{}};
        QTest::newRow("a reply that arrives after the time-out") << Fault([](FaultSwitches& f) {
            f.splitReplies = 1;
            f.splitPauseSeconds = 2.5;
        }) << QStringList{kNoAnswer} << Frames{{}};
    }
    void faultsOnOneExchange()
    {
        QFETCH(Fault, fault);
        QFETCH(QStringList, messages);
        QFETCH(Frames, frames);
        ToolFixture tool;
        tool.selectPort();
        tool.system().faults().wireTime = true;
        fault(tool.system().faults());
        writeOptions(tool);
        QCOMPARE(tool.messages().texts(), messages);
        QCOMPARE(tool.frames(), frames);
        QCOMPARE(tool.window().link().Timer1().isActive(), messages.isEmpty());

        // Whatever happened, the next command goes through whole.
        tool.system().faults() = FaultSwitches{};
        tool.messages().clear();
        tool.clearFrames();
        writeOptions(tool);
        QVERIFY(tool.messages().texts().isEmpty());
        QCOMPARE(tool.frames(), (Frames{{}, {1, 5, 2}, {}}));
    }

    void faultySystemQueriedAndCheckedStaysUsable()
    {
        ToolFixture tool(QStringLiteral("systems/faulty.json"));
        tool.selectPort();
        tool.system().faults().wireTime = true;
        tool.pressStatus();
        // The line faults at the start are all recoverable: the query itself sees no failure.
        QVERIFY(tool.messages().texts().isEmpty());
        QVERIFY(tool.find(QStringLiteral("dlgVelmarStatusAx")));
        QVERIFY(tool.window().registry().kindOf(velmar::ModuleRef::track(0)) == velmar::kKvE);

        // The master/slave check meets the silent Kv-E: it names the module and stops.
        auto* modules = tool.find<QComboBox>(QStringLiteral("cboKv"));
        const int all = modules->findText(QStringLiteral("All_Kvxx"));
        modules->setCurrentIndex(all);
        emit modules->activated(all);
        tool.click(QStringLiteral("cmdMS(1)"));
        QCOMPARE(tool.messages().texts().size(), 1);
        QVERIFY(tool.messages().texts().front().startsWith(QStringLiteral("No answer from module ")));

        tool.messages().clear();
        tool.clearFrames();
        writeOptions(tool);
        QVERIFY(tool.messages().texts().isEmpty());
        QCOMPARE(tool.frames(), (Frames{{}, {1, 5, 2}, {}}));
    }
};

QTEST_MAIN(FaultScenariosTest)
#include "fault_scenarios_test.moc"
