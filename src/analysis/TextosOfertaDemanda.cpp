/*
 * Turns a computed supply-demand result into labelled text for tables, plots and a spreadsheet,
 * and reads the typed list of enzyme factors back into numbers. The functions share no state: each
 * works from its argument alone, and labels go through Traducir when the text is built.
 * FilasBloques decides the figures and the agreement mark of the block table, and both
 * CeldasDeBloques and TablasOfertaDemanda format its rows, so the two differ only in digits and in
 * how a missing figure appears. LeerFactores reports bad input by throwing, with a message already
 * worded for the user.
 */
#include "analysis/TextosOfertaDemanda.h"

#include "common/ErrorNumerico.h"
#include "common/Formatos.h"
#include "common/Idioma.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace velunor {
namespace {

// The fewest significant digits that read back to the same double.
std::string NumeroCsv(double x) {
  // 0.1 already reads back at 15 digits. The largest double rounds upwards at 15 and at 16 digits,
  // past the range, so it reaches the 17 below, which are enough for every finite double.
  for (int p = 15; p < 17; ++p) {
    std::string s = FormatoGeneral(x, p);
    try {
      // The comparison is exact on purpose: a tolerance would let a shorter text through that
      // stands for a neighbouring double. A NaN equals nothing, itself included, so it also ends
      // at the last line.
      if (TextoAReal(s) == x)
        return s;
    } catch (...) { // out of range at this precision: more digits
    }
  }
  return FormatoGeneral(x, 17);
}

// A reason is free text. A ";" inside it would shift the fields after it and a line break would
// split the row, so both are replaced before it goes into a field.
std::string SinSeparadores(std::string s) {
  std::replace(s.begin(), s.end(), ';', ',');
  std::replace(s.begin(), s.end(), '\n', ' ');
  return s;
}

} // namespace

bool CurvaDistinta(const std::vector<PuntoOfertaDemanda>& a,
                   const std::vector<PuntoOfertaDemanda>& b, bool oferta) {
  if (a.size() != b.size())
    return true;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const bool fa = oferta ? a[i].OfertaEncontrada : a[i].DemandaEncontrada;
    const bool fb = oferta ? b[i].OfertaEncontrada : b[i].DemandaEncontrada;
    if (fa != fb)
      return true;
    // Both points are missing here. Their fluxes mean nothing and their reasons are not compared,
    // so two gaps count as equal.
    if (!fa)
      continue;
    const double ja = oferta ? a[i].FlujoOferta : a[i].FlujoDemanda;
    const double jb = oferta ? b[i].FlujoOferta : b[i].FlujoDemanda;
    // Relative to the larger flux, so the order of the curves does not matter: 2 and 2.00000001
    // differ (1e-8 against 2e-9), while two zero fluxes give 0 > 0 and count as equal.
    if (std::fabs(ja - jb) > 1e-9 * std::max(std::fabs(ja), std::fabs(jb)))
      return true;
  }
  return false;
}

std::vector<TramoSinEstacionario>
TramosSinEstacionario(const std::vector<PuntoOfertaDemanda>& puntos) {
  std::vector<TramoSinEstacionario> tramos;
  const int np = static_cast<int>(puntos.size());
  // The supply must go first: the demand's pass looks for its runs among those already stored.
  for (const bool deOferta : {true, false}) {
    auto encontrado = [&](int i) {
      const PuntoOfertaDemanda& q = puntos[static_cast<std::size_t>(i)];
      return deOferta ? q.OfertaEncontrada : q.DemandaEncontrada;
    };
    // The return type is spelled out because a deduced one would copy the string at every
    // comparison.
    auto motivo = [&](int i) -> const std::string& {
      const PuntoOfertaDemanda& q = puntos[static_cast<std::size_t>(i)];
      return deOferta ? q.MotivoOferta : q.MotivoDemanda;
    };
    // No increment here: a found point advances by one, and a run jumps past its last point.
    for (int a = 0; a < np;) {
      if (encontrado(a)) {
        ++a;
        continue;
      }
      int b = a;
      // A change of reason ends a run as a found point does: gaps at 2, 3 and 4 with reasons p, p,
      // q give the runs 2..3 and 4..4.
      while (b + 1 < np && !encontrado(b + 1) && motivo(b + 1) == motivo(a))
        ++b;
      // Only a run with the same two ends and the same reason is shared. Runs that merely overlap
      // stay separate, one per block.
      const auto igual = std::find_if(tramos.begin(), tramos.end(), [&](const auto& t) {
        return t.Oferta && t.Desde == a && t.Hasta == b && t.Motivo == motivo(a);
      });
      if (!deOferta && igual != tramos.end())
        igual->Demanda = true;
      else
        tramos.push_back({deOferta, !deOferta, a, b, motivo(a)});
      a = b + 1;
    }
  }
  return tramos;
}

