// QorEngineExecute: the batch passes of one job in their fixed order, inside
// the main program: the structure adjustment, the part development of every
// member kind with its marks, then the mark finishing, material list and
// product list (modes 0, 1, 8) or the product list and the faces (mode 9).
#include "dadc/dad_adjust.h"
#include "dadc/qor_engine.h"

#include "inc/qor_kanri.h"
#include "inc/qor_men.h"
#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "libc/fil/qor_fil.h"
#include "platform/cp932.h"
#include "platform/file.h"
#include "platform/path.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The process's own arguments (cp932), as the program was started.
std::vector<std::string> own_arguments()
{
    std::string raw;
    std::vector<std::string> out;
    if (qor::file::read_all("/proc/self/cmdline", raw) != 0) return out;
    std::size_t pos = 0;
    while (pos < raw.size()) {
        const std::size_t end = raw.find('\0', pos);
        const std::size_t stop = end == std::string::npos ? raw.size() : end;
        out.push_back(qor::cp932::from_utf8(std::string_view(raw).substr(pos, stop - pos)));
        pos = stop + 1;
    }
    return out;
}

struct PartDriver {
    const char* text;  // progress text, null for none
    QorEnginePass pass;
    const char* label;
    int step;          // step message, 0 for none
};

const PartDriver kDrivers[] = {
    {"梁継手部品展開実行中", ENG_buh_GJmark, "buh_GJmark", 16},
    {"柱継手部品展開実行中", ENG_buh_CJmark, "buh_CJmark", 17},
    {"ﾌﾞﾚｰｽ継手部品展開実行中", ENG_buh_XJmark, "buh_XJmark", 18},
    {nullptr, ENG_buh_JOINTSORT_main, nullptr, 0},
    {"仕口部品展開実行中", ENG_buh_PZmark, "buh_PZmark", 19},
    {"梁部品展開実行中", ENG_buh_HARImark, "buh_HARImark", 20},
    {"柱部品展開実行中", ENG_buh_COLMmark, "buh_COLMmark", 21},
    {"ﾌﾞﾗｹｯﾄ部品展開実行中", ENG_buh_BRAmark, "buh_BRAmark", 22},
    {"間柱部品展開実行中", ENG_buh_MABAmark, "buh_MABAmark", 23},
    {"ﾌﾞﾚｰｽ部品展開実行中", ENG_buh_BRACEmark, "buh_BRACEmark", 24},
    {"母屋部品展開実行中", ENG_buh_MOYAmark, "buh_MOYAmark", 25},
    {"胴縁部品展開実行中", ENG_buh_DOUBmark, "buh_DOUBmark", 26},
};

QorPassArgs ints(std::initializer_list<int> n)
{
    QorPassArgs a;
    a.n = n;
    return a;
}

class Engine {
public:
    Engine(int mode, QorWindow* window, unsigned char face) : mode_(mode), window_(window), face_(face) {}
    int run();

private:
    void text(const char* t)
    {
        if (window_) window_->send(QOR_WM_SETTEXT, 1, reinterpret_cast<std::intptr_t>(t));
    }
    void step(int n)
    {
        if (window_) window_->send(QOR_WM_USER + 2, static_cast<std::uintptr_t>(n), 0);
    }
    void timing(const char* label) { EngineStepTimeLog(start_, label); }
    int adjustment();
    void parts();
    void finishing();
    int faces();
    void final_writes();

    int mode_;
    QorWindow* window_;
    unsigned char face_;
    std::uint32_t start_ = 0;
};

// Steps 4 to 9: the adjustment, with the storeys as they were before it put
// back after a successful run.
int Engine::adjustment()
{
    text("ﾃﾞｰﾀ整備実行中");
    if (mode_ == 9) dad_AdjustData_file(0);
    timing("ﾃﾞｰﾀ整備実行前");
    const T_fil_kanriL* entry = inp_kanri.at(KJ_INPKAI_MEMNO);
    const int count = entry ? entry->yuk : 0;
    std::vector<T_kj_inpkai> storeys(kj_inpkai.begin(), kj_inpkai.end());
    const int result = dad_AdjustData(mode_ == 8 || mode_ == 9 ? 9 : 1, 1, window_);
    if (result != 0) return result;
    if (AllocMemory(kj_inpkai, static_cast<int>(storeys.size()), "QorEngineExecute", "kj_inpkai") == 0 &&
        !storeys.empty())
        std::memcpy(kj_inpkai.bytes(), storeys.data(), storeys.size() * sizeof(T_kj_inpkai));
    if (T_fil_kanriL* e = inp_kanri.at(KJ_INPKAI_MEMNO)) e->yuk = count;
    timing("ﾃﾞｰﾀ整備実行後");
    return 0;
}

