// A small letter-to-sound tree set for fixtures: one wide-form tree per
// letter of the build's alphabet, each a single leaf giving the class of the
// letter's most common phone (the empty class for letters outside a-z). The
// Scottish set also has silent classes in context: g before é, h after s
// (the s reads SH) and the apostrophe.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kxdb {

// The set file "atmt.<lang>.tree3" for language "ire" (50 letters) or "ste"
// (49 letters); false with *error for other languages.
bool FixtureLtsTreeSet(const std::string& languageCode, std::vector<uint8_t>* out, std::string* error);

}  // namespace kxdb
