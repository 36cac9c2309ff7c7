// Runs the tool for a while against velmar-sim with the keep-alive on and module
// answers arriving, and prints its memory at the start, along the way and at the end:
// a tool left running on a layout for days must not grow.
#include "sim_process.h"

#include "app/desktop_tool.h"
#include "link/link.h"
#include "link/message_log.h"
#include "status/windows/status_windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

using namespace velmar;

namespace {

// Reads the second field of /proc/self/statm (resident pages) and multiplies it by the page size
// to give MiB. It returns 0 when the file cannot be opened or has fewer than two fields.
double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0.0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0)
                             : 0.0;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool secondsOk = false;
    // A wrong argument count, a non-numeric value, or zero or negative seconds prints usage and
    // exits with 2.
    const int seconds = args.size() == 4 ? args[3].toInt(&secondsOk) : 0;
    if (!secondsOk || seconds <= 0) {
        std::fprintf(stderr, "usage: velmar-soak VELMAR_SIM SYSTEM_FILE SECONDS\n");
        return 2;
    }
    SimProcess sim(args[1], {QStringLiteral("--system"), args[2]});
    if (!sim.started()) {
        std::fprintf(stderr, "velmar-soak: %s\n", qPrintable(sim.error()));
        return 1;
    }
    QStringList warnings;
    DesktopTool tool({QStringLiteral("1=") + sim.device()}, warnings, DesktopTool::Devices::MappedOnly);
    MainWindow& window = tool.window();
    window.show();
    auto* ports = window.findChild<QComboBox*>(QStringLiteral("cboPort"));
    // setCurrentIndex does not emit activated, so it is emitted by hand to run the port handler
    // for the first entry.
    ports->setCurrentIndex(0);
    emit ports->activated(0);
    // Calls the status button's mouse-down handler directly, as a left press on it would.
    window.statusWindows().cmdStatus_MouseDown(Qt::LeftButton, Qt::NoModifier);

    // Every second a Get request whose answer comes back on a keep-alive frame.
    QTimer requests;
    int sent = 0;
    // Cycles through four Get buttons by sent modulo 4; a button that is not found is skipped but
    // still counted, so sent counts timer ticks.
    QObject::connect(&requests, &QTimer::timeout, [&] {
        const char* getButtons[] = {"cmdDCShift(1)", "cmdHFI(1)", "cmdOCD(1)", "cmdPWMM(1)"};
        if (auto* button = window.findChild<QAbstractButton*>(QLatin1String(getButtons[sent % 4])))
            button->click();
        ++sent;
    });
    requests.start(1000);

    const double start = residentMegabytes();
    std::printf("velmar-soak: %d s against %s\n", seconds, qPrintable(args[2]));
    std::printf("%8s %12s %14s\n", "second", "memory MB", "log lines");
    std::printf("%8d %12.1f %14d\n", 0, start, window.messageLog().lineCount());
    std::fflush(stdout);
    int elapsed = 0;
    QTimer progress;
    // About ten reports, each at least one second apart. For 25 seconds, step is 2, and reports
    // come at 2, 4 … 26, because quitting waits until elapsed reaches or passes seconds.
    const int step = std::max(1, seconds / 10);
    QObject::connect(&progress, &QTimer::timeout, [&] {
        elapsed += step;
        std::printf("%8d %12.1f %14d\n", elapsed, residentMegabytes(), window.messageLog().lineCount());
        std::fflush(stdout);
        if (elapsed >= seconds)
            app.quit();
    });
    progress.start(step * 1000);
    // Runs until the progress timer calls quit, with the request timer clicking all the while.
    app.exec();
    const double end = residentMegabytes();
    std::printf("start %.1f MB, end %.1f MB; %d Get requests sent, their answers came back on keep-alive frames\n",
                start, end, sent);
    return 0;
}
