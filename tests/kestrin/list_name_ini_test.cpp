#include "kestrin/records/QorFileName.h"
#include "kestrin/records/QorKanriMgr.h"
#include "kestrin/records/QorListNameIni.h"
#include "tests/kestrin/list_fixture.h"
#include "tests/support/test_support.h"

#include <sys/stat.h>

using namespace qortest;

namespace {

// A job's data folder with the three lists and the placement files: beam
// list G1 (1F-2F) and G-1, column list C1 and a composite SC1, brace list
// V1; two storeys, one grid line, a column on C1, beams on G1 and G-1 and a
// floor brace on V1.
struct Job {
    TempDir dir;
    CQorFileName names;
    CQorListColmMgr colmList;
    CQorListBeamMgr beamList;
    CQorListBraceMgr braceList;
    CKestrinColmMgr colms;
    CKestrinBeamMgr beams;
    CKestrinBraceMgr floorBraces{12};
    CKestrinBraceMgr wallBraces{13};
    CKestrinTouriMgr grid;
    CKestrinKaiMgr storeys;
    CQorListNameIni ini;

    Job()
    {
        std::vector<T_fil_name> recs(640);
        for (auto& r : recs) std::memset(r.fname, 0, sizeof r.fname);
        const std::pair<int, const char*> files[] = {
            {2, "inp_kanri.dat"},      {125, "kj_hashiralist.dat"}, {127, "kj_harilist.dat"},
            {129, "kj_bracelist.dat"}, {138, "kj_hashiralistSRC.dat"}, {151, "kj_inpkai.dat"},
            {152, "kj_inptouri.dat"},  {153, "kj_inphashira.dat"},  {154, "kj_inphari.dat"},
            {156, "kj_inpbraceY.dat"}, {157, "kj_inpbraceK.dat"}};
        for (const auto& [no, n] : files) std::memcpy(recs[static_cast<std::size_t>(no)].fname, n, std::strlen(n));
        names.SetRecords(recs.data(), 640);

        fill(colmList, std::vector<CQorListColm>{colm_entry(1, "", "", "C1"), colm_entry(1, "", "", "SC1", 'C')});
        fill(beamList, std::vector<CQorListBeam>{beam_entry(1, "1F", "2F", "G1"), beam_entry(3, "", "", "G-1")});
        fill(braceList, std::vector<CQorListBrace>{brace_entry(5, "V1")});
        EXPECT_EQ(colmList.Write(path(125), -1, -1, -1), 0);
        write_bytes(path(138), "");
        EXPECT_EQ(beamList.Write(path(127), -1, -1, -1), 0);
        EXPECT_EQ(braceList.Write(path(129), -1, -1, -1), 0);

        add_storeys(storeys, {"1F", "2F"});
        grid.AddRecord(CKestrinTouri());
        colms.AddRecord(placed_colm(1, "", "", "C1"));
        beams.AddRecord(placed_beam(1, "1F", "2F", "G1"));
        beams.AddRecord(placed_beam(3, "", "", "G-1"));
        beams.AddRecord(placed_beam(1, "", "", "G1"));  // no entry of that key: stays
        floorBraces.AddRecord(placed_brace("V1", 'H'));
        ini.SetManagers(&names, nullptr, &colmList, &beamList, &braceList, &colms, &beams, &floorBraces, &wallBraces,
                        &grid, &storeys);
    }

    std::string path(int no) const { return names.GetFilePath(dir.path(), no); }

    // Writes the placement files; the storey file gets a trailing piece that
    // a rewrite would drop.
    void SavePlacement()
    {
        for (IMox3dMgr* m : std::initializer_list<IMox3dMgr*>{&colms, &beams, &floorBraces, &wallBraces, &grid,
                                                              &storeys}) {
            ASSERT_EQ(m->Save(path(m->GetFileNoAlt()), false, false), 0);
        }
        write_bytes(path(151), read_bytes(path(151)) + "tail");
    }

    void Edit(const std::string& from, const std::string& to)
    {
        const std::string p = dir.file("ListName.ini");
        std::string text = read_bytes(p);
        const std::string line = from + "=" + from;
        const std::size_t at = text.find(line);
        ASSERT_NE(at, std::string::npos) << line;
        text.replace(at, line.size(), from + "=" + to);
        write_bytes(p, text);
    }
};

std::string beam_name(const CKestrinBeamMgr& beams, int i)
{
    return qor_list::Text(beams.GetAt(i)->m_Data.name[2]);
}

}  // namespace

