#include "kestrin/records/QorListNameIni.h"

#include "kestrin/records/QorFileName.h"
#include "kestrin/records/QorKanriMgr.h"
#include "kestrin/records/QorListBeam.h"
#include "kestrin/records/QorListBrace.h"
#include "kestrin/records/QorListColm.h"
#include "libc/db/qor_db.h"
#include "mox/CMoxProfileIni.h"
#include "platform/file.h"
#include "platform/ini.h"
#include "platform/path.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace {

constexpr int kColm = 0;
constexpr int kBeam = 1;
constexpr int kBrace = 2;

// File numbers of the lists and their management entries (file - 100).
constexpr int kColmFile = 125;
constexpr int kColmSrcFile = 138;
constexpr int kBeamFile = 127;
constexpr int kBraceFile = 129;
constexpr int kKanriFile = 2;

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...)
{
    char buf[2048];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    return buf;
}

void set_error(std::string* error, const std::string& text)
{
    if (error) *error = text;
}

// The name piece of a key; false when the key does not split.
bool name_of(const std::string& key, std::string& name)
{
    int kind = 0;
    std::string from, to;
    return qor_list::SplitKey(key, kind, from, to, name);
}

const std::string* find(const std::map<int, std::map<std::string, std::string>>& maps, int kind,
                        const std::string& key)
{
    auto m = maps.find(kind);
    if (m == maps.end()) return nullptr;
    auto it = m->second.find(key);
    return it == m->second.end() ? nullptr : &it->second;
}

}  // namespace

const char* CQorListNameIni::ListTypeKey(int kind)
{
    static const char* const kKeys[kListTypes] = {
        "ListTypeColm",   "ListTypeBeam",   "ListTypeBrace",  "ListTypeBase",    "ListTypeJoint",
        "ListTypeMoyaDo", "ListTypeFloor",  "ListTypeKoku",   "ListTypeHosoku",  "ListTypeSlab",
        "ListTypeWall",   "ListTypeKisoD",  "ListTypeKisoC",  "ListTypeKisoG",   "ListTypeKisoN",
        "ListTypeKisoP",  "ListTypeSrcColm", "ListTypeSrcBase", "ListTypeSrcJoint"};
    return (kind >= 0 && kind < kListTypes) ? kKeys[kind] : "";
}

void CQorListNameIni::SetManagers(const CQorFileName* names, CKestrinKanriMgr* kanri, CQorListColmMgr* colmList,
                                  CQorListBeamMgr* beamList, CQorListBraceMgr* braceList, CKestrinColmMgr* colms,
                                  CKestrinBeamMgr* beams, CKestrinBraceMgr* floorBraces, CKestrinBraceMgr* wallBraces,
                                  CKestrinTouriMgr* gridLines, CKestrinKaiMgr* storeys)
{
    m_pNames = names;
    m_pKanri = kanri;
    m_pColmList = colmList;
    m_pBeamList = beamList;
    m_pBraceList = braceList;
    m_pColms = colms;
    m_pBeams = beams;
    m_pFloorBraces = floorBraces;
    m_pWallBraces = wallBraces;
    m_pGridLines = gridLines;
    m_pStoreys = storeys;
}

std::string CQorListNameIni::PathOf(std::string_view folder, int fileNo) const
{
    return m_pNames ? m_pNames->GetFilePath(folder, fileNo) : std::string();
}

int CQorListNameIni::CountOf(int fileNo) const
{
    return m_pKanri ? m_pKanri->GetCount(1, fileNo - 100) : -1;
}

