#include "link/log_record.h"

#include "basics/file_access.h"
#include "basics/quoted_text.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <utility>

namespace velmar {

QString RecordTimePrefix(qint64 msecsSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz "));
}

LogRecord::LogRecord(QString path, qint64 maxBytes, QString heading)
    : file_(std::move(path)), maxBytes_(maxBytes), heading_(std::move(heading))
{}

bool LogRecord::open(QString& error)
{
    QString reason = WriteTargetFault(file_.fileName(), WriteMode::Append);
    if (reason.isEmpty() && !file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        reason = file_.errorString();
    if (!reason.isEmpty()) {
        error = QCoreApplication::translate("velmar::LogRecord", "The log file %1 cannot be opened: %2")
                    .arg(QuotedText(file_.fileName()), reason);
        return false;
    }
    size_ = file_.size();
    writeHeading();
    if (file_.isOpen())
        return true;
    // It opened, but took not even the heading (a full disk, a limit on the file's size).
    error = QCoreApplication::translate("velmar::LogRecord", "The log file %1 cannot be written: %2")
                .arg(QuotedText(file_.fileName()), failure_);
    return false;
}

void LogRecord::setHeading(const QString& heading)
{
    heading_ = heading;
    note(heading_);
}

void LogRecord::note(const QString& text)
{
    if (lineOpen_)
        endLine();
    writeMarked(text);
}

void LogRecord::writeHeading()
{
    writeMarked(heading_);
}

void LogRecord::writeMarked(const QString& text)
{
    write(RecordTimePrefix(QDateTime::currentMSecsSinceEpoch()) + QStringLiteral("== ") + text + QLatin1Char('\n'));
}

void LogRecord::beginLine(qint64 msecsSinceEpoch)
{
    lineOpen_ = true;
    lineEmpty_ = true;
    write(RecordTimePrefix(msecsSinceEpoch));
}

void LogRecord::add(QStringView text)
{
    if (text.isEmpty())
        return;
    lineEmpty_ = false;
    write(text.toString());
}

void LogRecord::endLine()
{
    // The message log's only empty line is an empty frame's that got no valid reply, as
    // the window shows it; read on its own, a time alone would say nothing.
    if (lineOpen_ && lineEmpty_)
        write(kNoReplyToAnEmptyFrame);
    lineOpen_ = false;
    write(QStringLiteral("\n"));
    if (file_.isOpen() && size_ > maxBytes_)
        rotate();
}

void LogRecord::rotate()
{
    const QString path = file_.fileName();
    const QString older = path + QStringLiteral(".1");
    file_.close();
    // One rename that takes the older file's place at once: deleting it first would
    // lose it to a crash in between.
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(older).constData()) != 0) {
        fail(QCoreApplication::translate("velmar::LogRecord", "cannot be renamed to %1: %2")
                 .arg(QuotedText(older), QString::fromLocal8Bit(std::strerror(errno))));
        return;
    }
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        fail(file_.errorString());
        return;
    }
    size_ = 0;
    writeHeading();
}

void LogRecord::write(const QString& text)
{
    if (!file_.isOpen())
        return;
    const QByteArray bytes = text.toUtf8();
    if (!WriteAll(file_, bytes))
        fail(file_.errorString());
    size_ += bytes.size();
}

void LogRecord::fail(const QString& what)
{
    file_.close();
    failure_ = what;
    if (onFailure_)
        std::exchange(onFailure_, {})(
            QCoreApplication::translate("velmar::LogRecord",
                                        "Writing the log file %1 failed (%2); the tool goes on without it.")
                .arg(QuotedText(file_.fileName()), what));
}

} // namespace velmar
