# The bake: docs/content.md. The target `resources` leaves out the packages.
set(BAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
file(GLOB bake_sources CONFIGURE_DEPENDS ${BAKE_DIR}/*.cpp)
list(FILTER bake_sources EXCLUDE REGEX "_test\\.cpp$")

add_executable(calmbox-bake ${bake_sources})
target_include_directories(calmbox-bake SYSTEM PRIVATE ${BAKE_INCLUDE_DIRS})
target_link_libraries(calmbox-bake PRIVATE games ${BAKE_LIBRARIES} jsonnet)
target_precompile_headers(calmbox-bake REUSE_FROM engine)
set_property(SOURCE ${BAKE_DIR}/main.cpp ${BAKE_DIR}/Bake_test.cpp
             APPEND PROPERTY COMPILE_DEFINITIONS PROJECT_FOLDER="${CMAKE_SOURCE_DIR}")

# Tells `source` the hash of the code that its results depend on, so that they stay cached when other code changes.
function(define_source_hash source)
  set(hashes "")
  foreach(file ${source} ${ARGN})
    file(SHA256 ${BAKE_DIR}/${file} hash)
    string(APPEND hashes ${hash})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BAKE_DIR}/${file})
  endforeach()
  string(SHA256 hash "${hashes}")
  set_property(SOURCE ${BAKE_DIR}/${source} APPEND PROPERTY COMPILE_DEFINITIONS SOURCE_HASH="${hash}")
endfunction()

define_source_hash(Jsonnet.cpp)
define_source_hash(Svg.cpp)
define_source_hash(Atlas.cpp)
define_source_hash(Synth.cpp Signal.cpp Signal.h SoundFont.cpp)
define_source_hash(Check.cpp Check.h)
define_source_hash(Ledger.cpp Bake.cpp Publish.cpp Svg.cpp Atlas.cpp Synth.cpp Signal.cpp Signal.h SoundFont.cpp)

# The code that a template's check runs: the games' folder by folder, the layers below them for every template.
set(program_objects "${CMAKE_SOURCE_DIR}\n")
foreach(layer engine platform shell gameplay games)
  get_target_property(type ${layer} TYPE)
  if(type STREQUAL OBJECT_LIBRARY)
    set(kind own)
    if(NOT layer STREQUAL games)
      set(kind common)
    endif()
    string(APPEND program_objects "${kind} $<JOIN:$<TARGET_OBJECTS:${layer}>,\n${kind} >\n")
  endif()
endforeach()
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/calmbox-bake.objects CONTENT "${program_objects}")

add_custom_target(bake ALL COMMAND calmbox-bake COMMENT "Baking the content" VERBATIM)
add_custom_target(resources COMMAND calmbox-bake --no-packages COMMENT "Baking the resources" VERBATIM)

if(TARGET calmbox-tests)
  target_sources(calmbox-tests PRIVATE ${BAKE_DIR}/Bake_test.cpp)
endif()
