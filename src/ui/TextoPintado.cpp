/*
 * Splits the marked text into words once, on construction, and keeps their widths, so laying it
 * out again for another width mostly regroups them. A word is a run of atoms, one for each stretch
 * of a single position between spaces. Disponer fills lineas_ from palabras_ and has Partir cut
 * the words that are too wide. Alto, AnchoOcupado and Pintar read lineas_, so Disponer has to be
 * called before them.
 */
#include "ui/TextoPintado.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace velunor {

// The device is kept as a bare pointer and measured on again by Partir, so it must outlive later
// calls to Disponer. The size of the font must be set in points: 10 points give a small font of 7.
TextoPintado::TextoPintado(std::string_view marcado, const QFont& fuente, QPaintDevice* dispositivo)
    : fuente_(fuente), fuentePequena_(fuente), dispositivo_(dispositivo) {
  fuentePequena_.setPointSizeF(fuente.pointSizeF() * 0.7);
  const QFontMetricsF medidas(fuente_, dispositivo_);
  anchoEspacio_ = medidas.horizontalAdvance(QLatin1Char(' '));
  ascenso_ = medidas.ascent();
  // Room above for a superscript and below for a subscript.
  altoLinea_ = medidas.lineSpacing() + 0.25 * ascenso_;

  Palabra actual;
  // Two spaces in a row, or one at either end of the text, leave no atoms and so add no empty
  // word.
  auto cerrar = [&] {
    if (!actual.atomos.empty()) {
      palabras_.push_back(std::move(actual));
    }
    actual = {};
  };
  // Only a space ends a word, not the end of a marked piece: H, a subscript 2 and O make one word
  // of three atoms.
  for (const TrozoTexto& trozo : Trozos(marcado)) {
    const QString texto = QString::fromStdString(trozo.Texto);
    qsizetype desde = 0;
    while (desde <= texto.size()) {
      qsizetype espacio = texto.indexOf(QLatin1Char(' '), desde);
      const qsizetype hasta = espacio < 0 ? texto.size() : espacio;
      if (hasta > desde) {
        Atomo a{texto.mid(desde, hasta - desde), trozo.Posicion, 0.0};
        a.ancho = Ancho(a.texto, a.posicion);
        actual.ancho += a.ancho;
        actual.atomos.push_back(std::move(a));
      }
      if (espacio < 0) {
        break;
      }
      cerrar();
      desde = espacio + 1;
    }
  }
  cerrar();
  // Words of 30 and 20 with a space of 5 give a natural width of 55 and a minimum of 30.
  for (std::size_t i = 0; i < palabras_.size(); ++i) {
    anchoNatural_ += palabras_[i].ancho + (i > 0 ? anchoEspacio_ : 0.0);
    anchoMinimo_ = std::max(anchoMinimo_, palabras_[i].ancho);
  }
}

const QFont& TextoPintado::FuenteDe(PosicionTrozo p) const {
  return p == PosicionTrozo::Normal ? fuente_ : fuentePequena_;
}

qreal TextoPintado::Ancho(const QString& texto, PosicionTrozo p) const {
  return QFontMetricsF(FuenteDe(p), dispositivo_).horizontalAdvance(texto);
}

std::vector<TextoPintado::Palabra> TextoPintado::Partir(const Palabra& palabra, qreal ancho) const {
  std::vector<Palabra> partes(1);
  for (const Atomo& a : palabra.atomos) {
    Atomo trozo{QString(), a.posicion, 0.0};
    for (const QChar c : a.texto) {
      // The width of the whole piece with c added, not of c alone, which is why it replaces
      // trozo.ancho below instead of adding to it.
      const qreal w = Ancho(trozo.texto + c, a.posicion);
      // A piece holds at least one character, however narrow the width.
      if (partes.back().ancho + w > ancho &&
          (!trozo.texto.isEmpty() || !partes.back().atomos.empty())) {
        if (!trozo.texto.isEmpty()) {
          partes.back().ancho += trozo.ancho;
          partes.back().atomos.push_back(trozo);
        }
        partes.emplace_back();
        trozo = {QString(c), a.posicion, Ancho(QString(c), a.posicion)};
        continue;
      }
      trozo.texto += c;
      trozo.ancho = w;
    }
    if (!trozo.texto.isEmpty()) {
      partes.back().ancho += trozo.ancho;
      partes.back().atomos.push_back(trozo);
    }
  }
  return partes;
}

