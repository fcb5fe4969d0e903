#pragma once
// What the window tests share: scripted answers to the program's questions, a storage stand-in
// that counts the window's calls, and a main window shown and brought to its start state.

#include "apoyo/AccesoVentana.h"
#include "ui/GanchosAlmacen.h"
#include "ui/TForm1.h"
#include "ui/comun/Dialogos.h"
#include "ui/comun/Estilo.h"

#include <QDialog>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

namespace velunor::prueba {

struct DialogosDePrueba : Dialogos {
  QStringList preguntas, informes, errores, modales;
  bool respuesta = false;
  std::function<void(QDialog&)> alMostrar;

  bool Preguntar(QWidget*, const QString& texto) override {
    preguntas << texto;
    return respuesta;
  }
  void Informar(QWidget*, const QString& texto) override { informes << texto; }
  void MostrarError(QWidget*, const QString& texto) override { errores << texto; }
  // The question about unsaved changes, and its scripted answer.
  QStringList preguntasGuardar;
  Respuesta respuestaGuardar = Respuesta::NoGuardar;
  Respuesta PreguntarGuardar(QWidget*, const QString& texto) override {
    preguntasGuardar << texto;
    return respuestaGuardar;
  }
  // Questions with buttons of their own: the texts asked, and the index answered.
  QStringList elecciones;
  int eleccion = 0;
  int Elegir(QWidget*, const QString& texto, const QStringList&) override {
    elecciones << texto;
    return eleccion;
  }
  int MostrarModal(QDialog& dialogo) override {
    modales << dialogo.windowTitle();
    if (alMostrar) {
      alMostrar(dialogo);
    }
    return dialogo.result();
  }
};

struct AlmacenDePrueba : GanchosAlmacen {
  int abrir = 0, cerrar = 0, preparar = 0;
  void AbrirTablaDeTrabajo() override { ++abrir; }
  void CerrarTablaDeTrabajo() override { ++cerrar; }
  void PrepararTablaDeTrabajo() override { ++preparar; }
};

struct Ventana {
  std::shared_ptr<DialogosDePrueba> dialogos = std::make_shared<DialogosDePrueba>();
  std::shared_ptr<AlmacenDePrueba> almacen = std::make_shared<AlmacenDePrueba>();
  std::unique_ptr<TForm1> form;
  bool lista = false; // shown, active, start state set up

  explicit Ventana(QString carpeta = QStringLiteral(VELUNOR_CARPETA_PROGRAMA),
                   QSize pantalla = QSize(1024, 768)) {
    SustituirFuentes();
    OpcionesVentana opciones;
    opciones.CarpetaPrograma = std::move(carpeta);
    opciones.dialogos = dialogos;
    opciones.almacen = almacen;
    opciones.TamanoPantalla = [pantalla] { return pantalla; };
    form = std::make_unique<TForm1>(opciones);
    form->show();
    lista = QTest::qWaitFor([this] { return form->Activada(); }) &&
            QTest::qWaitForWindowActive(form.get());
  }

  TForm1* operator->() const { return form.get(); }

  // The step-count entry as a double-click on the box leaves it.
  void Entrada(int n) {
    Controles(form).EdEtapas->setText(QString::number(n));
    QTest::mouseDClick(Controles(form).EdEtapas, Qt::LeftButton);
  }
};

} // namespace velunor::prueba
