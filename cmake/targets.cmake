include(GoogleTest)

# Collects the .cpp files below a folder, so that adding a module touches no build file.
function(voxiro_sources out folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# voxiro_tests(<folder> <libraries>...) makes the program test-<folder> of a folder of tests/.
function(voxiro_tests folder)
  voxiro_sources(sources ${folder})
  if(NOT sources)
    return()
  endif()
  add_executable(test-${folder} ${sources})
  target_include_directories(test-${folder} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(test-${folder} PRIVATE ${ARGN})
  gtest_discover_tests(test-${folder} TEST_PREFIX ${folder}/ DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
endfunction()
