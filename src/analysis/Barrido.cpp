/*
 * Solves the steady state of a pathway over a grid of values of one parameter, or of two, and
 * keeps the fluxes, the concentrations and, on request, the control coefficients at each point. A
 * request is checked against the model first; then ModeloBarrido holds a working copy, in which
 * Fijar sets a value and Resolver solves. The walks start at the grid value nearest the model's
 * own and move outwards, so that a solved point lends its concentrations to its neighbour as a
 * start. A bad request throws, while a point without a steady state carries its reason and the
 * walk goes on.
 */
#include "analysis/Barrido.h"

#include "analysis/Ensenanza.h"
#include "analysis/SinEstacionario.h"
#include "common/ErrorNumerico.h"
#include "common/Idioma.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace velunor {

namespace {

// A negative index would wrap to a huge one, so callers check the range before they convert.
std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

using Campo = double TipoCine::*;

bool Es(const ParametroEtapa& p, Campo c) {
  return p.campo == c;
}

// Kmd·Keq·Vmi/Vmd, the Kmi Haldane's relation gives, left to right as KmiDerivado computes it.
long double Haldane(const TipoCine& r) {
  // The cast on the first factor carries the whole product in long double. A Vmd of 0 gives an
  // infinity or a NaN here, which Fijar tests for.
  return static_cast<long double>(r.Kmd) * r.Keq * r.Vmi / r.Vmd;
}

// These are the four fields Haldane multiplies or divides: a change to one of them moves a derived
// Kmi.
bool FuenteDeKmi(const ParametroEtapa& p) {
  return Es(p, &TipoCine::Vmd) || Es(p, &TipoCine::Kmd) || Es(p, &TipoCine::Vmi) ||
         Es(p, &TipoCine::Keq);
}

std::string Etapa(int i) {
  return std::to_string(i + 1);
}

std::string ListaParametros() {
  std::string s;
  for (const ParametroEtapa& p : ParametrosEtapa)
    s += std::string(p.nombre) + ", ";
  // The enzyme factor is no field of TipoCine, so the table lacks it and its name is added by
  // hand.
  return s + "enzima";
}

// A refusal of a parameter: the sentence (translated, "%1" the parameter as it was written)
// with its places filled.
[[noreturn]] void Rechazar(const std::string& frase, std::initializer_list<std::string_view> args) {
  // invalid_argument marks a fault in what was asked for; a fault in the model itself is thrown as
  // ErrorModelo.
  throw std::invalid_argument(ConArgumentos(frase, args));
}

} // namespace

// Writes the form LeerParametroBarrido reads, with steps counted from 1: index 1 with the field Ki
// gives "2:Ki".
std::string NombreParametro(const ParametroBarrido& p) {
  switch (p.Tipo) {
  case TipoParametroBarrido::Etapa:
    // The "?" is needed because ComprobarParametro builds the name for its messages before it has
    // tested the pointer for null.
    return Etapa(p.Indice) + ":" + std::string(p.Parametro ? p.Parametro->nombre : "?");
  case TipoParametroBarrido::Enzima:
    return Etapa(p.Indice) + ":enzima";
  case TipoParametroBarrido::Metabolito:
    return "X:" + NombreMetabolito(p.Indice);
  }
  return {};
}

bool KmiDerivadoEnLey(Ley ley) {
  return Datos(ley).kmi == ReglaKmi::Derivada;
}

// Tells which fields can be scanned under a law. Kmi is left out for MMR and InhNCR, which list
// Keq in its place, but is listed for ICR and IAR. The switch has no default, so a law added
// without a case here would answer false for each field.
bool LeyUsaParametro(Ley ley, const ParametroEtapa& p) {
  const Campo c = p.campo;
  auto alguno = [c](std::initializer_list<Campo> l) {
    return std::find(l.begin(), l.end(), c) != l.end();
  };
  using T = TipoCine;
  switch (ley) {
  case Ley::MMR:
    return alguno({&T::Vmd, &T::Kmd, &T::Vmi, &T::Keq});
  case Ley::MMIR:
    return alguno({&T::Vmd, &T::Kmd});
  case Ley::AAI:
    return alguno({&T::Vmd, &T::Kmd, &T::Ka, &T::L});
  case Ley::FluCte:
    return alguno({&T::Vmd});
  case Ley::AcMasI:
    return alguno({&T::Kmd});
  case Ley::InhNCI:
  case Ley::IES:
  case Ley::ICI:
    return alguno({&T::Vmd, &T::Kmd, &T::Ki});
  case Ley::ICR:
    return alguno({&T::Vmd, &T::Kmd, &T::Vmi, &T::Kmi, &T::Ki});
  case Ley::InhNCR:
    return alguno({&T::Vmd, &T::Kmd, &T::Vmi, &T::Keq, &T::Ki});
  case Ley::CoHI:
    return alguno({&T::Vmd, &T::Kmd, &T::nH});
  case Ley::IAR:
    return alguno({&T::Vmd, &T::Kmd, &T::Vmi, &T::Kmi, &T::Ki, &T::nH});
  }
  return false;
}

