#include "status/status_query.h"

#include "link/link.h"
#include "link/open_port_check.h"
#include "status/classic_query.h"
#include "status/dlg_velmar_status.h"
#include "status/dlg_velmar_status_ax.h"
#include "status/newer_query.h"
#include "status/opening_exchanges.h"

namespace velmar {

std::optional<StatusFindings> RunStatusQuery(Link& link, ModuleRegistry& registry, const StatusHooks& hooks,
                                             bool classicFlag, StatusAsking& asking)
{
    auto sequence = link.beginSequence();
    const auto answers = RunOpeningExchanges(link, asking.retries);
    if (!answers)
        return std::nullopt;
    if (ClassicViewChosen(classicFlag, answers->protocolVersion))
        return StatusFindings{*answers, RunClassicQuery(link, registry, hooks, *answers, asking)};
    return StatusFindings{*answers, RunNewerQuery(link, registry, hooks, *answers, asking)};
}

StatusQuery::StatusQuery(Link& link, Run run, QWidget* windowOwner)
    : link_(link), run_(std::move(run)), windowOwner_(windowOwner)
{}

StatusQuery::~StatusQuery() = default;

void StatusQuery::cmdStatus_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (!RequireOpenPort(link_))
        return;
    // "Status" asks every question once and shows what came.
    StatusAsking once;
    const auto findings = run_(ClassicFlag(button, modifiers), once);
    if (!findings)
        return;
    if (const auto* classic = std::get_if<ClassicStatusFields>(&findings->fields))
        showWindow(dlgVelmarStatus_, *classic);
    else
        showWindow(dlgVelmarStatusAx_, std::get<NewerStatusFields>(findings->fields));
}

template <typename Window, typename Fields>
void StatusQuery::showWindow(QPointer<Window>& window, const Fields& fields)
{
    if (!window) {
        window = new Window(windowOwner_);
        if (windowMade_)
            windowMade_(*window);
    }
    window->fill(fields);
    window->show();
    window->raise();
    window->activateWindow();
}

DlgVelmarStatus* StatusQuery::classicWindow() const
{
    return dlgVelmarStatus_;
}

DlgVelmarStatusAx* StatusQuery::newerWindow() const
{
    return dlgVelmarStatusAx_;
}

void StatusQuery::closeWindows()
{
    if (dlgVelmarStatusAx_)
        dlgVelmarStatusAx_->close();
    if (dlgVelmarStatus_)
        dlgVelmarStatus_->close();
}

} // namespace velmar
