# French build: the French front end and prosody in place of the English one.
set(KX_LANG_FOLDERS normalise_fr analysis_fr)
