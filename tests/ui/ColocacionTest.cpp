// Where the plot and titration windows open: beside the main window when there is room (right,
// else below, else left, else above), where they cover it least when there is none, inside the
// screen and never larger than it, and back where the user left them. The windows themselves, on
// a screen of 1280 x 1024: ordinary top-level windows of their own, beside the main window,
// reopened where they were closed, gone with the main window.

#include "VentanaConModelo.h"

#include "ui/analisis/TFGrafica.h"
#include "ui/analisis/TFTitulacion.h"
#include "ui/comun/Colocacion.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

using namespace velunor;
using namespace velunor::prueba;

Q_DECLARE_METATYPE(std::optional<QRect>)

class ColocacionTest : public QObject {
  Q_OBJECT

private slots:
  void colocar_data();
  void colocar();
  void ventanas();
  void titulacion();
};

void ColocacionTest::colocar_data() {
  QTest::addColumn<QRect>("principal");
  QTest::addColumn<QRect>("pantalla");
  QTest::addColumn<QSize>("tamano");
  QTest::addColumn<std::optional<QRect>>("recordada");
  QTest::addColumn<QRect>("esperada");
  QTest::addColumn<bool>("libre"); // it covers nothing of the main window

  const QSize plot(800, 560);
  const QRect ancha(0, 0, 1280, 1024);
  const std::optional<QRect> nada;
  // Right of the main window, as wide as the room there.
  QTest::newRow("derecha") << QRect(0, 0, 800, 650) << ancha << plot << nada
                           << QRect(800, 0, 480, 560) << true;
  QTest::newRow("derecha, justo su minimo")
      << QRect(0, 0, 840, 650) << ancha << plot << nada << QRect(840, 0, 440, 560) << true;
  QTest::newRow("derecha, entera")
      << QRect(0, 0, 400, 300) << ancha << plot << nada << QRect(400, 0, 800, 560) << true;
  // Level with the main window's top, unless that would take it past the screen's bottom.
  QTest::newRow("derecha, bajada hasta caber")
      << QRect(0, 700, 600, 324) << ancha << plot << nada << QRect(600, 464, 680, 560) << true;
  // Too narrow to its right: below, as high as the room there.
  QTest::newRow("abajo en pantalla estrecha") << QRect(0, 0, 990, 420) << QRect(0, 0, 1024, 768)
                                              << plot << nada << QRect(0, 420, 800, 348) << true;
  QTest::newRow("izquierda") << QRect(600, 0, 680, 1024) << ancha << plot << nada
                             << QRect(0, 0, 600, 560) << true;
  QTest::newRow("arriba") << QRect(0, 500, 1280, 524) << ancha << plot << nada
                          << QRect(0, 0, 800, 500) << true;
  // 1366 x 768 with a main window of nine steps: 376 pixels to its right, 118 below. At its
  // smallest against the right edge it covers a strip 64 pixels wide; below it would cover 222
  // rows.
  QTest::newRow("sin sitio: lo que menos tapa") << QRect(0, 0, 990, 650) << QRect(0, 0, 1366, 768)
                                                << plot << nada << QRect(926, 0, 440, 560) << false;
  QTest::newRow("mayor que la pantalla") << QRect(0, 0, 400, 300) << ancha << QSize(2000, 1500)
                                         << nada << QRect(400, 0, 880, 1024) << true;
  // A second screen to the right of the first one.
  QTest::newRow("segunda pantalla") << QRect(1380, 100, 800, 600) << QRect(1280, 0, 1920, 1080)
                                    << plot << nada << QRect(2180, 100, 800, 560) << true;
  // Where the user left it, even over the main window.
  QTest::newRow("recordada") << QRect(0, 0, 800, 650) << ancha << plot
                             << std::optional<QRect>(QRect(100, 100, 600, 400))
                             << QRect(100, 100, 600, 400) << false;
  QTest::newRow("recordada, vuelta a la pantalla")
      << QRect(0, 0, 800, 650) << ancha << plot << std::optional<QRect>(QRect(1000, 900, 800, 560))
      << QRect(480, 464, 800, 560) << false;
  QTest::newRow("recordada, mayor que la pantalla de ahora")
      << QRect(0, 0, 800, 650) << QRect(0, 0, 1366, 768) << plot
      << std::optional<QRect>(QRect(-50, 0, 1500, 1200)) << QRect(0, 0, 1366, 768) << false;
}

void ColocacionTest::colocar() {
  QFETCH(QRect, principal);
  QFETCH(QRect, pantalla);
  QFETCH(QSize, tamano);
  QFETCH(std::optional<QRect>, recordada);
  QFETCH(QRect, esperada);
  QFETCH(bool, libre);
  PeticionColocacion p;
  p.principal = principal;
  p.pantalla = pantalla;
  p.tamano = tamano;
  p.minimo = QSize(440, 340);
  p.recordada = recordada;
  const QRect r = Colocar(p);
  QCOMPARE(r, esperada);
  QVERIFY(pantalla.contains(r));
  QCOMPARE(r.intersects(principal), !libre);
}

