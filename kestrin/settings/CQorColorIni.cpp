#include "kestrin/settings/CQorColorIni.h"

#include "mox/MoxFileUtil.h"

#include <cstdio>

void CQorColorIni::ReadPalette(std::vector<int>& palette, int& last) const
{
    palette.reserve(static_cast<std::size_t>(m_nColorCount));
    for (int i = 0; i < m_nColorCount; ++i) {
        char key[32];
        std::snprintf(key, sizeof key, "Col_%02d", i);
        GetColor(key, last);
        palette.push_back(last);
    }
}

int CQorColorIni::Load(std::string_view folder, std::string_view fileName)
{
    m_nColorCount = 0;
    m_whiteColors.clear();
    m_blackColors.clear();
    SetFile(MoxPathAppend(folder, fileName));

    if (!ReadSection("Common")) return 1;
    int count = 0;
    if (!GetInt("ColorCount", count) || count < 0 || count > kMaxColors) return 2;
    m_nColorCount = count;

    int last = 0;
    if (!ReadSection("BkWhite")) return 3;
    ReadPalette(m_whiteColors, last);
    if (!ReadSection("BkBlack")) return 4;
    ReadPalette(m_blackColors, last);
    return 0;
}

int CQorColorIni::GetColors(int background, std::vector<int>& colors) const
{
    colors = background == 0 ? m_whiteColors : m_blackColors;
    return static_cast<int>(colors.size());
}
