#include "ui/analisis/CalculoTitulacion.h"

#include "common/ErrorNumerico.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace velunor {
namespace {

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

void Copiar(const SolucionEstacionaria& s, PuntoTitulacion& p) {
  p.Encontrado = s.Encontrado;
  p.Flujo = s.Encontrado ? s.Flujo[0] : 0.0;
  p.Conc = s.Conc;
}

} // namespace

ResultadoTitulacion CalcularTitulacion(const Ruta& ruta, const PeticionTitulacion& p) {
  ResultadoTitulacion r;
  r.Peticion = p;
  try {
    std::vector<double> f = RejillaGeometrica(p.Desde, p.Hasta, p.Puntos);
    // A grid point that is 1 but for rounding becomes the reference itself.
    auto uno =
        std::find_if(f.begin(), f.end(), [](double x) { return std::fabs(x - 1.0) < 1e-12; });
    if (uno != f.end())
      *uno = 1.0;
    else
      uno = f.insert(std::upper_bound(f.begin(), f.end(), 1.0), 1.0);
    const int ref = static_cast<int>(uno - f.begin());
    const int total = static_cast<int>(f.size());
    r.Referencia = ref;
    r.Puntos.resize(f.size());
    r.Motivos.assign(f.size(), {});
    for (int k = 0; k < total; ++k)
      r.Puntos[U(k)].Factor = f[U(k)];

    OpcionesEstacionario op;
    op.EtapaEnzima = p.Etapa;
    op.FactorEnzima = 1.0;
    SolucionEstacionaria s;
    std::string motivoRef;
    try {
      s = ResolverEstacionario(ruta, op);
      motivoRef = TextoMotivo(s);
    } catch (const ErrorNumerico& e) {
      s.Encontrado = false;
      motivoRef = e.MensajeUsuario();
    }
    std::vector<PuntoTitulacion> lado;
    if (s.Encontrado) {
      Copiar(s, r.Puntos[U(ref)]);
      // Outwards from the reference on both sides: each solve starts next to a known solution.
      const std::vector<double> arriba(f.begin() + ref + 1, f.end());
      Titular(ruta, p.Etapa, arriba, lado, s.Conc);
      std::copy(lado.begin(), lado.end(), r.Puntos.begin() + ref + 1);
      const std::vector<double> abajo(f.rbegin() + (total - ref), f.rend());
      Titular(ruta, p.Etapa, abajo, lado, s.Conc);
      std::copy(lado.begin(), lado.end(), r.Puntos.rend() - ref);
    } else {
      // No reference: one pass upwards from the model's concentrations.
      Titular(ruta, p.Etapa, f, r.Puntos);
      PuntoTitulacion& pr = r.Puntos[U(ref)];
      if (pr.Encontrado) {
        // Reached from a neighbour: solved again for the whole solution the analysis needs.
        op.ConcInicio = pr.Conc;
        try {
          s = ResolverEstacionario(ruta, op);
        } catch (const ErrorNumerico&) {
          s.Encontrado = false;
        }
        Copiar(s, pr);
      }
    }
    if (!r.HayReferencia())
      r.Motivos[U(ref)] = motivoRef;

    // The solver's reason for every other point left without a steady state: the same solve
    // again, from the same start as the titration gave it (the last solution found on the way).
    for (int k = 0; k < total; ++k) {
      if (k == ref || r.Puntos[U(k)].Encontrado)
        continue;
      OpcionesEstacionario o;
      o.EtapaEnzima = p.Etapa;
      o.FactorEnzima = f[U(k)];
      if (r.HayReferencia()) {
        const int paso = k < ref ? 1 : -1;
        for (int j = k + paso; j != ref + paso; j += paso)
          if (r.Puntos[U(j)].Encontrado) {
            o.ConcInicio = r.Puntos[U(j)].Conc;
            break;
          }
      } else {
        for (int j = k - 1; j >= 0; --j)
          if (r.Puntos[U(j)].Encontrado) {
            o.ConcInicio = r.Puntos[U(j)].Conc;
            break;
          }
      }
      try {
        const SolucionEstacionaria d = ResolverEstacionario(ruta, o);
        if (!d.Encontrado)
          r.Motivos[U(k)] = TextoMotivo(d);
      } catch (const ErrorNumerico& e) {
        r.Motivos[U(k)] = e.MensajeUsuario();
      }
    }

    if (r.HayReferencia()) {
      try {
        const ResultadoControl c = ControlEnEstacionario(ruta, s);
        if (c.CoefControlFlujo)
          r.ControlFlujo = (*c.CoefControlFlujo)[U(p.Etapa)];
        if (c.CoefControlConc && p.Metabolito >= 1 && p.Metabolito < ruta.NumEtapas)
          r.ControlConc = (*c.CoefControlConc)[U(p.Metabolito - 1)][U(p.Etapa)];
        if (c.Singular)
          r.MotivoControl = "la matriz de elasticidades no tiene inversa";
      } catch (const ErrorNumerico& e) {
        r.MotivoControl = e.MensajeUsuario();
      }
    }
  } catch (const std::exception& e) {
    ResultadoTitulacion fallo;
    fallo.Peticion = p;
    fallo.Error = MensajeUsuario(e);
    return fallo;
  }
  return r;
}

} // namespace velunor
