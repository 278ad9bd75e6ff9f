#include "kestrin/records/QorFileName.h"

#include "platform/cp932.h"
#include "platform/path.h"

namespace {

// File numbers whose names take the K variant.
bool takes_k_variant(int fileNo)
{
    return fileNo == 12 || fileNo == 56 || fileNo == 58 || fileNo == 68 || fileNo == 124;
}

// The name without its extension (the last '.' of the base name and what follows).
std::string_view stem_of(std::string_view name, std::string& ext_out)
{
    ext_out = qor::path::extension(name);
    return name.substr(0, name.size() - ext_out.size());
}

bool starts_with_sep(std::string_view s) { return !s.empty() && (s[0] == '/' || s[0] == '\\'); }

}  // namespace

std::string CQorFileName::GetFileName(int fileNo, const char* ext) const
{
    const T_fil_name* rec = RecordAt(fileNo);
    if (rec == nullptr) return std::string();
    std::string name(rec->name());
    if (m_bKVariant != 0 && takes_k_variant(fileNo)) {
        std::string old_ext;
        std::string_view stem = stem_of(name, old_ext);
        name = std::string(stem) + "K" + old_ext;
    }
    if (fileNo == 183 && name.empty()) name = "kj_InpDatPnt.adj";
    if (ext != nullptr) {
        std::string old_ext;
        std::string stem(stem_of(name, old_ext));
        std::string_view e(ext);
        if (!e.empty() && e[0] != '.') stem += '.';
        name = stem + std::string(e);
    }
    return name;
}

std::string CQorFileName::GetFilePath(std::string_view folder, int fileNo, const char* ext) const
{
    std::string name = GetFileName(fileNo, ext);
    if (folder.empty()) return qor::path::normalize(name);
    std::string_view n(name);
    if (starts_with_sep(n)) n.remove_prefix(1);
    return qor::path::join(folder, n);
}

std::string CQorFileName::GetAdjFilePath(std::string_view folder, int fileNo) const
{
    return GetFilePath(folder, fileNo, ".adj");
}

int CQorFileName::LoadFrom(std::string_view folder, std::string_view fileName)
{
    std::string keep = m_strPath;
    int ret = Read(qor::path::join(folder, fileName), -1, true);
    m_strPath = keep;
    return ret;
}

int CQorFileName::SaveTo(std::string_view folder, std::string_view fileName)
{
    std::string keep = m_strPath;
    int ret = Write(qor::path::join(folder, fileName), -1, -1, -1);
    m_strPath = keep;
    return ret;
}

std::string CQorBuhPzmark::GetMarkText(int mode, int index) const
{
    const T_buh_pzmark* rec = RecordAt(index);
    if (rec == nullptr) return std::string();
    std::string mark = qor::cp932::from_field(rec->mark, sizeof rec->mark);
    std::string pos = qor::cp932::from_field(rec->mark2, sizeof rec->mark2);
    switch (mode) {
    case 0:
        return pos.empty() ? mark : pos;
    case 1:
        return mark;
    case 2:
        return pos;
    default:
        return std::string();
    }
}

bool CQorBuhPzmark::GetMark(int index, int mode, std::string& text, int& quantity) const
{
    const T_buh_pzmark* rec = RecordAt(index);
    if (rec == nullptr) return false;
    text = GetMarkText(mode, index);
    quantity = rec->count;
    return true;
}
