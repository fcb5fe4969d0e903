# Builds the Debian package of the build tree BINARIO into SALIDA and checks it: its file list
# (the programs, the start picture beside them as the program looks for it, the menu entry, the
# icons, the type of the model files and the guide, and nothing else), the dependencies read
# from the shared libraries, the menu entry by desktop-file-validate, and the type of the model
# files by update-mime-database.
#   cmake -DBINARIO=<build> -DSALIDA=<folder> -P ComprobarPaquete.cmake
cmake_minimum_required(VERSION 3.25)

function(fallo)
  string(JOIN "" texto ${ARGN})
  message(FATAL_ERROR "${texto}")
endfunction()

foreach(herramienta cpack dpkg-deb dpkg-shlibdeps desktop-file-validate update-mime-database)
  find_program(ruta_${herramienta} ${herramienta})
  if(NOT ruta_${herramienta})
    fallo("Falta ${herramienta} (scripts/dependencias.sh lo instala)")
  endif()
endforeach()

file(REMOVE_RECURSE ${SALIDA})
file(MAKE_DIRECTORY ${SALIDA})
execute_process(
  COMMAND ${ruta_cpack} -G DEB --config ${BINARIO}/CPackConfig.cmake -B ${SALIDA}
  RESULT_VARIABLE rc OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
if(NOT rc EQUAL 0)
  fallo("cpack falló:\n${salida}")
endif()
file(GLOB paquetes ${SALIDA}/velunor_*.deb)
list(LENGTH paquetes n)
if(NOT n EQUAL 1)
  fallo("Se esperaba un paquete velunor_*.deb en ${SALIDA}, hay ${n}")
endif()

# The file list.
execute_process(COMMAND ${ruta_dpkg-deb} --contents ${paquetes} RESULT_VARIABLE rc
  OUTPUT_VARIABLE listado)
if(NOT rc EQUAL 0)
  fallo("dpkg-deb --contents falló")
endif()
string(REGEX MATCHALL "\\./usr/[^\n]*[^/\n]\n" archivos "${listado}")
string(REPLACE "\n" "" archivos "${archivos}")
set(esperados
  ./usr/bin/velunor
  ./usr/bin/velunor-batch
  ./usr/share/velunor/biochem_B2cRelie.jpg
  ./usr/share/applications/velunor.desktop
  ./usr/share/mime/packages/velunor-modelo.xml
  ./usr/share/icons/hicolor/scalable/apps/velunor.svg
  ./usr/share/icons/hicolor/scalable/mimetypes/application-x-velunor-modelo.svg
  ./usr/share/doc/velunor/guia/guia.html
  ./usr/share/doc/velunor/guia/guia_en.html
  ./usr/share/doc/velunor/ejemplos/ruta3.json
  ./usr/share/doc/velunor/ejemplos/ruta9.json)
foreach(lado 16 24 32 48 64 128 256)
  list(APPEND esperados ./usr/share/icons/hicolor/${lado}x${lado}/apps/velunor.png)
endforeach()
set(vistos)
foreach(linea IN LISTS archivos)
  string(REGEX REPLACE "^.* (\\./usr/.*)$" "\\1" ruta "${linea}")
  list(APPEND vistos ${ruta})
endforeach()
foreach(ruta IN LISTS esperados)
  if(NOT ruta IN_LIST vistos)
    fallo("El paquete no contiene ${ruta}:\n${listado}")
  endif()
endforeach()
# Nothing else: no test programs, libraries or headers of the build.
foreach(ruta IN LISTS vistos)
  if(NOT ruta IN_LIST esperados AND NOT ruta MATCHES "^\\./usr/share/doc/velunor/guia/imagenes(_en)?/[a-z0-9_]+\\.png$")
    fallo("El paquete contiene un archivo que no es del programa: ${ruta}")
  endif()
endforeach()
foreach(carpeta imagenes imagenes_en)
  if(NOT vistos MATCHES "guia/${carpeta}/")
    fallo("El paquete no contiene las imágenes de la guía (${carpeta})")
  endif()
endforeach()

# Dependencies found from the shared libraries, and the fonts.
execute_process(COMMAND ${ruta_dpkg-deb} --field ${paquetes} Depends OUTPUT_VARIABLE depende)
foreach(paquete libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo libstdc\\+\\+6 libc6
                fonts-liberation2)
  if(NOT depende MATCHES "(^|, )${paquete}( |,|$)")
    fallo("Depends no nombra ${paquete}: ${depende}")
  endif()
endforeach()

# The menu entry and the type of the model files, as the desktop reads them.
set(raiz ${SALIDA}/raiz)
execute_process(COMMAND ${ruta_dpkg-deb} --extract ${paquetes} ${raiz} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  fallo("dpkg-deb --extract falló")
endif()
execute_process(COMMAND ${ruta_desktop-file-validate} ${raiz}/usr/share/applications/velunor.desktop
  RESULT_VARIABLE rc OUTPUT_VARIABLE avisos ERROR_VARIABLE avisos)
if(NOT rc EQUAL 0 OR NOT avisos STREQUAL "")
  fallo("desktop-file-validate:\n${avisos}")
endif()
execute_process(COMMAND ${ruta_update-mime-database} ${raiz}/usr/share/mime RESULT_VARIABLE rc
  OUTPUT_VARIABLE avisos ERROR_VARIABLE avisos)
if(NOT rc EQUAL 0)
  fallo("update-mime-database:\n${avisos}")
endif()
file(READ ${raiz}/usr/share/mime/globs2 globos)
if(NOT globos MATCHES "application/x-velunor-modelo:\\*\\.lin")
  fallo("La base de tipos no asocia *.lin con application/x-velunor-modelo:\n${globos}")
endif()
message(STATUS "${paquetes}: ${n} paquete, dependencias: ${depende}")
