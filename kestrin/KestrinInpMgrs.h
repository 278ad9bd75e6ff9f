// The input managers of the main program, one class per input kind over
// TQorInpDataMgr. Each constructor sets the kind number and the name; the
// file numbers come from one table (KestrinKindTable). The managers of two
// kinds take the kind number at construction: their name is set only for
// their own two numbers, and any number other than the first kind named
// below answers with the files of the second.
//
// The manager templates over the kinds are instantiated once, spread over
// one source file per family of kinds so that they compile in parallel:
// KestrinInpMgrsGrid.cpp (grid lines, storeys, node and line moves, roof
// faces, auxiliary lines), KestrinInpMgrsMembers.cpp (columns, beams,
// braces, purlins and their cleats), KestrinInpMgrsFaces.cpp (floors, faces
// and their openings, low walls, work zones, notes) and
// KestrinInpMgrsParts.cpp (joints, supplementary members, fittings,
// diaphragm ends, gussets, foundation thickenings, reference models). Each
// file also holds its managers' constructors and run-time classes.
#pragma once

#include "kestrin/KestrinInpKinds.h"
#include "kestrin/TQorInpDataMgr.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class CQorListColmMgr;
class CQorListBeamMgr;
class CQorListBraceMgr;

// The old-key to new-key map of one list ("%d-%s-%s-%s" texts) that list
// renaming hands to the placement managers.
using KestrinListKeyMap = std::map<std::string, std::string>;

#define QOR_EXTERN_INP_MGR(kind_class)             \
    extern template class TMoxInpDataMgr<kind_class>; \
    extern template class TQorInpDataMgr<kind_class>;

QOR_EXTERN_INP_MGR(CKestrinTouri)
QOR_EXTERN_INP_MGR(CKestrinKai)
QOR_EXTERN_INP_MGR(CKestrinSetten)
QOR_EXTERN_INP_MGR(CKestrinLine)
QOR_EXTERN_INP_MGR(CKestrinYmen)
QOR_EXTERN_INP_MGR(CKestrinHojyoLine)
QOR_EXTERN_INP_MGR(CKestrinColm)
QOR_EXTERN_INP_MGR(CKestrinBeam)
QOR_EXTERN_INP_MGR(CKestrinBrace)
QOR_EXTERN_INP_MGR(CKestrinMoyado)
QOR_EXTERN_INP_MGR(CKestrinDMneko)
QOR_EXTERN_INP_MGR(CKestrinFloor)
QOR_EXTERN_INP_MGR(CKestrinHMmen)
QOR_EXTERN_INP_MGR(CKestrinHMkaiko)
QOR_EXTERN_INP_MGR(CKestrinWall)
QOR_EXTERN_INP_MGR(CKestrinKoku)
QOR_EXTERN_INP_MGR(CKestrinTyuki)
QOR_EXTERN_INP_MGR(CKestrinShigu)
QOR_EXTERN_INP_MGR(CKestrinHosoku)
QOR_EXTERN_INP_MGR(CKestrinKana)
QOR_EXTERN_INP_MGR(CKestrinDiaZah)
QOR_EXTERN_INP_MGR(CKestrinGusplh)
QOR_EXTERN_INP_MGR(CKestrinGuszah)
QOR_EXTERN_INP_MGR(CKestrinKisoMasi)
QOR_EXTERN_INP_MGR(CKestrinRefModel)

#undef QOR_EXTERN_INP_MGR

// One input kind: its number, its manager's name and its files.
struct KestrinKindInfo {
    int kind;
    const char* name;
    int fileNoAlt;     // data file number in the file-name table
    int subFileNoAlt;  // adjust-data file number, -1 none
    int extTag;        // tag heading the extension file, -1 none
};

// The row of a kind number, or null for a number that names no input kind.
const KestrinKindInfo* KestrinKindTable(int kind);
// The manager name of a kind number; "" for a number that names no input kind.
const char* KestrinKindName(int kind);

// A file number of a kind: which 0 the data file, 1 the adjust-data file,
// 2 and 3 their management entries (the file numbers less 100), 4 the
// extension tag; -1 where the kind has none.
int KestrinKindFileNumber(int kind, int which);

// The five file-number answers of a kind manager, for the kind that
// FileKind() names.
#define QOR_KIND_MGR_FILE_NUMBERS                                                            \
    int GetFileNoAlt() const override { return KestrinKindFileNumber(FileKind(), 0); }       \
    int GetSubFileNoAlt() const override { return KestrinKindFileNumber(FileKind(), 1); }    \
    int GetFileNo() const override { return KestrinKindFileNumber(FileKind(), 2); }          \
    int GetSubFileNo() const override { return KestrinKindFileNumber(FileKind(), 3); }       \
    int GetExtFileNo() const override { return KestrinKindFileNumber(FileKind(), 4); }

