/*
 * Builds the FzAq tab: a module list with the Permanent box and Erase All, device and time number
 * boxes with spinners, the power-level options, and a configuration report area. Each Set button
 * reads its boxes bounded through ReadNumberBox and sends an FzSettingWrite to the power modules
 * through the dispatcher, carrying the Permanent tick. Get Configuration runs an FzConfigReport
 * for the single selected address, which streams pieces into the read-only report box; Hide Result
 * and Save Result come and go with that box. Choosing an entry in the list decides whether Get
 * Configuration is offered.
 */
#include "modules/pages/power_page.h"

#include "basics/file_access.h"
#include "basics/message_boxes.h"
#include "link/fz_setting_table.h"
#include "link/link.h"
#include "link/protocol.h"
#include "modules/power/fz_config_report.h"
#include "modules/power/fz_write_command.h"
#include "status/module_registry.h"
#include "status/page_context.h"
#include "widgets/accessibility.h"
#include "widgets/erase_confirmation.h"
#include "widgets/number_box.h"
#include "widgets/target_combo.h"
#include "widgets/twips.h"
#include "widgets/up_down.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

namespace velmar {

namespace {

constexpr int kButtonWidth = 1455;
constexpr int kButtonHeight = 375;
// Devices are numbered from 0, so the highest number is one below the count.
constexpr int kMaxDevice = kPowerDevices - 1;
// The time box is bounded by the default-timing row's high value, and device timing uses the same
// bound.
const int kMaxTiming = FzSettingRowOf(FzSetting::DefaultTiming).high;

QPushButton* makeButton(QWidget* page, const char* name, const QString& caption, int left, int top)
{
    auto* button = new QPushButton(caption, page);
    button->setObjectName(QLatin1String(name));
    twips::placeOnTab(button, left, top, kButtonWidth, kButtonHeight);
    return button;
}

QLabel* makeLabel(QWidget* page, const char* name, const QString& caption, int left, int top)
{
    auto* label = new QLabel(caption, page);
    label->setObjectName(QLatin1String(name));
    twips::placeOnTab(label, left, top);
    return label;
}

// A number box, named after its label for screen readers.
QLineEdit* makeNumberBox(QWidget* page, QLabel* label, const char* name, const QString& text, int left, int top)
{
    auto* box = new QLineEdit(text, page);
    box->setObjectName(QLatin1String(name));
    twips::placeOnTab(box, left, top, 495, 285);
    NameAfterLabel(label, box);
    return box;
}

void makeSpinner(QWidget* page, QLineEdit* buddy, const char* name, int maximum, int left, int top)
{
    // The spinner runs from 0 to the given maximum.
    auto* spinner = new UpDown(buddy, 0, maximum, 0, page);
    spinner->setObjectName(QLatin1String(name));
    // A free function has no tr, so the page's translation context is named explicitly.
    spinner->setAccessibleName(buddy->accessibleName() + QCoreApplication::translate("velmar::PowerPage", " spinner"));
    twips::placeOnTab(spinner, left, top, 255, 285);
}

} // namespace

PowerPage::PowerPage(PageContext& context, QWidget* parent) : QWidget(parent), context_(context)
{
    buildSelectionRow();
    buildDeviceRows();
    buildReport();
}

void PowerPage::buildSelectionRow()
{
    QLabel* lblFz = makeLabel(this, "lblFz", tr("Module"), 240, 600);

    cboFz_ = new QComboBox(this);
    cboFz_->setObjectName(QStringLiteral("cboFz"));
    twips::placeOnTab(cboFz_, 960, 600, 1095, 0);
    NameAfterLabel(lblFz, cboFz_);
    // activated fires only on a user's choice; a refill from code goes through RebuildFzList,
    // which calls UpdateFzPanel itself.
    connect(cboFz_, &QComboBox::activated, this, &PowerPage::UpdateFzPanel);

    chkFzperm_ = new QCheckBox(tr("Permanent"), this);
    chkFzperm_->setObjectName(QStringLiteral("chkFzperm"));
    // Check and option boxes are as wide as their captions need, whatever the font.
    twips::placeOnTab(chkFzperm_, 2280, 600, 0, 315);

    QPushButton* cmdFzerase = makeButton(this, "cmdFzerase", tr("Erase All"), 3960, 600);
    connect(cmdFzerase, &QPushButton::clicked, this, &PowerPage::cmdFzerase_Click);
}

void PowerPage::buildDeviceRows()
{
    QLabel* lblFzdevice = makeLabel(this, "lblFzdevice", tr("Device"), 240, 1260);
    // The device box starts at 0 and the time box at 12.
    txtFzdevice_ = makeNumberBox(this, lblFzdevice, "txtFzdevice", QStringLiteral("0"), 1080, 1260);
    makeSpinner(this, txtFzdevice_, "updownFzdevice", kMaxDevice, 1560, 1260);

    QLabel* lblFztime = makeLabel(this, "lblFztime", tr("Time (1/60s)"), 2040, 1260);
    txtFztime_ = makeNumberBox(this, lblFztime, "txtFztime", QStringLiteral("12"), 3120, 1260);
    makeSpinner(this, txtFztime_, "updownFztime", kMaxTiming, 3600, 1260);

    QPushButton* cmdDeviceTime = makeButton(this, "cmdDeviceTime", tr("Set Device Time"), 3960, 1200);
    connect(cmdDeviceTime, &QPushButton::clicked, this, &PowerPage::cmdDeviceTime_Click);
    QPushButton* cmdTIME = makeButton(this, "cmdTIME", tr("Set Default Time"), 5520, 1200);
    connect(cmdTIME, &QPushButton::clicked, this, &PowerPage::cmdTIME_Click);

    optFzpower_ = new QButtonGroup(this);
    const int lefts[] = {240, 1200, 2040, 2880};
    // Keeps one position for each power-level name.
    static_assert(std::size(lefts) == kFzPowerLevelNames.size());
    for (int level = 0; level < static_cast<int>(kFzPowerLevelNames.size()); ++level) {
        auto* option = new QRadioButton(
            QCoreApplication::translate("velmar::PowerPage", kFzPowerLevelNames[static_cast<std::size_t>(level)]),
            this);
        option->setObjectName(QStringLiteral("optFzpower(%1)").arg(level));
        twips::placeOnTab(option, lefts[level], 1920, 0, 255);
        // The button id is the level, so checkedId gives the level directly.
        optFzpower_->addButton(option, level);
    }
    optFzpower_->button(0)->setChecked(true);

    QPushButton* cmdDevicePower = makeButton(this, "cmdDevicePower", tr("Set Device Pwr"), 3960, 1800);
    connect(cmdDevicePower, &QPushButton::clicked, this, &PowerPage::cmdDevicePower_Click);
}

void PowerPage::buildReport()
{
    // The report controls all start hidden; only UpdateFzPanel offers Get Configuration.
    cmdGetFzConfig_ = makeButton(this, "cmdGetFzConfig", tr("Get Configuration"), 360, 2400);
    cmdGetFzConfig_->hide();
    connect(cmdGetFzConfig_, &QPushButton::clicked, this, &PowerPage::cmdGetFzConfig_Click);

    cmdHideFzConfig_ = makeButton(this, "cmdHideFzConfig", tr("Hide Result"), 360, 3000);
    cmdHideFzConfig_->hide();
    connect(cmdHideFzConfig_, &QPushButton::clicked, this, &PowerPage::cmdHideFzConfig_Click);

    // Goes and comes with "Hide Result", in the free space below it.
    cmdSaveFzConfig_ = makeButton(this, "cmdSaveFzConfig", tr("Save Result…"), 360, 3600);
    cmdSaveFzConfig_->setToolTip(tr("Save the report as shown to a text file"));
    cmdSaveFzConfig_->hide();
    connect(cmdSaveFzConfig_, &QPushButton::clicked, this, &PowerPage::cmdSaveFzConfig_Click);

    textFzReport_ = new QPlainTextEdit(this);
    textFzReport_->setObjectName(QStringLiteral("textFzReport"));
    textFzReport_->setAccessibleName(tr("Configuration report"));
    twips::placeOnTab(textFzReport_, 2160, 2400, 4695, 4695);
    textFzReport_->setReadOnly(true);
    textFzReport_->setLineWrapMode(QPlainTextEdit::NoWrap);
    textFzReport_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The columns only line up in a fixed-pitch font.
    QFont font(QStringLiteral("Lucida Console"));
    font.setPointSizeF(8.25);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    textFzReport_->setFont(font);
    textFzReport_->hide();
}

void PowerPage::RebuildFzList()
{
    const TargetList list = BuildFzList(context_.registry);
    FillTargetCombo(cboFz_, list);
    // Nothing is updated when the refill left no entry selected.
    if (list.selectedIndex >= 0)
        UpdateFzPanel();
}

void PowerPage::UpdateFzPanel()
{
    const int index = cboFz_->currentIndex();
    // An empty list leaves the panel as it is.
    if (index < 0)
        return;
    // The "All" entry hides Get Configuration; any single module shows it.
    ShowFzReportButton(ItemCode(cboFz_, index) != kAllFz);
}

void PowerPage::ShowFzReportButton(bool show)
{
    cmdGetFzConfig_->setVisible(show);
    // Hiding the report on every panel change keeps one module's report from standing beside
    // another's name.
    cmdHideFzConfig_->hide();
    cmdSaveFzConfig_->hide();
    textFzReport_->hide();
}

TargetSelection PowerPage::fzTargets() const
{
    return SelectedTarget(cboFz_);
}

std::uint8_t PowerPage::powerLevel() const
{
    const int level = optFzpower_->checkedId();
    // With no option checked, checkedId is -1 and the level sent is 0.
    return static_cast<std::uint8_t>(level > 0 ? level : 0);
}

void PowerPage::cmdDeviceTime_Click()
{
    // Each box is corrected to its bounds before it goes into the command.
    const std::uint8_t timing = ReadNumberBox(txtFztime_, 0, kMaxTiming);
    const std::uint8_t device = ReadNumberBox(txtFzdevice_, 0, kMaxDevice);
    context_.dispatcher.SendModuleCommand(
        kPowerModules, FzSettingWrite(FzSetting::DeviceTiming, device, timing, chkFzperm_->isChecked()));
}

void PowerPage::cmdDevicePower_Click()
{
    const std::uint8_t device = ReadNumberBox(txtFzdevice_, 0, kMaxDevice);
    context_.dispatcher.SendModuleCommand(
        kPowerModules, FzSettingWrite(FzSetting::DevicePower, device, powerLevel(), chkFzperm_->isChecked()));
}

void PowerPage::cmdTIME_Click()
{
    const std::uint8_t timing = ReadNumberBox(txtFztime_, 0, kMaxTiming);
    // The default time applies to no single device, so the device byte is 0.
    context_.dispatcher.SendModuleCommand(kPowerModules,
                                          FzSettingWrite(FzSetting::DefaultTiming, 0, timing, chkFzperm_->isChecked()));
}

void PowerPage::cmdFzerase_Click()
{
    // Nothing is sent when the user declines.
    if (!ConfirmEraseAll(context_.link.messages(), tr("FzAq-units")))
        return;
    // Erasing wipes both sets, so the "Permanent" box plays no part.
    context_.dispatcher.SendModuleCommand(kPowerModules, ModuleCommand(kEraseAll));
}

void PowerPage::cmdGetFzConfig_Click()
{
    // A status query that found no module empties the list but leaves the button up.
    const TargetSelection target = fzTargets();
    // Refuses an empty list, a negative code such as the one for "All", or a code at or past the
    // address count, so the cast below stays in range.
    if (target.entryCount == 0 || target.selectedCode < 0 || target.selectedCode >= kPowerAddresses) {
        context_.link.messages().show(
            tr("There is no FzAq module to query. Request Status and choose one module in the list."),
            MessageIcon::Exclamation);
        return;
    }

    // Clearing before showing keeps an earlier report from flashing up.
    textFzReport_->clear();
    textFzReport_->show();
    cmdHideFzConfig_->show();
    cmdSaveFzConfig_->show();
    // The report object lives only for this click; each piece it produces is appended as it
    // arrives.
    FzConfigReport report(context_.link, static_cast<std::uint8_t>(target.selectedCode), chkFzperm_->isChecked(),
                          [this](const QString& piece) { appendToReport(piece); });
    report.run();
}

void PowerPage::appendToReport(const QString& piece)
{
    // Appending at the end keeps the cost to the piece, not the whole report; the
    // link repaints while it waits, so the user watches the rows arrive.
    QTextCursor end(textFzReport_->document());
    end.movePosition(QTextCursor::End);
    end.insertText(piece);
    textFzReport_->moveCursor(QTextCursor::End);
    textFzReport_->ensureCursorVisible();
}

void PowerPage::cmdHideFzConfig_Click()
{
    textFzReport_->clear();
    textFzReport_->hide();
    cmdHideFzConfig_->hide();
    cmdSaveFzConfig_->hide();
}

void PowerPage::cmdSaveFzConfig_Click()
{
    const QString address = cboFz_->currentText().trimmed();
    // Without a chooser the path stays empty and nothing is saved; the suggested name is built
    // from the list text, e.g. "12" gives "FzAq-12.txt".
    const QString path = chooseReportFile_ ? chooseReportFile_(QStringLiteral("FzAq-%1.txt").arg(address)) : QString();
    if (path.isEmpty())
        return;
    // The box keeps its lines apart by itself; the file gets the report's CR LF back.
    QString text = textFzReport_->toPlainText();
    // Removing CR first keeps a line that already had CR LF from becoming CR CR LF: "a\r\nb" turns
    // to "a\nb" and then back to "a\r\nb".
    text.remove(QLatin1Char('\r'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // WriteTextFile fills error with the reason shown to the user.
    if (QString error; !WriteTextFile(path, text, error))
        context_.link.messages().show(tr("The report could not be saved to %1: %2").arg(path, error),
                                      MessageIcon::Exclamation);
}

} // namespace velmar
