// Fields of the list entries (files 125 to 128) that the generator fills and
// that the record headers do not name yet: their byte offsets and widths, as
// the list editors and the structure adjustment read them. Written through
// the checked accessors of inc/records/record_access.h.
#pragma once

#include "inc/records/record_access.h"
#include "platform/cp932.h"

#include <cstddef>
#include <string_view>

namespace jobgen {

constexpr std::size_t kListFloorFrom = 0;        // column and beam lists: storey name where the entry starts
constexpr std::size_t kListFloorTo = 5;          // storey name where it stops
constexpr std::size_t kListFloorWidth = 5;
constexpr std::size_t kBeamListName = 10;        // beam list: entry name
constexpr std::size_t kColumnListName = 416;     // column list: entry name
constexpr std::size_t kListNameWidth = 11;
constexpr std::size_t kColumnListSizes = 20;     // column list: four sizes of section 1 (int16, tenths)
constexpr std::size_t kColumnListBaseName = 280; // column list: column-base name of a main column (end 1)
constexpr std::size_t kBaseListName = 166;       // column-base list: entry name
constexpr std::size_t kJointListName = 0;        // joint list: entry name
constexpr std::size_t kJointNameWidth = 12;

// Beam-list kind with one section over the whole length.
constexpr std::int16_t kBeamListOneSection = 3;
// Brace-list type of a brace of one member.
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
