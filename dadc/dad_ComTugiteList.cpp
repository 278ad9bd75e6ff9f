// dad_ComTugiteList_check, dad_ComBaseList_check, dad_ComTugiteList and
// dad_ComChukyaku: the joint list and the column-base list.
#include "dadc/dad_listcommon.h"
#include "dadc/dad_lists.h"

#include "inc/qor_inp.h"
#include "inc/qor_mas.h"
#include "libc/db/qor_db.h"
#include "libc/etc/dad_error.h"
#include "libc/kih/qor_kih.h"
#include "libc/ntb/qor_ntb.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

using namespace dadlist;

namespace {

const char* joint_word(const T_kj_tugitelist& t) { return t.kind() == 'C' ? "SRC継手ﾘｽﾄ" : "継手ﾘｽﾄ"; }
const char* base_word(const T_kj_chukyaku& c) { return c.SRC == 'C' ? "組立柱脚ﾘｽﾄ" : "ﾍﾞｰｽﾘｽﾄ"; }
std::string joint_name(const T_kj_tugitelist& t) { return field(t.name, 12); }

std::int16_t s16(int v) { return static_cast<std::int16_t>(v); }

// Validates a grade code for group g in place and, when valid, stores it into each target.
template <class... T>
void take(std::int16_t& grade, int g, T&... targets)
{
    grade = s16(validate(grade, g));
    if (valid(grade)) ((targets = grade), ...);
}

// Record r of the base master, null outside it.
const T_kzm_base* base_at(int r)
{
    return r >= 0 && static_cast<std::size_t>(r) < kzm_base.size() ? &kzm_base[static_cast<std::size_t>(r)] : nullptr;
}

// A division by 10 in single precision, widened.
double tenth(int v) { return static_cast<double>(static_cast<float>(v) / 10.0f); }

}  // namespace

void dad_ComTugiteList_check()
{
    QOR_DB_IN;
    const auto joints = QorValid(std::as_const(kj_tugitelist), ntb_inp_entry(KJ_TUGITELIST_MEMNO));
    std::vector<char> mark(joints.size(), 0);
    for (std::size_t b = 0; b + 1 < joints.size(); ++b) {
        const bool cb = joints[b].kind() == 'C';
        if (mark[b] || (cb && joints[b].lookup() != '1')) continue;
        for (std::size_t k = b + 1; k < joints.size(); ++k) {
            if (mark[k]) continue;
            const bool ck = joints[k].kind() == 'C';
            if (cb == ck || (ck && joints[k].lookup() != '1')) continue;
            if (joint_name(joints[b]) != joint_name(joints[k])) continue;
            dad_Error_Printf(31, -1, -1, "dad_ComTugiteList_check", __LINE__, joint_word(joints[k]),
                             joint_name(joints[b]).c_str(), joint_word(joints[b]), joint_name(joints[k]).c_str());
            mark[b] = mark[k] = 1;
        }
    }
    QOR_DB_OUT;
}

void dad_ComBaseList_check()
{
    QOR_DB_IN;
    const auto bases = QorValid(std::as_const(kj_chukyaku), ntb_inp_entry(KJ_CHUKYAKU_MEMNO));
    std::vector<char> mark(bases.size(), 0);
    for (std::size_t b = 0; b + 1 < bases.size(); ++b) {
        const std::string nb = field(bases[b].basename);
        for (std::size_t j = b + 1; j < bases.size(); ++j) {
            if (mark[j] || bases[b].SRC == bases[j].SRC) continue;
            const std::string nj = field(bases[j].basename);
            if (nb.empty() || nj.empty() || nb != nj) continue;
            dad_Error_Printf(31, -1, -1, "dad_ComBaseList_check", __LINE__, base_word(bases[b]), nb.c_str(),
                             base_word(bases[j]), nj.c_str());
            mark[j] = 1;
        }
    }
    QOR_DB_OUT;
}

