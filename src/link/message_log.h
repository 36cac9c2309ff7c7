#pragma once

#include <QDialog>
#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>

#include <deque>
#include <functional>

class QCheckBox;
class QWidget;

namespace velmar {

class LogRecord;
class MessageBoxes;

// The trace of every exchange, shown in the window `dlgMsgLog`. The window is made,
// hidden, the first time anything is logged or the window is asked for, and the log
// keeps collecting text while it is hidden. Closing the window with its close box
// discards the text; logging afterwards starts a new, empty log.
//
// The text lives here, as lines with the time each began; the window's text box is a
// view of it that is only written while the window is shown, so a day of logging
// costs no text layout.
class MessageLog : public QObject {
    Q_OBJECT
public:
    // Past this many lines the oldest go, so a day of traffic cannot exhaust memory.
    static constexpr int kMaxLines = 100000;

    // Says where "Save Log..." writes; an empty answer cancels.
    using SavePathChooser = std::function<QString(QWidget* parent)>;

    explicit MessageLog(QWidget* owner, MessageBoxes* messages = nullptr);
    ~MessageLog() override;

    // Appends a piece of text; "\r\n" ends a line.
    void append(const QString& piece);
    void clear();
    // The log as lines joined by "\n", without times.
    QString text() const;
    int lineCount() const { return static_cast<int>(lines_.size()); }
    void showWindow();
    // Closes the window (and with it the text), as the main window does when it closes.
    void closeWindow();
    QDialog* window() const { return window_; }

    // Every piece appended from now on also goes to `record` (not owned; null stops it).
    void setRecord(LogRecord* record) { record_ = record; }
    void setSavePathChooser(SavePathChooser chooser) { chooseSavePath_ = std::move(chooser); }
    // What the window's "Traffic…" button opens.
    void setTrafficOpener(std::function<void()> opener) { openTraffic_ = std::move(opener); }
    // Writes the text box as it stands, UTF-8, one line per line. On failure returns
    // false and sets `error`.
    bool save(const QString& path, QString& error);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Line {
        qint64 started; // milliseconds since the epoch
        QString text;
    };

    QDialog* ensureWindow();
    void bringViewUpToDate();
    void showTimes(bool on);
    void cmdSave_Click();
    QString viewText(const Line& line) const;

    QWidget* owner_;
    MessageBoxes* messages_;
    LogRecord* record_ = nullptr;
    SavePathChooser chooseSavePath_;
    std::function<void()> openTraffic_;
    QPointer<QDialog> window_;
    QPointer<QPlainTextEdit> view_;
    QPointer<QCheckBox> times_;
    std::deque<Line> lines_; // complete lines
    Line openLine_{0, {}};   // the line being written
    bool lineOpen_ = false;
    // What the view has not shown yet; when it grows too large the view is rebuilt
    // from the lines instead (which drops edits the user made in the box).
    QString unshown_;
    bool rebuildView_ = false;
};

// The time prefix of a line in the window with "Times" ticked: "HH:MM:SS.mmm ".
QString LogTimePrefix(qint64 msecsSinceEpoch);

} // namespace velmar
