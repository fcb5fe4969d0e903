/*
 * Reads and writes a pathway in any of the three formats, and tells beforehand what a format would
 * lose. Reading picks the format from the bytes, not from the file's extension, and hands them to
 * that format's reader. Writing builds the complete bytes in memory before the destination is
 * replaced; a .lin file is made through a working table, in the data folder given or in a
 * temporary one. LoQueNoGuarda applies the same label changes as the writers, so its list must
 * change when they do.
 */
#include "storage/Modelos.h"

#include "common/Formatos.h"
#include "common/Idioma.h"
#include "model/Parametros.h"
#include "storage/ArchivoModelo.h"
#include "storage/Archivos.h"
#include "storage/ErrorAlmacen.h"
#include "storage/ModeloJson.h"
#include "storage/ModeloSbml.h"
#include "storage/PaginaCodigos.h"
#include "storage/Tabla.h"
#include "storage/TablaModelos.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace velunor {

// LeerModelo reads the file before its format is known, so its single limit must not be below that
// of the table or SBML reader.
static_assert(MaxBytesModelo >= MaxBytesTabla && MaxBytesModelo >= MaxBytesSbml);

// The code page every model file is written in.
constexpr int PaginaDeUnLin = 1252;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& texto) {
  return {texto.begin(), texto.end()};
}

// A working table of its own in a temporary folder, removed when the object goes.
class TablaTemporal {
public:
  TablaTemporal() {
    // mkdtemp replaces the XXXXXX in this very string with the name of the folder it creates, so
    // the string must be writable and is taken as the path afterwards.
    std::string plantilla =
        (std::filesystem::temp_directory_path() / "velunor-modelo-XXXXXX").string();
    if (::mkdtemp(plantilla.data()) == nullptr) {
      // errno is turned into text first, before the translation calls can overwrite it.
      const std::string motivo = MotivoSistema(errno);
      throw ErrorAlmacen(ConArgumentos(
          Traducir("Modelos", "No se puede crear una carpeta temporal: %1."), {motivo}));
    }
    carpeta_ = plantilla;
    // A destructor does not run for an object whose constructor threw, so the folder is removed by
    // hand before the error goes on.
    try {
      PrepararTablaModelos(carpeta_);
    } catch (...) {
      Borrar();
      throw;
    }
  }
  ~TablaTemporal() { Borrar(); }
  // A copy would remove the same folder a second time, and while the other object still uses it.
  TablaTemporal(const TablaTemporal&) = delete;
  TablaTemporal& operator=(const TablaTemporal&) = delete;
  const std::filesystem::path& Carpeta() const { return carpeta_; }

private:
  void Borrar() {
    // The error_code form does not throw on a file system failure, as the destructor needs; a
    // folder that cannot be removed is left behind without a message.
    std::error_code ec;
    std::filesystem::remove_all(carpeta_, ec);
  }
  std::filesystem::path carpeta_;
};

// What every format refuses alike, said alike: a step without a law.
void ComprobarLeyes(const Ruta& ruta) {
  // The smaller of the two counts, so a model with fewer records than NumEtapas is not read past
  // its end.
  const int n = std::min(ruta.NumEtapas, static_cast<int>(ruta.Cinetica.size()));
  for (int i = 0; i < n; ++i)
    if (ruta.Cinetica[static_cast<std::size_t>(i)].Ecua.empty())
      throw ErrorAlmacen(ConArgumentos(
          Traducir("Modelos",
                   "No se puede guardar el modelo: la etapa %1 no tiene ley de velocidad."),
          {EtiquetaEtapa(i)}));
}

std::string EntreComillas(const std::string& texto) {
  // Each language quotes with its own marks.
  return ConArgumentos(Traducir("Comillas", "«%1»"), {texto});
}

// The label a model file keeps for step i: its first characters, or the step's own label when
// it has none (the column may not be left empty).
std::string EtiquetaQueGuardaUnLin(const std::string& etiqueta, int i) {
  return etiqueta.empty() ? EtiquetaEtapa(i) : EtiquetaEnLin(etiqueta);
}

} // namespace

std::string_view ExtensionFormato(FormatoModelo formato) {
  switch (formato) {
  case FormatoModelo::Json:
    return ".json";
  case FormatoModelo::Sbml:
    return ".xml";
  case FormatoModelo::Lin:
    break;
  }
  return ".lin";
}

std::string_view NombreFormato(FormatoModelo formato) {
  switch (formato) {
  case FormatoModelo::Json:
    return "JSON";
  case FormatoModelo::Sbml:
    return "SBML";
  case FormatoModelo::Lin:
    break;
  }
  return ".lin";
}

