// The input data files of a job through qor_filinp.
#include "libc/fil/qor_fil.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "tests/libc/fil_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using filtest::records;
using qortest::CaptureStdout;
using qortest::EnvGuard;
using qortest::Sjis;

bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

std::string bytes(const QorArrayBase& a) { return std::string(reinterpret_cast<const char*>(a.bytes()), a.size_bytes()); }

class FilInp : public ::testing::Test {
protected:
    // Loads the file-name table and the input management table as they stand.
    void load()
    {
        job.save_kanri();
        ASSERT_EQ(qor_filname(0, nullptr), 0);
        ASSERT_EQ(qor_filkanri(0, 1, 0), 0);
    }
    // A file of `count` records of its array's size, and its entry.
    void file(int fno, int count, int max, int limit = 0, int first = 1)
    {
        const std::size_t size = qor_inp_catalog(fno)->array->rec_size();
        job.write_file(fno, records(count, size, first));
        job.entry(fno, max, count, limit);
    }
    filtest::Job job;
};

// ---- Reading -----------------------------------------------------------------------

TEST_F(FilInp, ReadAllocatesByTheRule)
{
    struct Case {
        const char* what;
        int fno;  // 100: a block, 101: a growable array
        int ym, records, max, limit;
        int result;
        std::size_t size;
    };
    const Case cases[] = {
        {"ym 0: the valid count", 101, 0, 3, 10, 12, 0, 3},
        {"ym 0 on an empty file: one zero record", 100, 0, 0, 10, 12, 0, 1},
        {"ym 1: max", 101, 1, 3, 10, 12, 0, 10},
        {"ym 2: limit", 100, 2, 3, 10, 12, 0, 12},
        {"ym 1 below the valid count", 101, 1, 3, 2, 2, 0, 3},
        {"ym 1, max 0 and nothing valid: a block fails", 100, 1, 0, 0, 0, 1, 0},
        {"ym 1, max 0 and nothing valid: a growable array is empty", 101, 1, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        file(c.fno, c.records, c.max, c.limit);
        load();
        QorArrayBase& a = *qor_inp_catalog(c.fno)->array;
        CaptureStdout out;
        EXPECT_EQ(qor_filinp(c.fno, 0, c.ym), c.result);
        std::string text = out.finish();
        EXPECT_EQ(a.size(), c.size);
        if (c.records > 0) {
            EXPECT_EQ(bytes(a).substr(0, 3 * a.rec_size()), records(3, a.rec_size()));
        }
        if (c.size > static_cast<std::size_t>(c.records)) {
            EXPECT_EQ(bytes(a).substr(c.records * a.rec_size()), std::string((c.size - c.records) * a.rec_size(), '\0'));
        }
        if (c.result == 1) {
            EXPECT_TRUE(has(text, "kj_spec memory alloc err")) << text;
        }
        EXPECT_EQ(qor_filinp(c.fno, 1, 0), 0);
        EXPECT_TRUE(a.empty());
    }
}

TEST_F(FilInp, ValidCountAboveMaxIsLogged)
{
    job.trace_detail();
    file(101, 3, 2, 2);
    load();
    CaptureStdout out;
    EXPECT_EQ(qor_filinp(101, 0, 1), 0);
    EXPECT_TRUE(has(out.finish(), "有効数をMAXとして処理続行 inp mno=1 max(2)→yuk(3)"));
}

TEST_F(FilInp, SharedArraysAndSharedEntries)
{
    file(180, 1, 1, 1, 'a');
    file(181, 2, 2, 2, 'k');
    load();
    ASSERT_EQ(qor_filinp(180, 0, 0), 0);
    ASSERT_EQ(qor_filinp(181, 0, 0), 0);  // into the same lay_gam array
    EXPECT_EQ(bytes(lay_gam), records(2, 1280, 'k'));

    // 184 shares entry 0 with 100: its writes use the count of entry 0.
    job.entry(100, 5, 2, 5);
    job.write_file(100, records(2, 320));
    load();
    ASSERT_EQ(qor_filinp(184, 3, 0), 0);
    std::memset(kj_kaisya.bytes(), 'c', kj_kaisya.size_bytes());
    ASSERT_EQ(qor_filinp(184, 2, -1), 0);
    EXPECT_EQ(job.read_file(184), std::string(2 * 128, 'c'));
}

TEST_F(FilInp, CompanionRecordsFollowTheMainRecords)
{
    file(125, 2, 4, 4, 'a');
    file(138, 2, 3, 3, 'x');
    load();
    ASSERT_EQ(qor_filinp(125, 0, 1), 0);
    ASSERT_EQ(kj_hashiralist.size(), 7u);  // max 4 + max 3
    EXPECT_EQ(bytes(kj_hashiralist).substr(0, 4 * 560), records(2, 560, 'a') + records(2, 560, 'x'));
    EXPECT_EQ(inp_kanri[KJ_HASHIRALIST_MEMNO].yuk, 4);
    EXPECT_EQ(inp_kanri[KJ_HASHIRALISTSRC_MEMNO].yuk, 2);

    // A record of the companion part goes to the companion's file.
    std::memset(kj_hashiralist.record_bytes(2), 'N', 560);
    EXPECT_EQ(qor_filinp(125, 2, 2), 1);
    EXPECT_EQ(job.read_file(138), std::string(560, 'N') + records(1, 560, 'y'));
    EXPECT_EQ(job.read_file(125), records(2, 560, 'a'));

    // A whole write splits the array again.
    std::memset(kj_hashiralist.record_bytes(0), 'M', 560);
    std::memset(kj_hashiralist.record_bytes(3), 'S', 560);
    EXPECT_EQ(qor_filinp(125, 2, -1), 0);
    EXPECT_EQ(job.read_file(125), std::string(560, 'M') + records(1, 560, 'b'));
    EXPECT_EQ(job.read_file(138), std::string(560, 'N') + std::string(560, 'S'));

    // Freeing the list frees its companion.
    EXPECT_EQ(qor_filinp(125, 1, 1), 0);
    EXPECT_TRUE(kj_hashiralist.empty());
    EXPECT_TRUE(kj_hashiralistSRC.empty());

    // The alias reads the main file only.
    load();
    ASSERT_EQ(qor_filinp(-125, 0, 1), 0);
    EXPECT_EQ(kj_hashiralist.size(), 4u);
    EXPECT_EQ(bytes(kj_hashiralist), std::string(560, 'M') + records(1, 560, 'b') + std::string(2 * 560, '\0'));
    EXPECT_EQ(inp_kanri[KJ_HASHIRALIST_MEMNO].yuk, 2);
}

TEST_F(FilInp, HarilistBoundsOneRecordWritesOnlyWithAddSrc)
{
    file(127, 2, 4, 4);
    load();
    ASSERT_EQ(qor_filinp(127, 0, 1), 0);
    EXPECT_EQ(qor_filinp(127, 2, 2), 0);
    EXPECT_EQ(job.read_file(127).size(), 2u * 600);
    EXPECT_EQ(qor_filinp(-127, 2, 2), 1);
    EXPECT_EQ(job.read_file(127).size(), 3u * 600);
}

// ---- Special files ---------------------------------------------------------------------

TEST_F(FilInp, RelationCountComesFromTheFileLength)
{
    job.entry(146, 50, 50, 50);
    job.write_file(146, std::string(1000, 'r'));
    load();
    CaptureStdout out;
    EXPECT_EQ(qor_filinp(146, 0, 1), 0);
    EXPECT_TRUE(has(out.finish(), "flen(1000) not a whole number of 256-byte records"));
    EXPECT_EQ(kj_relation.size(), 3u);
    EXPECT_EQ(inp_kanri[46].yuk, 3);
}

TEST_F(FilInp, MenColLivesUnderTheSystemFolder)
{
    job.entry(187, 1, 1, 1);
    qortest::write_bytes(job.system() + "3D/" + filtest::inp_name(187), std::string(32, 's'));
    job.write_file(187, std::string(32, 'j'));
    load();
    ASSERT_EQ(qor_filinp(187, 0, 0), 0);
    EXPECT_EQ(bytes(kj_men_col), std::string(32, 's'));
}

TEST_F(FilInp, ComspecVariantOnlyWithTheOptionAndTheFile)
{
    struct Case {
        const char* option;
        bool variant_exists;
        char expect;
    };
    for (const Case c : {Case{nullptr, true, 'n'}, Case{"1", true, 'k'}, Case{"1", false, 'n'}, Case{"2", true, 'n'}}) {
        SCOPED_TRACE(testing::Message() << (c.option ? c.option : "unset") << " " << c.variant_exists);
        EnvGuard kz("QOR_KZOPTION", c.option ? std::optional<std::string>(c.option) : std::nullopt);
        job.entry(124, 1, 1, 1);
        job.write_file(124, std::string(4416, 'n'));
        std::filesystem::remove(job.job() + "kj124K.dat");
        if (c.variant_exists) qortest::write_bytes(job.job() + "kj124K.dat", std::string(4416, 'k'));
        load();
        ASSERT_EQ(qor_filinp(124, 0, 0), 0);
        EXPECT_EQ(kj_comspec.bytes()[0], c.expect);
    }
}

TEST_F(FilInp, ComspecSectionWritesTouchOnlyTheirSlots)
{
    job.entry(124, 1, 1, 1);
    job.write_file(124, std::string(4416, '\xAA'));
    load();
    ASSERT_EQ(qor_filinp(124, 0, 0), 0);
    std::memset(kj_comspec.bytes(), 0x11, 4416);

    EXPECT_EQ(qor_filinp(124, 2, 50), 0);  // no such section
    EXPECT_EQ(job.read_file(124), std::string(4416, '\xAA'));

    EXPECT_EQ(qor_filinp(124, 2, 3), 0);
    std::string want(4416, '\xAA');
    for (auto [from, to] : {std::pair{600, 623}, std::pair{664, 689}, std::pair{730, 763}})
        for (int i = from; i <= to; ++i) want[static_cast<std::size_t>(i)] = 0x11;
    EXPECT_EQ(job.read_file(124), want);

    EXPECT_EQ(qor_filinp(124, 2, 1), 1);  // sections 0 and 1 count the record
    for (int i = 200; i <= 399; ++i) want[static_cast<std::size_t>(i)] = 0x11;
    EXPECT_EQ(qor_filinp(124, 2, 15), 0);
    for (int i = 3000; i <= 3199; ++i) want[static_cast<std::size_t>(i)] = 0x11;
    EXPECT_EQ(job.read_file(124), want);
}

// Weld item: mark at byte 30, texts at bytes 4 and 17.
std::string weld_item(char fill, std::int16_t mark)
{
    std::string s(80, fill);
    std::memcpy(&s[30], &mark, 2);
    return s;
}

TEST_F(FilInp, UnusedWeldItemsAreRenamedOnlyWhenGcolmIsZero)
{
    for (const char* gcolm : {"0", "2"}) {
        SCOPED_TRACE(gcolm);
        EnvGuard env("QOR_GCOLM", gcolm);
        job.entry(165, 2, 2, 2);
        job.write_file(165, weld_item('w', 1) + weld_item('v', 0));
        load();
        ASSERT_EQ(qor_filinp(165, 0, 0), 0);
        const T_kj_yousetsu& marked = kj_yousetsu[0];
        EXPECT_EQ(marked.unuse, 0);
        EXPECT_EQ(kj_yousetsu[1].unuse, 0);
        if (gcolm[0] == '0') {
            EXPECT_EQ(Sjis(std::string(marked.text1, 7)), Sjis(std::string("未使用", 7)));
            EXPECT_EQ(Sjis(std::string(marked.text2, 7)), Sjis(std::string("未使用", 7)));
            EXPECT_EQ(marked.text1[7], 'w');
        } else {
            EXPECT_EQ(marked.text1[0], 'w');
        }
        EXPECT_EQ(kj_yousetsu[1].text1[0], 'v');
    }
}

TEST_F(FilInp, WeldApplicationsAreNeverWritten)
{
    job.entry(165, 1, 1, 1);
    job.write_file(165, weld_item('w', 0));
    load();
    ASSERT_EQ(qor_filinp(165, 0, 0), 0);
    kj_yousetsu[0].text1[0] = 'X';
    CaptureStdout out;
    EXPECT_EQ(qor_filinp(165, 2, -1), 0);
    EXPECT_TRUE(has(out.finish(), "KJ_YOUSETU_FILNO Write プロテクト"));
    EXPECT_EQ(job.read_file(165), weld_item('w', 0));
    EXPECT_TRUE(job.has("go_dad_trigger.dat"));
}

TEST_F(FilInp, WeldPagesSkipItemsMarkedUnused)
{
    for (const char* gcolm : {"2", "1"}) {
        SCOPED_TRACE(gcolm);
        EnvGuard env("QOR_GCOLM", gcolm);
        std::string page;
        for (int i = 0; i < 10; ++i) page += weld_item('p', 0);
        job.entry(167, 1, 1, 1);
        job.write_file(167, page + "tail");
        load();
        ASSERT_EQ(qor_filinp(167, 0, 0), 0);
        std::memset(kj_yousetsu_page.bytes(), 'q', 800);
        for (auto& it : kj_yousetsu_page[0].item) it.unuse = 0;
        kj_yousetsu_page[0].item[3].unuse = 1;
        EXPECT_EQ(qor_filinp(167, 2, -1), 1);
        std::string got = job.read_file(167);
        ASSERT_EQ(got.size(), 804u);  // written in place, the file keeps its length
        EXPECT_EQ(got.substr(240, 4), gcolm[0] == '1' ? "qqqq" : "pppp");
        EXPECT_EQ(got.substr(0, 4), "qqqq");
        EXPECT_EQ(got.substr(800), "tail");
    }
}

TEST_F(FilInp, SakzdefItemsAreWrittenAtTheirBytes)
{
    file(170, 1, 1, 1, 0);
    load();
    ASSERT_EQ(qor_filinp(170, 0, 0), 0);
    std::memset(kj_sakzdef.bytes(), 'i', 3400);
    EXPECT_EQ(qor_filinp(170, 4, 7), 0);   // bytes 14 and 15
    EXPECT_EQ(qor_filinp(170, 14, 2), 0);  // bytes 970 to 974
    std::string want(3400, '\0');
    want.replace(14, 2, "ii");
    want.replace(970, 5, "iiiii");
    EXPECT_EQ(job.read_file(170), want);
    EXPECT_EQ(qor_filinp(170, 4, -1), 1);    // no item before the start
    EXPECT_EQ(qor_filinp(170, 14, 700), 1);  // nor beyond the array
    EXPECT_EQ(job.read_file(170), want);
    EXPECT_FALSE(job.has("go_dad_trigger.dat"));
}

// ---- Triggers --------------------------------------------------------------------------

// The trigger files created in the job folder while `f` runs, in creation order.
template <class F>
std::vector<std::string> triggers_raised(const std::string& folder, F&& f)
{
    int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(fd, 0);
    inotify_add_watch(fd, folder.c_str(), IN_CREATE);
    f();
    std::vector<std::string> names;
    alignas(inotify_event) char buf[8192];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0) {
        for (char* p = buf; p < buf + n;) {
            auto* ev = reinterpret_cast<inotify_event*>(p);
            std::string name = ev->len ? ev->name : "";
            if (name.rfind("go_", 0) == 0) names.push_back(name);
            p += sizeof(inotify_event) + ev->len;
        }
    }
    close(fd);
    return names;
}

