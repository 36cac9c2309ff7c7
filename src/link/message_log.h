#pragma once

#include <QObject>
#include <QString>
#include <QStringView>

#include <deque>

namespace velmar {

class LogRecord;

// The trace of every exchange: lines with the time each began, the oldest going past
// a bound, and on request a record of every piece on disk. A window that shows the log
// (`dlgMsgLog`, where the run has a display) follows it through the signals; the log
// itself needs no window, so a run without one keeps its trace all the same.
class MessageLog : public QObject {
    Q_OBJECT
public:
    // Past this many lines the oldest go, so a day of traffic cannot exhaust memory.
    static constexpr int kMaxLines = 100000;

    struct Line {
        qint64 started; // milliseconds since the epoch
        QString text;
    };

    explicit MessageLog(QObject* parent = nullptr);

    // Appends a piece of text; "\r\n" ends a line.
    void append(const QString& piece);
    void clear();
    // The log as lines joined by "\n", without times.
    QString text() const;
    int lineCount() const { return static_cast<int>(lines_.size()); }
    // The complete lines, oldest first, and the line being written (null when none is).
    const std::deque<Line>& lines() const { return lines_; }
    const Line* openLine() const { return lineOpen_ ? &openLine_ : nullptr; }

    // Every piece appended from now on also goes to `record` (not owned; null stops it).
    void setRecord(LogRecord* record) { record_ = record; }

signals:
    // While a piece is appended: a line begins, text joins the line being written, the
    // line ends. Then `appended` once the whole piece is in.
    void lineBegun(qint64 started);
    void textAdded(QStringView text);
    void lineEnded();
    void appended();
    void cleared();

private:
    LogRecord* record_ = nullptr;
    std::deque<Line> lines_; // complete lines
    Line openLine_{0, {}};   // the line being written
    bool lineOpen_ = false;
};

// The time prefix of a line in the window with "Times" ticked: "HH:MM:SS.mmm ".
QString LogTimePrefix(qint64 msecsSinceEpoch);

} // namespace velmar
