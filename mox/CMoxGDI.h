// The 2D drawing device: the one object through which every 2D view, entity
// and interactive command draws. It maps world coordinates (millimetres, y
// up) onto the pixels of a drawing backend (mox/MoxDrawBackend.h; y down),
// keeps a table of 256 numbered pens, the font state and the state of the
// XOR feedback overlays.
//
// IMoxGDI holds the world-to-device transform, the zoom limits, the pen
// table and the overlay state, and declares the drawing operations; CMoxGDI
// draws them through the attached backend. The device never owns the
// backend, the stroke font or the layout routines: their owners attach them
// and keep them alive while the device draws.
//
// Conventions:
// - A pen number 0 to 255 selects a colour of the pen table; a negative
//   number means the background colour; a number above 255 gives black.
// - An XOR flag of 1 draws in XOR mode: the raster operation becomes XOR and
//   the colour c becomes c XOR background, so the figure shows as c over the
//   background and drawing it twice restores the pixels.
// - Line types 0 solid, 1 dashed 6/3, 2 dotted 2/3, 3 dash-dot 6/4/2/4,
//   4 dash-dot-dot 9/4/2/4/2/4 (pixels); other non-zero types draw as 1.
// - Polygon fill kinds: 0 outline only, 10 to 19 solid, 20 to 25 hatched
//   (horizontal, vertical, "\", "/", cross, diagonal cross); other kinds
//   draw the outline only.
// - Texts are cp932. A drawing text is laid out in cells: every byte takes
//   one cell of the pitch, so a double-byte character takes two.
// - Before the first drawing the owner calls SetDeviceSize (or
//   SetDeviceRect) and SetWorldWindow; until then nothing maps.
#pragma once

#include "geometry/zx_types.h"
#include "mox/CMoxGfont.h"
#include "mox/MoxDrawBackend.h"
#include "mox/MoxDrawLayout.h"
#include "mox/MoxGeLoop2d.h"

#include <string>
#include <vector>

class IMoxGDI {
public:
    // Numbers per drag figure by kind: 0 line (x1, y1, x2, y2), 1 circle
    // (cx, cy, r), 2 arc (centre, start, end), 3 a point of an interpolating
    // free curve, 4 a control point of a parametric free curve (both use the
    // first two of four numbers).
    static int DragNumbers(int kind);
    // Most points of a free curve; later points are left out.
    static constexpr int kMaxCurvePoints = 50;

    IMoxGDI();
    virtual ~IMoxGDI() = default;
    IMoxGDI(const IMoxGDI&) = delete;
    IMoxGDI& operator=(const IMoxGDI&) = delete;

    // ---- attaching (CMoxGDI draws through the backend) ----
    virtual void SetDC(IMoxDrawBackend* dc);

