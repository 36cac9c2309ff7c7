// The Traffic window on the real main window and the in-process simulator: every
// exchange a row with its words, failures marked, the filter, "Show keep-alive",
// "Pause", "Save…", and a store that keeps the newest rows.
#include "scripted_file_dialogs.h"
#include "tool_fixture.h"

#include "app/message_log_window.h"
#include "app/traffic_model.h"
#include "app/traffic_window.h"
#include "link/link.h"
#include "link/message_log.h"
#include "link/traffic_store.h"
#include "link/version_rules.h"

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace velmar;

namespace {

// One model row read back as text: sent and reply hold the hex the message log shows, request and
// says hold the words, and failed is the model's own mark for a lost reply.
struct Row {
    QString sent;
    QString reply;
    QString request;
    QString says;
    bool failed;
};

// Reads only the rows the model currently shows, so under a filter or with keep-alive hidden it
// returns fewer rows; the tests compare its size with rowCount on that basis.
std::vector<Row> rowsOf(const TrafficModel& model)
{
    std::vector<Row> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        // The answer column fills says, so each Row's fields line up with the sent, reply, request
        // and answer columns.
        rows.push_back({model.cellText(row, TrafficModel::SentColumn), model.cellText(row, TrafficModel::ReplyColumn),
                        model.cellText(row, TrafficModel::RequestColumn),
                        model.cellText(row, TrafficModel::AnswerColumn), model.failed(row)});
    }
    return rows;
}

// The rows whose request reads `request`, newest last.
std::vector<Row> rowsAsking(const TrafficModel& model, const QString& request)
{
    std::vector<Row> found;
    for (const Row& row : rowsOf(model)) {
        if (row.request == request)
            found.push_back(row);
    }
    return found;
}

// The first row whose request reads `request`; a row saying so when there is none.
Row firstAsking(const TrafficModel& model, const QString& request)
{
    const std::vector<Row> found = rowsAsking(model, request);
    // When no row matches, says carries the missing request's name, so a QCOMPARE on says fails
    // with a message that names what was missing.
    return found.empty() ? Row{{}, {}, {}, QStringLiteral("no row asks ") + request, false} : found.front();
}

// Matches the whole answer text exactly, not a part of it.
bool anyRowSays(const TrafficModel& model, const QString& says)
{
    for (const Row& row : rowsOf(model)) {
        if (row.says == says)
            return true;
    }
    return false;
}

// The prefix test catches both a single keep-alive row and a counted run such as "Keep-alive ×3
// until …"; empty frames that carried an answer read "Empty frame" and are not counted.
int keepAliveRows(const TrafficModel& model)
{
    int count = 0;
    for (const Row& row : rowsOf(model))
        count += row.request.startsWith(QStringLiteral("Keep-alive")) ? 1 : 0;
    return count;
}

// Opens the window the way a user does, through the log's button, and returns null when the log
// has no such button.
TrafficWindow* openTraffic(ToolFixture& tool)
{
    tool.window().messageLogWindow()->showWindow();
    auto* button = tool.window().messageLogWindow()->window()->findChild<QPushButton*>(QStringLiteral("cmdTraffic"));
    if (!button)
        return nullptr;
    button->click();
    return tool.window().trafficWindow();
}

// Decodes the simulator's two-part version code with the application's own rules, so the expected
// text changes whenever the rules do.
QString versionOf(const sim::VersionCode& version)
{
    return VersionText(DecodeVersion(version.a, version.b));
}

// A bare exchange of two bytes each way; the store treats it as keep-alive, and
// theOldestRowsGoFirst turns it into an answered exchange by giving the reply a third byte.
ExchangeRecord keepAliveRecord(qint64 time)
{
    ExchangeRecord record;
    record.time = time;
    record.sentSize = 2;
    record.replySize = 2;
    return record;
}

} // namespace

// Each slot except the last builds its own ToolFixture, so no rows carry over between tests; the
// last drives a TrafficStore and TrafficModel with no window.
class TrafficWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theButtonSitsInTheLogsFreeSpace();
    void everyExchangeInWords();
    void filterAndKeepAlive();
    void pauseAndFollow();
    void saveWritesTheRowsShown();
    void theOldestRowsGoFirst();
};

