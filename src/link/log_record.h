#pragma once

#include <QFile>
#include <QString>
#include <QStringView>

#include <functional>

namespace velmar {

// The message log on disk, for a technician who leaves the tool running while a
// fault is reproduced: every line the log receives, with its date and time, written
// as it arrives (unbuffered, so a crash or a pulled plug loses nothing that was
// shown). The file grows across runs; once it passes the size limit it is renamed to
// FILE.1 (replacing an older one) and a new FILE begins.
class LogRecord {
public:
    static constexpr qint64 kDefaultMaxBytes = 50LL * 1024 * 1024;

    // `heading` starts the file and every new file after a rotation (version, port).
    LogRecord(QString path, qint64 maxBytes, QString heading);

    // Opens the file for appending. On failure returns false and sets `error`.
    bool open(QString& error);
    bool isOpen() const { return file_.isOpen(); }
    QString path() const { return file_.fileName(); }

    // Called once, with a sentence for the user, when writing fails; the record then stops.
    void setFailureHandler(std::function<void(const QString&)> handler) { onFailure_ = std::move(handler); }
    // What the next heading says (the port now in use), and a line of its own saying it.
    void setHeading(const QString& heading);
    // A line of the tool's own among the headings ("== port 1: low latency on").
    void note(const QString& text);

    void beginLine(qint64 msecsSinceEpoch);
    void add(QStringView text);
    void endLine();

private:
    void write(const QString& text);
    void writeHeading();
    void writeMarked(const QString& text);
    void rotate();
    void fail(const QString& what);

    QFile file_;
    qint64 maxBytes_;
    qint64 size_ = 0;
    QString heading_;
    std::function<void(const QString&)> onFailure_;
    QString failure_; // why the last write failed
    bool lineOpen_ = false;
    bool lineEmpty_ = false; // nothing written on the open line after its time
};

// What the record writes on a line the message log leaves empty.
inline const QString kNoReplyToAnEmptyFrame = QStringLiteral("  !! no valid reply to an empty frame");

// "yyyy-MM-dd HH:mm:ss.zzz " in local time: a record spans days.
QString RecordTimePrefix(qint64 msecsSinceEpoch);

} // namespace velmar
