#include "analysis/SinEstacionario.h"

#include "common/ErrorNumerico.h"
#include "model/LeyesVelocidad.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace velunor {

namespace {

using Ext = long double;

inline std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

constexpr Ext Infinito = std::numeric_limits<Ext>::infinity();
// The solver accepts |d[X]/dt| ≤ 1e-12·(1 + M); a gap this much larger cannot hide in nine
// such balances, nor in the rounding of the rates.
constexpr Ext MargenRelativo = 1e-9L;

bool Positivo(double x) {
  return std::isfinite(x) && x > 0.0;
}
bool NoNegativo(double x) {
  return std::isfinite(x) && x >= 0.0;
}

// The parameters under which the bounds below hold: the law's rate is a saturable function
// that never changes sign the wrong way.
bool ParametrosValidos(Ley ley, const TipoCine& r) {
  switch (ley) {
  case Ley::MMR:
    return NoNegativo(r.Vmd) && NoNegativo(r.Vmi) && Positivo(r.Kmd) && Positivo(r.Kmi);
  case Ley::ICR:
  case Ley::InhNCR:
    return NoNegativo(r.Vmd) && NoNegativo(r.Vmi) && Positivo(r.Kmd) && Positivo(r.Kmi) &&
           Positivo(r.Ki);
  case Ley::IAR:
    return NoNegativo(r.Vmd) && NoNegativo(r.Vmi) && Positivo(r.Kmd) && Positivo(r.Kmi) &&
           Positivo(r.Ki) && Positivo(r.nH);
  case Ley::MMIR:
    return NoNegativo(r.Vmd) && Positivo(r.Kmd);
  case Ley::AAI:
    return NoNegativo(r.Vmd) && Positivo(r.Kmd) && Positivo(r.Ka) && NoNegativo(r.L);
  case Ley::FluCte:
    return NoNegativo(r.Vmd);
  case Ley::AcMasI:
    return NoNegativo(r.Kmd);
  case Ley::InhNCI:
  case Ley::IES:
  case Ley::ICI:
    return NoNegativo(r.Vmd) && Positivo(r.Kmd) && Positivo(r.Ki);
  case Ley::CoHI:
    return NoNegativo(r.Vmd) && Positivo(r.Kmd) && Positivo(r.nH);
  }
  return false;
}

bool LeeEfector(Ley ley) {
  const TipoEfector ef = Datos(ley).efector;
  return ef == TipoEfector::Activador || ef == TipoEfector::Inhibidor;
}

// An irreversible law whose rate rises with its substrate when its effector stays put.
bool CreceConSustrato(Ley ley) {
  return ley == Ley::MMIR || ley == Ley::CoHI || ley == Ley::ICI || ley == Ley::InhNCI ||
         ley == Ley::AAI;
}

class Demostracion {
public:
  Demostracion(const Ruta& ruta, const OpcionesEstacionario& op) : ruta_(ruta), op_(op) {}
  std::optional<PruebaSinEstacionario> Demostrar();

private:
  bool Preparar();
  Ext Velocidad(int k);
  bool Fija(int i) const { return c_[U(i)].ConcCte; }
  bool EfectorFijo(int k) const { return !LeeEfector(leyes_[U(k)]) || Fija(c_[U(k)].RiaIndex); }
  void Acotar(int k);
  void CotaDeCabeza(int k);
  std::optional<PruebaSinEstacionario> Tramo(int primera, int ultima, bool inicioLibre,
                                             bool finLibre) const;

