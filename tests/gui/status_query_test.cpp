// "Status" on the real main window against the simulated systems: which window it
// fills with which texts, the exchanges it makes, the registry and the module lists
// it leaves behind, and the life of the two status windows.
#include "box_texts.h"
#include "frames.h"
#include "tool_fixture.h"

#include "link/link.h"
#include "status/windows/classic_status_window.h"
#include "status/windows/newer_status_window.h"
#include "status/windows/status_windows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace velmar;

// QTest::addColumn and QFETCH in viewChoice need these types known to the meta-type system.
Q_DECLARE_METATYPE(Qt::MouseButton)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

// The main window's holder of both status windows; the tests read a null getter result as "no such
// window".
StatusWindows& query(ToolFixture& tool)
{
    return tool.window().statusWindows();
}

// Each entry of a module list as "text=code", the selected one marked with "*".
QStringList entries(ToolFixture& tool, const char* comboName)
{
    // For a list holding "All" (data -1), selected, and " 0" (data 0), the result is {"*All=-1", "
    // 0=0"}; an empty list gives an empty result.
    const auto* combo = tool.find<QComboBox>(QLatin1String(comboName));
    QStringList result;
    for (int i = 0; i < combo->count(); ++i) {
        // The two-argument arg fills %1 and %2; the second call fills %3 with the entry's data.
        result << QStringLiteral("%1%2=%3")
                      .arg(i == combo->currentIndex() ? QStringLiteral("*") : QString(), combo->itemText(i))
                      .arg(combo->itemData(i).toInt());
    }
    return result;
}

// The registry's kind for each track index from 0 up to count; the tests expect -1 where nothing
// was found.
QList<int> kvTypes(ToolFixture& tool, int count)
{
    QList<int> types;
    for (int index = 0; index < count; ++index)
        types << tool.window().registry().kindOf(ModuleRef::fromTrackIndex(index).value());
    return types;
}

QList<int> fzPresent(ToolFixture& tool)
{
    // 1 present, -1 not.
    QList<int> present;
    // One entry per power address; the tests compare against eight entries.
    for (int address = 0; address < kPowerAddresses; ++address)
        present << (tool.window().registry().isPresent(ModuleRef::power(address)) ? 1 : -1);
    return present;
}

std::unique_ptr<ToolFixture> systemWithProtocol(int protocolVersion)
{
    // One Kv-E at track address 2 under an interface reporting the given protocol version;
    // viewChoice uses 3100 and 3101 to pick the view.
    return ToolFixture::fromJson(QStringLiteral(R"({"interface": {"protocolVersion": %1},
        "trackModules": [{"address": 2, "type": "Kv-E", "version": 3000}]})")
                                     .arg(protocolVersion)
                                     .toUtf8());
}

void expectEveryBox(const QWidget* window, const QString& arrayName, int count, const QString& text,
                    const QList<int>& except)
{
    // Every box "name(i)" below count, apart from the listed indexes, must hold text; a failing
    // QCOMPARE only returns from this helper, so the calling test is marked failed and runs on.
    for (int i = 0; i < count; ++i) {
        if (except.contains(i))
            continue;
        const QString name = QStringLiteral("%1(%2)").arg(arrayName).arg(i);
        QCOMPARE(BoxTexts(window, {name}), QStringList{name + QLatin1Char('=') + text});
    }
}

} // namespace

class StatusQueryTest : public QObject {
    Q_OBJECT
private slots:
    void classicSystem()
    {
        ToolFixture tool(QStringLiteral("systems/classic.json"));
        tool.selectPort();
        tool.pressStatus();

        // Ten queries and one trailing empty frame, eleven frames in all, the count viewChoice
        // expects for the classic view.
        QCOMPARE(tool.frames(), (Frames{{1, 2},
                                        {1, 10},
                                        {1, 3, 31},
                                        {1, 3, 1},
                                        {1, 3, 127},
                                        {1, 3, 0},
                                        {1, 3, 2},
                                        {1, 3, 4},
                                        {1, 3, 3},
                                        {1, 3, 6},
                                        {}}));
        QVERIFY(tool.messages().shown().isEmpty());
        // Only the classic window exists; it is shown and not modal, so the main window stays
        // usable.
        QVERIFY(!query(tool).newerWindow());
        ClassicStatusWindow* window = query(tool).classicWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());

