// Helpers shared by the list steps of the structure adjustment: grades,
// default standards, section groups, size-record surfaces and the texts of
// their findings.
#pragma once

#include <cstdint>
#include <string>

namespace dadlist {

// The section group (query 4) and the registry number (query 2) of a steel code.
int group(int kcode);
int regno(int kcode);
// The group of plates (steel code 15).
int plate_group();
// A grade code validated for a section group: the code when the relation
// master lists it for the group, else 0.
int validate(int grade, int group);
// A validated grade is neither 0 nor 50.
inline bool valid(int grade) { return grade != 0 && grade != 50; }
// The default standard of a use (usage, sub-kind) for a group or code.
int default_standard(int usage, int sub, int group);
// The surface area per length (the double at byte 20) of size record idx; 0 outside kzm_size.
double surface(int idx);
// QOR_KOZO is 2.
bool kozo2();
// "%s:ﾀｲﾌﾟ%d" of a list name and type.
std::string name_type(const char* name, std::size_t width, int type);
// A fixed text field as a string (bounded by the field).
std::string field(const char* f, std::size_t width);
template <std::size_t N>
std::string field(const char (&f)[N])
{
    return field(f, N);
}

// The four size texts of dad_SizeText, each as its own string.
struct SizeTexts {
    explicit SizeTexts(const std::int16_t* size);
    char text[40] = {};
    const char* operator[](int i) const { return text + 10 * i; }
};

// The section of steel code kcode with four sizes: kih_sizetanjyu into
// tanjyu and six dimensions, hyomen from the size record. With group 4
// (built-up H) weight and surface come from ssk_BHtanjyu. Returns the
// lookup's result (negative: not registered).
int section(int kcode, const std::int16_t* size, double* tanjyu, double* dims, double* hyomen);

}  // namespace dadlist
