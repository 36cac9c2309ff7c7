#pragma once

namespace velmar {

class Link;

// Every user action that talks to the system starts here: with no port open it shows
// "Selecteer communicatie poort" and the action sends nothing.
bool RequireOpenPort(Link& link);

} // namespace velmar
