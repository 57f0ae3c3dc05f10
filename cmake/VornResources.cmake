# vorn_add_rc(target RC file.rc [INCLUDES dir...] [DEPENDS file...])
#
# Resource scripts are kept in UTF-8 like every source; windres reads them as
# code page 936, so each script is converted to GBK in the build tree first.
function(vorn_add_rc target)
  if(NOT WIN32)
    return()
  endif()
  cmake_parse_arguments(A "" "RC" "INCLUDES;DEPENDS" ${ARGN})
  get_filename_component(rc_abs ${A_RC} ABSOLUTE)
  get_filename_component(rc_dir ${rc_abs} DIRECTORY)
  get_filename_component(rc_name ${rc_abs} NAME_WE)
  set(gbk ${CMAKE_CURRENT_BINARY_DIR}/${target}-${rc_name}.gbk.rc)
  set(obj ${CMAKE_CURRENT_BINARY_DIR}/${target}-${rc_name}.res.o)
  set(inc -I${rc_dir} -I${PROJECT_SOURCE_DIR} -I${CMAKE_CURRENT_BINARY_DIR})
  foreach(d ${A_INCLUDES})
    list(APPEND inc -I${d})
  endforeach()
  add_custom_command(OUTPUT ${obj}
    COMMAND iconv -f UTF-8 -t GBK ${rc_abs} -o ${gbk}
    COMMAND ${CMAKE_RC_COMPILER} -c 936 ${inc} -i ${gbk} -o ${obj}
    DEPENDS ${rc_abs} ${A_DEPENDS}
    IMPLICIT_DEPENDS C ${rc_abs}
    COMMENT "Resources ${rc_name}.rc"
    VERBATIM)
  target_sources(${target} PRIVATE ${obj})
endfunction()

# vorn_add_program_rc(target)
#
# Every resource script of the framework and the game (framework/<area>/*.rc,
# game/<area>/*.rc) and the drawn art: what the game program holds, and what a
# test program of its windows needs. Resources in a static library would not
# be linked, so programs take the scripts themselves.
function(vorn_add_program_rc target)
  if(NOT WIN32)
    return()
  endif()
  file(GLOB rcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/framework/*/*.rc ${PROJECT_SOURCE_DIR}/game/*/*.rc)
  list(SORT rcs)
  foreach(rc ${rcs})
    vorn_add_rc(${target} RC ${rc})
  endforeach()
  include(VornArt)
  vorn_add_rc(${target} RC ${VORN_ART_RC} DEPENDS ${VORN_ART_STAMP})
  add_dependencies(${target} vorn_art_files)
endfunction()
