#pragma once

#include "frames.h"

class ScriptedPort;

// Whole status queries as a far end answers them, for the tests of what the query finds
// and of what the status windows show of it.

// The classic questions, in order, ending with the empty frame after the power modules.
extern const Frames kClassicStatusFrames;
// Replies to kClassicStatusFrames, in order: protocol 3.10, a Wb-E 1.01 A with licence
// 0, a capacity of 87, DIP value 5, track modules at 0 and 5 (5 a Nebo-r in Fault),
// accessory power modules at 1 and 4.
extern const std::vector<Bytes> kClassicStatusReplies;

// Queues the replies of a newer query on `port` (a Wb-L at system version 0 whose
// modules answer in every way a reply can go wrong) and returns the frames the query
// writes.
Frames QueueNewerStatusReplies(ScriptedPort& port);
