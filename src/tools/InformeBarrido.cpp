/*
 * Turns the scan options into checked requests and writes finished results as JSON, CSV or report
 * text. ComprobarOpcionesBarrido has to run before LeerPeticionesBarrido, which reads the second
 * scan's ends and count without testing that they were given. Bad options leave through Uso as
 * std::invalid_argument, and a CSV that cannot be written as ErrorAlmacen. For a single point,
 * PuntoJson, FilaCsv and Resultado each look at Encontrado to choose between its numbers and its
 * reason. Programs get numbers with a decimal point, while the report uses FormatoGeneral.
 */
#include "tools/InformeBarrido.h"

#include "common/Formatos.h"
#include "common/Idioma.h"
#include "model/Modelo.h"
#include "storage/ErrorAlmacen.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <ostream>
#include <stdexcept>

namespace velunor {

namespace {

using Json = nlohmann::ordered_json;

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

// JSON has no way to write NaN or infinity, so they become null.
Json Numero(double x) {
  return std::isfinite(x) ? Json(x) : Json(nullptr);
}

Json Lista(const std::vector<double>& v) {
  Json l = Json::array();
  for (double x : v)
    l.push_back(Numero(x));
  return l;
}

[[noreturn]] void Uso(const std::string& texto) {
  throw std::invalid_argument(texto);
}

// from_chars ignores the locale, so "0,5" stops at the comma and is refused, as is "5x", because
// the whole text must be used up. It does accept "inf" and "nan", which is why the result must
// also be finite.
double LeerNumero(const std::string& opcion, const std::string& texto) {
  double v = 0;
  const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), v);
  if (r.ec != std::errc() || r.ptr != texto.data() + texto.size() || !std::isfinite(v))
    Uso(ConArgumentos(
        Traducir("InformeBarrido", "%1 espera un número (con punto decimal), no \"%2\""),
        {opcion, texto}));
  return v;
}

// The value is read as a long long and compared with the limits before the cast, so the cast to
// int cannot overflow. "10.5" is refused because reading stops at the point.
int LeerPuntos(const std::string& opcion, const std::string& texto) {
  long long v = 0;
  const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), v);
  if (r.ec != std::errc() || r.ptr != texto.data() + texto.size() || v < 2 || v > MaxPuntosBarrido)
    Uso(ConArgumentos(Traducir("InformeBarrido", "%1 espera un entero de 2 a %2, no \"%3\""),
                      {opcion, std::to_string(MaxPuntosBarrido), texto}));
  return static_cast<int>(v);
}

// One scan's request from its four options (named with sufijo: "" or "2").
PeticionBarrido Peticion(const Ruta& ruta, const std::string& sufijo, const std::string& parametro,
                         const std::string& desde, const std::string& hasta,
                         const std::string& puntos, bool lineal) {
  const std::string scan = "--scan" + sufijo, from = "--from" + sufijo, to = "--to" + sufijo;
  PeticionBarrido p;
  // The parameter reader does not know which option it serves, so its message is thrown again with
  // "--scan" or "--scan2" in front.
  try {
    p.Parametro = LeerParametroBarrido(ruta, parametro);
  } catch (const std::invalid_argument& e) {
    Uso(scan + ": " + e.what());
  }
  p.Escala = lineal ? EscalaBarrido::Lineal : EscalaBarrido::Logaritmica;
  p.Desde = LeerNumero(from, desde);
  p.Hasta = LeerNumero(to, hasta);
  p.Puntos = LeerPuntos("--points" + sufijo, puntos);
  // Zero has no logarithm, so a logarithmic scan must start above it. This test comes before the
  // one for negatives: a start of -1 gets this message on a logarithmic scale and the next one on
  // a linear scale, where 0 is accepted.
  if (!lineal && p.Desde <= 0.0)
    Uso(ConArgumentos(
        Traducir("InformeBarrido",
                 "%1 debe ser positivo en escala logarítmica (con %2 admite 0), no \"%3\""),
        {from, "--linear" + sufijo, desde}));
  if (p.Desde < 0.0)
    Uso(ConArgumentos(Traducir("InformeBarrido", "%1 no puede ser negativo, no \"%2\""),
                      {from, desde}));
  // Equal ends are refused too: from 1 to 1 leaves no interval to scan.
  if (!(p.Hasta > p.Desde))
    Uso(ConArgumentos(Traducir("InformeBarrido", "%1 debe ser mayor que %2 (%3 no lo es)"),
                      {to, from, hasta}));
  // The check against the model comes last, when the request is complete and its ends are known to
  // be in order.
  try {
    ComprobarPeticion(ruta, p);
  } catch (const std::invalid_argument& e) {
    Uso(scan + ": " + e.what());
  }
  return p;
}

