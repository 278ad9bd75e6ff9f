#include "kestrin/settings/CQorAdjustErrMessageIni.h"

#include "libc/etc/qor_etc.h"
#include "mox/MoxFileUtil.h"
#include "platform/cp932.h"

#include <cstdio>

int CQorAdjustErrMessageIni::LevelCode(std::string_view text)
{
    namespace cp = qor::cp932;
    if (cp::equals_nocase(text, "ERROR_E0")) return QOR_ERR_E0;
    if (cp::equals_nocase(text, "ERROR_E1")) return QOR_ERR_E1;
    if (cp::equals_nocase(text, "WARNING_W1")) return QOR_ERR_W1;
    if (cp::equals_nocase(text, "WARNING_W2")) return QOR_ERR_W2;
    return QOR_ERR_W0;
}

int CQorAdjustErrMessageIni::Load(std::string_view folder, std::string_view fileName)
{
    m_messages.clear();
    m_nSecCnt = m_nKeyCnt = 0;
    SetFile(MoxPathAppend(folder, fileName));

    if (!ReadSection("Common")) return 1;
    int secCnt = 0, keyCnt = 0;
    bool hasSec = GetInt("SecCnt", secCnt);
    bool hasKey = GetInt("KeyCnt", keyCnt);
    if (!hasSec || !hasKey || secCnt < 0 || keyCnt < 0 ||
        static_cast<long long>(secCnt) * keyCnt > kMaxMessages) {
        return 2;
    }
    m_nSecCnt = secCnt;
    m_nKeyCnt = keyCnt;
    m_messages.resize(static_cast<std::size_t>(secCnt) * static_cast<std::size_t>(keyCnt));

    for (int s = 0; s < secCnt; ++s) {
        char section[32];
        std::snprintf(section, sizeof section, "Msg_%04d", s);
        if (!ReadSection(section)) return 3;
        for (int k = 0; k < keyCnt; ++k) {
            const int n = s * keyCnt + k;
            char key[64];
            CQorErrMsgIniRec& rec = m_messages[static_cast<std::size_t>(n)];
            std::snprintf(key, sizeof key, "Key_%02d_%03d_Msg", k, n);
            GetString(key, rec.m_strMsg);
            std::snprintf(key, sizeof key, "Key_%02d_%03d_Deal", k, n);
            GetString(key, rec.m_strDeal);
            std::snprintf(key, sizeof key, "Key_%02d_%03d_Level", k, n);
            std::string level;
            GetString(key, level);
            rec.m_nLevel = LevelCode(level);
        }
    }
    return 0;
}

bool CQorAdjustErrMessageIni::GetDeal(int n, std::string& deal) const
{
    if (n < 0 || static_cast<std::size_t>(n) >= m_messages.size()) {
        deal.clear();
        return false;
    }
    deal = m_messages[static_cast<std::size_t>(n)].m_strDeal;
    return true;
}

bool CQorAdjustErrMessageIni::GetLevel(int n, int& level) const
{
    if (n < 0 || static_cast<std::size_t>(n) >= m_messages.size()) {
        level = 0;
        return false;
    }
    level = m_messages[static_cast<std::size_t>(n)].m_nLevel;
    return true;
}
