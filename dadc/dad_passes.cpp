// The entry table of the structure adjustment's passes. A pass that is built
// puts its entry point here, beside its name; the passes still to be built
// keep an empty entry.
#include "dadc/dad_passes.h"

#include "dadc/dad_checks.h"
#include "dadc/dad_lists.h"
#include "dadc/dad_members.h"
#include "dadc/dad_pregen.h"
#include "dadc/dad_relations.h"
#include "dadc/dad_pregen_hari.h"

#include "libc/db/qor_db.h"

int qor_pass_call(const QorPassEntry& entry, const QorPassArgs& args)
{
    if (!entry.run) {
        qor_printf(1, __FILE__, __LINE__, "%s: pass not built, skipped\n", entry.name);
        return 0;
    }
    return entry.run(args);
}

int dad_pass(DadPass p, const QorPassArgs& args)
{
    return qor_pass_call(dad_pass_table[p], args);
}

#define DAD_ENTRY(n) {#n, {}}
// A built pass with no arguments and no result (the entry answers 0).
#define DAD_VOID(n) {#n, [](const QorPassArgs&) { n(); return 0; }}
// A built pass taking its mode as the first int argument (0 without one).
#define DAD_MODE(f) {#f, [](const QorPassArgs& a) { f(a.n.empty() ? 0 : a.n[0]); return 0; }}

QorPassEntry dad_pass_table[DAD_PASS_COUNT] = {
    DAD_ENTRY(dad_PreGenTouriZ), DAD_ENTRY(dad_GenTouriZ), {"dad_tourichk", [](const QorPassArgs&) { return dad_tourichk(); }},
    DAD_ENTRY(dad_GenTouriXY), DAD_ENTRY(dad_GenTouriNaname), DAD_ENTRY(dad_PreGenKouku),
    DAD_ENTRY(dad_GenSetten), DAD_ENTRY(dad_GenXten),
    DAD_VOID(dad_ComTugiteList_check), DAD_VOID(dad_ComBaseList_check), DAD_VOID(dad_ComHashiraList),
    DAD_VOID(dad_ComHariList), DAD_VOID(dad_ComTugiteList), DAD_VOID(dad_ComChukyaku),
    DAD_VOID(dad_ComBraceList), DAD_VOID(dad_ComModoList), DAD_VOID(dad_ComHosokuList),
    {"dad_ComKisoList", [](const QorPassArgs& a) { dad_ComKisoList(a.n.empty() ? 1 : a.n[0]); return 0; }},
    DAD_ENTRY(dad_PreGenMoyaDo),
    {"dad_PreGenHashira", [](const QorPassArgs& a) { return dad_PreGenHashira(a.n.empty() ? 0 : a.n[0]); }},
    {"dad_PreGenHari", [](const QorPassArgs& a) { return dad_PreGenHari(a.n.empty() ? 0 : a.n[0]); }},
    DAD_ENTRY(dad_PreGenHariZure),
    DAD_ENTRY(dad_GenInpBrace), DAD_ENTRY(dad_GenPoint),
    DAD_ENTRY(dad_PreGenCenter), DAD_ENTRY(dad_GenToriai), DAD_ENTRY(dad_PreGenKisoZure),
    DAD_ENTRY(dad_PreGenHariLevel), DAD_ENTRY(dad_GenYuka),
    {"dad_ComKousa", [](const QorPassArgs& a) { dad_ComKousa(a.n.empty() ? 0 : a.n[0]); return 0; }},
    {"dad_ComSetten", [](const QorPassArgs&) { return dad_ComSetten(dad_HariCheck); }},
    DAD_ENTRY(dad_PreGenKisoWall),
    DAD_VOID(dad_Hari_KousaCHK), DAD_VOID(dad_HaraiHari), DAD_MODE(dad_HaraiMaba), DAD_ENTRY(dad_Hari_WingPL),
    DAD_MODE(dad_BeamHozGdrSet), DAD_VOID(dad_ComAll),
    DAD_VOID(dad_SetsuGet), DAD_ENTRY(dad_MabaCutPoint), DAD_ENTRY(dad_PreGenBrace), DAD_ENTRY(dad_GenBrace),
    DAD_ENTRY(dad_ColmRibPL), DAD_ENTRY(dad_ColmMabaDia), DAD_ENTRY(dad_GenKouku), DAD_ENTRY(dad_BeamDiaSet),
    DAD_ENTRY(dad_GenBrace_BSIdoMdia), DAD_ENTRY(dad_DiaRibKikaku),
    DAD_ENTRY(dad_DiaPinChange_brace), DAD_ENTRY(dad_DiaChange), {"dad_BeamCutPoint", [](const QorPassArgs&) { return dad_BeamCutPoint(); }},
    DAD_ENTRY(dad_GenMoyaDo),
    DAD_ENTRY(dad_sleeve), DAD_VOID(dad_jointcheck), DAD_VOID(dad_SetuSet), DAD_VOID(dad_wakaban),
    DAD_VOID(dad_aibancheck), {"dad_Haritkeijyo", [](const QorPassArgs&) { return dad_Haritkeijyo(); }}, {"dad_HariLevel", [](const QorPassArgs&) { return dad_HariLevel(); }},
    DAD_ENTRY(dad_GenHashira_CenSiji), DAD_ENTRY(dad_KoukuSet), DAD_ENTRY(dad_HosokuSet), DAD_ENTRY(dad_KanaSet),
    DAD_ENTRY(dad_GenBrace_SetBaseTuki), DAD_ENTRY(dad_GenHashira_SetSTD), DAD_ENTRY(dad_GenHari_SetSTD),
    DAD_ENTRY(dad_GenMoyaDo_NekoChk), DAD_VOID(dad_ColmDeckCheck), DAD_ENTRY(dad_GenKoku),
    DAD_VOID(dad_InpMD_data),
    DAD_ENTRY(dad_GenGMenAwase),
};
