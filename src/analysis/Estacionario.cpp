#include "analysis/Estacionario.h"

#include "common/ErrorNumerico.h"
#include "common/Idioma.h"
#include "simulation/MotorSimulacion.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace velunor {

namespace {

using Ext = long double;
using Vector = std::array<Ext, MaxMetabolitos>;

inline std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

constexpr Ext TolRelativa = 1e-12L;  // residual and last step
constexpr Ext LambdaMinima = 1e-10L; // backtracking gives up below this
constexpr Ext Armijo = 1e-4L;
// Cube root of the double epsilon: the step of the central differences that balances their
// truncation error against the rounding of the rates.
const Ext PasoDiferencias = std::cbrt(static_cast<Ext>(DBL_EPSILON));
// An imaginary part below this fraction of the largest eigenvalue is rounding of the
// differentiated Jacobian, not a rotation.
constexpr double UmbralImaginario = 1e-8;

void Escalar(std::string_view ecua, TipoCine& r, double f) {
  // Every law but mass action scales Vmd and Vmi (a name that is no law is refused later).
  AplicarFactorEnzima(BuscarLey(ecua).value_or(Ley::MMR), r, f);
}

// The numbers of a record, none of its texts: copying it allocates nothing.
TipoCine Numeros(const TipoCine& r) {
  TipoCine c;
  c.ConcReact = r.ConcReact;
  c.ConcReactIni = r.ConcReactIni;
  c.ConcCte = r.ConcCte;
  c.Reversible = r.Reversible;
  c.Vmd = r.Vmd;
  c.Kmd = r.Kmd;
  c.Vmi = r.Vmi;
  c.Kmi = r.Kmi;
  c.Keq = r.Keq;
  c.Ki = r.Ki;
  c.Ka = r.Ka;
  c.L = r.L;
  c.nH = r.nH;
  c.RiaIndex = r.RiaIndex;
  return c;
}

// The engine, run forward on a copy of the model for the fallback.
struct Integrador {
  Ruta ruta;
  Evaluacion ev;
  EstadoCorrida estado;
  MotorSimulacion motor{ruta, ev, estado};
  long long hechas = 0;

  Integrador(const Ruta& original, const std::array<double, MaxMetabolitos>& inicio,
             const OpcionesEstacionario& op)
      : ruta(original) {
    for (int i = 0; i <= ruta.NumEtapas; ++i)
      ruta.Cinetica[U(i)].ConcReact = inicio[U(i)];
    if (op.EtapaEnzima >= 0) {
      TipoCine& r = ruta.Cinetica[U(op.EtapaEnzima)];
      Escalar(r.Ecua, r, op.FactorEnzima);
    }
    estado.TiempoFinal = -1;
    motor.Iniciar();
  }

  void Avanzar(long long iteraciones) {
    const long long fin = std::min<long long>(hechas + iteraciones, TiempoInfinito) - 1;
    estado.TiempoFinal = static_cast<int>(fin);
    while (!motor.Terminada())
      motor.Iterar();
    hechas = fin + 1;
  }
};

class Resolutor {
public:
  Resolutor(const Ruta& ruta, const OpcionesEstacionario& op);
  SolucionEstacionaria Resolver();

private:
  enum class Intento { Convergio, Fallo };
  struct Diagnostico {
    MotivoEstacionario motivo = MotivoEstacionario::NoConverge;
    int metabolito = -1;
    Ext derivada = 0.0L; // d[X]/dt of the metabolite named
    bool Confirma(const Diagnostico& antes) const;
  };

  void EvaluarInicio();
  bool Evaluar(Vector& f, Ext& maxFlujo);
  Ext ResiduoReal() const;
  bool Convergido(const Vector& f, Ext maxFlujo) const;
  void Jacobiano(bool paraNewton);
  bool ResolverLineal(Vector& b) const;
  Intento Newton(int& iteraciones);
  void Analizar(SolucionEstacionaria& s);
  Diagnostico Diagnosticar(const std::array<double, MaxMetabolitos>& antes);
  Ext Distancia(const std::array<double, MaxMetabolitos>& punto,
                const SolucionEstacionaria& candidato) const;
  void Rellenar(SolucionEstacionaria& s) const;
  void Cargar(const std::array<double, MaxMetabolitos>& conc);

