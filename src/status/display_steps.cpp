#include "status/display_steps.h"

#include "link/version_rules.h"
#include "status/interface_model.h"
#include "status/opening_exchanges.h"
#include "status/status_fields.h"
#include "status/status_hooks.h"

#include <array>

namespace velmar {

QString SystemStatusText(int systemStatus)
{
    static const std::array<QString, 4> texts{QStringLiteral("OK"), QStringLiteral("Hold"), QStringLiteral("Fault"),
                                              QStringLiteral("Fault+Hold")};
    return texts.at(static_cast<std::size_t>(systemStatus) % texts.size());
}

void ShowSystemFields(SystemFields& fields, const OpeningAnswers& answers, const StatusHooks& hooks)
{
    fields.system = SystemStatusText(answers.systemStatus);

    if (answers.protocolVersion >= 0)
        fields.protVer = VersionText(answers.protocolVersion);

    hooks.showWbType(WbTypeCaption(answers.interfaceType));
    if (const auto model = SysVerModelText(answers.interfaceType))
        fields.sysVer = *model;
    hooks.showWbFrames(WbFramesFor(answers.interfaceType, answers.systemVersion));

    if (answers.systemVersion >= 0)
        fields.sysVer += VersionText(answers.systemVersion);

    if (answers.licence >= 0)
        fields.license = QString::number(answers.licence);
}

} // namespace velmar
