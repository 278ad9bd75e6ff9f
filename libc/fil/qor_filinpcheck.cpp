// qor_filinpcheck: whether an input array has reached the limit of its
// management entry.
#include "libc/fil/qor_fil.h"

#include "libc/db/qor_db.h"

#include <cstdint>
#include <cstdlib>

namespace {

// The file kind named in the log, by management index; null where none.
const char* kind_name(long mno)
{
    switch (mno) {
    case 0: return "工事仕様\n";
    case 1: return "節\n";
    case 2: return "基本通りX\n";
    case 3: return "基本通りY\n";
    case 4: return "基本通りZ\n";
    case 5: return "サブ通りX\n";
    case 6: return "サブ通りY\n";
    case 7: return "サブ通りZ\n";
    case 8: return "斜め通り\n";
    case 9: return "交点ワーク\n";
    case 10: return "節点\n";
    case 11: return "柱配置\n";
    case 12: return "柱付加\n";
    case 13: return "大梁配置\n";
    case 14: return "梁付加\n";
    case 15: return "床ブレース配置\n";
    case 17: return "仕口配置\n";
    case 18: return "金物用交差部材\n";
    case 19: return "母屋胴縁用交差部材\n";
    case 21: return "屋根面\n";
    case 22: return "線上移動入力\n";
    case 24: return "共通仕様\n";
    case 25: return "柱リスト\n";
    case 26: return "柱脚\n";
    case 27: return "梁リスト\n";
    case 28: return "継手リスト\n";
    case 29: return "ブレースリスト\n";
    case 31: return "床リスト\n";
    case 32: return "工区リスト\n";
    case 33: return "工区展開リスト\n";
    case 34: return "ネコ配置\n";
    case 35: return "母屋配置\n";
    case 36: return "胴縁配置\n";
    case 37: return "ｽﾘｰﾌﾞ位置\n";
    case 38: return "リストSRC\n";
    case 39: return "脚SRC\n";
    case 40: return "手リストSRC\n";
    case 41: return "ﾀﾞｲﾔ詳細\n";
    case 42: return "床ブレース付加\n";
    case 44: return "塗装／耐火仕様入力\n";
    case 46: return "鋼材別使用規格\n";
    case 47: return "補足材入力ファイル\n";
    case 48: return "補助線ファイル\n";
    case 49: return "補足材リストファイル\n";
    case 50: return "領域ファイル\n";
    case 52: return "通り入力ファイル\n";
    case 54: return "梁配置入力ファイル\n";
    case 56: return "床ﾌﾞﾚｰｽ配置入力ﾌｧｲﾙ\n";
    case 57: return "壁ﾌﾞﾚｰｽ配置入力ﾌｧｲﾙ\n";
    case 58: return "補足材ファイル\n";
    case 59: return "仕口入力ファイル\n";
    case 60: return "節点入力ファイル\n";
    case 61: return "壁面ファイル\n";
    case 62: return "母屋面ファイル\n";
    case 63: return "壁面開口ファイル\n";
    case 64: return "母屋面開口ファイル\n";
    case 65: return "溶接適用基準ﾌｧｲﾙ\n";
    case 66: return "溶接開先基準ﾌｧｲﾙ\n";
    case 67: return "溶接適用基準ﾌｧｲﾙ\n";
    case 69: return "注記入力ファイル\n";
    case 70: return "入力作図DEFファイル\n";
    case 71: return "胴縁配置入力ファイル\n";
    case 72: return "母屋配置入力ファイル\n";
    case 73: return "胴縁ネコ配置入力ファイル\n";
    case 74: return "母屋ネコ配置入力ファイル\n";
    case 75: return "半自動梁ガセットファイル\n";
    case 77: return "金物配置入力ファイル";
    case 80: return "ﾚｲｱｳﾄ管理伏図\n";
    case 81: return "ﾚｲｱｳﾄ管理軸組み\n";
    case 84: return "工事会社ファイル\n";
    case 86: return "Viewer透視図入力ﾌｧｲﾙ\n";
    case 88: return "軸組入力自動作成階用\n";
    case 90: return "データ整備エラーファイル\n";
    default: return nullptr;
    }
}

}  // namespace

int qor_filinpcheck(int mno)
{
    const bool silent = mno < 0;
    const long index = std::labs(static_cast<long>(mno));
    if (static_cast<std::size_t>(index) >= inp_kanri.size()) {
        // No entry to compare: adding records is not safe.
        if (!silent) qor_printf(1, __FILE__, __LINE__, "qor_filinpcheck [%ld] inp_kanri has no such entry\n", index);
        return 1;
    }
    const T_fil_kanriL& e = inp_kanri[static_cast<std::size_t>(index)];
    if (e.yuk < e.limit) return 0;
    if (silent) return 1;
    qor_printf(1, __FILE__, __LINE__, "[%d]登録数がLIMIT(%d)を越えます\n", static_cast<int>(index), e.limit);
    if (const char* name = kind_name(index)) qor_printf(1, __FILE__, __LINE__, "%s", name);
    return 1;
}
