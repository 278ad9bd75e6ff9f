// Beam section outlines and surfaces: the steel section placed at a centre
// point of a beam, crossings of a straight beam with the faces of a curved
// one, the outline prism of a curved beam at a point, the top face at an
// end, and the Wendal cut of a beam end.
//
// Points and vectors are three doubles in mm. An outline section holds the
// section's corners in the order of qor_kzdan and the first corner again;
// face e of an outline runs from corner e to corner (e + 1) mod 4. Like the
// rest of qor_ntb.h these read the pass's global arrays and write only their
// outputs.
#pragma once

#include "libc/ntb/qor_ntb_joints.h"

// ---- Section outline at a centre point -------------------------------------------------

// Room of the outlines of qor_hariglvdan and qor_Rhariglvdan (points with z).
constexpr int HARI_LEVEL_POINT_MAX = KZDAN_POINT_MAX;
// The outline of face `side` (qor_kzdan) of a straight or gable beam's steel
// section at centre point pos (0 start, 1 and 2 the inner points, 3 end),
// its x along the width axis v and its y along w of the element pos / 2, as
// seen from that element's end (qor_brazahyokei). At the two ends the list
// entry and slot of a piece run through a column as one bracket stand for
// the beam's own (qor_bracket_IttaiLCR); elsewhere the centre zone's slot.
// A doubled section (two pieces) is spread by the thicker joint plate of the
// ends that have a joint. *n 0 for a missing beam or list entry, or another pos.
void qor_hariglvdan(int side, int hari, int pos, int* n, double (*xyz)[3]);
// The same for a curved beam at its start (seflg 0) or end (1): x along the
// arc's radius towards the side of v, y along w; the centre zone's slot and,
// for a doubled section, the start joint's plate.
void qor_Rhariglvdan(int side, int hari, int seflg, int* n, double (*xyz)[3]);

// ---- Crossings with a curved beam ------------------------------------------------------

// Places per outline section (four corners and the first again).
constexpr int HARI_OUTLINE_PLACES = 5;
// Where lines of the straight beam hari, at its end seflg, meet the inner
// (face 0, radius Rradius - width / 2) or outer (face 1) face of the curved
// beam tori; returns the face.
// mode 1: the line through the end point along the end's axis; mode 2: the
//   same axis through the point gtz[0]. Of each face the crossing nearer to
//   the end point; the face whose crossing lies nearest to the other end
//   wins. crz[0] the crossing, crz[1] the unit direction the kernel gives
//   there (radial: the normal of the face).
// mode 0: the lines through the corner pair `pair` (0: corners 0 and 3, 1:
//   corners 1 and 2) and their middle, from section 1 to section 0 of the
//   outline gtz (section k, corner j at gtz[k * 5 + j]); distances measured
//   from section 1 (c 0) or section 0 (c 1). crz[0], crz[1] the crossings of
//   the corner lines, crz[2] that of the middle line; *corner the governing
//   corner line, *dist its distance.
// When nothing is met: face 0 with crz, *corner and *dist cleared.
int qor_Rharicross(int mode, int hari, int seflg, int pair, int c, const double (*gtz)[3], int tori, double (*crz)[3],
                   int* corner, double* dist);

// ---- Outlines and surfaces -------------------------------------------------------------

// The outline prism of curved beam hari at point p of its arc: section 0 at
// p, section 1 1000 further along the tangent (in the sense of the element's
// axis u), *n points each (at most 5) at gtz[k * 5 + j], cen the two centres.
// With b not -1 the width is twice the distance from the tangent line at p to
// where beam a's axis at its end b, through the point plane[0], meets hari's
// faces (qor_Rharicross mode 2); the list's width when that axis meets
// neither face. Returns 0 (*n 0 for a missing beam or list entry).
int qor_Rharigaikei(int hari, int elno, const double* p, const double (*plane)[3], int a, int b, int* n,
                    double (*gtz)[3], double (*cen)[3]);
// The point hp on the top face (bottom != 0: the bottom face) above the end
// point of end seflg, and the face's direction hv: w of the end, or v for a
// beam laid sideways, moved by half the centre section's depth (width
// sideways). A missing beam gives zero vectors.
void qor_hari_topface(int hari, int seflg, double* hp, double* hv, int bottom);
// The outline prism of straight element ichi (0 from the start, 1 from the
// end) of a beam between its brackets (nj joint distances jnt for the
// bracket lengths; none for a cantilever and for joint forms 77 and 78):
// section 0 at the element's bracket end, section 1 at the other bracket
// end (a gable half: at its apex, unmoved); *n points each (at most 5) at
// gtz[k * 5 + j], cen the two centres. Returns 0 (*n 0 for a missing beam).
int qor_harigaikei(int hari, int ichi, int nj, const double* jnt, int* n, double (*gtz)[3], double (*cen)[3]);
// The cut of end seflg of straight beam hari at curved beam tori (mode 0 or
// 2, as qor_Rharicross): an end plate on a tube or pipe is cut at its axis
// crossing, any other end in the plane through the governing corner
// crossings of its outline (cutp on the middle line, basep that line's
// crossing). *de the distance of point's crossing (along the end axis) from
// the cut, negative on the inner face for a plate end and on the outer face
// otherwise. Returns 1 with a cut; 0 (de 0, cutp and basep untouched) for
// mode 1, a tori that is not curved, or an axis along the cut plane.
int qor_hari_Rcutde(int mode, int hari, int seflg, int tori, const double* point, double* de, double* cutp,
                    double* basep);
