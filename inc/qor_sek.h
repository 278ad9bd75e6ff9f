// The estimate set of the job: estimate data files 401 to 456 with their
// global record arrays and the catalogue that qor_filinpSeki uses. File
// numbers are <SET>_<ARRAY>_FILNO, entries of sek_kanri <SET>_<ARRAY>_MEMNO
// (the file number - 400). The records belong to the programs that write them.
#pragma once

#include "inc/qor_template.h"

#include "inc/records/T_sek_sekspec.h"
#include "inc/records/T_sek_tehiroi.h"
#include "inc/records/T_sek_mitspec.h"
#include "inc/records/T_sek_hontai.h"
#include "inc/records/T_sek_futai.h"
#include "inc/records/T_sek_slvinp.h"
#include "inc/records/T_sek_kasetsu.h"
#include "inc/records/T_sek_mitumori.h"
#include "inc/records/T_sek_kztanka_page.h"
#include "inc/records/T_sek_weld.h"
#include "inc/records/T_sek_tosou.h"
#include "inc/records/T_sek_bolt.h"
#include "inc/records/T_sek_kouzai.h"
#include "inc/records/T_sek_plate.h"
#include "inc/records/T_sek_kaips.h"
#include "inc/records/T_sek_setsups.h"
#include "inc/records/T_sek_sleeve.h"
#include "inc/records/T_sek_yuka.h"
#include "inc/records/T_sek_Fjido.h"
#include "inc/records/T_sek_taika.h"
#include "inc/records/T_sek_tehiroitmp.h"
#include "inc/records/T_sek_tehiweld.h"
#include "inc/records/T_sek_kiso.h"
#include "inc/records/T_sek_kisodoryo.h"
#include "inc/records/T_sek_skmark.h"
#include "inc/records/T_sek_buzai.h"
#include "inc/records/T_sek_buzaiweld.h"
#include "inc/records/T_sek_kanamono.h"
#include "inc/records/T_sek_useritem.h"
#include "inc/records/T_sek_anyvalues.h"
#include "inc/records/T_sek_tehiroiKiso.h"
#include "inc/records/T_sek_tehiroiKisoDoryo.h"
#include "inc/records/T_sek_kisokagen.h"
#include "inc/records/T_sek_kisojigyo.h"

// ---- File numbers and management indexes ----------------------------------------

constexpr int SEK_SEKSPEC_FILNO = 401;
constexpr int SEK_SEKSPEC_MEMNO = 1;
constexpr int SEK_TEHIROI_FILNO = 402;
constexpr int SEK_TEHIROI_MEMNO = 2;
constexpr int SEK_MITSPEC_FILNO = 403;
constexpr int SEK_MITSPEC_MEMNO = 3;
constexpr int SEK_HONTAI_FILNO = 404;
constexpr int SEK_HONTAI_MEMNO = 4;
constexpr int SEK_FUTAI_FILNO = 405;
constexpr int SEK_FUTAI_MEMNO = 5;
constexpr int SEK_SLVINP_FILNO = 406;
constexpr int SEK_SLVINP_MEMNO = 6;
constexpr int SEK_KASETSU_FILNO = 407;
constexpr int SEK_KASETSU_MEMNO = 7;
constexpr int SEK_MITUMORI_FILNO = 408;
constexpr int SEK_MITUMORI_MEMNO = 8;
constexpr int SEK_KZTANKA_PAGE_FILNO = 409;
constexpr int SEK_KZTANKA_PAGE_MEMNO = 9;
constexpr int SEK_WELD_FILNO = 411;
constexpr int SEK_WELD_MEMNO = 11;
constexpr int SEK_TOSOU_FILNO = 412;
constexpr int SEK_TOSOU_MEMNO = 12;
constexpr int SEK_BOLT_FILNO = 413;
constexpr int SEK_BOLT_MEMNO = 13;
constexpr int SEK_KOUZAI_FILNO = 414;
constexpr int SEK_KOUZAI_MEMNO = 14;
constexpr int SEK_PLATE_FILNO = 415;
constexpr int SEK_PLATE_MEMNO = 15;
constexpr int SEK_KAIPS_FILNO = 416;
constexpr int SEK_KAIPS_MEMNO = 16;
constexpr int SEK_SETSUPS_FILNO = 417;
constexpr int SEK_SETSUPS_MEMNO = 17;
constexpr int SEK_SLEEVE_FILNO = 418;
constexpr int SEK_SLEEVE_MEMNO = 18;
constexpr int SEK_YUKA_FILNO = 419;
constexpr int SEK_YUKA_MEMNO = 19;
constexpr int SEK_FJIDO_FILNO = 425;
constexpr int SEK_FJIDO_MEMNO = 25;
constexpr int SEK_TAIKA_FILNO = 426;
constexpr int SEK_TAIKA_MEMNO = 26;
constexpr int SEK_TEHIROITMP_FILNO = 427;
constexpr int SEK_TEHIROITMP_MEMNO = 27;
constexpr int SEK_TEHIWELD_FILNO = 428;
constexpr int SEK_TEHIWELD_MEMNO = 28;
constexpr int SEK_KISO_FILNO = 429;
constexpr int SEK_KISO_MEMNO = 29;
constexpr int SEK_KISODORYO_FILNO = 430;
constexpr int SEK_KISODORYO_MEMNO = 30;
constexpr int SEK_SKMARK_FILNO = 441;
constexpr int SEK_SKMARK_MEMNO = 41;
constexpr int SEK_BUZAI_FILNO = 442;
constexpr int SEK_BUZAI_MEMNO = 42;
constexpr int SEK_BUZAIWELD_FILNO = 443;
constexpr int SEK_BUZAIWELD_MEMNO = 43;
constexpr int SEK_KANAMONO_FILNO = 445;
constexpr int SEK_KANAMONO_MEMNO = 45;
constexpr int SEK_USERITEM_FILNO = 447;
constexpr int SEK_USERITEM_MEMNO = 47;
constexpr int SEK_ANYVALUES_FILNO = 449;
constexpr int SEK_ANYVALUES_MEMNO = 49;
constexpr int SEK_TEHIROIKISO_FILNO = 451;
constexpr int SEK_TEHIROIKISO_MEMNO = 51;
constexpr int SEK_TEHIROIKISODORYO_FILNO = 452;
constexpr int SEK_TEHIROIKISODORYO_MEMNO = 52;
constexpr int SEK_KISOKAGEN_FILNO = 455;
constexpr int SEK_KISOKAGEN_MEMNO = 55;
constexpr int SEK_KISOJIGYO_FILNO = 456;
constexpr int SEK_KISOJIGYO_MEMNO = 56;

