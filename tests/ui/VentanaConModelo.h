#pragma once
// A main window with a model ready to run: the step count entered, the concentrations dialog
// through, the mixed pathway of the benchmarks (or a test's own) in the session, and the time
// entry confirmed. The model is read only while no worker runs or it is held.

#include "Apoyo.h"

#include "apoyo/RutaMixta.h"
#include "ui/TFConcentraciones.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

#include <functional>

namespace velunor::prueba {

inline constexpr int EsperaCorrida = 60000; // generous: the thread sanitizer slows everything

struct VentanaConModelo {
  Ventana v;
  bool lista = false;

  // preparar: fills the session's pathway of n steps; by default the mixed pathway. pantalla:
  // the screen the window is told it has.
  VentanaConModelo(int n, const QString& tiempo,
                   const std::function<void(Ruta&)>& preparar = nullptr,
                   QSize pantalla = QSize(1024, 768))
      : v(QStringLiteral(VELUNOR_CARPETA_PROGRAMA), pantalla) {
    v.Entrada(n);
    // The dialog's first opening starts every concentration at 1; the model is set after it.
    v.dialogos->alMostrar = [](QDialog& d) {
      d.show();
      d.activateWindow();
      if (QTest::qWaitFor([&d] { return QApplication::activeWindow() == &d; })) {
        static_cast<TFConcentraciones&>(d).ButConcSalirClick();
      }
    };
    Controles(v).TButConcentraciones->setEnabled(true);
    QTest::mouseClick(Controles(v).TButConcentraciones, Qt::LeftButton);
    v.dialogos->alMostrar = nullptr;
    v->activateWindow();
    // Offscreen, no window manager hands the activation back after a dialog.
    static_cast<void>(QTest::qWaitForWindowActive(v.form.get()));
    Ruta& ruta = v->Sesion().ruta;
    if (preparar) {
      preparar(ruta);
    } else {
      PrepararRutaMixta(ruta, n);
    }
    v->Sesion().estado.CineticaCambiada = true;
    v->BarrasConc();
    // The prepared model counts as saved: the program's own questions, not the save question.
    v->Sesion().Pila().setClean();
    lista = v.lista && Tiempo(tiempo);
  }
  TForm1* operator->() const { return v.form.get(); }
  Ruta& ruta() { return v->Sesion().ruta; }

  bool Tiempo(const QString& texto) {
    QLineEdit* ed = Controles(v).EdTiempo;
    ed->setFocus();
    if (!QTest::qWaitFor([&] { return ed->hasFocus(); })) {
      return false;
    }
    ed->selectAll();
    QTest::keyClick(ed, Qt::Key_Backspace);
    QTest::keyClicks(ed, texto);
    QTest::keyClick(ed, Qt::Key_Return);
    return true;
  }
  void Empezar() { QTest::mouseClick(Controles(v).ButEmpezar, Qt::LeftButton); }
  void DetenerOContinuar() { QTest::mouseClick(Controles(v).BtDetener, Qt::LeftButton); }
  bool EsperarFin() {
    return QTest::qWaitFor(
        [&] {
          // In the interface's language: the guide's pictures are taken in English as well.
          return v.dialogos->informes.contains(
              QCoreApplication::translate("velunor::ControlCorrida", "Fin de la simulación"));
        },
        EsperaCorrida);
  }
  int Iteracion() const { return Controles(v).Label2->text().toInt(); }
  bool EsperarIteracion(int k) {
    return QTest::qWaitFor([&] { return Iteracion() >= k; }, EsperaCorrida);
  }
  // Alt + key as the user types it, to whatever holds the focus.
  void Alt(Qt::Key tecla) {
    // Mnemonics reach only the active window.
    v->activateWindow();
    static_cast<void>(QTest::qWaitForWindowActive(v.form.get()));
    QWidget* destino = QApplication::focusWidget() ? QApplication::focusWidget() : v.form.get();
    QTest::keySequence(destino, QKeySequence(Qt::ALT | tecla));
    // A mnemonic presses its button as an animated click, which ends a moment later.
    QTest::qWait(250);
  }
};

} // namespace velunor::prueba
