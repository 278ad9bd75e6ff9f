// The master set: the installation's master files (numbers 10 to 96 and the
// steel-base files up to 226) with their global record arrays, the slots of
// mas_kanri that count them, and the catalogue that qor_filmas uses. File
// numbers are <SET>_<ARRAY>_FILNO, slots of mas_kanri <SET>_<ARRAY>_MEMNO.
//
// The steel registry (file 30, kzm_touroku) also builds the two steel tables:
// kzm_size, every steel size of the registered size files (master sizes
// merged with the job's own), and kzm_base, every ready-made item of the
// registered base files; each registration records its range in them.
#pragma once

#include "inc/qor_template.h"

#include "inc/records/T_kj_kanalist.h"
#include "inc/records/T_kj_tugitelist.h"
#include "inc/records/T_kj_useritem.h"
#include "inc/records/T_kzm_base.h"
#include "inc/records/T_kzm_size.h"
#include "inc/records/T_kzm_touroku.h"
#include "inc/records/T_mas_GfontData1.h"
#include "inc/records/T_mas_GfontData2.h"
#include "inc/records/T_mas_GfontIndx.h"
#include "inc/records/T_mas_HTBtan.h"
#include "inc/records/T_mas_MitTanka.h"
#include "inc/records/T_mas_bui.h"
#include "inc/records/T_mas_buhin.h"
#include "inc/records/T_mas_buzai.h"
#include "inc/records/T_mas_cadmenu.h"
#include "inc/records/T_mas_grahtoz.h"
#include "inc/records/T_mas_gramoji.h"
#include "inc/records/T_mas_kaisya.h"
#include "inc/records/T_mas_kikaku.h"
#include "inc/records/T_mas_kztanka_page.h"
#include "inc/records/T_mas_message.h"
#include "inc/records/T_mas_mitumori.h"
#include "inc/records/T_mas_mojifile.h"
#include "inc/records/T_mas_mojisize.h"
#include "inc/records/T_mas_relation.h"
#include "inc/records/T_mas_sakhyodef.h"
#include "inc/records/T_mas_shikaku.h"
#include "inc/records/T_mas_tekiyouzu.h"
#include "inc/records/T_mas_tokui.h"
#include "inc/records/T_mas_wakukikaku.h"
#include "inc/records/T_mas_wakumoji.h"
#include "inc/records/T_mas_wakusen.h"
#include "inc/records/T_mas_wiremesh.h"
#include "inc/records/T_mas_yousetsu.h"
#include "inc/records/T_mas_yousetsu_page.h"
#include "inc/records/T_mas_yousetu.h"
#include "inc/records/T_mas_youto.h"
#include "inc/records/T_mas_yukadk.h"

#include <span>

// ---- File numbers and slots of mas_kanri ------------------------------------------

