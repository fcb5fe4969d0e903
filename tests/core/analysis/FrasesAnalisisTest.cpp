// The analysis's sentences reach the installed translator whole: one source per sentence, under
// its file's context, with the places filled after the translation. A translator that brackets
// what it is given shows a sentence glued from pieces (several brackets, text outside them), a
// wrong context or a place left unfilled.

#include "analysis/Barrido.h"
#include "analysis/ControlMetabolico.h"
#include "analysis/Ensenanza.h"
#include "analysis/Estacionario.h"
#include "analysis/OfertaDemanda.h"
#include "analysis/Respuesta.h"
#include "apoyo/RutaConstruida.h"
#include "common/ErrorNumerico.h"
#include "common/Formatos.h"
#include "common/Idioma.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace velunor {
namespace {

std::string Corchetes(const char* contexto, const char* fuente) {
  return std::string("[") + contexto + "|" + fuente + "]";
}

// The bracketing translator for one test; no translator again afterwards, whatever happens.
class ConCorchetes : public ::testing::Test {
protected:
  ConCorchetes() { FijarTraductor(&Corchetes); }
  ~ConCorchetes() override { FijarTraductor(nullptr); }
};

// A→B→C→D, three Michaelis–Menten steps, A and D fixed.
Ruta TresEtapas() {
  return Construir({{Ley::MMIR}, {Ley::MMIR}, {Ley::MMIR}}, {1.0, 0.5, 0.5, 0.0},
                   {true, false, false, true});
}

std::string Rechazo(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::invalid_argument& e) {
    return e.what();
  }
  return "(no lo rechaza)";
}

