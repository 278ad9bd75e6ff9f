#include "mox/CMoxEntString.h"

#include "geometry/zx_polygon.h"
#include "geometry/zx_transform.h"
#include "mox/CMoxLogOut.h"
#include "platform/archive.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr double kReadableTol = 0.000001;
// Bytes read at a time from a stream (a damaged length never allocates more
// than the stream holds).
constexpr unsigned kReadChunk = 65536;

ZxPoint2d moved(const ZxPoint2d& p, const ZxVector2d& d, double along, double up)
{
    return {p.x + along * d.x - up * d.y, p.y + along * d.y + up * d.x};
}

void read_exact(CArchive& ar, void* buf, unsigned count)
{
    if (!ar.IsLoading()) throw CFileException(CFileException::genericException);
    if (ar.Read(buf, count) != count) throw CFileException(CFileException::endOfFile);
}

// The byte lengths of the lines (split at CR LF).
std::vector<std::size_t> line_lengths(const std::string& s)
{
    std::vector<std::size_t> v;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = s.find("\r\n", from);
        if (at == std::string::npos) {
            v.push_back(s.size() - from);
            return v;
        }
        v.push_back(at - from);
        from = at + 2;
    }
}

// (x, y) turned about c by deg degrees (exact at the quarter angles).
ZxPoint2d turned(const ZxPoint2d& p, double cx, double cy, double deg)
{
    ZxPoint2d r{};
    int flag = 0;
    zx_rotate_point2d_deg(cx, cy, p.x, p.y, std::remainder(deg, 360.0), kMoxEntTol, &r.x, &r.y, &flag);
    return r;
}

}  // namespace

bool MoxIsReadableDirection(const ZxVector2d& d)
{
    const double a = std::atan2(d.y, d.x);
    return a > -(M_PI / 2 - kReadableTol) && a <= M_PI / 2 + kReadableTol;
}

CMoxEntString::CMoxEntString()
{
    m_Ent.syu = kMoxEntString;
}

CMoxEntString::CMoxEntString(int pen, int code, double height, double width, double interval, const ZxPoint2d& base,
                             const ZxVector2d& direction, double spacing, const std::string& text, int datano,
                             int sysatr1, int sysatr2, const std::string& layer, int mojip, int exatr)
{
    std::int16_t info[4];
    std::memcpy(info, &height, sizeof info);
    static_cast<CMoxEntity&>(*this) =
        CMoxEntity(kMoxEntString, pen, info, datano, sysatr1, sysatr2, 0, layer, mojip, exatr);
    SetDataWithoutLink(code, width, interval, base, direction, spacing, text);
}

CMoxEntString::CMoxEntString(int pen, int code, double height, double width, double interval, const ZxPoint2d& base,
                             const ZxVector2d& direction, double spacing, const std::string& text, int datano,
                             int sysatr1, int sysatr2, const std::string& layer, const std::int16_t link[4],
                             const std::int8_t exflg[4], const MoxEntStringPdm& pdm, int mojip, int linkNo,
                             int exatr)
{
    std::int16_t info[4];
    std::memcpy(info, &height, sizeof info);
    static_cast<CMoxEntity&>(*this) = CMoxEntity(kMoxEntString, pen, info, datano, sysatr1, sysatr2, 0, layer, link,
                                                 linkNo, exflg, mojip, exatr);
    SetData(code, width, interval, base, direction, spacing, text, exflg[0] != 0, &pdm);
}

double CMoxEntString::GetHeight() const
{
    double h = 0;
    std::memcpy(&h, m_Ent.nInfo, sizeof h);
    return h;
}

void CMoxEntString::SetHeight(double height)
{
    std::memcpy(m_Ent.nInfo, &height, sizeof height);
}

