#include "status/status_query.h"

#include "link/link.h"
#include "link/open_port_check.h"
#include "status/classic_query.h"
#include "status/dlg_velmar_status.h"
#include "status/dlg_velmar_status_ax.h"
#include "status/newer_query.h"
#include "status/opening_exchanges.h"
#include "status/status_asking.h"

namespace velmar {

StatusQuery::StatusQuery(Link& link, ModuleRegistry& registry, StatusHooks hooks, QWidget* windowOwner)
    : link_(link), registry_(registry), hooks_(std::move(hooks)), windowOwner_(windowOwner)
{
}

StatusQuery::~StatusQuery() = default;

void StatusQuery::cmdStatus_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (!RequireOpenPort(link_))
        return;
    auto sequence = link_.beginSequence();
    // "Status" asks every question once and shows what came.
    StatusAsking once;
    const auto answers = RunOpeningExchanges(link_, once.retries);
    if (!answers)
        return;
    if (ClassicViewChosen(ClassicFlag(button, modifiers), answers->protocolVersion))
        showWindow(dlgVelmarStatus_, RunClassicQuery(link_, registry_, hooks_, *answers, once));
    else
        showWindow(dlgVelmarStatusAx_, RunNewerQuery(link_, registry_, hooks_, *answers, once));
}

template <typename Window, typename Fields>
void StatusQuery::showWindow(QPointer<Window>& window, const Fields& fields)
{
    if (!window)
        window = new Window(windowOwner_);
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
