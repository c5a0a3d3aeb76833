# Publishes the master data into the package and notes in LISTING which files that made, so that the
# package's list holds them whatever becomes of the folder later. Run with -DPUBLISHER=<publish_master>
# -DTABLES=<the master tables> -DPACKAGE=<the package folder> -DLISTING=<the note>.

file(REMOVE_RECURSE ${PACKAGE}/orvu)
execute_process(COMMAND ${PUBLISHER} ${TABLES} ${PACKAGE} COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE published LIST_DIRECTORIES false RELATIVE ${PACKAGE} ${PACKAGE}/orvu/*)
list(SORT published)
list(JOIN published "\n" listing)
file(WRITE ${LISTING} "${listing}\n")
