/*
 * Puts a window's table on the clipboard, with one copying function shared by the Ctrl+C shortcut
 * and the button.
 */
#include "ui/comun/Copiar.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace velunor {

void CopiarAlPortapapeles(const std::string& texto) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(texto));
}

QPushButton* PrepararCopia(QWidget* ventana, QWidget* padre, std::function<std::string()> tabla) {
  // tabla runs at each copy, not here, so whatever it refers to has to live as long as ventana.
  auto copiar = [tabla = std::move(tabla)] { CopiarAlPortapapeles(tabla()); };
  auto* atajo = new QShortcut(QKeySequence::Copy, ventana);
  QObject::connect(atajo, &QShortcut::activated, ventana, copiar);
  auto* boton = new QPushButton(QCoreApplication::translate("Copiar", "C&opiar"), padre);
  boton->setObjectName(QStringLiteral("ButCopiar"));
  // Otherwise, in a dialog, Enter could press this button.
  boton->setAutoDefault(false);
  boton->setToolTip(QCoreApplication::translate(
      "Copiar", "Copia la tabla (Ctrl+C), separada por tabuladores, para "
                "pegarla en una hoja de cálculo"));
  QObject::connect(boton, &QPushButton::clicked, ventana, copiar);
  return boton;
}

} // namespace velunor
