#include "status/display_steps.h"

#include "link/module_state.h"
#include "link/version_rules.h"
#include "status/interface_model.h"
#include "status/opening_exchanges.h"
#include "status/status_fields.h"
#include "status/status_hooks.h"

namespace velmar {

QString SystemStatusText(int systemStatus)
{
    return SystemStateText(static_cast<SystemState>(systemStatus));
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
