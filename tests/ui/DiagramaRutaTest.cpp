// The step-count entry and the pathway drawing: sizes, letters, arrows and effector arcs,
// checked on the picture's pixels.

#include "Apoyo.h"

#include "ui/AreaCliente.h"
#include "ui/DiagramaRuta.h"
#include "ui/TFCinetica.h"
#include "ui/comun/TImage.h"
#include "ui/comun/TShape.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using namespace velunor;
using namespace velunor::prueba;

namespace {

const QColor Rojo(255, 0, 0);
const QColor Verde(0, 128, 0);
const QColor Azul(0, 0, 132);

// Pixels of the given colour inside a rectangle of the picture.
int Cuenta(const QImage& im, const QRect& zona, const QColor& color) {
  int n = 0;
  const QRect r = zona.intersected(im.rect());
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      n += im.pixelColor(x, y) == color ? 1 : 0;
    }
  }
  return n;
}

// The picture block where step i's arrow stands against image `indice` of ImageList1 drawn
// on white.
bool FlechaEs(const TForm1& f, int i, int indice) {
  QImage esperada(DiagramaRuta::AnchoFlecha, DiagramaRuta::AltoFlecha, QImage::Format_RGB32);
  esperada.fill(Qt::white);
  {
    QPainter p(&esperada);
    p.drawImage(0, 0, const_cast<TForm1&>(f).Diagrama().ImageList1.at(indice));
  }
  const QImage bloque =
      Controles(f).Image1->Imagen().copy(QRect(DiagramaRuta::PosicionFlecha(i), esperada.size()));
  return bloque == esperada;
}

} // namespace

class DiagramaRutaTest : public QObject {
  Q_OBJECT

private slots:
  void teclasDeEtapas_data();
  void teclasDeEtapas();
  void dobleClic_data();
  void dobleClic();
  void segundaEntrada();
  void dibujoSegunEtapas_data();
  void dibujoSegunEtapas();
  void modeloCargado();
  void introPulsaElBotonPorDefecto();
  void desplazamientoHorizontal();
  void imagenesDeFlechas();
  void arcosYFlechas_data();
  void arcosYFlechas();
  void arcoDesapareceAlCambiarLaLey();
  void leyesTrasNuevaEntrada();
  void cierrePorLaCajaDeCierre();
  void efectorFueraDeLaRuta_data();
  void efectorFueraDeLaRuta();
};

void DiagramaRutaTest::teclasDeEtapas_data() {
  QTest::addColumn<QString>("teclas");
  QTest::addColumn<QString>("textoAntesDeIntro");
  QTest::addColumn<int>("etapas"); // 0: the entry is not processed
  QTest::newRow("3") << "3"
                     << "3" << 3;
  QTest::newRow("9") << "9"
                     << "9" << 9;
  QTest::newRow("0 no hace nada") << "0"
                                  << "0" << 0;
  QTest::newRow("vacío no hace nada") << ""
                                      << "" << 0;
  QTest::newRow("letras descartadas") << "a-x7"
                                      << "7" << 7;
  QTest::newRow("un solo dígito") << "45"
                                  << "4" << 4;
}

void DiagramaRutaTest::teclasDeEtapas() {
  QFETCH(QString, teclas);
  QFETCH(QString, textoAntesDeIntro);
  QFETCH(int, etapas);
  Ventana v;
  QTest::keyClick(Controles(v).EdEtapas, Qt::Key_End);
  QTest::keyClick(Controles(v).EdEtapas, Qt::Key_Backspace);
  QTest::keyClicks(Controles(v).EdEtapas, teclas);
  QCOMPARE(Controles(v).EdEtapas->text(), textoAntesDeIntro);
  QTest::keyClick(Controles(v).EdEtapas, Qt::Key_Return);
  if (etapas == 0) {
    QCOMPARE(v->GuardaEtapas, 0);
    QVERIFY(Controles(v).EdEtapas->isVisible());
    QCOMPARE(Controles(v).EdEtapas->text(), textoAntesDeIntro);
    QCOMPARE(QApplication::focusWidget(), Controles(v).EdEtapas);
  } else {
    QCOMPARE(v->Sesion().ruta.NumEtapas, etapas);
    QCOMPARE(v->GuardaEtapas, 1);
    QCOMPARE(QApplication::focusWidget(), Controles(v).TButCinetica);
  }
}

