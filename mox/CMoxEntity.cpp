#include "mox/CMoxEntity.h"

#include "geometry/zx_pointrec.h"
#include "geometry/zx_transform.h"
#include "geometry/zx_vector.h"
#include "mox/CMoxEntCircle.h"
#include "mox/CMoxEntLine.h"
#include "mox/CMoxEntString.h"
#include "mox/CMoxLogOut.h"
#include "platform/archive.h"

#include <cmath>
#include <cstdio>
#include <cstring>

ZxPoint2d MoxEntTransformPoint(int code, double q0, double q1, double p0, double p1, double q2, const ZxPoint2d& pt)
{
    ZxPoint2d r = pt;
    switch (code) {
    case 0:
        r.x += q0;
        r.y += q1;
        if (std::fabs(q2) > kMoxEntTol) {
            // Within (-180, 180] the quarter turns (270 degrees as -90) are exact.
            int flag = 0;
            zx_rotate_point2d_deg(p0, p1, r.x, r.y, std::remainder(q2, 360.0), kMoxEntTol, &r.x, &r.y, &flag);
        }
        break;
    case 10:
    case 11:
        r.x = p0 + (r.x - p0) * q2;
        r.y = p1 + (r.y - p1) * q2;
        break;
    case 12:
    case 13:
        r.x = p0 + (r.x - p0) * q0;
        r.y = p1 + (r.y - p1) * q1;
        break;
    case 20:
        r.x = 2 * p0 - r.x;
        break;
    case 21:
        r.y = 2 * p1 - r.y;
        break;
    case 22: {
        double ux = 0, uy = 0;
        zxa104(q0, q1, p0, p1, &ux, &uy);
        geo_mirror_point_2d(pt.x, pt.y, q0, q1, ux, uy, &r.x, &r.y);
        break;
    }
    default:
        break;
    }
    return r;
}

CMoxEntity::CMoxEntity(int kind, int pen, const std::int16_t nInfo[4], int datano, int sysatr1, int sysatr2, int byte,
                       const std::string& layer, int mojip, int exatr)
{
    const std::int16_t noLink[4] = {};
    const std::int8_t noFlags[4] = {};
    *this = CMoxEntity(kind, pen, nInfo, datano, sysatr1, sysatr2, byte, layer, noLink, -1, noFlags, mojip, exatr);
}

CMoxEntity::CMoxEntity(int kind, int pen, const std::int16_t nInfo[4], int datano, int sysatr1, int sysatr2, int byte,
                       const std::string& layer, const std::int16_t link[4], int linkNo, int mojip, int exatr)
{
    const std::int8_t noFlags[4] = {};
    *this = CMoxEntity(kind, pen, nInfo, datano, sysatr1, sysatr2, byte, layer, link, linkNo, noFlags, mojip, exatr);
}

CMoxEntity::CMoxEntity(int kind, int pen, const std::int16_t nInfo[4], int datano, int sysatr1, int sysatr2, int byte,
                       const std::string& layer, const std::int16_t link[4], int linkNo, const std::int8_t exflg[4],
                       int mojip, int exatr)
{
    MoxEntAttr a;
    a.kind = kind;
    a.pen = pen;
    std::memcpy(a.nInfo, nInfo, sizeof a.nInfo);
    a.datano = datano;
    a.sysatr1 = sysatr1;
    a.sysatr2 = sysatr2;
    a.byte = byte;
    a.layer = layer;
    std::memcpy(a.link, link, sizeof a.link);
    std::memcpy(a.exflg, exflg, sizeof a.exflg);
    a.mojip = mojip;
    a.linkNo = linkNo;
    a.exatr = exatr;
    // Not virtual here: the kinds call their base constructor first.
    CMoxEntity::SetAttributes(a);
}