TEST(ListNameIni, PrepareWritesThreeSectionsOfAscendingKeys)
{
    Job job;
    std::string error;
    ASSERT_TRUE(job.ini.Prepare(true, 0, job.dir.path(), &error)) << error;
    EXPECT_EQ(read_bytes(job.dir.file("ListName.ini")),
              "[ListTypeColm]\r\n1---C1=1---C1\r\n"
              "[ListTypeBeam]\r\n1-1F-2F-G1=1-1F-2F-G1\r\n3---G-1=3---G-1\r\n"
              "[ListTypeBrace]\r\n5---V1=5---V1\r\n");
    EXPECT_EQ(job.colmList.GetCount(), 2);  // the composite entry is read, not written

    // An unchanged file renames nothing.
    bool changed = true;
    ASSERT_TRUE(job.ini.Apply(false, 0, job.dir.path(), changed, &error)) << error;
    EXPECT_FALSE(changed);
    EXPECT_EQ(beam_name(job.beams, 0), "G1");
}

TEST(ListNameIni, RenameCarriesNewNamesIntoPlacedMembersAndFiles)
{
    Job job;
    job.SavePlacement();
    const std::string storeyBytes = read_bytes(job.path(151));
    const std::string gridBytes = read_bytes(job.path(152));
    std::string error;
    ASSERT_TRUE(job.ini.Prepare(true, 0, job.dir.path(), &error)) << error;
    job.Edit("1-1F-2F-G1", "1-1F-2F-G2");
    job.Edit("3---G-1", "3---G-2");
    job.Edit("1---C1", "1---C9");
    job.Edit("5---V1", "5---V7");

    // Managers of their own, as without an open document.
    CQorListColmMgr colmList;
    CQorListBeamMgr beamList;
    CQorListBraceMgr braceList;
    CKestrinColmMgr colms;
    CKestrinBeamMgr beams;
    CKestrinBraceMgr floorBraces(12), wallBraces(13);
    CKestrinTouriMgr grid;
    CKestrinKaiMgr storeys;
    CQorListNameIni ini;
    ini.SetManagers(&job.names, nullptr, &colmList, &beamList, &braceList, &colms, &beams, &floorBraces, &wallBraces,
                    &grid, &storeys);
    // The list program has written the renamed lists.
    job.beamList.SetName(0, "G2");
    job.beamList.SetName(1, "G-2");
    job.colmList.SetName(0, "C9");
    job.braceList.SetName(0, "V7");
    ASSERT_EQ(job.beamList.Write(job.path(127), -1, -1, -1), 0);
    ASSERT_EQ(job.colmList.Write(job.path(125), -1, -1, -1), 0);
    ASSERT_EQ(job.braceList.Write(job.path(129), -1, -1, -1), 0);

    bool changed = false;
    ASSERT_TRUE(ini.Apply(true, 0, job.dir.path(), changed, &error)) << error;
    EXPECT_TRUE(changed);
    EXPECT_EQ(beamList.GetName(0), "G2");  // the list entry carries the new name again
    EXPECT_EQ(colmList.GetName(0), "C9");
    EXPECT_EQ(braceList.GetName(0), "V7");

    CKestrinBeamMgr savedBeams;
    ASSERT_EQ(savedBeams.Load(job.path(154), -1, true), 0);
    ASSERT_EQ(savedBeams.GetCount(), 3);
    EXPECT_EQ(beam_name(savedBeams, 0), "G2");
    EXPECT_EQ(beam_name(savedBeams, 1), "G-2");  // a name holding '-' survives
    EXPECT_EQ(beam_name(savedBeams, 2), "G1");   // its key has no pair
    CKestrinColmMgr savedColms;
    ASSERT_EQ(savedColms.Load(job.path(153), -1, true), 0);
    EXPECT_EQ(qor_list::Text(savedColms.GetAt(0)->m_Data.name[2]), "C9");
    CKestrinBraceMgr savedBraces(12);
    ASSERT_EQ(savedBraces.Load(job.path(156), -1, true), 0);
    EXPECT_EQ(qor::cp932::from_field(savedBraces.GetAt(0)->m_Data.name, 9), "V7");
    EXPECT_EQ(savedBraces.GetAt(0)->m_Data.kind_letter(), 'H');

    // Grid lines and storeys are read, never written.
    EXPECT_EQ(read_bytes(job.path(151)), storeyBytes);
    EXPECT_EQ(read_bytes(job.path(152)), gridBytes);
    EXPECT_EQ(storeys.GetCount(), 2);
    EXPECT_FALSE(file_exists(job.path(154) + ".lstbak"));
}

TEST(ListNameIni, OpenDocumentRenamesInMemoryOnly)
{
    Job job;
    std::string error;
    ASSERT_TRUE(job.ini.Prepare(false, 0, job.dir.path(), &error)) << error;
    job.Edit("1-1F-2F-G1", "1-1F-2F-G2");
    job.beamList.SetName(0, "G2");
    ASSERT_EQ(job.beamList.Write(job.path(127), -1, -1, -1), 0);
    bool changed = false;
    ASSERT_TRUE(job.ini.Apply(false, 0, job.dir.path(), changed, &error)) << error;
    EXPECT_TRUE(changed);
    EXPECT_EQ(beam_name(job.beams, 0), "G2");
    EXPECT_EQ(beam_name(job.beams, 1), "G-1");
    EXPECT_FALSE(file_exists(job.path(154)));
    EXPECT_FALSE(file_exists(job.path(151)));
}