void TrafficWindowTest::theButtonSitsInTheLogsFreeSpace()
{
    ToolFixture tool;
    tool.window().messageLogWindow()->showWindow();
    QDialog* log = tool.window().messageLogWindow()->window();
    auto* traffic = log->findChild<QPushButton*>(QStringLiteral("cmdTraffic"));
    QVERIFY(traffic);
    QCOMPARE(traffic->text(), QStringLiteral("Traffic…"));
    QVERIFY(!traffic->toolTip().isEmpty());
    QVERIFY(traffic->focusPolicy() & Qt::TabFocus);
    // The button must lie wholly inside the log dialog and, checked below, must not cover any of
    // the log's other controls.
    QVERIFY(log->rect().contains(traffic->geometry()));
    for (const char* name : {"txtMsgLog", "cmdClear", "cmdSaveLog", "chkTimes"}) {
        QWidget* other = log->findChild<QWidget*>(QLatin1String(name));
        QVERIFY2(!other->geometry().intersects(traffic->geometry()), name);
    }
    // The Traffic window is made only on the first click, so it does not exist before that click.
    QVERIFY(!tool.window().trafficWindow());

    traffic->click();
    TrafficWindow* window = tool.window().trafficWindow();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Traffic"));
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    // A maximum width larger than the current width shows the window is not fixed in size.
    QVERIFY(window->maximumWidth() > window->width()); // resizable
    QVERIFY(window->isWindow());
    // Opening it again brings the same window forward.
    traffic->click();
    QCOMPARE(tool.window().trafficWindow(), window);

    // Closing the main window must also hide the Traffic window.
    tool.window().close();
    QVERIFY(!window->isVisible());
}

