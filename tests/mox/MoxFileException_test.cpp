#include "mox/MoxFileException.h"

#include "tests/support/test_support.h"

using qortest::Sjis;

TEST(MoxFileException, CauseNumbersAndTexts)
{
    const struct {
        int cause;
        int code;
        const char* text;
    } cases[] = {
        {CFileException::none, 0, "エラーなし"},
        {CFileException::genericException, 1, "未定義エラー"},
        {CFileException::accessDenied, 5, "ファイル アクセス禁止"},
        {CFileException::diskFull, 13, "ディスク フル"},
        {CFileException::endOfFile, 14, "ファイルの終わりに到達"},
        {20, 1, "定義外ｺｰﾄﾞ"},
        {-1, 1, "定義外ｺｰﾄﾞ"},
    };
    for (const auto& c : cases) {
        std::string text;
        EXPECT_EQ(MoxFileExceptionText(CFileException(c.cause), text), c.code) << c.cause;
        EXPECT_EQ(Sjis(text), Sjis(c.text)) << c.cause;
    }
}