  const Ruta& ruta_;
  const OpcionesEstacionario& op_;
  int n_ = 0;
  std::array<TipoCine, MaxMetabolitos> c_{};
  Evaluacion ev_;
  std::array<double, MaxEtapas> vde_{}, viz_{}, flujo_{}; // at the current point

  int m_ = 0;                               // unknowns
  std::array<int, MaxMetabolitos> libre_{}; // row -> metabolite
  std::array<int, MaxMetabolitos> fila_{};  // metabolite -> row, -1 when fixed
  bool conserva_ = false;                   // every metabolite free: the total is kept
  Ext total_ = 0.0L;
  Ext escala_ = 1.0L; // concentration scale for the differentiation step at zero

  // Steps whose rate reads metabolite i (as substrate, product or effector).
  std::array<std::array<int, MaxEtapas>, MaxMetabolitos> lectores_{};
  std::array<int, MaxMetabolitos> numLectores_{};

  MatrizPequena J_{};
};

Resolutor::Resolutor(const Ruta& ruta, const OpcionesEstacionario& op) : ruta_(ruta), op_(op) {
  n_ = ruta.NumEtapas;
  if (n_ < 1 || n_ > MaxEtapas)
    throw ErrorModelo(
        ConArgumentos(Traducir("Estacionario", "El número de etapas debe estar entre 1 y %1."),
                      {std::to_string(MaxEtapas)}));
  if (ruta.Cinetica.size() < U(n_ + 1))
    throw ErrorModelo(
        Traducir("Estacionario", "El modelo no tiene los registros de todos sus metabolitos."));
  if (op.EtapaEnzima >= n_ || !(op.FactorEnzima >= 0.0) || !std::isfinite(op.FactorEnzima))
    throw std::invalid_argument("ResolverEstacionario: factor de enzima no válido");
  AsignarCalculos(ruta, ev_);
  ComprobarTablaCalculo(ruta, ev_);

  for (int i = 0; i <= n_; ++i) {
    c_[U(i)] = Numeros(ruta.Cinetica[U(i)]);
    if (op.ConcInicio)
      c_[U(i)].ConcReact = (*op.ConcInicio)[U(i)];
    const double x = c_[U(i)].ConcReact;
    if (!(x >= 0.0) || !std::isfinite(x))
      throw ErrorModelo(
          ConArgumentos(Traducir("Estacionario", "La concentración de %1 es negativa o no es un "
                                                 "número: no hay estado estacionario que buscar."),
                        {NombreMetabolito(i)}));
  }
  if (op.EtapaEnzima >= 0)
    Escalar(ruta.Cinetica[U(op.EtapaEnzima)].Ecua, c_[U(op.EtapaEnzima)], op.FactorEnzima);

  m_ = 0;
  Ext mayor = 0.0L;
  for (int i = 0; i <= n_; ++i) {
    mayor = std::max<Ext>(mayor, c_[U(i)].ConcReact);
    if (c_[U(i)].ConcCte) {
      fila_[U(i)] = -1;
    } else {
      fila_[U(i)] = m_;
      libre_[U(m_++)] = i;
      total_ += c_[U(i)].ConcReact;
    }
  }
  conserva_ = m_ == n_ + 1;
  escala_ = mayor > 0.0L ? 1e-3L * mayor : 1e-3L;

  for (int k = 0; k < n_; ++k) {
    auto anadir = [&](int i) {
      auto& l = lectores_[U(i)];
      int& num = numLectores_[U(i)];
      for (int q = 0; q < num; ++q)
        if (l[U(q)] == k)
          return;
      l[U(num++)] = k;
    };
    anadir(k);
    anadir(k + 1);
    const auto ley = LeyDeRutina(ev_.CalculoEtapa[U(k)]);
    const TipoEfector ef = Datos(*ley).efector;
    if (ef == TipoEfector::Activador || ef == TipoEfector::Inhibidor)
      anadir(c_[U(k)].RiaIndex);
  }
}

void Resolutor::Cargar(const std::array<double, MaxMetabolitos>& conc) {
  for (int r = 0; r < m_; ++r) {
    const int g = libre_[U(r)];
    c_[U(g)].ConcReact = std::max(0.0, conc[U(g)]);
  }
}

// The starting point is the state the user has: a fault there is the model's, named by step.
void Resolutor::EvaluarInicio() {
  LimpiarBanderasFallo();
  for (int k = 0; k < n_; ++k) {
    ev_.EtapaActual = k;
    ev_.CalculoEtapa[U(k)](c_.data(), ev_);
    Materializar(ev_.Flujo);
    ComprobarBanderasFallo(-1, k);
  }
}

// Rates and residual at the current point. False when an evaluation faulted or gave something
// that is not a number; the flags are left for the caller.
bool Resolutor::Evaluar(Vector& f, Ext& maxFlujo) {
  maxFlujo = 0.0L;
  for (int k = 0; k < n_; ++k) {
    ev_.EtapaActual = k;
    ev_.CalculoEtapa[U(k)](c_.data(), ev_);
    vde_[U(k)] = ev_.Vde;
    viz_[U(k)] = ev_.Viz;
    flujo_[U(k)] = ev_.Flujo[U(k)];
    maxFlujo = std::max<Ext>(maxFlujo, std::fabs(Ext(flujo_[U(k)])));
  }
  bool finito = std::isfinite(maxFlujo);
  for (int r = 0; r < m_; ++r) {
    const int g = libre_[U(r)];
    const Ext entra = g > 0 ? Ext(flujo_[U(g - 1)]) : 0.0L;
    const Ext sale = g < n_ ? Ext(flujo_[U(g)]) : 0.0L;
    f[U(r)] = entra - sale;
  }
  if (conserva_) {
    Ext suma = 0.0L;
    for (int r = 0; r < m_; ++r)
      suma += c_[U(libre_[U(r)])].ConcReact;
    f[0] = suma - total_;
  }
  for (int r = 0; r < m_; ++r)
    finito = finito && std::isfinite(f[U(r)]);
  Materializar(f);
  return finito && BanderasFallo() == 0;
}

// Largest |d[X]/dt| of the free metabolites at the last evaluated point.
Ext Resolutor::ResiduoReal() const {
  Ext r = 0.0L;
  for (int q = 0; q < m_; ++q) {
    const int g = libre_[U(q)];
    const Ext entra = g > 0 ? Ext(flujo_[U(g - 1)]) : 0.0L;
    const Ext sale = g < n_ ? Ext(flujo_[U(g)]) : 0.0L;
    r = std::max(r, std::fabs(entra - sale));
  }
  return r;
}

bool Resolutor::Convergido(const Vector& f, Ext maxFlujo) const {
  if (ResiduoReal() > TolRelativa * (1.0L + maxFlujo))
    return false;
  return !conserva_ || std::fabs(f[0]) <= TolRelativa * (1.0L + total_);
}

// The Jacobian over the free metabolites at the current point, into J_. For Newton, a closed
// pathway's first row is its conservation instead.
void Resolutor::Jacobiano(bool paraNewton) {
  for (int r = 0; r < m_; ++r)
    for (int q = 0; q < m_; ++q)
      J_[U(r)][U(q)] = 0.0L;
  std::array<double, MaxEtapas> v1{}, v2{};
  const std::array<double, MaxEtapas> v0 = flujo_;
  LimpiarBanderasFallo();
  for (int q = 0; q < m_; ++q) {
    const int g = libre_[U(q)];
    double& conc = c_[U(g)].ConcReact;
    const double x = conc;
    const Ext h = PasoDiferencias * std::max<Ext>(x, escala_);
    const auto& lect = lectores_[U(g)];
    const int num = numLectores_[U(g)];
    auto evaluar = [&](double valor, std::array<double, MaxEtapas>& v) {
      conc = valor;
      for (int t = 0; t < num; ++t) {
        const int k = lect[U(t)];
        ev_.EtapaActual = k;
        ev_.CalculoEtapa[U(k)](c_.data(), ev_);
        v[U(k)] = ev_.Flujo[U(k)];
      }
    };
    const double mas = static_cast<double>(x + h);
    const double menos = static_cast<double>(x - h);
    std::array<Ext, MaxEtapas> d{};
    if (menos >= 0.0) {
      evaluar(mas, v1);
      evaluar(menos, v2);
      const Ext paso = Ext(mas) - menos;
      for (int t = 0; t < num; ++t) {
        const auto k = U(lect[U(t)]);
        d[k] = (Ext(v1[k]) - v2[k]) / paso;
      }
    } else {
      // Next to zero: the second-order formula on x, x + h1, x + h2.
      const double x2 = static_cast<double>(x + 2.0L * h);
      evaluar(mas, v1);
      evaluar(x2, v2);
      const Ext h1 = Ext(mas) - x, h2 = Ext(x2) - x;
      const Ext a0 = -(h1 + h2) / (h1 * h2), a1 = h2 / (h1 * (h2 - h1)),
                a2 = -h1 / (h2 * (h2 - h1));
      for (int t = 0; t < num; ++t) {
        const auto k = U(lect[U(t)]);
        d[k] = a0 * v0[k] + a1 * v1[k] + a2 * v2[k];
      }
    }
    conc = x;
    for (int t = 0; t < num; ++t) {
      const int k = lect[U(t)];
      if (const int r = fila_[U(k)]; r >= 0)
        J_[U(r)][U(q)] -= d[U(k)];
      if (const int r = fila_[U(k + 1)]; r >= 0)
        J_[U(r)][U(q)] += d[U(k)];
    }
  }
  Materializar(J_);
  ComprobarBanderasFallo();
  if (paraNewton && conserva_)
    for (int q = 0; q < m_; ++q)
      J_[0][U(q)] = 1.0L;
}

// Solves J_ x = b in place by elimination with partial pivoting. False when J_ is singular.
bool Resolutor::ResolverLineal(Vector& b) const {
  MatrizPequena a = J_;
  const int m = m_;
  for (int col = 0; col < m; ++col) {
    int p = col;
    for (int r = col + 1; r < m; ++r)
      if (std::fabs(a[U(r)][U(col)]) > std::fabs(a[U(p)][U(col)]))
        p = r;
    if (a[U(p)][U(col)] == 0.0L)
      return false;
    if (p != col) {
      std::swap(a[U(p)], a[U(col)]);
      std::swap(b[U(p)], b[U(col)]);
    }
    for (int r = col + 1; r < m; ++r) {
      const Ext f = a[U(r)][U(col)] / a[U(col)][U(col)];
      if (f == 0.0L)
        continue;
      for (int q = col; q < m; ++q)
        a[U(r)][U(q)] -= f * a[U(col)][U(q)];
      b[U(r)] -= f * b[U(col)];
    }
  }
  for (int r = m - 1; r >= 0; --r) {
    Ext s = b[U(r)];
    for (int q = r + 1; q < m; ++q)
      s -= a[U(r)][U(q)] * b[U(q)];
    b[U(r)] = s / a[U(r)][U(r)];
  }
  for (int r = 0; r < m; ++r)
    if (!std::isfinite(b[U(r)]))
      return false;
  return true;
}

// Damped Newton from the current point. On failure the point is the last one accepted.
Resolutor::Intento Resolutor::Newton(int& iteraciones) {
  Vector f{}, ft{};
  Ext maxFlujo = 0.0L, maxFt = 0.0L;
  LimpiarBanderasFallo();
  if (!Evaluar(f, maxFlujo))
    ComprobarBanderasFallo(); // a point the time course reached: its fault is the model's
  Ext phi = 0.0L;
  for (int r = 0; r < m_; ++r)
    phi += f[U(r)] * f[U(r)];

  for (int it = 0; it < op_.MaxIteracionesNewton; ++it) {
    Jacobiano(true);
    Vector d{};
    for (int r = 0; r < m_; ++r)
      d[U(r)] = -f[U(r)];
    const bool resuelto = ResolverLineal(d);
    LimpiarBanderasFallo();
    if (!resuelto)
      return Intento::Fallo;

    Vector x0{};
    for (int r = 0; r < m_; ++r)
      x0[U(r)] = c_[U(libre_[U(r)])].ConcReact;
    Ext lambda = 1.0L, phiT = 0.0L;
    bool aceptado = false;
    while (lambda >= LambdaMinima) {
      for (int r = 0; r < m_; ++r) {
        const double y = static_cast<double>(x0[U(r)] + lambda * d[U(r)]);
        c_[U(libre_[U(r)])].ConcReact = y > 0.0 ? y : 0.0; // kept >= 0
      }
      LimpiarBanderasFallo();
      if (Evaluar(ft, maxFt)) {
        phiT = 0.0L;
        for (int r = 0; r < m_; ++r)
          phiT += ft[U(r)] * ft[U(r)];
        if (phiT <= (1.0L - Armijo * lambda) * phi || Convergido(ft, maxFt)) {
          aceptado = true;
          break;
        }
      }
      lambda *= 0.5L;
    }
    LimpiarBanderasFallo();
    if (!aceptado) {
      for (int r = 0; r < m_; ++r)
        c_[U(libre_[U(r)])].ConcReact = static_cast<double>(x0[U(r)]);
      Evaluar(f, maxFlujo);
      LimpiarBanderasFallo();
      return Intento::Fallo;
    }
    ++iteraciones;
    bool pasoPequeno = true;
    for (int r = 0; r < m_; ++r) {
      const Ext y = c_[U(libre_[U(r)])].ConcReact;
      if (std::fabs(y - x0[U(r)]) > TolRelativa * (1.0L + std::fabs(y)))
        pasoPequeno = false;
    }
    f = ft;
    maxFlujo = maxFt;
    phi = phiT;
    if (pasoPequeno && Convergido(f, maxFlujo))
      return Intento::Convergio;
  }
  return Intento::Fallo;
}

// Eigenvalues of the Jacobian at the solution, and stability and kind from them.
void Resolutor::Analizar(SolucionEstacionaria& s) {
  Jacobiano(false);
  MatrizPequena a{};
  int orden = m_;
  if (conserva_) {
    // Metabolite 0 is the total minus the others: d/dx_j of row i is J(i, j) - J(i, 0).
    orden = m_ - 1;
    for (int i = 1; i < m_; ++i)
      for (int j = 1; j < m_; ++j)
        a[U(i - 1)][U(j - 1)] = J_[U(i)][U(j)] - J_[U(i)][0];
  } else {
    a = J_;
  }
  s.NumAutovalores = 0;
  s.Estab = Estabilidad::Ninguna;
  s.Tipo = TipoEstacionario::Ninguno;
  LimpiarBanderasFallo();
  if (!op_.Autovalores && orden > 0 && DemostrarEstable(a, orden)) {
    LimpiarBanderasFallo();
    s.Estab = Estabilidad::Estable;
    return;
  }
  const bool bien = CalcularAutovalores(a, orden, s.Autovalores);
  LimpiarBanderasFallo();
  if (!bien || orden == 0)
    return;
  s.NumAutovalores = orden;
  double radio = 0.0;
  bool estable = true;
  for (int i = 0; i < orden; ++i) {
    const Autovalor& l = s.Autovalores[U(i)];
    radio = std::max(radio, std::hypot(l.re, l.im));
    estable = estable && l.re < 0.0;
  }
  bool foco = false;
  for (int i = 0; i < orden; ++i)
    foco = foco || std::fabs(s.Autovalores[U(i)].im) > UmbralImaginario * radio;
  s.Estab = estable ? Estabilidad::Estable : Estabilidad::Inestable;
  s.Tipo = foco ? TipoEstacionario::Foco : TipoEstacionario::Nodo;
}

void Resolutor::Rellenar(SolucionEstacionaria& s) const {
  s.NumEtapas = n_;
  for (int i = 0; i <= n_; ++i)
    s.Conc[U(i)] = c_[U(i)].ConcReact;
  for (int k = 0; k < n_; ++k) {
    s.Vde[U(k)] = vde_[U(k)];
    s.Viz[U(k)] = viz_[U(k)];
    s.Flujo[U(k)] = flujo_[U(k)];
  }
  s.Residuo = static_cast<double>(ResiduoReal());
}

// No steady state: what the time course did says why. A metabolite that ran out while its
// step still asks for more; the final product, or another metabolite, that kept growing (since
// the reference point) while more came in than went out.
Resolutor::Diagnostico Resolutor::Diagnosticar(const std::array<double, MaxMetabolitos>& antes) {
  Vector f{};
  Ext maxFlujo = 0.0L;
  LimpiarBanderasFallo();
  Evaluar(f, maxFlujo);
  LimpiarBanderasFallo();
  const Ext umbral = 1e-9L * (1.0L + maxFlujo);
  Ext mayor = 0.0L;
  for (int i = 0; i <= n_; ++i)
    mayor = std::max<Ext>({mayor, antes[U(i)], c_[U(i)].ConcReact});
  auto derivada = [&](int g) {
    const Ext entra = g > 0 ? Ext(flujo_[U(g - 1)]) : 0.0L;
    const Ext sale = g < n_ ? Ext(flujo_[U(g)]) : 0.0L;
    return entra - sale;
  };
  for (int r = 0; r < m_; ++r) {
    const int g = libre_[U(r)];
    if (g < n_ && c_[U(g)].ConcReact <= 1e-6L * mayor && derivada(g) < -umbral)
      return {MotivoEstacionario::SeAgota, g, derivada(g)};
  }
  if (conserva_)
    return {}; // a closed pathway cannot grow without limit
  auto crece = [&](int g) {
    return derivada(g) > umbral && Ext(c_[U(g)].ConcReact) > Ext(antes[U(g)]);
  };
  if (fila_[U(n_)] >= 0 && crece(n_))
    return {MotivoEstacionario::ProductoSinSalida, n_, derivada(n_)};
  // Upstream of a bottleneck a reversible step may be pushed back and grow as well, more
  // slowly: the metabolite that grows fastest is the one whose step cannot keep up.
  Diagnostico d;
  for (int r = 0; r < m_; ++r) {
    const int g = libre_[U(r)];
    if (g < n_ && crece(g) && (d.metabolito < 0 || derivada(g) > d.derivada))
      d = {MotivoEstacionario::CreceSinLimite, g, derivada(g)};
  }
  if (d.metabolito >= 0)
    return d;
  return {};
}

// The same sign seen at the end of two rounds, the second ten times longer: a metabolite that
// stays run out, or one that keeps growing at no less than half the pace.
bool Resolutor::Diagnostico::Confirma(const Diagnostico& antes) const {
  if (motivo == MotivoEstacionario::NoConverge || motivo != antes.motivo ||
      metabolito != antes.metabolito)
    return false;
  return motivo == MotivoEstacionario::SeAgota || derivada >= 0.5L * antes.derivada;
}

// How far the time course stands from a candidate, relative to the candidate's
// concentrations (and to the pathway's scale for those near zero).
Ext Resolutor::Distancia(const std::array<double, MaxMetabolitos>& punto,
                         const SolucionEstacionaria& candidato) const {
  Ext d = 0.0L;
  for (int r = 0; r < m_; ++r) {
    const auto g = U(libre_[U(r)]);
    const Ext x = candidato.Conc[g];
    d = std::max(d, std::fabs(Ext(punto[g]) - x) / std::max(std::fabs(x), escala_));
  }
  return d;
}

SolucionEstacionaria Resolutor::Resolver() {
  SolucionEstacionaria s;
  EvaluarInicio();
  std::array<double, MaxMetabolitos> inicio{};
  for (int i = 0; i <= n_; ++i)
    inicio[U(i)] = c_[U(i)].ConcReact;

  if (m_ == 0) {
    Vector f{};
    Ext maxFlujo = 0.0L;
    Evaluar(f, maxFlujo);
    ComprobarBanderasFallo();
    Rellenar(s);
    s.Encontrado = true;
    s.Motivo = MotivoEstacionario::SinIncognitas;
    return s;
  }

  auto creciente = [](const SolucionEstacionaria& t) {
    for (int i = 0; i < t.NumAutovalores; ++i)
      if (t.Autovalores[U(i)].re > 0.0)
        return true;
    return false;
  };
  // A steady state that turned out unstable is kept in case nothing better comes.
  std::optional<SolucionEstacionaria> inestable;
  if (Newton(s.Iteraciones) == Intento::Convergio) {
    Rellenar(s);
    Analizar(s);
    s.Encontrado = true;
    s.Metodo = MetodoEstacionario::Newton;
    if (!creciente(s))
      return s;
    inestable = s;
  }

  // The time course forward, in rounds ten times longer each. A stable point that Newton finds
  // from the course is taken only once the next round has brought the course nearer to it:
  // Newton may have crossed into the basin of another steady state.
  std::optional<Integrador> integrador;
  std::optional<SolucionEstacionaria> candidato;
  Ext distanciaCandidato = 0.0L;
  std::array<double, MaxMetabolitos> tiempo = inicio; // where the time course stands
  std::array<double, MaxMetabolitos> antes = inicio;  // where it stood a round ago
  Diagnostico diagnostico;
  bool confirmado = false; // the course runs away or runs out: no point it approaches
  const int rondas = std::max(op_.RondasIntegracion, 0);
  long long largo = std::max(op_.IteracionesIntegracion, 1);
  for (int ronda = 1; ronda <= rondas + 1; ++ronda) {
    const bool soloComprobar = ronda > rondas; // one more round only to judge a candidate
    if (soloComprobar && !candidato)
      break;
    if (!integrador)
      integrador.emplace(ruta_, inicio, op_);
    integrador->Avanzar(largo);
    if (ronda < rondas)
      largo = std::min<long long>(largo * 10, TiempoInfinito);
    antes = tiempo;
    for (int i = 0; i <= n_; ++i)
      tiempo[U(i)] = integrador->ruta.Cinetica[U(i)].ConcReact;
    s.IteracionesIntegracion = integrador->hechas;

    if (candidato) {
      const Ext d = Distancia(tiempo, *candidato);
      if (d < distanciaCandidato || d <= 1e-9L) {
        candidato->Iteraciones = s.Iteraciones;
        candidato->IteracionesIntegracion = s.IteracionesIntegracion;
        return *candidato;
      }
      candidato.reset();
    }
    Cargar(tiempo);
    const Diagnostico d = Diagnosticar(antes);
    confirmado = d.Confirma(diagnostico);
    diagnostico = d;
    if (confirmado || soloComprobar)
      break; // more of the same would only take longer

    Cargar(tiempo);
    if (Newton(s.Iteraciones) == Intento::Convergio) {
      SolucionEstacionaria t = s;
      Rellenar(t);
      Analizar(t);
      t.Encontrado = true;
      t.Metodo = MetodoEstacionario::IntegracionNewton;
      if (creciente(t)) {
        inestable = t;
      } else {
        candidato = t;
        distanciaCandidato = Distancia(tiempo, t);
      }
    }
  }
  if (inestable && !confirmado) {
    const int iter = s.Iteraciones;
    const long long integ = s.IteracionesIntegracion;
    s = *inestable;
    s.Iteraciones = iter;
    s.IteracionesIntegracion = integ;
    return s;
  }
  Cargar(tiempo);
  LimpiarBanderasFallo();
  Vector f{};
  Ext maxFlujo = 0.0L;
  Evaluar(f, maxFlujo);
  LimpiarBanderasFallo();
  Rellenar(s);
  s.Encontrado = false;
  s.Metodo = MetodoEstacionario::Ninguno;
  s.Motivo = diagnostico.motivo;
  s.MetabolitoMotivo = diagnostico.metabolito;
  s.NumAutovalores = 0;
  s.Estab = Estabilidad::Ninguna;
  s.Tipo = TipoEstacionario::Ninguno;
  return s;
}

} // namespace

