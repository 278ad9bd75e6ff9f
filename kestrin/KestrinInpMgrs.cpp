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

}  // namespace

const KestrinKindInfo* KestrinKindTable(int kind)
{
    for (const KestrinKindInfo& k : kKinds) {
        if (k.kind == kind) return &k;
    }
    return nullptr;
}

const char* KestrinKindName(int kind)
{
    const KestrinKindInfo* k = KestrinKindTable(kind);
    return k ? k->name : "";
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