bool CQorListNameIni::LoadLists(int braceMode, std::string_view folder, std::string* error)
{
    if (m_pColmList == nullptr || m_pBeamList == nullptr || m_pBraceList == nullptr) return false;
    if (m_pKanri != nullptr) m_pKanri->Read(2, PathOf(folder, kKanriFile));

    const std::string colm = PathOf(folder, kColmFile);
    if (m_pColmList->ReadWithSrc(colm, PathOf(folder, kColmSrcFile), CountOf(kColmFile), CountOf(kColmSrcFile)) != 0) {
        if (error) *error += format("柱ﾘｽﾄﾌｧｲﾙ[%s]の読み込みに失敗", colm.c_str());
        return false;
    }
    const std::string beam = PathOf(folder, kBeamFile);
    if (m_pBeamList->Read(beam, CountOf(kBeamFile), true) != 0) {
        if (error) *error += format("梁ﾘｽﾄﾌｧｲﾙ[%s]の読み込みに失敗", beam.c_str());
        return false;
    }
    m_pBraceList->SetMode(braceMode);
    const std::string brace = PathOf(folder, kBraceFile);
    if (m_pBraceList->Read(brace, CountOf(kBraceFile), true) != 0) {
        if (error) *error += format("ﾌﾞﾚｰｽﾘｽﾄﾌｧｲﾙ[%s]の読み込みに失敗", brace.c_str());
        return false;
    }
    return true;
}

bool CQorListNameIni::WriteIni(std::string_view folder, bool deleteFirst)
{
    const std::string path = qor::path::join(folder, kFileName);
    std::string text;
    if (deleteFirst) {
        if (qor::path::exists(path) && qor::file::remove(path) != 0) return false;
    } else if (qor::path::exists(path)) {
        // Sections of the map replace the file's; the others stay.
        for (const auto& [kind, pairs] : m_Map) {
            if (!qor::ini::write_string(ListTypeKey(kind), nullptr, nullptr, path)) return false;
        }
        if (qor::file::read_all(path, text) != 0) return false;
    }
    // A new file gets CR LF, as Windows writes it; an old one keeps its own.
    const bool lfOnly = !text.empty() && text.find("\r\n") == std::string::npos && text.find('\n') != std::string::npos;
    const char* eol = lfOnly ? "\n" : "\r\n";
    if (!text.empty() && text.back() != '\n' && text.back() != '\r') text += eol;
    for (const auto& [kind, pairs] : m_Map) {
        if (kind < 0 || kind >= kListTypes) continue;
        text += "[";
        text += ListTypeKey(kind);
        text += "]";
        text += eol;
        for (const auto& [from, to] : pairs) {
            text += from;
            text += "=";
            text += to;
            text += eol;
        }
    }
    return qor::file::write_atomic(path, text.data(), text.size()) == 0;
}

bool CQorListNameIni::ReadIni(std::string_view folder)
{
    m_Map.clear();
    const std::string path = qor::path::join(folder, kFileName);
    if (!qor::path::is_file(path)) return false;
    for (int kind = 0; kind < kListTypes; ++kind) {
        CMoxProfileIni ini;
        if (!ini.ReadSection(ListTypeKey(kind), path)) continue;
        CMoxProfileIni::Position pos = 0;
        std::string key, value;
        while (ini.GetNextEntry(pos, key, value)) {
            m_Map[kind][key] = value;
            if (pos == 0) break;
        }
    }
    return true;
}

bool CQorListNameIni::Prepare(bool load, int braceMode, std::string_view folder, std::string* error)
{
    if (load && !LoadLists(braceMode, folder, error)) return false;
    if (m_pColmList == nullptr || m_pBeamList == nullptr || m_pBraceList == nullptr) return false;
    m_Map.clear();
    m_pColmList->MakeKeyMap(0, m_Map[kColm]);
    m_pBeamList->MakeKeyMap(m_Map[kBeam]);
    m_pBraceList->MakeKeyMap(m_Map[kBrace]);
    if (!WriteIni(folder, true)) {
        set_error(error, format("ﾃﾞｰﾀﾊﾟｽ[%s]のﾘｽﾄ情報Iniを書き込みできませんでした", std::string(folder).c_str()));
        return false;
    }
    return true;
}

