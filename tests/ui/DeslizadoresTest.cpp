// The sliders window from the "Enseñan&za" menu, driven by keys and clicks: a slider added for a
// quantity, moved by keys, by a drag and by a value typed, each move an edit of the document
// that the main window's numbers and labels follow; one drag one command, and Ctrl+Z puts the
// value, the concentrations, the rate numbers and the slider back; a value without a steady state
// shows its reason and loses the steady state; bad input named by field; the scan window's marker
// following a move of the quantity it scanned. With a folder in VELUNOR_CAPTURAS the window is
// also saved beside the main window, on the screen given by VELUNOR_PANTALLA (1280x1024 by
// default), as pictures to look at.

#include "IdiomaDePrueba.h"
#include "VentanaConModelo.h"

#include "analysis/Barrido.h"
#include "analysis/Estacionario.h"
#include "analysis/SinEstacionario.h"
#include "apoyo/RutaMixta.h"
#include "common/Formatos.h"
#include "ui/analisis/TFBarrido.h"
#include "ui/analisis/TFDeslizadores.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace velunor;
using namespace velunor::prueba;

class DeslizadoresTest : public QObject {
  Q_OBJECT

private slots:
  void abrirYAnadirConTeclas();
  void moverConTeclasYDeshacer();
  void unArrastreEsUnaOrden();
  void valorSinEstadoEstacionario();
  void entradaIncorrecta_data();
  void entradaIncorrecta();
  void elBarridoSigue();
  void modeloNuevoYCorrida();
  void deshacerEstacionarioDevuelveLasVelocidades();
  void capturas_data();
  void capturas();
};

namespace {

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

// The window opened from the menu item.
TFDeslizadores* Abrir(Ventana& v) {
  v->HabilitarEnsenanza(); // as the menu does when it opens
  v->Deslizadores1->trigger();
  TFDeslizadores* d = v->Deslizadores();
  if (d == nullptr || !QTest::qWaitForWindowExposed(d))
    return nullptr;
  return d;
}

// The quantity picked in the list by keys, and "Añadir" pressed by its mnemonic.
bool Anadir(TFDeslizadores& d, const ParametroBarrido& p) {
  d.activateWindow();
  if (!QTest::qWaitForWindowActive(&d))
    return false;
  d.CmbParametro->setFocus();
  QTest::keyClick(d.CmbParametro, Qt::Key_Home);
  for (int i = 0; i < d.CmbParametro->count(); ++i) {
    if (d.CmbParametro->currentText() == TFBarrido::NombreEnLista(p))
      break;
    QTest::keyClick(d.CmbParametro, Qt::Key_Down);
  }
  if (d.CmbParametro->currentText() != TFBarrido::NombreEnLista(p))
    return false;
  const auto antes = d.Deslizadores().size();
  QTest::keySequence(d.CmbParametro, QKeySequence(Qt::ALT | Qt::Key_A));
  return QTest::qWaitFor([&] { return d.Deslizadores().size() == antes + 1; });
}

void Escribir(QLineEdit* e, const QString& texto) {
  e->setFocus();
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Backspace);
  QTest::keyClicks(e, texto);
}

// Ctrl+Z or Ctrl+Y typed on the main window.
void Atajo(Ventana& v, Qt::Key tecla) {
  v->activateWindow();
  static_cast<void>(QTest::qWaitForWindowActive(v.form.get()));
  QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : v.form.get(),
                     QKeySequence(Qt::CTRL | tecla));
}

QString Conc(double x) {
  return QString::fromStdString(FormatoCifras(x, 3));
}
QString Velocidad(double x) {
  return QString::fromStdString(FormatoNumero(x, 6, 3));
}

// What the main window shows: the concentration numbers and the net rates over the arrows.
struct Vista {
  QStringList conc, flujo;
  bool operator==(const Vista&) const = default;
};
Vista Leer(Ventana& v) {
  Vista r;
  for (const auto& l : Controles(v).EtiqConc)
    r.conc << (l ? l->text() : QString());
  for (const auto& l : Controles(v).EtiqFlujo)
    r.flujo << (l ? l->text() : QString());
  return r;
}
// The same as the document's model and rates give it.
Vista Esperada(Ventana& v) {
  Vista r;
  const SesionModelo& s = v->Sesion();
  for (int i = 0; i <= s.ruta.NumEtapas; ++i)
    r.conc << Conc(s.ruta.Cinetica[U(i)].ConcReact);
  for (int i = 0; i < s.ruta.NumEtapas; ++i)
    r.flujo << Velocidad(s.evaluacion.FlujoEtapa[U(i)]);
  return r;
}

