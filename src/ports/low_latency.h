#pragma once

#include <QString>

namespace velmar {

// What the serial driver said when an open port asked it to hand over received bytes
// at once. USB adapters otherwise hold a short reply back until their latency timer
// runs out (16 ms on many), which costs more than the reply's time on the wire.
enum class LowLatency { NotAsked, On, NotOffered };

// Asks the driver of the open device `descriptor` for low latency; true when it took.
// Built-in ports and pseudo-terminals do not offer it; nothing else changes then.
bool RequestLowLatency(int descriptor);

// "port 1: low latency on", for the record of the log.
QString LowLatencyNote(int number, LowLatency state);

} // namespace velmar
