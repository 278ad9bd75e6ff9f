// The beam list, input file 127 (kj_harilist): CQorListBeamMgr holds its
// 600-byte T_kj_harilist entries and answers the queries of the member
// managers, the placement commands and the property bar: the entry of a
// placed beam (by kind, name and storey), the sections, joints and end codes
// of its positions, and the key map of list renaming.
//
// A beam has three positions, 0 and 1 its ends and 2 its middle; each kind
// uses some of them and maps each to one of the three section slots. Kind 8
// (through beam) is never stored: it is kind 7 with the through-beam flag.
// Every query checks its index; an invalid one gives the neutral value named
// at the query.
#pragma once

#include "inc/records/T_kj_harilist.h"
#include "kestrin/records/QorFile.h"
#include "kestrin/records/QorList.h"

#include <array>
#include <map>
#include <string>

using CQorListBeam = T_kj_harilist;

class CQorListBeamMgr : public TQorFile<CQorListBeam>, public IQorListBeamMgr {
public:
    CQorListBeamMgr();

    // --- IQorListBeamMgr ---
    bool GetListKey(const int& index, std::int16_t& kind, std::string& from, std::string& to,
                    std::string& name) const override;
    int FindListIndex(const std::int16_t& kind, std::string_view name, const CQorComSpec* comspec,
                      const CKestrinKaiMgr* storeys, const int& storey) const override;
    bool GetSectionSlots(const int& index, int& count, int positions[3]) const override;
    int GetSectionRaw(const int& index, const int& position, std::int16_t& code,
                      std::int16_t sizes[4]) const override;
    int GetSection(const int& index, const int& position, std::int16_t& code, double sizes[4]) const override;

    // Kind with 0 read as 1; -1 when invalid.
    int GetType(const int& index) const;
    int GetHaunchType(const int& index) const;
    // The steel codes of slots 1-3 that are above 0 (others 0); how many,
    // -1 when invalid.
    int GetKinds(const int& index, int codes[3]) const;
    int GetCentralJointCount(const int& index) const;
    // Section slot (0-2) of a position; -1 when invalid or the position is
    // outside 0-2.
    int GetSectionSlotOfPosition(const int& index, const int& position) const;
    // Joint code of a position, compared with a kind (0 none); -1 when
    // invalid or the position is outside 0-2.
    int GetJointCode(const int& index, const int& position, const int& compareKind) const;
    // The derived joint form: type2, or for 0 the default of the kind and
    // the site welding; -1 when invalid.
    int GetJointForm(const int& index) const;
    // End shapes: kinds 3 and 7 set the first only (3, 1); others 2, 2 for
    // kind 6 else 1, and 2. False when invalid.
    bool GetEndShape(const int& index, int& first, int& second, int& third) const;
    // Joint name 1-3 (selector 0-2); empty when invalid.
    std::string GetJointName(const int& index, const int& selector) const;
    int GetSiteWelding(const int& index) const;
    int GetTipConnection(const int& index) const;
    int GetTallyClass(const int& index) const;
    int GetWingPlate(const int& index) const;
    int GetDummyFlag(const int& index) const;
    // A kind-3 entry maps an end type 1 to 0, 2 to 3, 3 to 4, others to 0;
    // -1 when invalid or not kind 3.
    int GetSmallBeamEndCode(const int& index, const int& endType) const;
    // Left and right end types of a kind-3 entry, else 0 and 0; nothing for
    // an invalid index.
    void GetEndTypes(const int& index, int& left, int& right) const;
    // End joint code of end 0 or 1; 0 when invalid.
    int GetEndJointCode(const int& index, const int& end) const;
    // The first entry of a kind (0 any, compared with the key's kind) whose
    // floor names and name equal the texts; -1.
    int FindByKey(int kind, std::string_view from, std::string_view to, std::string_view name) const;
    // Copies the record; false (buffer untouched) when invalid.
    bool GetRecord(const int& index, CQorListBeam& out) const;
    // Standard and built-up web standard of the slot a position maps to; -1
    // when invalid.
    int GetStandard(const int& index, const int& position) const;
    int GetBHWebStandard(const int& index, const int& position) const;
    // The kind text of the entry; empty when invalid.
    std::string GetTypeName(const int& index) const;
    // One pair key -> key per entry, in index order; the map size.
    int MakeKeyMap(std::map<std::string, std::string>& map) const;

    // The entry's name; empty when invalid.
    std::string GetName(const int& index) const;
    // Renaming: the entry's name is replaced (cut to its field).
    bool SetName(const int& index, std::string_view name);

    // The twelve option tables (kinds, tally classes, ...).
    std::array<CQorListChoices, 12> m_Options;

    // The kind texts 1 to 8.
    static const char* KindText(int kind);
};
