#pragma once
// The pathway model: N steps turning metabolite 0 into 1, 1 into 2, ... N-1 into N.
//
// Record i of Cinetica holds step i's kinetics and metabolite i's concentration data; record
// N holds the final product's concentrations (its kinetic fields belong to no step).

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velunor {

inline constexpr int MaxEtapas = 9;

// A model that cannot be used as it stands; the text is for the user.
class ErrorModelo : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// On cache lines of its own: a run's worker writes ConcReact at every iteration, and nothing else
// the window touches meanwhile may share a line with it.
struct alignas(64) TipoCine {
  std::string Etapa;
  double ConcReact = 0.0;
  double ConcReactIni = 0.0;
  bool ConcCte = false;
  std::string Ecua;
  bool Reversible = false;
  double Vmd = 0.0;
  double Kmd = 0.0;
  double Vmi = 0.0;
  double Kmi = 0.0;
  double Keq = 0.0;
  double Ki = 0.0;
  double Ka = 0.0;
  double L = 0.0;
  double nH = 0.0;
  std::string Ria;
  int RiaIndex = 0;
};

// The model the main window owns: the step count and the N+1 records.
struct Ruta {
  int NumEtapas = 0;
  std::vector<TipoCine> Cinetica;
};

// Sizes the model for n steps (1..9): records kept keep everything, new records start empty,
// and the nine kinetic parameters of every step become 1.0.
void AjustarModelo(Ruta& ruta, int n);

// RiaIndex of a step whose effector has not been chosen.
inline constexpr int SinEfector = -1;

// A pathway made shorter keeps its steps' records, and with them effectors that may now lie
// past the final product. Every step whose RiaIndex is outside 0 ... N, whatever its law, gets
// no effector (Ria empty, RiaIndex SinEfector): it has to be chosen again before the model can
// be run or saved.
void QuitarEfectoresAusentes(Ruta& ruta);

// "A", "B", ... for metabolite i.
std::string NombreMetabolito(int i);
// "A=B" for step 0, "B=C" for step 1, ...
std::string EtiquetaEtapa(int i);
// "A = B" for step 0, "B = C" for step 1, ...: the step as messages name it.
std::string EtapaEnTexto(int i);

// ---- The rate-law catalogue ----------------------------------------------------------------

enum class Ley {
  MMR,    // Michaelis-Menten (Reversible)
  MMIR,   // Michaelis-Menten (Irreversible)
  AAI,    // Activación alostérica (Irreversible)
  FluCte, // Flujo constante (Irreversible)
  AcMasI, // Acción de masas (Irreversible)
  InhNCI, // Inhibición no comp. (Irreversible)
  ICR,    // Inhibición comp. (Reversible)
  InhNCR, // Inhibición no comp. (Reversible)
  CoHI,   // Coop. Hill (Irreversible)
  IES,    // Inh. exceso sustrato (Irreversible)
  ICI,    // Inhibición comp. (Irreversible)
  IAR,    // Inhibición alost. (Reversible)
};
inline constexpr int NumLeyes = 12;

enum class TipoEfector { Ninguno, Activador, Inhibidor, Sustrato };
enum class ReglaKmi { NoAplica, Derivada, Tecleada };

struct DatosLey {
  Ley ley;
  std::string_view nombre; // UTF-8, compared byte for byte
  bool reversible;
  TipoEfector efector;
  ReglaKmi kmi;
};

// In the order of the enumeration.
extern const std::array<DatosLey, NumLeyes> CatalogoLeyes;

const DatosLey& Datos(Ley ley);
// The name stored in files and compared: always the Spanish one above, whatever the language.
std::string_view NombreLey(Ley ley);
// The name as the user reads it, in the interface's language.
std::string NombreLeyMostrado(Ley ley);
// The same for a stored name (a step's Ecua); a name that is none of the twelve comes back as it
// is.
std::string NombreLeyMostrado(std::string_view ecua);
// Exact, case-sensitive match against the twelve names.
std::optional<Ley> BuscarLey(std::string_view ecua);
// True for the four reversible names; false for the others and for any other text.
bool EsReversible(std::string_view ecua);
// True when the law reads an effector metabolite through RiaIndex (the substrate-excess law
// names its own substrate, which it reads as S).
bool TieneEfector(std::string_view ecua);

// Kmi from the Haldane relation: Kmd * Keq * Vmi / Vmd, left to right in extended precision.
// Throws ErrorNumerico for Vmd = 0 (division by zero, or invalid operation for 0/0), explained
// in the interface's language and naming the step when etapa (0-based) is given.
double KmiDerivado(double Kmd, double Keq, double Vmi, double Vmd, int etapa = -1);

} // namespace velunor
