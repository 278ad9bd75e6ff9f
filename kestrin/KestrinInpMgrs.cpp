#include "kestrin/KestrinInpMgrs.h"

namespace {

const KestrinKindInfo kKinds[] = {
    {0, "通り入力", 152, -1, -1},
    {1, "階入力", 151, -1, -1},
    {2, "節点移動入力", 160, -1, -1},
    {3, "線上移動入力", 122, -1, -1},
    {4, "屋根面入力", 121, -1, -1},
    {10, "柱配置入力", 153, 112, 106},
    {11, "梁配置入力", 154, 114, 107},
    {12, "床ﾌﾞﾚｰｽ配置入力", 156, 142, 105},
    {13, "壁ﾌﾞﾚｰｽ配置入力", 157, 123, 105},
    {14, "母屋配置入力", 172, -1, 103},
    {15, "胴縁配置入力", 171, -1, 103},
    {16, "床配置入力", 155, -1, -1},
    {17, "注記配置入力", 169, -1, -1},
    {18, "工区配置入力", 145, -1, -1},
    {19, "母屋面入力", 162, -1, 100},
    {20, "壁面入力", 161, -1, 100},
    {21, "母屋面開口入力", 164, -1, -1},
    {22, "壁面開口入力", 163, -1, -1},
    {23, "入力仕口", 159, -1, -1},
    {24, "母屋ﾈｺ配置入力", 174, -1, 102},
    {25, "胴縁ﾈｺ配置入力", 173, -1, 102},
    {30, "補足材配置入力", 147, -1, 101},
    {31, "金物配置入力", 177, -1, 101},
    {32, "ﾀﾞｲﾔ端点入力", 143, -1, -1},
    {34, "入力ｶﾞｾｯﾄ配置", 203, -1, -1},
    {35, "入力ｶﾞｾｯﾄ座標", 204, -1, -1},
    {36, "腰壁配置入力", 208, -1, 100},
    {37, "増打配置入力", 214, -1, -1},
    {38, "参照モデル配置入力", 228, -1, -1},
    {99, "補助線入力", 148, -1, -1},
};

const char* NameOf(int kind)
{
    const KestrinKindInfo* k = KestrinKindTable(kind);
    return k ? k->name : "";
}

}  // namespace

const KestrinKindInfo* KestrinKindTable(int kind)
{
    for (const KestrinKindInfo& k : kKinds) {
        if (k.kind == kind) return &k;
    }
    return nullptr;
}

int KestrinKindFileNumber(int kind, int which)
{
    const KestrinKindInfo* k = KestrinKindTable(kind);
    if (k == nullptr) return -1;
    switch (which) {
    case 0:
        return k->fileNoAlt;
    case 1:
        return k->subFileNoAlt;
    case 2:
        return k->fileNoAlt - 100;
    case 3:
        return k->subFileNoAlt < 0 ? -1 : k->subFileNoAlt - 100;
    case 4:
        return k->extTag;
    default:
        return -1;
    }
}

CKestrinTouriMgr::CKestrinTouriMgr()
{
    m_nKind = 0;
    m_strName = NameOf(0);
    CKestrinTouriMgr::RemoveAll();
}

CKestrinKaiMgr::CKestrinKaiMgr()
{
    m_nKind = 1;
    m_strName = NameOf(1);
}

CKestrinSettenMgr::CKestrinSettenMgr()
{
    m_nKind = 2;
    m_strName = NameOf(2);
}

CKestrinLineMgr::CKestrinLineMgr()
{
    m_nKind = 3;
    m_strName = NameOf(3);
}

CKestrinYmenMgr::CKestrinYmenMgr()
{
    m_nKind = 4;
    m_strName = NameOf(4);
}

CKestrinColmMgr::CKestrinColmMgr()
{
    m_nKind = 10;
    m_strName = NameOf(10);
}

CKestrinBeamMgr::CKestrinBeamMgr()
{
    m_nKind = 11;
    m_strName = NameOf(11);
}

CKestrinFloorMgr::CKestrinFloorMgr()
{
    m_nKind = 16;
    m_strName = NameOf(16);
}

CKestrinTyukiMgr::CKestrinTyukiMgr()
{
    m_nKind = 17;
    m_strName = NameOf(17);
}

CKestrinKokuMgr::CKestrinKokuMgr()
{
    m_nKind = 18;
    m_strName = NameOf(18);
}

CKestrinShiguMgr::CKestrinShiguMgr()
{
    m_nKind = 23;
    m_strName = NameOf(23);
}

CKestrinHosokuMgr::CKestrinHosokuMgr()
{
    m_nKind = 30;
    m_strName = NameOf(30);
}

CKestrinKanaMgr::CKestrinKanaMgr()
{
    m_nKind = 31;
    m_strName = NameOf(31);
}

CKestrinDiaZahMgr::CKestrinDiaZahMgr()
{
    m_nKind = 32;
    m_strName = NameOf(32);
}

CKestrinGusplhMgr::CKestrinGusplhMgr()
{
    m_nKind = 34;
    m_strName = NameOf(34);
}

