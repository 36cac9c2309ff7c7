// What the status windows show of a query's findings, in the words of each view: the
// far end answers from a script (what the query finds of each reply is the unit test's).
#include "box_texts.h"
#include "scripted_link.h"
#include "status_scripts.h"

#include "status/status_query.h"
#include "status/windows/classic_status_window.h"
#include "status/windows/newer_status_window.h"
#include "status/windows/status_windows.h"

#include <QTest>

using namespace velmar;

namespace {

// Derives from ScriptedLink, whose link, port and messages members the test uses, and joins a
// StatusWindows instance to that link so that a status query runs against queued, scripted
// replies.
struct Tool : ScriptedLink {
    // Parent for the windows that StatusWindows creates. It is declared before query, so it is
    // built first and destroyed last.
    QWidget owner;
    ModuleRegistry registry;
    // Four callbacks that do nothing, plus an empty last member, so the query's effects other than
    // filling the windows are dropped.
    StatusHooks hooks{[](KvListVariant) {}, [] {}, [](const WbFrameFlags&) {}, [](int) {}, {}};
    // Takes the link, a runner called with the view flag and the asking object, and the owner
    // widget.
    StatusWindows query{link,
                        [this](bool classicView, StatusAsking& asking) {
                            // The lambda captures this, so link, registry and hooks are read at
                            // call time. All three are declared above query, so they already exist
                            // when it is built.
                            return RunStatusQuery(link, registry, hooks, classicView, asking);
                        },
                        &owner};
};

} // namespace

class StatusRepliesTest : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a view with the "objectName=text" pairs that its boxes must hold once the
    // scripted query has run.
    void theWindowsShowTheWordsOfEachView_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::addColumn<QStringList>("fields");

        QTest::newRow("classic") << true
                                 << QStringList{"txtSystem=OK",
                                                "txtProtVer=3.10",
                                                "txtSysVer=Wb-E1.01 A",
                                                "txtLicense=0",
                                                "txtCap=87",
                                                "txtDIP(0)=Off",
                                                "txtDIP(1)=On",
                                                "txtDIP(2)=Off",
                                                "txtDIP(3)=On",
                                                "txtKvstatus(0)=OK",
                                                "txtKvtype(0)=Kv-E",
                                                "txtKvstatus(5)=Fault",
                                                "txtKvtype(5)=KvRd",
                                                "txtKvstatus(1)=Not found",
                                                "txtKvtype(1)=N.A.",
                                                "txtFzstatus(0)=Not found",
                                                "txtFzstatus(1)=OK",
                                                "txtFzstatus(4)=OK"};
        // Indices 16 to 21 of the Kv arrays are the second part of Kv 0 to 5, the same i + 16
        // offset that the layout test checks.
        QTest::newRow("newer") << false
                               << QStringList{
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
    }

    // Queues the view's replies, clicks Status, then checks three things: no message was shown,
    // only the matching window exists, and its boxes hold the expected texts.
    void theWindowsShowTheWordsOfEachView()
    {
        QFETCH(bool, classic);
        QFETCH(QStringList, fields);

        Tool tool;
        if (classic) {
            // Each classic reply is wrapped in a ReplyFrame and queued in script order. The newer
            // script is queued through its own helper.
            for (const Bytes& reply : kClassicStatusReplies)
                tool.port.queueReply(ReplyFrame(reply));
        } else {
            QueueNewerStatusReplies(tool.port);
        }
        // A left-button press with no modifier on the Status command starts the query, which uses
        // up the queued replies.
        tool.query.cmdStatus_MouseDown(Qt::LeftButton, Qt::NoModifier);

        // Any message means the query stopped early. On failure the shown texts, joined with '|',
        // are printed to tell which one.
        QVERIFY2(tool.messages.texts().isEmpty(), qPrintable(tool.messages.texts().join(QLatin1Char('|'))));
        // The newer window is assumed first and the pair is swapped for classic. After that, shown
        // is always the expected window and other is the one that must not exist.
        const QWidget* shown = tool.query.newerWindow();
        const QWidget* other = tool.query.classicWindow();
        if (classic)
            std::swap(shown, other);
        QVERIFY(!other);
        // Comparing the whole list reports wrong texts and missing boxes in a single check.
        QCOMPARE(BoxTexts(shown, fields), fields);
    }
};

// Creates the application object and runs each private slot, each test fed by the rows of its
// _data slot.
QTEST_MAIN(StatusRepliesTest)
#include "status_replies_test.moc"
