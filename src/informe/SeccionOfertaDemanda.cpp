/*
 * Turns a finished supply and demand result into a report section without solving anything itself.
 * The blocks follow a fixed order: the summary sentence, one sentence for each family, the plot,
 * the gaps with their reasons, the table of block coefficients, the reasons for what is lacking
 * there, and the disequilibrium table. Tramos cuts the scanned points into drawable stretches for
 * the base curves and the family curves alike. Reasons and names from the analysis go through
 * Literal, because the blocks hold marked text.
 */
#include "informe/SeccionOfertaDemanda.h"

#include "analysis/TextosOfertaDemanda.h"
#include "common/Formatos.h"
#include "informe/TextosInforme.h"

#include <algorithm>
#include <cmath>

namespace velunor {
namespace {

using K = TextoInforme;

std::string T(K k, const std::vector<std::string>& args = {}) {
  return Rellenar(TextoDeInforme(k), args);
}

std::string G(double x, int p) {
  return FormatoGeneral(x, p);
}

// Both ends are included. Equal ends take the singular sentence, so a block of one step is not
// written as a range.
std::string Etapas(int desde, int hasta) {
  return desde == hasta ? T(K::UnaEtapa, {EtapaEnTexto(desde)})
                        : T(K::VariasEtapas, {EtapaEnTexto(desde), EtapaEnTexto(hasta)});
}

// One block's curve on log axes: a point without a steady state, or with a flux a logarithm
// cannot take, breaks the line.
std::vector<std::vector<PuntoXY>> Tramos(const std::vector<PuntoOfertaDemanda>& puntos,
                                         bool oferta) {
  std::vector<std::vector<PuntoXY>> tramos;
  bool abierto = false;
  for (const PuntoOfertaDemanda& p : puntos) {
    const bool encontrado = oferta ? p.OfertaEncontrada : p.DemandaEncontrada;
    const double j = oferta ? p.FlujoOferta : p.FlujoDemanda;
    // Written as !(j > 0.0) so that a NaN is rejected too, which j <= 0.0 would let through.
    if (!encontrado || !std::isfinite(j) || !(j > 0.0) || !(p.X > 0.0)) {
      abierto = false;
      continue;
    }
    // A stretch is opened only by a point that goes into it, so none is empty, even when the scan
    // starts or ends with bad points. Good, good, bad, good gives stretches of two points and one.
    if (!abierto)
      tramos.emplace_back();
    abierto = true;
    tramos.back().push_back({p.X, j});
  }
  return tramos;
}

} // namespace

Seccion SeccionOfertaDemanda(const ResultadoOfertaDemanda& r) {
  Seccion s{TipoSeccion::OfertaDemanda, T(K::SeccionOfertaDemanda), {}};
  // The metabolite splits the pathway: steps 0 to k - 1 are the supply and k to the last the
  // demand. With k = 2 and five steps that is 0 to 1 and 2 to 4.
  const int k = r.Peticion.Metabolito;
  const std::string letra = NombreMetabolito(k);
  const std::string x = "[" + letra + "]";
  // Chooses the wording of the sentence only; the plot below has two log axes whatever the scale
  // of the scan.
  const bool log = r.Peticion.Escala == EscalaBarrido::Logaritmica;

  std::string frase = T(log ? K::FraseOfertaDemandaLogaritmica : K::FraseOfertaDemandaLineal,
                        {letra, Etapas(0, k - 1), Etapas(k, r.NumEtapas - 1), G(r.Desde, 6),
                         G(r.Hasta, 6), std::to_string(r.Puntos.size())});
  frase += " ";
  if (r.Cruce.Encontrado)
    frase += T(K::CruceOfertaDemanda, {G(r.Cruce.Flujo, 6), letra, G(r.Cruce.X, 6)});
  else
    frase += T(K::SinCruceOfertaDemanda, {Literal(r.Cruce.Motivo)});
  s.Bloques.emplace_back(Parrafo{frase});
  for (const FamiliaOfertaDemanda& f : r.Familias) {
    const std::string etapa = EtapaEnTexto(f.Etapa), factor = G(f.Factor, 4);
    s.Bloques.emplace_back(Parrafo{
        f.Cruce.Encontrado
            ? T(K::CruceFamilia, {etapa, factor, G(f.Cruce.Flujo, 6), letra, G(f.Cruce.X, 6)})
            : T(K::SinCruceFamilia, {etapa, factor, Literal(f.Cruce.Motivo)})});
  }

  GraficaInforme g;
  g.Titulo = T(K::TituloOfertaDemanda, {x});
  g.EjeX = {x, true};
  g.EjeY = {"J", true};
  // Colour 0 is supply and 1 demand. Family curves reuse the colour of their block and are told
  // apart by the dashes.
  g.Series.push_back({T(K::SerieOferta), Tramos(r.Puntos, true), false, 0});
  g.Series.push_back({T(K::SerieDemanda), Tramos(r.Puntos, false), false, 1});
  // A family's curve is added only where CurvaDistinta tells it from the base curve; otherwise it
  // would lie on top of that curve and fill the legend with repeats.
  for (const FamiliaOfertaDemanda& f : r.Familias)
    for (const bool oferta : {true, false})
      if (CurvaDistinta(f.Puntos, r.Puntos, oferta))
        g.Series.push_back(
            {T(K::SerieFamilia, {T(oferta ? K::SerieOferta : K::SerieDemanda), G(f.Factor, 4)}),
             Tramos(f.Puntos, oferta), true, oferta ? 0 : 1});
  // A crossing at zero or below has no place on log axes, though the sentence above still reports
  // it.
  if (r.Cruce.Encontrado && r.Cruce.X > 0.0 && r.Cruce.Flujo > 0.0)
    g.Marcas.push_back({{r.Cruce.X, r.Cruce.Flujo}, T(K::MarcaCruce)});
  // Looks only at the found flags. A point dropped from the curve because its flux is not positive
  // does not bring this caption.
  const bool huecos = std::any_of(r.Puntos.begin(), r.Puntos.end(), [](const auto& q) {
    return !q.OfertaEncontrada || !q.DemandaEncontrada;
  });
  if (huecos)
    g.Pie = T(K::PieOfertaDemanda, {x});
  // The step is taken from the first family and stands for the whole list. The space is added only
  // when the gap caption is already there.
  if (!r.Familias.empty())
    g.Pie +=
        (g.Pie.empty() ? "" : " ") + T(K::PieFamilias, {EtapaEnTexto(r.Familias.front().Etapa)});
  s.Bloques.emplace_back(std::move(g));
  // Each gap with its reason, as the window writes them under its plot.
  for (const TramoSinEstacionario& t : TramosSinEstacionario(r.Puntos))
    s.Bloques.emplace_back(
        Parrafo{T(t.Oferta && t.Demanda ? K::HuecoOfertaDemanda
                  : t.Oferta            ? K::HuecoOferta
                                        : K::HuecoDemanda,
                  {x, G(r.Puntos[static_cast<std::size_t>(t.Desde)].X, 4),
                   G(r.Puntos[static_cast<std::size_t>(t.Hasta)].X, 4), Literal(t.Motivo)})});

  TablaInforme b;
  b.Titulo = T(K::TituloBloques);
  b.Cabecera = {
      {T(K::ColEnElCruce), T(K::ColFormula), T(K::ColRutaEntera), T(K::ColDiferencia), ""}};
  // Five entries to match the five header cells and the five cells of each row; a new column has
  // to be added in all three places.
  b.Alineaciones = {Alineacion::Izquierda, Alineacion::Derecha, Alineacion::Derecha,
                    Alineacion::Derecha, Alineacion::Centro};
  // Only the name is made literal; the other cells are passed on as marked text, so marks in them
  // take effect.
  for (const CeldasBloques& c : CeldasDeBloques(r))
    b.Filas.push_back({Literal(c.Nombre), c.Formula, c.Ruta, c.Diferencia, c.Marca});
  b.Nota = T(K::NotaBloques, {G(ToleranciaBloques, 3)});
  s.Bloques.emplace_back(std::move(b));
  // At most one of these two reasons is given: with a crossing, missing elasticities come first
  // and hide the reason about the formula. The reason about the whole pathway is separate and can
  // follow either.
  if (r.Cruce.Encontrado && !r.MotivoSinElasticidades.empty())
    s.Bloques.emplace_back(
        Parrafo{T(K::SinElasticidadesBloque, {Literal(r.MotivoSinElasticidades)})});
  else if (!r.PorFormula && !r.MotivoSinFormula.empty())
    s.Bloques.emplace_back(Parrafo{T(K::SinCoeficientesFormula, {Literal(r.MotivoSinFormula)})});
  if (r.Cruce.Encontrado && !r.DesdeRuta && !r.MotivoSinRuta.empty())
    s.Bloques.emplace_back(Parrafo{T(K::SinCoeficientesRuta, {Literal(r.MotivoSinRuta)})});

  if (!r.Desequilibrio.empty()) {
    TablaInforme d;
    d.Titulo = T(K::TituloDesequilibrio);
    d.Cabecera = {{T(K::ColEtapa), T(K::ColBloque), "\u03c1 = Q/K_{eq}"}};
    d.Alineaciones = {Alineacion::Izquierda, Alineacion::Izquierda, Alineacion::Derecha};
    // The note is added only for a reversible step without a Rho; an irreversible step without one
    // does not call for it.
    bool sinRho = false;
    for (std::size_t i = 0; i < r.Desequilibrio.size(); ++i) {
      sinRho = sinRho || (r.Desequilibrio[i].Reversible && !r.Desequilibrio[i].Rho);
    }
    // Each row must bring at least three cells, in the order of the header.
    for (const std::vector<std::string>& f : CeldasDeDesequilibrio(r))
      d.Filas.push_back({Literal(f[0]), Literal(f[1]), f[2]});
    if (sinRho)
      d.Nota = T(K::NotaDesequilibrio);
    s.Bloques.emplace_back(std::move(d));
  }
  return s;
}

} // namespace velunor
