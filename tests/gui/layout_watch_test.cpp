// The layout watch in the main window, on the in-process simulator whose state changes
// at set times of the fake clock: the label beside "Watch" follows the system, every
// change is a line with its time in the log and its record, the watch's exchanges are
// a kind of their own in the Traffic window, never come inside another exchange, go on
// while the line is lost, and with the tick off the traffic is as it always was.
#include "tool_fixture.h"

#include "app/message_log_window.h"
#include "app/traffic_model.h"
#include "app/traffic_window.h"
#include "link/link.h"
#include "link/log_record.h"
#include "link/message_log.h"
#include "status/layout_watch.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace velmar;

namespace {

const QByteArray kChangingSystem = R"({
  "trackModules": [{"address": 0, "type": "Kv-E"}, {"address": 3, "type": "KvAx", "secondary": {}},
                   {"address": 9, "type": "Kv-E"}],
  "powerModules": [{"address": 1}],
  "changes": [
    {"at": 5, "status": "Fault"},
    {"at": 8, "status": "Fault+Hold"},
    {"at": 12, "status": "OK"},
    {"at": 30, "track": 9, "fault": true},
    {"at": 30, "power": 1, "hold": true}
  ]
})";

// "-- watch 2024-05-17T21:40:03.120+02:00 " and what follows it.
const QRegularExpression
    kWatchLine(QStringLiteral(R"(^-- watch \d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}[+-]\d\d:\d\d (.*)$)"));

// The main window on the changing system, with its modules registered and "Stop" as given.
std::unique_ptr<ToolFixture> watchedTool(bool stop = false)
{
    auto tool = ToolFixture::fromJson(kChangingSystem);
    tool->find<QCheckBox>(QStringLiteral("Check_Stop"))->setChecked(stop);
    tool->registerModules();
    return tool;
}

LayoutWatch& watchOf(ToolFixture& tool)
{
    return tool.window().layoutWatch();
}

void tickWatch(ToolFixture& tool, bool on = true)
{
    tool.find<QCheckBox>(QStringLiteral("chkWatch"))->setChecked(on);
}

// Moves the fake clock to `seconds` and lets the watch ask whatever is due by then.
void runUntil(ToolFixture& tool, double seconds)
{
    tool.clock().set(std::max(tool.clock().now(), seconds));
    while (watchOf(tool).poll()) {
    }
}

QLabel* label(ToolFixture& tool)
{
    return tool.find<QLabel>(QStringLiteral("lblWatch"));
}

// The texts of the log's watch lines after their time, each checked to carry one.
QStringList watchLines(const QStringList& lines)
{
    QStringList texts;
    for (const QString& line : lines) {
        if (!line.startsWith(QStringLiteral("-- watch ")))
            continue;
        const QRegularExpressionMatch match = kWatchLine.match(line);
        texts << (match.hasMatch() ? match.captured(1) : QStringLiteral("no time: ") + line);
    }
    return texts;
}

QStringList logLines(ToolFixture& tool)
{
    QStringList lines;
    for (const MessageLog::Line& line : tool.window().messageLog().lines())
        lines << line.text;
    return lines;
}

int framesAsking(const Frames& frames, const Bytes& values)
{
    return static_cast<int>(std::count(frames.begin(), frames.end(), values));
}

const Bytes kSystemQuestion{1, 2};

} // namespace

class LayoutWatchTest : public QObject {
    Q_OBJECT
private slots:
    void sitsInFreeSpaceUntickedAtStart();
    void labelFollowsTheSystem_data();
    void labelFollowsTheSystem();
    void oneLineWithItsTimePerChange();
    void modulesOnceAMinute();
    void trafficShowsTheWatchAsItsOwnKind();
    void neverInsideAnotherExchange();
    void lostLineIsToldAndAskedAgain();
    void untickedTrafficIsAsBefore_data();
    void untickedTrafficIsAsBefore();
};

