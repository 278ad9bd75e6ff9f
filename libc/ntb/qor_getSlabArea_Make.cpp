// qor_getSlabArea_Make: the slab loops of every floor record and part, kept
// in the slab stores until they are freed.
#include "libc/ntb/qor_ntb_kiso.h"

#include "platform/reset.h"

std::vector<SlabBunData> gm_SlabBunData;
std::vector<SlabBunData_One> gm_SlabBunData_One;
std::vector<SlabKiriData_One> gm_SlabKiriData_One;
std::vector<ZxPoint2d> gm_SlabAreaTan;
std::vector<ZxPoint2d> gm_SlabKiriAreaTan;

namespace {
const bool g_registered = qor::register_reset([] {
    gm_SlabBunData.clear();
    gm_SlabBunData_One.clear();
    gm_SlabKiriData_One.clear();
    std::vector<ZxPoint2d>().swap(gm_SlabAreaTan);
    std::vector<ZxPoint2d>().swap(gm_SlabKiriAreaTan);
});
}  // namespace

void qor_getSlabArea_Make(int errflag)
{
    gm_SlabBunData.clear();
    gm_SlabBunData_One.clear();
    gm_SlabKiriData_One.clear();
    gm_SlabAreaTan.clear();
    gm_SlabKiriAreaTan.clear();

    const int cap = qor_GetKisoRyoikiTan_callocSize(-1);
    const int nk = ntb_kiso_count(kj_Kisoh, KJ_KISOH_MEMNO);
    const int nw = ntb_kiso_count(kj_inpwall, KJ_INPWALL_MEMNO);
    const int nm = ntb_kiso_count(kj_inpKMasi, KJ_INPKMASI_MEMNO);
    const int ny = ntb_kiso_count(kj_inpyuka, KJ_INPYUKA_MEMNO);
    const int nkiri = nk + nw + 8 * nm + 1;
    const auto ucap = static_cast<std::size_t>(cap);
    std::vector<ZxPoint2d> loops(static_cast<std::size_t>(kSlabLoopMax) * ucap);
    std::vector<int> counts(kSlabLoopMax);
    std::vector<double[4]> rect(kSlabLoopMax);
    std::vector<ZxPoint2d> kiri(static_cast<std::size_t>(nkiri) * ucap);
    std::vector<int> kiri_counts(static_cast<std::size_t>(nkiri));

    for (int f = 0; f < ny; ++f) {
        const T_kj_inpyuka& y = kj_inpyuka[static_cast<std::size_t>(f)];
        SlabBunData d;
        for (int part = 0; part < 2; ++part) {
            const int listp = part == 0 ? y.slablistp : y.slablistp2();
            if (listp == -1 || (y.fdflg != 2 && y.fdflg != 3)) continue;
            int nLoop = 0, nKiri = nkiri;
            const QorSlabLoops out{&nLoop, counts.data(), loops.data(), rect.data(), &nKiri, kiri_counts.data(),
                                   kiri.data()};
            if (qor_getSlabArea(f, part, errflag, 1, out) == -1) continue;
            for (int i = 0; i < nLoop; ++i) {
                SlabBunData_One one;
                one.nCntSlabTan = counts[static_cast<std::size_t>(i)];
                one.nStartTanIdx = static_cast<int>(gm_SlabAreaTan.size());
                for (int k = 0; k < 4; ++k) one.rect[k] = rect[static_cast<std::size_t>(i)][k];
                const auto* p = loops.data() + static_cast<std::size_t>(i) * ucap;
                gm_SlabAreaTan.insert(gm_SlabAreaTan.end(), p, p + one.nCntSlabTan);
                d.nCntSlabOneIdx[part][i] = static_cast<int>(gm_SlabBunData_One.size());
                gm_SlabBunData_One.push_back(one);
            }
            d.nCntSlabArea[part] = nLoop;
            d.nCntKiri[part] = nKiri;
            d.nKiriStart[part] = nKiri > 0 ? static_cast<int>(gm_SlabKiriData_One.size()) : -1;
            for (int i = 0; i < nKiri; ++i) {
                SlabKiriData_One one;
                one.nCntKiriArea = kiri_counts[static_cast<std::size_t>(i)];
                one.nStartKiriTanIdx = static_cast<int>(gm_SlabKiriAreaTan.size());
                const auto* p = kiri.data() + static_cast<std::size_t>(i) * ucap;
                gm_SlabKiriAreaTan.insert(gm_SlabKiriAreaTan.end(), p, p + one.nCntKiriArea);
                gm_SlabKiriData_One.push_back(one);
            }
        }
        gm_SlabBunData.push_back(d);
    }
}
