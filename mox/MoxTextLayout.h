// Text layout and character routines of the class library: where a text
// stands on a drawing (its width, frame, alignment and base points), the
// pieces of a circle or arc inside a box, the Shift-JIS character helpers
// (runs of single- and double-byte characters, JIS codes, full-width forms)
// and three small string routines.
//
// Texts are cp932 byte strings; a double-byte character counts as two
// half-width cells and is never split (a lead byte with no trail byte behind
// it is a single-byte character). A text is laid out from its base point (the
// bottom left of its first character cell) along a unit direction, with the
// character height H, the half-width character width w and the spacing s
// between characters; "left" of the direction is its counter-clockwise side,
// so a text along (1, 0) grows upward.
//
// Alignment codes: row 0 bottom, 1 middle, 2 top; column 0 left, 1 centre,
// 2 right; code = 3 row + column (0 bottom left, 4 the middle, 8 top right).
#pragma once

#include "geometry/zx_types.h"

#include <string>
#include <string_view>
#include <vector>

// ---- String routines --------------------------------------------------------------

// Expands a number or a range ("3-5", "-3", "7-", "4") split at any character
// of `separator`: an open start takes `low`, an open end `high`. The texts of
// every value from low to high go to `out` ("%d"). Returns their number; 0 for
// a text of no piece or of three or more pieces, or with a character other
// than digits and '-' (the list is then left as it was), and for low > high.
int MoxExpandNumberRange(std::string_view text, std::string_view separator, int low, int high,
                         std::vector<std::string>& out);

// When `line` begins with key + "=", `value` receives the rest of the line,
// without one double quote directly after '=' and without a final double
// quote; true. Otherwise false and `value` is unchanged.
bool MoxGetKeyValue(std::string_view line, std::string_view key, std::string& value);

// Appends to `out` every extension ("*.cad" gives ".cad") of a file-dialog
// filter text: each runs from the point after a "*" to the next ';', or the
// next ')' when no ';' follows. Only the first 1023 bytes of the filter count.
void MoxGetFilterExtensions(std::string_view filter, std::vector<std::string>& out);

// ---- Text geometry ---------------------------------------------------------------

// width = (singles + 2 doubles) w + (singles + doubles - 1) s, counting the
// single-byte and double-byte characters; the empty text gives -s.
void MoxTextWidth(std::string_view text, double w, double s, double& width);

// The frame of a text of one or more lines: out[0] the base point, out[1]
// above it by the height, out[2] along the direction by the width, out[3]
// below that, out[4] = out[0]. Lines are cut at every `separator` (none when
// null or empty). With m lines and the longest n bytes long, height =
// (m - 1) L + m H and width = (n - 1) s + n w. Returns 1, or 0 (out
// untouched) when n is 0 or |width| <= 0.0001.
int MoxTextFrame(double H, double w, double s, const ZxPoint2d& base, const ZxVector2d& dir,
                 std::string_view text, ZxPoint2d out[5], const char* separator, double L);

// out = point + a dir + c left, a = 0, W/2 or W for horizontal alignment 0, 1
// or any other, c = 0, H/2 or H for vertical alignment 0, 1 or any other;
// with inverse = 1 both are taken off instead.
void MoxTextOffsetPoint(int valign, int halign, int inverse, const ZxPoint2d& point, const ZxVector2d& dir,
                        double H, double W, ZxPoint2d& out);

// The anchor of a text from its base point, or with `inverse` the base point
// from its anchor, for the alignment given and the text's width.
void MoxTextAnchorPoint(bool inverse, int halign, int valign, const ZxPoint2d& point, const ZxVector2d& dir,
                        double H, double w, double s, std::string_view text, ZxPoint2d& out);

// toParts != 0: code 0 to 8 into row and column; toParts == 0: row and column
// 0 to 2 into code. 0, or 1 (nothing written) for a value outside.
int MoxAlignCode(int toParts, int& row, int& column, int& code);

// Orders the end points of a text's base line so that it reads left to
// right: when p -> q points into the left half-plane (more than 90 degrees
// from +x) and `order` is set, first = q, second = p and code 2; otherwise
// first = p, second = q and code 1. dir = the unit direction first ->
// second. Returns 1 (nothing written) when p and q lie within 0.0001, -1 when
// p -> q points left (also when `order` is not set), else 0.
int MoxTextBaseOrder(bool order, const ZxPoint2d& p, const ZxPoint2d& q, ZxPoint2d& first, ZxPoint2d& second,
                     ZxVector2d& dir, int& code);

// A box (x1, y1, x2, y2), x1 < x2 and y1 < y2.
struct MoxBox2d {
    double x1;
    double y1;
    double x2;
    double y2;
};

// The circle (isArc false) or arc about centre c through s, counter-clockwise
// from s to e, against the box: 1 inside it, 2 crossing its edges, else 0.
int MoxArcBoxRelation(bool isArc, const ZxPoint2d& c, const ZxPoint2d& s, const ZxPoint2d& e, const MoxBox2d& box,
                      double tol);

// The pieces of the circle or arc inside the box, each as centre, start and
// end (counter-clockwise) in the three lists, count their number. Returns 2
// with the whole arc as one piece when it lies inside, 1 with none when it
// does not reach into the box, 0 with the pieces inside when it crosses the
// edges.
int MoxClipArcToBox(bool isArc, const ZxPoint2d& c, const ZxPoint2d& s, const ZxPoint2d& e, const MoxBox2d& box,
                    double tol, std::vector<ZxPoint2d>& centres, std::vector<ZxPoint2d>& starts,
                    std::vector<ZxPoint2d>& ends, int& count);

// ---- Characters ---------------------------------------------------------------------

// Cuts the text into maximal runs of characters of one byte length: kind 1
// single-byte, 2 double-byte. Both lists are emptied first.
void MoxSplitCharRuns(std::string_view text, std::vector<int>& kinds, std::vector<std::string>& runs);

// Converts one Shift-JIS double-byte character to its JIS X 0208 code in
// place (0xFA56 and 0xFA57, the full-width apostrophe and quote, give 0x2147
// and 0x2149).
void MoxSjisToJis(unsigned char& first, unsigned char& second);

// The full-width Shift-JIS character for a single-byte code 0x20 to 0xDF
// (ASCII and half-width katakana) into out; 0. 1 (out untouched) for a code
// outside that range.
int MoxToFullWidth(unsigned char code, unsigned char out[2]);
