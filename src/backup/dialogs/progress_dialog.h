#pragma once

#include "backup/progress.h"

#include <QProgressDialog>

namespace velmar {

// The progress of a backup or restore in a window-modal dialog with Cancel: the rest of
// the tool takes no input meanwhile, and a click on Cancel is seen between exchanges.
class ProgressDialog final : public Progress {
public:
    ProgressDialog(QWidget* parent, const QString& title);

    void step(const QString& what, int done, int total) override;
    bool cancelRequested() override;

    QProgressDialog& dialog() { return dialog_; }

private:
    QProgressDialog dialog_;
};

} // namespace velmar
