#pragma once

#include "app/main_window.h"
#include "link/clock.h"
#include "link/log_record.h"
#include "link/port_catalog.h"
#include "link/port_watch.h"
#include "link/qt_serial_port.h"
#include "widgets/qt_message_boxes.h"

#include <QStringList>

#include <memory>

namespace velmar {

class CommandLineOptions;
class ToolSettings;

// The tool as it runs on a desktop: ports numbered from the --port options and the
// machine's serial devices, a watch that follows devices as they come and go, the
// steady clock, message boxes on screen, and on request a record of the log on disk.
class DesktopTool {
public:
    enum class Devices { MappedOnly, MappedAndDiscovered };

    // `portOptions` are the values of --port; each one that cannot be used adds a
    // sentence to `warnings`.
    // `messages`: where messages go instead of boxes on screen (the command line).
    // `logWindow`: a run without a display keeps the message log without its window.
    DesktopTool(const QStringList& portOptions, QStringList& warnings, Devices devices = Devices::MappedAndDiscovered,
                std::unique_ptr<MessageBoxes> messages = nullptr,
                MainWindow::LogWindow logWindow = MainWindow::LogWindow::Made);
    ~DesktopTool();

    MainWindow& window() { return *window_; }
    const PortCatalog& catalog() const { return catalog_; }
    PortWatch& portWatch() { return *watch_; }

    // Appends every line of the message log to `path` from now on. On failure returns
    // false and sets `error`; a later write failure is told once, on standard error
    // and in a message box, and the tool goes on without the record.
    bool recordLog(const QString& path, qint64 maxBytes, QString& error);

private:
    QString describe(int number) const;

    PortCatalog catalog_;
    QtSerialPort port_{catalog_};
    SteadyClock clock_;
    std::unique_ptr<MessageBoxes> messages_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<PortWatch> watch_;
    std::unique_ptr<LogRecord> record_;
};

// The program's name, version and icon, as the desktop and --version show them.
void NameTheApplication();

// The window, with the options it reads, until it is closed; returns the exit status.
// `settings` outlive the window.
int RunWindow(const CommandLineOptions& options, ToolSettings& settings, qint64 logFileMaxBytes);

} // namespace velmar
