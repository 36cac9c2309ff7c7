#pragma once

#include "app/main_window.h"
#include "basics/message_boxes.h"
#include "core/local_ports.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace velmar {

class ToolSettings;

// What the window starts with, as the command line asks for it.
struct WindowStart {
    QStringList ports;              // the --port values
    bool portGiven = false;         // whether any --port was given
    std::optional<QString> logFile; // --log-file
    qint64 logFileMaxBytes = 0;     // --log-file-max
    QString editFile = {};          // --edit: a layout file opened in the editor beside the window
    bool quitWhenShown = false;     // --quit-when-shown
};

// The window as it runs on a desktop: on this machine's ports (the --port options and
// the serial devices found), with message boxes on screen, and on request a record of
// the log on disk.
class DesktopTool {
public:
    using Devices = LocalPorts::Devices;

    // `portOptions` are the values of --port; each one that cannot be used adds a
    // sentence to `warnings`.
    // `messages`: where messages go instead of boxes on screen (a test's recorder).
    DesktopTool(const QStringList& portOptions, QStringList& warnings, Devices devices = Devices::MappedAndDiscovered,
                std::unique_ptr<MessageBoxes> messages = nullptr);
    ~DesktopTool();

    MainWindow& window() { return *window_; }
    const PortCatalog& catalog() const { return ports_.catalog(); }
    PortWatch& portWatch() { return ports_.watch(); }

    // Appends every line of the message log to `path` from now on. On failure returns
    // false and sets `error`; a later write failure is told once, on standard error
    // and in a message box, and the tool goes on without the record.
    bool recordLog(const QString& path, qint64 maxBytes, QString& error);

private:
    LocalPorts ports_;
    std::unique_ptr<MessageBoxes> messages_;
    std::unique_ptr<MainWindow> window_;
};

// The program's name, version and icon, as the desktop and --version show them.
void NameTheApplication();

// The window until it is closed; returns the exit status. `settings` outlive the window.
int RunWindow(const WindowStart& start, ToolSettings& settings);

} // namespace velmar