const char* Escala(EscalaBarrido e) {
  return e == EscalaBarrido::Lineal ? "linear" : "log";
}

// Both outcomes write the same keys, with null for what does not apply, so a reader need not test
// for their presence. A model of n steps has n + 1 metabolites, numbered 0 to n, and Conc must
// hold them all for a point that was found.
Json PuntoJson(const PuntoBarrido& p, int n) {
  Json q;
  q["value"] = Numero(p.Valor);
  q["found"] = p.Encontrado;
  if (!p.Encontrado) {
    q["flux"] = nullptr;
    q["concentrations"] = nullptr;
    q["flux_control"] = nullptr;
    q["concentration_control"] = nullptr;
    q["reason"] = TextoMotivo(p);
    return q;
  }
  q["flux"] = Numero(p.Flujo);
  Json c = Json::array();
  for (int i = 0; i <= n; ++i)
    c.push_back(Numero(p.Conc[U(i)]));
  q["concentrations"] = c;
  // A point can be found and still lack control coefficients; flux and concentration coefficients
  // are tested separately.
  q["flux_control"] = p.ControlFlujo ? Lista(*p.ControlFlujo) : Json(nullptr);
  if (p.ControlConc) {
    Json filas = Json::array();
    for (const std::vector<double>& f : *p.ControlConc)
      filas.push_back(Lista(f));
    q["concentration_control"] = filas;
  } else {
    q["concentration_control"] = nullptr;
  }
  q["reason"] = nullptr;
  return q;
}

// "0,5" as the report writes numbers, padded to a column.
std::string Celda(const std::string& s, std::size_t ancho) {
  // Counts letters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx). "Parámetro" has 10
  // bytes but 9 letters, so a column of 14 adds 5 spaces.
  std::size_t letras = 0;
  for (unsigned char ch : s)
    letras += (ch & 0xC0) != 0x80;
  // Text that fills or exceeds the column still gets one space, which keeps it apart from the next
  // cell at the cost of alignment.
  return letras < ancho ? s + std::string(ancho - letras, ' ') : s + ' ';
}

std::string Resultado(const PuntoBarrido& p) {
  return p.Encontrado ? FormatoGeneral(p.Flujo, 10)
                      : ConArgumentos(Traducir("InformeBarrido", "sin estado estacionario: %1"),
                                      {TextoMotivo(p)});
}

// Doubles for other programs: 17 significant digits, a point.
std::string Numero17(double x) {
  // A value that is not finite becomes an empty CSV cell.
  if (!std::isfinite(x))
    return {};
  char buf[64];
  // Seventeen digits with sign, point and exponent fit well within the buffer. to_chars adds no
  // terminating null, so the string ends at r.ptr.
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 17);
  return std::string(buf, r.ptr);
}

// Quotes a CSV field and doubles the quotes inside it: a"b becomes "a""b". Commas within the
// reason then do not split the cell.
std::string Entrecomillado(const std::string& s) {
  std::string r = "\"";
  for (char c : s) {
    if (c == '"')
      r += '"';
    r += c;
  }
  return r + '"';
}

