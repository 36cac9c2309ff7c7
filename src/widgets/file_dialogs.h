#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace velmar {

class MessageBoxes;

// The file choices the tool asks of the user, so that tests can answer them from a
// script. An empty result: the user cancelled. A choice starts at `suggested` (a bare
// name: in the working folder) or in `folder` (empty: the working folder).
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                                 const QString& filter) = 0;
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter) = 0;
};

class QtFileDialogs final : public FileDialogs {
public:
    QString saveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                         const QString& filter) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override;
};

// What a window's "Save…" button asks, and what its failure message calls the thing saved.
struct SaveChoice {
    QString caption;
    QString suggested;
    QString filter;
    QString what; // "log": "The log could not be saved to PATH: REASON"
};

// Asks where to save, hands the path to `write` and says in a message box when that
// fails; nothing happens when the user cancels.
void SaveAsAsked(FileDialogs& files, MessageBoxes& messages, QWidget* parent, const SaveChoice& choice,
                 const std::function<bool(const QString& path, QString& error)>& write);

} // namespace velmar
