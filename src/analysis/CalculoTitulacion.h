#pragma once
// A titration as the titration window and velunor-batch's --titrate show it: the steady states
// over a range of factors of one step's enzyme, factor 1 among them, why each point left out has
// none, and the control coefficients at factor 1. The window runs it on a worker thread over its
// own copy of the model.

#include "analysis/Ensenanza.h"

#include <optional>
#include <string>
#include <vector>

namespace velunor {

struct PeticionTitulacion {
  int Etapa = 0; // from 0
  double Desde = 0.1;
  double Hasta = 10.0;
  int Puntos = 50;
  int Metabolito = -1; // the second curve's metabolite (1 .. N-1), -1 for none
};

struct ResultadoTitulacion {
  PeticionTitulacion Peticion;
  // The grid's factors in increasing order with factor 1 among them (added when the grid misses
  // it: it is the reference of the tangent).
  std::vector<PuntoTitulacion> Puntos;
  // [k]: why point k has no steady state, as the solver or the titration's proof says it; empty
  // when found.
  std::vector<std::string> Motivos;
  int Referencia = -1; // index of factor 1 in Puntos
  // At the reference steady state: the step's flux control coefficient and the metabolite's
  // concentration control coefficient; empty when not defined (MotivoControl says why when it
  // can).
  std::optional<double> ControlFlujo;
  std::optional<double> ControlConc;
  std::string MotivoControl;
  // What stopped the whole computation (the model cannot be evaluated); nothing else is valid.
  std::string Error;
  bool HayReferencia() const {
    return Referencia >= 0 && Puntos[static_cast<std::size_t>(Referencia)].Encontrado;
  }
};

// The titration of a copy of the model: the reference (factor 1) solved first from the model's
// concentrations, then the factors above it and those below it, each started from the last
// steady state found on its side (Titular). Never throws; the request must be valid (Desde < Hasta,
// both positive, Puntos >= 1, a step of the model).
ResultadoTitulacion CalcularTitulacion(const Ruta& ruta, const PeticionTitulacion& p);

} // namespace velunor
