#pragma once

#include "status/status_asking.h"
#include "status/status_result.h"

#include <QPointer>
#include <Qt>

#include <functional>
#include <optional>

class QWidget;

namespace velmar {

class ClassicStatusWindow;
class NewerStatusWindow;
class Link;

// "Status": reads the state of the whole system through `run` (the session's query,
// which fills the module registry and keeps what it found) and shows the classic or
// the newer status window.
class StatusWindows {
public:
    using Run = std::function<std::optional<StatusResult>(bool classicView, StatusAsking& asking)>;

    StatusWindows(Link& link, Run run, QWidget* windowOwner);
    ~StatusWindows();

    void cmdStatus_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    // Told of each status window as it is made, before it is first shown.
    void setWindowMade(std::function<void(QWidget&)> made) { windowMade_ = std::move(made); }
    // Closes the newer, then the classic status window, as the main window does on closing.
    void closeWindows();

    // The status windows while they exist (a window the user closed is gone).
    ClassicStatusWindow* classicWindow() const;
    NewerStatusWindow* newerWindow() const;

private:
    template <typename Window>
    void showWindow(QPointer<Window>& window, const StatusResult& result);

    Link& link_;
    Run run_;
    QWidget* windowOwner_;
    std::function<void(QWidget&)> windowMade_;
    // Each window deletes itself when the user closes it; the next query makes it afresh.
    QPointer<ClassicStatusWindow> dlgVelmarStatus_;
    QPointer<NewerStatusWindow> dlgVelmarStatusAx_;
};

} // namespace velmar
