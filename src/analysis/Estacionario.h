#pragma once
// The steady state that the time course approaches, found directly: damped Newton on the free
// metabolites, with a forward run of the engine's own Euler rule as a fallback, and a
// diagnosis in Spanish when the pathway has no steady state.
//
// The unknowns are the free (not fixed) metabolites, the equations d[X]/dt = v(in) - v(out) = 0.
// The Jacobian comes from the same rate routines the run uses, by central differences (a
// second-order one-sided formula next to a zero concentration) whose quotients are taken in
// long double. Newton steps are damped by a backtracking line search and projected onto
// concentrations >= 0. When Newton fails, stalls or lands on an unstable point, the engine runs
// forward from the last point of the time course for a bounded number of iterations and
// Newton starts again from there. The Newton loop allocates nothing.
//
// When every metabolite is free the pathway is closed and its total is conserved: one
// equation is replaced by that conservation, and the eigenvalues are those of the Jacobian
// reduced by it (the structural zero is left out).

#include "analysis/Autovalores.h"
#include "model/LeyesVelocidad.h"
#include "model/Modelo.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace velunor {

inline constexpr int MaxMetabolitos = MaxEtapas + 1;

enum class MetodoEstacionario {
  Ninguno,           // not found, or nothing to solve
  Newton,            // Newton from the starting concentrations
  IntegracionNewton, // Newton after running the time course forward
};

enum class Estabilidad { Ninguna, Estable, Inestable };
enum class TipoEstacionario { Ninguno, Nodo, Foco };

// Why there is no steady state (or, for SinIncognitas, why there was nothing to solve).
enum class MotivoEstacionario {
  Ninguno,
  SinIncognitas,     // every metabolite is fixed
  ProductoSinSalida, // the final product is free and keeps receiving
  CreceSinLimite,    // a metabolite grows: the step that consumes it cannot keep up
  SeAgota,           // a metabolite runs out: the step that consumes it asks for more
  NoConverge,        // none of the above could be seen
};

struct OpcionesEstacionario {
  // All N+1 starting concentrations (the fixed ones keep theirs); by default the model's
  // current ConcReact. A previous solution's Conc is a good start for a nearby problem.
  std::optional<std::array<double, MaxMetabolitos>> ConcInicio;
  // The amount of enzyme of one step multiplied by a factor (all its rates scale with it: Vmd
  // and Vmi, or the rate constant of mass action); the model is not changed.
  int EtapaEnzima = -1;
  double FactorEnzima = 1.0;

  // False: a steady state that DemostrarEstable proves stable gets no eigenvalues (NumAutovalores
  // 0, Tipo Ninguno, Estab Estable); the search and its result are otherwise the same. For callers
  // that show none, such as a scan, and would pay for them at every point.
  bool Autovalores = true;

  int MaxIteracionesNewton = 100;    // per attempt
  int IteracionesIntegracion = 1000; // Euler iterations of the first fallback round
  int RondasIntegracion = 3;         // rounds, each ten times longer than the one before
};

// A plain value: no heap, cheap to copy and to hand between threads.
struct SolucionEstacionaria {
  bool Encontrado = false;
  int NumEtapas = 0;
  // Every metabolite, fixed ones included. When not found: where the solver gave up (never
  // negative), for the diagnosis only.
  std::array<double, MaxMetabolitos> Conc{};
  // Forward, reverse and net rate of every step at Conc.
  std::array<double, MaxEtapas> Vde{};
  std::array<double, MaxEtapas> Viz{};
  std::array<double, MaxEtapas> Flujo{};
  // Largest |d[X]/dt| of the free metabolites at Conc.
  double Residuo = 0.0;

  MetodoEstacionario Metodo = MetodoEstacionario::Ninguno;
  int Iteraciones = 0;                  // Newton iterations, every attempt counted
  long long IteracionesIntegracion = 0; // Euler iterations of the fallback

  // Eigenvalues of the Jacobian over the free metabolites at the solution (NumAutovalores of
  // them), and what they say.
  int NumAutovalores = 0;
  std::array<Autovalor, MaxOrdenAutovalores> Autovalores{};
  Estabilidad Estab = Estabilidad::Ninguna;
  TipoEstacionario Tipo = TipoEstacionario::Ninguno;

  MotivoEstacionario Motivo = MotivoEstacionario::Ninguno;
  int MetabolitoMotivo = -1; // the metabolite the reason names
};

// Throws ErrorModelo when the model cannot be evaluated (step count, records, a law or an
// effector, a negative or non-finite starting concentration), ErrorNumerico when a rate cannot
// be evaluated at the starting point or on the way (the same faults as the run: a zero
// constant, for instance), and std::invalid_argument for a bad enzyme step or factor. Trial
// points of the line search that fault are only rejected.
SolucionEstacionaria ResolverEstacionario(const Ruta& ruta, const OpcionesEstacionario& op = {});

// True when the net rates of all steps, evaluated now with the routines in the dispatch table,
// agree within 1e-6 of the largest of them: the pathway is at a steady state (or at rest). A
// step that cannot be evaluated answers true, leaving the fault to the elasticities. Uses the
// scratch rates of ev only.
bool NetosIguales(const Ruta& ruta, Evaluacion& ev);

// The solution's concentrations into the model's ConcReact (the fixed ones are unchanged).
void AplicarSolucion(const SolucionEstacionaria& s, Ruta& ruta);

// Texts the program shows. The reason is empty when there is none.
std::string TextoMotivo(const SolucionEstacionaria& s);
std::string TextoMotivo(MotivoEstacionario motivo, int metabolito);
std::string_view TextoMetodo(MetodoEstacionario m); // "newton", "integration+newton", ""
std::string_view TextoEstabilidad(Estabilidad e);   // "estable", "inestable", ""
std::string_view TextoTipo(TipoEstacionario t);     // "nodo", "foco", ""

// The step's parameters with its enzyme amount multiplied by factor (the second form for a
// record whose law is already known).
void AplicarFactorEnzima(TipoCine& etapa, double factor);
void AplicarFactorEnzima(Ley ley, TipoCine& etapa, double factor);

} // namespace velunor
