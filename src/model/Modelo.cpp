/*
 * Sizes and checks the pathway model in a Ruta, names its parts for messages, and holds the
 * catalogue of rate laws. The functions that walk the records share one layout: steps take records
 * 0 to N-1, and record N carries only concentrations. A law stored as text in a step goes through
 * BuscarLey to become a Ley, which then indexes the catalogue for its properties. KmiDerivado
 * stands apart: it computes one constant and turns a numeric fault into a sentence for the user.
 */
#include "model/Modelo.h"

#include "common/ErrorNumerico.h"
#include "common/Idioma.h"
#include "model/Parametros.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace velunor {

// The range check comes before any change, so a rejected n leaves the model as it was. Kept steps
// also lose their parameter values: the loop resets all nine in each step, not just in the new
// ones.
void AjustarModelo(Ruta& ruta, int n) {
  if (n < 1 || n > MaxEtapas)
    throw std::out_of_range("AjustarModelo: step count out of 1..9");
  // One record more than steps, for the final product: n = 3 gives records 0 to 3, metabolites A
  // to D.
  ruta.Cinetica.resize(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i < n; ++i) {
    TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    for (const ParametroEtapa& p : ParametrosEtapa)
      r.*p.campo = p.porDefecto;
  }
  ruta.NumEtapas = n;
}

// The size test in the loop keeps it inside the vector if NumEtapas exceeds the records present.
void QuitarEfectoresAusentes(Ruta& ruta) {
  const int n = ruta.NumEtapas;
  for (int i = 0; i < n && static_cast<std::size_t>(i) < ruta.Cinetica.size(); ++i) {
    TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    // Index n is valid because the final product can be an effector. After cutting 5 steps to 3,
    // an effector at 3 (D) stays and one at 4 (E) is cleared.
    if (r.RiaIndex < 0 || r.RiaIndex > n) {
      r.Ria.clear();
      r.RiaIndex = SinEfector;
    }
  }
}

// Counts up from 65, the code of 'A', with no range check: the largest model, 9 steps, ends at
// index 9, 'J'.
std::string NombreMetabolito(int i) {
  return std::string(1, static_cast<char>(65 + i));
}

std::string EtiquetaEtapa(int i) {
  return NombreMetabolito(i) + "=" + NombreMetabolito(i + 1);
}

std::string EtapaEnTexto(int i) {
  return NombreMetabolito(i) + " = " + NombreMetabolito(i + 1);
}

// The pointer refers to the constant table, so it stays valid for the whole program and must not
// be freed.
const ParametroEtapa* BuscarParametro(std::string_view nombre) {
  for (const ParametroEtapa& p : ParametrosEtapa)
    if (p.nombre == nombre)
      return &p;
  return nullptr;
}

namespace {

std::string TextoNoFinito(double v) {
  // NaN has to be tested first: it fails v > 0 and would otherwise read as "-inf".
  return std::isnan(v) ? "nan" : v > 0 ? "inf" : "-inf";
}

} // namespace

// Goes record by record, so a bad concentration of A is reported before a bad parameter of step B
// = C.
std::string PrimerValorNoFinito(const Ruta& ruta) {
  // Bounded by the records present; with none, n is -1 and the result is empty.
  const int n = std::min(ruta.NumEtapas, static_cast<int>(ruta.Cinetica.size()) - 1);
  for (int i = 0; i <= n; ++i) {
    const TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    // Record n is skipped here because its kinetic fields belong to no step.
    if (i < n)
      for (const ParametroEtapa& p : ParametrosEtapa)
        if (!std::isfinite(r.*p.campo))
          return ConArgumentos(Traducir("Modelo", "la etapa %1 tiene %2 = %3"),
                               {EtapaEnTexto(i), p.nombre, TextoNoFinito(r.*p.campo)});
    for (auto [nombre, v] : {std::pair{"ConcReactIni", r.ConcReactIni}, {"ConcReact", r.ConcReact}})
      if (!std::isfinite(v))
        return ConArgumentos(Traducir("Modelo", "el metabolito %1 tiene %2 = %3"),
                             {NombreMetabolito(i), nombre, TextoNoFinito(v)});
  }
  return {};
}

// Datos indexes this table by the enumerator's value, so a new law needs its row at the same
// position as in Ley. The names are matched byte for byte against stored models; changing one,
// even an accent, makes BuscarLey miss it.
const std::array<DatosLey, NumLeyes> CatalogoLeyes = {{
    {Ley::MMR, "Michaelis-Menten (Reversible)", true, TipoEfector::Ninguno, ReglaKmi::Derivada},
    {Ley::MMIR, "Michaelis-Menten (Irreversible)", false, TipoEfector::Ninguno, ReglaKmi::NoAplica},
    {Ley::AAI, "Activación alostérica (Irreversible)", false, TipoEfector::Activador,
     ReglaKmi::NoAplica},
    {Ley::FluCte, "Flujo constante (Irreversible)", false, TipoEfector::Ninguno,
     ReglaKmi::NoAplica},
    {Ley::AcMasI, "Acción de masas (Irreversible)", false, TipoEfector::Ninguno,
     ReglaKmi::NoAplica},
    {Ley::InhNCI, "Inhibición no comp. (Irreversible)", false, TipoEfector::Inhibidor,
     ReglaKmi::NoAplica},
    {Ley::ICR, "Inhibición comp. (Reversible)", true, TipoEfector::Inhibidor, ReglaKmi::Tecleada},
    {Ley::InhNCR, "Inhibición no comp. (Reversible)", true, TipoEfector::Inhibidor,
     ReglaKmi::Derivada},
    {Ley::CoHI, "Coop. Hill (Irreversible)", false, TipoEfector::Ninguno, ReglaKmi::NoAplica},
    {Ley::IES, "Inh. exceso sustrato (Irreversible)", false, TipoEfector::Sustrato,
     ReglaKmi::NoAplica},
    {Ley::ICI, "Inhibición comp. (Irreversible)", false, TipoEfector::Inhibidor,
     ReglaKmi::NoAplica},
    {Ley::IAR, "Inhibición alost. (Reversible)", true, TipoEfector::Inhibidor, ReglaKmi::Tecleada},
}};