    // ---- transform ----
    // Clips the world segment to the current window: 0 with the visible
    // piece (over 1e-4) in q1, q2; 1 with the unclipped ends.
    virtual int ClipSegment(const ZxPoint2d& p1, const ZxPoint2d& p2, ZxPoint2d& q1, ZxPoint2d& q2) const;
    // SetDeviceSize (|right - left| - marginX, |bottom - top| - marginY).
    virtual void SetDeviceRect(const MoxRect& r, int marginX, int marginY);
    // The device rectangle becomes (0, 0, |width|, |height|); false (nothing
    // changed) when either is 0.
    virtual bool SetDeviceSize(int width, int height);
    virtual void GetDeviceRect(MoxRect& out) const;
    // False (nothing changed) when minExtent < 1e-4 or maxExtent <
    // minExtent + 1e-4.
    virtual bool SetZoomLimits(double minExtent, double maxExtent);
    // A square window about (cx, cy) with the minimum extent (which 0) or the
    // maximum (any other) as its side, fitted to the device aspect when fit
    // is 1.
    virtual void SetWindowAtLimit(int fit, int which, double cx, double cy, double window[4]) const;
    // Sets the current and the home window to the window with the margins,
    // fitted to the device aspect when fit is 1. A window that fails
    // CheckWindow becomes the limit square about its centre, and the result
    // is false; one with a coordinate that is not a finite number becomes
    // the largest square about the origin.
    virtual bool SetWorldWindow(int fit, double x0, double y0, double x1, double y1, double marginLeft,
                                double marginBottom, double marginRight, double marginTop);
    // Sets the current window to the rectangle fitted to the home window's
    // aspect (the limit square and false when it fails the check).
    virtual bool ZoomToRect(double x0, double y0, double x1, double y1);
    // The home window (which 0) or the current window.
    virtual void GetWorldWindow(int which, ZxPoint2d& lowerLeft, ZxPoint2d& upperRight) const;
    // The world length of one device pixel into size; true when it exceeds 0.01.
    virtual bool UpdatePixelSize(double& size);
    virtual void DeviceToWorld(int ix, int iy, double& x, double& y) const;
    // Rounds half away from zero; a point too far away for an int maps to
    // INT32_MIN in that coordinate.
    virtual void WorldToDevice(double x, double y, int& ix, int& iy) const;
    virtual int WorldLengthToDevice(const double& length) const;
    // 1 an extent below the minimum, 2 above the maximum, 3 outside
    // +-maximum / 2, 0 a valid window.
    int CheckWindow(double x0, double y0, double x1, double y1) const;
    double GetPixelSize() const { return m_pixelSize; }
    double GetHomePixelSize() const { return m_homePixelSize; }

    // ---- overlay state (XOR feedback) ----
    // Colour, line type and width of the current and the saved drag set.
    virtual void SetDragPen(COLORREF colour, int lineType, int width);
    // Kinds outside 0 to 2 become 0.
    virtual void SetDragKind(int kind);
    // -1 when the kind lies outside 0 to 2.
    virtual int GetDragKind() const;
    // Divisions per span of a free curve; below 1 becomes 1.
    virtual void SetCurveDivisions(int n);
    virtual int GetCurveDivisions() const;
    // Starts a drag set of count figures of kind. Mode 1 over a set of mode 0
    // with figures moves that set aside (it stays on the screen) and the new
    // set takes the colour of pen 16.
    virtual void BeginDragFigures(int mode, int kind, int count, int withLineTypes);
    virtual void ResetTextDrag();
    // Erases the stored figures when shown (else marks them shown), then
    // stores and draws the n given ones (at most the set's count).
    virtual void ShowDragFigures(int n, const double* coordinates, const int* lineTypes);
    virtual void ShowTextDrag(int strokeWidth, double height, double pitch, double x, double y, double dirX,
                              double dirY, const char* text, const char* separator, double lineGap,
                              int alignment);
    virtual void EraseDragFigures();
    virtual void EraseTextDrag();
    // Draws the shown figures once more (erasing them) but keeps them marked
    // shown, for a repaint that wipes the window.
    virtual void SuspendDragFigures();
    virtual void RedrawTextDrag();
    // Erases the figures; restore 1 brings back a set moved aside, else the
    // figures are freed.
    virtual void EndDragFigures(int restore);
    virtual void HideTextDrag();
    virtual void ResetSavedDrag();

