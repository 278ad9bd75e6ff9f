#include "kestrin/records/QorList.h"


#include <cstdlib>

CQorListChoice::CQorListChoice(int code, std::string_view text, std::string_view label)
    : nCode(code), strLabel(label), strText(qor::cp932::cut(text, 256))
{
    sValues[6] = static_cast<std::int16_t>(code);
}

namespace qor_list {

void AddChoice(CQorListChoices& table, int code, std::string_view text, Label form)
{
    std::string label;
    switch (form) {
    case Label::CodeText: label = std::to_string(code) + " - " + std::string(text); break;
    case Label::Code: label = std::to_string(code); break;
    case Label::Text: label = std::string(text); break;
    }
    table.emplace_back(code, text, label);
}

int ChoiceText(const CQorListChoices& table, int code, std::string& text)
{
    text.clear();
    for (const CQorListChoice& c : table) {
        if (c.GetCode() == code) {
            text = c.strText;
            return 0;
        }
    }
    return 1;
}

std::string MakeKey(int kind, std::string_view from, std::string_view to, std::string_view name)
{
    std::string key = std::to_string(kind);
    key += '-';
    key += from;
    key += '-';
    key += to;
    key += '-';
    key += name;
    return key;
}

namespace {

std::string trim_blanks(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return std::string(s);
}

}  // namespace

bool SplitKey(std::string_view key, int& kind, std::string& from, std::string& to, std::string& name)
{
    // The first three '-' end the kind and the two floor names (cp932-aware:
    // '-' is never a trail byte, but stepping keeps the scan honest).
    std::size_t cuts[3];
    int found = 0;
    for (std::size_t i = 0; i < key.size() && found < 3; i += qor::cp932::char_len(key, i)) {
        if (key[i] == '-') cuts[found++] = i;
    }
    if (found < 3) return false;
    const std::string k = trim_blanks(key.substr(0, cuts[0]));
    if (k.empty()) return false;
    char* end = nullptr;
    const long v = std::strtol(k.c_str(), &end, 10);
    if (end == nullptr || *end != '\0' || v < -32768 || v > 32767) return false;
    kind = static_cast<int>(v);
    from = trim_blanks(key.substr(cuts[0] + 1, cuts[1] - cuts[0] - 1));
    to = trim_blanks(key.substr(cuts[1] + 1, cuts[2] - cuts[1] - 1));
    name = trim_blanks(key.substr(cuts[2] + 1));
    return true;
}

}  // namespace qor_list