void LayoutWatchTest::sitsInFreeSpaceUntickedAtStart()
{
    ToolFixture tool;
    auto* watch = tool.find<QCheckBox>(QStringLiteral("chkWatch"));
    QVERIFY(watch);
    QVERIFY(!watch->isChecked());
    QVERIFY(label(tool)->isHidden());
    // Below the tab control, inside the window, overlapping no other control.
    const QRect place = watch->geometry().united(label(tool)->geometry());
    QVERIFY(QRect(QPoint(0, 0), tool.window().size()).contains(watch->geometry()));
    for (QWidget* other : tool.window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == watch || other == label(tool) || other->isWindow())
            continue;
        QVERIFY2(!other->geometry().intersects(place), qPrintable(other->objectName()));
    }
}

void LayoutWatchTest::labelFollowsTheSystem_data()
{
    QTest::addColumn<bool>("stop");
    QTest::addColumn<double>("at");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");

    QTest::newRow("held by this tool's Stop") << true << 1.0 << "Hold (Stop ticked)"
                                              << "yellow";
    QTest::newRow("running") << false << 1.0 << "OK"
                             << "green";
    QTest::newRow("fault") << false << 5.5 << "Fault"
                           << "red";
    QTest::newRow("fault, held by this tool's Stop") << true << 5.5 << "Fault+Hold (Stop ticked)"
                                                     << "red";
    QTest::newRow("fault, held from outside") << false << 9.0 << "Fault+Hold"
                                              << "red";
    QTest::newRow("fault cleared") << false << 13.0 << "OK"
                                   << "green";
}

void LayoutWatchTest::labelFollowsTheSystem()
{
    QFETCH(bool, stop);
    QFETCH(double, at);
    QFETCH(QString, text);
    QFETCH(QString, colour);

    auto tool = watchedTool(stop);
    tickWatch(*tool);
    runUntil(*tool, 1.0);
    QVERIFY(!label(*tool)->isHidden());
    runUntil(*tool, at);
    QLabel* lbl = label(*tool);
    QCOMPARE(lbl->text(), text);
    QCOMPARE(lbl->accessibleName(), QStringLiteral("Watch: ") + text);
    QVERIFY2(lbl->toolTip().contains(QDate::currentDate().toString(Qt::ISODate)), qPrintable(lbl->toolTip()));
    const QColor c = lbl->palette().color(QPalette::Window);
    if (colour == QLatin1String("green"))
        QVERIFY(c.green() > c.red() + 40 && c.green() > c.blue() + 40);
    else if (colour == QLatin1String("yellow"))
        QVERIFY(c.red() > c.blue() + 60 && c.green() > c.blue() + 60);
    else
        QVERIFY(c.red() > c.green() + 60 && c.red() > c.blue() + 60);

    tickWatch(*tool, false);
    QVERIFY(lbl->isHidden());
}

void LayoutWatchTest::oneLineWithItsTimePerChange()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record.log"));
    LogRecord record(path, LogRecord::kDefaultMaxBytes, QStringLiteral("velmarconfig started"));
    QString error;
    QVERIFY2(record.open(error), qPrintable(error));

    auto tool = watchedTool();
    tool->window().messageLog().setRecord(&record);
    tickWatch(*tool);
    for (const double at : {1.0, 3.0, 5.5, 7.0, 9.0, 13.0, 31.0, 61.0, 70.0})
        runUntil(*tool, at);
    tool->window().messageLog().setRecord(nullptr);

    const QStringList expected{
        QStringLiteral("watching: System: OK; Track 0 (Kv-E): Active; Track 3.0 (KvAx): Active; "
                       "Track 3.1 (KvAx): Active; Track 9 (Kv-E): Active; FzAq 1: Active"),
        QStringLiteral("System: OK → Fault"),
        QStringLiteral("System: Fault → Fault+Hold"),
        QStringLiteral("System: Fault+Hold → OK"),
        // The modules' round after a minute.
        QStringLiteral("Track 9 (Kv-E): Active → Fault"),
        QStringLiteral("FzAq 1: Active → Hold"),
    };
    QCOMPARE(watchLines(logLines(*tool)), expected);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList recorded;
    // The record puts its own date and time before each line.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const qsizetype at = line.indexOf(QStringLiteral("-- watch "));
        if (at >= 0)
            recorded << line.mid(at);
    }
    QCOMPARE(watchLines(recorded), expected);
}

