// User journeys on the real serial code path: QSerialPort on the pseudo-terminal of a
// velmar-sim process, real time, real message boxes answered as a user would.
#include "dialog_answerer.h"
#include "frames.h"
#include "queued_input.h"
#include "sim_process.h"

#include "app/desktop_tool.h"
#include "link/link.h"
#include "link/message_log.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

using namespace velmar;

namespace {

// Text the tool shows in a message box when the line stays silent; aSilentLineIsNoLostDevice
// expects it as the only dialog.
const QString kNoAnswer = QStringLiteral("Geen antwoord van Velmar");

// A simulator serving a stable device name (a symlink that survives restarts), and
// the desktop tool with that device as port 1.
class Journey {
public:
    // The warnings the tool reports while it is built are gathered here and then dropped; the
    // window is shown so that widgets and dialogs behave as they do for a user.
    explicit Journey(const QString& system, const QStringList& simOptions = {}) : system_(system)
    {
        // The simulator starts before the tool is built, so the link at devicePath is already in
        // place when it is handed over as port 1.
        startSimulator(simOptions);
        QStringList warnings;
        tool_ = std::make_unique<DesktopTool>(QStringList{QStringLiteral("1=") + devicePath()}, warnings,
                                              DesktopTool::Devices::MappedOnly);
        window().show();
    }

    void startSimulator(const QStringList& options = {})
    {
        // Any previous simulator is destroyed before a new one is made for the same link and log
        // paths.
        sim_.reset();
        QStringList arguments{QStringLiteral("--system"), QStringLiteral(VELMAR_SOURCE_DIR "/systems/") + system_,
                              QStringLiteral("--log"),    logPath(),
                              QStringLiteral("--link"),   devicePath()};
        // Extra options follow the fixed arguments, and only for this start: a later
        // startSimulator() with no arguments brings back a simulator without them, so one started
        // with --silent answers after a restart.
        sim_ = std::make_unique<SimProcess>(QStringLiteral(VELMAR_SIM_BINARY), arguments + options);
    }
    // Killing the simulator removes the device under the open port; sim_ stays set, so
    // simulatorStarted() and a later restart still work.
    void stopSimulator() { sim_->kill(); }
    bool simulatorStarted() const { return sim_->started(); }

    MainWindow& window() { return tool_->window(); }
    DesktopTool& tool() { return *tool_; }
    // Searches every top-level widget, the windows and any open dialog, so widgets of a dialog are
    // found as well as those of the main window. A top-level widget with the name ends the search
    // even when it is not a T, giving nullptr; nullptr also comes back when no widget has the
    // name.
    template <typename T = QWidget>
    T* find(const QString& name)
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == name)
                return qobject_cast<T*>(top);
            if (auto* found = top->findChild<T*>(name))
                return found;
        }
        return nullptr;
    }
    // setCurrentIndex does not emit activated by itself, so the signal is sent by hand, as a
    // user's pick would send it; the tool reacts to that signal.
    void choose(const QString& comboName, const QString& entry)
    {
        auto* combo = find<QComboBox>(comboName);
        const int index = combo->findText(entry);
        QVERIFY2(index >= 0, qPrintable(entry));
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    void click(const QString& name) { find<QAbstractButton>(name)->click(); }
    // The modifiers choose the dialog: no modifier opens the newer status dialog, Shift the
    // classic one, as newerAndClassicStatus shows.
    void pressStatus(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mousePress(find(QStringLiteral("cmdStatus")), Qt::LeftButton, modifiers);
    }
    // Parses the simulator's log file afresh on each call, so it holds every frame received so
    // far.
    Frames received() const { return ReceivedFramesInLog(logPath()); }
    // What the tool says when the simulator, its device, goes away under the open port 1.
    QString lostText() const { return LostPortText(1, devicePath()); }
    QString logText() { return window().messageLog().text(); }
    // True when the frame appears anywhere in the log, whatever its order or how often it came.
    bool receivedFrame(const Bytes& frame) const
    {
        const auto frames = received();
        return std::find(frames.begin(), frames.end(), frame) != frames.end();
    }
    QString text(const QString& name) { return find<QLineEdit>(name)->text(); }

    // Holds the texts of the message boxes shown and answers them with the buttons given to
    // script, in order; clear forgets the texts gathered so far.
    DialogAnswerer dialogs;

    // The same path across simulator restarts, since dir_ lives as long as the Journey; the tool
    // therefore finds its port 1 again after a restart.
    QString devicePath() const { return dir_.filePath(QStringLiteral("velmar")); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QString logPath() const { return dir_.filePath(QStringLiteral("sim.log")); }

    // Declared before sim_ and tool_, so it is destroyed after both and their files remain while
    // they end; tool_, declared last, ends first.
    QTemporaryDir dir_;
    QString system_;
    std::unique_ptr<SimProcess> sim_;
    std::unique_ptr<DesktopTool> tool_;
};

} // namespace

