#include "analysis/CalculoTitulacion.h"

#include "common/ErrorNumerico.h"
#include "common/Idioma.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace velunor {
namespace {

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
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

    // The reference once more on its own, for the whole solution the control analysis needs:
    // the titration solves it first, from the same start, so both agree.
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
    // Outwards from the reference on both sides: each solve starts from the last solution found
    // on its way.
    Titular(ruta, p.Etapa, f, r.Puntos);
    if (!s.Encontrado)
      r.Puntos[U(ref)].Encontrado = false;
    for (int k = 0; k < total; ++k) {
      const PuntoTitulacion& q = r.Puntos[U(k)];
      if (q.Encontrado)
        continue;
      if (k == ref)
        r.Motivos[U(k)] = motivoRef;
      else if (q.Motivo == MotivoEstacionario::Ninguno)
        r.Motivos[U(k)] =
            Traducir("CalculoTitulacion", "Las velocidades no se pueden calcular en este punto.");
      else
        r.Motivos[U(k)] = TextoMotivo(q.Motivo, q.MetabolitoMotivo);
    }

    if (r.HayReferencia()) {
      try {
        const ResultadoControl c = ControlEnEstacionario(ruta, s);
        if (c.CoefControlFlujo)
          r.ControlFlujo = (*c.CoefControlFlujo)[U(p.Etapa)];
        if (c.CoefControlConc && p.Metabolito >= 1 && p.Metabolito < ruta.NumEtapas)
          r.ControlConc = (*c.CoefControlConc)[U(p.Metabolito - 1)][U(p.Etapa)];
        r.MotivoControl = MotivoSinCoeficientes(c);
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