bool CQorListNameIni::Rename(bool& changed)
{
    changed = false;
    if (m_pColmList == nullptr || m_pBeamList == nullptr || m_pBraceList == nullptr) return true;

    // 1. New key -> old key.
    std::map<int, std::map<std::string, std::string>> reverse;
    for (const auto& [kind, pairs] : m_Map) {
        for (const auto& [from, to] : pairs) {
            reverse[kind][to] = from;
            if (from != to) {
                qor_printf(2, __FILE__, __LINE__, "種別[%d] 旧名称[%s]→新名称[%s]\n", kind, from.c_str(), to.c_str());
            }
        }
    }

    // The current key of each entry of the three lists; columns only of
    // plain steel (the file holds no others).
    auto beam_key = [&](int i) {
        std::int16_t kind = 0;
        std::string f, t, n;
        m_pBeamList->GetListKey(i, kind, f, t, n);
        return qor_list::MakeKey(kind, f, t, n);
    };
    auto colm_key = [&](int i) {
        int kind = 0;
        std::string f, t, n;
        m_pColmList->GetListKey(i, kind, f, t, n);
        return qor_list::MakeKey(kind, f, t, n);
    };
    auto brace_key = [&](int i) { return qor_list::MakeKey(m_pBraceList->GetType(i), "", "", m_pBraceList->GetName(i)); };

    // Renames the entries of one list through a map: each entry whose key
    // has a pair takes the name piece of the pair's other side. An entry
    // without a pair, or whose pair does not split, keeps its name.
    auto rename_list = [&](const std::map<int, std::map<std::string, std::string>>& maps, int kind, int count,
                           auto key_of, auto name_of_entry, auto set_name, const char* label, bool toOld) {
        for (int i = 0; i < count; ++i) {
            if (kind == kColm && m_pColmList->GetSrcKind(i) != 0) continue;
            const std::string* other = find(maps, kind, key_of(i));
            std::string name;
            if (other == nullptr || !name_of(*other, name)) continue;
            const std::string current = name_of_entry(i);
            if (name == current) continue;
            if (toOld) {
                qor_printf(2, __FILE__, __LINE__, "%s[%d] 名称[%s]→旧名称[%s]\n", label, i, current.c_str(), name.c_str());
            } else {
                qor_printf(2, __FILE__, __LINE__, "%s[%d] 旧名称[%s]→名称[%s]\n", label, i, current.c_str(), name.c_str());
            }
            set_name(i, name);
        }
    };
    auto beam_name = [&](int i) {
        std::int16_t kind = 0;
        std::string f, t, n;
        m_pBeamList->GetListKey(i, kind, f, t, n);
        return n;
    };
    auto colm_name = [&](int i) { return m_pColmList->GetName(i); };
    auto brace_name = [&](int i) { return m_pBraceList->GetName(i); };
    auto set_beam = [&](int i, const std::string& n) { m_pBeamList->SetName(i, n); };
    auto set_colm = [&](int i, const std::string& n) { m_pColmList->SetName(i, n); };
    auto set_brace = [&](int i, const std::string& n) { m_pBraceList->SetName(i, n); };

    // 2. Back to the old names.
    rename_list(reverse, kBeam, m_pBeamList->GetCount(), beam_key, beam_name, set_beam, "梁ﾘｽﾄ", true);
    rename_list(reverse, kColm, m_pColmList->GetCount(), colm_key, colm_name, set_colm, "柱ﾘｽﾄ", true);
    rename_list(reverse, kBrace, m_pBraceList->GetCount(), brace_key, brace_name, set_brace, "ﾌﾞﾚｰｽﾘｽﾄ", true);

    // 3. The placed members, while the lists hold the old names.
    const KestrinListKeyMap empty;
    auto map_of = [&](int kind) -> const KestrinListKeyMap& {
        auto it = m_Map.find(kind);
        return it == m_Map.end() ? empty : it->second;
    };
    int count = 0;
    if (m_pBeams) count += m_pBeams->RenameListEntries(map_of(kBeam));
    if (m_pColms) count += m_pColms->RenameListEntries(map_of(kColm));
    if (m_pFloorBraces) count += m_pFloorBraces->RenameListEntries(0, map_of(kBrace), *m_pBraceList);
    if (m_pWallBraces) count += m_pWallBraces->RenameListEntries(1, map_of(kBrace), *m_pBraceList);
    if (count > 0) changed = true;

    // 4. Forward to the new names.
    rename_list(m_Map, kBeam, m_pBeamList->GetCount(), beam_key, beam_name, set_beam, "梁ﾘｽﾄ", false);
    rename_list(m_Map, kColm, m_pColmList->GetCount(), colm_key, colm_name, set_colm, "柱ﾘｽﾄ", false);
    rename_list(m_Map, kBrace, m_pBraceList->GetCount(), brace_key, brace_name, set_brace, "ﾌﾞﾚｰｽﾘｽﾄ", false);
    return true;
}