    // ---- drawing, implemented by CMoxGDI ----
    virtual void DrawHighlight(int store, int xorMode, const std::vector<CMoxGeLoop2d>& loops) = 0;
    virtual void DrawCircleArcPen(int kind, int xorMode, int pen, int lineType, int width, const double* shape,
                                  bool clip) = 0;
    virtual void DrawImage(int kind, int pen, int xorMode, const ZxPoint2d corners[5], const ZxPoint2d& direction,
                           const double size[2], int nameLength, const char* name, const MoxBitmap* bitmap) = 0;
    virtual void DrawLine(int xorMode, int pen, int lineType, int width, double x1, double y1, double x2, double y2,
                          bool penSelected, bool clip) = 0;
    virtual void DrawPolygon(int edgePen, int fillPen, int lineType, int fillKind, int width, int count,
                             const ZxPoint2d* points) = 0;
    virtual void DrawText(int xorMode, int pen, double height, double pitch, double spacing, int strokeWidth,
                          double x, double y, double dirX, double dirY, const char* text, const char* separator,
                          double lineGap, int alignment) = 0;
    virtual void DrawDragFigures(int store, int xorMode, int n, const double* coordinates,
                                 const int* lineTypes) = 0;
    virtual void DrawSavedDragFigures(int store, int xorMode, int n, const double* coordinates,
                                      const int* lineTypes) = 0;
    virtual void DrawTextDrag(int store, int xorMode, int strokeWidth, double height, double pitch, double x,
                              double y, double dirX, double dirY, const char* text, const char* separator,
                              double lineGap, int alignment) = 0;
    virtual void DrawCrossHair(int store, int xorMode, int x, int y) = 0;
    virtual void DrawRubberBand(int store, int xorMode, int kind, const double* points) = 0;
    virtual void DrawPickMark(int store, int xorMode, double x, double y) = 0;
    virtual void DrawDragRect(int store, int n, const double* data) = 0;
    virtual bool IsPrinting() const = 0;
    virtual void SetArcLimits(int chordLength, double minAngle, double minExtent) = 0;
    // Returns the previous background colour.
    virtual COLORREF SetBackgroundColor(const COLORREF& c) = 0;
    virtual void SetFontMode(int mode, int weight, int italic, const char* face) = 0;

    // ---- pick mark ----
    void SetPickMarkColor(int red, int green, int blue) { m_pick.colour = MoxRGB(red, green, blue); }
    COLORREF GetPickMarkColor() const { return m_pick.colour; }
    // An odd size is raised by one.
    void SetPickMarkSize(int pixels) { m_pick.size = pixels % 2 != 0 ? pixels + 1 : pixels; }
    int GetPickMarkSize() const { return m_pick.size; }
    void SetPickMarkWidth(int width) { m_pick.width = width; }
    void SetPickMarkShown(int shown) { m_pick.shown = shown; }
    int GetPickMarkShown() const { return m_pick.shown; }

protected:
    // A set of drag figures.
    struct DragSet {
        int mode = 0;
        int kind = 0;
        int withLineTypes = 0;
        COLORREF colour = 0x000016;
        int lineType = 0;
        int width = 1;
        int shown = 0;
        int count = 0;        // figures allocated
        int drawn = 0;        // figures stored by the last draw
        int rectShown = 0;
        int rectCount = 0;
        std::vector<int> lineTypes;
        std::vector<double> coordinates;
        std::vector<double> rect;
    };
    struct TextDrag {
        int shown = 0;
        int strokeWidth = 1;
        double height = 0;
        double pitch = 0;
        double x = 0;
        double y = 0;
        double dirX = 1;
        double dirY = 0;
        std::string text;
        bool hasSeparator = false;
        std::string separator;
        double lineGap = 0;
        int alignment = 0;
    };
    struct CrossHairState {
        int shown = 0;
        COLORREF colour = 0x8080FF;
        MoxDevPoint seg[4]{};   // horizontal then vertical segment
    };
    struct RubberBandState {
        int shown = 0;
        int kind = 0;
        int width = 1;
        COLORREF colour = 0x8080FF;
        double pts[8] = {};
    };
    struct PickMarkState {
        int shown = 0;
        COLORREF colour = 0xFF0000;
        ZxPoint2d seg[4]{};
        int width = 1;
        int size = 10;
    };
    struct HighlightState {
        int shown = 0;
        int width = 4;
        COLORREF colour = 0xFF0000;
        std::vector<CMoxGeLoop2d> loops;
    };

