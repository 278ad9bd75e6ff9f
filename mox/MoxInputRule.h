// The input-rule language of input fields: a comma-separated rule text such as
// ">,N,4,0~" or "<,F,2.2,2~90".
//
//   field 0  "<" required, ">" may be left empty
//   field 1  type letter (@ A B C D E F G K N P f n Q q R H)
//   field 2  width: bytes before the point; "i.d" for F and f
//   field 3  range "lower~upper" (either may be empty), or for N and n a list
//            of allowed integers "a/b/c"
//   field 4  a set of characters
//   field 5  "1": field 4's characters are allowed besides the type's class;
//            otherwise they are forbidden anywhere in the text
// A rule with fewer than four fields accepts everything. Texts are cp932;
// every scan steps over double-byte characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// True when the text is acceptable under the rule (both checks optional).
bool MoxValidateInput(std::string_view rule, std::string_view text, bool checkWidth, bool checkRange);

// Checks a text against split rule fields; `required` makes an empty text fail
// a "<" rule.
bool MoxCheckInputRule(const std::vector<std::string>& fields, std::string_view text, bool checkWidth,
                       bool checkRange, bool required);

// The character-set test of fields 4 and 5. Mode 0 (forbidden set) and mode 1
// (allowed set): 1 passed, 0 not applicable, -1 failed.
int MoxCheckRuleCharSet(int mode, const std::vector<std::string>& fields, std::string_view text);

// True when the byte belongs to the class of the type letter.
bool MoxCheckInputChar(char type, unsigned char b);

// Q, q, R and H become N, n, N and G; the width w becomes w - w/4 (the width
// without the commas of a grouped number); the text loses its commas and its
// surrounding white space.
void MoxMapRuleType(std::vector<std::string>& fields, std::string& text);

// The readable description of a rule: for each character of the layout a blank
// (when the output is not empty) and, for A to D, the obligation, the type, the
// width and the range or list. Returns true.
bool MoxRuleDescription(std::string_view layout, const std::vector<std::string>& fields, std::string& out);
// Splits the rule and describes it; false when it has fewer than four fields.
bool MoxRuleDescriptionText(std::string_view layout, std::string_view rule, std::string& out);

// True when every character is a digit, or '-' (with `minus`) or '.' (with
// `point`). An empty text is true.
bool MoxIsDigitText(std::string_view text, bool minus, bool point);
// True when every character is a letter of the kind: 0 both cases, 1 lower,
// 2 upper. Any other kind accepts only the empty text.
bool MoxIsAlphaText(std::string_view text, int kind);
