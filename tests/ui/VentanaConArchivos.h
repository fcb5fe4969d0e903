#pragma once
// A main window over the real working table of a data folder of the test's own, with the file
// dialogs answered by name.

#include "Apoyo.h"

#include "ui/AlmacenTablaModelos.h"
#include "ui/DialogosArchivo.h"
#include "ui/TFConcentraciones.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace velunor::prueba {

// The file dialogs answered with the names a test sets; every call is recorded.
struct ArchivosDePrueba : DialogosArchivo {
  QString guardarComo, abrir, exportar, importar; // empty: cancelled
  QStringList nombresGuardar;                     // the file name each save dialog started with
  QStringList propuestosSbml;                     // the name each SBML export dialog started with
  int aperturas = 0, importaciones = 0;
  QString NombreGuardar(QWidget*, const QString& nombre) override {
    nombresGuardar << nombre;
    return guardarComo;
  }
  QString NombreAbrir(QWidget*) override {
    ++aperturas;
    return abrir;
  }
  QString NombreExportarSbml(QWidget*, const QString& nombre) override {
    propuestosSbml << nombre;
    return exportar;
  }
  QString NombreImportarSbml(QWidget*) override {
    ++importaciones;
    return importar;
  }
};

// Messages recorded with whether the window had its start state set up when each came.
struct DialogosConMomento : DialogosDePrueba {
  TForm1* form = nullptr;
  std::vector<bool> activadaAlError;
  void MostrarError(QWidget* padre, const QString& texto) override {
    activadaAlError.push_back(form != nullptr && form->Activada());
    DialogosDePrueba::MostrarError(padre, texto);
  }
};

// A main window over the real working table of the data folder XDG_DATA_HOME names.
struct VentanaConArchivos {
  std::shared_ptr<DialogosConMomento> dialogos = std::make_shared<DialogosConMomento>();
  std::shared_ptr<ArchivosDePrueba> archivos = std::make_shared<ArchivosDePrueba>();
  std::unique_ptr<TForm1> form;
  bool lista = false;

  // dialogosReales: the real QFileDialogs instead of named answers; alEmpezar: a model file
  // given as on the command line.
  explicit VentanaConArchivos(bool dialogosReales = false, const QString& alEmpezar = {}) {
    SustituirFuentes();
    OpcionesVentana opciones;
    opciones.CarpetaPrograma = QStringLiteral(VELUNOR_CARPETA_PROGRAMA);
    opciones.dialogos = dialogos;
    opciones.almacen = std::make_shared<AlmacenTablaModelos>();
    if (!dialogosReales) {
      opciones.archivos = archivos;
    }
    opciones.TamanoPantalla = [] { return QSize(1024, 768); };
    form = std::make_unique<TForm1>(opciones);
    dialogos->form = form.get();
    if (!alEmpezar.isEmpty()) {
      form->AbrirAlEmpezar(alEmpezar);
    }
    form->show();
    lista = QTest::qWaitFor([this] { return form->Activada(); }) &&
            QTest::qWaitForWindowActive(form.get());
  }
  QAction* Accion(const char* nombre) const {
    return form->findChild<QAction*>(QString::fromLatin1(nombre));
  }
  TForm1* operator->() const { return form.get(); }
  TipoCine& r(int i) { return form->Sesion().ruta.Cinetica.at(static_cast<std::size_t>(i)); }

  void Entrada(int n) {
    Controles(form).EdEtapas->setText(QString::number(n));
    QTest::mouseDClick(Controles(form).EdEtapas, Qt::LeftButton);
  }
  // Laws given as the kinetics dialog gives them, one edit of the document (the drawing follows);
  // the kinetics command then offers the concentrations.
  void Leyes(const std::vector<std::function<void(TipoCine&)>>& pasos) {
    Ruta editada = form->Sesion().ruta;
    for (std::size_t i = 0; i < pasos.size(); ++i) {
      TipoCine& c = editada.Cinetica.at(i);
      c.Etapa = EtiquetaEtapa(static_cast<int>(i));
      pasos[i](c);
    }
    form->Sesion().CambiarCinetica(editada);
    Controles(form).TButConcentraciones->setEnabled(true);
  }
  // The concentrations dialog: initial concentrations typed, fixed boxes ticked, "&Aceptar".
  void Concentraciones(const QStringList& iniciales, const std::vector<bool>& fijas) {
    dialogos->alMostrar = [&](QDialog& d) {
      auto& c = static_cast<TFConcentraciones&>(d);
      c.show();
      c.activateWindow();
      QVERIFY(QTest::qWaitFor([&c] { return QApplication::activeWindow() == &c; }));
      for (qsizetype i = 0; i < iniciales.size(); ++i) {
        QLineEdit* caja = c.Inicial.at(static_cast<std::size_t>(i));
        caja->selectAll();
        QTest::keyClicks(caja, iniciales[i]);
        c.Fija.at(static_cast<std::size_t>(i))->setChecked(fijas.at(static_cast<std::size_t>(i)));
      }
      QTest::mouseClick(c.ButConcSalir, Qt::LeftButton);
    };
    QTest::mouseClick(Controles(form).TButConcentraciones, Qt::LeftButton);
    dialogos->alMostrar = nullptr;
    // Offscreen, no window manager hands the activation back to the window, and its
    // shortcuts need it.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
  }
  // The keyboard shortcut, sent where the focus is, as a user presses it.
  void Atajo(Qt::Key tecla) {
    QWidget* destino = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
    QTest::keySequence(destino, QKeySequence(Qt::CTRL | tecla));
  }
};

// A 3-step model: reversible Michaelis-Menten, competitive inhibition of B=C by D, irreversible
// Michaelis-Menten; A fixed at 5; the other concentrations 1, 0,5 and 2,5.
inline void ModeloDeTres(VentanaConArchivos& v) {
  v.Entrada(3);
  v.Leyes({[](TipoCine& c) {
             c.Ecua = "Michaelis-Menten (Reversible)";
             c.Vmd = 10;
             c.Kmd = 2;
             c.Vmi = 4;
             c.Kmi = 3;
             c.Keq = 5;
           },
           [](TipoCine& c) {
             c.Ecua = "Inhibición comp. (Reversible)";
             c.Vmd = 6;
             c.Kmd = 1.5;
             c.Vmi = 2;
             c.Kmi = 2.5;
             c.Keq = 3;
             c.Ki = 0.75;
             c.Ria = "D";
             c.RiaIndex = 3;
           },
           [](TipoCine& c) {
             c.Ecua = "Michaelis-Menten (Irreversible)";
             c.Vmd = 8;
             c.Kmd = 1;
           }});
  v.Concentraciones(
      {QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("0,5"), QStringLiteral("2,5")},
      {true, false, false, false});
}

} // namespace velunor::prueba
