/*
 * Reads a JSON system description into a SystemDescription for the simulator. SystemReader walks
 * the top-level keys in a fixed order: interface, status, the three module lists, faults, then
 * changes. At each level it checks the object's keys and writes into the description as it goes.
 * Its JsonFields member keeps the first failure and its message, and several steps stop once a
 * failure is recorded. ParseSystemDescription reads into a fresh description and hands it out only
 * when the reader reports no failure.
 */
#include "core/system_file.h"

#include "core/json_fields.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <functional>

namespace velmar::sim {

namespace {

// Interface model names paired with their type codes, passed to the reader along with the numeric
// range 0..127.
const NameTable kInterfaceModels{{"Wb-E", InterfaceType::kWbE},
                                 {"Wb-L", InterfaceType::kWbL},
                                 {"Wb-G", InterfaceType::kWbG},
                                 {"Nebo", InterfaceType::kNebo}};
const NameTable kTrackTypes{{"Kv-E", TrackType::kKvE}, {"KvAx", TrackType::kKvAx}, {"Nebo-r", TrackType::kNeboR}};
const NameTable kClockStates{{"ok", ClockState::kOk},
                             {"no clock", ClockState::kNoClock},
                             {"bad", ClockState::kBad},
                             {"degraded", ClockState::kDegraded}};
const NameTable kPowerLevels{{"Normal", 0}, {"Low", 1}, {"High", 2}, {"Unlimited", 3}};
// "off" is 1, so a switch given as off becomes a set bit in dipBits.
const NameTable kOnOff{{"on", 0}, {"off", 1}};
// The most a count of frames, replies or requests may be.
constexpr int kMany = 1000000;

// Status names in the order of their codes: bit 1 is fault and bit 0 is hold.
const NameTable kSystemStates{{"OK", 0}, {"Hold", 1}, {"Fault", 2}, {"Fault+Hold", 3}};

// A day and a bit: a change set later than this is a slip of the keyboard.
constexpr double kLatestChange = 100000.0;

// Links a key of a track settings object to its parameter index, with a table of value names; the
// table is empty where a value has no names.
struct SettingKey {
    const char* key;
    int parameter;
    NameTable names;
};

// Any data value is accepted, also values the tool would never write, so that a module
// that reports nonsense can be described too.
const std::vector<SettingKey> kTrackSettingKeys{
    {"hfi", TrackParam::kHfi, {}},
    {"alarmOffDelay", TrackParam::kAlarmOffDelay, {}},
    {"alarmOnDelay", TrackParam::kAlarmOnDelay, {}},
    {"switchOffDelayBank0", TrackParam::kSwitchOffDelayBank0, {}},
    {"switchOffDelayBank1", TrackParam::kSwitchOffDelayBank1, {}},
    {"switchOnDelayBank0", TrackParam::kSwitchOnDelayBank0, {}},
    {"switchOnDelayBank1", TrackParam::kSwitchOnDelayBank1, {}},
    {"dcShift", TrackParam::kDcShift, {}},
    {"pwmMultiplier", TrackParam::kPwmMultiplier, {}},
    {"ocdMode", TrackParam::kOcdMode, {{"fast", 0}, {"moderate", 1}, {"slow", 2}}},
    {"masterSlave", TrackParam::kMasterSlave, {{"auto", 0}, {"master", 1}, {"slave", 2}}},
    {"powerControl", TrackParam::kPowerControl, {{"single", 0}, {"double", 1}}},
    {"loopCurrentA", TrackParam::kLoopCurrentA, {}},
    {"loopCurrentB", TrackParam::kLoopCurrentB, {}},
    {"address", TrackParam::kAddress, {}},
};

// Fills the description passed at construction from a parsed root object. f_ holds the file name
// and the first failure; out_ is written field by field, so after a failure it may be half filled.
class SystemReader {
public:
    SystemReader(const QString& fileName, SystemDescription& out) : f_(fileName), out_(out) {}

