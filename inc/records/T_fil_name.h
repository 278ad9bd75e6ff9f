// T_fil_name: one record of the file-name table file_name.dat (640 records of
// 20 bytes in the master folder): the name of job data file n with its
// extension, NUL-terminated when shorter than 20 bytes, cp932.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

struct T_fil_name {
    char fname[20];

    // The name, bounded by its 20 bytes even when no NUL ends it.
    std::string_view name() const { return {fname, ::strnlen(fname, sizeof fname)}; }
};
static_assert(sizeof(T_fil_name) == 20);
static_assert(offsetof(T_fil_name, fname) == 0);
