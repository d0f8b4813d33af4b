// The letter-to-sound tree set: one wide-form tree per letter of the build's
// letter-to-sound alphabet, loaded with the main dictionary.
#pragma once
#include <cstdint>

#include "backend/decision_tree.h"
#include "lang_build.h"

// Length of the letter-context feature vector the trees are walked with.
inline constexpr int32_t kLtsFeatureCount = 10;

// Process-wide, read-only once loaded; null trees until then.
extern DecisionTree LtsTrees[kLtsLetterCount];

// Loads "<folder>/atmt.<language code>.tree3" holding exactly one tree per
// letter; 1, or -1 with nothing loaded.
int32_t LtsTrees_Load(const char* folder);
void LtsTrees_Free();