// ---- Record arrays ---------------------------------------------------------------

extern QorBlock<T_sek_sekspec> sek_sekspec;
extern QorBlock<T_sek_tehiroi> sek_tehiroi;
extern QorBlock<T_sek_mitspec> sek_mitspec;
extern QorBlock<T_sek_hontai> sek_hontai;
extern QorBlock<T_sek_futai> sek_futai;
extern QorBlock<T_sek_slvinp> sek_slvinp;
extern QorBlock<T_sek_kasetsu> sek_kasetsu;
extern QorBlock<T_sek_mitumori> sek_mitumori;
extern QorArray<T_sek_kztanka_page> sek_kztanka_page;
extern QorBlock<T_sek_weld> sek_weld;
extern QorBlock<T_sek_tosou> sek_tosou;
extern QorBlock<T_sek_bolt> sek_bolt;
extern QorBlock<T_sek_kouzai> sek_kouzai;
extern QorBlock<T_sek_plate> sek_plate;
extern QorArray<T_sek_kaips> sek_kaips;
extern QorArray<T_sek_setsups> sek_setsups;
extern QorArray<T_sek_sleeve> sek_sleeve;
extern QorArray<T_sek_yuka> sek_yuka;
extern QorArray<T_sek_Fjido> sek_Fjido;
extern QorBlock<T_sek_taika> sek_taika;
extern QorBlock<T_sek_tehiroitmp> sek_tehiroitmp;
extern QorBlock<T_sek_tehiweld> sek_tehiweld;
extern QorArray<T_sek_kiso> sek_kiso;
extern QorArray<T_sek_kisodoryo> sek_kisodoryo;
extern QorArray<T_sek_skmark> sek_skmark;
extern QorArray<T_sek_buzai> sek_buzai;
extern QorArray<T_sek_buzaiweld> sek_buzaiweld;
extern QorBlock<T_sek_kanamono> sek_kanamono;
extern QorBlock<T_sek_useritem> sek_useritem;
extern QorBlock<T_sek_anyvalues> sek_anyvalues;
extern QorBlock<T_sek_tehiroiKiso> sek_tehiroiKiso;
extern QorBlock<T_sek_tehiroiKisoDoryo> sek_tehiroiKisoDoryo;
extern QorArray<T_sek_kisokagen> sek_kisokagen;
extern QorArray<T_sek_kisojigyo> sek_kisojigyo;

// ---- Catalogue ---------------------------------------------------------------------

// One estimate file number. Its array's kind (plain block or growable) is the
// array's own.
struct QorSekFile {
    int fno;
    QorArrayBase* array;
    bool up_to_alloc;  // a read takes up to the allocated records, as many as the file holds
    bool replace;      // a whole write replaces the file (else the file is updated in place)
    bool trigger;      // a write raises go_sek_trigger.dat
    bool halves;       // one-record writes write half 0 or 1 of the first record
};

// The entry of a number, null outside the estimate set.
const QorSekFile* qor_sek_catalog(int fno);
// Every entry, in number order, and their count.
const QorSekFile* qor_sek_catalog_entries(int& count);
