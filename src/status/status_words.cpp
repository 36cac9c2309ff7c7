/*
 * Turns the values of a StatusResult into StatusWords, the texts the status boxes show, and picks
 * the classic or the newer spelling by view. A StatusWord holds either a pointer to a fixed source
 * text or a ready figure. Source texts are marked with QT_TRANSLATE_NOOP under the
 * "velmar::StatusWindow" context, so shown() translates them and text() gives them as spelt.
 * Figures read the same both ways. The windows call ModuleStateWord, TrackTypeBoxWord,
 * ModuleVersionWord and the rest once per box, and SystemStatusWords once for the four system
 * rows.
 */
#include "status/status_words.h"

#include "link/module_kinds.h"
#include "link/module_state.h"
#include "link/version_rules.h"

#include <QCoreApplication>

namespace velmar {

// Only the pointer is kept, so `source` must live as long as the word does, as the string literals
// passed here do.
StatusWord StatusWord::fixed(const char* source)
{
    StatusWord word;
    word.source_ = source;
    return word;
}

StatusWord StatusWord::figure(QString text)
{
    StatusWord word;
    word.figure_ = std::move(text);
    return word;
}

QString StatusWord::text() const
{
    // A fixed word wins over the figure. A word made by figure() has a null source_ and so gives
    // its figure.
    return source_ ? QString::fromLatin1(source_) : figure_;
}

QString StatusWord::shown() const
{
    // translate() looks the source up in the same context that the QT_TRANSLATE_NOOP marks use.
    // Where there is no translation, the source is shown as spelt.
    return source_ ? QCoreApplication::translate("velmar::StatusWindow", source_) : figure_;
}

StatusWord UnknownWord()
{
    return StatusWord::fixed(QT_TRANSLATE_NOOP("velmar::StatusWindow", "Unknown"));
}

namespace {

// In the newer view, this is the word for a module that is not there or gave no answer. It is a
// figure, so it is never translated.
const StatusWord kNoAnswerWord = StatusWord::figure(QStringLiteral("-"));

StatusWord errorWord()
{
    return StatusWord::fixed(QT_TRANSLATE_NOOP("velmar::StatusWindow", "Error"));
}

StatusWord classicStateWord(const ModuleStatus& status)
{
    switch (status.presence) {
    // The classic view has no word of its own for a question not yet asked, so NotAsked and
    // NoAnswer both read "Unknown".
    case Presence::NotAsked:
    case Presence::NoAnswer: return UnknownWord();
    case Presence::NotFound: return StatusWord::fixed(QT_TRANSLATE_NOOP("velmar::StatusWindow", "Not found"));
    case Presence::WrongKind: return errorWord();
    case Presence::There: break;
    }
    // The presence question tells only that a module is active; the track state
    // question adds whether it has a fault.
    const ModuleState state = status.state.value_or(ModuleState::Active);
    // Only a state told by the track state question reads "OK". With no state told, value_or gives
    // Active and the word is "Active". A told Fault reads "Fault" through ModuleStateName.
    if (status.state && state == ModuleState::Active)
        return StatusWord::fixed(QT_TRANSLATE_NOOP("velmar::StatusWindow", "OK"));
    return StatusWord::fixed(ModuleStateName(state));
}

StatusWord newerStateWord(const ModuleStatus& status)
{
    switch (status.presence) {
    case Presence::NotAsked:
    case Presence::NoAnswer: return kNoAnswerWord;
    // Unlike the classic branch, this takes its word from ModuleStateName, so the two spellings of
    // "not found" stay apart.
    case Presence::NotFound: return StatusWord::fixed(ModuleStateName(ModuleState::NotFound));
    case Presence::WrongKind: return errorWord();
    case Presence::There: break;
    }
    // A module that is there but told no state reads as Active.
    return StatusWord::fixed(ModuleStateName(status.state.value_or(ModuleState::Active)));
}

// A model's name in the system-version box, with the space its version follows; none
// for a model this tool does not know.
std::optional<QString> sysVerModelText(int typeCode)
{
    const InterfaceModelRow& model = InterfaceModel(typeCode);
    // For a type code the table does not know, this returns none, and SystemStatusWords falls back
    // to the word for an unknown model.
    if (!model.known())
        return std::nullopt;
    // For example, a row with spaceBeforeVersion set gives "name " with a trailing space, so
    // appending the version yields "name" followed by a space and the version.
    return QString::fromLatin1(model.name) + (model.spaceBeforeVersion ? QStringLiteral(" ") : QString());
}

} // namespace

StatusWord ModuleStateWord(const ModuleStatus& status, StatusView view)
{
    return view == StatusView::Classic ? classicStateWord(status) : newerStateWord(status);
}

StatusWord TrackKindWord(KvType kind, StatusView view)
{
    // Only the classic view has its own word for "none there". In the newer view, kKvNone goes
    // through the kind table like any other kind.
    if (view == StatusView::Classic && kind == kKvNone)
        return StatusWord::fixed(QT_TRANSLATE_NOOP("velmar::StatusWindow", "N.A."));
    const ModuleKindRow& row = TrackKind(kind);
    const char* name = view == StatusView::Newer ? row.name : row.classicName;
    // A row that has no name for this view, or the unknown row itself, reads "Unknown". Known
    // names are figures and stay untranslated.
    if (!name || row.registryValue == kKvUnknown)
        return UnknownWord();
    return StatusWord::figure(QString::fromLatin1(name));
}

StatusWord TrackTypeBoxWord(const ModuleStatus& primary, StatusView view)
{
    // The classic view shows the kind even for a module that is not there, which is how "N.A."
    // reaches its box.
    if (view == StatusView::Newer && primary.presence != Presence::There)
        return kNoAnswerWord;
    return TrackKindWord(primary.kind, view);
}

StatusWord ModuleVersionWord(const ModuleStatus& status)
{
    if (status.presence != Presence::There)
        return kNoAnswerWord;
    // A module sends 0 when it does not tell its version.
    return status.version == 0 ? UnknownWord() : StatusWord::figure(VersionText(status.version));
}

QString ToldVersion(const ModuleStatus& status)
{
    // This gives an empty string both for 0 (version not told) and for -1 (none came).
    // ModuleVersionWord differs: it shows "Unknown" for 0.
    return status.presence == Presence::There && status.version > 0 ? VersionText(status.version) : QString();
}

StatusWord DipSwitchWord(std::optional<bool> on)
{
    // A switch that was not told leaves its box empty rather than "Unknown".
    if (!on)
        return StatusWord::figure({});
    return StatusWord::fixed(*on ? QT_TRANSLATE_NOOP("velmar::StatusWindow", "On")
                                 : QT_TRANSLATE_NOOP("velmar::StatusWindow", "Off"));
}

StatusWord CapacityWord(std::optional<int> remainingCapacity)
{
    return remainingCapacity ? StatusWord::figure(QString::number(*remainingCapacity)) : UnknownWord();
}

SystemWords SystemStatusWords(const OpeningAnswers& answers)
{
    // The system word always comes from SystemStateName applied to the raw status cast to
    // SystemState. The other three words start as "Unknown" and are replaced only where a value of
    // zero or more came.
    SystemWords words{StatusWord::fixed(SystemStateName(static_cast<SystemState>(answers.systemStatus))), UnknownWord(),
                      UnknownWord(), UnknownWord()};
    if (answers.protocolVersion >= 0)
        words.protVer = StatusWord::figure(VersionText(answers.protocolVersion));
    // There are three cases. With a version, an unknown model gives the untranslated "Unknown"
    // followed directly by the version. Without a version, a known model shows its name alone,
    // with its trailing space if it has one. With neither, the box keeps "Unknown".
    const std::optional<QString> model = sysVerModelText(answers.interfaceType);
    // The version follows the model directly, even the word for an unknown model,
    // which then reads as it is spelt.
    if (answers.systemVersion >= 0)
        words.sysVer = StatusWord::figure(model.value_or(UnknownWord().text()) + VersionText(answers.systemVersion));
    else if (model)
        words.sysVer = StatusWord::figure(*model);
    // A licence of 0 shows as "0". Only a negative value keeps "Unknown".
    if (answers.licence >= 0)
        words.license = StatusWord::figure(QString::number(answers.licence));
    return words;
}

} // namespace velmar
