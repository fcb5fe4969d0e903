# Every translation file is complete and up to date with the sources: lupdate, run over src/ into a
# copy of each translations/velunor_<code>.ts, must leave no entry unfinished (a text of the
# program without its translation, or one translated and not yet reviewed) and none obsolete or
# vanished (a translation of a text the program no longer has).
#   cmake -DLUPDATE=<lupdate> -DRAIZ=<source folder> -DSALIDA=<work folder> -P ComprobarTraducciones.cmake
file(GLOB traducciones ${RAIZ}/translations/velunor_*.ts)
if(NOT traducciones)
  message(FATAL_ERROR "No hay archivos de traducción en ${RAIZ}/translations")
endif()
file(MAKE_DIRECTORY ${SALIDA})
set(fallos "")
foreach(ts IN LISTS traducciones)
  get_filename_component(nombre ${ts} NAME)
  set(copia ${SALIDA}/${nombre})
  configure_file(${ts} ${copia} COPYONLY)
  execute_process(
    COMMAND ${LUPDATE} -silent -locations none -source-language es -tr-function-alias
            translate+=Traducir ${RAIZ}/src -ts ${copia}
    RESULT_VARIABLE rc OUTPUT_VARIABLE salida ERROR_VARIABLE errores)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lupdate falló con ${nombre}: ${salida}${errores}")
  endif()
  file(STRINGS ${copia} lineas ENCODING UTF-8)
  set(fuente "")
  set(contexto "")
  foreach(linea IN LISTS lineas)
    if(linea MATCHES "<name>(.*)</name>")
      set(contexto "${CMAKE_MATCH_1}")
    elseif(linea MATCHES "<source>(.*)</source>")
      set(fuente "${CMAKE_MATCH_1}")
    elseif(linea MATCHES "<source>(.*)")
      set(fuente "${CMAKE_MATCH_1}…")
    elseif(linea MATCHES "type=\"(unfinished|obsolete|vanished)\"")
      list(APPEND fallos "${nombre}: ${CMAKE_MATCH_1}: [${contexto}] ${fuente}")
    endif()
  endforeach()
endforeach()
list(LENGTH fallos cuantos)
if(cuantos GREATER 0)
  list(JOIN fallos "\n  " lista)
  message(FATAL_ERROR "${cuantos} entradas de traducción pendientes (ejecute lupdate y "
                      "traduzca; véase el README):\n  ${lista}")
endif()
message(STATUS "Traducciones completas: ${traducciones}")
