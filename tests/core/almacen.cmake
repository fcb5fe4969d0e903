# Model storage: the Paradox reader and writer, the table layer, model files and their set-up.
add_executable(velunor_tests_almacen
  ParadoxTest.cpp
  AlmacenTest.cpp
)
target_link_libraries(velunor_tests_almacen PRIVATE velunor_core GTest::gtest_main)
# Real tables of other programs, read where they are (never copied into the project), and our
# own seed and regression inputs of the fuzzer.
target_compile_definitions(velunor_tests_almacen PRIVATE
  VELUNOR_TABLAS_AJENAS="${PROJECT_SOURCE_DIR}/../shared/testdata/paradox-foreign"
  VELUNOR_ENTRADAS_FUZZ="${PROJECT_SOURCE_DIR}/fuzz")
gtest_discover_tests(velunor_tests_almacen DISCOVERY_TIMEOUT 60)

# Cross-check against pxlib, a second implementation used only here.
find_package(PkgConfig)
if(PKG_CONFIG_FOUND)
  pkg_check_modules(PXLIB IMPORTED_TARGET pxlib)
endif()
if(PXLIB_FOUND)
  add_executable(velunor_tests_pxlib ParadoxPxlibTest.cpp)
  target_link_libraries(velunor_tests_pxlib PRIVATE velunor_core PkgConfig::PXLIB GTest::gtest_main)
  target_compile_definitions(velunor_tests_pxlib PRIVATE
    VELUNOR_TABLAS_AJENAS="${PROJECT_SOURCE_DIR}/../shared/testdata/paradox-foreign")
  gtest_discover_tests(velunor_tests_pxlib DISCOVERY_TIMEOUT 60)
else()
  message(STATUS "pxlib not found: the pxlib cross-check tests are not built")
endif()
