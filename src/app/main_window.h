#pragma once

#include "backup/system_backup.h"
#include "link/device_identity.h"
#include "link/message_log.h"
#include "link/module_command.h"
#include "status/module_registry.h"
#include "status/status_hooks.h"
#include "widgets/file_dialogs.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace velmar {

class BackupCommands;
class MessageLogWindow;
class Clock;
class InterfacePage;
class LastFolderFileDialogs;
class LayoutWatch;
class Link;
class MessageBoxes;
class PowerPage;
class SerialPort;
class StatusQuery;
class ToolSettings;
class TrackPage;
class TrafficWindow;
struct Session;

// `frmVelmarConfig`: the top row, the three tab pages, and everything that lives as
// long as the program: the link, the registry and the secondary windows.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Says which device a port number stands for, for the port list's tool tips.
    using PortDescriber = std::function<QString(int number)>;
    // Says what the device of a port number is now, to tell the adapter that was
    // unplugged from another one that comes back under its name.
    using PortIdentifier = std::function<DeviceIdentity(int number)>;

    // Whether the message log has its window `dlgMsgLog`: a run without a display (the
    // command line) keeps the log without one.
    enum class LogWindow { Made, None };

    MainWindow(SerialPort& port, Clock& clock, MessageBoxes& messages, PortDescriber describePort = {},
               LogWindow logWindow = LogWindow::Made, QWidget* parent = nullptr);
    ~MainWindow() override;

    Link& link() { return *link_; }
    ModuleRegistry& registry() { return registry_; }
    MessageLog& messageLog() { return *log_; }
    // The log's window; null in a run without one.
    MessageLogWindow* messageLogWindow() const { return logWindow_; }
    TrackPage* trackPage() const { return trackPage_; }
    StatusQuery& statusQuery() { return *statusQuery_; }
    // Watches the system's state and the modules' while the tool is idle: the window's
    // "Watch" and the command line's --watch.
    LayoutWatch& layoutWatch() { return *watch_; }
    const StatusHooks& statusHooks() const { return hooks_; }
    BackupCommands& backupCommands() { return *backupCommands_; }
    // The window "Traffic", made and shown by the message log's "Traffic…"; null until then.
    TrafficWindow* trafficWindow() const;
    void showTraffic();
    // The interface page's configuration and option boxes, for a backup.
    InterfaceBits interfaceBits() const;
    // Ticks or unticks "Stop", which decides whether every frame carries the stop bit
    // (the command line's --run unticks it).
    void setStopTicked(bool ticked);
    // Where the tool asks for file names; tests answer from a script. Each choice
    // starts in the folder of the last file chosen.
    void setFileDialogs(FileDialogs& files);
    // What the windows remember between runs; without it, nothing. The settings
    // outlive the window.
    void setSettings(ToolSettings& settings);
    void setPortIdentifier(PortIdentifier identify) { identifyPort_ = std::move(identify); }

    void ScanPorts();

    // A serial device came or went (the port watch says so): its entry in the port
    // list comes or goes, the selection and the open port stay as they are. The device
    // of a port lost while open that comes back is offered to be opened again, or is
    // opened again at once with "Reconnect" ticked when it is the same adapter. Should
    // it go again while the offer stands, the offer goes and comes back with it.
    void deviceAppeared(int number);
    void deviceDisappeared(int number);
    // Ticks "Reconnect": the port lost while open is opened again without asking when
    // its adapter is back (the command line's --watch, which has no one to ask).
    void setReconnect(bool unasked);
    // A warning (exclamation icon) shown at once, or when the running exchange has ended.
    void showWhenIdle(const QString& text);

signals:
    // The user's choice opened this port.
    void portOpened(int number);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTopRow();
    void buildPages();
    void buildBackupButtons();
    void installShortcuts();
    void wireFileChoices();
    void cboPort_Click(int index);
    void cmdRefresh_Click();
    void cmdReset_Click();
    void lblCom_DblClick();
    void cmdStatus_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    int portEntry(int number) const;
    void addPortEntry(int number);
    void portLost(int number);
    void reopenLostPort();
    QString reopenQuestion(int number, const QString& which, DeviceMatch match, const DeviceIdentity& now) const;
    DeviceIdentity identify(int number) const;

    SerialPort& port_;
    MessageBoxes& messages_;
    PortDescriber describePort_;
    PortIdentifier identifyPort_;
    MessageLog* log_;
    MessageLogWindow* logWindow_ = nullptr;
    std::unique_ptr<Link> link_;
    std::unique_ptr<ModuleCommandDispatcher> dispatcher_;
    ModuleRegistry registry_;
    std::unique_ptr<Session> session_;
    StatusHooks hooks_;
    std::unique_ptr<StatusQuery> statusQuery_;
    std::unique_ptr<LayoutWatch> watch_;
    QtFileDialogs qtFiles_;
    FileDialogs* files_ = &qtFiles_;
    ToolSettings* settings_;
    std::unique_ptr<LastFolderFileDialogs> folderFiles_; // files_ through the remembered folder
    std::unique_ptr<BackupCommands> backupCommands_;
    bool closeWhenIdle_ = false;
    int lostPort_ = 0;            // the port whose device went away while open, until it is back or another is chosen
    DeviceIdentity openedDevice_; // what the device of the open (or lost) port was when it opened
    QString openQuestion_;        // "Port N is back … Open it again?" while it is shown
    bool questionWithdrawn_ = false;

    QLabel* lblCom_ = nullptr;
    QComboBox* cboPort_ = nullptr;
    QPushButton* cmdRefresh_ = nullptr;
    QCheckBox* chkReconnect_ = nullptr;
    QCheckBox* checkStop_ = nullptr;
    QPushButton* cmdReset_ = nullptr;
    QPushButton* cmdStatus_ = nullptr;
    QTabWidget* sstab1_ = nullptr;
    TrackPage* trackPage_ = nullptr;
    PowerPage* powerPage_ = nullptr;
    InterfacePage* interfacePage_ = nullptr;
    QPushButton* cmdBackup_ = nullptr;
    QPushButton* cmdRestore_ = nullptr;
    QPushButton* cmdEditBackup_ = nullptr;
    QPointer<TrafficWindow> trafficWindow_;
};

} // namespace velmar
