# CPack runs this on the package's files once they are installed into its
# staging folder (CPACK_PRE_BUILD_SCRIPTS), before it makes the .deb. It
# does with the ELF files what dh_strip and dh_shlibdeps do for a Debian
# package:
#
# - CPack has stripped them already (CPACK_STRIP_FILES); the .comment and
#   .note sections (the compiler's version strings) go too. The build tree
#   keeps its binaries with their debug info; both carry the same build id.
# - Their library dependencies are read by dpkg-shlibdeps and put before
#   the package's own Depends. CPack can do this itself
#   (CPACK_DEBIAN_PACKAGE_SHLIBDEPS), but then it adds postinst and postrm
#   scripts calling ldconfig for every shared object below /usr/lib, the
#   private painting module in /usr/lib/rysownik-tarcz included, which is
#   nothing ldconfig has to know about.
find_program(TARCZA_FILE_COMMAND file REQUIRED)
find_program(TARCZA_OBJCOPY objcopy REQUIRED)
find_program(TARCZA_SHLIBDEPS dpkg-shlibdeps REQUIRED)

set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
file(GLOB_RECURSE staged_files LIST_DIRECTORIES false "${staged}/*")
set(elf_files)
foreach(path IN LISTS staged_files)
  if(IS_SYMLINK "${path}")
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C "${TARCZA_FILE_COMMAND}" -b "${path}"
                  OUTPUT_VARIABLE kind RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "deb-binaries: file ${path} failed")
  endif()
  if(kind MATCHES "^ELF .*dynamically linked")
    list(APPEND elf_files "${path}")
  endif()
endforeach()
if(NOT elf_files)
  message(FATAL_ERROR "deb-binaries: no ELF file in ${staged}")
endif()

foreach(path IN LISTS elf_files)
  execute_process(COMMAND "${TARCZA_OBJCOPY}" --remove-section=.comment --remove-section=.note "${path}"
                  RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "deb-binaries: objcopy failed on ${path}:\n${errors}")
  endif()
endforeach()

# dpkg-shlibdeps wants a source package's debian/control in its working
# folder; an empty one outside the staged files does.
set(work "${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps")
file(REMOVE_RECURSE "${work}")
file(WRITE "${work}/debian/control" "")
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C "${TARCZA_SHLIBDEPS}" -O ${elf_files}
                WORKING_DIRECTORY "${work}"
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status
                OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE_RECURSE "${work}")
if(NOT status EQUAL 0 OR NOT output MATCHES "shlibs:Depends=([^\n]+)")
  message(FATAL_ERROR "deb-binaries: dpkg-shlibdeps failed:\n${errors}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}, ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
