// The part set of the job: part data files 501 to 560 with their global
// record arrays, the comparison arrays read from an earlier set of part files,
// and the two overflow counter tables (files 480 and 481).
// File numbers are <SET>_<ARRAY>_FILNO, management indexes (entries of
// buh_kanri) <SET>_<ARRAY>_MEMNO = the file number - 500. Files 549 and 554 to
// 559 carry input arrays under part numbers: their arrays are those of the
// input set (inc/qor_inp.h).
#pragma once

#include "inc/qor_inp.h"
#include "inc/qor_template.h"
#include "inc/records/T_buh_errlog.h"

#include "inc/records/T_buh_baseplh.h"
#include "inc/records/T_buh_basezah.h"
#include "inc/records/T_buh_boltANA.h"
#include "inc/records/T_buh_boltsum.h"
#include "inc/records/T_buh_boltzah.h"
#include "inc/records/T_buh_buicomp.h"
#include "inc/records/T_buh_buildkz.h"
#include "inc/records/T_buh_buimark.h"
#include "inc/records/T_buh_diazah.h"
#include "inc/records/T_buh_fbhai.h"
#include "inc/records/T_buh_floop.h"
#include "inc/records/T_buh_fwzahyo.h"
#include "inc/records/T_buh_genlist.h"
#include "inc/records/T_buh_gusboltg.h"
#include "inc/records/T_buh_guskijun.h"
#include "inc/records/T_buh_gusplh.h"
#include "inc/records/T_buh_guszah.h"
#include "inc/records/T_buh_harigai.h"
#include "inc/records/T_buh_jntmark.h"
#include "inc/records/T_buh_kanamark.h"
#include "inc/records/T_buh_kijun.h"
#include "inc/records/T_buh_koku.h"
#include "inc/records/T_buh_kzmark.h"
#include "inc/records/T_buh_nekplzah.h"
#include "inc/records/T_buh_nkmark.h"
#include "inc/records/T_buh_platezah.h"
#include "inc/records/T_buh_plmark.h"
#include "inc/records/T_buh_pzmark.h"
#include "inc/records/T_buh_seihin.h"
#include "inc/records/T_buh_setmark.h"
#include "inc/records/T_buh_sleevezah.h"
#include "inc/records/T_buh_splbol.h"
#include "inc/records/T_buh_splhai.h"
#include "inc/records/T_buh_splplz.h"
#include "inc/records/T_buh_splsyo.h"
#include "inc/records/T_buh_srcjmark.h"
#include "inc/records/T_buh_startno.h"
#include "inc/records/T_buh_tkplzah.h"
#include "inc/records/T_buh_wloop.h"
#include "inc/records/T_ken_rencolm.h"
#include "inc/records/T_ken_renhari.h"
#include "inc/records/T_ken_renmaba.h"
#include "inc/records/T_ken_renrand.h"

// ---- File numbers and management indexes ----------------------------------------