void LayoutWatchTest::modulesOnceAMinute()
{
    auto tool = watchedTool();
    tickWatch(*tool);
    runUntil(*tool, 1.0);
    // The first round asks every registered module once: track 0, 3, 9, the secondary
    // part of 3, and the FzAq at 1.
    const Frames modules{{1, 11, 32}, {1, 11, 35}, {1, 11, 41}, {1, 11, 3}, {1, 11, 65}};
    Frames asked = tool->commandFrames();
    QCOMPARE(Frames(asked.begin() + 1, asked.end()), modules);
    QCOMPARE(asked.front(), kSystemQuestion);

    tool->clearFrames();
    for (double at = 3.0; at < 60.0; at += 2.0)
        runUntil(*tool, at);
    asked = tool->commandFrames();
    QCOMPARE(framesAsking(asked, kSystemQuestion), static_cast<int>(asked.size()));
    QVERIFY(asked.size() >= 28);

    tool->clearFrames();
    runUntil(*tool, 61.5);
    asked = tool->commandFrames();
    QCOMPARE(Frames(asked.end() - 5, asked.end()), modules);
}

void LayoutWatchTest::trafficShowsTheWatchAsItsOwnKind()
{
    auto tool = watchedTool();
    tool->window().messageLogWindow()->showWindow();
    tool->window().messageLogWindow()->window()->findChild<QPushButton*>(QStringLiteral("cmdTraffic"))->click();
    TrafficWindow* traffic = tool->window().trafficWindow();
    TrafficModel& model = traffic->model();
    const int before = model.rowCount();

    // Quicker than by default, so that many questions are asked before the system's fault at 5 s.
    watchOf(*tool).setInterval(0.5);
    tickWatch(*tool);
    // The keep-alive runs between the watch's questions, as it does on the desktop.
    const auto watchAndKeepAlive = [&](double from, double to) {
        for (double at = from; at <= to; at += 0.5) {
            runUntil(*tool, at);
            tool->window().link().Timer1_Timer();
        }
    };
    watchAndKeepAlive(1.0, 2.0);
    QCOMPARE(model.rowCount(), before);

    traffic->findChild<QCheckBox*>(QStringLiteral("chkWatchTraffic"))->setChecked(true);
    traffic->findChild<QCheckBox*>(QStringLiteral("chkKeepAlive"))->setChecked(true);
    const int shown = model.rowCount();
    // The same question with the same answer is one row that counts them; the keep-alive
    // between them stays one row of its own.
    watchAndKeepAlive(2.5, 4.5);
    QCOMPARE(model.rowCount(), shown);
    int watchRows = 0;
    int counted = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString request = model.cellText(row, TrafficModel::RequestColumn);
        if (request.startsWith(QStringLiteral("Watch: ")))
            ++watchRows;
        if (request.startsWith(QStringLiteral("Watch: ")) && request.contains(QStringLiteral(" ×8 until ")))
            ++counted;
    }
    // The system's question (asked at 1.0, 1.5 … 4.5), and each of the five modules once.
    QCOMPARE(watchRows, 6);
    QCOMPARE(counted, 1);

    // A new answer (the system in fault) is a row of its own.
    runUntil(*tool, 5.5);
    QCOMPARE(model.rowCount(), shown + 1);
    QVERIFY(model.cellText(model.rowCount() - 1, TrafficModel::RequestColumn).startsWith(QStringLiteral("Watch: ")));
    // Fault+Hold at 8 s, OK again at 12 s: the earlier run of OK has ended, the rows keep the order of the answers.
    for (double at = 6.0; at <= 13.0; at += 0.5)
        runUntil(*tool, at);
    QCOMPARE(model.rowCount(), shown + 3);

    traffic->findChild<QCheckBox*>(QStringLiteral("chkWatchTraffic"))->setChecked(false);
    traffic->findChild<QCheckBox*>(QStringLiteral("chkKeepAlive"))->setChecked(false);
    QCOMPARE(model.rowCount(), before);
}