// Steps 10 to 15: the part development.
void Engine::parts()
{
    qor_engine_pass(ENG_buh_PassInit);
    if (mode_ == 0) {
        QorEngineCommonIO(0);
        timing("CommonIO(Alloc)");
    }
    QorEngineBuhinIO(5, mode_ == 9);
    timing("BuhinIO(Alloc)");
    buh_hgjoint_flag = 0;
    qor_engine_pass(ENG_buh_PassSetup);
    for (const PartDriver& d : kDrivers) {
        if (d.pass == ENG_buh_JOINTSORT_main) {
            if (mode_ != 9) qor_engine_pass(d.pass);
            continue;
        }
        text(d.text);
        if (d.pass == ENG_buh_MOYAmark) buh_moyadou = &kj_moyah;
        if (d.pass == ENG_buh_DOUBmark) buh_moyadou = &kj_doubh;
        qor_engine_pass(d.pass);
        step(d.step);
        timing(d.label);
    }
    qor_engine_pass(ENG_buh_SHIGU_go);
    timing("buh_SHIGU_go");
}

// Step 16: the mark finishing and the material list.
void Engine::finishing()
{
    for (QorEnginePass p : {ENG_buh_NEKOL_go, ENG_buh_Hosoku_go, ENG_buh_HGjoint_go, ENG_buh_BUISORT_main,
                            ENG_buh_GENLIST_go, ENG_ssk_genlistsort_go, ENG_buh_GENREMARK_go, ENG_buh_NoReset_go})
        qor_engine_pass(p);
    // Without the name of file 5 the paths would name the folders themselves.
    const std::string name5(qor_fil_name(5));
    const std::string user = std::string(qor_getmasterpath()) + "UserMark/" + name5;
    if (!name5.empty() && qor::path::exists(user)) {
        std::printf("buh_SetUserMark_go\n");
        std::fflush(stdout);
        qor_engine_pass(ENG_buh_SetUserMark_go);
    }
    const std::string& job = qor_wkinp_path;
    if (!name5.empty() && qor::path::exists(job + "BUHHACHUU/" + name5) &&
        qor::path::exists(job + "go_buh_hachuu.dat")) {
        std::printf("buh_MARKFIX_main\n");
        std::fflush(stdout);
        QorPassArgs a;
        a.text = {job + "FIXMARK_LIST.BUH", "-HAC"};
        qor_engine_pass(ENG_buh_MARKFIX_main, a);
        qor::file::remove(job + "FIXMARK_LIST.BUH");
    }
    qor_engine_pass(ENG_ssk_zairyou_main_go, ints({1, 2, 0}));
    qor_engine_pass(ENG_buh_sekkainoget);
}

// Step 18: the faces; 100 + the face result when that is not 0.
int Engine::faces()
{
    for (int memno : {MEN_MENFILE_MEMNO, MEN_ZAHFILE_MEMNO, MEN_MOYOU_MEMNO}) {
        if (T_fil_kanriL* e = men_kanri.at(memno)) e->yuk = 0;
    }
    for (int fno : {MEN_MENFILE_FILNO, MEN_ZAHFILE_FILNO, MEN_MOYOU_FILNO}) qor_filMen(fno, 5, 0);
    timing("MenIO(Alloc)");
    text("面生成実行中");
    int first[3] = {-1, -1, -1};
    int second[3] = {-1, -1, -1};
    QorPassArgs a = ints({face_ ? 2 : 0, 0, 1, 0, 1});
    a.triples[0] = first;
    a.triples[1] = second;
    const int r = qor_engine_pass(ENG_buh_men_Main, a);
    step(27);
    timing("面生成直後");
    return r != 0 ? 100 + r : 0;
}

// Step 19: the writes and releases of the full run.
void Engine::final_writes()
{
    QorEngineBuhinIO(2, 0);
    QorEngineBuhinIO(1, 0);
    QorEngineCommonIO(1);
    dad_AdjustData_file(1);
    dad_AdjustData_inpfile(2);
    dad_AdjustData_file(3);
    dad_AdjustData_file(2);
    dad_AdjustData_inpfile(1);
    dad_AdjustData_master(1);
}

int Engine::run()
{
    std::vector<std::string> args;
    std::vector<const char*> argv;
    if (mode_ != 8) {
        args = own_arguments();
        qor_debug_printf("__argc=%d\n", static_cast<int>(args.size()));
        for (std::size_t i = 0; i < args.size(); ++i) {
            qor_debug_printf("__argv[%d]=%s\n", static_cast<int>(i), args[i].c_str());
            argv.push_back(args[i].c_str());
        }
        argv.push_back(nullptr);
        qor_db_start(static_cast<int>(args.size()), argv.data());
    }
    start_ = static_cast<std::uint32_t>(qor_tick_ms());
    int result = 0;
    if (mode_ == 0 || mode_ == 1) dad_AdjustData_master(0);
    if (mode_ != 1) result = adjustment();
    if (result == 0) {
        parts();
        if (mode_ != 9) finishing();
        qor_engine_pass(ENG_buh_SEIHIN_main, ints({1, 0}));
        timing("buh_SEIHIN_main 1 0");
        qor_engine_pass(ENG_buh_SEIHIN_main, ints({0, 1}));
        timing("buh_SEIHIN_main 0 1");
        if (mode_ == 9) result = faces();
        if (mode_ == 0) final_writes();
        timing("End");
    }
    if (mode_ != 8) qor_db_end(static_cast<int>(args.size()), argv.data());
    return result;
}

}  // namespace

int QorEngineExecute(int mode, QorWindow* window, unsigned char face)
{
    Engine engine(mode, window, face);
    return engine.run();
}