std::unique_ptr<CMoxEntity> CMoxEntity::CreateByKind(int kind)
{
    std::unique_ptr<CMoxEntity> e;
    switch (kind) {
    case kMoxEntLine:
        e = std::make_unique<CMoxEntLine>();
        break;
    case kMoxEntCircle:
        e = std::make_unique<CMoxEntCircle>();
        break;
    case kMoxEntArc:
        e = std::make_unique<CMoxEntArc>();
        break;
    case kMoxEntString:
        e = std::make_unique<CMoxEntString>();
        break;
    default:
        return nullptr;
    }
    e->m_Ent.syu = static_cast<std::int16_t>(kind);
    return e;
}

void CMoxEntity::CacheExtents()
{
    GetExtents(m_ExtentsMin, m_ExtentsMax, 0, false);
    m_ExtentsValid = true;
}

void CMoxEntity::GetCachedExtents(ZxPoint2d& min, ZxPoint2d& max, int mode, bool useCache)
{
    if (!m_ExtentsValid) GetExtents(m_ExtentsMin, m_ExtentsMax, mode, useCache);
    min = m_ExtentsMin;
    max = m_ExtentsMax;
}

bool CMoxEntity::CachedExtents(ZxPoint2d& min, ZxPoint2d& max, bool useCache) const
{
    if (!useCache || !m_ExtentsValid) return false;
    min = m_ExtentsMin;
    max = m_ExtentsMax;
    return true;
}

void CMoxEntity::SetLineWidth(int width)
{
    m_Ent.nInfo[1] = static_cast<std::int16_t>(width < 0 ? 0 : width);
}

int CMoxEntity::SetEndPoint(int, const ZxPoint2d&)
{
    return 1;
}

void CMoxEntity::SetAttributes(const MoxEntAttr& a)
{
    m_Ent = MoxEntRecord{};
    m_Ent.syu = static_cast<std::uint16_t>(a.kind) > 6 ? 0 : static_cast<std::int16_t>(a.kind);
    m_Ent.pno = static_cast<std::uint16_t>(a.pen) >= 256 ? 0 : static_cast<std::int16_t>(a.pen);
    std::memcpy(m_Ent.nInfo, a.nInfo, sizeof m_Ent.nInfo);
    m_Ent.datano = static_cast<std::int16_t>(a.datano);
    m_Ent.sysatr1 = static_cast<std::int16_t>(a.sysatr1);
    m_Ent.sysatr2 = a.sysatr2;
    m_Ent.byte = a.byte;
    m_Ent.mojip = a.mojip;
    m_Ent.exatr = static_cast<std::int16_t>(a.exatr);
    std::memcpy(m_Ent.exflg, a.exflg, sizeof m_Ent.exflg);
    m_Layer = a.layer;
    std::memcpy(m_Link, a.link, sizeof m_Link);
    m_LinkNo = a.linkNo;
}

void CMoxEntity::GetAttributes(MoxEntAttr& a) const
{
    a.kind = m_Ent.syu;
    a.pen = m_Ent.pno;
    std::memcpy(a.nInfo, m_Ent.nInfo, sizeof a.nInfo);
    a.datano = m_Ent.datano;
    a.sysatr1 = m_Ent.sysatr1;
    a.sysatr2 = m_Ent.sysatr2;
    a.byte = m_Ent.byte;
    a.layer = m_Layer;
    std::memcpy(a.link, m_Link, sizeof a.link);
    a.linkNo = m_LinkNo;
    a.mojip = m_Ent.mojip;
}

bool CMoxEntity::SetDeleteFlag(int flag)
{
    if (flag != 0 && flag != -1) return false;
    m_Ent.datano = static_cast<std::int16_t>(flag);
    return true;
}

void CMoxEntity::SetPen(int pen)
{
    SetPenCode(pen >= 0 && pen <= 8 ? pen : 0);
}

void CMoxEntity::SetPenCode(int code)
{
    m_Ent.pno = static_cast<std::int16_t>(code < 0 ? 0 : code);
}