    void read(const QJsonObject& root)
    {
        // Checks the top-level keys against this list; the empty path stands for the top level.
        f_.onlyKeys(root, {},
                    {"interface", "status", "trackModules", "powerModules", "gyModules", "faults", "changes"});
        if (root.contains(QLatin1String("interface")))
            readInterface(root.value(QLatin1String("interface")), QStringLiteral("interface"));
        // Status is read before the module lists, and each list is skipped once a failure has been
        // recorded.
        readStatus(root);
        // Track addresses run 0..15. A KvAx secondary part is given inside its primary's entry and
        // lands at address + 16, never as an entry of its own.
        forEachModule(root, "trackModules", 16,
                      [this](const QJsonObject& o, const QString& p, int a) { readTrack(o, p, a); });
        forEachModule(root, "powerModules", 8,
                      [this](const QJsonObject& o, const QString& p, int a) { readPower(o, p, a); });
        forEachModule(root, "gyModules", 16,
                      [this](const QJsonObject& o, const QString& p, int a) { readGy(o, p, a); });
        if (root.contains(QLatin1String("faults")))
            readFaults(root.value(QLatin1String("faults")), QStringLiteral("faults"));
        if (root.contains(QLatin1String("changes")))
            readChanges(root.value(QLatin1String("changes")), QStringLiteral("changes"));
    }

    bool ok() const { return f_.ok(); }
    const QString& error() const { return f_.error(); }

private:
    void readInterface(const QJsonValue& value, const QString& path)
    {
        const auto o = f_.object(value, path);
        if (!o)
            return;
        f_.onlyKeys(*o, path,
                    {"model", "systemVersion", "protocolVersion", "licence", "remainingCapacity", "dipSwitches",
                     "configuration", "permanentConfiguration", "options"});
        InterfaceModule& wb = out_.interfaceModule;
        f_.read(*o, path, "model", wb.typeCode, 0, 127, kInterfaceModels);
        f_.readVersion(*o, path, "systemVersion", wb.systemVersion);
        f_.readVersion(*o, path, "protocolVersion", wb.protocolVersion);
        f_.read(*o, path, "licence", wb.licence, 0, 127);
        f_.read(*o, path, "remainingCapacity", wb.remainingCapacity, 0, 127);
        f_.read(*o, path, "configuration", wb.configuration, 0, 255);
        // A missing permanent configuration copies the active one; a permanentConfiguration read
        // after it overrides the copy.
        wb.permanentConfiguration = wb.configuration;
        f_.read(*o, path, "permanentConfiguration", wb.permanentConfiguration, 0, 255);
        f_.read(*o, path, "options", wb.options, 0, 127);

        const QJsonValue dip = o->value(QLatin1String("dipSwitches"));
        if (dip.isUndefined())
            return;
        const QString dipPath = JsonFields::child(path, QStringLiteral("dipSwitches"));
        // Exactly four entries are needed; anything else fails at the dipSwitches path with an
        // example.
        if (!dip.isArray() || dip.toArray().size() != 4) {
            f_.fail(dipPath,
                    QStringLiteral("wrong type: expected four switches such as [\"on\", \"off\", \"on\", \"on\"]"));
            return;
        }
        // Starts from zero, so only switches given as off set bits: ["on", "off", "on", "off"]
        // gives bits 1 and 3, which is 0x0A. An element that cannot be read counts as on.
        wb.dipBits = 0;
        for (int i = 0; i < 4; ++i) {
            if (f_.integer(dip.toArray()[i], JsonFields::element(dipPath, i), 0, 1, kOnOff).value_or(0) == 1)
                wb.dipBits |= static_cast<std::uint8_t>(1 << i);
        }
    }

    void readStatus(const QJsonObject& root)
    {
        const QJsonValue value = root.value(QLatin1String("status"));
        if (value.isUndefined())
            return;
        // Only a readable code is applied: "Fault" (2) sets fault and clears hold.
        if (auto code = f_.integer(value, QStringLiteral("status"), 0, 3, kSystemStates)) {
            out_.fault = *code & 2;
            out_.hold = *code & 1;
        }
    }

    using ModuleReader = std::function<void(const QJsonObject&, const QString&, int)>;

