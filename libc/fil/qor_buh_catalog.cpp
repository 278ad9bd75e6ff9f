// qor_buh_catalog: the catalogue of the part set, its record arrays, the
// comparison arrays and the overflow counter tables.
#include "inc/qor_buh.h"

#include <algorithm>

QorArray<T_buh_platezah> buh_platezah("buh_platezah");
QorArray<T_buh_boltzah> buh_boltzah("buh_boltzah");
QorArray<T_buh_sleevezah> buh_sleevezah("buh_sleevezah");
QorArray<T_buh_kijun> buh_kijun("buh_kijun");
QorArray<T_buh_boltsum> buh_boltsum("buh_boltsum");
QorArray<T_buh_boltANA> buh_boltANA("buh_boltANA");
QorArray<T_buh_plmark> buh_plmark("buh_plmark");
QorArray<T_buh_kzmark> buh_kzmark("buh_kzmark");
QorArray<T_buh_jntmark> buh_gjntmark("buh_gjntmark");
QorArray<T_buh_jntmark> buh_cjntmark("buh_cjntmark");
QorArray<T_buh_buicomp> buh_buicomp("buh_buicomp");
QorArray<T_buh_buimark> buh_buimark("buh_buimark");
QorArray<T_buh_pzmark> buh_pzmark("buh_pzmark");
QorArray<T_buh_setmark> buh_setmark("buh_setmark");
QorArray<T_buh_jntmark> buh_xjntmark("buh_xjntmark");
QorArray<T_buh_nkmark> buh_nkmark("buh_nkmark");
QorArray<T_buh_srcjmark> buh_srcjmark("buh_srcjmark");
QorArray<T_buh_baseplh> buh_baseplh("buh_baseplh");
QorArray<T_buh_basezah> buh_basezah("buh_basezah");
QorArray<T_buh_harigai> buh_harigai("buh_harigai");
QorArray<T_buh_floop> buh_floop("buh_floop");
QorArray<T_buh_wloop> buh_wloop("buh_wloop");
QorArray<T_buh_koku> buh_koku("buh_koku");
QorArray<T_buh_startno> buh_startno("buh_startno");
QorArray<T_buh_kanamark> buh_kanamark("buh_kanamark");
QorArray<T_buh_seihin> buh_seihin("buh_seihin");
QorArray<T_buh_genlist> buh_genlist("buh_genlist");
QorArray<T_buh_gusplh> buh_gusplh("buh_gusplh");
QorArray<T_buh_guszah> buh_guszah("buh_guszah");
QorArray<T_buh_fwzahyo> buh_fwzahyo("buh_fwzahyo");
QorArray<T_buh_nekplzah> buh_nekplzah("buh_nekplzah");
QorArray<T_buh_diazah> buh_diazah("buh_diazah");
QorArray<T_buh_tkplzah> buh_tkplzah("buh_tkplzah");
QorArray<T_buh_guskijun> buh_guskijun("buh_guskijun");
QorArray<T_buh_gusboltg> buh_gusboltg("buh_gusboltg");
QorArray<T_buh_fbhai> buh_fbhai("buh_fbhai");
QorArray<T_buh_splhai> buh_splhai("buh_splhai");
QorArray<T_buh_splsyo> buh_splsyo("buh_splsyo");
QorArray<T_buh_splplz> buh_splplz("buh_splplz");
QorArray<T_buh_splbol> buh_splbol("buh_splbol");
QorArray<T_ken_renhari> ken_renhari("ken_renhari");
QorArray<T_ken_rencolm> ken_rencolm("ken_rencolm");
QorArray<T_ken_renmaba> ken_renmaba("ken_renmaba");
QorArray<T_ken_renrand> ken_renrand("ken_renrand");
QorArray<T_buh_buildkz> buh_buildkz("buh_buildkz");

QorBlock<T_buh_platezah> buh_platezah_comp("buh_platezah_comp");
QorBlock<T_buh_boltzah> buh_boltzah_comp("buh_boltzah_comp");
QorBlock<T_buh_sleevezah> buh_sleevezah_comp("buh_sleevezah_comp");
QorBlock<T_buh_kijun> buh_kijun_comp("buh_kijun_comp");
QorBlock<T_buh_boltsum> buh_boltsum_comp("buh_boltsum_comp");
QorBlock<T_buh_boltANA> buh_boltANA_comp("buh_boltANA_comp");
QorBlock<T_buh_plmark> buh_plmark_comp("buh_plmark_comp");
QorBlock<T_buh_kzmark> buh_kzmark_comp("buh_kzmark_comp");
QorBlock<T_buh_jntmark> buh_gjntmark_comp("buh_gjntmark_comp");
QorBlock<T_buh_jntmark> buh_cjntmark_comp("buh_cjntmark_comp");
QorBlock<T_buh_buicomp> buh_buicomp_comp("buh_buicomp_comp");
QorBlock<T_buh_buimark> buh_buimark_comp("buh_buimark_comp");
QorBlock<T_buh_pzmark> buh_pzmark_comp("buh_pzmark_comp");
QorBlock<T_buh_setmark> buh_setmark_comp("buh_setmark_comp");
QorBlock<T_buh_jntmark> buh_xjntmark_comp("buh_xjntmark_comp");
QorBlock<T_buh_nkmark> buh_nkmark_comp("buh_nkmark_comp");
QorBlock<T_buh_srcjmark> buh_srcjmark_comp("buh_srcjmark_comp");
QorBlock<T_buh_kanamark> buh_kanamark_comp("buh_kanamark_comp");
QorBlock<T_buh_genlist> buh_genlist_comp("buh_genlist_comp");
QorBlock<T_buh_gusplh> buh_gusplh_comp("buh_gusplh_comp");
QorBlock<T_buh_guszah> buh_guszah_comp("buh_guszah_comp");
QorBlock<T_buh_buildkz> buh_buildkz_comp("buh_buildkz_comp");

