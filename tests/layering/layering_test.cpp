// The folder dependencies of cmake/layering.txt, checked against every
// #include of the tree. A quoted include names its folder by its first path
// component (or, for a path relative to the including file, by where it
// resolves); <wx/...> and <GL/...> count as the folders "wx" and "GL".
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Table = std::map<std::string, std::set<std::string>>;

// Reads the table: "folder  allowed..." per line, '#' starts a comment.
bool read_table(const fs::path& file, Table& table, std::string& error)
{
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string folder, dep;
        if (!(words >> folder)) continue;
        auto& allowed = table[folder];
        while (words >> dep) allowed.insert(dep);
    }
    return true;
}

// The longest table folder that holds the root-relative path, or "".
std::string owning_folder(const Table& table, const std::string& rel)
{
    std::string best;
    for (const auto& [folder, allowed] : table) {
        (void)allowed;
        if (rel.size() > folder.size() && rel.compare(0, folder.size(), folder) == 0 &&
            rel[folder.size()] == '/' && folder.size() > best.size())
            best = folder;
    }
    return best;
}

std::string first_component(const std::string& path)
{
    auto slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Every violation as "file:line: message", sorted by file.
std::vector<std::string> check_tree(const fs::path& root, const fs::path& table_file)
{
    std::vector<std::string> found;
    Table table;
    std::string error;
    if (!read_table(table_file, table, error)) return {error};

    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const auto name = it->path().filename().string();
        if (it->is_directory() && (name == "build" || name.starts_with("."))) {
            it.disable_recursion_pending();
            continue;
        }
        const auto ext = it->path().extension().string();
        if (it->is_regular_file() && (ext == ".h" || ext == ".cpp" || ext == ".hpp")) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());

    for (const auto& file : files) {
        const std::string rel = fs::relative(file, root).generic_string();
        const std::string folder = owning_folder(table, rel);
        if (folder.empty()) {
            found.push_back(rel + ":0: folder not in the layering table");
            continue;
        }
        const auto& allowed = table.at(folder);
        std::ifstream in(file);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            auto pos = line.find_first_not_of(" \t");
            if (pos == std::string::npos || line.compare(pos, 1, "#") != 0) continue;
            pos = line.find_first_not_of(" \t", pos + 1);
            if (pos == std::string::npos || line.compare(pos, 7, "include") != 0) continue;
            pos = line.find_first_of("\"<", pos + 7);
            if (pos == std::string::npos) continue;
            const char close = line[pos] == '"' ? '"' : '>';
            const auto end = line.find(close, pos + 1);
            if (end == std::string::npos) continue;
            const std::string target = line.substr(pos + 1, end - pos - 1);

            std::string dep;
            if (close == '>') {
                const std::string top = first_component(target);
                if (top != "wx" && top != "GL") continue;  // other system headers
                dep = top;
            } else {
                const fs::path local = file.parent_path() / target;
                if (fs::exists(local)) {
                    dep = owning_folder(table, fs::relative(fs::weakly_canonical(local), fs::weakly_canonical(root))
                                                   .generic_string());
                    if (dep.empty()) dep = first_component(target);
                    // A relative include inside the same folder is always fine.
                    if (dep == folder || dep.empty()) continue;
                } else {
                    dep = first_component(target);
                    if (dep.empty()) continue;
                }
            }
            // A sub-folder entry (kestrin/ui) is allowed when its top folder is.
            const std::string dep_top = dep.find('/') == std::string::npos ? dep : first_component(dep);
            if (allowed.count(dep) == 0 && allowed.count(dep_top) == 0)
                found.push_back(rel + ":" + std::to_string(n) + ": " + folder + " may not include " + target);
        }
    }
    return found;
}

TEST(Layering, EveryIncludeOfTheTreeFollowsTheTable)
{
    const fs::path root = QOR_SOURCE_DIR;
    const auto found = check_tree(root, root / "cmake/layering.txt");
    std::string all;
    for (const auto& f : found) all += f + "\n";
    EXPECT_TRUE(found.empty()) << all;
}

// A small tree with one planted fault per case: the check must name it.
TEST(Layering, PlantedIncludesAreFound)
{
    struct Case {
        const char* name;
        const char* file;
        const char* text;
        const char* expect;  // empty: no violation
    };
    const Case cases[] = {
        {"libc includes a kestrin header", "libc/db/a.cpp", "#include \"kestrin/records/QorFile.h\"\n",
         "libc/db/a.cpp:1: libc may not include kestrin/records/QorFile.h"},
        {"libc includes a pass folder", "libc/fil/b.cpp", "#include \"dadc/dad_x.h\"\n",
         "libc/fil/b.cpp:1: libc may not include dadc/dad_x.h"},
        {"geometry includes wx", "geometry/c.cpp", "  #  include <wx/string.h>\n",
         "geometry/c.cpp:1: geometry may not include wx/string.h"},
        {"kestrin outside ui includes GL", "kestrin/d.h", "#include <GL/gl.h>\n",
         "kestrin/d.h:1: kestrin may not include GL/gl.h"},
        {"a folder missing from the table", "newlib/e.cpp", "#include \"platform/x.h\"\n",
         "newlib/e.cpp:0: folder not in the layering table"},
        {"the GUI folder may include wx", "kestrin/ui/f.cpp", "#include <wx/frame.h>\n#include \"mox/g.h\"\n", ""},
        {"a pass includes the runtime", "dadc/g.cpp", "#include \"libc/fil/qor_fil.h\"\n#include <vector>\n", ""},
        {"a same-folder include", "libc/etc/h.cpp", "#include \"h.h\"\n", ""},
    };
    const std::string table =
        "platform platform\n"
        "geometry geometry platform\n"
        "libc     libc inc geometry platform\n"
        "dadc     dadc libc inc geometry platform\n"
        "mox      mox libc dadc geometry platform\n"
        "kestrin  kestrin mox libc dadc inc geometry platform\n"
        "kestrin/ui kestrin mox libc inc geometry platform wx GL\n";
    for (const auto& c : cases) {
        qortest::TempDir dir;
        const fs::path root = dir.path();
        qortest::write_bytes(dir.file("layers.txt"), table);
        fs::create_directories((root / c.file).parent_path());
        qortest::write_bytes((root / c.file).string(), c.text);
        const auto found = check_tree(root / "", root / "layers.txt");
        // layers.txt itself is not a source file; only the planted file can be named.
        if (*c.expect == '\0') {
            EXPECT_TRUE(found.empty()) << c.name << ": " << (found.empty() ? "" : found[0]);
        } else {
            ASSERT_EQ(found.size(), 1u) << c.name;
            EXPECT_EQ(found[0], c.expect) << c.name;
        }
    }
}

}  // namespace
