#pragma once

#include "widgets/file_dialogs.h"

namespace velmar {

class ToolSettings;

// The window's file choices, each started in the folder of the file chosen last (in
// this run or an earlier one), asked through `asked` (the desktop's dialogs, or a
// test's script).
class LastFolderFileDialogs final : public FileDialogs {
public:
    LastFolderFileDialogs(FileDialogs& asked, ToolSettings& settings) : asked_(asked), settings_(settings) {}

    QString saveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                         const QString& filter) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override;

private:
    QString remembered(const QString& path);

    FileDialogs& asked_;
    ToolSettings& settings_;
};

} // namespace velmar
