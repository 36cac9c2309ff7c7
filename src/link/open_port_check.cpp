/*
 * Checks that the link's port is open before an action talks to the system. When it is not, the
 * user gets an exclamation message and the check returns false.
 */
#include "link/open_port_check.h"

#include "basics/message_boxes.h"
#include "link/link.h"
#include "ports/serial_port.h"

#include <QCoreApplication>

namespace velmar {

bool RequireOpenPort(Link& link)
{
    if (link.port().isOpen())
        return true;
    link.messages().show(QCoreApplication::translate("velmar::OpenPortCheck", "Selecteer communicatie poort"),
                         MessageIcon::Exclamation);
    return false;
}

} // namespace velmar
