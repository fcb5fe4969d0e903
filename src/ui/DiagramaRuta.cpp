#include "ui/DiagramaRuta.h"

#include "ui/comun/Estilo.h"
#include "ui/comun/TImage.h"

#include "ui/ayuda/Pistas.h"

#include <QEvent>
#include <QHelpEvent>
#include <QObject>
#include <QPainter>
#include <QPen>
#include <QToolTip>

#include <algorithm>

namespace velunor {
namespace {

// Activators are drawn green, inhibitors red.
const QColor& ArcoActivador = colores::Verde;
const QColor& ArcoInhibidor = colores::Rojo;

// Arrow pieces are set pixel by pixel so every picture is exact at this small size.
void Trazo(QImage& im, int fila, const QColor& color) {
  for (int x = 0; x < im.width(); ++x) {
    im.setPixelColor(x, fila, color);
    im.setPixelColor(x, fila + 1, color);
  }
}

// A barb two pixels thick, six long, leaving the shaft's end at (x, fila) towards the shaft
// (hacia = -1 when the tip is on the right) and up (sube = -1) or down (+1).
void Barba(QImage& im, int x, int fila, int hacia, int sube, const QColor& color) {
  static constexpr int Alturas[] = {0, 1, 1, 2, 3, 3, 4};
  for (int k = 0; k <= 6; ++k) {
    const int px = x + hacia * k;
    const int py = fila + sube * Alturas[k];
    im.setPixelColor(px, py, color);
    im.setPixelColor(px, py - sube, color);
  }
}

QImage Vacia() {
  QImage im(DiagramaRuta::AnchoFlecha, DiagramaRuta::AltoFlecha,
            QImage::Format_ARGB32_Premultiplied);
  im.fill(Qt::transparent);
  return im;
}

// Upper half-arrow of the reversible step: shaft on rows 5-6, pointing right, barb upwards.
void MitadArriba(QImage& im, const QColor& color) {
  Trazo(im, 5, color);
  Barba(im, im.width() - 1, 5, -1, -1, color);
}

// Lower half-arrow: shaft on rows 10-11, pointing left, barb downwards.
void MitadAbajo(QImage& im, const QColor& color) {
  Trazo(im, 10, color);
  Barba(im, 0, 11, +1, +1, color);
}

// A full arrow pointing right with its shaft at mid-height (rows 10-11). Everything stays in
// the top 16 rows, the strip Dibuflechas wipes before drawing a step's new arrow.
void Completa(QImage& im, const QColor& color) {
  Trazo(im, 10, color);
  Barba(im, im.width() - 1, 10, -1, -1, color);
  Barba(im, im.width() - 1, 11, -1, +1, color);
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
  pintor.drawText(QRect(InicioTrazo + 20, fila - 7, 32, 14), Qt::AlignLeft | Qt::AlignVCenter,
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

void DiagramaRuta::DibujarClave() {
  QPainter pintor(&Image1.Lienzo());
  pintor.setFont(FuentePixeles(FuenteVentana, 10));
  FilaClave(pintor, FilaInhibe, ArcoInhibidor, QStringLiteral("inhibe"));
  FilaClave(pintor, FilaActiva, ArcoActivador, QStringLiteral("activa"));
  clave_ = true;
}

std::vector<QImage> DiagramaRuta::CrearImageList1() {
  std::vector<QImage> lista(6, Vacia());
  MitadArriba(lista[Reversible2Mitades], colores::AzulFlechas);
  MitadAbajo(lista[Reversible2Mitades], colores::AzulFlechas);
  Completa(lista[FlechaNegra], colores::Negro);
  lista[BloqueBlanco].fill(colores::Blanco);
  MitadArriba(lista[MitadSuperior], colores::AzulFlechas);
  Completa(lista[Irreversible], colores::AzulFlechas);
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
    const TipoCine& etapa = ruta_.Cinetica.at(static_cast<std::size_t>(i));
    const auto ley = BuscarLey(etapa.Ecua);
    // -1 is "no effector"; an index past the pathway has no letter to start from.
    if (!ley || etapa.RiaIndex < 0 || etapa.RiaIndex > ruta_.NumEtapas) {
      continue;
    }
    switch (Datos(*ley).efector) {
    case TipoEfector::Activador:
      colorArco_ = ArcoActivador;
      Dibuarco(i);
      arcos = true;
      break;
    case TipoEfector::Inhibidor:
    case TipoEfector::Sustrato:
      colorArco_ = ArcoInhibidor;
      Dibuarco(i);
      arcos = true;
      break;
    case TipoEfector::Ninguno:
      break;
    }
  }
  if (arcos) {
    DibujarClave();
  }
  Image1.update();
}

void DiagramaRuta::Dibuarco(int i) {
  const int b = ruta_.Cinetica.at(static_cast<std::size_t>(i)).RiaIndex;
  QPainter pintor(&Image1.Lienzo());
  QPen pluma(colorArco_, 2, Qt::DotLine);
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
  Image1.update();
}

} // namespace velunor
