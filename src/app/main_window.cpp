/*
 * Builds the main configuration window: a top row for choosing, refreshing and resetting the
 * serial port, three tab pages for track, power and interface modules, and buttons for backup,
 * restore and backup editing. The window owns a SystemSession that holds the link. The constructor
 * wires the pages and the session both ways through callbacks, so replies reach the pages and the
 * session reads targets and bits from them. The port list comes from opening and closing each port
 * number in turn, and device arrival and loss keep it current. A close asked for while the link is
 * busy waits until the link goes idle.
 */
#include "app/main_window.h"

#include "app/backup_buttons.h"
#include "app/keyboard_shortcuts.h"
#include "app/last_folder_file_dialogs.h"
#include "app/message_log_window.h"
#include "app/tool_settings.h"
#include "app/traffic_window.h"
#include "app/watch_indicator.h"
#include "basics/message_boxes.h"
#include "core/traffic_vocabulary.h"
#include "link/link.h"
#include "link/module_kinds.h"
#include "link/open_port_check.h"
#include "link/protocol.h"
#include "modules/pages/interface_page.h"
#include "modules/pages/power_page.h"
#include "modules/pages/track_page.h"
#include "ports/serial_port.h"
#include "status/layout_watch.h"
#include "status/windows/status_windows.h"
#include "velmar_version.h"
#include "widgets/accessibility.h"
#include "widgets/twips.h"

#include <QApplication>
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

enum TabPage { kTrackTab = 0, kPowerTab = 1, kInterfaceTab = 2 };

} // namespace