qreal TextoPintado::Disponer(qreal ancho) {
  lineas_.clear();
  Linea linea;
  // At width 60 with spaces of 5, words of 30, 20 and 40 give one line of 55 and one of 40.
  auto poner = [&](const Palabra& p) {
    const qreal conEspacio = linea.atomos.empty() ? p.ancho : linea.ancho + anchoEspacio_ + p.ancho;
    if (!linea.atomos.empty() && conEspacio > ancho) {
      lineas_.push_back(std::move(linea));
      linea = {};
    }
    if (!linea.atomos.empty()) {
      linea.atomos.push_back({QStringLiteral(" "), PosicionTrozo::Normal, anchoEspacio_});
      linea.ancho += anchoEspacio_;
    }
    linea.atomos.insert(linea.atomos.end(), p.atomos.begin(), p.atomos.end());
    linea.ancho += p.ancho;
  };
  for (const Palabra& p : palabras_) {
    if (p.ancho <= ancho) {
      poner(p);
      continue;
    }
    // Each piece begins a line, but the last one stays open so that the next word can follow it.
    for (const Palabra& parte : Partir(p, ancho)) {
      if (!linea.atomos.empty()) {
        lineas_.push_back(std::move(linea));
        linea = {};
      }
      poner(parte);
    }
  }
  // Empty text still gets one empty line, in step with Alto, which counts at least one.
  if (!linea.atomos.empty() || lineas_.empty()) {
    lineas_.push_back(std::move(linea));
  }
  return Alto();
}

qreal TextoPintado::Alto() const {
  return altoLinea_ * static_cast<qreal>(std::max<std::size_t>(lineas_.size(), 1));
}

qreal TextoPintado::AnchoOcupado() const {
  qreal mayor = 0.0;
  for (const Linea& l : lineas_) {
    mayor = std::max(mayor, l.ancho);
  }
  return mayor;
}

void TextoPintado::Pintar(QPainter& pintor, QPointF arriba, qreal ancho,
                          Alineacion alineacion) const {
  pintor.save();
  // The first baseline lies 1.2 ascents down, which leaves room for a superscript raised by 0.4.
  qreal y = arriba.y() + 0.2 * ascenso_ + ascenso_;
  for (const Linea& l : lineas_) {
    qreal x = arriba.x();
    if (alineacion == Alineacion::Derecha) {
      x += ancho - l.ancho;
    } else if (alineacion == Alineacion::Centro) {
      x += (ancho - l.ancho) / 2.0;
    }
    // Neighbouring atoms of one position are drawn as one string, so that a reader of the
    // page's text gets the words and spaces as they were written.
    for (std::size_t i = 0; i < l.atomos.size();) {
      const PosicionTrozo posicion = l.atomos[i].posicion;
      QString texto;
      qreal avance = 0.0;
      for (; i < l.atomos.size() && l.atomos[i].posicion == posicion; ++i) {
        texto += l.atomos[i].texto;
        avance += l.atomos[i].ancho;
      }
      qreal base = y;
      if (posicion == PosicionTrozo::Subindice) {
        base += 0.25 * ascenso_;
      } else if (posicion == PosicionTrozo::Superindice) {
        base -= 0.4 * ascenso_;
      }
      pintor.setFont(FuenteDe(posicion));
      pintor.drawText(QPointF(x, base), texto);
      x += avance;
    }
    y += altoLinea_;
  }
  pintor.restore();
}

} // namespace velunor
