// The beam pre-generation: one derived beam header per placed beam, in input
// order; foundation beams go to their own records. The per-beam steps run in
// a fixed order; after the walk the ends designated to meet a column or a
// beam are looked up.
#include "dadc/dad_adjust.h"
#include "dadc/dad_members.h"
#include "dadc/dad_pregen_hari.h"

#include "inc/qor_inp.h"
#include "libc/etc/dad_error.h"
#include "libc/etc/qor_etc.h"
#include "libc/fil/qor_fil.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_joints.h"
#include "libc/ntb/qor_ntb_kiso.h"
#include "libc/ntb/qor_ntb_names.h"
#include "platform/numeric.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kName = "dad_PreGenHari";

T_fil_kanriL& entry(int memno) { return inp_kanri[static_cast<std::size_t>(memno)]; }

const T_kj_comspec& comspec()
{
    static const T_kj_comspec none{};
    const T_kj_comspec* c = ntb_comspec();
    return c ? *c : none;
}

void flag(std::uint8_t& byte, int bit, bool on) { qor_bit(on ? '1' : '0', &byte, static_cast<unsigned>(bit)); }

// Copies a text field into a shorter or equal one, always terminated.
template <std::size_t N, std::size_t M>
void copy_text(char (&dst)[N], const char (&src)[M])
{
    const std::size_t n = std::min(N - 1, M);
    std::size_t len = 0;
    while (len < n && src[len] != '\0') ++len;
    std::memcpy(dst, src, len);
    std::memset(dst + len, 0, N - len);
}

// Step 4: the header's link fields start empty (-1); the rest is zero.
void reset_header(T_kj_harih& hd, const T_kj_inphari& in)
{
    hd.storif[1] = hd.storif[3] = hd.etorif[1] = hd.etorif[3] = -1;
    hd.tpos[0] = hd.tpos[1] = -1;
    hd.hcolmp = hd.colmtpos = -1;
    hd.link872 = hd.link880 = -1;
    for (auto& v : hd.jmarkp) v = -1;
    for (auto& v : hd.seihinp) v = -1;
    for (auto& v : hd.link1940) v = -1;
    for (auto& v : hd.hachup) v = -1;
    for (auto& v : hd.link2108) v = -1;
    hd.sijip = -1;
    for (auto& d : hd.diadtp) d[0] = d[1] = -1;
    for (auto& v : hd.link2252) v = -1;
    for (auto& v : hd.hachup2) v = -1;
    for (auto& v : hd.link2500) v = -1;
    for (auto& v : hd.harigaip) v = -1;
    for (auto& g : hd.gusplh)
        for (auto& v : g) v = -1;
    for (auto& v : hd.gusplhx) v = -1;
    for (auto& t : hd.tkind) t[0] = t[1] = -1;
    for (auto& t : hd.tno) t[0] = t[1] = -1;
    for (auto& v : hd.yanep) v = -1;
    hd.torip[0] = 0;
    hd.torip[1] = -1;
    hd.torip[2] = 0;
    hd.torip[3] = -1;
    hd.sekkaino = -1;
    hd.link2116[0] = hd.link2116[1] = -1;
    hd.thrupse[0] = hd.thrupse[1] = -1;
    hd.link2528[0] = hd.link2528[1] = -1;
    for (auto& v : hd.link2600) v = -1;
    hd.link2252[2] = in.moyap;
}

