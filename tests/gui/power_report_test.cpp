// The FzAq configuration report: its text to the character, the queries and the
// waits, stopping early, and the report box itself.
#include "frames.h"
#include "tool_fixture.h"

#include "link/link.h"
#include "modules/power/fz_config_report.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

using namespace velmar;

namespace {

// The module of the worked example at address 3: default timing 12, device 0 at 12
// with "Normal", device 1 at 0 with "Low"; then devices at 100 ms and "High", with a
// few odd ones: a timing of 60 and of 127, a power level no module should send.
QJsonObject exampleModule()
{
    // Timing and power arrays hold one entry per device, 64 in all: the initial lists give devices
    // 0 and 1, and the loop fills devices 2 to 63.
    QJsonArray timing{12, 0};
    QJsonArray power{0, 1};
    for (int device = 2; device < 64; ++device) {
        // Device 60 gets 60, device 61 gets 127 and every other device 6; exampleLines expects
        // these as 1000ms, 2116ms and 100ms, and the 12 of device 0 as 200ms.
        timing.append(device == 60 ? 60 : device == 61 ? 127 : 6);
        // Device 7 gets power 7, which the report must show as "Invalid setting"; every other
        // device gets 2, shown as "High", while 0 and 1 above are shown as "Normal" and "Low".
        power.append(device == 7 ? 7 : 2);
    }
    return QJsonObject{{"address", 3},
                       {"settings", QJsonObject{{"defaultTiming", 12}, {"timing", timing}, {"power", power}}}};
}

// The box text expected for exampleModule: a title naming address 3, the default timing line, a
// column header, then one row per device 0 to 63, 67 lines in all.
QStringList exampleLines()
{
    QStringList lines{QStringLiteral("FzAq#3 Active settings:"), QStringLiteral("Default Timing =   200ms"),
                      QStringLiteral("Device  Timing  Power"), QStringLiteral("     0   200ms  Normal"),
                      QStringLiteral("     1 Default  Low")};
    for (int device = 2; device < 64; ++device) {
        // Each timing text is eight characters, right-aligned, so with "%6d" the row for device 2
        // reads "     2   100ms  High".
        const char* timing = device == 60 ? "  1000ms" : device == 61 ? "  2116ms" : "   100ms";
        const char* power = device == 7 ? "Invalid setting" : "High";
        lines << QString::asprintf("%6d%s  %s", device, timing, power);
    }
    return lines;
}

// Builds a simulated system holding only the given power module, with faults.wireTime set as
// given, then opens the port and runs Status so the module list is filled before a module can be
// picked.
std::unique_ptr<ToolFixture> toolWith(QJsonObject module, bool wireTime = false)
{
    const QJsonObject system{{"powerModules", QJsonArray{module}}, {"faults", QJsonObject{{"wireTime", wireTime}}}};
    auto tool = ToolFixture::fromJson(QJsonDocument(system).toJson());
    tool->selectPort();
    tool->pressStatus();
    return tool;
}

QPlainTextEdit* reportBox(ToolFixture& tool)
{
    return tool.find<QPlainTextEdit>(QStringLiteral("textFzReport"));
}

// The report as the box shows it, one entry per line (the text ends with a line end).
QStringList reportLines(ToolFixture& tool)
{
    // Text that ends in a line end splits into an empty last entry, which is dropped; an empty box
    // splits into one empty entry and so gives an empty list.
    QStringList lines = reportBox(tool)->toPlainText().split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Frames and messages are cleared after picking the module, so the checks see only what the report
// itself sent and showed.
std::unique_ptr<ToolFixture> reportOn(QJsonObject module, int address, bool wireTime = false)
{
    auto tool = toolWith(std::move(module), wireTime);
    tool->pickFz(address);
    tool->clearFrames();
    tool->messages().clear();
    tool->click(QStringLiteral("cmdGetFzConfig"));
    return tool;
}

// The frames after the last query of a report.
int framesAfterLastQuery(const Frames& frames)
{
    // Counts the empty frames at the end of the log up to the first non-empty one: a log ending
    // {0,67,56,63}, {}, {} gives 2, a log ending in a query gives 0.
    int count = 0;
    for (auto it = frames.rbegin(); it != frames.rend() && it->empty(); ++it)
        ++count;
    return count;
}

} // namespace

class PowerReportTest : public QObject {
    Q_OBJECT
private slots:
    void workedExampleToTheCharacter()
    {
        auto tool = reportOn(exampleModule(), 3);
        QCOMPARE(reportLines(*tool), exampleLines());
        QVERIFY(tool->messages().shown().isEmpty());

        // The report's own text ends every line with CR LF.
        QString text;
        // Runs the report object directly on the window's link for address 3, gathering every
        // piece the callback receives, to check the raw text instead of what the box shows.
        FzConfigReport(tool->window().link(), 3, false, [&](const QString& piece) { text += piece; }).run();
        QCOMPARE(text, exampleLines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    }

    void queriesGoOutInOrder()
    {
        auto tool = reportOn(exampleModule(), 3);
        const Frames frames = tool->frames();
        // The log starts with an empty frame before the first query.
        QCOMPARE(frames.front(), Bytes{});
        // One three-byte query, then for each device a query with 48 and its number followed by
        // one with 56: 129 commands, without the leading empty frame that frames() holds.
        Frames expected{{0, 67, 48}};
        for (std::uint8_t device = 0; device < 64; ++device) {
            expected.push_back({0, 67, 48, device});
            expected.push_back({0, 67, 56, device});
        }
        QCOMPARE(tool->commandFrames(), expected);
    }

    void permanentSettingsUseTheirOwnCodes()
    {
        // A default fixture, whose module at address 1 holds the permanent values expected below.
        ToolFixture tool;
        tool.selectPort();
        tool.pressStatus();
        tool.pickFz(1);
        // Ticking chkFzperm changes the title to "Permanent settings" and the codes to 65, 112 and
        // 120 in place of 67, 48 and 56.
        tool.find<QCheckBox>(QStringLiteral("chkFzperm"))->setChecked(true);
        tool.clearFrames();
        tool.click(QStringLiteral("cmdGetFzConfig"));

        const QStringList lines = reportLines(tool);
        // Three heading lines plus one row per device; the default timing here is expected as
        // 500ms.
        QCOMPARE(lines.size(), 3 + 64);
        QCOMPARE(lines[0], QStringLiteral("FzAq#1 Permanent settings:"));
        QCOMPARE(lines[1], QStringLiteral("Default Timing =   500ms"));
        QCOMPARE(lines[3], QStringLiteral("     0   100ms  Normal"));
        QCOMPARE(lines.last(), QStringLiteral("    63  1116ms  Unlimited"));
        const Frames commands = tool.commandFrames();
        QCOMPARE(commands[0], (Bytes{0, 65, 112}));
        QCOMPARE(commands[1], (Bytes{0, 65, 112, 0}));
        QCOMPARE(commands[2], (Bytes{0, 65, 120, 0}));
    }

    // However late the module answers, the final phase waits exactly until the power
    // level of device 63 has come; an answer inside the last query's reply still gets
    // one more empty frame.
    void finalPhaseEndsWithDevice63_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("emptyFrames");
        // The rows pair a delay of 0 or 1 with one empty frame after the last query, and a delay
        // of 4 with four.
        QTest::newRow("answers in the query's own reply") << 0 << 1;
        QTest::newRow("answers one frame later") << 1 << 1;
        QTest::newRow("answers four frames later") << 4 << 4;
    }
    void finalPhaseEndsWithDevice63()
    {
        QFETCH(int, delay);
        QFETCH(int, emptyFrames);
        QJsonObject module = exampleModule();
        // answerDelayFrames sets how many frames late the simulated module answers; the report
        // text must still come out whole.
        module[QStringLiteral("answerDelayFrames")] = delay;
        auto tool = reportOn(module, 3);
        QCOMPARE(reportLines(*tool), exampleLines());
        QCOMPARE(framesAfterLastQuery(tool->frames()), emptyFrames);
    }

