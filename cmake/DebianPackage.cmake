# The .deb that `make deb` builds with CPack: the statically linked binary,
# the man page, the shell completions, the README, and Debian's changelog
# and copyright files, laid out and compressed as lintian expects.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lettercross)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# A placeholder address until the project names one: set
# LETTERCROSS_DEB_MAINTAINER when configuring to put a real one in.
set(LETTERCROSS_DEB_MAINTAINER "lettercross maintainers <maintainers@lettercross.invalid>"
  CACHE STRING "The Maintainer of the Debian package")
set(CPACK_PACKAGE_CONTACT "${LETTERCROSS_DEB_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "letter-arithmetic cross puzzles in the terminal")
set(CPACK_PACKAGE_DESCRIPTION
  "A console program that solves, checks, explains and generates letter\n"
  "arithmetic cross puzzles: a 3x3 grid of numbers written with letters,\n"
  "whose rows and columns are six equations. It also lets you solve a\n"
  "puzzle yourself in the terminal, with hints.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)  # linked statically: no shared library
set(CPACK_DEBIAN_PACKAGE_GENERATE_MD5SUMS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(DEB_DOC_DIR ${PROJECT_BINARY_DIR}/debian-doc)
file(MAKE_DIRECTORY ${DEB_DOC_DIR})
string(TIMESTAMP DEB_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${DEB_DOC_DIR}/changelog
  "lettercross (${PROJECT_VERSION}) unstable; urgency=medium\n\n"
  "  * Packaged with CPack (make deb).\n\n"
  " -- ${CPACK_PACKAGE_CONTACT}  ${DEB_DATE}\n")
configure_file(${PROJECT_SOURCE_DIR}/cmake/copyright ${DEB_DOC_DIR}/copyright COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/cmake/lintian-overrides ${DEB_DOC_DIR}/lettercross COPYONLY)
# Compressed at their maximum, without a time stamp, as Debian's policy asks.
add_custom_command(
  OUTPUT ${DEB_DOC_DIR}/changelog.gz ${DEB_DOC_DIR}/lettercross.1.gz ${DEB_DOC_DIR}/README.md.gz
  COMMAND gzip -9n -c ${DEB_DOC_DIR}/changelog > ${DEB_DOC_DIR}/changelog.gz
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/doc/lettercross.1 > ${DEB_DOC_DIR}/lettercross.1.gz
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/README.md > ${DEB_DOC_DIR}/README.md.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/doc/lettercross.1 ${PROJECT_SOURCE_DIR}/README.md
  COMMENT "Compressing the package's documentation")
add_custom_target(debian_doc ALL
  DEPENDS ${DEB_DOC_DIR}/changelog.gz ${DEB_DOC_DIR}/lettercross.1.gz ${DEB_DOC_DIR}/README.md.gz)
install(FILES ${DEB_DOC_DIR}/changelog.gz ${DEB_DOC_DIR}/copyright ${DEB_DOC_DIR}/README.md.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lettercross)
install(FILES ${DEB_DOC_DIR}/lettercross.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${DEB_DOC_DIR}/lettercross DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)
include(CPack)
