// The practical's report as the builder makes it: every number of the fluxes and coefficient
// windows in its table cell and in the windows' format, the sections present only when there is
// something to show, the marks of marked text, and the axes of its plots.
//
// The expected texts are worked out here the way the windows work them out: the fluxes window
// writes each rate with FormatoNumero(x, 16, 13) and Q and Ro (from RazonesEtapa) with
// FormatoNumero(x, 12, 8); the coefficient window's tables write an elasticity with
// FormatoGeneral(x, 6) ("—" when it is not defined), a control coefficient with FormatoGeneral(x,
// 5)
// ("No definido" when there is none), and a theorem's sum and residual with FormatoGeneral at 5
// and 2 digits, with ✓ when Cumple.

#include "informe/ConstruirInforme.h"

#include "analysis/OfertaDemanda.h"

#include "analysis/Ensenanza.h"
#include "analysis/Razones.h"
#include "common/Formatos.h"
#include "informe/InformeHtml.h"
#include "informe/TextosInforme.h"
#include "model/Parametros.h"
#include "simulation/MotorSimulacion.h"
#include "storage/Modelos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace velunor {
namespace {

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

Ruta Ejemplo(const std::string& nombre) {
  return LeerModelo(std::string(VELUNOR_EJEMPLOS) + "/" + nombre, {}).ruta;
}

// The session after a run of `iteraciones` iterations, as the main window leaves it, with the
// control analysis the coefficient window makes of it.
struct Sesion {
  Ruta ruta;
  Evaluacion ev;
  HistorialCorrida historial;
  CorridaInforme corrida;
  std::optional<ResultadoControl> control;

  Sesion(const std::string& archivo, int iteraciones, bool conControl = true) {
    ruta = Ejemplo(archivo);
    EstadoCorrida estado;
    estado.TiempoFinal = iteraciones;
    MotorSimulacion motor(ruta, ev, estado);
    historial.Iniciar(ruta.NumEtapas, iteraciones);
    motor.Registrar(&historial);
    motor.Iniciar();
    while (!motor.Terminada())
      motor.Iterar();
    historial.Consolidar();
    corrida.Iteraciones = iteraciones + 1;
    corrida.UltimaIteracion = iteraciones;
    corrida.TiempoSimulado = motor.TiempoSimulado();
    corrida.Estacionario = motor.Estacionario();
    historial.Copiar(corrida.Historial);
    if (conControl) {
      ControlMetabolico c;
      c.CalcularElasticidades(ruta, ev);
      control = c.CalcularCoefControl(ruta.NumEtapas);
    }
  }