bool CQorListNameIni::WritePlacementFiles(std::string_view folder, std::string* error)
{
    // The files of the four member managers (grid lines and storeys are read
    // only). Each old file is kept aside until all new ones are written, so
    // that a failure puts every file back as it was.
    struct Target {
        IMox3dMgr* mgr;
        std::string path;
        std::string backup;
        bool existed;
        bool written;
    };
    std::vector<Target> targets;
    for (IMox3dMgr* m : std::initializer_list<IMox3dMgr*>{m_pColms, m_pBeams, m_pFloorBraces, m_pWallBraces}) {
        if (m == nullptr) continue;
        const int no = m->GetFileNoAlt();
        if (no == 151 || no == 152) continue;
        const std::string path = PathOf(folder, no);
        targets.push_back({m, path, path + ".lstbak", qor::path::is_file(path), false});
    }
    auto restore = [&]() {
        for (Target& t : targets) {
            if (t.written) {
                if (t.existed) qor::file::rename(t.backup, t.path);
                else qor::file::remove(t.path);
            } else if (t.existed) {
                qor::file::remove(t.backup);
            }
        }
    };
    for (Target& t : targets) {
        if (t.existed && qor::file::copy(t.path, t.backup) != 0) {
            restore();
            set_error(error, format("ﾃﾞｰﾀﾊﾟｽ[%s]にﾘｽﾄ情報変更後の配置入力ﾌｧｲﾙ[%s]を書き込みできませんでした",
                                    std::string(folder).c_str(), t.path.c_str()));
            return false;
        }
    }
    for (Target& t : targets) {
        if (t.mgr->Save(t.path, false, false) != 0) {
            restore();
            set_error(error, format("ﾃﾞｰﾀﾊﾟｽ[%s]にﾘｽﾄ情報変更後の配置入力ﾌｧｲﾙ[%s]を書き込みできませんでした",
                                    std::string(folder).c_str(), t.path.c_str()));
            return false;
        }
        t.written = true;
    }
    for (Target& t : targets) {
        if (t.existed) qor::file::remove(t.backup);
    }
    return true;
}

bool CQorListNameIni::Apply(bool placementFiles, int braceMode, std::string_view folder, bool& changed,
                            std::string* error)
{
    changed = false;
    const std::string f(folder);
    if (!ReadIni(folder)) {
        set_error(error, format("ﾃﾞｰﾀﾊﾟｽ[%s]のﾘｽﾄ情報Iniを読み込みできませんでした", f.c_str()));
        return false;
    }
    if (!LoadLists(braceMode, folder, error)) return false;
    if (placementFiles) {
        for (IMox3dMgr* m : std::initializer_list<IMox3dMgr*>{m_pColms, m_pBeams, m_pFloorBraces, m_pWallBraces,
                                                              m_pGridLines, m_pStoreys}) {
            const int no = m ? m->GetFileNoAlt() : -1;
            const std::string path = (m && no >= 0) ? PathOf(folder, no) : std::string();
            if (m == nullptr || no < 0 || m->Load(path, -1, true) != 0) {
                set_error(error, format("ﾃﾞｰﾀﾊﾟｽ[%s]の配置入力ﾌｧｲﾙ[%s]を読み込みできませんでした", f.c_str(), path.c_str()));
                return false;
            }
        }
    }
    Rename(changed);
    if (placementFiles && !WritePlacementFiles(folder, error)) return false;
    return true;
}