void dad_ComTugiteList()
{
    QOR_DB_IN;
    const int pg = plate_group(), g16 = group(16), g17 = group(17);
    for (T_kj_tugitelist& t : QorValid(kj_tugitelist, ntb_inp_entry(KJ_TUGITELIST_MEMNO))) {
        const int type = t.jtype;
        const bool composite = t.kind() == 'C';
        t.DADsplflnPL[0] = t.splflnPL_inp(0);
        t.DADsplflnPL[1] = t.splflnPL_inp(1);
        t.val66 = -1;
        t.kikakuA[0] = t.kikakuA[1] = s16(default_standard(4, 10, pg));
        t.splweb[0] = t.splweb[1] = s16(default_standard(4, 11, pg));
        t.gaskik = s16(default_standard(4, type == 6 ? 23 : 30, pg));
        if (type == 5 || type == 6) t.splweb[0] = t.splweb[1] = s16(default_standard(4, 33, pg));
        t.bolkik[0] = t.bolkik[1] = s16(default_standard(5, 1, g16));
        if (type == 1 && t.spfs[9] > 0 && t.spfs[11] < 1) t.spfs[11] = t.spfs[2];
        if (type == 7 || type == 8) t.boltTable = 1;
        const bool bolt2 = type != 6 && t.boltTable == 1;
        t.bolkik[2] = s16(bolt2 ? default_standard(5, 2, g17) : default_standard(5, 1, g16));
        t.boltkik[0] = t.boltkik[1] = t.boltkik[2] = s16(default_standard(5, 3, g16));
        if (type == 1 || composite) {
            if (t.spfs[6] < 1) t.spfs[6] = t.spfs[8];
            if (t.webStagger < 1) t.webStagger = t.spw[5];
        }
        take(t.inpkikaku[0], pg, t.kikakuA[0], t.kikakuA[1]);
        take(t.inpkikaku[1], g16, t.bolkik[0]);
        take(t.inpkikaku[2], pg, t.splweb[0], t.splweb[1]);
        take(t.inpkikaku[3], g16, t.bolkik[1]);
        take(t.inpkikaku[4], pg, t.gaskik);
        take(t.inpkikaku[5], bolt2 ? g17 : g16, t.bolkik[2]);
        take(t.boltgrade1, g16, t.boltkik[0]);
        take(t.boltgrade2, g16, t.boltkik[1]);
        take(t.boltgrade3, g16, t.boltkik[2]);
        switch (type) {
        case 2: case 3: case 4: case 7: case 8: case 9: case 10: case 11:
            t.gascls = t.sizeclr;
            if (type != 2) t.gauge = t.pairSecond;
            break;
        case 5:
        case 6:
            take(t.grade184, pg, t.splweb[0], t.splweb[1]);
            take(t.inpkikaku[5], g16, t.bolkik[1]);
            if (type == 5) {
                t.gascls = t.sizeclr;
                t.gauge = t.pairSecond;
            } else {
                t.val168 = t.sizeclr;
                t.gauge = t.pairSecond;
                t.splcls = s16(t.gauge + t.val168);
            }
            break;
        default: break;
        }
        if ((type == 9 || type == 10) && t.ctchk != 0) {
            const int info[2] = {t.gasbrow, t.yoko};
            char name[32] = {};
            if (qor_CT_readymadeCT(0, t.ctsize, t.gase[2], t.gase[1], t.gasbpitch, t.heri, t.epadd * 10, info, name,
                                   sizeof name) != 0)
                dad_Error_Printf(37, -1, -1, "dad_ComTugiteList", __LINE__, joint_name(t).c_str());
        }
    }
    QOR_DB_OUT;
}

