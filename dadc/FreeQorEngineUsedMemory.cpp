// FreeQorEngineUsedMemory: the arrays of an in-process run released, and
// the size of every global work array reported to the debug channel.
#include "dadc/dad_adjust.h"
#include "dadc/qor_engine.h"

#include "inc/qor_men.h"
#include "inc/qor_template.h"
#include "libc/db/qor_db.h"
#include "libc/fil/qor_fil.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Reported {
    const char* name;
    long long rec_size;
};

// The arrays of the report, in its order, with their record sizes.
const Reported kArrays[] = {
    {"plate_zah", 32},
    {"bolt_zah", 92},
    {"sleeve_zah", 28},
    {"kijun_sen", 36},
    {"bolt_sum", 64},
    {"bolt_ana", 60},
    {"pl_mark", 512},
    {"kz_mark", 896},
    {"bui_comp", 192},
    {"fw_zahyo", 48},
    {"kana_mark", 176},
    {"pl_fixbefore", 4},
    {"kz_fixbefore", 4},
    {"kana_fixbefore", 4},
    {"pl_UserMarkIdx", 4},
    {"kz_UserMarkIdx", 4},
    {"NotWporigon", 1},
    {"sak_touri[0]", 48},
    {"sak_touri[1]", 48},
    {"sak_touri[2]", 48},
    {"touri_fp[0]", 16},
    {"touri_fp[1]", 16},
    {"touri_fp[2]", 16},
    {"tsugite_shin", 112},
    {"hashira_shin", 32},
    {"hashira_shinN", 48},
    {"jiku_hashira", 768},
    {"Dmen", 64},
    {"Doub", 8},
    {"doub_search", 40},
    {"W_XY", 16},
    {"W_XY2", 16},
    {"wk_moyaz", 4},
    {"Moya", 80},
    {"jkog", 16},
    {"kj_xwk", 88},
    {"next_xwk", 4},
    {"dad_point", 208},
    {"dad_pointBR", 208},
    {"dad_errwk", 12},
    {"sek_kztanka_page", 760},
    {"kj_setu", 512},
    {"kj_kihtourix", 128},
    {"kj_kihtouriy", 128},
    {"kj_kihtouriz", 128},
    {"kj_subtourix", 128},
    {"kj_subtouriy", 128},
    {"kj_subtouriz", 128},
    {"kj_nantouri", 128},
    {"kj_subnantouri", 128},
    {"kj_setten", 256},
    {"kj_hashirah", 2176},
    {"kj_mabashirah", 2176},
    {"kj_harih", 2688},
    {"kj_kobarih", 2688},
    {"kj_braceYh", 1280},
    {"kj_braceKh", 1280},
    {"kj_panelz", 96},
    {"kj_kousa", 32},
    {"kj_knkousa", 32},
    {"kj_mdkousa", 32},
    {"kj_inpYmen", 2108},
    {"kj_inpline", 128},
    {"kj_dadkokulist", 64},
    {"kj_nekoh", 576},
    {"kj_moyah", 768},
    {"kj_doubh", 768},
    {"kj_sleeve", 256},
    {"kj_diadetail", 248},
    {"kj_inpkai", 152},
    {"kj_inptouri", 512},
    {"kj_inphashira", 1216},
    {"kj_inphari", 3200},
    {"kj_inpbraceK", 1088},
    {"kj_Hosoku", 656},
    {"kj_inpset", 84},
    {"kj_inpdoub", 480},
    {"kj_inpmoya", 480},
    {"kj_inpDneko", 256},
    {"kj_inpMneko", 256},
    {"kj_Kanah", 512},
    {"kj_dad_errp", 16},
    {"kj_Kisoh", 384},
    {"sek_kaips", 16},
    {"sek_kaips_comp", 16},
    {"sek_setsups", 16},
    {"sek_sleeve", 16},
    {"sek_yuka", 64},
    {"sek_Fjido", 28},
    {"sek_Fjido_comp", 28},
    {"sek_skmark", 80},
    {"sek_buzai", 308},
    {"sek_buzaiweld", 104},
    {"sek_kiso", 768},
    {"sek_kisodoryo", 512},
    {"buh_platezah", 32},
    {"buh_boltzah", 92},
    {"buh_sleevezah", 28},
    {"buh_kijun", 36},
    {"buh_boltsum", 64},
    {"buh_boltANA", 60},
    {"buh_plmark", 512},
    {"buh_kzmark", 896},
    {"buh_gjntmark", 768},
    {"buh_cjntmark", 768},
    {"buh_xjntmark", 768},
    {"buh_kanamark", 176},
    {"buh_buicomp", 192},
    {"buh_buimark", 256},
    {"buh_pzmark", 512},
    {"buh_setmark", 96},
    {"buh_nkmark", 100},
    {"buh_srcjmark", 100},
    {"buh_baseplh", 112},
    {"buh_basezah", 28},
    {"buh_harigai", 1024},
    {"buh_floop", 36},
    {"buh_wloop", 36},
    {"buh_koku", 32},
    {"buh_startno", 12},
    {"buh_seihin", 288},
    {"buh_genlist", 192},
    {"buh_gusplh", 480},
    {"buh_guszah", 24},
    {"buh_gkzmark", 896},
    {"buh_fwzahyo", 48},
    {"buh_nekplzah", 40},
    {"buh_diazah", 32},
    {"buh_tkplzah", 40},
    {"buh_guskijun", 40},
    {"buh_gusboltg", 384},
    {"men_menfile", 112},
    {"men_zahfile", 32},
    {"men_moyou", 48},
    {"buh_fbhai", 256},
    {"buh_splhai", 32},
    {"buh_splsyo", 64},
    {"buh_splplz", 24},
    {"buh_splbol", 64},
    {"ken_renhari", 132},
    {"ken_renmaba", 132},
    {"ken_rencolm", 64},
    {"ken_renrand", 188},
    {"inp_zmlinkdb", 136},
    {"filler_size", 8},
    {"plate_size", 8},
    {"kaijnt_z", 8},
    {"ind_kaips", 4},
    {"ind_setsups", 4},
    {"g_wkyuka", 2016},
    {"g_wkzahyo", 1608},
    {"g_wkhashi", 32},
    {"wk_buzai", 308},
};

}  // namespace

