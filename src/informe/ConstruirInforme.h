#pragma once
// Builds the practical's report from what the session holds: the pathway, the run, a solved
// steady state, the control analysis, the prediction attempts, a titration, the scans and the
// supply-demand curves. The caller (the main window, velunor-batch) fills DatosInforme; the
// builder computes nothing of its own: what it needs beyond those results (Q and Ro, the
// theorems) it asks the core for, and it writes every number with the formats the windows use.

#include "analysis/Barrido.h"
#include "analysis/CalculoTitulacion.h"
#include "analysis/ControlMetabolico.h"
#include "analysis/Estacionario.h"
#include "analysis/OfertaDemanda.h"
#include "informe/Informe.h"
#include "model/LeyesVelocidad.h"
#include "model/Modelo.h"
#include "simulation/HistorialCorrida.h"

#include <optional>
#include <string>
#include <vector>

namespace velunor {

// The run, as the main window or velunor-batch last did it.
struct CorridaInforme {
  long long Iteraciones = 0;      // iterations done (0 .. K: K + 1)
  long long UltimaIteracion = -1; // the last one done; -1 when none was
  double TiempoSimulado = 0.0;
  bool Estacionario = false; // the run's steady-state indicator at its end
  // The time course, for its plot; empty (n == 0) when nothing was recorded: no plot then.
  DatosHistorial Historial;
};

// One prediction attempt of "Predecir y comprobar": changes in percent, empty where there is
// none (the window's own record, without Qt).
struct IntentoInforme {
  std::string Modelo; // the model's name when it was made
  int Etapa = 0;      // from 0
  double Factor = 1.0;
  double PrediccionFlujo = 0.0;
  std::optional<double> ControlFlujo, RealFlujo;
  int Metabolito = -1; // -1: none predicted
  std::optional<double> PrediccionMetab, ControlMetab, RealMetab;
};

struct DatosInforme {
  // The pathway with its current concentrations (ConcReact) and initial ones (ConcReactIni).
  Ruta ruta;
  std::string Archivo; // the model's file name (or the window's text for a model not saved)
  std::string Fecha;   // date and time, as the caller writes them

  // The last run; empty when the pathway has not been run.
  std::optional<CorridaInforme> Corrida;
  // A steady state solved with "Estacionario" (or --steady-state), found or not.
  std::optional<SolucionEstacionaria> Estacionario;

  // The rates the fluxes window shows (VdeEtapa, VizEtapa, FlujoEtapa of steps 0 .. N-1), as the
  // run or the solution left them; empty when there are none yet: no fluxes section then. Q and
  // Ro come from ruta's current concentrations.
  std::optional<Evaluacion> Velocidades;

  // The control analysis as the coefficient window shows it: the elasticities with the control
  // coefficients. Empty when none was made: no coefficient or theorem section then.
  std::optional<ResultadoControl> Control;
  // Why there is no analysis although one was asked for (a fault's text): a paragraph in the
  // coefficient section instead of the tables. Ignored when Control is given.
  std::string MotivoSinControl;
  // The analysis was made away from a steady state (the window's warning).
  bool ControlFueraDeEstacionario = false;

  // Made in the session; each shown only when present.
  std::vector<IntentoInforme> Intentos;
  std::optional<ResultadoTitulacion> Titulacion;
  std::vector<ResultadoBarrido> Barridos;
  std::vector<ResultadoBarrido2D> Barridos2D;
  // The supply-demand curves of one intermediate, as that window or --supply-demand made them.
  std::optional<ResultadoOfertaDemanda> OfertaDemanda;
};

// The document, sections in this order and each only when it has something to show: the
// pathway's drawing, the steps, the metabolites, the run, the steady state solved, the fluxes
// with Q and Ro, the elasticities and control coefficients, the theorems, the time course, the
// prediction attempts, the titration, the scans, supply and demand. Never throws for data the
// session can hold (a Q that cannot be formed is a "—", as in the fluxes window).
Informe ConstruirInforme(const DatosInforme& datos);

// ---- Pieces the report is made of, for whoever needs the same texts
// --------------------------------

// The law's formula as the guide writes it, in marked text, on one line: e.g. for the reversible
// Michaelis-Menten law "v_{de} = V_{md}·S/K_{md} / D, v_{iz} = V_{mi}·P/K_{mi} / D, D = 1 +
// S/K_{md}
// + P/K_{mi}". S is the substrate, P the product, I an inhibitor and A an activator (the step's
// effector). Empty for a text that names no law.
std::string FormulaLey(std::string_view ecua);

// Every parameter the step's law uses, in the order of ParametrosEtapa, in marked text with the
// guide's symbols ("V_{md} = 10", "k = 2" for mass action, "S_{0,5} = 1" for Hill), values in the
// general format with 15 digits; a Kmi the law derives by Haldane's relation is marked as such
// ("K_{mi} = 5 (derivada)").
std::vector<std::string> ParametrosDeLey(const TipoCine& etapa);

} // namespace velunor
