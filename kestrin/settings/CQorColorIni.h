// The pen palettes of the drawing views from "QorColor.ini": one for a white
// background and one for any other. Every colour number of the display
// settings is an index into the palette of the current background.
//
// [Common] ColorCount gives the count; [BkWhite] and [BkBlack] hold the keys
// "Col_%02d" from 0 to count - 1 as "r/g/b". A missing key repeats the colour
// read before it (black for the very first), so each palette holds exactly
// count colours.
#pragma once

#include "mox/CMoxProfileIni.h"

#include <string_view>
#include <vector>

class CQorColorIni : public CMoxProfileIni {
public:
    // The most colours a palette may hold; a larger or negative count is refused.
    static constexpr int kMaxColors = 65536;

    // 0; 1 [Common] missing (also for a missing file), 2 ColorCount missing or
    // outside 0 to kMaxColors, 3 [BkWhite] missing, 4 [BkBlack] missing.
    int Load(std::string_view folder, std::string_view fileName);
    // Replaces `colors` with the palette of a background (0 white, else black)
    // and returns its size.
    int GetColors(int background, std::vector<int>& colors) const;

    int m_nColorCount = 0;
    std::vector<int> m_whiteColors;
    std::vector<int> m_blackColors;

private:
    // Appends the count's colours of the section read last; `last` carries the
    // colour read before.
    void ReadPalette(std::vector<int>& palette, int& last) const;
};