class JourneysTest : public QObject {
    Q_OBJECT
private slots:
    void portSelectionAndKeepAlive()
    {
        Journey j(QStringLiteral("demo.json"));
        QVERIFY(j.simulatorStarted());
        j.choose(QStringLiteral("cboPort"), QStringLiteral(" 1"));
        j.click(QStringLiteral("cmdReset"));
        // The reset's own frame must be in the simulator's log before the keep-alive is counted.
        QVERIFY(j.receivedFrame({1, 0}));
        // The keep-alive exchanges an empty frame every 50 ms while the tool is idle.
        QTest::qWait(500);
        const auto frames = j.received();
        // At one empty frame every 50 ms, 500 ms gives about ten; four leaves room for slow
        // scheduling.
        QVERIFY(std::count(frames.begin(), frames.end(), Bytes{}) >= 4);
        QVERIFY(j.dialogs.texts().isEmpty());
    }

    void typingWhileTheKeepAliveRunsLosesNothing()
    {
        // --wire-time keeps the line at its real pace, so keep-alive exchanges stay under way
        // while the keys arrive.
        Journey j(QStringLiteral("demo.json"), {QStringLiteral("--wire-time")});
        j.choose(QStringLiteral("cboPort"), QStringLiteral(" 1"));
        j.click(QStringLiteral("cmdReset"));
        // The keep-alive must already run, or the typing would not overlap its exchanges.
        QVERIFY(j.window().link().Timer1().isActive());
        // The frame is shown so that its decoder box is visible and can take keyboard focus.
        j.find(QStringLiteral("Frame_Test"))->show();
        auto* box = j.find<QLineEdit>(QStringLiteral("Text_Decoder"));
        box->clear();
        box->setFocus();

        // A brisk typist: keystrokes reach the window system from outside the tool's
        // thread, at any moment of the keep-alive's exchanges, as a display's do.
        const QString typed = QStringLiteral("1234567890").repeated(6);
        std::atomic<bool> typing = true;
        std::thread typist([&] {
            for (const QChar digit : typed) {
                // Sixty digits, 4 ms apart, take about a quarter of a second, several keep-alive
                // rounds at 50 ms.
                queued_input::typeText(&j.window(), QString(digit));
                std::this_thread::sleep_for(std::chrono::milliseconds(4));
            }
            typing = false;
        });
        // QTRY_VERIFY spins the event loop while it waits, so the queued keystrokes are handled
        // alongside the keep-alive.
        QTRY_VERIFY(!typing); // the tool runs its event loop, and so its keep-alive, meanwhile
        typist.join();
        // The whole string is compared: one lost or reordered keystroke fails the test.
        QTRY_COMPARE(box->text(), typed);
        QVERIFY(j.dialogs.texts().isEmpty());
    }

