#pragma once

#include "core/system_description.h"

#include <QByteArray>
#include <QString>

namespace velmar::sim {

// Reads a system description file (JSON). On failure returns false and sets `error` to
// one line naming the file, the field and what is wrong with it; `out` is then unchanged.
bool LoadSystemFile(const QString& path, SystemDescription& out, QString& error);

// The same for text already in memory; `fileName` only names the source in errors.
bool ParseSystemDescription(const QByteArray& json, const QString& fileName, SystemDescription& out, QString& error);

} // namespace velmar::sim