    void silentModuleCostsTheFullWaits()
    {
        QJsonObject module = exampleModule();
        // The module is made silent and wireTime is turned on; the gaps read from tool->clock()
        // below are the waits the report makes.
        module[QStringLiteral("silent")] = true;
        auto tool = toolWith(module, true);
        tool->pickFz(3);
        double defaultQuery = -1, firstDeviceQuery = -1, lastQuery = -1;
        // Logged incoming frames are two bytes longer than the command, so count is the command
        // length: 3 for the first query, 4 for a device query; shorter entries are skipped. The
        // first device query is kept once, the last overwrites on every call.
        tool->system().setLogSink([&](const sim::LogEntry& entry) {
            if (entry.kind != sim::LogEntry::Kind::In || entry.bytes.size() < 5)
                return;
            const double now = tool->clock().now();
            const int count = int(entry.bytes.size()) - 2;
            if (count == 3)
                defaultQuery = now;
            else if (count == 4 && firstDeviceQuery < 0)
                firstDeviceQuery = now;
            if (count == 4)
                lastQuery = now;
        });
        tool->click(QStringLiteral("cmdGetFzConfig"));
        const double end = tool->clock().now();

        // With no answer only the title and the column header remain, and no message is shown.
        QCOMPARE(reportLines(*tool),
                 (QStringList{QStringLiteral("FzAq#3 Active settings:"), QStringLiteral("Device  Timing  Power")}));
        QVERIFY(tool->messages().shown().isEmpty());
        // The gap from the three-byte query to the first device query must lie in [2.0, 2.05), and
        // the report must end in [10.0, 10.05) after the last device query.
        QVERIFY2(firstDeviceQuery - defaultQuery >= 2.0 && firstDeviceQuery - defaultQuery < 2.05,
                 qPrintable(QString::number(firstDeviceQuery - defaultQuery)));
        QVERIFY2(end - lastQuery >= 10.0 && end - lastQuery < 10.05, qPrintable(QString::number(end - lastQuery)));
    }

