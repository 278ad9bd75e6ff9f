// The roof generator's message writer and dumps.
#include "mox/MoxRoofAutoCreate.h"
#include "platform/cp932.h"
#include "tests/support/test_support.h"

#include <string>
#include <vector>

using qortest::Sjis;

namespace {

// The dump with the writer's line numbers taken out of form-1 lines
// ("CLS0[行:123][text]" becomes "CLS0[text]").
std::string dump_text(const std::string& path)
{
    std::string text = qortest::read_bytes(path);
    const std::string mark = "[行:";
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
        text.erase(at, text.find(']', at) + 1 - at);
    return text;
}

CMoxRoofAuxPoint aux_point(double x, double y)
{
    CMoxRoofAuxPoint p;
    p.SetXY(x, y);
    return p;
}

class RoofDump : public ::testing::Test {
protected:
    qortest::TempDir dir;
    std::string path = dir.file("roof.dmp");
    // A generator writing form-1 entries (kind label and text) to the dump.
    CMoxRoofAutoCreate gen{dir.path().c_str(), "roof.dmp"};

    void SetUp() override { gen.SetOptions(1, 1, {}); }
};

TEST_F(RoofDump, RoofDataVerticesAuxLinesAndEdges)
{
    CMoxGeLoop2d outline;
    const double a[2] = {0, 0}, b[2] = {10, 5};
    outline.SetRect(0, a, b);
    const std::vector<CMoxGeLineSeg2d> gables{CMoxGeLineSeg2d(0, 0, 10, 0)};
    gen.DumpRoofData(outline, gables, 0.5);

    CMoxRoofVertex v;
    v.SetXY(1.5, -2);
    v.type = 1;
    v.eaveSegs[0] = 3;
    v.eaveSegs[1] = 0;
    gen.Vertices().push_back(v);
    gen.DumpVertices();

    CMoxRoofAuxLine line;
    line.SetXY(0, 0, 2, 2, 0.0001);
    line.eaveSegs[0] = 1;
    line.eaveSegs[1] = 2;
    gen.DumpAuxLines({line});

    CMoxRoofEdge edge;
    edge.type = 4;
    edge.edge.SetXYZ(0, 0, 0, 1, 2, 3, 0.0001);
    gen.DumpRoofEdges({edge});
    gen.Close();

    std::string want =
        "INI [CMoxLogOut.cpp]\n"
        "CLS0[【屋根データ情報】=======Start=======]\n"
        "CLS0[----------頂点数[5]--------]\n";
    double pts[5][2];
    for (int i = 0; i < 5; ++i) outline.GetAtXY(i, pts[i][0], pts[i][1]);
    for (int i = 0; i < 5; ++i) {
        char b2[128];
        std::snprintf(b2, sizeof b2, "CLS0[[rec:%d]]\nCLS0[    座標        [%f,%f]]\n", i, pts[i][0], pts[i][1]);
        want += b2;
    }
    want +=
        "CLS0[----------切妻指定数[1]--------]\n"
        "CLS0[[rec:0]]\n"
        "CLS0[    指定辺  [0.000000,0.000000-[10.000000,0.000000]]]\n"
        "CLS0[    勾配        [0.500000]]\n"
        "CLS0[【屋根データ情報】=======End=========]\n"
        "CLS0[【頂点情報】=======Start=======]\n"
        "CLS0[----------頂点数[1]--------]\n"
        "CLS0[[rec:0]]\n"
        "CLS0[    座標        [1.500000,-2.000000]]\n"
        "CLS0[    タイプ      [1] 0:入隅 1:出隅]\n"
        "CLS0[    関連軒線分  [3,0]]\n"
        "CLS0[【頂点情報】=======End=========]\n"
        "CLS0[【補助線情報】=======Start=======]\n"
        "CLS0[----------補助線数[1]--------]\n"
        "CLS0[[rec:0]]\n"
        "CLS0[    座標        [0.000000,0.000000],[2.000000,2.000000]]\n"
        "CLS0[    関連軒線分  [1,2]]\n"
        "CLS0[【補助線情報】=======End=========]\n"
        "CLS0[【屋根辺情報】=======Start=======]\n"
        "CLS0[----------屋根辺数[1]--------]\n"
        "CLS0[[rec:0]]\n"
        "CLS0[    座標        [0.000000,0.000000,0.000000],[1.000000,2.000000,3.000000]]\n"
        "CLS0[    タイプ      [4] 0:谷 1:勾配あり棟 2:勾配なし棟 3:桁 4:妻]\n"
        "CLS0[【屋根辺情報】=======End=========]\n";
    EXPECT_EQ(Sjis(dump_text(path)), Sjis(want));
}

TEST_F(RoofDump, EmptyListsAreWellFormed)
{
    gen.DumpRoofData(CMoxGeLoop2d(), {}, 0.0);
    gen.DumpVertices();
    gen.DumpAuxLines({});
    gen.DumpErrorPoints({aux_point(1, 1)});  // no error point: not even the frame lines
    gen.DumpRoofEdges({});
    gen.Close();
    EXPECT_EQ(Sjis(dump_text(path)), Sjis("INI [CMoxLogOut.cpp]\n"
                                          "CLS0[【屋根データ情報】=======Start=======]\n"
                                          "CLS0[----------頂点数[0]--------]\n"
                                          "CLS0[----------切妻指定数[0]--------]\n"
                                          "CLS0[    勾配        [0.000000]]\n"
                                          "CLS0[【屋根データ情報】=======End=========]\n"
                                          "CLS0[【頂点情報】=======Start=======]\n"
                                          "CLS0[----------頂点数[0]--------]\n"
                                          "CLS0[【頂点情報】=======End=========]\n"
                                          "CLS0[【補助線情報】=======Start=======]\n"
                                          "CLS0[----------補助線数[0]--------]\n"
                                          "CLS0[【補助線情報】=======End=========]\n"
                                          "CLS0[【屋根辺情報】=======Start=======]\n"
                                          "CLS0[----------屋根辺数[0]--------]\n"
                                          "CLS0[【屋根辺情報】=======End=========]\n"));
}

TEST_F(RoofDump, ErrorPointsResolveTheirPositions)
{
    CMoxRoofVertex v;
    v.SetXY(4, 5);
    gen.Vertices().push_back(v);
    auto& errs = gen.ErrorPoints();
    errs.push_back({1, 1, 3});   // aux point 3 of two: missing
    errs.push_back({0, 0, 0});   // vertex 0
    errs.push_back({2, 1, 1});   // aux point 1
    errs.push_back({0, 1, -1});  // negative index: missing
    errs.push_back({0, 5, 0});   // unknown information type
    errs.push_back({0, 0, 1});   // vertex 1 of one: missing
    gen.DumpErrorPoints({aux_point(1, 1), aux_point(7, 8)});
    gen.Close();

    auto head = [](int i, int gen_type, int info, int index) {
        char b[256];
        std::snprintf(b, sizeof b,
                      "CLS0[[rec:%d]]\n"
                      "CLS0[    生成タイプ  [%d] 0:谷線 1:勾配あり棟線]\n"
                      "CLS0[    情報タイプ  [%d] 0:頂点 1:補助点]\n"
                      "CLS0[    情報Index   [%d]]\n",
                      i, gen_type, info, index);
        return std::string(b);
    };
    const std::string want = std::string("INI [CMoxLogOut.cpp]\n"
                                         "CLS0[【エラー点情報】=======Start=======]\n"
                                         "CLS0[----------エラー点数[6]--------]\n") +
                             head(0, 1, 1, 3) + "ERR0[エラー点情報[0]の頂点情報[3]の設定が不定です]\n" +
                             head(1, 0, 0, 0) + "CLS0[    座標        [4.000000,5.000000]]\n" +
                             head(2, 2, 1, 1) + "CLS0[    座標        [7.000000,8.000000]]\n" +
                             head(3, 0, 1, -1) + "ERR0[エラー点情報[3]の頂点情報[-1]の設定が不定です]\n" +
                             head(4, 0, 5, 0) + "ERR0[情報タイプが不定です]\n" +
                             head(5, 0, 0, 1) + "ERR0[エラー点情報[5]の頂点情報[1]の設定が不定です]\n" +
                             "CLS0[【エラー点情報】=======End=========]\n";
    EXPECT_EQ(Sjis(dump_text(path)), Sjis(want));
}

TEST_F(RoofDump, MessagesNameTheGeneratorAndDropOverlongText)
{
    gen.SetOptions(1, 0, {});
    gen.LogMessage(101, "%s", "■■■谷線の生成■■■");
    gen.LogMessage(400, "%s", std::string(511, 'x').c_str());
    gen.LogMessage(400, "%s", std::string(512, 'y').c_str());  // does not fit 512 bytes with its zero
    gen.Close();
    std::string text = qortest::read_bytes(path);
    text.erase(0, text.find('\n') + 1);  // the start entry
    EXPECT_EQ(Sjis(text.substr(0, text.find('\n') + 1)),
              Sjis("MSG1[][■■■谷線の生成■■■][][0][0.000000][MoxRoofAutoCreate][行:2188]\n"));
    EXPECT_NE(text.find(std::string(500, 'x')), std::string::npos);  // the entry line itself is cut at 511
    EXPECT_EQ(text.find('y'), std::string::npos);
}

TEST(RoofDumpClosed, AClosedLogWritesNothing)
{
    qortest::TempDir dir;
    CMoxRoofAutoCreate closed(dir.path().c_str(), "closed.dmp");
    closed.Close();
    CMoxRoofAutoCreate unopened;
    CMoxRoofAutoCreate failed((dir.path() + "no/such/folder").c_str(), "x.dmp");  // switched on, no file
    for (CMoxRoofAutoCreate* g : {&closed, &unopened, &failed}) {
        g->Vertices().resize(1);
        g->ErrorPoints().push_back({0, 0, 0});
        const int before = g->GetCount();
        g->LogMessage(101, "step");
        g->DumpRoofData(CMoxGeLoop2d(), {}, 1.0);
        g->DumpVertices();
        g->DumpAuxLines({CMoxRoofAuxLine()});
        g->DumpErrorPoints({});
        g->DumpRoofEdges({CMoxRoofEdge()});
        EXPECT_EQ(g->GetCount(), before);  // no entry went anywhere, not even to the debugger output
    }
    EXPECT_EQ(qortest::read_bytes(dir.file("closed.dmp")), "INI [CMoxLogOut.cpp]\n");  // only the start entry
}

TEST(RoofDumpFile, TheGeneratorStartsAndEndsItsDump)
{
    qortest::TempDir dir;
    {
        CMoxRoofAutoCreate gen(dir.path().c_str(), "屋根自動生成.dmp");
        EXPECT_TRUE(gen.IsOpen());
        EXPECT_DOUBLE_EQ(gen.GetTolerance(), 1e-4);
        EXPECT_DOUBLE_EQ(gen.GetAngleTolerance(), 1e-6);
        gen.SetTolerances(0.1, 0.0001);
        EXPECT_DOUBLE_EQ(gen.GetTolerance(), 0.1);
        gen.LogMessage(101, "【ＩＮ】自動生成メイン関数");
    }
    const std::string text = qortest::read_bytes(dir.file(qor::cp932::to_utf8("屋根自動生成.dmp")));
    EXPECT_EQ(Sjis(text), Sjis("INI [CMoxLogOut.cpp]\n【ＩＮ】自動生成メイン関数\nEND [CMoxLogOut.cpp]\n"));
}

}  // namespace
