/*
 * Computes the rates of one stage by its kinetic law and explains why such a calculation failed.
 * AsignarCalculos looks up the law of each stage and stores its routine in ev.CalculoEtapa;
 * ComprobarTablaCalculo, called after it, goes back from routine to law and throws if a stage
 * can't be computed. A routine works on the stage in ev.EtapaActual, which must be set first, and
 * leaves its results in the same Evaluacion. Record i holds the substrate of stage i and record i
 * + 1 its product, so there is one record more than stages. After a numeric fault, CausaFalloEtapa
 * examines the same records to word the cause.
 */
#include "model/LeyesVelocidad.h"

#include "common/Idioma.h"
#include "model/UnitFunciones.h"

#include <cmath>
#include <vector>

namespace velunor {

namespace F = UnitFunciones;

namespace {

// Flujo[i] is computed from the two stored rates.
inline void GuardarFlujo(Evaluacion& ev) {
  // Vde and Viz must both be set for this stage before the call. The result is negative when the
  // reverse rate is the greater: 2 and 5 give −3.
  ev.Flujo[static_cast<std::size_t>(ev.EtapaActual)] =
      static_cast<double>(static_cast<long double>(ev.Vde) - ev.Viz);
}

// The index is not checked. Callers also pass EtapaActual + 1 and RiaIndex, so the array must
// reach the record after the last stage.
inline const TipoCine& Registro(const TipoCine* c, int i) {
  return c[i];
}

// The four reversible laws share their rates' shape and differ in the denominator D only.
inline void GuardarReversible(const TipoCine& r, double S, double P, double D, Evaluacion& ev) {
  // The irreversible laws don't write ev.D, so after one of them it still holds the denominator of
  // an earlier reversible stage.
  ev.D = D;
  ev.Vde = F::VdeReversible(S, r.Vmd, r.Kmd, D);
  ev.Viz = F::VizReversible(P, r.Vmi, r.Kmi, D);
  GuardarFlujo(ev);
}

} // namespace

void CalculoMMR(const TipoCine* c, Evaluacion& ev) {
  const TipoCine& r = Registro(c, ev.EtapaActual);
  const double S = r.ConcReact;
  const double P = Registro(c, ev.EtapaActual + 1).ConcReact;
  GuardarReversible(r, S, P, F::DenominadorMMR(S, P, r.Kmd, r.Kmi), ev);
}

void CalculoMMIR(const TipoCine* c, Evaluacion& ev) {
  const TipoCine& r = Registro(c, ev.EtapaActual);
  ev.Vde = F::VdeMMIR(r.ConcReact, r.Vmd, r.Kmd);
  // The Evaluacion is reused from stage to stage, so the reverse rate has to be cleared here. With
  // a Viz of 2 left by a reversible stage, a Vde of 5 would give a flux of 3.
  ev.Viz = 0.0;
  GuardarFlujo(ev);
}

void CalculoAAI(const TipoCine* c, Evaluacion& ev) {
  const TipoCine& r = Registro(c, ev.EtapaActual);
  // The activator can be any metabolite of the route, found by RiaIndex. The index is used
  // unchecked; ComprobarTablaCalculo is what rejects one out of range.
  const double A = Registro(c, r.RiaIndex).ConcReact;
  ev.Vde = F::VdeAAI(r.ConcReact, A, r.Vmd, r.Kmd, r.Ka, r.L);
  ev.Viz = 0.0;
  GuardarFlujo(ev);
}

// The rate is Vmd whatever the concentrations are, so the stage keeps its flux even with no
// substrate.
void CalculoFluCte(const TipoCine* c, Evaluacion& ev) {
  ev.Vde = Registro(c, ev.EtapaActual).Vmd;
  ev.Viz = 0.0;
  GuardarFlujo(ev);
}

// Kmd holds the rate constant k.
void CalculoAcMasI(const TipoCine* c, Evaluacion& ev) {
  const TipoCine& r = Registro(c, ev.EtapaActual);
  // Without saturation, the rate grows in proportion to S: k = 0.5 and S = 4 give 2. The product
  // is formed in long double and rounded once to double.
  ev.Vde = static_cast<double>(static_cast<long double>(r.Kmd) * r.ConcReact);
  ev.Viz = 0.0;
  GuardarFlujo(ev);
}

void CalculoInhNCI(const TipoCine* c, Evaluacion& ev) {
  const TipoCine& r = Registro(c, ev.EtapaActual);
  const double I = Registro(c, r.RiaIndex).ConcReact;
  ev.Vde = F::VdeInhNCI(r.ConcReact, I, r.Vmd, r.Kmd, r.Ki);
  ev.Viz = 0.0;
  GuardarFlujo(ev);
}

// The inhibitor enters through D alone, and D is shared by both rates, so GuardarReversible needs
// no knowledge of I.
void CalculoICR(const TipoCine* c, Evaluacion& ev) {
  const TipoCine& r = Registro(c, ev.EtapaActual);
  const double S = r.ConcReact;
  const double P = Registro(c, ev.EtapaActual + 1).ConcReact;
  const double I = Registro(c, r.RiaIndex).ConcReact;
  GuardarReversible(r, S, P, F::DenominadorICR(S, P, I, r.Kmd, r.Kmi, r.Ki), ev);
}

// Same reads and same steps as CalculoICR; the denominator function is the one difference between
// the two laws.
void CalculoInhNCR(const TipoCine* c, Evaluacion& ev) {
  const TipoCine& r = Registro(c, ev.EtapaActual);
  const double S = r.ConcReact;
  const double P = Registro(c, ev.EtapaActual + 1).ConcReact;
  const double I = Registro(c, r.RiaIndex).ConcReact;
  GuardarReversible(r, S, P, F::DenominadorInhNCR(S, P, I, r.Kmd, r.Kmi, r.Ki), ev);
}

// Kmd holds the S0,5 of this law and nH is the exponent, which is why CausaFalloEtapa checks the
// signs of S, Kmd and nH for it.
void CalculoCoHI(const TipoCine* c, Evaluacion& ev) {
  const TipoCine& r = Registro(c, ev.EtapaActual);
  ev.Vde = F::VdeCoHI(r.ConcReact, r.Vmd, r.Kmd, r.nH);
  ev.Viz = 0.0;
  GuardarFlujo(ev);
}

// The substrate is its own inhibitor: S stands in the effector's place.
void CalculoIES(const TipoCine* c, Evaluacion& ev) {
  const TipoCine& r = Registro(c, ev.EtapaActual);
  // RiaIndex is not read, so its value doesn't matter for this law.
  ev.Vde = F::VdeIES(r.ConcReact, r.Vmd, r.Kmd, r.Ki);
  ev.Viz = 0.0;
  GuardarFlujo(ev);
}

void CalculoICI(const TipoCine* c, Evaluacion& ev) {
  const TipoCine& r = Registro(c, ev.EtapaActual);
  const double I = Registro(c, r.RiaIndex).ConcReact;
  ev.Vde = F::VdeICI(r.ConcReact, I, r.Vmd, r.Kmd, r.Ki);
  ev.Viz = 0.0;
  GuardarFlujo(ev);
}

// The one reversible law here that uses nH, and it does so inside the denominator.
void CalculoIAR(const TipoCine* c, Evaluacion& ev) {
  const TipoCine& r = Registro(c, ev.EtapaActual);
  const double S = r.ConcReact;
  const double P = Registro(c, ev.EtapaActual + 1).ConcReact;
  const double I = Registro(c, r.RiaIndex).ConcReact;
  GuardarReversible(r, S, P, F::DenominadorIAR(S, P, I, r.Kmd, r.Kmi, r.Ki, r.nH), ev);
}

namespace {
// In the order of the Ley enumeration.
constexpr std::array<RutinaEtapa, NumLeyes> kRutinas = {
    CalculoMMR, CalculoMMIR,   CalculoAAI,  CalculoFluCte, CalculoAcMasI, CalculoInhNCI,
    CalculoICR, CalculoInhNCR, CalculoCoHI, CalculoIES,    CalculoICI,    CalculoIAR,
};
} // namespace

// The law's number is the index, unchecked, so a law added to or moved in the enumeration needs
// the same change in kRutinas.
RutinaEtapa RutinaDe(Ley ley) {
  return kRutinas[static_cast<std::size_t>(ley)];
}

// The inverse of RutinaDe, by a search through the table. It relies on each law having its own
// routine: if two shared one, the first would be returned for both.
std::optional<Ley> LeyDeRutina(RutinaEtapa rutina) {
  for (std::size_t k = 0; k < kRutinas.size(); ++k)
    if (kRutinas[k] == rutina)
      return static_cast<Ley>(k);
  return std::nullopt;
}

void AsignarCalculos(const Ruta& ruta, Evaluacion& ev) {
  for (int i = 0; i < ruta.NumEtapas; ++i) {
    // A stage whose Ecua matches no law keeps whatever its entry held before, so ev should not
    // arrive with routines from another route.
    if (const auto ley = BuscarLey(ruta.Cinetica[static_cast<std::size_t>(i)].Ecua))
      ev.CalculoEtapa[static_cast<std::size_t>(i)] = RutinaDe(*ley);
  }
}

namespace {

// The captions of the kinetics dialog. Two laws give Kmd another meaning.
std::string NombreKmd(Ley ley) {
  if (ley == Ley::CoHI)
    return "S0,5";
  if (ley == Ley::AcMasI)
    return "k";
  return "Km ->";
}

// True for 2.0 and −1.0, false for 2.5 and for NaN.
bool Entero(double x) {
  return std::trunc(x) == x;
}

// One of three clauses, the one for the kind of fault; each is translated whole.
std::string PorFallo(TipoFallo tipo, std::string division, std::string invalida,
                     std::string desbordamiento) {
  // The invalid operation leaves the switch and takes the final return, so a value outside the
  // enumeration also gets a text.
  switch (tipo) {
  case TipoFallo::DivisionPorCero:
    return division;
  case TipoFallo::Desbordamiento:
    return desbordamiento;
  case TipoFallo::OperacionInvalida:
    break;
  }
  return invalida;
}

} // namespace

// Gives the first cause that fits, as a clause without the stage's name, for a longer sentence.
// The order is: constants equal to 0, powers, the sum in MMIR, and last a general text. It doesn't
// evaluate the law again, so the records must still hold the values that failed.
std::string CausaFalloEtapa(const Ruta& ruta, int i, TipoFallo tipo) {
  const auto u = static_cast<std::size_t>(i);
  const TipoCine& r = ruta.Cinetica[u];
  const auto ley = BuscarLey(r.Ecua);
  if (!ley)
    return Traducir("LeyesVelocidad", "su ley de velocidad no es ninguna de las doce");
  const double S = r.ConcReact;
  const std::string nombreS = NombreMetabolito(i);
  const bool efector = Datos(*ley).efector == TipoEfector::Activador ||
                       Datos(*ley).efector == TipoEfector::Inhibidor;
  // NumEtapas itself is a valid index, that of the last metabolite. Without a valid effector X is
  // a mere 0.0, so X is used below only together with efectorValido.
  const bool efectorValido = efector && r.RiaIndex >= 0 && r.RiaIndex <= ruta.NumEtapas;
  const double X =
      efectorValido ? ruta.Cinetica[static_cast<std::size_t>(r.RiaIndex)].ConcReact : 0.0;

  // The constants the law divides by, in the order the formula meets them.
  struct Divisor {
    std::string nombre;
    double valor;
  };
  std::vector<Divisor> divisores;
  const Divisor kmd{NombreKmd(*ley), r.Kmd}, kmi{"Km <-", r.Kmi}, ki{"Ki", r.Ki}, ka{"Ka", r.Ka};
  // The order within each list decides which constant is named when several are 0: in ICR with Kmi
  // and Ki both 0, the message speaks of "Km <-".
  switch (*ley) {
  case Ley::MMR:
    divisores = {kmd, kmi};
    break;
  case Ley::AAI:
    divisores = {kmd, ka};
    break;
  case Ley::InhNCI:
    divisores = {ki};
    break;
  case Ley::ICR:
  case Ley::InhNCR:
  case Ley::IAR:
    divisores = {kmd, kmi, ki};
    break;
  case Ley::IES:
  case Ley::ICI:
    divisores = {kmd, ki};
    break;
  // No constant to test on its own: MMIR divides by a sum and CoHI depends on powers, both
  // examined below, while FluCte and AcMasI have no division.
  case Ley::MMIR:
  case Ley::FluCte:
  case Ley::AcMasI:
  case Ley::CoHI:
    break;
  }
  // A zero constant gives either fault, depending on the numerator: 3/0 is a division by zero and
  // 0/0 an invalid operation. An overflow is left to the later checks.
  if (tipo != TipoFallo::Desbordamiento) {
    for (const Divisor& d : divisores)
      if (d.valor == 0.0)
        return ConArgumentos(
            tipo == TipoFallo::DivisionPorCero
                ? Traducir("LeyesVelocidad", "%1 es 0 y produce una división por cero")
                : Traducir("LeyesVelocidad", "%1 es 0 y produce una operación no válida"),
            {d.nombre});
  }
  // Powers: a negative base with a fractional exponent, or 0 to a negative one.
  if (*ley == Ley::CoHI && !Entero(r.nH)) {
    // A real power of a negative base exists only for a whole exponent: (−2)^2 is 4, but (−2)^1.5
    // has no real value. When S and S0,5 are both negative, S is the one named.
    if (S < 0.0)
      return ConArgumentos(
          PorFallo(tipo,
                   Traducir("LeyesVelocidad", "la concentración de %1 es negativa y nH no es "
                                              "entero, lo que produce una división por cero"),
                   Traducir("LeyesVelocidad", "la concentración de %1 es negativa y nH no es "
                                              "entero, lo que produce una operación no válida"),
                   Traducir("LeyesVelocidad", "la concentración de %1 es negativa y nH no es "
                                              "entero, lo que produce un número demasiado grande")),
          {nombreS});
    if (r.Kmd < 0.0)
      return PorFallo(tipo,
                      Traducir("LeyesVelocidad", "S0,5 es negativo y nH no es entero, lo que "
                                                 "produce una división por cero"),
                      Traducir("LeyesVelocidad", "S0,5 es negativo y nH no es entero, lo que "
                                                 "produce una operación no válida"),
                      Traducir("LeyesVelocidad", "S0,5 es negativo y nH no es entero, lo que "
                                                 "produce un número demasiado grande"));
  }
  // 0 to a negative power is a division by zero, as 0^−1 = 1/0. This applies to whole exponents
  // too, so it stands outside the block above.
  if (*ley == Ley::CoHI && r.nH < 0.0 && S == 0.0)
    return ConArgumentos(
        PorFallo(tipo,
                 Traducir("LeyesVelocidad", "la concentración de %1 es 0 y nH es negativo, lo "
                                            "que produce una división por cero"),
                 Traducir("LeyesVelocidad", "la concentración de %1 es 0 y nH es negativo, lo "
                                            "que produce una operación no válida"),
                 Traducir("LeyesVelocidad", "la concentración de %1 es 0 y nH es negativo, lo "
                                            "que produce un número demasiado grande")),
        {nombreS});
  if (*ley == Ley::CoHI && r.nH < 0.0 && r.Kmd == 0.0)
    return PorFallo(tipo,
                    Traducir("LeyesVelocidad", "S0,5 es 0 y nH es negativo, lo que produce una "
                                               "división por cero"),
                    Traducir("LeyesVelocidad", "S0,5 es 0 y nH es negativo, lo que produce una "
                                               "operación no válida"),
                    Traducir("LeyesVelocidad", "S0,5 es 0 y nH es negativo, lo que produce un "
                                               "número demasiado grande"));
  // The base of the power is the quotient, so its sign counts, not that of each term: −2/4 = −0.5
  // fails with nH = 1.5, while −2/−4 = 0.5 doesn't.
  if (*ley == Ley::IAR && efectorValido && !Entero(r.nH) && X / r.Ki < 0.0)
    return ConArgumentos(
        PorFallo(tipo,
                 Traducir("LeyesVelocidad", "la concentración de %1 entre Ki es negativa y nH no "
                                            "es entero, lo que produce una división por cero"),
                 Traducir("LeyesVelocidad", "la concentración de %1 entre Ki es negativa y nH no "
                                            "es entero, lo que produce una operación no válida"),
                 Traducir("LeyesVelocidad",
                          "la concentración de %1 entre Ki es negativa y nH no es entero, lo que "
                          "produce un número demasiado grande")),
        {NombreMetabolito(r.RiaIndex)});
  // Neither term has to be 0: Km = 3 and a concentration of −3 cancel each other. That is why Kmd
  // is not in the list of divisors for this law.
  if (*ley == Ley::MMIR && r.Kmd + S == 0.0)
    return ConArgumentos(
        PorFallo(tipo,
                 Traducir("LeyesVelocidad",
                          "Km -> más la concentración de %1 es 0 y produce una división por cero"),
                 Traducir("LeyesVelocidad", "Km -> más la concentración de %1 es 0 y produce una "
                                            "operación no válida"),
                 Traducir("LeyesVelocidad", "Km -> más la concentración de %1 es 0 y produce un "
                                            "número demasiado grande")),
        {nombreS});
  if (tipo == TipoFallo::Desbordamiento)
    return Traducir("LeyesVelocidad", "sus valores producen un número demasiado grande");
  // No single value was found to blame, so the text speaks of the denominator as a whole.
  return tipo == TipoFallo::DivisionPorCero
             ? Traducir("LeyesVelocidad", "el denominador de su ley es 0 y produce una división "
                                          "por cero")
             : Traducir("LeyesVelocidad", "el denominador de su ley es 0 y produce una operación "
                                          "no válida");
}

// Throws ErrorModelo at the first stage that fails, so later ones go unreported.
void ComprobarTablaCalculo(const Ruta& ruta, const Evaluacion& ev) {
  const int n = ruta.NumEtapas;
  for (int i = 0; i < n; ++i) {
    // The law comes from the stored routine and not from Ecua, so the check is on what will
    // actually run.
    const auto ley = LeyDeRutina(ev.CalculoEtapa[static_cast<std::size_t>(i)]);
    if (!ley)
      throw ErrorModelo(ConArgumentos(
          Traducir("LeyesVelocidad", "La etapa %1 no tiene una ley de velocidad válida."),
          {EtiquetaEtapa(i)}));
    const TipoEfector ef = Datos(*ley).efector;
    const int b = ruta.Cinetica[static_cast<std::size_t>(i)].RiaIndex;
    // Both ends are allowed: 3 stages have metabolites 0 to 3, so −1 and 4 throw. For laws without
    // a separate effector the index is not examined.
    if ((ef == TipoEfector::Activador || ef == TipoEfector::Inhibidor) && (b < 0 || b > n))
      throw ErrorModelo(ConArgumentos(
          Traducir("LeyesVelocidad", "El efector de la etapa %1 no es un metabolito de la ruta."),
          {EtiquetaEtapa(i)}));
  }
}

} // namespace velunor
