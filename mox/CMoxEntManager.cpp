#include "mox/CMoxEntManager.h"

#include "mox/CMoxEntCircle.h"
#include "mox/CMoxEntLine.h"
#include "mox/CMoxEntString.h"
#include "mox/MoxFileException.h"
#include "mox/MoxJointFigure.h"
#include "platform/archive.h"
#include "platform/path.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <map>
#include <new>
#include <stdexcept>

// ------------------------------------------------------ construction ------

CMoxEntManager::CMoxEntManager() : m_Pending(std::make_unique<MoxPendingDimension>())
{
    Clear();
    m_ColorOffset = 0;
}

CMoxEntManager::CMoxEntManager(const CMoxEntManager& other) : CMoxEntManager()
{
    CopyContents(other);
}

CMoxEntManager& CMoxEntManager::operator=(const CMoxEntManager& other)
{
    if (this == &other) return *this;
    m_TrackExtents = 1;
    Clear();
    CopyContents(other);
    return *this;
}

CMoxEntManager::~CMoxEntManager()
{
    Clear();
}

void CMoxEntManager::CopyContents(const CMoxEntManager& source)
{
    m_Header = source.m_Header;
    CopyFrom(source, false, -1, -1, nullptr, 0, -1);
    m_Undo = source.m_Undo;
    m_KeptA = source.m_KeptA;
    m_ArchiveBufferSize = source.m_ArchiveBufferSize;
    m_TrackExtents = source.m_TrackExtents;
    m_ColorOffset = source.m_ColorOffset;
    m_KeptB = source.m_KeptB;
}

// ------------------------------------------------------------- header -----

void CMoxEntManager::ResetHeader()
{
    m_Header = MoxEntHeader{};
    m_Header.scale = 1;
    m_Header.paperCode = -1;
    m_Header.extents[0] = kMoxEntHeaderNoExtent;
    m_Header.extents[1] = kMoxEntHeaderNoExtent;
    m_Header.extents[2] = -kMoxEntHeaderNoExtent;
    m_Header.extents[3] = -kMoxEntHeaderNoExtent;
}

void CMoxEntManager::SetScale(int scale)
{
    if (scale > 0) m_Header.scale = static_cast<std::int16_t>(scale);
}

void CMoxEntManager::SetName(const std::string& name)
{
    std::memset(m_Header.drawingName, 0, sizeof m_Header.drawingName);
    std::memcpy(m_Header.drawingName, name.data(), std::min<std::size_t>(name.size(), sizeof m_Header.drawingName - 1));
}

void CMoxEntManager::UpdateHeaderRect(int code, const double rect[4])
{
    if (code % 10 != 0) {
        for (int i = 0; i < 4; ++i) m_Header.paperFrame[i] = rect[i];
        m_Header.paperCenter[0] = (rect[0] + rect[2]) / 2;
        m_Header.paperCenter[1] = (rect[1] + rect[3]) / 2;
        return;
    }
    if (code / 10 == 1) {
        for (int i = 0; i < 4; ++i) m_Header.extents[i] = rect[i];
        return;
    }
    for (int corner = 0; corner < 2; ++corner) {
        const double x = rect[corner * 2];
        const double y = rect[corner * 2 + 1];
        if (x < m_Header.extents[0] - kMoxEntTol) m_Header.extents[0] = x;
        if (y < m_Header.extents[1] - kMoxEntTol) m_Header.extents[1] = y;
        if (x > m_Header.extents[2] + kMoxEntTol) m_Header.extents[2] = x;
        if (y > m_Header.extents[3] + kMoxEntTol) m_Header.extents[3] = y;
    }
}

void CMoxEntManager::GetFrameOrExtents(int mode, double rect[4]) const
{
    double ext[4], frame[4];
    for (int i = 0; i < 4; ++i) {
        ext[i] = m_Header.extents[i];
        frame[i] = m_Header.paperFrame[i];
    }
    if (mode == 0) {
        std::memcpy(rect, ext, sizeof ext);
        return;
    }
    if (mode == 1) {
        std::memcpy(rect, frame, sizeof frame);
        return;
    }
    bool frameSet = false;
    for (double v : frame)
        if (v < -kMoxEntTol || v > kMoxEntTol) frameSet = true;
    if (!frameSet) {
        std::memcpy(rect, ext, sizeof ext);
        return;
    }
    rect[0] = std::min(frame[0], ext[0]);
    rect[1] = std::min(frame[1], ext[1]);
    rect[2] = std::max(frame[2], ext[2]);
    rect[3] = std::max(frame[3], ext[3]);
}