    void FitToAspect(double refW, double refH, double w[4]) const;
    bool TakeWindow(int fit, const double w[4]);
    void EraseDragSet();

    MoxRect m_savedDeviceRect{0, 0, 0, 0};
    MoxRect m_deviceRect{0, 0, 0, 0};
    double m_home[4] = {0, 0, 0, 0};
    double m_window[4] = {0, 0, 0, 0};
    double m_minExtent = 1.0;
    double m_maxExtent = 1.0e7;
    double m_homePixelSize = 0;
    double m_pixelSize = 0;
    int m_smallTextBoxes = 1;
    int m_textMarks = 0;
    int m_smallTextLimit = 8;
    int m_xorFlags[256];
    COLORREF m_penColours[256];
    COLORREF m_background = 0xFFFFFF;

    DragSet m_drag;
    DragSet m_saved;
    int m_rectErased = 0;
    int m_cornerMode = 0;
    int m_curveDivisions = 7;
    TextDrag m_textDrag;
    CrossHairState m_cross;
    RubberBandState m_rubber;
    PickMarkState m_pick;
    HighlightState m_highlight;
};

class CMoxGDI : public IMoxGDI {
public:
    CMoxGDI();
    ~CMoxGDI() override = default;

    // ---- attaching ----
    // Attaches the backend (not owned) and gives it the background colour.
    void SetDC(IMoxDrawBackend* dc) override;
    IMoxDrawBackend* GetDC() const { return m_dc; }
    // The routines for clipping arcs and full-width characters (not owned).
    // Without them an arc that crosses the window edge is drawn whole for the
    // backend to clip at its pixels, and the stroke font draws single-byte
    // characters as box glyphs.
    void SetLayoutRoutines(const IMoxDrawLayout* layout) { m_layout = layout; }

    bool IsPrinting() const override;
    // Chord length in pixels (at least 10), minimum arc angle in degrees (at
    // least 15), minimum window extent for true arcs (at least 2).
    void SetArcLimits(int chordLength, double minAngle, double minExtent) override;
    COLORREF SetBackgroundColor(const COLORREF& c) override;
    COLORREF GetBackgroundColor() const { return m_background; }

    // ---- pens ----
    // The effective colour of pen 0 to 255: its colour, XOR the background
    // when its XOR flag is set. Other numbers give 0 and false.
    bool GetPenColor(int pen, COLORREF& c) const;
    void SetPenTable(const int flags[256], const COLORREF colours[256]);
    void GetPenTable(int flags[256], COLORREF colours[256]) const;
    // Selects a pen: line type 0 a solid cosmetic pen, others a geometric pen
    // with the dash pattern of the type. pen receives it, old the pen it
    // replaced; both go back to RestoreObject. Always true.
    virtual bool SelectPen(COLORREF c, int lineType, int width, MoxPen& pen, MoxPen& old);
    virtual void RestoreObject(const MoxPen& created, const MoxPen& old);