// The steady state of `ruta` with p at `valor`, solved on its own from the model's
// concentrations: what the window's edit must have found.
SolucionEstacionaria Independiente(const Ruta& ruta, const ParametroBarrido& p, double valor) {
  ModeloBarrido m(ruta);
  m.Fijar(p, valor);
  return ResolverEstacionario(m.Modelo());
}

// The middle of a slider's handle, in the slider's coordinates.
QPoint Asa(QSlider* s) {
  QStyleOptionSlider o;
  o.initFrom(s);
  o.orientation = s->orientation();
  o.minimum = s->minimum();
  o.maximum = s->maximum();
  o.sliderPosition = s->sliderPosition();
  o.sliderValue = s->value();
  o.singleStep = s->singleStep();
  o.pageStep = s->pageStep();
  o.tickPosition = s->tickPosition();
  o.tickInterval = s->tickInterval();
  o.upsideDown = false;
  o.subControls = QStyle::SC_All;
  return s->style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, s).center();
}

// A fixed A feeding B at a constant rate v1 = Vmd1, B leaving by an irreversible
// Michaelis-Menten step of capacity 2 (Km 1) into a fixed C: B settles at v1 / (2 - v1) while
// v1 < 2, and grows without limit from v1 = 2 on.
void Saturable(Ruta& ruta) {
  AjustarModelo(ruta, 2);
  const Ley leyes[2] = {Ley::FluCte, Ley::MMIR};
  for (int i = 0; i < 2; ++i) {
    TipoCine& r = ruta.Cinetica[U(i)];
    r.Ecua = std::string(NombreLey(leyes[i]));
    r.Etapa = EtiquetaEtapa(i);
    r.Kmd = 1.0;
  }
  ruta.Cinetica[0].Vmd = 1.0;
  ruta.Cinetica[1].Vmd = 2.0;
  for (int i = 0; i <= 2; ++i) {
    ruta.Cinetica[U(i)].ConcReact = ruta.Cinetica[U(i)].ConcReactIni = 1.0;
    ruta.Cinetica[U(i)].ConcCte = i != 1;
  }
}

// A model ready, its run of 10 iterations ended: the rate numbers are on the screen.
bool CorridaAcabada(VentanaConModelo& c) {
  c.Empezar();
  return c.EsperarFin() && QTest::qWaitFor([&] { return c->Sesion().fase() == Fase::Acabada; });
}

} // namespace