    void newerAndClassicStatus()
    {
        {
            // Each Journey lives in its own block, so the first window is gone before the second
            // is built; find searches all top-level widgets and could otherwise hit the old ones.
            Journey j(QStringLiteral("demo.json"));
            j.choose(QStringLiteral("cboPort"), QStringLiteral(" 1"));
            j.pressStatus();
            QVERIFY(j.find(QStringLiteral("dlgVelmarStatusAx"))->isVisible());
            QCOMPARE(j.text(QStringLiteral("txtKvtype(3)")), QStringLiteral("KvAx"));
            QCOMPARE(j.text(QStringLiteral("txtKvstatus(19)")), QStringLiteral("Idle"));
            QCOMPARE(j.text(QStringLiteral("txtSysVer")), QStringLiteral("Wb-L 1.01 A"));
            QVERIFY(j.receivedFrame({1, 11, 96 + 7}));
            QVERIFY(j.dialogs.texts().isEmpty());
        }
        {
            Journey j(QStringLiteral("classic.json"));
            j.choose(QStringLiteral("cboPort"), QStringLiteral(" 1"));
            j.pressStatus(Qt::ShiftModifier);
            QVERIFY(j.find(QStringLiteral("dlgVelmarStatus"))->isVisible());
            QCOMPARE(j.text(QStringLiteral("txtCap")), QStringLiteral("55"));
            QCOMPARE(j.text(QStringLiteral("txtKvtype(7)")), QStringLiteral("KvRd"));
            QVERIFY(j.receivedFrame({1, 3, 6}));
        }
    }

    void getAndSetATrackModuleSetting()
    {
        Journey j(QStringLiteral("demo.json"));
        j.choose(QStringLiteral("cboPort"), QStringLiteral(" 1"));
        j.pressStatus();
        // The value 6 is sent, the box is set to 0, and the read button must bring 6 back from the
        // module; 0 in the box would show a read that never happened.
        j.choose(QStringLiteral("cboKv"), QStringLiteral(" 0"));
        auto* dcShift = j.find<QLineEdit>(QStringLiteral("txtDCShift"));
        dcShift->setText(QStringLiteral("6"));
        j.click(QStringLiteral("cmdDCShift(0)"));
        dcShift->setText(QStringLiteral("0"));
        j.click(QStringLiteral("cmdDCShift(1)"));
        // The answer rides on a later empty frame: the closing one or the keep-alive.
        QTRY_COMPARE_WITH_TIMEOUT(dcShift->text(), QStringLiteral("6"), 3000);
        // A pure green background is expected once the value read back has arrived.
        QCOMPARE(dcShift->palette().color(dcShift->backgroundRole()), QColor(0, 255, 0));
        QVERIFY(j.receivedFrame({0, 32, 8, 8, 6}));
        QVERIFY(j.receivedFrame({0, 32, 8, 8}));
    }

    void masterSlaveCheckWithClockPass()
    {
        Journey j(QStringLiteral("demo.json"));
        j.choose(QStringLiteral("cboPort"), QStringLiteral(" 1"));
        j.pressStatus();
        j.choose(QStringLiteral("cboKv"), QStringLiteral("All_Kvxx"));
        // The two boxes the check shows take these answers in turn: Yes to the first, Ok to the
        // second.
        j.dialogs.script({QMessageBox::Yes, QMessageBox::Ok});
        j.click(QStringLiteral("cmdMS(1)"));
        QCOMPARE(j.dialogs.texts().size(), 2);
        QVERIFY(j.dialogs.texts()[0].contains(QStringLiteral("Kv-E 0 is master")));
        QVERIFY(j.dialogs.texts()[0].contains(QStringLiteral("Your master/slave settings are OK")));
        QVERIFY(j.dialogs.texts()[1].contains(QStringLiteral("Kv-E 0 Clock OK")));
        QVERIFY(j.dialogs.texts()[1].contains(QStringLiteral("KvAx  3.0 Degraded Clock")));
        QVERIFY(j.receivedFrame({0, 35, 24, 15}));
    }

    void configurationReportOfAnFzAqModule()
    {
        Journey j(QStringLiteral("demo.json"));
        j.choose(QStringLiteral("cboPort"), QStringLiteral(" 1"));
        j.pressStatus();
        j.choose(QStringLiteral("cboFz"), QStringLiteral(" 1"));
        j.click(QStringLiteral("cmdGetFzConfig"));
        // Read straight after the click with no waiting, so the report must already be complete
        // when the click returns.
        const QString report = j.find<QPlainTextEdit>(QStringLiteral("textFzReport"))->toPlainText();
        QVERIFY(report.startsWith(QStringLiteral("FzAq#1 Active settings:")));
        QVERIFY(report.contains(QStringLiteral("Default Timing =   200ms")));
        QVERIFY(report.contains(QStringLiteral("    63 Default  Unlimited")));
        QVERIFY(j.receivedFrame({0, 65, 56, 63}));
        QVERIFY(j.dialogs.texts().isEmpty());
    }

