/*
 * Handles a supply and demand study at both ends of the batch run: it checks and parses the
 * command-line options into a request, and later writes the computed result as JSON or text.
 * ComprobarOpcionesOfertaDemanda looks at which options go together, LeerPeticionOfertaDemanda at
 * their values, and both report bad use by throwing std::invalid_argument with a translated
 * message. The calculation itself happens elsewhere, between the two stages. In the output, curves
 * are tables of points where either side may lack a steady state, and absent values become null in
 * JSON or a phrase in the text.
 */
#include "tools/InformeOfertaDemanda.h"

#include "common/Formatos.h"
#include "common/Idioma.h"
#include "model/Modelo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>
#include <stdexcept>

namespace velunor {

namespace {

using Json = nlohmann::ordered_json;

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

// Non-finite values have no form in JSON and are written as null.
Json Numero(double x) {
  return std::isfinite(x) ? Json(x) : Json(nullptr);
}

// The dereferenced value goes to the double overload, so null covers both an absent number and a
// non-finite one.
Json Numero(const std::optional<double>& x) {
  return x ? Numero(*x) : Json(nullptr);
}

// Being [[noreturn]], a call ends the check it stands in: the code after it can rely on the
// condition having held, without an else.
[[noreturn]] void Uso(const std::string& texto) {
  throw std::invalid_argument(texto);
}

// The whole text must be consumed, not just a valid start: "0.5x" and "0,5" fail because parsing
// stops early, and an empty text fails too. from_chars ignores the locale, so the decimal sign is
// a point whatever the language of the report. It also takes no leading spaces or plus sign.
template <class T> bool Leer(const std::string& texto, T& v) {
  const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), v);
  return r.ec == std::errc() && r.ptr == texto.data() + texto.size();
}

// The finiteness test is needed because from_chars accepts "inf" and "nan" as doubles.
double LeerNumero(const std::string& opcion, const std::string& texto) {
  double v = 0;
  if (!Leer(texto, v) || !std::isfinite(v))
    Uso(ConArgumentos(
        Traducir("InformeOfertaDemanda", "%1 espera un número (con punto decimal), no \"%2\""),
        {opcion, texto}));
  return v;
}

// Supply and demand are tested apart: at one x one block may have a steady state and the other
// not, and the flux that exists is kept.
Json PuntosJson(const std::vector<PuntoOfertaDemanda>& puntos) {
  Json l = Json::array();
  for (const PuntoOfertaDemanda& p : puntos) {
    Json q;
    q["x"] = Numero(p.X);
    q["supply_flux"] = p.OfertaEncontrada ? Numero(p.FlujoOferta) : Json(nullptr);
    q["supply_found"] = p.OfertaEncontrada;
    q["demand_flux"] = p.DemandaEncontrada ? Numero(p.FlujoDemanda) : Json(nullptr);
    q["demand_found"] = p.DemandaEncontrada;
    l.push_back(q);
  }
  return l;
}

// The four keys are written even without coefficients, so a reader finds the same shape with
// nulls.
Json BloqueJson(const std::optional<CoeficientesBloque>& c) {
  Json j;
  j["flux_supply"] = c ? Numero(c->FlujoOferta) : Json(nullptr);
  j["flux_demand"] = c ? Numero(c->FlujoDemanda) : Json(nullptr);
  j["concentration_supply"] = c ? Numero(c->ConcOferta) : Json(nullptr);
  j["concentration_demand"] = c ? Numero(c->ConcDemanda) : Json(nullptr);
  return j;
}

// Width is counted in characters by skipping UTF-8 continuation bytes, so "ó" counts once. A text
// that fills or exceeds the column still gets one space, which keeps it apart from the next cell.
std::string Celda(const std::string& s, std::size_t ancho) {
  std::size_t letras = 0;
  for (unsigned char ch : s)
    letras += (ch & 0xC0) != 0x80;
  return letras < ancho ? s + std::string(ancho - letras, ' ') : s + ' ';
}