void DiagramaRutaTest::dobleClic_data() {
  QTest::addColumn<QString>("texto");
  QTest::addColumn<int>("etapas");
  QTest::newRow("0 vale 1") << "0" << 1;
  QTest::newRow("vacío vale 1") << "" << 1;
  QTest::newRow("5") << "5" << 5;
}

void DiagramaRutaTest::dobleClic() {
  QFETCH(QString, texto);
  QFETCH(int, etapas);
  Ventana v;
  Controles(v).EdEtapas->setText(texto);
  QTest::mouseDClick(Controles(v).EdEtapas, Qt::LeftButton);
  QCOMPARE(v->Sesion().ruta.NumEtapas, etapas);
  QCOMPARE(Controles(v).EdEtapas->text(), QString::number(etapas));
  QCOMPARE(Controles(v).LabEtapasF->text(), QString::number(etapas));
  QVERIFY(Controles(v).LabEtapasF->isVisible());
}

void DiagramaRutaTest::segundaEntrada() {
  Ventana v;
  v.Entrada(3);
  Controles(v).Button1->setEnabled(false);
  Controles(v).Button3->setEnabled(false);
  Controles(v).EdEtapas->setText(QStringLiteral("7"));
  v->EdEtapasExit();
  // Only the display buttons change.
  QVERIFY(Controles(v).Button1->isEnabled());
  QVERIFY(Controles(v).Button3->isEnabled());
  QCOMPARE(v->GuardaEtapas, 2);
  QCOMPARE(v->Sesion().ruta.NumEtapas, 3);
  QCOMPARE(Controles(v).EtiqMetab.size(), std::size_t{4});
  QCOMPARE(v->width(), 680);
}

void DiagramaRutaTest::dibujoSegunEtapas_data() {
  QTest::addColumn<int>("n");
  QTest::addColumn<int>("anchoVentana");
  QTest::addColumn<int>("rango");
  QTest::addColumn<int>("anchoDibujo");
  QTest::newRow("N = 1") << 1 << 610 << 600 << 420;
  QTest::newRow("N = 3") << 3 << 680 << 670 << 560;
  QTest::newRow("N = 9") << 9 << 1100 << 1090 << 980;
}

