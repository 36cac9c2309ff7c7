#pragma once

#include <QMetaType>

#include <cstdint>
#include <vector>

// The bytes of one frame, or its data values, and a run of frames, as tests compare them.
using Bytes = std::vector<std::uint8_t>;
using Frames = std::vector<Bytes>;
Q_DECLARE_METATYPE(Bytes)
Q_DECLARE_METATYPE(Frames)

// The data values of a frame as the tool writes it: between header and check byte,
// bit 7 cleared.
Bytes DataValuesOf(const Bytes& frame);
