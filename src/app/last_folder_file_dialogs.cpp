/*
 * Wraps another FileDialogs, so each choice starts in the remembered folder and each answer is
 * remembered for the next one.
 */
#include "app/last_folder_file_dialogs.h"

#include "app/tool_settings.h"

#include <QDir>
#include <QFileInfo>

namespace velmar {

QString LastFolderFileDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                                            const QString& filter)
{
    const QString folder = settings_.fileFolder();
    // Only a bare name is joined to the remembered folder: "system.json" with the folder "/data"
    // starts at "/data/system.json", while an absolute suggestion is kept as it is.
    const bool bareName = QFileInfo(suggested).isRelative();
    const QString start = !folder.isEmpty() && bareName ? QDir(folder).filePath(suggested) : suggested;
    return remembered(asked_.saveFileName(parent, caption, start, filter));
}

QString LastFolderFileDialogs::openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                            const QString& filter)
{
    // A folder the caller gives wins over the remembered one.
    const QString start = folder.isEmpty() ? settings_.fileFolder() : folder;
    return remembered(asked_.openFileName(parent, caption, start, filter));
}

QString LastFolderFileDialogs::remembered(const QString& path)
{
    // Every answer is passed on, also the empty one of a cancelled dialog.
    settings_.rememberFileChosen(path);
    return path;
}

} // namespace velmar
