/*
 * Splits a pathway at one intermediate X_k into a supply block (steps 0 to k-1) and a demand block
 * (steps k onwards), and gives the flux of both as functions of X_k held at the points of a grid.
 * CalcularOfertaDemanda checks the request and then finds the crossing, the steady state with X_k
 * free, because its concentrations centre the default grid and start the curves. Curvas fills the
 * points, and AnalisisEnCruce derives block elasticities and block control coefficients at the
 * crossing, the latter both by formula and by summing step coefficients. A refused request is
 * thrown as std::invalid_argument, while a missing steady state or an undefined coefficient is
 * told as a text in the result.
 */
#include "analysis/OfertaDemanda.h"

#include "analysis/ControlMetabolico.h"
#include "analysis/Ensenanza.h"
#include "analysis/Matriz.h"
#include "analysis/SinEstacionario.h"
#include "common/ErrorNumerico.h"
#include "common/Formatos.h"
#include "common/Idioma.h"

#include <stdexcept>

namespace velunor {

namespace {

using Ext = long double;
using Conc = std::array<double, MaxMetabolitos>;

// The cast does not check the sign: -1 would wrap to a huge index, so the callers test the range
// before they index.
std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

[[noreturn]] void Rechazar(const std::string& porque) {
  throw std::invalid_argument(porque);
}

// Why the block elasticities are not given when their arithmetic faulted (banderas, the flags
// it raised) or gave a number that is not finite (banderas 0).
std::string CalculoNoFinito(int banderas) {
  // This case is told apart first because there is no flag to classify: the arithmetic raised
  // nothing and the number still came out infinite or NaN.
  if (banderas == 0)
    return Traducir("OfertaDemanda", "el cálculo produce un número no finito");
  switch (FalloDeBanderas(banderas)) {
  case TipoFallo::DivisionPorCero:
    return Traducir("OfertaDemanda", "el cálculo produce una división por cero");
  case TipoFallo::Desbordamiento:
    return Traducir("OfertaDemanda", "el cálculo produce un número demasiado grande");
  case TipoFallo::OperacionInvalida:
    break;
  }
  return Traducir("OfertaDemanda", "el cálculo produce una operación no válida");
}

// The refusal of an interval whose end is not above its start, when one of them (or both) is
// the one taken by default: "%1" the metabolite, "%2" the end, "%3" the start.
std::string FinNoMayor(bool desdeDado, bool hastaDado) {
  if (desdeDado && hastaDado)
    return Traducir("OfertaDemanda",
                    "El intervalo de [%1]: el final (%2) debe ser mayor que el principio (%3).");
  if (desdeDado)
    return Traducir("OfertaDemanda", "El intervalo de [%1]: el final (%2, el que se toma si no se "
                                     "da) debe ser mayor que el principio (%3).");
  if (hastaDado)
    return Traducir("OfertaDemanda", "El intervalo de [%1]: el final (%2) debe ser mayor que el "
                                     "principio (%3, el que se toma si no se da).");
  return Traducir("OfertaDemanda", "El intervalo de [%1]: el final (%2, el que se toma si no se "
                                   "da) debe ser mayor que el principio (%3, el que se toma si no "
                                   "se da).");
}

// The metabolite a step reads besides its substrate and product, or -1.
int Efector(const TipoCine& r) {
  // RiaIndex is read only for a law that has an effector. The -1 for the rest is what Separables
  // skips before it indexes.
  return TieneEfector(r.Ecua) ? r.RiaIndex : -1;
}

// No step of one block reads a free metabolite of the other: with X_k held, each block's steady
// state is then its own.
bool Separables(const Ruta& ruta, int k) {
  // Step j turns metabolite j into j+1, so substrates and products of the supply lie in 0..k and
  // those of the demand in k..n: only an effector can link the blocks. With k = 2, step 0
  // inhibited by a free metabolite 3 makes them inseparable.
  for (int j = 0; j < ruta.NumEtapas; ++j) {
    const int e = Efector(ruta.Cinetica[U(j)]);
    // A fixed effector is a constant for both blocks, so it links nothing. The range is tested
    // before the index is used.
    if (e < 0 || e > ruta.NumEtapas || ruta.Cinetica[U(e)].ConcCte)
      continue;
    // An effector equal to k passes both tests, since X_k is held while the curves are drawn.
    if ((j < k && e > k) || (j >= k && e < k))
      return false;
  }
  return true;
}

// The model with X_k held; for one block on its own, the other block's metabolites held too.
enum class Bloque { Ambos, Oferta, Demanda };
// Works on a copy, so the caller's model keeps its marks. With 4 steps and k = 2, Oferta holds
// metabolites 2, 3 and 4 and leaves 0 and 1 as they were; Demanda holds 0, 1 and 2.
Ruta Pinzada(const Ruta& ruta, int k, Bloque b = Bloque::Ambos) {
  Ruta r = ruta;
  r.Cinetica[U(k)].ConcCte = true;
  for (int m = 0; m <= r.NumEtapas; ++m)
    if ((b == Bloque::Oferta && m > k) || (b == Bloque::Demanda && m < k))
      r.Cinetica[U(m)].ConcCte = true;
  return r;
}

// Entries past the final product stay at 0.
Conc ConcModelo(const Ruta& ruta) {
  Conc c{};
  for (int m = 0; m <= ruta.NumEtapas; ++m)
    c[U(m)] = ruta.Cinetica[U(m)].ConcReact;
  return c;
}

// The steady state of the whole pathway, with a step's enzyme at a factor when etapa >= 0.
CruceOfertaDemanda Cruce(const Ruta& ruta, int k, int etapa, double factor,
                         const std::optional<Conc>& inicio) {
  CruceOfertaDemanda c;
  OpcionesEstacionario op;
  op.EtapaEnzima = etapa;
  op.FactorEnzima = factor;
  // When inicio is empty the solver starts from the model's own ConcReact.
  op.ConcInicio = inicio;
  // A proof that no steady state exists spares the search. The solution is then filled in by hand
  // with the step count, the reason and the metabolite, so that TextoMotivo can word it as it does
  // for a failed search.
  if (const auto prueba = DemostrarSinEstacionario(ruta, op)) {
    c.Solucion.NumEtapas = ruta.NumEtapas;
    c.Solucion.Motivo = prueba->Motivo;
    c.Solucion.MetabolitoMotivo = prueba->Metabolito;
    c.Motivo = TextoMotivo(c.Solucion);
    return c;
  }
  // Only a rate that cannot be evaluated becomes a text here. ErrorModelo and
  // std::invalid_argument pass on to the caller.
  try {
    c.Solucion = ResolverEstacionario(ruta, op);
  } catch (const ErrorNumerico& e) {
    c.Motivo = ConArgumentos(Traducir("OfertaDemanda", "Las velocidades no se pueden calcular: %1"),
                             {e.MensajeUsuario()});
    return c;
  }
  if (!c.Solucion.Encontrado) {
    c.Motivo = TextoMotivo(c.Solucion);
    return c;
  }
  c.Encontrado = true;
  // X_k is free here, so at the steady state the step that makes it and the step that consumes it
  // carry the same flux, within the solver's tolerance; step k-1 stands for both.
  c.X = c.Solucion.Conc[U(k)];
  c.Flujo = c.Solucion.Flujo[U(k - 1)];
  return c;
}

// The curves of one request over one grid: the clamped pathway, and the blocks on their own
// when that one has gaps and they can be solved apart.
class Curvas {
public:
  // Holds a reference to ruta, which must outlive the object. The whole clamped model is built at
  // once, the two block models only when a gap first calls for them.
  Curvas(const Ruta& ruta, int k)
      : ruta_(ruta), k_(k), separables_(Separables(ruta, k)), entera_(Pinzada(ruta, k)) {}

