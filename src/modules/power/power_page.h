#pragma once

#include "link/module_command.h"

#include <QWidget>

class QComboBox;

namespace velmar {

struct Session;

// The tab page "FzAq": device settings of the accessory power modules and the
// configuration report.
class PowerPage : public QWidget {
    Q_OBJECT
public:
    explicit PowerPage(Session& session, QWidget* parent = nullptr);

    // Refills `cboFz` from the registry and, when it selected an entry, updates the panel.
    void RebuildFzList();
    void UpdateFzPanel();
    TargetSelection fzTargets() const;

private:
    Session& session_;
    QComboBox* cboFz_;
};

} // namespace velmar
