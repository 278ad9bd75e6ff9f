// The structure-adjustment driver: the order of its passes, the skips the
// passes can ask for, the early ends, the knee braces, the errors it raises
// and its progress reports.
#include "dadc/dad_work.h"
#include "libc/etc/dad_error.h"
#include "tests/dadc/dadc_support.h"
#include "tests/support/test_support.h"

#include <algorithm>
#include <set>
#include <cstring>

namespace {

using dadtest::Message;
using dadtest::Recorder;
using dadtest::RecordingWindow;

constexpr unsigned kUser = QOR_WM_USER;

const std::vector<std::string> kFullOrder = {
    "dad_PreGenTouriZ", "dad_GenTouriZ", "dad_tourichk",
    // M1 to M5
    "dad_GenTouriXY", "dad_GenTouriNaname", "dad_PreGenKouku", "dad_GenSetten", "dad_GenXten",
    "dad_ComTugiteList_check", "dad_ComBaseList_check", "dad_ComHashiraList", "dad_ComHariList", "dad_ComTugiteList",
    "dad_ComChukyaku", "dad_ComBraceList", "dad_ComModoList", "dad_ComHosokuList", "dad_ComKisoList 1",
    // M6 to M12
    "dad_PreGenMoyaDo", "dad_PreGenHashira 1", "dad_PreGenHari 1", "dad_PreGenHariZure", "dad_GenInpBrace Y 2",
    "dad_GenInpBrace K 2", "dad_GenPoint", "dad_PreGenCenter", "dad_GenToriai", "dad_PreGenKisoZure 1",
    "dad_PreGenHariLevel", "dad_GenYuka 1", "dad_ComKousa 0", "dad_ComSetten", "dad_PreGenKisoWall 1",
    // M13 to M16
    "dad_Hari_KousaCHK", "dad_HaraiHari", "dad_HaraiMaba 0", "dad_Hari_WingPL", "dad_BeamHozGdrSet 0", "dad_ComAll",
    "dad_SetsuGet", "dad_HaraiMaba 1", "dad_MabaCutPoint", "dad_PreGenBrace", "dad_GenBrace", "dad_ComKousa 1",
    "dad_ColmRibPL", "dad_ColmMabaDia", "dad_GenKouku", "dad_BeamHozGdrSet 1", "dad_BeamDiaSet",
    "dad_GenBrace_BSIdoMdia Y 3", "dad_DiaRibKikaku", "dad_DiaPinChange_brace", "dad_DiaChange", "dad_BeamCutPoint",
    "dad_GenMoyaDo 0",
    // M17, M19 to M21
    "dad_sleeve", "dad_jointcheck", "dad_SetuSet", "dad_wakaban", "dad_aibancheck", "dad_Haritkeijyo",
    "dad_HariLevel", "dad_GenHashira_CenSiji", "dad_KoukuSet", "dad_HosokuSet", "dad_KanaSet",
    "dad_GenBrace_SetBaseTuki", "dad_GenHashira_SetSTD", "dad_GenHari_SetSTD", "dad_GenMoyaDo_NekoChk",
    "dad_ColmDeckCheck", "dad_GenKoku", "dad_InpMD_data"};

class DadAdjust : public dadtest::JobTest {
protected:
    // One storey, one grid line, a wall brace and two floor braces (the second
    // a knee brace, kind letter 'H'), findings up to 20.
    void SetUp() override
    {
        JobTest::SetUp();
        job.entry(KJ_INPKAI_FILNO, 1, 1, 10);
        job.entry(KJ_INPTOURI_FILNO, 4, 1, 10);
        job.entry(KJ_INPBRACEY_FILNO, 2, 2, 10);
        job.entry(KJ_INPBRACEK_FILNO, 1, 1, 5);
        job.entry(KJ_DAD_ERRP_FILNO, 20, 0, 20);
        load();
        ASSERT_EQ(AllocMemory(kj_inpbraceY, 2, "t", "kj_inpbraceY"), 0);
        kj_inpbraceY[1].name[9] = 'H';
        ASSERT_EQ(AllocMemory(kj_inpbraceK, 1, "t", "kj_inpbraceK"), 0);
        kj_inpbraceK[0].hozuep = 7;
        ASSERT_EQ(AllocMemory(kj_inpkai, 1, "t", "kj_inpkai"), 0);
        ASSERT_EQ(AllocMemory(kj_inpttspec, 1, "t", "kj_inpttspec"), 0);
    }
    int kanri_yuk(int fno) { return inp_kanri[static_cast<std::size_t>(fno - 100)].yuk; }
};

TEST_F(DadAdjust, RunsThePassesInTheirOrderAndReportsEachStep)
{
    Recorder rec(dad_pass_table);
    RecordingWindow window;
    int wall_braces_during_run = -1;
    char letter_of_appended = 0;
    std::int32_t appended_from = 0;
    rec.before["dad_GenInpBrace"] = [&](const QorPassArgs& a) {
        if (a.letter != 'K') return;
        wall_braces_during_run = a.n[0];
        const auto* b = static_cast<const T_kj_inpbrace*>(a.records);
        letter_of_appended = b[1].kind_letter();
        appended_from = b[1].hozuep;
    };
    // The brace generation leaves three floor braces and a diaphragm detail.
    rec.before["dad_GenBrace"] = [&](const QorPassArgs&) {
        inp_kanri[KJ_BRACEYH_MEMNO].yuk = 3;
        ASSERT_EQ(AllocMemory(kj_diadetail, 1, "t", "kj_diadetail"), 0);
        kj_diadetail[0].diazahp[2] = 5;
        kj_diadetail[0].plmarkp[3] = 6;
        inp_kanri[KJ_DIADETAIL_MEMNO].yuk = 1;
    };

    EXPECT_EQ(dad_AdjustData(9, 1, &window), 0);
    EXPECT_EQ(rec.calls, kFullOrder);

    // The knee brace ran with the wall braces, and the count is back afterwards.
    EXPECT_EQ(wall_braces_during_run, 2);
    EXPECT_EQ(letter_of_appended, 'H');
    EXPECT_EQ(appended_from, 1);
    EXPECT_EQ(kj_inpbraceK[0].hozuep, -1);
    EXPECT_EQ(kanri_yuk(KJ_INPBRACEK_FILNO), 1);
    // The detail links are reset after the generation.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(kj_diadetail[0].diazahp[i], -1);
        EXPECT_EQ(kj_diadetail[0].plmarkp[i], -1);
    }
    // The opening report, steps 1 to 14, no closing report in this type.
    std::vector<Message> want{{kUser + 1, 0, 30 << 16, ""}};
    for (int step = 1; step <= 14; ++step) want.push_back({kUser + 2, static_cast<std::uintptr_t>(step), 0, ""});
    EXPECT_EQ(window.messages, want);
    // An in-process run writes no file.
    EXPECT_FALSE(job.has(filtest::inp_name(KJ_DAD_ERRP_FILNO)));
    EXPECT_FALSE(job.has(filtest::inp_name(KJ_DADKOKULIST_FILNO)));
    // The work arrays were sized: crossings (none) + 1, and 4 per brace + 1.
    EXPECT_EQ(next_xwk.size(), 1u);
    EXPECT_EQ(dad_pointBR.size(), 4u * 3 + 1);
}

