/*
 * Builds the Kv tab: a header row with the module list, Permanent box, Erase All and type label,
 * then one KvSettingFrame for each KvSettingTable row, in table order. Choosing a module asks
 * KvPanelFor what to show, and its answer drives which frames, Get buttons and master/slave
 * buttons appear. A frame's click becomes a kTrackSetting command whose parameter byte comes from
 * ParameterByte with the Permanent tick and the variants read from every frame. A reply is decoded
 * against the same selection and shown on green in the frame of the setting it names.
 */
#include "modules/pages/track_page.h"

#include "link/link.h"
#include "modules/pages/kv_setting_frame.h"
#include "modules/track/kv_reply.h"
#include "modules/track/master_slave_check.h"
#include "status/page_context.h"
#include "widgets/accessibility.h"
#include "widgets/erase_confirmation.h"
#include "widgets/target_combo.h"
#include "widgets/twips.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace velmar {

TrackPage::TrackPage(PageContext& context, QWidget* parent) : QWidget(parent), context_(context)
{
    buildHeaderRow();
    for (const KvSettingRow& row : KvSettingTable()) {
        auto* frame = new KvSettingFrame(row, this);
        connect(frame, &KvSettingFrame::clicked, this,
                [this, frame](int index) { settingButtonClicked(frame, index); });
        frames_.push_back(frame);
    }
}

void TrackPage::buildHeaderRow()
{
    lbKv_ = new QLabel(tr("Module"), this);
    lbKv_->setObjectName(QStringLiteral("lbKv"));
    cboKv_ = new QComboBox(this);
    cboKv_->setObjectName(QStringLiteral("cboKv"));
    twips::placeOnTab(cboKv_, 960, 600, 1095);
    // The label stands level with the list's text.
    twips::placeOnTab(lbKv_, 240, 600);
    // Giving the label the list's height and centring it vertically puts both texts on one line.
    lbKv_->resize(lbKv_->width(), cboKv_->height());
    lbKv_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    NameAfterLabel(lbKv_, cboKv_);
    connect(cboKv_, &QComboBox::activated, this, &TrackPage::UpdateKvPanel);

    chkKvperm_ = new QCheckBox(tr("Permanent"), this);
    chkKvperm_->setObjectName(QStringLiteral("chkKvperm"));
    // As wide as its caption needs in the font of the day; there is room up to "Erase All".
    twips::placeOnTab(chkKvperm_, 2280, 600, 0, 315);

    cmdErase_ = new QPushButton(tr("Erase All"), this);
    cmdErase_->setObjectName(QStringLiteral("cmdErase"));
    twips::placeOnTab(cmdErase_, 3960, 600, 1455, 375);
    connect(cmdErase_, &QPushButton::clicked, this, &TrackPage::cmdErase_Click);

    lblKvtype_ = new QLabel(tr("Unknown"), this);
    lblKvtype_->setObjectName(QStringLiteral("lblKvtype"));
    twips::placeOnTab(lblKvtype_, 5880, 600, 1095);
    lblKvtype_->resize(lblKvtype_->width(), cboKv_->height());
    lblKvtype_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The type label stays hidden until a panel says to show it.
    lblKvtype_->hide();
}

void TrackPage::RebuildKvList(KvListVariant variant)
{
    const TargetList list = BuildKvList(context_.registry, variant);
    FillTargetCombo(cboKv_, list);
    if (list.selectedIndex >= 0)
        UpdateKvPanel();
}

void TrackPage::UpdateKvPanel()
{
    const int index = cboKv_->currentIndex();
    if (index < 0)
        return;
    const KvPanel panel = KvPanelFor(ItemCode(cboKv_, index), context_.registry);
    ShowKvFrames(panel.flags);
    ShowKvGetButtons(panel.getMode);
    // Showing the master/slave frame after ShowKvFrames overrides the visibility of its group.
    if (panel.masterSlaveFrame)
        frame(KvSetting::MasterSlave)->show();
    lblKvtype_->setText(panel.typeCaption);
    lblKvtype_->setVisible(panel.typeShown);
}