std::string Valor(double x) {
  return FormatoGeneral(x, 10);
}

// "Oferta y demanda de X (oferta: …; demanda: …)", one sentence for each way of naming the two
// blocks (one step or several).
std::string FraseBloques(const std::string& x, int k, int n) {
  // Metabolite k splits the pathway: steps 1 to k supply it and steps k + 1 to n consume it. With
  // k = 2, n = 4 the sentence says steps 1 to 2 and 3 to 4; with k = 1, n = 2 both blocks are a
  // single step. Comparing b with c is the same as testing k + 1 == n.
  const std::string a = std::to_string(k), b = std::to_string(k + 1), c = std::to_string(n);
  if (k == 1)
    return b == c
               ? ConArgumentos(
                     Traducir("InformeOfertaDemanda",
                              "Oferta y demanda de %1 (oferta: etapa %2; demanda: etapa %3)"),
                     {x, a, b})
               : ConArgumentos(
                     Traducir("InformeOfertaDemanda",
                              "Oferta y demanda de %1 (oferta: etapa %2; demanda: etapas %3 a %4)"),
                     {x, a, b, c});
  return b == c
             ? ConArgumentos(
                   Traducir("InformeOfertaDemanda",
                            "Oferta y demanda de %1 (oferta: etapas 1 a %2; demanda: etapa %3)"),
                   {x, a, b})
             : ConArgumentos(
                   Traducir(
                       "InformeOfertaDemanda",
                       "Oferta y demanda de %1 (oferta: etapas 1 a %2; demanda: etapas %3 a %4)"),
                   {x, a, b, c});
}

void Curvas(std::ostream& out, const std::string& x, const std::vector<PuntoOfertaDemanda>& l) {
  const std::string sin = Traducir("InformeOfertaDemanda", "sin estado estacionario");
  out << "  " << Celda("[" + x + "]", 18) << Celda(Traducir("InformeOfertaDemanda", "Oferta"), 28)
      << Traducir("InformeOfertaDemanda", "Demanda") << '\n';
  // Counts points, not curves: a point where both sides fail adds 1, not 2.
  int sinEstacionario = 0;
  for (const PuntoOfertaDemanda& p : l) {
    out << "  " << Celda(FormatoGeneral(p.X, 6), 18)
        << Celda(p.OfertaEncontrada ? Valor(p.FlujoOferta) : sin, 28)
        << (p.DemandaEncontrada ? Valor(p.FlujoDemanda) : sin) << '\n';
    sinEstacionario += !p.OfertaEncontrada || !p.DemandaEncontrada;
  }
  if (sinEstacionario == 0)
    return;
  out << "  "
      << ConArgumentos(
             Traducir("InformeOfertaDemanda", "Puntos sin estado estacionario en alguna curva: %1"),
             {std::to_string(sinEstacionario)})
      << '\n';
  // Each reason once, in the order they first appear.
  std::vector<std::string> motivos;
  // Supply is looked at before demand at each point, which fixes the order of first appearance.
  // The linear search keeps that order, which a sorted set would lose.
  for (const PuntoOfertaDemanda& p : l)
    for (const std::string* m : {&p.MotivoOferta, &p.MotivoDemanda})
      if (!m->empty() && std::find(motivos.begin(), motivos.end(), *m) == motivos.end())
        motivos.push_back(*m);
  for (const std::string& m : motivos)
    out << "    " << m << '\n';
}

