#pragma once

#include "link/exchange_words.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLineEdit;
class QTableView;

namespace velmar {

class FileDialogs;
class MessageBoxes;
class ToolSettings;
class TrafficModel;
class TrafficStore;

// The window "Traffic": every exchange as a row with its time, its hex and what it
// means in words, following the traffic live unless the user scrolled up or paused.
// A filter keeps the rows whose words or hex contain a text; "Save…" writes the rows
// shown as CSV. Its filter, place and size are remembered in the settings; Escape
// closes it, which loses nothing.
class TrafficWindow : public QWidget {
    Q_OBJECT
public:
    TrafficWindow(const TrafficStore& store, ExchangeVocabulary vocabulary, std::function<FileDialogs&()> files,
                  MessageBoxes& messages, ToolSettings& settings, QWidget* parent);

    TrafficModel& model() { return *model_; }
    // Writes the rows shown, UTF-8, a header row first. On failure returns false and sets `error`.
    bool saveCsv(const QString& path, QString& error) const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void cmdSave_Click();
    void followIfAtEnd();

    TrafficModel* model_;
    std::function<FileDialogs&()> files_;
    MessageBoxes& messages_;
    QLineEdit* txtFilter_;
    QCheckBox* chkKeepAlive_;
    QCheckBox* chkWatch_;
    QCheckBox* chkPause_;
    QTableView* grdTraffic_;
    bool atEnd_ = true;
};

} // namespace velmar