// Alt+Z opens the menu; the sliders are its fourth item, not offered without a model. A quantity
// picked by keys and added with Alt+A gets a slider in the middle of its range.
void DeslizadoresTest::abrirYAnadirConTeclas() {
  {
    Ventana v;
    QVERIFY(v.lista);
    v->HabilitarEnsenanza();
    QVERIFY(!v->Deslizadores1->isEnabled());
  }
  VentanaConModelo c(3, QStringLiteral("10"));
  QVERIFY(c.lista);
  c.Alt(Qt::Key_Z);
  QTRY_VERIFY(QApplication::activePopupWidget() == c->MenuEnsenanza);
  for (int i = 0; i < 3; ++i)
    QTest::keyClick(c->MenuEnsenanza, Qt::Key_Down);
  QCOMPARE(c->MenuEnsenanza->activeAction(), c->Deslizadores1);
  QCOMPARE(c->Deslizadores1->text(), QString::fromUtf8("&Deslizadores…"));
  QTest::keyClick(c->MenuEnsenanza, Qt::Key_Return);
  QTRY_VERIFY(c->Deslizadores() != nullptr);
  TFDeslizadores* d = c->Deslizadores();
  QVERIFY(QTest::qWaitForWindowExposed(d));
  QCOMPARE(d->objectName(), QStringLiteral("FDeslizadores"));
  QVERIFY(!d->isModal());
  QCOMPARE(d->windowTitle(), QString::fromUtf8("Deslizadores — modelo sin guardar"));
  // What the model can move, named as the scan window names it.
  const std::vector<ParametroBarrido> lista = ParametrosDeRuta(c.ruta());
  QCOMPARE(d->CmbParametro->count(), static_cast<int>(lista.size()));
  for (std::size_t k = 0; k < lista.size(); ++k)
    QCOMPARE(d->CmbParametro->itemText(int(k)), TFBarrido::NombreEnLista(lista[k]));
  QVERIFY(!d->LabSinDeslizadores->isHidden());

  const ParametroBarrido p = LeerParametroBarrido(c.ruta(), "2:Vmd");
  const double v0 = ValorEnModelo(c.ruta(), p);
  const auto ordenes = c->Sesion().Pila().count();
  QVERIFY(Anadir(*d, p));
  QVERIFY(d->LabSinDeslizadores->isHidden());
  const TFDeslizadores::Deslizador& s = d->Deslizadores().front();
  QCOMPARE(s.Barra->objectName(), QStringLiteral("Deslizador0"));
  QCOMPARE(s.Barra->value(), TFDeslizadores::Posiciones / 2);
  QCOMPARE(s.Valor->text(), QString::fromStdString(FormatoGeneral(v0, 6)));
  QCOMPARE(s.Base, v0);
  QCOMPARE(QApplication::focusWidget(), s.Barra);
  // Adding changes nothing; the same quantity twice is refused by name.
  QCOMPARE(c->Sesion().Pila().count(), ordenes);
  const auto errores = c.v.dialogos->errores.size();
  QVERIFY(!Anadir(*d, p));
  QCOMPARE(c.v.dialogos->errores.size(), errores + 1);
  QVERIFY(c.v.dialogos->errores.last().startsWith(QString::fromUtf8("«Vmd de la etapa B = C»")));
  // Nine at most.
  for (std::size_t k = 0; d->Deslizadores().size() < 9 && k < lista.size(); ++k)
    if (!(lista[k] == p))
      d->Anadir(lista[k]);
  QCOMPARE(d->Deslizadores().size(), std::size_t{9});
  QVERIFY(!d->ButAnadir->isEnabled());
  // "Quitar" takes one away; the rows below move up.
  const ParametroBarrido segundo = d->Deslizadores()[1].Parametro;
  QTest::mouseClick(d->Deslizadores()[0].ButQuitar, Qt::LeftButton);
  QTRY_COMPARE(d->Deslizadores().size(), std::size_t{8});
  QVERIFY(d->Deslizadores()[0].Parametro == segundo);
  QCOMPARE(d->Deslizadores()[0].Valor->objectName(), QStringLiteral("EdValor0"));
  QVERIFY(d->ButAnadir->isEnabled());
  QCOMPARE(c->Sesion().Pila().count(), ordenes);
}

