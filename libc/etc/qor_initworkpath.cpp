// qor_initworkpath: the job folder of the file layer, from QOR_WKINP.
#include "libc/etc/qor_etc.h"

#include "libc/db/qor_db.h"
#include "platform/env.h"
#include "platform/path.h"
#include "platform/reset.h"

std::string qor_wkinp_path;
int QOR_GCOLM = 0;
int QOR_GCOLM_SAUTO = 0;

namespace {
const bool g_registered = qor::register_reset([] {
    qor_wkinp_path.clear();
    QOR_GCOLM = 0;
    QOR_GCOLM_SAUTO = 0;
});
}  // namespace

// Sets qor_wkinp_path from QOR_WKINP (empty when it is not set; a separator is
// added when the value lacks one) and reads QOR_GCOLM and QOR_GCOLM_SAUTO as
// decimal integers when they are set.
void qor_initworkpath()
{
    qor_wkinp_path = qor::path::with_sep(qor::env::get_or_empty("QOR_WKINP"));
    qor_db_prepare_crash_lines();  // the SEGV line names the job folder
    if (qor::env::is_set("QOR_GCOLM")) QOR_GCOLM = qor::env::get_int("QOR_GCOLM");
    if (qor::env::is_set("QOR_GCOLM_SAUTO")) QOR_GCOLM_SAUTO = qor::env::get_int("QOR_GCOLM_SAUTO");
}