    // Each list holds objects with an "address"; an address may appear only once.
    void forEachModule(const QJsonObject& root, const char* key, int addresses, const ModuleReader& readOne)
    {
        // A missing list is fine, and a list is not looked at after an earlier failure.
        const QJsonValue list = root.value(QLatin1String(key));
        if (list.isUndefined() || !f_.ok())
            return;
        const QString path = QLatin1String(key);
        if (!list.isArray()) {
            f_.fail(path, QStringLiteral("wrong type: expected an array of modules"));
            return;
        }
        // Records the path of the entry that took each address, so the error for a duplicate can
        // name the first owner.
        std::vector<QString> usedBy(static_cast<std::size_t>(addresses));
        const QJsonArray modules = list.toArray();
        // Stops at the first entry that is not an object, lacks an address or repeats one. A
        // failure inside readOne ends the loop through f_.ok().
        for (qsizetype i = 0; i < modules.size() && f_.ok(); ++i) {
            const QString p = JsonFields::element(path, i);
            const auto o = f_.object(modules[i], p);
            if (!o)
                return;
            const QJsonValue addressValue = o->value(QLatin1String("address"));
            const QString addressPath = JsonFields::child(p, QStringLiteral("address"));
            if (addressValue.isUndefined()) {
                f_.fail(addressPath, QStringLiteral("missing"));
                return;
            }
            // The address must lie in 0..addresses - 1, for example 0..7 for power modules.
            const auto address = f_.integer(addressValue, addressPath, 0, addresses - 1);
            if (!address)
                return;
            QString& owner = usedBy[static_cast<std::size_t>(*address)];
            if (!owner.isEmpty()) {
                f_.fail(addressPath, QStringLiteral("address %1 is already used by %2").arg(*address).arg(owner));
                return;
            }
            owner = p;
            readOne(*o, p, *address);
        }
    }

    // A track module's answer never rides on the reply to its own request (that is no
    // empty frame), so its delay starts at 1; an accessory power module may answer at once.
    void readAnswerHabits(const QJsonObject& o, const QString& path, AnswerHabits& habits, int minDelay)
    {
        f_.readBool(o, path, "silent", habits.silent);
        f_.readBool(o, path, "badCheckAnswers", habits.badCheck);
        // The delay is read within minDelay..1000 frames; the default of 1 frame fits both
        // minimums.
        f_.read(o, path, "answerDelayFrames", habits.delayFrames, minDelay, 1000);
        f_.read(o, path, "silentAfter", habits.silentAfter, 0, kMany);
        f_.read(o, path, "silentFor", habits.silentFor, 0, kMany);
    }

    void readSetHabits(const QJsonObject& o, const QString& path, SetHabits& habits)
    {
        f_.readBool(o, path, "ignoresSets", habits.ignored);
        if (o.contains(QLatin1String("storesOnSet"))) {
            // storedInstead is set whenever the key is present, to the value read within 0..127.
            std::uint8_t stored = 0;
            f_.read(o, path, "storesOnSet", stored, 0, 127);
            habits.storedInstead = stored;
        }
    }

    // A settings object that may be left out; nothing when it is absent or not an object
    // (the latter is reported).
    std::optional<QJsonObject> optionalObject(const QJsonObject& o, const char* key, const QString& path)
    {
        const QJsonValue value = o.value(QLatin1String(key));
        if (value.isUndefined())
            return std::nullopt;
        return f_.object(value, path);
    }

    void readTrackSettings(const QJsonObject& o, const QString& path, const char* key, TrackSettings& settings)
    {
        const QString p = JsonFields::child(path, QLatin1String(key));
        const auto s = optionalObject(o, key, p);
        if (!s)
            return;
        // Each key must be a known setting or "comment". The loop ends once a failure is recorded,
        // so only the first unknown key is reported.
        for (auto it = s->begin(); it != s->end() && f_.ok(); ++it) {
            const auto known = std::find_if(kTrackSettingKeys.begin(), kTrackSettingKeys.end(),
                                            [&](const SettingKey& k) { return it.key() == QLatin1String(k.key); });
            if (known == kTrackSettingKeys.end()) {
                if (it.key() != QLatin1String("comment"))
                    f_.fail(JsonFields::child(p, it.key()), QStringLiteral("unknown setting"));
                continue;
            }
            // Each value goes to its parameter's slot within 0..127; names are allowed for
            // ocdMode, masterSlave and powerControl. Settings not given keep their earlier values.
            f_.read(*s, p, known->key, settings[known->parameter], 0, 127, known->names);
        }
    }

    // Fields a primary and a secondary part share.
    void readTrackPart(const QJsonObject& o, const QString& path, int address, TrackPart& part)
    {
        // Being listed at all marks the part present.
        part.present = true;
        f_.read(o, path, "type", part.typeCode, 0, 7, kTrackTypes);
        f_.readBool(o, path, "idle", part.idle);
        f_.readBool(o, path, "fault", part.fault);
        f_.readVersion(o, path, "version", part.version);
        f_.read(o, path, "clock", part.clockState, 0, 127, kClockStates);
        readAnswerHabits(o, path, part.answers, 1);
        readSetHabits(o, path, part.sets);
        // Defaults come first and "settings" overrides them. The permanent set starts as a copy of
        // that result, so {"settings": {"pwmMultiplier": 4}} makes 4 both active and permanent
        // unless "permanentSettings" says otherwise.
        part.active = DefaultTrackSettings(address);
        readTrackSettings(o, path, "settings", part.active);
        part.permanent = part.active;
        readTrackSettings(o, path, "permanentSettings", part.permanent);
    }

