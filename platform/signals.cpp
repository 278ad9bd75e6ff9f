#include "platform/signals.h"

#include "platform/cp932.h"
#include "platform/stop.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace qor::signals {

int crash_code(int signo) noexcept
{
    switch (signo) {
    case SIGABRT: return -250;
    case SIGFPE: return -251;
    case SIGILL: return -252;
    case SIGINT: return -253;
    case SIGSEGV: return -254;
    case SIGTERM: return -255;
    default: return 0;
    }
}

namespace {

constexpr int kHandledSignals[] = {SIGABRT, SIGFPE, SIGILL, SIGINT, SIGSEGV, SIGTERM, SIGALRM};
// Room for a report that formats text and converts it on the way out.
constexpr std::size_t kAltStackBytes = 256 * 1024;
// A crash line as written: cp932 cut to a third, as UTF-8 may take three bytes per byte.
constexpr std::size_t kLineBytes = 4096;
constexpr std::size_t kLineCp932Bytes = kLineBytes / 3 - 1;

std::atomic<Handler> g_handler{nullptr};
std::atomic<unsigned> g_bound_seconds{kDefaultBoundSeconds};
// The code of the crash being reported; 0 while none is.
std::atomic<int> g_first_code{0};
// The termination signal not yet acted on; 0 while none is.
std::atomic<int> g_termination{0};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<Handler>::is_always_lock_free);

// One crash line per signal, double-buffered: a writer fills the buffer not in
// use and then publishes it, so a handler always copies a whole line.
struct CrashLine {
    char text[2][kLineBytes];
    std::size_t size[2];
    std::atomic<int> current{0};
};
constexpr int kNoLine = 6;  // the slot of every other signal: always empty
CrashLine g_lines[kNoLine + 1];
std::mutex g_lines_lock;

int line_slot(int signo) noexcept
{
    switch (signo) {
    case SIGABRT: return 0;
    case SIGFPE: return 1;
    case SIGILL: return 2;
    case SIGINT: return 3;
    case SIGSEGV: return 4;
    case SIGTERM: return 5;
    default: return kNoLine;
    }
}

void write_all(int fd, const char* p, std::size_t n) noexcept
{
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return;
        p += w;
        n -= static_cast<std::size_t>(w);
    }
}

// Async-signal-safe.
void write_crash_line(int signo) noexcept
{
    const CrashLine& l = g_lines[line_slot(signo)];
    const int c = l.current.load();
    write_all(STDOUT_FILENO, l.text[c], l.size[c]);
}

[[noreturn]] void end_with(int code) noexcept
{
    ::_exit(qor::exit_status(code));
}

// The crash path: exit file and crash line first, then the bounded report.
[[noreturn]] void crash(int signo) noexcept
{
    const int code = crash_code(signo);
    int first = 0;
    if (!g_first_code.compare_exchange_strong(first, code)) {
        // A crash inside the report (or in a second thread): the exit file
        // already holds the first crash's code.
        end_with(first);
    }
    write_exit_file_from_signal(code);
    write_crash_line(signo);
    ::alarm(g_bound_seconds.load());
    if (Handler h = g_handler.load()) h(signo);
    end_with(code);
}

void on_signal(int signo)
{
    if (signo == SIGALRM) {
        if (int first = g_first_code.load()) end_with(first);  // the report overran its bound
        if (int term = g_termination.load()) crash(term);        // the program did not act in time
        return;                                                  // an alarm that is not ours to act on
    }
    if ((signo == SIGTERM || signo == SIGINT) && g_first_code.load() == 0) {
        int none = 0;
        if (g_termination.compare_exchange_strong(none, signo)) {
            ::alarm(g_bound_seconds.load());
            return;
        }
    }
    crash(signo);
}

// An alternate signal stack for the calling thread, made once per thread and
// kept for the thread's life (mapped, so that a sanitizer that unmaps it on
// thread exit does no harm).
void ensure_alt_stack()
{
    thread_local bool installed = false;
    if (installed) return;
    std::size_t size = kAltStackBytes + static_cast<std::size_t>(SIGSTKSZ);
    void* mem = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (mem == MAP_FAILED) return;
    stack_t ss{};
    ss.ss_sp = mem;
    ss.ss_size = size;
    ss.ss_flags = 0;
    if (::sigaltstack(&ss, nullptr) != 0) {
        ::munmap(mem, size);
        return;
    }
    installed = true;
}

// ---- symbol lookup for back-traces ----

struct Symbol {
    std::uintptr_t start;  // value in the file (add the module's load bias)
    std::uintptr_t size;
    std::string name;
};

