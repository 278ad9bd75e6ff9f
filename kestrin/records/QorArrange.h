// The arrangement files of the structure adjustment as the main program reads
// them: the derived columns of file 111 (CQorArrangeColm) and the derived
// beams of file 113 (CQorArrangeBeam). The queries only read: each tests the
// record index (and the end, 0 start or 1 end) first and answers an invalid
// one with the neutral value given with it. Vector outputs are stored as the
// class library stores a vector given three components: a vector within 1e-6
// of zero leaves the output as it was.
#pragma once

#include "inc/records/T_kj_harih.h"
#include "inc/records/T_kj_hashirah.h"
#include "kestrin/records/QorFile.h"
#include "kestrin/records/QorGeom.h"
#include "mox/MoxGeLoop2d.h"
#include "mox/MoxGePoint.h"

#include <array>

class CQorArrangeColm : public TQorFile<T_kj_hashirah> {
public:
    using Axes3 = qor::ge::Axes3;  // three vectors, row by row

    // Gusset plates of the end's first group: the count into `count`, the
    // first plate record as result. Invalid: count 0, -1.
    int GetEndGusset(int& count, int index, int end) const;
    // The member attached at the end: its kind into `kind`, its index as
    // result. Invalid: kind 0, -1.
    int GetEndAttach(int& kind, int index, int end) const;
    // The input column the record was derived from; -1 when invalid or none.
    int GetInputIndex(int index) const;
    // The three local axes (axis 0 along the column); 0, or 1 when invalid.
    int GetAxes(Axes3& axes, int index) const;
    // The cut planes of both ends; the points are reset first. 0 or -1.
    int GetCutPlanes(CMoxGePoint3d& p0, CMoxGePoint3d& p1, CMoxGeVector3d& v0, CMoxGeVector3d& v1,
                     int index) const;
    // The plan direction code (0 to 3) of the column in a view frame, or 10
    // with the section angle in degrees when the column stands perpendicular
    // to the view; -1 when invalid. The angle is 0 unless the code is 10.
    int GetPlanDirection(double& angle, int index, const Axes3& frame) const;
    int GetEndHarai(int index, int end) const;  // 0 when invalid
    // Centre point, axes and their transpose; 0 or -1.
    int GetFrame(CMoxGePoint3d& point, Axes3& axes, Axes3& inverse, int index) const;
    // Centre point and axis 0; 0 or -1.
    int GetCentreAxis(CMoxGePoint3d& point, CMoxGeVector3d& axis, int index) const;
    int GetEndTpos(int index, int end) const;  // -1 when invalid
    // The end point shifted by the plan offset, and the section rotation;
    // 0, or -1 with rotation 0.
    int GetEndPoint(CMoxGePoint3d& point, double& rotation, int index, int end) const;
    // Axes for drawing the column in a view: the point and the direction
    // (taken from the column's frame by the caller) expressed in the view,
    // against the reference (0, 0, -1), or (-1, 0, 0) when reference is 1.
    // 0; when the direction is zero or parallel to the reference, -1 with the
    // origin written and the axes and inverse untouched. The record index is
    // not used.
    int GetViewAxes(CMoxGePoint3d& origin, Axes3& axes, Axes3& inverse, int index, const CMoxGePoint3d& point,
                    const CMoxGeVector3d& direction, const CMoxGePoint3d& viewOrigin, const Axes3& viewFrame,
                    int reference) const;
};

class CQorArrangeBeam : public TQorFile<T_kj_harih> {
public:
    using Axes3 = qor::ge::Axes3;
    // Per end (0 start, 1 end): a plan point and the outline of the column
    // there (null for none), used where a position is measured from a column face.
    using EndPoints = std::array<CMoxGePoint2d, 2>;
    using EndOutlines = std::array<const CMoxGeLoop2d*, 2>;

    int GetEndGusset(int& count, int index, int end) const;  // as for columns
    int GetEndAttach(int& kind, int index, int end) const;
    int GetInputIndex(int index) const;
    int GetEndHarai(int index, int end) const;  // 0 when invalid
    int GetEndTpos(int index, int end) const;   // -1 when invalid
    int GetTanawase(int index) const;           // 0 when invalid
    int GetFlagBit5(int index) const;           // bit 5 of the first flag byte; 0 when invalid
    // Whether the end has a haunch (the end-fitting code may rule it out).
    bool HasHaunch(int index, int end) const;
    // The axes at the end, turned to point back into the beam at end 1;
    // 0, or 1 when invalid.
    int GetEndAxes(Axes3& axes, int index, int end) const;
    // The end's frame: the end's centre point moved along axis 0 by distance k
    // (0 to 5) of the beam, the end axes and their transpose. 0, or -1 when
    // invalid or when axis 0 is zero.
    int GetEndFrame(CMoxGePoint3d& point, Axes3& axes, Axes3& inverse, int index, int end, int k) const;
    // The centre-line point of the end, moved by half the depth across it
    // unless the beam lies on its side; the point is reset first. 0 or -1.
    int GetEndCentrePoint(CMoxGePoint3d& point, int index, int end, double depth) const;
    // One edge line (side 0 the first centre line, 1 the second) cut by the
    // end planes; points reset first. 0, or -1 when invalid or when the line
    // has no length or runs parallel to a cut plane.
    int GetEdgeLine(CMoxGePoint3d& start, CMoxGePoint3d& end, CMoxGeVector3d& startNormal,
                    CMoxGeVector3d& endNormal, int index, int side) const;
    // Signed plan distance of the end's centre-line point ahead of its node;
    // 0 when invalid or when the beam has no plan direction.
    double GetEndSetback(int index, int end) const;
    // Plan distance along the beam from the end's centre-line point to the
    // face of the column (panel zone) at the end; 0 when invalid, when the end
    // is not at a panel zone, or when no distance exists.
    double GetColumnFaceDistance(int index, int end, int axisFlag, int refKind, const CMoxGePoint2d& point,
                                 const CMoxGeLoop2d* outline) const;
    // The pair tables of beam a that name beam b at an end; 0 or -1.
    int GetPairedBeams(int a, int b, int end, int& link, int& value, int& link2, int& value2) const;
    // Plan direction code of the end in a view frame (0 to 3, 10 with an
    // angle in degrees); -1 when invalid.
    int GetPlanDirection(double& angle, int index, const Axes3& frame, int viewKind, int end) const;
    // Axes for drawing the beam in a view; 0, or -1 when invalid or when the
    // direction gives no axes.
    int GetViewAxes(CMoxGePoint3d& origin, Axes3& axes, Axes3& inverse, int index, int viewKind,
                    const CMoxGePoint3d& point, const CMoxGeVector3d& direction, const CMoxGePoint3d& viewOrigin,
                    const Axes3& viewFrame) const;

    // The positions of the beam's position table, ascending; the count, or 0
    // (and four zeros) when invalid or the count is beyond 4.
    int GetPositionList(std::array<double, 4>& pos, int index, const EndPoints& points,
                        const EndOutlines& outlines) const;
    int GetPositionCase(int& caseNo, int& count, int mode, int index, int defaultRule, const EndPoints& points,
                        const EndOutlines& outlines) const;
    int GetPositionCode(int& holder, int& code, int index, int flag, int defaultRule, const EndPoints& points,
                        const EndOutlines& outlines) const;
    int ClassifyPositions(int& flag, int index, int request, int defaultRule, const EndPoints& points,
                          const EndOutlines& outlines) const;

private:
    bool ValidEnd(int index, int end) const { return IsValidIndex(index) && (end == 0 || end == 1); }
    int PositionRule(int index, int defaultRule) const;
};
