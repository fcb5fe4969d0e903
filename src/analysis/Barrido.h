#pragma once
// Parameter scans: the steady state over a grid of values of one quantity of the model (a step's
// kinetic parameter, a step's enzyme amount, or the concentration of a fixed metabolite), or over
// a grid of two of them, with the flux, the concentrations and, on request, the control
// coefficients at every point.
//
// Every point is what ResolverEstacionario gives for the model with that value, started from a
// neighbour's steady state: the solve walks out from the value nearest the model's own to each
// end of the grid, every point from the solution of the point before it on its way (from the
// model's concentrations while none has been found), as Titular does for an enzyme. A point that
// DemostrarSinEstacionario proves to have no steady state is marked so without a solve. A
// point without a steady state keeps its reason and the scan goes on.
//
// Kmi of a law that derives it from Haldane's relation (Kmi = Kmd·Keq·Vmi/Vmd, as the kinetics
// dialog does) follows the scanned value: it is multiplied by the change of Kmd·Keq·Vmi/Vmd, so
// that the model's own value gives the model's own Kmi and Keq acts on the rates through it. For
// the same reason such a Kmi cannot be scanned by itself.

#include "analysis/ControlMetabolico.h"
#include "analysis/Estacionario.h"
#include "model/Parametros.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velunor {

enum class TipoParametroBarrido {
  Etapa,      // one of the nine parameters of a step
  Enzima,     // the enzyme amount of a step, as a factor (1: the model's), as Titular moves it
  Metabolito, // the concentration of a fixed metabolite
};

// What a scan moves.
struct ParametroBarrido {
  TipoParametroBarrido Tipo = TipoParametroBarrido::Enzima;
  int Indice = 0;                            // the step (from 0), or the metabolite (0 .. N)
  const ParametroEtapa* Parametro = nullptr; // for Etapa: an entry of ParametrosEtapa
  bool operator==(const ParametroBarrido&) const = default;
};

// "2:Ki", "1:enzima", "X:A": steps from 1, as velunor-batch writes and reads them.
std::string NombreParametro(const ParametroBarrido& p);

// True when the law's rate reads the parameter (Kmi of a law that derives it is not read as
// typed, and Keq of such a law is read through it).
bool LeyUsaParametro(Ley ley, const ParametroEtapa& p);
// Kmi of this law follows Haldane's relation.
bool KmiDerivadoEnLey(Ley ley);

// Throws std::invalid_argument, in Spanish and naming the parameter, when p is not a quantity of
// this model that a scan can move: a step or metabolite it does not have, a parameter the step's
// law does not read (or a Kmi it derives), a metabolite that is not fixed.
void ComprobarParametro(const Ruta& ruta, const ParametroBarrido& p);

// "2:Ki", "3:enzima", "X:B" (steps from 1, parameter names as ParametrosEtapa writes them),
// checked against the model. Throws std::invalid_argument with a Spanish message.
ParametroBarrido LeerParametroBarrido(const Ruta& ruta, std::string_view texto);

// The model's own value: the parameter, 1 for the enzyme, the metabolite's concentration.
double ValorEnModelo(const Ruta& ruta, const ParametroBarrido& p);

// How many times the enzyme amount of a step's record `actual` is that of `base` (the same step
// earlier), as AplicarFactorEnzima scales it: the ratio of the rate constants Kmd for mass action,
// else of Vmd (of Vmi where base's Vmd is 0); 1 where neither ratio is a positive finite number.
double FactorEnzima(const TipoCine& base, const TipoCine& actual);

// Every quantity of the model a scan can move: the parameters each step's law reads and its
// enzyme, step by step in the order of ParametrosEtapa, then the fixed metabolites.
std::vector<ParametroBarrido> ParametrosDeRuta(const Ruta& ruta);

enum class EscalaBarrido { Logaritmica, Lineal };

// One point of a scan.
struct PuntoBarrido {
  double Valor = 0.0;
  bool Encontrado = false;
  double Flujo = 0.0;                         // net rate of the first step, when found
  std::array<double, MaxEtapas> FlujoEtapa{}; // net rate of every step, when found
  // The steady state when found; else where the solver gave up, or zeros when it was not run.
  std::array<double, MaxMetabolitos> Conc{};
  // Why there is no steady state: the solver's or the proof's reason, or (Motivo Ninguno) the
  // fault of a rate that could not be evaluated, in Fallo.
  MotivoEstacionario Motivo = MotivoEstacionario::Ninguno;
  int MetabolitoMotivo = -1;
  std::string Fallo;
  // On request, at a point found: the control coefficients as ResultadoControl gives them
  // (empty: "No definido"), and why they are missing when the analysis could not be made.
  std::optional<std::vector<double>> ControlFlujo;
  std::optional<std::vector<std::vector<double>>> ControlConc;
  std::string MotivoControl;
};

