// The top row of the main window: ports, "Refresh", "Reset Fault", the message log,
// and closing while a sequence runs.
#include "device_folder.h"
#include "scripted_window.h"

#include "app/main_window.h"
#include "app/message_log_window.h"
#include "link/link.h"
#include "link/message_log.h"

#include "velmar_version.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace velmar;

namespace {

// A `ScriptedWindow` whose port numbers 1 and 3 can be opened unless a test gives others; the
// helpers drive the port list and the buttons by object name.
struct Tool : ScriptedWindow {
    explicit Tool(std::set<int> openable = {1, 3}) : ScriptedWindow(std::move(openable)) {}
    QComboBox* ports() const { return window->findChild<QComboBox*>(QStringLiteral("cboPort")); }
    // The entries carry a leading space, for example " 1" and " 3".
    QStringList portEntries() const
    {
        QStringList entries;
        for (int i = 0; i < ports()->count(); ++i)
            entries << ports()->itemText(i);
        return entries;
    }
    // `setCurrentIndex` alone does not emit `activated`, which Qt raises only for the user's
    // choice, so it is emitted here to run the window's handler; an entry that is not listed gives
    // index -1.
    void choose(const QString& entry)
    {
        const int index = ports()->findText(entry);
        ports()->setCurrentIndex(index);
        emit ports()->activated(index);
    }
    void click(const char* name) { window->findChild<QPushButton*>(QLatin1String(name))->click(); }
    // Choosing a port does not start the keep-alive; "Reset Fault" with a queued reply does. The
    // messages are then cleared so the test sees only what follows.
    void openWithKeepAlive(const QString& entry)
    {
        choose(entry);
        port.queueReply(ReplyFrame({}));
        click("cmdReset");
        // A failing `QVERIFY` here returns only from this helper, not from the calling test.
        QVERIFY(window->link().Timer1().isActive());
        messages.clear();
    }
};

// Adapters plugged in as ttyUSB0 of a made-up device folder: "A" and "X" are two of one
// kind with their own serial numbers, "-" a device that says nothing of itself. The
// window learns what port 1 is from there.
class Adapters {
public:
    // Only port 1 is looked up in the device folder, at its ttyUSB0; any other number gets an
    // empty identity.
    void identify(MainWindow& window)
    {
        window.setPortIdentifier([this](int number) {
            return number == 1 ? IdentifyDevice(dev_.path(node_), dev_.root(), dev_.sysRoot()) : DeviceIdentity{};
        });
    }
    QString name(const QString& adapter) const
    {
        return QStringLiteral("usb-FTDI_FT232R_USB_UART_%1-if00-port0").arg(adapter);
    }
    // "-" plugs a node that carries no USB identity; every other adapter is plugged with the same
    // first two ids and its own letter as the third, under the name built above.
    void plug(const QString& adapter)
    {
        if (adapter == QLatin1String("-"))
            dev_.plug(node_);
        else
            dev_.plugUsb(node_, {QStringLiteral("0403"), QStringLiteral("6001"), adapter}, name(adapter));
    }
    void unplug(const QString& adapter)
    {
        dev_.unplug(node_, adapter == QLatin1String("-") ? QString() : name(adapter));
    }

private:
    const QString node_ = QStringLiteral("ttyUSB0");
    DeviceFolder dev_;
};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startsClosedWithTheInterfacePageShown()
    {
        Tool tool;
        QCOMPARE(tool.window->windowTitle(), QStringLiteral("VelmarConfig ") + QLatin1String(velmar::kVersion));
        QCOMPARE(tool.window->objectName(), QStringLiteral("frmVelmarConfig"));
        auto* tabs = tool.window->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Kvxx / Nebo-r"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("FzAq"));
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Wb-L / Nebo"));
        // Only the openable ports are listed, and none is selected, so the port stays closed and
        // the timer off.
        QCOMPARE(tool.portEntries(), (QStringList{QStringLiteral(" 1"), QStringLiteral(" 3")}));
        QCOMPARE(tool.ports()->currentIndex(), -1);
        QVERIFY(!tool.port.isOpen());
        QVERIFY(!tool.window->link().Timer1().isActive());
    }

