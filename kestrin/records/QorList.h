// What the section-list managers of the main program share: the option item
// of their option tables (CQorListChoice), the five-operation interface
// through which beams and foundation beams find their list entry and its
// sections (IQorListBeamMgr), the list key text and the fixed-text helpers.
//
// A list entry is identified by its kind, floor-from name, floor-to name and
// name; the text form of that key is "%d-%s-%s-%s" (empty floor names: no
// storey bound). List renaming exchanges these texts through ListName.ini.
#pragma once

#include "platform/cp932.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CQorComSpec;
class CKestrinKaiMgr;

// One option of a list manager's option table: the code and its text, with
// the label that the dialogs show ("%d - %s", or the code or the text alone
// in a few tables). Memory only.
struct CQorListChoice {
    int nCode = 0;
    std::string strLabel;
    std::int16_t sValues[7] = {0, 0, 0, 0, 0, 0, 0};  // the seventh holds the code again
    std::string strText;                               // at most 256 bytes
    std::int16_t sLast = 0;

    CQorListChoice() = default;
    CQorListChoice(int code, std::string_view text, std::string_view label);
    std::int16_t GetCode() const { return sValues[6]; }
};

using CQorListChoices = std::vector<CQorListChoice>;

namespace qor_list {

// The label forms of an option table.
enum class Label { CodeText, Code, Text };

// Appends (code, text) items to a table with the given label form.
void AddChoice(CQorListChoices& table, int code, std::string_view text, Label form = Label::CodeText);
// The text of the first item whose code equals `code`: 0 and the text; 1
// and an empty text when none matches.
int ChoiceText(const CQorListChoices& table, int code, std::string& text);

// "%d-%s-%s-%s" of kind, floor-from, floor-to and name.
std::string MakeKey(int kind, std::string_view from, std::string_view to, std::string_view name);

// The pieces of a key split at '-': kind, floor-from, floor-to and the name,
// which is everything after the third '-' (so a name may hold '-'). Pieces
// are trimmed of blanks. False (outputs untouched) when the key holds fewer
// than three '-' or its kind is not a number.
bool SplitKey(std::string_view key, int& kind, std::string& from, std::string& to, std::string& name);

// A fixed text field read bounded by its width.
template <std::size_t N>
std::string Text(const char (&field)[N])
{
    return qor::cp932::from_field(field, N);
}
// A text written into a fixed field, cut on a character boundary.
template <std::size_t N>
void SetText(char (&field)[N], std::string_view text)
{
    qor::cp932::copy_to_field(field, N, text);
}

}  // namespace qor_list

// The list interface of beams and foundation beams. Index and position
// arguments are taken by reference and not changed.
class IQorListBeamMgr {
public:
    virtual ~IQorListBeamMgr() = default;
    // False for an invalid index, else the entry's key.
    virtual bool GetListKey(const int& index, std::int16_t& kind, std::string& from, std::string& to,
                            std::string& name) const = 0;
    // The entry of a kind (0 any) and name whose storey range holds the
    // storey; -1 when none.
    virtual int FindListIndex(const std::int16_t& kind, std::string_view name, const CQorComSpec* comspec,
                              const CKestrinKaiMgr* storeys, const int& storey) const = 0;
    // The positions a member of the entry uses (unfilled ones -1) and their
    // count; false for an invalid index.
    virtual bool GetSectionSlots(const int& index, int& count, int positions[3]) const = 0;
    // The steel code and four sizes (tenths) of the slot a position maps to:
    // 0, or 1 (outputs untouched) for an invalid index or position.
    virtual int GetSectionRaw(const int& index, const int& position, std::int16_t& code,
                              std::int16_t sizes[4]) const = 0;
    // The same with the sizes in millimetres; 1 for an invalid index or
    // position (outputs untouched), else 0.
    virtual int GetSection(const int& index, const int& position, std::int16_t& code, double sizes[4]) const = 0;
};
