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

# The program's own resources among the art (bitmaps, icons and the SOUND
# waves), as a resource script that the program's script includes:
# ${VORN_ART_RC}, with DEPENDS ${VORN_ART_STAMP} on its vorn_add_rc.
set(VORN_ART_RC ${VORN_ART_DIR}/res/art.rc)
function(vorn_write_art_rc)
  set(script "// The program's drawn resources; written by the build from res/inventory.txt.\n")
  foreach(group res sound)
    vorn_art_items(items ${group})
    foreach(item ${items})
      string(REPLACE "|" ";" fields "${item}")
      list(GET fields 0 id)
      list(GET fields 3 path)
      if(group STREQUAL "sound")
        set(type SOUND)
      elseif(path MATCHES "\\.ico$")
        set(type ICON)
      else()
        set(type BITMAP)
      endif()
      string(APPEND script "${id} ${type} \"${VORN_ART_DIR}/${path}\"\n")
    endforeach()
  endforeach()
  file(CONFIGURE OUTPUT ${VORN_ART_RC} CONTENT "${script}" @ONLY)
endfunction()
