#include "normalise_en/unit_lists.h"

const char* const CompoundUnitList[CompoundUnitCount] = {
    // Spellings of several parts.
    "ab\x8F\x9D&", "ac-ft", "cd\xB7sr", "cu cm", "cu in", "cu. in", "cubic ft", "cubic in", "degrees C",
    "degrees F", "dyn cm", "fl oz", "fl. oz", "t oz", "ft lb", "ft lbf", "ft\xB7lbf", "g\xC7" "cm", "gal lqd",
    "gf cm", "in/m", "in/s", "kgf m", "kg\xB7m", "kW h", "kW\xB7h", "kp m", "lb ft", "lbf ft", "lbf in",
    "lx\xB7s", "m\xB2", "m\xB3", "MN m", "MW h", "mW\xB7h", "ozf ft", "ozf in", "s2", "s\xB2", "sq.ft", "Sq.Km",
    "W\xB7h",
    // The pieces: a run of letters, '/', powers, the adjectival forms,
    // per mille, the coded degree and omega signs, the foot and inch marks.
    "##ALPHA##", "/", "%", "2", "3", "^2", "^3", "-ft", "-in", "-yr", "\x89", "\x8F\x9D\x03", "\x8F\x9D\x09",
    "\x8F\x9DI", "\x92", "\x94",
    // Degree signs, with and without a blank before the scale letter.
    "\xB0 C", "\xBA C", "\xB0 F", "\xBA F", "\xB0 K", "\xBA K", "\xB0" "C", "\xBA" "C", "\xB0" "F", "\xBA" "F",
    "\xB0K", "\xBAK", "\xB0", "\xB2", "\xB3", "\xB5",
};