MainWindow::MainWindow(SerialPort& port, Clock& clock, MessageBoxes& messages, PortDescriber describePort,
                       QWidget* parent)
    : QWidget(parent), session_(std::make_unique<SystemSession>(port, clock, messages, std::move(describePort))),
      port_(port), messages_(messages), settings_(&ToolSettings::nowhere())
{
    // The dialog wrapper is made from files_ and settings_ together, so setFileDialogs and
    // setSettings rebuild it. The lambdas handed out below read folderFiles_ on every call and so
    // always reach the latest wrapper.
    wireFileChoices();
    setObjectName(QStringLiteral("frmVelmarConfig"));
    setWindowTitle(QStringLiteral("VelmarConfig ") + QLatin1String(kVersion));
    setFixedSize(twips::size(7695, 8190));
    // The layout is drawn for an 8-point dialog font; larger captions would be cut off.
    QFont dialogFont = font();
    dialogFont.setPointSize(8);
    setFont(dialogFont);

    // The log window gets getters rather than references, so it follows a later setFileDialogs or
    // setSettings.
    logWindow_ = new MessageLogWindow(
        messageLog(), [this]() -> FileDialogs& { return *folderFiles_; },
        [this]() -> ToolSettings& { return *settings_; }, messages_, this);
    logWindow_->setTrafficOpener([this] { showTraffic(); });
    Link& link = session_->link();
    // setOverrideCursor stacks, so each report of waiting must be matched by one of not waiting,
    // or the wait cursor stays.
    link.setWaitShown([](bool waiting) {
        if (waiting)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
    // An object counts as a window only when it is a widget that is itself a top-level window.
    link.setWindowTest(
        [](const QObject& object) { return object.isWidgetType() && static_cast<const QWidget&>(object).isWindow(); });

    buildTopRow();
    buildPages();
    chkReconnect_->raise(); // over the tab row's free end, where the tab control would take its clicks

    link.setKvReplyHandler([this] { trackPage_->ApplyKvReply(); });
    session_->dispatcher().setTrackTargets([this] { return trackPage_->kvTargets(); },
                                           [this](int index) {
                                               const auto module = ModuleRef::fromTrackIndex(index);
                                               // A track index that names no module gives kKvNone;
                                               // otherwise the registry's kind for that module.
                                               return static_cast<int>(module ? registry().kindOf(*module) : kKvNone);
                                           });
    session_->dispatcher().setPowerTargets([this] { return powerPage_->fzTargets(); });
    session_->setInterfaceBitsSource([this] {
        return InterfaceBits{interfacePage_->configurationBits(), interfacePage_->optionBits()};
    });

    StatusHooks& hooks = session_->statusHooks();
    // Status replies rebuild the pages through these hooks; they must be set before BackupButtons
    // copies the hooks object below.
    hooks.rebuildKvList = [this](KvListVariant variant) { trackPage_->RebuildKvList(variant); };
    hooks.rebuildFzList = [this] { powerPage_->RebuildFzList(); };
    hooks.showWbFrames = [this](const WbFrameFlags& flags) { interfacePage_->ShowWbFrames(flags); };
    hooks.showWbType = [this](int interfaceType) { interfacePage_->showWbType(interfaceType); };
    statusWindows_ = std::make_unique<StatusWindows>(
        link, [this](bool classicView, StatusAsking& asking) { return session_->queryStatus(classicView, asking); },
        this);
    // Every window the status windows or backup buttons make is handed to settings_ to keep its
    // place. settings_ is read at each call, so a later setSettings is followed.
    const auto keepPlace = [this](QWidget& window) { settings_->keepPlaceOf(window); };
    statusWindows_->setWindowMade(keepPlace);
    new WatchIndicator(layoutWatch(), messageLog(), this);

    backupButtons_ = std::make_unique<BackupButtons>(
        BackupContext{link, registry(), hooks, messages_, [this]() -> FileDialogs& { return *folderFiles_; },
                      [this] { return *session_->interfaceBits(); }, this, keepPlace});
    buildBackupButtons();
    installShortcuts();
    powerPage_->setReportFileChooser([this](const QString& suggested) {
        return folderFiles_->saveFileName(this, tr("Save Result"), suggested, tr("Text files (*.txt);;All files (*)"));
    });

    // closeEvent sets closeWhenIdle_ while a sequence runs; the close is tried again when the link
    // reports idle.
    connect(&link, &Link::idle, this, [this] {
        if (closeWhenIdle_)
            close();
    });
    // A lost port leaves the list. removePortEntry returns early for a number that is not listed,
    // so a later removal of the same number does nothing.
    connect(&link, &Link::portLost, this, &MainWindow::removePortEntry);
    connect(&link, &Link::portLost, this, [this] { backupButtons_->portClosed(); });
    connect(session_.get(), &SystemSession::portOpened, this, [this] { backupButtons_->portOpened(); });
    // A reopen takes the same path as a user's choice, so the list selection, the session and the
    // backup buttons stay in step.
    session_->setReopener([this](int number) { choosePortEntry(number); });

    // Last, because it needs cboPort_ from buildTopRow and the session's port descriptions.
    ScanPorts();
}

MainWindow::~MainWindow() = default;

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
    // activated fires only on a user's choice, not on setCurrentIndex, so choosePortEntry calls
    // cboPort_Click itself.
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
    connect(chkReconnect_, &QCheckBox::toggled, session_.get(), &SystemSession::setReconnect);

    checkStop_ = new QCheckBox(tr("Stop"), this);
    checkStop_->setObjectName(QStringLiteral("Check_Stop"));
    twips::place(checkStop_, 3720, 240, 855, 255);
    checkStop_->setChecked(true);
    connect(checkStop_, &QCheckBox::toggled, session_.get(), &SystemSession::setStopBit);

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

    trackPage_ = new TrackPage(session_->pages(), this);
    powerPage_ = new PowerPage(session_->pages(), this);
    interfacePage_ = new InterfacePage(session_->pages(), this);
    sstab1_->insertTab(kTrackTab, trackPage_, QStringLiteral("Kvxx / Nebo-r"));
    sstab1_->insertTab(kPowerTab, powerPage_, FamilyName(kPowerModules));
    sstab1_->insertTab(kInterfaceTab, interfacePage_, QStringLiteral("Wb-L / Nebo"));
    // The window starts on the interface tab, the one that holds "Edit Backup…".
    sstab1_->setCurrentIndex(kInterfaceTab);
}

void MainWindow::buildBackupButtons()
{
    // In the free space of the tab row, between the tabs and "Reconnect"; made after the
    // tab control, so on top of it.
    cmdBackup_ = new QPushButton(tr("Backup…"), this);
    cmdBackup_->setObjectName(QStringLiteral("cmdBackup"));
    cmdBackup_->setToolTip(tr("Save the configuration of the whole system to a file"));
    twips::place(cmdBackup_, 3945, 780, 1080, 375);
    connect(cmdBackup_, &QPushButton::clicked, this, [this] { backupButtons_->cmdBackup_Click(); });

    cmdRestore_ = new QPushButton(tr("Restore…"), this);
    cmdRestore_->setObjectName(QStringLiteral("cmdRestore"));
    cmdRestore_->setToolTip(tr("Write the settings of a backup file back to the modules"));
    twips::place(cmdRestore_, 5085, 780, 1080, 375);
    connect(cmdRestore_, &QPushButton::clicked, this, [this] { backupButtons_->cmdRestore_Click(); });

    // The tab row and the top row have no room left, and no spot is free on every page:
    // it goes to the page shown at start, under "WbL-Options", where the page is empty
    // also while the decoder test panel is shown.
    cmdEditBackup_ = new QPushButton(tr("Edit Backup…"), interfacePage_);
    cmdEditBackup_->setObjectName(QStringLiteral("cmdEditBackup"));
    cmdEditBackup_->setToolTip(tr("Open a backup file as a layout file: change its values without the system, "
                                  "then write them with \"Write to System…\""));
    twips::placeOnTab(cmdEditBackup_, 360, 3600, 1455, 375);
    connect(cmdEditBackup_, &QPushButton::clicked, this, [this] { backupButtons_->cmdEditBackup_Click(); });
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
    // Port numbers 1 to 16 are tried. A port that opens is closed at once and listed. One that
    // fails adds its reason to the tooltip only when describePort knows a device for that number,
    // so empty numbers add nothing.
    for (int number = 1; number <= 16; ++number) {
        QString reason;
        const bool known = !session_->describePort(number).isEmpty();
        if (port_.open(number, &reason)) {
            port_.close();
            addPortEntry(number);
        } else if (known) {
            unusable << reason;
        }
    }
    // Leaves the port closed whatever the last attempt did.
    port_.close();
    // After a scan no entry is selected, so no port is in use until one is chosen.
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
        // Entries read " N", so the trimmed text gives the number. The result is -1 when the
        // number is not listed.
        if (cboPort_->itemText(index).trimmed().toInt() == number)
            return index;
    }
    return -1;
}

