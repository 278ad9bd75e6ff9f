// The engine: the batch passes of one job in their fixed order, run inside
// the main program over the batch library's global arrays, with its file
// sets, its step timing and memory report. The passes of the part
// development, marks, material and product lists and faces are reached
// through qor_engine_table (an empty entry runs nothing; the run logs it).
#pragma once

#include "dadc/dad_passes.h"
#include "dadc/dad_window.h"
#include "inc/qor_inp.h"
#include "inc/records/T_buh_plmark.h"

#include <cstdint>
#include <string>
#include <vector>

// The engine's run. mode 0: the whole order, the adjustment loading its own
// files and the engine writing everything at the end; 1: the masters, then
// from the part development on; 8: over arrays the caller filled (output
// arrays included), without faces and without the trace; 9: the 3D
// information run: in-process adjustment with its outputs allocated here,
// part development, product list and faces. window (may be null) receives
// the progress texts and step numbers. face is used in mode 9. Result: 0;
// the adjustment's non-zero result; in mode 9, 100 + a non-zero face result.
int QorEngineExecute(int mode, QorWindow* window, unsigned char face);

// One timing line "<label> 経過時間:<ms> 処理時間:<ms>" (since start, since
// the previous timing line of the process) through PrintProcessMemoryUsage.
void EngineStepTimeLog(std::uint32_t start, const char* label);
// "<text> min:<MB> max:<MB>(MB)": the current and the peak resident size of
// the process, to the debug channel.
void PrintProcessMemoryUsage(const char* text);
// dad_AdjustData_file in `mode` with the job folder replaced by `folder`
// (null: the job folder itself).
void dad_AdjustData_fileAt(int mode, const char* folder);

// The common file set of the part development: 0 load, 1 release. Returns
// the part work memory step's result.
int QorEngineCommonIO(int mode);
// The part file set: 5 allocate, 2 write, 1 release; with flag3d the mark
// start numbers are left alone.
void QorEngineBuhinIO(int mode, int flag3d);
// Releases the face, part and adjustment-output sets after an in-process run
// and reports the size of every global work array to the debug channel.
void FreeQorEngineUsedMemory();
// The lines of that report: "<array> size:<records> <bytes>(byte)" for every
// global work array in the report's fixed order (0 records for an array that
// is released or does not exist in this process), then "TotalSize=<MB>(MB)".
std::vector<std::string> QorEngineMemoryLines();
// A fresh plate-mark record: zero bytes, its index fields -1.
void buh_plmark_init(T_buh_plmark& record);

// The flag buh_HGjoint_go raises; the engine clears it before each part run.
extern int buh_hgjoint_flag;
// The arrangement records the purlin and girt part drivers work on.
extern QorArray<T_kj_moyadouh>* buh_moyadou;

// The passes of other subsystems the engine calls.
enum QorEnginePass : int {
    ENG_buh_PassInit, ENG_buh_PassSetup,
    ENG_buh_GJmark, ENG_buh_CJmark, ENG_buh_XJmark, ENG_buh_JOINTSORT_main, ENG_buh_PZmark, ENG_buh_HARImark,
    ENG_buh_COLMmark, ENG_buh_BRAmark, ENG_buh_MABAmark, ENG_buh_BRACEmark, ENG_buh_MOYAmark, ENG_buh_DOUBmark,
    ENG_buh_SHIGU_go,
    ENG_buh_NEKOL_go, ENG_buh_Hosoku_go, ENG_buh_HGjoint_go, ENG_buh_BUISORT_main, ENG_buh_GENLIST_go,
    ENG_ssk_genlistsort_go, ENG_buh_GENREMARK_go, ENG_buh_NoReset_go, ENG_buh_SetUserMark_go, ENG_buh_MARKFIX_main,
    ENG_ssk_zairyou_main_go, ENG_buh_sekkainoget, ENG_buh_SEIHIN_main, ENG_buh_men_Main, ENG_buh_WKmemget,
    ENG_PASS_COUNT
};
extern QorPassEntry qor_engine_table[ENG_PASS_COUNT];
int qor_engine_pass(QorEnginePass p, const QorPassArgs& args = {});
