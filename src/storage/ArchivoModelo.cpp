#include "storage/ArchivoModelo.h"

#include "common/Idioma.h"
#include "model/Parametros.h"
#include "storage/ArchivoParadox.h"
#include "storage/Archivos.h"
#include "storage/ErrorAlmacen.h"
#include "storage/Tabla.h"
#include "storage/TablaModelos.h"

namespace velunor {
namespace {

constexpr int MinFilas = 2;
constexpr int MaxFilas = MaxEtapas + 1;

// What a user reads of a refused file, "%1" standing for the file (ErrorAlmacen).
std::string FraseNoEsModelo() {
  return Traducir("ArchivoModelo", "%1 no es un modelo de Velunor.");
}

std::string FraseDanado() {
  return Traducir("ArchivoModelo", "%1 está dañado y no se puede leer.");
}

// The kinetic columns of a row, in the order the rows are written.
void PonerCinetica(Tabla& t, const TipoCine& r) {
  t.PonerTexto("Etapa", EtiquetaEnLin(r.Etapa));
  t.PonerTexto("Ecua", r.Ecua);
  for (const ParametroEtapa& p : ParametrosConColumna())
    t.PonerReal(p.nombre, r.*p.campo);
  t.PonerTexto("Ria", r.Ria);
  t.PonerEntero("RiaIndex", r.RiaIndex);
}

void PonerConcentraciones(Tabla& t, const TipoCine& r) {
  t.PonerReal("ConcReact", r.ConcReact);
  t.PonerReal("ConcReactIni", r.ConcReactIni);
  // Stored cut to the column's two characters: "Tr" or "Fa".
  t.PonerTexto("ConcCte", r.ConcCte ? "True" : "False");
}

// Rows into records 0 ... N of a model already sized for them. nH and Reversible have no
// column and keep what sizing left in them.
void LeerFilas(Tabla& t, Ruta& ruta) {
  t.Primera();
  for (std::size_t i = 0; i < ruta.Cinetica.size() && !t.Fin(); ++i) {
    TipoCine& r = ruta.Cinetica[i];
    r.Etapa = t.Texto("Etapa");
    r.ConcReact = t.Real("ConcReact");
    r.ConcReactIni = t.Real("ConcReactIni");
    r.ConcCte = t.Texto("ConcCte") == "Tr";
    r.Ecua = t.Texto("Ecua");
    for (const ParametroEtapa& p : ParametrosConColumna())
      r.*p.campo = t.Real(p.nombre);
    r.Ria = t.Texto("Ria");
    r.RiaIndex = t.Entero("RiaIndex");
    t.Siguiente();
  }
}

// Why step i's effector cannot be used, the step named by its label (a save) or by its row in
// the file (a read); empty when it can or when its law reads none. The substrate-excess law's
// index only places its arc, but a bad one would still be drawn, so it is checked too. Opening
// and saving refuse the same models.
std::string MotivoEfector(const Ruta& ruta, std::size_t i, bool porFila) {
  const TipoCine& r = ruta.Cinetica[i];
  const int n = ruta.NumEtapas;
  if (!TieneEfector(r.Ecua) || (r.RiaIndex >= 0 && r.RiaIndex <= n))
    return {};
  const std::string lugar = porFila ? std::to_string(i + 1) : EtiquetaEtapa(static_cast<int>(i));
  if (r.RiaIndex == SinEfector)
    return ConArgumentos(porFila
                             ? Traducir("ArchivoModelo", "la fila %1 no tiene efector elegido")
                             : Traducir("ArchivoModelo", "la etapa %1 no tiene efector elegido"),
                         {lugar});
  std::string frase;
  if (porFila)
    frase = n == 1 ? Traducir("ArchivoModelo", "la fila %1 tiene como efector el metabolito %2, "
                                               "que no existe en un modelo de %3 etapa")
                   : Traducir("ArchivoModelo", "la fila %1 tiene como efector el metabolito %2, "
                                               "que no existe en un modelo de %3 etapas");
  else
    frase = n == 1 ? Traducir("ArchivoModelo", "la etapa %1 tiene como efector el metabolito %2, "
                                               "que no existe en un modelo de %3 etapa")
                   : Traducir("ArchivoModelo", "la etapa %1 tiene como efector el metabolito %2, "
                                               "que no existe en un modelo de %3 etapas");
  return ConArgumentos(frase, {lugar, std::to_string(r.RiaIndex), std::to_string(n)});
}

void ComprobarModelo(const Ruta& ruta) {
  const int n = ruta.NumEtapas;
  if (n < 1 || n > MaxEtapas || ruta.Cinetica.size() != static_cast<std::size_t>(n) + 1)
    throw ErrorAlmacen(Traducir("ArchivoModelo", "No hay ningún modelo que guardar."));
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
    const TipoCine& r = ruta.Cinetica[i];
    // A step without a law is refused by the table itself ("Field 'Ecua' must have a value").
    if (!r.Ecua.empty() && !BuscarLey(r.Ecua))
      throw ErrorAlmacen(ConArgumentos(Traducir("ArchivoModelo",
                                                "No se puede guardar el modelo: la etapa %1 tiene "
                                                "una ley de velocidad desconocida: «%2»."),
                                       {EtiquetaEtapa(static_cast<int>(i)), r.Ecua}));
    if (const std::string motivo = MotivoEfector(ruta, i, false); !motivo.empty())
      throw ErrorAlmacen(
          ConArgumentos(Traducir("ArchivoModelo", "No se puede guardar el modelo: %1."), {motivo}));
  }
  // No model format holds a value that is not a finite number, and no reader takes one.
  if (const std::string valor = PrimerValorNoFinito(ruta); !valor.empty())
    throw ErrorAlmacen(ConArgumentos(
        Traducir("ArchivoModelo", "No se puede guardar el modelo: %1, que no es un número."),
        {valor}));
}

} // namespace

