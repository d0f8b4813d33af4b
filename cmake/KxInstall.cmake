# Installation: what a host needs to build against one language build.
#
#   lib/        libkx_<code>.so.<version>, soname libkx_<code>.so.<major>,
#               and the libkx_<code>.so link
#   include/    kx_tts.h (the build macro KX_LANG_<SUFFIX> picks the exports)
#   bin/        kxsay (and its kxsay-phones-<code>), kxdb, kxinfo
#   lib/cmake/kx/      find_package(kx): kx::kx_ire, kx::kx_ste, kx::kx_cfr
#   lib/pkgconfig/     kx_ire.pc, kx_ste.pc, kx_cfr.pc
#   share/doc/kx/      README.md, architecture.md
#
# lib may be a multiarch folder (GNUInstallDirs picks it for prefix /usr).
# The imported targets and the pkg-config files define the build macro, so a
# host only includes kx_tts.h and calls KX_..._IRE etc. The static twins,
# GoogleTest and the benchmarks are not installed.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# Each library's file version is its own exported version data, read from the
# public header so the two cannot drift apart; the soname carries the first
# number, which every build shares with the project's version.
function(kx_header_version suffix out_var)
  file(READ ${PROJECT_SOURCE_DIR}/include/kx_tts.h header)
  string(FIND "${header}" "#define KX_SUFFIX _${suffix}\n" at)
  if(at LESS 0)
    message(FATAL_ERROR "kx_tts.h has no block for KX_LANG_${suffix}")
  endif()
  string(SUBSTRING "${header}" ${at} 600 block)
  set(parts "")
  foreach(part FIRST SECOND THIRD)
    if(NOT block MATCHES "#define KX_VERSION_${part} ([0-9]+)")
      message(FATAL_ERROR "kx_tts.h gives no KX_VERSION_${part} for KX_LANG_${suffix}")
    endif()
    list(APPEND parts ${CMAKE_MATCH_1})
  endforeach()
  list(JOIN parts . version)
  list(GET parts 0 major)
  if(NOT major EQUAL PROJECT_VERSION_MAJOR)
    message(FATAL_ERROR "KX_LANG_${suffix} is version ${version}; the project's major "
                        "version ${PROJECT_VERSION_MAJOR} must match it (soname)")
  endif()
  set(${out_var} ${version} PARENT_SCOPE)
endfunction()

set(KX_NAME_ire "Irish English")
set(KX_NAME_ste "Scottish English")
set(KX_NAME_cfr "Canadian French")

# pkg-config paths: below the install prefix unless given absolute. The
# prefix itself is only known at install time (cmake --install --prefix).
foreach(kind LIB INCLUDE)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${kind}DIR}")
    set(KX_PC_${kind}DIR "${CMAKE_INSTALL_${kind}DIR}")
  else()
    set(KX_PC_${kind}DIR "\${prefix}/${CMAKE_INSTALL_${kind}DIR}")
  endif()
endforeach()

foreach(code ire ste cfr)
  string(TOUPPER ${code} suffix)
  kx_header_version(${suffix} version)
  set_target_properties(kx_${code} PROPERTIES
    VERSION ${version}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    EXPORT_NAME kx_${code})
  target_include_directories(kx_${code} INTERFACE
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_compile_definitions(kx_${code} INTERFACE KX_LANG_${suffix}=1)

  # Two passes: the build's values now, the install prefix at install time
  # (the first pass writes the placeholder the second one fills).
  set(KX_PC_CODE ${code})
  set(KX_PC_SUFFIX ${suffix})
  set(KX_PC_VERSION ${version})
  set(KX_PC_LANGUAGE "${KX_NAME_${code}}")
  set(KX_PC_PREFIX "@KX_PC_PREFIX@")
  set(stage ${PROJECT_BINARY_DIR}/pkgconfig/kx_${code}.pc.in)
  set(pc ${PROJECT_BINARY_DIR}/pkgconfig/kx_${code}.pc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/kx.pc.in ${stage} @ONLY)
  install(CODE "set(KX_PC_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
configure_file(\"${stage}\" \"${pc}\" @ONLY)")
  install(FILES ${pc} DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()

install(TARGETS kx_ire kx_ste kx_cfr EXPORT kxTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${PROJECT_SOURCE_DIR}/include/kx_tts.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

set(KX_TOOLS kxsay kxsay-phones-ire kxsay-phones-ste kxsay-phones-cfr kxdb)
if(TARGET kxinfo)
  list(APPEND KX_TOOLS kxinfo)
endif()
install(TARGETS ${KX_TOOLS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/architecture.md
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(KX_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/kx)
install(EXPORT kxTargets NAMESPACE kx:: DESTINATION ${KX_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/kxConfig.cmake.in
  ${PROJECT_BINARY_DIR}/kxConfig.cmake
  INSTALL_DESTINATION ${KX_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/kxConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/kxConfig.cmake ${PROJECT_BINARY_DIR}/kxConfigVersion.cmake
  DESTINATION ${KX_CMAKE_DIR})