class CKestrinTouriMgr : public TQorInpDataMgr<CKestrinTouri> {
    DECLARE_DYNCREATE(CKestrinTouriMgr)
public:
    CKestrinTouriMgr();
    CKestrinTouriMgr(const CKestrinTouriMgr&) = default;
    static constexpr int FileKind() { return 0; }
    QOR_KIND_MGR_FILE_NUMBERS
    void RemoveAll() override;

    // houko of the line; -1 for a bad index.
    int GetHouko(const int& index) const;
    // The bounding box of the live grid lines: mode 0 leaves per-storey lines
    // out, mode 1 takes those on the level (within 0.1), any other mode takes
    // them all; skipUnnamed 1 leaves unnamed lines out. An X/Y line gives its
    // position only, other lines both end points. Sides without a line, and a
    // box that shrinks to a point, take the default range. `outer` (optional)
    // receives the lines of minimum x, minimum y, maximum x, maximum y (-1 none).
    void GetTouriRange(int mode, double level, ZxPoint2d& min, ZxPoint2d& max, int* outer = nullptr,
                       int skipUnnamed = 0) const;
    // The line's 2D ends, an X/Y line stretched across the box. False for a
    // bad index.
    bool GetTouriLineInRange(const int& index, const ZxPoint2d& min, const ZxPoint2d& max, ZxPoint2d& start,
                             ZxPoint2d& end) const;
    // GetTouriLineInRange across the box of GetTouriRange(mode, level).
    bool GetTouriLineInMgrRange(const int& index, int mode, double level, ZxPoint2d& start, ZxPoint2d& end) const;
    // The live grid lines that lie on the segment's line (within 0.1) and
    // overlap it by more than 0.1, in index order; returns their number.
    int FindLinesOnSegment(const ZxPoint2d& p, const ZxPoint2d& q, std::vector<int>& found) const;
    // The elevation of a grid line: its two end points at floor level and the
    // 3 x 3 axis frame (along, up, across as columns). The frame starts at
    // the line's first end unless its direction flag is set; reverse 1 swaps
    // that. Returns which end starts (0 or 1); -1 for a bad index or when the
    // end points cannot be found or coincide (outputs untouched).
    int GetElevationFrame(const int& index, ZxPoint3d ends[2], ZxMatrix3& frame, const int& reverse) const;
    // The elevation of the first grid line on the segment with no reversal:
    // 0, or -1 when no grid line lies on it.
    int GetElevationFrameOnSegment(const ZxPoint2d& p, const ZxPoint2d& q, ZxPoint3d ends[2],
                                   ZxMatrix3& frame) const;

    // The default range: minimum x, minimum y, maximum x, maximum y.
    double m_dDefaultRange[4];
};

class CKestrinKaiMgr : public TQorInpDataMgr<CKestrinKai> {
    DECLARE_DYNCREATE(CKestrinKaiMgr)
public:
    CKestrinKaiMgr();
    CKestrinKaiMgr(const CKestrinKaiMgr&) = default;
    static constexpr int FileKind() { return 1; }
    QOR_KIND_MGR_FILE_NUMBERS
    // The index of the first live storey whose name equals the text; -1 for
    // an empty text, -2 when no storey has the name.
    int FindKaiByName(std::string_view name) const;
};

class CKestrinSettenMgr : public TQorInpDataMgr<CKestrinSetten> {
    DECLARE_DYNCREATE(CKestrinSettenMgr)
public:
    CKestrinSettenMgr();
    CKestrinSettenMgr(const CKestrinSettenMgr&) = default;
    static constexpr int FileKind() { return 2; }
    QOR_KIND_MGR_FILE_NUMBERS};

class CKestrinLineMgr : public TQorInpDataMgr<CKestrinLine> {
    DECLARE_DYNCREATE(CKestrinLineMgr)
public:
    CKestrinLineMgr();
    CKestrinLineMgr(const CKestrinLineMgr&) = default;
    static constexpr int FileKind() { return 3; }
    QOR_KIND_MGR_FILE_NUMBERS};

class CKestrinYmenMgr : public TQorInpDataMgr<CKestrinYmen> {
    DECLARE_DYNCREATE(CKestrinYmenMgr)
public:
    CKestrinYmenMgr();
    CKestrinYmenMgr(const CKestrinYmenMgr&) = default;
    static constexpr int FileKind() { return 4; }
    QOR_KIND_MGR_FILE_NUMBERS};

class CKestrinColmMgr : public TQorInpDataMgr<CKestrinColm> {
    DECLARE_DYNCREATE(CKestrinColmMgr)
public:
    CKestrinColmMgr();
    CKestrinColmMgr(const CKestrinColmMgr&) = default;
    static constexpr int FileKind() { return 10; }
    QOR_KIND_MGR_FILE_NUMBERS
    // List renaming: every column whose list key (kind and names) is a key
    // of the map, compared without regard to ASCII case, takes the kind and
    // names of the new key. Returns how many columns changed.
    int RenameListEntries(const KestrinListKeyMap& map);
};