// The heading of a family of curves: its enzyme's factor and where its curves cross.
std::string Familia(const std::string& x, const FamiliaOfertaDemanda& f) {
  // Etapa counts from 0 and is shown from 1. A family has its own crossing, because changing the
  // enzyme's factor moves the steady state; when there is none, its reason takes the place of the
  // values.
  const std::string etapa = std::to_string(f.Etapa + 1), factor = FormatoGeneral(f.Factor, 6);
  const CruceOfertaDemanda& c = f.Cruce;
  if (c.Encontrado)
    return ConArgumentos(
        Traducir("InformeOfertaDemanda", "Enzima de la etapa %1 × %2: cruce en [%3] = %4, J = %5"),
        {etapa, factor, x, Valor(c.X), Valor(c.Flujo)});
  return ConArgumentos(
      Traducir("InformeOfertaDemanda", "Enzima de la etapa %1 × %2: sin estado estacionario: %3"),
      {etapa, factor, c.Motivo});
}

} // namespace

// Checks only which options occur together; their values are left to LeerPeticionOfertaDemanda.
// The first clash found is the one reported.
void ComprobarOpcionesOfertaDemanda(const OpcionesOfertaDemanda& o, bool estacionario, bool barrido,
                                    bool titular) {
  if (o.etapa && !o.metabolito)
    Uso(Traducir("InformeOfertaDemanda", "--vary va con --supply-demand"));
  if (o.factores && !o.etapa)
    Uso(Traducir("InformeOfertaDemanda", "--factors va con --vary"));
  // The two tests above must come before this return, or a lone --vary or --factors would go
  // unnoticed. Past this point --supply-demand is present, and the other tests concern only that
  // case.
  if (!o.metabolito)
    return;
  if (barrido)
    Uso(Traducir("InformeOfertaDemanda",
                 "--supply-demand y --scan no van juntos: los dos usan --from, --to y --points"));
  if (titular)
    Uso(Traducir(
        "InformeOfertaDemanda",
        "--supply-demand y --titrate no van juntos: los dos usan --from, --to y --points"));
  if (!estacionario)
    Uso(Traducir("InformeOfertaDemanda", "--supply-demand va con --steady-state"));
}

