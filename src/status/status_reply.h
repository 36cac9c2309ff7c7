#pragma once

#include "link/frame.h"

#include <initializer_list>

namespace velmar {

// Number of data values the reply in `reply` carries (the low three bits of its header).
inline int ReplyLength(const ReplyBytes& reply)
{
    return reply[0] % 8;
}

// True when the reply carries exactly `length` data values and its first values are
// `leading`, in order. A status reply is trusted only when it repeats its request.
bool ReplyIs(const ReplyBytes& reply, int length, std::initializer_list<int> leading);

} // namespace velmar
