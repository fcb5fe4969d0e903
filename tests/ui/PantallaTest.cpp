// A window brought inside its screen: the frame arithmetic on screens of several shapes and
// places, and real windows made smaller and moved in, before and after they are shown.

#include "ui/comun/Pantalla.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

using namespace velunor;

class PantallaTest : public QObject {
  Q_OBJECT

private slots:
  void limitarMarco_data();
  void limitarMarco();
  void ventanaSinMostrarSeAchicaYSeMueve();
  void ventanaSinLugarSoloSeAchica();
  void dialogoMostradoQuedaDentroConSuMarco();
  void ventanaQueCabeNoCambia();
  void pantallaPorDefecto();
};

void PantallaTest::limitarMarco_data() {
  QTest::addColumn<QRect>("marco");
  QTest::addColumn<QRect>("disponible");
  QTest::addColumn<QRect>("esperado");
  const QRect xga(0, 0, 1024, 768);
  QTest::newRow("cabe") << QRect(10, 20, 400, 300) << xga << QRect(10, 20, 400, 300);
  QTest::newRow("sale por la derecha") << QRect(800, 0, 400, 300) << xga << QRect(624, 0, 400, 300);
  QTest::newRow("sale por abajo") << QRect(0, 150, 612, 700) << xga << QRect(0, 68, 612, 700);
  QTest::newRow("más ancho que la pantalla")
      << QRect(0, 0, 1104, 620) << xga << QRect(0, 0, 1024, 620);
  QTest::newRow("mayor en los dos sentidos")
      << QRect(50, 50, 1200, 900) << xga << QRect(0, 0, 1024, 768);
  QTest::newRow("por encima del borde")
      << QRect(100, -40, 300, 200) << xga << QRect(100, 0, 300, 200);
  // A panel along the top edge leaves the screen's first 30 rows out of the available geometry.
  QTest::newRow("panel arriba") << QRect(0, 0, 800, 600) << QRect(0, 30, 1366, 738)
                                << QRect(0, 30, 800, 600);
  QTest::newRow("panel arriba, más alto que lo libre")
      << QRect(0, 0, 1104, 760) << QRect(0, 30, 1366, 738) << QRect(0, 30, 1104, 738);
  // A second screen to the right of a 1280-pixel one, and one to the left of the origin.
  QTest::newRow("segunda pantalla")
      << QRect(1200, 100, 600, 400) << QRect(1280, 0, 1024, 768) << QRect(1280, 100, 600, 400);
  QTest::newRow("pantalla a la izquierda")
      << QRect(-100, 0, 300, 200) << QRect(-1024, 0, 1024, 768) << QRect(-300, 0, 300, 200);
  QTest::newRow("800x600") << QRect(0, 0, 1104, 621) << QRect(0, 0, 800, 600)
                           << QRect(0, 0, 800, 600);
  QTest::newRow("sin pantalla") << QRect(5, 5, 3000, 3000) << QRect() << QRect(5, 5, 3000, 3000);
}

void PantallaTest::limitarMarco() {
  QFETCH(QRect, marco);
  QFETCH(QRect, disponible);
  QFETCH(QRect, esperado);
  QCOMPARE(LimitarMarco(marco, disponible), esperado);
}

// A dialog of a fixed size placed by the program, before it is shown: as large as the area
// allows, its minimum lowered so that it can be, its maximum kept.
void PantallaTest::ventanaSinMostrarSeAchicaYSeMueve() {
  QDialog d;
  d.setFixedSize(1200, 500);
  d.move(300, 400);
  AjustarAPantalla(&d, QRect(0, 0, 1024, 768));
  QCOMPARE(d.size(), QSize(1024, 500));
  QCOMPARE(d.pos(), QPoint(0, 268));
  QCOMPARE(d.maximumSize(), QSize(1200, 500));
  QCOMPARE(d.minimumSize(), QSize(1024, 500));
}

// Not shown and never moved: its place is the window manager's, so it is not given one.
void PantallaTest::ventanaSinLugarSoloSeAchica() {
  QWidget w;
  w.resize(1300, 400);
  AjustarAPantalla(&w, QRect(0, 30, 1024, 738));
  QCOMPARE(w.size(), QSize(1024, 400));
  QVERIFY(!w.testAttribute(Qt::WA_Moved));
}

// Over a window already on screen, the dialog's frame is taken to be like that window's, and
// once shown the whole frame, title bar included, lies inside the area.
void PantallaTest::dialogoMostradoQuedaDentroConSuMarco() {
  const QRect area(0, 0, 800, 600);
  QWidget principal;
  principal.setGeometry(20, 20, 300, 200);
  principal.show();
  QVERIFY(QTest::qWaitForWindowExposed(&principal));
  const QMargins marco = principal.windowHandle()->frameMargins();
  // The offscreen platform frames its windows too (a thin border): the margins count.
  QVERIFY(!marco.isNull());

  QDialog d(&principal);
  d.setFixedSize(900, 700);
  d.move(100, 150);
  AjustarAPantalla(&d, area);
  QCOMPARE(d.size(), area.size().shrunkBy(marco));
  d.show();
  QVERIFY(QTest::qWaitForWindowExposed(&d));
  QVERIFY2(area.contains(d.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                            .arg(d.frameGeometry().x())
                                                            .arg(d.frameGeometry().y())
                                                            .arg(d.frameGeometry().width())
                                                            .arg(d.frameGeometry().height())));

  // Shown, it is brought in again after it grew or moved out.
  d.setMinimumSize(0, 0);
  d.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  d.setGeometry(500, 500, 700, 500);
  AjustarAPantalla(&d, area);
  QTRY_VERIFY(area.contains(d.frameGeometry()));
  QCOMPARE(d.width(), 700);
}

void PantallaTest::ventanaQueCabeNoCambia() {
  QDialog d;
  d.setFixedSize(482, 315);
  d.move(40, 50);
  AjustarAPantalla(&d, QRect(0, 0, 1024, 768));
  QCOMPARE(d.geometry(), QRect(40, 50, 482, 315));
  QCOMPARE(d.minimumSize(), QSize(482, 315));
}

// Without an area given, the screen's own available geometry: the one the test runs with.
void PantallaTest::pantallaPorDefecto() {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget w;
  w.resize(area.width() + 300, area.height() + 200);
  QCOMPARE(AreaDisponible(&w), area);
  AjustarAPantalla(&w);
  QCOMPARE(w.size(), area.size());
  QWidget hijo(&w, Qt::Window);
  QCOMPARE(AreaDisponible(&hijo), area);
}

QTEST_MAIN(PantallaTest)
#include "PantallaTest.moc"
