// The engine: the order of its passes by mode, its progress texts and step
// messages, the storeys kept through the adjustment, the failed adjustment,
// the mark files, the timing and memory lines, and its file sets.
#include "dadc/qor_engine.h"
#include "inc/qor_buh.h"
#include "inc/qor_men.h"
#include "libc/db/qor_db.h"
#include "platform/debug_channel.h"
#include "tests/dadc/dadc_support.h"
#include "tests/support/test_support.h"

#include <algorithm>
#include <cstring>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

namespace {

using dadtest::Message;
using dadtest::Recorder;
using dadtest::RecordingWindow;

// The debug channel's lines while the object lives, read as they come (the
// channel drops what its queue cannot hold).
class DebugLines {
public:
    explicit DebugLines(const std::string& runtime) : env_("XDG_RUNTIME_DIR", runtime), listener_("qor_debug")
    {
        reader_ = std::thread([this] {
            std::string m;
            while (!stop_) {
                if (!listener_.receive(m, 20)) continue;
                std::lock_guard<std::mutex> g(lock_);
                lines_.push_back(m);
            }
        });
    }
    ~DebugLines() { stop(); }
    // The lines received, once nothing more has come for a while.
    std::vector<std::string> take()
    {
        std::size_t seen = ~std::size_t{0};
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::lock_guard<std::mutex> g(lock_);
            if (lines_.size() == seen) break;
            seen = lines_.size();
        }
        stop();
        return lines_;
    }

private:
    void stop()
    {
        stop_ = true;
        if (reader_.joinable()) reader_.join();
    }
    qortest::EnvGuard env_;
    qor::debug_channel::Listener listener_;
    std::atomic<bool> stop_{false};
    std::mutex lock_;
    std::vector<std::string> lines_;
    std::thread reader_;
};

bool has_line(const std::vector<std::string>& lines, const std::string& start)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

class Engine : public dadtest::JobTest {
protected:
    void SetUp() override
    {
        JobTest::SetUp();
        job.entry(KJ_INPKAI_FILNO, 2, 2, 10);
        job.entry(KJ_INPTOURI_FILNO, 4, 1, 10);
        job.entry(KJ_DAD_ERRP_FILNO, 20, 0, 20);
        load();
        ASSERT_EQ(qor_filkanri(3, 4, 0), 0);
        ASSERT_EQ(qor_filkanri(3, 7, 0), 0);
        ASSERT_EQ(AllocMemory(kj_inpkai, 2, "t", "kj_inpkai"), 0);
        kj_inpkai[1].zoku = 7;
        ASSERT_EQ(AllocMemory(kj_inpttspec, 1, "t", "kj_inpttspec"), 0);
    }
    qortest::TempDir runtime;
};

const std::vector<std::string> kParts = {"buh_PassInit", "buh_PassSetup", "buh_GJmark", "buh_CJmark", "buh_XJmark"};

