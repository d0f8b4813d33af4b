# libopus: the one dependency.
# On MIPS the fixed-point static archive is linked whole into each library so
# that the library itself exports the decoder functions. On the x86-64 host the
# static archive is not position-independent, so the shared libopus is linked
# and its functions are reached through the library's dependency.
if(CMAKE_CROSSCOMPILING)
  find_library(KX_OPUS_STATIC NAMES libopus.a PATHS /usr/lib/mipsel-linux-gnu NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(KX_OPUS_WHOLE ON)
  add_library(kx_opus INTERFACE)
  target_link_libraries(kx_opus INTERFACE "-Wl,--whole-archive" ${KX_OPUS_STATIC} "-Wl,--no-whole-archive" m)
else()
  find_library(KX_OPUS_SHARED NAMES opus REQUIRED)
  set(KX_OPUS_WHOLE OFF)
  add_library(kx_opus INTERFACE)
  # Kept as a dependency even before engine code calls it: the decoder
  # functions are reached through the library's handle.
  target_link_libraries(kx_opus INTERFACE "-Wl,--push-state,--no-as-needed" ${KX_OPUS_SHARED} "-Wl,--pop-state" m)
endif()
find_path(KX_OPUS_INCLUDE opus/opus.h REQUIRED)
target_include_directories(kx_opus INTERFACE ${KX_OPUS_INCLUDE})
