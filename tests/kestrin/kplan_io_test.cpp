#include "kestrin/KestrinKPlanFileIO.h"
#include "tests/support/test_support.h"

#include <string>
#include <vector>

namespace {

struct Book {
    std::string pages;
};

// The placement document's side of the key-plan I/O: its file step writes
// and reads the managers' files in a folder, its book steps are recorded.
class FakeDoc {
public:
    explicit FakeDoc(std::string folder) : folder_(std::move(folder))
    {
        own.SetKPlanManagers(nullptr, nullptr, &touri, &kai, &setten, &ymen, &line);
    }

    CKestrinBuzaiMgr* GetBuzaiMgr() { return &own; }
    int FileIOKPlanFiles(CQorRyouikiMgr*, CKestrinTouriMgr* t, CKestrinKaiMgr* k, CKestrinSettenMgr* s,
                         CKestrinLineMgr* l, CKestrinYmenMgr* y, CKestrinKanriMgr*, const int* mode, const char* folder,
                         const int* fileNo, const char* caller, const int*, const char*, const bool* pack,
                         const bool* clearUndo)
    {
        filesCaller = caller;
        filesFolder = folder ? folder : "(work)";
        filesAll = *fileNo == -1;
        roofPassed = y != nullptr;
        packPassed = *pack;
        clearPassed = *clearUndo;
        IMox3dMgr* mgrs[] = {t, k, s, l, y};
        for (IMox3dMgr* m : mgrs) {
            if (m == nullptr) continue;
            const std::string p = folder_ + std::to_string(m->GetFileNoAlt()) + ".dat";
            if (*mode != 0) {
                m->Save(p, *clearUndo, *pack);
            } else {
                m->Load(p, -1, true);
            }
        }
        return filesResult;
    }
    Book& GetKPlanBook(int set, int k) { return books[set][k]; }
    int WriteKPlanBook(const int* setKind, const int* index, Book& book, const char*)
    {
        log.push_back("write " + std::to_string(*setKind) + ":" + std::to_string(*index) + " " + book.pages);
        return 0;
    }
    int ReadKPlanBook(const int* setKind, const int* index, CKestrinTouriMgr* t, Book& book, const char*)
    {
        log.push_back("read " + std::to_string(*setKind) + ":" + std::to_string(*index) + (t ? " touri" : ""));
        book.pages = "file" + std::to_string(*index) + "/" + std::to_string(*setKind);
        return -1;  // results do not count
    }
    CMoxUndoRedo* GetUndoRedo() { return &undo; }
    void CopyKaiInfoToSharedMemory(bool notify) { log.push_back(notify ? "kai notify" : "kai"); }
    CKestrinSystemIni* GetSystemIni() { return reinterpret_cast<CKestrinSystemIni*>(&settings[0]); }
    CKestrinDispIni* GetDispIni() { return reinterpret_cast<CKestrinDispIni*>(&settings[1]); }
    bool GetTouriLinks(CQorComSpec*& a, CQorTosouSpec*& b, CQorKisoSpec*& c, CQorKanaSpec*& d)
    {
        a = reinterpret_cast<CQorComSpec*>(&settings[2]);
        b = reinterpret_cast<CQorTosouSpec*>(&settings[3]);
        c = reinterpret_cast<CQorKisoSpec*>(&settings[4]);
        d = reinterpret_cast<CQorKanaSpec*>(&settings[5]);
        return true;
    }
    int GetGirtOption() { return girt; }

    CKestrinTouriMgr touri;
    CKestrinKaiMgr kai;
    CKestrinSettenMgr setten;
    CKestrinYmenMgr ymen;
    CKestrinLineMgr line;
    CKestrinBuzaiMgr own;
    Book books[2][4];
    CMoxUndoRedo undo;
    int settings[6] = {};
    int girt = 0;
    int filesResult = 0;
    std::vector<std::string> log;
    std::string filesCaller, filesFolder;
    bool filesAll = false, roofPassed = false, packPassed = false, clearPassed = false;

private:
    std::string folder_;
};

void add_touri(CKestrinTouriMgr& m, int n)
{
    for (int i = 0; i < n; ++i) m.AddRecord(CKestrinTouri());
}

}  // namespace