    void noPortsMeansAnEmptyList()
    {
        Tool tool(std::set<int>{});
        QVERIFY(tool.portEntries().isEmpty());
        tool.click("cmdRefresh");
        QVERIFY(tool.portEntries().isEmpty());
        tool.click("cmdReset");
        // With nothing selected, "Reset Fault" shows one message and writes no frame.
        QCOMPARE(tool.messages.texts(), QStringList{QStringLiteral("Selecteer communicatie poort")});
        QVERIFY(tool.port.written().empty());
    }

    void choosingAPortOpensItWithoutStartingTheKeepAlive()
    {
        Tool tool;
        tool.choose(QStringLiteral(" 3"));
        // Choosing opens the port but writes nothing and leaves the timer off.
        QVERIFY(tool.port.isOpen());
        QCOMPARE(tool.port.portNumber(), 3);
        QVERIFY(!tool.window->link().Timer1().isActive());
        QVERIFY(tool.port.written().empty());
        QVERIFY(tool.messages.shown().isEmpty());
    }

    void aPortThatFailsToOpenLeavesNonOpen()
    {
        Tool tool;
        tool.choose(QStringLiteral(" 1"));
        tool.port.queueReply(ReplyFrame({}));
        tool.click("cmdReset");
        QVERIFY(tool.window->link().Timer1().isActive());

        tool.port.setOpenable({}); // the adapter was pulled since the scan
        // Choosing port 3 leaves port 1 closed as well, because the new port fails to open; the
        // keep-alive stops and the box carries a detail text.
        tool.choose(QStringLiteral(" 3"));
        QVERIFY(!tool.port.isOpen());
        QVERIFY(!tool.window->link().Timer1().isActive());
        QCOMPARE(tool.messages.texts(), QStringList{QStringLiteral("Fout bij openen COM poort")});
        QCOMPARE(tool.messages.shown().front().icon, MessageIcon::Exclamation);
        QVERIFY(!tool.messages.shown().front().detail.isEmpty()); // the system's reason
    }

    void refreshClosesAndRescans()
    {
        Tool tool;
        tool.choose(QStringLiteral(" 1"));
        // The rescan lists {1, 2} in place of {1, 3}, and the selection is cleared.
        tool.port.setOpenable({1, 2});
        tool.click("cmdRefresh");
        QVERIFY(!tool.port.isOpen());
        QCOMPARE(tool.portEntries(), (QStringList{QStringLiteral(" 1"), QStringLiteral(" 2")}));
        QCOMPARE(tool.ports()->currentIndex(), -1);
    }

    void resetFaultWithoutAnswerStopsTheKeepAlive()
    {
        Tool tool;
        tool.choose(QStringLiteral(" 1"));
        tool.port.queueSilence();
        tool.click("cmdReset");
        QCOMPARE(tool.messages.texts(), QStringList{QStringLiteral("Geen antwoord van Velmar")});
        QVERIFY(!tool.window->link().Timer1().isActive());
    }

