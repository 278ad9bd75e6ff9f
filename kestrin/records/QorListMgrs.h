// The list managers of the placement document for column bases, purlins and
// girts, floors, work zones, supplementary members, slabs, low walls and the
// foundation lists (isolated footings, foundation columns, foundation beams,
// strip footings, piles). Each is a TQorFile over its list file's record and
// adds name lookups, field accessors in millimetres (tenths / 10), display
// texts and the choice lists that the list dialogs offer.
//
// | manager            | record           | bytes | file      |
// | CQorListBaseMgr    | T_kj_chukyaku    | 816   | 126 (139) |
// | CQorListMoyaDoMgr  | T_kj_moyadolist  | 256   | 130       |
// | CQorListFloorMgr   | T_kj_yukalist    | 128   | 131       |
// | CQorListKokuMgr    | T_kj_koku        | 64    | 132       |
// | CQorListHosokuMgr  | T_kj_hlist       | 192   | 149       |
// | CQorListSlabMgr    | T_kj_slablist    | 128   | 205       |
// | CQorListWallMgr    | T_kj_slablist    | 128   | 209       |
// | CQorListKisoDMgr   | T_kj_KisoDlist   | 512   | 207       |
// | CQorListKisoCMgr   | T_kj_KisoClist   | 240   | 200       |
// | CQorListKisoGMgr   | T_kj_KisoGlist   | 512   | 201       |
// | CQorListKisoNMgr   | T_kj_KisoGlist   | 512   | 210       |
// | CQorListKisoPMgr   | T_kj_KisoPlist   | 64    | 211       |
//
// The work-zone file holds 64-byte entries; the batch programs read it as
// 640-byte records of ten entries (T_kj_kokulist), so a whole write pads
// the last block and Read drops them again. Every accessor that takes an index checks it against both
// bounds: a bad index gives the neutral value named at the accessor and
// writes nothing.
#pragma once

#include "inc/records/T_kj_KisoClist.h"
#include "inc/records/T_kj_KisoDlist.h"
#include "inc/records/T_kj_KisoGlist.h"
#include "inc/records/T_kj_KisoPlist.h"
#include "inc/records/T_kj_chukyaku.h"
#include "inc/records/T_kj_hlist.h"
#include "inc/records/T_kj_koku.h"
#include "inc/records/T_kj_moyadolist.h"
#include "inc/records/T_kj_slablist.h"
#include "inc/records/T_kj_yukalist.h"
#include "geometry/zx_types.h"
#include "kestrin/records/QorFile.h"
#include "kestrin/records/QorList.h"

#include <array>
#include <cstdint>
#include <string>

using CQorListBase = T_kj_chukyaku;
using CQorListMoyaDo = T_kj_moyadolist;
using CQorListFloor = T_kj_yukalist;
using CQorListKoku = T_kj_koku;
using CQorListHosoku = T_kj_hlist;
using CQorListSlab = T_kj_slablist;
using CQorListWall = T_kj_slablist;
using CQorListKisoD = T_kj_KisoDlist;
using CQorListKisoC = T_kj_KisoClist;
using CQorListKisoG = T_kj_KisoGlist;
using CQorListKisoN = T_kj_KisoGlist;
using CQorListKisoP = T_kj_KisoPlist;

// Column bases (files 126 and 139).
class CQorListBaseMgr : public TQorFile<CQorListBase> {
public:
    CQorListBaseMgr();
    // Copies the entry; -1 (buffer untouched) for a bad index, else 0.
    int GetRecord(const int& index, CQorListBase& out) const;
    // The first entry whose name equals the text; -1.
    int FindByName(std::string_view name) const;
    // Reads the first file (clear first) and appends the second: the first
    // non-zero result.
    int ReadTwoFiles(std::string_view path, std::string_view path2, const int& count, const int& count2);
    // 1 for a circular plate (type 5, not 'C'), else 0; -1 for a bad index.
    int IsCircularPlate(const int& index) const;
    // The three values at 264 as stored, the plate size at 10 / 10 less the
    // first two, and the value at 8 / 10: 0, or -1 for a bad index.
    int GetPlateInsets(const int& index, double out[5]) const;
    // The bolt positions of the text at 478 ("x,y/x,y", a leading C on x
    // flags the item): flags -1 and points (0, 0) first; 1 when a position
    // was taken, else 0; -1 for a bad index.
    int GetBoltPositions(const int& index, int flags[4], ZxPoint2d points[4]) const;
    // Plate or ready-made sizes, the two doubles at 560, the bolt positions;
    // the type as result, -1 for a bad index.
    int GetBaseSize(const int& index, double sizes[4], double values[2], int flags[4], ZxPoint2d points[4]) const;

