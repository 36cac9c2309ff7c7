#pragma once

#include "link/message_log.h"
#include "link/module_command.h"
#include "status/module_registry.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace velmar {

class Clock;
class InterfacePage;
class Link;
class MessageBoxes;
class PowerPage;
class SerialPort;
class StatusQuery;
class TrackPage;
struct Session;

// `frmVelmarConfig`: the top row, the three tab pages, and everything that lives as
// long as the program: the link, the registry and the secondary windows.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Says which device a port number stands for, for the port list's tool tips.
    using PortDescriber = std::function<QString(int number)>;

    MainWindow(SerialPort& port, Clock& clock, MessageBoxes& messages, PortDescriber describePort = {},
               QWidget* parent = nullptr);
    ~MainWindow() override;

    Link& link() { return *link_; }
    ModuleRegistry& registry() { return registry_; }
    MessageLog& messageLog() { return *log_; }
    TrackPage* trackPage() const { return trackPage_; }
    StatusQuery& statusQuery() { return *statusQuery_; }

    void ScanPorts();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTopRow();
    void buildPages();
    void cboPort_Click(int index);
    void cmdRefresh_Click();
    void cmdReset_Click();
    void lblCom_DblClick();

    SerialPort& port_;
    MessageBoxes& messages_;
    PortDescriber describePort_;
    MessageLog* log_;
    std::unique_ptr<Link> link_;
    std::unique_ptr<ModuleCommandDispatcher> dispatcher_;
    ModuleRegistry registry_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<StatusQuery> statusQuery_;
    bool closeWhenIdle_ = false;

    QLabel* lblCom_ = nullptr;
    QComboBox* cboPort_ = nullptr;
    QPushButton* cmdRefresh_ = nullptr;
    QCheckBox* checkStop_ = nullptr;
    QPushButton* cmdReset_ = nullptr;
    QPushButton* cmdStatus_ = nullptr;
    QTabWidget* sstab1_ = nullptr;
    TrackPage* trackPage_ = nullptr;
    PowerPage* powerPage_ = nullptr;
    InterfacePage* interfacePage_ = nullptr;
};

} // namespace velmar
