// Benchmarks of the tool against velmar-sim on a pseudo-terminal. Prints figures;
// it never fails on speed.
#include "counting_port.h"
#include "figures.h"
#include "process_usage.h"
#include "reference_client.h"
#include "sim_process.h"

#include "app/main_window.h"
#include "app/traffic_model.h"
#include "app/traffic_window.h"
#include "backup/backup_and_restore.h"
#include "backup/progress.h"
#include "basics/message_boxes.h"
#include "core/traffic_vocabulary.h"
#include "link/clock.h"
#include "link/exchange_words.h"
#include "link/frame.h"
#include "link/link.h"
#include "link/message_log.h"
#include "link/traffic_store.h"
#include "ports/port_catalog.h"
#include "ports/port_watch.h"
#include "ports/qt_serial_port.h"
#include "status/status_query.h"
#include "status/windows/status_windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <stdlib.h>
#include <unistd.h>

using namespace velmar;

namespace {

// At 8N1 each byte is ten bits (start, eight data, stop), so at 19200 baud one byte takes about
// 520.8 µs and a six-byte frame about 3.1 ms.
constexpr double kByteWireSeconds = 10.0 / 19200.0;

// Taken from the command line: the simulator program, the tool program that startup() launches,
// and the folder that holds demo.json.
struct Paths {
    QString sim;
    QString tool;
    QString systems;
};

// The benchmark answers every box with OK and only counts them.
class QuietMessages final : public MessageBoxes {
public:
    int shown = 0;
    // Counts every box. A Yes/No question is answered No and any other button set is answered Ok,
    // so `shown` is the only trace a box leaves.
    MessageAnswer show(const QString&, MessageIcon, MessageButtons buttons, const QString&) override
    {
        ++shown;
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
};

// The real main window on a real pseudo-terminal, with the bytes counted.
struct ToolOnSim {
    // Members are destroyed in reverse order, so window goes first, then port, then serial.
    // CountingPort keeps a reference to *serial, and this order lets serial outlive it.
    PortCatalog catalog;
    std::unique_ptr<QtSerialPort> serial;
    std::unique_ptr<CountingPort> port;
    SteadyClock clock;
    QuietMessages messages;
    std::unique_ptr<MainWindow> window;

    explicit ToolOnSim(const QString& device)
    {
        // Port number 1 maps to the pseudo-terminal. Emitting activated(0) stands in for a user's
        // pick, because setCurrentIndex alone does not emit activated.
        catalog.map(1, {device, {}});
        serial = std::make_unique<QtSerialPort>(catalog);
        port = std::make_unique<CountingPort>(*serial);
        window = std::make_unique<MainWindow>(*port, clock, messages);
        auto* ports = window->findChild<QComboBox*>(QStringLiteral("cboPort"));
        ports->setCurrentIndex(0);
        emit ports->activated(0);
    }
    Link& link() { return window->link(); }
};

// Takes the vector by value so the caller's order stays. For an even count it returns the upper
// middle, so {1, 2, 3, 4} gives 3, and an empty vector gives 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// The tool's and the reference client's rounds alternate, so a slow spell of the
// machine falls on both alike; a ratio is the median of the ratios of the pairs.
struct PairedRounds {
    std::vector<double> tool;
    std::vector<double> reference;
    std::vector<double> ratios;
    bool failed = false;

