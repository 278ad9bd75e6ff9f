// Shared pieces of the foundation, wall and slab helpers: record counts and
// the polygon booleans with their loops gathered into vectors.
#include "libc/ntb/qor_ntb_kiso.h"

#include "geometry/zx_combine.h"

#include <algorithm>

namespace {
// Room in points for the result loops of one boolean: far above what the
// polygon routines give for foundation outlines, so a result is never cut.
constexpr int kBooleanPoints = 4000;
}  // namespace

int ntb_kiso_count(const QorArrayBase& array, int memno)
{
    const T_fil_kanriL* entry = ntb_inp_entry(memno);
    if (!entry) return 0;
    const long long yuk = entry->yuk;
    return static_cast<int>(QorValidCount(array, yuk));
}

const T_kj_KisoGlist* ntb_kiso_beam_list(const T_kj_Kisoh& k)
{
    if (k.nType == 1) return ntb_KisoGlist(k.nListp);
    if (k.nType == 3) return ntb_KisoNlist(k.nListp);
    return nullptr;
}

int ntb_kiso_boolean(int mode, int na, const ZxPoint2d* a, int nb, const ZxPoint2d* b, int max_loops, double tol,
                     int max_pieces, NtbLoops& out)
{
    out.clear();
    std::vector<int> starts(static_cast<std::size_t>(std::max(max_loops, 1)));
    std::vector<int> counts(starts.size());
    std::vector<ZxPoint2d> pts(kBooleanPoints);
    int loops = max_loops;
    int status = 0;
    zxc501(mode, na, a, nb, b, &loops, starts.data(), counts.data(), pts.data(), kBooleanPoints, tol, max_pieces,
           &status);
    for (int i = 0; i < loops && i < max_loops; ++i) {
        const auto s = static_cast<std::size_t>(starts[static_cast<std::size_t>(i)]);
        const auto c = static_cast<std::size_t>(counts[static_cast<std::size_t>(i)]);
        out.emplace_back(pts.begin() + static_cast<long>(s), pts.begin() + static_cast<long>(s + c));
    }
    return status;
}

int ntb_kiso_diff(int na, const ZxPoint2d* a, int nb, const ZxPoint2d* b, int max_loops, double tol, NtbLoops& out)
{
    out.clear();
    std::vector<int> starts(static_cast<std::size_t>(std::max(max_loops, 1)));
    std::vector<int> counts(starts.size());
    std::vector<ZxPoint2d> pts(kZxDifferenceMaxPoints);
    int loops = max_loops;
    int status = 0;
    zx_polygon_difference2d(na, a, nb, b, &loops, starts.data(), counts.data(), pts.data(), kZxDifferenceMaxPoints,
                            tol, kZxDifferenceMaxPieces, &status);
    for (int i = 0; i < loops && i < max_loops; ++i) {
        const auto s = static_cast<std::size_t>(starts[static_cast<std::size_t>(i)]);
        const auto c = static_cast<std::size_t>(counts[static_cast<std::size_t>(i)]);
        out.emplace_back(pts.begin() + static_cast<long>(s), pts.begin() + static_cast<long>(s + c));
    }
    return status;
}
