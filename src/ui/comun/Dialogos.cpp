/*
 * Builds and runs the program's message boxes and turns the button pressed into a bool, an index
 * or a Respuesta. Preguntar, Informar and MostrarError share Caja, while Elegir and
 * PreguntarGuardar build their own boxes because their buttons differ. PrepararCaja gives each of
 * these boxes its caption before it runs, and exec() holds the caller until the box closes.
 */
#include "ui/comun/Dialogos.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace velunor {
namespace {

QString Titulo() {
  return QStringLiteral("Velunor");
}

} // namespace

// button() gives null for a standard button the box lacks, so only those already added are
// renamed; call this after adding them.
void PrepararCaja(QMessageBox& caja) {
  caja.setWindowTitle(Titulo());
  if (auto* si = caja.button(QMessageBox::Yes)) {
    si->setText(QCoreApplication::translate("Dialogos", "&Sí"));
  }
  if (auto* no = caja.button(QMessageBox::No)) {
    no->setText(QCoreApplication::translate("Dialogos", "&No"));
  }
  if (auto* aceptar = caja.button(QMessageBox::Ok)) {
    aceptar->setText(QCoreApplication::translate("Dialogos", "Aceptar"));
  }
}

namespace {

int Caja(QWidget* padre, QMessageBox::Icon icono, const QString& texto,
         QMessageBox::StandardButtons botones) {
  // What it means for the user first; the technical cause, after the first line break, below it
  // and smaller.
  const qsizetype salto = texto.indexOf(QLatin1Char('\n'));
  // With "A\nB\nC" salto is 1: A becomes the main text and "B\nC" the informative text. Without a
  // line break salto is -1 and the whole text is the main one.
  QMessageBox caja(icono, QString(), salto < 0 ? texto : texto.left(salto), botones, padre);
  if (salto >= 0) {
    caja.setInformativeText(texto.mid(salto + 1));
    // Qt creates this label inside setInformativeText, so the search has to come after it; if no
    // label has that name, the text just keeps its normal size.
    if (auto* detalle = caja.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
      QFont fuente = detalle->font();
      // pixelSize() is -1 for a font set in points, which is then scaled in points. In pixels the
      // division drops the fraction, so 12 gives 10, and the result never goes below 9.
      if (fuente.pixelSize() > 0) {
        fuente.setPixelSize(std::max(9, fuente.pixelSize() * 85 / 100));
      } else {
        fuente.setPointSizeF(fuente.pointSizeF() * 0.85);
      }
      detalle->setFont(fuente);
    }
  }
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

int Dialogos::Elegir(QWidget* padre, const QString& texto, const QStringList& botones) {
  QMessageBox caja(QMessageBox::Question, QString(), texto, QMessageBox::NoButton, padre);
  PrepararCaja(caja);
  // Kept in the order of botones, because the box may lay the buttons out in the platform's own
  // order.
  std::vector<QPushButton*> pulsables;
  for (qsizetype i = 0; i < botones.size(); ++i) {
    const bool ultimo = i + 1 == botones.size();
    pulsables.push_back(
        caja.addButton(botones[i], ultimo ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
  }
  if (!pulsables.empty()) {
    caja.setDefaultButton(pulsables.front());
    caja.setEscapeButton(pulsables.back());
  }
  caja.exec();
  const auto elegido = std::find(pulsables.begin(), pulsables.end(), caja.clickedButton());
  // A clicked button that is not in the list counts as the last one: with three buttons the result
  // is 2. An empty botones gives -1.
  return elegido == pulsables.end() ? static_cast<int>(botones.size()) - 1
                                    : static_cast<int>(elegido - pulsables.begin());
}

Dialogos::Respuesta Dialogos::PreguntarGuardar(QWidget* padre, const QString& texto) {
  QMessageBox caja(QMessageBox::Warning, QString(), texto,
                   QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, padre);
  PrepararCaja(caja);
  // PrepararCaja renames none of these three buttons, so their captions are set here. The
  // constructor has just added them, so button() finds each one.
  caja.button(QMessageBox::Save)->setText(QCoreApplication::translate("Dialogos", "&Guardar"));
  caja.button(QMessageBox::Discard)
      ->setText(QCoreApplication::translate("Dialogos", "&No guardar"));
  caja.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("Dialogos", "Cancelar"));
  caja.setDefaultButton(QMessageBox::Save);
  caja.setEscapeButton(QMessageBox::Cancel);
  // Escape and closing the box press Cancel, and any result other than Save or Discard also ends
  // as Cancelar, so changes are dropped only when asked for.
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
