# The package: everything the game ships with, in a folder beside the executable.

set(PELLOW_CONTENT ${PROJECT_SOURCE_DIR}/content)
set(PELLOW_PACKAGE ${PROJECT_BINARY_DIR}/package)

add_custom_target(game_package ALL)

# Makes the files below content/<from> part of the package, below <to>.
function(pellow_package_folder from to)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PELLOW_CONTENT}/${from}
       ${PELLOW_CONTENT}/${from}/*)
  foreach(file IN LISTS files)
    set(source ${PELLOW_CONTENT}/${from}/${file})
    set(copy ${PELLOW_PACKAGE}/${to}/${file})
    add_custom_command(OUTPUT ${copy} DEPENDS ${source} COMMENT "Packaging ${to}/${file}"
                       COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy})
    list(APPEND copies ${copy})
  endforeach()
  add_custom_target(package_${from} DEPENDS ${copies})
  add_dependencies(game_package package_${from})
endfunction()

pellow_package_folder(sprites sprites)
pellow_package_folder(shaders shaders)
pellow_package_folder(legal vto)

configure_file(${PELLOW_KEY_STORE} ${PELLOW_PACKAGE}/assets/Data/Data.bytes COPYONLY)

# Once every part is in place (the master data included, tools/publisher adds it).
add_custom_command(TARGET game_package POST_BUILD
                   COMMAND ${CMAKE_COMMAND} -DPACKAGE=${PELLOW_PACKAGE}
                           -P ${PROJECT_SOURCE_DIR}/cmake/list_package.cmake)