TEST(ListNameIni, ValuesAreReadAsEveryIniOfTheSystem)
{
    Job job;
    write_bytes(job.dir.file("ListName.ini"),
                "[ListTypeBeam]\r\n1-1F-2F-G1=\"1-1F-2F-G2\"   // renamed\r\n; note\r\n[ListTypeKisoP]\r\nP1=P2\r\n");
    ASSERT_TRUE(job.ini.ReadIni(job.dir.path()));
    EXPECT_EQ(job.ini.m_Map[1]["1-1F-2F-G1"], "1-1F-2F-G2");
    EXPECT_EQ(job.ini.m_Map[15]["P1"], "P2");
    EXPECT_EQ(job.ini.m_Map.size(), 2u);
}

TEST(ListNameIni, Failures)
{
    Job job;
    std::string error;
    bool changed = false;
    EXPECT_FALSE(job.ini.Apply(false, 0, job.dir.path(), changed, &error));
    EXPECT_EQ(Sjis(error), Sjis("ﾃﾞｰﾀﾊﾟｽ[" + job.dir.path() + "]のﾘｽﾄ情報Iniを読み込みできませんでした"));

    // A list file that cannot be read names itself.
    error.clear();
    std::remove(job.path(127).c_str());
    EXPECT_FALSE(job.ini.Prepare(true, 0, job.dir.path(), &error));
    EXPECT_EQ(Sjis(error), Sjis("梁ﾘｽﾄﾌｧｲﾙ[" + job.path(127) + "]の読み込みに失敗"));
}

TEST(ListNameIni, AFailedRewriteLeavesEveryPlacementFileAsItWas)
{
    Job job;
    job.SavePlacement();
    std::string error;
    ASSERT_TRUE(job.ini.Prepare(true, 0, job.dir.path(), &error)) << error;
    job.Edit("1-1F-2F-G1", "1-1F-2F-G2");
    const std::string beamsBefore = read_bytes(job.path(154));
    // The wall-brace file cannot be kept aside: nothing may change.
    ASSERT_EQ(mkdir((job.path(157) + ".lstbak").c_str(), 0755), 0);

    CQorListColmMgr colmList;
    CQorListBeamMgr beamList;
    CQorListBraceMgr braceList;
    CKestrinColmMgr colms;
    CKestrinBeamMgr beams;
    CKestrinBraceMgr floorBraces(12), wallBraces(13);
    CKestrinTouriMgr grid;
    CKestrinKaiMgr storeys;
    CQorListNameIni ini;
    ini.SetManagers(&job.names, nullptr, &colmList, &beamList, &braceList, &colms, &beams, &floorBraces, &wallBraces,
                    &grid, &storeys);
    bool changed = false;
    EXPECT_FALSE(ini.Apply(true, 0, job.dir.path(), changed, &error));
    EXPECT_EQ(Sjis(error), Sjis("ﾃﾞｰﾀﾊﾟｽ[" + job.dir.path() + "]にﾘｽﾄ情報変更後の配置入力ﾌｧｲﾙ[" + job.path(157) +
                                "]を書き込みできませんでした"));
    EXPECT_EQ(read_bytes(job.path(154)), beamsBefore);
    EXPECT_FALSE(file_exists(job.path(154) + ".lstbak"));
    EXPECT_FALSE(file_exists(job.path(153) + ".lstbak"));
}

TEST(ListNameIni, ManagementCountsBoundTheListReads)
{
    Job job;
    std::vector<T_fil_kanriL> kanri(40);
    std::memset(kanri.data(), 0xFF, kanri.size() * sizeof(T_fil_kanriL));
    kanri[27].yuk = 1;  // beam list: first entry only
    write_bytes(job.path(2), std::string(reinterpret_cast<const char*>(kanri.data()), kanri.size() * sizeof kanri[0]));
    CKestrinKanriMgr holder;
    job.ini.SetManagers(&job.names, &holder, &job.colmList, &job.beamList, &job.braceList, nullptr, nullptr, nullptr,
                        nullptr, nullptr, nullptr);
    std::string error;
    ASSERT_TRUE(job.ini.LoadLists(0, job.dir.path(), &error)) << error;
    EXPECT_EQ(job.beamList.GetCount(), 1);
    EXPECT_EQ(job.colmList.GetCount(), 2);  // -1: every record
    EXPECT_EQ(holder.GetCount(1, 99), -1);
}