std::string NombreFamilia(const FamiliaOfertaDemanda& f) {
  return ConArgumentos(Traducir("TextosOfertaDemanda", "×%1 (enzima de %2)"),
                       {FormatoGeneral(f.Factor, 4), EtapaEnTexto(f.Etapa)});
}

std::vector<double> LeerFactores(const std::string& texto) {
  std::vector<double> factores;
  std::size_t desde = 0;
  while (desde <= texto.size()) {
    // With no further ";" find gives npos, which min turns into the end of the text. For "0,5; 2"
    // the pieces are 0..3 and 4..6; desde then becomes 7, beyond the size of 6, and the loop ends.
    const std::size_t fin = std::min(texto.find(';', desde), texto.size());
    std::string trozo = texto.substr(desde, fin - desde);
    const auto blanco = [](char c) { return c == ' ' || c == '\t'; };
    while (!trozo.empty() && blanco(trozo.front()))
      trozo.erase(trozo.begin());
    while (!trozo.empty() && blanco(trozo.back()))
      trozo.pop_back();
    if (!trozo.empty()) {
      double f = 0.0;
      try {
        f = TextoAReal(trozo);
      } catch (const std::exception& e) {
        throw std::invalid_argument(ConArgumentos(
            Traducir("TextosOfertaDemanda", "«Factores»: %1 Escriba los factores separados por "
                                            "«;», por ejemplo 0,5; 2."),
            {MensajeUsuario(e)}));
      }
      // NaN would pass the f <= 0 test, so finiteness is checked as well.
      if (!std::isfinite(f) || f <= 0.0)
        throw std::invalid_argument(ConArgumentos(
            Traducir("TextosOfertaDemanda",
                     "«Factores»: cada factor debe ser un número mayor que 0 (%1 no lo es)."),
            {trozo}));
      factores.push_back(f);
    }
    desde = fin + 1;
  }
  if (factores.empty())
    throw std::invalid_argument(
        Traducir("TextosOfertaDemanda",
                 "«Factores»: escriba al menos un factor, separados por «;», por ejemplo 0,5; 2."));
  // Checked after the whole list is read, so a malformed entry is reported before an excess of
  // them. Order and repeated factors are kept as typed.
  if (factores.size() > static_cast<std::size_t>(MaxFamiliasOfertaDemanda))
    throw std::invalid_argument(
        ConArgumentos(Traducir("TextosOfertaDemanda", "«Factores»: como mucho %1 factores."),
                      {std::to_string(MaxFamiliasOfertaDemanda)}));
  return factores;
}