std::vector<std::string> QorEngineMemoryLines()
{
    // An array that does not exist in this process holds no records.
    const std::vector<QorArrayInfo> alive = QorArrayReport();
    std::vector<std::string> lines;
    long long total = 0;
    char line[160];
    for (const Reported& r : kArrays) {
        long long records = 0;
        for (const QorArrayInfo& a : alive) {
            if (a.name == r.name) {
                records = static_cast<long long>(a.size);
                break;
            }
        }
        const long long bytes = records * r.rec_size;
        total += bytes;
        std::snprintf(line, sizeof line, "%s size:%d %d(byte)\n", r.name, static_cast<int>(records),
                      static_cast<int>(bytes));
        lines.emplace_back(line);
    }
    std::snprintf(line, sizeof line, "TotalSize=%d(MB)\n", static_cast<int>(total >> 20));
    lines.emplace_back(line);
    return lines;
}

void FreeQorEngineUsedMemory()
{
    QOR_DB_IN;
    for (int fno : {MEN_MENFILE_FILNO, MEN_ZAHFILE_FILNO, MEN_MOYOU_FILNO}) qor_filMen(fno, 1, 0);
    QorEngineBuhinIO(1, 0);
    dad_AdjustData_file(2);
    PrintProcessMemoryUsage("FreeQorEngineUsedMemory 面･部品・配置Free直後");
    for (const std::string& line : QorEngineMemoryLines()) qor_debug_printf("%s", line.c_str());
    QOR_DB_OUT;
}
