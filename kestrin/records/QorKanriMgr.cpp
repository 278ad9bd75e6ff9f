#include "kestrin/records/QorKanriMgr.h"

#include "platform/path.h"

int CKestrinKanriMgr::Read(int kind, std::string_view path)
{
    if (kind != 2) return -1;
    m_Input.Clear();
    if (!qor::path::is_file(path)) return 1;
    return m_Input.Read(path, -1, true);
}

int CKestrinKanriMgr::GetCount(int kind, int member) const
{
    const T_fil_kanriL* e = kind == 1 ? m_Input.RecordAt(member) : nullptr;
    if (e == nullptr || e->yuk < 0) return -1;
    return e->yuk;
}
