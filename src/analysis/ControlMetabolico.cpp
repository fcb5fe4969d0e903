#include "analysis/ControlMetabolico.h"

#include "common/ErrorNumerico.h"
#include "common/Idioma.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace velunor {

namespace {

using Ext = long double;

inline std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

void ComprobarEtapas(int n) {
  if (n < 1 || n > MaxEtapas)
    throw ErrorModelo(
        ConArgumentos(Traducir("ControlMetabolico", "El número de etapas debe estar entre 1 y %1."),
                      {std::to_string(MaxEtapas)}));
}

// Puts the saved concentration back whichever way the evaluation of a pair ends.
class Restaurar {
public:
  Restaurar(double& conc, double guardada) noexcept : conc_(conc), guardada_(guardada) {}
  ~Restaurar() { conc_ = guardada_; }
  Restaurar(const Restaurar&) = delete;
  Restaurar& operator=(const Restaurar&) = delete;

private:
  double& conc_;
  double guardada_;
};

// "%1" the step, "%2" the metabolite whose change made the fault t.
std::string FalloFrenteA(TipoFallo t) {
  switch (t) {
  case TipoFallo::DivisionPorCero:
    return Traducir("ControlMetabolico", "No se pueden calcular las elasticidades: la etapa %1 "
                                         "frente a %2 produce una división por cero.");
  case TipoFallo::Desbordamiento:
    return Traducir("ControlMetabolico", "No se pueden calcular las elasticidades: la etapa %1 "
                                         "frente a %2 produce un número demasiado grande.");
  case TipoFallo::OperacionInvalida:
    break;
  }
  return Traducir("ControlMetabolico", "No se pueden calcular las elasticidades: la etapa %1 "
                                       "frente a %2 produce una operación no válida.");
}

// Why the elasticity of step j to metabolite i faulted, seen from the values that went into it:
// the step itself cannot be evaluated, or its rate is 0 and cannot divide. (A metabolite at 0
// is never perturbed.)
std::string ExplicarElasticidad(Ruta& ruta, Evaluacion& ev, int i, int j, TipoFallo t) {
  LimpiarBanderasFallo();
  EvaluarEtapa(ruta, ev, j);
  double flujo = ev.Flujo[U(j)];
  Materializar(flujo);
  const int b = BanderasFallo();
  LimpiarBanderasFallo();
  if (b != 0)
    return ConArgumentos(Traducir("ControlMetabolico", "No se pueden calcular las elasticidades: "
                                                       "la etapa %1 no se puede evaluar (%2)."),
                         {EtapaEnTexto(j), CausaFalloEtapa(ruta, j, FalloDeBanderas(b))});
  if (flujo == 0.0)
    return ConArgumentos(Traducir("ControlMetabolico", "No se pueden calcular las elasticidades: "
                                                       "la velocidad neta de la etapa %1 es 0."),
                         {EtapaEnTexto(j)});
  return ConArgumentos(FalloFrenteA(t), {EtapaEnTexto(j), NombreMetabolito(i)});
}

// The first line of the fault of an elimination that huge elasticities overflowed.
std::string ElasticidadesDemasiadoGrandes(TipoFallo t) {
  switch (t) {
  case TipoFallo::DivisionPorCero:
    return Traducir("ControlMetabolico", "No se pueden calcular los coeficientes de control: las "
                                         "elasticidades son tan grandes que producen una "
                                         "división por cero.");
  case TipoFallo::Desbordamiento:
    return Traducir("ControlMetabolico", "No se pueden calcular los coeficientes de control: las "
                                         "elasticidades son tan grandes que producen un número "
                                         "demasiado grande.");
  case TipoFallo::OperacionInvalida:
    break;
  }
  return Traducir("ControlMetabolico", "No se pueden calcular los coeficientes de control: las "
                                       "elasticidades son tan grandes que producen una operación "
                                       "no válida.");
}

// Whether one of the metabolites step j reads (its substrate, its product, its effector) is at 0.
bool TocaUnCero(const Ruta& ruta, const MetabolitosEnCero& cero, int j) {
  const TipoCine& r = ruta.Cinetica[U(j)];
  const int efector = r.RiaIndex;
  return cero[U(j)] || cero[U(j + 1)] ||
         (TieneEfector(r.Ecua) && efector >= 0 && efector <= ruta.NumEtapas && cero[U(efector)]);
}

} // namespace