        const QStringList fields{
            // "Stop" is ticked at start, so the system holds.
            "txtSystem=Hold",    "txtProtVer=3.10",   "txtSysVer=Wb-L 1.01", "txtLicense=7",
            "txtCap=55",         "txtDIP(0)=Off",     "txtDIP(1)=On",        "txtDIP(2)=Off",
            "txtDIP(3)=On",      "txtKvstatus(0)=OK", "txtKvtype(0)=Kv-E",   "txtKvstatus(2)=Fault",
            "txtKvtype(2)=Kv-E", "txtKvstatus(7)=OK", "txtKvtype(7)=KvRd",   "txtFzstatus(0)=OK",
        };
        // The same list names the boxes to read and gives the expected name=text pairs.
        QCOMPARE(BoxTexts(window, fields), fields);
        // Every other track slot of 16 reads "Not found" and "N.A.", and every other power slot of
        // 8 reads "Not found".
        expectEveryBox(window, QStringLiteral("txtKvstatus"), 16, QStringLiteral("Not found"), {0, 2, 7});
        expectEveryBox(window, QStringLiteral("txtKvtype"), 16, QStringLiteral("N.A."), {0, 2, 7});
        expectEveryBox(window, QStringLiteral("txtFzstatus"), 8, QStringLiteral("Not found"), {0});

