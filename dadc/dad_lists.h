// The list steps of the structure adjustment: the name character check and
// the preparation of the section and joint lists (beams, columns, braces,
// joints and bases, purlins and girts, auxiliary members, foundations). They
// work in place on the job's list arrays and raise their findings through
// the adjustment error list (member kind -1, point -1).
#pragma once

#include <cstdint>

// The name character check: with the common settings' switch on, grid-line
// names and the names of the part-position, member and part masters must
// hold no lower-case ASCII letter. 0 check off or all names pass; 1 a
// grid-line name failed (the masters are then not read); 2 a master name
// failed.
int dad_tourichk();

// The beam list: storeys, duplicate check, type code, joints, standards,
// section dimensions, weights and surfaces, haunch data.
void dad_ComHariList();
// The haunch lengths and projection dimensions of beam-list entry k.
void dad_GListHunch(int k);
// Four sizes in tenths as four 10-byte texts in mm ("12.5", "12") into text[40].
void dad_SizeText(const std::int16_t* size, char* text);

// The column list: bases, joints, storeys, duplicates, standards and sections.
void dad_ComHashiraList();

// The brace list: bolt and gusset values, type, standards, sections, joints and bases.
void dad_ComBraceList();
// The bolt and gusset values of brace-list entry a completed from the
// ready-made product or the bolt tables.
void dad_REComBraceList(int a);

// Names used by both kinds of the joint list, and of the base list.
void dad_ComTugiteList_check();
void dad_ComBaseList_check();
// The joint list's standards and copies, and the ready-made CT check.
void dad_ComTugiteList();
// The base list: anchor-base duplicates, standards, corner cuts, heights, offsets.
void dad_ComChukyaku();

// The purlin/girt list and the auxiliary member list: standards and sections.
void dad_ComModoList();
void dad_ComHosokuList();
// The foundation lists: sizes into mm and their checks; option 0 reports nothing.
void dad_ComKisoList(int nKisoOpt);
// Error 632 when either of the two sizes is zero (within 0.1).
void dad_ComKisoList_SizeCheck(int nKisoOpt, const char* kind, const char* name, const double* size);
// The pile of independent footing i (mode 0; other modes do nothing).
void dad_ComKisoList_KDCheck(int nKisoOpt, int mode, int i);
// The web bars of ground beam (mode 0) or strip footing (mode 1) i.
void dad_ComHariList_KisoCheck(int nKisoOpt, int mode, int i);
