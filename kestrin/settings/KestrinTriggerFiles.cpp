#include "kestrin/settings/KestrinTriggerFiles.h"

#include "libc/etc/qor_etc.h"
#include "platform/cp932.h"
#include "platform/folder.h"
#include "platform/file.h"
#include "platform/path.h"

#include <array>
#include <cstdio>
#include <mutex>

namespace {

namespace cp = qor::cp932;

const char* const kDad = "go_dad_trigger.dat";
const char* const kBuh = "go_buh_trigger.dat";
const char* const kSek = "go_sek_trigger.dat";
const char* const kInp = "go_inp_trigger.dat";
const char* const kInpBuh = "go_inpbuh_trigger.dat";
const char* const kInpBak = "go_inpbak_trigger.dat";

// Longest line the job file and the text slots read, and the job file writes.
constexpr std::size_t kLineReadMax = 255;
constexpr std::size_t kLineWriteMax = 254;

// Reads one line: its bytes up to the line end (not kept, nor a CR before it),
// cut to `max` bytes on a character boundary; the rest of a longer line is
// skipped. False at the end of the file.
bool read_line(std::FILE* fp, std::string& out, std::size_t max)
{
    out.clear();
    int c;
    bool any = false;
    while ((c = std::fgetc(fp)) != EOF) {
        any = true;
        if (c == '\n') break;
        out += static_cast<char>(c);
    }
    if (!any) return false;
    while (!out.empty() && (out.back() == '\r' || out.back() == '\n')) out.pop_back();
    if (out.size() > max) out = cp::cut(out, max);
    return true;
}

std::string marker_name(const char* name) { return std::string(kKojiCodeFile) + "." + name; }

// A job-file line as written: up to its first line end, at most kLineWriteMax bytes.
std::string job_line(const std::string& s)
{
    std::size_t end = s.find_first_of("\r\n");
    return cp::cut(std::string_view(s).substr(0, end), kLineWriteMax);
}

// The text-file slots.
struct Slots {
    std::mutex lock;
    std::array<std::FILE*, 10> fp{};
};
Slots& slots()
{
    static Slots s;
    return s;
}

}  // namespace

int MakeTriggerFiles(int code, const std::string& folder)
{
    auto raise = [&](const char* name) { qor_make_trigger(folder.c_str(), name); };
    switch (code) {
    case 1: raise(kBuh); break;
    case 2: raise(kSek); break;
    case 3:
        raise(kDad);
        raise(kInpBak);
        break;
    case 4: raise(kInp); break;
    case 5: raise(kInpBuh); break;
    case 6: raise("go_buh_hachuu.dat"); break;
    case 7: raise("go_buh_before.dat"); break;
    default:
        raise(kDad);
        raise(kInpBak);
        raise(kBuh);
        raise(kSek);
        if (code >= 10 && code <= 19) {
            raise(kInp);
            raise(kInpBuh);
        }
        break;
    }
    return 0;
}

bool TriggerFileExists(const int& kind, const std::string& folder)
{
    const char* const names[] = {kDad, kBuh, kSek, kInp, kInpBuh};
    if (kind < 0 || kind > 4) return false;
    return qor_exist_file(folder.c_str(), names[kind]) != 0;
}

bool KojiCodeFileIO(int mode, const std::string& folder, std::string& line1, std::string& line2)
{
    const std::string path = qor::path::join(folder, kKojiCodeFile);
    if (mode == 0) {
        std::FILE* fp = std::fopen(qor::path::resolve(path).c_str(), "rb");
        if (!fp) return false;
        bool ok = read_line(fp, line1, kLineReadMax);
        if (ok && !read_line(fp, line2, kLineReadMax)) line2.clear();
        std::fclose(fp);
        return ok;
    }
    if (mode != 1) return false;
    // The job file is rewritten whole: through a temporary file and a rename.
    std::string text = job_line(line1) + "\n";
    const std::string second = job_line(line2);
    if (!second.empty()) text += second + "\n";
    return qor::file::write_atomic(path, text.data(), text.size()) == 0;
}

int KojiCodeFileOp(int op, const std::string& folder, const char* name, std::string& text)
{
    std::string l1, l2;
    switch (op) {
    case 0:
        if (!KojiCodeFileIO(0, folder, l1, l2)) return 1;
        text = l1;
        return 0;
    case 1:
    case 11:
        if (name && KojiCodeFileIO(0, folder, l1, l2) && !l2.empty() && !cp::equals_nocase(l2, name)) {
            text = l2;
            return 2;
        }
        l1 = text;
        l2 = name ? name : "";
        return KojiCodeFileIO(1, folder, l1, l2) ? 0 : 1;
    case 2:
        l1 = text;
        return KojiCodeFileIO(1, folder, l1, l2) ? 0 : 1;
    case 3:
        if (!KojiCodeFileIO(0, folder, l1, l2)) return 1;
        text = l2;
        return !l2.empty() && !cp::equals_nocase(l2, name ? name : "") ? 2 : 0;
    case 101: {
        if (!name) return 1;
        // A marker that cannot be created is not reported.
        const std::string path = qor::path::join(folder, marker_name(name));
        if (!qor::path::exists(path)) {
            if (std::FILE* fp = std::fopen(qor::path::to_os(path).c_str(), "wb")) std::fclose(fp);
        }
        return 0;
    }
    case 102:
        if (!name) return 1;
        qor::file::remove(qor::path::join(folder, marker_name(name)));
        return 0;
    case 103: {
        text.clear();
        const std::string own = name ? marker_name(name) : std::string();
        const std::string prefix = std::string(kKojiCodeFile) + ".";
        std::vector<qor::folder::Entry> entries;
        qor::folder::list(folder, entries);  // an unreadable folder lists nothing
        for (const qor::folder::Entry& e : entries) {
            const std::string& f = e.name;
            if (f.size() < prefix.size() || !cp::equals_nocase(std::string_view(f).substr(0, prefix.size()), prefix)) {
                continue;
            }
            if (cp::equals_nocase(f, kKojiCodeFile) || (name && cp::equals_nocase(f, own))) continue;
            if (!text.empty()) text += ",";
            text += f.substr(prefix.size());
        }
        return text.empty() ? 0 : 2;
    }
    default:
        return 0;
    }
}

int TextFileSlot(int code, std::string& text)
{
    if (code < 0 || code >= 100) return kTextSlotInvalid;
    const int slot = code / 10, op = code % 10;
    Slots& s = slots();
    std::lock_guard<std::mutex> g(s.lock);
    std::FILE*& fp = s.fp[static_cast<std::size_t>(slot)];
    switch (op) {
    case 0:
    case 1:
        if (fp) {
            std::fclose(fp);
            fp = nullptr;
        }
        fp = std::fopen(op == 0 ? qor::path::resolve(text).c_str() : qor::path::to_os(text).c_str(),
                        op == 0 ? "rb" : "wb");
        return fp ? 0 : 1;
    case 2:
        if (!fp) return kTextSlotInvalid;
        return read_line(fp, text, kLineReadMax) ? 0 : -1;
    case 3:
        if (!fp) return kTextSlotInvalid;
        return std::fwrite(text.data(), 1, text.size(), fp) == text.size() ? 0 : 1;
    case 4: {
        if (!fp) return kTextSlotInvalid;
        int r = std::fclose(fp);
        fp = nullptr;
        return r == 0 ? 0 : 1;
    }
    case 5: return qor::path::exists(text) ? 0 : 1;
    default: return 0;
    }
}
