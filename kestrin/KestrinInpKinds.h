// The kind classes of the input records: one class per input kind, each over
// one instance of TMoxInpDataRec. They give the records their MFC class name
// (dynamic creation), their dump and the overrides the kind needs of the
// template: the grid-line, storey and auxiliary-line deletion tests, and the
// 1600-byte adjust block of columns, beams and braces that their adjust-data
// files carry.
#pragma once

#include "geometry/zx_types.h"
#include "kestrin/TMoxInpDataRec.h"
#include "mox/MoxGeLoop2d.h"
#include "mox/MoxGePoint.h"

#include "inc/records/T_kj_inpDMneko.h"
#include "inc/records/T_kj_inpDiaZah.h"
#include "inc/records/T_kj_inpGusplh.h"
#include "inc/records/T_kj_inpGusplzah.h"
#include "inc/records/T_kj_inpHMkaiko.h"
#include "inc/records/T_kj_inpHMmen.h"
#include "inc/records/T_kj_inpHosoku.h"
#include "inc/records/T_kj_inpKana.h"
#include "inc/records/T_kj_inpKisoMasi.h"
#include "inc/records/T_kj_inpRefModel.h"
#include "inc/records/T_kj_inpYmen.h"
#include "inc/records/T_kj_inpbrace.h"
#include "inc/records/T_kj_inpex.h"
#include "inc/records/T_kj_inphari.h"
#include "inc/records/T_kj_inphashira.h"
#include "inc/records/T_kj_inphojyoL.h"
#include "inc/records/T_kj_inpkai.h"
#include "inc/records/T_kj_inpkoku.h"
#include "inc/records/T_kj_inpline.h"
#include "inc/records/T_kj_inpmoyadoub.h"
#include "inc/records/T_kj_inpset.h"
#include "inc/records/T_kj_inpshigu.h"
#include "inc/records/T_kj_inptouri.h"
#include "inc/records/T_kj_inptyuki.h"
#include "inc/records/T_kj_inpwall.h"
#include "inc/records/T_kj_inpyuka.h"

#include <string>
#include <vector>

class CMoxLogOut;
class CQorListColmMgr;

namespace mox_inp {

// The attribute lines every kind's dump begins with (level 201, only while
// the log is open).
void LogOutAttributes(CMoxLogOut& log, int delRec, int inpNo);

// The 1600-byte adjust block through an archive: a loading archive reads it
// (1 when fewer bytes arrive), a storing one writes it; 0 otherwise.
int SerializeSubRecord(T_kj_inpex& sub, CArchive& ar);

}  // namespace mox_inp

// A grid line. Deleted also when the units digit of dflg is 1.
class CKestrinTouri : public TMoxInpDataRec<T_kj_inptouri> {
    DECLARE_DYNCREATE(CKestrinTouri)
public:
    QOR_INP_KIND_NAMES(CKestrinTouri)
    void LogOut(CMoxLogOut& log) override;
    bool GetDelRec() const override;

    int GetHouko() const { return m_Data.houko; }
    int GetNaname() const { return m_Data.naname; }
    int GetDflg() const { return m_Data.dflg; }
    bool IsKaibetsu() const { return m_Data.kflg == 1; }
    bool HasName() const;
    void GetLine2d(ZxPoint2d& start, ZxPoint2d& end) const;
    // The line's direction flag: the outer-side test. yashi '2' gives false,
    // '1' true; otherwise the first of the flag characters at 84, 86, 88 that
    // holds '1' selects the value at 100, 102 or 104, and 2 there gives true.
    bool IsOuterSideFlipped() const;
};

// A storey. Deleted also when the units digit of dflg is 1.
class CKestrinKai : public TMoxInpDataRec<T_kj_inpkai> {
    DECLARE_DYNCREATE(CKestrinKai)
public:
    QOR_INP_KIND_NAMES(CKestrinKai)
    void LogOut(CMoxLogOut& log) override;
    bool GetDelRec() const override;
};

// An auxiliary line: deleted exactly when its deleted character is '1'.
class CKestrinHojyoLine : public TMoxInpDataRec<T_kj_inphojyoL> {
    DECLARE_DYNCREATE(CKestrinHojyoLine)
public:
    QOR_INP_KIND_NAMES(CKestrinHojyoLine)
    void LogOut(CMoxLogOut& log) override;
    bool GetDelRec() const override;
};

// A column, with its 1600-byte adjust block.
class CKestrinColm : public TMoxInpDataRec<T_kj_inphashira> {
    DECLARE_DYNCREATE(CKestrinColm)
public:
    QOR_INP_KIND_NAMES(CKestrinColm)
    CKestrinColm();
    CKestrinColm(const CKestrinColm& src) = default;
    void LogOut(CMoxLogOut& log) override;
    int SerializeAdjustData(CArchive& ar) override { return mox_inp::SerializeSubRecord(m_AdjustData, ar); }
    void ClearAdjustData() override;

