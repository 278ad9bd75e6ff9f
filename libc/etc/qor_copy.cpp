// qor_copy: copies a file and reports a failure in the log.
#include "libc/etc/qor_etc.h"

#include "libc/db/qor_db.h"
#include "platform/file.h"

// Copies `source` onto `target`, replacing it. Returns 0, or the error code.
int qor_copy(const char* source, const char* target)
{
    const int err = qor::file::copy(source ? source : "", target ? target : "");
    if (err != 0) {
        qor_printf(1, __FILE__, __LINE__, "ファイル[%s]から[%s]へのコピーに失敗しました [ｿｰｽ:%s] [ｴﾗｰ:%d]\n",
                   source ? source : "", target ? target : "", __FILE__, err);
    }
    return err;
}
