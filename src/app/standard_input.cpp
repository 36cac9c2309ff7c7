#include "app/standard_input.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace velmar {

namespace {

// A whole system is about 20 kB; anything near this is no backup, and reading on
// would only cost memory.
constexpr qsizetype kMaxInputBytes = 16 * 1024 * 1024;

} // namespace

std::optional<QByteArray> ReadStandardInput(QString& error)
{
    QByteArray bytes;
    char buffer[65536];
    while (bytes.size() <= kMaxInputBytes) {
        const std::size_t count = std::fread(buffer, 1, sizeof buffer, stdin);
        bytes.append(buffer, static_cast<qsizetype>(count));
        if (count < sizeof buffer)
            break;
    }
    if (std::ferror(stdin)) {
        error = QStringLiteral("standard input: cannot be read: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return std::nullopt;
    }
    if (bytes.size() > kMaxInputBytes) {
        error = QStringLiteral("standard input: holds more than %1 MiB, which no backup does")
                    .arg(kMaxInputBytes / (1024 * 1024));
        return std::nullopt;
    }
    return bytes;
}

} // namespace velmar
