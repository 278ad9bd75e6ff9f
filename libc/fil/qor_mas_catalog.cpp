// qor_mas_catalog: the catalogue of the master set and its record arrays.
#include "inc/qor_mas.h"

#include <algorithm>
#include <iterator>

QorBlock<T_mas_bui> mas_bui("mas_bui");
QorBlock<T_mas_buzai> mas_buzai("mas_buzai");
QorBlock<T_mas_buhin> mas_buhin("mas_buhin");
QorBlock<T_mas_kaisya> mas_kaisya("mas_kaisya");
QorBlock<T_mas_youto> mas_youto("mas_youto");
QorBlock<T_mas_tokui> mas_tokui("mas_tokui");
QorBlock<T_mas_yousetu> mas_yousetu("mas_yousetu");
QorBlock<T_mas_kikaku> mas_kikaku("mas_kikaku");
QorBlock<T_mas_message> mas_message("mas_message");
QorBlock<T_mas_wakumoji> mas_wakumoji("mas_wakumoji");
QorBlock<T_mas_wakusen> mas_wakusen("mas_wakusen");
QorBlock<T_mas_sakhyodef> mas_sakzdef("mas_sakzdef");
QorBlock<T_kj_useritem> kj_useritem("kj_useritem");
QorBlock<T_kj_kanalist> kj_kanalist("kj_kanalist");
QorBlock<T_kj_tugitelist> mas_tugitelist("mas_tugitelist");
QorBlock<T_mas_wakukikaku> mas_wakukikaku("mas_wakukikaku");
QorBlock<T_kj_tugitelist> mas_shtugilist("mas_shtugilist");
QorBlock<T_kj_tugitelist> mas_eletugilist("mas_eletugilist");
QorBlock<T_kzm_touroku> kzm_touroku("kzm_touroku");
QorBlock<T_kzm_size> kzm_size("kzm_size");
QorBlock<T_kzm_base> kzm_base("kzm_base");
QorBlock<T_mas_HTBtan> mas_HTBtan("mas_HTBtan");
QorBlock<T_mas_wiremesh> mas_wiremesh("mas_wiremesh");
QorBlock<T_mas_GfontIndx> mas_GfontIndx("mas_GfontIndx");
QorBlock<T_mas_GfontData1> mas_GfontData1("mas_GfontData1");
QorBlock<T_mas_GfontData2> mas_GfontData2("mas_GfontData2");
QorBlock<T_mas_mojisize> mas_mojisize("mas_mojisize");
QorBlock<T_mas_mojifile> mas_mojifile("mas_mojifile");
QorBlock<T_mas_shikaku> mas_shikaku("mas_shikaku");
QorBlock<T_mas_yukadk> mas_yukadk("mas_yukadk");
QorBlock<T_mas_cadmenu> mas_cadmenu("mas_cadmenu");
QorBlock<T_mas_gramoji> mas_gramoji("mas_gramoji");
QorBlock<T_mas_sakhyodef> mas_hyojdef("mas_hyojdef");
QorBlock<T_mas_grahtoz> mas_grahtoz("mas_grahtoz");
QorBlock<T_mas_mitumori> mas_mitumori("mas_mitumori");
QorBlock<T_mas_MitTanka> mas_MitTanka("mas_MitTanka");
QorBlock<T_mas_yousetsu> mas_yousetsu("mas_yousetsu");
QorBlock<T_mas_yousetsu_page> mas_yousetsu_page("mas_yousetsu_page");
QorBlock<T_mas_tekiyouzu> mas_tekiyouzu("mas_tekiyouzu");
QorBlock<T_mas_kztanka_page> mas_kztanka_page("mas_kztanka_page");
QorBlock<T_mas_relation> mas_relation("mas_relation");