// -------------------------------------------------------- list access -----

int CMoxEntManager::CountValid() const
{
    int n = 0;
    for (const auto& e : m_List)
        if (e->GetDeleteFlag() != -1) ++n;
    return n;
}

CMoxEntity* CMoxEntManager::GetEntity(int index, int* kind) const
{
    if (index < 0 || index >= GetCount()) throw std::invalid_argument("CMoxEntManager::GetEntity: index");
    CMoxEntity* e = m_List[static_cast<std::size_t>(index)].get();
    if (kind) *kind = e->m_Ent.syu;
    return e;
}

int CMoxEntManager::GetEntityKind(int index) const
{
    if (index < 0 || index >= GetCount()) return -1;
    return m_List[static_cast<std::size_t>(index)]->GetKind();
}

bool CMoxEntManager::CheckIndex(int index, int& deleteFlag) const
{
    deleteFlag = 0;
    if (index < 0 || index >= GetCount()) return false;
    deleteFlag = m_List[static_cast<std::size_t>(index)]->GetDeleteFlag();
    return true;
}

bool CMoxEntManager::GetEntityLink(int index, std::int16_t link[4], int& linkNo) const
{
    std::memset(link, 0, 4 * sizeof link[0]);
    linkNo = -1;
    if (index < 0 || index >= GetCount()) return false;
    const CMoxEntity& e = *m_List[static_cast<std::size_t>(index)];
    e.GetLink(link, linkNo);
    return e.GetDeleteFlag() == 0;
}

bool CMoxEntManager::GetEntityLinkInts(int index, std::int32_t& a, std::int32_t& b, int& linkNo) const
{
    a = b = 0;
    linkNo = -1;
    if (index < 0 || index >= GetCount()) return false;
    const CMoxEntity& e = *m_List[static_cast<std::size_t>(index)];
    e.GetLinkInts(a, b, linkNo);
    return e.GetDeleteFlag() == 0;
}

bool CMoxEntManager::SetEntityLink(int index, const std::int16_t link[4], int linkNo)
{
    if (index < 0 || index >= GetCount()) return false;
    m_List[static_cast<std::size_t>(index)]->SetLink(link, linkNo);
    return true;
}

int CMoxEntManager::FindByLink(const std::int16_t link[4], int linkNo) const
{
    for (int i = 0; i < GetCount(); ++i) {
        const CMoxEntity& e = *m_List[static_cast<std::size_t>(i)];
        if (e.GetDeleteFlag() == 0 && std::memcmp(e.m_Link, link, sizeof e.m_Link) == 0 && e.m_LinkNo == linkNo)
            return i;
    }
    return -1;
}

int CMoxEntManager::FindAllByLink(const std::int16_t link[4], int linkNo, std::vector<int>& found) const
{
    found.clear();
    for (int i = 0; i < GetCount(); ++i) {
        const CMoxEntity& e = *m_List[static_cast<std::size_t>(i)];
        if (e.GetDeleteFlag() == 0 && e.m_Link[0] == link[0] && e.m_Link[1] == link[1] && e.m_LinkNo == linkNo)
            found.push_back(i);
    }
    return static_cast<int>(found.size());
}

// ------------------------------------------------ adding and deleting -----

int CMoxEntManager::AddEntity(std::unique_ptr<CMoxEntity> entity, bool update)
{
    entity->m_Owner = this;
    if (update && m_TrackExtents == 1) {
        ZxPoint2d mn{}, mx{};
        entity->GetExtents(mn, mx, 0, false);
        const double r[4] = {mn.x, mn.y, mx.x, mx.y};
        UpdateHeaderRect(0, r);
    }
    m_List.push_back(std::move(entity));
    const int index = GetCount() - 1;
    m_Undo.AddData(index, 0);
    return index;
}

bool CMoxEntManager::DeleteEntity(int index)
{
    if (index < 0 || index >= GetCount()) return false;
    m_List[static_cast<std::size_t>(index)]->SetDeleteFlag(-1);
    m_Undo.AddData(index, 1);
    return true;
}

int CMoxEntManager::Compact()
{
    std::vector<std::unique_ptr<CMoxEntity>> old;
    old.swap(m_List);
    for (auto& e : old)
        if (e->GetDeleteFlag() == 0) AddEntity(std::move(e), false);
    return GetCount();
}

