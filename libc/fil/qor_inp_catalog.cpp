// qor_inp_catalog: the catalogue of the input set and its record arrays.
#include "inc/qor_inp.h"

#include <algorithm>
#include <cstdlib>

QorBlock<T_kj_spec> kj_spec("kj_spec");
QorArray<T_kj_setu> kj_setu("kj_setu");
QorArray<T_kj_kihtouri> kj_kihtourix("kj_kihtourix");
QorArray<T_kj_kihtouri> kj_kihtouriy("kj_kihtouriy");
QorArray<T_kj_kihtouri> kj_kihtouriz("kj_kihtouriz");
QorArray<T_kj_subtouri> kj_subtourix("kj_subtourix");
QorArray<T_kj_subtouri> kj_subtouriy("kj_subtouriy");
QorArray<T_kj_subtouri> kj_subtouriz("kj_subtouriz");
QorArray<T_kj_nantouri> kj_nantouri("kj_nantouri");
QorArray<T_kj_setten> kj_setten("kj_setten");
QorArray<T_kj_hashirah> kj_hashirah("kj_hashirah");
QorArray<T_kj_inpex> kj_inphashiraex("kj_inphashiraex");
QorArray<T_kj_harih> kj_harih("kj_harih");
QorArray<T_kj_inpex> kj_inphariex("kj_inphariex");
QorArray<T_kj_braceh> kj_braceYh("kj_braceYh");
QorArray<T_kj_braceh> kj_braceKh("kj_braceKh");
QorArray<T_kj_panelz> kj_panelz("kj_panelz");
QorArray<T_kj_kousa> kj_knkousa("kj_knkousa");
QorArray<T_kj_kousa> kj_mdkousa("kj_mdkousa");
QorArray<T_kj_kousa> kj_kousa("kj_kousa");
QorArray<T_kj_inpYmen> kj_inpYmen("kj_inpYmen");
QorArray<T_kj_inpline> kj_inpline("kj_inpline");
QorArray<T_kj_inpex> kj_inpbraceKex("kj_inpbraceKex");
QorBlock<T_kj_comspec> kj_comspec("kj_comspec");
QorBlock<T_kj_hashiralist> kj_hashiralist("kj_hashiralist");
QorBlock<T_kj_chukyaku> kj_chukyaku("kj_chukyaku");
QorBlock<T_kj_harilist> kj_harilist("kj_harilist");
QorBlock<T_kj_tugitelist> kj_tugitelist("kj_tugitelist");
QorBlock<T_kj_bracelist> kj_bracelist("kj_bracelist");
QorBlock<T_kj_moyadolist> kj_moyadolist("kj_moyadolist");
QorBlock<T_kj_yukalist> kj_yukalist("kj_yukalist");
QorBlock<T_kj_kokulist> kj_kokulist("kj_kokulist");
QorArray<T_kj_koku> kj_dadkokulist("kj_dadkokulist");
QorArray<T_kj_nekoh> kj_nekoh("kj_nekoh");
QorArray<T_kj_moyadouh> kj_moyah("kj_moyah");
QorArray<T_kj_moyadouh> kj_doubh("kj_doubh");
QorArray<T_kj_sleeve> kj_sleeve("kj_sleeve");
QorBlock<T_kj_hashiralist> kj_hashiralistSRC("kj_hashiralistSRC");
QorBlock<T_kj_chukyaku> kj_chukyakuSRC("kj_chukyakuSRC");
QorBlock<T_kj_tugitelist> kj_tugitelistSRC("kj_tugitelistSRC");
QorArray<T_kj_diadetail> kj_diadetail("kj_diadetail");
QorArray<T_kj_inpex> kj_inpbraceYex("kj_inpbraceYex");
QorBlock<T_kj_inpDiaZah> kj_inpDiaZah("kj_inpDiaZah");
QorBlock<T_kj_inpttspec> kj_inpttspec("kj_inpttspec");
QorBlock<T_kj_inpkoku> kj_inpkoku("kj_inpkoku");
QorBlock<T_mas_relation> kj_relation("kj_relation");
QorBlock<T_kj_inpHosoku> kj_inpHosoku("kj_inpHosoku");
QorBlock<T_kj_inphojyoL> kj_inphojyoL("kj_inphojyoL");
QorBlock<T_kj_hlist> kj_hlist("kj_hlist");
QorBlock<T_kj_ryouiki> kj_ryouiki("kj_ryouiki");
QorArray<T_kj_inpkai> kj_inpkai("kj_inpkai");
QorArray<T_kj_inptouri> kj_inptouri("kj_inptouri");
QorArray<T_kj_inphashira> kj_inphashira("kj_inphashira");
QorArray<T_kj_inphari> kj_inphari("kj_inphari");
QorBlock<T_kj_inpyuka> kj_inpyuka("kj_inpyuka");
QorBlock<T_kj_inpbrace> kj_inpbraceY("kj_inpbraceY");
QorArray<T_kj_inpbrace> kj_inpbraceK("kj_inpbraceK");
QorArray<T_kj_Hosoku> kj_Hosoku("kj_Hosoku");
QorBlock<T_kj_inpshigu> kj_inpshigu("kj_inpshigu");
QorArray<T_kj_inpset> kj_inpset("kj_inpset");
QorBlock<T_kj_inpHMmen> kj_inpHmen("kj_inpHmen");
QorBlock<T_kj_inpHMmen> kj_inpMmen("kj_inpMmen");
QorBlock<T_kj_inpHMkaiko> kj_inpHkaiko("kj_inpHkaiko");
QorBlock<T_kj_inpHMkaiko> kj_inpMkaiko("kj_inpMkaiko");
QorBlock<T_kj_yousetsu> kj_yousetsu("kj_yousetsu");
QorBlock<T_kj_kaisaki> kj_kaisaki("kj_kaisaki");
QorBlock<T_kj_yousetsu_page> kj_yousetsu_page("kj_yousetsu_page");
QorBlock<T_kj_inptyuki> kj_inptyuki("kj_inptyuki");
QorBlock<T_kj_sakzdef> kj_sakzdef("kj_sakzdef");
QorArray<T_kj_inpmoyadoub> kj_inpdoub("kj_inpdoub");
QorArray<T_kj_inpmoyadoub> kj_inpmoya("kj_inpmoya");
QorArray<T_kj_inpDMneko> kj_inpDneko("kj_inpDneko");
QorArray<T_kj_inpDMneko> kj_inpMneko("kj_inpMneko");
QorBlock<T_kj_sauto_beam> kj_sauto_beam("kj_sauto_beam");
QorArray<T_kj_nantouri> kj_subnantouri("kj_subnantouri");
QorBlock<T_kj_inpKana> kj_inpKana("kj_inpKana");
QorArray<T_kj_Kanah> kj_Kanah("kj_Kanah");
QorBlock<T_kj_KanaSpec> kj_KanaSpec("kj_KanaSpec");
QorBlock<T_lay_gam> lay_gam("lay_gam");
QorArray<T_kj_dad_errp> kj_dad_errp("kj_dad_errp");
QorBlock<T_mas_kaisya> kj_kaisya("kj_kaisya");
QorBlock<T_kj_pers_inp> kj_pers_inp("kj_pers_inp");
QorBlock<T_kj_men_inp> kj_men_inp("kj_men_inp");
QorBlock<T_kj_men_col> kj_men_col("kj_men_col");
QorBlock<T_kj_inpkai> wk_inpkai("wk_inpkai");
QorBlock<T_ken_shiyo> ken_shiyo("ken_shiyo");
QorBlock<T_ken_harisei> ken_harisei("ken_harisei");
QorBlock<T_ken_harisei> ken_mabasei("ken_mabasei");
QorBlock<T_ken_colmsei> ken_colmsei("ken_colmsei");
QorBlock<T_ken_hyoshi> ken_hyoshi("ken_hyoshi");
QorBlock<T_kj_KisoClist> kj_KisoClist("kj_KisoClist");
QorBlock<T_kj_KisoGlist> kj_KisoGlist("kj_KisoGlist");
QorArray<T_kj_Kisoh> kj_Kisoh("kj_Kisoh");
QorBlock<T_kj_inpGusplh> kj_inpGusplh("kj_inpGusplh");
QorBlock<T_kj_inpGusplzah> kj_inpGuszah("kj_inpGuszah");
QorBlock<T_kj_slablist> kj_slablist("kj_slablist");
QorBlock<T_kj_KisoSpec> kj_KisoSpec("kj_KisoSpec");
QorBlock<T_kj_KisoDlist> kj_KisoDlist("kj_KisoDlist");
QorBlock<T_kj_inpwall> kj_inpwall("kj_inpwall");
QorBlock<T_kj_slablist> kj_walllist("kj_walllist");
QorBlock<T_kj_KisoGlist> kj_KisoNlist("kj_KisoNlist");
QorBlock<T_kj_KisoPlist> kj_KisoPlist("kj_KisoPlist");
QorArray<T_kj_kousa> kj_sijikousa("kj_sijikousa");
QorArray<T_kj_FixMark> kj_FixMark("kj_FixMark");
QorArray<T_kj_inpKisoMasi> kj_inpKMasi("kj_inpKMasi");
QorArray<T_kj_inpRefModel> kj_inpRefModel("kj_inpRefModel");

