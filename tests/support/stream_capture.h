#pragma once

#include <QString>

#include <cstdio>

// What the code under test writes to a standard stream while this lives, for a test that
// runs a command-line action in-process; the stream is put back afterwards.
class StreamCapture {
public:
    explicit StreamCapture(std::FILE* stream);
    ~StreamCapture();
    StreamCapture(const StreamCapture&) = delete;
    StreamCapture& operator=(const StreamCapture&) = delete;

    // Everything written so far.
    QString text() const;

private:
    std::FILE* stream_;
    int saved_ = -1;
    int file_ = -1;
};
