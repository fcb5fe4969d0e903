/*
 * Computes how the steady-state flux and concentrations respond to the model's parameters.
 * CalcularRespuesta applies the solution to a copy of the model, takes the elasticities of the
 * step rates to each parameter there by central differences, then sums control coefficient times
 * elasticity over the steps. One ModeloBarrido serves all parameters in turn, so each call must
 * leave it restored. Elasticities are filled in even when a later stage stops with a reason in
 * Motivo.
 */
#include "analysis/Respuesta.h"

#include "analysis/Ensenanza.h"
#include "common/ErrorNumerico.h"
#include "common/Idioma.h"

#include <limits>

namespace velunor {

namespace {

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

using Ext = long double;
using Velocidades = std::array<double, MaxEtapas>;

// Marks an elasticity that cannot be computed; as a NaN it carries through the sums to the
// response.
constexpr double Indefinido = std::numeric_limits<double>::quiet_NaN();

// Net rates of every step; false when one faulted.
bool Netas(const Ruta& ruta, Evaluacion& ev, Velocidades& v) {
  // Cleared before, so that an older fault is not blamed on these rates, and again after, so that
  // theirs does not reach the next check.
  LimpiarBanderasFallo();
  for (int i = 0; i < ruta.NumEtapas; ++i) {
    EvaluarEtapa(ruta, ev, i);
    v[U(i)] = ev.Flujo[U(i)];
  }
  Materializar(v);
  const bool bien = BanderasFallo() == 0;
  LimpiarBanderasFallo();
  return bien;
}

} // namespace

std::array<double, MaxEtapas> ElasticidadesParametro(ModeloBarrido& m, const ParametroBarrido& p) {
  // A reference into m, so Netas sees the value set by each Fijar.
  const Ruta& ruta = m.Modelo();
  const int n = ruta.NumEtapas;
  Velocidades e{};
  Evaluacion ev;
  AsignarCalculos(ruta, ev);
  const double p0 = ValorEnModelo(m.Original(), p);
  Velocidades v0{}, mas{}, menos{};
  m.Restablecer();
  const bool bien0 = Netas(ruta, ev, v0);
  if (p0 == 0.0) {
    // p·∂v/∂p vanishes with p wherever the rate is differentiable.
    for (int i = 0; i < n; ++i)
      e[U(i)] = bien0 ? 0.0 : Indefinido;
    return e;
  }
  // Both ends are rounded to double, so the quotient divides by their actual distance and not by
  // the nominal step.
  const double arriba = static_cast<double>(p0 + PasoParametro * Ext(p0));
  const double abajo = static_cast<double>(p0 - PasoParametro * Ext(p0));
  m.Fijar(p, arriba);
  const bool bienMas = Netas(ruta, ev, mas);
  m.Fijar(p, abajo);
  const bool bienMenos = Netas(ruta, ev, menos);
  m.Restablecer();
  for (int i = 0; i < n; ++i) {
    const auto k = U(i);
    // A fault in one step's rate at any of the three points leaves p undefined for every step.
    if (!bien0 || !bienMas || !bienMenos) {
      e[k] = Indefinido;
    } else if (mas[k] == menos[k]) {
      // Tested before the zero rate, so a step that p does not move gets 0 even when its rate is
      // 0.
      e[k] = 0.0;
    } else if (v0[k] == 0.0) {
      e[k] = Indefinido;
    } else {
      LimpiarBanderasFallo();
      // Scaled slope: for v = 3p at p0 = 2 the slope is 3, and 3 · 2 / 6 gives 1.
      Ext q = (Ext(mas[k]) - menos[k]) / (Ext(arriba) - abajo) * p0 / v0[k];
      Materializar(q);
      e[k] = BanderasFallo() == 0 && std::isfinite(q) ? static_cast<double>(q) : Indefinido;
      LimpiarBanderasFallo();
    }
  }
  return e;
}

ResultadoRespuesta CalcularRespuesta(const Ruta& ruta, const SolucionEstacionaria& s) {
  ResultadoRespuesta r;
  const int n = ruta.NumEtapas;
  r.NumEtapas = n;
  Ruta enEstacionario = ruta;
  AplicarSolucion(s, enEstacionario);
  ModeloBarrido m(enEstacionario);
  r.Parametros = ParametrosDeRuta(ruta);
  r.Elasticidades.reserve(r.Parametros.size());
  for (const ParametroBarrido& p : r.Parametros)
    r.Elasticidades.push_back(ElasticidadesParametro(m, p));

  if (!s.Encontrado) {
    r.Motivo = Traducir("Respuesta", "Sin estado estacionario no hay coeficientes de respuesta.");
    return r;
  }
  // With n = 3, metabolites 0 and 3 must be fixed and 1 and 2 free.
  bool comoElAnalisis = ruta.Cinetica[0].ConcCte && ruta.Cinetica[U(n)].ConcCte;
  for (int k = 1; k < n; ++k)
    comoElAnalisis = comoElAnalisis && !ruta.Cinetica[U(k)].ConcCte;
  if (!comoElAnalisis) {
    r.Motivo = ConArgumentos(Traducir("Respuesta", "Los coeficientes de control tratan %1 y %2 "
                                                   "como fijos y los intermedios como libres; con "
                                                   "otros metabolitos fijos no describen la "
                                                   "respuesta de la ruta."),
                             {NombreMetabolito(0), NombreMetabolito(n)});
    return r;
  }
  ResultadoControl c;
  try {
    c = ControlEnEstacionario(ruta, s);
  } catch (const ErrorNumerico& e) {
    r.Motivo = e.MensajeUsuario();
    return r;
  }
  if (c.Singular) {
    r.Motivo = Traducir("Respuesta", "La matriz de elasticidades no tiene inversa.");
    return r;
  }
  // Σᵢ C_i · ε_ip over the steps p moves: a NaN elasticity makes the sum NaN.
  auto respuesta = [&](const std::vector<double>& control, std::size_t p) {
    Ext suma = 0.0L;
    for (int i = 0; i < n; ++i) {
      // A zero is skipped, so a non-finite control coefficient of an unaffected step cannot spoil
      // the sum.
      const double e = r.Elasticidades[p][U(i)];
      if (e != 0.0)
        suma += Ext(control[U(i)]) * e;
    }
    return static_cast<double>(suma);
  };
  const std::size_t np = r.Parametros.size();
  if (c.CoefControlFlujo) {
    std::vector<double> f(np);
    for (std::size_t p = 0; p < np; ++p)
      f[p] = respuesta(*c.CoefControlFlujo, p);
    r.Flujo = std::move(f);
  } else {
    r.Motivo = Traducir("Respuesta", "Los coeficientes de control del flujo no están definidos.");
  }
  // Independent of the flux: Conc can be filled while Motivo explains a missing Flujo.
  if (c.CoefControlConc) {
    std::vector<std::vector<double>> filas;
    for (const std::vector<double>& fila : *c.CoefControlConc) {
      std::vector<double> f(np);
      for (std::size_t p = 0; p < np; ++p)
        f[p] = respuesta(fila, p);
      filas.push_back(std::move(f));
    }
    r.Conc = std::move(filas);
  }
  LimpiarBanderasFallo();
  return r;
}

} // namespace velunor
