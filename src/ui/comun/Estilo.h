#pragma once
// Fonts, colours and label helpers shared by the program's windows. Every size the windows use is
// in screen pixels, so fonts are set by pixel size too and the layout does not move with the DPI.

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace velunor {

// "MS Sans Serif" and "arial" are the faces the windows ask for; Liberation Sans stands in.
void SustituirFuentes();

// Point sizes of the drawing's labels, as pixels on a 96-dpi screen.
int PixelesDePuntos(int puntos);

QFont FuentePixeles(const QString& familia, int pixeles, bool negrita = false,
                    bool cursiva = false);

inline const QString FuenteVentana = QStringLiteral("MS Sans Serif");
inline const QString FuenteArial = QStringLiteral("arial");

// Every colour the windows use, defined once.
namespace colores {
inline const QColor Negro{0, 0, 0};
inline const QColor Blanco{255, 255, 255};
inline const QColor Granate{128, 0, 0};
inline const QColor Marino{0, 0, 128};
inline const QColor Purpura{128, 0, 128};
inline const QColor Verde{0, 128, 0};
inline const QColor Rojo{255, 0, 0};
inline const QColor Plata{192, 192, 192};
inline const QColor Gris{128, 128, 128};
inline const QColor AzulFlechas{0, 0, 132};
inline const QColor Azul{0, 0, 255};
inline const QColor Amarillo{255, 255, 0};
} // namespace colores

// Text colour while enabled; a disabled control keeps the style's greyed text.
void ColorTexto(QWidget* control, const QColor& color);
QColor ColorDeTexto(const QWidget* control);

// Sets a label's text and fits the label to it, as the windows' labels size themselves.
void PonerTexto(QLabel* etiqueta, const QString& texto);

// A label at (x, y) sized to its text, named so tests and later code find it.
QLabel* CrearEtiqueta(QWidget* padre, const QString& nombre, const QString& texto, int x, int y,
                      const QFont& fuente, const QColor& color = QColor());

} // namespace velunor
