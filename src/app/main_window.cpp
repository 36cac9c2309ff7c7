#include "app/main_window.h"

#include "app/backup_commands.h"
#include "app/keyboard_shortcuts.h"
#include "app/last_folder_file_dialogs.h"
#include "app/message_log_window.h"
#include "app/tool_settings.h"
#include "app/traffic_vocabulary.h"
#include "app/traffic_window.h"
#include "app/watch_indicator.h"
#include "link/link.h"
#include "link/module_kinds.h"
#include "link/open_port_check.h"
#include "link/protocol.h"
#include "link/serial_port.h"
#include "modules/interface/interface_page.h"
#include "modules/power/power_page.h"
#include "modules/track/track_page.h"
#include "status/layout_watch.h"
#include "status/session.h"
#include "status/status_query.h"
#include "velmar_version.h"
#include "widgets/accessibility.h"
#include "widgets/message_boxes.h"
#include "widgets/twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <utility>

namespace velmar {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

enum TabPage { kTrackTab = 0, kPowerTab = 1, kInterfaceTab = 2 };

} // namespace

MainWindow::MainWindow(SerialPort& port, Clock& clock, MessageBoxes& messages, PortDescriber describePort,
                       LogWindow logWindow, QWidget* parent)
    : QWidget(parent), port_(port), messages_(messages), describePort_(std::move(describePort)),
      settings_(&ToolSettings::nowhere())
{
    wireFileChoices();
    setObjectName(QStringLiteral("frmVelmarConfig"));
    setWindowTitle(QStringLiteral("VelmarConfig ") + QLatin1String(kVersion));
    setFixedSize(twips::size(7695, 8190));
    // The layout is drawn for an 8-point dialog font; larger captions would be cut off.
    QFont dialogFont = font();
    dialogFont.setPointSize(8);
    setFont(dialogFont);

    log_ = new MessageLog(this);
    if (logWindow == LogWindow::Made) {
        logWindow_ = new MessageLogWindow(
            *log_, [this]() -> FileDialogs& { return *folderFiles_; }, [this]() -> ToolSettings& { return *settings_; },
            messages_, this);
        logWindow_->setTrafficOpener([this] { showTraffic(); });
    }
    link_ = std::make_unique<Link>(port_, clock, messages_, *log_);
    dispatcher_ = std::make_unique<ModuleCommandDispatcher>(*link_);
    session_ = std::make_unique<Session>(Session{*link_, *dispatcher_, registry_});

    buildTopRow();
    buildPages();
    chkReconnect_->raise(); // over the tab row's free end, where the tab control would take its clicks

    link_->setStopBitSource([this] { return checkStop_->isChecked(); });
    link_->setKvReplyHandler([this] { trackPage_->ApplyKvReply(); });
    dispatcher_->setTrackTargets([this] { return trackPage_->kvTargets(); },
                                 [this](int index) {
                                     const auto module = ModuleRef::fromTrackIndex(index);
                                     return static_cast<int>(module ? registry_.kindOf(*module) : kKvNone);
                                 });
    dispatcher_->setPowerTargets([this] { return powerPage_->fzTargets(); });

    hooks_.rebuildKvList = [this](KvListVariant variant) { trackPage_->RebuildKvList(variant); };
    hooks_.rebuildFzList = [this] { powerPage_->RebuildFzList(); };
    hooks_.showWbFrames = [this](const WbFrameFlags& flags) { interfacePage_->ShowWbFrames(flags); };
    hooks_.showWbType = [this](const QString& caption) { interfacePage_->showWbType(caption); };
    statusQuery_ = std::make_unique<StatusQuery>(*link_, registry_, hooks_, this);
    const auto keepPlace = [this](QWidget& window) { settings_->keepPlaceOf(window); };
    statusQuery_->setWindowMade(keepPlace);
    watch_ = std::make_unique<LayoutWatch>(*link_, registry_);
    new WatchIndicator(*watch_, *log_, this);

    backupCommands_ = std::make_unique<BackupCommands>(
        BackupContext{*link_, registry_, hooks_, messages_, [this]() -> FileDialogs& { return *folderFiles_; },
                      [this] { return interfaceBits(); }, this, keepPlace});
    buildBackupButtons();
    installShortcuts();
    powerPage_->setReportFileChooser([this](const QString& suggested) {
        return folderFiles_->saveFileName(this, tr("Save Result"), suggested, tr("Text files (*.txt);;All files (*)"));
    });

    connect(link_.get(), &Link::idle, this, [this] {
        if (closeWhenIdle_)
            close();
    });
    connect(link_.get(), &Link::portLost, this, &MainWindow::portLost);
    connect(link_.get(), &Link::portLost, this, [this] { backupCommands_->portClosed(); });
    connect(this, &MainWindow::portOpened, this, [this](int number) {
        // Also for a port the command line opened: what it is decides whether it is opened again unasked.
        openedDevice_ = identify(number);
        backupCommands_->portOpened();
    });

    ScanPorts();
}