void CMoxEntity::GetSysAttr(int& sysatr1, int& sysatr2) const
{
    sysatr1 = m_Ent.sysatr1;
    sysatr2 = m_Ent.sysatr2;
}

void CMoxEntity::SetSysAttr(int sysatr1, int sysatr2)
{
    m_Ent.sysatr1 = static_cast<std::int16_t>(sysatr1);
    m_Ent.sysatr2 = sysatr2;
}

void CMoxEntity::SetLineType(int type)
{
    m_Ent.nInfo[0] = static_cast<std::int16_t>(type < 0 || type > 8 ? 0 : type);
}

void CMoxEntity::GetExtents(ZxPoint2d& min, ZxPoint2d& max, int, bool useCache) const
{
    if (CachedExtents(min, max, useCache)) return;
    min = {0, 0};
    max = {0, 0};
}

int CMoxEntity::GetDrawColor(int mode, int colorA, int colorB, int& color) const
{
    const int pen = m_Ent.pno;
    color = pen % 100 + m_ColorOffset;  // the remainder keeps the pen's sign
    switch (mode) {
    case 1:
        if (GetDeleteFlag() == -1) color = -1;
        return 0;
    case 2:
        color = colorA;
        return 0;
    case 3:
        if (m_Link[0] == 0) {
            color = colorA;
            return 1;
        }
        if (m_Link[0] == 1 || m_Link[0] == 2) {
            color = colorB;
            return 1;
        }
        return 0;
    default:
        return 0;
    }
}

int CMoxEntity::GetPoints(ZxPoint2d[2]) const
{
    return 0;
}

int CMoxEntity::GetCenter(ZxPoint2d&) const
{
    return 0;
}

void CMoxEntity::SetLinkBits(std::uint64_t bits, int linkNo)
{
    std::memcpy(m_Link, &bits, sizeof m_Link);
    m_LinkNo = linkNo;
}

void CMoxEntity::SetLinkInts(std::int32_t a, std::int32_t b, int linkNo)
{
    std::memcpy(&m_Link[0], &a, 4);
    std::memcpy(&m_Link[2], &b, 4);
    m_LinkNo = linkNo;
}

void CMoxEntity::SetLink(const std::int16_t link[4], int linkNo)
{
    std::memcpy(m_Link, link, sizeof m_Link);
    m_LinkNo = linkNo;
}

void CMoxEntity::GetLinkInts(std::int32_t& a, std::int32_t& b, int& linkNo) const
{
    std::memcpy(&a, &m_Link[0], 4);
    std::memcpy(&b, &m_Link[2], 4);
    linkNo = m_LinkNo;
}

void CMoxEntity::GetLink(std::int16_t link[4], int& linkNo) const
{
    std::memcpy(link, m_Link, sizeof m_Link);
    linkNo = m_LinkNo;
}

bool CMoxEntity::SetExFlag(int index, int flag)
{
    if (index < 0 || index > 3) return false;
    m_Ent.exflg[index] = flag != 0 ? 1 : 0;
    return true;
}

int CMoxEntity::GetExFlag(int index) const
{
    if (index < 0 || index > 3) return 0;
    return m_Ent.exflg[index];
}

bool CMoxEntity::MatchGeometry(int, const MoxEntInfo&, int&, MoxEntInfo&) const
{
    return false;
}

int CMoxEntity::Split(int, const MoxEntInfo&, std::vector<std::unique_ptr<CMoxEntity>>&) const
{
    return 0;
}

void CMoxEntity::SetByteCount(int count)
{
    m_Ent.byte = count < 0 ? 0 : count;
}

void CMoxEntity::GetGeometry(int& kind, MoxEntInfo&) const
{
    kind = m_Ent.syu;
}

void CMoxEntity::GetTransformed(int, int, double, double, double, double, double, int& kind, MoxEntInfo&) const
{
    kind = m_Ent.syu;
}

void CMoxEntity::Scale(int, const ZxPoint2d&, double) {}

void CMoxEntity::MoveSelected(const ZxPoint2d& offset)
{
    Move(m_Link[0], offset);
}

