# One language build of the engine.
#
# Every build compiles the same shared folders with its own language folder
# lang/<code>/ first on the include path: shared code includes "lang_build.h"
# and so reads that build's constants and tables. A build whose variant
# replaces a shared function lists the variant's sources in
# lang/<code>/sources.cmake (KX_LANG_EXTRA_SOURCES) and the shared source it
# replaces in KX_LANG_EXCLUDE_SOURCES.
#
# Targets per build: kx_<code>_objects (objects), kx_<code> (the shared
# library) and kx_<code>_static (the same objects for the tests).
set(KX_SHARED_FOLDERS core backend markup normalise engine)

function(kx_add_language code suffix)
  set(KX_LANG_FOLDERS "")
  set(KX_LANG_EXTRA_SOURCES "")
  set(KX_LANG_EXCLUDE_SOURCES "")
  include(${PROJECT_SOURCE_DIR}/lang/${code}/sources.cmake)

  set(srcs "")
  foreach(folder ${KX_SHARED_FOLDERS} ${KX_LANG_FOLDERS})
    file(GLOB folder_srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND srcs ${folder_srcs})
  endforeach()
  file(GLOB lang_srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/lang/${code}/*.cpp
                                        ${PROJECT_SOURCE_DIR}/lang/*.cpp)
  list(APPEND srcs ${lang_srcs} ${KX_LANG_EXTRA_SOURCES})
  foreach(ex ${KX_LANG_EXCLUDE_SOURCES})
    list(REMOVE_ITEM srcs ${PROJECT_SOURCE_DIR}/${ex})
  endforeach()

  add_library(kx_${code}_objects OBJECT ${srcs})
  target_include_directories(kx_${code}_objects PUBLIC
    ${PROJECT_SOURCE_DIR}/lang/${code}
    ${PROJECT_SOURCE_DIR}/lang
    ${PROJECT_SOURCE_DIR}/include
    ${PROJECT_SOURCE_DIR})
  # KX_LANG_<SUFFIX> only chooses the export suffix in the public header.
  target_compile_definitions(kx_${code}_objects PUBLIC KX_LANG_${suffix}=1 KX_BUILDING_LIBRARY=1)
  target_compile_options(kx_${code}_objects PRIVATE -fvisibility=hidden -fvisibility-inlines-hidden)
  target_link_libraries(kx_${code}_objects PUBLIC kx_opus)

  add_library(kx_${code} SHARED $<TARGET_OBJECTS:kx_${code}_objects>)
  target_link_libraries(kx_${code} PRIVATE kx_opus Threads::Threads)
  target_link_options(kx_${code} PRIVATE
    -Wl,-Bsymbolic
    -Wl,--no-undefined
    -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/exports.map)
  set_target_properties(kx_${code} PROPERTIES LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/exports.map)

  add_library(kx_${code}_static STATIC $<TARGET_OBJECTS:kx_${code}_objects>)
  target_link_libraries(kx_${code}_static PUBLIC kx_opus Threads::Threads)
  target_include_directories(kx_${code}_static PUBLIC
    ${PROJECT_SOURCE_DIR}/lang/${code}
    ${PROJECT_SOURCE_DIR}/lang
    ${PROJECT_SOURCE_DIR}/include
    ${PROJECT_SOURCE_DIR})
  target_compile_definitions(kx_${code}_static PUBLIC KX_LANG_${suffix}=1)
endfunction()

set(THREADS_PREFER_PTHREAD_FLAG ON)
find_package(Threads REQUIRED)