  DatosInforme Datos() const {
    DatosInforme d;
    d.ruta = ruta;
    d.Archivo = "ruta.json";
    d.Fecha = "04/01/2027 10:30";
    d.Corrida = corrida;
    d.Velocidades = ev;
    d.Control = control;
    return d;
  }
};

const TablaInforme& TablaDe(const Informe& inf, TipoSeccion tipo, int k = 0) {
  const Seccion* s = inf.Buscar(tipo);
  if (s == nullptr)
    throw std::runtime_error("falta la sección");
  for (const Bloque& b : s->Bloques)
    if (const TablaInforme* t = std::get_if<TablaInforme>(&b); t != nullptr && k-- == 0)
      return *t;
  throw std::runtime_error("falta la tabla");
}

std::vector<const GraficaInforme*> GraficasDe(const Seccion& s) {
  std::vector<const GraficaInforme*> g;
  for (const Bloque& b : s.Bloques)
    if (const GraficaInforme* p = std::get_if<GraficaInforme>(&b))
      g.push_back(p);
  return g;
}

// Every table of the document well formed, and no section without a block.
void ComprobarForma(const Informe& inf) {
  for (const Seccion& s : inf.Secciones) {
    EXPECT_FALSE(s.Bloques.empty()) << s.Titulo;
    for (const Bloque& b : s.Bloques)
      if (const TablaInforme* t = std::get_if<TablaInforme>(&b)) {
        ASSERT_FALSE(t->Cabecera.empty());
        for (const auto& f : t->Cabecera)
          EXPECT_EQ(static_cast<int>(f.size()), t->NumColumnas()) << s.Titulo;
        for (const auto& f : t->Filas)
          EXPECT_EQ(static_cast<int>(f.size()), t->NumColumnas()) << s.Titulo;
      }
  }
}

std::string Celda(const std::string& texto) {
  return "<td class=\"d\">" + EscaparHtml(texto) + "</td>";
}

class InformeEjemplo : public ::testing::TestWithParam<const char*> {};

TEST_P(InformeEjemplo, TieneCadaNumeroDeLasVentanasDeFlujosYCoeficientes) {
  const Sesion s(GetParam(), 3000);
  const int n = s.ruta.NumEtapas;
  const Informe inf = ConstruirInforme(s.Datos());
  ComprobarForma(inf);
  const std::string html = InformeHtml(inf);

  // The fluxes window.
  const TablaInforme& flujos = TablaDe(inf, TipoSeccion::Flujos);
  ASSERT_EQ(flujos.Filas.size(), U(n));
  for (int i = 0; i < n; ++i) {
    const auto& fila = flujos.Filas[U(i)];
    const RazonesPaso q = RazonesEtapa(s.ruta, i);
    const std::string esperado[] = {NombreMetabolito(i) + " = " + NombreMetabolito(i + 1),
                                    FormatoNumero(s.ev.VdeEtapa[U(i)], 16, 13),
                                    FormatoNumero(s.ev.VizEtapa[U(i)], 16, 13),
                                    FormatoNumero(s.ev.FlujoEtapa[U(i)], 16, 13),
                                    q.Q ? FormatoNumero(*q.Q, 12, 8) : "\u2014",
                                    q.Rho ? FormatoNumero(*q.Rho, 12, 8) : "\u2014"};
    for (std::size_t c = 0; c < 6; ++c) {
      EXPECT_EQ(fila[c], esperado[c]) << "etapa " << i << ", columna " << c;
      if (c > 0) {
        EXPECT_NE(html.find(Celda(esperado[c])), std::string::npos) << esperado[c];
      }
    }
  }

  // The coefficient window's tables.
  const ResultadoControl& r = *s.control;
  const TablaInforme& elas = TablaDe(inf, TipoSeccion::Coeficientes, 0);
  ASSERT_EQ(elas.Filas.size(), U(n));
  for (int j = 0; j < n; ++j) {
    EXPECT_EQ(elas.Filas[U(j)][0], std::to_string(j + 1) + "(" + NombreMetabolito(j) + " = " +
                                       NombreMetabolito(j + 1) + ")");
    for (int i = 0; i <= n; ++i) {
      const Elasticidad& e = r.Elasticidades[U(j)][U(i)];
      const std::string esperado = e ? FormatoGeneral(*e, 6) : "\u2014";
      EXPECT_EQ(elas.Filas[U(j)][U(i + 1)], esperado) << j << "," << i;
      EXPECT_NE(html.find(Celda(esperado)), std::string::npos) << esperado;
    }
  }
  const TablaInforme& flujo = TablaDe(inf, TipoSeccion::Coeficientes, 1);
  ASSERT_TRUE(r.CoefControlFlujo);
  for (int j = 0; j < n; ++j) {
    const std::string esperado = FormatoGeneral((*r.CoefControlFlujo)[U(j)], 5);
    EXPECT_EQ(flujo.Filas[0][U(j + 1)], esperado);
    EXPECT_NE(html.find(Celda(esperado)), std::string::npos) << esperado;
  }
  const TablaInforme& conc = TablaDe(inf, TipoSeccion::Coeficientes, 2);
  ASSERT_EQ(conc.Filas.size(), U(n - 1));
  for (int k = 1; k < n; ++k)
    for (int j = 0; j < n; ++j) {
      const std::string esperado = FormatoGeneral((*r.CoefControlConc)[U(k - 1)][U(j)], 5);
      EXPECT_EQ(conc.Filas[U(k - 1)][U(j + 1)], esperado);
      EXPECT_NE(html.find(Celda(esperado)), std::string::npos) << esperado;
    }

  // The theorems: as many lines as the coefficient window lists, each sum and residual in its
  // format, the summation of the flux coefficients first.
  const TeoremasControl t = CalcularTeoremas(r);
  std::vector<SumaTeorema> sumas = {*t.SumaFlujo};
  sumas.insert(sumas.end(), t.SumaConc->begin(), t.SumaConc->end());
  sumas.insert(sumas.end(), t.ConectividadFlujo->begin(), t.ConectividadFlujo->end());
  for (const auto& f : *t.ConectividadConc)
    sumas.insert(sumas.end(), f.begin(), f.end());
  const TablaInforme& teoremas = TablaDe(inf, TipoSeccion::Teoremas);
  ASSERT_EQ(teoremas.Filas.size(), sumas.size());
  EXPECT_EQ(TextoPlano(teoremas.Filas[0][1]), "\u03a3i CJi = 1");
  for (std::size_t k = 0; k < sumas.size(); ++k) {
    EXPECT_EQ(teoremas.Filas[k][0], Cumple(sumas[k]) ? "\u2713" : "\u2717");
    EXPECT_EQ(teoremas.Filas[k][2], FormatoGeneral(sumas[k].Suma, 5));
    EXPECT_EQ(teoremas.Filas[k][3], FormatoGeneral(sumas[k].Residuo, 2));
    EXPECT_NE(html.find(Celda(FormatoGeneral(sumas[k].Residuo, 2))), std::string::npos);
  }
}

TEST_P(InformeEjemplo, LasEtapasConSuFormulaYCadaParametroQueUsaSuLey) {
  const Sesion s(GetParam(), 10, false);
  const Informe inf = ConstruirInforme(s.Datos());
  const TablaInforme& etapas = TablaDe(inf, TipoSeccion::Etapas);
  ASSERT_EQ(etapas.Filas.size(), U(s.ruta.NumEtapas));
  for (int i = 0; i < s.ruta.NumEtapas; ++i) {
    const TipoCine& c = s.ruta.Cinetica[U(i)];
    const auto& fila = etapas.Filas[U(i)];
    EXPECT_EQ(TextoPlano(fila[1]), c.Ecua);
    EXPECT_EQ(fila[3], FormulaLey(c.Ecua));
    EXPECT_FALSE(fila[3].empty());
    // Every parameter the law reads, with its value as the kinetics dialog writes it.
    const Ley ley = *BuscarLey(c.Ecua);
    for (const ParametroEtapa& p : ParametrosEtapa)
      if (LeyUsaParametro(ley, p)) {
        EXPECT_NE(fila[4].find(" = " + FormatoGeneral(c.*(p.campo), 15)), std::string::npos)
            << "etapa " << i << ", " << p.nombre << ": " << fila[4];
      }
  }
  const TablaInforme& metabolitos = TablaDe(inf, TipoSeccion::Metabolitos);
  for (int i = 0; i <= s.ruta.NumEtapas; ++i) {
    const TipoCine& c = s.ruta.Cinetica[U(i)];
    EXPECT_EQ(metabolitos.Filas[U(i)][1], FormatoGeneral(c.ConcReactIni, 15));
    EXPECT_EQ(metabolitos.Filas[U(i)][2], FormatoGeneral(c.ConcReact, 15));
    EXPECT_EQ(metabolitos.Filas[U(i)][3], c.ConcCte ? "fijo" : "libre");
  }
}

TEST_P(InformeEjemplo, LaEvolucionDibujaCadaSerieDesdeElPrincipioHastaElFinal) {
  const Sesion s(GetParam(), 20000, false);
  const Informe inf = ConstruirInforme(s.Datos());
  const Seccion* e = inf.Buscar(TipoSeccion::Evolucion);
  ASSERT_NE(e, nullptr);
  const auto g = GraficasDe(*e);
  ASSERT_EQ(g.size(), 2u);
  const int n = s.ruta.NumEtapas;
  ASSERT_EQ(g[0]->Series.size(), U(n + 1));
  ASSERT_EQ(g[1]->Series.size(), U(n));
  for (int i = 0; i <= n; ++i) {
    const auto& tramos = g[0]->Series[U(i)].Tramos;
    ASSERT_EQ(tramos.size(), 1u);
    EXPECT_EQ(tramos.front().front().x, 0.0);
    EXPECT_EQ(tramos.front().front().y, s.ruta.Cinetica[U(i)].ConcReactIni);
    EXPECT_EQ(tramos.back().back().x, s.corrida.TiempoSimulado);
    EXPECT_EQ(tramos.back().back().y, s.ruta.Cinetica[U(i)].ConcReact);
    // Thinned to what a page's width can show: not all 20 002 states.
    EXPECT_LT(tramos.front().size(), 5000u);
  }
  // The run's table.
  const TablaInforme& corrida = TablaDe(inf, TipoSeccion::Corrida);
  EXPECT_EQ(corrida.Filas[0][1], "20001 (0 a 20000)");
  EXPECT_EQ(corrida.Filas[1][1], FormatoGeneral(s.corrida.TiempoSimulado, 15));
  EXPECT_EQ(corrida.Filas[2][1], s.corrida.Estacionario ? "sí" : "no");
}

INSTANTIATE_TEST_SUITE_P(Ejemplos, InformeEjemplo, ::testing::Values("ruta3.json", "ruta9.json"),
                         [](const auto& info) { return std::string(info.param).substr(0, 5); });

std::vector<TipoSeccion> Tipos(const Informe& inf) {
  std::vector<TipoSeccion> t;
  for (const Seccion& s : inf.Secciones)
    t.push_back(s.Tipo);
  return t;
}

TEST(Informe, SoloLasSeccionesConAlgoQueMostrar) {
  const Sesion s("ruta3.json", 200);
  using T = TipoSeccion;
  // A model never run nor analysed: its drawing, steps and metabolites, nothing else.
  DatosInforme d;
  d.ruta = s.ruta;
  const Informe sinCorrida = ConstruirInforme(d);
  EXPECT_EQ(Tipos(sinCorrida), (std::vector<T>{T::Ruta, T::Etapas, T::Metabolitos}));
  EXPECT_EQ(sinCorrida.Archivo, std::string(TextoDeInforme(TextoInforme::SinGuardar)));
  EXPECT_EQ(InformeHtml(sinCorrida).find(std::string(TextoDeInforme(TextoInforme::SeccionCorrida))),
            std::string::npos);

  // A run with its history and rates, no analysis.
  d = s.Datos();
  d.Control.reset();
  EXPECT_EQ(Tipos(ConstruirInforme(d)), (std::vector<T>{T::Ruta, T::Etapas, T::Metabolitos,
                                                        T::Corrida, T::Flujos, T::Evolucion}));
  // A run that recorded nothing has no plot.
  d.Corrida->Historial = {};
  EXPECT_EQ(Tipos(ConstruirInforme(d)),
            (std::vector<T>{T::Ruta, T::Etapas, T::Metabolitos, T::Corrida, T::Flujos}));

  // An analysis that could not be made says why, and has no theorems.
  d = s.Datos();
  d.Control.reset();
  d.MotivoSinControl = "Floating point division by zero";
  const Informe sinControl = ConstruirInforme(d);
  EXPECT_NE(sinControl.Buscar(T::Coeficientes), nullptr);
  EXPECT_EQ(sinControl.Buscar(T::Teoremas), nullptr);

  // Everything of the session.
  d = s.Datos();
  d.Estacionario = ResolverEstacionario(s.ruta);
  d.Intentos.push_back({"ruta3.json", 1, 2.0, 10.0, 12.5, 11.0, 2, 3.0, std::nullopt, 4.0});
  PeticionTitulacion p;
  p.Etapa = 0;
  p.Puntos = 5;
  d.Titulacion = CalcularTitulacion(s.ruta, p);
  PeticionBarrido b;
  b.Parametro = LeerParametroBarrido(s.ruta, "2:Ki");
  b.Puntos = 4;
  d.Barridos.push_back(Barrer(s.ruta, b));
  const Informe todo = ConstruirInforme(d);
  ComprobarForma(todo);
  EXPECT_EQ(Tipos(todo),
            (std::vector<T>{T::Ruta, T::Etapas, T::Metabolitos, T::Corrida, T::Estacionario,
                            T::Flujos, T::Coeficientes, T::Teoremas, T::Evolucion, T::Predicciones,
                            T::Titulacion, T::Barridos}));
  // The titration's points and the scan's, one row each.
  EXPECT_EQ(TablaDe(todo, T::Titulacion).Filas.size(), d.Titulacion->Puntos.size());
  EXPECT_EQ(TablaDe(todo, T::Barridos).Filas.size(), 4u);
  EXPECT_EQ(TablaDe(todo, T::Predicciones).Filas[0][3], FormatoGeneral(10.0, 4) + " %");
  EXPECT_EQ(TablaDe(todo, T::Predicciones).Filas[0][8], "\u2014");
  // The steady state's eigenvalues, each in its row.
  const TablaInforme& autovalores = TablaDe(todo, T::Estacionario, 2);
  ASSERT_EQ(autovalores.Filas.size(), U(d.Estacionario->NumAutovalores));
  EXPECT_EQ(autovalores.Filas[0][1], FormatoGeneral(d.Estacionario->Autovalores[0].re, 10));
}

// A metabolite at 0: its elasticities are "—", every control coefficient "No definido" with the
// reason, Q of the step it feeds "—", and the theorems say there are none to check.
TEST(Informe, UnMetabolitoEnCeroComoLoMuestranLasVentanas) {
  Ruta ruta = Ejemplo("ruta3.json");
  ruta.Cinetica[1].ConcReact = 0.0;
  Evaluacion ev;
  AsignarCalculos(ruta, ev);
  ControlMetabolico c;
  c.CalcularElasticidades(ruta, ev);
  DatosInforme d;
  d.ruta = ruta;
  d.Velocidades = ev;
  d.Control = c.CalcularCoefControl(3);
  ASSERT_FALSE(d.Control->CoefControlFlujo);
  const Informe inf = ConstruirInforme(d);
  ComprobarForma(inf);
  EXPECT_EQ(TablaDe(inf, TipoSeccion::Coeficientes, 0).Filas[0][2], "\u2014");
  const auto& filaFlujo = TablaDe(inf, TipoSeccion::Coeficientes, 1).Filas[0];
  for (std::size_t j = 1; j < filaFlujo.size(); ++j)
    EXPECT_EQ(filaFlujo[j], "No definido");
  EXPECT_EQ(TablaDe(inf, TipoSeccion::Flujos).Filas[1][4], "\u2014"); // B = C: B is 0
  const std::string html = InformeHtml(inf);
  EXPECT_NE(html.find(EscaparHtml(MotivoSinCoeficientes(*d.Control))), std::string::npos);
  EXPECT_NE(html.find("elasticidad no definida: concentración 0 (B)"), std::string::npos);
  EXPECT_NE(html.find(std::string(TextoDeInforme(TextoInforme::ResumenSinTeoremas))),
            std::string::npos);
}

// Supply and demand, after the scans and only when made: the paragraph names the blocks and the
// crossing, the plot has both characteristics on log axes with the families dashed, and the
// tables hold the window's cells: a figure with FormatoGeneral(x, 6), "—" where there is none, a
// difference with FormatoGeneral(x, 2) and ✓ where CoincidenBloques; ρ with FormatoGeneral(x, 4)
// and "irreversible" for a law without it.
TEST(Informe, OfertaYDemandaConLasCeldasDeSuVentana) {
  using T = TipoSeccion;
  const Ruta ruta = Ejemplo("ruta3.json");
  DatosInforme d;
  d.ruta = ruta;
  EXPECT_EQ(ConstruirInforme(d).Buscar(T::OfertaDemanda), nullptr);
  PeticionBarrido b;
  b.Parametro = LeerParametroBarrido(ruta, "2:Ki");
  b.Puntos = 4;
  d.Barridos.push_back(Barrer(ruta, b));
  PeticionOfertaDemanda p;
  p.Metabolito = 2; // C: supply A = B and B = C, demand C = D
  p.Puntos = 40;
  p.EtapaFamilias = 2;
  d.OfertaDemanda = CalcularOfertaDemanda(ruta, p);
  const ResultadoOfertaDemanda& r = *d.OfertaDemanda;
  ASSERT_TRUE(r.Cruce.Encontrado && r.ElasticidadOferta && r.ElasticidadDemanda && r.PorFormula &&
              r.DesdeRuta);
  const Informe inf = ConstruirInforme(d);
  ComprobarForma(inf);
  EXPECT_EQ(Tipos(inf).back(), T::OfertaDemanda);
  EXPECT_EQ(Tipos(inf)[Tipos(inf).size() - 2], T::Barridos);
  const Seccion& s = *inf.Buscar(T::OfertaDemanda);
  const std::string& frase = std::get<Parrafo>(s.Bloques[0]).Texto;
  for (const std::string& t :
       {std::string("A = B"), std::string("B = C"), std::string("C = D"),
        "J = " + FormatoGeneral(r.Cruce.Flujo, 6), "[C] = " + FormatoGeneral(r.Cruce.X, 6)})
    EXPECT_NE(frase.find(t), std::string::npos) << t << " en " << frase;
  // Each family's crossing in words.
  ASSERT_EQ(r.Familias.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    ASSERT_TRUE(r.Familias[i].Cruce.Encontrado);
    EXPECT_NE(std::get<Parrafo>(s.Bloques[1 + i])
                  .Texto.find(FormatoGeneral(r.Familias[i].Cruce.Flujo, 6)),
              std::string::npos);
  }

  const std::vector<const GraficaInforme*> graficas = GraficasDe(s);
  ASSERT_EQ(graficas.size(), 1u);
  const GraficaInforme& g = *graficas[0];
  EXPECT_TRUE(g.EjeX.Logaritmico && g.EjeY.Logaritmico);
  // Supply and demand whole; the demand step's enzyme moves only the demand: one dashed curve
  // per factor.
  ASSERT_EQ(g.Series.size(), 4u);
  for (int c = 0; c < 2; ++c) {
    ASSERT_EQ(g.Series[U(c)].Tramos.size(), 1u);
    EXPECT_EQ(g.Series[U(c)].Tramos[0].size(), r.Puntos.size());
    EXPECT_FALSE(g.Series[U(c)].Discontinua);
  }
  EXPECT_DOUBLE_EQ(g.Series[1].Tramos[0][7].y, r.Puntos[7].FlujoDemanda);
  for (std::size_t i = 2; i < 4; ++i) {
    EXPECT_TRUE(g.Series[i].Discontinua);
    EXPECT_EQ(g.Series[i].Color, 1);
    EXPECT_NE(g.Series[i].Nombre.find(FormatoGeneral(r.Familias[i - 2].Factor, 4)),
              std::string::npos);
  }
  // No gap to explain under it, only the families.
  EXPECT_EQ(g.Pie, Rellenar(TextoDeInforme(TextoInforme::PieFamilias), {"C = D"}));
  ASSERT_EQ(g.Marcas.size(), 1u);
  EXPECT_DOUBLE_EQ(g.Marcas[0].Punto.x, r.Cruce.X);
  EXPECT_DOUBLE_EQ(g.Marcas[0].Punto.y, r.Cruce.Flujo);

  const TablaInforme& bloques = TablaDe(inf, T::OfertaDemanda, 0);
  ASSERT_EQ(bloques.Filas.size(), 5u);
  const double formula[5] = {*r.ElasticidadOferta, *r.ElasticidadDemanda, r.PorFormula->FlujoOferta,
                             r.PorFormula->FlujoDemanda, r.PorFormula->ConcOferta};
  const double deRuta[3] = {r.DesdeRuta->FlujoOferta, r.DesdeRuta->FlujoDemanda,
                            r.DesdeRuta->ConcOferta};
  for (std::size_t f = 0; f < 5; ++f) {
    SCOPED_TRACE(f);
    EXPECT_EQ(bloques.Filas[f][1], FormatoGeneral(formula[f], 6));
    if (f < 2) {
      EXPECT_EQ(bloques.Filas[f][2], "");
      EXPECT_EQ(bloques.Filas[f][4], "");
      continue;
    }
    EXPECT_EQ(bloques.Filas[f][2], FormatoGeneral(deRuta[f - 2], 6));
    EXPECT_EQ(bloques.Filas[f][3], FormatoGeneral(formula[f] - deRuta[f - 2], 2));
    // A pathway with nothing else fixed: the two agree.
    EXPECT_EQ(bloques.Filas[f][4], "\u2713");
  }
  const TablaInforme& rho = TablaDe(inf, T::OfertaDemanda, 1);
  ASSERT_EQ(rho.Filas.size(), 3u);
  for (std::size_t e = 0; e < 2; ++e) {
    ASSERT_TRUE(r.Desequilibrio[e].Rho);
    EXPECT_EQ(rho.Filas[e][2], FormatoGeneral(*r.Desequilibrio[e].Rho, 4));
    EXPECT_EQ(rho.Filas[e][1], "oferta");
  }
  EXPECT_EQ(rho.Filas[2][1], "demanda");
  EXPECT_EQ(rho.Filas[2][2], "irreversible");
  const std::string html = InformeHtml(inf);
  EXPECT_NE(html.find(Celda(FormatoGeneral(r.PorFormula->FlujoOferta, 6))), std::string::npos);
}

// A pathway without a steady state (A = B delivers more than B = C and C = D can take): no
// crossing and why, the demand's curve broken where C grows without bound, a "—" for every
// figure at the crossing, and the reason of the missing ones in words.
TEST(Informe, OfertaYDemandaSinEstadoEstacionario) {
  DatosInforme d;
  d.ruta = Ejemplo("sin_estacionario.json");
  PeticionOfertaDemanda p;
  p.Metabolito = 1;
  d.OfertaDemanda = CalcularOfertaDemanda(d.ruta, p);
  const ResultadoOfertaDemanda& r = *d.OfertaDemanda;
  ASSERT_FALSE(r.Cruce.Encontrado);
  const Informe inf = ConstruirInforme(d);
  ComprobarForma(inf);
  const Seccion& s = *inf.Buscar(TipoSeccion::OfertaDemanda);
  EXPECT_NE(std::get<Parrafo>(s.Bloques[0]).Texto.find(Literal(r.Cruce.Motivo)), std::string::npos);
  const GraficaInforme& g = *GraficasDe(s).at(0);
  EXPECT_TRUE(g.Marcas.empty());
  std::size_t oferta = 0, demanda = 0, sinDemanda = 0;
  for (const auto& t : g.Series[0].Tramos)
    oferta += t.size();
  for (const auto& t : g.Series[1].Tramos)
    demanda += t.size();
  for (const PuntoOfertaDemanda& q : r.Puntos)
    sinDemanda += !q.DemandaEncontrada;
  EXPECT_EQ(oferta, r.Puntos.size());
  ASSERT_GT(sinDemanda, 0u);
  EXPECT_EQ(demanda, r.Puntos.size() - sinDemanda);
  EXPECT_NE(g.Pie.find(std::string(TextoDeInforme(TextoInforme::PieOfertaDemanda)).substr(0, 20)),
            std::string::npos);
  // The gap in words, with its ends and the reason the window gives under its plot.
  std::size_t primero = 0;
  while (r.Puntos[primero].DemandaEncontrada)
    ++primero;
  const std::string hueco =
      Rellenar(TextoDeInforme(TextoInforme::HuecoDemanda),
               {"[B]", FormatoGeneral(r.Puntos[primero].X, 4), FormatoGeneral(r.Puntos.back().X, 4),
                Literal(r.Puntos[primero].MotivoDemanda)});
  EXPECT_NE(r.Puntos[primero].MotivoDemanda.find("C crece sin límite"), std::string::npos);
  const bool dicho = std::any_of(s.Bloques.begin(), s.Bloques.end(), [&](const Bloque& b) {
    const Parrafo* q = std::get_if<Parrafo>(&b);
    return q && q->Texto == hueco;
  });
  EXPECT_TRUE(dicho) << hueco;
  const TablaInforme& bloques = TablaDe(inf, TipoSeccion::OfertaDemanda, 0);
  for (const auto& fila : bloques.Filas) {
    EXPECT_EQ(fila[1], "\u2014");
    EXPECT_EQ(fila[4], "");
  }
  // No ρ table without a steady state.
  EXPECT_THROW(TablaDe(inf, TipoSeccion::OfertaDemanda, 1), std::runtime_error);
}

// ---- Marked text and HTML
// ------------------------------------------------------------------------

TEST(TextoMarcado, TrozosDeCadaMarca) {
  using P = PosicionTrozo;
  struct Caso {
    const char* marcado;
    std::vector<TrozoTexto> trozos;
  };
  const Caso casos[] = {
      {"V_{md}", {{"V", P::Normal}, {"md", P::Subindice}}},
      {"C^{J}_{i}", {{"C", P::Normal}, {"J", P::Superindice}, {"i", P::Subindice}}},
      {"a_b^c", {{"a_b^c", P::Normal}}},                     // no brace: plain
      {"x\\_{y}", {{"x_{y}", P::Normal}}},                   // escaped
      {"S_{0,5", {{"S", P::Normal}, {"0,5", P::Subindice}}}, // open to the end
      {"}a{", {{"}a{", P::Normal}}},
      {"", {}},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Trozos(c.marcado), c.trozos) << c.marcado;
  for (const char* plano : {"a_{b}^{c}\\d", "modelo_1^2.lin", "C:\\datos\\x_{y}.json"})
    EXPECT_EQ(TextoPlano(Literal(plano)), plano);
}

TEST(InformeHtml, EscapaCadaTextoYMarcaLosSubindices) {
  DatosInforme d;
  d.ruta = Ejemplo("ruta3.json");
  d.Archivo = "<b>ruta & \"3\"</b>.json";
  d.Fecha = "hoy <script>";
  IntentoInforme a;
  a.Modelo = "a<b&c\"d_{e}";
  d.Intentos.push_back(a);
  const std::string html = InformeHtml(ConstruirInforme(d));
  for (const char* crudo : {"<b>ruta", "<script>", "a<b", "& \""})
    EXPECT_EQ(html.find(crudo), std::string::npos) << crudo;
  EXPECT_NE(html.find("&lt;b&gt;ruta &amp; &quot;3&quot;&lt;/b&gt;.json"), std::string::npos);
  EXPECT_NE(html.find("hoy &lt;script&gt;"), std::string::npos);
  EXPECT_NE(html.find("a&lt;b&amp;c&quot;d_{e}"), std::string::npos); // a name is never marked
  EXPECT_NE(html.find("V<sub>md</sub>"), std::string::npos);
  EXPECT_EQ(EscaparHtml("<&>\"'"), "&lt;&amp;&gt;&quot;&#39;");
}

// ---- The axes of a plot
// ----------------------------------------------------------------------------

GraficaInforme Con(std::vector<PuntoXY> puntos, bool logX, bool logY) {
  GraficaInforme g;
  g.EjeX.Logaritmico = logX;
  g.EjeY.Logaritmico = logY;
  g.Series.push_back({"s", {std::move(puntos)}, false, 0});
  return g;
}

TEST(EjesGrafica, RangosYMarcas) {
  // Linear: [0, 683] in steps of 200 (683/5 = 137, the next of 1, 2, 5 × 10^k is 200).
  const GraficaInforme a = Con({{0, 1}, {683, 35}}, false, false);
  EXPECT_EQ(RangoX(a).Desde, 0.0);
  EXPECT_EQ(RangoX(a).Hasta, 800.0);
  std::vector<std::string> textos;
  for (const MarcaEje& m : MarcasEje(RangoX(a), false))
    textos.push_back(m.Texto);
  EXPECT_EQ(textos, (std::vector<std::string>{"0", "200", "400", "600", "800"}));
  // y from 1 to 35: steps of 10 (34/5 = 6,8), from 0 to 40.
  EXPECT_EQ(RangoY(a).Desde, 0.0);
  EXPECT_EQ(RangoY(a).Hasta, 40.0);

  // Log: 0,03 to 7 spans the decades 0,01 to 10; a point at 0 cannot be drawn and is left out.
  const GraficaInforme b = Con({{0.0, 1}, {0.03, 1}, {7, 2}}, true, false);
  EXPECT_EQ(RangoX(b).Desde, 0.01);
  EXPECT_EQ(RangoX(b).Hasta, 10.0);
  textos.clear();
  for (const MarcaEje& m : MarcasEje(RangoX(b), true))
    textos.push_back(m.Texto);
  EXPECT_EQ(textos, (std::vector<std::string>{"0,01", "0,1", "1", "10"}));

  // Two decades or less: 2 and 5 times each power too.
  textos.clear();
  for (const MarcaEje& m : MarcasEje({0.1, 1.0}, true))
    textos.push_back(m.Texto);
  EXPECT_EQ(textos, (std::vector<std::string>{"0,1", "0,2", "0,5", "1"}));

  // A linear range always starts and ends on a tick of its own ticks, at least three of them
  // (0,28 to 1,2 widens by steps of 0,2 to 0,2 to 1,4, whose ticks go by 0,5: so on to 0 to 1,5).
  for (const auto& [lo, hi] : std::vector<std::pair<double, double>>{
           {0.28, 1.2}, {0, 683}, {-3, 7}, {1e-5, 3e-5}, {0.999, 1.001}}) {
    const RangoEje r = RangoY(Con({{1, lo}, {2, hi}}, false, false));
    const std::vector<MarcaEje> m = MarcasEje(r, false);
    ASSERT_GE(m.size(), 3u) << lo << " " << hi;
    EXPECT_DOUBLE_EQ(m.front().Valor, r.Desde) << lo << " " << hi;
    EXPECT_DOUBLE_EQ(m.back().Valor, r.Hasta) << lo << " " << hi;
    EXPECT_LE(r.Desde, lo);
    EXPECT_GE(r.Hasta, hi);
  }

  // Nothing to draw, and a single value.
  const GraficaInforme vacia = Con({}, true, false);
  EXPECT_EQ(RangoX(vacia).Desde, 1.0);
  EXPECT_EQ(RangoY(vacia).Hasta, 1.0);
  const GraficaInforme uno = Con({{5, 5}}, false, false);
  EXPECT_LT(RangoX(uno).Desde, 5.0);
  EXPECT_GT(RangoX(uno).Hasta, 5.0);
}

} // namespace
} // namespace velunor
