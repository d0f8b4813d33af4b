# English build: subsystems 1 to 5.
set(KX_LANG_FOLDERS normalise_en analysis_en)
# Scottish variants replace single Irish functions: list the variant sources
# here and the shared sources they replace in KX_LANG_EXCLUDE_SOURCES.
file(GLOB KX_LANG_EXTRA_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/variant_ste/*.cpp)