void ControlMetabolico::CalcularElasticidades(Ruta& ruta, Evaluacion& ev) {
  const int n = ruta.NumEtapas;
  ComprobarEtapas(n);
  if (ruta.Cinetica.size() < U(n + 1))
    throw ErrorModelo(Traducir("ControlMetabolico",
                               "El modelo no tiene los registros de todos sus metabolitos."));
  // An empty entry or an effector outside the pathway would call nothing or read outside it.
  ComprobarTablaCalculo(ruta, ev);

  TipoCine* c = ruta.Cinetica.data();
  for (int i = 0; i <= n; ++i)
    ConcentracionCero[U(i)] = c[i].ConcReact == 0.0;
  for (int i = 0; i <= n; ++i) {
    if (ConcentracionCero[U(i)]) {
      for (int j = 0; j < n; ++j)
        Elasticidades[U(j)][U(i)].reset();
      continue;
    }
    for (int j = 0; j < n; ++j) {
      double& conc = c[i].ConcReact;
      const double a = conc;
      Ext elasticidad;
      double vMenos = 0.0;
      LimpiarBanderasFallo();
      {
        Restaurar guarda(conc, a);
        conc = static_cast<double>(Ext(a) + Ext(a) * PasoRelativo);
        const double u = conc;
        EvaluarEtapa(ruta, ev, j);
        const double vMas = ev.Flujo[U(j)];
        conc = static_cast<double>(Ext(a) - Ext(a) * PasoRelativo);
        const double w = conc;
        EvaluarEtapa(ruta, ev, j);
        vMenos = ev.Flujo[U(j)];
        elasticidad = ((Ext(vMas) - vMenos) / vMenos) / ((Ext(u) - w) / a);
        Materializar(elasticidad);
      }
      double e = static_cast<double>(elasticidad);
      Materializar(e);
      if (const int b = BanderasFallo(); b != 0) {
        LimpiarBanderasFallo();
        // A step brought to a standstill by a metabolite of its own at 0 has no relative change.
        if (vMenos == 0.0 && TocaUnCero(ruta, ConcentracionCero, j)) {
          Elasticidades[U(j)][U(i)].reset();
          continue;
        }
        const TipoFallo t = FalloDeBanderas(b);
        throw ErrorNumerico(t, -1, j, ExplicarElasticidad(ruta, ev, i, j, t));
      }
      Elasticidades[U(j)][U(i)] = e;
    }
  }
}

ResultadoControl ControlMetabolico::CalcularCoefControl(int numEtapas) {
  const int n = numEtapas;
  ComprobarEtapas(n);

  for (int j = 0; j < n; ++j)
    for (int i = 0; i <= n; ++i)
      if (auto& e = Elasticidades[U(j)][U(i)]; e && std::fabs(*e) < UmbralElasticidad)
        e = 0.0;

  ResultadoControl resultado;
  resultado.NumEtapas = n;
  resultado.Elasticidades = Elasticidades;
  resultado.ConcentracionCero = ConcentracionCero;

  // M needs every elasticity to an internal metabolite. One at 0 is named first, as the cause
  // of any step it brings to a standstill; else the first pair missing.
  auto falta = [&](bool soloEnCero) {
    for (int k = 1; k < n; ++k)
      for (int j = 0; j < n; ++j)
        if (!Elasticidades[U(j)][U(k)] && (!soloEnCero || ConcentracionCero[U(k)])) {
          resultado.MetabolitoNoDefinido = k;
          resultado.EtapaNoDefinida = j;
          return true;
        }
    return false;
  };
  if (falta(true) || falta(false)) {
    MatrizElasticidades = MatrizSignos = MatrizControl = Matriz();
    SumaControlFlujo = 0.0;
    return resultado;
  }

  LimpiarBanderasFallo();
  MatrizElasticidades = Matriz(n);
  for (int j = 1; j <= n; ++j) {
    MatrizElasticidades(j, 1) = 1.0;
    for (int k = 1; k < n; ++k)
      MatrizElasticidades(j, k + 1) = *Elasticidades[U(j - 1)][U(k)];
  }
  const bool invertida = MatrizElasticidades.Invertir();

  MatrizSignos = Matriz(n);
  MatrizSignos(1, 1) = 1.0;
  for (int k = 2; k <= n; ++k)
    MatrizSignos(k, k) = -1.0;
  MatrizControl = Matriz::Producto(MatrizSignos, MatrizElasticidades);
  // Huge elasticities can overflow the elimination, a fault like any other. After a failed
  // inversion nothing is read from R, so what its arithmetic raised does not matter.
  if (const int b = BanderasFallo(); invertida && b != 0) {
    LimpiarBanderasFallo();
    throw ErrorNumerico(FalloDeBanderas(b), -1, -1,
                        ElasticidadesDemasiadoGrandes(FalloDeBanderas(b)));
  }
  LimpiarBanderasFallo();

  LeerCoeficientes(MatrizControl, !invertida, resultado);
  SumaControlFlujo = resultado.SumaControlFlujo;
  return resultado;
}

