#pragma once

#include "link/module_command.h"
#include "status/module_registry.h"

#include <QWidget>

class QComboBox;

namespace velmar {

struct Session;

// The tab page "Kvxx / Nebo-r": target choice, the setting commands of the track
// modules, their answers and the master/slave check.
class TrackPage : public QWidget {
    Q_OBJECT
public:
    explicit TrackPage(Session& session, QWidget* parent = nullptr);

    // Refills `cboKv` from the registry and, when it selected an entry, updates the panel.
    void RebuildKvList(KvListVariant variant);
    void UpdateKvPanel();
    // Decodes a track-module answer in the link's reply buffer into the page.
    void ApplyKvReply();
    TargetSelection kvTargets() const;

private:
    Session& session_;
    QComboBox* cboKv_;
};

} // namespace velmar
