/*
 * Holds the power page's target combo, refilled from the session's registry by BuildFzList and
 * FillTargetCombo. fzTargets reports the entry currently selected.
 */
#include "modules/power/power_page.h"

#include "status/module_registry.h"
#include "ui/session.h"
#include "ui/target_combo.h"

#include <QComboBox>

namespace velmar {

PowerPage::PowerPage(Session& session, QWidget* parent) : QWidget(parent), session_(session)
{
    cboFz_ = new QComboBox(this);
    cboFz_->setObjectName(QStringLiteral("cboFz"));
}

void PowerPage::RebuildFzList()
{
    const TargetList list = BuildFzList(session_.registry);
    FillTargetCombo(cboFz_, list);
    if (list.selectedIndex >= 0)
        UpdateFzPanel();
}

void PowerPage::UpdateFzPanel() {}

TargetSelection PowerPage::fzTargets() const
{
    return SelectedTarget(cboFz_);
}

} // namespace velmar
