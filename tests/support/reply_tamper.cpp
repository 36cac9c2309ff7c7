/*
 * Hooks the simulator's log. It counts "noise:" notes, and for each incoming frame whose data
 * values match, it arms one bad-check reply until `times` is used up.
 */
#include "reply_tamper.h"

void ReplyTamper::install(velmar::sim::VelmarSystem& system, std::function<bool(const Bytes&)> matches, int times)
{
    using velmar::sim::LogEntry;
    system.setLogSink([this, &system, matches, times](const LogEntry& entry) {
        if (entry.kind == LogEntry::Kind::Note && entry.remark.startsWith(QStringLiteral("noise: ")))
            ++noiseNotes;
        if (entry.kind != LogEntry::Kind::In || !matches || !matches(DataValuesOf(entry.bytes)))
            return;
        // A negative `times` never reaches this limit.
        if (times >= 0 && damaged >= times)
            return;
        ++damaged;
        system.faults().badCheckReplies = 1; // strikes the reply to this very frame
    });
}
