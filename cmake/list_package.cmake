# Lists every file of the package in files.txt, which the game checks at each start: a package that
# lacks one of them is not the one that was built. Run with -DPACKAGE=<the package folder>.

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${PACKAGE} ${PACKAGE}/*)
list(REMOVE_ITEM files files.txt)
list(SORT files)
list(JOIN files "\n" listing)
# Written only when it changes, so that nothing that depends on the package is made again.
file(CONFIGURE OUTPUT ${PACKAGE}/files.txt CONTENT "${listing}\n" @ONLY)