namespace {

constexpr auto M = QorMasFolder::master;
constexpr auto S = QorMasFolder::system;
constexpr auto G = QorMasFolder::gfont;

// fno, array, slot, folder, bytes per counted record, K variant, may be missing, written
const QorMasFile g_files[] = {
    {10, &mas_bui, 0, M, sizeof(T_mas_bui), false, false, false},
    {11, &mas_buzai, 1, M, sizeof(T_mas_buzai), false, false, false},
    {12, &mas_buhin, 2, M, sizeof(T_mas_buhin), true, false, false},
    {13, &mas_kaisya, 3, M, sizeof(T_mas_kaisya), false, false, true},
    {14, &mas_youto, 4, M, sizeof(T_mas_youto), false, false, false},
    {15, &mas_tokui, 5, M, sizeof(T_mas_tokui), false, false, false},
    {16, &mas_yousetu, 6, M, sizeof(T_mas_yousetu), false, false, false},
    {17, &mas_kikaku, 7, M, sizeof(T_mas_kikaku), false, false, false},
    {18, &mas_message, 8, S, sizeof(T_mas_message), false, false, false},
    {19, &mas_wakumoji, 9, S, sizeof(T_mas_wakumoji), false, true, false},
    {20, &mas_wakusen, 10, S, sizeof(T_mas_wakusen), false, true, false},
    {21, &mas_sakzdef, 11, S, sizeof(T_mas_sakhyodef), false, false, false},
    {23, &kj_useritem, 91, M, sizeof(T_kj_useritem), false, false, true},
    {24, &kj_kanalist, 90, M, sizeof(T_kj_kanalist), false, false, true},
    {26, &mas_tugitelist, 16, M, sizeof(T_kj_tugitelist), false, false, true},
    {27, &mas_wakukikaku, 17, S, sizeof(T_mas_wakukikaku), false, true, false},
    {28, &mas_shtugilist, 18, M, sizeof(T_kj_tugitelist), false, false, true},
    {29, &mas_eletugilist, 19, M, sizeof(T_kj_tugitelist), false, false, false},
    {30, &kzm_touroku, 20, M, sizeof(T_kzm_touroku), true, false, false},
    {49, &kzm_base, 22, M, sizeof(T_kzm_base), false, false, true},
    {50, &kzm_base, 22, M, sizeof(T_kzm_base), false, false, true},
    {51, &kzm_base, 22, M, sizeof(T_kzm_base), false, false, true},
    {52, &kzm_base, 22, M, sizeof(T_kzm_base), false, false, true},
    {59, &kzm_base, 22, M, sizeof(T_kzm_base), false, false, true},
    {60, &kzm_base, 22, M, sizeof(T_kzm_base), false, false, true},
    {61, &kzm_base, 22, M, sizeof(T_kzm_base), false, false, true},
    {62, &kzm_base, 22, M, sizeof(T_kzm_base), false, false, true},
    {63, &kzm_base, 22, M, sizeof(T_kzm_base), false, false, true},
    {64, &mas_HTBtan, 54, M, sizeof(T_mas_HTBtan), false, false, true},
    {65, &kzm_base, 22, M, sizeof(T_kzm_base), false, false, true},
    {66, &mas_wiremesh, 96, M, sizeof(T_mas_wiremesh), false, false, true},
    {67, &kzm_base, 22, M, sizeof(T_kzm_base), false, false, true},
    {70, &mas_GfontIndx, 60, G, sizeof(T_mas_GfontIndx), false, false, false},
    {71, &mas_GfontData1, 61, G, sizeof(T_mas_GfontData1), false, false, false},
    {72, &mas_GfontData2, 62, G, sizeof(T_mas_GfontData2), false, false, false},
    {73, &mas_mojisize, 63, M, sizeof(T_mas_mojisize), false, false, true},
    {74, &mas_mojifile, 64, M, sizeof(T_mas_mojifile), false, false, true},
    {75, &mas_shikaku, 65, M, sizeof(T_mas_shikaku), false, false, true},
    {76, &mas_yukadk, 66, M, sizeof(T_mas_yukadk), false, false, true},
    {77, &mas_cadmenu, 67, M, sizeof(T_mas_cadmenu), false, false, true},
    {78, &kzm_base, 22, M, sizeof(T_kzm_base), false, false, true},
    {79, &kzm_base, 22, M, sizeof(T_kzm_base), false, false, true},
    {80, &mas_gramoji, 70, M, sizeof(T_mas_gramoji), false, false, false},
    {81, &mas_hyojdef, 71, S, sizeof(T_mas_sakhyodef), false, false, false},
    {82, &mas_grahtoz, 72, M, sizeof(T_mas_grahtoz), false, false, false},
    {83, &kzm_base, 22, M, sizeof(T_kzm_base), false, false, true},
    {84, &mas_mitumori, 74, M, sizeof(T_mas_mitumori), false, false, true},
    {85, &mas_MitTanka, 75, M, sizeof(T_mas_MitTanka), false, false, false},
    {86, &mas_yousetsu, 76, M, sizeof(T_mas_yousetsu), false, false, true},
    {87, &mas_yousetsu_page, 77, M, 80, false, false, true},
    {88, &mas_tekiyouzu, 78, S, sizeof(T_mas_tekiyouzu), false, false, false},
    {89, &mas_kztanka_page, 79, M, sizeof(T_mas_kztanka_page), false, false, true},
    {93, &kzm_base, 22, M, sizeof(T_kzm_base), false, false, true},
    {94, &kzm_base, 22, M, sizeof(T_kzm_base), false, false, true},
    {95, &kzm_base, 22, M, sizeof(T_kzm_base), false, false, true},
    {96, &mas_relation, 86, M, sizeof(T_mas_relation), false, false, true},
    {215, &kzm_base, 22, M, sizeof(T_kzm_base), false, false, true},
    {216, &kzm_base, 22, M, sizeof(T_kzm_base), false, false, true},
    {217, &kzm_base, 22, M, sizeof(T_kzm_base), false, false, true},
    {218, &kzm_base, 22, M, sizeof(T_kzm_base), false, false, true},
    {226, &kzm_base, 22, M, sizeof(T_kzm_base), false, false, true},
};

}  // namespace

const QorMasFile* qor_mas_catalog(int fno)
{
    if (fno == -KZM_TOUROKU_FILNO) fno = KZM_TOUROKU_FILNO;
    const auto* end = std::end(g_files);
    const auto* it = std::lower_bound(std::begin(g_files), end, fno,
                                      [](const QorMasFile& f, int n) { return f.fno < n; });
    return it != end && it->fno == fno ? it : nullptr;
}

const QorMasFile* qor_mas_catalog_entries(int& count)
{
    count = static_cast<int>(std::size(g_files));
    return g_files;
}