    // ---- primitives ----
    // The colour of a pen for drawing: the background for a negative number.
    COLORREF DrawColour(int pen) const;
    virtual double PointsToWorld(int points) const;
    // Pieces of the circle (kind 0) or arc (kind 1) inside the current
    // window: 0 crossing (count pieces), 1 outside, 2 inside (the shape).
    virtual int ClipCircleArc(int kind, const double* shape, int& count, std::vector<ZxPoint2d>& centres,
                              std::vector<ZxPoint2d>& starts, std::vector<ZxPoint2d>& ends) const;
    virtual void SetPixelColor(COLORREF c, double x, double y);
    virtual void SetPixelPen(int xorMode, int pen, double x, double y);
    virtual void DrawLineColor(COLORREF c, int lineType, int width, const ZxPoint2d& p1, const ZxPoint2d& p2,
                               bool penSelected, bool clip);
    virtual void DrawLineDevice(COLORREF c, int style, int width, int x1, int y1, int x2, int y2);
    void DrawLine(int xorMode, int pen, int lineType, int width, double x1, double y1, double x2, double y2,
                  bool penSelected, bool clip) override;
    void DrawCircleArcPen(int kind, int xorMode, int pen, int lineType, int width, const double* shape,
                          bool clip) override;
    // Kind 0 a circle (cx, cy, r), 1 an arc (centre, start, end).
    virtual void DrawCircleArc(int kind, COLORREF c, int lineType, int width, const double* shape, bool clip);
    void DrawPolygon(int edgePen, int fillPen, int lineType, int fillKind, int width, int count,
                     const ZxPoint2d* points) override;
    virtual void DrawPolygonColors(COLORREF edge, COLORREF fill, int lineType, int fillKind, int width, int count,
                                   const ZxPoint2d* points);
    // With offsetPixels, the closed point list (last point = first) is first
    // offset by offsetPixels x the pixel size.
    virtual void DrawPolygonOffset(COLORREF edge, COLORREF fill, int lineType, int fillKind, int width,
                                   int offsetPixels, int count, const ZxPoint2d* points);
    virtual void DrawLoopPolygon(int edgePen, int fillPen, int lineType, int fillKind, int width, int offsetPixels,
                                 const CMoxGePoint2dArray& points);
    // Alphas 0 to 255 apply to pens above 0 only; dashStyle 0 to 4.
    virtual void DrawPolygonAlpha(int edgePen, int edgeAlpha, int fillPen, int fillAlpha, int dashStyle,
                                  int fillKind, int width, int offsetPixels, const CMoxGePoint2dArray& points);
    virtual void DrawPolylineObject(int xorMode, int pen, int lineType, int width, const CMoxGePoint2dArray& points,
                                    bool penSelected, bool clip);
    // A line with heads of the given length and angle at both ends except the
    // one numbered skipEnd (0 first, 1 second); mode 1 draws circles of that
    // radius instead of heads.
    void DrawArrowLine(COLORREF c, int lineType, int width, double x1, double y1, double x2, double y2,
                       double angleDegrees, double length, int skipEnd, int mode);
    // Kind -1 copies the bitmap onto the parallelogram of corners 0 (upper
    // left), 1 and 3; other kinds draw the frame and the name.
    void DrawImage(int kind, int pen, int xorMode, const ZxPoint2d corners[5], const ZxPoint2d& direction,
                   const double size[2], int nameLength, const char* name, const MoxBitmap* bitmap) override;

    // ---- text ----
    void DrawText(int xorMode, int pen, double height, double pitch, double spacing, int strokeWidth, double x,
                  double y, double dirX, double dirY, const char* text, const char* separator, double lineGap,
                  int alignment) override;
    // The text centred on the midpoint of p1 and p2 along their direction
    // (reversed when upright and it would read leftward or downward). 0
    // without drawing for an empty text or coinciding points, else 1.
    virtual int DrawTextBetween(int xorMode, int pen, double height, double pitch, double spacing,
                                int strokeWidth, const ZxPoint2d& p1, const ZxPoint2d& p2, const char* text,
                                bool upright, const char* separator, double lineGap, int alignment);
    virtual void DrawTextLines(bool winFont, COLORREF c, double height, double pitch, double spacing,
                               int strokeWidth, double x, double y, double dirX, double dirY, const char* text,
                               const char* separator, double lineGap, int alignment);
    virtual void DrawTextStrokeFont(COLORREF c, int strokeWidth, double height, double pitch, double spacing,
                                    double x, double y, double dirX, double dirY, const char* text);
    virtual void DrawTextWinFont(COLORREF c, double height, double pitch, double spacing, double x, double y,
                                 double dirX, double dirY, const char* text);
    // 0 draw the text normally, 1 its frame was drawn in its place, 2 small
    // but printing.
    virtual int DrawSmallTextBox(int xorMode, int pen, double height, double pitch, double spacing, double x,
                                 double y, double dirX, double dirY, const char* text, const char* separator,
                                 double lineGap);
    virtual void DrawTextMarks(int xorMode, int pen, double height, double pitch, double spacing, double x,
                               double y, double dirX, double dirY, const char* text, const char* separator,
                               double lineGap);
    // A label whose cell height and average width are world lengths.
    virtual void DrawTextWorld(COLORREF textColor, COLORREF bkColor, int h, int v, double height, double width,
                               double x, double y, double dirX, double dirY, const char* text, bool opaque);
    // A label whose character height is in points; always transparent.
    virtual void DrawTextPoints(COLORREF textColor, COLORREF bkColor, int h, int v, int points, double x, double y,
                                double dirX, double dirY, const char* text);
    virtual void TextOutDevice(int x, int y, const char* text);
    virtual MoxSize GetTextExtent(const char* text);

