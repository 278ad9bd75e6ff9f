// dad_AdjustData: the structure adjustment, a fixed order of passes over the
// batch library's global arrays. The passes are reached through
// dad_pass_table; what the driver does itself: the loading, writing and
// releasing by run type, the progress reports, the work arrays, the knee
// braces taken over from the floor-brace input, the diaphragm-detail links
// reset after the generation, and the error list with its error points.
#include "dadc/dad_adjust.h"
#include "dadc/dad_passes.h"
#include "dadc/dad_pregen.h"
#include "dadc/dad_work.h"

#include "inc/qor_inp.h"
#include "inc/qor_kanri.h"
#include "libc/db/qor_db.h"
#include "libc/etc/dad_error.h"
#include "libc/etc/qor_etc.h"
#include "libc/fil/qor_fil.h"
#include "libc/ntb/qor_ntb_coat.h"
#include "libc/ntb/qor_ntb_ferrun.h"
#include "libc/ntb/qor_ntb_joints.h"
#include "platform/env.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace {

constexpr const char* kName = "dad_AdjustData";
constexpr const char* kErrorList = "ERROR_LOG.dadc";

// The count fields of input management entry fno (a copy of a missing entry is zero).
T_fil_kanriL entry_of(int fno)
{
    const T_fil_kanriL* e = inp_kanri.at(fno - 100);
    return e ? *e : T_fil_kanriL{};
}
int yuk(int fno) { return entry_of(fno).yuk; }
void set_yuk(int fno, int n)
{
    if (T_fil_kanriL* e = inp_kanri.at(fno - 100)) e->yuk = n;
}

int ferrun_switch() { return kj_comspec.empty() ? 0 : kj_comspec[0].ferrun_ikei; }

QorPassArgs with_n(int n)
{
    QorPassArgs a;
    a.n = {n};
    return a;
}
QorPassArgs with_records(char letter, int count, void* records)
{
    QorPassArgs a;
    a.n = {count};
    a.letter = letter;
    a.records = records;
    return a;
}

// How the run goes on after the main passes.
enum class After { F, E, Abort };

class Run {
public:
    Run(int type, unsigned char sub, QorWindow* window)
        : type_(type), sub_(sub), window_(window), loads_(type != 9), writes_(type != 1 && type != 9),
          progress_mode_(type != 0 ? 1 : 0)
    {
    }

    int go();

private:
    void progress(int step, int total = -1) { dad_ProgressSend(progress_mode_, step, total, sub_, window_); }
    void start();
    After main_passes();
    bool work_arrays();
    void knee_braces();
    void finish_error_list() { dad_Error_Save(); }
    int end(int result);

    int type_;
    unsigned char sub_;
    QorWindow* window_;
    bool loads_;
    bool writes_;
    int progress_mode_;
    bool main_ran_ = false;
    int saved_doub_ = 0, saved_moya_ = 0;       // entries 171, 172
    int saved_dneko_ = 0, saved_mneko_ = 0;     // entries 173, 174
    bool knee_done_ = false;
    int saved_wall_braces_ = 0;                 // entry 157 before the knee braces
    std::vector<int> xlist_, ylist_, zlist_;
};

void Run::start()
{
    {
        std::lock_guard<std::mutex> g(qor_error_lists_lock());
        ERROR_COUNT = 0;
    }
    dad_error_suppress = 0;
    dad_limit_stop_mode = 0;
    dad_limit_stop = 0;
    progress(0, type_ != 0 ? 30 : 15);
    if (loads_) {
        dad_AdjustData_master(0);
        dad_KanriMaxFix();
        dad_AdjustData_file(0);
        dad_AdjustData_inpfile(0);
        qor_GetFerrunIkeiColmCSV(0, ferrun_switch());
    }
    if (type_ != 0 && !kj_comspec.empty()) kj_comspec[0].slv_ready_chk = 0;
    const std::string wkinp = qor::env::get_or_empty("QOR_WKINP");
    if (!wkinp.empty() && qor_exist_file(wkinp.c_str(), "BUHHACHUU")) BHBEFORE_CHK = 1;
    dad_hari_check_flags[0] = dad_hari_check_flags[1] = 0;
    dad_errflg = dad_errmode = 0;
    saved_doub_ = yuk(KJ_INPDOUB_FILNO);
    saved_moya_ = yuk(KJ_INPMOYA_FILNO);
    progress(1);
    qor_error("INIT_ERROR_FILE", kErrorList, 0);
    dad_AdjustData_init(loads_, !loads_);
    progress(2);
    const int room = entry_of(KJ_DAD_ERRP_FILNO).max;
    dad_errwk.release();
    if (room > 0) AllocMemory(dad_errwk, room, kName, "dad_errwk");
    dad_ec = 0;
    dad_err_clear();
    qor_plsizeSet();
    dad_pass(DAD_PreGenTouriZ);
    qor_tosou_set();
    qor_taika_set();
}