TablaElasticidades ElasticidadesCero() {
  TablaElasticidades t;
  for (auto& fila : t)
    fila.fill(0.0);
  return t;
}

std::string TextoNoDefinidoEnIdioma() {
  return Traducir("ControlMetabolico", "No definido");
}

std::string PorQueSinElasticidad(const MetabolitosEnCero& cero, int i) {
  return i >= 0 && i <= MaxEtapas && cero[U(i)]
             ? Traducir("ControlMetabolico", "no definida: concentración 0")
             : Traducir("ControlMetabolico", "no definida: velocidad neta 0");
}

std::string MotivoSinCoeficientes(const ResultadoControl& r) {
  const int k = r.MetabolitoNoDefinido;
  if (k >= 0 && r.ConcentracionCero[U(k)])
    return ConArgumentos(Traducir("ControlMetabolico",
                                  "la concentración de %1 es 0, y sin sus elasticidades no hay "
                                  "coeficientes de control"),
                         {NombreMetabolito(k)});
  if (k >= 0)
    return ConArgumentos(Traducir("ControlMetabolico",
                                  "la velocidad neta de la etapa %1 es 0, y sin sus elasticidades "
                                  "no hay coeficientes de control"),
                         {EtapaEnTexto(r.EtapaNoDefinida)});
  if (r.Singular)
    return Traducir("ControlMetabolico", "la matriz de elasticidades no tiene inversa");
  return {};
}

void LeerCoeficientes(Matriz& control, bool singular, ResultadoControl& resultado) {
  const int n = control.Orden();
  if (n < 1)
    throw std::invalid_argument("LeerCoeficientes: matriz vacía");
  resultado.NumEtapas = n;
  resultado.Singular = singular;
  resultado.CoefControlFlujo.reset();
  resultado.CoefControlConc.reset();

  Ext suma = 0.0L;
  for (int j = 1; j <= n; ++j)
    suma += control(1, j);
  resultado.SumaControlFlujo = static_cast<double>(suma);

  // The factors of a failed inversion are no inverse: nothing read from them would be a
  // control coefficient.
  if (singular)
    return;

  if (std::fabs(resultado.SumaControlFlujo) <= LimiteSumaControlFlujo) { // 1.5 is defined
    std::vector<double> flujo(U(n));
    for (int j = 1; j <= n; ++j) {
      if (std::fabs(control(1, j)) < UmbralControlFlujo)
        control(1, j) = 0.0;
      flujo[U(j - 1)] = control(1, j);
    }
    resultado.CoefControlFlujo = std::move(flujo);
  }

  std::vector<std::vector<double>> conc(U(n - 1), std::vector<double>(U(n)));
  for (int k = 1; k < n; ++k)
    for (int j = 1; j <= n; ++j) {
      if (std::fabs(control(k + 1, j)) < UmbralControlConc)
        control(k + 1, j) = 0.0;
      conc[U(k - 1)][U(j - 1)] = control(k + 1, j);
    }
  resultado.CoefControlConc = std::move(conc);
}

} // namespace velunor