void MainWindow::addPortEntry(int number)
{
    int at = 0;
    // Keeps the list in number order. With entries 1, 3 and 8, adding 5 stops at index 2, where 8
    // is, and gives 1, 3, 5, 8.
    while (at < cboPort_->count() && cboPort_->itemText(at).trimmed().toInt() < number)
        ++at;
    const bool noneSelected = cboPort_->currentIndex() < 0;
    cboPort_->insertItem(at, QStringLiteral(" %1").arg(number));
    const QString device = session_->describePort(number);
    if (!device.isEmpty())
        cboPort_->setItemData(at, device, Qt::ToolTipRole);
    if (noneSelected) // the first entry of an empty list would otherwise become the selection
        cboPort_->setCurrentIndex(-1);
}

void MainWindow::deviceAppeared(int number)
{
    // A device that comes back while still listed gets no second entry.
    if (portEntry(number) < 0)
        addPortEntry(number);
    session_->deviceAppeared(number);
}

void MainWindow::deviceDisappeared(int number)
{
    session_->deviceDisappeared(number);
    removePortEntry(number);
}

void MainWindow::removePortEntry(int number)
{
    const int index = portEntry(number);
    if (index < 0)
        return;
    const bool selected = index == cboPort_->currentIndex();
    cboPort_->removeItem(index);
    // Removing the selected entry clears the selection rather than letting the combo box pick a
    // neighbour.
    if (selected)
        cboPort_->setCurrentIndex(-1);
}

void MainWindow::choosePortEntry(int number)
{
    const int index = portEntry(number);
    // For a number that is not listed, index is -1: itemText then gives an empty string,
    // cboPort_Click reads 0, and portClosed is not called.
    cboPort_->setCurrentIndex(index);
    cboPort_Click(index);
}

void MainWindow::cboPort_Click(int index)
{
    const int number = cboPort_->itemText(index).trimmed().toInt();
    // The backup buttons hear of a closed port only when a real port number failed to open.
    if (!session_->choosePort(number) && number > 0)
        backupButtons_->portClosed();
}

void MainWindow::cmdRefresh_Click()
{
    // The lost port is forgotten and the open one closed first, so the scan can open every number,
    // including the one in use.
    session_->forgetLostPort();
    if (port_.isOpen())
        port_.close();
    ScanPorts();
}

void MainWindow::cmdReset_Click()
{
    if (!RequireOpenPort(link()))
        return;
    // The sequence object lives to the end of the function, so the frame is sent inside it.
    auto sequence = link().beginSequence();
    link().SendFrame({kToInterface, kResetFault});
}

TrafficWindow* MainWindow::trafficWindow() const
{
    return trafficWindow_;
}

void MainWindow::showTraffic()
{
    // Made on first use and kept as a child of this window; later calls only show it and bring it
    // to the front.
    if (!trafficWindow_) {
        trafficWindow_ = new TrafficWindow(
            link().traffic(), TrafficVocabulary(registry()), [this]() -> FileDialogs& { return *folderFiles_; },
            messages_, *settings_, this);
    }
    trafficWindow_->show();
    trafficWindow_->raise();
    trafficWindow_->activateWindow();
}

void MainWindow::lblCom_DblClick()
{
    logWindow_->showWindow();
    // The double-click also opens the interface page's decoder test panel.
    interfacePage_->showTestPanel();
}

void MainWindow::cmdStatus_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // The query runs on the press itself; the button shows pressed while it runs.
    cmdStatus_->setDown(true);
    // The query runs to its end inside this call, and the button stays pressed until then.
    statusWindows_->cmdStatus_MouseDown(button, modifiers);
    cmdStatus_->setDown(false);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblCom_ && event->type() == QEvent::MouseButtonDblClick) {
        lblCom_DblClick();
        // Returning true swallows the event, so the button's own press handling never runs and the
        // query starts on the press, not on release.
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
    // While a sequence runs the close is refused and left to the idle handler set up in the
    // constructor.
    if (link().busy()) {
        // Carried out when the running sequence ends.
        closeWhenIdle_ = true;
        event->ignore();
        return;
    }
    // The watch and the other windows are closed before the port, the last thing shut.
    layoutWatch().stop();
    statusWindows_->closeWindows();
    if (trafficWindow_)
        trafficWindow_->close();
    logWindow_->closeWindow();
    session_->closePort();
    event->accept();
}

} // namespace velmar
