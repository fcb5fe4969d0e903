/*
 * Holds the rows of one table in memory as raw fixed-width records and turns fields into text,
 * numbers and short integers on request. Opening checks the file's columns against the definition,
 * then reads the records and puts the cursor on the first row. The readers take the field under
 * the cursor, found through the offsets computed in the constructor. A new row is built apart from
 * the others: Anadir must come first, then the Poner methods, then Grabar, which appends it.
 * Borrar and Grabar rewrite the whole file and put the rows back in memory if the write fails.
 * Misuse by the program raises std::logic_error, while bad files and values raise ErrorAlmacen.
 */
#include "storage/Tabla.h"

#include "common/Idioma.h"
#include "storage/Archivos.h"
#include "storage/ErrorAlmacen.h"
#include "storage/PaginaCodigos.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace velunor {
namespace {

// The code page the layer writes; tables read in another one are converted on the first change.
constexpr int PaginaEscrita = 1252;

std::uint8_t TipoDe(TipoColumna t) {
  switch (t) {
  case TipoColumna::Texto:
    return TipoParadox::Alpha;
  case TipoColumna::Real:
    return TipoParadox::Number;
  case TipoColumna::Entero:
    return TipoParadox::Short;
  }
  // Reached only by a value outside the enumeration, as the switch covers its three names.
  return 0;
}

// Only A to Z are folded, so accented letters must match byte for byte. Names of different length
// are unequal: "Etapa" matches "ETAPA" but not "Etapas".
bool MismoNombre(std::string_view a, std::string_view b) {
  // Paradox field names are not case-sensitive.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto bajar = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    return bajar(x) == bajar(y);
  });
}

// Why column d of the file does not match its definition.
std::string OtroTipo(const Columna& d) {
  switch (d.tipo) {
  case TipoColumna::Texto:
    return ConArgumentos(d.ancho == 1
                             ? Traducir("Tabla", "su columna «%1» no es de texto de %2 carácter")
                             : Traducir("Tabla", "su columna «%1» no es de texto de %2 caracteres"),
                         {d.nombre, std::to_string(d.ancho)});
  case TipoColumna::Real:
    return ConArgumentos(Traducir("Tabla", "su columna «%1» no es de número"), {d.nombre});
  case TipoColumna::Entero:
    break;
  }
  return ConArgumentos(Traducir("Tabla", "su columna «%1» no es de entero corto"), {d.nombre});
}

// A row starts as zero bytes, so a column nobody filled counts as blank, and so does a text column
// given an empty text. Grabar relies on this for required columns.
bool EnBlanco(std::span<const std::uint8_t> campo) {
  return std::all_of(campo.begin(), campo.end(), [](std::uint8_t b) { return b == 0; });
}

// The text ends at the first zero byte, or at the field's end when it fills the whole width: a
// 3-byte field holding "Hex" has no terminator. The view points into the field's own bytes and
// must not outlive them.
std::string_view TextoCrudo(std::span<const std::uint8_t> campo) {
  const auto fin = std::find(campo.begin(), campo.end(), std::uint8_t{0});
  return {reinterpret_cast<const char*>(campo.data()),
          static_cast<std::size_t>(fin - campo.begin())};
}

} // namespace

std::vector<CampoParadox> CamposDe(const std::vector<Columna>& definicion) {
  std::vector<CampoParadox> campos;
  for (const Columna& c : definicion)
    campos.push_back({c.nombre, TipoDe(c.tipo), c.ancho});
  return campos;
}

// Reports the first difference only. The counts are compared first, so the loop can index both
// lists with the same i. Column numbers in the message start at 1.
std::string DiferenciaColumnas(const std::vector<CampoParadox>& campos,
                               const std::vector<Columna>& definicion) {
  if (campos.size() != definicion.size())
    return ConArgumentos(Traducir("Tabla", "tiene %1 columnas y debería tener %2"),
                         {std::to_string(campos.size()), std::to_string(definicion.size())});
  for (std::size_t i = 0; i < campos.size(); ++i) {
    const Columna& d = definicion[i];
    if (!MismoNombre(campos[i].nombre, d.nombre))
      return ConArgumentos(Traducir("Tabla", "su columna %1 es «%2» y debería ser «%3»"),
                           {std::to_string(i + 1), campos[i].nombre, d.nombre});
    if (campos[i].tipo != TipoDe(d.tipo) || campos[i].ancho != d.ancho)
      return OtroTipo(d);
  }
  return {};
}