  const Ruta& ruta_;
  const OpcionesEstacionario& op_;
  int n_ = 0;
  std::array<TipoCine, MaxMetabolitos> c_{};
  std::array<Ley, MaxEtapas> leyes_{};
  Evaluacion ev_;
  // Every step's net rate lies in [bajo_, alto_] wherever the balances could all hold; |rate|
  // never exceeds modulo_ anywhere.
  std::array<Ext, MaxEtapas> bajo_{}, alto_{}, modulo_{};
  Ext margen_ = 0.0L;
};

// The numbers of the records with the solver's starting concentrations and enzyme factor;
// false where the solver would refuse the model or the bounds do not apply.
bool Demostracion::Preparar() {
  n_ = ruta_.NumEtapas;
  if (n_ < 1 || n_ > MaxEtapas || ruta_.Cinetica.size() < U(n_ + 1))
    return false;
  if (op_.EtapaEnzima >= n_ || !NoNegativo(op_.FactorEnzima))
    return false;
  for (int i = 0; i <= n_; ++i) {
    const TipoCine& r = ruta_.Cinetica[U(i)];
    TipoCine& c = c_[U(i)];
    c.ConcReact = op_.ConcInicio ? (*op_.ConcInicio)[U(i)] : r.ConcReact;
    c.ConcCte = r.ConcCte;
    if (!NoNegativo(c.ConcReact))
      return false;
    if (i == n_)
      break;
    const auto ley = BuscarLey(r.Ecua);
    if (!ley)
      return false;
    leyes_[U(i)] = *ley;
    c.Vmd = r.Vmd;
    c.Kmd = r.Kmd;
    c.Vmi = r.Vmi;
    c.Kmi = r.Kmi;
    c.Ki = r.Ki;
    c.Ka = r.Ka;
    c.L = r.L;
    c.nH = r.nH;
    c.RiaIndex = r.RiaIndex;
    if (LeeEfector(*ley) && (r.RiaIndex < 0 || r.RiaIndex > n_))
      return false;
    ev_.CalculoEtapa[U(i)] = RutinaDe(*ley);
  }
  if (op_.EtapaEnzima >= 0)
    AplicarFactorEnzima(leyes_[U(op_.EtapaEnzima)], c_[U(op_.EtapaEnzima)], op_.FactorEnzima);
  for (int k = 0; k < n_; ++k)
    if (!ParametrosValidos(leyes_[U(k)], c_[U(k)]))
      return false;
  return true;
}

Ext Demostracion::Velocidad(int k) {
  ev_.EtapaActual = k;
  ev_.CalculoEtapa[U(k)](c_.data(), ev_);
  return ev_.Flujo[U(k)];
}

// The range of step k's net rate over all concentrations of its free metabolites.
void Demostracion::Acotar(int k) {
  const Ley ley = leyes_[U(k)];
  const TipoCine& r = c_[U(k)];
  const bool reversible = Datos(ley).reversible;
  const bool leeS = ley != Ley::FluCte;
  const bool exacta = (!leeS || Fija(k)) && (!reversible || Fija(k + 1)) && EfectorFijo(k);
  if (exacta) {
    const Ext v = Velocidad(k);
    bajo_[U(k)] = alto_[U(k)] = v;
    modulo_[U(k)] = std::fabs(v);
    return;
  }
  if (reversible) {
    // Vde = Vmd·(S/Kmd)/D and Viz = Vmi·(P/Kmi)/D with D ≥ 1 + S/Kmd + P/Kmi; the net rate
    // falls as P rises and rises with S.
    alto_[U(k)] = r.Vmd;
    bajo_[U(k)] = -Ext(r.Vmi);
    modulo_[U(k)] = std::max(r.Vmd, r.Vmi);
    if (ley == Ley::InhNCR && EfectorFijo(k)) // D ≥ (1 + S/Kmd)·(1 + I/Ki)
      alto_[U(k)] = Ext(r.Vmd) / (Ext(c_[U(r.RiaIndex)].ConcReact) / r.Ki + 1.0L);
    const double guardada = c_[U(k + 1)].ConcReact;
    if (Fija(k) && EfectorFijo(k)) {
      c_[U(k + 1)].ConcReact = 0.0;
      alto_[U(k)] = Velocidad(k);
      c_[U(k + 1)].ConcReact = guardada;
    }
    if (Fija(k + 1) && EfectorFijo(k)) {
      const double s = c_[U(k)].ConcReact;
      c_[U(k)].ConcReact = 0.0;
      bajo_[U(k)] = Velocidad(k);
      c_[U(k)].ConcReact = s;
    }
    return;
  }
  bajo_[U(k)] = 0.0L;
  switch (ley) {
  case Ley::AcMasI:
    alto_[U(k)] = Infinito; // k·S has no ceiling
    break;
  case Ley::InhNCI:
    alto_[U(k)] =
        EfectorFijo(k) ? Ext(r.Vmd) / (Ext(c_[U(r.RiaIndex)].ConcReact) / r.Ki + 1.0L) : Ext(r.Vmd);
    break;
  case Ley::IES:
    // (S/Km)/(1 + S/Km + S²/Ki) peaks at S = √Ki.
    alto_[U(k)] = Ext(r.Vmd) / (1.0L + 2.0L * Ext(r.Kmd) / std::sqrt(Ext(r.Ki)));
    break;
  default: // MMIR, AAI, CoHI, ICI: a fraction of Vmd
    alto_[U(k)] = r.Vmd;
    break;
  }
  modulo_[U(k)] = alto_[U(k)];
}

// Step k reversible from a fixed substrate into a free B drained by step k + 1, irreversible,
// rising with B and reading nothing else free: g(B) = v_k(B) - v_k+1(B) falls with B, so
// wherever g(B) > 0 fails to hold the flux is at least v_k+1 of the largest B found with
// g(B) > 2·margin (and below that B the balance of B itself is off by more than the margin).
void Demostracion::CotaDeCabeza(int k) {
  if (k + 1 >= n_ || !Fija(k) || Fija(k + 1) || !Datos(leyes_[U(k)]).reversible ||
      !EfectorFijo(k) || !CreceConSustrato(leyes_[U(k + 1)]) || !EfectorFijo(k + 1))
    return;
  double& b = c_[U(k + 1)].ConcReact;
  const double guardada = b;
  const Ext umbral = 2.0L * margen_;
  auto g = [&](double x) {
    b = x;
    return Velocidad(k) - Velocidad(k + 1);
  };
  double bajo = 0.0, alto = 1.0;
  if (g(bajo) > umbral) {
    while (g(alto) > umbral && alto < 1e150) {
      bajo = alto;
      alto *= 2.0;
    }
    for (int i = 0; i < 80 && alto - bajo > 0.0; ++i) {
      const double medio = bajo + 0.5 * (alto - bajo);
      if (medio <= bajo || medio >= alto)
        break;
      (g(medio) > umbral ? bajo : alto) = medio;
    }
    b = bajo;
    bajo_[U(k + 1)] = std::max(bajo_[U(k + 1)], Velocidad(k + 1));
  }
  b = guardada;
}

// Steps primera..ultima carry one flux at a steady state; a free end adds a rate of zero.
std::optional<PruebaSinEstacionario> Demostracion::Tramo(int primera, int ultima, bool inicioLibre,
                                                         bool finLibre) const {
  const int libres = (ultima - primera) + (inicioLibre ? 1 : 0) + (finLibre ? 1 : 0);
  if (libres < 1)
    return std::nullopt;
  // Index primera - 1 stands for the free start, ultima + 1 for the free end.
  int kBajo = inicioLibre ? primera - 1 : primera, kAlto = kBajo;
  Ext bajo = inicioLibre ? 0.0L : bajo_[U(primera)];
  Ext alto = inicioLibre ? 0.0L : alto_[U(primera)];
  for (int k = primera; k <= ultima; ++k) {
    if (bajo_[U(k)] > bajo) {
      bajo = bajo_[U(k)];
      kBajo = k;
    }
    if (alto_[U(k)] < alto) {
      alto = alto_[U(k)];
      kAlto = k;
    }
  }
  if (finLibre && alto > 0.0L) {
    alto = 0.0L;
    kAlto = ultima + 1;
  }
  if (finLibre && bajo < 0.0L) {
    bajo = 0.0L;
    kBajo = ultima + 1;
  }
  if (!(bajo - alto > 2.0L * margen_))
    return std::nullopt;
  if (kBajo < kAlto) // more arrives than the step kAlto can ever carry on
    return kAlto == n_ ? PruebaSinEstacionario{MotivoEstacionario::ProductoSinSalida, n_}
                       : PruebaSinEstacionario{MotivoEstacionario::CreceSinLimite, kAlto};
  return PruebaSinEstacionario{MotivoEstacionario::SeAgota, kBajo}; // kBajo asks for more
}

std::optional<PruebaSinEstacionario> Demostracion::Demostrar() {
  if (!Preparar())
    return std::nullopt;
  bool algunaFija = false;
  for (int i = 0; i <= n_; ++i)
    algunaFija = algunaFija || Fija(i);
  if (!algunaFija)
    return std::nullopt; // a closed pathway keeps its total: other rules
  LimpiarBanderasFallo();
  Ext mayor = 0.0L;
  for (int k = 0; k < n_; ++k) {
    Acotar(k);
    mayor = std::max(mayor, modulo_[U(k)]);
  }
  if (!std::isfinite(mayor) || BanderasFallo() != 0) {
    LimpiarBanderasFallo();
    return std::nullopt;
  }
  margen_ = MargenRelativo * (1.0L + mayor);
  for (int k = 0; k < n_; ++k)
    CotaDeCabeza(k);
  const bool fallo = BanderasFallo() != 0;
  LimpiarBanderasFallo();
  if (fallo)
    return std::nullopt;

  int primera = 0;
  bool inicioLibre = !Fija(0);
  for (int q = 1; q <= n_; ++q) {
    if (!Fija(q) && q < n_)
      continue;
    if (auto p = Tramo(primera, q - 1, inicioLibre, !Fija(q)))
      return p;
    primera = q;
    inicioLibre = false;
  }
  return std::nullopt;
}

} // namespace

std::optional<PruebaSinEstacionario> DemostrarSinEstacionario(const Ruta& ruta,
                                                              const OpcionesEstacionario& op) {
  Demostracion d(ruta, op);
  return d.Demostrar();
}

} // namespace velunor