void DiagramaRutaTest::dibujoSegunEtapas() {
  QFETCH(int, n);
  QFETCH(int, anchoVentana);
  QFETCH(int, rango);
  QFETCH(int, anchoDibujo);
  // A screen that holds the widest window: on a smaller one the window keeps to the screen.
  Ventana v(QStringLiteral(VELUNOR_CARPETA_PROGRAMA), QSize(1280, 1024));
  QLabel* titulo = Controles(v).LabTitulo;
  v.Entrada(n);

  QCOMPARE(v->width(), anchoVentana);
  QCOMPARE(v->maximumWidth(), anchoVentana);
  QCOMPARE(v->Area()->Rango(), rango);
  QCOMPARE(Controles(v).Image1->width(), anchoDibujo);
  QCOMPARE(Controles(v).ShapeMarco0->width(), anchoDibujo);
  const QImage& im = Controles(v).Image1->Imagen();
  QCOMPARE(im.size(), QSize(anchoDibujo, 412));
  // White with a black outline.
  QCOMPARE(im.pixelColor(0, 0), QColor(Qt::black));
  QCOMPARE(im.pixelColor(anchoDibujo - 1, 411), QColor(Qt::black));
  QCOMPARE(im.pixelColor(anchoDibujo - 1, 200), QColor(Qt::black));
  QCOMPARE(im.pixelColor(1, 1), QColor(Qt::white));
  QCOMPARE(im.pixelColor(anchoDibujo / 2, 300), QColor(Qt::white));

  // One red letter per metabolite on the 85-pixel pitch, an empty label above each, and a
  // reversible arrow between neighbours.
  QCOMPARE(Controles(v).EtiqMetab.size(), std::size_t(n + 1));
  QCOMPARE(Controles(v).EtiqConc.size(), std::size_t(n + 1));
  for (int i = 0; i <= n; ++i) {
    QLabel* letra = Controles(v).EtiqMetab[i];
    QCOMPARE(letra->text(), QString(QChar(u'A' + i)));
    QCOMPARE(letra->pos(), QPoint(130 + 85 * i, 179));
    QVERIFY(letra->isVisible());
    QCOMPARE(letra->palette().color(QPalette::WindowText), QColor(Qt::red));
    // Inside the picture and the window, left of the next arrow.
    QVERIFY(letra->geometry().right() < 101 + anchoDibujo);
    QVERIFY(letra->geometry().right() < v->width());
    if (i < n) {
      QVERIFY(letra->geometry().right() - 101 < DiagramaRuta::PosicionFlecha(i).x());
      QVERIFY(FlechaEs(*v.form, i, DiagramaRuta::Reversible2Mitades));
    }
    QLabel* conc = Controles(v).EtiqConc[i];
    QCOMPARE(conc->pos(), QPoint(130 + 85 * i, 164));
    QVERIFY(conc->text().isEmpty());
  }
  // Nothing drawn right of the last arrow.
  QCOMPARE(Cuenta(im, QRect(55 + 85 * n, 100, 60, 40), Azul), 0);

  QCOMPARE(Controles(v).ShapeBarraConc.size(), std::size_t(n + 2));
  for (int i = 0; i <= n + 1; ++i) {
    TShape* barra = Controles(v).ShapeBarraConc[i];
    const QPoint lugar = i <= n ? QPoint(130 + 85 * i, 400) : QPoint(265 + 85 * n, 389);
    QCOMPARE(barra->geometry(), QRect(lugar, QSize(25, 100)));
    QVERIFY(barra->isHidden());
    QCOMPARE(barra->Relleno(), std::optional<QColor>(Qt::red));
  }
  QCOMPARE(Controles(v).EtiqVde.size(), std::size_t(n));
  QCOMPARE(Controles(v).EtiqFlujo.size(), std::size_t(n));
  QCOMPARE(Controles(v).ShapeBarraVde.size(), std::size_t(n + 1));
  QCOMPARE(Controles(v).ShapeBarraFlu.size(), std::size_t(n + 1));

  // The model is sized, and the window leaves its start state.
  QCOMPARE(v->Sesion().ruta.Cinetica.size(), std::size_t(n + 1));
  QCOMPARE(v->Sesion().ruta.Cinetica[0].Vmd, 1.0);
  QVERIFY(Controles(v).EdEtapas->isHidden());
  QVERIFY(!Controles(v).EdEtapas->isEnabled());
  QCOMPARE(ColorDeTexto(Controles(v).LabEtapas), QColor(0, 0, 128));
  QVERIFY(Controles(v).LabTitulo->isHidden());
  QCOMPARE(Controles(v).LabTitulo.data(), titulo);
  QVERIFY(Controles(v).GroupBoxTiempo->isVisible());
  // Another model can be opened, and this one ended, whenever no run is going.
  QVERIFY(Controles(v).Abrir1->isEnabled());
  QVERIFY(Controles(v).ToolButAbrir->isEnabled());
  QVERIFY(Controles(v).ButTerminar->isEnabled());
  QVERIFY(Controles(v).Salir1->isEnabled());
  QVERIFY(Controles(v).ButSalir->isEnabled());
  QVERIFY(Controles(v).TButCinetica->isEnabled());
  QCOMPARE(v->BotonPorDefecto(), Controles(v).TButCinetica);
  QCOMPARE(QApplication::focusWidget(), Controles(v).TButCinetica);
  QVERIFY(Controles(v).ScrollBarVel->isEnabled());
  QVERIFY(Controles(v).Label3->isEnabled());
  QVERIFY(!Controles(v).ButEmpezar->isEnabled());
  QVERIFY(!Controles(v).TButConcentraciones->isEnabled());
}

