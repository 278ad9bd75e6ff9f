#include "mox/MoxFileUtil.h"

#include "mox/MoxDebug.h"
#include "platform/cp932.h"
#include "platform/env.h"
#include "platform/file.h"
#include "platform/folder.h"
#include "platform/path.h"

#include <cerrno>


namespace {

namespace folder = qor::folder;

bool last_is_separator(std::string_view p)
{
    return !p.empty() && qor::path::ends_with_sep(p);
}

MoxFindData find_data(const std::string& full, const folder::Entry& e)
{
    MoxFindData d;
    d.dwFileAttributes = e.is_dir ? kMoxFileAttributeDirectory : 0;
    if (e.read_only) d.dwFileAttributes |= kMoxFileAttributeReadOnly;
    if (d.dwFileAttributes == 0) d.dwFileAttributes = kMoxFileAttributeNormal;
    d.ftLastWriteTime = e.mtime_ns;
    d.nFileSize = e.size;
    d.cFileName = full;
    return d;
}

std::string read_only_failure(const std::string& target)
{
    return "ﾌｧｲﾙ[" + target + "]の読み取り専用属性解除に失敗";
}

void list_into(const std::string& root, std::string_view pattern, std::vector<MoxFindData>& list, bool recurse,
               bool includeFolders, const std::vector<std::string>* exclusions)
{
    std::vector<folder::Entry> entries;
    if (folder::list(root, entries) != 0) return;
    for (const auto& e : entries) {
        if (MoxMatchAnyPattern(exclusions, e.name)) continue;
        const std::string full = root + e.name;
        if (e.is_dir) {
            if (includeFolders) list.push_back(find_data(full, e));
            if (recurse) list_into(full + "/", pattern, list, recurse, includeFolders, nullptr);
        } else if (folder::match_spec(e.name, pattern)) {
            list.push_back(find_data(full, e));
        }
    }
}

void copy_tree(const std::string& src, const std::string& dst, std::vector<MoxFindData>* copied, bool failIfExists)
{
    std::vector<folder::Entry> entries;
    if (folder::list(src, entries) != 0) return;
    for (const auto& e : entries) {
        const std::string s = src + "/" + e.name, d = dst + "/" + e.name;
        if (copied) copied->push_back(find_data(d, e));
        if (e.is_dir) {
            folder::make_all(d);
            copy_tree(s, d, copied, failIfExists);
        } else if (!folder::is_read_only(d)) {
            folder::copy_file(s, d, failIfExists);
        }
    }
}

// Empties the folder (read-only files stay); true when it could then be removed.
bool delete_tree(const std::string& dir)
{
    std::vector<folder::Entry> entries;
    folder::list(dir, entries);
    for (const auto& e : entries) {
        const std::string p = dir + "/" + e.name;
        if (e.is_dir) {
            delete_tree(p);
        } else if (!e.read_only) {
            qor::file::remove(p);
        }
    }
    return folder::remove_empty(dir) == 0;
}

}  // namespace

std::string MoxChangePathParts(std::string& path, const char* drive, const char* dir, const char* fname,
                               const char* ext)
{
    std::string_view p = path;
    std::string d, folder_part, name, extension;
    if (p.size() >= 2 && p[1] == ':' && static_cast<unsigned char>(p[0]) < 0x80) {
        d = std::string(p.substr(0, 2));
        p.remove_prefix(2);
    }
    std::size_t cut = std::string_view::npos;
    for (std::size_t s : {qor::cp932::rfind_char(p, '/'), qor::cp932::rfind_char(p, '\\')}) {
        if (s != std::string_view::npos && (cut == std::string_view::npos || s > cut)) cut = s;
    }
    if (cut != std::string_view::npos) {
        folder_part = std::string(p.substr(0, cut + 1));
        p.remove_prefix(cut + 1);
    }
    const std::size_t dot = qor::cp932::rfind_char(p, '.');
    if (dot != std::string_view::npos) {
        name = std::string(p.substr(0, dot));
        extension = std::string(p.substr(dot));
    } else {
        name = std::string(p);
    }
    if (drive) {
        d = drive;
        if (d.size() == 1) d += ':';
    }
    if (dir) folder_part = dir;
    if (fname) name = fname;
    if (ext) {
        extension = ext;
        if (!extension.empty() && extension[0] != '.') extension = "." + extension;
    }
    if (!folder_part.empty() && !last_is_separator(folder_part)) folder_part += '/';
    path = d + qor::path::normalize(folder_part) + name + extension;
    return path;
}