// PageUp moves the value a tenth of a decade up, the right arrow a 200th: each an edit of its own
// that applies the steady state, which the main window's numbers and rate numbers show. Ctrl+Z
// twice puts the value, the concentrations, the rate numbers and the slider back.
void DeslizadoresTest::moverConTeclasYDeshacer() {
  VentanaConModelo c(3, QStringLiteral("10"));
  QVERIFY(c.lista);
  QVERIFY(CorridaAcabada(c));
  const Ruta antes = c.ruta();
  const Vista vistaAntes = Leer(c.v);
  QCOMPARE(vistaAntes, Esperada(c.v));
  TFDeslizadores* d = Abrir(c.v);
  QVERIFY(d);
  const ParametroBarrido p = LeerParametroBarrido(c.ruta(), "2:Vmd");
  QVERIFY(Anadir(*d, p));
  QSlider* barra = d->Deslizadores().front().Barra;
  const double v0 = ValorEnModelo(c.ruta(), p);
  const auto ordenes = c->Sesion().Pila().count();

  QTest::keyClick(barra, Qt::Key_PageUp);
  const double v1 = v0 * std::pow(10.0, 0.1);
  QCOMPARE(barra->value(), TFDeslizadores::Posiciones / 2 + TFDeslizadores::PasoPagina);
  QVERIFY(std::fabs(ValorEnModelo(c.ruta(), p) - v1) <= 1e-12 * v1);
  QCOMPARE(c->Sesion().Pila().count(), ordenes + 1);
  QCOMPARE(c->Sesion().Pila().undoText(), QString::fromUtf8("cambiar Vmd de la etapa B = C"));
  QVERIFY(c->Sesion().HayEstacionario());
  const SolucionEstacionaria s1 = Independiente(antes, p, v1);
  QVERIFY(s1.Encontrado);
  for (int i = 0; i <= 3; ++i)
    QVERIFY(std::fabs(c.ruta().Cinetica[U(i)].ConcReact - s1.Conc[U(i)]) <=
            1e-7 * std::max(1.0, s1.Conc[U(i)]));
  // The main window follows: numbers, rate numbers, the steady-state line; so does the read-out.
  QCOMPARE(Leer(c.v), Esperada(c.v));
  QVERIFY(Leer(c.v) != vistaAntes);
  QVERIFY(Controles(c.v).LabEstacionario->isVisible());
  QCOMPARE(d->Deslizadores().front().Valor->text(),
           QString::fromStdString(FormatoGeneral(ValorEnModelo(c.ruta(), p), 6)));
  QVERIFY2(d->LabLectura->text().startsWith(QStringLiteral("J = ") +
                                            QString::fromStdString(FormatoGeneral(
                                                c->Sesion().UltimoEstacionario().Flujo[0], 5))),
           qPrintable(d->LabLectura->text()));
  QVERIFY(d->LabLectura->text().contains(QStringLiteral("C^J")));
  QVERIFY(d->LabSinEstacionario->isHidden());

  QTest::keyClick(barra, Qt::Key_Right);
  QCOMPARE(c->Sesion().Pila().count(), ordenes + 2);
  QVERIFY(std::fabs(ValorEnModelo(c.ruta(), p) - v0 * std::pow(10.0, 0.105)) <= 1e-12 * v0);

  // Back by Ctrl+Z on the main window: the model, its numbers and the slider as they were.
  Atajo(c.v, Qt::Key_Z);
  Atajo(c.v, Qt::Key_Z);
  QCOMPARE(c->Sesion().Pila().count(), ordenes + 2);
  QCOMPARE(c->Sesion().Pila().index(), ordenes);
  QCOMPARE(ValorEnModelo(c.ruta(), p), v0);
  for (int i = 0; i <= 3; ++i)
    QCOMPARE(c.ruta().Cinetica[U(i)].ConcReact, antes.Cinetica[U(i)].ConcReact);
  QCOMPARE(Leer(c.v), vistaAntes);
  QCOMPARE(barra->value(), TFDeslizadores::Posiciones / 2);
  QCOMPARE(d->Deslizadores().front().Valor->text(), QString::fromStdString(FormatoGeneral(v0, 6)));
  QVERIFY(!c->Sesion().HayEstacionario());
  QVERIFY(!Controles(c.v).LabEstacionario->isVisible());
  // And forward again by Ctrl+Y.
  Atajo(c.v, Qt::Key_Y);
  QVERIFY(std::fabs(ValorEnModelo(c.ruta(), p) - v1) <= 1e-12 * v1);
  QCOMPARE(barra->value(), TFDeslizadores::Posiciones / 2 + TFDeslizadores::PasoPagina);
  QCOMPARE(Leer(c.v), Esperada(c.v));
  QVERIFY(Controles(c.v).LabEstacionario->isVisible());
}

// A drag of the handle with the mouse, over many positions: one command, named after the
// quantity; one Ctrl+Z takes the whole drag back, and the next drag is a command of its own.
void DeslizadoresTest::unArrastreEsUnaOrden() {
  VentanaConModelo c(3, QStringLiteral("10"));
  QVERIFY(c.lista);
  TFDeslizadores* d = Abrir(c.v);
  QVERIFY(d);
  const ParametroBarrido p = LeerParametroBarrido(c.ruta(), "1:enzima");
  QVERIFY(Anadir(*d, p));
  QSlider* barra = d->Deslizadores().front().Barra;
  const Ruta antes = c.ruta();
  const auto ordenes = c->Sesion().Pila().count();
  auto arrastrar = [&](int pasos, int dx) {
    const QPoint inicio = Asa(barra);
    QTest::mousePress(barra, Qt::LeftButton, Qt::NoModifier, inicio);
    for (int k = 1; k <= pasos; ++k)
      QTest::mouseMove(barra, inicio + QPoint(k * dx, 0));
    QTest::mouseRelease(barra, Qt::LeftButton, Qt::NoModifier, inicio + QPoint(pasos * dx, 0));
  };
  arrastrar(12, 5);
  QVERIFY(barra->value() > TFDeslizadores::Posiciones / 2 + 12);
  QCOMPARE(c->Sesion().Pila().count(), ordenes + 1);
  QCOMPARE(c->Sesion().Pila().undoText(), QString::fromUtf8("cambiar la enzima de la etapa A = B"));
  // The factor the enzyme now has is where the slider stands.
  const double f = FactorEnzima(antes.Cinetica[0], c.ruta().Cinetica[0]);
  QVERIFY(std::fabs(f - TFDeslizadores::ValorEnPosicion(1.0, barra->value())) <= 1e-12 * f);
  QVERIFY(f > 1.1);
  QCOMPARE(Leer(c.v).conc, Esperada(c.v).conc);
  arrastrar(6, -4);
  QCOMPARE(c->Sesion().Pila().count(), ordenes + 2);
  Atajo(c.v, Qt::Key_Z);
  QCOMPARE(FactorEnzima(antes.Cinetica[0], c.ruta().Cinetica[0]), f);
  Atajo(c.v, Qt::Key_Z);
  QCOMPARE(c.ruta().Cinetica[0].Vmd, antes.Cinetica[0].Vmd);
  QCOMPARE(c.ruta().Cinetica[0].Vmi, antes.Cinetica[0].Vmi);
  QCOMPARE(barra->value(), TFDeslizadores::Posiciones / 2);
}

