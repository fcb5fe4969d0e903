// The students' guide and the tooltips as the windows offer them: the "Ayuda" menu item and F1
// in the main window, the kinetics dialog and the coefficient window; the tooltips on the speed
// bar, the bar legend and the derived "Km <-" fields; the key of the effector arcs.

#include "Apoyo.h"

#include "ui/DiagramaRuta.h"
#include "ui/TFCinetica.h"
#include "ui/analisis/TFGrafica.h"
#include "ui/analisis/UnitCoefOK.h"
#include "ui/ayuda/Pistas.h"
#include "ui/ayuda/TFAyuda.h"
#include "ui/comun/TImage.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolTip>

#include <functional>
#include <memory>
#include <string>

using namespace velunor;
using namespace velunor::prueba;

namespace {

// The guide window of `dueno` (the guide belongs to the window it was opened from), if shown.
TFAyuda* GuiaDe(QWidget* dueno) {
  auto* guia = dueno->findChild<TFAyuda*>(QString(), Qt::FindDirectChildrenOnly);
  return guia != nullptr && guia->isVisible() ? guia : nullptr;
}

QString Seccion(const TFAyuda* guia) {
  return guia->Texto->source().fragment();
}

// The interface's language for one test; Spanish again after it.
struct ConIdioma {
  explicit ConIdioma(Idioma idioma) { FijarIdioma(idioma); }
  ~ConIdioma() { FijarIdioma(Idioma::Espanol); }
  ConIdioma(const ConIdioma&) = delete;
  ConIdioma& operator=(const ConIdioma&) = delete;
};

void PulsarF1() {
  QWidget* destino = QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                            : QApplication::activeWindow();
  QTest::keyClick(destino, Qt::Key_F1);
}

void PonerLey(TipoCine& paso, Ley ley) {
  const std::string_view nombre = NombreLey(ley);
  paso.Ecua.assign(nombre.begin(), nombre.end());
}

// The kinetics dialog on a pathway of two steps whose first step has the law `ley`.
struct Cinetica {
  Ventana v;
  std::unique_ptr<TFCinetica> d;
  bool listo = false;

  explicit Cinetica(Ley ley) {
    v.Entrada(2);
    Ruta modelo = v->Sesion().ruta;
    PonerLey(modelo.Cinetica.at(0), ley);
    d = std::make_unique<TFCinetica>(std::move(modelo), false, *v.dialogos, v.form.get());
    d->show();
    d->activateWindow();
    listo = v.lista && QTest::qWaitFor([this] { return QApplication::activeWindow() == d.get(); });
  }
};

void ClicEnLey(QListWidget* lista, Ley ley) {
  const auto items = lista->findItems(QString::fromUtf8(NombreLey(ley).data()), Qt::MatchExactly);
  QCOMPARE(items.size(), 1);
  lista->scrollToItem(items.front());
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(items.front()).center());
}

// The tooltip the picture shows for a pause of the mouse at `donde`; empty for none.
QString PistaDeImagen(TImage* imagen, QPoint donde) {
  QToolTip::hideText();
  if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) {
    return QStringLiteral("(the previous tooltip stays)");
  }
  QHelpEvent evento(QEvent::ToolTip, donde, imagen->mapToGlobal(donde));
  QApplication::sendEvent(imagen, &evento);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

int Cuenta(const QImage& im, const QRect& zona, const QColor& color) {
  int n = 0;
  for (int y = zona.top(); y <= zona.bottom(); ++y) {
    for (int x = zona.left(); x <= zona.right(); ++x) {
      n += im.pixelColor(x, y) == color ? 1 : 0;
    }
  }
  return n;
}

} // namespace

class GuiaVentanaTest : public QObject {
  Q_OBJECT

private slots:
  void menuGuia();
  void f1EnCinetica_data();
  void f1EnCinetica();
  void f1EnCoeficientes();
  void f1EnGrafica();
  void f1SegunIdioma_data();
  void f1SegunIdioma();
  void pistas();
  void claveDeArcos();
  void cadaOrdenEnLaGuia();
};

