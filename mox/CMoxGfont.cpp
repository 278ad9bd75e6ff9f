#include "mox/CMoxGfont.h"

#include "platform/file.h"

#include <cstdint>
#include <cstring>
#include <new>

IMPLEMENT_DYNAMIC(CMoxGfont, CObject)

namespace {

// Codes whose characters JIS X 0208-1983 moved against JIS C 6226-1978: the
// 22 swapped pairs and the four traditional forms moved to row 84. A code
// equal to either member is looked up as the other.
constexpr std::uint16_t kExchange[26][2] = {
    {0x88B1, 0xE9CB}, {0x89A7, 0xE9F2}, {0x8A61, 0xE579}, {0x8A68, 0x9D98}, {0x8A96, 0xE27D},
    {0x8AC1, 0x9FF3}, {0x8AD0, 0xE67C}, {0x8C7A, 0xE8F2}, {0x8D7B, 0xE1E6}, {0x8EC7, 0xE541},
    {0x9078, 0xE8D5}, {0x9147, 0xE6CB}, {0x92D9, 0x9AE2}, {0x9376, 0xE1E8}, {0x938E, 0x9E8D},
    {0x9393, 0x9FB7}, {0x93F4, 0xE78E}, {0x9488, 0xE5A2}, {0x954F, 0x9E77}, {0x9699, 0x98D4},
    {0x96F7, 0xE54D}, {0x9855, 0xE2C4}, {0x8BC4, 0xEA9F}, {0x968A, 0xEAA0}, {0x9779, 0xEAA1},
    {0xE0F4, 0xEAA2},
};

}  // namespace

CMoxGfont::~CMoxGfont() { Free(); }

int CMoxGfont::Load(const char* indexPath, const char* pointPath, const char* penPath)
{
    Free();
    const char* paths[3] = {indexPath, pointPath, penPath};
    for (int kind = 0; kind < 3; ++kind)
        if (ReadFile(kind, paths[kind]) != 0) return kind + 1;
    return 0;
}

int CMoxGfont::ReadFile(int kind, const char* path)
{
    if (kind < 0 || kind > 2 || path == nullptr) return 1;
    const std::int64_t size = qor::file::size_of(path);
    if (size < 0) return 1;
    const std::int64_t unit = kind == 0 ? kIndexRecordSize : 1;
    if (size / unit == 0) return 2;
    std::string data;
    try {
        if (qor::file::read_all(path, data) != 0) return 3;
    } catch (const std::bad_alloc&) {
        return 4;
    }
    // The file may have changed between the two looks: what was read counts.
    if (static_cast<std::int64_t>(data.size()) / unit == 0) return 2;
    bool* loaded[3] = {&m_indexLoaded, &m_pointsLoaded, &m_penLoaded};
    std::string* buffers[3] = {&m_index, &m_points, &m_pen};
    *buffers[kind] = std::move(data);
    *loaded[kind] = true;
    return 0;
}

int CMoxGfont::GetGlyph(const char code[2], int& count, MoxGlyphPoint* points, int* penUp) const
{
    if (!IsLoaded()) return -1;
    const int room = count;
    count = 0;

    unsigned c = (static_cast<unsigned>(static_cast<unsigned char>(code[0])) << 8) |
                 static_cast<unsigned char>(code[1]);
    for (const auto& pair : kExchange) {
        if (c == pair[0]) {
            c = pair[1];
            break;
        }
        if (c == pair[1]) {
            c = pair[0];
            break;
        }
    }
    if (c == 0xFA56) c = 0x8166;
    else if (c == 0xFA57) c = 0x8168;

    const unsigned lead = c >> 8;
    const unsigned trail = c & 0xFF;
    int row;
    if (lead >= 0x81 && lead <= 0x9F) row = static_cast<int>(lead) - 0x81;
    else if (lead >= 0xE0 && lead <= 0xFC) row = static_cast<int>(lead) - 0xC1;
    else return -1;
    if (c == 0x8140) return -2;
    if (trail < 0x40 || trail > 0xFC) return -1;

    const std::size_t record = static_cast<std::size_t>(row) * kTrailCount + (trail - 0x40);
    if ((record + 1) * kIndexRecordSize > m_index.size()) return -1;
    T_mas_GfontIndx index;
    std::memcpy(&index, m_index.data() + record * kIndexRecordSize, sizeof index);
    const std::int64_t start = index.start;
    const std::int64_t n = index.count;
    if (start < 0 || n < 0) return -1;
    if (start + n > static_cast<std::int64_t>(m_points.size())) return -1;
    if (n > 0 && (start + n - 1) / 8 >= static_cast<std::int64_t>(m_pen.size())) return -1;
    if (room < 1) return 0;

    for (std::int64_t j = start; j < start + n; ++j) {
        T_mas_GfontData1 point;
        T_mas_GfontData2 pens;
        std::memcpy(&point, m_points.data() + j, sizeof point);
        std::memcpy(&pens, m_pen.data() + j / 8, sizeof pens);
        points[count] = {(point.point >> 4) - 8, point.point & 0x0F};
        penUp[count] = (pens.penBits >> (7 - j % 8)) & 1;
        if (count < room - 1) ++count;
    }
    return 0;
}

void CMoxGfont::Free()
{
    m_index.clear();
    m_index.shrink_to_fit();
    m_points.clear();
    m_points.shrink_to_fit();
    m_pen.clear();
    m_pen.shrink_to_fit();
    m_indexLoaded = m_pointsLoaded = m_penLoaded = false;
}