namespace {

// The window's frame inside the screen, and not over the main window.
bool AlLado(const QWidget& ventana, const QWidget& principal) {
  const QRect pantalla = principal.screen()->availableGeometry();
  return pantalla.contains(ventana.frameGeometry()) &&
         !ventana.frameGeometry().intersects(principal.frameGeometry());
}

// Whether the window at its smallest fits right of or below the main window.
bool Cabe(const QWidget& ventana, const QWidget& principal) {
  const QRect pantalla = principal.screen()->availableGeometry();
  const QRect m = principal.frameGeometry();
  const QSize bordes = ventana.frameGeometry().size() - ventana.size();
  const QSize minimo = ventana.minimumSizeHint() + bordes;
  return pantalla.right() - m.right() >= minimo.width() ||
         pantalla.bottom() - m.bottom() >= minimo.height();
}

bool VentanaPropia(const QWidget& w) {
  return w.parentWidget() == nullptr && w.windowType() == Qt::Window &&
         !w.testAttribute(Qt::WA_QuitOnClose);
}

} // namespace

// The plot window from the button: a top-level window of its own right of the main window; moved
// and resized by the user, closed and opened again, back where it was left; deleted with the main
// window.
void ColocacionTest::ventanas() {
  QPointer<TFGrafica> grafica;
  {
    VentanaConModelo c(3, QStringLiteral("100"));
    QVERIFY(c.lista);
    QCOMPARE(c->screen()->availableGeometry(), QRect(0, 0, 1280, 1024));
    QTest::mouseClick(Controles(c.v).ButGrafica, Qt::LeftButton);
    grafica = c->Grafica();
    QVERIFY(grafica != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(grafica));
    QVERIFY(VentanaPropia(*grafica));
    QVERIFY2(AlLado(*grafica, *c.v.form), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                         .arg(grafica->frameGeometry().x())
                                                         .arg(grafica->frameGeometry().y())
                                                         .arg(grafica->frameGeometry().width())
                                                         .arg(grafica->frameGeometry().height())));
    // Right of the main window, its top level with the main window's.
    QCOMPARE(grafica->frameGeometry().left(), c->frameGeometry().right() + 1);
    QCOMPARE(grafica->frameGeometry().top(), c->frameGeometry().top());

    // The user puts it somewhere else, over the main window, and closes it.
    const QRect dejada(200, 300, 640, 480);
    grafica->setGeometry(dejada);
    grafica->close();
    QVERIFY(!grafica->isVisible());
    QTest::mouseClick(Controles(c.v).ButGrafica, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(grafica));
    QCOMPARE(c->Grafica(), grafica.data());
    QCOMPARE(grafica->geometry(), dejada);
    // Asked for while it shows, it stays where it is.
    grafica->setGeometry(QRect(210, 310, 640, 480));
    QTest::mouseClick(Controles(c.v).ButGrafica, Qt::LeftButton);
    QCOMPARE(grafica->geometry(), QRect(210, 310, 640, 480));
  }
  QVERIFY(grafica.isNull());
}

void ColocacionTest::titulacion() {
  QPointer<TFTitulacion> titulacion;
  {
    VentanaConModelo c(3, QStringLiteral("100"));
    QVERIFY(c.lista);
    c->HabilitarEnsenanza(); // as the menu does when it opens
    c->Titulacion1->trigger();
    titulacion = c->Titulacion();
    QVERIFY(titulacion != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(titulacion));
    QVERIFY(VentanaPropia(*titulacion));
    // Its layout decides its smallest size: where that leaves no room beside the main window, it
    // covers the main window least, but never goes past the screen.
    QVERIFY(c->screen()->availableGeometry().contains(titulacion->frameGeometry()));
    if (Cabe(*titulacion, *c.v.form))
      QVERIFY(AlLado(*titulacion, *c.v.form));
    const QRect antes = titulacion->geometry();
    titulacion->close();
    c->Titulacion1->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(titulacion));
    QCOMPARE(titulacion->geometry(), antes);
    // Its computation is over before the windows go.
    QTRY_VERIFY_WITH_TIMEOUT(!titulacion->Calculando(), 30000);
  }
  QVERIFY(titulacion.isNull());
}

int main(int argc, char** argv) {
  // One screen of 1280 x 1024, described to the offscreen platform.
  const auto config = std::filesystem::temp_directory_path() /
                      ("velunor_pantalla_" + std::to_string(::getpid()) + ".json");
  std::ofstream(config) << R"({"screens": [{"name": "P", "x": 0, "y": 0, "width": 1280,)"
                        << R"( "height": 1024, "logicalDpiX": 96, "logicalDpiY": 96}]})";
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.string().c_str());
  QApplication app(argc, argv);
  std::filesystem::remove(config);
  ColocacionTest prueba;
  return QTest::qExec(&prueba, argc, argv);
}

#include "ColocacionTest.moc"
