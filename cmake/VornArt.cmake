# The drawn art of the build (res/inventory.txt): the folder tools/art draws
# into and the stamp that marks it complete. Folders that pack art into
# resources include this and depend on the target vorn_art_files.
set(VORN_INVENTORY ${PROJECT_SOURCE_DIR}/res/inventory.txt)
set(VORN_ART_DIR ${CMAKE_BINARY_DIR}/art)
set(VORN_ART_STAMP ${VORN_ART_DIR}/art.stamp)

# vorn_art_items(out_var group): "id;width;height;path" lists of one group.
function(vorn_art_items out group)
  file(STRINGS ${VORN_INVENTORY} lines REGEX "^${group}[ \t]")
  set(items)
  foreach(line ${lines})
    string(REGEX MATCH "^[^ \t]+[ \t]+([^ \t]+)[ \t]+[^ \t]+[ \t]+([0-9]+)[ \t]+([0-9]+)[ \t]+([^ \t]+)" m "${line}")
    list(APPEND items "${CMAKE_MATCH_1}|${CMAKE_MATCH_2}|${CMAKE_MATCH_3}|${CMAKE_MATCH_4}")
  endforeach()
  set(${out} ${items} PARENT_SCOPE)
endfunction()