    // Mode 0 stroke font, 1 Windows font (others become 0); in mode 1 a
    // non-empty face (cut to 31 bytes on a character boundary), the weight
    // and the italic flag go into the font description.
    void SetFontMode(int mode, int weight, int italic, const char* face) override;
    virtual void SetFont(int mode, const char* face);
    virtual int GetFontMode() const { return m_fontMode; }
    // Ignored when null.
    virtual void SetStrokeFont(const CMoxGfont* font);
    const CMoxGfont* GetStrokeFont() const { return m_strokeFont; }
    // 0 for "ＭＳ ゴシック", 1 for "ＭＳ 明朝", -1 for any other face.
    virtual int GetFontIndex(const char* face) const;
    // The six size factors of a font index.
    virtual void GetFontFactors(int index, double f[6]) const;
    virtual void SelectLogFont(const MoxLogFont& font);
    virtual void RestoreFont();
    virtual void SwapLogFont(const MoxLogFont& font, MoxLogFont& previous);
    const MoxLogFont& GetLogFont() const { return m_logFont; }
    virtual void SetTextColor(COLORREF c);
    virtual void SetBkColor(COLORREF c);
    virtual void SetBkMode(int mode);
    // The alignment of horizontal h (0 left, 1 centre, 2 right) and vertical
    // v (0 top, 1 base line, 2 bottom); other indexes leave it as it is.
    void SetTextAlign(int h, int v);
    void SetSmallTextBoxes(bool on) { m_smallTextBoxes = on ? 1 : 0; }
    // Ignored unless above 0.
    void SetSmallTextLimit(int pixels)
    {
        if (pixels > 0) m_smallTextLimit = pixels;
    }
    void SetTextMarks(bool on) { m_textMarks = on ? 1 : 0; }

    // ---- overlays ----
    void DrawDragFigures(int store, int xorMode, int n, const double* coordinates, const int* lineTypes) override;
    void DrawSavedDragFigures(int store, int xorMode, int n, const double* coordinates,
                              const int* lineTypes) override;
    // Shows the filled rectangle spanned by the drag figures (corner mode 1:
    // first and second point, 2: first and fourth).
    void ShowDragRect(int n, const double* data, int cornerMode);
    void DrawDragRect(int store, int n, const double* data) override;
    void DrawTextDrag(int store, int xorMode, int strokeWidth, double height, double pitch, double x, double y,
                      double dirX, double dirY, const char* text, const char* separator, double lineGap,
                      int alignment) override;
    // Steps: 0 reset, 1 show, 2 and 3 hide, 4 draw the stored figure again
    // (when shown; the cross-hair whatever the flag).
    void SetCrossHairColor(COLORREF c) { m_cross.colour = c; }
    void CrossHair(int step, int x, int y);
    void DrawCrossHair(int store, int xorMode, int x, int y) override;
    void SetRubberBandColor(COLORREF c) { m_rubber.colour = c; }
    void SetRubberBandWidth(int width) { m_rubber.width = width; }
    // Kind 0 quadrilateral, 1 triangle, 2 circle (centre and radius), 3 the
    // diagonals, 4 the diagonals and the middle line, 5 the diagonals and two
    // sides.
    void RubberBand(int step, int kind, const double* points);
    void DrawRubberBand(int store, int xorMode, int kind, const double* points) override;
    void DrawPickMark(int store, int xorMode, double x, double y) override;
    void SetHighlightWidth(int width) { m_highlight.width = width; }
    void SetHighlightColor(COLORREF c) { m_highlight.colour = c; }
    void Highlight(int step, const std::vector<CMoxGeLoop2d>& loops);
    void HighlightStep(int step);
    void RedrawHighlight();
    void DrawHighlight(int store, int xorMode, const std::vector<CMoxGeLoop2d>& loops) override;

