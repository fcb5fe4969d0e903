#pragma once
// Every question, message and modal dialog of the program goes through here, so tests can
// answer them without a blocking message box.

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

namespace velunor {

class Dialogos {
public:
  virtual ~Dialogos() = default;
  // A yes/no question with the caption "Velunor"; true only for Yes.
  virtual bool Preguntar(QWidget* padre, const QString& texto);
  // Information with one button.
  virtual void Informar(QWidget* padre, const QString& texto);
  // An error that ended a command: its message with one button.
  virtual void MostrarError(QWidget* padre, const QString& texto);
  // Shows a dialog modally and returns its result.
  virtual int MostrarModal(QDialog& dialogo);

  // Unsaved changes before they would be lost: "&Guardar", "&No guardar" or "Cancelar".
  enum class Respuesta { Guardar, NoGuardar, Cancelar };
  virtual Respuesta PreguntarGuardar(QWidget* padre, const QString& texto);
  // A question with buttons of its own, the last one the cancel (Escape); the index of the one
  // pressed.
  virtual int Elegir(QWidget* padre, const QString& texto, const QStringList& botones);
};

// Caption "Velunor" and the buttons' Spanish captions: every message box of the program gets them
// here, so a picture of one (in the screenshot tools) is what the user sees.
void PrepararCaja(QMessageBox& caja);

} // namespace velunor
