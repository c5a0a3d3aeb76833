# Lists every file of the package in files.txt, which the game checks at each start: a package that
# lacks one of them is not the one that was built. The list is what the build makes (DECLARED, the
# copied files, and the publisher's note), not what the folder happens to hold, so a file deleted
# since stays listed; a deleted master file is published again. Run with -DPACKAGE=<the package
# folder> -DDECLARED=<the copied files> and the arguments of publish_master.cmake.

file(STRINGS ${LISTING} published)
foreach(file IN LISTS published)
  if(NOT EXISTS ${PACKAGE}/${file})
    message(STATUS "Publishing the master data again, for ${file} is missing")
    include(${CMAKE_CURRENT_LIST_DIR}/publish_master.cmake)
    break()
  endif()
endforeach()
file(STRINGS ${DECLARED} declared)
set(files ${declared} ${published})
list(SORT files)
list(JOIN files "\n" listing)
# Written only when it changes, so that nothing that depends on the package is made again.
file(CONFIGURE OUTPUT ${PACKAGE}/files.txt CONTENT "${listing}\n" @ONLY)
