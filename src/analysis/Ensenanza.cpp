/*
 * Checks the control theorems on the numbers of one analysis, compares the predicted effect of an
 * enzyme change with the solved one, and follows a steady state across a list of enzyme factors.
 * Perturbar solves the pathway before and after the change, and passes the first solution through
 * ControlEnEstacionario to get the coefficients its predictions need. Titular instead carries one
 * options record from point to point, so the order of its solves decides where each one starts.
 * Both work on a const model and validate the step and factor before solving.
 */
#include "analysis/Ensenanza.h"

#include "analysis/SinEstacionario.h"
#include "common/ErrorNumerico.h"
#include "common/Idioma.h"

#include <cmath>
#include <stdexcept>

namespace velunor {

namespace {

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

SumaTeorema Teorema(double suma, double esperado) {
  return {suma, esperado, suma - esperado};
}

void ComprobarEtapaYFactor(const Ruta& ruta, int etapa, double factor) {
  if (etapa < 0 || etapa >= ruta.NumEtapas)
    throw std::invalid_argument(ConArgumentos(
        ruta.NumEtapas == 1
            ? Traducir("Ensenanza", "La etapa %1 no existe: la ruta tiene %2 etapa.")
            : Traducir("Ensenanza", "La etapa %1 no existe: la ruta tiene %2 etapas."),
        {std::to_string(etapa + 1), std::to_string(ruta.NumEtapas)}));
  if (!std::isfinite(factor) || factor <= 0.0)
    throw std::invalid_argument(
        Traducir("Ensenanza", "El factor de la enzima debe ser un número positivo."));
}

} // namespace

TeoremasControl CalcularTeoremas(const ResultadoControl& r) {
  TeoremasControl t;
  const int n = r.NumEtapas;
  t.NumEtapas = n;
  // The connectivities need every elasticity to an internal metabolite; without one of them
  // there are no coefficients either (CalcularCoefControl), unless r was made by hand.
  bool definidas = true;
  // With one step the inner loop never runs, so definidas stays true and the connectivity results
  // are present but hold no rows.
  for (int i = 0; i < n; ++i)
    for (int x = 1; x < n; ++x)
      definidas = definidas && r.Elasticidades[U(i)][U(x)].has_value();
  // Dereferences without a test, so it may be called only where definidas is true; that is why
  // both connectivity loops are guarded.
  auto e = [&r](int i, int x) { return *r.Elasticidades[U(i)][U(x)]; };
  if (const auto& cj = r.CoefControlFlujo) {
    double s = 0.0;
    for (int i = 0; i < n; ++i)
      s += (*cj)[U(i)];
    t.SumaFlujo = Teorema(s, 1.0);
    if (definidas) {
      std::vector<SumaTeorema> con;
      for (int x = 1; x < n; ++x) {
        double c = 0.0;
        for (int i = 0; i < n; ++i)
          c += (*cj)[U(i)] * e(i, x);
        con.push_back(Teorema(c, 0.0));
      }
      t.ConectividadFlujo = std::move(con);
    }
  }
  if (const auto& cx = r.CoefControlConc) {
    std::vector<SumaTeorema> suma;
    std::vector<std::vector<SumaTeorema>> con;
    for (int x = 1; x < n; ++x) {
      const std::vector<double>& fila = (*cx)[U(x - 1)];
      double s = 0.0;
      for (int i = 0; i < n; ++i)
        s += fila[U(i)];
      suma.push_back(Teorema(s, 0.0));
      if (!definidas)
        continue;
      std::vector<SumaTeorema> f;
      for (int y = 1; y < n; ++y) {
        double c = 0.0;
        for (int i = 0; i < n; ++i)
          c += fila[U(i)] * e(i, y);
        // The expected value is the negative identity: with three steps, the rows for metabolites
        // 1 and 2 expect (-1, 0) and (0, -1).
        f.push_back(Teorema(c, x == y ? -1.0 : 0.0));
      }
      con.push_back(std::move(f));
    }
    t.SumaConc = std::move(suma);
    if (definidas)
      t.ConectividadConc = std::move(con);
  }
  return t;
}

// The dispatch table has to be assigned before the elasticities are computed, since they evaluate
// rates through it. The copy keeps the enzyme amounts of ruta, so s should be a solution for those
// same amounts.
ResultadoControl ControlEnEstacionario(const Ruta& ruta, const SolucionEstacionaria& s) {
  Ruta copia = ruta;
  AplicarSolucion(s, copia);
  Evaluacion ev;
  AsignarCalculos(copia, ev);
  ControlMetabolico control;
  control.CalcularElasticidades(copia, ev);
  return control.CalcularCoefControl(copia.NumEtapas);
}

ResultadoPerturbacion Perturbar(const Ruta& ruta, int etapa, double factor) {
  ComprobarEtapaYFactor(ruta, etapa, factor);
  ResultadoPerturbacion r;
  r.Etapa = etapa;
  r.Factor = factor;
  r.Antes = ResolverEstacionario(ruta);
  OpcionesEstacionario op;
  op.EtapaEnzima = etapa;
  op.FactorEnzima = factor;
  // Starting from the old steady state keeps the second solve near the state the coefficients
  // describe, which matters if the pathway has more than one.
  if (r.Antes.Encontrado)
    op.ConcInicio = r.Antes.Conc;
  r.Despues = ResolverEstacionario(ruta, op);
  if (!r.Antes.Encontrado)
    return r;
  const int n = ruta.NumEtapas;
  try {
    // Only a numerical fault is absorbed here, so the second solution is still reported; an
    // ErrorModelo goes on to the caller.
    r.Control = ControlEnEstacionario(ruta, r.Antes);
  } catch (const ErrorNumerico& e) {
    r.MotivoSinControl = e.MensajeUsuario();
  }
  if (r.Control)
    r.MotivoSinControl = MotivoSinCoeficientes(*r.Control);
  // A first-order estimate: a coefficient of 0.4 and a factor of 1.1 predict 0.4 · 0.1 = 0.04, or
  // +4 %. It drifts from the real change as the factor moves away from 1.
  if (r.Control && r.Control->CoefControlFlujo)
    r.CambioFlujoPredicho = (*r.Control->CoefControlFlujo)[U(etapa)] * (factor - 1.0);
  if (r.Control && r.Control->CoefControlConc)
    for (int x = 1; x < n; ++x)
      r.CambioConcPredicho[U(x)] =
          (*r.Control->CoefControlConc)[U(x - 1)][U(etapa)] * (factor - 1.0);
  if (!r.Despues.Encontrado)
    return r;
  // A relative change from zero has no meaning, so the result stays empty; the concentrations
  // below follow the same rule.
  if (r.FlujoAntes() != 0.0)
    r.CambioFlujoReal = r.FlujoDespues() / r.FlujoAntes() - 1.0;
  for (int x = 0; x <= n; ++x)
    if (r.Antes.Conc[U(x)] != 0.0)
      r.CambioConcReal[U(x)] = r.Despues.Conc[U(x)] / r.Antes.Conc[U(x)] - 1.0;
  return r;
}

std::vector<double> RejillaGeometrica(double f1, double f2, int p) {
  if (!std::isfinite(f1) || !std::isfinite(f2) || f1 <= 0.0 || f2 <= 0.0)
    throw std::invalid_argument(
        Traducir("Ensenanza", "Los extremos del intervalo de factores deben ser positivos."));
  if (p < 1)
    throw std::invalid_argument(Traducir("Ensenanza", "Hace falta al menos un punto."));
  std::vector<double> f(U(p));
  f[0] = f1;
  if (p == 1)
    return f;
  const double a = std::log(f1), b = std::log(f2);
  // Equal steps in the logarithm give equal ratios: from 0.25 to 4 with five points, the grid is
  // 0.25, 0.5, 1, 2, 4.
  for (int i = 1; i + 1 < p; ++i)
    f[U(i)] = std::exp(a + (b - a) * i / (p - 1));
  // Stored directly, because exp(log(f2)) could miss the requested end by rounding.
  f[U(p - 1)] = f2;
  return f;
}

namespace {

// One point, from the start op holds; a steady state found becomes the next start.
bool Punto(const Ruta& ruta, double factor, OpcionesEstacionario& op, PuntoTitulacion& p) {
  p.Factor = factor;
  op.FactorEnzima = factor;
  // The caller may reuse its vector, so results left from an earlier titration are cleared before
  // any early return.
  p.Encontrado = false;
  p.Flujo = 0.0;
  p.Conc = {};
  p.Motivo = MotivoEstacionario::Ninguno;
  p.MetabolitoMotivo = -1;
  if (const auto prueba = DemostrarSinEstacionario(ruta, op)) {
    p.Motivo = prueba->Motivo;
    p.MetabolitoMotivo = prueba->Metabolito;
    return false;
  }
  SolucionEstacionaria s;
  try {
    s = ResolverEstacionario(ruta, op);
  } catch (const ErrorNumerico&) {
    return false;
  }
  // Copied before the test, so a point that is not found still shows where the solver stopped.
  p.Conc = s.Conc;
  if (!s.Encontrado) {
    p.Motivo = s.Motivo;
    p.MetabolitoMotivo = s.MetabolitoMotivo;
    return false;
  }
  p.Encontrado = true;
  p.Flujo = s.Flujo[0];
  // Updated only on success: a failed point leaves the last good start in place for the next one.
  op.ConcInicio = s.Conc;
  return true;
}

} // namespace

void Titular(const Ruta& ruta, int etapa, std::span<const double> factores,
             std::vector<PuntoTitulacion>& salida,
             const std::optional<std::array<double, MaxMetabolitos>>& inicio) {
  // Checks the step even when the list is empty. All checks come before the resize, so a rejected
  // call leaves salida as it was.
  ComprobarEtapaYFactor(ruta, etapa, 1.0);
  for (double f : factores)
    ComprobarEtapaYFactor(ruta, etapa, f);
  salida.resize(factores.size());
  if (factores.empty())
    return;
  std::size_t referencia = 0;
  // The strict comparison keeps the first of two equal distances: for 0.5 and 2, both 0.69 from 1
  // in logarithm, index 0 wins.
  for (std::size_t k = 1; k < factores.size(); ++k)
    if (std::fabs(std::log(factores[k])) < std::fabs(std::log(factores[referencia])))
      referencia = k;
  OpcionesEstacionario op;
  op.EtapaEnzima = etapa;
  op.ConcInicio = inicio;
  Punto(ruta, factores[referencia], op, salida[referencia]);
  // Saved because the upward walk overwrites op.ConcInicio; the downward walk must leave from the
  // reference, not from the far end.
  const std::optional<std::array<double, MaxMetabolitos>> desdeReferencia = op.ConcInicio;
  for (std::size_t k = referencia + 1; k < factores.size(); ++k)
    Punto(ruta, factores[k], op, salida[k]);
  op.ConcInicio = desdeReferencia;
  // Tests before decrementing, so an unsigned index reaches 0 and stops: a reference of 2 visits
  // 1, then 0.
  for (std::size_t k = referencia; k-- > 0;)
    Punto(ruta, factores[k], op, salida[k]);
}

} // namespace velunor
