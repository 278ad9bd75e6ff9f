#include "kestrin/settings/KestrinTriggerFiles.h"

#include "platform/folder.h"
#include "tests/support/test_support.h"

#include <sys/stat.h>

#include <set>

using qortest::file_exists;

namespace {

const std::vector<std::string> kAllTriggers = {
    "go_dad_trigger.dat", "go_inpbak_trigger.dat", "go_buh_trigger.dat",  "go_sek_trigger.dat",
    "go_inp_trigger.dat", "go_inpbuh_trigger.dat", "go_buh_hachuu.dat", "go_buh_before.dat"};

std::set<std::string> listed(const qortest::TempDir& dir)
{
    std::vector<qor::folder::Entry> entries;
    qor::folder::list(dir.path(), entries);
    std::vector<std::string> v;
    for (const auto& e : entries) v.push_back(e.name);
    return std::set<std::string>(v.begin(), v.end());
}

}  // namespace

TEST(MakeTriggerFiles, FilesOfEachCode)
{
    struct Case {
        int code;
        std::set<std::string> files;
    };
    const std::set<std::string> four = {"go_dad_trigger.dat", "go_inpbak_trigger.dat", "go_buh_trigger.dat",
                                        "go_sek_trigger.dat"};
    std::set<std::string> six = four;
    six.insert({"go_inp_trigger.dat", "go_inpbuh_trigger.dat"});
    const Case cases[] = {
        {1, {"go_buh_trigger.dat"}},
        {2, {"go_sek_trigger.dat"}},
        {3, {"go_dad_trigger.dat", "go_inpbak_trigger.dat"}},
        {4, {"go_inp_trigger.dat"}},
        {5, {"go_inpbuh_trigger.dat"}},
        {6, {"go_buh_hachuu.dat"}},
        {7, {"go_buh_before.dat"}},
        {10, six},
        {12, six},
        {19, six},
        {0, four},
        {9, four},
        {20, four},
        {-3, four},
    };
    for (const Case& c : cases) {
        qortest::TempDir dir;
        EXPECT_EQ(MakeTriggerFiles(c.code, dir.path()), 0);
        EXPECT_EQ(listed(dir), c.files) << c.code;
    }
}

TEST(MakeTriggerFiles, ExistingFileIsLeftAsItIs)
{
    qortest::TempDir dir;
    qortest::write_bytes(dir.file("go_dad_trigger.dat"), "keep");
    MakeTriggerFiles(3, dir.path());
    EXPECT_EQ(qortest::read_bytes(dir.file("go_dad_trigger.dat")), "keep");
    EXPECT_TRUE(file_exists(dir.file("go_inpbak_trigger.dat")));
    // A folder that does not exist: nothing created, still 0.
    EXPECT_EQ(MakeTriggerFiles(1, dir.file("none/")), 0);
}

TEST(TriggerFileExists, KindsZeroToFour)
{
    qortest::TempDir dir;
    for (const std::string& f : kAllTriggers) qortest::write_bytes(dir.file(f), "");
    for (int kind = 0; kind <= 4; ++kind) EXPECT_TRUE(TriggerFileExists(kind, dir.path())) << kind;
    for (int kind : {-1, 5, 6}) EXPECT_FALSE(TriggerFileExists(kind, dir.path())) << kind;
    qortest::TempDir empty;
    EXPECT_FALSE(TriggerFileExists(0, empty.path()));
}

TEST(KojiCodeFileOp, MarkersOfOtherComputers)
{
    qortest::TempDir dir;
    std::string text = "old";
    EXPECT_EQ(KojiCodeFileOp(103, dir.path(), "PC1", text), 0);
    EXPECT_EQ(text, "");

    EXPECT_EQ(KojiCodeFileOp(101, dir.path(), "PC1", text), 0);
    EXPECT_EQ(KojiCodeFileOp(101, dir.path(), "PC2", text), 0);
    EXPECT_EQ(KojiCodeFileOp(101, dir.path(), nullptr, text), 1);
    EXPECT_TRUE(file_exists(dir.file("load_koji_code.dat.PC1")));
    qortest::write_bytes(dir.file("load_koji_code.dat"), "B1\n");
    qortest::write_bytes(dir.file("LOAD_KOJI_CODE.DAT"), "");
    qortest::write_bytes(dir.file("other.dat.PC9"), "");

    EXPECT_EQ(KojiCodeFileOp(103, dir.path(), "PC1", text), 2);
    EXPECT_EQ(text, "PC2");
    EXPECT_EQ(KojiCodeFileOp(103, dir.path(), "pc2", text), 2);  // own marker in any case
    EXPECT_EQ(text, "PC1");
    EXPECT_EQ(KojiCodeFileOp(103, dir.path(), "PC3", text), 2);
    EXPECT_EQ(text, "PC1,PC2");

    EXPECT_EQ(KojiCodeFileOp(102, dir.path(), "PC2", text), 0);
    EXPECT_EQ(KojiCodeFileOp(102, dir.path(), nullptr, text), 1);
    EXPECT_EQ(KojiCodeFileOp(103, dir.path(), "PC1", text), 0);
    EXPECT_EQ(text, "");
}

