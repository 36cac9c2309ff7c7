#include "link/open_port_check.h"

#include "link/link.h"
#include "link/serial_port.h"
#include "widgets/message_boxes.h"

namespace velmar {

bool RequireOpenPort(Link& link)
{
    if (link.port().isOpen())
        return true;
    link.messages().show(QStringLiteral("Selecteer communicatie poort"), MessageIcon::Exclamation);
    return false;
}

} // namespace velmar