void TrafficWindowTest::everyExchangeInWords()
{
    ToolFixture tool;
    const sim::SystemDescription& system = tool.system().state();
    tool.selectPort();
    tool.pressStatus();
    // Opened after the status query: what went before is there too.
    TrafficWindow* window = openTraffic(tool);
    QVERIFY(window);
    const TrafficModel& model = window->model();

    // The status query: every module asked in turn, answered from the system file.
    const std::vector<Row> kvAx = rowsAsking(model, QStringLiteral("Status of track module 3"));
    QCOMPARE(kvAx.size(), std::size_t{1});
    QCOMPARE(kvAx[0].says,
             QStringLiteral("track module 3: KvAx, Active, version ") + versionOf(system.track[3].version));
    // The simulator keeps module 3.1 at index 19 of its track list, so its version is read from
    // there.
    QCOMPARE(firstAsking(model, QStringLiteral("Status of track module 3.1")).says,
             QStringLiteral("track module 3.1: KvAx, Idle, version ") + versionOf(system.track[19].version));
    QCOMPARE(firstAsking(model, QStringLiteral("Status of track module 9")).says,
             QStringLiteral("track module 9: Kv-E, Fault, version ") + versionOf(system.track[9].version));
    QCOMPARE(firstAsking(model, QStringLiteral("Status of FzAq 4")).says,
             QStringLiteral("FzAq 4: Hold, version ") + versionOf(system.power[4].version));
    // Module 1 is absent from the system file, so its row reports Not Found and shows no version.
    QCOMPARE(firstAsking(model, QStringLiteral("Status of track module 1")).says,
             QStringLiteral("track module 1: Not Found"));
    QCOMPARE(firstAsking(model, QStringLiteral("Ask system version")).says,
             QStringLiteral("Wb-L, system version ") + versionOf(system.interfaceModule.systemVersion));

    // A Get on a track module; its answer rides on the reply to the closing empty frame.
    tool.pickKv(0);
    tool.click(QStringLiteral("cmdDCShift(1)"));
    const std::vector<Row> get = rowsAsking(model, QStringLiteral("Get DC-Shift · Kv-E 0 · active"));
    QCOMPARE(get.size(), std::size_t{1});
    // The Get's own reply is empty; the value arrives with the next exchange.
    QCOMPARE(get[0].says, QStringLiteral("empty reply"));
    const QString answer =
        QStringLiteral("Kv-E 0: DC-Shift = %1 · active").arg(system.track[0].active[sim::TrackParam::kDcShift]);
    QVERIFY2(anyRowSays(model, answer), qPrintable(answer));
    // The last row is the closing empty frame, and its answer cell carries the value the Get asked
    // for.
    const Row last = rowsOf(model).back();
    QCOMPARE(last.request, QStringLiteral("Empty frame"));
    QCOMPARE(last.says, answer);
    // The hex is the log's.
    const QString logText = tool.window().messageLog().text();
    // The log writes sent hex followed by five spaces and reply hex after two, so these checks
    // confirm the row's hex strings are the ones the log printed.
    QVERIFY(logText.contains(get[0].sent));
    QVERIFY(logText.contains(last.sent + QStringLiteral("     ")));
    QVERIFY(logText.contains(QStringLiteral("  ") + last.reply));

    // An FzAq report: its answers, named by module and device.
    tool.pickFz(1);
    tool.click(QStringLiteral("cmdGetFzConfig"));
    // Three devices spread over the report; a timing of 0 reads "0 (default)" and any other count
    // n reads "n (1/60 s)", e.g. 30 gives "30 (1/60 s) · active".
    for (int device : {0, 17, 63}) {
        const QString timing = QStringLiteral("FzAq 1: device %1 timing = ").arg(device);
        const int sixtieths = system.power[1].active.timing[static_cast<std::size_t>(device)];
        const QString expected =
            timing + (sixtieths == 0 ? QStringLiteral("0 (default)") : QStringLiteral("%1 (1/60 s)").arg(sixtieths)) +
            QStringLiteral(" · active");
        QVERIFY2(anyRowSays(model, expected), qPrintable(expected));
        // Each device's power Get appears exactly once, so the report does not ask any device
        // twice.
        QCOMPARE(rowsAsking(model, QStringLiteral("Get device %1 power · FzAq 1 · active").arg(device)).size(),
                 std::size_t{1});
    }
    // Relies on the system file giving FzAq 1 device 1 a Low power.
    QVERIFY(anyRowSays(model, QStringLiteral("FzAq 1: device 1 power = Low · active")));

    // A decoder test frame.
    tool.window().findChild<QLineEdit*>(QStringLiteral("Text_Block"))->setText(QStringLiteral("2"));
    tool.window().findChild<QLineEdit*>(QStringLiteral("Text_Decoder"))->setText(QStringLiteral("300"));
    tool.check({QStringLiteral("Check_Pattern(7)")});
    // With block 2, decoder 300 and the seventh pattern box checked, the request must read as the
    // function range and the one function switched on.
    tool.click(QStringLiteral("Command1(3)"));
    QCOMPARE(rowsOf(model).back().request, QStringLiteral("Decoder 300, block 2: F13..F20, on: F20"));
    // The simulator must have recorded exactly one decoder entry under block 2, decoder 300, which
    // shows the frame reached it.
    QCOMPARE(tool.system().state().decoders.count({2, 300}), std::size_t{1});

    // A lost reply: marked, in a colour, and said what went wrong.
    tool.messages().clear();
    // The simulator leaves the next frame unanswered, so the Reset below times out.
    tool.system().faults().silentFrames = 1;
    tool.click(QStringLiteral("cmdReset"));
    // The message box keeps its own words, while the traffic row below describes the same failure
    // in its own terms.
    QCOMPARE(tool.messages().texts(), QStringList{QStringLiteral("Geen antwoord van Velmar")});
    const Row lost = rowsOf(model).back();
    QCOMPARE(lost.request, QStringLiteral("Reset Fault"));
    QCOMPARE(lost.says, QStringLiteral("failed: no reply within 2 s"));
    QVERIFY(lost.failed);
    // No reply arrived, so the reply cell holds no hex.
    QVERIFY(lost.reply.isEmpty());
    const int lastRow = model.rowCount() - 1;
    // Only the failed row gets a background colour; the row before it returns an invalid QVariant
    // for that role.
    const QVariant failedColour = model.data(model.index(lastRow, TrafficModel::AnswerColumn), Qt::BackgroundRole);
    QVERIFY(failedColour.isValid());
    QVERIFY(!model.data(model.index(lastRow - 1, TrafficModel::AnswerColumn), Qt::BackgroundRole).isValid());
}