void CMoxEntString::SetData(int code, double width, double interval, const ZxPoint2d& base,
                            const ZxVector2d& direction, double spacing, const std::string& text, bool withLink,
                            const MoxEntStringPdm* pdm)
{
    m_Atr.len = static_cast<std::int32_t>(text.size());
    m_Atr.width = width;
    m_Atr.interval = interval;
    m_Atr.zah[0] = base.x;
    m_Atr.zah[1] = base.y;
    m_Atr.vec[0] = direction.x;
    m_Atr.vec[1] = direction.y;
    m_Atr.spacelines = spacing;
    m_Atr.pos = code > 8 ? 0 : code;
    m_Str = text;
    if (withLink && pdm) SetLinkInfo(*pdm);
    m_FontName = "ＭＳ ゴシック";
}

void CMoxEntString::SetDataWithoutLink(int code, double width, double interval, const ZxPoint2d& base,
                                       const ZxVector2d& direction, double spacing, const std::string& text)
{
    SetData(code, width, interval, base, direction, spacing, text, false, nullptr);
}

void CMoxEntString::SetLinkInfo(const MoxEntStringPdm& pdm)
{
    m_Ent.exflg[0] = 1;
    m_Pdm = pdm;
}

void CMoxEntString::GetData(int& code, double& width, double& interval, ZxPoint2d& base, ZxVector2d& direction,
                            double& spacing, std::string& text) const
{
    code = m_Atr.pos;
    width = m_Atr.width;
    interval = m_Atr.interval;
    base = {m_Atr.zah[0], m_Atr.zah[1]};
    direction = {m_Atr.vec[0], m_Atr.vec[1]};
    spacing = m_Atr.spacelines;
    text = m_Str;
}

int CMoxEntString::SetString(const std::string& text)
{
    m_Str = text;
    m_Atr.len = static_cast<std::int32_t>(text.size());
    m_Ent.exflg[0] = 0;
    return 1;
}

int CMoxEntString::GetAlignRowColumn(int& row, int& column) const
{
    row = m_Atr.pos / 3;
    column = m_Atr.pos % 3;
    return m_Atr.pos < 0 ? 1 : 0;
}

ZxPoint2d CMoxEntString::GetAlignPoint() const
{
    int row = 0, column = 0;
    GetAlignRowColumn(row, column);
    const double lb = m_Atr.len * m_Atr.width;
    const double along = column == 1 ? lb / 2 : column == 2 ? lb : 0;
    const double up = row == 1 ? GetHeight() / 2 : row == 2 ? GetHeight() : 0;
    return moved({m_Atr.zah[0], m_Atr.zah[1]}, {m_Atr.vec[0], m_Atr.vec[1]}, along, up);
}

void CMoxEntString::SetAlignPoint(const ZxPoint2d& p)
{
    int row = 0, column = 0;
    GetAlignRowColumn(row, column);
    const double lb = m_Atr.len * m_Atr.width;
    const double along = column == 1 ? lb / 2 : column == 2 ? lb : 0;
    const double up = row == 1 ? GetHeight() / 2 : row == 2 ? GetHeight() : 0;
    const ZxPoint2d b = moved(p, {m_Atr.vec[0], m_Atr.vec[1]}, -along, -up);
    m_Atr.zah[0] = b.x;
    m_Atr.zah[1] = b.y;
}

int CMoxEntString::GetTextFrame(ZxPoint2d frame[5]) const
{
    const std::vector<std::size_t> lines = line_lengths(m_Str);
    const std::size_t L = *std::max_element(lines.begin(), lines.end());
    if (L == 0) return 0;
    const double n = static_cast<double>(lines.size());
    const double H = n * GetHeight() + (n - 1) * m_Atr.spacelines;
    const double W = static_cast<double>(L) * m_Atr.width + static_cast<double>(L - 1) * m_Atr.interval;
    if (std::fabs(W) <= kMoxEntTol) return 0;
    const ZxVector2d d{m_Atr.vec[0], m_Atr.vec[1]};
    frame[0] = {m_Atr.zah[0], m_Atr.zah[1]};
    frame[1] = moved(frame[0], d, 0, H);
    frame[2] = moved(frame[1], d, W, 0);
    frame[3] = moved(frame[2], d, 0, -H);
    frame[4] = frame[0];
    return 1;
}