// Returns quietly when the parameter can be scanned in this pathway and throws otherwise.
// ValorEnModelo and Fijar index and dereference without tests of their own, so a parameter has to
// pass here first.
void ComprobarParametro(const Ruta& ruta, const ParametroBarrido& p) {
  const std::string nombre = NombreParametro(p);
  // A pathway of n steps has n + 1 metabolites, hence n + 1 records: 3 steps run from A to D. This
  // has to hold before any record is indexed below.
  const int n = ruta.NumEtapas;
  if (n < 1 || n > MaxEtapas || ruta.Cinetica.size() < U(n + 1))
    throw ErrorModelo(
        Traducir("Barrido", "El modelo no tiene los registros de todos sus metabolitos."));
  if (p.Tipo == TipoParametroBarrido::Metabolito) {
    if (p.Indice < 0 || p.Indice > n)
      Rechazar(Traducir("Barrido", "«%1»: la ruta no tiene ese metabolito (tiene de A a %2)."),
               {nombre, NombreMetabolito(n)});
    if (!ruta.Cinetica[U(p.Indice)].ConcCte)
      Rechazar(Traducir("Barrido", "«%1»: %2 no es un metabolito fijo: solo se barre la "
                                   "concentración de uno fijo (la de uno libre la da el estado "
                                   "estacionario)."),
               {nombre, NombreMetabolito(p.Indice)});
    return;
  }
  if (p.Indice < 0 || p.Indice >= n)
    Rechazar(n == 1 ? Traducir("Barrido", "«%1»: la etapa %2 no existe: la ruta tiene %3 etapa.")
                    : Traducir("Barrido", "«%1»: la etapa %2 no existe: la ruta tiene %3 etapas."),
             {nombre, Etapa(p.Indice), std::to_string(n)});
  const TipoCine& r = ruta.Cinetica[U(p.Indice)];
  const auto ley = BuscarLey(r.Ecua);
  if (!ley)
    throw ErrorModelo(
        ConArgumentos(Traducir("Barrido", "La etapa %1 no tiene una ley de velocidad válida."),
                      {Etapa(p.Indice)}));
  if (p.Tipo == TipoParametroBarrido::Enzima)
    return;
  if (p.Parametro == nullptr)
    Rechazar(Traducir("Barrido", "«%1»: falta el parámetro."), {nombre});
  // Tested before the general "not used" refusal, so that the user is told which fields to scan
  // instead.
  if (KmiDerivadoEnLey(*ley) && Es(*p.Parametro, &TipoCine::Kmi))
    Rechazar(Traducir("Barrido", "«%1»: en la etapa %2 (%3) Kmi se deriva de Kmd, Keq, Vmi y Vmd "
                                 "(relación de Haldane): barre uno de ellos, por ejemplo Keq."),
             {nombre, Etapa(p.Indice), r.Ecua});
  if (!LeyUsaParametro(*ley, *p.Parametro))
    Rechazar(Traducir("Barrido", "«%1»: la ley de la etapa %2 (%3) no usa %4."),
             {nombre, Etapa(p.Indice), r.Ecua, p.Parametro->nombre});
}