// Past step 2's capacity the pathway has no steady state: the value typed is kept, the reason
// (the solver's) shows in red under the sliders, the steady state is lost and the main window's
// line goes; back under the capacity all is found again.
void DeslizadoresTest::valorSinEstadoEstacionario() {
  VentanaConModelo c(2, QStringLiteral("10"), Saturable);
  QVERIFY(c.lista);
  TFDeslizadores* d = Abrir(c.v);
  QVERIFY(d);
  const ParametroBarrido p = LeerParametroBarrido(c.ruta(), "1:Vmd");
  QVERIFY(Anadir(*d, p));
  const TFDeslizadores::Deslizador& s = d->Deslizadores().front();
  Escribir(s.Valor, QStringLiteral("1,5"));
  QTest::keyClick(s.Valor, Qt::Key_Return);
  QCOMPARE(c.ruta().Cinetica[0].Vmd, 1.5);
  QVERIFY(c->Sesion().HayEstacionario());
  QVERIFY(std::fabs(c.ruta().Cinetica[1].ConcReact - 3.0) < 1e-9); // 1,5 / (2 - 1,5)
  QVERIFY(Controles(c.v).LabEstacionario->isVisible());
  const double b = c.ruta().Cinetica[1].ConcReact;

  const auto ordenes = c->Sesion().Pila().count();
  Escribir(s.Valor, QStringLiteral("3"));
  QTest::keyClick(s.Valor, Qt::Key_Return);
  QCOMPARE(c->Sesion().Pila().count(), ordenes + 1);
  QCOMPARE(c.ruta().Cinetica[0].Vmd, 3.0);
  QCOMPARE(c.ruta().Cinetica[1].ConcReact, b); // the concentrations stay
  QVERIFY(!c->Sesion().HayEstacionario());
  QVERIFY(!Controles(c.v).LabEstacionario->isVisible());
  // The reason the core gives for that value.
  ModeloBarrido m(c.ruta());
  PuntoBarrido punto;
  m.Resolver(m.ConcModelo(), false, punto);
  QVERIFY(!punto.Encontrado);
  const QString motivo = QString::fromStdString(TextoMotivo(punto));
  QVERIFY(!motivo.isEmpty());
  QVERIFY(!d->LabSinEstacionario->isHidden());
  QVERIFY2(d->LabSinEstacionario->text().contains(motivo),
           qPrintable(d->LabSinEstacionario->text()));
  QCOMPARE(d->LabSinEstacionario->palette().color(QPalette::WindowText), QColor(Qt::darkRed));
  QCOMPARE(s.Barra->value(), TFDeslizadores::Posicion(1.0, 3.0));
  // Undone: the state found before, and no reason.
  Atajo(c.v, Qt::Key_Z);
  QCOMPARE(c.ruta().Cinetica[0].Vmd, 1.5);
  QVERIFY(c->Sesion().HayEstacionario());
  QVERIFY(d->LabSinEstacionario->isHidden());
  // Redone: the reason again.
  Atajo(c.v, Qt::Key_Y);
  QVERIFY(!d->LabSinEstacionario->isHidden());
  QVERIFY(d->LabSinEstacionario->text().contains(motivo));
  // Under the capacity again, from the state kept: found.
  Escribir(s.Valor, QStringLiteral("1"));
  QTest::keyClick(s.Valor, Qt::Key_Return);
  QVERIFY(c->Sesion().HayEstacionario());
  QVERIFY(std::fabs(c.ruta().Cinetica[1].ConcReact - 1.0) < 1e-9);
  QVERIFY(d->LabSinEstacionario->isHidden());
}