TEST(KojiCodeFileOp, JobFileHeldByAnotherComputer)
{
    qortest::TempDir dir;
    std::string text;
    EXPECT_EQ(KojiCodeFileOp(0, dir.path(), nullptr, text), 1);  // missing
    EXPECT_EQ(KojiCodeFileOp(3, dir.path(), "PC1", text), 1);

    qortest::write_bytes(dir.file("load_koji_code.dat"), "B1\r\npc1\r\n");
    text = "B2";
    EXPECT_EQ(KojiCodeFileOp(1, dir.path(), "PC1", text), 0);  // same computer in another case
    EXPECT_EQ(qortest::read_bytes(dir.file("load_koji_code.dat")), "B2\nPC1\n");

    qortest::write_bytes(dir.file("load_koji_code.dat"), "B1\nPC2\n");
    text = "B3";
    EXPECT_EQ(KojiCodeFileOp(11, dir.path(), "PC1", text), 2);
    EXPECT_EQ(text, "PC2");
    EXPECT_EQ(KojiCodeFileOp(3, dir.path(), "PC1", text), 2);
    EXPECT_EQ(KojiCodeFileOp(3, dir.path(), "pc2", text), 0);
    EXPECT_EQ(KojiCodeFileOp(0, dir.path(), nullptr, text), 0);
    EXPECT_EQ(text, "B1");

    text = "B4";
    EXPECT_EQ(KojiCodeFileOp(2, dir.path(), "PC1", text), 0);
    EXPECT_EQ(qortest::read_bytes(dir.file("load_koji_code.dat")), "B4\n");
    text = "B5";
    EXPECT_EQ(KojiCodeFileOp(1, dir.path(), nullptr, text), 0);
    EXPECT_EQ(qortest::read_bytes(dir.file("load_koji_code.dat")), "B5\n");
    EXPECT_EQ(KojiCodeFileOp(42, dir.path(), nullptr, text), 0);

    // A folder that cannot be written: the write fails.
    text = "B6";
    EXPECT_EQ(KojiCodeFileOp(2, dir.file("none/"), nullptr, text), 1);
}

TEST(KojiCodeFileIO, LinesAndSeparator)
{
    qortest::TempDir dir;
    std::string l1, l2 = "stale";
    qortest::write_bytes(dir.file("load_koji_code.dat"), "B1234");  // one line, no line end
    ASSERT_TRUE(KojiCodeFileIO(0, dir.path().substr(0, dir.path().size() - 1), l1, l2));  // folder without '/'
    EXPECT_EQ(l1, "B1234");
    EXPECT_EQ(l2, "");

    qortest::write_bytes(dir.file("load_koji_code.dat"), "");
    EXPECT_FALSE(KojiCodeFileIO(0, dir.path(), l1, l2));

    l1 = std::string(300, 'x');
    l2 = "PC\n1";
    ASSERT_TRUE(KojiCodeFileIO(1, dir.path(), l1, l2));
    EXPECT_EQ(qortest::read_bytes(dir.file("load_koji_code.dat")), std::string(254, 'x') + "\nPC\n");
    qortest::write_bytes(dir.file("load_koji_code.dat"), std::string(300, 'y') + "\nPC\n");
    ASSERT_TRUE(KojiCodeFileIO(0, dir.path(), l1, l2));
    EXPECT_EQ(l1, std::string(255, 'y'));
    EXPECT_EQ(l2, "PC");
    EXPECT_FALSE(KojiCodeFileIO(2, dir.path(), l1, l2));
    EXPECT_EQ(qortest::read_bytes(dir.file("load_koji_code.dat")), std::string(300, 'y') + "\nPC\n");
}

TEST(TextFileSlot, WriteReadAndErrors)
{
    qortest::TempDir dir;
    std::string path = dir.file("WKLIST.CSV");
    std::string t = path;
    EXPECT_EQ(TextFileSlot(1, t), 0);
    for (std::string line : {"a,1\n", "b,2\r\n", "c,3"}) EXPECT_EQ(TextFileSlot(3, line), 0);
    EXPECT_EQ(TextFileSlot(4, t), 0);
    EXPECT_EQ(qortest::read_bytes(path), "a,1\nb,2\r\nc,3");

    t = path;
    EXPECT_EQ(TextFileSlot(20, t), 0);
    std::vector<std::string> lines;
    std::string line;
    while (TextFileSlot(22, line) == 0) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"a,1", "b,2", "c,3"}));  // the last line whole
    EXPECT_EQ(TextFileSlot(22, line), -1);
    EXPECT_EQ(TextFileSlot(24, t), 0);

    t = path;
    EXPECT_EQ(TextFileSlot(95, t), 0);
    t = dir.file("none");
    EXPECT_EQ(TextFileSlot(5, t), 1);
    EXPECT_EQ(TextFileSlot(7, t), 0);

    // Slots outside the table and slots not open: an error, nothing written.
    std::string w = "x";
    for (int code : {-1, -7, 100, 101, 103, 1000}) EXPECT_EQ(TextFileSlot(code, w), kTextSlotInvalid) << code;
    EXPECT_EQ(TextFileSlot(33, w), kTextSlotInvalid);
    EXPECT_EQ(TextFileSlot(32, w), kTextSlotInvalid);
    EXPECT_EQ(TextFileSlot(34, w), kTextSlotInvalid);
    // A file that cannot be opened leaves the slot closed: the write is refused.
    std::string bad = dir.file("none/x.csv");
    EXPECT_EQ(TextFileSlot(41, bad), 1);
    EXPECT_EQ(TextFileSlot(43, w), kTextSlotInvalid);
    EXPECT_EQ(TextFileSlot(40, bad), 1);
    EXPECT_EQ(TextFileSlot(42, w), kTextSlotInvalid);
}