SolucionEstacionaria ResolverEstacionario(const Ruta& ruta, const OpcionesEstacionario& op) {
  Resolutor r(ruta, op);
  SolucionEstacionaria s = r.Resolver();
  LimpiarBanderasFallo();
  return s;
}

void AplicarSolucion(const SolucionEstacionaria& s, Ruta& ruta) {
  for (int i = 0; i <= s.NumEtapas && U(i) < ruta.Cinetica.size(); ++i)
    if (!ruta.Cinetica[U(i)].ConcCte)
      ruta.Cinetica[U(i)].ConcReact = s.Conc[U(i)];
}

void AplicarFactorEnzima(TipoCine& etapa, double factor) {
  Escalar(etapa.Ecua, etapa, factor);
}

void AplicarFactorEnzima(Ley ley, TipoCine& etapa, double factor) {
  if (ley == Ley::AcMasI) {
    etapa.Kmd *= factor; // the rate constant
  } else {
    etapa.Vmd *= factor;
    etapa.Vmi *= factor;
  }
}

std::string TextoMotivo(const SolucionEstacionaria& s) {
  return TextoMotivo(s.Motivo, s.MetabolitoMotivo);
}

std::string TextoMotivo(MotivoEstacionario motivo, int g) {
  auto etapa = [](int i) { return NombreMetabolito(i) + " = " + NombreMetabolito(i + 1); };
  switch (motivo) {
  case MotivoEstacionario::Ninguno:
    return {};
  case MotivoEstacionario::SinIncognitas:
    return Traducir("Estacionario", "Ninguna concentración libre: la ruta no tiene incógnitas.");
  case MotivoEstacionario::ProductoSinSalida:
    return ConArgumentos(Traducir("Estacionario",
                                  "El producto %1 no tiene salida y se acumula sin límite: no hay "
                                  "estado estacionario con %1 libre."),
                         {NombreMetabolito(g)});
  case MotivoEstacionario::CreceSinLimite:
    return ConArgumentos(Traducir("Estacionario",
                                  "La concentración de %1 crece sin límite: la "
                                  "etapa %2 no puede dar salida a lo que le llega."),
                         {NombreMetabolito(g), etapa(g)});
  case MotivoEstacionario::SeAgota:
    return ConArgumentos(
        Traducir("Estacionario", "%1 se agota: la etapa %2 pide más de lo que le llega."),
        {NombreMetabolito(g), etapa(g)});
  case MotivoEstacionario::NoConverge:
    return Traducir("Estacionario", "El método no converge desde este punto.");
  }
  return {};
}