bool read_exact(int fd, void* buf, std::size_t n, std::uint64_t off)
{
    char* p = static_cast<char*>(buf);
    while (n > 0) {
        ssize_t r = ::pread(fd, p, n, static_cast<off_t>(off));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        p += r;
        n -= static_cast<std::size_t>(r);
        off += static_cast<std::uint64_t>(r);
    }
    return true;
}

// The function symbols of an ELF file (.symtab, else .dynsym), sorted by start.
// Every offset and size is checked against the file's length.
std::vector<Symbol> load_functions(const std::string& file)
{
    std::vector<Symbol> out;
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return out;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st;
    if (::fstat(fd, &st) != 0) return out;
    const std::uint64_t file_size = static_cast<std::uint64_t>(st.st_size);
    auto fits = [&](std::uint64_t off, std::uint64_t len) { return off <= file_size && len <= file_size - off; };

    Elf64_Ehdr eh;
    if (!read_exact(fd, &eh, sizeof eh, 0)) return out;
    if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64 ||
        eh.e_shentsize != sizeof(Elf64_Shdr) || eh.e_shnum == 0 ||
        !fits(eh.e_shoff, std::uint64_t{eh.e_shnum} * sizeof(Elf64_Shdr))) {
        return out;
    }
    std::vector<Elf64_Shdr> sh(eh.e_shnum);
    if (!read_exact(fd, sh.data(), sh.size() * sizeof(Elf64_Shdr), eh.e_shoff)) return out;

    const Elf64_Shdr* symtab = nullptr;
    for (const auto& s : sh) {
        if (s.sh_type == SHT_SYMTAB) symtab = &s;
    }
    if (!symtab) {
        for (const auto& s : sh) {
            if (s.sh_type == SHT_DYNSYM) symtab = &s;
        }
    }
    if (!symtab || symtab->sh_link >= sh.size() || !fits(symtab->sh_offset, symtab->sh_size)) return out;
    const Elf64_Shdr& strsec = sh[symtab->sh_link];
    if (!fits(strsec.sh_offset, strsec.sh_size)) return out;

    std::string strings(strsec.sh_size, '\0');
    std::vector<Elf64_Sym> syms(symtab->sh_size / sizeof(Elf64_Sym));
    if (!read_exact(fd, strings.data(), strings.size(), strsec.sh_offset) ||
        !read_exact(fd, syms.data(), syms.size() * sizeof(Elf64_Sym), symtab->sh_offset)) {
        return out;
    }
    for (const auto& s : syms) {
        if (ELF64_ST_TYPE(s.st_info) != STT_FUNC || s.st_shndx == SHN_UNDEF || s.st_value == 0 ||
            s.st_name >= strings.size()) {
            continue;
        }
        const char* name = strings.data() + s.st_name;
        std::size_t len = strnlen(name, strings.size() - s.st_name);
        out.push_back(Symbol{static_cast<std::uintptr_t>(s.st_value), static_cast<std::uintptr_t>(s.st_size),
                             std::string(name, len)});
    }
    std::sort(out.begin(), out.end(), [](const Symbol& a, const Symbol& b) { return a.start < b.start; });
    return out;
}

struct Module {
    std::string file;
    std::uintptr_t bias = 0;
};

// The loaded object whose segments hold addr.
bool module_of(std::uintptr_t addr, Module& m)
{
    struct Search {
        std::uintptr_t addr;
        Module* m;
        bool found;
    } search{addr, &m, false};
    ::dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) -> int {
            auto* s = static_cast<Search*>(data);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const auto& ph = info->dlpi_phdr[i];
                if (ph.p_type != PT_LOAD) continue;
                std::uintptr_t lo = info->dlpi_addr + ph.p_vaddr;
                if (s->addr >= lo && s->addr < lo + ph.p_memsz) {
                    const char* name = info->dlpi_name;
                    s->m->file = (name && *name) ? name : "/proc/self/exe";
                    s->m->bias = info->dlpi_addr;
                    s->found = true;
                    return 1;
                }
            }
            return 0;
        },
        &search);
    return search.found;
}

std::string demangle(const char* name)
{
    int status = 0;
    char* d = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string out = (status == 0 && d) ? std::string(d) : std::string(name);
    std::free(d);
    return out;
}

std::string hex(std::uintptr_t v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(v));
    return buf;
}