    // Each pair gets its own ratio, and median() of those ratios is what gets reported, not a
    // ratio of medians.
    void add(double toolTime, double referenceTime)
    {
        tool.push_back(toolTime);
        reference.push_back(referenceTime);
        ratios.push_back(toolTime / referenceTime);
    }
};

// `ok` accumulates: once false it stays false. run() is evaluated before the &&, so it still runs
// and is timed even after an earlier failure.
template <typename Run>
double timed(Run run, bool& ok)
{
    QElapsedTimer timer;
    timer.start();
    ok = run() && ok;
    return timer.nsecsElapsed() / 1e9;
}

void exchangeCost(const Paths& paths, std::vector<Figure>& figures)
{
    SimProcess sim(paths.sim, {QStringLiteral("--system"), paths.systems + QStringLiteral("/demo.json")});
    if (!sim.started()) {
        std::fprintf(stderr, "%s\n", qPrintable(sim.error()));
        return;
    }
    constexpr int kRounds = 400;
    constexpr int kWarmUp = 20; // the first exchanges warm caches and the simulator up
    // A decoder function frame: four values, answered at once, nothing queued.
    const DataValues four{40, 0, 17, 3};
    ToolOnSim tool(sim.device());
    // The link's Timer1 is stopped before any round, so only the calls timed below drive the link.
    tool.link().Timer1().stop();
    ReferenceClient reference(sim.device());
    // The reference client keeps its own sequence bit, alternating 0, 1, 0, 1 on every frame it
    // builds, apart from the tool's.
    std::uint8_t seq = 0;
    auto send = [&](std::uint8_t count, const DataValues& values) {
        const auto frame = BuildFrame(count, values, true, seq);
        seq = 1 - seq;
        return reference.exchange(*frame);
    };
    PairedRounds empty, withFour, both;
    bool ok = true;
    // 420 iterations, each timing tool empty, tool four, reference empty, reference four in that
    // fixed order. The loop stops at the first failed exchange.
    for (int i = 0; i < kRounds + kWarmUp && ok; ++i) {
        const double toolEmpty = timed([&] { return tool.link().sendEmptyFrame(); }, ok);
        const double toolFour = timed([&] { return tool.link().SendFrame(4, four); }, ok);
        const double refEmpty = timed([&] { return send(0, DataValues{}); }, ok);
        const double refFour = timed([&] { return send(4, four); }, ok);
        // The first 20 iterations are timed but dropped, leaving 400 pairs per set; median() then
        // picks the sorted element at index 200.
        if (i < kWarmUp)
            continue;
        empty.add(toolEmpty, refEmpty);
        withFour.add(toolFour, refFour);
        both.add(toolEmpty + toolFour, refEmpty + refFour);
    }
    if (!ok) {
        std::fprintf(stderr, "an exchange of the exchange benchmark failed\n");
        return;
    }
    // Medians in seconds become microseconds. The reference column carries the termios client's
    // own median, not a target.
    figures.push_back({QStringLiteral("exchange_empty_us"), median(empty.tool) * 1e6, QStringLiteral("us"),
                       median(empty.reference) * 1e6,
                       QStringLiteral("median empty frame through SendFrame; reference = termios client")});
    figures.push_back({QStringLiteral("exchange_four_us"), median(withFour.tool) * 1e6, QStringLiteral("us"),
                       median(withFour.reference) * 1e6,
                       QStringLiteral("median four-value frame through SendFrame (logged)")});
    // The tool's empty and four-value times are summed per iteration, as are the client's, before
    // their ratio is taken. The 1.25 is the target.
    figures.push_back({QStringLiteral("exchange_ratio"), median(both.ratios), QStringLiteral("ratio"), 1.25,
                       QStringLiteral("tool / reference, both frames, median of interleaved pairs; target <= 1.25")});
}

// One run of a tool action: its time and the wire time of every byte it exchanged.
struct ToolRun {
    double seconds;
    double wireSeconds;
    std::vector<std::vector<std::uint8_t>> frames;
    long long bytes; // both ways
};

// Counts are reset first, so frames and bytes cover this run only. The wire time is bytes times
// 10/19200: 1000 bytes both ways give about 0.52 s.
ToolRun runTool(ToolOnSim& tool, const std::function<void()>& run)
{
    tool.port->resetCounts();
    QElapsedTimer timer;
    timer.start();
    run();
    const double elapsed = timer.nsecsElapsed() / 1e9;
    const long long bytes = tool.port->bytesSent() + tool.port->bytesReceived();
    return {elapsed, bytes * kByteWireSeconds, tool.port->framesWritten(), bytes};
}

// What the same exchanges cost through a USB adapter that holds a reply back until its
// latency timer runs out: the wire time of every byte at 19200 baud 8N1 (10 bits a
// byte) plus, at worst, one timer period per exchange; on average half of it.
void usbLatencyCost(const QString& name, const QString& what, const ToolRun& run, std::vector<Figure>& figures)
{
    // Every written frame counts as one exchange. With 50 frames and 0.5 s of wire time, the 16 ms
    // line gives 0.5 + 50 × 0.016 = 1.3 s and the 1 ms line gives 0.55 s; only the worst case is
    // written.
    const auto exchanges = static_cast<double>(run.frames.size());
    figures.push_back({name + QStringLiteral("_frames"), exchanges, QStringLiteral("frames"), 0.0,
                       what + QStringLiteral(": frames written, each answered by one reply")});
    figures.push_back({name + QStringLiteral("_bytes"), static_cast<double>(run.bytes), QStringLiteral("bytes"), 0.0,
                       what + QStringLiteral(": bytes both ways")});
    figures.push_back({name + QStringLiteral("_wire_s"), run.wireSeconds, QStringLiteral("s"), 0.0,
                       what + QStringLiteral(": wire time of those bytes at 19200 baud 8N1")});
    for (const int timerMs : {16, 1}) {
        figures.push_back(
            {name + QStringLiteral("_usb%1ms_s").arg(timerMs), run.wireSeconds + exchanges * timerMs / 1000.0,
             QStringLiteral("s"), 0.0,
             what + QStringLiteral(": wire time + %1 ms latency timer per exchange, at worst").arg(timerMs)});
    }
}

// Sends the tool's frames in order and stops at the first one without a reply, returning -1;
// otherwise it returns the seconds for all of them.
double replay(ReferenceClient& reference, const std::vector<std::vector<std::uint8_t>>& frames)
{
    QElapsedTimer timer;
    timer.start();
    for (const auto& frame : frames) {
        if (!reference.exchange(frame))
            return -1.0;
    }
    return timer.nsecsElapsed() / 1e9;
}

// The action against the reference client sending the very frames the tool sent, in
// alternating rounds. Adds `name`_wire_ratio (median of elapsed / wire time, against
// `wireTarget`) and `name`_ref_ratio (median of tool / reference over the pairs).
// Returns the tool's last run, or nothing when the reference got no reply.
std::optional<ToolRun> againstReference(ToolOnSim& tool, ReferenceClient& reference, int rounds, const QString& name,
                                        const QString& what, const std::function<void()>& run,
                                        std::vector<Figure>& figures, double wireTarget = 1.10)
{
    std::vector<double> wireRatios;
    PairedRounds pairs;
    ToolRun toolRun{};
    // Each round replays the frames of that same tool run, so both sides of a pair carry the same
    // bytes.
    for (int round = 0; round < rounds; ++round) {
        toolRun = runTool(tool, run);
        const double referenceTime = replay(reference, toolRun.frames);
        if (referenceTime <= 0) {
            std::fprintf(stderr, "the reference client got no reply replaying %s\n", qPrintable(what));
            return std::nullopt;
        }
        // Elapsed over wire time: 1.0 would mean the action took no longer than its bytes need on
        // the wire.
        wireRatios.push_back(toolRun.seconds / toolRun.wireSeconds);
        pairs.add(toolRun.seconds, referenceTime);
    }
    figures.push_back({name + QStringLiteral("_wire_ratio"), median(wireRatios), QStringLiteral("ratio"), wireTarget,
                       what + QStringLiteral(" (%1 frames), elapsed / wire time of every byte; target <= %2")
                                  .arg(toolRun.frames.size())
                                  .arg(wireTarget)});
    figures.push_back({name + QStringLiteral("_ref_ratio"), median(pairs.ratios), QStringLiteral("ratio"), 1.0,
                       what + QStringLiteral(", tool / termios client sending the same frames, median of %1 "
                                             "interleaved pairs")
                                  .arg(rounds)});
    // The last round's run is returned so the caller can cost it for USB adapters.
    return toolRun;
}

// The benchmark never cancels and prints nothing on the way.
class SilentProgress final : public Progress {
public:
    // Ignores every step and never asks to cancel.
    void step(const QString&, int, int) override {}
    bool cancelRequested() override { return false; }
};

void onTheWire(const Paths& paths, std::vector<Figure>& figures)
{
    // Unlike exchangeCost, the simulator is started with --wire-time.
    SimProcess sim(paths.sim, {QStringLiteral("--system"), paths.systems + QStringLiteral("/demo.json"),
                               QStringLiteral("--wire-time")});
    if (!sim.started()) {
        std::fprintf(stderr, "%s\n", qPrintable(sim.error()));
        return;
    }
    ToolOnSim tool(sim.device());
    ReferenceClient reference(sim.device());
    // Stands in for a left mouse press on the status button of the status windows.
    const auto status = [&] { tool.window->statusWindows().cmdStatus_MouseDown(Qt::LeftButton, Qt::NoModifier); };
    againstReference(tool, reference, 5, QStringLiteral("status"), QStringLiteral("newer status query"), status,
                     figures);
    // A sixth status run outside the five paired rounds feeds the USB latency figures.
    usbLatencyCost(QStringLiteral("status"), QStringLiteral("newer status query"), runTool(tool, status), figures);

    auto* modules = tool.window->findChild<QComboBox*>(QStringLiteral("cboFz"));
    auto* report = tool.window->findChild<QAbstractButton*>(QStringLiteral("cmdGetFzConfig"));
    // Needs the module box with at least two entries and the report button. The second entry is
    // then picked and announced through activated, as a user's pick would be.
    if (!modules || modules->count() < 2 || !report) {
        std::fprintf(stderr, "no FzAq module to report on\n");
        return;
    }
    modules->setCurrentIndex(1);
    emit modules->activated(1);
    againstReference(
        tool, reference, 3, QStringLiteral("report"), QStringLiteral("configuration report of one FzAq module"),
        [&] { report->click(); }, figures);

    QTemporaryDir dir;
    SilentProgress progress;
    BackupRunResult backup;
    // Backups go to a temporary folder that is removed on return. `backup` holds only the last
    // round's result, so it is checked after all three rounds. The wire target is 1.15 rather than
    // 1.10.
    const auto backupRun = againstReference(
        tool, reference, 3, QStringLiteral("backup"), QStringLiteral("backup of the whole system"),
        [&] {
            backup = RunBackup(tool.link(), tool.window->registry(), tool.window->statusHooks(), progress, {},
                               QStringLiteral("bench"), dir.filePath(QStringLiteral("demo.json")),
                               [](const BackupTally&, const QString&) { return false; });
        },
        figures, 1.15);
    if (!backup.written()) {
        std::fprintf(stderr, "the backup failed: %s\n", qPrintable(backup.message));
        return;
    }
    // `backupRun` is empty when the reference client got no reply, and then no USB figures are
    // added.
    if (backupRun)
        usbLatencyCost(QStringLiteral("backup"), QStringLiteral("backup of systems/demo.json"), *backupRun, figures);
}

void cpuWhileWaiting(const Paths& paths, std::vector<Figure>& figures)
{
    // Unlike the other runs, a simulator that fails to start is not reported here; the figure is
    // simply absent.
    SimProcess sim(paths.sim, {QStringLiteral("--system"), paths.systems + QStringLiteral("/demo.json"),
                               QStringLiteral("--silent"), QStringLiteral("1000000")});
    if (!sim.started())
        return;
    ToolOnSim tool(sim.device());
    const double before = ProcessCpuSeconds();
    QElapsedTimer timer;
    timer.start();
    // Only this one call is measured. Its CPU time is the figure, and its wall time from `timer`
    // goes into the note.
    tool.link().sendEmptyFrame();
    const double cpu = ProcessCpuSeconds() - before;
    figures.push_back(
        {QStringLiteral("timeout_cpu_s"), cpu, QStringLiteral("s"), 0.02,
         QStringLiteral("CPU during one time-out of %1 s; target <= 0.02").arg(timer.elapsed() / 1000.0)});
}

// How the Traffic window is open while the tool idles.
enum class TrafficView { Closed, Open, OpenWithKeepAlive };

// `watching`: the modules registered by a status query and "Watch" ticked, so the
// system is asked every 2 s and the modules once a minute.
void idleCost(const Paths& paths, TrafficView traffic, std::vector<Figure>& figures, bool watching = false)
{
    // Each call starts a fresh simulator and tool, so one idle view does not inherit timers or
    // windows from another.
    SimProcess sim(paths.sim, {QStringLiteral("--system"), paths.systems + QStringLiteral("/demo.json")});
    if (!sim.started())
        return;
    ToolOnSim tool(sim.device());
    if (traffic != TrafficView::Closed) {
        // The window is shown before the Traffic window opens, and the keep-alive box is ticked
        // only for OpenWithKeepAlive.
        tool.window->show();
        tool.window->showTraffic();
        tool.window->trafficWindow()
            ->findChild<QCheckBox*>(QStringLiteral("chkKeepAlive"))
            ->setChecked(traffic == TrafficView::OpenWithKeepAlive);
    }
    // The device watch of the desktop tool: /dev, its by-id links and the simulator's /dev/pts.
    PortWatch watch(tool.catalog);
    // The watch asks the link whether it is busy, through this callback.
    watch.setBusyCheck([&] { return tool.link().busy(); });
    if (watching) {
        StatusAsking asking;
        // A status query first registers the modules; then the Watch box is ticked.
        RunStatusQuery(tool.link(), tool.window->registry(), tool.window->statusHooks(), false, asking);
        tool.window->findChild<QCheckBox*>(QStringLiteral("chkWatch"))->setChecked(true);
    }
    tool.link().sendEmptyFrame(); // a good exchange starts the keep-alive
    // The reset follows that first exchange, so the counts hold only what the idle 10 s sends and
    // receives.
    tool.port->resetCounts();
    const double before = ProcessCpuSeconds();
    QEventLoop loop;
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    // The event loop runs for 10 s so the tool's own timers fire as they would while idle.
    loop.exec();
    // CPU seconds over 10 wall seconds give a share of one core: 0.05 s of CPU reads 0.005.
    const double share = (ProcessCpuSeconds() - before) / 10.0;
    const QString names[] = {QStringLiteral("idle_cpu_share"), QStringLiteral("idle_cpu_share_traffic"),
                             QStringLiteral("idle_cpu_share_traffic_keepalive")};
    const QString windows[] = {QString(), QStringLiteral(", Traffic window open"),
                               QStringLiteral(", Traffic window open showing keep-alive")};
    // The enum order Closed, Open, OpenWithKeepAlive gives indexes 0, 1, 2 into names and windows.
    const auto view = static_cast<std::size_t>(traffic);
    // With watching on, the watch name and note replace the view's. The frame count is the bytes
    // sent halved, so 10 bytes read as 5 frames.
    figures.push_back({watching ? QStringLiteral("idle_cpu_share_watch") : names[view], share, QStringLiteral("core"),
                       0.02,
                       QStringLiteral("10 s of keep-alive (%1 frames), device watch on%2; target < 0.02")
                           .arg(tool.port->bytesSent() / 2)
                           .arg(watching ? QStringLiteral(", \"Watch\" ticked") : windows[view])});
}

// volatile makes every store happen, so DescribeExchange cannot be optimised away.
volatile qsizetype wordsSink = 0;

// Putting an exchange into words, over a status query's exchanges; and a filter over a
// store as full as the log can be.
void trafficWords(const Paths& paths, std::vector<Figure>& figures)
{
    SimProcess sim(paths.sim, {QStringLiteral("--system"), paths.systems + QStringLiteral("/demo.json")});
    if (!sim.started())
        return;
    ToolOnSim tool(sim.device());
    TrafficStore& traffic = tool.link().traffic();
    // The store's end before the query, so the loop below covers only the exchanges that query
    // adds.
    const qint64 first = traffic.endNumber();
    tool.window->statusWindows().cmdStatus_MouseDown(Qt::LeftButton, Qt::NoModifier);
    const ExchangeVocabulary vocabulary = TrafficVocabulary(tool.window->registry());
    constexpr int kRounds = 200;
    std::vector<double> perExchange;
    std::vector<ExchangeRecord> query;
    // Each exchange is described 200 times. Time per call in µs is nanoseconds / 1000 / 200, so 2
    // ms for the batch gives 10 µs.
    for (qint64 number = first; number < traffic.endNumber(); ++number) {
        const ExchangeRecord& exchange = traffic.at(number);
        query.push_back(exchange);
        QElapsedTimer timer;
        timer.start();
        for (int round = 0; round < kRounds; ++round)
            wordsSink = DescribeExchange(exchange, vocabulary).reply.size(); // kept, so the call is not dropped
        perExchange.push_back(timer.nsecsElapsed() / 1000.0 / kRounds);
    }
    figures.push_back(
        {QStringLiteral("traffic_decode_us"), median(perExchange), QStringLiteral("us"), 0.0,
         QStringLiteral("words for one exchange, median over a status query's %1 exchanges").arg(perExchange.size())});

    TrafficStore full(MessageLog::kMaxLines);
    // The query's exchanges are repeated in turn until the store holds MessageLog::kMaxLines of
    // them.
    for (int k = 0; k < MessageLog::kMaxLines; ++k)
        full.add(query[static_cast<std::size_t>(k) % query.size()]);
    TrafficModel model(full, vocabulary);
    QElapsedTimer timer;
    timer.start();
    // Only setFilter is timed; the row count left by the filter goes into the note.
    model.setFilter(QStringLiteral("Kv-E 9"));
    figures.push_back({QStringLiteral("traffic_filter_ms"), timer.nsecsElapsed() / 1e6, QStringLiteral("ms"), 0.0,
                       QStringLiteral("a filter over %1 stored exchanges (%2 rows kept)")
                           .arg(MessageLog::kMaxLines)
                           .arg(model.rowCount())});
}

// Runs in a process of its own, so its peak memory is the log's alone.
int logScale()
{
    MessageLog log(nullptr);
    const QString sent = QStringLiteral(">> 2C 00 23 08 08 21         ");
    const QString reply = QStringLiteral("  << 08 78\r\n");
    constexpr int kLines = 1000000;
    QElapsedTimer timer;
    timer.start();
    // Each iteration appends a sent line and a reply line, so perLine is µs per pair of lines,
    // that is per exchange.
    for (int i = 0; i < kLines; ++i) {
        log.append(sent);
        log.append(reply);
    }
    const double perLine = timer.nsecsElapsed() / 1000.0 / kLines;
    // Two space-separated numbers, µs per exchange and peak MB, are what logScaleInChild parses.
    std::printf("%f %f\n", perLine, PeakResidentMegabytes());
    return 0;
}

void logScaleInChild(std::vector<Figure>& figures)
{
    QProcess child;
    // The child is this same executable with --log-scale, which main hands to logScale before any
    // option parsing. The wait is at most 600 s.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--log-scale")});
    child.waitForFinished(600000);
    const QStringList numbers = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char(' '));
    // Anything but exactly two tokens, such as no output after a crash, counts as a failed run.
    if (numbers.size() != 2) {
        std::fprintf(stderr, "log scale run failed: %s\n", child.readAllStandardError().constData());
        return;
    }
    figures.push_back({QStringLiteral("log_append_us"), numbers[0].toDouble(), QStringLiteral("us"), 0.0,
                       QStringLiteral("per logged exchange, 1 000 000 exchanges")});
    figures.push_back({QStringLiteral("log_peak_mb"), numbers[1].toDouble(), QStringLiteral("MB"), 200.0,
                       QStringLiteral("peak resident memory of that run; target < 200")});
}

void startup(const Paths& paths, std::vector<Figure>& figures)
{
    // Sixteen pseudo-terminals that can all be opened, so the port scan opens each one.
    std::vector<int> masters;
    QStringList arguments;
    for (int number = 1; number <= 16; ++number) {
        // Each master is granted and unlocked so its slave path from ptsname can be opened by the
        // tool.
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        grantpt(master);
        unlockpt(master);
        masters.push_back(master);
        // Ports 1 to 16 each map to one slave, as --port N=path.
        arguments << QStringLiteral("--port")
                  << QStringLiteral("%1=%2").arg(number).arg(QString::fromLocal8Bit(ptsname(master)));
    }
    arguments << QStringLiteral("--quit-when-shown");
    std::vector<double> times;
    // Five launches, each timed from start to exit and limited to 20 s; the median is the third
    // fastest.
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer timer;
        timer.start();
        QProcess tool;
        tool.start(paths.tool, arguments);
        tool.waitForFinished(20000);
        times.push_back(timer.nsecsElapsed() / 1e9);
    }
    // Masters stay open until every round is done, so the slaves stay openable throughout.
    for (int master : masters)
        ::close(master);
    figures.push_back({QStringLiteral("startup_s"), median(times), QStringLiteral("s"), 0.5,
                       QStringLiteral("process start to main window shown (and quit), 16 mapped ports; target < 0.5")});
}

} // namespace

