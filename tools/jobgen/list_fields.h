// Values of the list entries the generator writes that their record headers
// do not name: the joint list's entry name (file 128) and the list kinds the
// sample jobs use.
#pragma once

#include "platform/cp932.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace jobgen {

constexpr std::size_t kJointListName = 0;  // joint list: entry name
constexpr std::size_t kJointNameWidth = 12;

// Beam-list kind with one section over the whole length.
constexpr std::int16_t kBeamListOneSection = 3;
// Brace-list kind of a brace of one member.
constexpr std::int16_t kBraceListOneMember = 1;

// Writes a text into the fixed field of W bytes at Off, cut on a character
// boundary, zero-filled.
template <std::size_t Off, std::size_t W, class R>
void list_text(R& r, std::string_view s)
{
    static_assert(Off + W <= sizeof(R), "field lies outside the record");
    qor::cp932::copy_to_field(reinterpret_cast<char*>(&r) + Off, W, s);
}

}  // namespace jobgen