MainWindow::~MainWindow()
{
    port_.close();
}

void MainWindow::setFileDialogs(FileDialogs& files)
{
    files_ = &files;
    wireFileChoices();
}

void MainWindow::setSettings(ToolSettings& settings)
{
    settings_ = &settings;
    wireFileChoices();
}

void MainWindow::wireFileChoices()
{
    folderFiles_ = std::make_unique<LastFolderFileDialogs>(*files_, *settings_);
}

void MainWindow::buildTopRow()
{
    lblCom_ = new QLabel(tr("CommPort"), this);
    lblCom_->setObjectName(QStringLiteral("lblCom"));
    twips::place(lblCom_, 240, 240, 0, 255); // as wide as its caption needs in this font
    lblCom_->setToolTip(tr("Double-click to show the message log"));
    lblCom_->installEventFilter(this);

    cboPort_ = new QComboBox(this);
    cboPort_->setObjectName(QStringLiteral("cboPort"));
    twips::place(cboPort_, 1080, 200, 735, 0);
    NameAfterLabel(lblCom_, cboPort_);
    connect(cboPort_, &QComboBox::activated, this, &MainWindow::cboPort_Click);

    cmdRefresh_ = new QPushButton(tr("Refresh"), this);
    cmdRefresh_->setObjectName(QStringLiteral("cmdRefresh"));
    twips::place(cmdRefresh_, 2040, 180, 1335, 375);
    connect(cmdRefresh_, &QPushButton::clicked, this, &MainWindow::cmdRefresh_Click);

    // Not part of the top row's design, which has no room left: it sits in the free
    // end of the tab row, below "Status".
    chkReconnect_ = new QCheckBox(tr("Reconnect"), this);
    chkReconnect_->setObjectName(QStringLiteral("chkReconnect"));
    chkReconnect_->setToolTip(tr("When the adapter of the open port is unplugged and comes back, open it again "
                                 "without asking"));
    twips::place(chkReconnect_, 6240, 840, 1215, 255);

    checkStop_ = new QCheckBox(tr("Stop"), this);
    checkStop_->setObjectName(QStringLiteral("Check_Stop"));
    twips::place(checkStop_, 3720, 240, 855, 255);
    checkStop_->setChecked(true);

    cmdReset_ = new QPushButton(tr("Reset Fault"), this);
    cmdReset_->setObjectName(QStringLiteral("cmdReset"));
    twips::place(cmdReset_, 4800, 180, 1215, 375);
    connect(cmdReset_, &QPushButton::clicked, this, &MainWindow::cmdReset_Click);

    cmdStatus_ = new QPushButton(tr("Status"), this);
    cmdStatus_->setObjectName(QStringLiteral("cmdStatus"));
    twips::place(cmdStatus_, 6120, 180, 1335, 375);
    cmdStatus_->setToolTip(tr("Shift+Click for Classic View"));
    cmdStatus_->installEventFilter(this);
}

