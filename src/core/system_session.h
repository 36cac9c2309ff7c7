#pragma once

#include "backup/system_backup.h"
#include "link/module_command.h"
#include "ports/device_identity.h"
#include "status/module_registry.h"
#include "status/page_context.h"
#include "status/status_hooks.h"
#include "status/status_query.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace velmar {

class Clock;
class LayoutWatch;
class Link;
class LogRecord;
class MessageBoxes;
class MessageLog;
class SerialPort;
struct StatusAsking;

// The session with the system over one port, with no window: the link and its message
// log, the dispatcher, the module registry, the status query's last findings, the
// layout watch, the interface bits, the record of the log on disk, and which port was
// lost and may come back. The main window holds one and shows it; the command line
// holds one on its own.
class SystemSession : public QObject {
    Q_OBJECT
public:
    // Says which device a port number stands for ("/dev/ttyUSB0 (given with --port)").
    using PortDescriber = std::function<QString(int number)>;
    // Says what the device of a port number is now, to tell the adapter that was
    // unplugged from another one that comes back under its name.
    using PortIdentifier = std::function<DeviceIdentity(int number)>;

    SystemSession(SerialPort& port, Clock& clock, MessageBoxes& messages, PortDescriber describePort = {},
                  QObject* parent = nullptr);
    ~SystemSession() override;

    SerialPort& port() { return port_; }
    MessageBoxes& messages() { return messages_; }
    Link& link() { return *link_; }
    ModuleCommandDispatcher& dispatcher() { return *dispatcher_; }
    ModuleRegistry& registry() { return registry_; }
    MessageLog& messageLog() { return *log_; }
    // What the pages work with.
    PageContext& pages() { return *pages_; }
    // Watches the system's state and the modules' while the tool is idle.
    LayoutWatch& layoutWatch() { return *watch_; }
    // What the status query changes outside its windows: the window wires its pages in.
    StatusHooks& statusHooks() { return hooks_; }
    const StatusHooks& statusHooks() const { return hooks_; }
    QString describePort(int number) const { return describePort_ ? describePort_(number) : QString(); }
    void setPortIdentifier(PortIdentifier identify) { identifyPort_ = std::move(identify); }

    // Whether every frame carries the stop bit: "Stop" ticked, as at start; the command
    // line's --run sends without it.
    void setStopBit(bool on) { stopBit_ = on; }

    // The status query on the open port: fills the registry, calls the hooks (and
    // `progress` before each module), and keeps what it found. Empty when the interface
    // module did not answer; the last findings stay as they were then.
    std::optional<StatusResult> queryStatus(bool classicView, StatusAsking& asking,
                                            const std::function<void(const QString&, int, int)>& progress = {});
    // What the last status query that got an answer found.
    const std::optional<StatusResult>& lastStatus() const { return lastStatus_; }

    // The configuration and option bits of the interface, where a window shows them;
    // none on the command line, where nobody has set them.
    void setInterfaceBitsSource(std::function<InterfaceBits()> source) { interfaceBits_ = std::move(source); }
    std::optional<InterfaceBits> interfaceBits() const;

    // Opens port `number` in place of the open one, as choosing it in the port list
    // does: a port that will not open is told in a box. On success the session knows
    // its device and says portOpened(). A number below 1 only closes the open port.
    bool choosePort(int number);
    // Opens port `number` without a box: false with the reason when it does not open.
    bool openPort(int number, QString* reason);
    // Closes the port and stops the keep-alive frames.
    void closePort();

    // A serial device came or went: the device of the port lost while open that comes
    // back is opened again, unasked when "reconnect" is on and it is the same adapter,
    // otherwise after a question. Should it go again while the question stands, the
    // question goes and comes back with it.
    void deviceAppeared(int number);
    void deviceDisappeared(int number);
    void setReconnect(bool unasked) { reconnect_ = unasked; }
    bool reconnect() const { return reconnect_; }
    // The user chose a port or looked for ports again: the lost one is no longer waited for.
    void forgetLostPort() { lostPort_ = 0; }
    // How the lost port is opened again once it may be; by default choosePort(). The
    // window chooses it in its port list.
    void setReopener(std::function<void(int number)> reopen) { reopen_ = std::move(reopen); }

    // A warning (exclamation icon) shown at once, or when the running exchange has ended.
    void showWhenIdle(const QString& text);

    // Appends every line of the message log to `path` from now on, headed with the
    // program, its version and the port in use. On failure returns false and sets
    // `error`; a later write failure is told once, on standard error and as a warning,
    // and the session goes on without the record.
    bool recordLog(const QString& path, qint64 maxBytes, QString& error);

signals:
    // A port was opened, by the user's choice or by the command line.
    void portOpened(int number);

private:
    void portLost(int number);
    void reopenLostPort();
    QString reopenQuestion(int number, const QString& which, DeviceMatch match, const DeviceIdentity& now) const;
    DeviceIdentity identify(int number) const;

    SerialPort& port_;
    MessageBoxes& messages_;
    PortDescriber describePort_;
    PortIdentifier identifyPort_;
    MessageLog* log_;
    std::unique_ptr<Link> link_;
    std::unique_ptr<ModuleCommandDispatcher> dispatcher_;
    ModuleRegistry registry_;
    std::unique_ptr<PageContext> pages_;
    StatusHooks hooks_;
    std::optional<StatusResult> lastStatus_;
    std::unique_ptr<LayoutWatch> watch_;
    std::function<InterfaceBits()> interfaceBits_;
    std::unique_ptr<LogRecord> record_;
    std::function<void(int)> reopen_;
    bool stopBit_ = true;
    bool reconnect_ = false;
    int lostPort_ = 0;            // the port whose device went away while open, until it is back or another is chosen
    DeviceIdentity openedDevice_; // what the device of the open (or lost) port was when it opened
    QString openQuestion_;        // "Port N is back … Open it again?" while it is shown
    bool questionWithdrawn_ = false;
};

} // namespace velmar
