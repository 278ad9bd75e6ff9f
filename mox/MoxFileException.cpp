#include "mox/MoxFileException.h"

int MoxFileExceptionText(const CFileException& e, std::string& text)
{
    static const char* const kTexts[] = {
        "エラーなし",
        "未定義エラー",
        "ファイル未定義",
        "不正パス",
        "オープン ファイル数超過",
        "ファイル アクセス禁止",
        "不正ファイル ハンドル使用",
        "作業中のカレント ディレクトリの削除不可",
        "ディレクトリ フル",
        "ファイル ポインタ設定エラー",
        "ハードウェア エラー",
        "SHARE.EXE 未ロードまたは共有領域ロック済み",
        "ロック済み領域のロック要求",
        "ディスク フル",
        "ファイルの終わりに到達",
    };
    constexpr int kCount = static_cast<int>(sizeof kTexts / sizeof kTexts[0]);
    if (e.m_cause < 0 || e.m_cause >= kCount) {
        text = "定義外ｺｰﾄﾞ";
        return 1;
    }
    text = kTexts[e.m_cause];
    return e.m_cause;
}
