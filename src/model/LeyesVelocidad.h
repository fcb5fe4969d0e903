#pragma once
// Rate evaluation of the steps: the twelve law routines and the per-step dispatch table.
//
// To evaluate step i: set EtapaActual to i, call CalculoEtapa[i]; then Vde and Viz hold the
// forward and reverse rates and Flujo[i] = Vde - Viz. A routine reads S from record i, P from
// record i+1 and the effector from record RiaIndex; it is one indirect call, with no string
// comparison and no allocation. Faults raise the <cfenv> flags; callers check them per batch.

#include "common/ErrorNumerico.h"
#include "model/Modelo.h"

#include <array>
#include <optional>
#include <string>

namespace velunor {

struct Evaluacion;
using RutinaEtapa = void (*)(const TipoCine* cinetica, Evaluacion& ev);

inline constexpr int TamTablaCalculo = 13;
inline constexpr int TamFlujo = 10;

// The results of the last evaluation, the dispatch table, and the last rates of every step
// that the run keeps for the fluxes window.
struct Evaluacion {
  int EtapaActual = 0;
  double Vde = 0.0;
  double Viz = 0.0;
  double D = 0.0; // denominator of the last reversible law evaluated
  std::array<double, TamFlujo> Flujo{};
  std::array<RutinaEtapa, TamTablaCalculo> CalculoEtapa{}; // nullptr: never assigned

  std::array<double, TamFlujo> VdeEtapa{};
  std::array<double, TamFlujo> VizEtapa{};
  std::array<double, TamFlujo> FlujoEtapa{};
};

void CalculoMMR(const TipoCine* c, Evaluacion& ev);
void CalculoMMIR(const TipoCine* c, Evaluacion& ev);
void CalculoAAI(const TipoCine* c, Evaluacion& ev);
void CalculoFluCte(const TipoCine* c, Evaluacion& ev);
void CalculoAcMasI(const TipoCine* c, Evaluacion& ev);
void CalculoInhNCI(const TipoCine* c, Evaluacion& ev);
void CalculoICR(const TipoCine* c, Evaluacion& ev);
void CalculoInhNCR(const TipoCine* c, Evaluacion& ev);
void CalculoCoHI(const TipoCine* c, Evaluacion& ev);
void CalculoIES(const TipoCine* c, Evaluacion& ev);
void CalculoICI(const TipoCine* c, Evaluacion& ev);
void CalculoIAR(const TipoCine* c, Evaluacion& ev);

RutinaEtapa RutinaDe(Ley ley);
std::optional<Ley> LeyDeRutina(RutinaEtapa rutina);

// For every step 0..N-1 whose Ecua is one of the twelve names, stores that law's routine in
// CalculoEtapa[i]; an entry whose name matches nothing is left as it was.
void AsignarCalculos(const Ruta& ruta, Evaluacion& ev);

// Evaluates step i with the current concentrations (sets EtapaActual, calls the entry).
inline void EvaluarEtapa(const Ruta& ruta, Evaluacion& ev, int i) {
  ev.EtapaActual = i;
  ev.CalculoEtapa[static_cast<std::size_t>(i)](ruta.Cinetica.data(), ev);
}

// Why evaluating step i with the current concentrations gives the fault tipo, in the interface's
// language and in the words of the kinetics dialog, for a message: "Km -> es 0 y produce una
// división por cero". Looks at the step's law, its parameters and its concentrations; the law need
// not have been evaluated.
std::string CausaFalloEtapa(const Ruta& ruta, int i, TipoFallo tipo);

// Throws ErrorModelo when a step of the model has no routine in the table, or when the routine
// of a step reads an effector whose index is not a metabolite of the pathway. Evaluating such a
// step would call nothing or read outside the model.
void ComprobarTablaCalculo(const Ruta& ruta, const Evaluacion& ev);

} // namespace velunor