// Splits the text at its first colon. "2:Ki" gives index 1 and the field Ki, "1:enzima" index 0
// and the enzyme factor, "X:A" metabolite 0.
ParametroBarrido LeerParametroBarrido(const Ruta& ruta, std::string_view texto) {
  const auto dos = texto.find(':');
  if (dos == std::string_view::npos || dos == 0 || dos + 1 >= texto.size())
    Rechazar(Traducir("Barrido", "«%1»: se espera ETAPA:PARÁMETRO (por ejemplo 2:Ki o 1:enzima) "
                                 "o X:METABOLITO (por ejemplo X:A)."),
             {texto});
  const std::string_view izquierda = texto.substr(0, dos);
  const std::string_view derecha = texto.substr(dos + 1);
  ParametroBarrido p;
  if (izquierda == "X") {
    p.Tipo = TipoParametroBarrido::Metabolito;
    // This bound is the program's largest pathway; whether this pathway reaches that letter is
    // left to ComprobarParametro at the end.
    if (derecha.size() != 1 || derecha[0] < 'A' || derecha[0] > 'A' + MaxEtapas)
      Rechazar(Traducir("Barrido", "«%1»: el metabolito se nombra por su letra, de A a %2."),
               {texto, NombreMetabolito(ruta.NumEtapas)});
    p.Indice = derecha[0] - 'A';
  } else {
    int etapa = 0;
    const auto r = std::from_chars(izquierda.data(), izquierda.data() + izquierda.size(), etapa);
    // The number must take up the whole left side, so "2b:Ki" is refused rather than read as step
    // 2.
    if (r.ec != std::errc() || r.ptr != izquierda.data() + izquierda.size())
      Rechazar(Traducir("Barrido", "«%1»: la etapa se numera desde 1 (o X: para la concentración "
                                   "de un metabolito fijo)."),
               {texto});
    // Step 0 becomes index -1 here and is refused by the range test in ComprobarParametro.
    p.Indice = etapa - 1;
    if (derecha == "enzima") {
      p.Tipo = TipoParametroBarrido::Enzima;
    } else {
      p.Tipo = TipoParametroBarrido::Etapa;
      p.Parametro = BuscarParametro(derecha);
      if (p.Parametro == nullptr)
        Rechazar(Traducir("Barrido", "«%1»: %2 no es un parámetro de etapa; se admiten: %3."),
                 {texto, derecha, ListaParametros()});
    }
  }
  ComprobarParametro(ruta, p);
  return p;
}

double ValorEnModelo(const Ruta& ruta, const ParametroBarrido& p) {
  const TipoCine& r = ruta.Cinetica[U(p.Indice)];
  switch (p.Tipo) {
  case TipoParametroBarrido::Etapa:
    return r.*(p.Parametro->campo);
  case TipoParametroBarrido::Enzima:
    // An enzyme is scanned as a factor on the model's own rate, so the model itself always stands
    // at 1.
    return 1.0;
  case TipoParametroBarrido::Metabolito:
    return r.ConcReact;
  }
  return 0.0;
}

// Recovers the enzyme factor that leads from one state of a step to another: a Vmd going from 2 to
// 5 gives 2.5. Vmi serves only when the base Vmd is 0, and AcMasI, which has no Vmd, is measured
// by Kmd. Without a finite positive ratio the answer is 1.
double FactorEnzima(const TipoCine& base, const TipoCine& actual) {
  auto razon = [](double a, double b) {
    if (a == 0.0 || !std::isfinite(a) || !std::isfinite(b))
      return 0.0;
    const double f = b / a;
    // 0 stands for "no usable ratio" and is turned into 1 at the end, so it never leaves the
    // function as a factor.
    return std::isfinite(f) && f > 0.0 ? f : 0.0;
  };
  double f = 0.0;
  if (BuscarLey(base.Ecua) == Ley::AcMasI)
    f = razon(base.Kmd, actual.Kmd);
  else if ((f = razon(base.Vmd, actual.Vmd)) == 0.0 && base.Vmd == 0.0)
    f = razon(base.Vmi, actual.Vmi);
  LimpiarBanderasFallo(); // a ratio that cannot be made is answered, not a fault to report
  return f > 0.0 ? f : 1.0;
}

// Lists by step, its fields first and its enzyme after them, and then the fixed metabolites. A
// step whose law is not recognised is passed over without an error.
std::vector<ParametroBarrido> ParametrosDeRuta(const Ruta& ruta) {
  std::vector<ParametroBarrido> l;
  for (int i = 0; i < ruta.NumEtapas; ++i) {
    const auto ley = BuscarLey(ruta.Cinetica[U(i)].Ecua);
    if (!ley)
      continue;
    for (const ParametroEtapa& p : ParametrosEtapa)
      if (LeyUsaParametro(*ley, p))
        l.push_back({TipoParametroBarrido::Etapa, i, &p});
    l.push_back({TipoParametroBarrido::Enzima, i, nullptr});
  }
  for (int x = 0; x <= ruta.NumEtapas; ++x)
    if (ruta.Cinetica[U(x)].ConcCte)
      l.push_back({TipoParametroBarrido::Metabolito, x, nullptr});
  return l;
}