constexpr int MAS_BUI_FILNO = 10;
constexpr int MAS_BUI_MEMNO = 0;
constexpr int MAS_BUZAI_FILNO = 11;
constexpr int MAS_BUZAI_MEMNO = 1;
constexpr int MAS_BUHIN_FILNO = 12;
constexpr int MAS_BUHIN_MEMNO = 2;
constexpr int MAS_KAISYA_FILNO = 13;
constexpr int MAS_KAISYA_MEMNO = 3;
constexpr int MAS_YOUTO_FILNO = 14;
constexpr int MAS_YOUTO_MEMNO = 4;
constexpr int MAS_TOKUI_FILNO = 15;
constexpr int MAS_TOKUI_MEMNO = 5;
constexpr int MAS_YOUSETU_FILNO = 16;
constexpr int MAS_YOUSETU_MEMNO = 6;
constexpr int MAS_KIKAKU_FILNO = 17;
constexpr int MAS_KIKAKU_MEMNO = 7;
constexpr int MAS_MESSAGE_FILNO = 18;
constexpr int MAS_MESSAGE_MEMNO = 8;
constexpr int MAS_WAKUMOJI_FILNO = 19;
constexpr int MAS_WAKUMOJI_MEMNO = 9;
constexpr int MAS_WAKUSEN_FILNO = 20;
constexpr int MAS_WAKUSEN_MEMNO = 10;
constexpr int MAS_SAKZDEF_FILNO = 21;
constexpr int MAS_SAKZDEF_MEMNO = 11;
constexpr int KJ_USERITEM_FILNO = 23;
constexpr int KJ_USERITEM_MEMNO = 91;
constexpr int KJ_KANALIST_FILNO = 24;
constexpr int KJ_KANALIST_MEMNO = 90;
constexpr int MAS_TUGITELIST_FILNO = 26;
constexpr int MAS_TUGITELIST_MEMNO = 16;
constexpr int MAS_WAKUKIKAKU_FILNO = 27;
constexpr int MAS_WAKUKIKAKU_MEMNO = 17;
constexpr int MAS_SHTUGILIST_FILNO = 28;
constexpr int MAS_SHTUGILIST_MEMNO = 18;
constexpr int MAS_ELETUGILIST_FILNO = 29;
constexpr int MAS_ELETUGILIST_MEMNO = 19;
constexpr int KZM_TOUROKU_FILNO = 30;
constexpr int KZM_TOUROKU_MEMNO = 20;
constexpr int KZM_BASE_MEMNO = 22;  // slot of every base file read directly
constexpr int MAS_HTBTAN_FILNO = 64;
constexpr int MAS_HTBTAN_MEMNO = 54;
constexpr int MAS_WIREMESH_FILNO = 66;
constexpr int MAS_WIREMESH_MEMNO = 96;
constexpr int MAS_GFONTINDX_FILNO = 70;
constexpr int MAS_GFONTINDX_MEMNO = 60;
constexpr int MAS_GFONTDATA1_FILNO = 71;
constexpr int MAS_GFONTDATA1_MEMNO = 61;
constexpr int MAS_GFONTDATA2_FILNO = 72;
constexpr int MAS_GFONTDATA2_MEMNO = 62;
constexpr int MAS_MOJISIZE_FILNO = 73;
constexpr int MAS_MOJISIZE_MEMNO = 63;
constexpr int MAS_MOJIFILE_FILNO = 74;
constexpr int MAS_MOJIFILE_MEMNO = 64;
constexpr int MAS_SHIKAKU_FILNO = 75;
constexpr int MAS_SHIKAKU_MEMNO = 65;
constexpr int MAS_YUKADK_FILNO = 76;
constexpr int MAS_YUKADK_MEMNO = 66;
constexpr int MAS_CADMENU_FILNO = 77;
constexpr int MAS_CADMENU_MEMNO = 67;
constexpr int MAS_GRAMOJI_FILNO = 80;
constexpr int MAS_GRAMOJI_MEMNO = 70;
constexpr int MAS_HYOJDEF_FILNO = 81;
constexpr int MAS_HYOJDEF_MEMNO = 71;
constexpr int MAS_GRAHTOZ_FILNO = 82;
constexpr int MAS_GRAHTOZ_MEMNO = 72;
constexpr int MAS_MITUMORI_FILNO = 84;
constexpr int MAS_MITUMORI_MEMNO = 74;
constexpr int MAS_MITTANKA_FILNO = 85;
constexpr int MAS_MITTANKA_MEMNO = 75;
constexpr int MAS_YOUSETSU_FILNO = 86;
constexpr int MAS_YOUSETSU_MEMNO = 76;
constexpr int MAS_YOUSETSU_PAGE_FILNO = 87;
constexpr int MAS_YOUSETSU_PAGE_MEMNO = 77;
constexpr int MAS_TEKIYOUZU_FILNO = 88;
constexpr int MAS_TEKIYOUZU_MEMNO = 78;
constexpr int MAS_KZTANKA_PAGE_FILNO = 89;
constexpr int MAS_KZTANKA_PAGE_MEMNO = 79;
constexpr int MAS_RELATION_FILNO = 96;
constexpr int MAS_RELATION_MEMNO = 86;

// ---- Record arrays (plain blocks) ----------------------------------------------------