void CMoxEntString::GetExtents(ZxPoint2d& min, ZxPoint2d& max, int, bool useCache) const
{
    if (CachedExtents(min, max, useCache)) return;
    ZxPoint2d f[5];
    if (!GetTextFrame(f)) {
        min = max = {0, 0};
        return;
    }
    min = max = f[0];
    for (int i = 1; i < 4; ++i) {
        min = {std::min(min.x, f[i].x), std::min(min.y, f[i].y)};
        max = {std::max(max.x, f[i].x), std::max(max.y, f[i].y)};
    }
}

bool CMoxEntString::MatchGeometry(int, const MoxEntInfo&, int& outKind, MoxEntInfo& out) const
{
    GetGeometry(outKind, out);
    return true;
}

void CMoxEntString::GetGeometry(int& kind, MoxEntInfo& geo) const
{
    kind = kMoxEntString;
    geo = MoxEntInfo{};
    geo.d[0] = m_Atr.zah[0];
    geo.d[1] = m_Atr.zah[1];
    geo.d[2] = m_Atr.vec[0];
    geo.d[3] = m_Atr.vec[1];
    geo.d[4] = GetHeight();
    geo.d[5] = m_Atr.width;
    geo.d[6] = m_Atr.spacelines;
    geo.d[7] = m_Atr.pos;
}

void CMoxEntString::SetGeometry(const MoxEntInfo& geo)
{
    m_Atr.zah[0] = geo.d[0];
    m_Atr.zah[1] = geo.d[1];
    m_Atr.vec[0] = geo.d[2];
    m_Atr.vec[1] = geo.d[3];
    SetHeight(geo.d[4]);
    m_Atr.width = geo.d[5];
    m_Atr.spacelines = geo.d[6];
    m_Atr.pos = static_cast<std::int32_t>(geo.d[7] + 0.4);
}

void CMoxEntString::GetTransformed(int code, int option, double q0, double q1, double p0, double p1, double q2,
                                   int& kind, MoxEntInfo& geo) const
{
    GetGeometry(kind, geo);
    ZxPoint2d base{m_Atr.zah[0], m_Atr.zah[1]};
    ZxVector2d dir{m_Atr.vec[0], m_Atr.vec[1]};
    double height = GetHeight(), width = m_Atr.width;
    switch (code) {
    case 0: {
        CMoxEntString movedText(*this);
        movedText.Move(0, {q0, q1});
        base = {movedText.m_Atr.zah[0], movedText.m_Atr.zah[1]};
        if (std::fabs(q2) > kMoxEntTol) {
            const ZxPoint2d rotatedBase = turned(base, p0, p1, q2);
            dir = turned(dir, 0, 0, q2);
            base = rotatedBase;
            ZxPoint2d f[5];
            if (option != 0 && !MoxIsReadableDirection(dir) && movedText.GetTextFrame(f)) {
                dir = {-dir.x, -dir.y};
                base = turned(f[2], p0, p1, q2);
            }
        }
        break;
    }
    case 10:
    case 12:
        base = MoxEntTransformPoint(code, q0, q1, p0, p1, q2, base);
        break;
    case 11:
    case 13: {
        CMoxEntString scaled(*this);
        const ZxPoint2d a = MoxEntTransformPoint(code == 11 ? 10 : 12, q0, q1, p0, p1, q2, GetAlignPoint());
        if (code == 11) {
            height *= q2;
            width *= q2;
        } else {
            height *= std::fabs(q1);
            width *= std::fabs(q0);
        }
        scaled.SetHeight(height);
        scaled.m_Atr.width = width;
        scaled.SetAlignPoint(a);
        base = {scaled.m_Atr.zah[0], scaled.m_Atr.zah[1]};
        break;
    }
    case 20:
    case 21:
    case 22: {
        ZxPoint2d f[5];
        if (!GetTextFrame(f)) break;
        for (ZxPoint2d& p : f) p = MoxEntTransformPoint(code, q0, q1, p0, p1, q2, p);
        const double l = std::hypot(f[3].x - f[0].x, f[3].y - f[0].y);
        ZxVector2d d{(f[3].x - f[0].x) / l, (f[3].y - f[0].y) / l};
        const bool reversed = !MoxIsReadableDirection(d);
        if (reversed) d = {-d.x, -d.y};
        // Right of the line through o along d, beyond the tolerance.
        const auto right_of = [&d](const ZxPoint2d& o, const ZxPoint2d& p) {
            return (d.x * (p.y - o.y) - d.y * (p.x - o.x)) < -kMoxEntTol;
        };
        if (!reversed)
            base = right_of(f[0], f[1]) ? f[1] : f[0];
        else
            base = right_of(f[2], f[3]) ? f[3] : f[2];
        dir = d;
        break;
    }
    default:
        break;
    }
    geo.d[0] = base.x;
    geo.d[1] = base.y;
    geo.d[2] = dir.x;
    geo.d[3] = dir.y;
    geo.d[4] = height;
    geo.d[5] = width;
}

