#include "status/status_query.h"

#include "link/link.h"
#include "link/open_port_check.h"
#include "status/classic_query.h"
#include "status/classic_status_window.h"
#include "status/newer_query.h"
#include "status/newer_status_window.h"
#include "status/opening_exchanges.h"

namespace velmar {

std::optional<StatusResult> RunStatusQuery(Link& link, ModuleRegistry& registry, const StatusHooks& hooks,
                                           bool classicFlag, StatusAsking& asking)
{
    auto sequence = link.beginSequence();
    const auto answers = RunOpeningExchanges(link, asking.retries);
    if (!answers)
        return std::nullopt;
    if (ClassicViewChosen(classicFlag, answers->protocolVersion))
        return RunClassicQuery(link, registry, hooks, *answers, asking);
    return RunNewerQuery(link, registry, hooks, *answers, asking);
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
    const auto result = run_(ClassicFlag(button, modifiers), once);
    if (!result)
        return;
    if (result->view == StatusView::Classic)
        showWindow(dlgVelmarStatus_, *result);
    else
        showWindow(dlgVelmarStatusAx_, *result);
}

template <typename Window>
void StatusQuery::showWindow(QPointer<Window>& window, const StatusResult& result)
{
    if (!window) {
        window = new Window(windowOwner_);
        if (windowMade_)
            windowMade_(*window);
    }
    window->fill(result);
    window->show();
    window->raise();
    window->activateWindow();
}

ClassicStatusWindow* StatusQuery::classicWindow() const
{
    return dlgVelmarStatus_;
}

NewerStatusWindow* StatusQuery::newerWindow() const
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