    // ---- the names the drawing entities call these operations by ----
    // DrawCircleArcPen: kind 0 a circle (cx, cy, r), 1 an arc (centre,
    // start, end), in the colour of the pen.
    void DrawCurve(int kind, int xorMode, int pen, int lineType, int width, const double* shape, bool clip)
    {
        DrawCircleArcPen(kind, xorMode, pen, lineType, width, shape, clip);
    }
    // The world length of one device pixel (GetPixelSize).
    double GetUnitLength() const { return GetPixelSize(); }
    // SetFontMode; returns the italic flag as 0 or 1. Italic Windows-font
    // text starts a third of the pitch back along its direction; its base
    // line stays where it is.
    int SetTextFont(int mode, int weight, int italic, const char* face)
    {
        SetFontMode(mode, weight, italic, face);
        return italic != 0 ? 1 : 0;
    }

private:
    // Switches to XOR mode for one drawing when xorMode is 1: the raster
    // operation becomes XOR, the colour c XOR background; the destructor
    // restores the raster operation.
    class XorScope {
    public:
        XorScope(CMoxGDI& gdi, int xorMode, COLORREF& c);
        ~XorScope();
        XorScope(const XorScope&) = delete;
        XorScope& operator=(const XorScope&) = delete;

    private:
        IMoxDrawBackend* m_dc;
        int m_old = 0;
        bool m_on = false;
    };

    void DrawOneCircleArc(int kind, COLORREF c, int lineType, int width, const ZxPoint2d& centre,
                          const ZxPoint2d& start, const ZxPoint2d& end);
    void DrawArcChords(int lineType, const ZxPoint2d& centre, const ZxPoint2d& start, double angle);
    void DrawSet(const DragSet& set, COLORREF colour, int n, const double* coordinates, const int* lineTypes);
    void StoreSet(DragSet& set, int n, const double* coordinates, const int* lineTypes);
    void DrawStoredCross(int xorMode);
    void DrawStoredRubberBand(int xorMode);
    // The text frame: 1 with the corners, 0 when the text has no width.
    int TextFrame(double height, double pitch, double spacing, double x, double y, double dirX, double dirY,
                  const char* text, const char* separator, double lineGap, ZxPoint2d corners[5]) const;

    IMoxDrawBackend* m_dc = nullptr;
    const CMoxGfont* m_strokeFont = nullptr;
    const IMoxDrawLayout* m_layout = MoxDefaultDrawLayout();
    int m_chordLength = 10;
    double m_minArcAngle = 15.0;
    double m_arcMinExtent = 2.0;
    int m_fontMode = 1;
    MoxLogFont m_logFont;
    MoxLogFont m_oldFont;
    bool m_fontSelected = false;
};

// Sets the XOR flag of pens 0 to n - 1 to xorFlag and their colours from the
// list (n its size, at most 256).
void MoxSetPenPalette(CMoxGDI& device, int xorFlag, const std::vector<COLORREF>& colours);

// Dash pattern of a line type (types outside 1 to 4 take type 1's): the
// number of entries, written to pattern (room for 6).
int MoxDashPattern(int lineType, unsigned pattern[6]);
