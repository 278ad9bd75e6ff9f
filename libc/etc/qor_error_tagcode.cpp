// qor_error_tagcode: the reserved code of an error-list tag.
#include "libc/etc/qor_etc.h"

#include <string_view>

// Returns the reserved code whose tag equals `tag` exactly, else -1.
int qor_error_tagcode(const char* tag)
{
    if (!tag) return -1;
    for (int code = QOR_ERR_E0; code >= QOR_ERR_W2; --code) {
        std::string t;
        qor_error_kind(code, t);
        if (std::string_view(tag) == t) return code;
    }
    return -1;
}
