#include "mox/MoxFigure.h"

#include "mox/CMoxGDI.h"

#include <cmath>

void CMoxFigure::AddLine(const ZxPoint2d& a, const ZxPoint2d& b, const MoxFigureStyle& s)
{
    MoxFigureEntity e;
    e.kind = MoxFigureEntity::kLine;
    e.p1 = a;
    e.p2 = b;
    e.pen = s.pen;
    e.lineType = s.lineType;
    e.width = s.width;
    e.attr1 = s.attr1;
    e.attr2 = s.attr2;
    e.linkText = s.linkText;
    entities.push_back(std::move(e));
}

void CMoxFigure::AddCircle(const ZxPoint2d& centre, double radius, const MoxFigureStyle& s)
{
    AddArc(centre, radius, 0, 360, s);
    entities.back().kind = MoxFigureEntity::kCircle;
}

void CMoxFigure::AddArc(const ZxPoint2d& centre, double radius, double startDeg, double endDeg,
                        const MoxFigureStyle& s)
{
    MoxFigureEntity e;
    e.kind = MoxFigureEntity::kArc;
    e.p1 = centre;
    e.radius = radius;
    e.startDeg = startDeg;
    e.endDeg = endDeg;
    e.pen = s.pen;
    e.lineType = s.lineType;
    e.width = s.width;
    e.attr1 = s.attr1;
    e.attr2 = s.attr2;
    e.linkText = s.linkText;
    entities.push_back(std::move(e));
}

void CMoxFigure::Draw(IMoxGDI& gdi) const
{
    constexpr double kRad = 3.14159265358979323846 / 180.0;
    for (const MoxFigureEntity& e : entities) {
        switch (e.kind) {
        case MoxFigureEntity::kLine:
            gdi.DrawLine(0, e.pen, e.lineType, e.width, e.p1.x, e.p1.y, e.p2.x, e.p2.y, false, true);
            break;
        case MoxFigureEntity::kCircle: {
            const double shape[3] = {e.p1.x, e.p1.y, e.radius};
            gdi.DrawCircleArcPen(0, 0, e.pen, e.lineType, e.width, shape, true);
            break;
        }
        case MoxFigureEntity::kArc: {
            const double shape[6] = {e.p1.x,
                                     e.p1.y,
                                     e.p1.x + e.radius * std::cos(e.startDeg * kRad),
                                     e.p1.y + e.radius * std::sin(e.startDeg * kRad),
                                     e.p1.x + e.radius * std::cos(e.endDeg * kRad),
                                     e.p1.y + e.radius * std::sin(e.endDeg * kRad)};
            gdi.DrawCircleArcPen(1, 0, e.pen, e.lineType, e.width, shape, true);
            break;
        }
        }
    }
}