// Step 6: the settings of one end.
void end_settings(T_kj_harih& hd, const T_kj_inphari& in, int k, bool flat, bool arc1, int inp)
{
    const T_kj_comspec& cs = comspec();
    hd.diade[k][0] = in.diade[k][0];
    hd.diade[k][1] = in.diade[k][1];
    hd.ikeiDia[k][0] = in.ikeiDia[k][0];
    hd.ikeiDia[k][1] = in.ikeiDia[k][1];

    switch (in.nosetori[k]) {
    case 1:
        hd.nosetori[k] = static_cast<std::int16_t>(cs.nosetori_base() + 1);
        break;
    case 2:
        hd.nosetori[k] = 1;
        break;
    case 3:
        hd.nosetori[k] = 2;
        break;
    default:
        break;
    }
    hd.nosekiri[k] = 0;
    if (hd.nosetori[k] != 0) {
        const int v = in.nosekiri[k];
        hd.nosekiri[k] = static_cast<std::int16_t>(v == -1 ? 0 : v == 0 ? cs.nosekiri_def : v);
    }
    if (flat && hd.nosekiri[k] != 0) {
        hd.nosekiri[k] = 0;
        dad_Error_Printf(471, 1, inp, kName, __LINE__);
    }

    hd.gsclrflg[k] = 0;
    hd.gsclr[k] = 0;
    const char* text = qor_mem2str(in.gusclr[k], 4);
    if (text[0] != '\0') {
        hd.gsclrflg[k] = 1;
        hd.gsclr[k] = static_cast<std::int16_t>(std::atoi(text));
    }

    switch (in.kejo[k]) {
    case 0:
        hd.set_kejo(k, hd.nosetori[k] != 0 ? cs.kejo_nose_def : cs.kejo_def);
        break;
    case 1:
        hd.set_kejo(k, 1);
        break;
    case 2:
        hd.set_kejo(k, 0);
        break;
    case 3:
    case 4:
    case 5:
    case 6:
        hd.set_kejo(k, static_cast<std::int16_t>(in.kejo[k] - 1));
        break;
    default:
        break;
    }
    if (arc1) hd.set_kejo(k, 0);
    if (hd.nosetori[k] != 0 && hd.kejo(k) % 2 != 0) {
        hd.nosetori[k] = 2;
        hd.nosekiri[k] = 0;
    }
    hd.axisjnt[k] = in.axisjnt[k];
    std::memcpy(hd.inp2608[k], in.inp2608[k], sizeof hd.inp2608[k]);
}

// Step 28: the member faces skipped.
void face_skips(T_kj_harih& hd, int h, int inp, const T_kj_inphari& in)
{
    for (auto& f : hd.dmyface) f = 0;
    if (hd.dmymen == -1) return;
    int zeros = 0;
    for (const std::int16_t v : in.tosou_men) zeros += v == 0 ? 1 : 0;
    if (zeros == 4) {
        for (auto& f : hd.dmyface) f = 1;
    } else if (zeros > 0) {
        int map[4] = {};
        if (qor_buzaizmen(1, h, inp, &map[0], &map[1], &map[2], &map[3]) != 0) return;
        for (int m = 0; m < 4; ++m) {
            if (in.tosou_men[m] == 0 && map[m] >= 0 && map[m] < 4) hd.dmyface[map[m]] = 1;
        }
    }
}

// After the walk: the ends designated to meet a column.
void designated_column(T_kj_harih& hd, const T_kj_inphari& in, int e)
{
    const int d = in.txToriId[e];
    int c = 0;
    for (const T_kj_hashirah& col : QorValid(kj_hashirah, ntb_inp_entry(KJ_HASHIRAH_MEMNO))) {
        const T_kj_inphashira* ic = ntb_inphashira(col.inphaship);
        const bool id_ok = d < 1 || (ic && d == ic->toriaiid);
        if (id_ok && qor_JudgeMidPntX(col.endp[0], col.endp[1], in.txzahyo[e]) == 0) {
            hd.inptorif[e][0] = 1;
            hd.inptorif[e][1] = c;
            hd.inptorif[e][2] = -1;
            if (d >= 1) return;
        }
        ++c;
    }
}

void raise_stop_flag()
{
    if (dad_hari_check_flags[0] == 1) dad_hari_check_flags[1] = 1;
}

}  // namespace

