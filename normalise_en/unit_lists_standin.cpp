// Stand-in for the units of measure of normalise_en/unit_lists.h: no unit
// yet. Replaced by the measure helpers' lists; delete this file then.
#include "normalise_en/unit_lists.h"

const int32_t UnitListCount = 0;
const UnitEntry UnitList[1] = {};

const int32_t CompoundUnitCount = 1;
const char* const CompoundUnitList[1] = {"##ALPHA##"};
