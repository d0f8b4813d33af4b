// The Scottish English build reads none of these tokens as a word of its own:
// every row is empty, and an empty row gives no reading.
#include "analysis_en/pron_sentence.h"

const SpellAsWordPron SpellAsWordPronTable[kSpellAsWordCount] = {
    {"'nsync", 0, {}}, {"2d", 0, {}}, {"3d", 0, {}}, {"3g", 0, {}}, {"4d", 0, {}}, {"4g", 0, {}},
    {"5g", 0, {}}, {"airbnb", 0, {}}, {"ak47", 0, {}}, {"aka", 0, {}}, {"at_and_t", 0, {}}, {"cnet", 0, {}},
    {"dj", 0, {}}, {"dj", 0, {}}, {"dmard", 0, {}}, {"docx", 0, {}}, {"dram", 0, {}}, {"dtbook", 0, {}},
    {"epub", 0, {}}, {"epub3", 0, {}}, {"fifo", 0, {}}, {"gui", 0, {}}, {"hm", 0, {}}, {"hmm", 0, {}},
    {"html5", 0, {}}, {"ios", 0, {}}, {"ipv4", 0, {}}, {"ipv6", 0, {}}, {"jpeg", 0, {}}, {"lifo", 0, {}},
    {"lms", 0, {}}, {"lti", 0, {}}, {"mathml", 0, {}}, {"mp3", 0, {}}, {"mp4", 0, {}}, {"ms", 0, {}},
    {"myefo", 0, {}}, {"nasd", 0, {}}, {"nato", 0, {}}, {"nsaid", 0, {}}, {"nsync", 0, {}}, {"nvidia", 0, {}},
    {"q_and_a", 0, {}}, {"qwerty", 0, {}}, {"rboc", 0, {}}, {"saas", 0, {}}, {"sdram", 0, {}},
    {"sram", 0, {}}, {"tele2", 0, {}}, {"uefa", 0, {}}, {"wcag", 0, {}},
};
