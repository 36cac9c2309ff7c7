/*
 * Runs the status query from the Status button and shows its result in the window that matches the
 * result's view. Each window is made on first use and then reused while it stays open. The windows
 * are held as QPointers, so a window that was closed, and therefore deleted, reads as null. It is
 * then made anew, and windowMade_ is told.
 */
#include "status/windows/status_windows.h"

#include "link/open_port_check.h"
#include "status/windows/classic_status_window.h"
#include "status/windows/newer_status_window.h"

namespace velmar {

StatusWindows::StatusWindows(Link& link, Run run, QWidget* windowOwner)
    : link_(link), run_(std::move(run)), windowOwner_(windowOwner)
{}

StatusWindows::~StatusWindows() = default;

void StatusWindows::cmdStatus_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // Without an open port no query runs and no window changes.
    if (!RequireOpenPort(link_))
        return;
    // "Status" asks every question once and shows what came.
    StatusAsking once;
    // ClassicFlag derives the classic/newer choice from the button and modifiers. An empty result
    // leaves both windows as they are.
    const auto result = run_(ClassicFlag(button, modifiers), once);
    if (!result)
        return;
    if (result->view == StatusView::Classic)
        showWindow(dlgVelmarStatus_, *result);
    else
        showWindow(dlgVelmarStatusAx_, *result);
}

template <typename Window>
void StatusWindows::showWindow(QPointer<Window>& window, const StatusResult& result)
{
    if (!window) {
        window = new Window(windowOwner_);
        // windowMade_ is called only for a newly made window, before its first fill.
        if (windowMade_)
            windowMade_(*window);
    }
    window->fill(result);
    window->show();
    window->raise();
    window->activateWindow();
}

ClassicStatusWindow* StatusWindows::classicWindow() const
{
    return dlgVelmarStatus_;
}

NewerStatusWindow* StatusWindows::newerWindow() const
{
    return dlgVelmarStatusAx_;
}

void StatusWindows::closeWindows()
{
    // Each window is deleted on close, and its QPointer then turns null.
    if (dlgVelmarStatusAx_)
        dlgVelmarStatusAx_->close();
    if (dlgVelmarStatus_)
        dlgVelmarStatus_->close();
}

} // namespace velmar