    void logCollectsWhileHiddenAndShowsOnDoubleClick()
    {
        Tool tool;
        tool.choose(QStringLiteral(" 1"));
        tool.port.queueReply(ReplyFrame({}));
        tool.click("cmdReset");
        MessageLog& log = tool.window->messageLog();
        MessageLogWindow& logWindow = *tool.window->messageLogWindow();
        // The log window exists but is hidden, and the log still collects the exchange.
        QVERIFY(logWindow.window() && !logWindow.window()->isVisible());
        QVERIFY(log.text().startsWith(QStringLiteral(">> 2A 01 00 55")));

        auto* panel = tool.window->findChild<QGroupBox*>(QStringLiteral("Frame_Test"));
        QVERIFY(panel && panel->isHidden());
        tool.window->show();
        // A double-click on the port label shows the log window and also the hidden frame-test
        // panel.
        QTest::mouseDClick(tool.window->findChild<QWidget*>(QStringLiteral("lblCom")), Qt::LeftButton);
        QVERIFY(logWindow.window()->isVisible());
        QCOMPARE(logWindow.window()->windowTitle(), QStringLiteral("Message Log"));
        QVERIFY(!panel->isHidden());
        auto* text = logWindow.window()->findChild<QPlainTextEdit*>(QStringLiteral("txtMsgLog"));
        QVERIFY(text->toPlainText().startsWith(QStringLiteral(">> 2A")));

        logWindow.window()->findChild<QPushButton*>(QStringLiteral("cmdClear"))->click();
        QVERIFY(log.text().isEmpty());

        // Closing the window with its close box discards the log; a new one starts empty.
        tool.port.queueReply(ReplyFrame({}));
        tool.click("cmdReset");
        logWindow.window()->close();
        // The closed log window is deleted later; delivering the deferred deletes is what makes
        // `window()` null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!logWindow.window());
        QVERIFY(log.text().isEmpty());
        tool.port.queueReply(ReplyFrame({}));
        tool.click("cmdReset");
        QVERIFY(logWindow.window() && !logWindow.window()->isVisible());
        // The next exchange creates a new, hidden window, and the log holds only that exchange's
        // one line.
        QCOMPARE(log.text().count(QLatin1Char('\n')), 1);
    }

    void thePortListFollowsDevicesAndKeepsTheSelection()
    {
        Tool tool;
        tool.choose(QStringLiteral(" 3"));
        tool.window->deviceAppeared(2);
        tool.window->deviceDisappeared(1);
        // A port that is already listed is not added twice, so the list ends as " 2", " 3" with
        // port 3 still open and selected.
        tool.window->deviceAppeared(3); // already listed
        QCOMPARE(tool.portEntries(), (QStringList{QStringLiteral(" 2"), QStringLiteral(" 3")}));
        QCOMPARE(tool.ports()->currentText(), QStringLiteral(" 3"));
        QCOMPARE(tool.port.portNumber(), 3);
        QVERIFY(tool.messages.texts().isEmpty());

        // Nothing selected stays so, also when the first entry comes into an empty list.
        Tool empty(std::set<int>{});
        // The first entry coming into an empty list is not selected and not opened.
        empty.window->deviceAppeared(4);
        QCOMPARE(empty.portEntries(), QStringList{QStringLiteral(" 4")});
        QCOMPARE(empty.ports()->currentIndex(), -1);
        QVERIFY(!empty.port.isOpen());
    }

