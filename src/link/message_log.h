#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <QDialog>
#include <QPlainTextEdit>
class QWidget;

namespace velmar {

// The trace of every exchange, kept in the window `dlgMsgLog`. The window is made,
// hidden, the first time anything is logged or the window is asked for, and keeps
// collecting text while hidden. Closing it with its close box discards the text.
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
    QString text() const;
    void showWindow();
    // Closes the window (and with it the text), as the main window does when it closes.
    void closeWindow();
    QDialog* window() const { return window_; }

private:
    QDialog* ensureWindow();

    QWidget* owner_;
    QPointer<QDialog> window_;
    QPointer<QPlainTextEdit> text_;
};

} // namespace velmar