// Each column's offset is the sum of the widths before it: widths 3, 8 and 2 give offsets 0, 3 and
// 11 and a row of 13 bytes. A wrong width would shift every later column, so it is refused here as
// an error in the program.
Tabla::Tabla(std::filesystem::path archivo, std::vector<Columna> definicion)
    : archivo_(std::move(archivo)), definicion_(std::move(definicion)) {
  for (const Columna& c : definicion_) {
    const bool valida = (c.tipo == TipoColumna::Texto && c.ancho >= 1 && c.ancho <= 255) ||
                        (c.tipo == TipoColumna::Real && c.ancho == 8) ||
                        (c.tipo == TipoColumna::Entero && c.ancho == 2);
    if (!valida)
      throw std::logic_error("Tabla: columna mal definida: " + c.nombre);
    desplazamientos_.push_back(tamRegistro_);
    tamRegistro_ += static_cast<std::size_t>(c.ancho);
  }
}

void Tabla::Crear(const std::filesystem::path& archivo, const std::vector<Columna>& definicion) {
  const auto bytes = EscribirParadox(archivo.filename().string(), CamposDe(definicion), {});
  EscribirArchivoSeguro(archivo, bytes);
}

// A file that cannot be read at all fails before the table held in memory is touched. Errors found
// in the bytes are thrown again with the path added.
void Tabla::Abrir() {
  const auto bytes = LeerArchivo(archivo_, MaxBytesTabla);
  try {
    AbrirBytes(bytes);
  } catch (const ErrorAlmacen& e) {
    throw ErrorAlmacen(ConArgumentos(Traducir("Tabla", "La tabla «%1» no se puede leer: %2."),
                                     {archivo_.string(), e.what()}));
  }
  // AbrirBytes leaves the table read-only, so this must come after it to allow changes.
  soloLectura_ = false;
}

void Tabla::AbrirBytes(std::span<const std::uint8_t> bytes) {
  // Marked closed first, so if a check below throws, the rows of an earlier opening can no longer
  // be reached.
  abierta_ = false;
  TablaParadox t = LeerCabeceraParadox(bytes);
  // The layout is checked before the blocks are followed, so a table of another program is
  // refused for what it is rather than for whatever its blocks hold.
  const std::string diferencia = DiferenciaColumnas(t.campos, definicion_);
  if (!diferencia.empty())
    throw ErrorAlmacen(
        ConArgumentos(Traducir("Tabla", "no tiene las columnas de esta tabla: %1"), {diferencia}));
  LeerRegistrosParadox(bytes, t);
  tabla_ = std::move(t);
  abierta_ = true;
  soloLectura_ = true;
  cursor_ = 0;
  nueva_.reset();
}

void Tabla::Cerrar() {
  abierta_ = false;
  nueva_.reset();
  tabla_ = {};
  cursor_ = 0;
}

void Tabla::ComprobarAbierta() const {
  if (!abierta_)
    throw std::logic_error("Tabla: la tabla no está abierta");
}

int Tabla::NumFilas() const {
  ComprobarAbierta();
  return static_cast<int>(tabla_.NumRegistros());
}

void Tabla::Primera() {
  ComprobarAbierta();
  cursor_ = 0;
}

// The cursor stops one place past the last row, which is where Fin becomes true; further calls
// leave it there.
void Tabla::Siguiente() {
  ComprobarAbierta();
  if (cursor_ < tabla_.NumRegistros())
    ++cursor_;
}

bool Tabla::Fin() const {
  ComprobarAbierta();
  return cursor_ >= tabla_.NumRegistros();
}

Tabla::Ubicacion Tabla::Buscar(std::string_view columna, TipoColumna tipo) const {
  for (std::size_t i = 0; i < definicion_.size(); ++i) {
    if (MismoNombre(definicion_[i].nombre, columna)) {
      if (definicion_[i].tipo != tipo)
        throw std::logic_error("Tabla: la columna " + std::string(columna) + " es de otro tipo");
      return {i, desplazamientos_[i]};
    }
  }
  throw std::logic_error("Tabla: no hay columna " + std::string(columna));
}

