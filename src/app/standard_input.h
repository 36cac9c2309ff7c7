#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmar {

// What "-" stands for as a file: standard input or standard output.
inline const QString kStandardStream = QStringLiteral("-");

// All of standard input (a backup for `--restore -`), up to a size no backup comes
// near; empty, with `error` saying why, when it cannot be read or holds more.
std::optional<QByteArray> ReadStandardInput(QString& error);

} // namespace velmar
