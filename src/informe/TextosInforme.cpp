#include "informe/TextosInforme.h"

namespace velunor {

std::string_view TextoDeInforme(TextoInforme t) {
  using K = TextoInforme;
  switch (t) {
  case K::Titulo:
    return "Informe de la práctica";
  case K::SinGuardar:
    return "(modelo sin guardar)";
  case K::Fecha:
    return "Fecha: %1";
  case K::Modelo:
    return "Modelo: %1";
  case K::SeccionRuta:
    return "La ruta";
  case K::SeccionEtapas:
    return "Las etapas";
  case K::SeccionMetabolitos:
    return "Los metabolitos";
  case K::SeccionCorrida:
    return "La simulación";
  case K::SeccionEstacionario:
    return "El estado estacionario calculado";
  case K::SeccionFlujos:
    return "Flujos";
  case K::SeccionCoeficientes:
    return "Coeficientes de elasticidad y de control";
  case K::SeccionTeoremas:
    return "Teoremas del control";
  case K::SeccionEvolucion:
    return "Evolución en el tiempo";
  case K::SeccionPredicciones:
    return "Predicciones";
  case K::SeccionTitulacion:
    return "Titulación";
  case K::SeccionBarridos:
    return "Barridos de parámetros";
  case K::SeccionOfertaDemanda:
    return "Oferta y demanda";
  case K::ColEtapa:
    return "Etapa";
  case K::ColLey:
    return "Ley";
  case K::ColEfector:
    return "Efector";
  case K::ColFormula:
    return "Fórmula";
  case K::ColParametros:
    return "Parámetros";
  case K::Activador:
    return "activador %1";
  case K::Inhibidor:
    return "inhibidor %1";
  case K::InhibidorSustrato:
    return "inhibidor %1 (su sustrato)";
  case K::Derivada:
    return "(derivada)";
  case K::NotaFormulas:
    return "S es la concentración del sustrato de la etapa, P la de su producto, I la del "
           "inhibidor y A la del activador; el flujo neto es J = v_{de} − v_{iz}. Un K_{mi} "
           "«(derivada)» sale de la relación de Haldane: K_{mi} = K_{md}·K_{eq}·V_{mi}/V_{md}.";
  case K::ColMetabolito:
    return "Metabolito";
  case K::ColConcInicial:
    return "Concentración inicial";
  case K::ColConcActual:
    return "Concentración actual";
  case K::ColFijoLibre:
    return "Fijo o libre";
  case K::Fijo:
    return "fijo";
  case K::Libre:
    return "libre";
  case K::ColDato:
    return "Dato";
  case K::ColValor:
    return "Valor";
  case K::FilaIteraciones:
    return "Iteraciones hechas";
  case K::IteracionesHechas:
    return "%1 (0 a %2)";
  case K::FilaTiempoSimulado:
    return "Tiempo simulado";
  case K::FilaEstacionarioAlcanzado:
    return "Estado estacionario alcanzado";
  case K::Si:
    return "sí";
  case K::No:
    return "no";
  case K::FilaResultado:
    return "Resultado";
  case K::Encontrado:
    return "encontrado";
  case K::NoEncontrado:
    return "no encontrado";
  case K::FilaMetodo:
    return "Método";
  case K::MetodoNewton:
    return "método de Newton (iteraciones: %1)";
  case K::MetodoIntegracion:
    return "integración y Newton (iteraciones de integración: %1; de Newton: %2)";
  case K::FilaMotivo:
    return "Motivo";
  case K::FilaEstabilidad:
    return "Estabilidad";
  case K::Estable:
    return "estable";
  case K::Inestable:
    return "inestable";
  case K::EstableNodo:
    return "estable (nodo)";
  case K::InestableNodo:
    return "inestable (nodo)";
  case K::EstableFoco:
    return "estable (foco)";
  case K::InestableFoco:
    return "inestable (foco)";
  case K::FilaResiduo:
    return "Residuo (mayor |d[X]/dt|)";
  case K::ColConcEstacionaria:
    return "Concentración en el estado estacionario";
  case K::TituloAutovalores:
    return "Autovalores del jacobiano";
  case K::ColAutovalor:
    return "Autovalor";
  case K::ColParteReal:
    return "Parte real";
  case K::ColParteImaginaria:
    return "Parte imaginaria";
  case K::ColReaccion:
    return "Reacción";
  case K::ColFlujoNeto:
    return "Flujo neto (->)";
  case K::NotaQRo:
    return "Q es el cociente de acción de masas ([producto]/[sustrato]) y Ro = Q/K_{eq}, el "
           "cociente de desequilibrio; «—»: no se puede formar (sustrato en 0, o K_{eq} = 0).";
  case K::AvisoFueraDeEstacionario:
    return "Atención: la ruta no está en estado estacionario; los coeficientes describen este "
           "punto.";
  case K::SinAnalisis:
    return "No se calcularon los coeficientes: %1";
  case K::TituloElasticidades:
    return "Coeficientes de elasticidad ε^{i}_{[X]} (fila: etapa i; columna: metabolito X)";
  case K::TituloControlFlujo:
    return "Coeficientes de control de flujo C^{J}_{i} (J: el flujo; columna: etapa i)";
  case K::TituloControlConc:
    return "Coeficientes de control de concentración C^{[X]}_{i} (fila: metabolito X; columna: "
           "etapa i)";
  case K::FilaFlujo:
    return "Flujo";
  case K::MotivoConcCero:
    return "%1  elasticidad no definida: concentración 0 (%2).";
  case K::MotivoVelocidadCero:
    return "%1  elasticidad no definida: velocidad neta 0 (etapa %2).";
  case K::MotivoNoDefinido:
    return "%1: %2.";
  case K::FraseTeoremas:
    return "Con los coeficientes de arriba: el control del flujo se reparte entre todas las etapas "
           "(suman 1), el de cada concentración se compensa (suma 0), y el control y las "
           "elasticidades se relacionan por la conectividad.";
  case K::TeoremasSinCoeficientes:
    return "Los coeficientes son \"No definido\": %1; no hay teoremas que comprobar.";
  case K::TeoremasSingular:
    return "Los coeficientes son \"No definido\": la matriz de elasticidades no tiene inversa (una "
           "etapa no responde a ningún metabolito), así que no hay teoremas que comprobar.";
  case K::TeoremasSumaLejos:
    return "Los coeficientes de control de flujo son \"No definido\": su suma (%1) se aleja "
           "demasiado de 1, señal de que la ruta no tiene un flujo estacionario que controlar; no "
           "se comprueban sus teoremas.";
  case K::ColTeorema:
    return "Teorema";
  case K::ColSuma:
    return "Suma";
  case K::ColResiduo:
    return "Residuo";
  case K::NotaTeoremas:
    return "Residuo: la suma menos lo que debe dar; ✓ cuando su valor absoluto no pasa de %1, ✗ si "
           "pasa.";
  case K::ResumenSinTeoremas:
    return "Teoremas del control: no hay teoremas que comprobar.";
  case K::ResumenSeCumplen:
    return "Teoremas del control: se cumplen los %1.";
  case K::ResumenNoSeCumplen:
    return "Teoremas del control: no se cumplen %1 de %2.";
  case K::EjeTiempoSimulado:
    return "Tiempo simulado";
  case K::EjeConcentracion:
    return "Concentración";
  case K::EjeFlujoNeto:
    return "Flujo neto";
  case K::TituloEvolucionConc:
    return "Concentraciones";
  case K::TituloEvolucionFlujo:
    return "Flujos netos de las etapas";
  case K::NotaHistorialCubetas:
    return "La corrida es larga: en cada tramo de tiempo las curvas pasan por el menor y el mayor "
           "valor de cada serie, así que conservan la forma de la evolución (cada máximo y cada "
           "mínimo en su momento).";
  case K::ColModelo:
    return "Modelo";
  case K::ColFactor:
    return "Factor";
  case K::ColJTuya:
    return "J: tuya";
  case K::ColJControl:
    return "J: control";
  case K::ColJReal:
    return "J: real";
  case K::ColXTuya:
    return "[X]: tuya";
  case K::ColXControl:
    return "[X]: control";
  case K::ColXReal:
    return "[X]: real";
  case K::FraseTitulacion:
    return "La enzima de la etapa %1 multiplicada por factores de %2 a %3 (%4 puntos, el factor 1 "
           "entre ellos), con el estado estacionario calculado en cada uno.";
  case K::TituloTitulacion:
    return "Titulación de la enzima de la etapa %1";
  case K::EjeFactor:
    return "Factor de la enzima de la etapa %1";
  case K::EjeFlujo:
    return "Flujo J";
  case K::TangenteTitulacion:
    return "tangente en ×1 (C^{J})";
  case K::ColMotivo:
    return "Sin estado estacionario";
  case K::ControlEnReferencia:
    return "Coeficiente de control de flujo de la etapa %1 en el factor 1: %2 (la pendiente de la "
           "tangente en escala logarítmica).";
  case K::SinControlEnReferencia:
    return "Sin coeficiente de control en el factor 1: %1";
  case K::FraseBarrido:
    return "Barrido de %1 de %2 a %3 (%4 puntos, escala %5), con el estado estacionario calculado "
           "en cada punto.";
  case K::EscalaLog:
    return "logarítmica";
  case K::EscalaLineal:
    return "lineal";
  case K::TituloBarrido:
    return "Flujo J frente a %1";
  case K::MarcaReferencia:
    return "valor del modelo";
  case K::FraseBarrido2D:
    return "Barrido de %1 de %2 a %3 (%4 valores) y de %5 de %6 a %7 (%8 valores), con el estado "
           "estacionario calculado en cada punto.";
  case K::TituloBarrido2D:
    return "Flujo J frente a %1, una curva por valor de %2";
  case K::PieBarrido2D:
    return "Se dibujan %1 de los %2 valores de la primera cantidad, repartidos por igual.";
  case K::LeyendaRuta:
    return "Cada flecha es una etapa; un metabolito fijo va en un recuadro; un arco une el efector "
           "con su etapa (+ activador, − inhibidor).";
  case K::NumTextos:
    break;
  }
  return {};
}

std::string Rellenar(std::string_view patron, const std::vector<std::string>& argumentos) {
  std::string s;
  s.reserve(patron.size() + 32);
  for (std::size_t i = 0; i < patron.size(); ++i) {
    const char c = patron[i];
    if (c == '%' && i + 1 < patron.size() && patron[i + 1] >= '1' && patron[i + 1] <= '9') {
      const std::size_t k = static_cast<std::size_t>(patron[i + 1] - '1');
      if (k < argumentos.size()) {
        s += argumentos[k];
        ++i;
        continue;
      }
    }
    s += c;
  }
  return s;
}

} // namespace velunor
