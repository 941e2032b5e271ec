# What `cmake --install` puts where: the public headers, the library with a
# versioned SONAME and its sibling libraries beside it (where it looks for
# them first), pipedb, the documentation, a CMake package
# (find_package(TarvexPipeDb) gives TarvexPipeDb::tarvexpipedb) and a
# pkg-config file (tarvexpipedb).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(TARVEX_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/TarvexPipeDb)

install(TARGETS tarvexpipedb EXPORT TarvexPipeDbTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/include/tarvexpipedb DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS ${TARVEX_PLUGINS} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
if(TARGET pipedb)
  install(TARGETS pipedb RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
file(GLOB TARVEX_DOCS ${CMAKE_SOURCE_DIR}/doc/*.md)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${TARVEX_DOCS} DESTINATION ${CMAKE_INSTALL_DOCDIR})

install(EXPORT TarvexPipeDbTargets NAMESPACE TarvexPipeDb:: DESTINATION ${TARVEX_PACKAGE_DIR})
configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/TarvexPipeDbConfig.cmake.in
  ${CMAKE_BINARY_DIR}/TarvexPipeDbConfig.cmake INSTALL_DESTINATION ${TARVEX_PACKAGE_DIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/TarvexPipeDbConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/TarvexPipeDbConfig.cmake ${CMAKE_BINARY_DIR}/TarvexPipeDbConfigVersion.cmake
  DESTINATION ${TARVEX_PACKAGE_DIR})

set(TARVEX_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH TARVEX_PC_TO_PREFIX /prefix/${TARVEX_PC_DIR} /prefix)
string(REGEX REPLACE "/$" "" TARVEX_PC_TO_PREFIX "${TARVEX_PC_TO_PREFIX}")
configure_file(${CMAKE_SOURCE_DIR}/cmake/tarvexpipedb.pc.in ${CMAKE_BINARY_DIR}/tarvexpipedb.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/tarvexpipedb.pc DESTINATION ${TARVEX_PC_DIR})