void CMoxEntString::Scale(int mode, const ZxPoint2d& point, double factor)
{
    if (mode == 0) {
        const ZxPoint2d b = MoxEntTransformPoint(10, 0, 0, point.x, point.y, factor, {m_Atr.zah[0], m_Atr.zah[1]});
        m_Atr.zah[0] = b.x;
        m_Atr.zah[1] = b.y;
        return;
    }
    const ZxPoint2d a = MoxEntTransformPoint(10, 0, 0, point.x, point.y, factor, GetAlignPoint());
    m_Atr.width = m_Atr.width < 0.01 ? 0 : m_Atr.width * factor;
    m_Atr.interval = m_Atr.interval < 0.01 ? 0 : m_Atr.interval * factor;
    SetHeight(GetHeight() * factor);
    SetAlignPoint(a);
}

void CMoxEntString::Move(int code, const ZxPoint2d& v)
{
    if (code == 0) {
        m_Atr.zah[0] += v.x;
        m_Atr.zah[1] += v.y;
    } else if (code == 10) {
        m_Atr.zah[0] = v.x;
        m_Atr.zah[1] = v.y;
    }
}

void CMoxEntString::Transform(int code, int option, double q0, double q1, double p0, double p1, double q2)
{
    int kind = 0;
    MoxEntInfo g;
    GetTransformed(code, option, q0, q1, p0, p1, q2, kind, g);
    m_Atr.zah[0] = g.d[0];
    m_Atr.zah[1] = g.d[1];
    m_Atr.vec[0] = g.d[2];
    m_Atr.vec[1] = g.d[3];
    SetHeight(g.d[4]);
    m_Atr.width = g.d[5];
}

int CMoxEntString::HitTest(int, const ZxPoint2d& pt, double tol) const
{
    ZxPoint2d f[5];
    if (!GetTextFrame(f)) return -1;
    // The frame runs clockwise about its inside for a forward direction.
    int result = 0;
    zx_point_in_polygon2d(1, 5, f, pt.x, pt.y, tol, &result);
    return result == 1 ? -1 : 0;
}

bool CMoxEntString::InRect(const double rect[4], double tol) const
{
    ZxPoint2d f[5];
    if (!GetTextFrame(f)) return false;
    bool left = true, above = true, right = true, below = true;
    for (int i = 0; i < 4; ++i) {
        left = left && f[i].x < rect[0] - tol;
        above = above && f[i].y > rect[3] + tol;
        right = right && f[i].x > rect[2] + tol;
        below = below && f[i].y < rect[1] - tol;
    }
    return !(left || above || right || below);
}

