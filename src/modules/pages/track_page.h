#pragma once

#include "link/module_command.h"
#include "modules/track/kv_panel.h"
#include "status/module_registry.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace velmar {

class KvSettingFrame;
struct PageContext;

// The tab page "Kvxx / Nebo-r": target choice, the setting commands of the track
// modules, their answers and the master/slave check.
class TrackPage : public QWidget {
    Q_OBJECT
public:
    explicit TrackPage(PageContext& context, QWidget* parent = nullptr);

    // Refills `cboKv` from the registry and, when it selected an entry, updates the panel.
    void RebuildKvList(KvListVariant variant);
    // Shows the type and exactly the frames and Get buttons that fit the selected target.
    void UpdateKvPanel();
    // Decodes a track-module answer in the link's reply buffer into the page.
    void ApplyKvReply();
    TargetSelection kvTargets() const;

private:
    void buildHeaderRow();
    void ShowKvFrames(KvPanelFlags flags);
    void ShowKvGetButtons(KvGetMode mode);
    // The click of either button of a setting pair (0 Set, 1 Get).
    void settingButtonClicked(KvSettingFrame* frame, int index);
    void cmdErase_Click();
    bool allKvxxSelected() const;
    KvVariants variants() const;
    KvSettingFrame* frame(KvSetting setting) const;

    PageContext& context_;
    QLabel* lbKv_ = nullptr;
    QComboBox* cboKv_ = nullptr;
    QCheckBox* chkKvperm_ = nullptr;
    QPushButton* cmdErase_ = nullptr;
    QLabel* lblKvtype_ = nullptr;
    std::vector<KvSettingFrame*> frames_; // in the order of the setting table
};

} // namespace velmar
