// The English units of measure: the unit records, looked up by key
// case-sensitively (sorted by key, searched by halving from 50 entries),
// and the pattern list that spells a unit after a number (measure mode).
//
// The measure helpers own these lists; until they land the stand-in
// (unit_lists_standin.cpp) holds no unit, so that no word reads as one.
#pragma once
#include <cstdint>

#include "normalise/norm_lists.h"

extern const int32_t UnitListCount;
extern const UnitEntry UnitList[];

extern const int32_t CompoundUnitCount;
extern const char* const CompoundUnitList[];
