// qor_MoyaShapeTest: the section groups a purlin or girt may be made of.
#include "libc/ntb/qor_ntb_standard.h"

#include <cstdio>

bool qor_MoyaShapeTest(int flag, int group, char* text, std::size_t size)
{
    if (flag == 0 || flag == 1) {
        switch (group) {
        case 5: case 7: case 10: case 11: case 12: case 13: case 42: case 43: return true;
        default: break;
        }
    }
    if (text && size > 0) std::snprintf(text, size, "%s", "軽量リップ溝型、溝形鋼、軽量溝形鋼、角型鋼管");
    return false;
}