// Writes the heading after the scanned columns, which the caller has already put out. With n = 2
// and control it gives found, flux, three metabolites, CJ_1, CJ_2 and the reason. FilaCsv must
// keep the same order and count.
void CabeceraCsv(std::ostream& csv, int n, bool control) {
  csv << "encontrado,flujo";
  for (int i = 0; i <= n; ++i)
    csv << ',' << NombreMetabolito(i);
  if (control)
    for (int j = 0; j < n; ++j)
      csv << ",CJ_" << j + 1;
  csv << ",motivo\n";
}

// A point without a steady state still writes all its commas, so each line has as many cells as
// the heading.
void FilaCsv(std::ostream& csv, const PuntoBarrido& p, int n, bool control) {
  csv << (p.Encontrado ? '1' : '0') << ',' << (p.Encontrado ? Numero17(p.Flujo) : "");
  for (int i = 0; i <= n; ++i)
    csv << ',' << (p.Encontrado ? Numero17(p.Conc[U(i)]) : "");
  // The flag belongs to the whole file, not the point: a point without coefficients leaves its n
  // cells empty.
  if (control)
    for (int j = 0; j < n; ++j)
      csv << ',' << (p.ControlFlujo ? Numero17((*p.ControlFlujo)[U(j)]) : "");
  csv << ',' << (p.Encontrado ? "" : Entrecomillado(TextoMotivo(p))) << '\n';
}

// Opens the file, replacing any earlier content, and lets the caller's function fill it. Binary
// mode keeps the line ends as a bare "\n".
template <class Escribir> void Csv(const std::string& archivo, Escribir escribir) {
  std::ofstream csv(archivo, std::ios::binary | std::ios::trunc);
  if (!csv)
    throw ErrorAlmacen(ConArgumentos(
        Traducir("InformeBarrido", "No se puede escribir el CSV del barrido \"%1\"."), {archivo}));
  escribir(csv);
  // Output is buffered, so a full disk may only show when it is flushed; the stream is tested
  // after that.
  csv.flush();
  if (!csv)
    throw ErrorAlmacen(ConArgumentos(
        Traducir("InformeBarrido", "No se puede escribir el CSV del barrido \"%1\"."), {archivo}));
}

// A point that only holds a reason for having no control counts as well, so the columns appear
// even when the coefficients failed at every point.
template <class Puntos> bool ConControl(const Puntos& puntos) {
  for (const PuntoBarrido& p : puntos)
    if (p.ControlFlujo || p.ControlConc || !p.MotivoControl.empty())
      return true;
  return false;
}

} // namespace

// Stops at the first rule broken. Options that depend on a missing --scan or --scan2 are tested
// before the early return, since without a scan nothing later would notice them.
void ComprobarOpcionesBarrido(const OpcionesBarrido& o, bool estacionario, bool titular,
                              const std::optional<std::string>& desde,
                              const std::optional<std::string>& hasta,
                              const std::optional<std::string>& puntos) {
  if (o.parametro2 && !o.parametro)
    Uso(Traducir("InformeBarrido", "--scan2 va con --scan"));
  if ((o.desde2 || o.hasta2 || o.puntos2 || o.lineal2) && !o.parametro2)
    Uso(Traducir("InformeBarrido", "--from2, --to2, --points2 y --linear2 van con --scan2"));
  if (o.lineal && !o.parametro)
    Uso(Traducir("InformeBarrido", "--linear va con --scan"));
  if (!o.csv.empty() && !o.parametro)
    Uso(Traducir("InformeBarrido", "--csv va con --scan"));
  if (o.respuesta && !estacionario)
    Uso(Traducir("InformeBarrido", "--response va con --steady-state"));
  if (!o.parametro)
    return;
  if (titular)
    Uso(Traducir("InformeBarrido",
                 "--scan y --titrate no van juntos: los dos usan --from, --to y --points"));
  if (!(desde && hasta && puntos))
    Uso(Traducir("InformeBarrido", "--scan necesita --from, --to y --points"));
  if (o.parametro2 && !(o.desde2 && o.hasta2 && o.puntos2))
    Uso(Traducir("InformeBarrido", "--scan2 necesita --from2, --to2 y --points2"));
  if (!estacionario)
    Uso(Traducir("InformeBarrido", "--scan va con --steady-state"));
}

