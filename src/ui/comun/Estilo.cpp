/*
 * Builds fonts, text colours and labels with Qt calls that keep no state here. CrearEtiqueta
 * combines the other helpers: it colours through ColorTexto and sizes through PonerTexto.
 */
#include "ui/comun/Estilo.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

#include <cmath>

namespace velunor {

void SustituirFuentes() {
  const QString sustituta = QStringLiteral("Liberation Sans");
  for (const char* nombre : {"MS Sans Serif", "arial", "Arial"}) {
    QFont::insertSubstitution(QString::fromLatin1(nombre), sustituta);
  }
}

// One point is 1/72 inch, so 8 points give 10.67 and round to 11 pixels.
int PixelesDePuntos(int puntos) {
  return static_cast<int>(std::lround(puntos * 96.0 / 72.0));
}

QFont FuentePixeles(const QString& familia, int pixeles, bool negrita, bool cursiva) {
  QFont fuente(familia);
  fuente.setPixelSize(pixeles);
  fuente.setBold(negrita);
  fuente.setItalic(cursiva);
  return fuente;
}

void ColorTexto(QWidget* control, const QColor& color) {
  QPalette paleta = control->palette();
  // Labels draw with WindowText, edit boxes with Text and buttons with ButtonText, so setting all
  // three lets one call serve each kind of control.
  for (auto grupo : {QPalette::Active, QPalette::Inactive}) {
    paleta.setColor(grupo, QPalette::WindowText, color);
    paleta.setColor(grupo, QPalette::Text, color);
    paleta.setColor(grupo, QPalette::ButtonText, color);
  }
  control->setPalette(paleta);
}

QColor ColorDeTexto(const QWidget* control) {
  return control->palette().color(QPalette::Active, QPalette::WindowText);
}

void PonerTexto(QLabel* etiqueta, const QString& texto) {
  etiqueta->setText(texto);
  etiqueta->adjustSize();
}

QLabel* CrearEtiqueta(QWidget* padre, const QString& nombre, const QString& texto, int x, int y,
                      const QFont& fuente, const QColor& color) {
  auto* etiqueta = new QLabel(padre);
  etiqueta->setObjectName(nombre);
  etiqueta->setFont(fuente);
  etiqueta->setTextFormat(Qt::PlainText);
  // The default QColor() is invalid and leaves the label with its inherited palette.
  if (color.isValid()) {
    ColorTexto(etiqueta, color);
  }
  etiqueta->move(x, y);
  // Comes after setFont and setTextFormat, since adjustSize measures the text with both.
  PonerTexto(etiqueta, texto);
  return etiqueta;
}

} // namespace velunor
