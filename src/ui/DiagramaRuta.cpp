#include "ui/DiagramaRuta.h"

#include "ui/comun/Estilo.h"
#include "ui/comun/TImage.h"

#include "ui/ayuda/Pistas.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QObject>
#include <QPainter>
#include <QPen>
#include <QToolTip>

#include <algorithm>
#include <optional>

namespace velunor {
namespace {

// Activators are drawn green, inhibitors red.
const QColor& ArcoActivador = colores::Verde;
const QColor& ArcoInhibidor = colores::Rojo;

// Arrow pieces are laid pixel square by pixel square, so every picture is exact at this small
// size and the same squares are vectors on a page.
void Punto(QPainter& p, int x, int y, const QColor& color) {
  p.fillRect(QRect(x, y, 1, 1), color);
}

void Trazo(QPainter& p, int fila, const QColor& color) {
  p.fillRect(QRect(0, fila, DiagramaRuta::AnchoFlecha, 2), color);
}

// A barb two pixels thick, six long, leaving the shaft's end at (x, fila) towards the shaft
// (hacia = -1 when the tip is on the right) and up (sube = -1) or down (+1).
void Barba(QPainter& p, int x, int fila, int hacia, int sube, const QColor& color) {
  static constexpr int Alturas[] = {0, 1, 1, 2, 3, 3, 4};
  for (int k = 0; k <= 6; ++k) {
    const int px = x + hacia * k;
    const int py = fila + sube * Alturas[k];
    Punto(p, px, py, color);
    Punto(p, px, py - sube, color);
  }
}

constexpr int UltimaColumna = DiagramaRuta::AnchoFlecha - 1;

// Upper half-arrow of the reversible step: shaft on rows 5-6, pointing right, barb upwards.
void MitadArriba(QPainter& p, const QColor& color) {
  Trazo(p, 5, color);
  Barba(p, UltimaColumna, 5, -1, -1, color);
}

// Lower half-arrow: shaft on rows 10-11, pointing left, barb downwards.
void MitadAbajo(QPainter& p, const QColor& color) {
  Trazo(p, 10, color);
  Barba(p, 0, 11, +1, +1, color);
}

// A full arrow pointing right with its shaft at mid-height (rows 10-11). Everything stays in
// the top 16 rows, the strip Dibuflechas wipes before drawing a step's new arrow.
void Completa(QPainter& p, const QColor& color) {
  Trazo(p, 10, color);
  Barba(p, UltimaColumna, 10, -1, -1, color);
  Barba(p, UltimaColumna, 11, -1, +1, color);
}

// The key's rows: a dotted stroke of the arc's colour and what it means.
constexpr int FilaInhibe = 19;
constexpr int FilaActiva = 33;
constexpr int InicioTrazo = 8;

void FilaClave(QPainter& pintor, int fila, const QColor& color, const QString& texto) {
  for (int x = InicioTrazo; x < InicioTrazo + 16; x += 6) {
    pintor.fillRect(QRect(x, fila, 3, 2), color);
  }
  pintor.setPen(color);
  // Room for the word in either language ("inhibe", "inhibits").
  pintor.drawText(QRect(InicioTrazo + 20, fila - 7, 60, 14), Qt::AlignLeft | Qt::AlignVCenter,
                  texto);
}

// The picture's tooltip over the key, while the key is drawn.
class PistaClave : public QObject {
public:
  PistaClave(const DiagramaRuta& diagrama, QWidget& imagen) : diagrama_(diagrama), imagen_(imagen) {
    imagen_.installEventFilter(this);
  }

  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto != &imagen_ || evento->type() != QEvent::ToolTip) {
      return false;
    }
    const auto* ayuda = static_cast<QHelpEvent*>(evento);
    if (DiagramaRuta::RectClave().contains(ayuda->pos()) && diagrama_.ClaveVisible()) {
      QToolTip::showText(ayuda->globalPos(), pistas::Arcos(), &imagen_, DiagramaRuta::RectClave());
    } else {
      QToolTip::hideText();
    }
    return true;
  }

private:
  const DiagramaRuta& diagrama_;
  QWidget& imagen_;
};

} // namespace

DiagramaRuta::DiagramaRuta(TImage& imagen, const Ruta& ruta)
    : ImageList1(CrearImageList1()), Image1(imagen), ruta_(ruta),
      pistaClave_(std::make_unique<PistaClave>(*this, imagen)) {}

DiagramaRuta::~DiagramaRuta() = default;

