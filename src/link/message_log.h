#pragma once

#include <QDialog>
#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>

#include <deque>

class QWidget;

namespace velmar {

// The trace of every exchange, shown in the window `dlgMsgLog`. The window is made,
// hidden, the first time anything is logged or the window is asked for, and the log
// keeps collecting text while it is hidden. Closing the window with its close box
// discards the text; logging afterwards starts a new, empty log.
//
// The text lives here, as lines; the window's text box is a view of it that is only
// written while the window is shown, so a day of logging costs no text layout.
class MessageLog : public QObject {
    Q_OBJECT
public:
    // Past this many lines the oldest go, so a day of traffic cannot exhaust memory.
    static constexpr int kMaxLines = 100000;

    explicit MessageLog(QWidget* owner);
    ~MessageLog() override;

    // Appends a piece of text; "\r\n" ends a line.
    void append(const QString& piece);
    void clear();
    // The log as lines joined by "\n".
    QString text() const;
    int lineCount() const { return static_cast<int>(lines_.size()); }
    void showWindow();
    // Closes the window (and with it the text), as the main window does when it closes.
    void closeWindow();
    QDialog* window() const { return window_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDialog* ensureWindow();
    void bringViewUpToDate();

    QWidget* owner_;
    QPointer<QDialog> window_;
    QPointer<QPlainTextEdit> view_;
    std::deque<QString> lines_; // complete lines
    QString openLine_;          // the line being written
    // What the view has not shown yet; when it grows too large the view is rebuilt
    // from the lines instead (which drops edits the user made in the box).
    QString unshown_;
    bool rebuildView_ = false;
};

} // namespace velmar