// The reasons are tried from the most specific to the least: a stated motive, then the text of a
// numeric failure, then a general sentence. A solved point gives an empty text.
std::string TextoMotivo(const PuntoBarrido& p) {
  if (p.Encontrado)
    return {};
  if (p.Motivo != MotivoEstacionario::Ninguno)
    return TextoMotivo(p.Motivo, p.MetabolitoMotivo);
  if (!p.Fallo.empty())
    return ConArgumentos(
        Traducir("Barrido", "Las velocidades no se pueden calcular en este punto: %1"), {p.Fallo});
  return Traducir("Barrido", "Las velocidades no se pueden calcular en este punto.");
}

// ---- The model's copy -------------------------------------------------------------------------

ModeloBarrido::ModeloBarrido(const Ruta& ruta) : original_(ruta), copia_(ruta) {
  // The other methods index the records without checks and rely on the tests made here.
  const int n = ruta.NumEtapas;
  if (n < 1 || n > MaxEtapas)
    throw ErrorModelo(
        ConArgumentos(Traducir("Barrido", "El número de etapas debe estar entre 1 y %1."),
                      {std::to_string(MaxEtapas)}));
  if (ruta.Cinetica.size() < U(n + 1))
    throw ErrorModelo(
        Traducir("Barrido", "El modelo no tiene los registros de todos sus metabolitos."));
  Evaluacion ev;
  AsignarCalculos(ruta, ev);
  ComprobarTablaCalculo(ruta, ev);
  for (int i = 0; i <= n; ++i) {
    // The negated comparison also catches NaN, for which x >= 0 is false; isfinite is there for
    // infinity.
    const double x = ruta.Cinetica[U(i)].ConcReact;
    if (!(x >= 0.0) || !std::isfinite(x))
      throw ErrorModelo(
          ConArgumentos(Traducir("Barrido", "La concentración de %1 es negativa o no es un "
                                            "número: no hay estado estacionario que buscar."),
                        {NombreMetabolito(i)}));
    concModelo_[U(i)] = x;
  }
  // Resolver dereferences this optional at each point, so it must hold a value from the start.
  op_.ConcInicio.emplace();
  op_.Autovalores = false; // stability decides as before; a scan shows no eigenvalues
}

// Puts back the concentrations and step parameters, which cover what Fijar can change. Laws and
// fixed marks are not touched, since nothing here alters them in the copy.
void ModeloBarrido::Restablecer() {
  for (int i = 0; i <= original_.NumEtapas; ++i) {
    const TipoCine& o = original_.Cinetica[U(i)];
    TipoCine& r = copia_.Cinetica[U(i)];
    r.ConcReact = o.ConcReact;
    for (const ParametroEtapa& p : ParametrosEtapa)
      r.*(p.campo) = o.*(p.campo);
  }
}

// Sets one value in the copy and leaves the other records alone. Nothing is undone between calls:
// a value set for one parameter stays when a different field or record is set next.
void ModeloBarrido::Fijar(const ParametroBarrido& p, double valor) {
  TipoCine& r = copia_.Cinetica[U(p.Indice)];
  const TipoCine& o = original_.Cinetica[U(p.Indice)];
  switch (p.Tipo) {
  case TipoParametroBarrido::Metabolito:
    r.ConcReact = valor;
    return;
  case TipoParametroBarrido::Enzima: {
    // As the solver scales it, from the model's own values: the same numbers as Titular.
    r.Vmd = o.Vmd;
    r.Vmi = o.Vmi;
    r.Kmd = o.Kmd;
    AplicarFactorEnzima(r, valor);
    return;
  }
  case TipoParametroBarrido::Etapa:
    break;
  }
  r.*(p.Parametro->campo) = valor;
  const auto ley = BuscarLey(r.Ecua);
  // Kmi is not an independent value in these laws, so moving one of its sources alone would break
  // Haldane's relation.
  if (ley && KmiDerivadoEnLey(*ley) && FuenteDeKmi(*p.Parametro)) {
    const long double antes = Haldane(o);
    if (std::isfinite(antes) && antes > 0.0L) {
      // Kmi is scaled by the change in the relation instead of being replaced by it, so at the
      // model's own values the ratio is exactly 1 and the model's Kmi returns unchanged. With Kmd
      // 2, Keq 3, Vmi 1 and Vmd 6 the relation gives 1; a Keq of 6 gives 2, and Kmi doubles. If
      // the result is not finite, Kmi keeps its last value.
      const long double kmi = o.Kmi * (Haldane(r) / antes);
      if (std::isfinite(kmi))
        r.Kmi = static_cast<double>(kmi);
    }
    LimpiarBanderasFallo(); // a Vmd of 0 is the rates' fault to report, not this one's
  }
}