std::string EtiquetaEnLin(std::string_view etiqueta) {
  // Characters, not bytes: the end of the AnchoEtapa-th UTF-8 sequence.
  int letras = 0;
  for (std::size_t i = 0; i < etiqueta.size(); ++i) {
    if ((static_cast<unsigned char>(etiqueta[i]) & 0xC0) != 0x80 && letras++ == AnchoEtapa)
      return std::string(etiqueta.substr(0, i));
  }
  return std::string(etiqueta);
}

std::string TituloVentana(const std::string& nombre) {
  return "Velunor - " + std::filesystem::path(nombre).filename().string();
}

std::vector<std::uint8_t> EscribirTablaModelos(const Ruta& ruta,
                                               const std::filesystem::path& carpetaDatos) {
  ComprobarModelo(ruta);
  Tabla t(RutaTablaModelos(carpetaDatos), ColumnasModelo());
  t.Abrir();
  t.Primera();
  while (t.NumFilas() > 0)
    t.Borrar();
  const std::size_t n = static_cast<std::size_t>(ruta.NumEtapas);
  for (std::size_t i = 0; i < n; ++i) {
    t.Anadir();
    PonerCinetica(t, ruta.Cinetica[i]);
    PonerConcentraciones(t, ruta.Cinetica[i]);
    t.Grabar();
  }
  // The final product's row repeats the first step's kinetics.
  t.Anadir();
  PonerCinetica(t, ruta.Cinetica[0]);
  t.PonerTexto("Reactivos", "X");
  PonerConcentraciones(t, ruta.Cinetica[n]);
  t.Grabar();
  std::vector<std::uint8_t> bytes = t.Contenido();
  t.Cerrar();
  return bytes;
}

void GuardarModeloEn(const Ruta& ruta, const std::filesystem::path& carpetaDatos,
                     const std::filesystem::path& destino) {
  // The bytes built here, not the working table read back: another copy of the program may
  // have written its own table in between.
  EscribirArchivoSeguro(destino, EscribirTablaModelos(ruta, carpetaDatos));
}