constexpr int BUH_PLATEZAH_FILNO = 502;
constexpr int BUH_PLATEZAH_MEMNO = 2;
constexpr int BUH_BOLTZAH_FILNO = 503;
constexpr int BUH_BOLTZAH_MEMNO = 3;
constexpr int BUH_SLEEVEZAH_FILNO = 504;
constexpr int BUH_SLEEVEZAH_MEMNO = 4;
constexpr int BUH_KIJUN_FILNO = 505;
constexpr int BUH_KIJUN_MEMNO = 5;
constexpr int BUH_BOLTSUM_FILNO = 506;
constexpr int BUH_BOLTSUM_MEMNO = 6;
constexpr int BUH_BOLTANA_FILNO = 507;
constexpr int BUH_BOLTANA_MEMNO = 7;
constexpr int BUH_PLMARK_FILNO = 510;
constexpr int BUH_PLMARK_MEMNO = 10;
constexpr int BUH_KZMARK_FILNO = 511;
constexpr int BUH_KZMARK_MEMNO = 11;
constexpr int BUH_GJNTMARK_FILNO = 512;
constexpr int BUH_GJNTMARK_MEMNO = 12;
constexpr int BUH_CJNTMARK_FILNO = 513;
constexpr int BUH_CJNTMARK_MEMNO = 13;
constexpr int BUH_BUICOMP_FILNO = 514;
constexpr int BUH_BUICOMP_MEMNO = 14;
constexpr int BUH_BUIMARK_FILNO = 515;
constexpr int BUH_BUIMARK_MEMNO = 15;
constexpr int BUH_PZMARK_FILNO = 516;
constexpr int BUH_PZMARK_MEMNO = 16;
constexpr int BUH_SETMARK_FILNO = 517;
constexpr int BUH_SETMARK_MEMNO = 17;
constexpr int BUH_XJNTMARK_FILNO = 518;
constexpr int BUH_XJNTMARK_MEMNO = 18;
constexpr int BUH_NKMARK_FILNO = 519;
constexpr int BUH_NKMARK_MEMNO = 19;
constexpr int BUH_SRCJMARK_FILNO = 520;
constexpr int BUH_SRCJMARK_MEMNO = 20;
constexpr int BUH_BASEPLH_FILNO = 521;
constexpr int BUH_BASEPLH_MEMNO = 21;
constexpr int BUH_BASEZAH_FILNO = 522;
constexpr int BUH_BASEZAH_MEMNO = 22;
constexpr int BUH_HARIGAI_FILNO = 523;
constexpr int BUH_HARIGAI_MEMNO = 23;
constexpr int BUH_FLOOP_FILNO = 524;
constexpr int BUH_FLOOP_MEMNO = 24;
constexpr int BUH_WLOOP_FILNO = 525;
constexpr int BUH_WLOOP_MEMNO = 25;
constexpr int BUH_KOKU_FILNO = 526;
constexpr int BUH_KOKU_MEMNO = 26;
constexpr int BUH_STARTNO_FILNO = 527;
constexpr int BUH_STARTNO_MEMNO = 27;
constexpr int BUH_KANAMARK_FILNO = 528;
constexpr int BUH_KANAMARK_MEMNO = 28;
constexpr int BUH_SEIHIN_FILNO = 529;
constexpr int BUH_SEIHIN_MEMNO = 29;
constexpr int BUH_GENLIST_FILNO = 530;
constexpr int BUH_GENLIST_MEMNO = 30;
constexpr int BUH_GUSPLH_FILNO = 531;
constexpr int BUH_GUSPLH_MEMNO = 31;
constexpr int BUH_GUSZAH_FILNO = 532;
constexpr int BUH_GUSZAH_MEMNO = 32;
constexpr int BUH_FWZAHYO_FILNO = 534;
constexpr int BUH_FWZAHYO_MEMNO = 34;
constexpr int BUH_NEKPLZAH_FILNO = 535;
constexpr int BUH_NEKPLZAH_MEMNO = 35;
constexpr int BUH_DIAZAH_FILNO = 536;
constexpr int BUH_DIAZAH_MEMNO = 36;
constexpr int BUH_TKPLZAH_FILNO = 537;
constexpr int BUH_TKPLZAH_MEMNO = 37;
constexpr int BUH_GUSKIJUN_FILNO = 538;
constexpr int BUH_GUSKIJUN_MEMNO = 38;
constexpr int BUH_GUSBOLTG_FILNO = 539;
constexpr int BUH_GUSBOLTG_MEMNO = 39;
constexpr int BUH_FBHAI_FILNO = 544;
constexpr int BUH_FBHAI_MEMNO = 44;
constexpr int BUH_SPLHAI_FILNO = 545;
constexpr int BUH_SPLHAI_MEMNO = 45;
constexpr int BUH_SPLSYO_FILNO = 546;
constexpr int BUH_SPLSYO_MEMNO = 46;
constexpr int BUH_SPLPLZ_FILNO = 547;
constexpr int BUH_SPLPLZ_MEMNO = 47;
constexpr int BUH_SPLBOL_FILNO = 548;
constexpr int BUH_SPLBOL_MEMNO = 48;
constexpr int BUH_NANTOURI_FILNO = 549;
constexpr int BUH_NANTOURI_MEMNO = 49;
constexpr int KEN_RENHARI_FILNO = 550;
constexpr int KEN_RENHARI_MEMNO = 50;
constexpr int KEN_RENCOLM_FILNO = 551;
constexpr int KEN_RENCOLM_MEMNO = 51;
constexpr int KEN_RENMABA_FILNO = 552;
constexpr int KEN_RENMABA_MEMNO = 52;
constexpr int KEN_RENRAND_FILNO = 553;
constexpr int KEN_RENRAND_MEMNO = 53;
constexpr int BUH_KIHTOURIX_FILNO = 554;
constexpr int BUH_KIHTOURIX_MEMNO = 54;
constexpr int BUH_KIHTOURIY_FILNO = 555;
constexpr int BUH_KIHTOURIY_MEMNO = 55;
constexpr int BUH_SUBTOURIX_FILNO = 556;
constexpr int BUH_SUBTOURIX_MEMNO = 56;
constexpr int BUH_SUBTOURIY_FILNO = 557;
constexpr int BUH_SUBTOURIY_MEMNO = 57;
constexpr int BUH_SETTEN_FILNO = 558;
constexpr int BUH_SETTEN_MEMNO = 58;
constexpr int BUH_HASHIRAH_FILNO = 559;
constexpr int BUH_HASHIRAH_MEMNO = 59;
constexpr int BUH_BUILDKZ_FILNO = 560;
constexpr int BUH_BUILDKZ_MEMNO = 60;