// Solves the copy as it stands and writes everything in p but Valor. The results in p are cleared
// before the start is read, so inicio must not be the Conc of p itself.
void ModeloBarrido::Resolver(const std::array<double, MaxMetabolitos>& inicio, bool control,
                             PuntoBarrido& p) {
  p.Encontrado = false;
  p.Flujo = 0.0;
  p.FlujoEtapa = {};
  p.Conc = {};
  p.Motivo = MotivoEstacionario::Ninguno;
  p.MetabolitoMotivo = -1;
  p.Fallo.clear();
  p.ControlFlujo.reset();
  p.ControlConc.reset();
  p.MotivoControl.clear();
  auto& desde = *op_.ConcInicio;
  for (int i = 0; i <= copia_.NumEtapas; ++i) {
    const TipoCine& r = copia_.Cinetica[U(i)];
    // A fixed metabolite takes its concentration from the copy, because the start may come from a
    // point where it was different. When A is scanned from 1 to 2, the neighbour's start still
    // says 1 and the solver has to see 2.
    desde[U(i)] = r.ConcCte ? r.ConcReact : inicio[U(i)];
  }
  // A proof that no steady state exists settles the point with its reason and spares the search.
  if (const auto prueba = DemostrarSinEstacionario(copia_, op_)) {
    p.Motivo = prueba->Motivo;
    p.MetabolitoMotivo = prueba->Metabolito;
    return;
  }
  SolucionEstacionaria s;
  try {
    s = ResolverEstacionario(copia_, op_);
  } catch (const ErrorNumerico& e) {
    // A numeric failure belongs to this point alone: it is kept as text so that the rest of the
    // scan continues.
    p.Fallo = e.MensajeUsuario();
    return;
  }
  // Copied even when the search failed, so these concentrations count as a steady state only if
  // Encontrado is true.
  p.Conc = s.Conc;
  if (!s.Encontrado) {
    p.Motivo = s.Motivo;
    p.MetabolitoMotivo = s.MetabolitoMotivo;
    return;
  }
  p.Encontrado = true;
  // Flujo is the flux of the first step alone; FlujoEtapa keeps them step by step.
  p.Flujo = s.Flujo[0];
  p.FlujoEtapa = s.Flujo;
  if (!control)
    return;
  // The steady state is already recorded, so a failure from here on only leaves a reason in
  // MotivoControl and the point still counts as found.
  try {
    ResultadoControl c = ControlEnEstacionario(copia_, s);
    p.ControlFlujo = std::move(c.CoefControlFlujo);
    p.ControlConc = std::move(c.CoefControlConc);
    if (c.Singular)
      p.MotivoControl = Traducir("Barrido", "la matriz de elasticidades no tiene inversa");
  } catch (const ErrorNumerico& e) {
    p.MotivoControl = e.MensajeUsuario();
  }
}

// ---- Grids and walks --------------------------------------------------------------------------

