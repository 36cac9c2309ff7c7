/*
 * Puts one recorded exchange into words for the Traffic window: a text for the frame sent, a text
 * for the reply, and whether the exchange failed. requestWords branches on the frame's first data
 * value (module, interface, or one of two decoder kinds), and replyWords branches first on the
 * outcome and then on the reply's first value. Each branch checks the value count and the codes it
 * expects and returns kNotUnderstood for anything else. Track setting captions and track module
 * kinds come from the ExchangeVocabulary passed in, while power settings, classic status codes,
 * models and versions come from the link's own tables. SentHex and ReplyHex give the raw bytes to
 * show beside the words.
 */
#include "link/exchange_words.h"

#include "link/fz_setting_table.h"
#include "link/module_kinds.h"
#include "link/module_state.h"
#include "link/protocol.h"
#include "link/version_rules.h"

#include <QDateTime>
#include <QStringList>

namespace velmar {

// Declared outside the anonymous namespace, so this fallback text has external linkage.
const QString kNotUnderstood = QStringLiteral("not understood");

namespace {

// Separates the parts of one description: what, whom, and which set.
const QString kSeparator = QStringLiteral(" · ");

// The data values of the frame sent, 1-based like the reply's.
class SentValues {
public:
    // Holds only a reference, so the record must outlive the SentValues.
    explicit SentValues(const ExchangeRecord& exchange) : exchange_(exchange) {}
    int count() const { return exchange_.sentCount(); }
    // An index past the count gives -1 instead of reading a byte of the buffer that was never part
    // of the frame's data; index 0 would be the header.
    int operator[](int k) const { return k <= count() ? exchange_.sentValue(k) : -1; }

private:
    const ExchangeRecord& exchange_;
};

QString setName(bool permanent)
{
    // Names the set the permanent flag selects: the module's stored set or its running one.
    return permanent ? QStringLiteral("permanent") : QStringLiteral("active");
}

QString listOrNone(const QStringList& items, const QString& none)
{
    // Joins the items with ", ", or gives `none` for an empty list.
    return items.isEmpty() ? none : items.join(QStringLiteral(", "));
}

// ---- Whom a frame is for ----------------------------------------------------------

QString trackModuleName(ModuleRef module, const ExchangeVocabulary& vocabulary)
{
    // Without a kind lambda the module is looked up as kKvNone. Any row whose registry value is
    // kKvUnknown falls back to "track module " and the plain number.
    const ModuleKindRow& kind = TrackKind(vocabulary.trackKind ? vocabulary.trackKind(module) : kKvNone);
    if (kind.registryValue == kKvUnknown)
        return QStringLiteral("track module ") + module.numberText(false);
    // Only a KvAx has two parts to tell apart.
    return QString::fromLatin1(kind.name) + QLatin1Char(' ') +
           (kind.registryValue == kKvAx ? module.numberText(true) : QString::number(module.address));
}

QString powerModuleName(int address)
{
    return ModuleRef::power(address).name(false);
}

// The module, and the group entry the frame was one of.
QString whom(const ExchangeRecord& exchange, ModuleFamily family, const QString& module)
{
    // Only a negative group code names a group entry. If GroupName returns an empty string, just
    // the module is shown; otherwise it reads "group <name>: <module>".
    const QString group = exchange.group < 0 ? GroupName(family, exchange.group) : QString();
    return group.isEmpty() ? module : QStringLiteral("group %1: %2").arg(group, module);
}

// The module a kAskModuleState selector names.
QString selectorName(ModuleRef module)
{
    // A selector names a track module by number only, without asking the vocabulary for its kind.
    if (module.isTrack())
        return QStringLiteral("track module ") + module.numberText(false);
    return module.name(false);
}

// ---- What the values mean -----------------------------------------------------------

QString trackValueText(const ExchangeVocabulary& vocabulary, int parameter, int value)
{
    // Value 2 with the button caption "On" gives "2 (On)"; a value without a caption gives just
    // "2".
    const QString word = vocabulary.trackValue ? vocabulary.trackValue(parameter, value) : QString();
    return word.isEmpty() ? QString::number(value) : QStringLiteral("%1 (%2)").arg(value).arg(word);
}

QString timingText(int sixtieths)
{
    // 0 gives "0 (default)", and 30 gives "30 (1/60 s)".
    return sixtieths == 0 ? QStringLiteral("0 (default)") : QStringLiteral("%1 (1/60 s)").arg(sixtieths);
}

QString powerText(int level)
{
    // A level without a name gives, for example, "7 (no such level)".
    return FzPowerLevelName(level).value_or(QStringLiteral("%1 (no such level)").arg(level));
}

QString fzValueText(const FzSettingRow& row, int value)
{
    // A power-module setting holds either a power level or a timing in sixtieths of a second, and
    // its row says which.
    return row.values == FzValueKind::PowerLevel ? powerText(value) : timingText(value);
}

// The bits set in a value, as "3, 5".
QStringList bitsSet(int value, int bits, int first = 0)
{
    // bitsSet(20, 8) sees bits 2 and 4 and gives "2", "4"; with first = 1 the same value gives
    // "3", "5".
    QStringList set;
    for (int bit = 0; bit < bits; ++bit) {
        if ((value >> bit) & 1)
            set << QString::number(first + bit);
    }
    return set;
}

// ---- Frames sent --------------------------------------------------------------------

QString trackRequest(const ExchangeRecord& exchange, const SentValues& d, const ExchangeVocabulary& vocabulary)
{
    // The count check in the same condition rejects frames with fewer than four values, whatever
    // fromTrackValues made of the -1 values it was given.
    const std::optional<ModuleRef> target = ModuleRef::fromTrackValues(d[2], d[3]);
    if (d.count() < 4 || !target || TrackCommandOf(d[3]) != kTrackSetting)
        return kNotUnderstood;
    const QString module = whom(exchange, kTrackModules, trackModuleName(*target, vocabulary));
    const int parameterByte = d[4];
    // Erase All is a four-value frame whose parameter byte is the permanent flag plus
    // kEraseAllParameter. It is tested before the caption lookup because it has no caption.
    if (d.count() == 4 && parameterByte == PermanentFlag(true) + kEraseAllParameter)
        return QStringLiteral("Erase All") + kSeparator + module;
    // The flag is stripped to find the caption and then read again to name the set.
    const int parameter = WithoutPermanentFlag(parameterByte);
    const QString caption = vocabulary.trackSetting ? vocabulary.trackSetting(parameter) : QString();
    if (caption.isEmpty())
        return kNotUnderstood;
    const QString set = setName(CarriesPermanentFlag(parameterByte));
    // Four values make a read and five make a write whose value is d[5]; any other count is not
    // understood.
    if (d.count() == 4)
        return QStringLiteral("Get ") + caption + kSeparator + module + kSeparator + set;
    if (d.count() == 5)
        return QStringLiteral("Set %1 %2").arg(caption, trackValueText(vocabulary, parameter, d[5])) + kSeparator +
               module + kSeparator + set;
    return kNotUnderstood;
}

QString powerRequest(const ExchangeRecord& exchange, const SentValues& d, int address)
{
    // A power frame needs at least the family value, the address value and the command.
    if (d.count() < 3)
        return kNotUnderstood;
    const QString module = whom(exchange, kPowerModules, powerModuleName(address));
    const int command = d[3];
    // Erase All counts only with exactly three values.
    if (command == kEraseAll)
        return d.count() == 3 ? QStringLiteral("Erase All") + kSeparator + module : kNotUnderstood;
    const int base = WithoutPermanentFlag(command);
    // The device of a per-device setting comes first, then the value of a write.
    QString what;
    // The setting row is found from the base command and the value count. For a write, the value
    // is the last data value, d[d.count()], and d[4] is passed to trafficWordsFor to name the
    // device.
    if (const FzSettingRow* write = FzSettingByWrite(base, d.count()))
        what = QStringLiteral("Set %1 %2").arg(write->trafficWordsFor(d[4]), fzValueText(*write, d[d.count()]));
    else if (const FzSettingRow* ask = FzSettingByAsk(base, d.count()))
        what = QStringLiteral("Get ") + ask->trafficWordsFor(d[4]);
    else
        return kNotUnderstood;
    return what + kSeparator + module + kSeparator + setName(CarriesPermanentFlag(command));
}

QString classicRequest(int subCode)
{
    // The sub-code in the third value picks which classic status question was sent.
    switch (subCode) {
    case kAskDipSwitches: return QStringLiteral("Ask DIP switches");
    case kAskCapacity: return QStringLiteral("Ask remaining capacity");
    case kAskTrackPresence: return QStringLiteral("Ask which track modules are present");
    case kAskTrackState: return QStringLiteral("Ask which track modules are in fault");
    case kAskTrackType: return QStringLiteral("Ask track-module types");
    case kAskPowerPresence: return QStringLiteral("Ask which FzAq modules are present");
    case kAskLicence: return QStringLiteral("Ask licence code");
    case kProbe: return QStringLiteral("Probe (classic status)");
    default: return kNotUnderstood;
    }
}

QString interfaceRequest(const SentValues& d)
{
    // The command sits in the second value, and the value count together with the command decides
    // the form.
    const int command = d[2];
    if (d.count() == 2 && command == kResetFault)
        return QStringLiteral("Reset Fault");
    if (d.count() == 2 && command == kAskProtocolVersion)
        return QStringLiteral("Ask protocol version");
    if (d.count() == 2 && command == kAskSystemVersion)
        return QStringLiteral("Ask system version");
    if (d.count() == 3 && command == kAskClassicStatus)
        return classicRequest(d[3]);
    if (d.count() == 3 && command == kAskModuleState) {
        const std::optional<ModuleRef> module = ModuleRef::fromSelector(d[3]);
        return module ? QStringLiteral("Status of ") + selectorName(*module) : kNotUnderstood;
    }
    if (d.count() == 3 && command == kWriteOptions)
        return QStringLiteral("Wb-L option bits: ") + listOrNone(bitsSet(d[3], kOptionBits), QStringLiteral("none"));
    if (d.count() == 4 && IsConfigurationCommand(command)) {
        // The configuration bits are spread over two values and are put back together before they
        // are listed.
        const int bits = ConfigurationBitsOf(d[3], d[4]);
        return QStringLiteral("Wb-L configuration bits: ") +
               listOrNone(bitsSet(bits, kConfigurationBits), QStringLiteral("none")) + kSeparator +
               setName(ConfigurationCommandIsPermanent(command));
    }
    return kNotUnderstood;
}

// F1..F4 and the light, F5..F8 or F9..F12: one DCC function-group instruction.
QString basicDecoderRequest(const SentValues& d)
{
    // Four or five values; a fifth one is passed to DecoderNumberOf, and without it 0 is passed in
    // its place.
    if (d.count() != 4 && d.count() != 5)
        return kNotUnderstood;
    const std::optional<DccFunctions> functions = DccBasicFunctionsOf(d[3]);
    if (!functions)
        return kNotUnderstood;
    QString group;
    QStringList on;
    // In the F0..F4 group the pattern's low four bits are F1..F4 and kDccLight is the light, so
    // bits 0 and 2 plus the light read "on: F1, F3, L".
    if (functions->group == kDccF0toF4) {
        group = QStringLiteral("F1..F4+L");
        on = bitsSet(functions->pattern, 4, 1);
        for (QString& function : on)
            function.prepend(QLatin1Char('F'));
        if (functions->pattern & kDccLight)
            on << QStringLiteral("L");
    } else {
        // In the other group, bit 1 reads F6 when the group starts at F5 and F10 when it starts at
        // F9.
        const int first = functions->group == kDccF5toF8 ? 5 : 9;
        group = QStringLiteral("F%1..F%2").arg(first).arg(first + 3);
        for (const QString& function : bitsSet(functions->pattern, 4, first))
            on << QLatin1Char('F') + function;
    }
    // d[2] is shown as the block, and the decoder number is built from the values after the
    // function values.
    const int decoder = DecoderNumberOf(d[4], d.count() == 5 ? d[5] : 0);
    return QStringLiteral("Decoder %1, block %2: %3, %4")
        .arg(decoder)
        .arg(d[2])
        .arg(group, on.isEmpty() ? QStringLiteral("all off") : QStringLiteral("on: ") + on.join(QStringLiteral(", ")));
}

// F13..F20 or F21..F28: eight function bits over two values.
QString expandedDecoderRequest(const SentValues& d)
{
    if (d.count() != 5 && d.count() != 6)
        return kNotUnderstood;
    const std::optional<DccFunctions> functions = DccExpandedFunctionsOf(d[3], d[4]);
    if (!functions)
        return kNotUnderstood;
    // Eight bits from F13 or F21: bit 0 of a group starting at F13 is F13, and bit 7 is F20.
    const int first = functions->group == kDccF13toF20 ? 13 : 21;
    QStringList on;
    for (const QString& function : bitsSet(functions->pattern, 8, first))
        on << QLatin1Char('F') + function;
    // Five or six values; a sixth one is passed to DecoderNumberOf, and without it 0 is passed in
    // its place.
    const int decoder = DecoderNumberOf(d[5], d.count() == 6 ? d[6] : 0);
    return QStringLiteral("Decoder %1, block %2: F%3..F%4, %5")
        .arg(decoder)
        .arg(d[2])
        .arg(first)
        .arg(first + 7)
        .arg(on.isEmpty() ? QStringLiteral("all off") : QStringLiteral("on: ") + on.join(QStringLiteral(", ")));
}

// "Keep-alive", "Keep-alive ×12 until 10:04:59.950": a run counts its exchanges.
QString runWords(const QString& what, const ExchangeRecord& exchange)
{
    // A single exchange, or a record with a repeat count of 0, is shown without a count.
    if (exchange.repeats <= 1)
        return what;
    // The end time is lastTime in local time, with milliseconds.
    return QStringLiteral("%1 ×%2 until %3")
        .arg(what)
        .arg(exchange.repeats)
        .arg(QDateTime::fromMSecsSinceEpoch(exchange.lastTime).toString(QStringLiteral("HH:mm:ss.zzz")));
}

QString requestWords(const ExchangeRecord& exchange, const ExchangeVocabulary& vocabulary)
{
    const SentValues d(exchange);
    // A frame without data is called Keep-alive only when isKeepAlive agrees. An empty frame from
    // the watch, one that failed, or one with stray bytes before its reply is called "Empty
    // frame".
    if (d.count() == 0)
        return exchange.isKeepAlive() ? runWords(QStringLiteral("Keep-alive"), exchange)
                                      : QStringLiteral("Empty frame");
    switch (d[1]) {
    case kToModule:
        // The address value is tested as a track address first and as a power address only after
        // that.
        if (TrackAddressOf(d[2]))
            return trackRequest(exchange, d, vocabulary);
        if (const std::optional<int> address = PowerAddressOf(d[2]))
            return powerRequest(exchange, d, *address);
        return kNotUnderstood;
    case kToInterface: return interfaceRequest(d);
    case kToDecoderBasic: return basicDecoderRequest(d);
    case kToDecoderExpanded: return expandedDecoderRequest(d);
    default: return kNotUnderstood;
    }
}

// ---- Replies ------------------------------------------------------------------------

QString trackAnswer(const ReplyBytes& r, const ExchangeVocabulary& vocabulary)
{
    // A track answer has exactly five values: the family, two address values whose command part
    // must be kTrackAnswer, the parameter, and the value.
    const std::optional<ModuleRef> module = ModuleRef::fromTrackValues(r[2], r[3]);
    if (ReplyLength(r) != 5 || !module || TrackCommandOf(r[3]) != kTrackAnswer)
        return kNotUnderstood;
    const int parameter = WithoutPermanentFlag(r[4]);
    const QString caption = vocabulary.trackSetting ? vocabulary.trackSetting(parameter) : QString();
    if (caption.isEmpty())
        return kNotUnderstood;
    return QStringLiteral("%1: %2 = %3")
               .arg(trackModuleName(*module, vocabulary), caption, trackValueText(vocabulary, parameter, r[5])) +
           kSeparator + setName(CarriesPermanentFlag(r[4]));
}

QString powerAnswer(const ReplyBytes& r, int address)
{
    const QString module = powerModuleName(address);
    // The row is found from the base command and the reply length, and the value is read at the
    // index the row names.
    const FzSettingRow* row = FzSettingByAnswer(WithoutPermanentFlag(r[3]), ReplyLength(r));
    if (!row)
        return kNotUnderstood;
    const QString what = QStringLiteral("%1: %2 = %3")
                             .arg(module, row->trafficWordsFor(r[4]), fzValueText(*row, r[row->answerValues()]));
    return what + kSeparator + setName(CarriesPermanentFlag(r[3]));
}

QString moduleAnswer(const ReplyBytes& r, const ExchangeVocabulary& vocabulary)
{
    // The length is checked before the track test, and a power answer needs at least four values.
    if (ReplyLength(r) >= 3 && TrackAddressOf(r[2]))
        return trackAnswer(r, vocabulary);
    const std::optional<int> powerAddress = PowerAddressOf(r[2]);
    if (ReplyLength(r) >= 4 && powerAddress)
        return powerAnswer(r, *powerAddress);
    return kNotUnderstood;
}

// Four modules per value from value 3 on, in its low four bits.
QString modulesWithBit(const ReplyBytes& r, int modules, const QString& prefix, const QString& none)
{
    QStringList found;
    for (int index = 0; index < modules; ++index) {
        // Module indices run from 0 to modules - 1, and ClassicModuleBit reads each one's bit from
        // the reply.
        if (ClassicModuleBit(r, index))
            found << QString::number(index);
    }
    return found.isEmpty() ? none : prefix + found.join(QStringLiteral(", "));
}

// The classic question for the track-module types tells only these two apart.
QString classicKindName(KvType type)
{
    return QString::fromLatin1(TrackKind(type).classicName);
}

QString classicAnswer(const ReplyBytes& r)
{
    // A three-value reply whose bits DipSwitchAnswered accepts lists the switches numbered from 1,
    // for example "1 On, 2 Off".
    if (ReplyLength(r) == 3 && DipSwitchAnswered(DipSwitchBitsOf(r))) {
        QStringList switches;
        for (int i = 0; i < kDipSwitches; ++i)
            switches << QStringLiteral("%1 %2").arg(i + 1).arg(DipSwitchOff(DipSwitchBitsOf(r), i) ? "Off" : "On");
        return QStringLiteral("DIP switches ") + switches.join(QStringLiteral(", "));
    }
    if (ReplyIs(r, 3, {kToInterface, kAskClassicStatus, kProbe}))
        return QStringLiteral("probe answered");
    if (ReplyIs(r, 4, {kToInterface, kAskClassicStatus, kAskLicence}))
        return QStringLiteral("licence code %1").arg(ClassicNumberOf(r));
    if (ReplyIs(r, 4, {kToInterface, kAskClassicStatus, kCapacityAnswer}))
        return QStringLiteral("remaining capacity %1").arg(ClassicNumberOf(r));
    // The power-presence answer has four values, while the three track answers below need six.
    if (ReplyLength(r) == 4 && ClassicAnswerSubCode(r) == kAskPowerPresence)
        return modulesWithBit(r, kPowerAddresses, QStringLiteral("%1 present at ").arg(FamilyName(kPowerModules)),
                              QStringLiteral("no %1 present").arg(FamilyName(kPowerModules)));
    if (ReplyLength(r) != 6)
        return kNotUnderstood;
    switch (ClassicAnswerSubCode(r)) {
    case kAskTrackPresence:
        return modulesWithBit(r, kTrackAddresses, QStringLiteral("track modules present at "),
                              QStringLiteral("no track module present"));
    case kAskTrackType:
        // The classic type answer lists the modules marked with the NeboR classic name; any other
        // present module is of the Kv-E classic kind.
        return modulesWithBit(r, kTrackAddresses, QStringLiteral("%1 at ").arg(classicKindName(kNeboR)),
                              QStringLiteral("no %1").arg(classicKindName(kNeboR))) +
               QStringLiteral(", any other present module %1").arg(classicKindName(kKvE));
    case kAskTrackState:
        return modulesWithBit(r, kTrackAddresses, QStringLiteral("in fault: "),
                              QStringLiteral("no track module in fault"));
    default: return kNotUnderstood;
    }
}

QString moduleStateAnswer(const ReplyBytes& r)
{
    const std::optional<ModuleRef> asked = ModuleRef::fromSelector(r[3]);
    if (!asked)
        return kNotUnderstood;
    const QString module = selectorName(*asked);
    const ModuleStateValues answer = ModuleStateOf(r);
    // A module that is not present gets no kind and no version.
    if (!ModulePresent(answer.state))
        return module + QStringLiteral(": Not Found");
    const QString version =
        QStringLiteral("version ") + ModuleVersionText(DecodeVersion(answer.version.a, answer.version.b));
    if (asked->isSecondaryPart()) { // a secondary part is a KvAx or an error
        if (TrackModelOf(answer.state) != kModelKvAx)
            return module + QStringLiteral(": Error (type code %1)").arg(TrackModelOf(answer.state));
        return QStringLiteral("%1: %2, %3, %4")
            .arg(module, TrackKindName(kKvAx), ModuleStateText(kTrackModules, answer.state), version);
    }
    if (asked->isTrack()) {
        // Model codes up to kModelNeboR have a kind; any higher code is shown as unknown, with its
        // number.
        const QString kind = TrackModelOf(answer.state) <= kModelNeboR
                                 ? KvTypeFromState(answer.state).text
                                 : QStringLiteral("Unknown (type code %1)").arg(TrackModelOf(answer.state));
        return QStringLiteral("%1: %2, %3, %4")
            .arg(module, kind, ModuleStateText(kTrackModules, answer.state), version);
    }
    // Other families have no kind to name, only their state and version.
    return QStringLiteral("%1: %2, %3").arg(module, ModuleStateText(asked->family, answer.state), version);
}

QString interfaceAnswer(const ReplyBytes& r)
{
    // The reply repeats the interface command in its second value.
    switch (r[2]) {
    case kAskProtocolVersion:
        if (ReplyLength(r) != 4)
            return kNotUnderstood;
        // The protocol-version reply also carries the system state, and both are shown.
        return QStringLiteral("protocol version %1")
                   .arg(VersionText(DecodeVersion(ProtocolVersionOf(r).a, ProtocolVersionOf(r).b))) +
               kSeparator + QStringLiteral("system ") + SystemStateText(SystemStateOf(r));
    case kAskSystemVersion: {
        if (ReplyLength(r) != 5)
            return kNotUnderstood;
        // A model the table does not know is shown by its type number, as "interface type N".
        const InterfaceModelRow& model = InterfaceModel(InterfaceTypeOf(r));
        const VersionValues version = SystemVersionOf(r);
        return QStringLiteral("%1, system version %2")
            .arg(model.known() ? QString::fromLatin1(model.name)
                               : QStringLiteral("interface type %1").arg(InterfaceTypeOf(r)),
                 VersionText(DecodeVersion(version.a, version.b)));
    }
    case kAskClassicStatus: return classicAnswer(r);
    // A module-state reply must have six values.
    case kAskModuleState: return ReplyLength(r) == 6 ? moduleStateAnswer(r) : kNotUnderstood;
    default: return kNotUnderstood;
    }
}

QString failureWords(const ExchangeRecord& exchange)
{
    switch (exchange.outcome) {
    case ExchangeOutcome::NoReply: return QStringLiteral("failed: no reply within 2 s");
    case ExchangeOutcome::Incomplete:
        // ReplyLength counts data values, so 2 is added for the header and the check byte: a
        // five-value reply that stopped after 3 bytes reads "after 3 of 7 bytes".
        return QStringLiteral("failed: the reply broke off after %1 of %2 bytes")
            .arg(exchange.replySize)
            .arg(ReplyLength(exchange.reply) + 2);
    case ExchangeOutcome::BadCheck: return QStringLiteral("failed: bad check byte");
    case ExchangeOutcome::PortLost: return QStringLiteral("failed: the port's device went away");
    case ExchangeOutcome::Answered: break;
    }
    // An answered exchange has no failure words; replyWords only asks for them after a failure.
    return {};
}

QString replyWords(const ExchangeRecord& exchange, const ExchangeVocabulary& vocabulary)
{
    QString words;
    const ReplyBytes& r = exchange.reply;
    // The outcome is checked first, so the bytes of a failed reply are never read as values.
    if (!exchange.answered())
        words = failureWords(exchange);
    else if (ReplyLength(r) == 0)
        words = QStringLiteral("empty reply");
    else if (r[1] == kToModule)
        words = moduleAnswer(r, vocabulary);
    else if (r[1] == kToInterface && ReplyLength(r) >= 2)
        words = interfaceAnswer(r);
    else
        words = kNotUnderstood;
    // Stray bytes are noted after any reply text, including a failure.
    if (exchange.strayBytes > 0)
        words += kSeparator + QStringLiteral("%1 stray bytes passed over").arg(exchange.strayBytes);
    return words;
}

QString hexOf(const QString& arrows, const std::uint8_t* bytes, int size)
{
    QString text = arrows;
    // Each byte's hex is appended directly after the arrows.
    for (int i = 0; i < size; ++i)
        text += ByteToHex(bytes[i]);
    return text;
}

} // namespace

ExchangeWords DescribeExchange(const ExchangeRecord& exchange, const ExchangeVocabulary& vocabulary)
{
    // Watch frames get a prefix and, like keep-alives, count their repeats.
    QString request = requestWords(exchange, vocabulary);
    if (exchange.isWatch())
        request = runWords(QStringLiteral("Watch: ") + request, exchange);
    // The third field is true for every outcome other than Answered.
    return {request, replyWords(exchange, vocabulary), !exchange.answered()};
}

QString SentHex(const ExchangeRecord& exchange)
{
    // All sentSize bytes are shown: header, data values and check byte, as written.
    return hexOf(QStringLiteral(">>"), exchange.sent.data(), exchange.sentSize);
}

QString ReplyHex(const ExchangeRecord& exchange)
{
    // An exchange that collected no reply byte shows nothing, instead of a bare "<<".
    return exchange.replySize == 0 ? QString() : hexOf(QStringLiteral("<<"), exchange.reply.data(), exchange.replySize);
}

} // namespace velmar
