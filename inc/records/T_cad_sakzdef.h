// T_cad_sakzdef: the 6400-byte drawing-definition block that the CAD file
// layer reads and writes whole (`cad_sakzdef`). Its contents belong to the
// drawing code.
#pragma once

#include <cstddef>
#include <cstdint>

struct T_cad_sakzdef {
    std::uint8_t rsv_0[6400];
};
static_assert(sizeof(T_cad_sakzdef) == 6400);
static_assert(offsetof(T_cad_sakzdef, rsv_0) == 0);