    void aPulledOutAdapterIsToldOnceAndOfferedBack_data()
    {
        QTest::addColumn<bool>("reconnect");
        // The answer is kept as an int so the column needs no type of its own registered with
        // QTest.
        QTest::addColumn<int>("answer"); // to the question, when one is asked
        QTest::addColumn<bool>("reopened");
        QTest::newRow("asked, yes") << false << int(MessageAnswer::Yes) << true;
        QTest::newRow("asked, no") << false << int(MessageAnswer::No) << false;
        QTest::newRow("Reconnect ticked") << true << int(MessageAnswer::No) << true;
    }
    void aPulledOutAdapterIsToldOnceAndOfferedBack()
    {
        QFETCH(bool, reconnect);
        QFETCH(int, answer);
        QFETCH(bool, reopened);
        Tool tool;
        auto* box = tool.window->findChild<QCheckBox*>(QStringLiteral("chkReconnect"));
        QVERIFY(!box->isChecked());
        // It lies on the free end of the tab row: a click there must reach the box.
        const QPoint middle = box->geometry().center();
        QCOMPARE(tool.window->childAt(middle), box);
        box->setChecked(reconnect);
        tool.openWithKeepAlive(QStringLiteral(" 1"));

        // The next write pulls the adapter, so the keep-alive tick below finds the device gone.
        tool.port.pullOutAtNextWrite();
        tool.window->link().Timer1_Timer();
        QCOMPARE(tool.messages.texts(), QStringList{LostPortText(1, QStringLiteral("/dev/ttyUSB1"))});
        QVERIFY(!tool.port.isOpen());
        QVERIFY(!tool.window->link().Timer1().isActive());
        // The lost port leaves the list and the selection is cleared.
        QCOMPARE(tool.portEntries(), QStringList{QStringLiteral(" 3")});
        QCOMPARE(tool.ports()->currentIndex(), -1);
        const QString log = tool.window->messageLog().text();
        QVERIFY(log.endsWith(QStringLiteral("-- port 1 closed: /dev/ttyUSB1 went away\n")));

        tool.messages.clear();
        // The scripted answer is given to the next question that is asked.
        tool.messages.script({static_cast<MessageAnswer>(answer)});
        tool.window->deviceAppeared(3); // another device: no question
        QVERIFY(tool.messages.texts().isEmpty());
        tool.window->deviceAppeared(1);
        // With "Reconnect" ticked the port comes back without a question; otherwise the answer
        // decides, and `portNumber()` is 0 while no port is open.
        QCOMPARE(tool.messages.texts().size(), reconnect ? 0 : 1);
        QCOMPARE(tool.port.portNumber(), reopened ? 1 : 0);
        QCOMPARE(tool.ports()->currentIndex(), reopened ? 0 : -1);
        QVERIFY(tool.window->messageLog().text().contains(QStringLiteral("-- port 1 is back")));
        QCOMPARE(tool.window->messageLog().text().contains(QStringLiteral("-- port 1 reopened")), reopened);
        // Asked once: the same device coming and going again is a plain list change.
        tool.window->deviceDisappeared(1);
        tool.window->deviceAppeared(1);
        QCOMPARE(tool.messages.texts().size(), reconnect ? 0 : 1);
    }

    // Port 1 is /dev/ttyUSB0 of a made-up device folder; what plugs in there decides.
    void onlyTheSameAdapterIsOpenedUnasked_data()
    {
        QTest::addColumn<QString>("opened"); // the adapter at ttyUSB0 when the port opened
        QTest::addColumn<QString>("back");   // the one that comes back as ttyUSB0
        QTest::addColumn<bool>("reconnect");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("reopened");
        // Worked rows: the same adapter with "Reconnect" opens unasked; another adapter is asked
        // about even with "Reconnect" and opens only on Yes; with nothing known at open,
        // "Reconnect" opens whatever comes back.
        QTest::newRow("same, Reconnect") << "A"
                                         << "A" << true << int(MessageAnswer::No) << false << true;
        QTest::newRow("same, asked") << "A"
                                     << "A" << false << int(MessageAnswer::Yes) << true << true;
        QTest::newRow("another, Reconnect, no") << "A"
                                                << "X" << true << int(MessageAnswer::No) << true << false;
        QTest::newRow("another, yes") << "A"
                                      << "X" << true << int(MessageAnswer::Yes) << true << true;
        QTest::newRow("another that says nothing") << "A"
                                                   << "-" << true << int(MessageAnswer::No) << true << false;
        QTest::newRow("nothing known at open") << "-"
                                               << "X" << true << int(MessageAnswer::No) << false << true;
    }
    void onlyTheSameAdapterIsOpenedUnasked()
    {
        QFETCH(QString, opened);
        QFETCH(QString, back);
        QFETCH(bool, reconnect);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, reopened);
        // The window's identifier keeps a pointer to `adapters`; declaring them before `tool`
        // destroys them after it, so that pointer never outlives them.
        Adapters adapters;
        Tool tool;
        adapters.identify(*tool.window);
        tool.window->findChild<QCheckBox*>(QStringLiteral("chkReconnect"))->setChecked(reconnect);
        // The adapter is plugged before the port opens, so its identity is what the window knows
        // of port 1.
        adapters.plug(opened);
        tool.openWithKeepAlive(QStringLiteral(" 1"));
        tool.port.pullOutAtNextWrite();
        tool.window->link().Timer1_Timer();
        adapters.unplug(opened);
        tool.messages.clear();

