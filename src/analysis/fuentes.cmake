# Control analysis: the matrix type and the elasticity and control-coefficient computation.
target_sources(velunor_core PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/analysis/Matriz.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/analysis/ControlMetabolico.cpp
)