// Room of the outline of qor_harisokumen: four sections of five places.
constexpr int HARI_SIDE_OUTLINE_POINTS = 4 * HARI_OUTLINE_PLACES;
// Side face men (0 to 3, from corner men to the next) of the beam's outline
// at position code pos (the bracket outline of an end, or the straight
// element), with the sections of qor_gaikeino: the point p (corner men of
// the first section) and the unit normal v; gtz (HARI_SIDE_OUTLINE_POINTS
// points) and cen (four) the outline used. Returns the first section's index.
int qor_harisokumen(int hari, int pos, int men, double* p, double* v, double (*gtz)[3], double (*cen)[3]);
// The band of a plate of thickness t at point p against the flange faces of
// a beam at position code pos, by its signed distance r from the nearer of
// faces 3 and 1 (face 3 on a tie; e = t / 2): beyond e + alw 9; within alw
// of e 3 (face 1: 4); within the flange 1 (2); past it by up to alw 5 (6);
// else 0. Near an end whose depth changes, face 1 is taken at the section
// depth from face 3.
void qor_hari_fside(int hari, int pos, const double* p, double t, double alw, int* fln);

// ---- End clearance and the Wendal cut ---------------------------------------------------

// The Wendal cut of end seflg against the reference plane (hp, hv): the
// section's corner lines along the end's axis (pointing into the beam) meet
// the plane moved by the joint clearance; the cut plane runs through the
// deepest crossing and holds the section's edge from corner 0 to corner 3
// (cuttype 2) or to corner 1 (otherwise). cutp the cut point on the beam's
// centre line, cutv its normal, *clr the distance from the reference plane to
// cutp along the centre line (negative against cutv). A plane parallel to a
// corner line, or a beam without a section, gives the end point and the axis
// pointing into the beam, *clr unchanged; a missing beam or end writes nothing.
void qor_haricut_wendal(int cuttype, const double* hp, const double* hv, int hari, int seflg, double* cutp,
                        double* cutv, double* clr);

// Splice figures of joint type jtype with bolts of diameter kei on a plate of
// width haba; every argument is in/out and a value the caller gives (above
// 0.01) stays. Type 1 (a splice) is offered the gauges g1, g2 and b of the
// width, the pitch p and edge distance e of the bolt; other types only p and
// e. The clearance c is offered the common settings' splice clearance (types 1,
// 5, 6) or gusset clearance (3, 4, 7 to 10), else 0; type 2 leaves c alone.
void qor_splinprcv2(int jtype, int kei, double haba, double* g1, double* g2, double* p, double* e, double* b,
                    double* c);
// ---- End faces ----------------------------------------------------------------------------
//
// Where an end of beam nhari meets the member it is attached to: face[0]
// the far face, face[1] the centre line and face[2] the near face of that
// member, measured from the end point of the beam's centre line into the
// beam (negative outside it). Parallel lines and missing members give zeros.

// The end tanb (0 start, 1 end) resting on beam ncr, in plan: the faces of
// ncr's section (width at the zone of ncr where the end lies, a width
// haunch taking the centre section), *st where the end meets ncr's grid line
// and *saktori the near face (the far face for a crane-girder joint, type 11).
// ncr negative or curved, or a missing beam: all zero. A line parallel to the
// beam leaves the values not yet computed, *st and *saktori as they were.
void qor_hari_face(int ncr, int nhari, int tanb, double* face, double* st, double* saktori);
// The crossing beam at end seflg of beam hari (of plan points sxyz, exyz)
// whose far face lies nearest: all three faces and *tori at that face (zero
// without one, or when the beam runs parallel to its crossings, nParaCrs 1).
// Returns the member of the beam's last crossing record of kind 2, or -1.
int qor_hariface2(int hari, int seflg, const double* sxyz, const double* exyz, double* face, double* tori);
// The column (kinds 1, 2) or crossing beam (3, 4) at end seflg, in 3D: all
// three faces and *tori at the face farthest out along the beam. Columns of
// kind 1 at the end win over everything else; beam crossings at the end win
// over studs. Returns the member of the beam's last crossing record of kind
// 1, or -1.
int qor_hari_face2(int hari, int seflg, double* face, double* tori);

namespace ntbface {
// Where the plan line (p, d) meets the line (c, v); the distance (q - c) . v
// into *r, or false when the two are parallel (tolerance 0.001).
bool plan_cut(const double* p, const double* d, const double* c, const double* v, double* r);
}  // namespace ntbface
