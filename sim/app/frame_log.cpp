/*
 * Writes the simulator's frame log to a file or to standard error. open() picks the stream,
 * write() and note() stamp each entry with the local wall-clock time and format it, and
 * writeLine() puts out one flushed line. Until open() succeeds, file_ stays null and every write
 * is dropped.
 */
#include "frame_log.h"

#include <QFile>
#include <QTime>

#include <cerrno>
#include <cstring>

namespace velmar::sim {

// stderr is never closed, because ownsFile_ is set only for a file that open() itself opened.
FrameLog::~FrameLog()
{
    if (ownsFile_ && file_)
        std::fclose(file_);
}

bool FrameLog::open(const QString& path, QString& error)
{
    if (path == QLatin1String("-")) {
        file_ = stderr;
        return true;
    }
    file_ = std::fopen(QFile::encodeName(path).constData(), "w");
    if (!file_) {
        error = QStringLiteral("%1: cannot be written: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    ownsFile_ = true;
    return true;
}

QString FrameLog::format(const QString& time, const LogEntry& entry)
{
    QString line = time;
    switch (entry.kind) {
    case LogEntry::Kind::In: line += QStringLiteral(" in "); break;
    case LogEntry::Kind::Out: line += QStringLiteral(" out"); break;
    case LogEntry::Kind::Note: line += QStringLiteral(" note"); break;
    }
    // Each byte becomes two zero-padded upper-case hex digits: 0x0A gives " 0A".
    for (std::uint8_t b : entry.bytes)
        line += QStringLiteral(" %1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    if (!entry.remark.isEmpty())
        line += QLatin1Char(' ') + entry.remark;
    return line;
}

void FrameLog::write(const LogEntry& entry)
{
    writeLine(format(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")), entry));
}

void FrameLog::note(const QString& text)
{
    write({LogEntry::Kind::Note, {}, text});
}

void FrameLog::writeLine(const QString& line)
{
    if (!file_)
        return;
    std::fputs(line.toLocal8Bit().constData(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
}

} // namespace velmar::sim