// The Fin check keeps the cursor from indexing past the last row, as in an empty table, where Fin
// is true from the start.
std::span<const std::uint8_t> Tabla::Campo(std::string_view columna, TipoColumna tipo) const {
  ComprobarAbierta();
  const Ubicacion u = Buscar(columna, tipo);
  if (Fin())
    throw std::logic_error("Tabla: no hay fila bajo el cursor");
  return tabla_.Registro(cursor_).subspan(u.desplazamiento,
                                          static_cast<std::size_t>(definicion_[u.indice].ancho));
}

std::string Tabla::Texto(std::string_view columna) const {
  const std::string_view crudo = TextoCrudo(Campo(columna, TipoColumna::Texto));
  auto texto = AUtf8(crudo, tabla_.paginaCodigos);
  if (!texto)
    throw ErrorAlmacen(ConArgumentos(
        Traducir("Tabla", "la columna «%1» de la fila %2 tiene un "
                          "texto que no es válido en la página de "
                          "códigos %3"),
        {columna, std::to_string(cursor_ + 1), std::to_string(tabla_.paginaCodigos)}));
  return std::move(*texto);
}

double Tabla::Real(std::string_view columna) const {
  return DecodificarNumero(Campo(columna, TipoColumna::Real).data()).value_or(0.0);
}

int Tabla::Entero(std::string_view columna) const {
  return DecodificarCorto(Campo(columna, TipoColumna::Entero).data()).value_or(0);
}

// Works on a copy that replaces the rows only at the end, so a text that cannot be converted
// leaves both rows and code page as they were. Later calls return at once, because the page is
// then 1252.
void Tabla::ConvertirPagina() {
  if (tabla_.paginaCodigos == PaginaEscrita)
    return;
  // Rows read in another code page are converted whole before the first change, so the file
  // written never mixes two code pages.
  std::vector<std::uint8_t> convertidos = tabla_.registros;
  for (std::size_t f = 0; f < tabla_.NumRegistros(); ++f) {
    for (std::size_t i = 0; i < definicion_.size(); ++i) {
      if (definicion_[i].tipo != TipoColumna::Texto)
        continue;
      const std::size_t ancho = static_cast<std::size_t>(definicion_[i].ancho);
      std::uint8_t* campo = convertidos.data() + f * tamRegistro_ + desplazamientos_[i];
      const auto utf8 = AUtf8(TextoCrudo({campo, ancho}), tabla_.paginaCodigos);
      const auto nuevo = utf8 ? DeUtf8(*utf8, PaginaEscrita) : std::nullopt;
      if (!nuevo)
        throw ErrorAlmacen(ConArgumentos(Traducir("Tabla", "la fila %1 de la tabla tiene un "
                                                           "texto que no se puede pasar a la "
                                                           "página de códigos 1252"),
                                         {std::to_string(f + 1)}));
      // Clears the old text first, so no bytes of it remain after a shorter one.
      std::memset(campo, 0, ancho);
      std::memcpy(campo, nuevo->data(), std::min(ancho, nuevo->size()));
    }
  }
  tabla_.registros = std::move(convertidos);
  tabla_.paginaCodigos = PaginaEscrita;
}

std::vector<std::uint8_t> Tabla::Contenido() const {
  ComprobarAbierta();
  return EscribirParadox(archivo_.filename().string(), CamposDe(definicion_), tabla_.registros);
}

void Tabla::Escribir() {
  EscribirArchivoSeguro(archivo_, Contenido());
}

// After the erase the cursor's index points to the row that followed, so a loop that empties the
// table deletes until Fin without calling Siguiente. Deleting the last row leaves the cursor at
// the end.
void Tabla::Borrar() {
  ComprobarAbierta();
  if (soloLectura_)
    throw std::logic_error("Tabla: tabla de solo lectura");
  if (Fin())
    throw std::logic_error("Tabla: no hay fila bajo el cursor");
  ConvertirPagina();
  // Copied after the conversion, so rows restored on a failed write still agree with the code page
  // recorded in memory.
  const auto copia = tabla_.registros;
  const auto inicio =
      tabla_.registros.begin() + static_cast<std::ptrdiff_t>(cursor_ * tamRegistro_);
  tabla_.registros.erase(inicio, inicio + static_cast<std::ptrdiff_t>(tamRegistro_));
  try {
    Escribir();
  } catch (...) {
    tabla_.registros = copia;
    throw;
  }
}

