# vorn_glob_sources(var dir...): the .cpp files directly in each dir, new files
# picked up at build time. Each folder's files belong to one library, so adding
# a file never means editing a CMakeLists.txt that others edit too.
function(vorn_glob_sources var)
  set(all)
  foreach(d ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS ${d}/*.cpp)
    list(APPEND all ${found})
  endforeach()
  list(SORT all)
  set(${var} ${all} PARENT_SCOPE)
endfunction()