QorBlock<T_buh_errlog> bh_errorlog("bh_errorlog");
QorBlock<T_buh_errlog> sk_errorlog("sk_errorlog");

namespace {

const QorBuhFile g_files[] = {
    {501, nullptr, false, true, nullptr},
    {502, &buh_platezah, false, true, &buh_platezah_comp},
    {503, &buh_boltzah, false, true, &buh_boltzah_comp},
    {504, &buh_sleevezah, false, true, &buh_sleevezah_comp},
    {505, &buh_kijun, false, true, &buh_kijun_comp},
    {506, &buh_boltsum, false, true, &buh_boltsum_comp},
    {507, &buh_boltANA, false, true, &buh_boltANA_comp},
    {510, &buh_plmark, false, true, &buh_plmark_comp},
    {511, &buh_kzmark, false, true, &buh_kzmark_comp},
    {512, &buh_gjntmark, false, true, &buh_gjntmark_comp},
    {513, &buh_cjntmark, false, true, &buh_cjntmark_comp},
    {514, &buh_buicomp, false, true, &buh_buicomp_comp},
    {515, &buh_buimark, false, true, &buh_buimark_comp},
    {516, &buh_pzmark, false, true, &buh_pzmark_comp},
    {517, &buh_setmark, false, true, &buh_setmark_comp},
    {518, &buh_xjntmark, false, true, &buh_xjntmark_comp},
    {519, &buh_nkmark, false, true, &buh_nkmark_comp},
    {520, &buh_srcjmark, false, true, &buh_srcjmark_comp},
    {521, &buh_baseplh, false, true, nullptr},
    {522, &buh_basezah, false, true, nullptr},
    {523, &buh_harigai, false, true, nullptr},
    {524, &buh_floop, false, true, nullptr},
    {525, &buh_wloop, false, true, nullptr},
    {526, &buh_koku, false, true, nullptr},
    {527, &buh_startno, true, false, nullptr},
    {528, &buh_kanamark, false, true, &buh_kanamark_comp},
    {529, &buh_seihin, false, true, nullptr},
    {530, &buh_genlist, false, true, &buh_genlist_comp},
    {531, &buh_gusplh, false, true, &buh_gusplh_comp},
    {532, &buh_guszah, false, true, &buh_guszah_comp},
    {534, &buh_fwzahyo, false, true, nullptr},
    {535, &buh_nekplzah, false, true, nullptr},
    {536, &buh_diazah, false, true, nullptr},
    {537, &buh_tkplzah, false, true, nullptr},
    {538, &buh_guskijun, false, true, nullptr},
    {539, &buh_gusboltg, false, true, nullptr},
    {540, nullptr, false, true, nullptr},
    {542, nullptr, false, true, nullptr},
    {544, &buh_fbhai, false, true, nullptr},
    {545, &buh_splhai, false, true, nullptr},
    {546, &buh_splsyo, false, true, nullptr},
    {547, &buh_splplz, false, true, nullptr},
    {548, &buh_splbol, false, true, nullptr},
    {549, &kj_nantouri, true, false, nullptr},
    {550, &ken_renhari, true, false, nullptr},
    {551, &ken_rencolm, true, false, nullptr},
    {552, &ken_renmaba, true, false, nullptr},
    {553, &ken_renrand, true, false, nullptr},
    {554, &kj_kihtourix, true, false, nullptr},
    {555, &kj_kihtouriy, true, false, nullptr},
    {556, &kj_subtourix, true, false, nullptr},
    {557, &kj_subtouriy, true, false, nullptr},
    {558, &kj_setten, true, false, nullptr},
    {559, &kj_hashirah, true, false, nullptr},
    {560, &buh_buildkz, false, true, &buh_buildkz_comp},
};

}  // namespace

const QorBuhFile* qor_buh_catalog(int fno)
{
    const QorBuhFile* end = g_files + std::size(g_files);
    const QorBuhFile* it = std::lower_bound(g_files, end, fno, [](const QorBuhFile& f, int n) { return f.fno < n; });
    return it != end && it->fno == fno ? it : nullptr;
}

const QorBuhFile* qor_buh_catalog_entries(int& count)
{
    count = static_cast<int>(std::size(g_files));
    return g_files;
}
