// The records and fields that the fireproofing and painting passes read of
// one member kind: the input record, its two end levels per part, and the
// list reference. Shared by qor_taika_set and qor_tosou_set.
#pragma once

#include "inc/qor_inp.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_coat.h"

#include <string>
#include <utility>

namespace ntbcoat {

// Braces hold two parts in the record (the list reference follows them).
constexpr int kBraceParts = 2;

inline const T_kj_inpttspec* spec()
{
    return QorValidAt(kj_inpttspec, ntb_inp_entry(KJ_INPTTSPEC_MEMNO), 0);
}

// The brace array of a selector (0 floor, 1 wall) with its management entry.
inline std::pair<QorRecords<T_kj_inpbrace>*, int> braces(int brace)
{
    if (brace == 0) return {&kj_inpbraceY, KJ_INPBRACEY_MEMNO};
    if (brace == 1) return {&kj_inpbraceK, KJ_INPBRACEK_MEMNO};
    return {nullptr, -1};
}

template <std::size_t N>
std::string text_of(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

}  // namespace ntbcoat
