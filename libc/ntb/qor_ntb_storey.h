// The valid storey records and their names, shared by the storey lookups.
// Internal to libc/ntb.
#pragma once

#include "libc/ntb/qor_ntb.h"

#include <cstring>
#include <span>
#include <string_view>

namespace ntbstorey {

inline std::span<T_kj_kihtouri> all() { return QorValid(kj_kihtouriz, ntb_inp_entry(KJ_KIHTOURIZ_MEMNO)); }
inline std::string_view name(const T_kj_kihtouri& s) { return {s.tname, strnlen(s.tname, sizeof s.tname)}; }
inline bool usable(const T_kj_kihtouri& s) { return s.tname[0] != '*' && s.kaiskip() == 0; }

}  // namespace ntbstorey