int dad_PreGenHari(int nKisoOpt)
{
    T_fil_kanriL& hent = entry(KJ_HARIH_MEMNO);
    const auto inputs = QorValid(kj_inphari, ntb_inp_entry(KJ_INPHARI_MEMNO));
    const int ninp = static_cast<int>(inputs.size());
    if (hent.limit < entry(KJ_INPHARI_MEMNO).yuk) {
        // Headers left from an earlier run must not be read as this run's.
        dad_Error_Printf(8, -1, -1, kName, __LINE__, "梁配置ﾌｧｲﾙ", "梁入力ﾌｧｲﾙとMAXを同じにして下さい",
                         static_cast<int>(entry(KJ_INPHARI_MEMNO).yuk));
        hent.yuk = 0;
        return 1;
    }
    entry(KJ_SLEEVE_MEMNO).yuk = 0;
    const T_kj_comspec& cs = comspec();

    int result = 0;
    int h = 0;
    int first = 1;
    for (int i = 0; i < ninp; ++i) {
        QorResizeArray(kj_harih, h, "kj_harih", kName, __LINE__);
        T_kj_harih& hd = kj_harih[static_cast<std::size_t>(h)];
        // A slot left by a stopped beam holds its values: start from zero.
        hd = T_kj_harih{};
        hd.inpP = i;
        T_kj_inphari& in = inputs[static_cast<std::size_t>(i)];
        if (in.nkiso >= 1) {
            dad_PreGenKisoHari(nKisoOpt, i);
            continue;
        }
        // The helpers read the header being built by its index.
        hent.yuk = h + 1;

        in.dadofs = 0;
        in.dadflg = 0;
        for (int k = 0; k < 2; ++k) {
            in.neraitype_save[k] = in.neraitype[k];
            if (cs.nerai5 == 1 && in.neraitype[k] == 0) in.neraitype[k] = 5;
        }

        reset_header(hd, in);

        // Flags and fields taken from the input.
        flag(hd.buzaiflg[0], 4, in.gasyo != 0);
        const bool mid = in.gasyo == 1 || in.arckind != 0;
        if (in.arckind == 1) {
            flag(hd.buzaiflg[2], 6, true);
            flag(hd.buzaiflg[0], 4, true);
            hd.inpRhariR = hd.Rradius = in.RhariR;
            hd.set_gplkaku(1);
        } else if (in.arckind == 2) {
            flag(hd.buzaiflg[2], 7, true);
            flag(hd.buzaiflg[0], 4, true);
            hd.Rradius = in.RhariR;
            hd.set_gplkaku(1);
        }
        const bool flat = in.hira == 1 || in.hira == 2;
        flag(hd.buzaiflg[0], 5, flat);
        std::memcpy(hd.yousetsu, in.yousetsu, sizeof hd.yousetsu);
        hd.enchoku = in.enchoku;
        hd.rotang = in.rotang;
        for (int k = 0; k < 2; ++k) {
            hd.boltido[k] = in.boltido[k] / 10.0;
            hd.kataha[k] = in.kataha[k];
        }
        std::memcpy(hd.inp2680, in.inp2680, sizeof hd.inp2680);
        for (int e = 0; e < 2; ++e) {
            for (int n = 0; n < 4; ++n) hd.scrset[e][n] = in.scrset_given[e][n] == 1 ? in.scrset[e][n] : cs.scrset_def[n];
        }
        hd.endopt[0] = in.endopt[0];
        hd.endopt[1] = in.endopt[1];

        for (int k = 0; k < 2; ++k) end_settings(hd, in, k, flat, in.arckind == 1, i);

        in.harip = h;
        if (BHBEFORE_CHK) {
            std::memcpy(hd.hachup, in.hachup, sizeof hd.hachup);
            for (int n = 0; n < 3; ++n) {
                hd.hachuc[n] = in.hachuc[n];
                if (hd.hachuc[n] > 0) hd.hachup2[n] = in.hachup2[n];
            }
        }
        copy_text(hd.shiwake, in.shiwake);
        copy_text(hd.aiban, in.aiban);
        hd.inpstlevel = in.lvlval1;
        hd.inpstlevel2 = mid ? in.lvlval2 : 0.0;
        std::memcpy(hd.inp2634, in.inp2634, sizeof hd.inp2634);

        // Points.
        std::memcpy(hd.dzahyo, in.jzahyo, sizeof hd.dzahyo);
        std::memcpy(hd.zahyo, in.jzahyo, sizeof hd.zahyo);
        std::memcpy(hd.xzahyo, in.xzahyo, sizeof hd.xzahyo);
        for (int p = 0; p < (mid ? 3 : 2); ++p) {
            for (int k = 0; k < 3; ++k) hd.nzahyo(p)[k] = hd.xzahyo[p][k] + in.xofs[p][k];
        }
        const double kaiz = hd.nzahyo(0)[2];

        hd.dmymen = in.dmymen();
        hd.set_tenbaofs(in.tenbaofs());
        hd.inptenjo = in.tenjo_value();
        hd.tenbaflg = hd.tenbaofs() != 0.0 ? in.tenbaflg : 0;

        YaneProjection(i, h, kaiz);
        const int kj0 = in.kijun(0), kj1 = in.kijun(1);
        if (in.lvlkind1 == 4 || in.lvlkind2 == 4 || (!(kj0 == 0 && kj1 == 0) && kj0 != 3 && kj1 != 3)) {
            for (int p = 0; p < 3; ++p) hd.zahyo[p][2] = hd.dzahyo[p][2] = hd.xzahyo[p][2];
        }

        int storeys[2] = {-1, -1};
        dad_PreGenHari_ends(i, h, kaiz, storeys);
        for (int& s : storeys) s = qor_kainameGet(2, s, nullptr);
        if (storeys[0] > storeys[1]) std::swap(storeys[0], storeys[1]);

        if (!dad_PreGenHariList(i, h, storeys)) {
            hd.glist = -1;
            char lower[QOR_KAINAME_LEN] = {};
            qor_kainameGet(0, storeys[0], lower);
            char name[sizeof in.name[2] + 1] = {};
            std::memcpy(name, in.name[2], sizeof in.name[2]);
            char what[64];
            std::snprintf(what, sizeof what, "%s:ﾀｲﾌﾟ%d", name, static_cast<int>(in.listkind));
            double p[2][3];  // by value: the input's points are not aligned
            std::memcpy(p, in.jzahyo, sizeof p);
            dad_Error_Printf(260, 1, i, kName, __LINE__, lower, what, p[0][0], p[0][1], p[0][2], p[1][0], p[1][1],
                             p[1][2]);
            raise_stop_flag();
            result = 1;
            break;
        }
        dad_PreGenHariList_check(i, h, &result);

        const int jrflg = dad_inphari_IsReverse(in, hd.torip[0]) ? -1 : 1;
        dad_PreGenHari_Sleeve(1, i, h, jrflg, first);
        first = 0;
        dad_PreGenHari_TanbAwase(1, i, h);
        dad_PreGenHari_InpJoint(i, h);
        dad_HariJntSet(h, i);
        CheckOsameHunch(i, h);
        hd.snptype = in.snptype;
        hd.dmylist = qor_dammyList(1, hd.glist) ? 1 : 0;
        dad_PreGenHari_NanTorip(i, h);
        NoseToriCheck(i, h);
        if (TugiteTypeErrorPutEx(i, h) != 0) result = 1;

        // Work zones.
        for (auto& z : hd.dadkokup) z = -1;
        for (auto& z : hd.koku2) z = -1;
        hd.koku2p = -1;
        hd.kokuopt = in.kokuopt;
        int zone = 0;
        char zname[sizeof in.kokulname + 1] = {};
        char zsub[sizeof in.kokulaiban + 1] = {};
        std::memcpy(zname, in.kokulname, sizeof in.kokulname);
        std::memcpy(zsub, in.kokulaiban, sizeof in.kokulaiban);
        qor_filkoku(hd.torip[2], hd.torip[3], zname, zsub, &zone);
        const int a = qor_fixorpin(h, 0) == 1 ? 1 : 0;
        const int b = qor_fixorpin(h, 1) == 1 ? 4 : 5;
        for (int n = a; n <= b; ++n) hd.dadkokup[n] = static_cast<std::int16_t>(zone);

        for (int e = 0; e < 2; ++e) SetFlangeHalfCutAnbunHari(h, e, flat ? 1 : 0, 1, i);
        face_skips(hd, h, i, in);
        ++h;
    }
    hent.yuk = h;

    // Ends designated to meet a column or a beam.
    for (int n = 0; n < h; ++n) {
        T_kj_harih& hd = kj_harih[static_cast<std::size_t>(n)];
        const T_kj_inphari* in = ntb_inphari(hd.inpP);
        if (!in || (in->txsyu[0] == 0 && in->txsyu[1] == 0)) continue;
        for (int e = 0; e < 2; ++e) {
            if (in->txsyu[e] == 1) {
                designated_column(hd, *in, e);
            } else if (in->txsyu[e] == 2) {
                if (SearchInpTorifGG(0, n, e, h, qor::kTolSameNode) != 1 &&
                    SearchInpTorifGG(1, n, e, h, qor::kTolSameNode) != 1)
                    dad_Error_Printf(e == 0 ? 301 : 302, 1, hd.inpP, kName, __LINE__);
            }
        }
    }
    return result;
}

// The steps that later work fills in.
void YaneProjection(int, int, double) {}
void dad_PreGenHari_Sleeve(int, int, int, int, int) {}
void dad_PreGenHari_TanbAwase(int, int, int) {}
void dad_PreGenHari_InpJoint(int, int) {}
void CheckOsameHunch(int, int) {}
void NoseToriCheck(int, int) {}
int TugiteTypeErrorPutEx(int, int) { return 0; }
void SetFlangeHalfCutAnbunHari(int, int, int, int, int) {}
