#include "widgets/file_dialogs.h"

#include <QFileDialog>

namespace velmar {

QString QtFileDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                                    const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
}

QString QtFileDialogs::openFileName(QWidget* parent, const QString& caption, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

} // namespace velmar