void DeslizadoresTest::entradaIncorrecta_data() {
  QTest::addColumn<QString>("texto");
  QTest::addColumn<QString>("motivo"); // part of the message after the field's name
  QTest::newRow("vacío") << "" << QString::fromUtf8("no es un número");
  QTest::newRow("dos comas") << "1,,5" << QString::fromUtf8("no es un número");
  QTest::newRow("por debajo de la décima parte") << "0,05" << QString::fromUtf8("entre 0,1 y 10");
  QTest::newRow("por encima de diez veces") << "10,5" << QString::fromUtf8("entre 0,1 y 10");
  QTest::newRow("cero") << "0" << QString::fromUtf8("entre 0,1 y 10");
}

// One message naming the field, the focus back in the box, and the model as it was.
void DeslizadoresTest::entradaIncorrecta() {
  QFETCH(QString, texto);
  QFETCH(QString, motivo);
  VentanaConModelo c(2, QStringLiteral("10"), Saturable);
  QVERIFY(c.lista);
  TFDeslizadores* d = Abrir(c.v);
  QVERIFY(d);
  QVERIFY(Anadir(*d, LeerParametroBarrido(c.ruta(), "1:Vmd")));
  const TFDeslizadores::Deslizador& s = d->Deslizadores().front();
  const auto ordenes = c->Sesion().Pila().count();
  const auto errores = c.v.dialogos->errores.size();
  Escribir(s.Valor, texto);
  QTest::keyClick(s.Valor, Qt::Key_Return);
  QCOMPARE(c.v.dialogos->errores.size(), errores + 1);
  const QString mensaje = c.v.dialogos->errores.last();
  QVERIFY2(mensaje.startsWith(QString::fromUtf8("«Vmd de la etapa A = B»: ")), qPrintable(mensaje));
  QVERIFY2(mensaje.contains(motivo), qPrintable(mensaje));
  QCOMPARE(QApplication::focusWidget(), s.Valor);
  QCOMPARE(c->Sesion().Pila().count(), ordenes);
  QCOMPARE(c.ruta().Cinetica[0].Vmd, 1.0);
  QCOMPARE(s.Barra->value(), TFDeslizadores::Posiciones / 2);
}

// The scan window open over the quantity a slider moves: its curve stays the model's and its
// marker moves to the new value and steady state; moving another quantity makes the curve stale.
void DeslizadoresTest::elBarridoSigue() {
  VentanaConModelo c(3, QStringLiteral("10"));
  QVERIFY(c.lista);
  const ParametroBarrido p = LeerParametroBarrido(c.ruta(), "1:enzima");
  const ParametroBarrido otro = LeerParametroBarrido(c.ruta(), "2:Vmd");
  c->HabilitarEnsenanza();
  c->Barrido1->trigger();
  TFBarrido* b = c->Barrido();
  QVERIFY(b && QTest::qWaitForWindowExposed(b));
  const auto& lista = b->Parametros();
  b->CmbParametro->setCurrentIndex(int(std::find(lista.begin(), lista.end(), p) - lista.begin()));
  QVERIFY(b->ButCalcularClick());
  QCOMPARE(b->MarcadorFlujo->count(), 1);
  QCOMPARE(b->MarcadorFlujo->at(0).x(), 1.0);

  TFDeslizadores* d = Abrir(c.v);
  QVERIFY(d);
  QVERIFY(Anadir(*d, p));
  QVERIFY(Anadir(*d, otro));
  QSlider* barra = d->Deslizadores().front().Barra;
  barra->setFocus();
  QTest::keyClick(barra, Qt::Key_PageDown);
  QTest::keyClick(barra, Qt::Key_PageDown);
  QVERIFY(!b->Caducado());
  const double f = std::pow(10.0, -0.2);
  QCOMPARE(b->MarcadorFlujo->count(), 1);
  QVERIFY(std::fabs(b->MarcadorFlujo->at(0).x() - f) <= 1e-12);
  QVERIFY(std::fabs(b->MarcadorFlujo->at(0).y() - c->Sesion().UltimoEstacionario().Flujo[0]) <=
          1e-9 * std::fabs(c->Sesion().UltimoEstacionario().Flujo[0]));
  QVERIFY(b->LabRespuesta->text().contains(QString::fromStdString(FormatoGeneral(f, 6))));
  // Undone, the marker goes back with the model.
  Atajo(c.v, Qt::Key_Z);
  QVERIFY(!b->Caducado());
  QVERIFY(std::fabs(b->MarcadorFlujo->at(0).x() - std::pow(10.0, -0.1)) <= 1e-12);
  // Another quantity: the curve is the old model's.
  QSlider* otra = d->Deslizadores()[1].Barra;
  otra->setFocus();
  QTest::keyClick(otra, Qt::Key_PageUp);
  QVERIFY(b->Caducado());
}