void ComprobarPeticion(const Ruta& ruta, const PeticionBarrido& p) {
  ComprobarParametro(ruta, p.Parametro);
  const std::string nombre = NombreParametro(p.Parametro);
  // Finiteness comes first because a NaN would pass the sign tests further down.
  if (!std::isfinite(p.Desde) || !std::isfinite(p.Hasta))
    Rechazar(Traducir("Barrido", "«%1»: los extremos del intervalo deben ser números finitos."),
             {nombre});
  if (!(p.Desde < p.Hasta))
    Rechazar(Traducir("Barrido", "«%1»: el final del intervalo debe ser mayor que su principio."),
             {nombre});
  if (p.Escala == EscalaBarrido::Logaritmica && p.Desde <= 0.0)
    Rechazar(Traducir("Barrido", "«%1»: en escala logarítmica los extremos deben ser positivos "
                                 "(la lineal admite el 0)."),
             {nombre});
  if (p.Desde < 0.0)
    Rechazar(Traducir("Barrido", "«%1»: los valores no pueden ser negativos."), {nombre});
  // At least two points are needed: the linear grid divides by Puntos - 1 and sets both ends
  // apart.
  if (p.Puntos < 2 || p.Puntos > MaxPuntosBarrido)
    Rechazar(Traducir("Barrido", "«%1»: el número de puntos debe estar entre 2 y %2."),
             {nombre, std::to_string(MaxPuntosBarrido)});
}

std::vector<double> RejillaBarrido(const PeticionBarrido& p) {
  if (p.Escala == EscalaBarrido::Logaritmica)
    return RejillaGeometrica(p.Desde, p.Hasta, p.Puntos);
  // Both ends are assigned rather than computed, so rounding cannot move them. From 0 to 10 in 5
  // points the values are 0, 2.5, 5, 7.5 and 10.
  std::vector<double> v(U(p.Puntos));
  v[0] = p.Desde;
  for (int i = 1; i + 1 < p.Puntos; ++i)
    v[U(i)] = p.Desde + (p.Hasta - p.Desde) * i / (p.Puntos - 1);
  v[U(p.Puntos - 1)] = p.Hasta;
  return v;
}

// On a logarithmic scale nearness is a matter of ratio: among 1, 10 and 100, the value 4 is
// nearest to 10, since 10/4 is less than 4/1, while the linear distance would choose 1. A v of 0
// has no logarithm and falls back to the linear distance. A tie goes to the earlier index, and an
// empty list gives 0.
std::size_t IndiceMasCercano(std::span<const double> valores, double v, EscalaBarrido escala) {
  const bool razon = escala == EscalaBarrido::Logaritmica && v > 0.0;
  auto distancia = [&](double x) {
    if (razon)
      return x > 0.0 ? std::fabs(std::log(x / v)) : HUGE_VAL;
    return std::fabs(x - v);
  };
  std::size_t mejor = 0;
  for (std::size_t k = 1; k < valores.size(); ++k)
    if (distancia(valores[k]) < distancia(valores[mejor]))
      mejor = k;
  return mejor;
}

// Solves the reference first, then the values above it, then those below: with 5 values and
// reference 2 the order is 2, 3, 4, 1, 0. The reference must be a valid index, and salida needs
// room for each value and must not move, because pointers into it are kept during the walk.
void RecorrerFila(ModeloBarrido& m, const ParametroBarrido& par, std::span<const double> valores,
                  std::size_t referencia, const std::array<double, MaxMetabolitos>& inicio,
                  const PuntoBarrido* anterior, PuntoBarrido* salida, bool control) {
  using Conc = std::array<double, MaxMetabolitos>;
  const Conc* ultimo = nullptr;
  auto punto = [&](std::size_t k) {
    m.Fijar(par, valores[k]);
    // The same column of the neighbouring row is the preferred start, then the last point solved
    // in this row, then the given start. Points that were not found are never used.
    const Conc* desde = anterior && anterior[k].Encontrado ? &anterior[k].Conc
                        : ultimo                           ? ultimo
                                                           : &inicio;
    m.Resolver(*desde, control, salida[k]);
    salida[k].Valor = valores[k];
    if (salida[k].Encontrado)
      ultimo = &salida[k].Conc;
  };
  if (valores.empty())
    return;
  punto(referencia);
  const Conc* desdeReferencia = ultimo;
  for (std::size_t k = referencia + 1; k < valores.size(); ++k)
    punto(k);
  // The downward walk starts again from the reference, not from the far upper end. If the
  // reference was not solved this is null, and the walk falls back to the given start.
  ultimo = desdeReferencia;
  for (std::size_t k = referencia; k-- > 0;)
    punto(k);
}

