#pragma once
// The tooltips on what a student cannot guess from the window itself. The wording matches the
// guide's.

#include <QString>

namespace velunor::pistas {

// The speed bar (ScrollBarVel).
inline const QString Velocidad = QString::fromUtf8(
    "Velocidad de la simulación: hacia la izquierda, más lenta (se ven todas las iteraciones); "
    "hacia la derecha, más rápida");

// The derived "Km <-" fields of "Michaelis-Menten (Reversible)" and
// "Inhibición no comp. (Reversible)".
inline const QString KmDerivada = QString::fromUtf8(
    "Km <- no se escribe: se calcula con la relación de Haldane, Km<- = Km-> · Keq · Vmax<- / "
    "Vmax->, al salir del grupo si se ha cambiado alguno de esos valores");

// The legend of the bars.
inline const QString BarraVde = QString::fromUtf8("Vde: velocidad directa de cada etapa (S → P)");
inline const QString BarraViz = QString::fromUtf8("Viz: velocidad inversa de cada etapa (P → S)");
inline const QString BarraFlujo = QString::fromUtf8("Flujo neto de cada etapa: Vde − Viz");
inline const QString BarraConc = QString::fromUtf8("Conc: concentración de cada metabolito (rojo)");

// The effector arcs of the pathway drawing.
inline const QString Arcos = QString::fromUtf8(
    "Arcos de los efectores: rojo, el metabolito inhibe la etapa; verde, la activa");

} // namespace velunor::pistas