    void rowsAppearWhileTheReportRuns()
    {
        auto tool = toolWith(exampleModule());
        tool->pickFz(3);
        QList<int> linesAtQuery; // lines in the box when the timing of device 0, 16, 32, 48 is asked
        // Samples the box's line count whenever a timing query for a device number divisible by 16
        // goes in; bytes 3 and 4 are masked to seven bits before comparing.
        tool->system().setLogSink([&](const sim::LogEntry& entry) {
            const auto& b = entry.bytes;
            if (entry.kind == sim::LogEntry::Kind::In && b.size() == 6 && (b[3] & 127) == 48 && (b[4] & 127) % 16 == 0)
                linesAtQuery << reportBox(*tool)->document()->blockCount();
        });
        tool->click(QStringLiteral("cmdGetFzConfig"));
        // Four samples, each at least 15 lines above the one before, show that rows are added
        // while the report runs, not all at its end.
        QCOMPARE(linesAtQuery.size(), 4);
        for (int i = 1; i < linesAtQuery.size(); ++i)
            QVERIFY2(linesAtQuery[i] >= linesAtQuery[i - 1] + 15, qPrintable(QString::number(linesAtQuery[i])));
    }

    void aFailedExchangeEndsTheReport()
    {
        auto tool = toolWith(exampleModule());
        tool->pickFz(3);
        tool->messages().clear();
        tool->clearFrames();
        // When the timing query for device 10 goes in, one frame is made silent, so that exchange
        // gets no answer.
        tool->system().setLogSink([&](const sim::LogEntry& entry) {
            const auto& b = entry.bytes;
            if (entry.kind == sim::LogEntry::Kind::In && b.size() == 6 && (b[3] & 127) == 48 && (b[4] & 127) == 10)
                tool->system().faults().silentFrames = 1;
        });
        tool->click(QStringLiteral("cmdGetFzConfig"));

        // The failure gives exactly one message, and the device-10 query is the last frame sent,
        // not even followed by an empty frame.
        QCOMPARE(tool->messages().texts(), QStringList{QStringLiteral("Geen antwoord van Velmar")});
        const Bytes last = tool->commandFrames().back();
        QCOMPARE(last.size(), std::size_t(4));
        QCOMPARE(int(last[3]), 10);
        QVERIFY(tool->frames().back() == last); // nothing after the failed exchange
        const QStringList lines = reportLines(*tool);
        // After three heading lines, index 3 + n is the row for device n: the row of device 8 is
        // there, the row of device 12 is not.
        QVERIFY(lines.contains(exampleLines()[3 + 8]));
        QVERIFY(!lines.contains(exampleLines()[3 + 12]));
    }

