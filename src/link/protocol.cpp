/*
 * Checks a reply's shape: first the length from its header, then its leading values in order from
 * index 1 on.
 */
#include "link/protocol.h"

namespace velmar {

bool ReplyIs(const ReplyBytes& reply, int length, std::initializer_list<int> leading)
{
    if (ReplyLength(reply) != length)
        return false;
    std::size_t k = 1;
    for (const int value : leading) {
        if (k >= reply.size() || reply[k] != value)
            return false;
        ++k;
    }
    return true;
}

} // namespace velmar
