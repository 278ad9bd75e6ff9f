// Derived brace files (115 floor braces, 116 wall braces) and the part files
// of gusset plates (531), their outline points (532), diaphragm outline
// points (536) and taiko-plate outline vertices (537), with the queries that
// the member manager asks of them.
#pragma once

#include "inc/records/T_buh_diazah.h"
#include "inc/records/T_buh_gusplh.h"
#include "inc/records/T_buh_guszah.h"
#include "inc/records/T_buh_tkplzah.h"
#include "inc/records/T_kj_braceh.h"
#include "kestrin/records/QorFile.h"
#include "kestrin/records/QorGeom.h"
#include "mox/MoxGePoint.h"
#include "mox/MoxGePointArray.h"

#include <vector>

class CQorArrangeBrace : public TQorFile<T_kj_braceh> {
public:
    int GetInputIndex(int index) const;  // the input brace; -1 when invalid
};

class CQorBuhGusplh : public TQorFile<T_buh_gusplh> {
public:
    // The plate's outline count and frame code, its origin and axes (each
    // axis stored unless it is zero within 1e-6); the first outline point as
    // result. Invalid: both counts 0, -1.
    int GetPlateFrame(int& outlineCount, CMoxGePoint3d& origin, qor::ge::Axes3& axes, int& guscord,
                      int index) const;
};

class CQorBuhGuszah : public TQorFile<T_buh_guszah> {
public:
    // The outline point and its three attributes (sckj, scrr, weld); 0, or
    // 1 with the attributes 0 when invalid.
    int GetPlatePoint(CMoxGePoint2d& point, int& a, int& b, int& c, int index) const;
};

class CQorBuhDiazah : public TQorFile<T_buh_diazah> {
public:
    // The points of records first .. first + count - 1 (the range ends at
    // the last record), duplicates kept; the array is emptied first. The
    // point count, or -1 when first is not a record.
    int GetPoints(CMoxGePoint3dArray& points, int first, int count) const;
};

class CQorBuhTaikoPlzah : public TQorFile<T_buh_tkplzah> {
public:
    // The closed outlines among records first .. first + count - 1, with one
    // (int, double) pair per outline; the outline count, or -1 when first is
    // not a record. Points after the last closing vertex make no outline.
    int GetLoops(std::vector<qor::ge::Loop3d>& loops, std::vector<int>& ints, std::vector<double>& values,
                 int first, int count) const;
};