  // Solves the whole clamped pathway along the grid first, which gives both fluxes in one pass.
  // Where that finds no steady state, one block may still have its own: the demand can settle at a
  // high X_k at which a metabolite of the supply keeps growing. Separable blocks are therefore
  // solved again on their own, and only the gaps are filled from them.
  void Recorrer(int etapa, double factor, const std::vector<double>& valores, std::size_t ref,
                const Conc& inicio, std::vector<PuntoOfertaDemanda>& salida) {
    const ParametroBarrido pk{TipoParametroBarrido::Metabolito, k_, nullptr};
    Preparar(entera_, etapa, factor);
    puntos_.resize(valores.size());
    RecorrerFila(entera_, pk, valores, ref, inicio, nullptr, puntos_.data(), false);
    salida.assign(valores.size(), {});
    bool huecos = false;
    for (std::size_t i = 0; i < valores.size(); ++i) {
      PuntoOfertaDemanda& s = salida[i];
      const PuntoBarrido& p = puntos_[i];
      s.X = valores[i];
      if (p.Encontrado) {
        // With X_k held nothing forces its production and consumption to agree, so steps k-1 and k
        // are read separately; their difference is what the curves show.
        s.OfertaEncontrada = s.DemandaEncontrada = true;
        s.FlujoOferta = p.FlujoEtapa[U(k_ - 1)];
        s.FlujoDemanda = p.FlujoEtapa[U(k_)];
      } else {
        // Both blocks get the reason of the whole pathway for now. It stands if the blocks cannot
        // be separated, and is replaced block by block below if they can.
        s.MotivoOferta = s.MotivoDemanda = TextoMotivo(p);
        huecos = true;
      }
    }
    // When an effector links the blocks, a block solved alone would have the other's metabolites
    // held at values that are not their steady state, so its flux would be wrong.
    if (!huecos || !separables_)
      return;
    for (const Bloque b : {Bloque::Oferta, Bloque::Demanda}) {
      auto& m = b == Bloque::Oferta ? oferta_ : demanda_;
      // Built once and kept, so later families with gaps reuse it.
      if (!m)
        m.emplace(Pinzada(ruta_, k_, b));
      Preparar(*m, etapa, factor);
      bloque_.resize(valores.size());
      RecorrerFila(*m, pk, valores, ref, inicio, nullptr, bloque_.data(), false);
      for (std::size_t i = 0; i < valores.size(); ++i) {
        // A point the whole pathway solved keeps its fluxes, even though the block was run over
        // the full grid.
        if (puntos_[i].Encontrado)
          continue;
        const PuntoBarrido& p = bloque_[i];
        PuntoOfertaDemanda& s = salida[i];
        const bool oferta = b == Bloque::Oferta;
        (oferta ? s.OfertaEncontrada : s.DemandaEncontrada) = p.Encontrado;
        (oferta ? s.FlujoOferta : s.FlujoDemanda) =
            p.Encontrado ? p.FlujoEtapa[U(oferta ? k_ - 1 : k_)] : 0.0;
        (oferta ? s.MotivoOferta : s.MotivoDemanda) = TextoMotivo(p);
      }
    }
  }

private:
  // The same model serves the base curve and then one family after another, so it is reset before
  // this request's factor is set. An etapa of -1 means no factor.
  static void Preparar(ModeloBarrido& m, int etapa, double factor) {
    m.Restablecer();
    if (etapa >= 0)
      m.Fijar({TipoParametroBarrido::Enzima, etapa, nullptr}, factor);
  }