void DiagramaRutaTest::modeloCargado() {
  Ventana v;
  v->Sesion().ModeloCargado = true;
  v.Entrada(4);
  for (QWidget* w :
       {static_cast<QWidget*>(Controles(v).LabTiempo), static_cast<QWidget*>(Controles(v).EdTiempo),
        static_cast<QWidget*>(Controles(v).ButEmpezar),
        static_cast<QWidget*>(Controles(v).TButConcentraciones)}) {
    QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
  }
  QVERIFY(Controles(v).Ejecutar1->isEnabled());
}

void DiagramaRutaTest::introPulsaElBotonPorDefecto() {
  Ventana v;
  v.Entrada(2);
  // Enter on a control that does not take it presses "C&inética", the default button.
  Controles(v).ScrollBarVel->setFocus();
  QTest::keyClick(Controles(v).ScrollBarVel, Qt::Key_Return);
  QVERIFY(Controles(v).TButConcentraciones->isEnabled());
  QCOMPARE(QApplication::focusWidget(), Controles(v).TButConcentraciones);
}

void DiagramaRutaTest::desplazamientoHorizontal() {
  Ventana v(QStringLiteral(VELUNOR_CARPETA_PROGRAMA), QSize(1280, 1024));
  QScrollBar* barra = v->Area()->horizontalScrollBar();
  QVERIFY(!barra->isVisible()); // 765 wide, range 700
  v->resize(600, v->height());
  QTRY_VERIFY(barra->isVisible());
  QCOMPARE(barra->maximum(), 700 - v->Area()->viewport()->width());
  v.Entrada(9);
  QTRY_VERIFY(!barra->isVisible()); // 1100 wide, range 1090
  v->resize(900, v->height());
  QTRY_VERIFY(barra->isVisible());
  QCOMPARE(barra->maximum(), 1090 - v->Area()->viewport()->width());
  // Scrolling moves the drawing with the controls.
  barra->setValue(barra->maximum());
  QCOMPARE(v->Cliente()->x(), -barra->maximum());
}