void TrafficWindowTest::filterAndKeepAlive()
{
    ToolFixture tool;
    tool.registerModules();
    TrafficWindow* window = openTraffic(tool);
    TrafficModel& model = window->model();
    tool.pickKv(0);
    tool.click(QStringLiteral("cmdHFI(1)"));
    tool.pickKv(3);
    tool.click(QStringLiteral("cmdHFI(1)"));
    // One lost reply gives the filter cases a row that contains "failed".
    tool.system().faults().silentFrames = 1;
    tool.click(QStringLiteral("cmdReset"));
    // Everything shown with no filter and keep-alive hidden; each filter case must return to this
    // count when it is cleared.
    const int all = model.rowCount();

    auto* filter = window->findChild<QLineEdit*>(QStringLiteral("txtFilter"));
    struct Case {
        QString text;
        int expected; // rows that contain the text in words or hex
    };
    // Each Get and the answer to it; the lost reply; the status query's question to each FzAq address.
    for (const Case& c : {Case{QStringLiteral("Kv-E 0"), 2}, Case{QStringLiteral("kvax 3.0"), 2},
                          Case{QStringLiteral("failed"), 1}, Case{QStringLiteral("FzAq"), kPowerAddresses}}) {
        // Counts the matching rows straight from the data, so each case's number is checked before
        // the filter is applied.
        int expected = 0;
        for (const Row& row : rowsOf(model)) {
            const QString all = row.sent + row.reply + row.request + row.says;
            expected += all.contains(c.text, Qt::CaseInsensitive) ? 1 : 0;
        }
        QCOMPARE(expected, c.expected);
        filter->setText(c.text);
        // The filter is case-insensitive and looks at all four text cells; "kvax" finds rows
        // written with other capitals.
        QCOMPARE(model.rowCount(), c.expected);
        for (const Row& row : rowsOf(model))
            QVERIFY((row.sent + row.reply + row.request + row.says).contains(c.text, Qt::CaseInsensitive));
        filter->clear();
        QCOMPARE(model.rowCount(), all);
    }
    // Typing on narrows what is shown; hex is searched too.
    filter->setText(QStringLiteral("Kv"));
    const int kv = model.rowCount();
    filter->setText(QStringLiteral("Kv-E 0"));
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(kv > 2);
    // mid(6) drops the first six characters of the Get's sent hex, so a fragment from inside the
    // frame narrows the list to that one row.
    filter->setText(firstAsking(model, QStringLiteral("Get HFI-level · Kv-E 0 · active")).sent.mid(6));
    QCOMPARE(model.rowCount(), 1);
    filter->clear();

    // The empty frames around each command are keep-alive exchanges: hidden until asked for.
    QCOMPARE(keepAliveRows(model), 0);
    auto* showKeepAlive = window->findChild<QCheckBox*>(QStringLiteral("chkKeepAlive"));
    showKeepAlive->setChecked(true);
    QVERIFY(keepAliveRows(model) > 0);
    // Turning keep-alive on only adds rows: every row shown before is still there.
    QCOMPARE(model.rowCount(), all + keepAliveRows(model));
    // The empty frames that carried an answer were shown all along.
    QCOMPARE(rowsAsking(model, QStringLiteral("Empty frame")).size(), std::size_t{2});

    // A run of keep-alive exchanges is one row that counts them.
    tool.window().link().sendEmptyFrame();
    // Measured after the first empty frame, so the next two must extend that row rather than add
    // new ones.
    const int rows = model.rowCount();
    tool.window().link().sendEmptyFrame();
    tool.window().link().sendEmptyFrame();
    QCOMPARE(model.rowCount(), rows);
    // The three frames just sent make one row whose text gives the count and the time of the last
    // one.
    QVERIFY(rowsOf(model).back().request.startsWith(QStringLiteral("Keep-alive ×3 until ")));
    showKeepAlive->setChecked(false);
    QCOMPARE(keepAliveRows(model), 0);
    // Hiding keep-alive again brings back exactly the count from before it was shown.
    QCOMPARE(model.rowCount(), all);
}

void TrafficWindowTest::pauseAndFollow()
{
    ToolFixture tool;
    tool.registerModules(); // some sixty rows, more than the window shows at once
    TrafficWindow* window = openTraffic(tool);
    TrafficModel& model = window->model();
    auto* view = window->findChild<QTableView*>(QStringLiteral("grdTraffic"));
    QScrollBar* scroll = view->verticalScrollBar();
    // Lets the view lay out, so the scroll bar's range reflects the sixty rows before it is read.
    QApplication::processEvents();
    QVERIFY(scroll->maximum() > 0);
    // The view opens scrolled to the newest row.
    QCOMPARE(scroll->value(), scroll->maximum());

    // Following the traffic: a new row scrolls into view.
    tool.click(QStringLiteral("cmdReset"));
    QApplication::processEvents();
    QCOMPARE(scroll->value(), scroll->maximum());
    // Scrolled up to read: the view stays where the user put it.
    scroll->setValue(0);
    tool.click(QStringLiteral("cmdReset"));
    QApplication::processEvents();
    QCOMPARE(scroll->value(), 0);

    // Paused: new rows are collected, and come in when the pause ends.
    const int before = model.rowCount();
    window->findChild<QCheckBox*>(QStringLiteral("chkPause"))->setChecked(true);
    tool.click(QStringLiteral("cmdReset"));
    tool.click(QStringLiteral("cmdReset"));
    QCOMPARE(model.rowCount(), before);
    window->findChild<QCheckBox*>(QStringLiteral("chkPause"))->setChecked(false);
    // Both held rows come in together when the pause ends, with the newest last.
    QCOMPARE(model.rowCount(), before + 2);
    QCOMPARE(rowsOf(model).back().request, QStringLiteral("Reset Fault"));
}