void CMoxEntManager::DeleteAllEntities()
{
    m_List.clear();
}

void CMoxEntManager::Clear()
{
    m_TrackExtents = 1;
    m_KeptA = -1;
    m_MemFileSize = 2097152;
    m_MemFileGrow = 1048576;
    m_ArchiveBufferSize = -1;
    ResetHeader();
    DeleteAllEntities();
    m_Undo.Clear();
    m_ColorOffset = 0;
    m_KeptB = 0;
}

// ------------------------------------- extents, moving, transforming -----

int CMoxEntManager::GetExtentsRange(int first, int end, double rect[4]) const
{
    for (int i = 0; i < 4; ++i) rect[i] = 0;
    if (m_List.empty() || first < 0 || first >= end || end > GetCount()) return 0;
    double box[4] = {DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX};
    int n = 0;
    for (int i = first; i < end; ++i) {
        const CMoxEntity& e = *m_List[static_cast<std::size_t>(i)];
        if (e.GetDeleteFlag() == -1) continue;
        ZxPoint2d mn{}, mx{};
        e.GetExtents(mn, mx, 0, false);
        for (const ZxPoint2d& p : {mn, mx}) {
            if (p.x < box[0] - kMoxEntBoxTol) box[0] = p.x;
            if (p.y < box[1] - kMoxEntBoxTol) box[1] = p.y;
            if (p.x > box[2] + kMoxEntBoxTol) box[2] = p.x;
            if (p.y > box[3] + kMoxEntBoxTol) box[3] = p.y;
        }
        ++n;
    }
    if (n > 0) std::memcpy(rect, box, sizeof box);
    return n;
}

int CMoxEntManager::GetExtents(double rect[4]) const
{
    return GetExtentsRange(0, GetCount(), rect);
}

int CMoxEntManager::RefreshExtents()
{
    double r[4];
    const int n = GetExtents(r);
    if (n > 0) UpdateHeaderRect(10, r);
    return n;
}

void CMoxEntManager::TransformAll(int code, int option, const ZxPoint2d& p, double q0, double q1, double q2)
{
    for (auto& e : m_List)
        if (e->GetDeleteFlag() != -1) e->Transform(code, option, q0, q1, p.x, p.y, q2);
}

void CMoxEntManager::RotateAll(bool skipEntities, double angle, double tol)
{
    if (std::fabs(angle) <= tol) return;
    if (!skipEntities) TransformAll(0, 0, {0, 0}, 0, 0, angle);
}

int CMoxEntManager::MoveAllBy(bool skipEntities, const ZxPoint2d& offset, double tol)
{
    if (std::fabs(offset.x) <= tol && std::fabs(offset.y) <= tol) return 0;
    if (!skipEntities) TransformAll(0, 0, {0, 0}, offset.x, offset.y, 0);
    return 1;
}

void CMoxEntManager::ScaleAll(int mode, const ZxPoint2d& base, double factor)
{
    for (auto& e : m_List)
        if (e->GetDeleteFlag() != -1) e->Scale(mode, base, factor);
    double r[4];
    GetExtents(r);
    UpdateHeaderRect(10, r);
}

void CMoxEntManager::MoveRange(int first, int end, double dx, double dy)
{
    if (first < 0 || first >= end || end > GetCount()) return;
    for (int i = first; i < end; ++i) {
        CMoxEntity& e = *m_List[static_cast<std::size_t>(i)];
        if (e.GetDeleteFlag() != -1) e.Move(0, {dx, dy});
    }
    double r[4];
    GetExtents(r);
    UpdateHeaderRect(10, r);
}

void CMoxEntManager::MoveRangeBetween(int first, int end, const ZxPoint2d& from, const ZxPoint2d& to)
{
    MoveRange(first, end, to.x - from.x, to.y - from.y);
}

void CMoxEntManager::MoveAll(const ZxPoint2d& from, const ZxPoint2d& to)
{
    MoveRangeBetween(0, GetCount(), from, to);
}

void CMoxEntManager::SetColorOffset(int offset)
{
    m_ColorOffset = offset;
    for (auto& e : m_List) e->m_ColorOffset = offset;
}

void CMoxEntManager::SetLineWidthAll(int width)
{
    for (auto& e : m_List) {
        const int k = e->GetKind();
        if (k >= kMoxEntLine && k <= kMoxEntEllipse) e->SetLineWidth(width);
    }
}

