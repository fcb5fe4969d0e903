#include "ui/comun/Dialogos.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>

namespace velunor {
namespace {

const QString Titulo = QStringLiteral("Velunor");

} // namespace

void PrepararCaja(QMessageBox& caja) {
  caja.setWindowTitle(Titulo);
  if (auto* si = caja.button(QMessageBox::Yes)) {
    si->setText(QString::fromUtf8("&Sí"));
  }
  if (auto* no = caja.button(QMessageBox::No)) {
    no->setText(QStringLiteral("&No"));
  }
  if (auto* aceptar = caja.button(QMessageBox::Ok)) {
    aceptar->setText(QStringLiteral("Aceptar"));
  }
}

namespace {

int Caja(QWidget* padre, QMessageBox::Icon icono, const QString& texto,
         QMessageBox::StandardButtons botones) {
  QMessageBox caja(icono, QString(), texto, botones, padre);
  PrepararCaja(caja);
  return caja.exec();
}

} // namespace

bool Dialogos::Preguntar(QWidget* padre, const QString& texto) {
  return Caja(padre, QMessageBox::Question, texto, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

void Dialogos::Informar(QWidget* padre, const QString& texto) {
  Caja(padre, QMessageBox::Information, texto, QMessageBox::Ok);
}

void Dialogos::MostrarError(QWidget* padre, const QString& texto) {
  Caja(padre, QMessageBox::Critical, texto, QMessageBox::Ok);
}

int Dialogos::MostrarModal(QDialog& dialogo) {
  return dialogo.exec();
}

Dialogos::Respuesta Dialogos::PreguntarGuardar(QWidget* padre, const QString& texto) {
  QMessageBox caja(QMessageBox::Warning, QString(), texto,
                   QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, padre);
  PrepararCaja(caja);
  caja.button(QMessageBox::Save)->setText(QCoreApplication::translate("Dialogos", "&Guardar"));
  caja.button(QMessageBox::Discard)
      ->setText(QCoreApplication::translate("Dialogos", "&No guardar"));
  caja.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("Dialogos", "Cancelar"));
  caja.setDefaultButton(QMessageBox::Save);
  caja.setEscapeButton(QMessageBox::Cancel);
  switch (caja.exec()) {
  case QMessageBox::Save:
    return Respuesta::Guardar;
  case QMessageBox::Discard:
    return Respuesta::NoGuardar;
  default:
    return Respuesta::Cancelar;
  }
}

} // namespace velunor
