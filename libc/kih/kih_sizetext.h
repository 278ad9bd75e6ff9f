// Helpers shared by the section lookup, the size texts and the size check:
// the groups' classes, the registry by index and the value text of a column.
#pragma once

#include "inc/qor_mas.h"

#include <string>
#include <string_view>

namespace kih {

// The groups whose third size column is the caller's size text.
bool text_keyed(int group);
// The size masters: 0 the size master (kzm_size), 1 the base master with the
// unit weight in f1, 2 the base master with it in f2, by the master number
// of the group's registry record.
int master_kind(int fileno);
// The registry record at an index, null outside the valid records.
const T_kzm_touroku* registry_at(int index);
// The abbreviation of the registry record at an index (empty for none).
std::string abbreviation(int index);
// The backing material of a flat bar (group 14 with a third size value):
// the fourth value 1 registry 14 with the non-scallop mark, 0 registry 14,
// negative registry 6 (the value with its sign turned), 2 or more registry 5.
struct Backing {
    bool on = false;
    bool nonscallop = false;
    int reg = -1;    // registry number of the backing material
    int group = -1;  // its group (bg), -1 outside the backing case
    int fourth = 0;  // the fourth size value, its sign turned for registry 6
};
Backing backing_of(int group, int third, int fourth);
// The backing suffix of a backing material's group and backing kind.
std::string backing_suffix(const Backing& b, int uratype);

// The value text of a size column by its attribute, without surrounding
// blanks: tenths "6.5" (0 empty), millimetres "7", text the 10-byte ctext.
std::string value_text(int attr, int value, const char* ctext);
// The text with every single-byte `from` replaced by `to` (to 0: removed),
// stepping over double-byte characters.
std::string replace_char(std::string_view text, char from, char to);

// The registry entries a size text is written from: *index the entry of
// kzcode (a flat bar of group 14 first turned into its backing kind by its
// width and thickness), *gindex the entry of its group g and attr the text
// attributes of that group (kzcode 57 shows no fourth value). false when the
// code has no entry.
bool text_entry(int kzcode, int g, int width, int thick, int* index, int* gindex, int attr[6]);

}  // namespace kih
