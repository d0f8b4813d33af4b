// The date readers of the normaliser ask whether the word after a number is
// a function word ("1984 was" is a year, "1984 people" is not); the list is
// the pronunciation's.
#include "analysis_en/pron_sentence.h"
#include "normalise_en/date_helpers.h"

int32_t Date_IsFunctionWord(const char* word) { return FunctionWords_Contains(word); }
