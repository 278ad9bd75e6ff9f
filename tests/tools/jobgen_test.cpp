// The sample-job generator: section properties against the JIS tables, the
// small job read back through the file layer, byte-identical reruns, and
// refused descriptions that write nothing.
#include "inc/qor_inp.h"
#include "inc/qor_kanri.h"
#include "inc/qor_mas.h"
#include "inc/qor_sek.h"
#include "libc/fil/qor_fil.h"
#include "libc/kih/qor_kih.h"
#include "mox/CMoxMessageIni.h"
#include "platform/cp932.h"
#include "platform/env.h"
#include "platform/reset.h"
#include "tests/support/test_support.h"
#include "tools/jobgen/jobgen.h"
#include "tools/jobgen/list_fields.h"
#include "tools/jobgen/sections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace {

const std::string kSource = QOR_SOURCE_DIR "/";
const std::string kMasterSrc = kSource + "data/master-src/";

double round_to(double v, int digits)
{
    const double f = std::pow(10.0, digits);
    return std::round(v * f) / f;
}

// v rounded to n significant digits, as the section tables give their values.
double significant(double v, int n)
{
    return round_to(v, n - 1 - static_cast<int>(std::floor(std::log10(std::fabs(v)))));
}

// The folder variables the generator sets, restored after each test.
class JobgenTest : public ::testing::Test {
protected:
    qortest::EnvGuard home_{"QOR_HOME", std::nullopt}, master_{"QOR_MASTER", std::nullopt},
        root_{"QOR_MASTER_ROOT", std::nullopt}, system_{"QOR_SYSTEM", std::nullopt},
        wkinp_{"QOR_WKINP", std::nullopt}, auto_{"QOR_AUTO_MODE", "1"};
    qortest::TempDir dir_;

    // Generates the small job under the test folder and points the file
    // layer at its folders (the name table and management files read).
    void open_small_job(std::string& out)
    {
        std::string err;
        out = dir_.path() + "out/";
        ASSERT_EQ(jobgen::run(kSource + "data/jobs/small/job.ini", out, "", err), 0) << err;
        qor::env::set("QOR_MASTER", out + "master/");
        qor::env::set("QOR_MASTER_ROOT", out);
        qor::env::set("QOR_SYSTEM", out + "system/");
        qor::env::set("QOR_WKINP", out + "job/small/");
        qor::reset_all();
        ASSERT_EQ(qor_filname(0, nullptr), 0);
        ASSERT_EQ(qor_filkanri(0, 0, 0), 0);
        ASSERT_EQ(qor_filkanri(0, 1, 0), 0);
    }
};

// Every file under a folder with its bytes, by path relative to it.
std::map<std::string, std::string> tree(const std::string& root)
{
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root))
        if (e.is_regular_file())
            files[std::filesystem::relative(e.path(), root).string()] = qortest::read_bytes(e.path().string());
    return files;
}

