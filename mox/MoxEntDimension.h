// The records of the dimension figures of the entity container: the style
// of the lines and end marks, the sizes, the text placement, the number
// format, the counter that numbers a dimension's entities, and the indexes
// of the entities a dimension added.
#pragma once

// Line types here are the entity line type plus 1 (1 solid, 2 dashed, ...);
// 0 or less leaves the line out. End marks: 0 none, 1 dot, 2 arrow, 3 half
// arrow (other values draw as 2).
struct MoxDimStyle {
    int ext1Type = 1;   // extension line of the first point
    int ext2Type = 1;   // extension line of the second point
    int startMark = 0;
    int endMark = 0;
    int lineType = 1;   // the dimension line (end marks take it too)
};

struct MoxDimSizes {
    double gap = 0;        // measured point to the extension line's start
    double rise = 0;       // extension line's start to the dimension line
    double overshoot = 0;  // extension line past the dimension line
    double reserved = 0;
    double markSize = 0;   // dot radius, arrow length
    double arrowAngle = 0; // degrees
};

struct MoxDimTextPlace {
    int lineSide = 1;  // 1 the dimension line left of point 1 -> 2 (offset mode)
    int textSide = 1;  // 1 left, 2 right of the dimension line
    int align = 0;     // 1 before the start, 2 after the end, 3 from the start, 4 up to the end, else centred
};

struct MoxNumberFormat {
    int fixed = 0;     // 0 cuts trailing zeros
    int decimals = 0;
    int grouping = 0;  // 1 puts "," between groups of three digits
    int underline = 0;
};

// sysatr1 = base + 1 dimension line, + 2 and + 3 extension lines, + 4 end
// marks, + 5 underlines, + 51 texts; every entity carries the serial as sysatr2.
struct MoxDimCounter {
    int base = 0;
    int serial = 0;
};

// Indexes of the added entities (-1 none): 0 dimension line, 1 and 2
// extension lines, 3 and 4 start mark, 6 and 7 end mark, 10 and 11 texts,
// 12 and 13 their underlines; 5, 8, 9 and 14 stay -1.
struct MoxDimResult {
    int slot[15];
};
