#pragma once

#include <QDialog>
#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QStringView>

#include <functional>

class QCheckBox;
class QWidget;

namespace velmar {

class FileDialogs;
class MessageBoxes;
class MessageLog;
class ToolSettings;

// `dlgMsgLog`, the window of the message log. It is made, hidden, the first time
// anything is logged or the window is asked for, and keeps collecting text while it is
// hidden. Closing it with its close box discards the log; logging afterwards starts a
// new, empty log in a new hidden window. Escape only hides it, log and all.
//
// Its text box is a view of the log that is only written while the window is shown, so
// a day of logging costs no text layout.
class MessageLogWindow : public QObject {
    Q_OBJECT
public:
    MessageLogWindow(MessageLog& log, std::function<FileDialogs&()> files, std::function<ToolSettings&()> settings,
                     MessageBoxes& messages, QWidget* owner);
    ~MessageLogWindow() override;

    void showWindow();
    // Closes the window (and with it the text), as the main window does when it closes.
    void closeWindow();
    QDialog* window() const { return window_; }

    // What the window's "Traffic…" button opens.
    void setTrafficOpener(std::function<void()> opener) { openTraffic_ = std::move(opener); }
    // Writes the text box as it stands, UTF-8, one line per line. On failure returns
    // false and sets `error`.
    bool save(const QString& path, QString& error);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDialog* ensureWindow();
    void lineBegun(qint64 started);
    void textAdded(QStringView text);
    void lineEnded();
    void appended();
    void cleared();
    void bringViewUpToDate();
    void showTimes(bool on);
    void cmdSave_Click();
    QString viewText(qint64 started, const QString& text) const;

    MessageLog& log_;
    std::function<FileDialogs&()> files_;
    std::function<ToolSettings&()> settings_;
    MessageBoxes& messages_;
    QWidget* owner_;
    std::function<void()> openTraffic_;
    QPointer<QDialog> window_;
    QPointer<QPlainTextEdit> view_;
    QPointer<QCheckBox> times_;
    // What the view has not shown yet; when it grows too large the view is rebuilt
    // from the log instead (which drops edits the user made in the box).
    QString unshown_;
    bool rebuildView_ = false;
};

} // namespace velmar