std::optional<FormatoModelo> FormatoPorExtension(const std::filesystem::path& archivo) {
  std::string e = archivo.extension().string();
  // Lowers only ASCII letters, independent of the locale: ".JSON" and ".Json" both count as
  // ".json". An unknown or absent extension gives no format, and the caller decides what to do.
  for (char& c : e)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  if (e == ".lin")
    return FormatoModelo::Lin;
  if (e == ".json")
    return FormatoModelo::Json;
  if (e == ".xml" || e == ".sbml")
    return FormatoModelo::Sbml;
  return std::nullopt;
}

FormatoModelo FormatoPorContenido(std::span<const std::uint8_t> bytes) {
  // JSON and SBML are known by their first character. Everything else, an empty file included,
  // goes to the .lin reader.
  if (PareceJson(bytes))
    return FormatoModelo::Json;
  if (PareceXml(bytes))
    return FormatoModelo::Sbml;
  return FormatoModelo::Lin;
}

ModeloLeido LeerModeloDeMemoria(std::span<const std::uint8_t> bytes) {
  ModeloLeido leido;
  leido.formato = FormatoPorContenido(bytes);
  switch (leido.formato) {
  case FormatoModelo::Json:
    leido.ruta = LeerModeloJson(TextoJson(bytes));
    break;
  case FormatoModelo::Sbml:
    leido.ruta = LeerModeloSbml(bytes);
    break;
  case FormatoModelo::Lin:
    leido.ruta = LeerModeloDeBytes(bytes);
    break;
  }
  return leido;
}

ModeloLeido LeerModelo(const std::filesystem::path& archivo,
                       const std::filesystem::path& carpetaDatos) {
  std::vector<std::uint8_t> bytes;
  ModeloLeido leido;
  // ErrorSbml must be caught before its base ErrorAlmacen, or it would come out as the base class
  // and callers could no longer tell it apart. Both get the file's name added.
  try {
    bytes = LeerArchivo(archivo, MaxBytesModelo);
    leido = LeerModeloDeMemoria(bytes);
  } catch (const ErrorSbml& e) {
    throw ErrorSbml(MensajeRechazo(archivo, e));
  } catch (const ErrorAlmacen& e) {
    throw ErrorAlmacen(MensajeRechazo(archivo, e));
  }
  leido.nombre = archivo.string();
  // Read once: the working table gets the very bytes that were checked.
  if (leido.formato == FormatoModelo::Lin && !carpetaDatos.empty())
    EscribirArchivoSeguro(RutaTablaModelos(carpetaDatos), bytes);
  return leido;
}

std::vector<std::uint8_t> ModeloEnBytes(const Ruta& ruta, FormatoModelo formato,
                                        const std::filesystem::path& carpetaDatos) {
  // Comes before the choice of format, so that a missing law gives the same message in all three.
  ComprobarLeyes(ruta);
  switch (formato) {
  case FormatoModelo::Json:
    return Bytes(EscribirModeloJson(ruta));
  case FormatoModelo::Sbml:
    return Bytes(EscribirModeloSbml(ruta, ConcentracionesSbml::Iniciales));
  case FormatoModelo::Lin:
    break;
  }
  // The labels are changed to what the file can hold, so the work is done on a copy and the
  // caller's model stays as it is.
  Ruta copia = ruta;
  for (int i = 0; i < std::min(copia.NumEtapas, static_cast<int>(copia.Cinetica.size())); ++i) {
    std::string& etiqueta = copia.Cinetica[static_cast<std::size_t>(i)].Etapa;
    etiqueta = EtiquetaQueGuardaUnLin(etiqueta, i);
    // The label is tested after it has been shortened, so only letters that would really be
    // written can cause a refusal.
    if (!DeUtf8(etiqueta, PaginaDeUnLin))
      throw ErrorAlmacen(ConArgumentos(
          Traducir("Modelos", "No se puede guardar el modelo como .lin: la etiqueta «%1» de la "
                              "etapa %2 tiene letras que un archivo .lin no puede escribir."),
          {etiqueta, EtapaEnTexto(i)}));
  }
  if (!carpetaDatos.empty())
    return EscribirTablaModelos(copia, carpetaDatos);
  // Lives until the function returns: the bytes are already in the result when the temporary
  // folder is removed.
  const TablaTemporal propia;
  return EscribirTablaModelos(copia, propia.Carpeta());
}

