// The main window on screens smaller than it: the whole frame stays on the screen, the pathway
// scrolls inside the window as far as its last letter and its lowest control, a run goes on
// drawing into the scrolled surface, and the two screen-size buttons try the window on a smaller
// screen until "P&redet." gives it back its own size.

#include "VentanaConModelo.h"

#include "ui/AreaCliente.h"

#include <QScrollBar>
#include <QTest>

using namespace velunor;
using namespace velunor::prueba;

namespace {

// The window's natural width for n steps, and the surface's width (its horizontal range).
int AnchoNatural(int n) {
  return n == 1 ? 610 : 70 * n + 470;
}
int Rango(int n) {
  return n == 1 ? 600 : 70 * n + 460;
}

// The window manager's frame around the window (offscreen, a thin border).
QMargins Marco(const TForm1* v) {
  const QRect f = v->frameGeometry();
  const QRect g = v->geometry();
  return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

QString Texto(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class PantallaPequenaTest : public QObject {
  Q_OBJECT

private slots:
  void ventanaDentroDeLaPantalla_data();
  void ventanaDentroDeLaPantalla();
  void corridaConLaRutaDesplazada();
  void botonesDePantalla();
  void ensayoSeMantieneAlEntrarEtapas();
};

void PantallaPequenaTest::ventanaDentroDeLaPantalla_data() {
  QTest::addColumn<QSize>("pantalla");
  QTest::addColumn<int>("n");
  for (const QSize pantalla : {QSize(1024, 768), QSize(1366, 768), QSize(1280, 1024)}) {
    for (int n : {1, 3, 9}) {
      QTest::addRow("%dx%d, %d etapas", pantalla.width(), pantalla.height(), n) << pantalla << n;
    }
  }
  QTest::newRow("800x600, 3 etapas") << QSize(800, 600) << 3;
  QTest::newRow("800x600, 9 etapas") << QSize(800, 600) << 9;
  // Lower than the window: it scrolls down as well.
  QTest::newRow("800x540, 9 etapas") << QSize(800, 540) << 9;
  QTest::newRow("640x480, 1 etapa") << QSize(640, 480) << 1;
}

void PantallaPequenaTest::ventanaDentroDeLaPantalla() {
  QFETCH(QSize, pantalla);
  QFETCH(int, n);
  Ventana v(QStringLiteral(VELUNOR_CARPETA_PROGRAMA), pantalla);
  QVERIFY(v.lista);
  v.Entrada(n);
  const QRect area(QPoint(0, 0), pantalla);
  QVERIFY2(area.contains(v->frameGeometry()), qPrintable(Texto(v->frameGeometry())));

  const QMargins m = Marco(v.form.get());
  const bool ancha = AnchoNatural(n) + m.left() + m.right() > pantalla.width();
  const bool alta = TForm1::Alto + m.top() + m.bottom() > pantalla.height();
  // As large as the screen allows, never larger than its own size.
  QCOMPARE(v->width(), ancha ? pantalla.width() - m.left() - m.right() : AnchoNatural(n));
  QCOMPARE(v->height(), alta ? pantalla.height() - m.top() - m.bottom() : TForm1::Alto);

  AreaCliente* a = v->Area();
  QScrollBar* horizontal = a->horizontalScrollBar();
  QScrollBar* vertical = a->verticalScrollBar();
  // A bar appears where the window had to give up room (a vertical bar can also take enough
  // width from a window that was just wide enough to bring the horizontal one).
  QTRY_COMPARE(horizontal->maximum(), std::max(0, Rango(n) - a->viewport()->width()));
  QTRY_COMPARE(vertical->maximum(), std::max(0, a->RangoVertical() - a->viewport()->height()));
  QVERIFY(!ancha || horizontal->maximum() > 0);
  QVERIFY(!alta || vertical->maximum() > 0);
  QVERIFY(ancha || alta || (horizontal->maximum() == 0 && vertical->maximum() == 0));
  // Scrolled to the end, the last letter, the drawing's right edge and the speed bar's caption
  // come into view; the labels keep their places on the surface.
  horizontal->setValue(horizontal->maximum());
  vertical->setValue(vertical->maximum());
  const QRect vista = a->viewport()->rect();
  QLabel* ultima = Controles(v).EtiqMetab[static_cast<std::size_t>(n)];
  QCOMPARE(ultima->pos(), QPoint(130 + 85 * n, 179));
  const QWidget* superficie = a->Cliente();
  for (const QWidget* w :
       {static_cast<const QWidget*>(ultima), static_cast<const QWidget*>(Controles(v).Image1),
        static_cast<const QWidget*>(Controles(v).Label3)}) {
    const QRect enVista(w->mapTo(a->viewport(), QPoint(0, 0)), w->size());
    QVERIFY2(enVista.right() <= vista.right() && enVista.bottom() <= vista.bottom(),
             qPrintable(w->objectName() + QLatin1Char(' ') + Texto(enVista)));
  }
  QCOMPARE(superficie->width(), std::max(Rango(n), a->viewport()->width()));
}

// The run draws its labels and bars on the scrolled surface: with the view at its right end the
// last metabolite's bar and the last step's rate bar are painted where the user sees them.
void PantallaPequenaTest::corridaConLaRutaDesplazada() {
  VentanaConModelo c(9, QStringLiteral("400"));
  QVERIFY(c.lista);
  AreaCliente* a = c->Area();
  QScrollBar* horizontal = a->horizontalScrollBar();
  QTRY_VERIFY(horizontal->maximum() > 0);
  horizontal->setValue(horizontal->maximum());
  Controles(c.v).ScrollBarVel->setValue(-2); // every iteration refreshes
  c.Empezar();
  QVERIFY(c.EsperarIteracion(40));
  QVERIFY(!Controles(c.v).EtiqFlujo[8]->text().isEmpty());
  QVERIFY(c.EsperarFin());
  QCOMPARE(horizontal->value(), horizontal->maximum());

  const QImage vista = a->viewport()->grab().toImage();
  const auto centroEnVista = [&](const QWidget* w) {
    return w->mapTo(a->viewport(), w->rect().center());
  };
  TShape* conc = Controles(c.v).ShapeBarraConc[9];
  TShape* vde = Controles(c.v).ShapeBarraVde[8];
  QVERIFY(conc->isVisible() && conc->height() > 2);
  QVERIFY(vde->isVisible() && vde->height() > 2);
  const QPoint p = centroEnVista(conc);
  const QPoint q = centroEnVista(vde);
  QVERIFY(vista.rect().contains(p) && vista.rect().contains(q));
  QCOMPARE(vista.pixelColor(p), QColor(Qt::red));
  QCOMPARE(vista.pixelColor(q), QColor(Qt::blue));
  // The bars stand where the window's coordinates put them, the view offset aside.
  QCOMPARE(conc->x(), 130 + 85 * 9);
  QCOMPARE(p.x(), 130 + 85 * 9 + conc->width() / 2 - horizontal->value());
}

void PantallaPequenaTest::botonesDePantalla() {
  Ventana v(QStringLiteral(VELUNOR_CARPETA_PROGRAMA), QSize(1280, 1024));
  QVERIFY(v.lista);
  v.Entrada(9);
  QCOMPARE(v->size(), QSize(1100, TForm1::Alto));
  QPushButton* b800 = Controles(v).Button1;
  QPushButton* b1024 = Controles(v).Button2;
  QPushButton* predet = Controles(v).Button3;
  for (QPushButton* b : {b800, b1024, predet}) {
    QVERIFY(!b->toolTip().isEmpty());
  }
  QScrollBar* horizontal = v->Area()->horizontalScrollBar();
  const QMargins m = Marco(v.form.get());

  QTest::mouseClick(b800, Qt::LeftButton);
  QVERIFY2(QRect(0, 0, 800, 600).contains(v->frameGeometry()),
           qPrintable(Texto(v->frameGeometry())));
  QCOMPARE(v->width(), 800 - m.left() - m.right());
  QVERIFY(b800->isChecked() && !b1024->isChecked());
  QTRY_VERIFY(horizontal->maximum() > 0);
  QCOMPARE(horizontal->maximum(), 1090 - v->Area()->viewport()->width());

  QTest::mouseClick(b1024, Qt::LeftButton);
  QVERIFY(QRect(0, 0, 1024, 768).contains(v->frameGeometry()));
  QCOMPARE(v->width(), 1024 - m.left() - m.right());
  QCOMPARE(v->height(), TForm1::Alto);
  QVERIFY(!b800->isChecked() && b1024->isChecked());
  // Pressed again, the button stays down and the window as it is.
  QTest::mouseClick(b1024, Qt::LeftButton);
  QVERIFY(b1024->isChecked());
  QCOMPARE(v->width(), 1024 - m.left() - m.right());

  QTest::mouseClick(predet, Qt::LeftButton);
  QCOMPARE(v->size(), QSize(1100, TForm1::Alto));
  QVERIFY(!b800->isChecked() && !b1024->isChecked());
  QTRY_COMPARE(horizontal->maximum(), 0);
}

// Tried on 800x600 at the start state, the window keeps to that size when the pathway is drawn:
// a small one as it is, a long one scrolling.
void PantallaPequenaTest::ensayoSeMantieneAlEntrarEtapas() {
  for (int n : {2, 9}) {
    Ventana v(QStringLiteral(VELUNOR_CARPETA_PROGRAMA), QSize(1280, 1024));
    QVERIFY(v.lista);
    QTest::mouseClick(Controles(v).Button1, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), Controles(v).EdEtapas);
    QVERIFY(QRect(0, 0, 800, 600).contains(v->frameGeometry()));
    v.Entrada(n);
    QVERIFY(QRect(0, 0, 800, 600).contains(v->frameGeometry()));
    QCOMPARE(v->width(), n == 2 ? AnchoNatural(2)
                                : 800 - Marco(v.form.get()).left() - Marco(v.form.get()).right());
  }
}

QTEST_MAIN(PantallaPequenaTest)
#include "PantallaPequenaTest.moc"
