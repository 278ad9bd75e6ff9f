#include "mox/MoxDrawLayout.h"

#include "mox/MoxTextLayout.h"

namespace {

class TextLayoutRoutines final : public IMoxDrawLayout {
public:
    int ClipArcToRect(int kind, const ZxPoint2d& centre, const ZxPoint2d& start, const ZxPoint2d& end, double xmin,
                      double ymin, double xmax, double ymax, double tol, std::vector<ZxPoint2d>& centres,
                      std::vector<ZxPoint2d>& starts, std::vector<ZxPoint2d>& ends) const override
    {
        int count = 0;
        return MoxClipArcToBox(kind == 1, centre, start, end, MoxBox2d{xmin, ymin, xmax, ymax}, tol, centres, starts,
                               ends, count);
    }

    int ToFullWidth(unsigned char c, unsigned char out[2]) const override { return MoxToFullWidth(c, out); }
};

}  // namespace

const IMoxDrawLayout* MoxDefaultDrawLayout()
{
    static const TextLayoutRoutines routines;
    return &routines;
}