TEST_F(Engine, ThreeDimensionalRunBuildsPartsProductsAndFaces)
{
    Recorder adj(dad_pass_table);
    Recorder eng(qor_engine_table);
    // The adjustment changes the storeys; the engine puts them back.
    adj.before["dad_GenKoku"] = [](const QorPassArgs&) {
        inp_kanri[KJ_INPKAI_MEMNO].yuk = 1;
        kj_inpkai[1].zoku = 9;
    };
    std::vector<std::string> moyadou;
    eng.before["buh_MOYAmark"] = [&](const QorPassArgs&) { moyadou.push_back(buh_moyadou->name()); };
    eng.before["buh_DOUBmark"] = [&](const QorPassArgs&) { moyadou.push_back(buh_moyadou->name()); };
    eng.results["buh_men_Main"] = 3;
    std::array<int, 6> triples{};
    eng.before["buh_men_Main"] = [&](const QorPassArgs& a) {
        std::copy(a.triples[0], a.triples[0] + 3, triples.begin());
        std::copy(a.triples[1], a.triples[1] + 3, triples.begin() + 3);
    };
    RecordingWindow window;
    DebugLines debug(runtime.path());
    qortest::CaptureStdout out;
    EXPECT_EQ(QorEngineExecute(9, &window, 1), 103);
    out.finish();
    const std::vector<std::string> lines = debug.take();

    EXPECT_EQ(adj.calls.back(), "dad_InpMD_data");  // the adjustment ran as an in-process run
    EXPECT_EQ(eng.calls, (std::vector<std::string>{
                             "buh_PassInit", "buh_PassSetup", "buh_GJmark", "buh_CJmark", "buh_XJmark", "buh_PZmark",
                             "buh_HARImark", "buh_COLMmark", "buh_BRAmark", "buh_MABAmark", "buh_BRACEmark",
                             "buh_MOYAmark", "buh_DOUBmark", "buh_SHIGU_go", "buh_SEIHIN_main 1 0",
                             "buh_SEIHIN_main 0 1", "buh_men_Main 2 0 1 0 1"}));
    EXPECT_EQ(moyadou, (std::vector<std::string>{"kj_moyah", "kj_doubh"}));
    EXPECT_EQ(triples, (std::array<int, 6>{-1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(inp_kanri[KJ_INPKAI_MEMNO].yuk, 2);
    ASSERT_EQ(kj_inpkai.size(), 2u);
    EXPECT_EQ(kj_inpkai[1].zoku, 7);

    // The engine's own texts and steps around the adjustment's reports.
    std::vector<Message> own;
    for (const Message& m : window.messages) {
        if (m.msg == QOR_WM_SETTEXT || (m.msg == QOR_WM_USER + 2 && m.w >= 16)) own.push_back(m);
    }
    std::vector<Message> want{{QOR_WM_SETTEXT, 1, 0, "ﾃﾞｰﾀ整備実行中"}};
    const char* texts[] = {"梁継手部品展開実行中", "柱継手部品展開実行中", "ﾌﾞﾚｰｽ継手部品展開実行中",
                           "仕口部品展開実行中",   "梁部品展開実行中",     "柱部品展開実行中",
                           "ﾌﾞﾗｹｯﾄ部品展開実行中", "間柱部品展開実行中",   "ﾌﾞﾚｰｽ部品展開実行中",
                           "母屋部品展開実行中",   "胴縁部品展開実行中"};
    for (int i = 0; i < 11; ++i) {
        want.push_back({QOR_WM_SETTEXT, 1, 0, texts[i]});
        want.push_back({QOR_WM_USER + 2, static_cast<std::uintptr_t>(16 + i), 0, ""});
    }
    want.push_back({QOR_WM_SETTEXT, 1, 0, "面生成実行中"});
    want.push_back({QOR_WM_USER + 2, 27, 0, ""});
    EXPECT_EQ(own, want);

    // The argument lines come first (the channel keeps only what its queue holds).
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].rfind("__argc=", 0), 0u);
}

TEST_F(Engine, InProcessRunOverFilledArraysFinishesMarksAndListsWithoutTrace)
{
    // The mark files: user marks in the master folder, ordered parts with their trigger.
    const std::string name5 = "buh_kanri.dat";
    std::filesystem::create_directories(job.master() + "UserMark");
    qortest::write_bytes(job.master() + "UserMark/" + name5, "");
    std::filesystem::create_directories(job.job() + "BUHHACHUU");
    qortest::write_bytes(job.job() + "BUHHACHUU/" + name5, "");
    qortest::write_bytes(job.job() + "go_buh_hachuu.dat", "");
    qortest::write_bytes(job.job() + "FIXMARK_LIST.BUH", "list");

    Recorder adj(dad_pass_table);
    Recorder eng(qor_engine_table);
    eng.results["buh_men_Main"] = 3;
    RecordingWindow window;
    DebugLines debug(runtime.path());
    qortest::CaptureStdout out;
    EXPECT_EQ(QorEngineExecute(8, nullptr, 1), 0);
    const std::string printed = out.finish();
    const std::vector<std::string> lines = debug.take();

    EXPECT_EQ(eng.calls, (std::vector<std::string>{
                             "buh_PassInit", "buh_PassSetup", "buh_GJmark", "buh_CJmark", "buh_XJmark",
                             "buh_JOINTSORT_main", "buh_PZmark", "buh_HARImark", "buh_COLMmark", "buh_BRAmark",
                             "buh_MABAmark", "buh_BRACEmark", "buh_MOYAmark", "buh_DOUBmark", "buh_SHIGU_go",
                             "buh_NEKOL_go", "buh_Hosoku_go", "buh_HGjoint_go", "buh_BUISORT_main",
                             "buh_GENLIST_go", "ssk_genlistsort_go", "buh_GENREMARK_go", "buh_NoReset_go",
                             "buh_SetUserMark_go", "buh_MARKFIX_main " + job.job() + "FIXMARK_LIST.BUH -HAC",
                             "ssk_zairyou_main_go 1 2 0", "buh_sekkainoget", "buh_SEIHIN_main 1 0",
                             "buh_SEIHIN_main 0 1"}));
    EXPECT_NE(printed.find("buh_SetUserMark_go\n"), std::string::npos);
    EXPECT_NE(printed.find("buh_MARKFIX_main\n"), std::string::npos);
    EXPECT_FALSE(qortest::file_exists(job.job() + "FIXMARK_LIST.BUH"));
    EXPECT_TRUE(qortest::file_exists(job.job() + "go_buh_hachuu.dat"));
    ASSERT_FALSE(lines.empty());
    EXPECT_FALSE(has_line(lines, "__argc="));
    EXPECT_EQ(lines[0].rfind("ﾃﾞｰﾀ整備実行前 経過時間:", 0), 0u) << dadtest::utf8(lines[0]);
    EXPECT_TRUE(window.messages.empty());
}

TEST_F(Engine, FailedAdjustmentEndsTheRunWithItsResult)
{
    messages({{23, {"bad grid-line name", "ERROR_E0"}}});
    Recorder adj(dad_pass_table);
    Recorder eng(qor_engine_table);
    adj.results["dad_tourichk"] = 1;
    adj.before["dad_tourichk"] = [](const QorPassArgs&) { inp_kanri[KJ_INPKAI_MEMNO].yuk = 1; };
    DebugLines debug(runtime.path());
    qortest::CaptureStdout out;
    EXPECT_EQ(QorEngineExecute(9, nullptr, 0), 2);
    out.finish();
    EXPECT_TRUE(eng.calls.empty());
    EXPECT_EQ(inp_kanri[KJ_INPKAI_MEMNO].yuk, 1);  // as the adjustment left it
    // Only the timing line before the adjustment (and the argument lines).
    const std::vector<std::string> lines = debug.take();
    EXPECT_TRUE(has_line(lines, "ﾃﾞｰﾀ整備実行前"));
    EXPECT_FALSE(has_line(lines, "ﾃﾞｰﾀ整備実行後"));
    EXPECT_FALSE(has_line(lines, "End 経過時間:"));
}

TEST_F(Engine, PassesNotBuiltAreLoggedAndTheRunGoesOn)
{
    Recorder adj(dad_pass_table);
    qortest::CaptureStdout out;
    EXPECT_EQ(QorEngineExecute(9, nullptr, 0), 0);
    const std::string log = out.finish();
    EXPECT_NE(log.find("buh_GJmark: pass not built, skipped"), std::string::npos);
    EXPECT_NE(log.find("buh_men_Main: pass not built, skipped"), std::string::npos);
}

TEST(EngineLines, EveryPassHasItsOwnName)
{
    std::set<std::string> names;
    for (const QorPassEntry& e : qor_engine_table) {
        ASSERT_NE(e.name, nullptr);
        EXPECT_TRUE(names.insert(e.name).second) << e.name;
    }
    EXPECT_STREQ(qor_engine_table[ENG_buh_WKmemget].name, "buh_WKmemget");
}

// The numbers of a timing line "<label> 経過時間:<a> 処理時間:<b> min:<c> max:<d>(MB)\n";
// false when the line has another form.
bool timing_line(const std::string& line, const std::string& label, long long& since_start, long long& since_last)
{
    const std::string head = label + " 経過時間:";
    if (line.rfind(head, 0) != 0) return false;
    std::size_t at = head.size();
    std::size_t used = 0;
    since_start = std::stoll(line.substr(at), &used);
    at += used;
    const std::string mid = " 処理時間:";
    if (line.compare(at, mid.size(), mid) != 0) return false;
    since_last = std::stoll(line.substr(at + mid.size()), &used);
    at += mid.size() + used;
    const std::string rest = line.substr(at);
    return rest.rfind(" min:", 0) == 0 && rest.size() > 5 && rest.compare(rest.size() - 5, 5, "(MB)\n") == 0 &&
           rest.find(" max:") != std::string::npos;
}

TEST(EngineLines, TimingAndMemoryLines)
{
    qortest::TempDir runtime;
    DebugLines debug(runtime.path());
    const std::uint32_t start = static_cast<std::uint32_t>(qor_tick_ms()) - 1000;
    EngineStepTimeLog(start, "step A");
    EngineStepTimeLog(start, "step B");
    PrintProcessMemoryUsage("text");
    const std::vector<std::string> lines = debug.take();
    ASSERT_EQ(lines.size(), 3u);
    long long total = 0, step = 0;
    ASSERT_TRUE(timing_line(lines[0], "step A", total, step)) << dadtest::utf8(lines[0]);
    EXPECT_GE(total, 1000);
    ASSERT_TRUE(timing_line(lines[1], "step B", total, step)) << dadtest::utf8(lines[1]);
    EXPECT_GE(total, 1000);
    EXPECT_LT(step, 1000);  // measured from the line before
    EXPECT_EQ(lines[2].rfind("text min:", 0), 0u);
    EXPECT_NE(lines[2].find(" max:"), std::string::npos);
}

TEST(EngineLines, FreshPlateMark)
{
    T_buh_plmark r;
    std::memset(&r, 0x5A, sizeof r);
    buh_plmark_init(r);
    EXPECT_EQ(r.idx224, -1);
    EXPECT_EQ(r.plzahp2, -1);
    EXPECT_EQ(r.kmarkfp, -1);
    EXPECT_EQ(r.idx50, -1);
    EXPECT_EQ(r.plsleevep, -1);
    EXPECT_EQ(r.idx468, -1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.idx384[i], -1);
        EXPECT_EQ(r.idx146[i], -1);
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.kakup[i], -1);
    // Everything else is zero.
    T_buh_plmark other = r;
    other.idx224 = other.plzahp2 = other.kmarkfp = 0;
    other.idx50 = other.plsleevep = other.idx468 = 0;
    for (int i = 0; i < 3; ++i) other.idx384[i] = other.idx146[i] = 0;
    for (int i = 0; i < 4; ++i) other.kakup[i] = 0;
    const T_buh_plmark zero{};
    EXPECT_EQ(std::memcmp(&other, &zero, sizeof zero), 0);
}