// Name and start address of the function holding the return address ret.
void describe(std::uintptr_t ret, std::string& name, std::uintptr_t& start)
{
    static std::mutex lock;
    static std::map<std::string, std::vector<Symbol>> tables;

    std::uintptr_t pc = ret - 1;  // inside the call instruction, not after it
    Module m;
    if (module_of(pc, m)) {
        std::lock_guard<std::mutex> g(lock);
        auto it = tables.find(m.file);
        if (it == tables.end()) it = tables.emplace(m.file, load_functions(m.file)).first;
        const auto& syms = it->second;
        std::uintptr_t rel = pc - m.bias;
        auto up = std::upper_bound(syms.begin(), syms.end(), rel,
                                   [](std::uintptr_t a, const Symbol& s) { return a < s.start; });
        if (up != syms.begin()) {
            const Symbol& s = *(up - 1);
            if (rel < s.start + std::max<std::uintptr_t>(s.size, 1)) {
                name = demangle(s.name.c_str());
                start = s.start + m.bias;
                return;
            }
        }
    }
    Dl_info info;
    if (::dladdr(reinterpret_cast<void*>(pc), &info) && info.dli_sname) {
        name = demangle(info.dli_sname);
        start = reinterpret_cast<std::uintptr_t>(info.dli_saddr);
        return;
    }
    if (!m.file.empty()) {
        std::size_t slash = m.file.rfind('/');
        name = m.file.substr(slash == std::string::npos ? 0 : slash + 1);
        name += "+0x";
        name += hex(ret - m.bias);
    } else {
        name.assign(1, '?');
    }
    start = ret;
}

}  // namespace

void install_crash_handlers(Handler handler, unsigned bound_seconds)
{
    qor::prepare_exit_file();
    g_handler.store(handler);
    g_bound_seconds.store(bound_seconds == 0 ? 1 : bound_seconds);
    ensure_alt_stack();
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    // SA_NODEFER lets a fault inside the handler reach on_signal, which then
    // ends the process with the first code instead of the kernel killing it
    // silently. SA_RESTART: a termination request returns from its handler,
    // and the interrupted reads and writes carry on instead of failing.
    sa.sa_flags = SA_ONSTACK | SA_NODEFER | SA_RESTART;
    for (int s : kHandledSignals) ::sigaction(s, &sa, nullptr);
}

void set_crash_line(int signo, std::string_view cp932_line)
{
    const int slot = line_slot(signo);
    if (slot == kNoLine) return;
    std::string line = cp932::cut(cp932_line, kLineCp932Bytes);
    if (line.size() < cp932_line.size() && cp932_line.back() == '\n') line += '\n';
    if (::isatty(STDOUT_FILENO)) line = cp932::to_utf8(line);
    if (line.size() > kLineBytes) line.resize(kLineBytes);  // not reached: the cut leaves room

    std::lock_guard<std::mutex> g(g_lines_lock);
    CrashLine& l = g_lines[slot];
    const int spare = 1 - l.current.load();
    std::memcpy(l.text[spare], line.data(), line.size());
    l.size[spare] = line.size();
    l.current.store(spare);
}

int termination_requested() noexcept
{
    return g_termination.load();
}

void stop_if_terminating()
{
    const int signo = g_termination.load();
    if (signo == 0) return;
    std::fflush(stdout);
    write_crash_line(signo);
    if (Handler h = g_handler.load()) h(signo);
    std::fflush(stdout);
    const int code = crash_code(signo);
    if (!qor::engine_scope_active()) {
        // The process ends now: should the alarm still fire while it exits,
        // it ends it with this code and no second report.
        qor::write_exit_file(code);
        int none = 0;
        g_first_code.compare_exchange_strong(none, code);
    }
    qor::stop(code);
}

void clear_termination() noexcept
{
    if (g_termination.exchange(0) != 0) ::alarm(0);
}

[[gnu::noinline]] std::string stack_backtrace(int n)
{
    constexpr int kMaxFrames = 100;
    void* frames[kMaxFrames];
    const int captured = ::backtrace(frames, kMaxFrames);
    // A wrapper around backtrace() (the sanitizer's) may add frames of its own
    // in front of this function's; drop them so that index 0 is this function.
    const auto self = reinterpret_cast<std::uintptr_t>(&stack_backtrace);
    int skip = 0;
    for (int i = 0; i < captured && i < 4; ++i) {
        std::string name;
        std::uintptr_t start = 0;
        describe(reinterpret_cast<std::uintptr_t>(frames[i]), name, start);
        if (start == self) {
            skip = i;
            break;
        }
    }
    void** frame = frames + skip;
    const int count = captured - skip;
    int first = 0, last = count - 1;
    if (n > 0 && n < count) first = last = n - 1;

    std::string out;
    for (int i = first; i <= last; ++i) {
        std::string name;
        std::uintptr_t start = 0;
        describe(reinterpret_cast<std::uintptr_t>(frame[i]), name, start);
        // Appended piece by piece (g++ 12 -O3 warns falsely on a chain of '+').
        out += std::to_string(count - i - 1);
        out += ": ";
        out += name;
        out += " - 0x";
        out += hex(start);
        out += '\n';
    }
    return out;
}

}  // namespace qor::signals