    void interfaceConfiguration()
    {
        Journey j(QStringLiteral("demo.json"));
        j.choose(QStringLiteral("cboPort"), QStringLiteral(" 1"));
        // Options 3 and 5 are ticked before sending; the frame below must carry them.
        j.find<QCheckBox>(QStringLiteral("chkWbLconfig(3)"))->setChecked(true);
        j.find<QCheckBox>(QStringLiteral("chkWbLconfig(5)"))->setChecked(true);
        j.click(QStringLiteral("cmdConfig"));
        QVERIFY(j.receivedFrame({1, 6, 8, 2}));
    }

    void aSilentLineIsNoLostDevice()
    {
        // With --silent 1 the simulator leaves the reset unanswered; the tool must report no
        // answer yet keep the port open and selected.
        Journey j(QStringLiteral("demo.json"), {QStringLiteral("--silent"), QStringLiteral("1")});
        j.choose(QStringLiteral("cboPort"), QStringLiteral(" 1"));
        j.click(QStringLiteral("cmdReset"));
        QCOMPARE(j.dialogs.texts(), QStringList{kNoAnswer});
        QVERIFY(j.window().link().port().isOpen());
        QCOMPARE(j.find<QComboBox>(QStringLiteral("cboPort"))->currentText(), QStringLiteral(" 1"));
    }

    void aLostLineIsReportedAndThePortCanBeUsedAgain()
    {
        Journey j(QStringLiteral("demo.json"), {QStringLiteral("--silent"), QStringLiteral("1")});
        j.choose(QStringLiteral("cboPort"), QStringLiteral(" 1"));

        // The simulator ends while the tool waits for a reply.
        QTimer::singleShot(300, [&] { j.stopSimulator(); });
        j.click(QStringLiteral("cmdReset"));
        QCOMPARE(j.dialogs.texts(), QStringList{j.lostText()});

        // The simulator is back; the tool idles on the keep-alive when it ends again.
        j.startSimulator();
        QVERIFY(j.simulatorStarted());
        // Refresh lists the device again before port 1 can be chosen.
        j.click(QStringLiteral("cmdRefresh"));
        j.choose(QStringLiteral("cboPort"), QStringLiteral(" 1"));
        // Earlier texts are forgotten, so the checks below cover only this reset.
        j.dialogs.clear();
        j.click(QStringLiteral("cmdReset"));
        QVERIFY(j.dialogs.texts().isEmpty());
        QVERIFY(j.window().link().Timer1().isActive());
        j.stopSimulator();
        // Nothing is clicked now: only the keep-alive can run into the missing device, within five
        // seconds.
        QTRY_COMPARE_WITH_TIMEOUT(j.dialogs.texts(), QStringList{j.lostText()}, 5000);
        // The keep-alive stops once the device is reported lost.
        QTRY_VERIFY(!j.window().link().Timer1().isActive());

        // Refresh and a new selection once a simulator serves the device again.
        j.startSimulator();
        j.click(QStringLiteral("cmdRefresh"));
        j.choose(QStringLiteral("cboPort"), QStringLiteral(" 1"));
        j.dialogs.clear();
        j.click(QStringLiteral("cmdReset"));
        QVERIFY(j.dialogs.texts().isEmpty());
        QVERIFY(j.receivedFrame({1, 0}));
    }

