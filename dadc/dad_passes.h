// Entry tables of the passes that the engine and the structure adjustment
// call in their fixed orders. Each row is a pass's name and its entry point;
// the entry of a pass that is not built yet is empty, and calling it runs
// nothing: the call is logged (level 1, "<name>: pass not built, skipped")
// and answers 0, the result that changes nothing in the caller's order. The
// tables are plain globals, so a test can put recorders in them.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The arguments of one pass call, as the caller hands them over.
struct QorPassArgs {
    std::vector<int> n;              // int arguments, in order
    char letter = 0;                 // the brace passes' letter ('Y', 'K')
    void* records = nullptr;         // the brace passes' record array (its count in n)
    int* lists[3] = {};              // X, Y and storey lists of the grid passes
    std::vector<std::string> text;   // text arguments, in order
    int* triples[2] = {};            // the two int triples of the face generation
};

struct QorPassEntry {
    const char* name;
    std::function<int(const QorPassArgs&)> run;  // empty: not built yet
};

// Runs one entry; an empty entry is logged and answers 0.
int qor_pass_call(const QorPassEntry& entry, const QorPassArgs& args = {});

// The passes of the structure adjustment, in the order the driver first calls them.
enum DadPass : int {
    DAD_PreGenTouriZ, DAD_GenTouriZ, DAD_tourichk,
    DAD_GenTouriXY, DAD_GenTouriNaname, DAD_PreGenKouku,
    DAD_GenSetten, DAD_GenXten,
    DAD_ComTugiteList_check, DAD_ComBaseList_check, DAD_ComHashiraList, DAD_ComHariList, DAD_ComTugiteList,
    DAD_ComChukyaku, DAD_ComBraceList, DAD_ComModoList, DAD_ComHosokuList, DAD_ComKisoList,
    DAD_PreGenMoyaDo, DAD_PreGenHashira, DAD_PreGenHari, DAD_PreGenHariZure,
    DAD_GenInpBrace, DAD_GenPoint,
    DAD_PreGenCenter, DAD_GenToriai, DAD_PreGenKisoZure,
    DAD_PreGenHariLevel, DAD_GenYuka, DAD_ComKousa, DAD_ComSetten, DAD_PreGenKisoWall,
    DAD_Hari_KousaCHK, DAD_HaraiHari, DAD_HaraiMaba, DAD_Hari_WingPL, DAD_BeamHozGdrSet, DAD_ComAll,
    DAD_SetsuGet, DAD_MabaCutPoint, DAD_PreGenBrace, DAD_GenBrace,
    DAD_ColmRibPL, DAD_ColmMabaDia, DAD_GenKouku, DAD_BeamDiaSet, DAD_GenBrace_BSIdoMdia, DAD_DiaRibKikaku,
    DAD_DiaPinChange_brace, DAD_DiaChange, DAD_BeamCutPoint, DAD_GenMoyaDo,
    DAD_sleeve, DAD_jointcheck, DAD_SetuSet, DAD_wakaban,
    DAD_aibancheck, DAD_Haritkeijyo, DAD_HariLevel, DAD_GenHashira_CenSiji, DAD_KoukuSet, DAD_HosokuSet,
    DAD_KanaSet, DAD_GenBrace_SetBaseTuki, DAD_GenHashira_SetSTD, DAD_GenHari_SetSTD, DAD_GenMoyaDo_NekoChk,
    DAD_ColmDeckCheck, DAD_GenKoku, DAD_InpMD_data,
    DAD_GenGMenAwase,  // called inside the common member relations
    DAD_PASS_COUNT
};
extern QorPassEntry dad_pass_table[DAD_PASS_COUNT];

// Runs pass p of the adjustment's table.
int dad_pass(DadPass p, const QorPassArgs& args = {});
