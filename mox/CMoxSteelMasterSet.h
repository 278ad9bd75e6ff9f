// CMoxSteelMasterSet: every steel section, fitting and part size a user may
// choose. It bundles the material-name manager with the steel-kind registry,
// the steel sizes master and the five base masters (column bases, braces,
// pieces, sleeves, taikos), and answers the size queries over them: the
// master row of a size, its dimension values in millimetres and its unit
// weight, size names and choice lists.
//
// A material code is shape class x 100 + registry number; -9999 is a size
// given directly as width and height. Raw size values are int16 as stored
// (tenths of a millimetre or whole numbers, by the column type).
#pragma once

#include "inc/records/T_kzm_base.h"
#include "inc/records/T_kzm_size.h"
#include "mox/CMoxBaseMgr.h"
#include "mox/CMoxMasterListItem.h"
#include "mox/CMoxMaterialNameMgr.h"
#include "mox/CMoxSteelMgr.h"
#include "mox/CMoxEntManager.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CMoxSteelMasterSet {
public:
    CMoxSteelMasterSet();

    // Material variant: the registry table wanted and the mode of the brace
    // and piece masters.
    void SetMasterVariant(int v);
    // The seven managers in member order: 0, or 1 to 7 for the first that
    // failed (1 names, 2 steel sizes, 3-7 base kinds 0-4); later ones are not called.
    int ReadDefinitionsFromIniAll(std::string_view folder, bool clear);
    int ReadBinaryFilesAll(std::string_view folder, bool convert);
    int WriteBinaryFilesAll(std::string_view folder, bool convert);
    // Merges a job's sizes into the size tables and re-sorts them: 0, -1.
    int MergeJobSizes(const CMoxSteelMgr& jobSizes, bool replace);

    // The master of a code's shape class: 0 steel sizes, 1-5 base kinds 0-4, -1 none.
    int GetMasterGroup(int code) const;
    // The master row of a size from its packed numeric key values and its
    // text key: 0 found, 1 not found, -1 the code or its table not registered.
    int FindSizeRow(int code, const std::int16_t* keyValues, const char* text, int& group, int& row) const;
    // Dimension values (mm) and unit weight (kg/m): the row, 0 for a size
    // given directly, -1 on failure (values and weight then 0).
    int GetSizeValues(int code, const std::int16_t raw[6], double& weight, double values[6], const char* text) const;
    int GetSizeRecordAt(int code, int row, T_kzm_size& record) const;
    int GetSizeRecord(int code, const std::int16_t* keyValues, const char* text, T_kzm_size& record) const;
    int GetBaseRecord(int code, const std::int16_t* keyValues, const char* text, T_kzm_base& record) const;
    // The values of a piece (shape class 40): 0, or 1 when none.
    int GetPieceSizeValues(const std::int16_t* keyValues, double values[5], double& thickness, double& length1,
                           double& length2, double& width, int& split) const;

    // Column type of a registry record's column: 1 text, 2 tenths, 3 whole
    // number, +10 key; 0 unused. keyOnly drops non-key columns, skipX 'X' ones.
    static int ColumnType(const char attr[3], bool keyOnly, bool skipX);

    // ---- size names, texts and choice lists ----
    int GetSizeName(int layout, int code, const std::int16_t raw[6], const char* text, std::string& name) const;
    int FormatSizeName(int layout, int code, const std::int16_t raw[6], const char* text, int columnCount,
                       std::string& name) const;
    static std::string GetSizePrefix(int shapeClass);
    std::string GetKindAbbreviation(int code, bool abbreviation) const;
    static std::string FormatSizeValue(int value, int type);
    static std::string FormatSizeValueOrText(int value, int type, const char* text);
    static std::string FormatWidthHeight(const int values[2]);
    // A column text as its raw value by the column type (tenths for 2, a
    // whole number for 3): 0; 1 for a text or unused column (value kept).
    static int ParseSizeValue(std::string_view text, int type, std::int16_t& value);
    int ParseSizeName(int code, std::string_view name, std::int16_t raw[6]) const;
    int GetKindColumnTypes(int code, int types[6], bool keyOnly, bool skipX) const;
    int CountKeyColumns(int code, int* types) const;
    int GetSizeInputLayout(int shapeClass, int layout[6], bool keyOnly, bool skipX) const;
    // One size of a list: its registry number, raw values and row text.
    struct SizeEntry {
        int number = 0;
        std::int16_t values[6] = {};
        std::string text;
    };
    int BuildSizeList(int layout, int value, int code, std::vector<std::string>& names,
                      std::vector<SizeEntry>& entries, int filter) const;
    int BuildSizeListItems(int layout, int code, int value, std::vector<CMoxMasterListItem>& items, int filter,
                           bool keyOnly, bool skipX) const;
    int GetSizeListText(int layout, int code, int value, std::string& text, int filter, bool keyOnly) const;
    int GetThicknessListText(int code, const std::int16_t outer[2], int value, std::string& text, int filter,
                             bool keyOnly, bool skipX) const;
    std::string FindSizeName(int layout, int code, int value, const std::int16_t* keyValues, int filter,
                             bool keyOnly) const;
    // gaibu -> naibu (toInternal) or back among the kinds listed for a usage
    // (usage -1: the registry numbers of filterText, "," separated); -1 none.
    int ConvertKindCode(bool toInternal, int usage, std::string_view filterText, int value) const;

    // ---- brace, sleeve and taiko masters ----
    int FindBraceByFirstValue(int flag, int key, int& outValue1) const;
    int StepBraceSize(bool back, int flag, int current, int& outValue1, int& outValue2, int& outValue4,
                      std::string& firstText) const;
    int FindBraceRecord(int flag, const std::int16_t key[2], const std::string& firstText, T_kzm_base& record) const;
    int GetBraceListText(int listMode, int index, std::string& text) const;
    int FindBraceRow(int byIndex, int index, const std::string& name, int row, std::int16_t values[6],
                     std::string& firstText) const;
    int FindSleeveByName(int index, const std::string& name, int& outValue2, int& outValue4) const;
    int GetSleeveListText(int listMode, int index, std::string& text) const;
    int FindSleeveByValues(int index, int value2, int value4, std::string& name) const;
    int GetTaikoListText(int listMode, int index, std::string& text) const;
    int FindTaikoByName(int index, const std::string& name, int& outValue2, int& outValue4, int& outValue5) const;
    int FindTaikoByFirstValue(int index, int value1, std::string& name) const;

    // ---- section figures ----
    // The cross-section figure of a shape class about the centre given by
    // refMode (1 the reference point, 2 the bottom edge on it, 0 half the
    // depth clear above it), added to `figure`: 0, or 1 for a class without
    // a figure. `offset` is the gap of double sections; `points` and
    // `gapWidth` open gaps in a box's wall; `flip` mirrors angles top to bottom.
    int DrawSectionFigure(double offset, int refMode, const ZxPoint2d& refPoint, int shapeClass,
                          const std::int16_t sizes[6], int pen, int attr1, int attr2, const std::string& linkText,
                          int pointCount, const ZxPoint2d* points, double gapWidth, CMoxEntManager& figure, bool flip,
                          int lineType) const;

    // The side or top outline of a straight member of a code's section
    // (refMode 0, 1, 2: the reference point on one edge, the axis, the other
    // edge; viewType 0 to 3; drawMode 0 start line, 1 none, 2 start and end
    // lines), added to the emptied `figure`: 0; 1 a class without an
    // outline; 0 without drawing for column bases; -1 for other masters and
    // unknown classes.
    int DrawMemberOutline(int refMode, const ZxPoint2d& refPoint, int code, const std::int16_t sizes[6], int viewType,
                          const ZxPoint2d& direction, double length, int spare, int attr1, int attr2,
                          const std::string& linkText, CMoxEntManager& figure, int drawMode) const;

    CMoxMaterialNameMgr names;
    CMoxSteelMgr steel;
    std::array<CMoxBaseMgr, 5> bases;

private:
    struct Selection {
        int number = -1, baseCode = -1, shapeClass = -1, group = -1;
    };
    Selection Select(int code) const;
    // Whether row `row` of the selection's table belongs to the kind; fills
    // its six values and its text.
    bool RowOf(const Selection& s, int row, std::int16_t values[6], std::string& text) const;
    int RowCount(const Selection& s) const;
    const T_kzm_touroku* KindRecord(int number) const;
};