// "Guía de Velunor" (F1) comes first in "Ayuda" and opens the guide at its start.
void GuiaVentanaTest::menuGuia() {
  Ventana v;
  QVERIFY(v.lista);
  const QList<QAction*> ayuda = Controles(v).Ayuda->actions();
  QVERIFY(ayuda.size() >= 2);
  QCOMPARE(ayuda.front()->objectName(), QStringLiteral("GuiaVelunor1"));
  QCOMPARE(ayuda.front()->text(), QString::fromUtf8("Guía de Velunor"));
  QCOMPARE(ayuda.front()->shortcut(), QKeySequence(Qt::Key_F1));
  QVERIFY(ayuda.front()->isEnabled());
  QCOMPARE(ayuda.at(1), Controles(v).Acercade1);

  QVERIFY(GuiaDe(v.form.get()) == nullptr);
  PulsarF1();
  TFAyuda* guia = GuiaDe(v.form.get());
  QVERIFY(guia != nullptr);
  QCOMPARE(Seccion(guia), anclas::Inicio);
  // The about box is not what F1 opens.
  QVERIFY(v.dialogos->modales.isEmpty());
  guia->close();
}

void GuiaVentanaTest::f1EnCinetica_data() {
  QTest::addColumn<Ley>("ley");     // the first step's law: what the dialog selects on opening
  QTest::addColumn<bool>("clicEn"); // then a click on `otra` in the law list
  QTest::addColumn<Ley>("otra");
  QTest::addColumn<Ley>("esperada"); // the law whose section F1 opens
  QTest::newRow("ley del paso") << Ley::MMIR << false << Ley::MMIR << Ley::MMIR;
  QTest::newRow("ley con efector") << Ley::ICR << false << Ley::ICR << Ley::ICR;
  QTest::newRow("ley de Hill") << Ley::CoHI << false << Ley::CoHI << Ley::CoHI;
  QTest::newRow("otra ley elegida") << Ley::MMR << true << Ley::IAR << Ley::IAR;
  QTest::newRow("flujo constante") << Ley::MMR << true << Ley::FluCte << Ley::FluCte;
}

void GuiaVentanaTest::f1EnCinetica() {
  QFETCH(Ley, ley);
  QFETCH(bool, clicEn);
  QFETCH(Ley, otra);
  QFETCH(Ley, esperada);
  Cinetica c(ley);
  QVERIFY(c.listo);
  if (clicEn) {
    ClicEnLey(c.d->ListBox2, otra);
  }
  const Ruta antes = c.d->Modelo();
  PulsarF1();
  TFAyuda* guia = GuiaDe(c.d.get());
  QVERIFY2(guia != nullptr, "F1 opens the guide beside the dialog");
  QCOMPARE(Seccion(guia), AnclaLey(esperada));
  QVERIFY(AnclaLey(esperada) != anclas::Leyes);
  // The dialog is still open and the model untouched by the key.
  QVERIFY(c.d->isVisible());
  for (std::size_t i = 0; i < antes.Cinetica.size(); ++i) {
    QCOMPARE(c.d->Modelo().Cinetica[i].Ecua, antes.Cinetica[i].Ecua);
  }
}

void GuiaVentanaTest::f1EnCoeficientes() {
  Ventana v;
  QVERIFY(v.lista);
  ControlMetabolico control;
  TFCoefOK c(control, 2, *v.dialogos, v.form.get());
  c.show();
  c.activateWindow();
  QVERIFY(QTest::qWaitFor([&c] { return QApplication::activeWindow() == &c; }));
  PulsarF1();
  TFAyuda* guia = GuiaDe(&c);
  QVERIFY2(guia != nullptr, "F1 opens the guide beside the coefficient window");
  QCOMPARE(Seccion(guia), anclas::Control);
}

// The plot is a window of its own: F1 there opens the guide at the plot's section.
void GuiaVentanaTest::f1EnGrafica() {
  Ventana v;
  QVERIFY(v.lista);
  v.Entrada(3);
  v->ButGraficaClick();
  TFGrafica* g = v->Grafica();
  QVERIFY(g != nullptr);
  g->activateWindow();
  QVERIFY(QTest::qWaitFor([g] { return QApplication::activeWindow() == g; }));
  PulsarF1();
  TFAyuda* guia = GuiaDe(g);
  QVERIFY2(guia != nullptr, "F1 opens the guide beside the plot");
  QCOMPARE(Seccion(guia), anclas::Grafica);
}