void MainWindow::buildPages()
{
    sstab1_ = new QTabWidget(this);
    sstab1_->setObjectName(QStringLiteral("SSTab1"));
    twips::place(sstab1_, 240, 720, 7245, 7260);
    // The pages are laid out from the tab control's corner with a tab row of fixed height.
    sstab1_->setStyleSheet(
        QStringLiteral("QTabBar::tab { height: %1px; padding: 0px 12px; }").arg(twips::toPixels(twips::kTabRow) - 4));
    sstab1_->tabBar()->setExpanding(true);

    trackPage_ = new TrackPage(*session_, this);
    powerPage_ = new PowerPage(*session_, this);
    interfacePage_ = new InterfacePage(*session_, this);
    sstab1_->insertTab(kTrackTab, trackPage_, QStringLiteral("Kvxx / Nebo-r"));
    sstab1_->insertTab(kPowerTab, powerPage_, FamilyName(kPowerModules));
    sstab1_->insertTab(kInterfaceTab, interfacePage_, QStringLiteral("Wb-L / Nebo"));
    sstab1_->setCurrentIndex(kInterfaceTab);
}

void MainWindow::setStopTicked(bool ticked)
{
    checkStop_->setChecked(ticked);
}

InterfaceBits MainWindow::interfaceBits() const
{
    return {interfacePage_->configurationBits(), interfacePage_->optionBits()};
}

void MainWindow::buildBackupButtons()
{
    // In the free space of the tab row, between the tabs and "Reconnect"; made after the
    // tab control, so on top of it.
    cmdBackup_ = new QPushButton(tr("Backup…"), this);
    cmdBackup_->setObjectName(QStringLiteral("cmdBackup"));
    cmdBackup_->setToolTip(tr("Save the configuration of the whole system to a file"));
    twips::place(cmdBackup_, 3945, 780, 1080, 375);
    connect(cmdBackup_, &QPushButton::clicked, this, [this] { backupCommands_->cmdBackup_Click(); });

    cmdRestore_ = new QPushButton(tr("Restore…"), this);
    cmdRestore_->setObjectName(QStringLiteral("cmdRestore"));
    cmdRestore_->setToolTip(tr("Write the settings of a backup file back to the modules"));
    twips::place(cmdRestore_, 5085, 780, 1080, 375);
    connect(cmdRestore_, &QPushButton::clicked, this, [this] { backupCommands_->cmdRestore_Click(); });

    // The tab row and the top row have no room left, and no spot is free on every page:
    // it goes to the page shown at start, under "WbL-Options", where the page is empty
    // also while the decoder test panel is shown.
    cmdEditBackup_ = new QPushButton(tr("Edit Backup…"), interfacePage_);
    cmdEditBackup_->setObjectName(QStringLiteral("cmdEditBackup"));
    cmdEditBackup_->setToolTip(tr("Open a backup file as a layout file: change its values without the system, "
                                  "then write them with \"Write to System…\""));
    twips::placeOnTab(cmdEditBackup_, 360, 3600, 1455, 375);
    connect(cmdEditBackup_, &QPushButton::clicked, this, [this] { backupCommands_->cmdEditBackup_Click(); });
}

void MainWindow::installShortcuts()
{
    // A key stands for the mouse: F5 a left-button press on "Status", Shift+F5 the same
    // with Shift held.
    InstallShortcut(this, KeyAction::Status, [this] { cmdStatus_MouseDown(Qt::LeftButton, Qt::NoModifier); });
    InstallShortcut(this, KeyAction::ClassicStatus, [this] { cmdStatus_MouseDown(Qt::LeftButton, Qt::ShiftModifier); });
    InstallShortcut(this, KeyAction::MessageLog, [this] { lblCom_DblClick(); });
    InstallShortcut(this, KeyAction::Traffic, [this] { showTraffic(); });
    InstallShortcut(this, KeyAction::Backup, [this] { cmdBackup_->click(); });
    InstallShortcut(this, KeyAction::Restore, [this] { cmdRestore_->click(); });
    InstallShortcut(this, KeyAction::EditBackup, [this] { cmdEditBackup_->click(); });
    ShowShortcutsOn(cmdStatus_, {KeyAction::Status, KeyAction::ClassicStatus});
    // The Traffic window opens from the message log; its key works here as well.
    ShowShortcutsOn(lblCom_, {KeyAction::MessageLog, KeyAction::Traffic});
    ShowShortcutsOn(cmdBackup_, {KeyAction::Backup});
    ShowShortcutsOn(cmdRestore_, {KeyAction::Restore});
    ShowShortcutsOn(cmdEditBackup_, {KeyAction::EditBackup});
}

