/*
 * Turns on the Linux serial driver's low-latency flag with the TIOCGSERIAL and TIOCSSERIAL ioctls,
 * and words the resulting state for the log.
 */
#include "ports/low_latency.h"

#include <linux/serial.h>
#include <sys/ioctl.h>

namespace velmar {

bool RequestLowLatency(int descriptor)
{
    serial_struct settings{};
    if (::ioctl(descriptor, TIOCGSERIAL, &settings) < 0)
        return false;
    // The flag is written only when it is clear, so a port already in low latency costs a single
    // read.
    if ((settings.flags & ASYNC_LOW_LATENCY) == 0) {
        settings.flags |= ASYNC_LOW_LATENCY;
        if (::ioctl(descriptor, TIOCSSERIAL, &settings) < 0)
            return false;
        // A driver may accept the call and keep its own timing: believe what it reports.
        if (::ioctl(descriptor, TIOCGSERIAL, &settings) < 0)
            return false;
    }
    return (settings.flags & ASYNC_LOW_LATENCY) != 0;
}

QString LowLatencyNote(int number, LowLatency state)
{
    switch (state) {
    case LowLatency::On: return QStringLiteral("port %1: low latency on").arg(number);
    case LowLatency::NotOffered: return QStringLiteral("port %1: low latency not offered by this device").arg(number);
    case LowLatency::NotAsked: break;
    }
    // NotAsked, and any value outside the enum's named cases, ends up with this text.
    return QStringLiteral("port %1: low latency not asked for").arg(number);
}

} // namespace velmar
