/*
 * Builds a fixed-size modal-style box entirely in its constructor: labels placed at absolute
 * coordinates, then one button that closes it. It keeps no state and reads nothing back, so the
 * caller only has to show it.
 */
#include "ui/TFAcercaDe.h"

#include "common/Version.h"

#include "ui/comun/Estilo.h"

#include <QLabel>
#include <QPushButton>

namespace velunor {

TFAcercaDe::TFAcercaDe(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("FAcercaDe"));
  // The one version of the program, set in the build (the package carries the same).
  setWindowTitle(QStringLiteral("Velunor %1").arg(QLatin1String(VersionPrograma)));
  // No layout manages the children, so resizing would not move them; a longer translated text has
  // to fit this width.
  setFixedSize(482, 315);
  // The button sets no font of its own and inherits this one.
  setFont(FuentePixeles(FuenteVentana, 11));

  const QFont rotulo = FuentePixeles(FuenteVentana, 13, true);
  const QFont rojo = FuentePixeles(FuenteVentana, 19);
  const QFont pie = FuentePixeles(FuenteVentana, 16, true);
  const QFont nota = FuentePixeles(FuenteVentana, 13);

  // Captions start 4 pixels below their values (22 against 18, 92 against 88) because their font
  // is smaller, which keeps each pair roughly level.
  CrearEtiqueta(this, QStringLiteral("LabAutor"), tr("Autor:"), 24, 22, rotulo);
  CrearEtiqueta(this, QStringLiteral("LabNombreAutor"), tr("Equipo Velunor"), 112, 18, rojo,
                colores::Rojo);
  CrearEtiqueta(this, QStringLiteral("LabSubtitulo"),
                tr("Simulador docente de rutas metabólicas lineales"), 24, 48, rojo, colores::Rojo);
  CrearEtiqueta(this, QStringLiteral("LabContacto"), tr("Contacto:"), 24, 92, rotulo);
  CrearEtiqueta(this, QStringLiteral("LabDireccion"), tr("repositorio del proyecto Velunor"), 112,
                88, rojo, colores::Rojo);
  CrearEtiqueta(this, QStringLiteral("LabDepartamento"),
                tr("Enseñanza de la bioquímica y del metabolismo"), 24, 172, pie, colores::Verde);
  CrearEtiqueta(this, QStringLiteral("LabInstitucion"), tr("Equipo Velunor"), 24, 196, pie,
                colores::Verde);
  CrearEtiqueta(this, QStringLiteral("LabAnno"), QStringLiteral("2026"), 24, 220, pie,
                colores::Verde);

  auto* aceptar = new QPushButton(tr("&Aceptar"), this);
  aceptar->setObjectName(QStringLiteral("ButAceptar"));
  // Centred by hand: 203 pixels remain on the left and 482 - 203 - 75 = 204 on the right, so a new
  // dialog width needs a new x.
  aceptar->setGeometry(203, 270, 75, 25);
  // Enter presses this button.
  aceptar->setDefault(true);
  connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace velunor
