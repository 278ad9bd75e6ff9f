// qor_sek_catalog: the catalogue of the estimate set and its record arrays.
#include "inc/qor_sek.h"

#include <algorithm>
#include <iterator>

QorBlock<T_sek_sekspec> sek_sekspec("sek_sekspec");
QorBlock<T_sek_tehiroi> sek_tehiroi("sek_tehiroi");
QorBlock<T_sek_mitspec> sek_mitspec("sek_mitspec");
QorBlock<T_sek_hontai> sek_hontai("sek_hontai");
QorBlock<T_sek_futai> sek_futai("sek_futai");
QorBlock<T_sek_slvinp> sek_slvinp("sek_slvinp");
QorBlock<T_sek_kasetsu> sek_kasetsu("sek_kasetsu");
QorBlock<T_sek_mitumori> sek_mitumori("sek_mitumori");
QorArray<T_sek_kztanka_page> sek_kztanka_page("sek_kztanka_page");
QorBlock<T_sek_weld> sek_weld("sek_weld");
QorBlock<T_sek_tosou> sek_tosou("sek_tosou");
QorBlock<T_sek_bolt> sek_bolt("sek_bolt");
QorBlock<T_sek_kouzai> sek_kouzai("sek_kouzai");
QorBlock<T_sek_plate> sek_plate("sek_plate");
QorArray<T_sek_kaips> sek_kaips("sek_kaips");
QorArray<T_sek_setsups> sek_setsups("sek_setsups");
QorArray<T_sek_sleeve> sek_sleeve("sek_sleeve");
QorArray<T_sek_yuka> sek_yuka("sek_yuka");
QorArray<T_sek_Fjido> sek_Fjido("sek_Fjido");
QorBlock<T_sek_taika> sek_taika("sek_taika");
QorBlock<T_sek_tehiroitmp> sek_tehiroitmp("sek_tehiroitmp");
QorBlock<T_sek_tehiweld> sek_tehiweld("sek_tehiweld");
QorArray<T_sek_kiso> sek_kiso("sek_kiso");
QorArray<T_sek_kisodoryo> sek_kisodoryo("sek_kisodoryo");
QorArray<T_sek_skmark> sek_skmark("sek_skmark");
QorArray<T_sek_buzai> sek_buzai("sek_buzai");
QorArray<T_sek_buzaiweld> sek_buzaiweld("sek_buzaiweld");
QorBlock<T_sek_kanamono> sek_kanamono("sek_kanamono");
QorBlock<T_sek_useritem> sek_useritem("sek_useritem");
QorBlock<T_sek_anyvalues> sek_anyvalues("sek_anyvalues");
QorBlock<T_sek_tehiroiKiso> sek_tehiroiKiso("sek_tehiroiKiso");
QorBlock<T_sek_tehiroiKisoDoryo> sek_tehiroiKisoDoryo("sek_tehiroiKisoDoryo");
QorArray<T_sek_kisokagen> sek_kisokagen("sek_kisokagen");
QorArray<T_sek_kisojigyo> sek_kisojigyo("sek_kisojigyo");

namespace {

// fno, array, up_to_alloc, replace, trigger, halves
const QorSekFile g_files[] = {
    {401, &sek_sekspec, false, false, true, false},
    {402, &sek_tehiroi, false, false, true, false},
    {403, &sek_mitspec, false, false, false, false},
    {404, &sek_hontai, false, false, false, false},
    {405, &sek_futai, false, false, false, true},
    {406, &sek_slvinp, false, false, false, false},
    {407, &sek_kasetsu, false, false, false, false},
    {408, &sek_mitumori, true, false, false, false},
    {409, &sek_kztanka_page, true, false, false, false},
    {411, &sek_weld, false, false, false, false},
    {412, &sek_tosou, false, false, false, false},
    {413, &sek_bolt, false, false, false, false},
    {414, &sek_kouzai, false, false, false, false},
    {415, &sek_plate, false, false, false, false},
    {416, &sek_kaips, false, false, false, false},
    {417, &sek_setsups, false, false, false, false},
    {418, &sek_sleeve, false, false, false, false},
    {419, &sek_yuka, false, false, false, false},
    {425, &sek_Fjido, false, false, false, false},
    {426, &sek_taika, false, false, false, false},
    {427, &sek_tehiroitmp, false, false, false, false},
    {428, &sek_tehiweld, false, false, false, false},
    {429, &sek_kiso, false, true, false, false},
    {430, &sek_kisodoryo, false, true, false, false},
    {441, &sek_skmark, false, false, false, false},
    {442, &sek_buzai, false, false, false, false},
    {443, &sek_buzaiweld, false, false, false, false},
    {445, &sek_kanamono, false, false, false, false},
    {447, &sek_useritem, false, false, false, false},
    {449, &sek_anyvalues, false, false, false, false},
    {451, &sek_tehiroiKiso, false, false, false, false},
    {452, &sek_tehiroiKisoDoryo, false, false, false, false},
    {455, &sek_kisokagen, false, true, false, false},
    {456, &sek_kisojigyo, false, true, false, false},
};

}  // namespace

const QorSekFile* qor_sek_catalog(int fno)
{
    const auto* end = std::end(g_files);
    const auto* it = std::lower_bound(std::begin(g_files), end, fno,
                                      [](const QorSekFile& f, int n) { return f.fno < n; });
    return it != end && it->fno == fno ? it : nullptr;
}

const QorSekFile* qor_sek_catalog_entries(int& count)
{
    count = static_cast<int>(std::size(g_files));
    return g_files;
}