std::string MoxPathAppend(std::string_view folderText, std::string_view name)
{
    const bool rooted = !name.empty() && MoxIsPathSeparator(name[0]);
    const std::string base = MoxSetTailBackslash(folderText, rooted ? 0 : 1);
    return qor::path::normalize(base + std::string(name));
}

std::string MoxSetTailBackslash(std::string_view p, int flag)
{
    std::string out(p);
    if (out.empty()) return out;
    if (last_is_separator(out)) {
        if (flag == 0) out.pop_back();
    } else if (flag == 1) {
        out += '/';
    }
    return out;
}

bool MoxIsPathSeparator(char c)
{
    return c == '\\' || c == '/';
}

void MoxGetModulePath(std::string& out, bool full)
{
    out = folder::program_file();
    if (out.empty() || full) return;
    const std::size_t slash = qor::cp932::rfind_char(out, '/');
    out = slash == std::string::npos || slash == 0 ? std::string() : out.substr(0, slash + 1);
}

int MoxAccess(std::string_view path, int mode)
{
    return folder::access(path, mode) == 0 ? 0 : -1;
}

int MoxExpandEnvStrings(std::string& text)
{
    return qor::env::expand(text);
}

int MoxMakeDirectoryPath(std::string_view path)
{
    return folder::make_all(MoxSetTailBackslash(path, 1)) == 0 ? 1 : 0;
}

int MoxListFiles(std::string_view folderText, std::string_view pattern, std::vector<MoxFindData>& list, bool recurse,
                 bool includeFolders, const std::vector<std::string>* exclusions)
{
    list_into(qor::path::normalize(MoxSetTailBackslash(folderText, 1)), pattern, list, recurse, includeFolders,
              exclusions);
    return static_cast<int>(list.size());
}

int MoxMatchAnyPattern(const std::vector<std::string>* patterns, std::string_view name)
{
    if (!patterns) return 0;
    for (const auto& p : *patterns) {
        if (folder::match_spec(name, p)) return 1;
    }
    return 0;
}

int MoxFindFiles(std::string_view folderText, std::string_view pattern, std::vector<std::string>& out, int kind,
                 int form)
{
    out.clear();
    out.reserve(200);
    if (folderText.empty()) return 0;
    const std::string root = qor::path::normalize(MoxSetTailBackslash(folderText, 1));
    std::vector<folder::Entry> entries;
    if (folder::list(root, entries) != 0) return 0;
    bool matched = false;
    for (const auto& e : entries) {
        if (!folder::match_spec(e.name, pattern)) continue;
        matched = true;
        if ((kind == 0 && e.is_dir) || (kind == 1 && !e.is_dir)) continue;
        out.push_back(form == 1 ? e.name : root + e.name);
    }
    return matched ? 1 : 0;
}

int MoxSetAllAccessAcl(std::string_view path, std::string_view /*trustee*/)
{
    return folder::grant_owner_access(path);
}

