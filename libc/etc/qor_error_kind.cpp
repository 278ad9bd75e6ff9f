// qor_error_kind: the reserved codes of the error lists and their tags.
#include "libc/etc/qor_etc.h"

// Returns 1 for the error codes, 2 for the warning codes and 0 for any other
// code; `tag` receives the reserved tag, or "[<code>]" for a plain code.
int qor_error_kind(int code, std::string& tag)
{
    switch (code) {
    case QOR_ERR_E0: tag = "[Ｅ０**]"; return 1;
    case QOR_ERR_E1: tag = "[Ｅ１**]"; return 1;
    case QOR_ERR_W0: tag = "[Ｗ０**]"; return 2;
    case QOR_ERR_W1: tag = "[Ｗ１**]"; return 2;
    case QOR_ERR_W2: tag = "[Ｗ２**]"; return 2;
    default: tag = "[" + std::to_string(code) + "]"; return 0;
    }
}