void TrackPage::ShowKvFrames(KvPanelFlags flags)
{
    const KvFrameVisibility visibility = KvFramesFor(flags);
    for (KvSettingFrame* setting : frames_)
        setting->setVisible(visibility.shows(setting->row().group));
    // The master/slave Set button appears only along with the kvE frames.
    frame(KvSetting::MasterSlave)->button(0)->setVisible(visibility.kvEFrames);

    KvSettingFrame* switchDelay = frame(KvSetting::SwitchDelay);
    switchDelay->optionButton("optBank", 1)->setVisible(visibility.bank1);
    // When asked, bank 0 is checked.
    if (visibility.selectBank0)
        switchDelay->optionButton("optBank", 0)->setChecked(true);
}

void TrackPage::ShowKvGetButtons(KvGetMode mode)
{
    for (KvSettingFrame* setting : frames_) {
        // Get buttons appear only for a single module; the master/slave one is handled below
        // because with all Kvxx selected it becomes a check.
        if (setting->row().setting != KvSetting::MasterSlave)
            setting->button(1)->setVisible(mode == KvGetMode::SingleModule);
    }
    QPushButton* masterSlave = frame(KvSetting::MasterSlave)->button(1);
    if (mode == KvGetMode::AllKvxx) {
        masterSlave->setText(tr("Check MS mode"));
        masterSlave->show();
    } else {
        masterSlave->setText(tr("Get MS mode"));
        masterSlave->setVisible(mode == KvGetMode::SingleModule);
    }
}

void TrackPage::settingButtonClicked(KvSettingFrame* setting, int index)
{
    // With all Kvxx selected, either master/slave button runs the check rather than sending a
    // command.
    if (setting->row().setting == KvSetting::MasterSlave && allKvxxSelected()) {
        MasterSlaveCheck(context_.link, context_.registry).run();
        return;
    }
    // The value is read for Get too but not sent.
    const std::uint8_t value = setting->readValue();
    const std::uint8_t parameter = ParameterByte(setting->row(), chkKvperm_->isChecked(), variants());
    // A Get carries the parameter alone.
    const bool set = index == 0;
    context_.dispatcher.SendModuleCommand(kTrackModules, set ? ModuleCommand(kTrackSetting, parameter, value)
                                                             : ModuleCommand(kTrackSetting, parameter));
}

void TrackPage::cmdErase_Click()
{
    if (!ConfirmEraseAll(context_.link.messages(), tr("Kv-units")))
        return;
    // Erase always carries the permanent flag, whatever the tick says.
    context_.dispatcher.SendModuleCommand(kTrackModules,
                                          ModuleCommand(kTrackSetting, PermanentFlag(true) + kEraseAllParameter));
}

void TrackPage::ApplyKvReply()
{
    const int index = cboKv_->currentIndex();
    if (index < 0)
        return;
    // The reply is decoded against the current module, tick and variants; nothing is shown when
    // decoding gives no result.
    const auto decoded =
        DecodeKvReply(context_.link.replyBytes(), ItemCode(cboKv_, index), chkKvperm_->isChecked(), variants());
    if (decoded)
        frame(decoded->setting)->showReadBack(decoded->value);
}

TargetSelection TrackPage::kvTargets() const
{
    return SelectedTarget(cboKv_);
}

bool TrackPage::allKvxxSelected() const
{
    const int index = cboKv_->currentIndex();
    // An empty list counts as not selected.
    return index >= 0 && ItemCode(cboKv_, index) == kAllKvxx;
}

KvVariants TrackPage::variants() const
{
    // Starts from default variants; each frame writes only its own choices.
    KvVariants chosen;
    for (const KvSettingFrame* setting : frames_)
        setting->readVariants(chosen);
    return chosen;
}

KvSettingFrame* TrackPage::frame(KvSetting setting) const
{
    // The result is dereferenced directly, so every setting looked up must have a row in the
    // table.
    return *std::find_if(frames_.begin(), frames_.end(),
                         [setting](const KvSettingFrame* f) { return f->row().setting == setting; });
}

} // namespace velmar