// ------------------------------------------------- creating entities -----

bool CMoxEntManager::GetEntityInfo(int index, int& kind, int& sysatr1, int& sysatr2, MoxEntInfo& info,
                                   std::string& text) const
{
    const CMoxEntity* e = GetEntity(index, &kind);
    e->GetSysAttr(sysatr1, sysatr2);
    text.clear();
    int k = 0;
    e->GetGeometry(k, info);
    if (const auto* t = dynamic_cast<const CMoxEntString*>(e)) text = t->GetString();
    return true;
}

int CMoxEntManager::AddLine(int pen, const std::int16_t nInfo[4], const ZxPoint2d& start, const ZxPoint2d& end,
                            int datano, int sysatr1, int sysatr2, const std::string& layer, int mojip, int iro)
{
    auto e = std::make_unique<CMoxEntLine>(pen, nInfo, datano, sysatr1, sysatr2, layer, start, end, mojip);
    e->m_Ent.iro = static_cast<std::int16_t>(iro);
    return AddEntity(std::move(e), true);
}

int CMoxEntManager::AddCircle(int pen, const std::int16_t nInfo[4], const ZxPoint2d& centre, double radius,
                              int datano, int sysatr1, int sysatr2, const std::string& layer, int mojip, int iro)
{
    auto e = std::make_unique<CMoxEntCircle>(pen, nInfo, datano, sysatr1, sysatr2, layer, centre, radius, mojip);
    e->m_Ent.iro = static_cast<std::int16_t>(iro);
    return AddEntity(std::move(e), true);
}

int CMoxEntManager::AddArc(int pen, const std::int16_t nInfo[4], const ZxPoint2d& centre, const ZxPoint2d& start,
                           const ZxPoint2d& end, int datano, int sysatr1, int sysatr2, const std::string& layer,
                           int mojip, int iro)
{
    auto e = std::make_unique<CMoxEntArc>(pen, nInfo, datano, sysatr1, sysatr2, layer, centre, start, end, mojip);
    e->m_Ent.iro = static_cast<std::int16_t>(iro);
    return AddEntity(std::move(e), true);
}

int CMoxEntManager::AddArcAngles(int pen, const std::int16_t nInfo[4], const ZxPoint2d& centre, double startDeg,
                                 double endDeg, double radius, int datano, int sysatr1, int sysatr2,
                                 const std::string& layer, int mojip, int iro)
{
    // Exact at 0, 90, 180 and 270 degrees (within 0.1).
    const auto on_circle = [&](double deg) {
        double a = std::fmod(deg, 360.0);
        if (a < 0) a += 360;
        const double quarters[5][3] = {{0, 1, 0}, {90, 0, 1}, {180, -1, 0}, {270, 0, -1}, {360, 1, 0}};
        for (const auto& q : quarters)
            if (std::fabs(a - q[0]) <= 0.1) return ZxPoint2d{centre.x + radius * q[1], centre.y + radius * q[2]};
        const double rad = deg * M_PI / 180.0;
        return ZxPoint2d{centre.x + radius * std::cos(rad), centre.y + radius * std::sin(rad)};
    };
    return AddArc(pen, nInfo, centre, on_circle(startDeg), on_circle(endDeg), datano, sysatr1, sysatr2, layer, mojip,
                  iro);
}

int CMoxEntManager::AddString(int pen, int code, double height, double width, double gap, const ZxPoint2d& base,
                              const ZxVector2d& direction, double spacing, const std::string& text, int datano,
                              int sysatr1, int sysatr2, const std::string& layer, int mojip, int iro, int exatr)
{
    auto e = std::make_unique<CMoxEntString>(pen, code, height, width, gap, base, direction, spacing, text, datano,
                                             sysatr1, sysatr2, layer, mojip, exatr);
    e->m_Ent.iro = static_cast<std::int16_t>(iro);
    return AddEntity(std::move(e), true);
}

