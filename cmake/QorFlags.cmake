# Compiler settings for all of our own code.
#
# Sources are UTF-8; narrow literals become cp932 bytes, as every text inside
# the system is Shift-JIS. Plain CP932 makes g++ 12 reject the micro sign in
# <chrono>; //TRANSLIT maps it and leaves every cp932 character as it is.
set(QOR_COMMON_FLAGS
  -finput-charset=UTF-8
  "-fexec-charset=CP932//TRANSLIT"
  -Wall -Wextra -Werror
  -ffp-contract=off
  "-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/="
)
set(QOR_SANITIZE_FLAGS -fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer -fno-sanitize-recover=undefined)

function(qor_target_flags target)
  target_compile_options(${target} PRIVATE ${QOR_COMMON_FLAGS})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  if(QOR_SANITIZE)
    target_compile_options(${target} PRIVATE ${QOR_SANITIZE_FLAGS})
    target_link_options(${target} PUBLIC ${QOR_SANITIZE_FLAGS})
  endif()
endfunction()

# qor_add_layer(name DIRS d... [EXCLUDE d...] [LINKS lib...])
# A static library made of every .cpp under the listed folders; a layer
# without sources yet is an interface library so that links still resolve.
function(qor_add_layer name)
  cmake_parse_arguments(L "" "" "DIRS;EXCLUDE;LINKS" ${ARGN})
  set(srcs "")
  foreach(d IN LISTS L_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  foreach(x IN LISTS L_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${x}/")
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    qor_target_flags(${name})
    target_link_libraries(${name} PUBLIC ${L_LINKS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${L_LINKS})
  endif()
endfunction()