PeticionOfertaDemanda LeerPeticionOfertaDemanda(const Ruta& ruta, const OpcionesOfertaDemanda& o,
                                                const std::optional<std::string>& desde,
                                                const std::optional<std::string>& hasta,
                                                const std::optional<std::string>& puntos,
                                                bool lineal) {
  PeticionOfertaDemanda p;
  // The metabolite option must be present: it is dereferenced without a test, so call this only
  // when --supply-demand was given.
  const std::string& m = *o.metabolito;
  const int n = ruta.NumEtapas;
  // Ensures a single capital letter within the range of the largest pathway, so the subtraction
  // below gives an index from 0 to MaxEtapas: 'C' becomes 2.
  if (m.size() != 1 || m[0] < 'A' || m[0] > 'A' + MaxEtapas)
    Uso(ConArgumentos(
        Traducir("InformeOfertaDemanda",
                 "--supply-demand espera la letra de un intermedio (de B a %1), no \"%2\""),
        {NombreMetabolito(n - 1), m}));
  p.Metabolito = m[0] - 'A';
  p.Escala = lineal ? EscalaBarrido::Lineal : EscalaBarrido::Logaritmica;
  // Limits not given stay unset in the request, and the tests further down skip them.
  if (desde)
    p.Desde = LeerNumero("--from", *desde);
  if (hasta)
    p.Hasta = LeerNumero("--to", *hasta);
  if (puntos) {
    // Parsed as long long and held between 2 and MaxPuntosBarrido before the cast, so the
    // conversion to int cannot lose anything.
    long long v = 0;
    if (!Leer(*puntos, v) || v < 2 || v > MaxPuntosBarrido)
      Uso(ConArgumentos(
          Traducir("InformeOfertaDemanda", "--points espera un entero de 2 a %1, no \"%2\""),
          {std::to_string(MaxPuntosBarrido), *puntos}));
    p.Puntos = static_cast<int>(v);
  }
  // Comes before the general test for negatives so that, on a logarithmic scale, 0 and negatives
  // get the message that mentions --linear. On a linear scale 0 passes both tests and -1 fails the
  // next one.
  if (p.Desde && !lineal && *p.Desde <= 0.0)
    Uso(ConArgumentos(
        Traducir(
            "InformeOfertaDemanda",
            "--from debe ser positivo en escala logarítmica (con --linear admite 0), no \"%1\""),
        {*desde}));
  if (p.Desde && *p.Desde < 0.0)
    Uso(ConArgumentos(Traducir("InformeOfertaDemanda", "--from no puede ser negativo, no \"%1\""),
                      {*desde}));
  if (p.Hasta && !(*p.Hasta > 0.0))
    Uso(ConArgumentos(Traducir("InformeOfertaDemanda", "--to debe ser positivo, no \"%1\""),
                      {*hasta}));
  // Compared only when both limits were given. Equal limits are rejected as well, since the range
  // would have no width.
  if (p.Desde && p.Hasta && !(*p.Hasta > *p.Desde))
    Uso(ConArgumentos(
        Traducir("InformeOfertaDemanda", "--to debe ser mayor que --from (%1 no lo es)"),
        {*hasta}));
  // The user counts steps from 1 and the request from 0: "1" is stored as 0 and n as n - 1.
  if (o.etapa) {
    int e = 0;
    if (!Leer(*o.etapa, e) || e < 1 || e > n)
      Uso(ConArgumentos(
          Traducir("InformeOfertaDemanda", "--vary espera una etapa de 1 a %1, no \"%2\""),
          {std::to_string(n), *o.etapa}));
    p.EtapaFamilias = e - 1;
  }
  if (o.factores) {
    // The list given replaces whatever factors the request starts with; it does not add to them.
    p.Factores.clear();
    const std::string& t = *o.factores;
    // Splits at commas, with min turning "not found" into the end of the text. For "0.5,2" i goes
    // 0, 4, 6 and stops past size 5. The <= matters: in "0.5," it allows one more turn at i = 4,
    // where the empty piece is rejected instead of being dropped. An empty list fails in the same
    // way.
    for (std::size_t i = 0; i <= t.size();) {
      const std::size_t coma = std::min(t.find(',', i), t.size());
      const std::string f = t.substr(i, coma - i);
      double v = 0;
      if (!Leer(f, v) || !std::isfinite(v) || !(v > 0.0))
        Uso(ConArgumentos(Traducir("InformeOfertaDemanda",
                                   "--factors espera factores positivos separados por "
                                   "comas (0.5,2), y \"%1\" no lo es"),
                          {f}));
      p.Factores.push_back(v);
      i = coma + 1;
    }
    // Checked after the split, so a malformed factor is reported before an excess of them.
    if (p.Factores.size() > U(MaxFamiliasOfertaDemanda))
      Uso(ConArgumentos(Traducir("InformeOfertaDemanda", "--factors admite como mucho %1 factores"),
                        {std::to_string(MaxFamiliasOfertaDemanda)}));
  }
  // The request is checked against the pathway once it is complete. A refusal is thrown again with
  // the option's name in front, so the user can tell which argument caused it; other exception
  // types pass through unchanged.
  try {
    ComprobarPeticionOfertaDemanda(ruta, p);
  } catch (const std::invalid_argument& e) {
    Uso(std::string("--supply-demand: ") + e.what());
  }
  return p;
}

