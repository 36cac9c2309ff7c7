/*
 * Splits appended text into lines at each "\r\n" and stamps every line with the time its first
 * piece arrived. Line begin, text and line end go to the optional disk record and to the signals
 * in that same order. Complete lines go into a deque capped at kMaxLines, and an unfinished tail
 * stays as the open line until a later piece ends it.
 */
#include "link/message_log.h"

#include "link/log_record.h"

#include <QDateTime>

#include <utility>

namespace velmar {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

} // namespace

QString LogTimePrefix(qint64 msecsSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch).toString(QStringLiteral("HH:mm:ss.zzz ")); // local time
}

MessageLog::MessageLog(QObject* parent) : QObject(parent) {}

void MessageLog::append(const QString& piece)
{
    QStringView rest(piece);
    while (!rest.isEmpty()) {
        if (!lineOpen_) {
            lineOpen_ = true;
            openLine_.started = QDateTime::currentMSecsSinceEpoch();
            if (record_)
                record_->beginLine(openLine_.started);
            emit lineBegun(openLine_.started);
        }
        // For "ab\r\ncd" the first pass completes "ab"; the second opens a line holding "cd" and
        // leaves the loop with that line still open.
        const qsizetype end = rest.indexOf(kLineBreak);
        const QStringView part = end < 0 ? rest : rest.left(end);
        openLine_.text += part;
        if (record_)
            record_->add(part);
        emit textAdded(part);
        if (end < 0)
            break;
        lines_.push_back(std::exchange(openLine_, Line{0, {}}));
        lineOpen_ = false;
        if (lines_.size() > kMaxLines)
            lines_.pop_front();
        if (record_)
            record_->endLine();
        emit lineEnded();
        rest = rest.mid(end + kLineBreak.size());
    }
    emit appended();
}

void MessageLog::clear()
{
    // The disk record is not told; only the lines in memory and the windows that follow the
    // cleared signal forget.
    lines_.clear();
    openLine_ = Line{0, {}};
    lineOpen_ = false;
    emit cleared();
}

QString MessageLog::text() const
{
    QString all;
    qsizetype size = openLine_.text.size();
    for (const Line& line : lines_)
        size += line.text.size() + 1;
    all.reserve(size);
    for (const Line& line : lines_) {
        all += line.text;
        all += QLatin1Char('\n');
    }
    all += openLine_.text;
    return all;
}

} // namespace velmar
