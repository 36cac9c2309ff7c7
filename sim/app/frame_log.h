#pragma once

#include "core/system_log.h"

#include <QString>

#include <cstdio>

namespace velmar::sim {

// The simulator's own log: one line per frame in or out, as hex with a time stamp,
// and note lines. Every line is flushed, so a reader can follow the file live.
class FrameLog {
public:
    FrameLog() = default;
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    // "-" is standard error. Returns false with `error` set when the file cannot be opened.
    bool open(const QString& path, QString& error);
    bool isOpen() const { return file_ != nullptr; }

    void write(const LogEntry& entry);
    void note(const QString& text);

    // "12:00:01.123 in  28 81 82 53"
    static QString format(const QString& time, const LogEntry& entry);

private:
    void writeLine(const QString& line);

    std::FILE* file_ = nullptr;
    bool ownsFile_ = false;
};

} // namespace velmar::sim