TEST_F(Engine, MemoryReportListsEveryArrayInItsOrder)
{
    ASSERT_EQ(AllocMemory(kj_inphari, 2, "t", "kj_inphari"), 0);
    ASSERT_EQ(AllocMemory(kj_harih, 2, "t", "kj_harih"), 0);
    std::vector<std::string> lines = QorEngineMemoryLines();
    ASSERT_EQ(lines.size(), 153u + 1);
    EXPECT_EQ(lines[0], "plate_zah size:0 0(byte)\n");
    EXPECT_TRUE(has_line(lines, "kj_inphari size:2 6400(byte)\n"));
    EXPECT_TRUE(has_line(lines, "kj_harih size:2 5376(byte)\n"));
    EXPECT_EQ(lines[152], "wk_buzai size:0 0(byte)\n");
    EXPECT_EQ(lines.back(), "TotalSize=0(MB)\n");

    // The release: the output arrays go first, so they report 0.
    DebugLines debug(runtime.path());
    qortest::CaptureStdout out;
    FreeQorEngineUsedMemory();
    out.finish();
    EXPECT_TRUE(kj_harih.empty());
    lines = QorEngineMemoryLines();
    EXPECT_TRUE(has_line(lines, "kj_harih size:0 0(byte)\n"));
    const std::vector<std::string> sent = debug.take();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].rfind("FreeQorEngineUsedMemory 面･部品・配置Free直後 min:", 0), 0u);
}