Json OfertaDemandaJson(const ResultadoOfertaDemanda& r) {
  Json j;
  j["metabolite"] = NombreMetabolito(r.Peticion.Metabolito);
  j["points"] = PuntosJson(r.Puntos);
  // The curves' crossing is the steady state of the whole pathway, so without a crossing this key
  // is null while "points" still holds the curves.
  if (r.Cruce.Encontrado) {
    Json e;
    e["x"] = Numero(r.Cruce.X);
    e["flux"] = Numero(r.Cruce.Flujo);
    j["steady_state"] = e;
  } else {
    j["steady_state"] = nullptr;
  }
  Json e;
  e["supply"] = Numero(r.ElasticidadOferta);
  e["demand"] = Numero(r.ElasticidadDemanda);
  j["elasticities"] = e;
  // The same coefficients obtained by two routes, from the block formula and from the whole
  // pathway. Either can be absent without affecting the other.
  j["control"] = BloqueJson(r.PorFormula);
  j["from_pathway"] = BloqueJson(r.DesdeRuta);
  Json f = Json::array();
  for (const FamiliaOfertaDemanda& q : r.Familias) {
    // A family's own crossing is not written here; only the text report shows it, in the heading
    // made by Familia.
    Json x;
    x["step"] = q.Etapa + 1;
    x["factor"] = Numero(q.Factor);
    x["points"] = PuntosJson(q.Puntos);
    f.push_back(x);
  }
  j["families"] = f;
  return j;
}