class CKestrinBeamMgr : public TQorInpDataMgr<CKestrinBeam> {
    DECLARE_DYNCREATE(CKestrinBeamMgr)
public:
    CKestrinBeamMgr();
    CKestrinBeamMgr(const CKestrinBeamMgr&) = default;
    static constexpr int FileKind() { return 11; }
    QOR_KIND_MGR_FILE_NUMBERS
    // The record indexes of the beams in an order: kind 0 record order, 1
    // reversed, 2 ascending element numbers (ties by record index), 3
    // descending (every odd kind reverses). Records whose m_bDelRec
    // (skipDeleted) or m_bExcluded (skipExcluded) is set are left out when
    // asked. Returns the number of indexes.
    int GetSortIndex(int kind, std::vector<int>& list, bool skipDeleted, bool skipExcluded) const;
    // List renaming as for columns; kind 8 is stored as kind 7 with the
    // through-beam flag. Each change is logged at trace level 2.
    int RenameListEntries(const KestrinListKeyMap& map);
};

class CKestrinFloorMgr : public TQorInpDataMgr<CKestrinFloor> {
    DECLARE_DYNCREATE(CKestrinFloorMgr)
public:
    CKestrinFloorMgr();
    CKestrinFloorMgr(const CKestrinFloorMgr&) = default;
    static constexpr int FileKind() { return 16; }
    QOR_KIND_MGR_FILE_NUMBERS};

class CKestrinTyukiMgr : public TQorInpDataMgr<CKestrinTyuki> {
    DECLARE_DYNCREATE(CKestrinTyukiMgr)
public:
    CKestrinTyukiMgr();
    CKestrinTyukiMgr(const CKestrinTyukiMgr&) = default;
    static constexpr int FileKind() { return 17; }
    QOR_KIND_MGR_FILE_NUMBERS};

class CKestrinKokuMgr : public TQorInpDataMgr<CKestrinKoku> {
    DECLARE_DYNCREATE(CKestrinKokuMgr)
public:
    CKestrinKokuMgr();
    CKestrinKokuMgr(const CKestrinKokuMgr&) = default;
    static constexpr int FileKind() { return 18; }
    QOR_KIND_MGR_FILE_NUMBERS};

class CKestrinShiguMgr : public TQorInpDataMgr<CKestrinShigu> {
    DECLARE_DYNCREATE(CKestrinShiguMgr)
public:
    CKestrinShiguMgr();
    CKestrinShiguMgr(const CKestrinShiguMgr&) = default;
    static constexpr int FileKind() { return 23; }
    QOR_KIND_MGR_FILE_NUMBERS};

class CKestrinHosokuMgr : public TQorInpDataMgr<CKestrinHosoku> {
    DECLARE_DYNCREATE(CKestrinHosokuMgr)
public:
    CKestrinHosokuMgr();
    CKestrinHosokuMgr(const CKestrinHosokuMgr&) = default;
    static constexpr int FileKind() { return 30; }
    QOR_KIND_MGR_FILE_NUMBERS};

class CKestrinKanaMgr : public TQorInpDataMgr<CKestrinKana> {
    DECLARE_DYNCREATE(CKestrinKanaMgr)
public:
    CKestrinKanaMgr();
    CKestrinKanaMgr(const CKestrinKanaMgr&) = default;
    static constexpr int FileKind() { return 31; }
    QOR_KIND_MGR_FILE_NUMBERS};

class CKestrinDiaZahMgr : public TQorInpDataMgr<CKestrinDiaZah> {
    DECLARE_DYNCREATE(CKestrinDiaZahMgr)
public:
    CKestrinDiaZahMgr();
    CKestrinDiaZahMgr(const CKestrinDiaZahMgr&) = default;
    static constexpr int FileKind() { return 32; }
    QOR_KIND_MGR_FILE_NUMBERS};

class CKestrinGusplhMgr : public TQorInpDataMgr<CKestrinGusplh> {
    DECLARE_DYNCREATE(CKestrinGusplhMgr)
public:
    CKestrinGusplhMgr();
    CKestrinGusplhMgr(const CKestrinGusplhMgr&) = default;
    static constexpr int FileKind() { return 34; }
    QOR_KIND_MGR_FILE_NUMBERS};

class CKestrinGuszahMgr : public TQorInpDataMgr<CKestrinGuszah> {
    DECLARE_DYNCREATE(CKestrinGuszahMgr)
public:
    CKestrinGuszahMgr();
    CKestrinGuszahMgr(const CKestrinGuszahMgr&) = default;
    static constexpr int FileKind() { return 35; }
    QOR_KIND_MGR_FILE_NUMBERS};

