#include "platform/folder.h"

#include "platform/cp932.h"
#include "platform/file.h"
#include "platform/path.h"
#include "platform/stable_sort.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace qor::folder {

int list(std::string_view folder, std::vector<Entry>& out)
{
    out.clear();
    std::string dir = path::resolve(folder.empty() ? std::string_view(".") : folder);
    DIR* d = ::opendir(dir.c_str());
    if (!d) return errno;
    if (dir.back() != '/') dir += '/';
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        struct stat st;
        const std::string full = dir + name;
        if (::stat(full.c_str(), &st) != 0 && ::lstat(full.c_str(), &st) != 0) continue;  // vanished meanwhile
        Entry en;
        en.name = cp932::from_utf8(name);
        en.is_dir = S_ISDIR(st.st_mode);
        en.read_only = (st.st_mode & 0222) == 0;
        en.size = en.is_dir ? 0 : static_cast<std::uint64_t>(st.st_size);
        en.mtime_ns = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        out.push_back(std::move(en));
    }
    ::closedir(d);
    qor::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.name.compare(b.name); });
    return 0;
}

int make(std::string_view p)
{
    if (::mkdir(path::resolve(p).c_str(), 0777) != 0) return errno;
    return 0;
}

int ensure(std::string_view path)
{
    // The path without a trailing separator names the folder itself.
    std::string p = path::normalize(path);
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    const std::string os = path::resolve(p);
    if (::mkdir(os.c_str(), 0777) == 0) return 0;
    const int err = errno;
    if (err != EEXIST) return err;
    struct stat st;
    if (::stat(os.c_str(), &st) != 0) return errno;
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

int make_all(std::string_view p)
{
    std::string os = path::resolve(p);
    while (os.size() > 1 && os.back() == '/') os.pop_back();
    if (os.empty()) return ENOENT;
    struct stat st;
    if (::stat(os.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    // Each missing level from the top down; one that another process creates
    // meanwhile is as good as ours.
    for (std::size_t i = 1; i <= os.size(); ++i) {
        if (i < os.size() && os[i] != '/') continue;
        const std::string part = os.substr(0, i);
        if (::mkdir(part.c_str(), 0777) == 0) continue;
        const int err = errno;
        if (err == EEXIST && ::stat(part.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
        return err == EEXIST ? ENOTDIR : err;
    }
    return 0;
}

int remove_empty(std::string_view p)
{
    if (::rmdir(path::resolve(p).c_str()) != 0) return errno;
    return 0;
}

bool is_read_only(std::string_view p)
{
    struct stat st;
    return ::stat(path::resolve(p).c_str(), &st) == 0 && (st.st_mode & 0222) == 0;
}

int set_read_only(std::string_view p, bool read_only)
{
    const std::string os = path::resolve(p);
    struct stat st;
    if (::stat(os.c_str(), &st) != 0) return errno;
    const mode_t mode = read_only ? (st.st_mode & 07777 & ~0222u) : ((st.st_mode & 07777) | 0200);
    if (::chmod(os.c_str(), mode) != 0) return errno;
    return 0;
}

int grant_owner_access(std::string_view p)
{
    const std::string os = path::resolve(p);
    struct stat st;
    if (::stat(os.c_str(), &st) != 0) return errno;
    const mode_t add = S_ISDIR(st.st_mode) ? 0700 : 0600;
    if (::chmod(os.c_str(), (st.st_mode & 07777) | add) != 0) return errno;
    return 0;
}

int access(std::string_view p, int mode)
{
    int how = F_OK;
    if (mode & 2) how |= W_OK;
    if (mode & 4) how |= R_OK;
    if (::access(path::resolve(p).c_str(), how) != 0) return errno;
    return 0;
}

int copy_file(std::string_view from, std::string_view to, bool fail_if_exists)
{
    struct stat st;
    if (::stat(path::resolve(from).c_str(), &st) != 0) return errno;
    if (!S_ISREG(st.st_mode)) return EISDIR;
    if (fail_if_exists && path::exists(to)) return EEXIST;
    std::string data;
    if (int err = file::read_all(from, data); err != 0) return err;
    if (int err = file::write_atomic(to, data.data(), data.size()); err != 0) return err;
    if (::chmod(path::resolve(to).c_str(), st.st_mode & 0777) != 0) return errno;
    return 0;
}

namespace {

// One character of a cp932 text, ASCII letters folded to upper case.
struct Char {
    unsigned char a;
    unsigned char b;  // 0 for a single-byte character
    bool operator==(const Char&) const = default;
};

std::vector<Char> chars_of(std::string_view s)
{
    std::vector<Char> out;
    for (std::size_t i = 0; i < s.size();) {
        if (cp932::char_len(s, i) == 2) {
            out.push_back({static_cast<unsigned char>(s[i]), static_cast<unsigned char>(s[i + 1])});
            i += 2;
        } else {
            unsigned char c = static_cast<unsigned char>(s[i]);
            if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
            out.push_back({c, 0});
            ++i;
        }
    }
    return out;
}

// Wildcard match with backtracking to the last '*' (linear in practice).
bool match_one(const std::vector<Char>& name, const std::vector<Char>& pat)
{
    std::size_t n = 0, p = 0, star = SIZE_MAX, mark = 0;
    while (n < name.size()) {
        if (p < pat.size() && pat[p].b == 0 && pat[p].a == '*') {
            star = p++;
            mark = n;
        } else if (p < pat.size() && ((pat[p].b == 0 && pat[p].a == '?') || pat[p] == name[n])) {
            ++p;
            ++n;
        } else if (star != SIZE_MAX) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pat.size() && pat[p].b == 0 && pat[p].a == '*') ++p;
    return p == pat.size();
}

}  // namespace

bool match_spec(std::string_view name, std::string_view spec)
{
    const std::vector<Char> n = chars_of(name);
    std::size_t pos = 0;
    while (pos <= spec.size()) {
        std::size_t end = cp932::find_char(spec, ';', pos);
        if (end == std::string_view::npos) end = spec.size();
        std::string_view one = spec.substr(pos, end - pos);
        while (!one.empty() && one.front() == ' ') one.remove_prefix(1);
        if (!one.empty() && (one == "*.*" || match_one(n, chars_of(one)))) return true;
        pos = end + 1;
    }
    return false;
}

std::string program_file()
{
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return std::string();
    return cp932::from_utf8(std::string_view(buf, static_cast<std::size_t>(n)));
}

}  // namespace qor::folder