void InformeOfertaDemandaTexto(std::ostream& out, const ResultadoOfertaDemanda& r) {
  // The metabolite's index is also the number of steps in the supply block, which is why
  // FraseBloques receives it as k.
  const int k = r.Peticion.Metabolito;
  const int n = r.NumEtapas;
  const std::string x = NombreMetabolito(k);
  const std::string no = TextoNoDefinidoEnIdioma();
  out << '\n' << FraseBloques(x, k, n) << '\n';
  out << "  "
      << ConArgumentos(
             r.Peticion.Escala == EscalaBarrido::Lineal
                 ? Traducir("InformeOfertaDemanda",
                            "Escala lineal, %1 puntos de [%2] = %3 a %4, con %2 fija en cada uno y "
                            "el resto de la ruta en su estado estacionario")
                 : Traducir("InformeOfertaDemanda",
                            "Escala logarítmica, %1 puntos de [%2] = %3 a %4, con %2 fija en cada "
                            "uno y el resto de la ruta en su estado estacionario"),
             {std::to_string(r.Puntos.size()), x, FormatoGeneral(r.Desde, 6),
              FormatoGeneral(r.Hasta, 6)})
      << '\n';
  if (r.Cruce.Encontrado) {
    out << "  "
        << ConArgumentos(
               Traducir(
                   "InformeOfertaDemanda",
                   "Estado estacionario de la ruta: [%1] = %2, J = %3 (el cruce de las curvas)"),
               {x, Valor(r.Cruce.X), Valor(r.Cruce.Flujo)})
        << '\n';
  } else {
    // Not an early return: the curves are printed at the end all the same, and this message tells
    // the reader so.
    out << "  "
        << ConArgumentos(Traducir("InformeOfertaDemanda", "Sin estado estacionario: %1"),
                         {r.Cruce.Motivo})
        << "\n  " << Traducir("InformeOfertaDemanda", "Las curvas se calculan igual, sin cruce.")
        << '\n';
  }
  // Both elasticities are needed for the line. If one is missing, the reason is given only when a
  // steady state exists; otherwise the lines above have already explained the absence.
  if (r.ElasticidadOferta && r.ElasticidadDemanda) {
    out << "  "
        << ConArgumentos(Traducir("InformeOfertaDemanda",
                                  "Elasticidades de bloque (de las elasticidades de cada etapa en "
                                  "el estado estacionario): ε_oferta = %1, ε_demanda = %2"),
                         {Valor(*r.ElasticidadOferta), Valor(*r.ElasticidadDemanda)})
        << '\n';
  } else if (r.Cruce.Encontrado) {
    out << "  "
        << ConArgumentos(Traducir("InformeOfertaDemanda", "Elasticidades de bloque: %1 (%2)"),
                         {no, r.MotivoSinElasticidades})
        << '\n';
  }
  // The coefficients and disequilibrium ratios belong to the steady state, so this whole section
  // depends on the crossing.
  if (r.Cruce.Encontrado) {
    out << "\n  " << Celda(Traducir("InformeOfertaDemanda", "Coeficiente de bloque"), 24)
        << Celda(Traducir("InformeOfertaDemanda", "Por la fórmula"), 20)
        << Celda(Traducir("InformeOfertaDemanda", "Desde la ruta"), 20)
        << Traducir("InformeOfertaDemanda", "Diferencia") << '\n';
    // Each row pairs a label with a pointer to member, so the loop below reads the same field from
    // both sets of coefficients and the columns cannot get out of step.
    const struct {
      std::string nombre;
      double CoeficientesBloque::*campo;
    } filas[] = {
        {Traducir("InformeOfertaDemanda", "C^J oferta"), &CoeficientesBloque::FlujoOferta},
        {Traducir("InformeOfertaDemanda", "C^J demanda"), &CoeficientesBloque::FlujoDemanda},
        {Traducir("InformeOfertaDemanda", "C^X oferta"), &CoeficientesBloque::ConcOferta},
        {Traducir("InformeOfertaDemanda", "C^X demanda"), &CoeficientesBloque::ConcDemanda}};
    const std::string coinciden = Traducir("InformeOfertaDemanda", "(coinciden)");
    for (const auto& f : filas) {
      const auto& a = r.PorFormula;
      const auto& b = r.DesdeRuta;
      out << "  " << Celda(f.nombre, 24) << Celda(a ? Valor((*a).*f.campo) : no, 20)
          << Celda(b ? Valor((*b).*f.campo) : no, 20);
      // A difference needs both routes. When one is absent its cell shows the "not defined" text
      // and this column stays empty, with the reason given below the table.
      if (a && b)
        out << FormatoGeneral((*a).*f.campo - (*b).*f.campo, 3)
            << (CoincidenBloques((*a).*f.campo, (*b).*f.campo) ? "  " + coinciden : std::string());
      out << '\n';
    }
    if (!r.PorFormula)
      out << "  "
          << ConArgumentos(Traducir("InformeOfertaDemanda", "Por la fórmula: %1 (%2)"),
                           {no, r.MotivoSinFormula})
          << '\n';
    if (!r.DesdeRuta)
      out << "  "
          << ConArgumentos(Traducir("InformeOfertaDemanda", "Desde la ruta: %1 (%2)"),
                           {no, r.MotivoSinRuta})
          << '\n';
    // The heading is printed only if at least one step is reversible, as irreversible steps get no
    // row.
    bool reversibles = false;
    for (const DesequilibrioEtapa& d : r.Desequilibrio)
      reversibles = reversibles || d.Reversible;
    if (reversibles) {
      out << "\n  "
          << Traducir("InformeOfertaDemanda",
                      "Razón de desequilibrio ρ = Q/Keq en el estado estacionario")
          << '\n';
      // j is both the position in Desequilibrio and the step's index. Irreversible steps are
      // skipped but still counted, so the names stay matched to their steps.
      for (int j = 0; j < static_cast<int>(r.Desequilibrio.size()); ++j) {
        const DesequilibrioEtapa& d = r.Desequilibrio[U(j)];
        if (!d.Reversible)
          continue;
        // A reversible step may still lack a ratio; it keeps its row, with a fixed text in place
        // of the number.
        out << "  " << Celda(EtapaEnTexto(j), 12)
            << (d.Rho ? FormatoGeneral(*d.Rho, 6) : std::string(TextoSinElasticidad)) << '\n';
      }
    }
  }
  // Outside the steady-state section on purpose: the main curves come first, then each family
  // under its heading, with or without a crossing.
  out << '\n';
  Curvas(out, x, r.Puntos);
  for (const FamiliaOfertaDemanda& f : r.Familias) {
    out << "\n  " << Familia(x, f) << '\n';
    Curvas(out, x, f.Puntos);
  }
}

} // namespace velunor