// A new model clears the sliders whose quantity it lacks; a law that no longer reads a parameter
// takes its slider; a run going disables the sliders.
void DeslizadoresTest::modeloNuevoYCorrida() {
  VentanaConModelo c(3, QStringLiteral("10"));
  QVERIFY(c.lista);
  TFDeslizadores* d = Abrir(c.v);
  QVERIFY(d);
  const std::vector<ParametroBarrido> lista = ParametrosDeRuta(c.ruta());
  // A parameter of step 3 only a Hill law reads, if the mixed pathway has one there.
  const ParametroBarrido enzima3 = LeerParametroBarrido(c.ruta(), "3:enzima");
  const ParametroBarrido kmd2 = LeerParametroBarrido(c.ruta(), "2:Kmd");
  QVERIFY(Anadir(*d, enzima3));
  QVERIFY(Anadir(*d, kmd2));
  // Step 2 becomes a constant flux, which reads no Km: its slider goes.
  Ruta editada = c.ruta();
  editada.Cinetica[1].Ecua = std::string(NombreLey(Ley::FluCte));
  editada.Cinetica[1].Reversible = EsReversible(editada.Cinetica[1].Ecua);
  c->Sesion().CambiarCinetica(editada);
  QCOMPARE(d->Deslizadores().size(), std::size_t{1});
  QVERIFY(d->Deslizadores().front().Parametro == enzima3);
  QCOMPARE(d->CmbParametro->count(), static_cast<int>(ParametrosDeRuta(c.ruta()).size()));

  // A run going: the sliders and the box disabled; at its end enabled again.
  Controles(c.v).ScrollBarVel->setValue(-200);
  c.Empezar();
  QVERIFY(c.EsperarIteracion(1));
  QVERIFY(!d->Deslizadores().front().Barra->isEnabled());
  QVERIFY(!d->Deslizadores().front().Valor->isEnabled());
  QVERIFY(!d->ButAnadir->isEnabled());
  // Nor does the document take such an edit from anyone while the worker computes.
  const auto ordenes = c->Sesion().Pila().count();
  QString error;
  QVERIFY(!c->Sesion().CambiarParametro(enzima3, 2.0, false, &error));
  QVERIFY(error.contains(QString::fromUtf8("simulación en marcha")));
  QCOMPARE(c->Sesion().Pila().count(), ordenes);
  c.DetenerOContinuar();
  QTRY_VERIFY(d->Deslizadores().front().Barra->isEnabled());

  // Terminar: no model, no sliders.
  c.v.dialogos->respuesta = true;
  c.v.dialogos->respuestaGuardar = Dialogos::Respuesta::NoGuardar;
  QTest::mouseClick(Controles(c.v).ButTerminar, Qt::LeftButton);
  QTRY_VERIFY(!c->Sesion().HayRuta());
  QVERIFY(d->Deslizadores().empty());
  QCOMPARE(d->CmbParametro->count(), 0);
  QVERIFY(!d->LabSinDeslizadores->isHidden());
}

// After a run, "Estacionario" applies the steady state and Ctrl+Z takes it back: the rate
// numbers over the arrows are the run's again, not the steady state's.
void DeslizadoresTest::deshacerEstacionarioDevuelveLasVelocidades() {
  VentanaConModelo c(3, QStringLiteral("10"));
  QVERIFY(c.lista);
  QVERIFY(CorridaAcabada(c));
  const Vista corrida = Leer(c.v);
  QCOMPARE(corrida, Esperada(c.v));
  QTest::mouseClick(Controles(c.v).ButEstacionario, Qt::LeftButton);
  QVERIFY(c->Sesion().HayEstacionario());
  QVERIFY(Leer(c.v).flujo != corrida.flujo);
  Atajo(c.v, Qt::Key_Z);
  QVERIFY(!c->Sesion().HayEstacionario());
  QCOMPARE(Leer(c.v), corrida);
  Atajo(c.v, Qt::Key_Y);
  QCOMPARE(Leer(c.v), Esperada(c.v));
  QVERIFY(Leer(c.v).flujo != corrida.flujo);
}

void DeslizadoresTest::capturas_data() {
  QTest::addColumn<int>("n");
  QTest::newRow("3") << 3;
  QTest::newRow("9") << 9;
}