    void readTrack(const QJsonObject& o, const QString& path, int address)
    {
        f_.onlyKeys(o, path,
                    {"address", "type", "idle", "fault", "version", "clock", "silent", "badCheckAnswers",
                     "answerDelayFrames", "silentAfter", "silentFor", "ignoresSets", "storesOnSet", "settings",
                     "permanentSettings", "secondary"});
        // The primary part must name its type; a secondary part may leave it out.
        if (!o.contains(QLatin1String("type"))) {
            f_.fail(JsonFields::child(path, QStringLiteral("type")), QStringLiteral("missing"));
            return;
        }
        TrackPart& primary = out_.track[static_cast<std::size_t>(address)];
        readTrackPart(o, path, address, primary);

        const QJsonValue secondary = o.value(QLatin1String("secondary"));
        // With no secondary part, or after an earlier failure, only the primary is kept.
        if (secondary.isUndefined() || !f_.ok())
            return;
        const QString p = JsonFields::child(path, QStringLiteral("secondary"));
        // This check comes after the primary's type is read, so a "secondary" on a Kv-E module
        // fails here.
        if (primary.typeCode != TrackType::kKvAx) {
            f_.fail(p, QStringLiteral("only a KvAx module has a secondary part"));
            return;
        }
        const auto s = f_.object(secondary, p);
        if (!s)
            return;
        // A secondary part has no address or secondary key of its own.
        f_.onlyKeys(*s, p,
                    {"type", "idle", "fault", "version", "clock", "silent", "badCheckAnswers", "answerDelayFrames",
                     "silentAfter", "silentFor", "ignoresSets", "storesOnSet", "settings", "permanentSettings"});
        TrackPart& part = out_.track[static_cast<std::size_t>(address + 16)];
        // Preset to KvAx before readTrackPart, so leaving out "type" keeps KvAx. Its defaults use
        // the primary's address, so the secondary part also holds address a in parameter 15.
        part.typeCode = TrackType::kKvAx;
        readTrackPart(*s, p, address, part);
    }

    void readDeviceValues(const QJsonObject& o, const QString& path, const char* key,
                          std::array<std::uint8_t, 64>& values, const NameTable& names)
    {
        const QJsonValue value = o.value(QLatin1String(key));
        if (value.isUndefined())
            return;
        const QString p = JsonFields::child(path, QLatin1String(key));
        if (!value.isArray()) {
            // One value for every device.
            if (auto v = f_.integer(value, p, 0, 127, names))
                values.fill(static_cast<std::uint8_t>(*v));
            return;
        }
        const QJsonArray list = value.toArray();
        // More than 64 entries fail. Fewer entries set only the first devices, and the rest keep
        // what they held; for permanent settings that is the copy of the active ones.
        if (list.size() > 64) {
            f_.fail(p, QStringLiteral("out of range: %1 values for 64 devices").arg(list.size()));
            return;
        }
        for (qsizetype d = 0; d < list.size(); ++d) {
            if (auto v = f_.integer(list[d], JsonFields::element(p, d), 0, 127, names))
                values[static_cast<std::size_t>(d)] = static_cast<std::uint8_t>(*v);
        }
    }

    void readPowerSettings(const QJsonObject& o, const QString& path, const char* key, PowerSettings& settings)
    {
        const QString p = JsonFields::child(path, QLatin1String(key));
        const auto s = optionalObject(o, key, p);
        if (!s)
            return;
        f_.onlyKeys(*s, p, {"defaultTiming", "timing", "power"});
        // Values not given keep their earlier contents: the struct defaults for "settings"
        // (default timing 12), or the copy of the active set for "permanentSettings".
        f_.read(*s, p, "defaultTiming", settings.defaultTiming, 0, 127);
        readDeviceValues(*s, p, "timing", settings.timing, {});
        readDeviceValues(*s, p, "power", settings.power, kPowerLevels);
    }

