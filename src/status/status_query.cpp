#include "status/status_query.h"

namespace velmar {

StatusQuery::StatusQuery(Link& link, ModuleRegistry& registry, StatusHooks hooks, QWidget* windowOwner)
    : link_(link), registry_(registry), hooks_(std::move(hooks)), windowOwner_(windowOwner)
{
}

StatusQuery::~StatusQuery() = default;

void StatusQuery::cmdStatus_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers) {}

void StatusQuery::closeWindows() {}

} // namespace velmar