    CQorListChoices m_Types, m_Types2, m_ComSpecTypes, m_Counts;
};

// Purlins, girts and joists (file 130).
class CQorListMoyaDoMgr : public TQorFile<CQorListMoyaDo> {
public:
    CQorListMoyaDoMgr();
    int GetChoiceText(int code, std::string& text) const;
    int FindName(std::string_view name) const;
    bool GetName(const int& index, std::string& name) const;
    int GetRecord(const int& index, CQorListMoyaDo& out) const;  // 0, -1
    bool GetKind(const int& index, int& kind) const;
    int GetSteelCode(const int& index) const;                                        // -1
    int GetSectionSize(const int& index, double sizes[4]) const;                     // code, -1
    int GetSectionRaw(const int& index, std::int16_t& code, std::int16_t sizes[4]) const;  // 0, -1
    std::string GetTextAt144(const int& index) const;
    int GetShortAt8(const int& index) const;  // -1

    CQorListChoices m_Kinds;
};

// Floors (file 131).
class CQorListFloorMgr : public TQorFile<CQorListFloor> {
public:
    std::string GetNameText(const int& index) const;
    int FindName(std::string_view name) const;
    int GetRecord(const int& index, CQorListFloor& out) const;  // 0, -1
};

// Work zones (file 132).
class CQorListKokuMgr : public TQorFile<CQorListKoku> {
public:
    CQorListKokuMgr();
    std::string GetZoneName(const int& index) const;
    // Both texts empty for a bad index.
    void GetZoneTexts(const int& index, std::string& zone, std::string& serial) const;
    int FindZone(std::string_view zone, std::string_view serial) const;
    // FindZone; the three codes of the entry (untouched when none); the index.
    int FindZoneCodes(std::string_view zone, std::string_view serial, int codes[3]) const;
    int GetRecord(const int& index, CQorListKoku& out) const;  // 0, -1
    // A whole-file write (start < 0, whole entries) writes the entries as
    // the batch programs read them: 640-byte blocks of ten entries, the last
    // block padded with zero-filled entries. Other writes as TQorFile.
    int Write(std::string_view path, int start, int end, int length) override;
    // Reads as TQorFile, then drops the zero-filled entries that pad the end.
    int Read(std::string_view path, int count, bool clearFirst) override;

    // Sixteen colours, red in the low byte.
    std::array<std::uint32_t, 16> m_Colors;
};

// Supplementary members (file 149).
class CQorListHosokuMgr : public TQorFile<CQorListHosoku> {
public:
    CQorListHosokuMgr();
    int GetChoiceText(int code, std::string& text) const;
    int FindName(std::string_view name) const;
    bool GetName(const int& index, std::string& name) const;
    // -1, or the kind.
    void GetKind(const int& index, int& kind) const;
    int GetRecord(const int& index, CQorListHosoku& out) const;  // 0, -1
    int GetSectionSize(const int& index, double sizes[4]) const;  // code, -1

    CQorListChoices m_Kinds, m_NoYes;
};

// Slabs (file 205) and low walls (file 209).
class CQorListSlabMgr : public TQorFile<CQorListSlab> {
public:
    // Mode 1: "X:%s, Y:%s%s", other modes "%s, %s%s"; a mesh "D%.1f@%d".
    static std::string FormatRebarText(const CQorListSlab& r, const int& mode);
    std::string GetNameText(const int& index) const;
    int GetKind(const int& index) const;  // -1
    int GetRecord(const int& index, CQorListSlab& out) const;  // 0, -1
    int FindName(std::string_view name) const;

