/*
 * Redirects a C stream's descriptor into an unlinked temporary file while the capture lives, and
 * reads that file back by offset, so text() can be called again and again without moving any file
 * position.
 */
#include "stream_capture.h"

#include <QByteArray>

#include <stdlib.h>
#include <unistd.h>

StreamCapture::StreamCapture(std::FILE* stream) : stream_(stream)
{
    char name[] = "/tmp/velmar-capture-XXXXXX";
    file_ = mkstemp(name);
    // Unlinked at once, so the file disappears when its last descriptor closes.
    unlink(name);
    std::fflush(stream_);
    saved_ = dup(fileno(stream_));
    dup2(file_, fileno(stream_));
}

StreamCapture::~StreamCapture()
{
    std::fflush(stream_);
    dup2(saved_, fileno(stream_));
    close(saved_);
    close(file_);
}

QString StreamCapture::text() const
{
    std::fflush(stream_);
    QByteArray bytes;
    char buffer[4096];
    for (off_t at = 0;;) {
        const ssize_t count = pread(file_, buffer, sizeof buffer, at);
        if (count <= 0)
            break;
        bytes.append(buffer, static_cast<qsizetype>(count));
        at += count;
    }
    return QString::fromUtf8(bytes);
}