    // List queries through the column list of the column's document (null:
    // no list). While the column is off the list (colmkind not 0) its entry
    // does not apply: type 0, steel code -9999 (size given directly), stud
    // kind 0, empty base names. Without a list: -1, 0, empty.
    int GetListType(const CQorListColmMgr* list, const int& index) const;
    int GetListStudKind(const CQorListColmMgr* list, const int& index) const;
    int GetListSteelCode(const CQorListColmMgr* list, const int& index) const;
    void GetListBaseNames(const CQorListColmMgr* list, const int& index, std::string& baseName,
                          std::string& headName) const;
    bool IsOffList() const { return m_Data.colmkind != 0; }

    T_kj_inpex m_AdjustData;
};

// A floor or wall brace, with its 1600-byte adjust block.
class CKestrinBrace : public TMoxInpDataRec<T_kj_inpbrace> {
    DECLARE_DYNCREATE(CKestrinBrace)
public:
    QOR_INP_KIND_NAMES(CKestrinBrace)
    CKestrinBrace();
    CKestrinBrace(const CKestrinBrace& src) = default;
    void LogOut(CMoxLogOut& log) override;
    int SerializeAdjustData(CArchive& ar) override { return mox_inp::SerializeSubRecord(m_AdjustData, ar); }
    void ClearAdjustData() override;

    T_kj_inpex m_AdjustData;
};

// The section sizes from which a beam's end bands are made: a, the distance
// the band reaches along the beam on either side of its centre, and b, the
// section width. A beam reaches it through its related object.
class CKestrinBeamSection : public CObject {
    DECLARE_DYNAMIC(CKestrinBeamSection)
public:
    double m_dSizeA = 0.0;
    double m_dSizeB = 0.0;
};

// A beam, with its 1600-byte adjust block.
class CKestrinBeam : public TMoxInpDataRec<T_kj_inphari> {
    DECLARE_DYNCREATE(CKestrinBeam)
public:
    QOR_INP_KIND_NAMES(CKestrinBeam)
    CKestrinBeam();
    CKestrinBeam(const CKestrinBeam& src) = default;
    void LogOut(CMoxLogOut& log) override;
    int SerializeAdjustData(CArchive& ar) override { return mox_inp::SerializeSubRecord(m_AdjustData, ar); }
    void ClearAdjustData() override;

    int GetGasyo() const { return m_Data.gasyo; }
    int GetSetgo() const { return m_Data.setgo; }
    // The band of half-width b / 2 + a about the segment from the centre moved
    // by a along u to the centre moved by a against u, both ends cut across u
    // (CMoxGeLoop2d::SetBand). False (loop emptied) without a section object,
    // or when the band's axis is 0.1 or shorter or u is zero.
    bool MakeEndBand(const ZxPoint2d& centre, const CMoxGeVector2d& u, CMoxGeLoop2d& loop) const;
    // The bands at the beam's selected end points (see the .cpp); the number
    // of bands, 0 for a single band of a beam without setgo, or -1. Where p0
    // and p1 coincide no band is made.
    int MakeEndBands(const ZxPoint2d& p0, const ZxPoint2d& p1, const ZxPoint2d& p2, const ZxPoint2d& p3,
                     std::vector<CMoxGeLoop2d>& loops) const;

    T_kj_inpex m_AdjustData;
    CObject* m_pRelated = nullptr;  // the beam's section data object; not owned
};

// A line move.
class CKestrinLine : public TMoxInpDataRec<T_kj_inpline> {
    DECLARE_DYNCREATE(CKestrinLine)
public:
    QOR_INP_KIND_NAMES(CKestrinLine)
    void LogOut(CMoxLogOut& log) override;
};

// A joint.
class CKestrinShigu : public TMoxInpDataRec<T_kj_inpshigu> {
    DECLARE_DYNCREATE(CKestrinShigu)
public:
    QOR_INP_KIND_NAMES(CKestrinShigu)
    void LogOut(CMoxLogOut& log) override;
};

// A foundation thickening.
class CKestrinKisoMasi : public TMoxInpDataRec<T_kj_inpKisoMasi> {
    DECLARE_DYNCREATE(CKestrinKisoMasi)
public:
    QOR_INP_KIND_NAMES(CKestrinKisoMasi)
    void LogOut(CMoxLogOut& log) override;
};

// A purlin or wall face.
class CKestrinHMmen : public TMoxInpDataRec<T_kj_inpHMmen> {
    DECLARE_DYNCREATE(CKestrinHMmen)
public:
    QOR_INP_KIND_NAMES(CKestrinHMmen)
    void LogOut(CMoxLogOut& log) override;
};