namespace {

// What a user reads about a table the Paradox reader refused, after the file's name.
std::string FraseParadox(FalloParadox fallo) {
  switch (fallo) {
  case FalloParadox::NoEsTabla:
    return FraseNoEsModelo();
  case FalloParadox::Cifrada:
    return Traducir("ArchivoModelo", "%1 está protegido con contraseña y Velunor no puede leerlo.");
  case FalloParadox::Pagina:
    return Traducir("ArchivoModelo",
                    "%1 está escrito en una página de códigos que Velunor no lee.");
  case FalloParadox::Incompleta:
    return Traducir("ArchivoModelo", "%1 está dañado: le faltan datos (quizá se copió a medias).");
  case FalloParadox::Danada:
    break;
  }
  return FraseDanado();
}

Ruta LeerModelo(std::span<const std::uint8_t> bytes) {
  if (bytes.empty())
    throw ErrorAlmacen(Traducir("ArchivoModelo", "el archivo tiene 0 bytes"),
                       Traducir("ArchivoModelo", "%1 está vacío."));
  const std::string diferencia =
      DiferenciaColumnas(LeerCabeceraParadox(bytes).campos, ColumnasModelo());
  if (!diferencia.empty())
    throw ErrorAlmacen(
        ConArgumentos(Traducir("ArchivoModelo", "no es un archivo de modelo: %1"), {diferencia}),
        FraseNoEsModelo());
  Tabla t({}, ColumnasModelo());
  t.AbrirBytes(bytes);
  const int filas = t.NumFilas();
  if (filas < MinFilas || filas > MaxFilas)
    throw ErrorAlmacen(
        ConArgumentos(Traducir("ArchivoModelo",
                               "tiene %1 filas y un modelo tiene de 2 a 10 (de 1 a 9 etapas)"),
                      {std::to_string(filas)}),
        filas < MinFilas ? Traducir("ArchivoModelo", "%1 no tiene ninguna etapa.")
                         : Traducir("ArchivoModelo",
                                    "%1 tiene %2 etapas y una ruta de Velunor tiene de 1 a %3."),
        {std::to_string(filas - 1), std::to_string(MaxEtapas)});
  const int n = filas - 1;
  Ruta ruta;
  AjustarModelo(ruta, n);
  LeerFilas(t, ruta);
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
    const TipoCine& r = ruta.Cinetica[i];
    const std::string etapa = EtapaEnTexto(static_cast<int>(i));
    if (!BuscarLey(r.Ecua))
      throw ErrorAlmacen(
          ConArgumentos(
              Traducir("ArchivoModelo", "la fila %1 tiene una ley de velocidad desconocida: «%2»"),
              {std::to_string(i + 1), r.Ecua}),
          Traducir("ArchivoModelo",
                   "%1 tiene en la etapa %2 una ley de velocidad que Velunor no conoce («%3»)."),
          {etapa, r.Ecua});
    if (const std::string motivo = MotivoEfector(ruta, i, true); !motivo.empty())
      throw ErrorAlmacen(
          motivo,
          r.RiaIndex == SinEfector
              ? Traducir("ArchivoModelo", "%1 no tiene elegido el efector de la etapa %2.")
              : Traducir("ArchivoModelo",
                         "%1 tiene en la etapa %2 un efector que no está en la ruta."),
          {etapa});
  }
  if (const std::string valor = PrimerValorNoFinito(ruta); !valor.empty())
    throw ErrorAlmacen(
        ConArgumentos(Traducir("ArchivoModelo", "un número de la tabla no es finito: %1"), {valor}),
        Traducir("ArchivoModelo", "%1 tiene un valor que no es un número: %2."), {valor});
  return ruta;
}

} // namespace

Ruta LeerModeloDeBytes(std::span<const std::uint8_t> bytes) {
  try {
    return LeerModelo(bytes);
  } catch (const ErrorParadox& e) {
    throw ErrorAlmacen(e.what(), FraseParadox(e.Fallo()));
  } catch (const ErrorAlmacen& e) {
    if (!e.Frase().empty())
      throw;
    // The table layer's own refusals: text that its code page does not define, and the like.
    throw ErrorAlmacen(e.what(), FraseDanado());
  }
}

Ruta LeerArchivoModelo(const std::filesystem::path& archivo) {
  try {
    return LeerModeloDeBytes(LeerArchivo(archivo, MaxBytesTabla));
  } catch (const ErrorAlmacen& e) {
    throw ErrorAlmacen(MensajeRechazo(archivo, e));
  }
}

ModeloAbierto AbrirModelo(const std::filesystem::path& archivo,
                          const std::filesystem::path& carpetaDatos) {
  // Read once: the model is built from the bytes that were checked, and those same bytes, not
  // the working table read back, are what the working table then holds.
  std::vector<std::uint8_t> bytes;
  ModeloAbierto abierto;
  try {
    bytes = LeerArchivo(archivo, MaxBytesTabla);
    abierto.ruta = LeerModeloDeBytes(bytes);
  } catch (const ErrorAlmacen& e) {
    throw ErrorAlmacen(MensajeRechazo(archivo, e));
  }
  EscribirArchivoSeguro(RutaTablaModelos(carpetaDatos), bytes);
  abierto.nombre = archivo.string();
  return abierto;
}

} // namespace velunor