    // The simulator is the adapter: killing it pulls the plug, starting it again on the
    // same link path plugs it back in.
    void anAdapterPulledOutAndBackIsReopened_data()
    {
        QTest::addColumn<bool>("reconnect");
        // With Reconnect unticked the tool asks before reopening; the scripted Yes answers, and
        // exactly one box is expected. Ticked, no box comes.
        QTest::newRow("asked") << false;
        QTest::newRow("Reconnect ticked") << true;
    }
    void anAdapterPulledOutAndBackIsReopened()
    {
        QFETCH(bool, reconnect);
        Journey j(QStringLiteral("demo.json"));
        j.find<QCheckBox>(QStringLiteral("chkReconnect"))->setChecked(reconnect);
        j.choose(QStringLiteral("cboPort"), QStringLiteral(" 1"));
        j.click(QStringLiteral("cmdReset"));
        QVERIFY(j.window().link().Timer1().isActive());

        j.stopSimulator();
        // The keep-alive runs into the missing device: one message, port closed, keep-alive off.
        QTRY_COMPARE_WITH_TIMEOUT(j.dialogs.texts(), QStringList{j.lostText()}, 2000);
        QVERIFY(!j.window().link().port().isOpen());
        QVERIFY(!j.window().link().Timer1().isActive());
        auto* ports = j.find<QComboBox>(QStringLiteral("cboPort"));
        // The vanished port leaves the port list.
        QCOMPARE(ports->findText(QStringLiteral(" 1")), -1);
        QVERIFY(j.logText().contains(QStringLiteral("-- port 1 closed: %1 went away").arg(j.devicePath())));

        j.dialogs.clear();
        // The answer is queued before the restart, so the question, if asked, is answered at once.
        j.dialogs.script({QMessageBox::Yes});
        j.startSimulator();
        // The port reopens without Refresh or a new selection.
        QTRY_VERIFY_WITH_TIMEOUT(j.window().link().port().isOpen(), 3000);
        QCOMPARE(ports->currentText(), QStringLiteral(" 1"));
        QCOMPARE(j.dialogs.texts().size(), reconnect ? 0 : 1);
        QVERIFY(j.logText().contains(QStringLiteral("-- port 1 reopened")));
        j.click(QStringLiteral("cmdReset"));
        QVERIFY(j.receivedFrame({1, 0}));
        // The count is unchanged after the reset: reopening brings no further boxes.
        QCOMPARE(j.dialogs.texts().size(), reconnect ? 0 : 1);
    }

    void theLogFileHoldsEveryLineShownWhenTheLineDies()
    {
        Journey j(QStringLiteral("demo.json"), {QStringLiteral("--wire-time")});
        QString error;
        // Recording starts before any port opens, so the record's first line is the start heading
        // checked below.
        QVERIFY(j.tool().recordLog(j.filePath(QStringLiteral("traffic.log")), 1 << 20, error));
        j.choose(QStringLiteral("cboPort"), QStringLiteral(" 1"));
        j.pressStatus();
        // The simulator dies in the middle of the next status query.
        QTimer::singleShot(40, [&] { j.stopSimulator(); });
        j.pressStatus();
        QCOMPARE(j.dialogs.texts().last(), j.lostText());

        QFile file(j.filePath(QStringLiteral("traffic.log")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList recorded = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        QVERIFY(recorded.first().endsWith(QStringLiteral(" started, no port open")));
        // Exactly one opening line: the port is opened once for both status queries.
        QVERIFY(recorded.filter(QStringLiteral("port 1 opened: ") + j.devicePath()).size() == 1);
        // A pseudo-terminal has no latency timer to shorten; the record says so right after.
        const auto opened = recorded.indexOf(recorded.filter(QStringLiteral("port 1 opened: ")).first());
        QVERIFY(
            recorded.value(opened + 1).endsWith(QStringLiteral(" == port 1: low latency not offered by this device")));
        QStringList lines; // the record without its headings, each line without its date and time
        for (const QString& line : recorded) {
            // The first 24 characters hold each record line's date and time; shorter lines become
            // empty and are dropped with the headings that start with "== ".
            const QString text = line.mid(24);
            if (!text.isEmpty() && !text.startsWith(QStringLiteral("== ")))
                lines << text;
        }
        QStringList shown = j.logText().split(QLatin1Char('\n'));
        // Empty entries, such as the one after a final newline, are removed before comparing.
        shown.removeAll(QString());
        // More than 20 shown lines, so the comparison covers real traffic and not only a few
        // messages.
        QVERIFY(shown.size() > 20);
        // Same lines in the same order: the record lost nothing shown in the window, even the
        // lines from when the line died.
        QCOMPARE(lines, shown);
    }
};

// QTEST_MAIN builds a full QApplication, which the windows and message boxes need.
QTEST_MAIN(JourneysTest)
#include "journeys_test.moc"
