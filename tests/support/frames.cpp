/*
 * Drops the header and the check byte and clears bit 7 of each byte in between.
 */
#include "frames.h"

Bytes DataValuesOf(const Bytes& frame)
{
    Bytes values;
    for (std::size_t k = 1; k + 1 < frame.size(); ++k)
        values.push_back(frame[k] & 127);
    return values;
}
