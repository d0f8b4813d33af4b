// The English units of measure: the unit records after a number, the unit
// abbreviations written with a final full stop, and the pattern list that
// spells a unit after a number (measure mode).
//
// Both record lists are looked up by key case-sensitively and are sorted
// by key in byte order, bytes read unsigned, because from 50 entries the
// look-up halves (NormList_FindUnit). They are written by
// tools/unit_tables/make_tables.py from the tables beside it. An empty
// plural means the singular serves for both; units never have a minor unit.
#pragma once
#include <cstdint>

#include "normalise/norm_lists.h"

inline constexpr int32_t UnitListCount = 459;
extern const UnitEntry UnitList[UnitListCount];

inline constexpr int32_t DottedUnitCount = 78;
extern const UnitEntry DottedUnitList[DottedUnitCount];

// Items of NormPattern_Match, tried in this order at every position: the
// spellings of several parts first (a blank, a middle dot or a '/' inside),
// so that the letter run does not stop at their first part, then the
// pieces a unit is built from.
inline constexpr int32_t CompoundUnitCount = 75;
extern const char* const CompoundUnitList[CompoundUnitCount];