void GuiaVentanaTest::f1SegunIdioma_data() {
  QTest::addColumn<int>("idioma");
  QTest::addColumn<int>("ley");
  QTest::addColumn<QString>("pagina");
  QTest::addColumn<QString>("titulo");
  const QString es = QStringLiteral("qrc:/ayuda/guia.html");
  const QString en = QStringLiteral("qrc:/ayuda/guia_en.html");
  QTest::newRow("español, Hill") << static_cast<int>(Idioma::Espanol) << static_cast<int>(Ley::CoHI)
                                 << es << QString::fromUtf8("Guía de Velunor");
  QTest::newRow("inglés, Hill") << static_cast<int>(Idioma::Ingles) << static_cast<int>(Ley::CoHI)
                                << en << QStringLiteral("Velunor Guide");
  QTest::newRow("inglés, ICR") << static_cast<int>(Idioma::Ingles) << static_cast<int>(Ley::ICR)
                               << en << QStringLiteral("Velunor Guide");
}

// F1 opens the guide of the interface's language, at the same section in either: in the main
// window its start, in the kinetics dialog the section of the chosen law, scrolled into view.
void GuiaVentanaTest::f1SegunIdioma() {
  QFETCH(int, idioma);
  QFETCH(int, ley);
  QFETCH(QString, pagina);
  QFETCH(QString, titulo);
  ConIdioma en(static_cast<Idioma>(idioma));
  {
    Ventana v;
    QVERIFY(v.lista);
    v->activateWindow();
    QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == v.form.get(); }));
    PulsarF1();
    TFAyuda* guia = GuiaDe(v.form.get());
    QVERIFY2(guia != nullptr, "F1 opens the guide beside the main window");
    QCOMPARE(guia->Texto->source(), QUrl(pagina + QStringLiteral("#inicio")));
    QCOMPARE(guia->Texto->documentTitle(), titulo);
  }
  Cinetica c(static_cast<Ley>(ley));
  QVERIFY(c.listo);
  PulsarF1();
  TFAyuda* guia = GuiaDe(c.d.get());
  QVERIFY2(guia != nullptr, "F1 opens the guide beside the dialog");
  const QString ancla = AnclaLey(static_cast<Ley>(ley));
  QCOMPARE(guia->Texto->source(), QUrl(pagina + QLatin1Char('#') + ancla));
  QCOMPARE(guia->Texto->documentTitle(), titulo);
  QVERIFY(QTest::qWaitForWindowExposed(guia));
  QTRY_VERIFY(guia->Texto->verticalScrollBar()->value() > 0);
}

void GuiaVentanaTest::pistas() {
  Ventana v;
  QVERIFY(v.lista);
  QCOMPARE(Controles(v).ScrollBarVel->toolTip(), pistas::Velocidad());
  QCOMPARE(Controles(v).LabBarraVde->toolTip(), pistas::BarraVde());
  QCOMPARE(Controles(v).LabBarraViz->toolTip(), pistas::BarraViz());
  QCOMPARE(Controles(v).LabBarraFlu->toolTip(), pistas::BarraFlujo());
  QCOMPARE(Controles(v).LabBarraFlu2->toolTip(), pistas::BarraFlujo());
  QCOMPARE(Controles(v).LabBarraConc->toolTip(), pistas::BarraConc());

  // The derived Kmi of the two laws that derive it, and not the one the user types.
  Cinetica c(Ley::MMR);
  QVERIFY(c.listo);
  QCOMPARE(c.d->Campo("EdKmIzda")->toolTip(), pistas::KmDerivada());
  QCOMPARE(c.d->Campo("EdINCRKmi")->toolTip(), pistas::KmDerivada());
  QVERIFY(c.d->Campo("EdICRKmi")->toolTip().isEmpty());
  QVERIFY(c.d->Campo("EdKmDcha")->toolTip().isEmpty());
}