void CMoxEntity::Move(int, const ZxPoint2d&) {}

void CMoxEntity::Transform(int, int, double, double, double, double, double) {}

int CMoxEntity::HitTest(int, const ZxPoint2d&, double) const
{
    return -1;
}

bool CMoxEntity::IsEqual(const CMoxEntity& o, const double* tol) const
{
    if (GetKind() != o.GetKind() || GetPen() != o.GetPen()) return false;
    if (m_Layer != o.m_Layer) return false;
    if (GetDeleteFlag() != o.GetDeleteFlag() || m_Ent.sysatr1 != o.m_Ent.sysatr1) return false;
    if (m_Ent.syu == kMoxEntString) {
        double a = 0, b = 0;
        std::memcpy(&a, m_Ent.nInfo, sizeof a);
        std::memcpy(&b, o.m_Ent.nInfo, sizeof b);
        if (std::fabs(a - b) > (tol ? *tol : kMoxEntTol)) return false;
    } else if (std::memcmp(m_Ent.nInfo, o.m_Ent.nInfo, sizeof m_Ent.nInfo) != 0) {
        return false;
    }
    return m_Ent.mojip == o.m_Ent.mojip && m_Ent.iro == o.m_Ent.iro && m_Ent.exatr == o.m_Ent.exatr &&
           std::memcmp(m_Ent.exflg, o.m_Ent.exflg, sizeof m_Ent.exflg) == 0;
}

void CMoxEntity::ClipToRect(int, const double[4], std::vector<std::unique_ptr<CMoxEntity>>&) const {}

int CMoxEntity::GetDataSize(const int*) const
{
    return 64;
}

void CMoxEntity::SetGeometry(const MoxEntInfo&) {}

MoxEntAttr CMoxEntity::PieceAttributes() const
{
    MoxEntAttr a;
    a.kind = m_Ent.syu;
    a.pen = m_Ent.pno;
    std::memcpy(a.nInfo, m_Ent.nInfo, sizeof a.nInfo);
    a.datano = m_Ent.datano;
    a.sysatr1 = m_Ent.sysatr1;
    a.sysatr2 = m_Ent.sysatr2;
    a.layer = m_Layer;
    return a;
}

namespace {

void read_exact(CArchive& ar, void* buf, unsigned count)
{
    if (!ar.IsLoading()) throw CFileException(CFileException::genericException);
    if (ar.Read(buf, count) != count) throw CFileException(CFileException::endOfFile);
}

}  // namespace

void CMoxEntity::Serialize(CArchive& ar)
{
    const int n = PayloadDoubles();
    if (ar.IsStoring()) {
        if (n > 0) m_Ent.byte = n * 8;
        ar.Write(&m_Ent, sizeof m_Ent);
        MoxEntInfo g;
        int kind = 0;
        GetGeometry(kind, g);
        unsigned char bytes[sizeof g.d];
        std::memcpy(bytes, g.d, static_cast<std::size_t>(n) * 8);
        if (n > 0) ar.Write(bytes, static_cast<unsigned>(n) * 8);
        return;
    }
    read_exact(ar, &m_Ent, sizeof m_Ent);
    ReadData(ar, &m_Ent);
}

int CMoxEntity::ReadData(CArchive& ar, const MoxEntRecord* record)
{
    const int n = PayloadDoubles();
    if (n == 0) {
        read_exact(ar, &m_Ent, sizeof m_Ent);
        return static_cast<int>(sizeof m_Ent);
    }
    if (record) m_Ent = *record;
    unsigned char bytes[sizeof(MoxEntInfo::d)];
    read_exact(ar, bytes, static_cast<unsigned>(n) * 8);
    MoxEntInfo g;
    std::memcpy(g.d, bytes, static_cast<std::size_t>(n) * 8);
    SetGeometry(g);
    const int payloadOnly = 1;
    return GetDataSize(record ? nullptr : &payloadOnly);
}

