// The messages of the structure adjustment from "QorAdjustErrMessage.ini":
// for every message number a message text, a remedy text and a level.
//
// [Common] SecCnt and KeyCnt; message n lies in section "Msg_%04d" (n / KeyCnt)
// under the keys "Key_%02d_%03d_Msg", "_Deal" and "_Level" formatted with
// k = n % KeyCnt and n. Levels: "ERROR_E0", "ERROR_E1", "WARNING_W1",
// "WARNING_W2" (any case) give their error-list codes, anything else W0.
#pragma once

#include "mox/CMoxProfileIni.h"

#include <string>
#include <string_view>
#include <vector>

// One message.
class CQorErrMsgIniRec {
public:
    virtual ~CQorErrMsgIniRec() = default;

    std::string m_strMsg;
    std::string m_strDeal;
    int m_nLevel = 0;
};

class CQorAdjustErrMessageIni : public CMoxProfileIni {
public:
    // The most messages (SecCnt x KeyCnt) a file may declare.
    static constexpr long long kMaxMessages = 100000;

    // 0; 1 [Common] missing (also for a missing file); 2 SecCnt or KeyCnt
    // missing, negative, or declaring more than kMaxMessages; 3 a section
    // "Msg_%04d" missing (the sections before it stay loaded).
    int Load(std::string_view folder, std::string_view fileName);
    // The remedy text / level of message n; "" / 0 and false outside the list.
    bool GetDeal(int n, std::string& deal) const;
    bool GetLevel(int n, int& level) const;

    // The error-list code of a level text.
    static int LevelCode(std::string_view text);

    int m_nSecCnt = 0;
    int m_nKeyCnt = 0;
    std::vector<CQorErrMsgIniRec> m_messages;
};