int MoxCopyFolder(std::string_view source, std::string_view dest, std::string_view pattern,
                  MoxProgressCtrl* progress, bool recurse, std::vector<MoxFindData>* copied, bool clearReadOnlyAfter,
                  bool grantFullAccess, bool clearReadOnlyBefore, bool /*removeZoneMarker*/, int runCount,
                  int runIndex, std::string* errorText)
{
    const std::string src = qor::path::normalize(MoxSetTailBackslash(source, 1));
    const std::string dst = qor::path::normalize(MoxSetTailBackslash(dest, 1));
    folder::make(dst);

    std::vector<MoxFindData> entries;
    MoxListFiles(src, pattern, entries, recurse, recurse, nullptr);
    if (copied) copied->clear();
    const int count = static_cast<int>(entries.size());
    if (progress) {
        // A 32-bit range: several copies sharing one bar may pass 65,535 entries.
        if (runCount == -1) {
            progress->SetRange(0, count);
            progress->SetPos(0);
        } else {
            progress->SetRange(0, count * runCount);
            progress->SetPos(count * runIndex);
        }
        progress->SetStep(1);
    }
    int done = 0;
    for (const MoxFindData& e : entries) {
        std::string target = dst + e.cFileName.substr(src.size());
        if (e.IsDirectory()) {
            if (progress) progress->SetText(e.cFileName + "を作成中");
            target = MoxSetTailBackslash(target, 1);
            if (const int err = folder::make_all(target); err != 0) {
                const std::string text = "ﾃﾞｨﾚｸﾄﾘ[" + target + "]の作成に失敗(" + std::to_string(err) + ")";
                MoxOutputDebugString(text);
                if (errorText) *errorText = text;
                return -1;
            }
        } else {
            if (progress) progress->SetText(e.cFileName + "をｺﾋﾟｰ中");
            if (clearReadOnlyBefore && qor::path::exists(target) && folder::set_read_only(target, false) != 0) {
                MoxOutputDebugString(read_only_failure(target));
            }
            // A read-only target is refused as CopyFile refuses it: the copy's
            // option to clear the attribute first is the way to replace it.
            const int err =
                folder::is_read_only(target) ? EACCES : folder::copy_file(e.cFileName, target, false);
            if (err != 0) {
                const std::string text =
                    "ﾌｧｲﾙ[" + e.cFileName + "]の[" + target + "]へのｺﾋﾟｰに失敗(" + std::to_string(err) + ")";
                MoxOutputDebugString(text);
                if (errorText) *errorText = text;
                return -2;
            }
        }
        if (clearReadOnlyAfter && folder::set_read_only(target, false) != 0) {
            MoxOutputDebugString(read_only_failure(target));
        }
        if (grantFullAccess) {
            if (const int rc = MoxSetAllAccessAcl(target, "Everyone"); rc != 0) {
                MoxOutputDebugString("ﾌｧｲﾙ[" + target + "]のMoxSetAllAccessAclに失敗(dwRet=" + std::to_string(rc) + ")");
            }
        }
        ++done;
        if (progress) {
            if (runCount == -1) {
                progress->SetPos(done);
            } else {
                progress->StepIt();
            }
        }
        if (copied) {
            MoxFindData c = e;
            c.cFileName = target;
            copied->push_back(std::move(c));
        }
    }
    return count;
}

int MoxCopyTree(std::string_view source, std::string_view dest, std::vector<MoxFindData>* copied, bool failIfExists)
{
    const bool failed = !MoxMakeDirectoryPath(dest);
    const std::string src = qor::path::normalize(MoxSetTailBackslash(source, 0));
    const std::string dst = qor::path::normalize(MoxSetTailBackslash(dest, 0));
    copy_tree(src, dst, copied, failIfExists);
    return failed ? 1 : 0;
}

int MoxDeleteFolder(std::string_view folderText)
{
    if (MoxAccess(folderText, 0) != 0) return 0;
    const std::string dir = qor::path::normalize(MoxSetTailBackslash(folderText, 0));
    return delete_tree(dir) ? 0 : 1;
}

int MoxDeletePath(std::string_view path)
{
    if (!qor::path::exists(path)) return -1;
    if (qor::path::is_dir(path)) return MoxDeleteFolder(path);
    if (folder::is_read_only(path)) return 1;
    return qor::file::remove(path) == 0 ? 0 : 1;
}
