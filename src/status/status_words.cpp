#include "status/status_words.h"

#include "link/module_kinds.h"
#include "link/version_rules.h"
#include "status/display_steps.h"
#include "status/interface_model.h"

namespace velmar {

namespace {

const QString kNoAnswerWord = QStringLiteral("-");

QString classicStateWord(const ModuleStatus& status)
{
    switch (status.presence) {
    case Presence::NotAsked:
    case Presence::NoAnswer: return kUnknownWord;
    case Presence::NotFound: return QStringLiteral("Not found");
    case Presence::WrongKind: return QStringLiteral("Error");
    case Presence::There: break;
    }
    // The presence question tells only that a module is active; the track state
    // question adds whether it has a fault.
    if (!status.state)
        return QStringLiteral("Active");
    return *status.state == ModuleState::Active ? QStringLiteral("OK") : ModuleStateText(*status.state);
}

QString newerStateWord(const ModuleStatus& status)
{
    switch (status.presence) {
    case Presence::NotAsked:
    case Presence::NoAnswer: return kNoAnswerWord;
    case Presence::NotFound: return ModuleStateText(ModuleState::NotFound);
    case Presence::WrongKind: return QStringLiteral("Error");
    case Presence::There: break;
    }
    return ModuleStateText(status.state.value_or(ModuleState::Active));
}

} // namespace

QString ModuleStateWord(const ModuleStatus& status, StatusView view)
{
    return view == StatusView::Classic ? classicStateWord(status) : newerStateWord(status);
}

QString TrackKindWord(KvType kind, StatusView view)
{
    if (view == StatusView::Newer)
        return TrackKindName(kind);
    if (kind == kKvNone)
        return QStringLiteral("N.A.");
    const char* classicName = TrackKind(kind).classicName;
    return classicName ? QString::fromLatin1(classicName) : kUnknownWord;
}

QString TrackTypeBoxWord(const ModuleStatus& primary, StatusView view)
{
    if (view == StatusView::Newer && primary.presence != Presence::There)
        return kNoAnswerWord;
    return TrackKindWord(primary.kind, view);
}

QString ModuleVersionWord(const ModuleStatus& status)
{
    return status.presence == Presence::There ? ModuleVersionText(status.version) : kNoAnswerWord;
}

QString ToldVersion(const ModuleStatus& status)
{
    return status.presence == Presence::There && status.version > 0 ? VersionText(status.version) : QString();
}

QString DipSwitchWord(std::optional<bool> on)
{
    if (!on)
        return {};
    return *on ? QStringLiteral("On") : QStringLiteral("Off");
}

SystemWords SystemStatusWords(const OpeningAnswers& answers)
{
    SystemWords words{SystemStatusText(answers.systemStatus), kUnknownWord, kUnknownWord, kUnknownWord};
    if (answers.protocolVersion >= 0)
        words.protVer = VersionText(answers.protocolVersion);
    // The version follows the model directly, even the word for an unknown model.
    words.sysVer = SysVerModelText(answers.interfaceType).value_or(kUnknownWord);
    if (answers.systemVersion >= 0)
        words.sysVer += VersionText(answers.systemVersion);
    if (answers.licence >= 0)
        words.license = QString::number(answers.licence);
    return words;
}

} // namespace velmar
