// Draws the start picture of the main window, a small linear pathway on an embossed background,
// and writes it as a JPEG of the size of the window's picture (870 x 412).
//
//   velunor_portada <output.jpg>

#include "ui/comun/ImagenJpeg.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr int Ancho = 870;
constexpr int Alto = 412;

// Paints every pixel of the picture, which the caller relies on because its image starts with
// undefined contents.
void Fondo(QPainter& p) {
  QLinearGradient degradado(0, 0, 0, Alto);
  degradado.setColorAt(0.0, QColor(236, 242, 249));
  degradado.setColorAt(1.0, QColor(190, 209, 232));
  p.fillRect(0, 0, Ancho, Alto, degradado);

  // Hexagonal rings drawn twice, light over dark, one pixel apart: a low relief.
  const double r = 26.0;
  // Spacing of a honeycomb of upright hexagons with side r: neighbours in a row stand r·√3 (about
  // 45 px) apart and rows 1.5·r (39 px) apart, so adjoining rings share their edges.
  const double dx = r * std::sqrt(3.0);
  const double dy = r * 1.5;
  // Rows and columns start at -1 and run past the far edges so that cut hexagons fill the borders.
  // Odd rows shift by half a column; the test is != 0 because -1 % 2 is -1 in C++.
  for (int fila = -1; fila * dy < Alto + r; ++fila) {
    for (int col = -1; col * dx < Ancho + r; ++col) {
      const double cx = col * dx + ((fila % 2 != 0) ? dx / 2 : 0);
      const double cy = fila * dy;
      QPolygonF hexagono;
      for (int k = 0; k < 6; ++k) {
        // Starting at 30 degrees puts a corner at the top and the bottom, which the spacing above
        // depends on.
        const double a = std::numbers::pi / 6 + k * std::numbers::pi / 3;
        hexagono << QPointF(cx + r * std::cos(a), cy + r * std::sin(a));
      }
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(QColor(150, 170, 200, 70), 1.4));
      p.drawPolygon(hexagono.translated(1, 1));
      p.setPen(QPen(QColor(255, 255, 255, 120), 1.4));
      p.drawPolygon(hexagono);
    }
  }
}

// hasta is the very tip of the head. The head is not turned to the line's slope: it points right,
// so this suits arrows that run nearly level from left to right.
void Flecha(QPainter& p, QPointF desde, QPointF hasta, const QColor& color) {
  p.setPen(QPen(color, 4, Qt::SolidLine, Qt::RoundCap));
  // The shaft ends 10 px before the tip, inside the 16 px head, so its round cap does not stick
  // out beyond the point.
  p.drawLine(desde, hasta - QPointF(10, 0));
  QPolygonF punta;
  punta << hasta << hasta + QPointF(-16, -9) << hasta + QPointF(-16, 9);
  p.setBrush(color);
  p.setPen(Qt::NoPen);
  p.drawPolygon(punta);
}

// Draws a lit ball from back to front: a translucent shadow shifted down and right, the ball, then
// its letter. The gradient's centre sits up and left by r/3, so the highlight falls there and the
// opposite rim gets the darkest shade.
void Metabolito(QPainter& p, QPointF centro, const QColor& color, const QString& letra) {
  const double r = 34;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 60, 90, 60));
  p.drawEllipse(centro + QPointF(4, 6), r, r * 0.95);
  QRadialGradient brillo(centro + QPointF(-r / 3, -r / 3), r * 1.4);
  brillo.setColorAt(0.0, color.lighter(170));
  brillo.setColorAt(0.6, color);
  brillo.setColorAt(1.0, color.darker(160));
  p.setBrush(brillo);
  p.drawEllipse(centro, r, r);
  QFont fuente(QStringLiteral("Liberation Sans"));
  fuente.setPixelSize(30);
  fuente.setBold(true);
  p.setFont(fuente);
  p.setPen(Qt::white);
  p.drawText(QRectF(centro.x() - r, centro.y() - r, 2 * r, 2 * r), Qt::AlignCenter, letra);
}