void DiagramaRutaTest::imagenesDeFlechas() {
  const auto lista = DiagramaRuta::CrearImageList1();
  QCOMPARE(lista.size(), std::size_t{6});
  for (const QImage& im : lista) {
    QCOMPARE(im.size(), QSize(50, 25));
  }
  const QRect todo(0, 0, 50, 25);
  QCOMPARE(Cuenta(lista[2], todo, Qt::transparent), 50 * 25);
  QCOMPARE(Cuenta(lista[3], todo, Qt::white), 50 * 25);
  for (int k : {0, 1, 4, 5}) {
    // Every arrow lies in the top 16 rows, the strip wiped before a step's arrow is redrawn.
    QCOMPARE(Cuenta(lista[k], QRect(0, 16, 50, 9), Qt::transparent), 50 * 9);
    // Two-pixel shafts across the whole width.
    const QColor color = k == 1 ? QColor(Qt::black) : Azul;
    const int fila = k == 4 || k == 0 ? 5 : 10;
    QCOMPARE(Cuenta(lista[k], QRect(0, fila, 50, 2), color), 100);
  }
  // Reversible: a right-pointing upper half (barb above its shaft at the right end) and a
  // left-pointing lower half (barb below its shaft at the left end).
  QVERIFY(Cuenta(lista[0], QRect(42, 0, 8, 5), Azul) > 0);
  QCOMPARE(Cuenta(lista[0], QRect(0, 0, 8, 5), Azul), 0);
  QVERIFY(Cuenta(lista[0], QRect(0, 12, 8, 4), Azul) > 0);
  QCOMPARE(Cuenta(lista[0], QRect(42, 12, 8, 4), Azul), 0);
  QCOMPARE(Cuenta(lista[0], QRect(0, 10, 50, 2), Azul), 100);
  // Image 4 is image 0's upper half alone.
  QCOMPARE(lista[4].copy(0, 0, 50, 8), lista[0].copy(0, 0, 50, 8));
  QCOMPARE(Cuenta(lista[4], QRect(0, 8, 50, 17), Qt::transparent), 50 * 17);
  // Irreversible: head on the right, both barbs; image 1 is the same in black.
  QVERIFY(Cuenta(lista[5], QRect(42, 6, 8, 4), Azul) > 0);
  QVERIFY(Cuenta(lista[5], QRect(42, 12, 8, 4), Azul) > 0);
  QCOMPARE(Cuenta(lista[5], QRect(0, 0, 30, 10), Azul), 0);
  QCOMPARE(Cuenta(lista[5], QRect(0, 12, 30, 13), Azul), 0);
  QCOMPARE(Cuenta(lista[1], todo, Qt::black), Cuenta(lista[5], todo, Azul));
}

void DiagramaRutaTest::arcosYFlechas_data() {
  QTest::addColumn<QString>("ley");
  QTest::addColumn<int>("etapa");
  QTest::addColumn<int>("efector");
  QTest::addColumn<QColor>("color"); // invalid: no arc
  QTest::addColumn<int>("flecha");
  QTest::newRow("inhibición competitiva reversible desde A")
      << QString::fromUtf8("Inhibición comp. (Reversible)") << 2 << 0 << Rojo << 0;
  QTest::newRow("activación alostérica desde D")
      << QString::fromUtf8("Activación alostérica (Irreversible)") << 1 << 3 << Verde << 5;
  QTest::newRow("inhibición alostérica por el producto")
      << QString::fromUtf8("Inhibición alost. (Reversible)") << 3 << 4 << Rojo << 0;
  QTest::newRow("inhibición no competitiva irreversible")
      << QString::fromUtf8("Inhibición no comp. (Irreversible)") << 0 << 2 << Rojo << 5;
  QTest::newRow("exceso de sustrato")
      << QString::fromUtf8("Inh. exceso sustrato (Irreversible)") << 1 << 1 << Rojo << 5;
  QTest::newRow("Michaelis-Menten irreversible")
      << QString::fromUtf8("Michaelis-Menten (Irreversible)") << 1 << 0 << QColor() << 5;
  QTest::newRow("Michaelis-Menten reversible")
      << QString::fromUtf8("Michaelis-Menten (Reversible)") << 2 << 0 << QColor() << 0;
  QTest::newRow("sin ley") << QString() << 1 << 0 << QColor() << 0;
}

