#include "status_scripts.h"

#include "scripted_port.h"

#include <map>

const Frames kClassicStatusFrames{{1, 2},    {1, 10},   {1, 3, 31}, {1, 3, 1}, {1, 3, 127}, {1, 3, 0},
                                  {1, 3, 2}, {1, 3, 4}, {1, 3, 3},  {1, 3, 6}, {}};

const std::vector<Bytes> kClassicStatusReplies{
    {1, 2, 25, 0},       {1, 10, 1, 8, 9},    {1, 3, 31, 0},       {1, 3, 16, 87}, {}, {1, 3, 5},
    {1, 3, 33, 2, 0, 0}, {1, 3, 64, 2, 0, 0}, {1, 3, 48, 2, 0, 0}, {1, 3, 98, 1},  {}};

Frames QueueNewerStatusReplies(ScriptedPort& port)
{
    port.queueReply(ReplyFrame({1, 2, 25, 1}));
    port.queueReply(ReplyFrame({1, 10, 2, 0, 0})); // Wb-L, system version 0
    port.queueReply(ReplyFrame({1, 3, 31, 5}));
    const std::map<int, Bytes> modules{
        {32, {1, 11, 32, 9, 25, 2}},  // KvAx ...
        {0, {1, 11, 0, 8, 25, 2}},    // ... whose secondary part reports type 0
        {33, {1, 11, 34, 8, 25, 2}},  // the answer of another module
        {34, {1, 11, 34, 8, 0, 0}},   // Kv-E without a version
        {35, {1, 11, 35, 1, 25, 1}},  // KvAx type bits but not present
        {36, {1, 11, 36, 41, 25, 1}}, // KvAx in Fault ...
        {4, {1, 11, 4, 25, 25, 3}},   // ... whose secondary part is idle
        {38, {1, 11, 38, 14, 8, 9}},  // unknown type
        {64, {1, 11, 64, 40, 16, 3}}, // Hold
        {65, {1, 11, 65, 24, 0, 0}},  // idle, no version
        {66, {1, 11, 64, 8, 16, 3}},  // wrong selector
        {96, {1, 11, 96, 40, 8, 8}},  // a Gy module has no fault bit
        {97, {1, 11, 97, 56, 8, 8}},
    };
    std::vector<int> selectors;
    for (int i = 0; i < 16; ++i) {
        selectors.push_back(32 + i);
        if (i == 0 || i == 4)
            selectors.push_back(i);
    }
    for (int s = 64; s < 72; ++s)
        selectors.push_back(s);
    for (int s = 96; s < 112; ++s)
        selectors.push_back(s);
    Frames frames{{1, 2}, {1, 10}, {1, 3, 31}};
    for (int s : selectors) {
        const auto found = modules.find(s);
        port.queueReply(
            ReplyFrame(found != modules.end() ? found->second : Bytes{1, 11, static_cast<std::uint8_t>(s), 0, 0, 0}));
        frames.push_back({1, 11, static_cast<std::uint8_t>(s)});
    }
    port.queueReply(ReplyFrame({})); // the empty frame that ends the query
    frames.push_back({});
    return frames;
}