TEST_F(FilInp, WritesRaiseTheTriggersInOrder)
{
    const std::vector<std::string> three = {"go_dad_trigger.dat", "go_sek_trigger.dat", "go_buh_trigger.dat"};
    const std::vector<std::string> none;
    struct Case {
        const char* what;
        int fno, mode;
        bool executing;
        std::vector<std::string> expect;
    };
    const Case cases[] = {
        {"input file", 101, 2, false, three},
        {"excluded number", 111, 2, false, none},
        {"alias of a list", -125, 2, false, three},
        {"entry without records", 109, 2, false, three},
        {"quiet", 101, 22, false, none},
        {"while the adjustment runs", 101, 2, true, none},
        {"set file", 160, 2, false, {three[0], three[1], three[2], "go_stm_trigger.dat"}},
        {"set file, quiet", 160, 22, false, {"go_stm_trigger.dat"}},
        {"read", 101, 0, false, none},
    };
    for (int fno : {101, 111, 125, 138, 160}) file(fno, 1, 1, 1);
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* t : {"go_dad_trigger.dat", "go_sek_trigger.dat", "go_buh_trigger.dat", "go_stm_trigger.dat",
                              "go_dad_executing.dat"})
            std::filesystem::remove(job.job() + t);
        if (c.executing) qortest::write_bytes(job.job() + "go_dad_executing.dat", "");
        ASSERT_EQ(qor_filinp(c.fno, 3, 0), 0);
        auto got = triggers_raised(job.job(), [&] { qor_filinp(c.fno, c.mode, -1); });
        EXPECT_EQ(got, c.expect);
    }
}

