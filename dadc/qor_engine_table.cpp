// The entry table of the passes the engine calls. A pass that is built puts
// its entry point here, beside its name; the passes still to be built keep
// an empty entry.
#include "dadc/qor_engine.h"

#include "platform/reset.h"

int buh_hgjoint_flag = 0;
QorArray<T_kj_moyadouh>* buh_moyadou = nullptr;

namespace {
const bool g_registered = qor::register_reset([] {
    buh_hgjoint_flag = 0;
    buh_moyadou = nullptr;
});
}  // namespace

int qor_engine_pass(QorEnginePass p, const QorPassArgs& args)
{
    return qor_pass_call(qor_engine_table[p], args);
}

#define ENG_ENTRY(n) {#n, {}}

QorPassEntry qor_engine_table[ENG_PASS_COUNT] = {
    ENG_ENTRY(buh_PassInit), ENG_ENTRY(buh_PassSetup),
    ENG_ENTRY(buh_GJmark), ENG_ENTRY(buh_CJmark), ENG_ENTRY(buh_XJmark), ENG_ENTRY(buh_JOINTSORT_main),
    ENG_ENTRY(buh_PZmark), ENG_ENTRY(buh_HARImark), ENG_ENTRY(buh_COLMmark), ENG_ENTRY(buh_BRAmark),
    ENG_ENTRY(buh_MABAmark), ENG_ENTRY(buh_BRACEmark), ENG_ENTRY(buh_MOYAmark), ENG_ENTRY(buh_DOUBmark),
    ENG_ENTRY(buh_SHIGU_go),
    ENG_ENTRY(buh_NEKOL_go), ENG_ENTRY(buh_Hosoku_go), ENG_ENTRY(buh_HGjoint_go), ENG_ENTRY(buh_BUISORT_main),
    ENG_ENTRY(buh_GENLIST_go), ENG_ENTRY(ssk_genlistsort_go), ENG_ENTRY(buh_GENREMARK_go),
    ENG_ENTRY(buh_NoReset_go), ENG_ENTRY(buh_SetUserMark_go), ENG_ENTRY(buh_MARKFIX_main),
    ENG_ENTRY(ssk_zairyou_main_go), ENG_ENTRY(buh_sekkainoget), ENG_ENTRY(buh_SEIHIN_main),
    ENG_ENTRY(buh_men_Main), ENG_ENTRY(buh_WKmemget),
};