bool DiagramaRuta::ClaveVisible() const {
  // Another picture (the start picture) may have replaced the drawing since.
  const QImage& lienzo = Image1.Imagen();
  return clave_ && lienzo.rect().contains(RectClave()) &&
         lienzo.pixelColor(InicioTrazo, FilaInhibe) == ArcoInhibidor &&
         lienzo.pixelColor(InicioTrazo, FilaActiva) == ArcoActivador;
}

void DiagramaRuta::PintarClave(QPainter& pintor) {
  pintor.save();
  pintor.setFont(FuentePixeles(FuenteVentana, 10));
  FilaClave(pintor, FilaInhibe, ArcoInhibidor,
            QCoreApplication::translate("DiagramaRuta", "inhibe"));
  FilaClave(pintor, FilaActiva, ArcoActivador,
            QCoreApplication::translate("DiagramaRuta", "activa"));
  pintor.restore();
}

void DiagramaRuta::DibujarClave() {
  QPainter pintor(&Image1.Lienzo());
  PintarClave(pintor);
  clave_ = true;
}

void DiagramaRuta::PintarFlecha(QPainter& pintor, int indice, QPoint donde) {
  pintor.save();
  pintor.translate(donde);
  switch (indice) {
  case Reversible2Mitades:
    MitadArriba(pintor, colores::AzulFlechas);
    MitadAbajo(pintor, colores::AzulFlechas);
    break;
  case FlechaNegra:
    Completa(pintor, colores::Negro);
    break;
  case BloqueBlanco:
    pintor.fillRect(QRect(0, 0, AnchoFlecha, AltoFlecha), colores::Blanco);
    break;
  case MitadSuperior:
    MitadArriba(pintor, colores::AzulFlechas);
    break;
  case Irreversible:
    Completa(pintor, colores::AzulFlechas);
    break;
  default:
    break;
  }
  pintor.restore();
}

std::vector<QImage> DiagramaRuta::CrearImageList1() {
  std::vector<QImage> lista;
  for (int indice = 0; indice < 6; ++indice) {
    QImage im(AnchoFlecha, AltoFlecha, QImage::Format_ARGB32_Premultiplied);
    im.fill(Qt::transparent);
    QPainter pintor(&im);
    PintarFlecha(pintor, indice, {});
    pintor.end();
    lista.push_back(std::move(im));
  }
  return lista;
}

void DiagramaRuta::NuevoDibujo() {
  clave_ = false;
  Image1.Limpiar();
  QImage& lienzo = Image1.Lienzo();
  QPainter pintor(&lienzo);
  pintor.setPen(QPen(colores::Negro, 0));
  pintor.setBrush(colores::Blanco);
  pintor.drawRect(QRect(0, 0, lienzo.width() - 1, lienzo.height() - 1));
  Image1.update();
}

void DiagramaRuta::DibujarImagenLista(int indice, QPoint donde) {
  QPainter pintor(&Image1.Lienzo());
  pintor.drawImage(donde, ImageList1.at(static_cast<std::size_t>(indice)));
  Image1.update();
}

void DiagramaRuta::DibujarFlechas() {
  for (int i = 0; i < ruta_.NumEtapas; ++i) {
    const auto ley = BuscarLey(ruta_.Cinetica.at(static_cast<std::size_t>(i)).Ecua);
    if (!ley) {
      continue;
    }
    Reversible = Datos(*ley).reversible;
    Dibuflechas(i);
  }
}

void DiagramaRuta::Dibuflechas(int i) {
  const QPoint donde = PosicionFlecha(i);
  {
    QPainter pintor(&Image1.Lienzo());
    // The old arrow lies in the top 16 rows of its image.
    pintor.fillRect(QRect(donde, QSize(AnchoFlecha, 16)), colores::Blanco);
  }
  DibujarImagenLista(Reversible ? Reversible2Mitades : Irreversible, donde);
}

void DiagramaRuta::DibujarArcos() {
  {
    QPainter pintor(&Image1.Lienzo());
    // The band above the arrows, x 2..869 and y 10..88, whatever the picture's width.
    pintor.fillRect(QRect(QPoint(2, 10), QPoint(869, 88)), colores::Blanco);
  }
  clave_ = false;
  bool arcos = false;
  for (int i = 0; i < ruta_.NumEtapas; ++i) {
    if (const std::optional<QColor> color = ColorArco(ruta_, i)) {
      colorArco_ = *color;
      Dibuarco(i);
      arcos = true;
    }
  }
  if (arcos) {
    DibujarClave();
  }
  Image1.update();
}