  const Ruta& ruta_;
  int k_;
  bool separables_;
  ModeloBarrido entera_;
  std::optional<ModeloBarrido> oferta_, demanda_;
  std::vector<PuntoBarrido> puntos_, bloque_;
};

// ε_s and ε_d from the step elasticities at the crossing: with X_k held, the balances of the
// other free metabolites m, v_{m-1} − v_m = 0, differentiated by ln x_k give
//   Σ_n (v_{m-1}·ε^{m-1}_n − v_m·ε^m_n)·u_n = −(v_{m-1}·ε^{m-1}_k − v_m·ε^m_k),
// u_n = d ln x_n / d ln x_k (a step past an end contributes nothing); then a block's elasticity
// is ε^j_k + Σ_n ε^j_n·u_n for its step j next to X_k.
void ElasticidadesBloque(const Ruta& ruta, int k, const ResultadoControl& c,
                         ResultadoOfertaDemanda& r) {
  const SolucionEstacionaria& s = r.Cruce.Solucion;
  const int n = ruta.NumEtapas;
  // The balances below are in relative changes, weighted by the fluxes, and a relative change of a
  // zero flux is undefined.
  if (s.Flujo[U(k - 1)] == 0.0 || s.Flujo[U(k)] == 0.0) {
    r.MotivoSinElasticidades =
        Traducir("OfertaDemanda", "el flujo en el estado estacionario es 0, y una elasticidad de "
                                  "bloque es una razón de cambios relativos del flujo");
    return;
  }
  // Row and column fi of the system stand for metabolite libres[fi]. Fixed metabolites do not
  // respond to X_k, so their u is 0 and they are left out.
  std::vector<int> libres;
  for (int m = 0; m <= n; ++m)
    if (m != k && !ruta.Cinetica[U(m)].ConcCte)
      libres.push_back(m);
  // Keeps the first undefined elasticity met. The lambda returns 0 in its place so the loops can
  // run on, which means falta must be tested before a result built from it is used.
  std::string falta;
  auto e = [&](int j, int m) -> Ext {
    // Step -1 and step n do not exist; returning 0 lets a free first or last metabolite use the
    // same balance as the others.
    if (j < 0 || j >= n)
      return 0.0L;
    const Elasticidad& x = c.Elasticidades[U(j)][U(m)];
    if (!x) {
      // As PorQueSinElasticidad tells it: a metabolite at 0, else a step's net rate of 0.
      if (falta.empty())
        falta = ConArgumentos(
            m >= 0 && m <= MaxEtapas && c.ConcentracionCero[U(m)]
                ? Traducir("OfertaDemanda", "la elasticidad de la etapa %1 a %2 está no definida: "
                                            "concentración 0")
                : Traducir("OfertaDemanda", "la elasticidad de la etapa %1 a %2 está no definida: "
                                            "velocidad neta 0"),
            {EtapaEnTexto(j), NombreMetabolito(m)});
      return 0.0L;
    }
    return *x;
  };
  auto v = [&](int j) -> Ext { return j < 0 || j >= n ? 0.0L : Ext(s.Flujo[U(j)]); };
  const int f = static_cast<int>(libres.size());
  std::vector<Ext> u(U(f), 0.0L);
  // Clears flags left by earlier work, so that those read after the block elasticities come from
  // this arithmetic alone.
  LimpiarBanderasFallo();
  if (f > 0) {
    Matriz a(f);
    std::vector<Ext> b(U(f));
    for (int fi = 0; fi < f; ++fi) {
      const int m = libres[U(fi)];
      for (int ci = 0; ci < f; ++ci) {
        const int q = libres[U(ci)];
        // Worked case with 3 steps, k = 1, only metabolite 2 free besides it and both fluxes 1: if
        // step 1 has elasticity 1 to its substrate and -0.5 to its product, and step 2 has 0.8 to
        // its substrate, then a = -0.5 - 0.8 = -1.3, b = -1 and u = 0.769. The demand elasticity
        // is 1 - 0.5 · 0.769 = 0.615, lower than the step's own 1 because its product rises too.
        a(fi + 1, ci + 1) = static_cast<double>(v(m - 1) * e(m - 1, q) - v(m) * e(m, q));
      }
      b[U(fi)] = -(v(m - 1) * e(m - 1, k) - v(m) * e(m, k));
    }
    // Tested before the inversion: a matrix with zeros in place of undefined elasticities could
    // look singular and give the wrong reason.
    if (!falta.empty()) {
      r.MotivoSinElasticidades = falta;
      return;
    }
    // On failure the matrix does not hold an inverse, so nothing below may read it. The flags are
    // cleared so that they do not reach later calculations.
    if (!a.Invertir()) {
      LimpiarBanderasFallo();
      r.MotivoSinElasticidades =
          Traducir("OfertaDemanda", "el sistema de los metabolitos libres no tiene solución única "
                                    "(su matriz no tiene inversa)");
      return;
    }
    for (int fi = 0; fi < f; ++fi) {
      // The matrix now holds its inverse, and u is that inverse times b, summed in long double.
      Ext suma = 0.0L;
      for (int ci = 0; ci < f; ++ci)
        suma += Ext(a(fi + 1, ci + 1)) * b[U(ci)];
      u[U(fi)] = suma;
    }
  }
  // The direct response of step j to X_k plus the responses that pass through the other free
  // metabolites. For k - 1 this gives the supply, for k the demand.
  auto bloque = [&](int j) {
    Ext x = e(j, k);
    for (int fi = 0; fi < f; ++fi)
      x += e(j, libres[U(fi)]) * u[U(fi)];
    return x;
  };
  Ext es = bloque(k - 1), ed = bloque(k);
  // Both values have to be computed before the flags are read, or a fault in them could be missed.
  Materializar(es);
  Materializar(ed);
  const int fallo = BanderasFallo();
  LimpiarBanderasFallo();
  // Tested again because the block sums read elasticities the system may not have used; with no
  // other free metabolite the system is not built at all.
  if (!falta.empty()) {
    r.MotivoSinElasticidades = falta;
    return;
  }
  // The test is on the value as a double, since a finite long double may overflow when it is
  // stored in the result.
  if (fallo != 0 || !std::isfinite(static_cast<double>(es)) ||
      !std::isfinite(static_cast<double>(ed))) {
    r.MotivoSinElasticidades = CalculoNoFinito(fallo);
    return;
  }
  // Rounding left where a block does not respond at all is cleared, as the step elasticities
  // are.
  for (Ext* x : {&es, &ed})
    if (std::fabs(*x) < UmbralElasticidad)
      *x = 0.0L;
  r.ElasticidadOferta = static_cast<double>(es);
  r.ElasticidadDemanda = static_cast<double>(ed);
  // With es = -1 and ed = 0.5, d = 1.5: the flux coefficients are 0.333 for supply and 0.667 for
  // demand, which add up to 1, and the concentration coefficients are 0.667 and -0.667, which add
  // up to 0.
  const Ext d = ed - es;
  // Also reached when both elasticities were cleared to 0 just above. The elasticities stay in the
  // result; only the formula is left out.
  if (d == 0.0L) {
    r.MotivoSinFormula =
        Traducir("OfertaDemanda", "las dos elasticidades son iguales: las curvas no se cortan con "
                                  "pendientes distintas y los coeficientes de bloque no están "
                                  "definidos");
    return;
  }
  CoeficientesBloque cb;
  cb.FlujoOferta = static_cast<double>(ed / d);
  cb.FlujoDemanda = static_cast<double>(-es / d);
  cb.ConcOferta = static_cast<double>(1.0L / d);
  cb.ConcDemanda = static_cast<double>(-1.0L / d);
  LimpiarBanderasFallo();
  r.PorFormula = cb;
}

// The block coefficients by a second path, independent of ElasticidadesBloque: a block's
// coefficient is the sum of those of its steps. With k = 2 and flux coefficients 0.5, 0.2 and 0.3,
// supply gets 0.7 and demand 0.3.
void DesdeRuta(int k, const ResultadoControl& c, ResultadoOfertaDemanda& r) {
  if (!c.CoefControlFlujo || !c.CoefControlConc) {
    r.MotivoSinRuta = MotivoSinCoeficientes(c);
    // The general reason can come back empty although the coefficients are absent; the result
    // still has to say why.
    if (r.MotivoSinRuta.empty())
      r.MotivoSinRuta = Traducir("OfertaDemanda", "los coeficientes de control de flujo de la ruta "
                                                  "no están definidos (su suma se aleja de 1)");
    return;
  }
  const std::vector<double>& cj = *c.CoefControlFlujo;
  // Rows of the concentration coefficients start at metabolite 1, so X_k is in row k - 1.
  const std::vector<double>& cx = (*c.CoefControlConc)[U(k - 1)];
  Ext js = 0.0L, jd = 0.0L, xs = 0.0L, xd = 0.0L;
  for (int j = 0; j < c.NumEtapas; ++j) {
    (j < k ? js : jd) += cj[U(j)];
    (j < k ? xs : xd) += cx[U(j)];
  }
  r.DesdeRuta = CoeficientesBloque{static_cast<double>(js), static_cast<double>(jd),
                                   static_cast<double>(xs), static_cast<double>(xd)};
}

void AnalisisEnCruce(const Ruta& ruta, int k, ResultadoOfertaDemanda& r) {
  ResultadoControl c;
  try {
    // A numeric fault here costs the elasticities and coefficients, not the whole result: the
    // crossing and the curves remain, and the disequilibrium ratios are still computed below.
    c = ControlEnEstacionario(ruta, r.Cruce.Solucion);
  } catch (const ErrorNumerico& e) {
    r.MotivoSinElasticidades = r.MotivoSinRuta = e.MensajeUsuario();
    LimpiarBanderasFallo();
  }
  // After a fault c is still empty and must not be read. Otherwise both calculations run, and
  // DesdeRuta does so even if ElasticidadesBloque gave up.
  if (r.MotivoSinElasticidades.empty()) {
    ElasticidadesBloque(ruta, k, c, r);
    DesdeRuta(k, c, r);
  }
  // A formula that failed because the elasticities are equal already has its own reason, which is
  // kept.
  if (!r.ElasticidadOferta && r.MotivoSinFormula.empty())
    r.MotivoSinFormula =
        ConArgumentos(Traducir("OfertaDemanda", "sin las elasticidades de bloque (%1)"),
                      {r.MotivoSinElasticidades});

  // The ratios are taken at the crossing, not at the model's current concentrations, so the
  // solution goes into a copy.
  Ruta copia = ruta;
  AplicarSolucion(r.Cruce.Solucion, copia);
  r.Desequilibrio.resize(U(ruta.NumEtapas));
  for (int j = 0; j < ruta.NumEtapas; ++j) {
    DesequilibrioEtapa& d = r.Desequilibrio[U(j)];
    // An irreversible step keeps its entry, so that index j is still the step, but gets no Q or
    // Rho.
    d.Reversible = EsReversible(ruta.Cinetica[U(j)].Ecua);
    if (!d.Reversible)
      continue;
    const RazonesPaso q = RazonesEtapa(copia, j);
    d.Q = q.Q;
    d.Rho = q.Rho;
  }
}

} // namespace

// The tests go from the model to the metabolite, the interval and the families, and later ones
// rely on earlier ones: k is known to be in range before Cinetica is indexed with it.
void ComprobarPeticionOfertaDemanda(const Ruta& ruta, const PeticionOfertaDemanda& p) {
  const ModeloBarrido evaluable(ruta); // ErrorModelo for a model that cannot be evaluated
  const int n = ruta.NumEtapas;
  const int k = p.Metabolito;
  // One step has only a substrate and a product, so the range B to the letter before the last
  // would be empty.
  if (n == 1)
    Rechazar(Traducir("OfertaDemanda", "La ruta tiene una sola etapa: no tiene ningún intermedio "
                                       "en el que separar la oferta de la demanda."));
  // The intermediates run from B to the letter before the final product.
  const std::string ultimo = NombreMetabolito(n - 1);
  if (k < 0 || k > n)
    Rechazar(ConArgumentos(Traducir("OfertaDemanda", "La ruta no tiene ese metabolito (tiene de A "
                                                     "a %1); los intermedios van de B a %2."),
                           {NombreMetabolito(n), ultimo}));
  if (k == 0)
    Rechazar(ConArgumentos(Traducir("OfertaDemanda",
                                    "A es el sustrato inicial de la ruta, no un intermedio: no "
                                    "tiene una etapa que lo produzca; los intermedios van de B a "
                                    "%1."),
                           {ultimo}));
  if (k == n)
    Rechazar(ConArgumentos(Traducir("OfertaDemanda",
                                    "%1 es el producto final de la ruta, no un intermedio: no "
                                    "tiene una etapa que lo consuma; los intermedios van de B a "
                                    "%2."),
                           {NombreMetabolito(n), ultimo}));
  const std::string x = NombreMetabolito(k);
  if (ruta.Cinetica[U(k)].ConcCte)
    Rechazar(ConArgumentos(Traducir("OfertaDemanda",
                                    "%1 es un metabolito fijo en el modelo: su concentración no "
                                    "la da el estado estacionario y no hay cruce que buscar. "
                                    "Quita la marca de fijo para verlo."),
                           {x}));
  // "%1" below is the metabolite whose interval is refused.
  auto rechazarIntervalo = [&x](const std::string& frase) { Rechazar(ConArgumentos(frase, {x})); };
  // Only the ends the caller gave are tested here. CalcularOfertaDemanda works out the missing
  // ones and compares the completed pair.
  for (const std::optional<double>& e : {p.Desde, p.Hasta}) {
    if (!e)
      continue;
    if (!std::isfinite(*e))
      rechazarIntervalo(Traducir("OfertaDemanda",
                                 "El intervalo de [%1]: los extremos deben ser números finitos."));
    // Comes before the test for negatives, so -1 on a logarithmic scale is told that ends must be
    // positive, and 0 is refused on that scale only.
    if (p.Escala == EscalaBarrido::Logaritmica && *e <= 0.0)
      rechazarIntervalo(Traducir("OfertaDemanda",
                                 "El intervalo de [%1]: en escala logarítmica los extremos deben "
                                 "ser positivos (la lineal admite el 0)."));
    if (*e < 0.0)
      rechazarIntervalo(Traducir(
          "OfertaDemanda", "El intervalo de [%1]: las concentraciones no pueden ser negativas."));
  }
  // Equal ends are refused as well.
  if (p.Desde && p.Hasta && !(*p.Desde < *p.Hasta))
    rechazarIntervalo(Traducir("OfertaDemanda",
                               "El intervalo de [%1]: el final debe ser mayor que el principio."));
  if (p.Puntos < 2 || p.Puntos > MaxPuntosBarrido)
    Rechazar(ConArgumentos(Traducir("OfertaDemanda", "El intervalo de [%1]: el número de puntos "
                                                     "debe estar entre 2 y %2."),
                           {x, std::to_string(MaxPuntosBarrido)}));
  // -1 asks for no families, and the factors are then not looked at.
  if (p.EtapaFamilias == -1)
    return;
  if (p.EtapaFamilias < 0 || p.EtapaFamilias >= n)
    Rechazar(
        ConArgumentos(Traducir("OfertaDemanda", "Las familias varían la enzima de una etapa "
                                                "que no existe (%1): la ruta tiene %2 etapas."),
                      {std::to_string(p.EtapaFamilias + 1), std::to_string(n)}));
  if (p.Factores.empty() || p.Factores.size() > U(MaxFamiliasOfertaDemanda))
    Rechazar(ConArgumentos(
        Traducir("OfertaDemanda", "Las familias necesitan entre 1 y %1 factores de la enzima."),
        {std::to_string(MaxFamiliasOfertaDemanda)}));
  for (const double f : p.Factores)
    if (!std::isfinite(f) || !(f > 0.0))
      Rechazar(ConArgumentos(Traducir("OfertaDemanda", "El factor %1 de la enzima de la etapa %2 "
                                                       "debe ser un número positivo."),
                             {FormatoGeneral(f, 15), std::to_string(p.EtapaFamilias + 1)}));
}

ResultadoOfertaDemanda CalcularOfertaDemanda(const Ruta& ruta, const PeticionOfertaDemanda& p) {
  ComprobarPeticionOfertaDemanda(ruta, p);
  const int k = p.Metabolito;
  ResultadoOfertaDemanda r;
  r.Peticion = p;
  r.NumEtapas = ruta.NumEtapas;
  r.Cruce = Cruce(ruta, k, -1, 1.0, std::nullopt);
  // The centre is the crossing if there is a positive one, else the model's own concentration of
  // X_k, else 1. It must be above 0 because the default ends are the centre divided and multiplied
  // by the same amplitude, and it may be placed on a logarithmic scale.
  const double propia = ruta.Cinetica[U(k)].ConcReact;
  const double centro = r.Cruce.Encontrado && r.Cruce.X > 0.0 ? r.Cruce.X
                        : propia > 0.0                        ? propia
                                                              : 1.0;
  const Ruta pinzada = Pinzada(ruta, k);
  const PeticionBarrido rejilla{{TipoParametroBarrido::Metabolito, k, nullptr},
                                p.Desde.value_or(centro / AmplitudOfertaDemanda),
                                p.Hasta.value_or(centro * AmplitudOfertaDemanda),
                                p.Puntos,
                                p.Escala};
  // Two given ends were compared already, but a single one can lie beyond the default of the
  // other: with a centre of 1, a start above AmplitudOfertaDemanda leaves no interval.
  if (!(rejilla.Desde < rejilla.Hasta)) // a given end beyond the other, default one
    Rechazar(ConArgumentos(
        FinNoMayor(p.Desde.has_value(), p.Hasta.has_value()),
        {NombreMetabolito(k), FormatoGeneral(rejilla.Hasta, 6), FormatoGeneral(rejilla.Desde, 6)}));
  // Checked against the model with X_k held, because that is the model the grid is run on.
  ComprobarPeticion(pinzada, rejilla);
  r.Desde = rejilla.Desde;
  r.Hasta = rejilla.Hasta;
  const std::vector<double> valores = RejillaBarrido(rejilla);
  // The grid point nearest the centre, where the starting concentrations fit best.
  const std::size_t ref = IndiceMasCercano(valores, centro, p.Escala);
  r.Referencia = static_cast<int>(ref);
  const Conc inicio = r.Cruce.Encontrado ? r.Cruce.Solucion.Conc : ConcModelo(ruta);

  // One object for the base curve and the families, so the clamped models are built once.
  Curvas curvas(ruta, k);
  curvas.Recorrer(-1, 1.0, valores, ref, inicio, r.Puntos);
  if (r.Cruce.Encontrado)
    AnalisisEnCruce(ruta, k, r);
  else
    r.MotivoSinElasticidades = r.MotivoSinFormula = r.MotivoSinRuta = ConArgumentos(
        Traducir("OfertaDemanda", "no hay estado estacionario: %1"), {r.Cruce.Motivo});

  if (p.EtapaFamilias < 0)
    return r;
  // Families share the base grid, so their curves can be compared point by point, but look for
  // their own crossing, starting from the base one when it exists.
  for (const double factor : p.Factores) {
    // The reference is used only within this turn, since the next emplace_back may move the
    // elements.
    FamiliaOfertaDemanda& f = r.Familias.emplace_back();
    f.Etapa = p.EtapaFamilias;
    f.Factor = factor;
    f.Cruce = Cruce(ruta, k, f.Etapa, factor,
                    r.Cruce.Encontrado ? std::optional<Conc>(inicio) : std::nullopt);
    // A family without a positive crossing of its own starts from the reference point and
    // concentrations of the base curve.
    const bool propio = f.Cruce.Encontrado && f.Cruce.X > 0.0;
    const std::size_t rf = propio ? IndiceMasCercano(valores, f.Cruce.X, p.Escala) : ref;
    curvas.Recorrer(f.Etapa, factor, valores, rf, propio ? f.Cruce.Solucion.Conc : inicio,
                    f.Puntos);
  }
  return r;
}

// Estimates the crossing from the drawn points alone: it takes the first change of sign of
// ln(supply/demand) and interpolates linearly in ln X. If X goes from 1 to 4 while supply falls
// from 4 to 1 and demand rises from 1 to 4, the differences are ln 4 and -ln 4, the fraction is
// 0.5 and the result is 2.
std::optional<double> CruceEnRejilla(const std::vector<PuntoOfertaDemanda>& puntos) {
  auto diferencia = [](const PuntoOfertaDemanda& q) -> std::optional<double> {
    // The logarithms need positive values, so a gap, a zero or reversed flux, or X = 0 rules the
    // point out, and with it the intervals on both its sides.
    if (!q.OfertaEncontrada || !q.DemandaEncontrada || !(q.FlujoOferta > 0.0) ||
        !(q.FlujoDemanda > 0.0) || !(q.X > 0.0))
      return std::nullopt;
    return std::log(q.FlujoOferta) - std::log(q.FlujoDemanda);
  };
  for (std::size_t i = 0; i + 1 < puntos.size(); ++i) {
    const auto a = diferencia(puntos[i]);
    const auto b = diferencia(puntos[i + 1]);
    if (!a || !b)
      continue;
    if (*a == 0.0)
      return puntos[i].X;
    // A zero at the right end is let through: the fraction is then 1 and the result is that point.
    // Without this a crossing exactly on the last point would be lost, as that point is not the
    // left end of an interval.
    if ((*a < 0.0) == (*b < 0.0) && *b != 0.0)
      continue;
    const double la = std::log(puntos[i].X), lb = std::log(puntos[i + 1].X);
    // The signs differ or b is 0, and a is not 0, so the divisor cannot be 0 and the fraction lies
    // between 0 and 1.
    return std::exp(la + (lb - la) * (*a / (*a - *b)));
  }
  return std::nullopt;
}

} // namespace velunor