void TrafficWindowTest::saveWritesTheRowsShown()
{
    ToolFixture tool;
    // The scripted dialogs hand out the listed answers in order, one for each file prompt.
    ScriptedFileDialogs files;
    tool.window().setFileDialogs(files);
    tool.registerModules();
    tool.pickKv(0);
    tool.click(QStringLiteral("cmdDCShift(1)"));
    TrafficWindow* window = openTraffic(tool);
    window->findChild<QLineEdit*>(QStringLiteral("txtFilter"))->setText(QStringLiteral("DC-Shift"));
    const std::vector<Row> shown = rowsOf(window->model());
    // The filter leaves the Get and the row carrying its answer, and Save must write only these
    // two.
    QCOMPARE(shown.size(), std::size_t{2});

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("traffic.csv"));
    // The second answer is the one the cancelled save below receives.
    files.script({path, QString()});
    window->findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Lines end in CRLF: a header and then one line for each row shown.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QStringLiteral("Time,Sent,Reply,Request,Reply says"));
    for (std::size_t k = 0; k < shown.size(); ++k) {
        // Splitting on commas must give exactly five fields, so no shown cell may contain a comma;
        // the time field is not compared.
        const QStringList fields = lines[static_cast<int>(k) + 1].split(QLatin1Char(','));
        QCOMPARE(fields.size(), 5);
        QCOMPARE(fields[1], shown[k].sent);
        QCOMPARE(fields[2], shown[k].reply);
        QCOMPARE(fields[3], shown[k].request);
        QCOMPARE(fields[4], shown[k].says);
    }
    // Cancelled: nothing written, nothing said.
    QVERIFY(QFile::remove(path));
    window->findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
    QVERIFY(!QFile::exists(path));
    // A place that cannot be written is told.
    files.script({dir.filePath(QStringLiteral("no/such/folder.csv"))});
    window->findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
    QCOMPARE(tool.messages().texts().size(), 1);
    // The message gives the path followed by ": " and then the reason.
    QVERIFY2(tool.messages().texts()[0].startsWith(QStringLiteral("The traffic could not be saved to ") +
                                                   dir.filePath(QStringLiteral("no/such/folder.csv: "))),
             qPrintable(tool.messages().texts()[0]));
}

void TrafficWindowTest::theOldestRowsGoFirst()
{
    // Holds three entries; numbering starts at 0, so after five answered records the two oldest
    // are gone and firstNumber is 2.
    TrafficStore store(3);
    TrafficModel model(store, {});
    ExchangeRecord answered = keepAliveRecord(0);
    answered.reply[0] = 9; // one data value: no keep-alive
    answered.replySize = 3;
    for (int k = 1; k <= 5; ++k) {
        answered.time = k;
        store.add(answered);
    }
    // Three rows are left, holding times 3, 4 and 5; row 0 shows time 3.
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(store.firstNumber(), 2);
    // Time cells show milliseconds since the epoch as local HH:mm:ss.zzz.
    QCOMPARE(model.cellText(0, TrafficModel::TimeColumn),
             QDateTime::fromMSecsSinceEpoch(3).toString(QStringLiteral("HH:mm:ss.zzz")));
    // A keep-alive run takes one place however long it runs.
    model.setShowKeepAlive(true);
    // Fifteen keep-alive records with times 6 to 20 collapse into one entry with repeats 15 and
    // lastTime 20.
    for (int k = 6; k <= 20; ++k)
        store.add(keepAliveRecord(k));
    QCOMPARE(store.endNumber() - store.firstNumber(), 3);
    QCOMPARE(store.at(store.endNumber() - 1).repeats, 15u);
    QCOMPARE(store.at(store.endNumber() - 1).lastTime, 20);
    // That one entry still pushes out the oldest answered record, so row 0 now shows time 4.
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.cellText(0, TrafficModel::TimeColumn),
             QDateTime::fromMSecsSinceEpoch(4).toString(QStringLiteral("HH:mm:ss.zzz")));
}

QTEST_MAIN(TrafficWindowTest)
#include "traffic_window_test.moc"