TEST(KPlanFileIO, WritingPacksClearsUndoAndSkipsTheRoofFaces)
{
    qortest::TempDir dir;
    FakeDoc doc(dir.path());
    add_touri(doc.touri, 3);
    doc.touri.GetAt(1)->m_bDelRec = 1;
    doc.touri.GetUndoRedo()->BeginRecord("a", "b", 0);
    doc.touri.GetUndoRedo()->EndRecord();
    doc.ymen.AddRecord(CKestrinYmen());
    doc.books[1][0].pages = "jiku";
    doc.books[1][1].pages = "fuse";
    const int write = 1;
    const bool yes = true;
    ASSERT_TRUE(FileIOKPlan(doc, &write, nullptr, nullptr, &yes, &yes));
    EXPECT_FALSE(doc.roofPassed);
    EXPECT_FALSE(qortest::file_exists(dir.file("121.dat")));
    EXPECT_TRUE(qortest::file_exists(dir.file("152.dat")));
    EXPECT_EQ(doc.touri.GetCount(), 2);
    EXPECT_EQ(doc.touri.GetUndoRedo()->GetStepCount(), 0);
    EXPECT_EQ(doc.filesCaller, "CKestrinHaichiDoc::FileIOKPlan");
    EXPECT_EQ(doc.filesFolder, "(work)");
    EXPECT_TRUE(doc.filesAll);
    EXPECT_EQ(doc.log, (std::vector<std::string>{"write 1:0 jiku", "write 1:1 fuse"}));

    doc.log.clear();
    doc.filesResult = 2;
    EXPECT_FALSE(FileIOKPlan(doc, &write, nullptr, nullptr, &yes, &yes));
    EXPECT_TRUE(doc.log.empty());  // no book is written after a failure
}

TEST(KPlanFileIO, ReadingFillsBooksAndWiresTheManagers)
{
    qortest::TempDir dir;
    FakeDoc doc(dir.path());
    add_touri(doc.touri, 2);
    const int write = 1, read = 0;
    const bool no = false;
    ASSERT_TRUE(FileIOKPlan(doc, &write, nullptr, nullptr, &no, &no));
    qortest::write_bytes(dir.file("121.dat"), std::string(2108, '\0'));

    FakeDoc other(dir.path());
    other.girt = 1;
    ASSERT_TRUE(FileIOKPlan(other, &read, "job/", nullptr, &no, &no));
    EXPECT_TRUE(other.roofPassed);
    EXPECT_FALSE(other.packPassed);
    EXPECT_EQ(other.filesFolder, "job/");
    EXPECT_EQ(other.touri.GetCount(), 2);
    EXPECT_EQ(other.ymen.GetCount(), 1);
    EXPECT_EQ(other.log, (std::vector<std::string>{"read 1:0 touri", "read 1:1 touri", "read 1:2 touri",
                                                   "read 2:2 touri", "read 1:3 touri", "read 2:3 touri", "kai"}));
    EXPECT_EQ(other.books[0][0].pages, "file0/1");  // a copy of the second set's
    EXPECT_EQ(other.books[0][2].pages, "file2/2");  // read on its own
    EXPECT_EQ(other.books[1][3].pages, "file3/1");
    EXPECT_EQ(other.line.GetSystemIni(), other.GetSystemIni());
    EXPECT_EQ(other.ymen.GetDispIni(), other.GetDispIni());
    EXPECT_EQ(other.kai.GetDispIni(), other.GetDispIni());
    EXPECT_NE(other.touri.GetComSpec(), nullptr);
    EXPECT_EQ(other.setten.GetComSpec(), nullptr);
    EXPECT_EQ(other.touri.GetUndoRedo(), &other.undo);
    EXPECT_EQ(other.setten.GetUndoRedo(), &other.undo);
    EXPECT_NE(other.ymen.GetUndoRedo(), &other.undo);

    FakeDoc plain(dir.path());  // without the girt option: two books
    ASSERT_TRUE(FileIOKPlan(plain, &read, nullptr, nullptr, &no, &no));
    EXPECT_EQ(plain.log, (std::vector<std::string>{"read 1:0 touri", "read 1:1 touri", "kai"}));
}

TEST(KPlanFileIO, AFailedReadStillWiresTheManagers)
{
    qortest::TempDir dir;
    FakeDoc doc(dir.path());
    doc.filesResult = 4;
    const int read = 0;
    const bool no = false;
    EXPECT_FALSE(FileIOKPlan(doc, &read, nullptr, nullptr, &no, &no));
    EXPECT_TRUE(doc.log.empty());  // no book read, no storey copy
    EXPECT_EQ(doc.touri.GetSystemIni(), doc.GetSystemIni());
    EXPECT_NE(doc.touri.GetKanaSpec(), nullptr);
    EXPECT_EQ(doc.kai.GetUndoRedo(), &doc.undo);
    EXPECT_EQ(doc.line.GetUndoRedo(), &doc.undo);
}

TEST(KPlanFileIO, AGivenMemberManagerIsUsed)
{
    qortest::TempDir dir;
    FakeDoc doc(dir.path());
    CKestrinTouriMgr touri;
    add_touri(touri, 4);
    CKestrinBuzaiMgr other;
    other.SetKPlanManagers(nullptr, nullptr, &touri, nullptr, nullptr, nullptr, nullptr);
    const int write = 1;
    const bool no = false;
    ASSERT_TRUE(FileIOKPlan(doc, &write, nullptr, &other, &no, &no));
    EXPECT_EQ(qortest::read_bytes(dir.file("152.dat")).size(), 4u * 512u);
    EXPECT_FALSE(qortest::file_exists(dir.file("151.dat")));
}