int CMoxEntManager::AddByKind(int kind, int pen, const std::int16_t nInfo[4], int datano, int sysatr1, int sysatr2,
                              const MoxEntInfo& info, const std::string& layer, const std::string& text, int mojip,
                              int exatr)
{
    const double* d = info.d;
    switch (kind) {
    case kMoxEntLine:
        return AddLine(pen, nInfo, {d[0], d[1]}, {d[2], d[3]}, datano, sysatr1, sysatr2, layer, mojip, 0);
    case kMoxEntCircle:
        return AddCircle(pen, nInfo, {d[0], d[1]}, d[2], datano, sysatr1, sysatr2, layer, mojip, 0);
    case kMoxEntArc:
        return AddArc(pen, nInfo, {d[0], d[1]}, {d[2], d[3]}, {d[4], d[5]}, datano, sysatr1, sysatr2, layer, mojip,
                      0);
    case kMoxEntString:
        return AddString(pen, static_cast<int>(d[7] + 0.4), d[4], d[5], 0, {d[0], d[1]}, {d[2], d[3]}, d[6], text,
                         datano, sysatr1, sysatr2, layer, mojip, 0, exatr);
    default:
        return -1;
    }
}

// ------------------------------------------ copying between containers ---

int CMoxEntManager::CopyEntityFrom(const CMoxEntManager& source, int index, bool dropLink, int pen, int lineType,
                                   const std::string* layer)
{
    if (&source == this) return 0;
    if (index < 0 || index >= source.GetCount()) return -1;
    const CMoxEntity& s = *source.m_List[static_cast<std::size_t>(index)];
    MoxEntAttr a;
    s.GetAttributes(a);
    if (pen != -1) a.pen = pen;
    if (layer) a.layer = *layer;
    if (dropLink) {
        std::memset(a.link, 0, sizeof a.link);
        a.linkNo = -1;
    }
    std::unique_ptr<CMoxEntity> e;
    if (const auto* t = dynamic_cast<const CMoxEntString*>(&s)) {
        // A text keeps its height (the nInfo words), its text attributes and
        // its line alignment.
        // The record fields are passed as values (the blocks are packed).
        e = std::make_unique<CMoxEntString>(a.pen, +t->m_Atr.pos, t->GetHeight(), +t->m_Atr.width,
                                            +t->m_Atr.interval, ZxPoint2d{t->m_Atr.zah[0], t->m_Atr.zah[1]},
                                            ZxVector2d{t->m_Atr.vec[0], t->m_Atr.vec[1]}, +t->m_Atr.spacelines,
                                            t->GetString(), a.datano, a.sysatr1, a.sysatr2, a.layer, a.link,
                                            t->m_Ent.exflg, t->m_Pdm, a.mojip, a.linkNo, +t->m_Ent.exatr);
    } else {
        e = CMoxEntity::CreateByKind(s.GetKind());
        if (!e) return -1;
        if (lineType != -1) a.nInfo[0] = static_cast<std::int16_t>(lineType);
        a.exatr = 0;
        a.byte = e->GetDataSize(nullptr) - 64;
        e->SetAttributes(a);
        int kind = 0;
        MoxEntInfo geo;
        s.GetGeometry(kind, geo);
        e->SetGeometry(geo);
    }
    e->m_Ent.iro = s.m_Ent.iro;
    const int n = AddEntity(std::move(e), false);
    m_Undo.AddData(n, 0);
    return n;
}

bool CMoxEntManager::CopyRangeFrom(int& firstNew, int& count, const CMoxEntManager& source, bool dropLink, int pen,
                                   int lineType, const std::string* layer, int first, int end)
{
    firstNew = -1;
    count = 0;
    if (&source == this) return false;
    const int n = source.GetCount();
    if (first < 0 || first >= n) first = 0;
    if (end == -1 || end < 0 || end > n - 1) end = n;
    for (int i = first; i < end; ++i) {
        if (source.m_List[static_cast<std::size_t>(i)]->GetDeleteFlag() == -1) continue;
        const int k = CopyEntityFrom(source, i, dropLink, pen, lineType, layer);
        if (k < 0) continue;
        if (count == 0) firstNew = k;
        ++count;
    }
    if (count > 0) RefreshExtents();
    return count > 0;
}

bool CMoxEntManager::CopyFrom(const CMoxEntManager& source, bool dropLink, int pen, int lineType,
                              const std::string* layer, int first, int end)
{
    int firstNew = 0, count = 0;
    return CopyRangeFrom(firstNew, count, source, dropLink, pen, lineType, layer, first, end);
}