std::optional<QColor> DiagramaRuta::ColorArco(const Ruta& ruta, int i) {
  const TipoCine& etapa = ruta.Cinetica.at(static_cast<std::size_t>(i));
  const auto ley = BuscarLey(etapa.Ecua);
  // -1 is "no effector"; an index past the pathway has no letter to start from.
  if (!ley || etapa.RiaIndex < 0 || etapa.RiaIndex > ruta.NumEtapas) {
    return std::nullopt;
  }
  switch (Datos(*ley).efector) {
  case TipoEfector::Activador:
    return ArcoActivador;
  case TipoEfector::Inhibidor:
  case TipoEfector::Sustrato:
    return ArcoInhibidor;
  case TipoEfector::Ninguno:
    break;
  }
  return std::nullopt;
}

void DiagramaRuta::Dibuarco(int i) {
  QPainter pintor(&Image1.Lienzo());
  PintarArco(pintor, ruta_, i, colorArco_);
  Image1.update();
}

void DiagramaRuta::PintarArco(QPainter& pintor, const Ruta& ruta, int i, const QColor& color) {
  const int b = ruta.Cinetica.at(static_cast<std::size_t>(i)).RiaIndex;
  pintor.save();
  QPen pluma(color, 2, Qt::DotLine);
  pintor.setPen(pluma);
  pintor.setBrush(Qt::NoBrush);
  pintor.setFont(FuentePixeles(FuenteVentana, 11, true));
  pintor.drawText(QRect(71 + Paso * i, 74, 40, 20), Qt::AlignLeft | Qt::AlignTop,
                  QStringLiteral("V"));

  // The upper half of the ellipse between the step's arrow middle and the effector's letter,
  // whichever side the effector is on; later steps get taller arcs so arcs do not coincide.
  const int xPaso = 75 + Paso * i;
  const int xEfector = 40 + Paso * b;
  const int izquierda = std::min(xPaso, xEfector);
  const int derecha = std::max(xPaso, xEfector);
  const int arriba = 40 - 4 * i;
  const int abajo = 120 + 4 * i;
  pintor.drawArc(QRect(izquierda, arriba, derecha - izquierda, abajo - arriba), 0, 180 * 16);
  pintor.restore();
}

QRect DiagramaRuta::RectRuta(const Ruta& ruta) {
  bool arcos = false;
  for (int i = 0; i < ruta.NumEtapas; ++i) {
    arcos = arcos || ColorArco(ruta, i).has_value();
  }
  // From the key's left to past the last letter, from the tallest arc (or, with none, from the
  // letters' top) to below the letters.
  const int arriba = arcos ? 4 : YLetra - 6;
  return QRect(QPoint(2, arriba),
               QPoint(std::max(XLetra(ruta.NumEtapas) + 40, RectClave().right() + 4), 140));
}

void DiagramaRuta::PintarRuta(QPainter& pintor, const Ruta& ruta) {
  const int n = ruta.NumEtapas;
  bool arcos = false;
  for (int i = 0; i < n; ++i) {
    if (const std::optional<QColor> color = ColorArco(ruta, i)) {
      PintarArco(pintor, ruta, i, *color);
      arcos = true;
    }
  }
  if (arcos) {
    PintarClave(pintor);
  }
  for (int i = 0; i < n; ++i) {
    // A step without a law shows the two half-arrows the step-count entry draws.
    const auto ley = BuscarLey(ruta.Cinetica.at(static_cast<std::size_t>(i)).Ecua);
    const bool reversible = !ley || Datos(*ley).reversible;
    PintarFlecha(pintor, reversible ? Reversible2Mitades : Irreversible, PosicionFlecha(i));
  }
  // The letters as the window's labels show them: red, bold when the concentration is fixed.
  pintor.save();
  pintor.setPen(colores::Rojo);
  for (int i = 0; i <= n; ++i) {
    const bool fija = static_cast<std::size_t>(i) < ruta.Cinetica.size() &&
                      ruta.Cinetica[static_cast<std::size_t>(i)].ConcCte;
    pintor.setFont(FuentePixeles(FuenteArial, PixelesDePuntos(25), fija));
    pintor.drawText(QRect(XLetra(i), YLetra, 60, 50), Qt::AlignLeft | Qt::AlignTop,
                    QString::fromStdString(NombreMetabolito(i)));
  }
  pintor.restore();
}

} // namespace velunor
