// Values of the list entries the generator writes: the width of a joint-list
// entry's name and the list kinds the sample jobs use.
#pragma once

#include "platform/cp932.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace jobgen {

constexpr std::size_t kJointNameWidth = 12;  // joint list: text bytes of the entry name

// Beam-list kind with one section over the whole length.
constexpr std::int16_t kBeamListOneSection = 3;
// Brace-list kind of a brace of one member.
constexpr std::int16_t kBraceListOneMember = 1;

}  // namespace jobgen