// The key of the arc colours stands on the drawing exactly while an arc is drawn, and the
// picture explains it in a tooltip there.
void GuiaVentanaTest::claveDeArcos() {
  Ventana v;
  QVERIFY(v.lista);
  v.Entrada(3);
  TImage* imagen = Controles(v).Image1;
  const QRect clave = DiagramaRuta::RectClave();
  const QPoint centro = clave.center();
  auto leyes = [&](Ley a, Ley b, Ley c) {
    Ruta& r = v->Sesion().ruta;
    const Ley ley[] = {a, b, c};
    for (std::size_t i = 0; i < 3; ++i) {
      PonerLey(r.Cinetica.at(i), ley[i]);
    }
    r.Cinetica.at(1).RiaIndex = 3;
    r.Cinetica.at(1).Ria.assign(1, 'D');
    v->Diagrama().DibujarArcos();
    v->Diagrama().DibujarFlechas();
  };
  auto rojos = [&] { return Cuenta(imagen->Imagen(), clave, colores::Rojo); };
  auto verdes = [&] { return Cuenta(imagen->Imagen(), clave, colores::Verde); };

  // No law with an effector: no arc, no key.
  leyes(Ley::MMR, Ley::MMIR, Ley::MMR);
  QVERIFY(!v->Diagrama().ClaveVisible());
  QCOMPARE(rojos() + verdes(), 0);
  QVERIFY(PistaDeImagen(imagen, centro).isEmpty());

  // An inhibitor: the key, both colours, and its tooltip over it (not elsewhere on the picture).
  leyes(Ley::MMR, Ley::ICR, Ley::MMR);
  QVERIFY(v->Diagrama().ClaveVisible());
  QVERIFY(rojos() > 4);
  QVERIFY(verdes() > 4);
  QCOMPARE(PistaDeImagen(imagen, centro), pistas::Arcos());
  QVERIFY(PistaDeImagen(imagen, QPoint(400, 300)).isEmpty());

  // An activator alone shows the same key.
  leyes(Ley::MMR, Ley::AAI, Ley::MMR);
  QVERIFY(v->Diagrama().ClaveVisible());
  QVERIFY(rojos() > 4 && verdes() > 4);

  // The arc gone, the key goes with it.
  leyes(Ley::MMR, Ley::MMR, Ley::MMR);
  QVERIFY(!v->Diagrama().ClaveVisible());
  QCOMPARE(rojos() + verdes(), 0);
  QVERIFY(PistaDeImagen(imagen, centro).isEmpty());

  // A picture that replaces the drawing takes the key away too.
  leyes(Ley::MMR, Ley::ICR, Ley::MMR);
  QVERIFY(v->Diagrama().ClaveVisible());
  imagen->Limpiar();
  QVERIFY(!v->Diagrama().ClaveVisible());
  QVERIFY(PistaDeImagen(imagen, centro).isEmpty());
}

// Every command of the main window, in its menus or as a button, is named as a command
// (<span class="mando">…</span>) somewhere in the guide, so a student who meets it can read
// what it does.
void GuiaVentanaTest::cadaOrdenEnLaGuia() {
  QFile archivo(QStringLiteral(":/ayuda/guia.html"));
  QVERIFY(archivo.open(QIODevice::ReadOnly));
  const QString guia = QString::fromUtf8(archivo.readAll());
  Ventana v;
  QVERIFY(v.lista);
  QStringList ordenes;
  auto nombre = [](QString texto) {
    texto.remove(QLatin1Char('&'));
    texto = texto.section(QLatin1Char('\t'), 0, 0);
    for (const QString& fin : {QStringLiteral("…"), QStringLiteral("...")}) {
      if (texto.endsWith(fin)) {
        texto.chop(fin.size());
      }
    }
    return texto.trimmed();
  };
  std::function<void(const QMenu*)> recorrer = [&](const QMenu* menu) {
    for (QAction* a : menu->actions()) {
      if (a->menu() != nullptr) {
        recorrer(a->menu());
      } else if (!a->isSeparator() && !a->text().isEmpty()) {
        ordenes << nombre(a->text());
      }
    }
  };
  for (QAction* a : v->menuBar()->actions()) {
    QVERIFY(a->menu() != nullptr);
    ordenes << nombre(a->text());
    recorrer(a->menu());
  }
  for (const QPushButton* b : v->findChildren<QPushButton*>()) {
    if (!b->text().isEmpty() && b->width() > 0) { // a zero-wide button only carries a shortcut
      ordenes << nombre(b->text());
    }
  }
  ordenes.removeDuplicates();
  QVERIFY(ordenes.size() > 20);
  QStringList faltan;
  for (const QString& o : ordenes) {
    const QString html = o.toHtmlEscaped();
    if (!guia.contains(QStringLiteral("class=\"mando\">") + html)) {
      faltan << o;
    }
  }
  QVERIFY2(faltan.isEmpty(), qPrintable(QStringLiteral("sin sección en la guía: ") +
                                        faltan.join(QStringLiteral(", "))));
}

QTEST_MAIN(GuiaVentanaTest)
#include "GuiaVentanaTest.moc"