// Overflow counter tables.
constexpr int BUH_ERRLOG_FILNO = 480;
constexpr int SEK_ERRLOG_FILNO = 481;
constexpr int QOR_BUHINERR_COUNT = 100;  // entries of a counter table

// ---- Record arrays (growable; 549 and 554 to 559 are the input set's) --------------

extern QorArray<T_buh_platezah> buh_platezah;
extern QorArray<T_buh_boltzah> buh_boltzah;
extern QorArray<T_buh_sleevezah> buh_sleevezah;
extern QorArray<T_buh_kijun> buh_kijun;
extern QorArray<T_buh_boltsum> buh_boltsum;
extern QorArray<T_buh_boltANA> buh_boltANA;
extern QorArray<T_buh_plmark> buh_plmark;
extern QorArray<T_buh_kzmark> buh_kzmark;
extern QorArray<T_buh_jntmark> buh_gjntmark;
extern QorArray<T_buh_jntmark> buh_cjntmark;
extern QorArray<T_buh_buicomp> buh_buicomp;
extern QorArray<T_buh_buimark> buh_buimark;
extern QorArray<T_buh_pzmark> buh_pzmark;
extern QorArray<T_buh_setmark> buh_setmark;
extern QorArray<T_buh_jntmark> buh_xjntmark;
extern QorArray<T_buh_nkmark> buh_nkmark;
extern QorArray<T_buh_srcjmark> buh_srcjmark;
extern QorArray<T_buh_baseplh> buh_baseplh;
extern QorArray<T_buh_basezah> buh_basezah;
extern QorArray<T_buh_harigai> buh_harigai;
extern QorArray<T_buh_floop> buh_floop;
extern QorArray<T_buh_wloop> buh_wloop;
extern QorArray<T_buh_koku> buh_koku;
extern QorArray<T_buh_startno> buh_startno;
extern QorArray<T_buh_kanamark> buh_kanamark;
extern QorArray<T_buh_seihin> buh_seihin;
extern QorArray<T_buh_genlist> buh_genlist;
extern QorArray<T_buh_gusplh> buh_gusplh;
extern QorArray<T_buh_guszah> buh_guszah;
extern QorArray<T_buh_fwzahyo> buh_fwzahyo;
extern QorArray<T_buh_nekplzah> buh_nekplzah;
extern QorArray<T_buh_diazah> buh_diazah;
extern QorArray<T_buh_tkplzah> buh_tkplzah;
extern QorArray<T_buh_guskijun> buh_guskijun;
extern QorArray<T_buh_gusboltg> buh_gusboltg;
extern QorArray<T_buh_fbhai> buh_fbhai;
extern QorArray<T_buh_splhai> buh_splhai;
extern QorArray<T_buh_splsyo> buh_splsyo;
extern QorArray<T_buh_splplz> buh_splplz;
extern QorArray<T_buh_splbol> buh_splbol;
extern QorArray<T_ken_renhari> ken_renhari;
extern QorArray<T_ken_rencolm> ken_rencolm;
extern QorArray<T_ken_renmaba> ken_renmaba;
extern QorArray<T_ken_renrand> ken_renrand;
extern QorArray<T_buh_buildkz> buh_buildkz;

