// Readings of the tokens read as words although they look like acronyms
// or hold digits, row for row with SpellAsWordList. Written by
// tools/spell_as_word/make_table.py from tools/spell_as_word/rows.txt,
// which names each row's source; rows taken from the CMU pronouncing
// dictionary keep its notice there. Do not edit by hand.
#include "analysis_en/pron_sentence.h"

const SpellAsWordPron SpellAsWordPronTable[kSpellAsWordCount] = {
    {"'nsync", 6, {28, 52, 68, 43, 53, 49}},  // EH2 N S IH1 NG K; letters n + cmudict sync
    {"2d", 4, {70, 76, 24, 47}},  // T UU1 D II2; given
    {"3d", 5, {71, 67, 46, 24, 47}},  // TH R II1 D II2; cmudict three + letters d
    {"3g", 5, {71, 67, 46, 48, 47}},  // TH R II1 JH II2; cmudict three + letters g
    {"4d", 5, {39, 58, 67, 24, 47}},  // F OO1 R D II2; cmudict four + letters d
    {"4g", 5, {39, 58, 67, 48, 47}},  // F OO1 R JH II2; cmudict four + letters g
    {"5g", 5, {39, 20, 78, 48, 47}},  // F AY1 V JH II2; cmudict five + letters g
    {"airbnb", 8, {27, 67, 22, 45, 28, 52, 22, 47}},  // EH1 R B II0 EH2 N B II2; cmudict air + letters b n b
    {"ak47", 13, {38, 49, 38, 39, 59, 67, 70, 45, 68, 27, 78, 13, 52}},  // EY2 K EY2 F OO2 R T II0 S EH1 V AX0 N; letters a k + cmudict forty seven
    {"aka", 4, {38, 49, 36, 37}},  // EY2 K EY0 EY1; given
    {"at_and_t", 8, {38, 70, 47, 13, 52, 24, 70, 46}},  // EY2 T II2 AX0 N D T II1; letters a t + weak "and" + letters t
    {"cnet", 5, {68, 46, 52, 28, 70}},  // S II1 N EH2 T; letters c + cmudict net
    {"dj", 4, {24, 47, 48, 37}},  // D II2 JH EY1; letters d j
    {"dj", 4, {24, 47, 48, 37}},  // D II2 JH EY1; letters d j
    {"dmard", 6, {24, 46, 51, 6, 67, 24}},  // D II1 M AA2 R D; letters d + cmudict card with m
    {"docx", 6, {24, 55, 49, 28, 49, 68}},  // D OH1 K EH2 K S; cmudict doc + letters x
    {"dram", 4, {24, 67, 2, 51}},  // D R A1 M; cmudict dram
    {"dtbook", 7, {24, 47, 70, 47, 22, 73, 49}},  // D II2 T II2 B UH1 K; letters d t + cmudict book
    {"epub", 4, {46, 66, 9, 22}},  // II1 P AH2 B; letters e + cmudict pub
    {"epub3", 7, {46, 66, 9, 22, 71, 67, 47}},  // II1 P AH2 B TH R II2; letters e + cmudict pub three
    {"fifo", 4, {39, 20, 39, 60}},  // F AY1 F OW0; given
    {"gui", 3, {40, 76, 45}},  // G UU1 II0; cmudict gooey
    {"hm", 2, {8, 51}},  // AH1 M; project, as hmm
    {"hmm", 2, {8, 51}},  // AH1 M; given
    {"html5", 12, {41, 38, 23, 70, 45, 26, 51, 27, 50, 39, 21, 78}},  // HH EY2 CH T II0 EH0 M EH1 L F AY2 V; letters h t m l + cmudict five
    {"ios", 3, {46, 60, 68}},  // II1 OW0 S; cmudict ios
    {"ipv4", 8, {21, 66, 45, 78, 45, 39, 58, 67}},  // AY2 P II0 V II0 F OO1 R; letters i p v + cmudict four
    {"ipv6", 9, {21, 66, 45, 78, 45, 68, 43, 49, 68}},  // AY2 P II0 V II0 S IH1 K S; letters i p v + cmudict six
    {"jpeg", 5, {48, 37, 66, 28, 40}},  // JH EY1 P EH2 G; letters j + cmudict peg
    {"lifo", 4, {50, 46, 39, 60}},  // L II1 F OW0; cmudict lifo
    {"lms", 6, {28, 50, 26, 51, 27, 68}},  // EH2 L EH0 M EH1 S; letters l m s
    {"lti", 5, {28, 50, 70, 45, 20}},  // EH2 L T II0 AY1; letters l t i
    {"mathml", 7, {51, 2, 71, 28, 51, 28, 50}},  // M A1 TH EH2 M EH2 L; cmudict math + letters m l
    {"mp3", 7, {28, 51, 66, 45, 71, 67, 46}},  // EH2 M P II0 TH R II1; letters m p + cmudict three
    {"mp4", 7, {28, 51, 66, 45, 39, 58, 67}},  // EH2 M P II0 F OO1 R; letters m p + cmudict four
    {"ms", 3, {51, 43, 81}},  // M IH1 Z; given
    {"myefo", 5, {51, 21, 27, 39, 60}},  // M AY2 EH1 F OW0; cmudict my + project "effo"
    {"nasd", 7, {28, 52, 36, 26, 68, 24, 46}},  // EH2 N EY0 EH0 S D II1; letters n a s d
    {"nato", 4, {52, 37, 70, 60}},  // N EY1 T OW0; given
    {"nsaid", 5, {28, 52, 68, 27, 24}},  // EH2 N S EH1 D; letters n + cmudict said
    {"nsync", 6, {28, 52, 68, 43, 53, 49}},  // EH2 N S IH1 NG K; letters n + cmudict sync
    {"nvidia", 7, {26, 52, 78, 43, 24, 45, 13}},  // EH0 N V IH1 D II0 AX0; letters n + project "vidia"
    {"q_and_a", 7, {49, 80, 77, 13, 52, 24, 37}},  // K Y UU2 AX0 N D EY1; letters q + weak "and" + letters a
    {"qwerty", 5, {49, 79, 31, 70, 45}},  // K W ER1 T II0; given
    {"rboc", 5, {5, 67, 22, 56, 49}},  // AA1 R B OH2 K; letters r + cmudict bock
    {"saas", 3, {68, 2, 68}},  // S A1 S; cmudict sass
    {"sdram", 6, {28, 68, 24, 67, 2, 51}},  // EH2 S D R A1 M; letters s + cmudict dram
    {"sram", 4, {69, 67, 2, 51}},  // SH R A1 M; cmudict sram
    {"tele2", 6, {70, 28, 50, 13, 70, 76}},  // T EH2 L AX0 T UU1; given
    {"uefa", 5, {80, 75, 37, 39, 13}},  // Y UU0 EY1 F AX0; letters u + project "efa"
    {"wcag", 5, {79, 46, 49, 3, 40}},  // W II1 K A2 G; letters w + project "cag", as cmudict cab
};