    void readPower(const QJsonObject& o, const QString& path, int address)
    {
        f_.onlyKeys(o, path,
                    {"address", "idle", "hold", "version", "silent", "badCheckAnswers", "answerDelayFrames",
                     "silentAfter", "silentFor", "ignoresSets", "storesOnSet", "settings", "permanentSettings"});
        PowerModule& module = out_.power[static_cast<std::size_t>(address)];
        module.present = true;
        f_.readBool(o, path, "idle", module.idle);
        f_.readBool(o, path, "hold", module.hold);
        f_.readVersion(o, path, "version", module.version);
        // Power modules may answer on the reply to the request itself, so their delay minimum is
        // 0.
        readAnswerHabits(o, path, module.answers, 0);
        readSetHabits(o, path, module.sets);
        readPowerSettings(o, path, "settings", module.active);
        module.permanent = module.active;
        readPowerSettings(o, path, "permanentSettings", module.permanent);
    }

    void readGy(const QJsonObject& o, const QString& path, int address)
    {
        // A gy module carries only presence, idleness and version.
        f_.onlyKeys(o, path, {"address", "idle", "version"});
        GyModule& module = out_.gy[static_cast<std::size_t>(address)];
        module.present = true;
        f_.readBool(o, path, "idle", module.idle);
        f_.readVersion(o, path, "version", module.version);
    }

    void readFaults(const QJsonValue& value, const QString& path)
    {
        const auto o = f_.object(value, path);
        if (!o)
            return;
        f_.onlyKeys(*o, path,
                    {"silentFrames", "badCheckReplies", "strayByteReplies", "splitReplies", "splitPieces",
                     "splitPauseMs", "restartReplies", "wireTime"});
        FaultSwitches& faults = out_.faults;
        f_.read(*o, path, "silentFrames", faults.silentFrames, 0, kMany);
        f_.read(*o, path, "badCheckReplies", faults.badCheckReplies, 0, kMany);
        f_.read(*o, path, "strayByteReplies", faults.strayByteReplies, 0, kMany);
        f_.read(*o, path, "splitReplies", faults.splitReplies, 0, kMany);
        // At least two pieces, since one piece would split nothing, and at most 16.
        f_.read(*o, path, "splitPieces", faults.splitPieces, 2, 16);
        // The file gives the pause in whole milliseconds while FaultSwitches keeps seconds. The
        // current value goes in as the default and comes back converted, so 250 becomes 0.25 s.
        int pauseMs = static_cast<int>(faults.splitPauseSeconds * 1000);
        f_.read(*o, path, "splitPauseMs", pauseMs, 0, 5000);
        faults.splitPauseSeconds = pauseMs / 1000.0;
        f_.read(*o, path, "restartReplies", faults.restartReplies, 0, kMany);
        f_.readBool(*o, path, "wireTime", faults.wireTime);
    }

    void readChanges(const QJsonValue& value, const QString& path)
    {
        // Changes are not read at all after an earlier failure.
        if (!f_.ok())
            return;
        if (!value.isArray()) {
            f_.fail(path, QStringLiteral("wrong type: expected an array of changes such as "
                                         "[{\"at\": 5, \"status\": \"Fault\"}]"));
            return;
        }
        const QJsonArray list = value.toArray();
        for (qsizetype i = 0; i < list.size() && f_.ok(); ++i) {
            const QString p = JsonFields::element(path, i);
            if (const auto o = f_.object(list[i], p))
                readChange(*o, p);
        }
        // Changes at the same time keep the order of the file.
        std::stable_sort(out_.changes.begin(), out_.changes.end(),
                         [](const ScheduledChange& a, const ScheduledChange& b) { return a.at < b.at; });
    }

