/*
 * Display helpers that both status views share: turning a reply's status bits into text, and
 * handing the interface model and its panel set to the hooks.
 */
#include "status/display_steps.h"

#include "link/module_kinds.h"
#include "link/module_state.h"
#include "status/opening_exchanges.h"
#include "status/status_hooks.h"

namespace velmar {

QString SystemStatusText(int systemStatus)
{
    // Any int is cast unchecked to SystemState.
    return SystemStateText(static_cast<SystemState>(systemStatus));
}

void ShowInterfaceModel(const OpeningAnswers& answers, const StatusHooks& hooks)
{
    hooks.showWbType(answers.interfaceType);
    hooks.showWbFrames(WbFramesFor(answers.interfaceType, answers.systemVersion));
}

} // namespace velmar