bool CMoxEntManager::CopyIndicesFrom(int& firstNew, int& count, const CMoxEntManager& source,
                                     const std::vector<int>& indices, bool dropLink, int pen, int lineType,
                                     const std::string* layer)
{
    firstNew = -1;
    count = 0;
    if (&source == this || indices.empty()) return false;
    for (int i : indices) {
        if (source.GetEntity(i)->GetDeleteFlag() == -1) continue;
        const int k = CopyEntityFrom(source, i, dropLink, pen, lineType, layer);
        if (k < 0) continue;
        if (count == 0) firstNew = k;
        ++count;
    }
    if (count > 0) RefreshExtents();
    return count > 0;
}

int CMoxEntManager::CopyByLineType(const CMoxEntManager& source, const int flags[9], bool dropLink, int pen,
                                   int lineType, const std::string* layer)
{
    if (&source == this) return 0;
    int count = 0;
    for (int i = 0; i < source.GetCount(); ++i) {
        const CMoxEntity& s = *source.m_List[static_cast<std::size_t>(i)];
        const int type = s.GetLineType();
        if (s.GetDeleteFlag() == -1 || type < 0 || type > 8 || flags[type] == 0) continue;
        const int k = CopyEntityFrom(source, i, dropLink, pen, lineType, layer);
        if (k < 0) continue;
        m_List[static_cast<std::size_t>(k)]->CacheExtents();
        ++count;
    }
    if (count > 0) RefreshExtents();
    return count;
}

// ------------------------------------------------------- drawing files ---

bool MoxFileExists(const std::string& path)
{
    return !path.empty() && qor::path::exists(path);
}

namespace {

// A layer record of a drawing file: the full name and the short name.
constexpr unsigned kLayerRecordSize = 288;
constexpr unsigned kLayerFullSize = 256;
constexpr int kDefaultArchiveBuffer = 2048000;
constexpr int kLayerRecordsVersion = 200;

std::string text_field(const char* p, std::size_t width)
{
    std::size_t n = 0;
    while (n < width && p[n] != '\0') ++n;
    return std::string(p, n);
}

}  // namespace

int CMoxEntManager::Read(const std::string& path)
{
    if (!MoxFileExists(path)) return 1;
    CFile file;
    CFileException err;
    if (!file.Open(path, CFile::modeRead, &err)) {
        std::string text;
        return 10 + MoxFileExceptionText(err, text);
    }
    return ReadFile(file);
}

int CMoxEntManager::ReadFile(CFile& file)
{
    CArchive ar(&file, CArchive::load, m_ArchiveBufferSize > 0 ? m_ArchiveBufferSize : kDefaultArchiveBuffer);
    return ReadArchive(ar);
}

int CMoxEntManager::ReadArchive(CArchive& ar)
{
    Clear();
    int result = 0;
    try {
        MoxEntHeader h{};
        if (ar.Read(&h, sizeof h) != sizeof h) {
            result = 3;
        } else {
            m_Header = h;
            const std::int32_t count = h.entityCount;
            for (std::int32_t i = 0; i < count; ++i) {
                MoxEntRecord rec{};
                if (ar.Read(&rec, sizeof rec) != sizeof rec) break;
                std::unique_ptr<CMoxEntity> e;
                try {
                    e = CMoxEntity::CreateByKind(rec.syu);
                } catch (const std::bad_alloc&) {
                    result = 6;
                    break;
                }
                if (!e) {
                    result = 4;
                    break;
                }
                e->ReadData(ar, &rec);
                e->SetLayer(text_field(rec.oldlayer, sizeof rec.oldlayer));
                AddEntity(std::move(e), false);
            }
            if (result == 0 && h.fileVersion >= kLayerRecordsVersion) {
                std::map<std::string, std::string> shortToFull;
                for (int k = 0; k < h.layerCount; ++k) {
                    char rec[kLayerRecordSize];
                    if (ar.Read(rec, kLayerRecordSize) != kLayerRecordSize)
                        throw CFileException(CFileException::endOfFile);
                    shortToFull[text_field(rec + kLayerFullSize, kLayerRecordSize - kLayerFullSize)] =
                        text_field(rec, kLayerFullSize);
                }
                for (auto& e : m_List) {
                    const auto it = shortToFull.find(e->m_Layer);
                    e->SetLayer(it == shortToFull.end() ? std::string() : it->second);
                }
            }
        }
    } catch (const CFileException&) {
        // The data ended inside a block: what was read so far stays.
    }
    if (result == 0) {
        Compact();
        return 0;
    }
    DeleteAllEntities();
    return result;
}
