#pragma once
// A marked text of the report (subscripts and superscripts, see informe/Informe.h) measured,
// broken into lines and painted with QPainter on any device: a page of the PDF, a printer's page.
// Lines break at spaces; a word wider than the width given is broken between its characters, so
// a line never passes the width.

#include "informe/Informe.h"

#include <QFont>
#include <QPointF>
#include <QString>

#include <string_view>
#include <vector>

class QPainter;
class QPaintDevice;

namespace velunor {

class TextoPintado {
public:
  // Measured with `fuente` on `dispositivo` (its resolution decides the units).
  TextoPintado(std::string_view marcado, const QFont& fuente, QPaintDevice* dispositivo);

  // The text on one line, and its widest word: no width below that keeps words whole.
  qreal AnchoNatural() const { return anchoNatural_; }
  qreal AnchoMinimo() const { return anchoMinimo_; }

  // The lines within `ancho`; the height they take.
  qreal Disponer(qreal ancho);
  qreal Alto() const;
  qreal AltoLinea() const { return altoLinea_; }
  int NumLineas() const { return static_cast<int>(lineas_.size()); }
  // The widest line laid out.
  qreal AnchoOcupado() const;

  // The lines laid out, from `arriba` down, each aligned within `ancho`.
  void Pintar(QPainter& pintor, QPointF arriba, qreal ancho, Alineacion alineacion) const;

private:
  struct Atomo {
    QString texto;
    PosicionTrozo posicion = PosicionTrozo::Normal;
    qreal ancho = 0.0;
  };
  struct Palabra {
    std::vector<Atomo> atomos;
    qreal ancho = 0.0;
  };
  struct Linea {
    std::vector<Atomo> atomos; // with their spaces
    qreal ancho = 0.0;
  };

  const QFont& FuenteDe(PosicionTrozo p) const;
  qreal Ancho(const QString& texto, PosicionTrozo p) const;
  // A word wider than `ancho` in pieces that each fit.
  std::vector<Palabra> Partir(const Palabra& palabra, qreal ancho) const;

  QFont fuente_, fuentePequena_;
  QPaintDevice* dispositivo_;
  std::vector<Palabra> palabras_;
  qreal anchoEspacio_ = 0.0;
  qreal anchoNatural_ = 0.0;
  qreal anchoMinimo_ = 0.0;
  qreal altoLinea_ = 0.0;
  qreal ascenso_ = 0.0;
  std::vector<Linea> lineas_;
};

} // namespace velunor
