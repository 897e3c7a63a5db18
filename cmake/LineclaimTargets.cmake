# lineclaim_folder_library(name folder...) builds a static library from every
# .cpp inside the given folders and their subfolders. The backends under
# src/platform/sdl and src/platform/headless are libraries of their own.
function(lineclaim_folder_library name)
  set(sources)
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
    if(NOT folder MATCHES "platform/(sdl|headless)")
      list(FILTER found EXCLUDE REGEX "/src/platform/(sdl|headless)/")
    endif()
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    set(stub "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    file(WRITE "${stub}" "// no sources yet\n")
    list(APPEND sources "${stub}")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PRIVATE lineclaim_warnings)
endfunction()

# lineclaim_folder_tests(name folder) builds one GoogleTest executable from
# every .cpp in tests/<folder> and registers its cases with CTest.
function(lineclaim_folder_tests name folder)
  file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE test_support lineclaim_warnings ${ARGN})
  gtest_discover_tests(${name}
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    PROPERTIES ENVIRONMENT "LINECLAIM_DATA_DIR=${LINECLAIM_DATA_OUT}"
    DISCOVERY_TIMEOUT 60)
endfunction()