// Without --scan both requests stay empty and the other arguments are not looked at. The second
// scan is read only when --scan2 was given.
PeticionesBarrido LeerPeticionesBarrido(const Ruta& ruta, const OpcionesBarrido& o,
                                        const std::string& desde, const std::string& hasta,
                                        const std::string& puntos) {
  PeticionesBarrido p;
  if (!o.parametro)
    return p;
  p.barrido = Peticion(ruta, "", *o.parametro, desde, hasta, puntos, o.lineal);
  if (o.parametro2) {
    p.barrido2 = Peticion(ruta, "2", *o.parametro2, *o.desde2, *o.hasta2, *o.puntos2, o.lineal2);
    try {
      // The pair can only be compared once both parameters have been read against the model. The
      // message names --scan2, as the first scan has already passed by itself.
      ComprobarPar(ruta, p.barrido->Parametro, p.barrido2->Parametro);
    } catch (const std::invalid_argument& e) {
      Uso(std::string("--scan2: ") + e.what());
    }
  }
  return p;
}

// "reference" is an index into "points", counted from 0, not a parameter value.
Json BarridoJson(const ResultadoBarrido& r, int n) {
  Json j;
  j["parameter"] = NombreParametro(r.Peticion.Parametro);
  j["scale"] = Escala(r.Peticion.Escala);
  j["reference"] = r.Referencia;
  Json l = Json::array();
  for (const PuntoBarrido& p : r.Puntos)
    l.push_back(PuntoJson(p, n));
  j["points"] = l;
  return j;
}

// Writes the grid as an array of rows: the first parameter chooses the row and the second the
// column, so points[i][k] belongs to values[i] and values_2[k].
Json Barrido2DJson(const ResultadoBarrido2D& r, int n) {
  Json j;
  j["parameter"] = NombreParametro(r.Peticion.Parametro);
  j["scale"] = Escala(r.Peticion.Escala);
  j["values"] = Lista(r.Valores);
  j["parameter_2"] = NombreParametro(r.Peticion2.Parametro);
  j["scale_2"] = Escala(r.Peticion2.Escala);
  j["values_2"] = Lista(r.Valores2);
  // Two numbers in braces make a JSON array here: row and column of the reference point, both from
  // 0.
  j["reference"] = {r.FilaReferencia, r.ColumnaReferencia};
  Json filas = Json::array();
  for (std::size_t i = 0; i < r.Filas; ++i) {
    Json fila = Json::array();
    for (std::size_t k = 0; k < r.Columnas; ++k) {
      Json q = PuntoJson(r.En(i, k), n);
      Json p;
      p["value"] = Numero(r.Valores[i]);
      p["value_2"] = Numero(r.Valores2[k]);
      // The point's other keys are copied in their order. Its own "value" is skipped because it
      // would overwrite the row's value set above.
      for (auto it = q.begin(); it != q.end(); ++it)
        if (it.key() != "value")
          p[it.key()] = it.value();
      fila.push_back(p);
    }
    filas.push_back(fila);
  }
  j["points"] = filas;
  return j;
}