void dad_ComChukyaku()
{
    QOR_DB_IN;
    const int pg = plate_group();
    auto bases = QorValid(kj_chukyaku, ntb_inp_entry(KJ_CHUKYAKU_MEMNO));
    std::vector<char> mark(bases.size(), 0);
    for (std::size_t k = 0; k < bases.size(); ++k) {
        T_kj_chukyaku& c = bases[k];
        if (c.type == 3 && !mark[k]) {
            for (std::size_t j = k + 1; j < bases.size(); ++j) {
                const T_kj_chukyaku& o = bases[j];
                if (mark[j] || o.seikcode != c.seikcode || o.dupkey != c.dupkey || o.dupval == c.dupval) continue;
                if (!std::equal(c.seisize, c.seisize + 4, o.seisize)) continue;
                if (field(c.seiname) != field(o.seiname)) continue;
                mark[j] = 1;
                const SizeTexts st(c.seisize);
                std::string size = st[0];
                if (c.seisize[1] > 0) size += std::string("x") + st[1];
                dad_Error_Printf(36, -1, -1, "dad_ComChukyaku", __LINE__, group(c.seikcode), size.c_str(),
                                 field(c.seiname).c_str(), field(c.basename).c_str(), field(o.basename).c_str());
            }
        } else if (c.type != 3 && c.val34 == 0 && c.val250 != 0) {
            c.val34 = c.val250;
        }
        const int gb = c.boltflg != 0 ? group(16) : group(18);
        c.kikaku90 = s16(default_standard(4, 1, pg));
        c.grade[0] = s16(validate(c.grade[0], pg));
        const int g104 = c.grade[0];
        c.kikaku92 = s16(default_standard(4, 2, pg));
        c.grade[1] = s16(validate(c.grade[1], pg));
        const int g106 = c.grade[1];
        c.boltkik = s16(default_standard(5, c.boltflg, gb));
        c.grade[3] = s16(validate(c.grade[3], gb));
        const int g110 = c.grade[3];
        c.kikaku120 = s16(default_standard(4, 2, pg));
        c.grade[2] = s16(validate(c.grade[2], pg));
        const int g108 = c.grade[2];
        QorSumiCut cuts[4] = {};
        qor_abolt_bsumicut(field(c.boltpos).c_str(), cuts);
        if (c.type == 2) {
            for (int i = 0; i < 4; ++i) {
                c.sumicut[3 * i] = s16(cuts[i].cut1);
                c.sumicut[3 * i + 1] = s16(cuts[i].cut2);
                c.sumicut[3 * i + 2] = s16(cuts[i].chamfer);
            }
        } else if (c.type != 4) {
            for (std::int16_t& v : c.sumicut) v = 0;
        }
        if ((c.type == 1 || c.type == 2 || c.type == 5) && c.boltflg == 0 && c.val34 == 0 && c.val250 != 0)
            c.val34 = c.val250;
        const bool composite = c.SRC == 'C';
        if (composite || c.type == 1 || c.type == 2 || c.type == 4 || c.type == 5) {
            c.height = tenth(c.plate[0]) + c.plate[3];
            c.hoffset = c.plate[3];
            if (valid(g104)) c.kikaku90 = s16(g104);
            if (valid(g106)) c.kikaku92 = s16(g106);
            if (valid(g108)) c.kikaku120 = s16(g108);
            if (valid(g110)) c.boltkik = s16(g110);
        } else if (c.type == 3) {
            const int g = group(c.seikcode);
            if (g == 24 || g == 58 || g == 59 || g == 71) {
                double tanjyu = 0, dims[6] = {};
                char ctype[10] = {};
                std::memcpy(ctype, c.seiname, sizeof ctype);
                const int r = kih_sizetanjyu(regno(c.seikcode), c.seisize, &tanjyu, dims, ctype);
                if (r < 0) {
                    const SizeTexts st(c.seisize);
                    dad_Error_Printf(103, -1, -1, "dad_ComChukyaku", __LINE__, r, st[0], st[1],
                                     field(c.seiname).c_str());
                    QOR_DB_OUT;
                    return;
                }
                const T_kzm_base* rec = base_at(r);
                c.height = tenth(rec ? rec->syo[3] : 0) + c.seisize[3];
                c.kikaku118 = 100;
            } else {
                c.height = tenth(c.seisize[2]) + c.seisize[3];
                c.kikaku114 = 100;
            }
            c.hoffset = c.seisize[3];
            c.kikaku90 = 100;
        } else {
            dad_Error_Printf(104, -1, -1, "dad_ComChukyaku", __LINE__, static_cast<int>(k));
        }
        c.val544[0] = c.val544[1] = 0;
        if (c.type == 2) {
            c.val544[0] = c.val560[0];
            c.val544[1] = c.val560[1];
        } else if (c.type != 1 && c.type != 5 && group(c.seikcode) == 21) {
            double tanjyu = 0, dims[6] = {};
            char ctype[10] = {};
            std::memcpy(ctype, c.seiname, sizeof ctype);
            const int r = kih_sizetanjyu(regno(c.seikcode), c.seisize, &tanjyu, dims, ctype);
            const T_kzm_base* rec = r >= 0 ? base_at(r) : nullptr;
            if (rec && rec->extra1 > 0) c.val544[0] = -rec->extra1;
            if (rec && rec->extra2 > 0) c.val544[1] = -rec->extra2;
        }
    }
    QOR_DB_OUT;
}
