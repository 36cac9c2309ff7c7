/*
 * Shows the progress of a backup or restore in a QProgressDialog that is created and shown at
 * construction. step updates the range, the label and the value. cancelRequested processes pending
 * events so that a Cancel click is seen between exchanges.
 */
#include "backup/dialogs/progress_dialog.h"

#include <QCoreApplication>

namespace velmar {

ProgressDialog::ProgressDialog(QWidget* parent, const QString& title)
    : dialog_(QString(), QCoreApplication::translate("velmar::ProgressDialog", "Cancel"), 0, 0, parent)
{
    dialog_.setObjectName(QStringLiteral("dlgProgress"));
    dialog_.setWindowTitle(title);
    dialog_.setWindowModality(Qt::ApplicationModal);
    // The dialog shows at once and is never reset or closed by reaching its maximum, so it stays
    // up until its owner destroys it.
    dialog_.setMinimumDuration(0);
    dialog_.setAutoReset(false);
    dialog_.setAutoClose(false);
    dialog_.setMinimumWidth(420);
    dialog_.show();
}

void ProgressDialog::step(const QString& what, int done, int total)
{
    dialog_.setMaximum(total);
    dialog_.setLabelText(
        QCoreApplication::translate("velmar::ProgressDialog", "%1\n%2 of %3").arg(what).arg(done).arg(total));
    dialog_.setValue(done);
}

bool ProgressDialog::cancelRequested()
{
    // The dialog is modal: only its own Cancel button can take the user's input here.
    QCoreApplication::processEvents();
    return dialog_.wasCanceled();
}

} // namespace velmar