TEST_F(Engine, PartSetLeavesTheStartNumbersAloneIn3D)
{
    ASSERT_EQ(AllocMemory(buh_startno, 1, "t", "buh_startno"), 0);
    qortest::CaptureStdout out;
    QorEngineBuhinIO(1, 1);
    EXPECT_EQ(buh_startno.size(), 1u);
    QorEngineBuhinIO(1, 0);
    out.finish();
    EXPECT_TRUE(buh_startno.empty());
}

TEST_F(Engine, OutputSetWrittenIntoAnotherFolder)
{
    qortest::TempDir other;
    job.entry(KJ_HARIH_FILNO, 2, 2, 10);
    load();
    ASSERT_EQ(AllocMemory(kj_harih, 2, "t", "kj_harih"), 0);
    const std::string before = qor_wkinp_path;
    qortest::CaptureStdout out;
    dad_AdjustData_fileAt(1, other.path().c_str());
    out.finish();
    EXPECT_EQ(qor_wkinp_path, before);
    EXPECT_EQ(qortest::read_bytes(other.path() + filtest::inp_name(KJ_HARIH_FILNO)).size(), 2 * sizeof(T_kj_harih));
    EXPECT_FALSE(job.has(filtest::inp_name(KJ_HARIH_FILNO)));
}

}  // namespace

