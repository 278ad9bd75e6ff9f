// Text and number helpers of the class library, over cp932 texts.
//
// Every scan for a separator, sign, quote or last character steps over
// double-byte characters (lead bytes 0x81-0x9F and 0xE0-0xFC), and no cut
// ever splits one. Numbers are formatted and read in the C locale.
#pragma once

#include "platform/format.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The leading decimal number of a text: blanks, an optional sign, digits with
// an optional point and exponent; reading stops at the first character that
// cannot continue the number; 0 when the text starts with no number.
double ToNumber(std::string_view text);
// The leading integer of a text (blanks, sign, digits; 0 when none),
// saturated at the int range.
int ToInteger(std::string_view text);

// 2 for a Shift-JIS lead byte, else 1.
int MoxSjisCharSize(unsigned char b);

// Splits at any single-byte character of `separators`. Leading and doubled
// separators give empty pieces; a trailing separator gives none. Returns the
// number of pieces (0 for an empty text or an empty separator set).
int MoxSplitString(std::string_view text, std::string_view separators, std::vector<std::string>& pieces);

// Splits at `separator`. A text without it gives no piece at all; otherwise the
// text after the last separator is always a piece, even when empty.
int MoxSplitAtChar(std::string_view text, std::vector<std::string>& pieces, char separator);

// CSV-like split at `separator`: a double quote right after a comma opens a
// quoted part (separators inside it are kept, "" gives one quote). With `trim`
// each field loses surrounding white space and then surrounding double quotes.
// An empty text gives no field; a trailing separator gives a final empty field.
// Always returns 1.
int MoxSplitQuoted(std::string_view text, std::vector<std::string>& pieces, char separator, bool trim);

// Sorts the pieces of a `listSeparator` list in place: by key (key mode 1: the
// integer before the first `keySeparator`; else 0), then by text; descending
// when asked. The pieces are joined again without quoting. Returns true.
bool MoxSortDelimited(int keyMode, bool descending, char listSeparator, char keySeparator, std::string& text);

// The text with its characters in reverse order (double-byte characters kept
// whole). False for an empty text.
bool MoxReverseString(std::string_view text, std::string& out);

// The first whole characters of the text that fit in `count` bytes.
void MoxLeftBytes(std::string_view text, std::size_t count, std::string& out);

// kMoxFormatFieldMax (platform/format.h) bounds the widths and precisions of
// number formats.

// Formats `value` with a printf format holding one floating conversion
// ("%.3lf", "%f", ...). With `cutZeros`: trailing zeros after a point and then a
// bare point are removed; with `emptyZero`: a result "0" becomes empty. Returns
// the value read back from the text. A format that is not exactly one floating
// conversion, or that asks for a width or precision above kMoxFormatFieldMax,
// gives an empty text.
double MoxFormatDouble(double value, const char* format, std::string& out, bool cutZeros, bool emptyZero);

// Mode 1: `text` must be a number (first character from "-+0123456789.", the
// others from "0123456789.", at most one point), else returns 1 and changes
// nothing; its value is taken. Other modes take `value`. The value is formatted
// with `format`, trailing zeros and a bare point are cut, and `value` becomes
// the number read back. Returns 0 (1 also for a format that MoxFormatDouble
// refuses).
int MoxFormatNumberText(int mode, const char* format, double& value, std::string& text);

// Commas between groups of three digits of the integer part. Returns 0, 1 when
// the text is not a number (see MoxFormatNumberText), or 2 when the result
// would be longer than `capacity` (out is then left empty).
int MoxAddThousandsSeparators(std::size_t capacity, std::string_view text, std::string& out);
// Applies MoxAddThousandsSeparators with capacity 255; the text is left as it
// is when that fails.
void MoxSetThousandsSeparators(std::string& text);

// Normalises a number text to `decimals` places: trims, removes surplus signs
// and leading zeros, pads or cuts the decimals, rounds half up on the absolute
// value when asked, removes trailing zeros unless `keepZeros`, and keeps a minus
// sign only for a value other than zero. False for an empty text or one that is
// not a number.
bool MoxNormalizeNumberText(std::string& text, unsigned decimals, bool keepZeros, bool rounding);

// The next (direction 0) or previous name: a trailing number steps by one (not
// below 0, leading zeros dropped; a number above 999999999999999999 counts as
// that); a trailing letter steps within its case with wrap-around (Z to A).
// Any other last character gives an empty name.
std::string MoxStepName(std::string_view name, int direction);

// Copies `count` bytes from buf at `offset` and advances the offset; false (and
// nothing copied) when that would pass `length`.
bool MoxBufferRead(const void* buf, std::uint32_t& offset, void* dst, std::uint32_t count, std::uint32_t length);
// Copies `count` bytes to buf at `length` (only when buf is given, so a null
// buffer measures) and advances the length; false (and nothing changed) when
// that would pass `capacity`.
bool MoxBufferWrite(void* buf, std::uint32_t& length, const void* src, std::uint32_t count, std::uint32_t capacity);

// True when every byte of the text is a digit, or '-' when `minus` is
// non-zero, or '.' when `point` is non-zero; the empty text passes. Nothing
// else is checked (several signs or points pass).
bool MoxIsNumericText(std::string_view text, int minus, int point);

// Most numbers one range of MoxExpandRange gives (a typing slip such as
// 1-99999999 must not exhaust the memory).
inline constexpr int kMoxExpandRangeMax = 100000;

// Expands one range text: a single number gives itself; a and b joined by
// the separator every number from a to b; the separator and b the lower
// default to b; a and the separator a to the upper default. The numbers are
// appended to `out` as texts (at most kMoxExpandRangeMax); an empty text
// gives none. Returns the number appended.
int MoxExpandRange(std::string_view text, std::string_view separator, int lower, int upper,
                   std::vector<std::string>& out);
