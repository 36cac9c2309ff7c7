// Description files get edited by hand. Whatever the bytes, reading one either gives
// a system whose every value fits its field, or one line that names the file and
// leaves the caller's system as it was.

#include "fuzz_check.h"

#include "core/system_file.h"

#include <algorithm>

using velmar::fuzz::require;
using namespace velmar::sim;

namespace {

// The parser gets this name and must open every error with it, so the checks after a failed read
// can look for it at the start.
const QString kFileName = QStringLiteral("hand-edited.json");

// Accepts only 0..127, the range of a byte with bit 7 clear: 127 passes, while 128 and -1 fail.
bool dataValue(int v)
{
    return v >= 0 && v <= 127;
}

bool dataValues(const auto& values)
{
    return std::all_of(values.begin(), values.end(), [](int v) { return dataValue(v); });
}

// Covers the ASCII breaks and the Unicode next-line, line-separator and paragraph-separator
// characters, so an error that hides a break in a non-ASCII form still fails the one-line check.
bool breaksLine(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\v') || c == QLatin1Char('\f') ||
           c == QChar(0x85) || c == QChar(0x2028) || c == QChar(0x2029);
}

bool versionOk(const VersionCode& v)
{
    return dataValue(v.a) && dataValue(v.b);
}

bool habitsOk(const AnswerHabits& h)
{
    return h.delayFrames >= 0 && h.delayFrames <= 1000;
}

// Checks each field the parser fills against its allowed range, and each require names the group
// of fields that broke.
void requireInRange(const SystemDescription& s)
{
    const InterfaceModule& wb = s.interfaceModule;
    require(dataValue(wb.typeCode), "interface model out of range");
    require(versionOk(wb.systemVersion) && versionOk(wb.protocolVersion), "interface version out of range");
    require(dataValue(wb.licence) && dataValue(wb.remainingCapacity) && dataValue(wb.options),
            "interface value out of range");
    // Only the low four bits may be set, so 0..15 pass and 16 fails.
    require(wb.dipBits < 16, "more than four DIP switches");

    for (std::size_t i = 0; i < s.track.size(); ++i) {
        const TrackPart& part = s.track[i];
        require(part.typeCode >= 0 && part.typeCode <= 7, "track module type out of range");
        require(versionOk(part.version) && dataValue(part.clockState), "track module value out of range");
        require(dataValues(part.active) && dataValues(part.permanent), "track module setting out of range");
        require(habitsOk(part.answers), "track module answer delay out of range");
        // A part at index 16 or above pairs with the part 16 places earlier: a present part at 20
        // needs a present part of type TrackType::kKvAx at 4.
        if (i >= 16 && part.present) {
            const TrackPart& primary = s.track[i - 16];
            require(primary.present && primary.typeCode == TrackType::kKvAx, "a secondary part without a KvAx module");
        }
    }
    for (const PowerModule& module : s.power) {
        require(versionOk(module.version) && habitsOk(module.answers), "power module value out of range");
        for (const PowerSettings* set : {&module.active, &module.permanent}) {
            require(dataValue(set->defaultTiming) && dataValues(set->timing) && dataValues(set->power),
                    "device setting out of range");
        }
    }
    for (const GyModule& module : s.gy)
        require(versionOk(module.version), "Gy module version out of range");

    const FaultSwitches& f = s.faults;
    require(f.silentFrames >= 0 && f.badCheckReplies >= 0 && f.strayByteReplies >= 0 && f.splitReplies >= 0 &&
                f.restartReplies >= 0,
            "negative fault counter");
    // These are the bounds --split-pieces and --split-pause also enforce: 2..16 pieces and 0..5
    // seconds.
    require(f.splitPieces >= 2 && f.splitPieces <= 16, "split pieces out of range");
    require(f.splitPauseSeconds >= 0 && f.splitPauseSeconds <= 5, "split pause out of range");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Marks that a failed read must leave alone.
    SystemDescription system;
    // The marks sit in three separate places, a plain field, track entry 31 and the decoders map,
    // so a partial write into any one of them is caught.
    system.interfaceModule.licence = 99;
    system.track[31].clockState = 77;
    system.decoders[{1, 2}] = 3;

    QString error;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // A successful read is judged only by its ranges; the error text is not looked at.
    if (ParseSystemDescription(bytes, kFileName, system, error)) {
        requireInRange(system);
        return 0;
    }
    require(error.startsWith(kFileName + QStringLiteral(": ")), "the error does not start with the file name");
    // The + 2 covers the ": " separator, so at least one character must follow it. With the
    // 16-character file name, the error needs 19 characters or more.
    require(error.size() > kFileName.size() + 2, "the error says nothing after the file name");
    require(std::none_of(error.begin(), error.end(), breaksLine), "the error is more than one line");
    // A decoders size of 1 shows the map was neither cleared nor added to.
    require(system.interfaceModule.licence == 99 && system.track[31].clockState == 77 && system.decoders.size() == 1,
            "a failed read changed the system");
    return 0;
}
