// dad_SetHariCent: the centre line and end faces of a beam, its carrying
// beams first.
#include "dadc/dad_ComAll.h"
#include "dadc/dad_members.h"

#include "inc/qor_inp.h"
#include "inc/records/flag_bits.h"
#include "libc/db/qor_db.h"
#include "libc/etc/dad_error.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_beam.h"
#include "libc/ntb/qor_ntb_beamface.h"
#include "libc/ntb/qor_ntb_beamline.h"
#include "libc/ntb/qor_ntb_column.h"

#include <cstring>

namespace {

// Deeper than this the beams carry each other in a ring.
constexpr int kMaxDepth = 20;

bool centre_done(const T_kj_harih& h) { return qor::rec::flag_bit(h.buzaiflg[2], 4); }

// The beam that carries a free start (end 0) or end (1) as a girder end:
// the first crossing of a beam landing with its end on this one, marked at
// this end, whose landing end may carry another beam's end; -1 none.
int carrying_crossing(const T_kj_harih& h, int end)
{
    const T_fil_kanriL* kent = ntb_inp_entry(KJ_KOUSA_MEMNO);
    const char mark = end == 0 ? 'S' : 'E';
    for (int k = 0; k < h.xc; ++k) {
        const T_kj_kousa* x = QorValidAt(kj_kousa, kent, static_cast<long long>(h.xbuzaip) + k);
        if (x == nullptr || (x->syu != 3 && x->syu != 4) || x->kousaflg != 2 || x->midkousaSE != mark) continue;
        const T_kj_harih* m = ntb_harih(x->haichip);
        if (m != nullptr && (x->selfg == 0 || x->selfg == 1) && m->iGARDER[x->selfg] == 1) return x->haichip;
    }
    return -1;
}

// The face of one end by what it meets; p0, p3 the centre points the face
// routines measure along.
void end_face(int b, int end, const double* p0, const double* p3)
{
    T_kj_harih* h = ntb_harih(b);
    const std::int32_t* conn = end == 0 ? h->storif : h->etorif;
    double scratch = 0.0;
    switch (conn[0]) {
    case 0:
        if (h->iGARDER[end] == 2) {
            const int m = carrying_crossing(*h, end);
            if (m < 0) break;
            qor_hari_face(m, b, end, h->face[end], &scratch, &scratch);
            // The end moves onto the carrying beam's centre line.
            double u[3], c0[3], c1[3];
            std::memcpy(u, h->buzaiz[0][0], sizeof u);
            const double s = end == 0 ? h->face[0][1] : -h->face[1][1];
            const int a = end == 0 ? 0 : 1, z = end == 0 ? 2 : 3;
            std::memcpy(c0, h->cntz[a], sizeof c0);
            std::memcpy(c1, h->cntz[z], sizeof c1);
            for (int k = 0; k < 3; ++k) {
                c0[k] += u[k] * s;
                c1[k] += u[k] * s;
            }
            std::memcpy(h->cntz[a], c0, sizeof c0);
            std::memcpy(h->cntz[z], c1, sizeof c1);
            std::memset(h->face[end], 0, sizeof h->face[end]);
            h->saktori[end] = 0.0;
        } else if (conn[2] != 0) {
            std::memset(h->face[end], 0, sizeof h->face[end]);
            h->saktori[end] = 0.0;
        } else {
            double tori = 0.0;
            qor_hariface2(b, end, p0, p3, h->face[end], &tori);
            h->saktori[end] = tori;
        }
        break;
    case 1:
    case 2:
        if (conn[1] >= 0) dad_ComAll_ColmFace(1, 1, 2, conn[1], b, end, p0, p3);
        break;
    case 3:
    case 4: {
        double sak = h->saktori[end];
        qor_hari_face(conn[1], b, end, h->face[end], &scratch, &sak);
        h->saktori[end] = sak;
        break;
    }
    case 9: {
        const T_kj_setten* s = h->sesk[end] >= 0 ? ntb_setten(h->sesk[end]) : nullptr;
        if (h->sesk[end] < 0) {
            dad_Error_Printf(317, 1, h->inpP, "dad_SetHariCent", end == 0 ? 170 : 309, b, end == 0 ? "始点" : "終点");
            break;
        }
        if (s == nullptr) break;
        const int c = s->buzaic[0] >= 0 ? s->buzaic[0] : s->buzaic[1];
        if (c >= 0) dad_ComAll_ColmFace(1, 1, 2, c, b, end, p0, p3);
        if (s->buzaic[1] >= 0) {
            double f[3] = {0, 0, 0}, sc = 0.0;
            h->uptpos[end] = static_cast<std::int16_t>(qor_colmface(0, 1, s->buzaic[1], b, end, p0, p3, f, &sc));
        }
        break;
    }
    default: break;
    }
}

}  // namespace

int dad_SetHariCent(int b, int* depth)
{
    QOR_DB_IN;
    T_kj_harih* h = ntb_harih(b);
    if (h == nullptr) {
        QOR_DB_OUT;
        return -1;
    }
    if (++*depth > kMaxDepth) {
        qor_printf(1, __FILE__, __LINE__, "dad_SetHariCent: beams carry each other beyond depth %d (beam %d)\n",
                   kMaxDepth, b);
        QOR_DB_OUT;
        return -1;
    }
    for (int end = 0; end < 2; ++end) {
        const std::int32_t* conn = end == 0 ? h->storif : h->etorif;
        if ((conn[0] != 3 && conn[0] != 4) || conn[1] < 0) continue;
        const T_kj_harih* c = ntb_harih(conn[1]);
        if (c == nullptr || centre_done(*c)) continue;
        if (dad_SetHariCent(conn[1], depth) == -1) {
            QOR_DB_OUT;
            return -1;
        }
    }
    qor_haricenter(b, h->cntz, h->buzaiz, 0);
    // The face routines measure along the centre line as it stands now; an
    // arc beam along the chord of the half at the end.
    double P[4][3];
    std::memcpy(P, h->cntz, sizeof P);
    const bool arc = qor::rec::flag_bit(h->buzaiflg[2], 6);
    end_face(b, 0, P[0], arc ? P[1] : P[3]);
    end_face(b, 1, arc ? P[2] : P[0], P[3]);
    QOR_DB_OUT;
    return 0;
}
