#include "simulation/EscalasBarras.h"

#include "common/Formatos.h"

#include <algorithm>
#include <cmath>

namespace velunor {

namespace {

int Altura(double valor, double escala) {
  if (!(escala > 0.0)) {
    return 0;
  }
  const std::int64_t h = RedondearPar(valor / escala * AlturaMaximaBarra);
  return static_cast<int>(std::clamp<std::int64_t>(h, 0, AlturaMaximaBarra));
}

// The bars of one step under a rate scale, the rates already in thousandths.
AlturasEtapa AlturasBajo(std::int64_t escalaFlu, std::int64_t v, std::int64_t w, std::int64_t f,
                         double vde, double viz) {
  AlturasEtapa a;
  const auto escala = static_cast<double>(escalaFlu);
  a.vde = Altura(static_cast<double>(v), escala);
  a.viz = Altura(static_cast<double>(w), escala);
  a.flujo = Altura(std::fabs(static_cast<double>(f)), escala);
  a.amarillo = !(vde > viz);
  return a;
}

} // namespace

void ReglaEscalaConc(const double* conc, int n, double& EscalaConc, double& MaxConc) {
  // In locals: through the references every comparison would wait for the store before it.
  double escala = EscalaConc;
  double maximo = conc[0];
  for (int i = 0; i <= n; ++i) {
    if (conc[i] > escala)
      escala = conc[i];
    if (conc[i] > maximo)
      maximo = conc[i];
  }
  if (escala * 7 / 10 > maximo)
    escala = maximo;
  EscalaConc = escala;
  MaxConc = maximo;
}

void AlturasConc(const double* conc, int n, double EscalaConc, int* alturas) {
  for (int i = 0; i <= n; ++i)
    alturas[i] = Altura(conc[i], EscalaConc);
}

void EscalarConc(const double* conc, int n, double& EscalaConc, double& MaxConc, int* alturas) {
  ReglaEscalaConc(conc, n, EscalaConc, MaxConc);
  AlturasConc(conc, n, EscalaConc, alturas);
}

std::int64_t Milesimas(double x) {
  // Bounded well inside int64, so 7 times the scale cannot overflow.
  constexpr std::int64_t limite = std::int64_t{1} << 60;
  return std::clamp<std::int64_t>(RedondearPar(1000.0 * x), -limite, limite);
}

AlturasEtapa BarrasFlu(EscalaVelocidades& e, int j, int n, double vde, double viz, double flujo) {
  const std::int64_t v = Milesimas(vde);
  const std::int64_t w = Milesimas(viz);
  const std::int64_t f = Milesimas(flujo);
  if (j == 0)
    e.MaxFlu = v;
  e.MaxFlu = std::max({e.MaxFlu, v, w});
  e.EscalaFlu = std::max({e.EscalaFlu, v, w});
  // A real division: truncated, 7·11/10 would be 7 and a maximum of 7 would never shrink a
  // scale of 11, leaving its bars at 127 pixels for good.
  if (j + 1 == n && 7.0 * static_cast<double>(e.EscalaFlu) / 10.0 > static_cast<double>(e.MaxFlu))
    e.EscalaFlu = e.MaxFlu;

  return AlturasBajo(e.EscalaFlu, v, w, f, vde, viz);
}

void ReglaEscalaFlu(EscalaVelocidades& e, double mayor) {
  e.MaxFlu = Milesimas(std::isnan(mayor) ? 0.0 : mayor);
  e.EscalaFlu = std::max(e.EscalaFlu, e.MaxFlu);
  if (7.0 * static_cast<double>(e.EscalaFlu) / 10.0 > static_cast<double>(e.MaxFlu))
    e.EscalaFlu = e.MaxFlu;
}

void AlturasFlu(int n, const double* vde, const double* viz, const double* flujo,
                std::int64_t antes, std::int64_t despues, AlturasEtapa* alturas) {
  std::int64_t escala = antes;
  for (int j = 0; j < n; ++j) {
    const std::int64_t v = Milesimas(vde[j]);
    const std::int64_t w = Milesimas(viz[j]);
    escala = j + 1 == n ? despues : std::max({escala, v, w});
    alturas[j] = AlturasBajo(escala, v, w, Milesimas(flujo[j]), vde[j], viz[j]);
  }
}

} // namespace velunor
