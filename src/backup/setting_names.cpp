/*
 * Turns a track module's kind into the name a backup file and the user see, and a name back into
 * its kind, through one fixed table searched in order.
 */
#include "backup/setting_names.h"

#include "link/protocol.h"

#include <array>

namespace velmar {

namespace {

struct KindName {
    int type;
    const char* name;
};
const std::array<KindName, 4> kKinds{{{kKvE, "Kv-E"}, {kNeboR, "Nebo-r"}, {kKvAx, "KvAx"}, {kKvUnknown, "Unknown"}}};

} // namespace

QString TrackKindName(int type)
{
    for (const KindName& kind : kKinds) {
        if (kind.type == type)
            return QString::fromLatin1(kind.name);
    }
    // A type the table lacks is named "Unknown", which reads back as kKvUnknown.
    return QStringLiteral("Unknown");
}

std::optional<int> TrackKindByName(const QString& name)
{
    for (const KindName& kind : kKinds) {
        if (name == QLatin1String(kind.name))
            return kind.type;
    }
    // Only an exact match with a table name counts.
    return std::nullopt;
}

} // namespace velmar
