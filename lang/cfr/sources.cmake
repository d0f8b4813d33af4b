# French build: the French front end and prosody in place of the English one.
set(KX_LANG_FOLDERS normalise_fr analysis_fr)
# Shared sources whose functions the French variants replace.
set(KX_LANG_EXCLUDE_SOURCES backend/unit_class_key.cpp)