// The window beside the main one on the screen, with a slider for every step's enzyme (at most
// nine), one moved: inside the screen and over none of the main window; saved as a picture of
// the whole screen when VELUNOR_CAPTURAS names a folder.
void DeslizadoresTest::capturas() {
  QFETCH(int, n);
  const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
  VentanaConModelo c(
      n, QStringLiteral("10"),
      [n](Ruta& r) {
        PrepararRutaMixta(r, n);
        if (n == 9)
          r.Cinetica[5].Vmd = 100.0; // step 6 drains F: a steady state
      },
      pantalla.size());
  QVERIFY(c.lista);
  TFDeslizadores* d = Abrir(c.v);
  QVERIFY(d);
  for (int i = 0; i < n && i < 3; ++i)
    QVERIFY(Anadir(*d, LeerParametroBarrido(c.ruta(), std::to_string(i + 1) + ":enzima")));
  if (n == 9)
    for (const ParametroBarrido& p : ParametrosDeRuta(c.ruta()))
      if (d->Deslizadores().size() < 9 && p.Tipo == TipoParametroBarrido::Etapa)
        d->Anadir(p);
  QSlider* barra = d->Deslizadores().front().Barra;
  barra->setFocus();
  QTest::keyClick(barra, Qt::Key_PageDown);
  QTest::keyClick(barra, Qt::Key_PageDown);
  QVERIFY(c->Sesion().HayEstacionario());
  QTest::qWait(50);
  const QRect marco = d->frameGeometry();
  QVERIFY2(pantalla.contains(marco), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                    .arg(marco.x())
                                                    .arg(marco.y())
                                                    .arg(marco.width())
                                                    .arg(marco.height())));
  // Beside the main window where there is room for it, as on these two screens.
  QVERIFY2(!marco.intersects(c->frameGeometry()),
           qPrintable(QStringLiteral("%1,%2 %3x%4 mín. %5")
                          .arg(marco.x())
                          .arg(marco.y())
                          .arg(marco.width())
                          .arg(marco.height())
                          .arg(d->minimumSizeHint().width()) +
                      QStringLiteral(" principal %1 %2")
                          .arg(c->frameGeometry().right())
                          .arg(c->frameGeometry().bottom())));
  // Nothing of the read-out cut: its text fits its label.
  QVERIFY(d->LabLectura->height() >= d->LabLectura->heightForWidth(d->LabLectura->width()));

  const QString carpeta = qEnvironmentVariable("VELUNOR_CAPTURAS");
  if (carpeta.isEmpty())
    return;
  QImage imagen(pantalla.size(), QImage::Format_RGB32);
  imagen.fill(QColor(0x40, 0x60, 0x80));
  QPainter pintor(&imagen);
  pintor.drawPixmap(c->geometry().topLeft(), c->grab());
  pintor.drawPixmap(d->geometry().topLeft(), d->grab());
  pintor.end();
  const QString tamano = QStringLiteral("%1x%2").arg(pantalla.width()).arg(pantalla.height());
  QVERIFY(imagen.save(carpeta + QStringLiteral("/deslizadores%1_%2.png").arg(n).arg(tamano)));
  // The window alone at the height its rows need, for the guide.
  d->resize(d->width(),
            d->height() - d->Desplazamiento->viewport()->height() + d->Filas->sizeHint().height());
  QTest::qWait(20);
  QVERIFY(d->grab().save(carpeta + QStringLiteral("/deslizadores%1.png").arg(n)));
}

int main(int argc, char** argv) {
  // One screen, 1280 x 1024 unless VELUNOR_PANTALLA says another ("1366x768"), described to the
  // offscreen platform.
  QByteArray tamano = qgetenv("VELUNOR_PANTALLA");
  if (tamano.isEmpty())
    tamano = "1280x1024";
  const QList<QByteArray> lados = tamano.split('x');
  const QByteArray ancho = lados.value(0, "1280"), alto = lados.value(1, "1024");
  const auto config = std::filesystem::temp_directory_path() /
                      ("velunor_deslizadores_" + std::to_string(::getpid()) + ".json");
  std::ofstream(config) << R"({"screens": [{"name": "P", "x": 0, "y": 0, "width": )"
                        << ancho.constData() << R"(, "height": )" << alto.constData()
                        << R"(, "logicalDpiX": 96, "logicalDpiY": 96}]})";
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.string().c_str());
  QApplication app(argc, argv);
  std::filesystem::remove(config);
  DeslizadoresTest prueba;
  return QTest::qExec(&prueba, argc, argv);
}

#include "DeslizadoresTest.moc"
