# Fails when the tree stops reading one way: a file outside src/app includes
# from app/, a folder includes from one above it, or a core file includes Qt.
#   cmake -DSOURCE_DIR=<src> -P layering.cmake
#
cmake_minimum_required(VERSION 3.25)

# Layers, lowest first; a folder may include from itself or from a lower
# layer, never sideways. The interview holds the script format and the engine
# that the other features build on.
set(rank_text 0)
# The coach reads text only; the features and their windows build on it.
set(rank_coach 1)
set(rank_shell 1)
set(rank_help 2)
set(rank_interview 3)
set(rank_editor 4)
set(rank_scores 4)
set(rank_utilities 4)
set(rank_history 4)
set(rank_speech 4)
set(rank_app 5)
# Window files: everything else in a feature folder is core and includes no Qt.
# A window file is one that names a Qt class in its includes; the core list is
# what vocarel_core compiles, read from the folders' CMakeLists.
set(faults "")
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
foreach(area text coach shell help interview editor scores utilities history speech app)
  set(core_${area} "")
  if(EXISTS ${SOURCE_DIR}/${area}/CMakeLists.txt)
    file(READ ${SOURCE_DIR}/${area}/CMakeLists.txt lists)
    string(REGEX MATCHALL "target_sources\\(vocarel_core PRIVATE[^)]*\\)" blocks "${lists}")
    foreach(block IN LISTS blocks)
      string(REGEX REPLACE "target_sources\\(vocarel_core PRIVATE|\\)" "" block "${block}")
      string(REGEX MATCHALL "[A-Za-z0-9_]+\\.(cpp|h)" names "${block}")
      list(APPEND core_${area} ${names})
    endforeach()
  endif()
endforeach()
foreach(file IN LISTS files)
  string(REGEX MATCH "^[^/]+" area "${file}")
  if(NOT DEFINED rank_${area})
    string(APPEND faults "  ${file}: folder ${area} has no place in the layers (add it to tests/layering.cmake)\n")
    continue()
  endif()
  get_filename_component(name ${file} NAME)
  get_filename_component(stem ${file} NAME_WE)
  # A header is core when its .cpp is, or when it has none and names no Qt.
  set(core FALSE)
  if(name IN_LIST core_${area} OR "${stem}.cpp" IN_LIST core_${area})
    set(core TRUE)
  endif()
  file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    if(line MATCHES "#[ \t]*include[ \t]*\"([a-z_]+)/")
      set(target ${CMAKE_MATCH_1})
      if(DEFINED rank_${target} AND NOT target STREQUAL area AND NOT rank_${target} LESS rank_${area})
        string(APPEND faults "  ${file}: includes from ${target}/, which is not below ${area}/\n")
      endif()
    endif()
    if(core AND line MATCHES "#[ \t]*include[ \t]*<Q")
      string(APPEND faults "  ${file}: a core file includes Qt (${line})\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "The layers do not read one way:\n${faults}")
endif()
message(STATUS "layers: ${SOURCE_DIR} reads one way")
