# English build: subsystems 1 to 5.
set(KX_LANG_FOLDERS normalise_en analysis_en)