std::string TextoCsvOfertaDemanda(const ResultadoOfertaDemanda& r) {
  const std::string x = "[" + NombreMetabolito(r.Peticion.Metabolito) + "]";
  std::string texto =
      x + Traducir("TextosOfertaDemanda",
                   ";J oferta;J demanda;sin estado estacionario (oferta);sin estado "
                   "estacionario (demanda)");
  // Two titles per family, in the order of r.Familias; the rows below must write their two fields
  // in that same order.
  for (const FamiliaOfertaDemanda& f : r.Familias)
    texto += ConArgumentos(Traducir("TextosOfertaDemanda", ";J oferta %1;J demanda %1"),
                           {NombreFamilia(f)});
  texto += "\n";
  for (std::size_t i = 0; i < r.Puntos.size(); ++i) {
    const PuntoOfertaDemanda& p = r.Puntos[i];
    texto += NumeroCsv(p.X);
    // Left empty rather than 0, since zero is a possible flux.
    texto += ";" + (p.OfertaEncontrada ? NumeroCsv(p.FlujoOferta) : std::string());
    texto += ";" + (p.DemandaEncontrada ? NumeroCsv(p.FlujoDemanda) : std::string());
    texto += ";" + (p.OfertaEncontrada ? std::string() : SinSeparadores(p.MotivoOferta));
    texto += ";" + (p.DemandaEncontrada ? std::string() : SinSeparadores(p.MotivoDemanda));
    for (const FamiliaOfertaDemanda& f : r.Familias) {
      // Family points are matched to the main grid by index. A family with fewer points still
      // writes two empty fields, which keeps the columns aligned.
      const PuntoOfertaDemanda* q = i < f.Puntos.size() ? &f.Puntos[i] : nullptr;
      texto += ";" + (q && q->OfertaEncontrada ? NumeroCsv(q->FlujoOferta) : std::string());
      texto += ";" + (q && q->DemandaEncontrada ? NumeroCsv(q->FlujoDemanda) : std::string());
    }
    texto += "\n";
  }
  return texto;
}

// The order of the rows is relied on: CeldasDeBloques takes the first two as the elasticities.
std::vector<FilaBloques> FilasBloques(const ResultadoOfertaDemanda& r) {
  std::vector<FilaBloques> filas;
  filas.push_back(
      {Traducir("TextosOfertaDemanda", "ε_s (oferta)"), r.ElasticidadOferta, std::nullopt, false});
  filas.push_back({Traducir("TextosOfertaDemanda", "ε_d (demanda)"), r.ElasticidadDemanda,
                   std::nullopt, false});
  const std::string nombres[3] = {Traducir("TextosOfertaDemanda", "C^J oferta"),
                                  Traducir("TextosOfertaDemanda", "C^J demanda"),
                                  Traducir("TextosOfertaDemanda", "C^X oferta")};
  for (int f = 0; f < 3; ++f) {
    FilaBloques fila{nombres[f], std::nullopt, std::nullopt, false};
    if (r.PorFormula)
      fila.Formula = f == 0   ? r.PorFormula->FlujoOferta
                     : f == 1 ? r.PorFormula->FlujoDemanda
                              : r.PorFormula->ConcOferta;
    if (r.DesdeRuta)
      fila.Ruta = f == 0   ? r.DesdeRuta->FlujoOferta
                  : f == 1 ? r.DesdeRuta->FlujoDemanda
                           : r.DesdeRuta->ConcOferta;
    // The optionals are tested first, so both sources exist by the time their ConcDemanda is read.
    fila.Coinciden =
        fila.Formula && fila.Ruta && CoincidenBloques(*fila.Formula, *fila.Ruta) &&
        (f < 2 || CoincidenBloques(r.PorFormula->ConcDemanda, r.DesdeRuta->ConcDemanda));
    filas.push_back(std::move(fila));
  }
  return filas;
}

std::vector<CeldasBloques> CeldasDeBloques(const ResultadoOfertaDemanda& r) {
  const std::string raya = Traducir("TextosOfertaDemanda", "—");
  std::vector<CeldasBloques> celdas;
  int fila = 0;
  for (const FilaBloques& f : FilasBloques(r)) {
    // Tells a missing coefficient, shown as a dash, from an elasticity, which has no pathway
    // figure to miss and stays blank.
    const bool coeficiente = fila++ >= 2; // the first two rows are ε_s and ε_d
    celdas.push_back({f.Nombre, f.Formula ? FormatoGeneral(*f.Formula, 6) : raya,
                      f.Ruta        ? FormatoGeneral(*f.Ruta, 6)
                      : coeficiente ? raya
                                    : std::string(),
                      f.Formula && f.Ruta ? FormatoGeneral(*f.Formula - *f.Ruta, 2) : std::string(),
                      f.Coinciden ? "✓" : ""});
  }
  return celdas;
}

