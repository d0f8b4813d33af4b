// The class key of a unit record. A build whose class key follows other
// rules replaces this file through its source list.
#include "backend/unit_keys.h"

int UnitClassKey_Make(const UnitRecord& record, UnitClassKey* key) {
  const uint8_t* r = record.bytes;
  key->bytes[0] = ClassKeyLeftClass[r[1]];
  if constexpr (kUnitClassKeyMapsPhone) {
    key->bytes[1] = PhoneUnstressedCode[r[kUnitPhoneByte]];
  } else {
    key->bytes[1] = r[kUnitPhoneByte];
  }
  key->bytes[2] = ClassKeyRightClass[r[3]];
  key->bytes[3] = r[kUnitMarkByte];
  key->bytes[4] = static_cast<uint8_t>(r[kUnitKindByte] & kUnitKindMask);
  return 1;
}
