#pragma once
// The tooltips on what a student cannot guess from the window itself, in the interface's
// language. The wording matches the guide's.

#include <QCoreApplication>
#include <QString>

namespace velunor::pistas {

// The speed bar (ScrollBarVel).
inline QString Velocidad() {
  return QCoreApplication::translate(
      "Pistas",
      "Velocidad de la simulación: hacia la izquierda, más lenta (se ven todas las iteraciones); "
      "hacia la derecha, más rápida");
}

// The derived "Km <-" fields of "Michaelis-Menten (Reversible)" and
// "Inhibición no comp. (Reversible)".
inline QString KmDerivada() {
  return QCoreApplication::translate(
      "Pistas",
      "Km <- no se escribe: se calcula con la relación de Haldane, Km<- = Km-> · Keq · Vmax<- / "
      "Vmax->, al salir del grupo si se ha cambiado alguno de esos valores");
}

// The legend of the bars.
inline QString BarraVde() {
  return QCoreApplication::translate("Pistas", "Vde: velocidad directa de cada etapa (S → P)");
}
inline QString BarraViz() {
  return QCoreApplication::translate("Pistas", "Viz: velocidad inversa de cada etapa (P → S)");
}
inline QString BarraFlujo() {
  return QCoreApplication::translate("Pistas", "Flujo neto de cada etapa: Vde − Viz");
}
inline QString BarraConc() {
  return QCoreApplication::translate("Pistas", "Conc: concentración de cada metabolito (rojo)");
}

// The effector arcs of the pathway drawing.
inline QString Arcos() {
  return QCoreApplication::translate(
      "Pistas", "Arcos de los efectores: rojo, el metabolito inhibe la etapa; verde, la activa");
}

} // namespace velunor::pistas
