/*
 * Builds a window that opens at 480 by 200 around one centred label; the label and the layout
 * belong to the window, so Qt deletes them with it.
 */
#include "ui/VentanaProvisional.h"

#include <QLabel>
#include <QVBoxLayout>

namespace velunor {

VentanaProvisional::VentanaProvisional(QWidget* parent) : QWidget(parent) {
  setObjectName("VentanaProvisional");
  setWindowTitle(QStringLiteral("Velunor"));
  auto* texto = new QLabel(QStringLiteral("Velunor: modelización de rutas lineales.\n"
                                          "El programa está en construcción."),
                           this);
  texto->setAlignment(Qt::AlignCenter);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(texto);
  resize(480, 200);
}

} // namespace velunor