std::string_view TextoMetodo(MetodoEstacionario m) {
  switch (m) {
  case MetodoEstacionario::Newton:
    return "newton";
  case MetodoEstacionario::IntegracionNewton:
    return "integration+newton";
  case MetodoEstacionario::Ninguno:
    break;
  }
  return {};
}

std::string_view TextoEstabilidad(Estabilidad e) {
  switch (e) {
  case Estabilidad::Estable:
    return "estable";
  case Estabilidad::Inestable:
    return "inestable";
  case Estabilidad::Ninguna:
    break;
  }
  return {};
}

std::string_view TextoTipo(TipoEstacionario t) {
  switch (t) {
  case TipoEstacionario::Nodo:
    return "nodo";
  case TipoEstacionario::Foco:
    return "foco";
  case TipoEstacionario::Ninguno:
    break;
  }
  return {};
}

bool NetosIguales(const Ruta& ruta, Evaluacion& ev) {
  const int n = std::min(ruta.NumEtapas, static_cast<int>(ruta.Cinetica.size()) - 1);
  double menor = 0.0, mayor = 0.0, escala = 0.0;
  try {
    Vigilado([&] {
      for (int j = 0; j < n; ++j) {
        EvaluarEtapa(ruta, ev, j);
        const double f = ev.Flujo[static_cast<std::size_t>(j)];
        menor = j == 0 ? f : std::min(menor, f);
        mayor = j == 0 ? f : std::max(mayor, f);
        escala = std::max(escala, std::fabs(f));
      }
    });
  } catch (const ErrorNumerico&) {
    return true;
  }
  return mayor - menor <= 1e-6 * escala;
}

} // namespace velunor