void MainWindow::ScanPorts()
{
    cboPort_->clear();
    QStringList unusable;
    for (int number = 1; number <= 16; ++number) {
        QString reason;
        const bool known = describePort_ && !describePort_(number).isEmpty();
        if (port_.open(number, &reason)) {
            port_.close();
            addPortEntry(number);
        } else if (known) {
            unusable << reason;
        }
    }
    port_.close();
    cboPort_->setCurrentIndex(-1);

    QString tip =
        cboPort_->count() > 0 ? tr("Choose the port of the interface module") : tr("No usable serial port was found");
    if (!unusable.isEmpty())
        tip += QStringLiteral("\n") + unusable.join(QStringLiteral("\n"));
    cboPort_->setToolTip(tip);
}

int MainWindow::portEntry(int number) const
{
    for (int index = 0; index < cboPort_->count(); ++index) {
        if (cboPort_->itemText(index).trimmed().toInt() == number)
            return index;
    }
    return -1;
}

void MainWindow::addPortEntry(int number)
{
    int at = 0;
    while (at < cboPort_->count() && cboPort_->itemText(at).trimmed().toInt() < number)
        ++at;
    const bool noneSelected = cboPort_->currentIndex() < 0;
    cboPort_->insertItem(at, QStringLiteral(" %1").arg(number));
    const QString device = describePort_ ? describePort_(number) : QString();
    if (!device.isEmpty())
        cboPort_->setItemData(at, device, Qt::ToolTipRole);
    if (noneSelected) // the first entry of an empty list would otherwise become the selection
        cboPort_->setCurrentIndex(-1);
}

void MainWindow::deviceAppeared(int number)
{
    if (portEntry(number) < 0)
        addPortEntry(number);
    if (number == lostPort_ && !port_.isOpen() && openQuestion_.isEmpty())
        reopenLostPort();
}

void MainWindow::deviceDisappeared(int number)
{
    if (number == lostPort_ && !openQuestion_.isEmpty()) {
        questionWithdrawn_ = true;
        messages_.withdraw(openQuestion_);
    }
    const int index = portEntry(number);
    if (index < 0)
        return;
    const bool selected = index == cboPort_->currentIndex();
    cboPort_->removeItem(index);
    if (selected)
        cboPort_->setCurrentIndex(-1);
}

void MainWindow::showWhenIdle(const QString& text)
{
    if (!link_->busy()) {
        messages_.show(text, MessageIcon::Exclamation);
        return;
    }
    QTimer::singleShot(Link::kKeepAliveMs, this, [this, text] { showWhenIdle(text); });
}

void MainWindow::portLost(int number)
{
    lostPort_ = number;
    deviceDisappeared(number);
}

DeviceIdentity MainWindow::identify(int number) const
{
    return identifyPort_ ? identifyPort_(number) : DeviceIdentity{};
}

QString MainWindow::reopenQuestion(int number, const QString& which, DeviceMatch match, const DeviceIdentity& now) const
{
    if (match != DeviceMatch::Different)
        return tr("Port %1 is back%2. Open it again?").arg(number).arg(which);
    const QString nowText = now.known() ? now.text() : tr("a device that does not say what it is");
    return tr("Port %1 is back%2, but it is another adapter: %3, where it was %4. Open it again?")
        .arg(number)
        .arg(which, nowText, openedDevice_.text());
}