        // Kinds match the type boxes: 1 for the Kv-E at 0 and 2, 2 for the KvRd at 7, -1
        // elsewhere.
        QCOMPARE(kvTypes(tool, 16), (QList<int>{1, -1, 1, -1, -1, -1, -1, 2, -1, -1, -1, -1, -1, -1, -1, -1}));
        QCOMPARE(fzPresent(tool), (QList<int>{1, -1, -1, -1, -1, -1, -1, -1}));
        // The classic list starts with two group entries, then the modules found, with the first
        // module selected; the power list selects "All".
        QCOMPARE(entries(tool, "cboKv"), (QStringList{"All_Kv-E=-2", "All_Nebo=-3", "* 0=0", " 2=2", " 7=7"}));
        QCOMPARE(entries(tool, "cboFz"), (QStringList{"*All=-1", " 0=0"}));
        auto* wbType = tool.find<QLabel>(QStringLiteral("lblWbtype"));
        // The system type label appears only after a query that got answers; portClosed and the
        // silent query leave it hidden.
        QVERIFY(!wbType->isHidden());
        QCOMPARE(wbType->text(), QStringLiteral("Wb-L"));
    }

    void newerSystem()
    {
        ToolFixture tool(QStringLiteral("systems/demo.json"));
        tool.selectPort();
        tool.pressStatus();

        // 41 exchanges after the opening ones, and one for the secondary part of the KvAx at 3.
        Frames expected{{1, 2}, {1, 10}, {1, 3, 31}};
        // Queries 32 to 47, with the extra query 3 placed right after the one for 35, then 64 to
        // 71 and 96 to 111, and a trailing empty frame.
        for (int i = 0; i < 16; ++i) {
            expected.push_back({1, 11, static_cast<std::uint8_t>(32 + i)});
            if (i == 3)
                expected.push_back({1, 11, 3});
        }
        for (int s = 64; s < 72; ++s)
            expected.push_back({1, 11, static_cast<std::uint8_t>(s)});
        for (int s = 96; s < 112; ++s)
            expected.push_back({1, 11, static_cast<std::uint8_t>(s)});
        expected.push_back({});
        QCOMPARE(tool.frames(), expected);
        QVERIFY(tool.messages().shown().isEmpty());
        QVERIFY(!query(tool).classicWindow());
        NewerStatusWindow* window = query(tool).newerWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());

        const QStringList fields{
            "txtSystem=Hold",           "txtProtVer=3.10 A",       "txtSysVer=Wb-L 1.01 A",    "txtLicense=42",
            "txtKvtype(0)=Kv-E",        "txtKvstatus(0)=Active",   "txtKvversion(0)=3.10 A",   "txtKvstatus(16)=-",
            "txtKvversion(16)=-",       "txtKvtype(3)=KvAx",       "txtKvstatus(3)=Active",    "txtKvversion(3)=3.10 B",
            "txtKvstatus(19)=Idle",     "txtKvversion(19)=3.10 B", "txtKvtype(5)=Nebo-r",      "txtKvstatus(5)=Active",
            "txtKvversion(5)=1.02 A",   "txtKvtype(6)=Unknown",    "txtKvstatus(6)=Active",    "txtKvversion(6)=2.00",
            "txtKvtype(9)=Kv-E",        "txtKvstatus(9)=Fault",    "txtKvversion(9)=3.10",     "txtKvtype(1)=-",
            "txtKvstatus(1)=Not Found", "txtKvversion(1)=-",       "txtFzstatus(1)=Active",    "txtFzver(1)=2.10 C",
            "txtFzstatus(4)=Hold",      "txtFzver(4)=2.10 D",      "txtFzstatus(0)=Not Found", "txtFzver(0)=-",
            "txtGystatus(0)=Active",    "txtGyver(0)=1.01",        "txtGystatus(2)=Idle",      "txtGyver(2)=1.01 A",
            "txtGystatus(7)=Active",    "txtGyver(7)=Unknown",     "txtGystatus(1)=Not Found", "txtGyver(1)=-",
        };
        QCOMPARE(BoxTexts(window, fields), fields);
        // Track slots 0 to 15 read "Not Found" apart from the modules found; slots 16 to 31 read
        // "-" apart from 19, the second part of the KvAx at 3.
        expectEveryBox(window, QStringLiteral("txtKvstatus"), 16, QStringLiteral("Not Found"), {0, 3, 5, 6, 9});
        expectEveryBox(window, QStringLiteral("txtKvstatus"), 32, QStringLiteral("-"),
                       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 19});
        expectEveryBox(window, QStringLiteral("txtKvtype"), 16, QStringLiteral("-"), {0, 3, 5, 6, 9});

        // Kinds by index: Kv-E 1, Nebo-r 2, KvAx 3 at both 3 and its second part 19 = 3 + 16,
        // Unknown 0, absent -1.
        QList<int> types(32, -1);
        types[0] = 1;
        types[3] = 3;
        types[19] = 3;
        types[5] = 2;
        types[6] = 0;
        types[9] = 1;
        QCOMPARE(kvTypes(tool, 32), types);
        QCOMPARE(fzPresent(tool), (QList<int>{-1, 1, -1, -1, 1, -1, -1, -1}));
        // The newer list adds the All_Kvxx and All_KvAx groups and lists the KvAx twice, as " 3.0"
        // with data 3 and " 3.1" with data 19.
        QCOMPARE(entries(tool, "cboKv"), (QStringList{"All_Kvxx=-1", "All_KvAx=-4", "All_Kv-E=-2", "All_Nebo=-3",
                                                      "* 0=0", " 3.0=3", " 3.1=19", " 5=5", " 6=6", " 9=9"}));
        QCOMPARE(entries(tool, "cboFz"), (QStringList{"*All=-1", " 1=1", " 4=4"}));
    }

    void viewChoice_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("keys");
        QTest::addColumn<bool>("classic");

        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        // Protocol 3101 gives the newer view and 3100 the classic one, whatever the button; on
        // 3101 only Shift with the left button and no other modifier gives the classic view.
        QTest::newRow("3101, left") << 3101 << Qt::LeftButton << none << false;
        QTest::newRow("3101, right") << 3101 << Qt::RightButton << none << false;
        QTest::newRow("3100, left") << 3100 << Qt::LeftButton << none << true;
        QTest::newRow("3100, right") << 3100 << Qt::RightButton << none << true;
        QTest::newRow("3101, Shift+left") << 3101 << Qt::LeftButton << shift << true;
        QTest::newRow("3101, Shift+right") << 3101 << Qt::RightButton << shift << false;
        QTest::newRow("3101, Shift+Ctrl+left") << 3101 << Qt::LeftButton << (shift | Qt::ControlModifier) << false;
        QTest::newRow("3101, Shift+Alt+left") << 3101 << Qt::LeftButton << (shift | Qt::AltModifier) << false;
    }

    void viewChoice()
    {
        QFETCH(int, protocol);
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, keys);
        QFETCH(bool, classic);

        auto tool = systemWithProtocol(protocol);
        tool->selectPort();
        // The status button is driven by a mouse press alone, carrying the row's button and
        // modifiers.
        QTest::mousePress(tool->find(QStringLiteral("cmdStatus")), button, keys);

        QCOMPARE(bool(query(*tool).classicWindow()), classic);
        QCOMPARE(bool(query(*tool).newerWindow()), !classic);
        // Classic gives 11 frames as in classicSystem; newer gives 3 opening queries, 40 slot
        // queries and the empty frame, with no extra query because this system has no KvAx.
        QCOMPARE(tool->frames().size(), classic ? std::size_t{11} : std::size_t{3 + 41});
        const QWidget* window = classic ? static_cast<QWidget*>(query(*tool).classicWindow())
                                        : static_cast<QWidget*>(query(*tool).newerWindow());
        // Either view shows the one Kv-E at address 2.
        QCOMPARE(BoxTexts(window, {"txtKvtype(2)"}), QStringList{"txtKvtype(2)=Kv-E"});
    }

    void keyboardStartsNothing()
    {
        ToolFixture tool;
        tool.selectPort();
        auto* button = tool.find(QStringLiteral("cmdStatus"));
        // Space, Enter and Return on the button start no query and open no window.
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Enter, Qt::Key_Return})
            QTest::keyClick(button, key);
        QVERIFY(tool.frames().empty());
        QVERIFY(!query(tool).classicWindow());
        QVERIFY(!query(tool).newerWindow());
    }

    void portClosed()
    {
        ToolFixture tool;
        // With no port selected, Status only warns with an exclamation icon: no frame, no window,
        // and the type label stays hidden.
        tool.pressStatus();
        QCOMPARE(tool.messages().texts(), QStringList{"Selecteer communicatie poort"});
        QCOMPARE(tool.messages().shown().front().icon, MessageIcon::Exclamation);
        QVERIFY(tool.frames().empty());
        QVERIFY(!query(tool).classicWindow());
        QVERIFY(tool.find<QLabel>(QStringLiteral("lblWbtype"))->isHidden());
    }

    void firstExchangeWithoutAnswerChangesNothing()
    {
        ToolFixture tool(QStringLiteral("systems/classic.json"));
        tool.selectPort();
        // silentFrames = 1 leaves the first exchange unanswered: one message, no window, no label,
        // an empty list; the second Status then succeeds.
        tool.system().faults().silentFrames = 1;
        tool.pressStatus();
        QCOMPARE(tool.messages().texts(), QStringList{"Geen antwoord van Velmar"});
        QVERIFY(!query(tool).classicWindow());
        QVERIFY(tool.find<QLabel>(QStringLiteral("lblWbtype"))->isHidden());
        QVERIFY(entries(tool, "cboKv").isEmpty());

        tool.pressStatus();
        const QStringList kvList = entries(tool, "cboKv");
        const QStringList fields{"txtSystem=Hold", "txtKvstatus(0)=OK", "txtFzstatus(0)=OK"};
        QCOMPARE(BoxTexts(query(tool).classicWindow(), fields), fields);

        // The system changes, but the next query hears nothing: everything stays as it was.
        tool.system().state().track[0].present = false;
        tool.system().state().power[0].present = false;
        tool.system().faults().silentFrames = 1;
        tool.clearFrames();
        tool.pressStatus();
        // Only the first query goes out, so the window, the list and the registry keep the results
        // of the earlier query.
        QCOMPARE(tool.frames(), (Frames{{1, 2}}));
        QCOMPARE(BoxTexts(query(tool).classicWindow(), fields), fields);
        QCOMPARE(entries(tool, "cboKv"), kvList);
        QCOMPARE(kvTypes(tool, 1), QList<int>{1});
    }

    // One window of each kind: a second query refills the open window from scratch; a
    // window the user closed is made afresh; closing the main window closes both.
    void windowLifetime()
    {
        ToolFixture tool(QStringLiteral("systems/classic.json"));
        tool.selectPort();
        tool.pressStatus();
        QPointer<ClassicStatusWindow> first = query(tool).classicWindow();
        QVERIFY(first);
        // The window belongs to the main window yet is its own top-level window, is deleted when
        // closed, and has a fixed title.
        QCOMPARE(first->parentWidget(), &tool.window());
        QVERIFY(first->isWindow());
        QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(first->windowTitle(), QStringLiteral("VelmarConfig - Velmar Status"));

        // Another Status, with track 2 gone and capacity 9, refills the same window object instead
        // of making a new one.
        tool.system().state().track[2].present = false;
        tool.system().state().interfaceModule.remainingCapacity = 9;
        tool.pressStatus();
        QCOMPARE(query(tool).classicWindow(), first.data());
        const QStringList refilled{"txtCap=9", "txtKvstatus(2)=Not found", "txtKvtype(2)=N.A."};
        QCOMPARE(BoxTexts(first, refilled), refilled);

        first->close();
        // Deletion on close is deferred; sending the DeferredDelete events now makes the QPointer
        // go null and StatusWindows drop the window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QVERIFY(!query(tool).classicWindow());
        // A Status after the user closed the window makes a new one and shows it.
        tool.pressStatus();
        QVERIFY(query(tool).classicWindow());
        QVERIFY(query(tool).classicWindow()->isVisible());

        // The newer view on the same system, then both windows go with the main window.
        tool.system().state().interfaceModule.protocolVersion = {25, 1};
        tool.pressStatus();
        QPointer<ClassicStatusWindow> classic = query(tool).classicWindow();
        QPointer<NewerStatusWindow> newer = query(tool).newerWindow();
        QVERIFY(classic && newer);
        QVERIFY(classic->isVisible() && newer->isVisible());
        // Closing the main window and handling the deferred deletes destroys both status windows.
        tool.window().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!classic);
        QVERIFY(!newer);
    }
};

QTEST_MAIN(StatusQueryTest)
#include "status_query_test.moc"