namespace {

// Modes 0 and 1 load the masters and management files themselves.
class EngineLoads : public dadtest::JobTest {
protected:
    void SetUp() override
    {
        JobTest::SetUp();
        const std::string mas(100 * sizeof(CQorKanri), '\0');
        const std::string lng(100 * sizeof(T_fil_kanriL), '\0');
        for (const std::string& d : {job.master(), job.root_master()}) qortest::write_bytes(d + "mas_kanri.dat", mas);
        for (const std::string& d : {job.job(), job.root_master()}) {
            qortest::write_bytes(d + "sek_kanri.dat", lng);
            qortest::write_bytes(d + "buh_kanri.dat", lng);
        }
        job.entry(KJ_INPKAI_FILNO, 1, 1, 10);
        job.entry(KJ_INPTOURI_FILNO, 4, 1, 10);
        job.entry(KJ_HARIH_FILNO, 4, 0, 20);
        job.write_file(KJ_INPKAI_FILNO, filtest::records(1, sizeof(T_kj_inpkai), 0));
        job.write_file(KJ_INPTOURI_FILNO, filtest::records(1, sizeof(T_kj_inptouri), 0));
        job.save_kanri();
        qor_initworkpath();
    }
};

TEST_F(EngineLoads, FullRunWritesAndReleasesEverythingAtTheEnd)
{
    Recorder adj(dad_pass_table);
    Recorder eng(qor_engine_table);
    adj.before["dad_GenKoku"] = [](const QorPassArgs&) { inp_kanri[KJ_HARIH_MEMNO].yuk = 2; };
    RecordingWindow window;
    qortest::CaptureStdout out;
    EXPECT_EQ(QorEngineExecute(0, &window, 1), 0);
    out.finish();
    EXPECT_EQ(adj.calls.back(), "dad_InpMD_data");
    EXPECT_EQ(std::count(eng.calls.begin(), eng.calls.end(), "buh_JOINTSORT_main"), 1);
    EXPECT_EQ(std::count(eng.calls.begin(), eng.calls.end(), "buh_WKmemget 0"), 1);
    EXPECT_EQ(std::count(eng.calls.begin(), eng.calls.end(), "buh_WKmemget 1"), 1);
    EXPECT_EQ(eng.calls.back(), "buh_WKmemget 1");
    EXPECT_EQ(std::count(eng.calls.begin(), eng.calls.end(), "buh_men_Main 2 0 1 0 1"), 0);
    // The adjustment's outputs are written by the engine, then everything is released.
    EXPECT_EQ(job.read_file(KJ_HARIH_FILNO).size(), 2 * sizeof(T_kj_harih));
    EXPECT_TRUE(inp_kanri.empty());
    EXPECT_TRUE(kj_harih.empty());
    EXPECT_EQ(window.messages.front(), (Message{QOR_WM_SETTEXT, 1, 0, "ﾃﾞｰﾀ整備実行中"}));
}

TEST_F(EngineLoads, MastersOnlyRunStartsAtThePartDevelopment)
{
    Recorder adj(dad_pass_table);
    Recorder eng(qor_engine_table);
    RecordingWindow window;
    qortest::CaptureStdout out;
    EXPECT_EQ(QorEngineExecute(1, &window, 0), 0);
    out.finish();
    EXPECT_TRUE(adj.calls.empty());
    ASSERT_FALSE(eng.calls.empty());
    EXPECT_EQ(eng.calls.front(), "buh_PassInit");
    EXPECT_EQ(eng.calls.back(), "buh_SEIHIN_main 0 1");
    EXPECT_EQ(window.messages.front(), (Message{QOR_WM_SETTEXT, 1, 0, "梁継手部品展開実行中"}));
    EXPECT_FALSE(inp_kanri.empty());  // loaded, not released in this mode
}

}  // namespace
