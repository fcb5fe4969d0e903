# Model storage: our Paradox reader and writer, the table layer, model files and their set-up.
target_sources(velunor_core PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/storage/ArchivoModelo.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/storage/ArchivoParadox.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/storage/Archivos.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/storage/PaginaCodigos.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/storage/Tabla.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/storage/TablaModelos.cpp
)