    CQorListChoices m_Choices;
};

class CQorListWallMgr : public TQorFile<CQorListWall> {
public:
    // Mode 1: "ﾀﾃ:%s, ﾖｺ:%s%s, ﾄｯﾌﾟ:D%d"; hooks shown in modes other than 0.
    static std::string FormatRebarText(const CQorListWall& r, const int& mode);
    std::string GetNameText(const int& index) const;
    int GetRecord(const int& index, CQorListWall& out) const;  // 0, -1
    int FindName(std::string_view name) const;
    bool GetSizeAt10(const int& index, double& size) const;
    bool GetSizeAt12(const int& index, double& size) const;
    bool GetSizes(const int& index, double& a, double& b) const;
};

// Isolated footings (file 207).
class CQorListKisoDMgr : public TQorFile<CQorListKisoD> {
public:
    bool GetName(const int& index, std::string& name) const;
    int FindName(std::string_view name) const;
    int GetRecord(const int& index, CQorListKisoD& out) const;  // 0, -1
    int GetSize(const int& index, double sizes[3]) const;       // 0, 1
    int GetSizeRaw(const int& index, std::int32_t sizes[3]) const;  // 0, -1
    // The groups in the order 96, 112, 144, 128: 0, -1.
    int GetBarSets(const int& index, std::int16_t shorts[4], std::int32_t ints[8]) const;
    int GetPileCount(const int& index) const;  // -1
    void GetTextAt224(const int& index, std::string& text) const;
    // Up to nine pile positions about the footing centre, in the unit of the
    // pitch; the points are zero-filled first. Returns how many were laid
    // out (0 for a bad index).
    int GetPileLayout(const int& index, ZxPoint2d points[9]) const;
};

// Foundation columns (file 200).
class CQorListKisoCMgr : public TQorFile<CQorListKisoC> {
public:
    bool GetName(const int& index, std::string& name) const;
    int FindName(std::string_view name) const;
    int GetRecord(const int& index, CQorListKisoC& out) const;  // 0, -1
    int GetSize(const int& index, double sizes[2]) const;       // 0, -1
};

// Foundation beams (file 201) and strip footings (file 210): the list
// interface gives one part in section slot 2, its two sizes at 16 + 4 part.
class CQorListKisoGBase : public TQorFile<CQorListKisoG>, public IQorListBeamMgr {
public:
    CQorListKisoGBase();
    bool GetListKey(const int& index, std::int16_t& kind, std::string& from, std::string& to,
                    std::string& name) const override;
    int FindListIndex(const std::int16_t& kind, std::string_view name, const CQorComSpec* comspec,
                      const CKestrinKaiMgr* storeys, const int& storey) const override;
    bool GetSectionSlots(const int& index, int& count, int positions[3]) const override;
    int GetSectionRaw(const int& index, const int& part, std::int16_t& code, std::int16_t sizes[4]) const override;
    int GetSection(const int& index, const int& part, std::int16_t& code, double sizes[4]) const override;

    bool GetName(const int& index, std::string& name) const;
    int FindName(std::string_view name) const;
    // A copy with the packed bar counts unpacked (the entry is unchanged):
    // 0, or 1 for a bad index.
    int GetRecord(const int& index, CQorListKisoG& out) const;
    int GetSizeAt192(const int& index, double& size) const;  // 0, 1
    int GetSizeAt194(const int& index, double& size) const;
    int GetSizeAt196(const int& index, double& size) const;
    int GetSizes192(const int& index, double& a, double& b) const;
    int GetSizes198(const int& index, double& a, double& b) const;

    CQorListChoices m_BarKinds, m_Empty[4], m_Tiers;
};

class CQorListKisoGMgr : public CQorListKisoGBase {};
class CQorListKisoNMgr : public CQorListKisoGBase {};

// Piles (file 211).
class CQorListKisoPMgr : public TQorFile<CQorListKisoP> {
public:
    int FindName(std::string_view name) const;
    // The diameter in mm of the named pile: 0, or -1 and 0.0 when none.
    int GetSizeByName(std::string_view name, double& size) const;
};
