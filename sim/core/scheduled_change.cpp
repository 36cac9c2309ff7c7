/*
 * Applies one scheduled change to the system and builds its log line. The system status comes
 * first, then each field the change gives for the named module, joined as "status Fault; track
 * 9.1: fault, not idle".
 */
#include "core/scheduled_change.h"

#include "core/system_description.h"

#include <QStringList>

namespace velmar::sim {

namespace {

// Sets the field only when the change gives it, and logs either the name or "not" followed by the
// name.
void set(const std::optional<bool>& value, bool& field, const char* name, QStringList& done)
{
    if (!value)
        return;
    field = *value;
    done << (*value ? QLatin1String(name) : QStringLiteral("not %1").arg(QLatin1String(name)));
}

QString moduleName(const ScheduledChange& change)
{
    switch (change.family) {
    case ScheduledChange::Family::Track:
        return QStringLiteral("track %1%2")
            .arg(change.address)
            .arg(change.secondary ? QStringLiteral(".1") : QString());
    case ScheduledChange::Family::Power: return QStringLiteral("power %1").arg(change.address);
    case ScheduledChange::Family::Gy: return QStringLiteral("gy %1").arg(change.address);
    case ScheduledChange::Family::None: break;
    }
    return {};
}

} // namespace

QString ScheduledChange::applyTo(SystemDescription& system) const
{
    QStringList done;
    if (status) {
        // Bit 1 of the status code is fault and bit 0 is hold, so 3 sets both.
        system.fault = *status & 2;
        system.hold = *status & 1;
        // The index is masked to 0..3, so it stays inside the four names.
        static const char* const kNames[] = {"OK", "Hold", "Fault", "Fault+Hold"};
        done << QStringLiteral("status %1").arg(QLatin1String(kNames[*status & 3]));
    }
    QStringList fields;
    switch (family) {
    case Family::Track: {
        // The file reader limits track addresses to 0..15, so with the offset of 16 the index
        // stays below 32.
        TrackPart& part = system.track[static_cast<std::size_t>(address + (secondary ? 16 : 0))];
        set(present, part.present, "present", fields);
        set(idle, part.idle, "idle", fields);
        set(fault, part.fault, "fault", fields);
        break;
    }
    case Family::Power: {
        PowerModule& module = system.power[static_cast<std::size_t>(address)];
        set(present, module.present, "present", fields);
        set(idle, module.idle, "idle", fields);
        set(hold, module.hold, "hold", fields);
        break;
    }
    case Family::Gy: {
        GyModule& module = system.gy[static_cast<std::size_t>(address)];
        set(present, module.present, "present", fields);
        set(idle, module.idle, "idle", fields);
        break;
    }
    case Family::None: break;
    }
    // A module with no fields given adds nothing, so a status-only change logs just its status.
    if (!fields.isEmpty())
        done << QStringLiteral("%1: %2").arg(moduleName(*this), fields.join(QStringLiteral(", ")));
    return done.join(QStringLiteral("; "));
}

} // namespace velmar::sim