ResultadoBarrido Barrer(const Ruta& ruta, const PeticionBarrido& p, bool control) {
  ComprobarPeticion(ruta, p);
  ModeloBarrido m(ruta);
  ResultadoBarrido r;
  r.Peticion = p;
  const std::vector<double> v = RejillaBarrido(p);
  const std::size_t ref = IndiceMasCercano(v, ValorEnModelo(ruta, p.Parametro), p.Escala);
  r.Referencia = static_cast<int>(ref);
  // Sized before the walk, which keeps pointers to the concentrations of earlier points.
  r.Puntos.resize(v.size());
  RecorrerFila(m, p.Parametro, v, ref, m.ConcModelo(), nullptr, r.Puntos.data(), control);
  return r;
}

namespace {

// The fields of a step that its enzyme factor scales.
bool EscaladoPorEnzima(const Ruta& ruta, const ParametroBarrido& p) {
  // For a metabolite Indice counts metabolites, not steps: A and the first enzyme both have index
  // 0 but do not clash.
  if (p.Tipo != TipoParametroBarrido::Etapa)
    return false;
  const auto ley = BuscarLey(ruta.Cinetica[U(p.Indice)].Ecua);
  if (ley == Ley::AcMasI)
    return Es(*p.Parametro, &TipoCine::Kmd);
  return Es(*p.Parametro, &TipoCine::Vmd) || Es(*p.Parametro, &TipoCine::Vmi);
}

} // namespace

void ComprobarPar(const Ruta& ruta, const ParametroBarrido& a, const ParametroBarrido& b) {
  if (a == b)
    Rechazar(Traducir("Barrido", "«%1»: los dos barridos mueven la misma magnitud."),
             {NombreParametro(a)});
  // Both orders are tried, since either of the two may be the enzyme. Step 2's enzyme clashes with
  // the Vmd of step 2, but not with that of step 3.
  for (const auto& [e, o] : {std::pair{a, b}, std::pair{b, a}})
    if (e.Tipo == TipoParametroBarrido::Enzima && o.Indice == e.Indice &&
        EscaladoPorEnzima(ruta, o))
      Rechazar(Traducir("Barrido", "«%1»: la enzima de la etapa %2 ya lo multiplica; no se barren "
                                   "los dos a la vez."),
               {NombreParametro(o), Etapa(e.Indice)});
}

// The first request gives the rows and the second the columns. The row nearest the model is solved
// first, then the rows above it and below it, each with the neighbour on the reference's side as
// its start.
ResultadoBarrido2D Barrer2D(const Ruta& ruta, const PeticionBarrido& pf, const PeticionBarrido& pc,
                            bool control) {
  ComprobarPeticion(ruta, pf);
  ComprobarPeticion(ruta, pc);
  const ParametroBarrido& a = pf.Parametro;
  const ParametroBarrido& b = pc.Parametro;
  ComprobarPar(ruta, a, b);
  ModeloBarrido m(ruta);
  ResultadoBarrido2D r;
  r.Peticion = pf;
  r.Peticion2 = pc;
  r.Valores = RejillaBarrido(pf);
  r.Valores2 = RejillaBarrido(pc);
  const std::vector<double>& vf = r.Valores;
  const std::vector<double>& vc = r.Valores2;
  r.Filas = vf.size();
  r.Columnas = vc.size();
  const std::size_t rf = IndiceMasCercano(vf, ValorEnModelo(ruta, a), pf.Escala);
  const std::size_t rc = IndiceMasCercano(vc, ValorEnModelo(ruta, b), pc.Escala);
  r.FilaReferencia = static_cast<int>(rf);
  r.ColumnaReferencia = static_cast<int>(rc);
  // Points lie row after row: with 4 columns, row 2 and column 1 are at 2 · 4 + 1 = 9. The full
  // size is set now because rows are read through pointers while others are written.
  r.Puntos.resize(r.Filas * r.Columnas);
  auto fila = [&](std::size_t i, const PuntoBarrido* anterior) {
    m.Fijar(a, vf[i]);
    PuntoBarrido* salida = r.Puntos.data() + i * r.Columnas;
    RecorrerFila(m, b, vc, rc, m.ConcModelo(), anterior, salida, control);
  };
  // The reference row has no solved neighbour, so it starts from the model's own concentrations.
  fila(rf, nullptr);
  for (std::size_t i = rf + 1; i < r.Filas; ++i)
    fila(i, r.Puntos.data() + (i - 1) * r.Columnas);
  for (std::size_t i = rf; i-- > 0;)
    fila(i, r.Puntos.data() + (i + 1) * r.Columnas);
  return r;
}

} // namespace velunor