bool CMoxEntString::IsEqual(const CMoxEntity& other, const double* tol) const
{
    const double t0 = tol ? tol[0] : kMoxEntTol;
    const double t1 = tol ? tol[1] : kMoxEntBoxTol;
    if (!CMoxEntity::IsEqual(other, &t0)) return false;
    const auto* o = dynamic_cast<const CMoxEntString*>(&other);
    if (!o) return false;
    const auto near = [](double a, double b, double t) { return std::fabs(a - b) <= t; };
    return near(m_Atr.width, o->m_Atr.width, t0) && near(m_Atr.interval, o->m_Atr.interval, t0) &&
           near(m_Atr.zah[0], o->m_Atr.zah[0], t0) && near(m_Atr.zah[1], o->m_Atr.zah[1], t0) &&
           near(m_Atr.spacelines, o->m_Atr.spacelines, t0) && near(m_Atr.vec[0], o->m_Atr.vec[0], t1) &&
           near(m_Atr.vec[1], o->m_Atr.vec[1], t1) && m_Atr.pos == o->m_Atr.pos && m_Str == o->m_Str;
}

void CMoxEntString::ClipToRect(int mode, const double rect[4], std::vector<std::unique_ptr<CMoxEntity>>& out) const
{
    ZxPoint2d f[5];
    if (!GetTextFrame(f)) return;
    if (mode != 0) {
        for (int i = 0; i < 4; ++i)
            if (f[i].x < rect[0] || f[i].x > rect[2] || f[i].y < rect[1] || f[i].y > rect[3]) return;
    } else if (!InRect(rect, kMoxEntTol)) {
        return;
    }
    // The record fields are passed as values (the blocks are packed).
    out.push_back(std::make_unique<CMoxEntString>(
        +m_Ent.pno, +m_Atr.pos, GetHeight(), +m_Atr.width, +m_Atr.interval, ZxPoint2d{m_Atr.zah[0], m_Atr.zah[1]},
        ZxVector2d{m_Atr.vec[0], m_Atr.vec[1]}, +m_Atr.spacelines, m_Str, +m_Ent.datano, +m_Ent.sysatr1,
        +m_Ent.sysatr2, m_Layer, m_Link, m_Ent.exflg, m_Pdm, 0, -1, +m_Ent.exatr));
}

int CMoxEntString::GetDataSize(const int* selector) const
{
    const int payload = 64 + m_Atr.len + (m_Ent.exflg[0] == 1 ? 16 : 0);
    return selector && *selector != 0 ? payload : payload + 64;
}

void CMoxEntString::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        const int payloadOnly = 1;
        m_Ent.byte = GetDataSize(&payloadOnly);
        m_Atr.len = static_cast<std::int32_t>(m_Str.size());
        ar.Write(&m_Ent, sizeof m_Ent);
        ar.Write(&m_Atr, sizeof m_Atr);
        if (!m_Str.empty()) ar.Write(m_Str.data(), static_cast<unsigned>(m_Str.size()));
        if (m_Ent.exflg[0] == 1) ar.Write(&m_Pdm, sizeof m_Pdm);
        return;
    }
    read_exact(ar, &m_Ent, sizeof m_Ent);
    ReadData(ar, &m_Ent);
}

int CMoxEntString::ReadData(CArchive& ar, const MoxEntRecord* record)
{
    if (record) m_Ent = *record;
    read_exact(ar, &m_Atr, sizeof m_Atr);
    if (m_Atr.len < 0) throw CFileException(CFileException::invalidFile);
    std::string text;
    for (std::size_t left = static_cast<std::size_t>(m_Atr.len); left > 0;) {
        const unsigned n = static_cast<unsigned>(std::min<std::size_t>(left, kReadChunk));
        const std::size_t at = text.size();
        text.resize(at + n);
        read_exact(ar, text.data() + at, n);
        left -= n;
    }
    m_Str = std::move(text);
    if (m_Ent.exflg[0] == 1) read_exact(ar, &m_Pdm, sizeof m_Pdm);
    const int payloadOnly = 1;
    return GetDataSize(record ? nullptr : &payloadOnly);
}