bool Run::work_arrays()
{
    // Counts from data: computed wide, so that no product overflows.
    const __int128 crossings = static_cast<__int128>(yuk(KJ_KIHTOURIX_FILNO) + yuk(KJ_SUBTOURIX_FILNO)) *
                               (yuk(KJ_KIHTOURIY_FILNO) + yuk(KJ_SUBTOURIY_FILNO)) *
                               (yuk(KJ_KIHTOURIZ_FILNO) + yuk(KJ_SUBTOURIZ_FILNO));
    const __int128 n = crossings + 1;
    const bool fits = n > 0 && n <= static_cast<__int128>(SIZE_MAX / sizeof(T_kj_xwk));
    const bool ok = fits && next_xwk.assign_zero(static_cast<std::size_t>(n)) &&
                    kj_xwk.assign_zero(static_cast<std::size_t>(n));
    if (!ok) {
        qor_printf(3, __FILE__, __LINE__, "メモリの確保に失敗しました(%lldMB) 異常終了します\n",
                   static_cast<long long>((n * 88) >> 20));
        return false;
    }
    const long long points = 3LL * yuk(KJ_INPHARI_FILNO) + 2LL * yuk(KJ_INPHASHIRA_FILNO) +
                             4LL * (yuk(KJ_INPBRACEY_FILNO) + yuk(KJ_INPBRACEK_FILNO)) + 1;
    dad_point_cnt = dad_pointBR_cnt = 0;
    if (points <= 0 || !dad_point.assign_zero(static_cast<std::size_t>(points)) ||
        !dad_pointBR.assign_zero(static_cast<std::size_t>(points))) {
        qor_printf(3, __FILE__, __LINE__, "メモリの確保に失敗しました(%lldMB) 異常終了します\n", (points * 208) >> 20);
        return false;
    }
    return true;
}

// Knee braces entered with the floor braces (kind letter 'H') are appended
// to the wall braces for the run; byte 928 names the floor brace each came
// from (-1 for a brace entered as a wall brace).
void Run::knee_braces()
{
    const T_fil_kanriL wall = entry_of(KJ_INPBRACEK_FILNO);
    saved_wall_braces_ = wall.yuk;
    knee_done_ = true;
    for (T_kj_inpbrace& b : QorValid(kj_inpbraceK, wall)) b.hozuep = -1;
    int count = static_cast<int>(QorValidCount(kj_inpbraceK, wall.yuk));
    int knees = 0;
    const std::span<T_kj_inpbrace> floor = QorValid(kj_inpbraceY, entry_of(KJ_INPBRACEY_FILNO));
    for (std::size_t j = 0; j < floor.size(); ++j) {
        if (floor[j].kind_letter() != 'H') continue;
        ++knees;
        if (count < wall.limit) {
            QorResizeArray(kj_inpbraceK, count, "kj_inpbraceK", kName, 544);
            T_kj_inpbrace& to = kj_inpbraceK[static_cast<std::size_t>(count)];
            to = floor[j];
            to.hozuep = static_cast<std::int32_t>(j);
            ++count;
        } else {
            qor_printf(3, __FILE__, __LINE__, "yuk(%d) LIMIT OVER\n", count);
        }
    }
    if (saved_wall_braces_ + knees >= wall.limit && knees > 0)
        dad_Error_Printf(452, -1, -1, kName, 554, saved_wall_braces_ + knees, static_cast<int>(wall.limit));
    set_yuk(KJ_INPBRACEK_FILNO, count);
}

