#pragma once
// A main window over the real working table of a data folder of the test's own, with the file
// dialogs answered by name.

#include "Apoyo.h"

#include "ui/AlmacenTablaModelos.h"
#include "ui/DialogosArchivo.h"
#include "ui/TFConcentraciones.h"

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
  QString guardarComo, abrir; // empty: cancelled
  QStringList nombresGuardar; // the file name each save dialog started with
  int aperturas = 0;
  QString NombreGuardar(QWidget*, const QString& nombre) override {
    nombresGuardar << nombre;
    return guardarComo;
  }
  QString NombreAbrir(QWidget*) override {
    ++aperturas;
    return abrir;
  }
  QString importar; // the SBML document "Importar SBML…" is answered with
  QString NombreImportarSbml(QWidget*) override { return importar; }
};

// A main window over the real working table of the data folder XDG_DATA_HOME names.
struct VentanaConArchivos {
  std::shared_ptr<DialogosDePrueba> dialogos = std::make_shared<DialogosDePrueba>();
  std::shared_ptr<ArchivosDePrueba> archivos = std::make_shared<ArchivosDePrueba>();
  std::unique_ptr<TForm1> form;
  bool lista = false;

  // dialogosReales: the real QFileDialogs instead of named answers.
  explicit VentanaConArchivos(bool dialogosReales = false) {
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
    form->show();
    lista = QTest::qWaitFor([this] { return form->Activada(); }) &&
            QTest::qWaitForWindowActive(form.get());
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

} // namespace velunor::prueba
