#pragma once

namespace velmar {

class Link;
class ModuleCommandDispatcher;
class ModuleRegistry;

// What every page works with; the session with the system (`SystemSession`) owns all of it.
struct PageContext {
    Link& link;
    ModuleCommandDispatcher& dispatcher;
    ModuleRegistry& registry;
};

} // namespace velmar