// An opening of a purlin or wall face.
class CKestrinHMkaiko : public TMoxInpDataRec<T_kj_inpHMkaiko> {
    DECLARE_DYNCREATE(CKestrinHMkaiko)
public:
    QOR_INP_KIND_NAMES(CKestrinHMkaiko)
    void LogOut(CMoxLogOut& log) override;
};

// A floor.
class CKestrinFloor : public TMoxInpDataRec<T_kj_inpyuka> {
    DECLARE_DYNCREATE(CKestrinFloor)
public:
    QOR_INP_KIND_NAMES(CKestrinFloor)
    void LogOut(CMoxLogOut& log) override;
};

// A work zone.
class CKestrinKoku : public TMoxInpDataRec<T_kj_inpkoku> {
    DECLARE_DYNCREATE(CKestrinKoku)
public:
    QOR_INP_KIND_NAMES(CKestrinKoku)
    void LogOut(CMoxLogOut& log) override;
};

// A note.
class CKestrinTyuki : public TMoxInpDataRec<T_kj_inptyuki> {
    DECLARE_DYNCREATE(CKestrinTyuki)
public:
    QOR_INP_KIND_NAMES(CKestrinTyuki)
    void LogOut(CMoxLogOut& log) override;
};

// A supplementary member.
class CKestrinHosoku : public TMoxInpDataRec<T_kj_inpHosoku> {
    DECLARE_DYNCREATE(CKestrinHosoku)
public:
    QOR_INP_KIND_NAMES(CKestrinHosoku)
    void LogOut(CMoxLogOut& log) override;
};

// A low wall.
class CKestrinWall : public TMoxInpDataRec<T_kj_inpwall> {
    DECLARE_DYNCREATE(CKestrinWall)
public:
    QOR_INP_KIND_NAMES(CKestrinWall)
    void LogOut(CMoxLogOut& log) override;
};

// A diaphragm end point.
class CKestrinDiaZah : public TMoxInpDataRec<T_kj_inpDiaZah> {
    DECLARE_DYNCREATE(CKestrinDiaZah)
public:
    QOR_INP_KIND_NAMES(CKestrinDiaZah)
    void LogOut(CMoxLogOut& log) override;
};

// A roof face.
class CKestrinYmen : public TMoxInpDataRec<T_kj_inpYmen> {
    DECLARE_DYNCREATE(CKestrinYmen)
public:
    QOR_INP_KIND_NAMES(CKestrinYmen)
    void LogOut(CMoxLogOut& log) override;
};

// A node move.
class CKestrinSetten : public TMoxInpDataRec<T_kj_inpset> {
    DECLARE_DYNCREATE(CKestrinSetten)
public:
    QOR_INP_KIND_NAMES(CKestrinSetten)
    void LogOut(CMoxLogOut& log) override;
};

// A gusset placement.
class CKestrinGusplh : public TMoxInpDataRec<T_kj_inpGusplh> {
    DECLARE_DYNCREATE(CKestrinGusplh)
public:
    QOR_INP_KIND_NAMES(CKestrinGusplh)
    void LogOut(CMoxLogOut& log) override;
};

// A gusset coordinate.
class CKestrinGuszah : public TMoxInpDataRec<T_kj_inpGusplzah> {
    DECLARE_DYNCREATE(CKestrinGuszah)
public:
    QOR_INP_KIND_NAMES(CKestrinGuszah)
    void LogOut(CMoxLogOut& log) override;
};

// A reference model.
class CKestrinRefModel : public TMoxInpDataRec<T_kj_inpRefModel> {
    DECLARE_DYNCREATE(CKestrinRefModel)
public:
    QOR_INP_KIND_NAMES(CKestrinRefModel)
    void LogOut(CMoxLogOut& log) override;
};

// A purlin or girt.
class CKestrinMoyado : public TMoxInpDataRec<T_kj_inpmoyadoub> {
    DECLARE_DYNCREATE(CKestrinMoyado)
public:
    QOR_INP_KIND_NAMES(CKestrinMoyado)
    void LogOut(CMoxLogOut& log) override;
};

// A purlin or girt cleat.
class CKestrinDMneko : public TMoxInpDataRec<T_kj_inpDMneko> {
    DECLARE_DYNCREATE(CKestrinDMneko)
public:
    QOR_INP_KIND_NAMES(CKestrinDMneko)
    void LogOut(CMoxLogOut& log) override;
};

// A fitting.
class CKestrinKana : public TMoxInpDataRec<T_kj_inpKana> {
    DECLARE_DYNCREATE(CKestrinKana)
public:
    QOR_INP_KIND_NAMES(CKestrinKana)
    void LogOut(CMoxLogOut& log) override;
};