void DiagramaRutaTest::arcosYFlechas() {
  QFETCH(QString, ley);
  QFETCH(int, etapa);
  QFETCH(int, efector);
  QFETCH(QColor, color);
  QFETCH(int, flecha);
  Ventana v;
  v.Entrada(4);
  TipoCine& c = v->Sesion().ruta.Cinetica[etapa];
  c.Ecua = ley.toStdString();
  c.RiaIndex = efector;
  v->Diagrama().DibujarFlechas();
  v->Diagrama().DibujarArcos();
  const QImage& im = Controles(v).Image1->Imagen();

  QVERIFY(FlechaEs(*v.form, etapa, flecha));
  for (int otra = 0; otra < 4; ++otra) {
    if (otra != etapa) {
      QVERIFY(FlechaEs(*v.form, otra, 0)); // steps without a law keep their arrow
    }
  }
  const QRect banda(0, 0, im.width(), 100);
  if (!color.isValid()) {
    QCOMPARE(Cuenta(im, banda, Rojo) + Cuenta(im, banda, Verde), 0);
    return;
  }
  const QColor otro = color == Rojo ? Verde : Rojo;
  // Outside the key of the arc colours, which shows both.
  QCOMPARE(Cuenta(im, banda, otro) - Cuenta(im, DiagramaRuta::RectClave(), otro), 0);
  // The "V" over the middle of the step's arrow.
  QVERIFY(Cuenta(im, QRect(71 + 85 * etapa, 74, 10, 12), color) >= 6);
  // The arc: upper half of an ellipse from above the effector's letter (x = 40 + 85 b) to above
  // the step's arrow (x = 75 + 85 i), its top at y = 40 - 4 i. Dotted, so look at small areas.
  const int xa = 75 + 85 * etapa;
  const int xb = 40 + 85 * efector;
  const int cima = 40 - 4 * etapa;
  const int medio = (xa + xb) / 2;
  QVERIFY(Cuenta(im, QRect(medio - 6, cima - 2, 13, 5), color) > 0);
  QVERIFY(Cuenta(im, QRect(xb - 3, 66, 7, 14), color) > 0);
  QVERIFY(Cuenta(im, QRect(xa - 3, 62, 7, 12), color) > 0);
  // Nothing of the arc below its ends nor above its top.
  QCOMPARE(Cuenta(im, QRect(0, 90, im.width(), 10), color), 0);
  const QRect arriba(0, 0, im.width(), cima - 2);
  QCOMPARE(Cuenta(im, arriba, color) -
               Cuenta(im, arriba.intersected(DiagramaRuta::RectClave()), color),
           0);
}

void DiagramaRutaTest::arcoDesapareceAlCambiarLaLey() {
  Ventana v;
  v.Entrada(3);
  auto& cin = v->Sesion().ruta.Cinetica;
  cin[1].Ecua = "Inhibición comp. (Irreversible)";
  cin[1].RiaIndex = 3;
  cin[2].Ecua = "Activación alostérica (Irreversible)";
  cin[2].RiaIndex = 0;
  v->Diagrama().DibujarFlechas();
  v->Diagrama().DibujarArcos();
  const QImage& im = Controles(v).Image1->Imagen();
  const QRect vStep1(71 + 85, 74, 10, 12);
  QVERIFY(Cuenta(im, vStep1, Rojo) > 0);
  QVERIFY(Cuenta(im, QRect(0, 0, im.width(), 100), Verde) > 0);

  cin[1].Ecua = "Michaelis-Menten (Irreversible)";
  v->Diagrama().DibujarFlechas();
  v->Diagrama().DibujarArcos();
  // Red only in the key of the arc colours.
  QCOMPARE(Cuenta(im, QRect(0, 0, im.width(), 100), Rojo) -
               Cuenta(im, DiagramaRuta::RectClave(), Rojo),
           0);
  QVERIFY(FlechaEs(*v.form, 1, DiagramaRuta::Irreversible));
  // The other step's arc is drawn again.
  QVERIFY(Cuenta(im, QRect(71 + 170, 74, 10, 12), Verde) > 0);
}

