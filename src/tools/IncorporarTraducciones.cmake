# Writes SALIDA, a C++ source holding the translation documents listed in TRADUCCIONES (paths
# separated by "|") as byte arrays, each under the code its name gives (velunor_en.ts: "en").
# Run at build time (cmake -P), so that a changed document is built in again.
set(cuerpo "")
set(tabla "")
set(k 0)
string(REPLACE "|" ";" documentos "${TRADUCCIONES}")
foreach(ts IN LISTS documentos)
  get_filename_component(nombre "${ts}" NAME_WE)
  string(REGEX REPLACE "^velunor_" "" codigo "${nombre}")
  file(READ "${ts}" hex HEX)
  string(LENGTH "${hex}" largo)
  math(EXPR bytes "${largo} / 2")
  # 32 bytes a line.
  string(REGEX REPLACE "(................................................................)" "\\1\n"
         hex "${hex}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
  string(APPEND cuerpo "const unsigned char documento${k}[] = {\n${hex}0x00};\n")
  string(APPEND tabla "    {\"${codigo}\", documento${k}, ${bytes}},\n")
  math(EXPR k "${k} + 1")
endforeach()
file(WRITE "${SALIDA}.nuevo"
  "// Written by the build from the translation documents; not to be edited.\n"
  "#include \"tools/TraduccionesIncorporadas.h\"\n\n"
  "namespace velunor {\nnamespace {\n${cuerpo}} // namespace\n\n"
  "const TraduccionIncorporada TraduccionesIncorporadas[] = {\n${tabla}};\n"
  "const std::size_t NumTraduccionesIncorporadas = ${k};\n\n"
  "} // namespace velunor\n")
# Only a changed source is rewritten, so that nothing is compiled again for nothing.
file(COPY_FILE "${SALIDA}.nuevo" "${SALIDA}" ONLY_IF_DIFFERENT)
file(REMOVE "${SALIDA}.nuevo")
