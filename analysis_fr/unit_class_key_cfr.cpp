// The French unit class key: the phone byte merges stress, and each context
// phone is mapped to its unstressed code before its context class. Takes the
// place of the English class key in this build.
#include "backend/unit_keys.h"

namespace {
constexpr uint8_t kFirstEnglishPhone = 121;
}  // namespace

int UnitClassKey_Make_Cfr(const UnitRecord& record, UnitClassKey* key) {
  const uint8_t* r = record.bytes;
  const uint8_t left = r[1];
  const uint8_t phone = r[kUnitPhoneByte];
  const uint8_t right = r[3];
  const uint8_t flags = r[kUnitMarkByte];
  const bool english = phone >= kFirstEnglishPhone;
  key->bytes[0] = ClassKeyLeftClass[PhoneUnstressedCode[left]];
  if ((flags & 0x80) != 0 && ((flags >> 3) & 7) >= 2 && english) key->bytes[0] = 0;
  key->bytes[1] = PhoneUnstressedCode[phone];
  key->bytes[2] = ClassKeyRightClass[PhoneUnstressedCode[right]];
  if ((flags & 0x40) != 0 && (flags & 7) >= 2 && english) key->bytes[2] = 0;
  key->bytes[3] = flags;
  key->bytes[4] = static_cast<uint8_t>(r[kUnitKindByte] & 0x3F);
  return 1;
}

int UnitClassKey_Make(const UnitRecord& record, UnitClassKey* key) { return UnitClassKey_Make_Cfr(record, key); }