CKestrinGuszahMgr::CKestrinGuszahMgr()
{
    m_nKind = 35;
    m_strName = NameOf(35);
}

CKestrinWallMgr::CKestrinWallMgr()
{
    m_nKind = 36;
    m_strName = NameOf(36);
}

CKestrinKisoMasiMgr::CKestrinKisoMasiMgr()
{
    m_nKind = 37;
    m_strName = NameOf(37);
}

CKestrinRefModelMgr::CKestrinRefModelMgr()
{
    m_nKind = 38;
    m_strName = NameOf(38);
}

CKestrinHojyoLineMgr::CKestrinHojyoLineMgr()
{
    m_nKind = 99;
    m_strName = NameOf(99);
}

CKestrinBraceMgr::CKestrinBraceMgr(int kind)
{
    m_nKind = kind;
    m_strName = (kind == 12 || kind == 13) ? NameOf(kind) : "";
}

CKestrinMoyadoMgr::CKestrinMoyadoMgr(int kind)
{
    m_nKind = kind;
    m_strName = (kind == 14 || kind == 15) ? NameOf(kind) : "";
}

CKestrinHMmenMgr::CKestrinHMmenMgr(int kind)
{
    m_nKind = kind;
    m_strName = (kind == 19 || kind == 20) ? NameOf(kind) : "";
}

CKestrinHMkaikoMgr::CKestrinHMkaikoMgr(int kind)
{
    m_nKind = kind;
    m_strName = (kind == 22 || kind == 21) ? NameOf(kind) : "";
}

CKestrinDMnekoMgr::CKestrinDMnekoMgr(int kind)
{
    m_nKind = kind;
    m_strName = (kind == 25 || kind == 24) ? NameOf(kind) : "";
}

IMPLEMENT_DYNCREATE(CKestrinTouriMgr, TQorInpDataMgr<CKestrinTouri>)
IMPLEMENT_DYNCREATE(CKestrinKaiMgr, TQorInpDataMgr<CKestrinKai>)
IMPLEMENT_DYNCREATE(CKestrinSettenMgr, TQorInpDataMgr<CKestrinSetten>)
IMPLEMENT_DYNCREATE(CKestrinLineMgr, TQorInpDataMgr<CKestrinLine>)
IMPLEMENT_DYNCREATE(CKestrinYmenMgr, TQorInpDataMgr<CKestrinYmen>)
IMPLEMENT_DYNCREATE(CKestrinColmMgr, TQorInpDataMgr<CKestrinColm>)
IMPLEMENT_DYNCREATE(CKestrinBeamMgr, TQorInpDataMgr<CKestrinBeam>)
IMPLEMENT_DYNCREATE(CKestrinFloorMgr, TQorInpDataMgr<CKestrinFloor>)
IMPLEMENT_DYNCREATE(CKestrinTyukiMgr, TQorInpDataMgr<CKestrinTyuki>)
IMPLEMENT_DYNCREATE(CKestrinKokuMgr, TQorInpDataMgr<CKestrinKoku>)
IMPLEMENT_DYNCREATE(CKestrinShiguMgr, TQorInpDataMgr<CKestrinShigu>)
IMPLEMENT_DYNCREATE(CKestrinHosokuMgr, TQorInpDataMgr<CKestrinHosoku>)
IMPLEMENT_DYNCREATE(CKestrinKanaMgr, TQorInpDataMgr<CKestrinKana>)
IMPLEMENT_DYNCREATE(CKestrinDiaZahMgr, TQorInpDataMgr<CKestrinDiaZah>)
IMPLEMENT_DYNCREATE(CKestrinGusplhMgr, TQorInpDataMgr<CKestrinGusplh>)
IMPLEMENT_DYNCREATE(CKestrinGuszahMgr, TQorInpDataMgr<CKestrinGuszah>)
IMPLEMENT_DYNCREATE(CKestrinWallMgr, TQorInpDataMgr<CKestrinWall>)
IMPLEMENT_DYNCREATE(CKestrinKisoMasiMgr, TQorInpDataMgr<CKestrinKisoMasi>)
IMPLEMENT_DYNCREATE(CKestrinRefModelMgr, TQorInpDataMgr<CKestrinRefModel>)
IMPLEMENT_DYNCREATE(CKestrinHojyoLineMgr, TQorInpDataMgr<CKestrinHojyoLine>)
IMPLEMENT_DYNAMIC(CKestrinBraceMgr, TQorInpDataMgr<CKestrinBrace>)
IMPLEMENT_DYNAMIC(CKestrinMoyadoMgr, TQorInpDataMgr<CKestrinMoyado>)
IMPLEMENT_DYNAMIC(CKestrinHMmenMgr, TQorInpDataMgr<CKestrinHMmen>)
IMPLEMENT_DYNAMIC(CKestrinHMkaikoMgr, TQorInpDataMgr<CKestrinHMkaiko>)
IMPLEMENT_DYNAMIC(CKestrinDMnekoMgr, TQorInpDataMgr<CKestrinDMneko>)