int CMoxEntity::TestInLoop(int, int, const CMoxGeLoop2d&, int& part, int) const
{
    part = 0;
    return -1;
}

bool CMoxEntity::InRect(const double[4], double) const
{
    return false;
}

void CMoxEntity::LogField(CMoxLogOut& log, int level, const char* label, const char* member, const std::string& value)
{
    std::string line = ">>> ";
    line += label;
    if (line.size() < 62) line.append(62 - line.size(), ' ');
    line += ": ";
    std::string name = member;
    if (name.size() < 15) name.append(15 - name.size(), ' ');
    line += name;
    line += value;
    log.Printf(level, "%s", line.c_str());
}

namespace {

std::string fmt_int(const char* format, long v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

}  // namespace

void CMoxEntity::LogOut(CMoxLogOut& log, int filter, const void*) const
{
    if (filter != 0 && filter != m_Ent.syu + 1) return;
    static const char* const kTag = "CMoxEntity::LogOut";
    log.Input(kTag);
    std::string head = "+[要素]";
    head.append(63 - head.size(), '+');
    log.Printf(200, "%s", head.c_str());
    LogField(log, 200, "種別 (0=点 1=線 2=円 3=弧 4=楕 5=文)", "m_Ent.syu", fmt_int("(%ld)", m_Ent.syu));
    LogField(log, 200, "ペン (0=灰 1=白 2=緑 3=黄色 4=水 5=青 6=桃 7=赤紫 8=深緑)", "m_Ent.pno",
             fmt_int("(%ld)", m_Ent.pno));
    LogField(log, 200, "レイヤー名", "m_Layer", "[" + m_Layer + "]");
    std::size_t n = 0;
    while (n < sizeof m_Ent.oldlayer && m_Ent.oldlayer[n] != '\0') ++n;
    LogField(log, 200, "レイヤー名(旧バージョン互換用)", "m_Ent.oldlayer",
             "[" + std::string(m_Ent.oldlayer, n) + "]");
    LogField(log, 200, "削除フラグ", "m_Ent.datano", fmt_int("(%ld)", m_Ent.datano));
    LogField(log, 200, "システム指定属性１", "m_Ent.sysatr1", fmt_int("(%ld)", m_Ent.sysatr1));
    LogField(log, 200, "システム指定属性２", "m_Ent.sysatr2", fmt_int("(%ld)", m_Ent.sysatr2));
    if (m_Ent.syu != kMoxEntString) {
        LogField(log, 200, "情報1 線種 (0=実 1=破 2=点 3=一 4=二)", "m_Ent.nInfo[0]", fmt_int("(%ld)", m_Ent.nInfo[0]));
        LogField(log, 200, "情報2 線幅", "m_Ent.nInfo[1]", fmt_int("(%ld)", m_Ent.nInfo[1]));
        LogField(log, 200, "情報3 楕円は線近似数", "m_Ent.nInfo[2]", fmt_int("(%ld)", m_Ent.nInfo[2]));
        LogField(log, 200, "情報4", "m_Ent.nInfo[3]", fmt_int("(%ld)", m_Ent.nInfo[3]));
    }
    LogField(log, 200, "SECTION LAYOUT CODE", "m_Ent.mojip", fmt_int("(%ld)", m_Ent.mojip));
    LogField(log, 200, "要素バイト数", "m_Ent.byte", fmt_int("(%ld)", m_Ent.byte));
    LogField(log, 200, "T_sak_datの色情報", "m_Ent.iro", fmt_int("(%ld)", m_Ent.iro));
    char flags[64];
    std::snprintf(flags, sizeof flags, "(%d)(%d)(%d)(%d)", m_Ent.exflg[0], m_Ent.exflg[1], m_Ent.exflg[2],
                  m_Ent.exflg[3]);
    LogField(log, 200, "拡張フラグ", "m_Ent.exflg", flags);
    log.Output(kTag);
}
