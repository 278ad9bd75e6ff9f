#include "mox/MoxRoofAutoCreate.h"

#include "mox/MoxCLocale.h"
#include "platform/path.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

// The generator's messages name this source and line in their entries.
constexpr const char* kSource = "MoxRoofAutoCreate";
constexpr int kSourceLine = 2188;
// Levels of the dump lines and of their error lines.
constexpr int kDumpLevel = 200;
constexpr int kErrorLevel = 400;
// Longest message text: the generator formats into 512 bytes.
constexpr std::size_t kMessageMax = 511;

constexpr double kDefaultTol = 1e-4;
constexpr double kDefaultTolAng = 1e-6;

}  // namespace

CMoxRoofAutoCreate::CMoxRoofAutoCreate() : m_tol(kDefaultTol), m_tolAng(kDefaultTolAng) {}

CMoxRoofAutoCreate::CMoxRoofAutoCreate(const char* folder, const char* name) : CMoxRoofAutoCreate()
{
    const std::string nm = name ? name : "";
    const bool rooted = !nm.empty() && (nm.front() == '/' || nm.front() == '\\');
    const std::string dir = folder ? folder : "";
    const std::string path = rooted ? qor::path::normalize(dir + nm) : qor::path::join(dir, nm);
    Start(path.c_str());
}

CMoxRoofAutoCreate::~CMoxRoofAutoCreate()
{
    if (IsOpen()) End();
}

void CMoxRoofAutoCreate::SetTolerances(double tol, double tolAng)
{
    m_tol = tol;
    m_tolAng = tolAng;
}

void CMoxRoofAutoCreate::LogMessage(int level, const char* format, ...)
{
    if (!IsOpen()) return;
    char buf[kMessageMax + 1] = {};
    int n;
    {
        MoxCLocale c;
        va_list ap;
        va_start(ap, format);
        n = std::vsnprintf(buf, sizeof buf, format, ap);
        va_end(ap);
    }
    if (n < 0 || static_cast<std::size_t>(n) > kMessageMax) return;
    WriteEntry(kSource, kSourceLine, level, "", buf, "", 0, 0.0);
}

void CMoxRoofAutoCreate::DumpRoofData(const CMoxGeLoop2d& outline, const std::vector<CMoxGeLineSeg2d>& gables,
                                      const double& slope)
{
    if (!IsOpen()) return;
    Printf(kDumpLevel, "【屋根データ情報】=======Start=======");
    const int n = outline.GetCount();
    Printf(kDumpLevel, "----------頂点数[%d]--------", n);
    for (int i = 0; i < n; ++i) {
        double x = 0.0, y = 0.0;
        outline.GetAtXY(i, x, y);
        Printf(kDumpLevel, "[rec:%d]", i);
        Printf(kDumpLevel, "    座標        [%f,%f]", x, y);
    }
    Printf(kDumpLevel, "----------切妻指定数[%d]--------", static_cast<int>(gables.size()));
    for (std::size_t i = 0; i < gables.size(); ++i) {
        double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
        gables[i].GetXY(x1, y1, x2, y2);
        Printf(kDumpLevel, "[rec:%d]", static_cast<int>(i));
        Printf(kDumpLevel, "    指定辺  [%f,%f-[%f,%f]]", x1, y1, x2, y2);
    }
    Printf(kDumpLevel, "    勾配        [%f]", slope);
    Printf(kDumpLevel, "【屋根データ情報】=======End=========");
}

void CMoxRoofAutoCreate::DumpVertices()
{
    if (!IsOpen()) return;
    Printf(kDumpLevel, "【頂点情報】=======Start=======");
    Printf(kDumpLevel, "----------頂点数[%d]--------", static_cast<int>(m_vertices.size()));
    for (std::size_t i = 0; i < m_vertices.size(); ++i) {
        const CMoxRoofVertex& v = m_vertices[i];
        Printf(kDumpLevel, "[rec:%d]", static_cast<int>(i));
        Printf(kDumpLevel, "    座標        [%f,%f]", v.x, v.y);
        Printf(kDumpLevel, "    タイプ      [%d] 0:入隅 1:出隅", v.type);
        Printf(kDumpLevel, "    関連軒線分  [%d,%d]", v.eaveSegs[0], v.eaveSegs[1]);
    }
    Printf(kDumpLevel, "【頂点情報】=======End=========");
}