void MainWindow::reopenLostPort()
{
    const int number = lostPort_;
    const QString device = describePort_ ? describePort_(number) : QString();
    const QString which = device.isEmpty() ? QString() : QStringLiteral(": ") + device;
    const DeviceIdentity now = identify(number);
    const DeviceMatch match = MatchDevices(openedDevice_, now);
    log_->append(QStringLiteral("-- port %1 is back%2").arg(number).arg(which) + kLineBreak);
    if (match == DeviceMatch::Different)
        log_->append(QStringLiteral("-- port %1 is another adapter now: %2").arg(number).arg(now.text()) + kLineBreak);
    // Another adapter is never opened unasked: it may be another system's line.
    if (match == DeviceMatch::Different || !chkReconnect_->isChecked()) {
        openQuestion_ = reopenQuestion(number, which, match, now);
        questionWithdrawn_ = false;
        const MessageAnswer answer = messages_.show(openQuestion_, MessageIcon::None, MessageButtons::YesNo);
        openQuestion_.clear();
        if (questionWithdrawn_) {
            // Gone again while the question stood: it is asked again when the device is back.
            log_->append(QStringLiteral("-- port %1 went away again").arg(number) + kLineBreak);
            return;
        }
        if (answer != MessageAnswer::Yes) {
            lostPort_ = 0;
            return;
        }
    }
    const int index = portEntry(number);
    cboPort_->setCurrentIndex(index);
    cboPort_Click(index);
    if (port_.isOpen())
        log_->append(QStringLiteral("-- port %1 reopened").arg(number) + kLineBreak);
}

void MainWindow::cboPort_Click(int index)
{
    lostPort_ = 0;
    if (port_.isOpen()) {
        port_.close();
        link_->Timer1().stop();
    }
    const int number = cboPort_->itemText(index).trimmed().toInt();
    if (number <= 0)
        return;
    QString reason;
    if (port_.open(number, &reason)) {
        emit portOpened(number);
    } else {
        backupCommands_->portClosed();
        messages_.show(tr("Fout bij openen COM poort"), MessageIcon::Exclamation, MessageButtons::Ok, reason);
    }
}

void MainWindow::setReconnect(bool unasked)
{
    chkReconnect_->setChecked(unasked);
}

void MainWindow::cmdRefresh_Click()
{
    lostPort_ = 0;
    if (port_.isOpen())
        port_.close();
    ScanPorts();
}

void MainWindow::cmdReset_Click()
{
    if (!RequireOpenPort(*link_))
        return;
    auto sequence = link_->beginSequence();
    link_->SendFrame({kToInterface, kResetFault});
}

TrafficWindow* MainWindow::trafficWindow() const
{
    return trafficWindow_;
}

void MainWindow::showTraffic()
{
    if (!trafficWindow_) {
        trafficWindow_ = new TrafficWindow(
            link_->traffic(), TrafficVocabulary(registry_), [this]() -> FileDialogs& { return *folderFiles_; },
            messages_, *settings_, this);
    }
    trafficWindow_->show();
    trafficWindow_->raise();
    trafficWindow_->activateWindow();
}

void MainWindow::lblCom_DblClick()
{
    if (logWindow_)
        logWindow_->showWindow();
    interfacePage_->showTestPanel();
}

void MainWindow::cmdStatus_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // The query runs on the press itself; the button shows pressed while it runs.
    cmdStatus_->setDown(true);
    statusQuery_->cmdStatus_MouseDown(button, modifiers);
    cmdStatus_->setDown(false);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblCom_ && event->type() == QEvent::MouseButtonDblClick) {
        lblCom_DblClick();
        return true;
    }
    if (watched == cmdStatus_ && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        cmdStatus_MouseDown(mouse->button(), mouse->modifiers());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (link_->busy()) {
        // Carried out when the running sequence ends.
        closeWhenIdle_ = true;
        event->ignore();
        return;
    }
    watch_->stop();
    statusQuery_->closeWindows();
    if (trafficWindow_)
        trafficWindow_->close();
    if (logWindow_)
        logWindow_->closeWindow();
    link_->Timer1().stop();
    port_.close();
    event->accept();
}

} // namespace velmar