std::vector<std::vector<std::string>> CeldasDeDesequilibrio(const ResultadoOfertaDemanda& r) {
  std::vector<std::vector<std::string>> filas;
  for (std::size_t i = 0; i < r.Desequilibrio.size(); ++i) {
    const DesequilibrioEtapa& d = r.Desequilibrio[i];
    const int e = static_cast<int>(i);
    // Step e turns metabolite e into e + 1, so with Metabolito 2 the steps 0 and 1 are supply and
    // the rest demand. Irreversibility is tested before Rho, so the dash is left to reversible
    // steps.
    filas.push_back({EtapaEnTexto(e),
                     e < r.Peticion.Metabolito ? Traducir("TextosOfertaDemanda", "oferta")
                                               : Traducir("TextosOfertaDemanda", "demanda"),
                     !d.Reversible ? Traducir("TextosOfertaDemanda", "irreversible")
                     : d.Rho       ? FormatoGeneral(*d.Rho, 4)
                                   : Traducir("TextosOfertaDemanda", "—")});
  }
  return filas;
}

std::vector<TablaTexto> TablasOfertaDemanda(const ResultadoOfertaDemanda& r) {
  const std::string letra = NombreMetabolito(r.Peticion.Metabolito);
  auto numero = [](const std::optional<double>& v) {
    return v ? FormatoGeneral(*v, 15) : std::string();
  };
  // All three are created at once because references into the vector are held below; growing it
  // later could leave them dangling.
  std::vector<TablaTexto> tablas(3);
  TablaTexto& cruce = tablas[0];
  cruce.Cabecera = {Traducir("TextosOfertaDemanda", "Intermediario"),
                    ConArgumentos(Traducir("TextosOfertaDemanda", "[%1] en el cruce"), {letra}),
                    Traducir("TextosOfertaDemanda", "J en el cruce"),
                    Traducir("TextosOfertaDemanda", "Sin estado estacionario")};
  // There is one row either way, so a missing crossing still shows its reason.
  if (r.Cruce.Encontrado)
    cruce.Filas.push_back(
        {letra, FormatoGeneral(r.Cruce.X, 15), FormatoGeneral(r.Cruce.Flujo, 15), ""});
  else
    cruce.Filas.push_back({letra, "", "", r.Cruce.Motivo});

  TablaTexto& bloques = tablas[1];
  bloques.Cabecera = {
      Traducir("TextosOfertaDemanda", "Magnitud"), Traducir("TextosOfertaDemanda", "Fórmula"),
      Traducir("TextosOfertaDemanda", "Ruta entera"), Traducir("TextosOfertaDemanda", "Diferencia"),
      Traducir("TextosOfertaDemanda", "Coinciden")};
  for (const FilaBloques& f : FilasBloques(r)) {
    const bool ambos = f.Formula && f.Ruta;
    bloques.Filas.push_back({f.Nombre, numero(f.Formula), numero(f.Ruta),
                             ambos ? FormatoGeneral(*f.Formula - *f.Ruta, 15) : std::string(),
                             f.Coinciden ? "✓" : ""});
  }

  TablaTexto& rho = tablas[2];
  rho.Cabecera = {Traducir("TextosOfertaDemanda", "Etapa"),
                  Traducir("TextosOfertaDemanda", "Bloque"), "ρ = Q/Keq"};
  for (std::size_t i = 0; i < r.Desequilibrio.size(); ++i) {
    const DesequilibrioEtapa& d = r.Desequilibrio[i];
    const int e = static_cast<int>(i);
    // A ρ that could not be formed is an empty cell here, not the dash of CeldasDeDesequilibrio.
    rho.Filas.push_back(
        {EtapaEnTexto(e),
         e < r.Peticion.Metabolito ? Traducir("TextosOfertaDemanda", "oferta")
                                   : Traducir("TextosOfertaDemanda", "demanda"),
         !d.Reversible ? Traducir("TextosOfertaDemanda", "irreversible") : numero(d.Rho)});
  }
  return tablas;
}

} // namespace velunor