TEST_F(DadAdjust, PassesNotBuiltAreLoggedAndChangeNothing)
{
    qortest::CaptureStdout out;
    EXPECT_EQ(dad_AdjustData(9, 0, nullptr), 0);
    const std::string log = out.finish();
    EXPECT_NE(log.find("dad_GenTouriXY: pass not built, skipped"), std::string::npos);
    EXPECT_NE(log.find("dad_GenKoku: pass not built, skipped"), std::string::npos);
    EXPECT_EQ(kanri_yuk(KJ_INPBRACEK_FILNO), 1);
}

// The four results by which a pass changes the order.
TEST_F(DadAdjust, PassesSkipToTheWorkZonesOrDropTheBraces)
{
    const std::string after_moya = "dad_sleeve";
    struct Case {
        const char* pass;
        int result;
        const char* last_before_skip;
    } cases[] = {
        {"dad_PreGenHashira", 1, "dad_PreGenHashira 1"},
        {"dad_PreGenHari", 1, "dad_PreGenHari 1"},
        {"dad_GenMoyaDo", 1, "dad_GenMoyaDo 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pass);
        SetUp();
        Recorder rec(dad_pass_table);
        rec.results[c.pass] = c.result;
        EXPECT_EQ(dad_AdjustData(9, 0, nullptr), 0);
        auto at = std::find(rec.calls.begin(), rec.calls.end(), c.last_before_skip);
        ASSERT_NE(at, rec.calls.end());
        EXPECT_EQ(std::vector<std::string>(at + 1, rec.calls.end()),
                  (std::vector<std::string>{"dad_GenKoku", "dad_InpMD_data"}));
        // Skipped before the knee braces: the wall-brace count was never touched.
        EXPECT_EQ(kanri_yuk(KJ_INPBRACEK_FILNO), 1);
    }

    SetUp();
    Recorder rec(dad_pass_table);
    rec.results["dad_PreGenBrace"] = 3;
    inp_kanri[KJ_BRACEYH_MEMNO].yuk = 4;
    rec.before["dad_PreGenBrace"] = [](const QorPassArgs&) {
        inp_kanri[KJ_BRACEYH_MEMNO].yuk = 4;
        inp_kanri[KJ_BRACEKH_MEMNO].yuk = 2;
    };
    EXPECT_EQ(dad_AdjustData(9, 0, nullptr), 0);
    EXPECT_EQ(std::count(rec.calls.begin(), rec.calls.end(), "dad_GenBrace"), 0);
    EXPECT_EQ(std::count(rec.calls.begin(), rec.calls.end(), "dad_GenBrace_BSIdoMdia Y 0"), 1);
    EXPECT_EQ(kanri_yuk(KJ_BRACEKH_FILNO), 0);
    EXPECT_EQ(std::count(rec.calls.begin(), rec.calls.end(), after_moya), 1);
}

// No storeys or no grid lines, or a failed name check: the run ends early
// with its error, and still writes the error points and the zone list.
TEST_F(DadAdjust, EarlyEndsRaiseTheirErrorAndWriteErrorPointsAndZones)
{
    messages({{18, {"no storeys (kozo)", "ERROR_E0"}},
              {50, {"no storeys", "ERROR_E0"}},
              {23, {"grid-line name", "ERROR_E1"}},
              {24, {"master name", "WARNING_W1"}}});
    struct Case {
        const char* title;
        int storeys;
        const char* kozo;
        int check;
        int result;
        const char* location;
        const char* text;
        bool step15;
    } cases[] = {
        {"no storeys", 0, nullptr, 0, 2, "dad_AdjustData(332)", "no storeys [ENO:50]", false},
        {"no storeys, kozo 2", 0, "2", 0, 2, "dad_AdjustData(327)", "no storeys (kozo) [ENO:18]", false},
        {"grid-line name", 1, nullptr, 1, 2, "dad_AdjustData(360)", "grid-line name [ENO:23]", true},
        {"master name (a warning)", 1, nullptr, 2, 0, "dad_AdjustData(367)", "master name [ENO:24]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        SetUp();
        qortest::EnvGuard kozo("QOR_KOZO", c.kozo ? std::optional<std::string>(c.kozo) : std::nullopt);
        inp_kanri[KJ_INPKAI_MEMNO].yuk = c.storeys;
        std::filesystem::remove(job.job() + "ERROR_LOG.dadc");
        Recorder rec(dad_pass_table);
        rec.results["dad_tourichk"] = c.check;
        RecordingWindow window;
        EXPECT_EQ(dad_AdjustData(9, 0, &window), c.result);

        std::vector<std::string> want{"dad_PreGenTouriZ"};
        if (c.storeys) want.insert(want.end(), {"dad_GenTouriZ", "dad_tourichk"});
        want.push_back("dad_PreGenKouku");
        EXPECT_EQ(rec.calls, want);
        const std::string list = error_list();
        EXPECT_NE(list.find(c.text), std::string::npos) << dadtest::utf8(list);
        EXPECT_NE(list.find(c.location), std::string::npos) << list;
        // One whole-job error point, written with its entry, and the zone list.
        ASSERT_EQ(inp_kanri[KJ_DAD_ERRP_MEMNO].yuk, 1);
        EXPECT_EQ(kj_dad_errp[0].syu, -1);
        EXPECT_EQ(job.read_file(KJ_DAD_ERRP_FILNO).size(), sizeof(T_kj_dad_errp));
        EXPECT_TRUE(job.has(filtest::inp_name(KJ_DADKOKULIST_FILNO)));
        // Progress: the opening, steps 1 and 2, 15 after a failed check, the closing.
        ASSERT_GE(window.messages.size(), 4u);
        EXPECT_EQ(window.messages.back(), (Message{QOR_WM_APP + 5, 0, 0, ""}));
        const Message before_closing = window.messages[window.messages.size() - 2];
        EXPECT_EQ(before_closing.w, c.step15 ? 15u : 2u);
    }
}

TEST_F(DadAdjust, KneeBracesUpToTheLimitRaiseError452)
{
    messages({{452, {"braces %d limit %d", "ERROR_E0"}}});
    struct Case {
        int knees;
        int appended;
        const char* text;  // empty: no error
    } cases[] = {
        {3, 3, ""},
        {4, 4, "braces 5 limit 5 [ENO:452]"},  // exactly up to the limit: all taken, still the error
        {5, 4, "braces 6 limit 5 [ENO:452]"},  // one beyond: left out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.knees);
        SetUp();
        inp_kanri[KJ_INPBRACEY_MEMNO].yuk = c.knees;
        std::filesystem::remove(job.job() + "ERROR_LOG.dadc");
        ASSERT_EQ(AllocMemory(kj_inpbraceY, c.knees, "t", "kj_inpbraceY"), 0);
        for (int j = 0; j < c.knees; ++j) kj_inpbraceY[static_cast<std::size_t>(j)].name[9] = 'H';
        Recorder rec(dad_pass_table);
        int during = -1;
        rec.before["dad_GenInpBrace"] = [&](const QorPassArgs& a) {
            if (a.letter == 'K') during = a.n[0];
        };
        qortest::CaptureStdout out;
        const int result = dad_AdjustData(9, 0, nullptr);
        const std::string log = out.finish();
        EXPECT_EQ(during, 1 + c.appended);
        EXPECT_EQ(kanri_yuk(KJ_INPBRACEK_FILNO), 1);
        const std::string list = qortest::file_exists(job.job() + "ERROR_LOG.dadc") ? error_list() : "";
        if (*c.text) {
            EXPECT_EQ(result, 2);
            EXPECT_NE(list.find(c.text), std::string::npos) << list;
            EXPECT_NE(list.find("dad_AdjustData(554)"), std::string::npos);
        } else {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(list.find("ENO:452"), std::string::npos);
        }
        EXPECT_EQ(log.find("LIMIT OVER") != std::string::npos, c.appended < c.knees);
    }
}

TEST_F(DadAdjust, FindingsOfThePassesBecomeErrorPointsAndTheResult)
{
    messages({{100, {"beam %d", "ERROR_E1"}}, {101, {"note", "WARNING_W0"}}});
    job.entry(KJ_INPHARI_FILNO, 2, 2, 10);
    SetUp();
    ASSERT_EQ(AllocMemory(kj_inphari, 2, "t", "kj_inphari"), 0);
    Recorder rec(dad_pass_table);
    rec.before["dad_ComHariList"] = [](const QorPassArgs&) {
        dad_Error_Printf(101, -1, -1, "dad_ComHariList", 10);
        dad_Error_Printf(100, 1, 1, "dad_ComHariList", 20, 1);
    };
    EXPECT_EQ(dad_AdjustData(9, 0, nullptr), 2);
    ASSERT_EQ(inp_kanri[KJ_DAD_ERRP_MEMNO].yuk, 2);
    EXPECT_EQ(kj_dad_errp[0].msgno, 101);
    EXPECT_EQ(kj_dad_errp[1].msgno, 100);
    EXPECT_EQ(kj_inphari[1].errst, 1);
    EXPECT_EQ(kj_inphari[1].errcnt, 1);
    EXPECT_EQ(kj_inphari[0].errcnt, 0);

    // Warnings alone leave the result 0.
    SetUp();
    ASSERT_EQ(AllocMemory(kj_inphari, 2, "t", "kj_inphari"), 0);
    Recorder rec2(dad_pass_table);
    rec2.before["dad_ComHariList"] = [](const QorPassArgs&) { dad_Error_Printf(101, 1, 0, "dad_ComHariList", 10); };
    EXPECT_EQ(dad_AdjustData(9, 0, nullptr), 0);
}

TEST_F(DadAdjust, CrossingArraysThatCannotBeAllocatedEndTheRunAtOnce)
{
    for (int fno : {KJ_KIHTOURIX_FILNO, KJ_KIHTOURIY_FILNO, KJ_KIHTOURIZ_FILNO})
        inp_kanri[static_cast<std::size_t>(fno - 100)].yuk = 2000000;
    Recorder rec(dad_pass_table);
    rec.before["dad_GenTouriXY"] = [](const QorPassArgs&) {
        for (int fno : {KJ_KIHTOURIX_FILNO, KJ_KIHTOURIY_FILNO, KJ_KIHTOURIZ_FILNO})
            inp_kanri[static_cast<std::size_t>(fno - 100)].yuk = 2000000;
    };
    RecordingWindow window;
    qortest::CaptureStdout out;
    EXPECT_EQ(dad_AdjustData(9, 0, &window), -99);
    EXPECT_NE(out.finish().find("メモリの確保に失敗しました("), std::string::npos);
    EXPECT_EQ(rec.calls.back(), "dad_PreGenKouku");
    EXPECT_EQ(window.messages.back().w, 3u);  // no further report, no closing
}

}  // namespace

namespace {

// The console run (type 0) and the engine's run (type 1) load the job
// themselves: management files of every set, the progress program.
class DadAdjustLoads : public dadtest::JobTest {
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
        std::filesystem::create_directories(tool.path());
        const std::string prog = tool.path() + "MoxProgressSlotSendPrg";
        qortest::write_bytes(prog, "#!/bin/sh\necho \"$@\" >> \"" + tool.path() + "calls.txt\"\n");
        std::filesystem::permissions(prog, std::filesystem::perms::owner_all);
        job.entry(KJ_INPKAI_FILNO, 1, 1, 10);
        job.entry(KJ_INPTOURI_FILNO, 4, 1, 10);
        job.entry(KJ_SPEC_FILNO, 1, 1, 1);
        job.entry(KJ_DAD_ERRP_FILNO, 20, 0, 20);
        job.entry(KJ_HARIH_FILNO, 4, 0, 20);
        job.write_file(KJ_INPKAI_FILNO, filtest::records(1, sizeof(T_kj_inpkai), 0));
        job.write_file(KJ_INPTOURI_FILNO, filtest::records(1, sizeof(T_kj_inptouri), 0));
        job.write_file(KJ_SPEC_FILNO, filtest::records(1, sizeof(T_kj_spec), 0));
        job.save_kanri();
        qor_initworkpath();
    }
    // The full order of a job without braces.
    static std::vector<std::string> order()
    {
        std::vector<std::string> o = kFullOrder;
        for (std::string& c : o) {
            if (c == "dad_GenInpBrace Y 2") c = "dad_GenInpBrace Y 0";
            if (c == "dad_GenInpBrace K 2") c = "dad_GenInpBrace K 0";
            if (c == "dad_GenBrace_BSIdoMdia Y 3") c = "dad_GenBrace_BSIdoMdia Y 0";
        }
        return o;
    }
    std::string progress_calls() const { return qortest::read_bytes(tool.path() + "calls.txt"); }

    qortest::TempDir tool;
    qortest::EnvGuard env_tool{"QOR_TOOL", tool.path()};
};

TEST_F(DadAdjustLoads, ConsoleRunWritesEverythingAndReportsSeventeenTimes)
{
    // A girt as stored: what the passes change in it never reaches its file.
    job.entry(KJ_INPDOUB_FILNO, 2, 1, 10);
    job.save_kanri();
    T_kj_inpmoyadoub girt{};
    girt.errst = 0;
    const std::string stored(reinterpret_cast<const char*>(&girt), sizeof girt);
    job.write_file(KJ_INPDOUB_FILNO, stored);
    Recorder rec(dad_pass_table);
    rec.before["dad_GenKoku"] = [](const QorPassArgs&) {
        inp_kanri[KJ_HARIH_MEMNO].yuk = 2;
        kj_spec[0].kaisu = 3;
        kj_inpdoub[0].rsv_140[0] = 0x33;
        inp_kanri[KJ_INPDOUB_MEMNO].yuk = 2;
    };
    qortest::CaptureStdout out;
    EXPECT_EQ(dad_AdjustData(0, 1, nullptr), 0);
    out.finish();
    EXPECT_EQ(rec.calls, order());
    std::string want = "0 15 sub\n";
    for (int step = 1; step <= 15; ++step) want += std::to_string(step) + " sub\n";
    want += "0 0 sub\n";
    EXPECT_EQ(progress_calls(), want);
    // The outputs, the inputs and the error points are written, then released.
    EXPECT_EQ(job.read_file(KJ_HARIH_FILNO).size(), 2 * sizeof(T_kj_harih));
    T_kj_spec spec{};
    ASSERT_EQ(job.read_file(KJ_SPEC_FILNO).size(), sizeof spec);
    std::memcpy(&spec, job.read_file(KJ_SPEC_FILNO).data(), sizeof spec);
    EXPECT_EQ(spec.kaisu, 3);
    EXPECT_TRUE(job.has(filtest::inp_name(KJ_DAD_ERRP_FILNO)));
    EXPECT_EQ(job.read_file(KJ_INPDOUB_FILNO), stored);
    EXPECT_TRUE(kj_harih.empty());
    EXPECT_TRUE(kj_spec.empty());
    EXPECT_TRUE(inp_kanri.empty());
}

TEST_F(DadAdjustLoads, EngineRunLoadsButLeavesWritingAndReleasing)
{
    Recorder rec(dad_pass_table);
    RecordingWindow window;
    qortest::CaptureStdout out;
    EXPECT_EQ(dad_AdjustData(1, 1, &window), 0);
    out.finish();
    EXPECT_EQ(rec.calls, order());
    EXPECT_FALSE(job.has(filtest::inp_name(KJ_HARIH_FILNO)));
    EXPECT_FALSE(job.has(filtest::inp_name(KJ_DAD_ERRP_FILNO)));
    EXPECT_EQ(kj_spec.size(), 1u);
    EXPECT_EQ(kj_harih.size(), 4u);  // allocated up to the maximum, kept for the caller
    EXPECT_FALSE(qortest::file_exists(tool.path() + "calls.txt"));
    EXPECT_EQ(window.messages.front(), (Message{kUser + 1, 0, 30 << 16, ""}));
    EXPECT_EQ(window.messages.back(), (Message{kUser + 2, 14, 0, ""}));
}

TEST_F(DadAdjustLoads, EngineRunEndingEarlyReleasesAndCloses)
{
    job.entry(KJ_INPKAI_FILNO, 1, 0, 10);
    job.save_kanri();
    RecordingWindow window;
    qortest::CaptureStdout out;
    dad_AdjustData(1, 0, &window);
    out.finish();
    EXPECT_TRUE(job.has(filtest::inp_name(KJ_DAD_ERRP_FILNO)));
    EXPECT_TRUE(job.has(filtest::inp_name(KJ_DADKOKULIST_FILNO)));
    EXPECT_TRUE(kj_spec.empty());
    EXPECT_EQ(window.messages.back(), (Message{QOR_WM_APP + 5, 0, 0, ""}));
}

}  // namespace

namespace {

TEST(DadPassTable, EveryPassHasItsOwnName)
{
    std::set<std::string> names;
    for (const QorPassEntry& e : dad_pass_table) {
        ASSERT_NE(e.name, nullptr);
        EXPECT_EQ(std::string(e.name).rfind("dad_", 0), 0u) << e.name;
        EXPECT_TRUE(names.insert(e.name).second) << e.name;
    }
    EXPECT_STREQ(dad_pass_table[DAD_tourichk].name, "dad_tourichk");
    EXPECT_STREQ(dad_pass_table[DAD_InpMD_data].name, "dad_InpMD_data");
}

}  // namespace