void CMoxEntString::LogOut(CMoxLogOut& log, int filter, const void* context) const
{
    if (filter != 0 && filter != kMoxEntString + 1) return;
    CMoxEntity::LogOut(log, 0, context);
    static const char* const kTag = "CMoxEntString::LogOut";
    log.Input(kTag);
    char buf[160];
    // Field names of the text are padded to 16 characters.
    const auto field = [&log](const char* label, const char* member, const char* value) {
        std::string name = member;
        if (name.size() < 16) name.append(16 - name.size(), ' ');
        std::string line = ">>> ";
        line += label;
        if (line.size() < 62) line.append(62 - line.size(), ' ');
        line += ": " + name + value;
        log.Printf(201, "%s", line.c_str());
    };
    std::snprintf(buf, sizeof buf, "(%.ld)", static_cast<long>(m_Atr.len));
    field("文字ﾊﾞｲﾄ数", "m_Atr.len", buf);
    std::snprintf(buf, sizeof buf, "(%.1lf)", m_Atr.width);
    field("文字幅", "m_Atr.width", buf);
    std::snprintf(buf, sizeof buf, "(%.1lf)", m_Atr.interval);
    field("文字間隔", "m_Atr.interval", buf);
    std::snprintf(buf, sizeof buf, "(%lf, %lf)", m_Atr.zah[0], m_Atr.zah[1]);
    field("文字座標", "m_Atr.zah", buf);
    std::snprintf(buf, sizeof buf, "(%lf, %lf)", m_Atr.vec[0], m_Atr.vec[1]);
    field("文字方向ﾍﾞｸﾄﾙ", "m_Atr.vec", buf);
    std::snprintf(buf, sizeof buf, "(%.1lf)", m_Atr.spacelines);
    field("ﾏﾙﾁ文字列用 行間", "m_Atr.spacelines", buf);
    std::snprintf(buf, sizeof buf, "(%ld)", static_cast<long>(m_Atr.pos));
    field("文字合わせ位置", "m_Atr.pos", buf);
    field("文字列", "m_Str", ("[" + m_Str + "]").c_str());
    std::snprintf(buf, sizeof buf, "(%d)", m_Pdm.pdmatr[0]);
    field("[PDM] リンク情報  対象ﾌﾗｸﾞ", "m_Pdm.pdmatr[0]", buf);
    std::snprintf(buf, sizeof buf, "(%d)", m_Pdm.pdmatr[1]);
    field("[PDM]             文字列場所", "m_Pdm.pdmatr[1]", buf);
    std::snprintf(buf, sizeof buf, "(%d)", m_Pdm.pdmatr[2]);
    field("[PDM]             合番種別", "m_Pdm.pdmatr[2]", buf);
    std::snprintf(buf, sizeof buf, "(%d)(%d)(%d)(%d)", m_Pdm.pdmstp[0], m_Pdm.pdmstp[1], m_Pdm.pdmstp[2],
                  m_Pdm.pdmstp[3]);
    field("[PDM] 文字列開始位置", "m_Pdm.pdmstp", buf);
    std::snprintf(buf, sizeof buf, "(%d)(%d)(%d)(%d)", m_Pdm.pdmetp[0], m_Pdm.pdmetp[1], m_Pdm.pdmetp[2],
                  m_Pdm.pdmetp[3]);
    field("[PDM] 文字列終了位置", "m_Pdm.pdmetp", buf);
    std::snprintf(buf, sizeof buf, "(%d)", static_cast<int>(m_Pdm.pdmrec));
    field("[PDM] PDMﾚｺｰﾄﾞ番号", "m_Pdm.pdmrec", buf);
    log.Output(kTag);
}