After Run::main_passes()
{
    // M1
    {
        QorPassArgs a;
        a.lists[0] = xlist_.data();
        a.lists[1] = ylist_.data();
        dad_pass(DAD_GenTouriXY, a);
    }
    dad_pass(DAD_GenTouriNaname);
    main_ran_ = true;
    dad_pass(DAD_PreGenKouku);
    progress(3);
    // M2, M3
    if (!work_arrays()) return After::Abort;
    progress(4);
    // M4
    dad_pass(DAD_GenSetten);
    {
        QorPassArgs a;
        a.lists[0] = xlist_.data();
        a.lists[1] = ylist_.data();
        a.lists[2] = zlist_.data();
        dad_pass(DAD_GenXten, a);
    }
    // M5
    for (DadPass p : {DAD_ComTugiteList_check, DAD_ComBaseList_check, DAD_ComHashiraList, DAD_ComHariList,
                      DAD_ComTugiteList, DAD_ComChukyaku, DAD_ComBraceList, DAD_ComModoList, DAD_ComHosokuList})
        dad_pass(p);
    dad_pass(DAD_ComKisoList, with_n(1));
    progress(5);
    // M6
    saved_dneko_ = yuk(KJ_INPDNEKO_FILNO);
    saved_mneko_ = yuk(KJ_INPMNEKO_FILNO);
    dad_pass(DAD_PreGenMoyaDo);
    // M7
    bool skip = dad_pass(DAD_PreGenHashira, with_n(1)) == 1 || dad_pass(DAD_PreGenHari, with_n(1)) == 1;
    if (!skip) {
        dad_pass(DAD_PreGenHariZure);
        // M8
        knee_braces();
        // M9
        {
            dad_pass(DAD_GenInpBrace, with_records('Y', yuk(KJ_INPBRACEY_FILNO), kj_inpbraceY.data()));
            dad_pass(DAD_GenInpBrace, with_records('K', yuk(KJ_INPBRACEK_FILNO), kj_inpbraceK.data()));
        }
        progress(6);
        // M10
        dad_pass(DAD_GenPoint);
        progress(7);
        // M11
        dad_pass(DAD_PreGenCenter);
        dad_pass(DAD_GenToriai);
        dad_pass(DAD_PreGenKisoZure, with_n(1));
        progress(8);
        // M12
        dad_pass(DAD_PreGenHariLevel);
        dad_pass(DAD_GenYuka, with_n(1));
        dad_pass(DAD_ComKousa, with_n(0));
        dad_pass(DAD_ComSetten);
        dad_pass(DAD_PreGenKisoWall, with_n(1));
        progress(9);
        // M13
        dad_pass(DAD_Hari_KousaCHK);
        dad_pass(DAD_HaraiHari);
        dad_pass(DAD_HaraiMaba, with_n(0));
        dad_pass(DAD_Hari_WingPL);
        dad_pass(DAD_BeamHozGdrSet, with_n(0));
        dad_pass(DAD_ComAll);
        progress(10);
        // M14
        dad_pass(DAD_SetsuGet);
        dad_pass(DAD_HaraiMaba, with_n(1));
        dad_pass(DAD_MabaCutPoint);
        if (dad_pass(DAD_PreGenBrace) != 0) {
            set_yuk(KJ_BRACEYH_FILNO, 0);
            set_yuk(KJ_BRACEKH_FILNO, 0);
        } else {
            dad_pass(DAD_GenBrace);
        }
        progress(11);
        // M15
        dad_pass(DAD_ComKousa, with_n(1));
        dad_pass(DAD_ColmRibPL);
        dad_pass(DAD_ColmMabaDia);
        dad_pass(DAD_GenKouku);
        dad_pass(DAD_BeamHozGdrSet, with_n(1));
        dad_pass(DAD_BeamDiaSet);
        dad_pass(DAD_GenBrace_BSIdoMdia, with_records('Y', yuk(KJ_BRACEYH_FILNO), kj_braceYh.data()));
        dad_pass(DAD_DiaRibKikaku);
        progress(12);
        // M16
        dad_pass(DAD_DiaPinChange_brace);
        dad_pass(DAD_DiaChange);
        dad_pass(DAD_BeamCutPoint);
        skip = dad_pass(DAD_GenMoyaDo, with_n(0)) == 1;
    }
    if (!skip) {
        // M17
        for (DadPass p : {DAD_sleeve, DAD_jointcheck, DAD_SetuSet, DAD_wakaban}) dad_pass(p);
        progress(13);
        // M18
        for (T_kj_diadetail& d : QorValid(kj_diadetail, entry_of(KJ_DIADETAIL_FILNO))) {
            for (int i = 0; i < 4; ++i) {
                d.diazahp[i] = -1;
                d.plmarkp[i] = -1;
            }
        }
        // M19
        for (DadPass p : {DAD_aibancheck, DAD_Haritkeijyo, DAD_HariLevel, DAD_GenHashira_CenSiji, DAD_KoukuSet,
                          DAD_HosokuSet, DAD_KanaSet, DAD_GenBrace_SetBaseTuki, DAD_GenHashira_SetSTD,
                          DAD_GenHari_SetSTD, DAD_GenMoyaDo_NekoChk, DAD_ColmDeckCheck})
            dad_pass(p);
    }
    // M20
    dad_pass(DAD_GenKoku);
    progress(14);
    // M21
    if (type_ != 9) {
        qor_filinp(KJ_INPDOUB_FILNO, 1, 0);
        qor_filinp(KJ_INPMOYA_FILNO, 1, 0);
        set_yuk(KJ_INPDOUB_FILNO, saved_doub_);
        set_yuk(KJ_INPMOYA_FILNO, saved_moya_);
        qor_filinp(KJ_INPDOUB_FILNO, 0, 1);
        qor_filinp(KJ_INPMOYA_FILNO, 0, 1);
    }
    dad_Error_Sort();
    dad_Error_Set();
    dad_pass(DAD_InpMD_data);
    if (knee_done_) set_yuk(KJ_INPBRACEK_FILNO, saved_wall_braces_);
    set_yuk(KJ_INPDNEKO_FILNO, saved_dneko_);
    set_yuk(KJ_INPMNEKO_FILNO, saved_mneko_);
    if (!writes_) return After::E;
    dad_AdjustData_file(1);
    dad_AdjustData_inpfile(2);
    for (int fno : {429, 430, 455, 456}) qor_filinpSeki(fno, 2, -1);
    dad_AdjustData_file(3);
    for (int memno : {29, 30, 55, 56}) qor_filkanri(2, 3, memno);
    return After::F;
}