TEST(FilInpCatalogue, TriggerExclusionsAndAliases)
{
    const std::set<int> quiet = {111, 113, 133, 158, 170, 180, 181, 185, 186, 187, 188, 189,
                                 191, 192, 193, 194, 195, 196, 197, 198};
    int count = 0;
    const QorInpFile* all = qor_inp_catalog_entries(count);
    // 100 to 228 without 168, 183, 190, 199 and 215 to 227.
    EXPECT_EQ(count, 112);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(all[i].triggers, quiet.count(all[i].fno) == 0) << all[i].fno;
        EXPECT_EQ(qor_inp_catalog(all[i].fno), &all[i]);
        EXPECT_EQ(all[i].memno, all[i].fno == 184 ? 0 : all[i].fno - 100) << all[i].fno;
    }
    for (int n : {99, 168, 183, 190, 199, 215, 227, 229, -124, -129}) EXPECT_EQ(qor_inp_catalog(n), nullptr) << n;
    EXPECT_EQ(qor_inp_catalog(-126), qor_inp_catalog(126));

    // The last numbers of the set: growable arrays, mostly with one-record writes.
    struct Last {
        int fno;
        const char* array;
        std::size_t rec_size;
        bool one_record;
    };
    for (const Last& l : {Last{212, "kj_sijikousa", 32, false}, Last{213, "kj_FixMark", 160, true},
                          Last{214, "kj_inpKMasi", 256, true}, Last{228, "kj_inpRefModel", 384, true}}) {
        const QorInpFile* e = qor_inp_catalog(l.fno);
        ASSERT_NE(e, nullptr) << l.fno;
        ASSERT_NE(e->array, nullptr) << l.fno;
        EXPECT_STREQ(e->array->name(), l.array);
        EXPECT_EQ(e->array->rec_size(), l.rec_size) << l.fno;
        EXPECT_TRUE(e->array->growable()) << l.fno;
        EXPECT_EQ(e->one_record, l.one_record) << l.fno;
    }
}