// ---- Comparison arrays ----------------------------------------------------------
// One plain block per number that qor_filBuhincomp reads, apart from the live
// array of the same number (named `<array>_comp`).

extern QorBlock<T_buh_platezah> buh_platezah_comp;
extern QorBlock<T_buh_boltzah> buh_boltzah_comp;
extern QorBlock<T_buh_sleevezah> buh_sleevezah_comp;
extern QorBlock<T_buh_kijun> buh_kijun_comp;
extern QorBlock<T_buh_boltsum> buh_boltsum_comp;
extern QorBlock<T_buh_boltANA> buh_boltANA_comp;
extern QorBlock<T_buh_plmark> buh_plmark_comp;
extern QorBlock<T_buh_kzmark> buh_kzmark_comp;
extern QorBlock<T_buh_jntmark> buh_gjntmark_comp;
extern QorBlock<T_buh_jntmark> buh_cjntmark_comp;
extern QorBlock<T_buh_buicomp> buh_buicomp_comp;
extern QorBlock<T_buh_buimark> buh_buimark_comp;
extern QorBlock<T_buh_pzmark> buh_pzmark_comp;
extern QorBlock<T_buh_setmark> buh_setmark_comp;
extern QorBlock<T_buh_jntmark> buh_xjntmark_comp;
extern QorBlock<T_buh_nkmark> buh_nkmark_comp;
extern QorBlock<T_buh_srcjmark> buh_srcjmark_comp;
extern QorBlock<T_buh_kanamark> buh_kanamark_comp;
extern QorBlock<T_buh_genlist> buh_genlist_comp;
extern QorBlock<T_buh_gusplh> buh_gusplh_comp;
extern QorBlock<T_buh_guszah> buh_guszah_comp;
extern QorBlock<T_buh_buildkz> buh_buildkz_comp;

// ---- Overflow counter tables ------------------------------------------------------
// QOR_BUHINERR_COUNT entries each while allocated, else empty.
extern QorBlock<T_buh_errlog> bh_errorlog;  // 480, part development
extern QorBlock<T_buh_errlog> sk_errorlog;  // 481, estimate run

// ---- Catalogue ----------------------------------------------------------------------

// One number of the part set.
struct QorBuhFile {
    int fno;              // the file number
    QorArrayBase* array;  // its live array; null for 501, 540 and 542 (file only)
    bool exact;           // exact class: allocations take yuk (or 1), never max
    bool all_modes;       // modes 0 to 5; else only 0, 1, 2 and 4
    QorArrayBase* comp;   // its comparison array, else null
};

// The catalogue entry of a number, null outside the part set.
const QorBuhFile* qor_buh_catalog(int fno);
// Every entry, in number order, and their count.
const QorBuhFile* qor_buh_catalog_entries(int& count);