    void aWrittenSettingShowsInTheNextReport()
    {
        ToolFixture tool;
        tool.selectPort();
        tool.pressStatus();
        tool.pickFz(1);
        // Device 7 is given timing 99 with cmdDeviceTime; the next report shows it as 1650ms.
        tool.find<QLineEdit>(QStringLiteral("txtFzdevice"))->setText(QStringLiteral("7"));
        tool.find<QLineEdit>(QStringLiteral("txtFztime"))->setText(QStringLiteral("99"));
        tool.click(QStringLiteral("cmdDeviceTime"));
        tool.click(QStringLiteral("cmdGetFzConfig"));
        QCOMPARE(reportLines(tool).at(3 + 7), QStringLiteral("     7  1650ms  Unlimited"));
    }

    void closedPortEmptiesTheBoxAndSendsNothing()
    {
        auto tool = reportOn(exampleModule(), 3);
        QVERIFY(!reportBox(*tool)->toPlainText().isEmpty());
        // After cmdRefresh the report acts as with no port: it empties the box but keeps it and
        // the hide button shown, warns with an exclamation icon and sends no frame.
        tool->click(QStringLiteral("cmdRefresh"));
        tool->clearFrames();
        tool->click(QStringLiteral("cmdGetFzConfig"));
        QVERIFY(reportBox(*tool)->toPlainText().isEmpty());
        QVERIFY(tool->shown("textFzReport") && tool->shown("cmdHideFzConfig"));
        QCOMPARE(tool->messages().texts(), QStringList{QStringLiteral("Selecteer communicatie poort")});
        QCOMPARE(tool->messages().shown().front().icon, MessageIcon::Exclamation);
        QVERIFY(tool->frames().empty());
    }

    void hideResultEmptiesAndHides()
    {
        auto tool = reportOn(exampleModule(), 3);
        // Hiding empties the box and hides it and its button while the report button stays; a
        // second report shows both again with the full text.
        tool->click(QStringLiteral("cmdHideFzConfig"));
        QVERIFY(reportBox(*tool)->toPlainText().isEmpty());
        QVERIFY(!tool->shown("textFzReport") && !tool->shown("cmdHideFzConfig"));
        QVERIFY(tool->shown("cmdGetFzConfig"));
        tool->click(QStringLiteral("cmdGetFzConfig"));
        QVERIFY(tool->shown("textFzReport") && tool->shown("cmdHideFzConfig"));
        QCOMPARE(reportLines(*tool), exampleLines());
    }

    void noModuleToQuery()
    {
        auto tool = toolWith(exampleModule());
        tool->pickFz(3);
        // The next status query finds no FzAq module: the list empties, the button stays.
        tool->system().state().power[3].present = false;
        tool->pressStatus();
        QCOMPARE(tool->find<QComboBox>(QStringLiteral("cboFz"))->count(), 0);
        QVERIFY(tool->shown("cmdGetFzConfig"));
        tool->clearFrames();
        tool->messages().clear();
        // With the list empty the report shows one message naming the missing module type, sends
        // nothing and leaves the box hidden.
        tool->click(QStringLiteral("cmdGetFzConfig"));
        QCOMPARE(tool->messages().shown().size(), 1);
        QVERIFY(tool->messages().texts().front().contains(QStringLiteral("no FzAq module")));
        QVERIFY(tool->frames().empty());
        QVERIFY(!tool->shown("textFzReport"));
    }

    void reportBoxIsAFixedPitchReadOnlyList()
    {
        ToolFixture tool;
        // Checked on a fresh fixture before any report: read-only, scroll bar always on, and
        // Lucida Console 8.25 pt with a monospace hint so the columns line up.
        QPlainTextEdit* box = reportBox(tool);
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(box->font().family(), QStringLiteral("Lucida Console"));
        QCOMPARE(box->font().pointSizeF(), 8.25);
        QCOMPARE(box->font().styleHint(), QFont::Monospace);
    }
};

// QTEST_MAIN supplies main, creates the application object and runs each private slot as a test.
QTEST_MAIN(PowerReportTest)
#include "power_report_test.moc"