// Flujo runs parallel to Parametros, and Conc is indexed by metabolite first and parameter second.
// Either may be absent without the other, and its key is then null.
Json RespuestaJson(const ResultadoRespuesta& r) {
  Json j;
  if (r.Flujo) {
    Json f = Json::object();
    for (std::size_t p = 0; p < r.Parametros.size(); ++p)
      f[NombreParametro(r.Parametros[p])] = Numero((*r.Flujo)[p]);
    j["flux"] = f;
  } else {
    j["flux"] = nullptr;
  }
  if (r.Conc) {
    Json c = Json::object();
    // Row k belongs to metabolite k + 1, since metabolite 0 has no row.
    for (std::size_t k = 0; k < r.Conc->size(); ++k) {
      Json m = Json::object();
      for (std::size_t p = 0; p < r.Parametros.size(); ++p)
        m[NombreParametro(r.Parametros[p])] = Numero((*r.Conc)[k][p]);
      c[NombreMetabolito(static_cast<int>(k) + 1)] = m;
    }
    j["concentrations"] = c;
  } else {
    j["concentrations"] = nullptr;
  }
  j["reason"] = r.Motivo.empty() ? Json(nullptr) : Json(r.Motivo);
  return j;
}

// The heading reads the point at Referencia, so the result must hold at least one point and the
// index must fall within them.
void InformeBarridoTexto(std::ostream& out, const ResultadoBarrido& r) {
  const std::string nombre = NombreParametro(r.Peticion.Parametro);
  const bool lineal = r.Peticion.Escala == EscalaBarrido::Lineal;
  out << '\n'
      << ConArgumentos(
             lineal ? Traducir("InformeBarrido", "Barrido de %1 (escala lineal, %2 puntos, desde "
                                                 "el más cercano al valor del modelo: %3)")
                    : Traducir("InformeBarrido", "Barrido de %1 (escala logarítmica, %2 puntos, "
                                                 "desde el más cercano al valor del modelo: %3)"),
             {nombre, std::to_string(r.Puntos.size()),
              FormatoGeneral(r.Puntos[U(r.Referencia)].Valor, 6)})
      << '\n'
      << "  " << Celda(nombre, 16) << Traducir("InformeBarrido", "Flujo") << '\n';
  int sin = 0;
  for (const PuntoBarrido& p : r.Puntos) {
    out << "  " << Celda(FormatoGeneral(p.Valor, 6), 16) << Resultado(p) << '\n';
    // The bool adds 1 for a point without a steady state and 0 for the rest.
    sin += !p.Encontrado;
  }
  if (sin > 0)
    out << "  "
        << ConArgumentos(Traducir("InformeBarrido", "Puntos sin estado estacionario: %1"),
                         {std::to_string(sin)})
        << '\n';
}

// The heading of a grid, one sentence for each pair of scales.
static std::string FraseBarrido2D(bool lineal1, bool lineal2) {
  if (lineal1)
    return lineal2
               ? Traducir("InformeBarrido",
                          "Barrido de %1 (escala lineal) por %2 (escala lineal): %3 × %4 puntos")
               : Traducir(
                     "InformeBarrido",
                     "Barrido de %1 (escala lineal) por %2 (escala logarítmica): %3 × %4 puntos");
  return lineal2
             ? Traducir("InformeBarrido",
                        "Barrido de %1 (escala logarítmica) por %2 (escala lineal): %3 × %4 puntos")
             : Traducir("InformeBarrido", "Barrido de %1 (escala logarítmica) por %2 (escala "
                                          "logarítmica): %3 × %4 puntos");
}

// Lists the grid as one line per point, with the second parameter changing fastest. The values
// come from the two axes, Valores and Valores2, rather than from the point.
void InformeBarrido2DTexto(std::ostream& out, const ResultadoBarrido2D& r) {
  const std::string a = NombreParametro(r.Peticion.Parametro);
  const std::string b = NombreParametro(r.Peticion2.Parametro);
  out << '\n'
      << ConArgumentos(FraseBarrido2D(r.Peticion.Escala == EscalaBarrido::Lineal,
                                      r.Peticion2.Escala == EscalaBarrido::Lineal),
                       {a, b, std::to_string(r.Filas), std::to_string(r.Columnas)})
      << '\n'
      << "  " << Celda(a, 16) << Celda(b, 16) << Traducir("InformeBarrido", "Flujo") << '\n';
  int sin = 0;
  for (std::size_t i = 0; i < r.Filas; ++i)
    for (std::size_t k = 0; k < r.Columnas; ++k) {
      const PuntoBarrido& p = r.En(i, k);
      out << "  " << Celda(FormatoGeneral(r.Valores[i], 6), 16)
          << Celda(FormatoGeneral(r.Valores2[k], 6), 16) << Resultado(p) << '\n';
      sin += !p.Encontrado;
    }
  if (sin > 0)
    out << "  "
        << ConArgumentos(Traducir("InformeBarrido", "Puntos sin estado estacionario: %1"),
                         {std::to_string(sin)})
        << '\n';
}

