# velunor-batch and the JSON model format.
find_package(nlohmann_json 3 REQUIRED)
add_executable(velunor_tests_lote LoteTest.cpp)
target_link_libraries(velunor_tests_lote PRIVATE velunor_lote nlohmann_json::nlohmann_json
                                                 GTest::gtest_main)
target_include_directories(velunor_tests_lote PRIVATE ${PROJECT_SOURCE_DIR}/bench)
gtest_discover_tests(velunor_tests_lote DISCOVERY_TIMEOUT 60)
