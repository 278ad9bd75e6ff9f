#include "kestrin/records/QorListKana.h"

#include "platform/path.h"

using qor_list::Text;

std::string MakeKanaFileName(int kind, std::string_view group, std::string_view series, std::string_view hinban,
                             std::string_view folder, std::string_view fallback)
{
    std::string name = std::string(group) + "_" + std::string(series) + "_" + std::string(hinban);
    switch (kind) {
    case 3: name += ".vtm"; break;
    case 4: break;
    case 5: name += ".w4j"; break;
    default: name += "_" + std::to_string(kind) + ".cad"; break;
    }
    std::string path = qor::path::join(folder, name);
    if (kind == 5 && !fallback.empty() && !qor::path::exists(path)) path = qor::path::join(fallback, name);
    return path;
}

CQorListKanaMgr::CQorListKanaMgr() : m_strStandard("標準")
{
    const char* const texts[] = {"建方ﾀﾗｯﾌﾟ", "親綱金具", "ﾈｯﾄ受ﾋﾟｰｽ", "建入直しﾋﾟｰｽ", "吊りﾋﾟｰｽ"};
    for (int c = 1; c <= 5; ++c) qor_list::AddChoice(m_Options, c, texts[c - 1], qor_list::Label::Text);
}

int CQorListKanaMgr::GetRecord(const int& index, CQorListKana& out) const
{
    const CQorListKana* r = RecordAt(index);
    if (r == nullptr) return -1;
    out = *r;
    return 0;
}

int CQorListKanaMgr::FindByNames(std::string_view group, std::string_view series, std::string_view hinban) const
{
    for (int i = 0; i < GetCount(); ++i) {
        const CQorListKana& r = m_Records[static_cast<std::size_t>(i)];
        if (Text(r.group) == group && Text(r.series) == series && Text(r.hinban) == hinban) return i;
    }
    return -1;
}

int CQorListKanaMgr::GetNames(const int& index, std::string& group, std::string& series, std::string& hinban) const
{
    const CQorListKana* r = RecordAt(index);
    if (r == nullptr) return -1;
    group = Text(r->group);
    series = Text(r->series);
    hinban = Text(r->hinban);
    return 0;
}

std::string CQorListKanaMgr::GetFigurePath(int kind, const int& index, std::string_view folder) const
{
    std::string g, s, h;
    if (GetNames(index, g, s, h) != 0) return std::string();
    return MakeKanaFileName(kind, g, s, h, folder);
}

std::string CQorListKanaMgr::GetPartFilePath(const int& index, std::string_view folder, std::string_view folder2) const
{
    std::string g, s, h;
    if (GetNames(index, g, s, h) != 0) return std::string();
    std::string path = MakeKanaFileName(3, g, s, h, folder);
    if (!folder2.empty() && !qor::path::exists(path)) path = MakeKanaFileName(3, g, s, h, folder2);
    return path;
}

int CQorListKanaMgr::BuildTree(std::vector<QorKanaGroup>& tree) const
{
    tree.clear();
    for (int i = 0; i < GetCount(); ++i) {
        const CQorListKana& r = m_Records[static_cast<std::size_t>(i)];
        const std::string g = Text(r.group);
        const std::string s = Text(r.series);
        const std::string h = Text(r.hinban);
        QorKanaGroup* group = nullptr;
        for (QorKanaGroup& x : tree) {
            if (x.strName == g) group = &x;
            if (group) break;
        }
        if (group == nullptr) {
            tree.push_back({g, {}});
            group = &tree.back();
        }
        QorKanaSeries* series = nullptr;
        for (QorKanaSeries& x : group->series) {
            if (x.strName == s) {
                series = &x;
                break;
            }
        }
        if (series == nullptr) {
            group->series.push_back({s, {}});
            series = &group->series.back();
        }
        bool seen = false;
        for (const QorKanaItem& x : series->items) seen = seen || x.strHinban == h;
        if (!seen) series->items.push_back({h, i});
    }
    return static_cast<int>(tree.size());
}

int CQorListTeigiMgr::GetRecord(const int& index, CQorListTeigi& out) const
{
    const CQorListTeigi* r = RecordAt(index);
    if (r == nullptr) return -1;
    out = *r;
    return 0;
}
