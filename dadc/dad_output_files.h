// The output file set of the structure adjustment, in its fixed order.
#pragma once

inline constexpr int dad_output_files[29] = {116, 115, 133, 182, 141, 136, 113, 111, 158, 178,
                                             102, 103, 104, 202, 118, 120, 119, 135, 108, 134,
                                             117, 110, 101, 137, 176, 105, 106, 107, 212};