// Calling it again before Grabar discards the unfinished row. The row must exist before the
// defaults are set, since PonerTexto writes into it.
void Tabla::Anadir() {
  ComprobarAbierta();
  if (soloLectura_)
    throw std::logic_error("Tabla: tabla de solo lectura");
  ConvertirPagina();
  nueva_.emplace(tamRegistro_, std::uint8_t{0});
  for (const Columna& c : definicion_)
    if (c.tipo == TipoColumna::Texto && !c.porDefecto.empty())
      PonerTexto(c.nombre, c.porDefecto);
}

// The pointer goes straight into the unfinished row, so it is good only until that row is replaced
// or dropped.
std::uint8_t* Tabla::CampoNuevo(std::string_view columna, TipoColumna tipo) {
  ComprobarAbierta();
  if (!nueva_)
    throw std::logic_error("Tabla: no se está añadiendo ninguna fila");
  return nueva_->data() + Buscar(columna, tipo).desplazamiento;
}

// A text with a zero byte is refused, as reading would stop there and lose the rest. The cut is
// made after conversion, when each character is one byte: "Hexoquinasa" in a column of width 3 is
// kept as "Hex".
void Tabla::PonerTexto(std::string_view columna, std::string_view texto) {
  std::uint8_t* campo = CampoNuevo(columna, TipoColumna::Texto);
  const Columna& c = definicion_[Buscar(columna, TipoColumna::Texto).indice];
  // New text is written in the code page the file will have once written.
  auto bytes =
      texto.find('\0') == std::string_view::npos ? DeUtf8(texto, PaginaEscrita) : std::nullopt;
  if (!bytes)
    throw ErrorAlmacen(ConArgumentos(Traducir("Tabla", "El texto «%1» de la columna «%2» no se "
                                                       "puede escribir en la página de códigos "
                                                       "%3 de la tabla."),
                                     {texto, c.nombre, std::to_string(PaginaEscrita)}));
  const std::size_t ancho = static_cast<std::size_t>(c.ancho);
  std::memset(campo, 0, ancho);
  std::memcpy(campo, bytes->data(), std::min(ancho, bytes->size()));
}

void Tabla::PonerReal(std::string_view columna, double valor) {
  CodificarNumero(valor, CampoNuevo(columna, TipoColumna::Real));
}

void Tabla::PonerEntero(std::string_view columna, int valor) {
  std::uint8_t* campo = CampoNuevo(columna, TipoColumna::Entero);
  // Checked before encoding, so a refused value leaves the field as it was.
  if (valor < CortoMinimo || valor > CortoMaximo)
    throw ErrorAlmacen(ConArgumentos(
        Traducir("Tabla", "El valor %1 no cabe en la columna «%2» (de -32767 a 32767)."),
        {std::to_string(valor), columna}));
  CodificarCorto(valor, campo);
}

// If a required column is blank or the write fails, the unfinished row is kept, so the caller can
// correct it and call again.
void Tabla::Grabar() {
  ComprobarAbierta();
  if (!nueva_)
    throw std::logic_error("Tabla: no se está añadiendo ninguna fila");
  for (std::size_t i = 0; i < definicion_.size(); ++i) {
    const Columna& c = definicion_[i];
    const std::span<const std::uint8_t> campo(nueva_->data() + desplazamientos_[i],
                                              static_cast<std::size_t>(c.ancho));
    if (c.requerida && EnBlanco(campo))
      throw ErrorAlmacen("Field '" + c.nombre + "' must have a value");
  }
  const auto copia = tabla_.registros;
  tabla_.registros.insert(tabla_.registros.end(), nueva_->begin(), nueva_->end());
  try {
    Escribir();
  } catch (...) {
    tabla_.registros = copia;
    throw;
  }
  nueva_.reset();
  // The cursor moves to the row just added: with 4 rows before, it ends at index 4.
  cursor_ = tabla_.NumRegistros() - 1;
}

} // namespace velunor
