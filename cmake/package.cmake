# The package: everything the game ships with, in a folder beside the executable.

set(PELLOW_CONTENT ${PROJECT_SOURCE_DIR}/content)
set(PELLOW_PACKAGE ${PROJECT_BINARY_DIR}/package)
# The files that tools/publisher wrote into the package, one a line.
set(PELLOW_PUBLISHED ${PROJECT_BINARY_DIR}/published.txt)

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
    set_property(GLOBAL APPEND PROPERTY pellow_packaged ${to}/${file})
  endforeach()
  add_custom_target(package_${from} DEPENDS ${copies})
  add_dependencies(game_package package_${from})
endfunction()

pellow_package_folder(sprites sprites)
pellow_package_folder(shaders shaders)
pellow_package_folder(legal vto)

configure_file(${PELLOW_KEY_STORE} ${PELLOW_PACKAGE}/assets/Data/Data.bytes COPYONLY)
set_property(GLOBAL APPEND PROPERTY pellow_packaged assets/Data/Data.bytes)

get_property(packaged GLOBAL PROPERTY pellow_packaged)
list(JOIN packaged "\n" listing)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/packaged.txt CONTENT "${listing}\n" @ONLY)

# Once every part is in place (the master data included, tools/publisher adds it).
add_custom_command(TARGET game_package POST_BUILD
                   COMMAND ${CMAKE_COMMAND} -DPACKAGE=${PELLOW_PACKAGE}
                           -DDECLARED=${PROJECT_BINARY_DIR}/packaged.txt
                           -DPUBLISHER=$<TARGET_FILE:publish_master> -DTABLES=${PELLOW_CONTENT}/master
                           -DLISTING=${PELLOW_PUBLISHED}
                           -P ${PROJECT_SOURCE_DIR}/cmake/list_package.cmake)
