#pragma once

#include <QString>

#include <optional>

namespace velmar {

// The names of the kinds of track module, in a backup file and to the user. They are
// the file's vocabulary: once written, a name is never changed. (The settings' names
// are in the rows of the track page's setting table.)

// "Kv-E", "Nebo-r", "KvAx", "Unknown" for the registry's types.
QString TrackKindName(int type);
std::optional<int> TrackKindByName(const QString& name);

} // namespace velmar
