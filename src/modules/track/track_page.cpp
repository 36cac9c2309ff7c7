/*
 * Hosts the track-module tab page's target list: the constructor creates the cboKv combo, and
 * RebuildKvList refills it from the session's registry, updating the panel only when the fill left
 * an entry selected.
 */
#include "modules/track/track_page.h"

#include "ui/session.h"
#include "ui/target_combo.h"

#include <QComboBox>

namespace velmar {

TrackPage::TrackPage(Session& session, QWidget* parent) : QWidget(parent), session_(session)
{
    cboKv_ = new QComboBox(this);
    cboKv_->setObjectName(QStringLiteral("cboKv"));
}

void TrackPage::RebuildKvList(KvListVariant variant)
{
    const TargetList list = BuildKvList(session_.registry, variant);
    FillTargetCombo(cboKv_, list);
    if (list.selectedIndex >= 0)
        UpdateKvPanel();
}

void TrackPage::UpdateKvPanel() {}

void TrackPage::ApplyKvReply() {}

TargetSelection TrackPage::kvTargets() const
{
    return SelectedTarget(cboKv_);
}

} // namespace velmar