// Prints parameters as rows and metabolites as columns, the reverse of how Conc is indexed, hence
// [k][p] with p in the outer loop.
void InformeRespuestaTexto(std::ostream& out, const ResultadoRespuesta& r) {
  const std::string noDefinido = TextoNoDefinidoEnIdioma();
  out << '\n'
      << Traducir("InformeBarrido", "Coeficientes de respuesta (en el estado estacionario)")
      << '\n';
  // With neither set of coefficients there is no table, only the reason. If just one is missing
  // the table is still printed: the flux column says not defined, or the metabolite columns are
  // left out.
  if (!r.Flujo && !r.Conc) {
    out << "  " << ConArgumentos(Traducir("InformeBarrido", "%1: %2"), {noDefinido, r.Motivo})
        << '\n';
    return;
  }
  out << "  " << Celda(Traducir("InformeBarrido", "Parámetro"), 14)
      << Celda(Traducir("InformeBarrido", "Flujo"), 14);
  const std::size_t filas = r.Conc ? r.Conc->size() : 0;
  for (std::size_t k = 0; k < filas; ++k)
    out << Celda(NombreMetabolito(static_cast<int>(k) + 1), 14);
  out << '\n';
  auto valor = [&noDefinido](double x) {
    return std::isfinite(x) ? FormatoGeneral(x, 6) : noDefinido;
  };
  for (std::size_t p = 0; p < r.Parametros.size(); ++p) {
    out << "  " << Celda(NombreParametro(r.Parametros[p]), 14)
        << Celda(r.Flujo ? valor((*r.Flujo)[p]) : noDefinido, 14);
    for (std::size_t k = 0; k < filas; ++k)
      out << Celda(valor((*r.Conc)[k][p]), 14);
    out << '\n';
  }
  // A reason may accompany a table that is only partly defined, so it is also printed below one.
  if (!r.Motivo.empty())
    out << "  " << r.Motivo << '\n';
}

// Whether there are control columns is settled over all the points before the file is opened,
// because the heading comes first and the rows must match it.
void EscribirCsvBarrido(const std::string& archivo, const ResultadoBarrido& r, int n) {
  const bool control = ConControl(r.Puntos);
  Csv(archivo, [&](std::ostream& csv) {
    csv << NombreParametro(r.Peticion.Parametro) << ',';
    CabeceraCsv(csv, n, control);
    for (const PuntoBarrido& p : r.Puntos) {
      csv << Numero17(p.Valor) << ',';
      FilaCsv(csv, p, n, control);
    }
  });
}

// Two scanned columns come first, and the second parameter changes fastest: a grid of 2 by 3 gives
// six lines under the heading, the first value repeated on three lines running.
void EscribirCsvBarrido(const std::string& archivo, const ResultadoBarrido2D& r, int n) {
  const bool control = ConControl(r.Puntos);
  Csv(archivo, [&](std::ostream& csv) {
    csv << NombreParametro(r.Peticion.Parametro) << ',' << NombreParametro(r.Peticion2.Parametro)
        << ',';
    CabeceraCsv(csv, n, control);
    for (std::size_t i = 0; i < r.Filas; ++i)
      for (std::size_t k = 0; k < r.Columnas; ++k) {
        csv << Numero17(r.Valores[i]) << ',' << Numero17(r.Valores2[k]) << ',';
        FilaCsv(csv, r.En(i, k), n, control);
      }
  });
}

} // namespace velunor
