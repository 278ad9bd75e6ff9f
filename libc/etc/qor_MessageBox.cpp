// qor_MessageBox: a message box for the batch library.
//
// The batch library runs without a window: the box is printed to the log and
// answered with its default button. In unattended runs (QOR_AUTO_MODE
// non-zero) it is logged and answered with OK.
#include "libc/etc/qor_etc.h"

#include "libc/db/qor_db.h"
#include "platform/env.h"

namespace {
// The answer of the box's default button.
int default_answer(int style)
{
    static const int buttons[][3] = {
        {IDOK, IDOK, IDOK},                // MB_OK
        {IDOK, IDCANCEL, IDCANCEL},        // MB_OKCANCEL
        {IDABORT, IDRETRY, IDIGNORE},      // MB_ABORTRETRYIGNORE
        {IDYES, IDNO, IDCANCEL},           // MB_YESNOCANCEL
        {IDYES, IDNO, IDNO},               // MB_YESNO
        {IDRETRY, IDCANCEL, IDCANCEL},     // MB_RETRYCANCEL
        {IDCANCEL, IDTRYAGAIN, IDCONTINUE} // MB_CANCELTRYCONTINUE
    };
    const int type = style & 0xF;
    if (type > MB_CANCELTRYCONTINUE) return IDOK;
    const int def = (style & 0xF00) == MB_DEFBUTTON2 ? 1 : (style & 0xF00) == MB_DEFBUTTON3 ? 2 : 0;
    return buttons[type][def];
}
}  // namespace

// Returns the button answered: IDOK in unattended runs, else the default button.
int qor_MessageBox(void* /*owner*/, const char* text, const char* caption, int style)
{
    const char* t = text ? text : "";
    const char* c = caption ? caption : "";
    qor_printf(1, __FILE__, __LINE__, "ﾒｯｾｰｼﾞﾎﾞｯｸｽ szText[%s] szCaption[%s] nType(%d)\n", t, c, style);
    if (qor::env::get_int("QOR_AUTO_MODE") != 0) return IDOK;
    return default_answer(style);
}
