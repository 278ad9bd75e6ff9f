// dad_GetErrMessage: the text and level of an adjustment error number from
// the adjustment message file.
#include "libc/etc/dad_error.h"

#include "libc/etc/qor_etc.h"
#include "platform/cp932.h"
#include "platform/ini.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
constexpr std::uint32_t kValueLen = 256;  // INI values are read into 256 bytes
constexpr std::size_t kTextLen = 256;     // the caller's text buffer

void put(char* text, const std::string& s)
{
    const std::string cut = qor::cp932::cut(s, kTextLen - 1);
    std::memcpy(text, cut.c_str(), cut.size() + 1);
}
}  // namespace

int dad_GetErrMessage(int n, char* text, int* level)
{
    int lv = QOR_ERR_W0;
    if (level) *level = lv;
    if (!text) return 1;
    const std::string path = qor_gethomepath("Ini/qorAdjustErrMessage.ini");
    char value[kValueLen];
    char line[kTextLen * 2];
    if (qor::ini::get_string("Common", "SecCnt", "", value, kValueLen, path) == 0) {
        std::snprintf(line, sizeof line, "%sの[Common]-[SecCnt]の取得に失敗しました。", path.c_str());
        put(text, line);
        return 1;
    }
    qor::ini::get_string("Common", "KeyCnt", "", value, kValueLen, path);
    const int k = std::atoi(value);
    if (k <= 0) {
        std::snprintf(line, sizeof line, "%sの[Common]-[KeyCnt]の取得に失敗しました。", path.c_str());
        put(text, line);
        return 1;
    }
    char section[32];
    char key[48];
    std::snprintf(section, sizeof section, "Msg_%04d", n / k);
    std::snprintf(key, sizeof key, "Key_%02d_%03d_Msg", n % k, n);
    if (qor::ini::get_string(section, key, "NotFind", value, kValueLen, path) == 0) {
        std::snprintf(line, sizeof line, "%sの[%s]-[%s]の取得に失敗しました。", path.c_str(), section, key);
        put(text, line);
        return 1;
    }
    std::snprintf(line, sizeof line, "%s [ENO:%d]", value, n);
    put(text, line);
    std::snprintf(key, sizeof key, "Key_%02d_%03d_Level", n % k, n);
    qor::ini::get_string(section, key, "", value, kValueLen, path);
    static const struct {
        const char* name;
        int code;
    } levels[] = {{"ERROR_E0", QOR_ERR_E0},
                  {"ERROR_E1", QOR_ERR_E1},
                  {"WARNING_W0", QOR_ERR_W0},
                  {"WARNING_W1", QOR_ERR_W1},
                  {"WARNING_W2", QOR_ERR_W2}};
    for (const auto& l : levels) {
        if (std::strcmp(value, l.name) == 0) lv = l.code;
    }
    if (level) *level = lv;
    return 0;
}
