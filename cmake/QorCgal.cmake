# CGAL for the triangulation of faces with holes (geometry/zx_triangulate_cdt.cpp,
# the one translation unit that includes it). CGAL itself is header-only; its
# exact number types come from GMP and MPFR, and its interval filters need
# -frounding-math, which is kept to that one file.
find_package(Threads REQUIRED)
find_path(QOR_CGAL_INCLUDE_DIR CGAL/Constrained_Delaunay_triangulation_2.h REQUIRED)
find_library(QOR_GMP_LIBRARY gmp REQUIRED)
find_library(QOR_MPFR_LIBRARY mpfr REQUIRED)
set_source_files_properties(${CMAKE_SOURCE_DIR}/geometry/zx_triangulate_cdt.cpp PROPERTIES
  COMPILE_OPTIONS "-frounding-math"
  COMPILE_DEFINITIONS "CGAL_USE_GMP;CGAL_USE_MPFR")
target_link_libraries(geometry PRIVATE ${QOR_MPFR_LIBRARY} ${QOR_GMP_LIBRARY} Threads::Threads)
