# Control analysis: the matrix type, the elasticities and the control coefficients.
add_executable(velunor_tests_analisis
  MatrizTest.cpp
  AnalisisTest.cpp
)
target_link_libraries(velunor_tests_analisis PRIVATE velunor_core GTest::gtest_main)
gtest_discover_tests(velunor_tests_analisis DISCOVERY_TIMEOUT 60)