        adapters.plug(back);
        tool.messages.script({static_cast<MessageAnswer>(answer)});
        tool.window->deviceAppeared(1);
        QCOMPARE(tool.messages.texts().size(), asked ? 1 : 0);
        // A different adapter is named in the question together with the one that was open; one
        // that says nothing of itself is not named.
        if (asked && opened != back) {
            const QString question = tool.messages.texts().front();
            QVERIFY2(question.contains(adapters.name(opened)), qPrintable(question));
            QVERIFY2(back == QLatin1String("-") || question.contains(adapters.name(back)), qPrintable(question));
            QVERIFY(question.endsWith(QStringLiteral("Open it again?")));
        } else if (asked) {
            QCOMPARE(tool.messages.texts().front(), QStringLiteral("Port 1 is back. Open it again?"));
        }
        QCOMPARE(tool.port.portNumber(), reopened ? 1 : 0);
    }

    void theQuestionGoesWithTheDeviceAndComesBackWithIt()
    {
        Adapters adapters;
        Tool tool;
        adapters.identify(*tool.window);
        adapters.plug(QStringLiteral("A"));
        tool.openWithKeepAlive(QStringLiteral(" 1"));
        tool.port.pullOutAtNextWrite();
        tool.window->link().Timer1_Timer();
        tool.messages.clear();

        // Plugged in and out again before the user answers.
        tool.messages.whileShowing([&] {
            adapters.unplug(QStringLiteral("A"));
            tool.window->deviceDisappeared(1);
        });
        tool.window->deviceAppeared(1);
        QCOMPARE(tool.messages.texts(), QStringList{QStringLiteral("Port 1 is back. Open it again?")});
        QCOMPARE(tool.messages.withdrawn(), tool.messages.texts());
        QVERIFY(!tool.port.isOpen());
        QCOMPARE(tool.portEntries(), QStringList{QStringLiteral(" 3")});
        QVERIFY(tool.window->messageLog().text().contains(QStringLiteral("-- port 1 went away again")));

        adapters.plug(QStringLiteral("A"));
        tool.messages.script({MessageAnswer::Yes});
        tool.window->deviceAppeared(1);
        // Replugged, the device is asked about again; Yes opens port 1, and of the two questions
        // only the first was withdrawn.
        QCOMPARE(tool.messages.texts().size(), 2);
        QCOMPARE(tool.port.portNumber(), 1);
        QCOMPARE(tool.messages.withdrawn().size(), 1);
    }

    void aSequenceStopsAtTheExchangeWhoseDeviceWent()
    {
        Tool tool;
        tool.openWithKeepAlive(QStringLiteral(" 1"));
        const auto before = tool.port.written().size();
        // The adapter is pulled at the query's first write, so the sequence stops there with
        // nothing written and one message.
        tool.port.pullOutAtNextWrite(); // the query's first frame
        QTest::mousePress(tool.window->findChild<QWidget*>(QStringLiteral("cmdStatus")), Qt::LeftButton);
        QCOMPARE(tool.port.written().size(), before);
        QCOMPARE(tool.messages.texts(), QStringList{LostPortText(1, QStringLiteral("/dev/ttyUSB1"))});
    }

    void closingDuringASequenceHappensAfterIt()
    {
        Tool tool;
        tool.window->show();
        bool closedInside = false;
        {
            auto sequence = tool.window->link().beginSequence();
            tool.window->close();
            // The window is still visible inside the sequence; the close takes effect when the
            // sequence ends.
            closedInside = !tool.window->isVisible();
        }
        QVERIFY(!closedInside);
        QVERIFY(!tool.window->isVisible());
    }

    void closingTheWindowReleasesThePortAndTheLog()
    {
        Tool tool;
        tool.choose(QStringLiteral(" 1"));
        tool.window->show();
        tool.window->messageLogWindow()->showWindow();
        tool.window->close();
        QVERIFY(!tool.port.isOpen());
        // Closing releases the port at once; the log window goes only after the deferred deletes
        // are delivered.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!tool.window->messageLogWindow()->window());
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