namespace {

constexpr bool Y = true;
constexpr bool N = false;

// fno, memno, array, one-record write, triggers, companion
const QorInpFile g_catalog[] = {
    {100, 0, &kj_spec, Y, Y, 0},
    {101, 1, &kj_setu, N, Y, 0},
    {102, 2, &kj_kihtourix, N, Y, 0},
    {103, 3, &kj_kihtouriy, N, Y, 0},
    {104, 4, &kj_kihtouriz, N, Y, 0},
    {105, 5, &kj_subtourix, N, Y, 0},
    {106, 6, &kj_subtouriy, N, Y, 0},
    {107, 7, &kj_subtouriz, N, Y, 0},
    {108, 8, &kj_nantouri, N, Y, 0},
    {109, 9, nullptr, N, Y, 0},
    {110, 10, &kj_setten, N, Y, 0},
    {111, 11, &kj_hashirah, N, N, 0},
    {112, 12, &kj_inphashiraex, Y, Y, 0},
    {113, 13, &kj_harih, N, N, 0},
    {114, 14, &kj_inphariex, Y, Y, 0},
    {115, 15, &kj_braceYh, N, Y, 0},
    {116, 16, &kj_braceKh, N, Y, 0},
    {117, 17, &kj_panelz, N, Y, 0},
    {118, 18, &kj_knkousa, N, Y, 0},
    {119, 19, &kj_mdkousa, N, Y, 0},
    {120, 20, &kj_kousa, N, Y, 0},
    {121, 21, &kj_inpYmen, N, Y, 0},
    {122, 22, &kj_inpline, N, Y, 0},
    {123, 23, &kj_inpbraceKex, Y, Y, 0},
    {124, 24, &kj_comspec, Y, Y, 0},
    {125, 25, &kj_hashiralist, Y, Y, 138},
    {126, 26, &kj_chukyaku, Y, Y, 139},
    {127, 27, &kj_harilist, Y, Y, 0},
    {128, 28, &kj_tugitelist, Y, Y, 140},
    {129, 29, &kj_bracelist, Y, Y, 0},
    {130, 30, &kj_moyadolist, Y, Y, 0},
    {131, 31, &kj_yukalist, Y, Y, 0},
    {132, 32, &kj_kokulist, Y, Y, 0},
    {133, 33, &kj_dadkokulist, Y, N, 0},
    {134, 34, &kj_nekoh, N, Y, 0},
    {135, 35, &kj_moyah, N, Y, 0},
    {136, 36, &kj_doubh, N, Y, 0},
    {137, 37, &kj_sleeve, N, Y, 0},
    {138, 38, &kj_hashiralistSRC, Y, Y, 0},
    {139, 39, &kj_chukyakuSRC, Y, Y, 0},
    {140, 40, &kj_tugitelistSRC, Y, Y, 0},
    {141, 41, &kj_diadetail, N, Y, 0},
    {142, 42, &kj_inpbraceYex, Y, Y, 0},
    {143, 43, &kj_inpDiaZah, N, Y, 0},
    {144, 44, &kj_inpttspec, Y, Y, 0},
    {145, 45, &kj_inpkoku, Y, Y, 0},
    {146, 46, &kj_relation, N, Y, 0},
    {147, 47, &kj_inpHosoku, Y, Y, 0},
    {148, 48, &kj_inphojyoL, Y, Y, 0},
    {149, 49, &kj_hlist, Y, Y, 0},
    {150, 50, &kj_ryouiki, Y, Y, 0},
    {151, 51, &kj_inpkai, Y, Y, 0},
    {152, 52, &kj_inptouri, Y, Y, 0},
    {153, 53, &kj_inphashira, Y, Y, 0},
    {154, 54, &kj_inphari, Y, Y, 0},
    {155, 55, &kj_inpyuka, Y, Y, 0},
    {156, 56, &kj_inpbraceY, Y, Y, 0},
    {157, 57, &kj_inpbraceK, Y, Y, 0},
    {158, 58, &kj_Hosoku, Y, N, 0},
    {159, 59, &kj_inpshigu, Y, Y, 0},
    {160, 60, &kj_inpset, Y, Y, 0},
    {161, 61, &kj_inpHmen, N, Y, 0},
    {162, 62, &kj_inpMmen, N, Y, 0},
    {163, 63, &kj_inpHkaiko, N, Y, 0},
    {164, 64, &kj_inpMkaiko, N, Y, 0},
    {165, 65, &kj_yousetsu, N, Y, 0},
    {166, 66, &kj_kaisaki, N, Y, 0},
    {167, 67, &kj_yousetsu_page, N, Y, 0},
    {169, 69, &kj_inptyuki, Y, Y, 0},
    {170, 70, &kj_sakzdef, Y, N, 0},
    {171, 71, &kj_inpdoub, N, Y, 0},
    {172, 72, &kj_inpmoya, N, Y, 0},
    {173, 73, &kj_inpDneko, N, Y, 0},
    {174, 74, &kj_inpMneko, N, Y, 0},
    {175, 75, &kj_sauto_beam, Y, Y, 0},
    {176, 76, &kj_subnantouri, N, Y, 0},
    {177, 77, &kj_inpKana, N, Y, 0},
    {178, 78, &kj_Kanah, N, Y, 0},
    {179, 79, &kj_KanaSpec, N, Y, 0},
    {180, 80, &lay_gam, N, N, 0},
    {181, 81, &lay_gam, N, N, 0},
    {182, 82, &kj_dad_errp, N, Y, 0},
    {184, 0, &kj_kaisya, Y, Y, 0},
    {185, 85, &kj_pers_inp, Y, N, 0},
    {186, 86, &kj_men_inp, Y, N, 0},
    {187, 87, &kj_men_col, Y, N, 0},
    {188, 88, &wk_inpkai, Y, N, 0},
    {189, 89, &lay_gam, N, N, 0},
    {191, 91, &ken_shiyo, Y, N, 0},
    {192, 92, &ken_harisei, Y, N, 0},
    {193, 93, &ken_harisei, Y, N, 0},
    {194, 94, &ken_mabasei, Y, N, 0},
    {195, 95, &ken_mabasei, Y, N, 0},
    {196, 96, &ken_colmsei, Y, N, 0},
    {197, 97, &ken_colmsei, Y, N, 0},
    {198, 98, &ken_hyoshi, Y, N, 0},
    {200, 100, &kj_KisoClist, Y, Y, 0},
    {201, 101, &kj_KisoGlist, Y, Y, 0},
    {202, 102, &kj_Kisoh, Y, Y, 0},
    {203, 103, &kj_inpGusplh, N, Y, 0},
    {204, 104, &kj_inpGuszah, N, Y, 0},
    {205, 105, &kj_slablist, Y, Y, 0},
    {206, 106, &kj_KisoSpec, N, Y, 0},
    {207, 107, &kj_KisoDlist, Y, Y, 0},
    {208, 108, &kj_inpwall, N, Y, 0},
    {209, 109, &kj_walllist, N, Y, 0},
    {210, 110, &kj_KisoNlist, Y, Y, 0},
    {211, 111, &kj_KisoPlist, N, Y, 0},
    {212, 112, &kj_sijikousa, N, Y, 0},
    {213, 113, &kj_FixMark, Y, Y, 0},
    {214, 114, &kj_inpKMasi, Y, Y, 0},
    {228, 128, &kj_inpRefModel, Y, Y, 0},
};
constexpr int kCount = static_cast<int>(sizeof g_catalog / sizeof g_catalog[0]);

}  // namespace

// Finds the entry of `fno` (the aliases -125 to -128 give 125 to 128) by a
// binary search over the table, which is in file-number order.
const QorInpFile* qor_inp_catalog(int fno)
{
    if (fno >= -128 && fno <= -125) fno = -fno;
    const QorInpFile* end = g_catalog + kCount;
    const QorInpFile* p =
        std::lower_bound(g_catalog, end, fno, [](const QorInpFile& e, int n) { return e.fno < n; });
    return p != end && p->fno == fno ? p : nullptr;
}

const QorInpFile* qor_inp_catalog_entries(int& count)
{
    count = kCount;
    return g_catalog;
}
