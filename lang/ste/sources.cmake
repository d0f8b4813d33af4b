# English build: subsystems 1 to 5.
set(KX_LANG_FOLDERS normalise_en analysis_en)
# Scottish variants replace single Irish functions: list the variant sources
# here and the shared sources they replace in KX_LANG_EXCLUDE_SOURCES.
file(GLOB KX_LANG_EXTRA_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/variant_ste/*.cpp)
set(KX_LANG_EXCLUDE_SOURCES
  backend/analysis_text_phones.cpp
  backend/analysis_text_phrase_lines.cpp
  backend/analysis_text_phrased_phones.cpp
  backend/analysis_text_section.cpp
  backend/analysis_text_tagged_words.cpp
  backend/analysis_text_word_codes.cpp
  backend/analysis_text_words.cpp
  backend/duration.cpp
  backend/f0_predict_stage.cpp
  backend/phrase_breaks.cpp
  backend/prosodic_structure.cpp
  backend/prosody_marks.cpp
  backend/prosody_tree_load.cpp
  backend/syllables.cpp
  backend/unit_cost_context.cpp
  backend/unit_targets_variants.cpp)
# Scottish phoneme symbols replace the English tables and converters.
list(APPEND KX_LANG_EXCLUDE_SOURCES normalise_en/phoneme_symbols_en.cpp)
# Scottish letter names, speller and spelling decision.
list(APPEND KX_LANG_EXCLUDE_SOURCES analysis_en/pron_spell_letters.cpp)
# Scottish analysis reading and connection rules.
list(APPEND KX_LANG_EXCLUDE_SOURCES analysis_en/tagger_morph_rules.cpp)
# Scottish word-rule phrase step and phoneme span reading.
list(APPEND KX_LANG_EXCLUDE_SOURCES normalise_en/word_phrase_step.cpp normalise_en/say_as_span_phoneme.cpp)
# Scottish sentence builder, morpheme assembly, post-rules, cross-word rules
# and letter-to-sound.
list(APPEND KX_LANG_EXCLUDE_SOURCES analysis_en/pron_sentence.cpp analysis_en/pron_post.cpp
  analysis_en/pron_lts_word.cpp analysis_en/pron_morph.cpp)
list(APPEND KX_LANG_EXCLUDE_SOURCES analysis_en/pron_suffix.cpp)