int Run::end(int result)
{
    qor_error("END_ERROR_FILE", kErrorList, 0);
    dad_point.release();
    kj_xwk.release();
    int errors = 0;
    {
        std::lock_guard<std::mutex> g(qor_error_lists_lock());
        errors = ERROR_COUNT;
    }
    if (result == 0 && errors > 0) result = 2;
    return result;
}

int Run::go()
{
    start();
    bool at_t = false;  // continue at T (else F)
    if (yuk(KJ_INPKAI_FILNO) == 0 || yuk(KJ_INPTOURI_FILNO) == 0) {
        if (qor::env::get_int("QOR_KOZO") == 2) dad_Error_Printf(18, -1, -1, kName, 327);
        else dad_Error_Printf(50, -1, -1, kName, 332);
        finish_error_list();
        at_t = true;
    } else {
        const int lines = entry_of(KJ_INPTOURI_FILNO).max;
        xlist_.assign(static_cast<std::size_t>(lines > 0 ? lines : 0) + 1, 0);
        ylist_.assign(xlist_.size(), 0);
        zlist_.assign(static_cast<std::size_t>(yuk(KJ_INPKAI_FILNO)) + 1, 0);
        {
            QorPassArgs a;
            a.lists[2] = zlist_.data();
            dad_pass(DAD_GenTouriZ, a);
        }
        if (loads_) {
            qor_filinp(KJ_KIHTOURIZ_FILNO, 2, -1);
            qor_filkanri(2, 1, KJ_KIHTOURIZ_MEMNO);
        }
        const int check = dad_pass(DAD_tourichk);
        if (check == 1 || check == 2) {
            dad_Error_Printf(check == 1 ? 23 : 24, -1, -1, kName, check == 1 ? 360 : 367);
            finish_error_list();
        } else {
            const After after = main_passes();
            if (after == After::Abort) return -99;
            if (after == After::E) return end(0);
        }
    }
    // F
    if (!at_t) progress(15);
    if (at_t || !main_ran_) {
        // T
        dad_pass(DAD_PreGenKouku);
        qor_filinp(KJ_DADKOKULIST_FILNO, 2, -1);
        qor_filkanri(2, 1, KJ_DADKOKULIST_MEMNO);
    }
    // R
    if (loads_) {
        dad_AdjustData_file(2);
        qor_GetFerrunIkeiColmCSV(1, ferrun_switch());
        dad_AdjustData_inpfile(1);
        dad_AdjustData_master(1);
    }
    progress(0, 0);
    return end(0);
}

}  // namespace

int dad_AdjustData(int type, unsigned char sub, QorWindow* window)
{
    QOR_DB_IN;
    Run run(type, sub, window);
    const int result = run.go();
    QOR_DB_OUT;
    return result;
}
