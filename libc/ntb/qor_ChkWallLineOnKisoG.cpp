// qor_ChkWallLineOnKisoG: whether a low wall's centre line lies on a
// foundation beam or strip footing.
#include "libc/ntb/qor_ntb_kiso.h"

#include "geometry/zx_clip.h"

namespace {
constexpr double kTol = 0.1;
constexpr int kPieces = 3;
}  // namespace

int qor_ChkWallLineOnKisoG(int nWall, int nKiso)
{
    const T_kj_inpwall* w = ntb_inpwall(nWall);
    if (!w) return 1;
    std::vector<ZxPoint2d> pts(static_cast<std::size_t>(qor_GetKisoRyoikiTan_callocSize(-1)));
    int n = -1;
    qor_getKisoNGMotoArea(0, nKiso, pts.data(), &n);
    if (n == -1) return 1;
    int orient = kZxOrientCw;
    int count = kPieces;
    ZxSeg2d pieces[kPieces];
    int codes[kPieces];
    int status = 0;
    zxc402(1, n, pts.data(), w->dCntz[0][0], w->dCntz[0][1], w->dCntz[1][0], w->dCntz[1][1], kTol, &orient, &count,
           pieces, codes, &status);
    if (status != 0 || count <= 0) return 1;
    for (int i = 0; i < count; ++i) {
        if (codes[i] != kZxPieceLeft) return 0;
    }
    return 1;
}
