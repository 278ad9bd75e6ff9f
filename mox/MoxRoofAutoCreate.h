// The automatic roof generator's records and its log. The generator turns a
// rectilinear eaves outline in plan into the lines and faces of a hipped
// roof; it keeps its intermediate results in the records below and writes
// its steps into its own log, the dump file ("屋根自動生成.dmp" in the folder
// the command passes). This holds the records, the generator's own lists
// (eaves segments, vertices, error points), its tolerances, its message
// writer and the dumps of the roof data, the vertices, the auxiliary lines,
// the error points and the roof edges.
//
// Every operation that writes asks the log first and writes nothing while it
// is closed. Dump lines are log entries of level 200 (the two error lines of
// the error-point dump 400); coordinates print with "%f".
#pragma once

#include "mox/CMoxLogOut.h"
#include "mox/MoxGeLineSeg2d.h"
#include "mox/MoxGeLineSeg3d.h"
#include "mox/MoxGeLoop2d.h"
#include "mox/MoxGePoint.h"

#include <utility>
#include <vector>

// An eaves segment ("軒線分"): one outline edge, start to end in outline order.
class CMoxRoofEaveSeg : public CMoxGeLineSeg2d {
public:
    int gableType = 0;  // 0 normal, 1 gable
    int startType = -1;  // corner at the start: 0 concave (入隅), 1 convex (出隅), -1 not known
    int endType = -1;    // corner at the end, the same
    CMoxGeVector2d startCover;  // unit bisector of the inside angle at the start
    CMoxGeVector2d endCover;    // and at the end
};

// An outline vertex ("頂点").
class CMoxRoofVertex : public CMoxGePoint2d {
public:
    int type = 0;  // 0 concave, 1 convex
    int eaveSegs[2] = {-1, -1};  // the eaves segment ending here, the one starting here
};

// An auxiliary line ("補助線") and the two eaves segments whose facing made it.
class CMoxRoofAuxLine : public CMoxGeLineSeg2d {
public:
    int eaveSegs[2] = {-1, -1};
};

// An auxiliary point ("補助点"); the steps move its mode as lines end at it.
class CMoxRoofAuxPoint : public CMoxGePoint2d {
public:
    int mode = -1;
    int parentSeg = -1;  // 親軒線分
    int otherSeg = -1;   // 非親軒線分
    int eaveSegs[2] = {-1, -1};
    std::vector<std::pair<int, int>> pairs;  // the eaves pairs whose candidates met here
};

// A generated roof line ("屋根辺").
class CMoxRoofEdge {
public:
    int type = 0;  // 0 valley, 1 sloped ridge or hip, 2 level ridge, 3 eaves line, 4 gable line
    CMoxGeLineSeg3d edge;
};

// A point at which the generation of a line found no end ("エラー点").
class CMoxRoofErrorPoint {
public:
    int genType = 0;   // the step: 0 valley, 1 sloped ridge, 2 level ridge
    int infoType = 0;  // 0 an outline vertex, 1 an auxiliary point
    int index = -1;    // into the vertex list or the auxiliary-point list
};

class CMoxRoofAutoCreate : public CMoxLogOut {
public:
    // No log; tolerances 1e-4 (lengths) and 1e-6 (angles).
    CMoxRoofAutoCreate();
    // Starts the log on folder/name (no separator added when the name begins
    // with one).
    CMoxRoofAutoCreate(const char* folder, const char* name);
    // Ends the log when it is open.
    ~CMoxRoofAutoCreate() override;

    // The tolerances of a run.
    void SetTolerances(double tol, double tolAng);
    double GetTolerance() const { return m_tol; }
    double GetAngleTolerance() const { return m_tolAng; }

    // The generator's own lists.
    std::vector<CMoxRoofEaveSeg>& EaveSegs() { return m_eaveSegs; }
    std::vector<CMoxRoofVertex>& Vertices() { return m_vertices; }
    std::vector<CMoxRoofErrorPoint>& ErrorPoints() { return m_errorPoints; }

    // Formats at most 511 bytes and writes them as an entry of kind `level`
    // from the generator's source; a longer message is dropped.
    void LogMessage(int level, const char* format, ...) __attribute__((format(printf, 3, 4)));

    void DumpRoofData(const CMoxGeLoop2d& outline, const std::vector<CMoxGeLineSeg2d>& gables, const double& slope);
    void DumpVertices();
    void DumpAuxLines(const std::vector<CMoxRoofAuxLine>& lines);
    // The error points, each with its position taken from the vertex list or
    // from `points`; an index outside its list or an unknown information type
    // is written as an error line instead. Nothing at all without error points.
    void DumpErrorPoints(const std::vector<CMoxRoofAuxPoint>& points);
    void DumpRoofEdges(const std::vector<CMoxRoofEdge>& edges);

private:
    double m_tol;
    double m_tolAng;
    std::vector<CMoxRoofEaveSeg> m_eaveSegs;
    std::vector<CMoxRoofVertex> m_vertices;
    std::vector<CMoxRoofErrorPoint> m_errorPoints;
};