// Terminar keeps the records; the next step-count entry draws the laws they carry.
void DiagramaRutaTest::leyesTrasNuevaEntrada() {
  Ventana v;
  v.Entrada(3);
  auto& cin = v->Sesion().ruta.Cinetica;
  cin[0].Ecua = "Inhibición no comp. (Irreversible)";
  cin[0].RiaIndex = 3; // D
  v.dialogos->respuesta = true;
  v->GuardaEtapas = 0; // as Empezar leaves it: Terminar follows a run
  v->ButTerminarClick();
  QVERIFY(Controles(v).EdEtapas->isVisible());
  v.Entrada(3);
  QCOMPARE(v->Sesion().ruta.Cinetica[0].Ecua, std::string("Inhibición no comp. (Irreversible)"));
  const QImage& im = Controles(v).Image1->Imagen();
  QVERIFY(FlechaEs(*v.form, 0, DiagramaRuta::Irreversible));
  QVERIFY(FlechaEs(*v.form, 1, DiagramaRuta::Reversible2Mitades));
  QVERIFY(Cuenta(im, QRect(71, 74, 10, 12), Rojo) >= 6);            // the "V" over step 0
  QVERIFY(Cuenta(im, QRect(40 + 85 * 3 - 3, 66, 7, 14), Rojo) > 0); // the arc's end over D
}

// The kinetics dialog stores a law as soon as its group is left; closed by its close box, the
// window still redraws the step and tells a paused run that the laws changed.
void DiagramaRutaTest::cierrePorLaCajaDeCierre() {
  Ventana v;
  v.Entrada(2);
  v->Sesion().estado.CineticaCambiada = false;
  v.dialogos->alMostrar = [&](QDialog& d) {
    d.show();
    // Step 1 given a law in the dialog (stored at once), then the close box.
    auto& c = static_cast<TFCinetica&>(d);
    c.ListBox1->setCurrentRow(1);
    c.ListBox1Click();
    const auto ley = c.ListBox2->findItems(
        QString::fromUtf8("Activación alostérica (Irreversible)"), Qt::MatchExactly);
    QCOMPARE(ley.size(), 1);
    c.ListBox2->setCurrentItem(ley.front());
    c.ListBox2Click();
    QCOMPARE(c.Modelo().Cinetica[1].RiaIndex, 0);
    d.close();
  };
  QTest::mouseClick(Controles(v).TButCinetica, Qt::LeftButton);
  QCOMPARE(v.dialogos->modales.size(), 1);
  QVERIFY(v->Sesion().estado.CineticaCambiada.load());
  const QImage& im = Controles(v).Image1->Imagen();
  QVERIFY(FlechaEs(*v.form, 1, DiagramaRuta::Irreversible));
  QVERIFY(Cuenta(im, QRect(71 + 85, 74, 10, 12), Verde) >= 6);

  // Opened and closed with nothing changed: no news for the run.
  v->Sesion().estado.CineticaCambiada = false;
  v.dialogos->alMostrar = [](QDialog& d) {
    d.show();
    d.close();
  };
  QTest::mouseClick(Controles(v).TButCinetica, Qt::LeftButton);
  QCOMPARE(v.dialogos->modales.size(), 2);
  QVERIFY(!v->Sesion().estado.CineticaCambiada.load());
}

void DiagramaRutaTest::efectorFueraDeLaRuta_data() {
  QTest::addColumn<int>("efector");
  QTest::newRow("-1: none") << -1;
  QTest::newRow("past the last metabolite") << 4;
  QTest::newRow("far past") << 1000;
}

// An effector that is no metabolite of the pathway has no letter: no arc and no "V".
void DiagramaRutaTest::efectorFueraDeLaRuta() {
  QFETCH(int, efector);
  Ventana v;
  v.Entrada(3);
  TipoCine& c = v->Sesion().ruta.Cinetica[1];
  c.Ecua = "Inhibición comp. (Irreversible)";
  c.RiaIndex = efector;
  v->Diagrama().DibujarFlechas();
  v->Diagrama().DibujarArcos();
  const QImage& im = Controles(v).Image1->Imagen();
  QCOMPARE(Cuenta(im, QRect(0, 0, im.width(), 100), Rojo), 0);
  QVERIFY(FlechaEs(*v.form, 1, DiagramaRuta::Irreversible));
}

QTEST_MAIN(DiagramaRutaTest)
#include "DiagramaRutaTest.moc"