TEST(JobgenSections, AreasAndWeightsMatchTheJisTables)
{
    struct Case {
        const char* name;
        double area;    // cm², four significant digits
        double weight;  // kg/m, three significant digits
        double computed;
    };
    const Case cases[] = {
        {"H-400x200x8x13 r13", 83.37, 65.4, jobgen::h_area(400, 200, 8, 13, 13)},
        {"H-200x100x5.5x8 r8", 26.67, 20.9, jobgen::h_area(200, 100, 5.5, 8, 8)},
        {"box 200x200x9", 66.67, 52.3, jobgen::box_area(200, 9)},
        {"pipe 165.2x5.0", 25.16, 19.8, jobgen::pipe_area(165.2, 5.0)},
        {"pipe 318.5x6.9", 67.55, 53.0, jobgen::pipe_area(318.5, 6.9)},
        {"angle 65x65x6", 7.527, 5.91, jobgen::angle_area(65, 65, 6, 8.5, 4)},
        {"angle 100x100x10", 19.00, 14.9, jobgen::angle_area(100, 100, 10, 10, 7)},
        {"channel 150x75x6.5x10", 23.71, 18.6, jobgen::channel_area(150, 75, 6.5, 10, 10, 5)},
        {"channel 200x80x7.5x11", 31.33, 24.6, jobgen::channel_area(200, 80, 7.5, 11, 12, 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(significant(c.computed, 4), c.area);
        EXPECT_DOUBLE_EQ(significant(jobgen::unit_weight(c.computed), 3), c.weight);
    }
}

TEST(JobgenSections, BoltWeightsGrowWithLengthByTheShank)
{
    // A round bar of 20 mm weighs 2.47 kg/m (JIS G 3191).
    EXPECT_DOUBLE_EQ(round_to(jobgen::bolt_shank_weight(20), 2), 2.47);
    jobgen::Masters m;
    std::string err;
    ASSERT_EQ(jobgen::load_masters(kMasterSrc, m, err), 0) << err;
    ASSERT_FALSE(m.bolt_weights.empty());
    // Grouped by grade, diameters and lengths ascending, as the lookup needs.
    for (std::size_t i = 1; i < m.bolt_weights.size(); ++i) {
        const T_mas_HTBtan& a = m.bolt_weights[i - 1];
        const T_mas_HTBtan& b = m.bolt_weights[i];
        ASSERT_EQ(a.kik, b.kik);
        ASSERT_TRUE(a.kei < b.kei || (a.kei == b.kei && a.kubi < b.kubi)) << i;
        if (a.kei == b.kei) {
            EXPECT_NEAR(b.tanw - a.tanw, jobgen::bolt_shank_weight(a.kei) * (b.kubi - a.kubi) / 1000.0, 1e-12) << i;
        }
    }
    EXPECT_EQ(std::string(m.grades[static_cast<std::size_t>(m.bolt_weights[0].kik - 1)].name), "F10T");
    // M16 x 45: a set of bolt, nut and two washers of a little over 0.2 kg.
    EXPECT_NEAR(m.bolt_weights[1].tanw, 0.215, 0.005);
    EXPECT_EQ(m.bolt_weights[1].kubi, 45);
}

TEST(JobgenSections, SizeNamesFindTheirMasterRecords)
{
    jobgen::Masters m;
    std::string err;
    ASSERT_EQ(jobgen::load_masters(kMasterSrc, m, err), 0) << err;
    struct Case {
        const char* name;
        int kind;
        double weight;
    };
    const Case cases[] = {
        {"H-400x200x8x13", 1, 65.4}, {"H-400×200×8×13", 1, 65.4}, {"H-200x100x5.5x8", 1, 20.9},
        {"□-200x200x9", 5, 52.3},    {"BOX-200x9", 5, 52.3},       {"○-165.2x5.0", 6, 19.8},
        {"P-165.2x5", 6, 19.8},      {"HTB-M20", 16, 2.5},         {"L-65x65x6", 8, 5.9},
        {"[-150x75x6.5x10", 7, 18.6}, {"PL-9", 15, 70.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const jobgen::Size* s = jobgen::find_size(m, c.name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->kind, c.kind);
        EXPECT_EQ(s->rec.group, c.kind);
        EXPECT_DOUBLE_EQ(significant(s->rec.f[0], c.weight < 10 ? 2 : 3), c.weight);
    }
    for (const char* bad : {"H-400x200x8", "H-401x200x8x13", "□-200x200x10", "X-200", ""})
        EXPECT_EQ(jobgen::find_size(m, bad), nullptr) << bad;
}

TEST_F(JobgenTest, BadSourcesAreRefusedNamingTheLine)
{
    const std::string kKindsHeader = "number,external,short,name,shape_class,size_file,slot,weighing,pieces,columns\n";
    struct Case {
        const char* file;
        std::string text;
        std::string message;  // expected after the file's path
    };
    const Case cases[] = {
        {"h_sections.csv", "H,B,tw,tf\n100,100,6,8\n", ":1: expected a header of 5 columns"},
        {"box_sections.csv", "B,t\n200,9\n200,x\n", ":3: 'x' is not a size"},
        {"pipe_sections.csv", "D,t\n165.2\n", ":2: expected 2 fields"},
        {"plates.csv", "t\n9\n4000\n", ":3: '4000' is not a size"},
        {"steel_kinds.csv", kKindsHeader + "2,2,H,H,1,31,21,1,1,NK\n", ":2: registry numbers must run 1, 2, 3, ..."},
        // A bare K gives no column type: the lookups would take the kind's first size for any size.
        {"steel_kinds.csv", kKindsHeader + "1,1,H,H,1,31,21,1,1,K K K K\n",
         ":2: column code 'K': C, N or M, then K or X, or '-'"},
        {"steel_kinds.csv", kKindsHeader + "1,1,H,H,1,31,21,1,1,N N N N NX\n", ":2: a kind with sizes needs a key column"},
        {"steel_kinds.csv", kKindsHeader + "1,1,H,H,1,31,21,1,0,NK\n", ":2: weighing is 0 to 99, pieces 1 to 9"},
        {"htb.csv",
         "d,s,k,m,washer_od,washer_id,washer_t,extra,length_from,length_to,length_step\n"
         "16.5,27,10,16,32,17,4.5,25,40,100,5\n",
         ":2: the diameter of a whole-millimetre column is not a whole number"},
        {"relations.csv", "group,order,grade,related,strength\n1,1,SS401,SS400,235\n",
         ":2: grade and related name standards of grades.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string src = dir_.path() + "src/";
        std::filesystem::remove_all(src);
        std::filesystem::copy(kMasterSrc, src, std::filesystem::copy_options::recursive);
        qortest::write_bytes(src + c.file, c.text);
        jobgen::Masters m;
        std::string err;
        EXPECT_EQ(jobgen::load_masters(src, m, err), 1);
        EXPECT_NE(err.find(src + c.file + c.message), std::string::npos) << err;
    }
}

// The small job read back through the file layer: the counts the
// description implies, and every list reference resolving.
TEST_F(JobgenTest, SmallJobReadsBackWithResolvedReferences)
{
    std::string out;
    ASSERT_NO_FATAL_FAILURE(open_small_job(out));
    for (int fno : {KJ_SPEC_FILNO, KJ_COMSPEC_FILNO, KJ_KAISYA_FILNO, KJ_INPKAI_FILNO, KJ_INPTOURI_FILNO,
                    KJ_INPHASHIRA_FILNO, KJ_INPHARI_FILNO, KJ_HASHIRALIST_FILNO, KJ_CHUKYAKU_FILNO,
                    KJ_HARILIST_FILNO, KJ_TUGITELIST_FILNO, KJ_SAKZDEF_FILNO, KJ_INPBRACEK_FILNO, KJ_BRACELIST_FILNO})
        ASSERT_EQ(qor_filinp(fno, 0, 0), 0) << fno;
    ASSERT_EQ(qor_filmas(KZM_TOUROKU_FILNO, 0, -1), 0);
    ASSERT_EQ(qor_filmas(MAS_KIKAKU_FILNO, 0, -1), 0);
    ASSERT_EQ(qor_filmas(MAS_RELATION_FILNO, 0, -1), 0);
    ASSERT_EQ(qor_filmas(MAS_HTBTAN_FILNO, 0, -1), 0);
    EXPECT_GT(mas_kanri[MAS_HTBTAN_MEMNO].yuk, 0);

    // 2 x 3 bays, 3 storeys: 3 x 4 grid lines, 4 levels, 12 nodes.
    auto yuk = [](int memno) { return inp_kanri[static_cast<std::size_t>(memno)].yuk; };
    EXPECT_EQ(yuk(KJ_INPKAI_MEMNO), 4);
    EXPECT_EQ(yuk(KJ_INPTOURI_MEMNO), 3 + 4);
    EXPECT_EQ(yuk(KJ_INPHASHIRA_MEMNO), 12 * 3);
    EXPECT_EQ(yuk(KJ_INPHARI_MEMNO), 3 * (2 * 4 + 3 * 3));
    EXPECT_EQ(yuk(KJ_INPBRACEK_MEMNO), 3 * 2);  // one braced bay per side, every storey
    EXPECT_EQ(kj_spec[0].kaisu, 3);
    EXPECT_EQ(qor::cp932::from_field(kj_spec[0].koji_code, sizeof kj_spec[0].koji_code), "D1-SMALL");
    // Management entries take max and limit from the master root's reference copy.
    EXPECT_GE(inp_kanri[KJ_INPHARI_MEMNO].limit, yuk(KJ_INPHARI_MEMNO));

    std::map<std::string, double> levels;
    for (std::size_t k = 0; k < QorValidCount(kj_inpkai, yuk(KJ_INPKAI_MEMNO)); ++k) {
        const double level = kj_inpkai[k].line[0][1];
        levels[qor::cp932::from_field(kj_inpkai[k].name, sizeof kj_inpkai[k].name)] = level;
    }
    EXPECT_EQ(levels.size(), 4u);
    EXPECT_DOUBLE_EQ(levels["1F"], 0.0);
    EXPECT_DOUBLE_EQ(levels["RF"], 4200.0 + 3800.0 + 3800.0);

    std::set<double> grid_x, grid_y;
    for (std::size_t t = 0; t < QorValidCount(kj_inptouri, yuk(KJ_INPTOURI_MEMNO)); ++t) {
        const bool along_y = kj_inptouri[t].houko == 1;
        const double at = kj_inptouri[t].line[0][along_y ? 0 : 1];
        (along_y ? grid_x : grid_y).insert(at);
    }
    EXPECT_EQ(grid_x, (std::set<double>{0, 6000, 12000}));
    EXPECT_EQ(grid_y, (std::set<double>{0, 7200, 14400, 21600}));

    // Steel tables: every size of the sources, each list code resolving to a registered size.
    ASSERT_GT(kzm_size.size(), 0u);
    auto resolves = [](int kcode, const std::int16_t* s) {
        const int n = kcode % 100;
        if (kcode / 100 != n || n < 1 || n > mas_kanri[KZM_TOUROKU_MEMNO].yuk) return false;
        const T_kzm_touroku& reg = kzm_touroku[static_cast<std::size_t>(n - 1)];
        for (int i = reg.extra1; i >= 0 && i <= reg.extra2; ++i) {
            const T_kzm_size& z = kzm_size[static_cast<std::size_t>(i)];
            if (z.group == n && std::equal(s, s + 4, z.s)) return true;
        }
        return false;
    };
    const T_kj_hashiralist& cl = kj_hashiralist[0];
    const std::int16_t csizes[4] = {cl.ssize[0], cl.ssize[1], cl.ssize[2], cl.ssize[3]};
    EXPECT_TRUE(resolves(cl.kcode, csizes));
    EXPECT_TRUE(resolves(kj_harilist[0].su[0].kcode, kj_harilist[0].su[0].s));
    EXPECT_TRUE(resolves(kj_bracelist[0].kcode, kj_bracelist[0].ssize));

    // Each section group the lists use has its standards in the relation master.
    for (int code : {int(cl.kcode), int(kj_harilist[0].su[0].kcode), int(kj_bracelist[0].kcode)}) {
        bool found = false;
        for (std::size_t r = 0; r < QorValidCount(mas_relation, mas_kanri[MAS_RELATION_MEMNO].yuk); ++r) {
            if (mas_relation[r].code / 100 != code / 100) continue;
            const int k = mas_relation[r].ent[0].v[1];
            ASSERT_GE(k, 1);
            ASSERT_LE(k, mas_kanri[MAS_KIKAKU_MEMNO].yuk);
            found = !qor::cp932::from_field(mas_kikaku[static_cast<std::size_t>(k - 1)].name, 16).empty();
        }
        EXPECT_TRUE(found) << code;
    }
    const T_kj_harilist& gl = kj_harilist[0];
    for (const std::string& storey :
         {qor::cp932::from_field(cl.kaifr, sizeof cl.kaifr), qor::cp932::from_field(cl.kaito, sizeof cl.kaito),
          qor::cp932::from_field(gl.kaifr, sizeof gl.kaifr), qor::cp932::from_field(gl.kaito, sizeof gl.kaito)})
        EXPECT_TRUE(levels.count(storey)) << storey;
    // The column list's base names an entry of the column-base list.
    EXPECT_EQ(qor::cp932::from_field(cl.basename, sizeof cl.basename),
              qor::cp932::from_field(kj_chukyaku[0].basename, sizeof kj_chukyaku[0].basename));

    const std::string cname = qor::cp932::from_field(cl.name, sizeof cl.name);
    for (std::size_t i = 0; i < QorValidCount(kj_inphashira, yuk(KJ_INPHASHIRA_MEMNO)); ++i) {
        const T_kj_inphashira& c = kj_inphashira[i];
        ASSERT_EQ(qor::cp932::from_field(c.name[2], sizeof c.name[2]), cname) << i;
        // Packed doubles are read by value.
        const double x = c.jzahyo[0][0], y = c.jzahyo[0][1], z0 = c.jzahyo[0][2], z1 = c.jzahyo[1][2];
        EXPECT_TRUE(grid_x.count(x) && grid_y.count(y)) << i;
        EXPECT_LT(z0, z1) << i;
    }
    const std::string gname = qor::cp932::from_field(gl.name, sizeof gl.name);
    std::set<double> level_set;
    for (const auto& [n, z] : levels) level_set.insert(z);
    for (std::size_t i = 0; i < QorValidCount(kj_inphari, yuk(KJ_INPHARI_MEMNO)); ++i) {
        const T_kj_inphari& b = kj_inphari[i];
        ASSERT_EQ(qor::cp932::from_field(b.name[2], sizeof b.name[2]), gname) << i;
        const double z0 = b.jzahyo[0][2], z1 = b.jzahyo[1][2];
        EXPECT_TRUE(level_set.count(z0) && z0 > 0) << i;
        EXPECT_EQ(z0, z1) << i;
    }

    const std::string vname = qor::cp932::from_field(kj_bracelist[0].name, sizeof kj_bracelist[0].name);
    for (std::size_t i = 0; i < QorValidCount(kj_inpbraceK, yuk(KJ_INPBRACEK_MEMNO)); ++i) {
        const T_kj_inpbrace& v = kj_inpbraceK[i];
        ASSERT_EQ(qor::cp932::from_field(v.name, sizeof v.name), vname) << i;
        EXPECT_EQ(v.linec, 2) << i;
        const double z0 = v.jxline[0][0][2], z1 = v.jxline[0][1][2];
        EXPECT_TRUE(level_set.count(z0) && level_set.count(z1)) << i;
    }

    // The INI files read at start: cp932 with CR LF, readable by their reader.
    const std::string color = qortest::read_bytes(out + "system/ini/QorColor.ini");
    EXPECT_NE(color.find("[BkBlack]\r\nCol_00=255/255/255\r\n"), std::string::npos);
    EXPECT_EQ(std::count(color.begin(), color.end(), '\n'), std::count(color.begin(), color.end(), '\r'));
    CMoxMessageIni messages;
    EXPECT_TRUE(messages.Load(out + "system/ini/QorMessage.ini"));

    // Every input file of the catalogue is present and reads.
    int count = 0;
    const QorInpFile* inp = qor_inp_catalog_entries(count);
    for (int i = 0; i < count; ++i) {
        if (!inp[i].array) continue;
        const std::string folder = inp[i].fno == KJ_MEN_COL_FILNO ? out + "system/3D/" : out + "job/small/";
        EXPECT_TRUE(qortest::file_exists(folder + std::string(qor_fil_name(inp[i].fno)))) << inp[i].fno;
        EXPECT_EQ(qor_filinp(inp[i].fno, 0, 0), 0) << inp[i].fno;
    }
    EXPECT_EQ(yuk(KJ_INPHARI_MEMNO), 3 * (2 * 4 + 3 * 3));  // the counts survive reading every file
    const QorSekFile* sek = qor_sek_catalog_entries(count);
    for (int i = 0; i < count; ++i)
        EXPECT_TRUE(qortest::file_exists(out + "job/small/" + std::string(qor_fil_name(sek[i].fno)))) << sek[i].fno;
}

// The small job's steel masters searched by the section lookups of the
// batch library: every size of the sources finds its own record (not the
// first of its kind) with its unit weight and dimensions, sizes the masters
// lack find nothing, members are weighed by their kind, and the size texts
// read back as the sources name the sizes.
TEST_F(JobgenTest, SmallJobSectionsResolveThroughTheSectionLookups)
{
    std::string err;
    jobgen::Masters m;
    ASSERT_EQ(jobgen::load_masters(kMasterSrc, m, err), 0) << err;
    std::string out;
    ASSERT_NO_FATAL_FAILURE(open_small_job(out));
    ASSERT_EQ(qor_filmas(KZM_TOUROKU_FILNO, 0, -1), 0);

    std::set<int> kinds;
    for (const jobgen::Size& s : m.catalogue) {
        SCOPED_TRACE(qor::cp932::to_utf8(s.name));
        double w = -1, dims[6] = {};
        const int found = kih_sizetanjyu(s.kind, s.rec.s, &w, dims, "");
        ASSERT_GE(found, 0);
        ASSERT_NE(kzm_size.at(found), nullptr);
        const T_kzm_size& z = *kzm_size.at(found);
        EXPECT_EQ(z.group, s.kind);
        EXPECT_TRUE(std::equal(z.s, z.s + 6, s.rec.s));
        const double unit = s.rec.f[0];  // packed: read by value
        EXPECT_EQ(w, unit);
        char text[64] = {};
        ASSERT_EQ(qor_kzmsz(0, 1, s.kind, s.rec.s, text, sizeof text, "", -1), 0);
        // Bolts are named by their thread ("HTB-M20"), the size text gives the diameter.
        EXPECT_EQ(std::string(text), s.shape == jobgen::Shape::bolt ? "HTB-" + std::to_string(z.s[0]) : s.name);
        kinds.insert(s.kind);
    }
    EXPECT_EQ(kinds, (std::set<int>{1, 5, 6, 7, 8, 15, 16}));

    // H-400x200x8x13 lies inside the H range and comes out with the weight of its source row.
    const std::int16_t h400[4] = {4000, 2000, 80, 130};
    double w = 0, dims[6] = {};
    const int h = kih_sizetanjyu(101, h400, &w, dims, "");
    ASSERT_GT(h, kzm_touroku[0].extra1);
    ASSERT_LE(h, kzm_touroku[0].extra2);
    EXPECT_DOUBLE_EQ(w, jobgen::unit_weight(jobgen::h_area(400, 200, 8, 13, 13)));
    EXPECT_DOUBLE_EQ(round_to(w, 1), 65.4);
    const double h_dims[6] = {400, 200, 8, 13, 13, 0};
    EXPECT_TRUE(std::equal(dims, dims + 6, h_dims));

    // Sizes the masters do not hold: no record (-2), or a key missing (-1).
    struct Miss {
        int code;
        std::int16_t size[4];
        int result;
    };
    const Miss misses[] = {
        {1, {4010, 2000, 80, 130}, -2}, {1, {4000, 2000, 90, 130}, -2}, {1, {4000, 2000, 80, 0}, -1},
        {5, {2000, 2000, 100, 0}, -2},  {6, {1652, 45, 0, 0}, -2},      {15, {95, 0, 0, 0}, -2},
        {16, {21, 0, 0, 0}, -2},       {8, {650, 650, 0, 0}, -1},
    };
    for (const Miss& c : misses)
        EXPECT_EQ(kih_sizetanjyu(c.code, c.size, &w, dims, ""), c.result) << c.code << " " << c.size[0];

    // Weighed by length (H and tubes, times their pieces), plates not by length.
    struct Weighed {
        int code;
        std::int16_t size[4];
        double length;
        bool by_length;
    };
    const Weighed weighed[] = {
        {101, {4000, 2000, 80, 130}, 6000, true},
        {505, {2000, 2000, 90, 0}, 3500, true},
        {606, {1652, 50, 0, 0}, 4000, true},
        {707, {1500, 750, 65, 100}, 2500, true},
        {808, {650, 650, 60, 0}, 1200, true},
        {1515, {90, 0, 0, 0}, 1000, false},
    };
    for (const Weighed& c : weighed) {
        SCOPED_TRACE(c.code);
        const int i = kih_sizetanjyu(c.code, c.size, &w, dims, "");
        ASSERT_GE(i, 0);
        ASSERT_NE(kzm_size.at(i), nullptr);
        const T_kzm_size& z = *kzm_size.at(i);
        double weight = -1, surface = -1;
        ssk_kouzaiw(c.code, c.size, c.length, &weight, &surface, "");
        EXPECT_DOUBLE_EQ(weight, c.by_length ? c.length * z.f[0] / 1000 : 0);
        EXPECT_DOUBLE_EQ(surface, c.by_length ? c.length * z.f[1] / 1000 : 0);
        if (c.by_length) {
            EXPECT_GT(weight, 0);
        }
    }
    double weight = -1, surface = -1;
    ssk_kouzaiw(101, misses[0].size, 6000, &weight, &surface, "");
    EXPECT_EQ(weight, 0);

    // Anchor bolts: ready-made items found by their diameter in whole millimetres.
    const std::int16_t m20[4] = {20, 0, 0, 0};
    const int a = kih_sizetanjyu(19, m20, &w, dims, "");
    ASSERT_GE(a, 0);
    ASSERT_NE(kzm_base.at(a), nullptr);
    EXPECT_EQ(qor::cp932::from_field(kzm_base.at(a)->basename, 24), "ABR400 M20");
    EXPECT_EQ(dims[0], 20);
    EXPECT_EQ(dims[3], 500);
    EXPECT_DOUBLE_EQ(w, jobgen::bolt_shank_weight(20));
}

TEST_F(JobgenTest, TwoRunsGiveIdenticalBytes)
{
    for (const char* job : {"data/jobs/small/job.ini", "data/jobs/frame/job.ini"}) {
        SCOPED_TRACE(job);
        std::string err;
        const std::string a = dir_.path() + "a/", b = dir_.path() + "b/";
        ASSERT_EQ(jobgen::run(kSource + job, a, "", err), 0) << err;
        ASSERT_EQ(jobgen::run(kSource + job, b, "", err), 0) << err;
        const auto ta = tree(a), tb = tree(b);
        EXPECT_GT(ta.size(), 100u);
        EXPECT_TRUE(ta == tb);
        std::filesystem::remove_all(a);
        std::filesystem::remove_all(b);
    }
}

TEST_F(JobgenTest, BadDescriptionsAreRefusedNamingTheLineAndWriteNothing)
{
    const std::string head = "[job]\nname = bad\n[grid]\n";  // lines 1 to 3
    const std::string members = "[members]\ncolumn = BOX-400x19\nbeam = H-400x200x8x13\n";
    struct Case {
        const char* what;
        std::string text;
        std::string message;  // expected in the error, after the file name
    };
    const Case cases[] = {
        {"unknown size",
         head + "x_spans = 6000\ny_spans = 6000\n[storeys]\nheights = 4000\n[members]\ncolumn = BOX-400x19\n" +
             "beam = H-999x1x1x1\n",
         ":10: beam: unknown size name 'H-999x1x1x1'"},
        {"negative span", head + "x_spans = 6000, -6000\ny_spans = 6000\n[storeys]\nheights = 4000\n" + members,
         ":4: x_spans: -6000 is not a positive length"},
        {"zero span", head + "x_spans = 6000\ny_spans = 0\n[storeys]\nheights = 4000\n" + members,
         ":5: y_spans: 0 is not a positive length"},
        {"zero storeys", head + "x_spans = 6000\ny_spans = 6000\n[storeys]\nheights =\n" + members,
         ":7: heights: no storeys"},
        {"zero storeys in a frame",
         "[job]\nname = bad\n[frame]\nnx = 2\nny = 2\nnz = 0\nx_span = 1\ny_span = 1\nheight = 1\n" + members,
         ":6: nz must be a whole number from 1 to"},
        {"unknown key", head + "x_span = 6000\n", ":4: unknown key 'x_span' in [grid]"},
        {"brace bay outside", head + "x_spans = 6000\ny_spans = 6000\n[storeys]\nheights = 4000\n" + members +
                                  "brace = P-165.2x5\n[braces]\nx = 2\n",
         ":13: braces x: '2' is no bay from 1 to 1"},
        {"brace bay twice", head + "x_spans = 6000, 6000\ny_spans = 6000\n[storeys]\nheights = 4000\n" + members +
                                "brace = P-165.2x5\n[braces]\nx = 2, 2\n",
         ":13: braces x: bay 2 given twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string ini = dir_.file("job.ini"), out = dir_.path() + "out/";
        qortest::write_bytes(ini, c.text);
        std::string err;
        EXPECT_EQ(jobgen::run(ini, out, kMasterSrc, err), 1);
        EXPECT_NE(err.find(ini + c.message), std::string::npos) << err;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

}  // namespace