    void readChange(const QJsonObject& o, const QString& path)
    {
        f_.onlyKeys(o, path, {"at", "status", "track", "secondary", "power", "gy", "present", "idle", "fault", "hold"});
        ScheduledChange change;
        const QJsonValue at = o.value(QLatin1String("at"));
        const QString atPath = JsonFields::child(path, QStringLiteral("at"));
        if (at.isUndefined()) {
            f_.fail(atPath, QStringLiteral("missing"));
            return;
        }
        // "at" must be a JSON number within 0..kLatestChange; a string such as "5" fails.
        if (!at.isDouble() || !(at.toDouble() >= 0.0 && at.toDouble() <= kLatestChange)) {
            f_.fail(atPath, QStringLiteral("expected seconds 0..%1 of the simulator's clock, such as 5 or 2.5")
                                .arg(kLatestChange, 0, 'f', 0));
            return;
        }
        change.at = at.toDouble();
        // A status that cannot be read leaves the change's status empty.
        if (o.contains(QLatin1String("status")))
            change.status = f_.integer(o.value(QLatin1String("status")),
                                       JsonFields::child(path, QStringLiteral("status")), 0, 3, kSystemStates);

        // Each family's key and its count of addresses; the key's value is the module address.
        const struct {
            const char* key;
            ScheduledChange::Family family;
            int addresses;
        } families[] = {{"track", ScheduledChange::Family::Track, 16},
                        {"power", ScheduledChange::Family::Power, 8},
                        {"gy", ScheduledChange::Family::Gy, 16}};
        for (const auto& family : families) {
            if (!o.contains(QLatin1String(family.key)))
                continue;
            // Naming two families, such as both "track" and "power", fails at the second one in
            // this table's order.
            if (change.family != ScheduledChange::Family::None) {
                f_.fail(JsonFields::child(path, QLatin1String(family.key)),
                        QStringLiteral("a change names one module only"));
                return;
            }
            change.family = family.family;
            f_.read(o, path, family.key, change.address, 0, family.addresses - 1);
        }
        // The fields a module of the named family has.
        const auto onlyFor = [&](const char* key, ScheduledChange::Family family, const QString& which) {
            if (o.contains(QLatin1String(key)) && change.family != family)
                f_.fail(JsonFields::child(path, QLatin1String(key)), QStringLiteral("only %1 has it").arg(which));
        };
        // secondary and fault belong to track modules and hold to power modules. Giving one for
        // another family, or for no family, fails.
        onlyFor("secondary", ScheduledChange::Family::Track, QStringLiteral("a track module"));
        onlyFor("fault", ScheduledChange::Family::Track, QStringLiteral("a track module"));
        onlyFor("hold", ScheduledChange::Family::Power, QStringLiteral("an accessory power module"));
        // present and idle fit every family, but a family must be named.
        for (const char* key : {"present", "idle"}) {
            if (o.contains(QLatin1String(key)) && change.family == ScheduledChange::Family::None)
                f_.fail(JsonFields::child(path, QLatin1String(key)),
                        QStringLiteral("name the module with \"track\", \"power\" or \"gy\""));
        }
        // Only track changes use it, to pick the part at address + 16.
        f_.readBool(o, path, "secondary", change.secondary);
        const auto readOptional = [&](const char* key, std::optional<bool>& target) {
            if (o.contains(QLatin1String(key)))
                target = f_.boolean(o.value(QLatin1String(key)), JsonFields::child(path, QLatin1String(key)));
        };
        readOptional("present", change.present);
        readOptional("idle", change.idle);
        readOptional("fault", change.fault);
        readOptional("hold", change.hold);
        // A change must do something: a time with nothing else fails, unless an earlier failure is
        // already recorded.
        if (f_.ok() && !change.status && !change.present && !change.idle && !change.fault && !change.hold)
            f_.fail(path, QStringLiteral("changes nothing: give \"status\", or a module and what becomes of it"));
        out_.changes.push_back(change);
    }

    JsonFields f_;
    SystemDescription& out_;
};

QString lineAndColumn(const QByteArray& text, int offset)
{
    int line = 1;
    int column = 1;
    for (int i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}

} // namespace

bool ParseSystemDescription(const QByteArray& json, const QString& fileName, SystemDescription& out, QString& error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // Syntax errors name the file and the line and column of the parser's offset.
    if (parseError.error != QJsonParseError::NoError) {
        error = QStringLiteral("%1: not valid JSON at %2: %3")
                    .arg(fileName, lineAndColumn(json, parseError.offset), parseError.errorString());
        return false;
    }
    if (!document.isObject()) {
        error = QStringLiteral("%1: (top level): wrong type: expected an object").arg(fileName);
        return false;
    }
    // A fresh description, so nothing from `out` carries over and a failed read leaves `out`
    // untouched.
    SystemDescription description;
    SystemReader reader(fileName, description);
    reader.read(document.object());
    if (!reader.ok()) {
        error = reader.error();
        return false;
    }
    out = std::move(description);
    return true;
}

bool LoadSystemFile(const QString& path, SystemDescription& out, QString& error)
{
    QFile file(path);
    // A file that cannot be opened is reported with the system's reason, and `out` is left alone.
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString());
        return false;
    }
    return ParseSystemDescription(file.readAll(), path, out, error);
}

} // namespace velmar::sim
