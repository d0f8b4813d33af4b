# French build: the French front end and prosody in place of the English one.
set(KX_LANG_FOLDERS normalise_fr analysis_fr)
# Shared sources whose functions the French variants replace.
set(KX_LANG_EXCLUDE_SOURCES backend/unit_class_key.cpp normalise/norm_tokens_add.cpp
    normalise/norm_pattern.cpp markup/text_pass_symbols.cpp)
# French sentence stages: the phone hand-over, syllables, structure, marks,
# F0, unit costs and the trace texts (analysis_fr/*_cfr.cpp).
list(APPEND KX_LANG_EXCLUDE_SOURCES backend/sentence_load.cpp backend/syllables.cpp
  backend/prosodic_structure.cpp backend/phrase_breaks.cpp backend/prosody_marks.cpp
  backend/f0_predict_stage.cpp backend/unit_cost_context.cpp backend/unit_targets_variants.cpp
  backend/analysis_text_word_codes.cpp backend/analysis_text_phones.cpp
  backend/analysis_text_tagged_words.cpp backend/analysis_text_phrased_phones.cpp
  backend/analysis_text_words.cpp backend/analysis_text_phrase_lines.cpp)