TEST_F(ConCorchetes, LosMotivosDelEstadoEstacionario) {
  struct Caso {
    MotivoEstacionario motivo;
    int metabolito;
    std::string esperado;
  };
  const Caso casos[] = {
      {MotivoEstacionario::CreceSinLimite, 2,
       "[Estacionario|La concentración de C crece sin límite: la etapa C = D no puede dar salida "
       "a lo que le llega.]"},
      {MotivoEstacionario::ProductoSinSalida, 3,
       "[Estacionario|El producto D no tiene salida y se acumula sin límite: no hay estado "
       "estacionario con D libre.]"},
      {MotivoEstacionario::SeAgota, 1,
       "[Estacionario|B se agota: la etapa B = C pide más de lo que le llega.]"},
      {MotivoEstacionario::NoConverge, -1,
       "[Estacionario|El método no converge desde este punto.]"},
      {MotivoEstacionario::SinIncognitas, -1,
       "[Estacionario|Ninguna concentración libre: la ruta no tiene incógnitas.]"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(TextoMotivo(c.motivo, c.metabolito), c.esperado);
  // A model the solver refuses, named in one sentence.
  Ruta ruta = TresEtapas();
  ruta.Cinetica[1].ConcReact = -1.0;
  try {
    ResolverEstacionario(ruta);
    ADD_FAILURE() << "no lo rechaza";
  } catch (const ErrorModelo& e) {
    EXPECT_STREQ(e.what(), "[Estacionario|La concentración de B es negativa o no es un número: no "
                           "hay estado estacionario que buscar.]");
  }
}

TEST_F(ConCorchetes, LosDelControlMetabolico) {
  // The window's "No definido" and the core's are one entry; untranslated, the constant.
  EXPECT_EQ(TextoNoDefinidoEnIdioma(), "[ControlMetabolico|No definido]");
  FijarTraductor(nullptr);
  EXPECT_EQ(TextoNoDefinidoEnIdioma(), TextoNoDefinido);
  FijarTraductor(&Corchetes);

  MetabolitosEnCero cero{};
  cero[2] = true;
  EXPECT_EQ(PorQueSinElasticidad(cero, 2), "[ControlMetabolico|no definida: concentración 0]");
  EXPECT_EQ(PorQueSinElasticidad(cero, 1), "[ControlMetabolico|no definida: velocidad neta 0]");

  ResultadoControl r;
  r.NumEtapas = 3;
  r.MetabolitoNoDefinido = 2;
  r.EtapaNoDefinida = 1;
  r.ConcentracionCero = cero;
  EXPECT_EQ(MotivoSinCoeficientes(r), "[ControlMetabolico|la concentración de C es 0, y sin sus "
                                      "elasticidades no hay coeficientes de control]");
  r.ConcentracionCero = {};
  EXPECT_EQ(MotivoSinCoeficientes(r), "[ControlMetabolico|la velocidad neta de la etapa B = C es "
                                      "0, y sin sus elasticidades no hay coeficientes de control]");

  // A step at equilibrium: its elasticity to a metabolite it does not read is 0/0, and the
  // fault's first line is one sentence with the step in it.
  Ruta ruta = Construir({{Ley::MMR}, {Ley::MMIR, 2}}, {1.0, 1.0, 3.0}, {true, false, true});
  Evaluacion ev;
  AsignarCalculos(ruta, ev);
  ControlMetabolico mca;
  try {
    mca.CalcularElasticidades(ruta, ev);
    ADD_FAILURE() << "no falla";
  } catch (const ErrorNumerico& e) {
    EXPECT_EQ(e.Explicacion(), "[ControlMetabolico|No se pueden calcular las elasticidades: la "
                               "velocidad neta de la etapa A = B es 0.]");
  }
  LimpiarBanderasFallo();
}

TEST_F(ConCorchetes, LosRechazosDeUnBarrido) {
  const Ruta ruta = TresEtapas();
  const struct {
    const char* texto;
    std::string esperado;
  } casos[] = {
      {"7:Ki", "[Barrido|«7:Ki»: la etapa 7 no existe: la ruta tiene 3 etapas.]"},
      {"2:Ki", "[Barrido|«2:Ki»: la ley de la etapa 2 (" + ruta.Cinetica[1].Ecua + ") no usa Ki.]"},
      {"X:B", "[Barrido|«X:B»: B no es un metabolito fijo: solo se barre la concentración de uno "
              "fijo (la de uno libre la da el estado estacionario).]"},
      {"Ki", "[Barrido|«Ki»: se espera ETAPA:PARÁMETRO (por ejemplo 2:Ki o 1:enzima) o "
             "X:METABOLITO (por ejemplo X:A).]"},
      {"1:Zz", "[Barrido|«1:Zz»: Zz no es un parámetro de etapa; se admiten: Vmd, Kmd, Vmi, Kmi, "
               "Keq, Ki, Ka, L, nH, enzima.]"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(Rechazo([&] { LeerParametroBarrido(ruta, c.texto); }), c.esperado) << c.texto;

  PuntoBarrido p;
  p.Fallo = "x";
  EXPECT_EQ(TextoMotivo(p), "[Barrido|Las velocidades no se pueden calcular en este punto: x]");
  p.Fallo.clear();
  EXPECT_EQ(TextoMotivo(p), "[Barrido|Las velocidades no se pueden calcular en este punto.]");
  // A reason of the solver keeps its own context.
  p.Motivo = MotivoEstacionario::NoConverge;
  EXPECT_EQ(TextoMotivo(p), "[Estacionario|El método no converge desde este punto.]");
}

TEST_F(ConCorchetes, LosDeLaOfertaYLaDemandaYLaEnsenanza) {
  const Ruta ruta = TresEtapas();
  PeticionOfertaDemanda p;
  p.Metabolito = 0;
  EXPECT_EQ(Rechazo([&] { ComprobarPeticionOfertaDemanda(ruta, p); }),
            "[OfertaDemanda|A es el sustrato inicial de la ruta, no un intermedio: no tiene una "
            "etapa que lo produzca; los intermedios van de B a C.]");
  p.Metabolito = 3;
  EXPECT_EQ(Rechazo([&] { ComprobarPeticionOfertaDemanda(ruta, p); }),
            "[OfertaDemanda|D es el producto final de la ruta, no un intermedio: no tiene una "
            "etapa que lo consuma; los intermedios van de B a C.]");
  // A start given above the end taken by default: the sentence says which end was not given.
  p.Metabolito = 1;
  p.Desde = 1e9;
  const std::string intervalo = Rechazo([&] { CalcularOfertaDemanda(ruta, p); });
  EXPECT_EQ(intervalo.rfind("[OfertaDemanda|El intervalo de [B]: el final (", 0), 0u) << intervalo;
  const std::string fin = ", el que se toma si no se da) debe ser mayor que el principio (" +
                          FormatoGeneral(1e9, 6) + ").]";
  ASSERT_GE(intervalo.size(), fin.size()) << intervalo;
  EXPECT_EQ(intervalo.substr(intervalo.size() - fin.size()), fin);

  EXPECT_EQ(Rechazo([&] { Perturbar(ruta, 5, 2.0); }),
            "[Ensenanza|La etapa 6 no existe: la ruta tiene 3 etapas.]");
  EXPECT_EQ(Rechazo([&] { RejillaGeometrica(1.0, 2.0, 0); }),
            "[Ensenanza|Hace falta al menos un punto.]");

  SolucionEstacionaria sin = ResolverEstacionario(ruta);
  ASSERT_TRUE(sin.Encontrado);
  sin.Encontrado = false;
  EXPECT_EQ(CalcularRespuesta(ruta, sin).Motivo,
            "[Respuesta|Sin estado estacionario no hay coeficientes de respuesta.]");
}

} // namespace
} // namespace velunor