extern QorBlock<T_mas_bui> mas_bui;
extern QorBlock<T_mas_buzai> mas_buzai;
extern QorBlock<T_mas_buhin> mas_buhin;
extern QorBlock<T_mas_kaisya> mas_kaisya;
extern QorBlock<T_mas_youto> mas_youto;
extern QorBlock<T_mas_tokui> mas_tokui;
extern QorBlock<T_mas_yousetu> mas_yousetu;
extern QorBlock<T_mas_kikaku> mas_kikaku;
extern QorBlock<T_mas_message> mas_message;
extern QorBlock<T_mas_wakumoji> mas_wakumoji;
extern QorBlock<T_mas_wakusen> mas_wakusen;
extern QorBlock<T_mas_sakhyodef> mas_sakzdef;
extern QorBlock<T_kj_useritem> kj_useritem;
extern QorBlock<T_kj_kanalist> kj_kanalist;
extern QorBlock<T_kj_tugitelist> mas_tugitelist;
extern QorBlock<T_mas_wakukikaku> mas_wakukikaku;
extern QorBlock<T_kj_tugitelist> mas_shtugilist;
extern QorBlock<T_kj_tugitelist> mas_eletugilist;
extern QorBlock<T_kzm_touroku> kzm_touroku;
extern QorBlock<T_kzm_size> kzm_size;
extern QorBlock<T_kzm_base> kzm_base;
extern QorBlock<T_mas_HTBtan> mas_HTBtan;
extern QorBlock<T_mas_wiremesh> mas_wiremesh;
extern QorBlock<T_mas_GfontIndx> mas_GfontIndx;
extern QorBlock<T_mas_GfontData1> mas_GfontData1;
extern QorBlock<T_mas_GfontData2> mas_GfontData2;
extern QorBlock<T_mas_mojisize> mas_mojisize;
extern QorBlock<T_mas_mojifile> mas_mojifile;
extern QorBlock<T_mas_shikaku> mas_shikaku;
extern QorBlock<T_mas_yukadk> mas_yukadk;
extern QorBlock<T_mas_cadmenu> mas_cadmenu;
extern QorBlock<T_mas_gramoji> mas_gramoji;
extern QorBlock<T_mas_sakhyodef> mas_hyojdef;
extern QorBlock<T_mas_grahtoz> mas_grahtoz;
extern QorBlock<T_mas_mitumori> mas_mitumori;
extern QorBlock<T_mas_MitTanka> mas_MitTanka;
extern QorBlock<T_mas_yousetsu> mas_yousetsu;
extern QorBlock<T_mas_yousetsu_page> mas_yousetsu_page;
extern QorBlock<T_mas_tekiyouzu> mas_tekiyouzu;
extern QorBlock<T_mas_kztanka_page> mas_kztanka_page;
extern QorBlock<T_mas_relation> mas_relation;

// ---- Catalogue -------------------------------------------------------------------------

enum class QorMasFolder {
    master,  // the master folder
    system,  // the system folder
    gfont,   // the system folder's "Gfont/"
};

// One master file read by number.
struct QorMasFile {
    int fno;
    QorArrayBase* array;
    int memno;            // slot of mas_kanri receiving the file's count
    QorMasFolder folder;
    int count_size;       // bytes per counted record: the record size, 80 (lines) for 87
    bool kvariant;        // "<name>K.mas" under the K-variant flag
    bool optional;        // a missing file is no error: count 0, array untouched
    bool writable;        // written by mode 2
};

// The entry of a number that qor_filmas reads (30 also for -30), else null.
const QorMasFile* qor_mas_catalog(int fno);
// Every entry, in number order, and their count.
const QorMasFile* qor_mas_catalog_entries(int& count);

// ---- Steel-size merge -------------------------------------------------------------------

// The registration whose sizes are being merged and sorted (index into
// kzm_touroku); qor_filmasKZ publishes it before every sort.
extern int kzm_touroku_cnt;

// The order of sizes of the published registration: group ascending; for sort
// kind 2 or 5 a size with s1 equal to s2 first; then s1..s6 ascending, each
// only when its column code carries 'K'. 0 when they tie on all of these
// (a stable sort keeps such sizes in their order). Without a published
// registration only the group is compared.
int qor_kzsize_compare(const T_kzm_size& a, const T_kzm_size& b);

// Appends to the job list every size of the first `mascnt` master sizes that
// the first *jobcnt (at entry) job sizes lack (same group and the same
// 'K'-marked values), stopping when *jobcnt reaches cap (at most the job
// list's size). Returns the number appended; *jobcnt grows by it.
int qor_kzsize_merge(int kzmcnt, std::span<const T_kzm_size> mas, int mascnt, int cap, std::span<T_kzm_size> job,
                     int* jobcnt);
// Copies the sizes of the registration's group (groupIndex + 1 when groupFlag
// is non-zero, else naibu) among the first `count` of `list` into `result`,
// at most cap (and the result's size). *rescnt and the result: the number copied.
int qor_kzsize_select(int kzmcnt, std::span<const T_kzm_size> list, int count, int cap,
                      std::span<T_kzm_size> result, int* rescnt);
// True when no later registration (up to the valid count of slot 20) has the
// same group key; a key of -1 is no key.
bool qor_kzsize_lastkey(int kzmcnt);
