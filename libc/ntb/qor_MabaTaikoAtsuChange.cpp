// qor_MabaTaikoAtsuChange: plate standards and thicknesses of a stud column
// changed by the fitting inputs at its end.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"
#include "libc/fil/qor_filkikgaibu.h"
#include "platform/numeric.h"

#include <cmath>

namespace {
constexpr int kTaikoChange = 5;     // the column end's setting that asks for the change
constexpr int kKindStandard = -3;   // fitting kind: standards
constexpr int kKindThickness = -4;  // fitting kind: plate thickness
constexpr int kPlateRegistry = 15;  // registry number of plates
constexpr int kStandardDefault = 50;
constexpr int kStandardOwn = 49;    // "the member's own standard"
}  // namespace

// Only at an end whose setting is 5. The first fitting input of kind -3 at
// the end point (within 0.1 on each axis) sets the list's standards, the
// first of kind -4 its plate thickness (group 5 or 6); both done, it stops.
void qor_MabaTaikoAtsuChange(int colm, int clist, int seflg)
{
    QOR_DB_IN;
    const T_kj_hashirah* c = ntb_hashirah(colm);
    T_kj_hashiralist* l = ntb_hashiralist(clist);
    const T_kj_comspec* spec = ntb_comspec();
    if (c == nullptr || l == nullptr || spec == nullptr || (seflg != 0 && seflg != 1) || c->tugitype[seflg] != kTaikoChange) {
        QOR_DB_OUT;
        return;
    }
    const int code = l->kcode;
    const int group = _KQ(code, _KZM);
    double end[3];
    for (int k = 0; k < 3; ++k) end[k] = c->endp[seflg][k];
    const T_fil_kanriL* entry = ntb_inp_entry(KJ_INPSHIGU_MEMNO);
    const long long count = std::min<long long>(entry != nullptr ? entry->yuk : 0, static_cast<long long>(kj_inpshigu.size()));
    bool std_done = false, thick_done = false;
    for (long long i = 0; i < count; ++i) {
        const T_kj_inpshigu& s = kj_inpshigu[static_cast<std::size_t>(i)];
        bool at = true;
        for (int k = 0; k < 3; ++k) at = at && std::fabs(s.pt[k] - end[k]) <= qor::kTolBatch;
        if (!at) continue;
        if (s.kind == kKindStandard && !std_done) {
            std_done = true;
            int last = 0;
            if (s.kikcode != 0) {
                const int kik = s.kikcode == kStandardDefault
                                    ? spec->mabakik
                                    : qor_filkikgaibu(20, s.owngrp != 0 ? code : kPlateRegistry, s.kikcode);
                l->kikaku = static_cast<std::int16_t>(kik);
                last = kik;
            }
            if (s.kikcode2 != 0 && (group == 4 || group == 41)) {
                int value = s.kikcode2;
                if (s.owngrp != 0 || value == spec->mabakik) {
                    l->kikaku2 = static_cast<std::int16_t>(value);
                } else {
                    bool lookup = true;
                    if (value == kStandardOwn) {
                        value = l->kikaku2;
                        if (value <= 0) {
                            l->kikaku2 = static_cast<std::int16_t>(last);
                            lookup = false;
                        }
                    }
                    if (lookup) {
                        int rel = 0;
                        qor_filkikgaibu_relcode(group, value, &rel);
                        l->kikaku2 = static_cast<std::int16_t>(rel);
                    }
                }
            }
            if (thick_done) break;
        } else if (s.kind == kKindThickness && !thick_done) {
            thick_done = true;
            if (group == 5) {
                l->size[0][2] = qor_flavour_tenths(s.atu);
                l->set_taikoatu(1, s.atu);
            } else if (group == 6) {
                l->size[0][1] = qor_flavour_tenths(s.atu);
                l->set_taikoatu(0, s.atu);
            }
            if (std_done) break;
        }
    }
    QOR_DB_OUT;
}