void CMoxRoofAutoCreate::DumpAuxLines(const std::vector<CMoxRoofAuxLine>& lines)
{
    if (!IsOpen()) return;
    Printf(kDumpLevel, "【補助線情報】=======Start=======");
    Printf(kDumpLevel, "----------補助線数[%d]--------", static_cast<int>(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
        lines[i].GetXY(x1, y1, x2, y2);
        Printf(kDumpLevel, "[rec:%d]", static_cast<int>(i));
        Printf(kDumpLevel, "    座標        [%f,%f],[%f,%f]", x1, y1, x2, y2);
        Printf(kDumpLevel, "    関連軒線分  [%d,%d]", lines[i].eaveSegs[0], lines[i].eaveSegs[1]);
    }
    Printf(kDumpLevel, "【補助線情報】=======End=========");
}

void CMoxRoofAutoCreate::DumpErrorPoints(const std::vector<CMoxRoofAuxPoint>& points)
{
    if (!IsOpen() || m_errorPoints.empty()) return;
    Printf(kDumpLevel, "【エラー点情報】=======Start=======");
    Printf(kDumpLevel, "----------エラー点数[%d]--------", static_cast<int>(m_errorPoints.size()));
    for (std::size_t i = 0; i < m_errorPoints.size(); ++i) {
        const CMoxRoofErrorPoint& e = m_errorPoints[i];
        Printf(kDumpLevel, "[rec:%d]", static_cast<int>(i));
        Printf(kDumpLevel, "    生成タイプ  [%d] 0:谷線 1:勾配あり棟線", e.genType);
        Printf(kDumpLevel, "    情報タイプ  [%d] 0:頂点 1:補助点", e.infoType);
        Printf(kDumpLevel, "    情報Index   [%d]", e.index);
        if (e.infoType != 0 && e.infoType != 1) {
            Printf(kErrorLevel, "情報タイプが不定です");
            continue;
        }
        const std::size_t size = e.infoType == 0 ? m_vertices.size() : points.size();
        if (e.index < 0 || static_cast<std::size_t>(e.index) >= size) {
            Printf(kErrorLevel, "エラー点情報[%d]の頂点情報[%d]の設定が不定です", static_cast<int>(i), e.index);
            continue;
        }
        const std::size_t k = static_cast<std::size_t>(e.index);
        const CMoxGePoint2d& p = e.infoType == 0 ? static_cast<const CMoxGePoint2d&>(m_vertices[k])
                                                 : static_cast<const CMoxGePoint2d&>(points[k]);
        Printf(kDumpLevel, "    座標        [%f,%f]", p.x, p.y);
    }
    Printf(kDumpLevel, "【エラー点情報】=======End=========");
}

void CMoxRoofAutoCreate::DumpRoofEdges(const std::vector<CMoxRoofEdge>& edges)
{
    if (!IsOpen()) return;
    Printf(kDumpLevel, "【屋根辺情報】=======Start=======");
    Printf(kDumpLevel, "----------屋根辺数[%d]--------", static_cast<int>(edges.size()));
    for (std::size_t i = 0; i < edges.size(); ++i) {
        double x1 = 0.0, y1 = 0.0, z1 = 0.0, x2 = 0.0, y2 = 0.0, z2 = 0.0;
        edges[i].edge.GetXYZ(x1, y1, z1, x2, y2, z2);
        Printf(kDumpLevel, "[rec:%d]", static_cast<int>(i));
        Printf(kDumpLevel, "    座標        [%f,%f,%f],[%f,%f,%f]", x1, y1, z1, x2, y2, z2);
        Printf(kDumpLevel, "    タイプ      [%d] 0:谷 1:勾配あり棟 2:勾配なし棟 3:桁 4:妻", edges[i].type);
    }
    Printf(kDumpLevel, "【屋根辺情報】=======End=========");
}
