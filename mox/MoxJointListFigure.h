// The figure of a joint-list entry: the joint figure settings of the list
// dialogs, the figure data of each figure kind filled from the joint-list
// record, and the common frame figure merged in front of a joint figure.
#pragma once

#include "inc/records/T_kj_tugitelist.h"
#include "mox/MoxJointFigure.h"

#include <vector>

class CMoxEntManager;
class CMoxSteelMasterSet;

// The common figure files in the settings' common folder.
inline constexpr const char* kJointCommonFigure1 = "QorListJoint_Com_01.pnw";  // joint types other than 1 and 2
inline constexpr const char* kJointCommonFigure2 = "QorListJoint_Com_02.pnw";  // joint types 1 and 2

// Draws the figure of a joint-list entry into the emptied container: the
// settings of the list dialogs are set, the figure data filled and the
// figure of the joint type built; other than splice joints the figure is
// turned by 270 degrees unless the orientation is kept, and joint types 4, 8
// and 10 get the common figure in front. 0 when a figure was built, 1 when
// the joint type has none in this mode. The record's material code is
// replaced by its shape class while drawing and restored before returning.
int MakeJointListFigure(T_kj_tugitelist& record, MoxJointFigureSettings& settings, const CMoxSteelMasterSet& masters,
                        CMoxEntManager& container);

// The settings' values of a joint-list figure: fixed sizes, pens and
// counts, the plate corner and end gap fallbacks, (side selection not 0)
// the fillers, and the record's side view selection and bevel side. Members
// not named here keep the caller's values.
void SetJointFigureDefaults(const T_kj_tugitelist& record, MoxJointFigureSettings& settings);

// Appends the numbers of the record's bolt list (pieces at "/" and ",", each
// a number or a range a-b, -b from 1, a- up to `upperDefault`).
void AppendJointPitchList(const T_kj_tugitelist& record, int upperDefault, std::vector<int>& numbers);

// The figure data of the splice joint (joint type 1).
void FillSpliceFigure(const T_kj_tugitelist& record, const CMoxSteelMasterSet& masters, MoxJointFigureData& data);
// The figure data of the plate joint (joint type 6).
void FillType6Figure(const T_kj_tugitelist& record, const CMoxSteelMasterSet& masters, MoxJointType6Data& data);
// The bolt group of the single plate joint (joint type 11).
void FillType11Figure(const T_kj_tugitelist& record, const CMoxSteelMasterSet& masters, MoxJointBoltGroup& data);
// The figure data of the bolted plate joints (types 2 to 5 and 7 to 10);
// types 2 to 4 carry the bolt list.
void FillJointFigure(int jointType, const T_kj_tugitelist& record, const CMoxSteelMasterSet& masters,
                     MoxJointPlateData& data);

// Puts the common figure of the joint type in front of the container's
// figure, moved left of it by half the figure's width (its height when
// `rotated`). 0 when added; 1 for the joint types 2, 3, 5, 6, 7 and 9,
// which take none; -1 (figure unchanged) without a common folder or when
// the common figure cannot be read.
int MergeCommonJointFigure(int jointType, const MoxJointFigureSettings& settings, bool rotated,
                           CMoxEntManager& container);
