#pragma once

#include <QString>

// Text a file may hold to steer a terminal or hide in a label (escape sequences, a bell,
// a line break), and how the tool shows it: quoted, its control characters written out.
inline const QString kHostile = QStringLiteral("hfi\u001b[31mRED\u001b[0m\u0007\r\nX");
inline const QString kHostileQuoted = QStringLiteral("\"hfi\\e[31mRED\\e[0m\\a\\r\\nX\"");