void EscribirModelo(const Ruta& ruta, const std::filesystem::path& destino, FormatoModelo formato,
                    const std::filesystem::path& carpetaDatos) {
  // The bytes built here, not a table read back: another copy of the program may have written
  // its own working table in between.
  EscribirArchivoSeguro(destino, ModeloEnBytes(ruta, formato, carpetaDatos));
}

std::vector<ValorPerdido> LoQueNoGuarda(const Ruta& ruta, FormatoModelo formato) {
  // Compares each step with what reading the file back would give, and lists the differences in
  // step order. An empty list means none of the checks below found a loss.
  std::vector<ValorPerdido> perdidos;
  const int n = std::min(ruta.NumEtapas, static_cast<int>(ruta.Cinetica.size()));
  for (int i = 0; i < n; ++i) {
    const TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    std::string etiqueta = r.Etapa;
    if (formato == FormatoModelo::Lin) {
      // The parameters without a column: a step read from the file has their default.
      for (const ParametroEtapa& p : ParametrosEtapa) {
        const bool conColumna =
            std::any_of(ParametrosConColumna().begin(), ParametrosConColumna().end(),
                        [&](const ParametroEtapa& c) { return c.nombre == p.nombre; });
        // Exact comparison: only a value equal to the default comes back unchanged. With a default
        // of 1, an nH of 2.5 is listed as going from 2.5 to 1, and an nH of 1 is not listed.
        if (!conColumna && r.*p.campo != p.porDefecto)
          perdidos.push_back({i, EtapaEnTexto(i), std::string(p.nombre),
                              FormatoGeneral(r.*p.campo, 15), FormatoGeneral(p.porDefecto, 15)});
      }
      etiqueta = EtiquetaQueGuardaUnLin(r.Etapa, i);
    } else if (formato == FormatoModelo::Sbml) {
      etiqueta = EtiquetaEnSbml(r.Etapa);
    }
    // JSON and SBML name no effector for the substrate-excess law: it is its own substrate.
    const auto ley = BuscarLey(r.Ecua);
    // The first step has A as substrate; if its record names C as effector, the loss listed is Ria
    // from C to A. A law that is not recognised is skipped here.
    if (formato != FormatoModelo::Lin && ley && Datos(*ley).efector == TipoEfector::Sustrato &&
        r.RiaIndex != i)
      perdidos.push_back(
          {i, EtapaEnTexto(i), "Ria", NombreMetabolito(r.RiaIndex), NombreMetabolito(i)});
    // For JSON the label was not touched, so nothing is reported; for the other two this catches
    // both a shortened and a replaced label.
    if (etiqueta != r.Etapa)
      perdidos.push_back(
          {i, EtapaEnTexto(i), "Etapa", EntreComillas(r.Etapa), EntreComillas(etiqueta)});
  }
  return perdidos;
}

std::string TextoPerdido(const ValorPerdido& perdido, FormatoModelo formato) {
  // The parameter and effector cases come first, so that whatever is left after them is about the
  // label, where the reason depends on the format.
  std::string frase;
  if (perdido.Campo == "nH")
    frase = Traducir("Modelos", "el formato %1 no guarda el coeficiente de Hill: la etapa %2 pasa "
                                "de %3 = %4 a %3 = %5");
  else if (perdido.Campo == "Ria")
    frase = Traducir("Modelos", "el formato %1 no guarda otro efector que el propio sustrato en la "
                                "inhibición por exceso de sustrato: la etapa %2 pasa de %3 = %4 a "
                                "%3 = %5");
  else if (perdido.Campo != "Etapa")
    frase = Traducir("Modelos", "el formato %1 no guarda el parámetro %3: la etapa %2 pasa de %3 = "
                                "%4 a %3 = %5");
  else if (formato == FormatoModelo::Sbml)
    frase = Traducir("Modelos", "el formato %1 no guarda los caracteres de control de la etiqueta "
                                "de una etapa: la etapa %2 pasa de %3 = %4 a %3 = %5");
  else if (perdido.Valor == "«»")
    frase = Traducir("Modelos", "el formato %1 no guarda una etiqueta vacía: la etapa %2 pasa de "
                                "%3 = %4 a %3 = %5");
  else
    frase = Traducir("Modelos", "el formato %1 no guarda la etiqueta entera de una etapa: la etapa "
                                "%2 pasa de %3 = %4 a %3 = %5");
  // All sentences share one numbering: format, step, field, old value, new value. A new sentence
  // or a translation may repeat or reorder them but must keep their meaning.
  return ConArgumentos(frase, {NombreFormato(formato), perdido.NombreEtapa, perdido.Campo,
                               perdido.Valor, perdido.Queda});
}

} // namespace velunor
