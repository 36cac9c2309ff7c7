#pragma once

#include "core/system_session.h"
#include "link/message_log.h"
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

class BackupButtons;
class MessageLogWindow;
class Clock;
class InterfacePage;
class LastFolderFileDialogs;
class MessageBoxes;
class PowerPage;
class SerialPort;
class StatusWindows;
class ToolSettings;
class TrackPage;
class TrafficWindow;

// `frmVelmarConfig`: the top row and the three tab pages, showing the session with the
// system that it holds, and the secondary windows.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    using PortDescriber = SystemSession::PortDescriber;
    using PortIdentifier = SystemSession::PortIdentifier;

    MainWindow(SerialPort& port, Clock& clock, MessageBoxes& messages, PortDescriber describePort = {},
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // The session with the system this window shows.
    SystemSession& session() { return *session_; }
    Link& link() { return session_->link(); }
    ModuleRegistry& registry() { return session_->registry(); }
    MessageLog& messageLog() { return session_->messageLog(); }
    // The log's window `dlgMsgLog`.
    MessageLogWindow* messageLogWindow() const { return logWindow_; }
    TrackPage* trackPage() const { return trackPage_; }
    StatusWindows& statusWindows() { return *statusWindows_; }
    LayoutWatch& layoutWatch() { return session_->layoutWatch(); }
    const StatusHooks& statusHooks() const { return session_->statusHooks(); }
    BackupButtons& backupButtons() { return *backupButtons_; }
    // The window "Traffic", made and shown by the message log's "Traffic…"; null until then.
    TrafficWindow* trafficWindow() const;
    void showTraffic();
    // Where the tool asks for file names; tests answer from a script. Each choice
    // starts in the folder of the last file chosen.
    void setFileDialogs(FileDialogs& files);
    // What the windows remember between runs; without it, nothing. The settings
    // outlive the window.
    void setSettings(ToolSettings& settings);
    void setPortIdentifier(PortIdentifier identify) { session_->setPortIdentifier(std::move(identify)); }

    void ScanPorts();

    // A serial device came or went (the port watch says so): its entry in the port
    // list comes or goes, the selection and the open port stay as they are; the session
    // offers to open a lost port again ("Reconnect" ticked: opens it unasked).
    void deviceAppeared(int number);
    void deviceDisappeared(int number);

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
    void removePortEntry(int number);
    void choosePortEntry(int number);

    std::unique_ptr<SystemSession> session_;
    SerialPort& port_;
    MessageBoxes& messages_;
    MessageLogWindow* logWindow_ = nullptr;
    std::unique_ptr<StatusWindows> statusWindows_;
    QtFileDialogs qtFiles_;
    FileDialogs* files_ = &qtFiles_;
    ToolSettings* settings_;
    std::unique_ptr<LastFolderFileDialogs> folderFiles_; // files_ through the remembered folder
    std::unique_ptr<BackupButtons> backupButtons_;
    bool closeWhenIdle_ = false;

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
