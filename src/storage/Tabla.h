#pragma once
// The table layer the model files are written and read through: one Paradox table, a cursor,
// one row at a time, with the operations the save and open algorithms use.
//
// A Paradox data file does not record which columns are required or their defaults (the engine
// kept them in a separate file), so the program gives them in the column definition and the
// layer enforces them. Text is UTF-8 on this side and the table's code page on disk.

#include "storage/ArchivoParadox.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velunor {

enum class TipoColumna { Texto, Real, Entero }; // Paradox Alpha, Number, Short

struct Columna {
  std::string nombre;
  TipoColumna tipo = TipoColumna::Texto;
  int ancho = 0; // characters for Texto; 8 and 2 for Real and Entero
  bool requerida = false;
  std::string porDefecto; // text a new row gets in a Texto column (empty: none)
};

// Files larger than this are not taken for a table of ours (a model table is 4 KB).
inline constexpr std::size_t MaxBytesTabla = 16u << 20;

class Tabla {
public:
  Tabla(std::filesystem::path archivo, std::vector<Columna> definicion);

  // Writes an empty table of this definition (replacing the file whole).
  static void Crear(const std::filesystem::path& archivo, const std::vector<Columna>& definicion);

  // Reads the file anew; refuses, with ErrorAlmacen, a file that is not a readable Paradox table
  // with exactly the defined columns. The cursor goes to the first row.
  void Abrir();
  // The same on bytes already in memory; such a table can be read but not changed.
  void AbrirBytes(std::span<const std::uint8_t> bytes);
  void Cerrar();
  bool Abierta() const { return abierta_; }

  int NumFilas() const;
  void Primera();
  void Siguiente();
  bool Fin() const;

  // Deletes the row under the cursor and writes the file; the cursor stays at the same place.
  void Borrar();
  // Starts a new row at the end holding the columns' defaults; Grabar adds it.
  void Anadir();
  // Values of the new row. Text is cut to the column's width; text that the table's code page
  // cannot write is refused. Integers outside -32767 ... 32767 are refused.
  void PonerTexto(std::string_view columna, std::string_view texto);
  void PonerReal(std::string_view columna, double valor);
  void PonerEntero(std::string_view columna, int valor);
  // Adds the new row and writes the file; a required column left empty fails with
  // "Field '<name>' must have a value" and the row is not added.
  void Grabar();

  // Values of the row under the cursor; an empty Number or Short column reads 0.
  std::string Texto(std::string_view columna) const;
  double Real(std::string_view columna) const;
  int Entero(std::string_view columna) const;

  // The table file as the last change wrote it (or as it would be written now).
  std::vector<std::uint8_t> Contenido() const;

  const std::vector<Columna>& Definicion() const { return definicion_; }
  const std::filesystem::path& Archivo() const { return archivo_; }

private:
  struct Ubicacion {
    std::size_t indice;
    std::size_t desplazamiento;
  };
  Ubicacion Buscar(std::string_view columna, TipoColumna tipo) const;
  std::span<const std::uint8_t> Campo(std::string_view columna, TipoColumna tipo) const;
  std::uint8_t* CampoNuevo(std::string_view columna, TipoColumna tipo);
  void ComprobarAbierta() const;
  void ConvertirPagina();
  void Escribir();

  std::filesystem::path archivo_;
  std::vector<Columna> definicion_;
  std::vector<std::size_t> desplazamientos_;
  std::size_t tamRegistro_ = 0;
  bool abierta_ = false;
  bool soloLectura_ = false;
  TablaParadox tabla_;
  std::size_t cursor_ = 0;
  std::optional<std::vector<std::uint8_t>> nueva_;
};

// The Paradox fields of a column definition.
std::vector<CampoParadox> CamposDe(const std::vector<Columna>& definicion);

// Why a table's fields are not the defined columns, in the interface's language; empty when they
// are.
std::string DiferenciaColumnas(const std::vector<CampoParadox>& campos,
                               const std::vector<Columna>& definicion);

} // namespace velunor