const DatosLey& Datos(Ley ley) {
  return CatalogoLeyes[static_cast<std::size_t>(ley)];
}

std::string_view NombreLey(Ley ley) {
  return Datos(ley).nombre;
}

std::string NombreLeyMostrado(Ley ley) {
  // There is no default label; IAR leaves the switch and takes the return after it, so every path
  // returns a name.
  switch (ley) {
  case Ley::MMR:
    return Traducir("Leyes", "Michaelis-Menten (Reversible)");
  case Ley::MMIR:
    return Traducir("Leyes", "Michaelis-Menten (Irreversible)");
  case Ley::AAI:
    return Traducir("Leyes", "Activación alostérica (Irreversible)");
  case Ley::FluCte:
    return Traducir("Leyes", "Flujo constante (Irreversible)");
  case Ley::AcMasI:
    return Traducir("Leyes", "Acción de masas (Irreversible)");
  case Ley::InhNCI:
    return Traducir("Leyes", "Inhibición no comp. (Irreversible)");
  case Ley::ICR:
    return Traducir("Leyes", "Inhibición comp. (Reversible)");
  case Ley::InhNCR:
    return Traducir("Leyes", "Inhibición no comp. (Reversible)");
  case Ley::CoHI:
    return Traducir("Leyes", "Coop. Hill (Irreversible)");
  case Ley::IES:
    return Traducir("Leyes", "Inh. exceso sustrato (Irreversible)");
  case Ley::ICI:
    return Traducir("Leyes", "Inhibición comp. (Irreversible)");
  case Ley::IAR:
    break;
  }
  return Traducir("Leyes", "Inhibición alost. (Reversible)");
}

std::string NombreLeyMostrado(std::string_view ecua) {
  const auto ley = BuscarLey(ecua);
  return ley ? NombreLeyMostrado(*ley) : std::string(ecua);
}

std::optional<Ley> BuscarLey(std::string_view ecua) {
  for (const DatosLey& d : CatalogoLeyes)
    if (d.nombre == ecua)
      return d.ley;
  return std::nullopt;
}

// Answers from the catalogue, not from the record's own Reversible field. Unknown text gives
// false.
bool EsReversible(std::string_view ecua) {
  const auto ley = BuscarLey(ecua);
  return ley && Datos(*ley).reversible;
}

bool TieneEfector(std::string_view ecua) {
  const auto ley = BuscarLey(ecua);
  // Sustrato also differs from Ninguno, so the substrate-excess law counts as having an effector.
  return ley && Datos(*ley).efector != TipoEfector::Ninguno;
}

namespace {

// Why Kmi cannot be derived, one clause for each kind of fault.
std::string CausaVmdCero(TipoFallo tipo) {
  // Used only when Vmd is zero; the kind of fault picks the wording.
  switch (tipo) {
  case TipoFallo::DivisionPorCero:
    return Traducir("Modelo", "Vmax -> es 0 y produce una división por cero");
  case TipoFallo::Desbordamiento:
    return Traducir("Modelo", "Vmax -> es 0 y produce un número demasiado grande");
  case TipoFallo::OperacionInvalida:
    break;
  }
  return Traducir("Modelo", "Vmax -> es 0 y produce una operación no válida");
}

// Covers faults with a nonzero Vmd, so the text names the three factors of the product instead.
std::string CausaProducto(TipoFallo tipo) {
  switch (tipo) {
  case TipoFallo::DivisionPorCero:
    return Traducir("Modelo", "Km ->, Keq y Vmax <- producen una división por cero");
  case TipoFallo::Desbordamiento:
    return Traducir("Modelo", "Km ->, Keq y Vmax <- producen un número demasiado grande");
  case TipoFallo::OperacionInvalida:
    break;
  }
  return Traducir("Modelo", "Km ->, Keq y Vmax <- producen una operación no válida");
}

} // namespace

// For example, Kmd = 2, Keq = 3, Vmi = 4 and Vmd = 6 give 24 / 6 = 4.
double KmiDerivado(double Kmd, double Keq, double Vmi, double Vmd, int etapa) {
  try {
    return Vigilado([&] {
      // Casting the first factor is enough to carry the whole chain in long double, since each
      // later operation takes the wider type.
      const long double r = static_cast<long double>(Kmd) * Keq * Vmi / Vmd;
      // Narrowed inside the watched lambda, so a result too large for a double is caught as well.
      return static_cast<double>(r);
    });
  } catch (const ErrorNumerico& e) {
    // Only Vmd divides; what else can go wrong is a product too large for a double.
    const std::string causa = Vmd == 0.0 ? CausaVmdCero(e.Tipo()) : CausaProducto(e.Tipo());
    // The default etapa of -1 means no step is known, and the sentence then speaks of Km <- alone.
    const std::string frase =
        etapa >= 0 ? ConArgumentos(Traducir("Modelo", "La etapa %1 no se puede evaluar: %2."),
                                   {EtapaEnTexto(etapa), causa})
                   : ConArgumentos(Traducir("Modelo", "Km <- no se puede calcular: %1."), {causa});
    // The kind of fault is passed on unchanged, so callers can still tell a division by zero from
    // an overflow.
    throw ErrorNumerico(e.Tipo(), -1, etapa, frase);
  }
}

} // namespace velunor