void LayoutWatchTest::neverInsideAnotherExchange()
{
    auto tool = watchedTool();
    tickWatch(*tool);
    runUntil(*tool, 1.0);
    Link& link = tool->window().link();

    // A user's sequence: the watch waits for its end, even when its question is due.
    tool->clearFrames();
    {
        auto sequence = link.beginSequence();
        tool->clock().set(4.0);
        QVERIFY(!watchOf(*tool).poll());
        link.SendFrame({1, 10});
        QVERIFY(!watchOf(*tool).poll());
    }
    QVERIFY(watchOf(*tool).poll());
    QCOMPARE(tool->commandFrames(), (Frames{{1, 10}, kSystemQuestion}));

    // An exchange that failed and is telling so (a timer may fire while its box stands).
    tool->clearFrames();
    tool->clock().set(7.0);
    tool->system().faults().silentFrames = 1;
    bool askedInside = true;
    tool->messages().whileShowing([&] { askedInside = watchOf(*tool).poll(); });
    link.SendFrame({1, 10});
    QVERIFY(!askedInside);
    QCOMPARE(tool->commandFrames(), (Frames{{1, 10}}));
    QVERIFY(watchOf(*tool).poll());

    // The log holds whole exchanges: no line carries a second frame.
    for (const QString& line : logLines(*tool))
        QVERIFY2(line.count(QStringLiteral(">>")) <= 1, qPrintable(line));
}

void LayoutWatchTest::lostLineIsToldAndAskedAgain()
{
    auto tool = watchedTool();
    tickWatch(*tool);
    runUntil(*tool, 1.0);
    tool->clearFrames();
    tool->system().faults().silentFrames = 1000;
    runUntil(*tool, 3.0);
    QCOMPARE(label(*tool)->text(), QStringLiteral("Line lost"));
    // Asked again, less often while nobody answers: each question holds the user's input for its time-out.
    for (double at = 5.0; at <= 33.0; at += 2.0)
        runUntil(*tool, at);
    const int asked = framesAsking(tool->frames(), kSystemQuestion);
    QVERIFY2(asked >= 3 && asked <= 5, qPrintable(QString::number(asked)));
    // Nothing stands on the screen for it.
    QVERIFY(tool->messages().shown().isEmpty());

    tool->system().faults().silentFrames = 0;
    runUntil(*tool, 45.0);
    QCOMPARE(label(*tool)->text(), QStringLiteral("OK"));
    const QStringList lines = watchLines(logLines(*tool));
    QCOMPARE(lines.mid(1, 2),
             (QStringList{QStringLiteral("Line: lost, no answer"), QStringLiteral("Line: answers again")}));
}

void LayoutWatchTest::untickedTrafficIsAsBefore_data()
{
    QTest::addColumn<bool>("tickedBefore");
    QTest::newRow("never ticked") << false;
    QTest::newRow("ticked, then unticked") << true;
}

void LayoutWatchTest::untickedTrafficIsAsBefore()
{
    QFETCH(bool, tickedBefore);

    auto tool = watchedTool();
    if (tickedBefore) {
        tickWatch(*tool);
        runUntil(*tool, 1.0);
        tickWatch(*tool, false);
    }
    Link& link = tool->window().link();
    tool->clearFrames();
    const int lines = tool->window().messageLog().lineCount();
    // Two minutes of keep-alive: a minute's round of the modules and many of the system's questions would be due.
    for (int tick = 0; tick <= 2400; ++tick) {
        tool->clock().set(2.0 + tick * 0.05);
        QVERIFY(!watchOf(*tool).poll());
        link.Timer1_Timer();
    }
    const Frames frames = tool->frames();
    QCOMPARE(static_cast<int>(frames.size()), 2401);
    QVERIFY(std::all_of(frames.begin(), frames.end(), [](const Bytes& frame) { return frame.empty(); }));
    QCOMPARE(link.Timer1().interval(), Link::kKeepAliveMs);
    QVERIFY(link.Timer1().isActive());
    QCOMPARE(tool->window().messageLog().lineCount(), lines);
    QVERIFY(label(*tool)->isHidden());
}

QTEST_MAIN(LayoutWatchTest)
#include "layout_watch_test.moc"