class CKestrinWallMgr : public TQorInpDataMgr<CKestrinWall> {
    DECLARE_DYNCREATE(CKestrinWallMgr)
public:
    CKestrinWallMgr();
    CKestrinWallMgr(const CKestrinWallMgr&) = default;
    static constexpr int FileKind() { return 36; }
    QOR_KIND_MGR_FILE_NUMBERS};

class CKestrinKisoMasiMgr : public TQorInpDataMgr<CKestrinKisoMasi> {
    DECLARE_DYNCREATE(CKestrinKisoMasiMgr)
public:
    CKestrinKisoMasiMgr();
    CKestrinKisoMasiMgr(const CKestrinKisoMasiMgr&) = default;
    static constexpr int FileKind() { return 37; }
    QOR_KIND_MGR_FILE_NUMBERS};

class CKestrinRefModelMgr : public TQorInpDataMgr<CKestrinRefModel> {
    DECLARE_DYNCREATE(CKestrinRefModelMgr)
public:
    CKestrinRefModelMgr();
    CKestrinRefModelMgr(const CKestrinRefModelMgr&) = default;
    static constexpr int FileKind() { return 38; }
    QOR_KIND_MGR_FILE_NUMBERS};

class CKestrinHojyoLineMgr : public TQorInpDataMgr<CKestrinHojyoLine> {
    DECLARE_DYNCREATE(CKestrinHojyoLineMgr)
public:
    CKestrinHojyoLineMgr();
    CKestrinHojyoLineMgr(const CKestrinHojyoLineMgr&) = default;
    static constexpr int FileKind() { return 99; }
    QOR_KIND_MGR_FILE_NUMBERS};

// Kinds 12 and 13; the files of 12 for kind 12, else those of 13.
class CKestrinBraceMgr : public TQorInpDataMgr<CKestrinBrace> {
    DECLARE_DYNAMIC(CKestrinBraceMgr)
public:
    explicit CKestrinBraceMgr(int kind);
    CKestrinBraceMgr(const CKestrinBraceMgr&) = default;
    int FileKind() const { return m_nKind == 12 ? 12 : 13; }
    QOR_KIND_MGR_FILE_NUMBERS
    // List renaming as for columns. A brace names its entry by name alone:
    // the kind of its key is that of the first brace-list entry of the name
    // in `list`, which must hold the old names; a brace whose name is in no
    // entry keeps it. The selector (0 floor, 1 wall braces) names the
    // manager in the log.
    int RenameListEntries(int selector, const KestrinListKeyMap& map, const CQorListBraceMgr& list);
};

// Kinds 14 and 15; the files of 14 for kind 14, else those of 15.
class CKestrinMoyadoMgr : public TQorInpDataMgr<CKestrinMoyado> {
    DECLARE_DYNAMIC(CKestrinMoyadoMgr)
public:
    explicit CKestrinMoyadoMgr(int kind);
    CKestrinMoyadoMgr(const CKestrinMoyadoMgr&) = default;
    int FileKind() const { return m_nKind == 14 ? 14 : 15; }
    QOR_KIND_MGR_FILE_NUMBERS
};

// Kinds 19 and 20; the files of 19 for kind 19, else those of 20.
class CKestrinHMmenMgr : public TQorInpDataMgr<CKestrinHMmen> {
    DECLARE_DYNAMIC(CKestrinHMmenMgr)
public:
    explicit CKestrinHMmenMgr(int kind);
    CKestrinHMmenMgr(const CKestrinHMmenMgr&) = default;
    int FileKind() const { return m_nKind == 19 ? 19 : 20; }
    QOR_KIND_MGR_FILE_NUMBERS
};

// Kinds 21 and 22; the files of 22 for kind 22, else those of 21.
class CKestrinHMkaikoMgr : public TQorInpDataMgr<CKestrinHMkaiko> {
    DECLARE_DYNAMIC(CKestrinHMkaikoMgr)
public:
    explicit CKestrinHMkaikoMgr(int kind);
    CKestrinHMkaikoMgr(const CKestrinHMkaikoMgr&) = default;
    int FileKind() const { return m_nKind == 22 ? 22 : 21; }
    QOR_KIND_MGR_FILE_NUMBERS
};

// Kinds 24 and 25; the files of 25 for kind 25, else those of 24.
class CKestrinDMnekoMgr : public TQorInpDataMgr<CKestrinDMneko> {
    DECLARE_DYNAMIC(CKestrinDMnekoMgr)
public:
    explicit CKestrinDMnekoMgr(int kind);
    CKestrinDMnekoMgr(const CKestrinDMnekoMgr&) = default;
    int FileKind() const { return m_nKind == 25 ? 25 : 24; }
    QOR_KIND_MGR_FILE_NUMBERS
};
