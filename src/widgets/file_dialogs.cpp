/*
 * Puts Qt's static file dialogs behind the FileDialogs interface. Then uses that interface and
 * MessageBoxes to carry out a save: ask for a path, hand it to the caller's writer, and report the
 * writer's error in a box.
 */
#include "widgets/file_dialogs.h"

#include "basics/message_boxes.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace velmar {

QString QtFileDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                                    const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
}

QString QtFileDialogs::openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

void SaveAsAsked(FileDialogs& files, MessageBoxes& messages, QWidget* parent, const SaveChoice& choice,
                 const std::function<bool(const QString& path, QString& error)>& write)
{
    const QString path = files.saveFileName(parent, choice.caption, choice.suggested, choice.filter);
    // An empty path means the user cancelled, so write is never called and no message appears.
    if (path.isEmpty())
        return;
    QString error;
    // write reports failure by returning false and filling error. The message then reads, for
    // example, "The log could not be saved to PATH: REASON".
    if (!write(path, error))
        messages.show(QCoreApplication::translate("velmar::FileDialogs", "The %1 could not be saved to %2: %3")
                          .arg(choice.what, path, error),
                      MessageIcon::Exclamation);
}

} // namespace velmar
