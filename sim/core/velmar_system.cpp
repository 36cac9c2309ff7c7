/*
 * Simulates the system behind the serial line. receive feeds each byte to the parser, and each
 * complete frame goes to serveFrame, which records it, may draw noise, acts on it and builds one
 * shaped reply. Interface requests answer in that same reply. Module requests queue answers in
 * answers_, and these ride on a later reply that has no values of its own. Scheduled changes take
 * effect only through passTime, which moves changesMade_ forward through system_.changes.
 */
#include "core/velmar_system.h"

#include "core/decoder_functions.h"
#include "core/interface_requests.h"
#include "core/power_requests.h"
#include "core/reply_frame.h"
#include "core/reply_shaper.h"
#include "core/track_requests.h"

namespace velmar::sim {

namespace {

constexpr std::uint8_t kStopBit = 0x20;

namespace Family {
constexpr std::uint8_t kModules = 0;
constexpr std::uint8_t kInterface = 1;
} // namespace Family

} // namespace

VelmarSystem::VelmarSystem(SystemDescription description) : system_(std::move(description))
{
    // Noise starts from the share and seed stored in the description's fault switches.
    noise_.set(system_.faults.noiseShare, system_.faults.noiseSeed);
}

void VelmarSystem::setNoise(double share, std::uint32_t seed)
{
    // Stored in the description as well, so state() and faults() show the current noise settings.
    system_.faults.noiseShare = share;
    system_.faults.noiseSeed = seed;
    noise_.set(share, seed);
}

void VelmarSystem::disturbByChance()
{
    const std::optional<Disturbance> disturbance = noise_.draw();
    if (!disturbance)
        return;
    // The fault switches strike the next reply (or frame), which is this frame's.
    FaultSwitches& f = system_.faults;
    switch (*disturbance) {
    // Each draw raises a counter. serveFrame uses up silentFrames just below; the other counters
    // reach ShapeReply through system_.faults.
    case Disturbance::BadCheck: ++f.badCheckReplies; break;
    case Disturbance::StrayBytes: ++f.strayByteReplies; break;
    case Disturbance::Split: ++f.splitReplies; break;
    case Disturbance::Restart: ++f.restartReplies; break;
    case Disturbance::Silence: ++f.silentFrames; break;
    }
    log(LogEntry::Kind::Note, {}, QStringLiteral("noise: %1").arg(DisturbanceName(*disturbance)));
}

void VelmarSystem::passTime(double seconds)
{
    // Changes are taken in list order, and the loop stops at the first one later than seconds.
    // With changes at 1, 2 and 5 s, passTime(3) applies two of them, and nextChangeAt() then gives
    // 5.
    while (changesMade_ < system_.changes.size() && system_.changes[changesMade_].at <= seconds) {
        const ScheduledChange& change = system_.changes[changesMade_++];
        log(LogEntry::Kind::Note, {}, QStringLiteral("at %1 s: %2").arg(change.at).arg(change.applyTo(system_)));
    }
}

std::optional<double> VelmarSystem::nextChangeAt() const
{
    if (changesMade_ >= system_.changes.size())
        return std::nullopt;
    return system_.changes[changesMade_].at;
}

int VelmarSystem::statusCode() const
{
    // Hold is set by the description's hold, or by the stop bit of the last answered frame.
    return (system_.fault ? SystemStatus::kFault : 0) | (system_.hold || heldByStop_ ? SystemStatus::kHold : 0);
}

std::vector<Emission> VelmarSystem::receive(std::span<const std::uint8_t> bytes)
{
    std::vector<Emission> out;
    // The parser keeps its state between calls, so a frame split across chunks completes on a
    // later call.
    for (std::uint8_t b : bytes) {
        std::optional<LineEvent> event = parser_.feed(b);
        if (!event)
            continue;
        switch (event->kind) {
        case LineEvent::Kind::Dropped:
            log(LogEntry::Kind::In, event->bytes, QStringLiteral("(no frame, dropped)"));
            break;
        case LineEvent::Kind::BadCheck:
            log(LogEntry::Kind::In, event->bytes, QStringLiteral("(bad check, ignored)"));
            break;
        case LineEvent::Kind::Frame: serveFrame(*event, out); break;
        }
    }
    return out;
}

void VelmarSystem::serveFrame(const LineEvent& frame, std::vector<Emission>& out)
{
    const std::vector<std::uint8_t> data = frame.dataValues();
    // The frame is recorded before the silence check, so frames left unanswered still appear in
    // receivedFrames().
    received_.push_back({frame.header(), data});
    // Noise is drawn first, so a Silence draw silences this very frame.
    disturbByChance();

    if (system_.faults.silentFrames > 0) {
        --system_.faults.silentFrames;
        log(LogEntry::Kind::In, frame.bytes, QStringLiteral("(not answered: silent)"));
        return;
    }
    log(LogEntry::Kind::In, frame.bytes);

    // Only answered frames update the stop hold, because silent frames returned above.
    heldByStop_ = frame.header() & kStopBit;
    const bool empty = data.empty();
    // The answer queue learns about every answered frame, and whether it was empty, before any
    // queued answer is taken.
    answers_.frameArrived(empty);

    QString note;
    std::vector<std::uint8_t> values = actOn(data, note);
    if (!note.isEmpty())
        log(LogEntry::Kind::Note, {}, note);

    bool badCheck = false;
    // A queued module answer rides only on a reply that actOn left without values; takeFor is told
    // whether this frame was empty.
    if (values.empty()) {
        if (std::optional<ModuleAnswer> answer = answers_.takeFor(empty)) {
            values = std::move(answer->values);
            badCheck = answer->badCheck;
        }
    }

    // The status is read after actOn and the stop-bit update, so this reply already shows them.
    std::vector<std::uint8_t> reply = BuildReply(statusCode(), values);
    QStringList applied;
    if (badCheck) {
        CorruptCheck(reply);
        applied << QStringLiteral("bad check");
    }
    // ShapeReply may split the reply or add faults to it, and it appends the names of the faults
    // it applied. The log shows all the emissions joined into one line.
    std::vector<Emission> emissions = ShapeReply(std::move(reply), frame.bytes.size(), system_.faults, applied);
    std::vector<std::uint8_t> line;
    for (const Emission& e : emissions)
        line.insert(line.end(), e.bytes.begin(), e.bytes.end());
    log(LogEntry::Kind::Out, std::move(line),
        applied.isEmpty() ? QString() : QStringLiteral("(%1)").arg(applied.join(u", ")));
    out.insert(out.end(), std::make_move_iterator(emissions.begin()), std::make_move_iterator(emissions.end()));
}

std::vector<std::uint8_t> VelmarSystem::actOn(std::span<const std::uint8_t> data, QString& note)
{
    if (data.empty())
        return {};
    if (data[0] == Family::kInterface)
        return AnswerInterfaceRequest(system_, data, note);
    // Track addresses are 32..47 and power addresses 64..71. Any other module frame gets a reply
    // with no values.
    if (data[0] == Family::kModules && data.size() >= 2) {
        if (data[1] >= 32 && data[1] < 48)
            HandleTrackCommand(system_, data, answers_, note);
        else if (data[1] >= 64 && data[1] < 72)
            HandlePowerCommand(system_, data, answers_, note);
        return {};
    }
    // Any first value other than the two families is handled as a decoder frame.
    ApplyDecoderFrame(system_, data, note);
    return {};
}

void VelmarSystem::log(LogEntry::Kind kind, std::vector<std::uint8_t> bytes, QString remark)
{
    // Without a sink, log entries are dropped.
    if (log_)
        log_({kind, std::move(bytes), std::move(remark)});
}

} // namespace velmar::sim