// centro is the middle of a 44 x 26 box; the name is centred in it and must be short, as the font
// is not fitted to the width.
void Enzima(QPainter& p, QPointF centro, const QString& nombre) {
  const QRectF caja(centro.x() - 22, centro.y() - 13, 44, 26);
  QLinearGradient degradado(caja.topLeft(), caja.bottomLeft());
  degradado.setColorAt(0.0, QColor(255, 244, 214));
  degradado.setColorAt(1.0, QColor(238, 205, 140));
  p.setBrush(degradado);
  p.setPen(QPen(QColor(160, 120, 50), 1.5));
  p.drawRoundedRect(caja, 9, 9);
  QFont fuente(QStringLiteral("Liberation Sans"));
  fuente.setPixelSize(14);
  fuente.setBold(true);
  p.setFont(fuente);
  p.setPen(QColor(110, 70, 20));
  p.drawText(caja, Qt::AlignCenter, nombre);
}

// Items painted later cover earlier ones, so the order is background, feedback arc, arrows,
// enzymes, metabolites.
QImage Dibujar() {
  QImage imagen(Ancho, Alto, QImage::Format_RGB32);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  Fondo(p);

  const QColor colores[] = {QColor(46, 110, 190), QColor(40, 150, 140), QColor(90, 160, 60),
                            QColor(220, 140, 40), QColor(200, 60, 60)};
  // Must not exceed the number of entries in colores, which is indexed by metabolite below.
  const int n = 5;
  const double y0 = 262;
  // Centres stand 162 px apart on a gentle wave around y0: metabolite 0 is at (110, 262),
  // metabolite 1 at about (272, 283.7) and metabolite 4 at x = 758.
  auto centro = [&](int i) {
    const double x = 110 + i * 162.0;
    return QPointF(x, y0 + 22 * std::sin(i * 1.4));
  };

  // Feedback inhibition: the end product arches back over the pathway to the first enzyme.
  QPainterPath arco;
  // 36 px above the centre is just clear of the ball, whose radius is 34.
  const QPointF desde = centro(n - 1) + QPointF(0, -36);
  // The same point at which the first enzyme's box is centred further down; move both together.
  const QPointF hasta = (centro(0) + centro(1)) / 2 + QPointF(0, -34);
  arco.moveTo(desde);
  arco.cubicTo(desde + QPointF(-60, -150), hasta + QPointF(80, -150), hasta + QPointF(0, -8));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(200, 40, 40, 200), 3, Qt::DashLine, Qt::RoundCap));
  p.drawPath(arco);
  p.setPen(QPen(QColor(200, 40, 40), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(hasta + QPointF(-12, -8), hasta + QPointF(12, -8));

  for (int i = 0; i + 1 < n; ++i) {
    const QPointF a = centro(i);
    const QPointF b = centro(i + 1);
    // Unit vector from a to b. Stepping 40 px along it from each centre leaves 6 px between ball
    // and arrow: the first pair, about 163 px apart, gets an arrow of about 83 px.
    const QPointF dir = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    Flecha(p, a + dir * 40, b - dir * 40, QColor(0, 0, 132));
  }
  // One enzyme per gap, so five metabolites give E1 to E4, each raised 34 px above the middle of
  // its arrow.
  for (int i = 0; i + 1 < n; ++i) {
    Enzima(p, (centro(i) + centro(i + 1)) / 2 + QPointF(0, -34), QStringLiteral("E%1").arg(i + 1));
  }
  for (int i = 0; i < n; ++i) {
    Metabolito(p, centro(i), colores[i], QString(QChar(u'A' + i)));
  }

  QFont pie(QStringLiteral("Liberation Serif"));
  pie.setPixelSize(22);
  pie.setItalic(true);
  p.setFont(pie);
  p.setPen(QColor(60, 80, 120, 170));
  // The rectangle stops 24 px short of the right edge, which becomes the margin of the
  // right-aligned text.
  p.drawText(QRectF(0, Alto - 44, Ancho - 24, 30), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("Velunor"));
  return imagen;
}

} // namespace

int main(int argc, char** argv) {
  // Checked before Qt sees the arguments, so Qt's own options count as surplus here.
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s <salida.jpg>\n", argv[0]);
    return 2;
  }
  // Drawing text needs a GUI application, but never a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt picks its platform while this object is built, so the variable has to be set before it.
  QGuiApplication app(argc, argv);
  try {
    velunor::EscribirJpeg(Dibujar(), QString::fromLocal8Bit(argv[1]), 90);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
