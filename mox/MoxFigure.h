// CMoxFigure: a list of 2D figure entities (lines, circles and arcs) with
// their pen, line style and the caller's attribute values and link text,
// built by the section-figure services and drawn through a drawing device.
#pragma once

#include "geometry/zx_types.h"

#include <cstdint>
#include <string>
#include <vector>

class IMoxGDI;

struct MoxFigureEntity {
    enum Kind { kLine, kCircle, kArc };
    Kind kind = kLine;
    ZxPoint2d p1{};        // line start; circle and arc centre
    ZxPoint2d p2{};        // line end
    double radius = 0;     // circle and arc
    double startDeg = 0;   // arc, counter-clockwise from startDeg to endDeg
    double endDeg = 0;
    int pen = 0;
    std::int16_t lineType = 0;
    std::int16_t width = 1;
    int attr1 = 0;
    int attr2 = 0;
    std::string linkText;
};

// The pen, style and attributes every entity of one call carries.
struct MoxFigureStyle {
    int pen = 1;
    std::int16_t lineType = 0;
    std::int16_t width = 1;
    int attr1 = 0;
    int attr2 = 0;
    std::string linkText;
};

class CMoxFigure {
public:
    void AddLine(const ZxPoint2d& a, const ZxPoint2d& b, const MoxFigureStyle& s);
    void AddCircle(const ZxPoint2d& centre, double radius, const MoxFigureStyle& s);
    void AddArc(const ZxPoint2d& centre, double radius, double startDeg, double endDeg, const MoxFigureStyle& s);
    void DeleteAllEntities() { entities.clear(); }
    // Draws every entity with its pen and line style.
    void Draw(IMoxGDI& gdi) const;

    std::vector<MoxFigureEntity> entities;
};
