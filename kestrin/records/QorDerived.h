// Further derived files that the main program reads back: panel zones (file
// 117), diaphragm details (141), nodes (110), plate tallies (part file 510),
// plate end points (502) and the adjustment's error points (182). Read-only
// accessors by record index; an index outside the records gives the neutral
// result stated with each, and outputs keep the values they were reset to.
#pragma once

#include "inc/records/T_buh_platezah.h"
#include "inc/records/T_buh_plmark.h"
#include "inc/records/T_kj_dad_errp.h"
#include "inc/records/T_kj_diadetail.h"
#include "inc/records/T_kj_panelz.h"
#include "inc/records/T_kj_setten.h"
#include "kestrin/records/QorFile.h"
#include "mox/MoxGePoint.h"

#include <array>
#include <vector>

class CQorArrangePanelZ : public TQorFile<T_kj_panelz> {
public:
    // The two paired settings; outputs reset to 0; -1 when invalid, else 0.
    int GetZoneCodes(int index, int& first, int& second) const;
    // Plate offset in mm, standard code, column type and list value; reset
    // to 0; -1 or 0.
    int GetZoneShape(int index, double& length, int& value, int& type, int& other) const;
    // Steel code and four sizes of the panel plate; reset to 0; -1 or 0.
    int GetSteelSize(int index, int& code, std::array<int, 4>& sizes) const;
    // The plate-source index as result (-1 when invalid) and its short value
    // (reset to 0).
    int GetZoneLink(int index, int& value) const;
};

class CQorDiaDetail : public TQorFile<T_kj_diadetail> {
public:
    // Position and direction of the diaphragm, the six doubles as they are
    // stored (a zero direction too); both (0, 0, 0) when invalid.
    void GetPointAndHvec(int index, CMoxGePoint3d& point, CMoxGeVector3d& hvec) const;
    // The used slots (link 0 or more), in slot order: links and their paired
    // values. Both lists are emptied first; the number of links, or -1.
    int GetLinks(int index, std::vector<int>& links, std::vector<int>& values) const;
};

class CQorSetten : public TQorFile<T_kj_setten> {
public:
    // The node position; reset to (0, 0, 0); false when invalid.
    bool GetPoint(int index, CMoxGePoint3d& point) const;
    // The columns ending at (first) and starting at (second) the node, both
    // reset to -1; the first when it is 0 or more, else the second; -1 when invalid.
    int GetMember(int& second, int& first, int index) const;
};

class CQorBuhPlmark : public TQorFile<T_buh_plmark> {
public:
    // The plate link: index reset to -1, value reset to 0.
    void GetPlateLink(int index, int& link, int& value) const;
};

class CQorBuhPlatezah : public TQorFile<T_buh_platezah> {
public:
    // The point and its two attributes (scrtype and scrr, in that order);
    // reset to 0; false when invalid.
    bool GetPlatePoint(int index, double& x, double& y, int& first, int& second) const;
};

class CQorDadErrp : public TQorFile<T_kj_dad_errp> {
public:
    int GetLogLine(int index) const;  // the error-log line; -1 when invalid
    // Kind and index of the element in error, both reset to -1; 1 when
    // invalid, else 0.
    int GetElement(int index, int& kind, int& element) const;
    int GetMessageNo(int index) const;  // -1 when invalid
};