// The sentence that says why a point has no steady state; empty when it has one.
std::string TextoMotivo(const PuntoBarrido& p);

// The copy of a model a scan works on: the values set one by one, the steady state solved from a
// given start. Reusing one allocates nothing per point unless the solver needs its fallback, a
// rate faults or control coefficients are asked for.
class ModeloBarrido {
public:
  // Throws ErrorModelo when the model cannot be evaluated (step count, records, a law or an
  // effector, a negative or non-finite concentration).
  explicit ModeloBarrido(const Ruta& ruta);

  // The quantity at that value, every other one as it was last set (the model's own at first).
  void Fijar(const ParametroBarrido& p, double valor);
  // Back to the model's own values.
  void Restablecer();

  // The steady state of the model as it now stands, from the free concentrations of inicio (the
  // fixed ones are the model's, or the scanned value): the proof first, then the solver. A rate
  // fault is a point without a steady state.
  void Resolver(const std::array<double, MaxMetabolitos>& inicio, bool control,
                PuntoBarrido& salida);

  const Ruta& Modelo() const { return copia_; }
  const Ruta& Original() const { return original_; }
  // The model's concentrations: the start of the first point.
  const std::array<double, MaxMetabolitos>& ConcModelo() const { return concModelo_; }

private:
  Ruta original_;
  Ruta copia_;
  std::array<double, MaxMetabolitos> concModelo_{};
  OpcionesEstacionario op_;
};

struct PeticionBarrido {
  ParametroBarrido Parametro;
  double Desde = 0.1;
  double Hasta = 10.0;
  int Puntos = 50;
  EscalaBarrido Escala = EscalaBarrido::Logaritmica;
};

inline constexpr int MaxPuntosBarrido = 10000; // per axis

// Throws std::invalid_argument, in Spanish, for a request this model cannot scan: the parameter
// (ComprobarParametro), ends that are not finite, not increasing, negative, or not positive on a
// logarithmic scale, and a point count outside 2 .. MaxPuntosBarrido.
void ComprobarPeticion(const Ruta& ruta, const PeticionBarrido& p);

// The grid: Puntos values from Desde to Hasta, both included, evenly spaced on the request's
// scale.
std::vector<double> RejillaBarrido(const PeticionBarrido& p);

// The index of the value nearest v: on a logarithmic scale by ratio (the smallest value when v
// is not positive), else by difference; the first of two equally near.
std::size_t IndiceMasCercano(std::span<const double> valores, double v, EscalaBarrido escala);

struct ResultadoBarrido {
  PeticionBarrido Peticion;
  std::vector<PuntoBarrido> Puntos; // in the grid's order
  int Referencia = 0;               // the point nearest the model's own value, solved first
};

// The scan of a copy of the model. Throws what ComprobarPeticion and ModeloBarrido throw; never
// for a point.
ResultadoBarrido Barrer(const Ruta& ruta, const PeticionBarrido& p, bool control = false);

struct ResultadoBarrido2D {
  PeticionBarrido Peticion;     // rows
  PeticionBarrido Peticion2;    // columns
  std::vector<double> Valores;  // of the rows
  std::vector<double> Valores2; // of the columns (each point's Valor)
  std::size_t Filas = 0, Columnas = 0;
  std::vector<PuntoBarrido> Puntos; // row i, column j at i·Columnas + j
  int FilaReferencia = 0, ColumnaReferencia = 0;
  const PuntoBarrido& En(std::size_t i, std::size_t j) const { return Puntos[i * Columnas + j]; }
};

// Throws std::invalid_argument when a scan of filas by columnas cannot be made: the same quantity
// twice, or a step's enzyme with a parameter of that step the enzyme already scales.
void ComprobarPar(const Ruta& ruta, const ParametroBarrido& filas,
                  const ParametroBarrido& columnas);

// Two quantities at once: every row (a value of the first) walks its columns as a scan of the
// second, the reference row first from the model's concentrations, then the rows out from it to
// each end, every point started from the point of the row before in its column when that one has
// a steady state (else as in a scan of one quantity). Throws as Barrer and ComprobarPar.
ResultadoBarrido2D Barrer2D(const Ruta& ruta, const PeticionBarrido& filas,
                            const PeticionBarrido& columnas, bool control = false);

// The points of one row of values of p, walking out from index referencia: each is solved from
// the point of anterior in its column when that one has a steady state (anterior may be null),
// else from the last one found on its way out, else from inicio. salida holds valores.size()
// points.
void RecorrerFila(ModeloBarrido& m, const ParametroBarrido& p, std::span<const double> valores,
                  std::size_t referencia, const std::array<double, MaxMetabolitos>& inicio,
                  const PuntoBarrido* anterior, PuntoBarrido* salida, bool control);

} // namespace velunor
