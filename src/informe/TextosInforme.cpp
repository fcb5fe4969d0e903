/*
 * Turns each key of the report into its text in the current language and fills the numbered places
 * of that text. TextoDeInforme takes a key, gets the translated string from Traduccion, keeps one
 * copy of it in a set and hands out a view of that copy. A text with places then goes through
 * Rellenar, which builds a new string with the arguments put in. The set is the only state shared
 * between calls, and a mutex guards it. How many arguments a text takes, and in which order, is a
 * contract between the text and the code that fills it; nothing here checks it.
 */
#include "informe/TextosInforme.h"

#include "common/Idioma.h"

#include <mutex>
#include <set>

namespace velunor {

namespace {

// The text of a key in the language of the installed translation.
std::string Traduccion(TextoInforme t) {
  using K = TextoInforme;
  // There is no default, so a compiler that checks switches over enumerations can report a key
  // left without a case. The Spanish text is itself what Traducir is given to translate, so a
  // change of wording here has to go together with its translations.
  switch (t) {
  case K::Titulo:
    return Traducir("TextosInforme", "Informe de la práctica");
  case K::SinGuardar:
    return Traducir("TextosInforme", "(modelo sin guardar)");
  case K::Fecha:
    return Traducir("TextosInforme", "Fecha: %1");
  case K::Modelo:
    return Traducir("TextosInforme", "Modelo: %1");
  case K::SeccionRuta:
    return Traducir("TextosInforme", "La ruta");
  case K::SeccionEtapas:
    return Traducir("TextosInforme", "Las etapas");
  case K::SeccionMetabolitos:
    return Traducir("TextosInforme", "Los metabolitos");
  case K::SeccionCorrida:
    return Traducir("TextosInforme", "La simulación");
  case K::SeccionEstacionario:
    return Traducir("TextosInforme", "El estado estacionario calculado");
  case K::SeccionFlujos:
    return Traducir("TextosInforme", "Flujos");
  case K::SeccionCoeficientes:
    return Traducir("TextosInforme", "Coeficientes de elasticidad y de control");
  case K::SeccionTeoremas:
    return Traducir("TextosInforme", "Teoremas del control");
  case K::SeccionEvolucion:
    return Traducir("TextosInforme", "Evolución en el tiempo");
  case K::SeccionPredicciones:
    return Traducir("TextosInforme", "Predicciones");
  case K::SeccionTitulacion:
    return Traducir("TextosInforme", "Titulación");
  case K::SeccionBarridos:
    return Traducir("TextosInforme", "Barridos de parámetros");
  case K::SeccionOfertaDemanda:
    return Traducir("TextosInforme", "Oferta y demanda");
  case K::ColEtapa:
    return Traducir("TextosInforme", "Etapa");
  case K::ColLey:
    return Traducir("TextosInforme", "Ley");
  case K::ColEfector:
    return Traducir("TextosInforme", "Efector");
  case K::ColFormula:
    return Traducir("TextosInforme", "Fórmula");
  case K::ColParametros:
    return Traducir("TextosInforme", "Parámetros");
  case K::Activador:
    return Traducir("TextosInforme", "activador %1");
  case K::Inhibidor:
    return Traducir("TextosInforme", "inhibidor %1");
  // Names the substrate as the inhibitor of its own stage, the case of a law such as IES, where no
  // other metabolite acts as effector.
  case K::InhibidorSustrato:
    return Traducir("TextosInforme", "inhibidor %1 (su sustrato)");
  case K::Derivada:
    return Traducir("TextosInforme", "(derivada)");
  // The Haldane relation follows from equilibrium, where v_{de} = v_{iz}: V_{md}·S/K_{md} =
  // V_{mi}·P/K_{mi} and P/S = K_{eq}. With K_{md} = 2, K_{eq} = 10, V_{mi} = 1 and V_{md} = 4, the
  // derived K_{mi} is 2·10·1/4 = 5.
  case K::NotaFormulas:
    return Traducir(
        "TextosInforme",
        "S es la concentración del sustrato de la etapa, P la de su producto, I la del "
        "inhibidor y A la del activador; el flujo neto es J = v_{de} − v_{iz}. Un K_{mi} "
        "«(derivada)» sale de la relación de Haldane: K_{mi} = K_{md}·K_{eq}·V_{mi}/V_{md}.");
  case K::ColMetabolito:
    return Traducir("TextosInforme", "Metabolito");
  case K::ColConcInicial:
    return Traducir("TextosInforme", "Concentración inicial");
  case K::ColConcActual:
    return Traducir("TextosInforme", "Concentración actual");
  case K::ColFijoLibre:
    return Traducir("TextosInforme", "Fijo o libre");
  case K::Fijo:
    return Traducir("TextosInforme", "fijo");
  case K::Libre:
    return Traducir("TextosInforme", "libre");
  case K::ColDato:
    return Traducir("TextosInforme", "Dato");
  case K::ColValor:
    return Traducir("TextosInforme", "Valor");
  case K::FilaIteraciones:
    return Traducir("TextosInforme", "Iteraciones hechas");
  // The iterations are numbered from 0, so the count is one more than the last number: arguments
  // 12 and 11 give "12 (0 a 11)".
  case K::IteracionesHechas:
    return Traducir("TextosInforme", "%1 (0 a %2)");
  case K::FilaTiempoSimulado:
    return Traducir("TextosInforme", "Tiempo simulado");
  case K::FilaEstacionarioAlcanzado:
    return Traducir("TextosInforme", "Estado estacionario alcanzado");
  case K::Si:
    return Traducir("TextosInforme", "sí");
  case K::No:
    return Traducir("TextosInforme", "no");
  case K::FilaResultado:
    return Traducir("TextosInforme", "Resultado");
  case K::Encontrado:
    return Traducir("TextosInforme", "encontrado");
  case K::NoEncontrado:
    return Traducir("TextosInforme", "no encontrado");
  case K::FilaMetodo:
    return Traducir("TextosInforme", "Método");
  case K::MetodoNewton:
    return Traducir("TextosInforme", "método de Newton (iteraciones: %1)");
  // Here %1 counts the integration's iterations and %2 Newton's, while in MetodoNewton the Newton
  // count is %1. The arguments of one text can't be reused for the other.
  case K::MetodoIntegracion:
    return Traducir("TextosInforme",
                    "integración y Newton (iteraciones de integración: %1; de Newton: %2)");
  case K::FilaMotivo:
    return Traducir("TextosInforme", "Motivo");
  case K::FilaEstabilidad:
    return Traducir("TextosInforme", "Estabilidad");
  case K::Estable:
    return Traducir("TextosInforme", "estable");
  case K::Inestable:
    return Traducir("TextosInforme", "inestable");
  // Node and focus tell real eigenvalues from a complex pair, and the sign of the real parts
  // decides the stability: −1 and −3 make a stable node, −0.5 ± 2i a stable focus, which is
  // approached with damped oscillations.
  case K::EstableNodo:
    return Traducir("TextosInforme", "estable (nodo)");
  case K::InestableNodo:
    return Traducir("TextosInforme", "inestable (nodo)");
  case K::EstableFoco:
    return Traducir("TextosInforme", "estable (foco)");
  case K::InestableFoco:
    return Traducir("TextosInforme", "inestable (foco)");
  // The largest absolute value among the rates of change: 0.001 and −0.004 give 0.004. It would be
  // 0 at an exact steady state.
  case K::FilaResiduo:
    return Traducir("TextosInforme", "Residuo (mayor |d[X]/dt|)");
  case K::ColConcEstacionaria:
    return Traducir("TextosInforme", "Concentración en el estado estacionario");
  case K::TituloAutovalores:
    return Traducir("TextosInforme", "Autovalores del jacobiano");
  case K::ColAutovalor:
    return Traducir("TextosInforme", "Autovalor");
  case K::ColParteReal:
    return Traducir("TextosInforme", "Parte real");
  case K::ColParteImaginaria:
    return Traducir("TextosInforme", "Parte imaginaria");
  case K::ColReaccion:
    return Traducir("TextosInforme", "Reacción");
  case K::ColFlujoNeto:
    return Traducir("TextosInforme", "Flujo neto (->)");
  // With [S] = 2, [P] = 1 and K_{eq} = 10, Q = 0.5 and Ro = 0.05. Ro is 1 at equilibrium and below
  // 1 when the reaction tends to go forward. Both cases of the dash are divisions by 0.
  case K::NotaQRo:
    return Traducir(
        "TextosInforme",
        "Q es el cociente de acción de masas ([producto]/[sustrato]) y Ro = Q/K_{eq}, el "
        "cociente de desequilibrio; «—»: no se puede formar (sustrato en 0, o K_{eq} = 0).");
  case K::AvisoFueraDeEstacionario:
    return Traducir(
        "TextosInforme",
        "Atención: la ruta no está en estado estacionario; los coeficientes describen este "
        "punto.");
  case K::SinAnalisis:
    return Traducir("TextosInforme", "No se calcularon los coeficientes: %1");
  // This title and the two after it state which way their tables run. Elasticities have stages in
  // rows, control coefficients have them in columns, so a table that is transposed needs its title
  // changed too.
  case K::TituloElasticidades:
    return Traducir(
        "TextosInforme",
        "Coeficientes de elasticidad ε^{i}_{[X]} (fila: etapa i; columna: metabolito X)");
  case K::TituloControlFlujo:
    return Traducir("TextosInforme",
                    "Coeficientes de control de flujo C^{J}_{i} (J: el flujo; columna: etapa i)");
  case K::TituloControlConc:
    return Traducir(
        "TextosInforme",
        "Coeficientes de control de concentración C^{[X]}_{i} (fila: metabolito X; columna: "
        "etapa i)");
  case K::FilaFlujo:
    return Traducir("TextosInforme", "Flujo");
  // An elasticity is (dv/dX)·(X/v), the slope of ln v against ln X, so it has no value where X or
  // v is 0. In this text %2 is the metabolite; in the next one it is the stage.
  case K::MotivoConcCero:
    return Traducir("TextosInforme", "%1  elasticidad no definida: concentración 0 (%2).");
  case K::MotivoVelocidadCero:
    return Traducir("TextosInforme", "%1  elasticidad no definida: velocidad neta 0 (etapa %2).");
  case K::MotivoNoDefinido:
    return Traducir("TextosInforme", "%1: %2.");
  // Two stages with flux control 0.3 and 0.7 add up to 1. If their elasticities to the metabolite
  // between them are −0.7 and 0.3, connectivity gives 0.3·(−0.7) + 0.7·0.3 = 0.
  case K::FraseTeoremas:
    return Traducir(
        "TextosInforme",
        "Con los coeficientes de arriba: el control del flujo se reparte entre todas las etapas "
        "(suman 1), el de cada concentración se compensa (suma 0), y el control y las "
        "elasticidades se relacionan por la conectividad.");
  // The reason comes from outside as %1 and is followed by a semicolon, so it has to be a clause
  // without a final full stop. TeoremasSingular spells out its own reason and takes no argument.
  case K::TeoremasSinCoeficientes:
    return Traducir("TextosInforme",
                    "Los coeficientes son \"No definido\": %1; no hay teoremas que comprobar.");
  case K::TeoremasSingular:
    return Traducir(
        "TextosInforme",
        "Los coeficientes son \"No definido\": la matriz de elasticidades no tiene inversa (una "
        "etapa no responde a ningún metabolito), así que no hay teoremas que comprobar.");
  // This sentence is about the flux coefficients alone, and %1 is their sum, which the summation
  // theorem puts at 1.
  case K::TeoremasSumaLejos:
    return Traducir(
        "TextosInforme",
        "Los coeficientes de control de flujo son \"No definido\": su suma (%1) se aleja "
        "demasiado de 1, señal de que la ruta no tiene un flujo estacionario que controlar; no "
        "se comprueban sus teoremas.");
  case K::ColTeorema:
    return Traducir("TextosInforme", "Teorema");
  case K::ColSuma:
    return Traducir("TextosInforme", "Suma");
  case K::ColResiduo:
    return Traducir("TextosInforme", "Residuo");
  // The residue keeps its sign in the table and the mark goes by its absolute value. With a
  // tolerance of 0.001, a flux sum of 0.9995 has residue −0.0005 and gets ✓; a residue equal to
  // the tolerance also passes.
  case K::NotaTeoremas:
    return Traducir(
        "TextosInforme",
        "Residuo: la suma menos lo que debe dar; ✓ cuando su valor absoluto no pasa de %1, ✗ si "
        "pasa.");
  case K::ResumenSinTeoremas:
    return Traducir("TextosInforme", "Teoremas del control: no hay teoremas que comprobar.");
  case K::ResumenSeCumplen:
    return Traducir("TextosInforme", "Teoremas del control: se cumplen los %1.");
  // %1 is the number of theorems that fail and %2 the total, whereas the %1 of ResumenSeCumplen is
  // the total.
  case K::ResumenNoSeCumplen:
    return Traducir("TextosInforme", "Teoremas del control: no se cumplen %1 de %2.");
  case K::EjeTiempoSimulado:
    return Traducir("TextosInforme", "Tiempo simulado");
  case K::EjeConcentracion:
    return Traducir("TextosInforme", "Concentración");
  case K::EjeFlujoNeto:
    return Traducir("TextosInforme", "Flujo neto");
  case K::TituloEvolucionConc:
    return Traducir("TextosInforme", "Concentraciones");
  case K::TituloEvolucionFlujo:
    return Traducir("TextosInforme", "Flujos netos de las etapas");
  // Keeping the least and the greatest value of each stretch saves narrow peaks that an average or
  // a regular sampling would lose: from 1, 1, 9, 1 the curve still passes through 1 and 9.
  case K::NotaHistorialCubetas:
    return Traducir(
        "TextosInforme",
        "La corrida es larga: en cada tramo de tiempo las curvas pasan por el menor y el mayor "
        "valor de cada serie, así que conservan la forma de la evolución (cada máximo y cada "
        "mínimo en su momento).");
  case K::ColModelo:
    return Traducir("TextosInforme", "Modelo");
  case K::ColFactor:
    return Traducir("TextosInforme", "Factor");
  // Three columns for J and three for [X] end in the same words, so the prefix is what tells them
  // apart.
  case K::ColJTuya:
    return Traducir("TextosInforme", "J: tuya");
  case K::ColJControl:
    return Traducir("TextosInforme", "J: control");
  case K::ColJReal:
    return Traducir("TextosInforme", "J: real");
  case K::ColXTuya:
    return Traducir("TextosInforme", "[X]: tuya");
  case K::ColXControl:
    return Traducir("TextosInforme", "[X]: control");
  case K::ColXReal:
    return Traducir("TextosInforme", "[X]: real");
  // The number of points in %4 already includes factor 1, so it must not be added again by the
  // caller.
  case K::FraseTitulacion:
    return Traducir(
        "TextosInforme",
        "La enzima de la etapa %1 multiplicada por factores de %2 a %3 (%4 puntos, el factor 1 "
        "entre ellos), con el estado estacionario calculado en cada uno.");
  case K::TituloTitulacion:
    return Traducir("TextosInforme", "Titulación de la enzima de la etapa %1");
  case K::EjeFactor:
    return Traducir("TextosInforme", "Factor de la enzima de la etapa %1");
  case K::EjeFlujo:
    return Traducir("TextosInforme", "Flujo J");
  // On logarithmic axes the tangent is a straight line of slope C^{J}, that is, J = J1·factor^C
  // with J1 the flux at factor 1. With C = 0.4, doubling the enzyme takes this line to 2^0.4,
  // about 1.32 times J1.
  case K::TangenteTitulacion:
    return Traducir("TextosInforme", "tangente en ×1 (C^{J})");
  case K::ColMotivo:
    return Traducir("TextosInforme", "Sin estado estacionario");
  case K::ControlEnReferencia:
    return Traducir(
        "TextosInforme",
        "Coeficiente de control de flujo de la etapa %1 en el factor 1: %2 (la pendiente de la "
        "tangente en escala logarítmica).");
  case K::SinControlEnReferencia:
    return Traducir("TextosInforme", "Sin coeficiente de control en el factor 1: %1");
  // The logarithmic and the linear sweep have a whole sentence each, with the same arguments in
  // the same order, so only the key changes with the scale. From 0.1 to 10 in 3 points, the first
  // gives 0.1, 1 and 10 and the second 0.1, 5.05 and 10.
  case K::FraseBarridoLogaritmico:
    return Traducir("TextosInforme",
                    "Barrido de %1 de %2 a %3 (%4 puntos, escala logarítmica), con el estado "
                    "estacionario calculado en cada punto.");
  case K::FraseBarridoLineal:
    return Traducir("TextosInforme",
                    "Barrido de %1 de %2 a %3 (%4 puntos, escala lineal), con el estado "
                    "estacionario calculado en cada punto.");
  case K::TituloBarrido:
    return Traducir("TextosInforme", "Flujo J frente a %1");
  case K::MarcaReferencia:
    return Traducir("TextosInforme", "valor del modelo");
  // Four arguments per quantity: name, start, end and number of values. The eight places come
  // close to the nine that Rellenar can tell apart.
  case K::FraseBarrido2D:
    return Traducir(
        "TextosInforme",
        "Barrido de %1 de %2 a %3 (%4 valores) y de %5 de %6 a %7 (%8 valores), con el estado "
        "estacionario calculado en cada punto.");
  // The curves stand for values of the first quantity, as PieBarrido2D says, so here %2 is the
  // first quantity and %1 the second, the reverse of their order in FraseBarrido2D.
  case K::TituloBarrido2D:
    return Traducir("TextosInforme", "Flujo J frente a %1, una curva por valor de %2");
  case K::PieBarrido2D:
    return Traducir(
        "TextosInforme",
        "Se dibujan %1 de los %2 valores de la primera cantidad, repartidos por igual.");
  case K::LeyendaRuta:
    return Traducir(
        "TextosInforme",
        "Cada flecha es una etapa; un metabolito fijo va en un recuadro; un arco une el efector "
        "con su etapa (+ activador, − inhibidor).");
  // %1 appears twice and Rellenar fills both places with the same name. %2 and %3 are not bare
  // numbers but phrases such as those of UnaEtapa and VariasEtapas.
  case K::FraseOfertaDemandaLogaritmica:
    return Traducir("TextosInforme",
                    "Corte en el intermediario %1: la oferta son %2 y la demanda %3. [%1] fijado "
                    "en cada valor de %4 a %5 (%6 puntos, escala logarítmica), con el estado "
                    "estacionario del resto de la ruta calculado en cada uno.");
  case K::FraseOfertaDemandaLineal:
    return Traducir("TextosInforme",
                    "Corte en el intermediario %1: la oferta son %2 y la demanda %3. [%1] fijado "
                    "en cada valor de %4 a %5 (%6 puntos, escala lineal), con el estado "
                    "estacionario del resto de la ruta calculado en cada uno.");
  // A lower-case phrase with its article, ready to stand inside a sentence: stages 1 to 3 read
  // "las etapas 1 a 3", a block of one stage "la etapa 4".
  case K::UnaEtapa:
    return Traducir("TextosInforme", "la etapa %1");
  case K::VariasEtapas:
    return Traducir("TextosInforme", "las etapas %1 a %2");
  case K::CruceOfertaDemanda:
    return Traducir("TextosInforme",
                    "Estado estacionario de la ruta entera (el cruce): J = %1, [%2] = %3.");
  // %1 follows a full stop, so it has to be a sentence of its own. In SinCruceFamilia the reason
  // follows a colon instead.
  case K::SinCruceOfertaDemanda:
    return Traducir("TextosInforme",
                    "La ruta entera no tiene estado estacionario: las curvas no se cruzan. %1");
  // %1 is the enzyme and %2 its factor, so J, the intermediary and its concentration move to %3,
  // %4 and %5; in CruceOfertaDemanda they are %1 to %3.
  case K::CruceFamilia:
    return Traducir("TextosInforme", "Con la enzima de %1 ×%2, el cruce pasa a J = %3, [%4] = %5.");
  case K::SinCruceFamilia:
    return Traducir("TextosInforme", "Con la enzima de %1 ×%2 no hay cruce: %3");
  case K::SinElasticidadesBloque:
    return Traducir("TextosInforme", "Sin elasticidades de bloque: %1");
  case K::SinCoeficientesFormula:
    return Traducir("TextosInforme", "Sin coeficientes de bloque por la fórmula: %1");
  case K::SinCoeficientesRuta:
    return Traducir("TextosInforme", "Sin coeficientes de bloque de la ruta entera: %1");
  case K::TituloOfertaDemanda:
    return Traducir("TextosInforme", "Oferta y demanda de %1");
  case K::SerieOferta:
    return Traducir("TextosInforme", "oferta");
  case K::SerieDemanda:
    return Traducir("TextosInforme", "demanda");
  case K::SerieFamilia:
    return Traducir("TextosInforme", "%1 ×%2");
  case K::MarcaCruce:
    return Traducir("TextosInforme", "cruce");
  case K::PieOfertaDemanda:
    return Traducir(
        "TextosInforme",
        "Un hueco en una curva es un valor de %1 sin estado estacionario de su bloque.");
  case K::PieFamilias:
    return Traducir("TextosInforme", "Las líneas discontinuas son las mismas curvas con la enzima "
                                     "de %1 multiplicada por cada factor.");
  case K::TituloBloques:
    return Traducir("TextosInforme", "Elasticidades y coeficientes de bloque");
  case K::ColEnElCruce:
    return Traducir("TextosInforme", "En el cruce");
  case K::ColRutaEntera:
    return Traducir("TextosInforme", "Ruta entera");
  case K::ColDiferencia:
    return Traducir("TextosInforme", "Diferencia");
  // The sign rule follows from summation: the concentration coefficients of the two blocks add up
  // to 0, so 0.5 for the supply means −0.5 for the demand. %1 is the tolerance of the comparison.
  case K::NotaBloques:
    return Traducir("TextosInforme", "✓: la fórmula y la suma de los coeficientes de la ruta "
                                     "entera coinciden a %1. C^{X} demanda = −C^{X} oferta.");
  case K::TituloDesequilibrio:
    return Traducir("TextosInforme", "Desequilibrio de cada etapa");
  case K::ColBloque:
    return Traducir("TextosInforme", "Bloque");
  case K::NotaDesequilibrio:
    return Traducir("TextosInforme", "«—»: sin ρ, por un sustrato o una K_{eq} de 0.");
  // %2 and %3 are the ends of the stretch of %1 without a steady state, and %4 is the reason. The
  // three keys cover supply, demand and both at once, with the same arguments.
  case K::HuecoOferta:
    return Traducir("TextosInforme", "Oferta sin estado estacionario de %1 = %2 a %3: %4");
  case K::HuecoDemanda:
    return Traducir("TextosInforme", "Demanda sin estado estacionario de %1 = %2 a %3: %4");
  case K::HuecoOfertaDemanda:
    return Traducir("TextosInforme",
                    "Oferta y demanda sin estado estacionario de %1 = %2 a %3: %4");
  // The count is not a text; it leaves the switch and gets the empty string, as does a value
  // outside the enumeration.
  case K::NumTextos:
    break;
  }
  return {};
}

} // namespace

// Safe to call from several threads as far as the set goes: the translation is made before the
// lock is taken, and the lock covers the search and the insertion together.
std::string_view TextoDeInforme(TextoInforme t) {
  // The callers keep the view: every text handed out lives as long as the program, each one
  // once (a language switch adds the other language's texts beside the first ones).
  static std::mutex cerrojo;
  // A set keeps each string in its own node, which later insertions don't move, so earlier views
  // stay valid. In a vector, growth would move the strings and leave views of short ones dangling.
  static std::set<std::string, std::less<>> textos;
  std::string texto = Traduccion(t);
  const std::lock_guard<std::mutex> bloqueo(cerrojo);
  // The search is by text, not by key: FilaTiempoSimulado and EjeTiempoSimulado have the same
  // wording and share one entry, so the address of a view doesn't identify its key.
  if (const auto i = textos.find(texto); i != textos.end())
    return *i;
  return *textos.insert(std::move(texto)).first;
}

// Goes through the pattern once and never looks again at what it has inserted, so an argument that
// contains "%2" comes out as it is: "%1 ×%2" with "%2" and "3" gives "%2 ×3".
std::string Rellenar(std::string_view patron, const std::vector<std::string>& argumentos) {
  std::string s;
  s.reserve(patron.size() + 32);
  for (std::size_t i = 0; i < patron.size(); ++i) {
    const char c = patron[i];
    // One digit is read, so "%10" is the first argument followed by a 0. A "%" at the end of the
    // pattern, or before anything but 1 to 9, is ordinary text.
    if (c == '%' && i + 1 < patron.size() && patron[i + 1] >= '1' && patron[i + 1] <= '9') {
      const std::size_t k = static_cast<std::size_t>(patron[i + 1] - '1');
      // With two arguments, "%3" gives k = 2 and fails this test; the "%" is then copied below and
      // the "3" on the next turn.
      if (k < argumentos.size()) {
        s += argumentos[k];
        // Skips the digit; the loop's own increment skips the "%".
        ++i;
        continue;
      }
    }
    s += c;
  }
  return s;
}

} // namespace velunor