// ---- Writes and untrusted data ---------------------------------------------------------

TEST_F(FilInp, WholeWriteReplacesTheFileAndOneRecordWriteChangesItInPlace)
{
    file(151, 3, 5, 5);  // kj_inpkai: one-record writes
    load();
    ASSERT_EQ(qor_filinp(151, 0, 1), 0);
    std::memset(kj_inpkai.record_bytes(1), 'R', 152);
    job.write_file(151, records(4, 152));  // longer than the valid count
    EXPECT_EQ(qor_filinp(151, 2, 1), 1);
    EXPECT_EQ(job.read_file(151), records(1, 152) + std::string(152, 'R') + records(2, 152, 3));

    EXPECT_EQ(qor_filinp(151, 2, 5), 0);  // outside the array of 5
    EXPECT_EQ(job.read_file(151).size(), 4u * 152);

    EXPECT_EQ(qor_filinp(151, 2, -1), 0);
    EXPECT_EQ(job.read_file(151), records(1, 152) + std::string(152, 'R') + records(1, 152, 3));
    for (const auto& e : std::filesystem::directory_iterator(job.job()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();

    // Whole write with nothing valid empties the file.
    inp_kanri[51].yuk = 0;
    EXPECT_EQ(qor_filinp(151, 2, -1), 0);
    EXPECT_EQ(job.read_file(151), "");
}

TEST_F(FilInp, FilesWithoutOneRecordWritesAreOverwrittenFromTheStart)
{
    file(101, 2, 2, 2);
    load();
    ASSERT_EQ(qor_filinp(101, 0, 0), 0);
    std::memset(kj_setu.bytes(), 'W', kj_setu.size_bytes());
    job.write_file(101, records(3, 512));
    EXPECT_EQ(qor_filinp(101, 2, 1), 0);
    EXPECT_EQ(job.read_file(101), std::string(2 * 512, 'W') + records(1, 512, 3));
}

TEST_F(FilInp, WriteFailuresAreReported)
{
    file(151, 1, 1, 1);
    load();
    ASSERT_EQ(qor_filinp(151, 3, 0), 0);
    std::filesystem::remove(job.job_file(151));
    CaptureStdout out;
    EXPECT_EQ(qor_filinp(151, 2, 0), 0);  // in place: the file must exist
    EXPECT_EQ(qor_filinp(101, 2, 3), 2);
    EXPECT_TRUE(has(out.finish(), "のﾌｧｲﾙ["));
    EXPECT_FALSE(qortest::file_exists(job.job_file(151)));

    qor_wkinp_path = job.job() + "missing/";
    CaptureStdout out2;
    EXPECT_EQ(qor_filinp(151, 22, -1), 2);
    EXPECT_TRUE(has(out2.finish(), "に書けませんでした"));
}

TEST_F(FilInp, MissingFileGivesAnEmptyValidArray)
{
    job.entry(153, 4, 3, 4);  // a count, but no file
    job.entry(100, 4, 3, 4);
    load();
    CaptureStdout out;
    EXPECT_EQ(qor_filinp(153, 0, 0), 2);
    EXPECT_EQ(qor_filinp(100, 0, 0), 2);
    EXPECT_TRUE(has(out.finish(), "qor_filinp ﾌｧｲﾙ番号(153)のﾌｧｲﾙ["));
    EXPECT_EQ(inp_kanri[53].yuk, 0);
    EXPECT_EQ(inp_kanri[0].yuk, 0);
    ASSERT_EQ(kj_spec.size(), 1u);
    EXPECT_EQ(bytes(kj_spec), std::string(320, '\0'));
}

TEST_F(FilInp, MissingListStillCarriesItsCompanionRecords)
{
    job.entry(125, 4, 2, 4);  // a count, but no file
    file(138, 2, 3, 3, 'x');
    load();
    CaptureStdout out;
    EXPECT_EQ(qor_filinp(125, 0, 1), 2);
    out.finish();
    EXPECT_EQ(inp_kanri[KJ_HASHIRALIST_MEMNO].yuk, 2);  // no main records, then the companion's two
    EXPECT_EQ(bytes(kj_hashiralist).substr(0, 2 * 560), records(2, 560, 'x'));

    // Writing the list back splits it as read: the companion keeps its records.
    EXPECT_EQ(qor_filinp(125, 2, -1), 0);
    EXPECT_EQ(job.read_file(125), "");
    EXPECT_EQ(job.read_file(138), records(2, 560, 'x'));
}

TEST_F(FilInp, UntrustedLengthsAndCountsStayInsideTheArray)
{
    // 2.5 records on disk, 3 claimed.
    job.write_file(101, records(2, 512) + std::string(256, 'h'));
    job.entry(101, 3, 3, 3);
    // A negative count in the management file.
    job.entry(102, 2, -4, 2);
    job.write_file(102, records(2, 128));
    load();
    CaptureStdout out;
    EXPECT_EQ(qor_filinp(101, 0, 0), 0);
    EXPECT_EQ(qor_filinp(102, 0, 1), 0);
    std::string text = out.finish();
    EXPECT_TRUE(has(text, "kj_setu yuk(3) outside the 2 records of")) << text;
    EXPECT_TRUE(has(text, "ryuko(-4) negative")) << text;
    EXPECT_EQ(bytes(kj_setu), records(2, 512));
    EXPECT_EQ(inp_kanri[1].yuk, 2);
    EXPECT_EQ(bytes(kj_kihtourix), std::string(256, '\0'));
    EXPECT_EQ(inp_kanri[2].yuk, 0);

    // A count above the array on a whole write: refused, the file stays whole.
    const std::string before = job.read_file(101);
    inp_kanri[1].yuk = 9;
    CaptureStdout out2;
    EXPECT_EQ(qor_filinp(101, 2, -1), 2);
    EXPECT_TRUE(has(out2.finish(), "yuk(9) outside kj_setu(2): nothing written"));
    EXPECT_EQ(job.read_file(101), before);
}

// A valid count of ten million over a file of one record: the array holds the
// record (plus the room ym asks for), the entry is corrected and logged, and
// a whole write gives back the one record, not a file of zeros.
TEST_F(FilInp, DamagedValidCountIsBoundedByTheFile)
{
    for (int ym : {0, 1}) {
        SCOPED_TRACE(ym);
        job.write_file(101, records(1, 512));
        job.entry(101, 3, 10000000, 3);
        load();
        CaptureStdout out;
        EXPECT_EQ(qor_filinp(101, 0, ym), 0);
        EXPECT_TRUE(has(out.finish(), "kj_setu yuk(10000000) outside the 1 records of"));
        EXPECT_EQ(kj_setu.size(), ym == 0 ? 1u : 3u);
        EXPECT_EQ(inp_kanri[1].yuk, 1);
        EXPECT_EQ(qor_filinp(101, 2, -1), 0);
        EXPECT_EQ(job.read_file(101), records(1, 512));
    }
}

TEST_F(FilInp, UnknownNumbersFail)
{
    load();
    for (int fno : {168, 99, 229, -124}) {
        SCOPED_TRACE(fno);
        CaptureStdout out;
        EXPECT_EQ(qor_filinp(fno, 0, 0), 1);
        EXPECT_EQ(qor_filinp(fno, 2, -1), 1);
        EXPECT_TRUE(has(out.finish(), ("[" + std::to_string(fno) + "] qor_filinp:ファイル番号ERROR").c_str()));
        EXPECT_EQ(qor_filinp(fno, 1, 0), 0);  // freeing it is harmless
    }
    EXPECT_EQ(qor_filinp(101, 7, 0), 0);  // an operation without meaning does nothing
}

TEST_F(FilInp, TraceNamesTheDataFileOfEveryReadAllocateAndWrite)
{
    file(151, 1, 1, 1);
    file(170, 1, 1, 1);
    load();
    ASSERT_EQ(qor_filinp(170, 3, 0), 0);
    db_level = 1;
    const std::string line151 = "filename=" + job.job_file(151) + "\n";
    struct Case {
        int fno, mode, ym;
        std::string line;
    };
    const Case cases[] = {
        {151, 0, 0, line151},
        {151, 3, 0, line151},
        {151, 2, -1, line151},
        {151, 2, 0, line151},
        {170, 4, 1, "filename=" + job.job_file(170) + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fno << " mode " << c.mode);
        CaptureStdout out;
        qor_filinp(c.fno, c.mode, c.ym);
        const std::string text = out.finish();
        EXPECT_TRUE(has(text, c.line.c_str())) << text;
    }
    qor_set_flavour(QOR_FLAVOUR_KESTRIN);
    CaptureStdout out;
    qor_filinp(151, 2, -1);
    EXPECT_FALSE(has(out.finish(), "filename="));
}

TEST_F(FilInp, WithoutManagementTableNothingIsTouched)
{
    ASSERT_EQ(qor_filname(0, nullptr), 0);
    CaptureStdout out;
    EXPECT_EQ(qor_filinp(101, 0, 0), 1);
    EXPECT_TRUE(has(out.finish(), "inp_kanri is not loaded"));
}

}  // namespace
