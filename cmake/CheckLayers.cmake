cmake_minimum_required(VERSION 3.25)
# Fails when a source file includes a header of a layer above its own. Run as
#   cmake -DROOT=<source dir> -P CheckLayers.cmake
# The layers from the bottom up; each folder may include its own headers and those listed.
# platform/widgets is a layer of its own, so "platform/" alone means platform/ without it.
set(below_platform "platform")
set(below_widgets "platform;platform/widgets")
set(below_model "platform;model")
set(below_sim "platform;model;sim")
set(below_render "platform;model;sim;render")
set(below_persist "platform;model;sim;render;persist")
set(below_ui "platform;platform/widgets;model;sim;render;persist;ui")
set(below_app "platform;app")

# Source folders and test folders, each with the layer it belongs to.
set(folders
  src/platform platform
  src/platform/widgets widgets
  src/model model
  src/sim sim
  src/render render
  src/persist persist
  src/ui ui
  tools/examplegen persist
  fuzz persist
  tests/support model
  tests/platform platform
  tests/widgets widgets
  tests/model model
  tests/sim sim
  tests/render render
  tests/persist persist
  tests/ui ui
  tests/app app)

set(failures "")
while(folders)
  list(POP_FRONT folders folder layer)
  file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(file ${files})
    # A deeper folder that is a layer of its own is checked as that layer.
    file(RELATIVE_PATH relative ${ROOT} ${file})
    if(folder STREQUAL "src/platform" AND relative MATCHES "^src/platform/widgets/")
      continue()
    endif()
    file(STRINGS ${file} includes REGEX "^#include \"[a-z]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
      string(REGEX REPLACE "/[^/]+$" "" header_folder "${header}")
      if(header_folder MATCHES "^platform/widgets")
        set(header_layer "platform/widgets")
      else()
        string(REGEX REPLACE "/.*" "" header_layer "${header_folder}")
      endif()
      if(NOT header_layer IN_LIST below_${layer})
        string(APPEND failures "\n  ${relative} (${layer}) includes ${header}")
      endif()
    endforeach()
  endforeach()
endwhile()
if(failures)
  message(FATAL_ERROR "Includes that reach into a higher layer:${failures}")
endif()
