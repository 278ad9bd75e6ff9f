// CMoxMasterListItem: one entry of the choice lists that the master managers
// build for the grids (sizes of a steel kind, standards of a material).
#pragma once

#include <cstdint>
#include <string>

struct CMoxMasterListItem {
    std::int32_t code = 0;          // the entry's code (a size's first value, a standard number)
    std::string name;               // the text shown in the list
    std::int16_t sizes[6] = {};     // size values, 0 for columns the list does not keep
    std::int16_t code2 = 0;         // equal to the code
    std::string rowText;            // the row's text, at most 255 characters
    std::int16_t spare = 0;         // left 0
};