int main(int argc, char* argv[])
{
    // Only a first argument of --log-scale selects the child run, which skips parsing and every
    // other benchmark.
    if (argc > 1 && QByteArray(argv[1]) == "--log-scale") {
        QApplication app(argc, argv);
        return logScale();
    }
    // Set before QApplication is built, since the platform is chosen at construction, so windows
    // need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Benchmarks of VelmarConfig against velmar-sim."));
    parser.addHelpOption();
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("Also write the figures as JSON lines to FILE."),
                                  QStringLiteral("FILE"));
    const QCommandLineOption sim(QStringLiteral("sim"), QStringLiteral("The velmar-sim program."),
                                 QStringLiteral("PATH"));
    const QCommandLineOption tool(QStringLiteral("tool"), QStringLiteral("The velmarconfig program."),
                                  QStringLiteral("PATH"));
    const QCommandLineOption systems(QStringLiteral("systems"), QStringLiteral("The folder of system descriptions."),
                                     QStringLiteral("DIR"));
    parser.addOptions({json, sim, tool, systems});
    // Handles --help here and exits after printing it.
    parser.process(app);
    const Paths paths{parser.value(sim), parser.value(tool), parser.value(systems)};

    std::vector<Figure> figures;
    // Each benchmark starts its own simulator and adds its figures to the shared list in this
    // order; one that cannot run adds nothing.
    exchangeCost(paths, figures);
    onTheWire(paths, figures);
    cpuWhileWaiting(paths, figures);
    idleCost(paths, TrafficView::Closed, figures);
    idleCost(paths, TrafficView::Open, figures);
    idleCost(paths, TrafficView::OpenWithKeepAlive, figures);
    idleCost(paths, TrafficView::Closed, figures, true);
    trafficWords(paths, figures);
    logScaleInChild(figures);
    startup(paths, figures);
    // Exit code 1 only when the JSON file cannot be written; slow figures never fail the run.
    return ReportFigures(figures, parser.value(json)) ? 0 : 1;
}
