#pragma once
// The concentrations dialog: every metabolite's initial concentration, whether it is held fixed
// and, while a run is paused, its current concentration. It edits its own copy of the model; the
// values go into that copy when the dialog closes, whichever way it is closed, and the caller
// applies them.

#include "model/Modelo.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velunor {

class Dialogos;

class TFConcentraciones : public QDialog {
  Q_OBJECT
public:
  static constexpr int Ancho = 518;
  static constexpr int ArribaActivacion = 150;
  static constexpr int MaxCaracteres = 9; // typed into an initial or current box

  // What the dialog needs to know of the session.
  struct Contexto {
    bool pausa = false;         // a run is held: only the current concentrations are typed
    bool conValores = false;    // the boxes start from the model (else every value is 1)
    bool modeloCargado = false; // the model came from a file: its initial values stay
  };

  TFConcentraciones(Ruta modelo, Contexto contexto, Dialogos& mensajes, QWidget* padre = nullptr);
  // The model with every value written back so far.
  const Ruta& Modelo() const { return ruta_; }
  ~TFConcentraciones() override;

  static int AltoPara(int n) { return 35 * n + 120; }

  // ---- Handlers ------------------------------------------------------------------------------
  void FormActivate();
  // The write-back. Throws the conversion error of the first box that is not a number; the
  // rows before it are already written.
  void FormClose();
  void ButConcSalirClick();
  void ButIniActClick();
  void ButActIniClick();
  void FormKeyPress(QLineEdit* caja, QChar& Key);

  // ---- Controls ------------------------------------------------------------------------------
  QPushButton* ButConcSalir = nullptr;
  QPushButton* ButIniAct = nullptr;
  QPushButton* ButActIni = nullptr;
  // The rows, index i for metabolite i; built at the first activation.
  std::vector<QLineEdit*> Nombre, Inicial, Actual;
  std::vector<QCheckBox*> Fija;

  void done(int resultado) override;

protected:
  bool event(QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

private:
  void CrearFijos();
  void CrearFilas();
  void MostrarRegistros();
  bool EnPausa() const;
  // The first number box that takes input in a row after `fila`; null past the last row.
  QLineEdit* CajaDesde(std::size_t fila) const;
  // Enter in a number box: the next box of the same row, or of the next rows; check boxes on the
  // way are skipped, and after the last box the focus goes to the accept button.
  void SiguienteCaja(QLineEdit* caja);

  Ruta ruta_;
  Contexto contexto_;
  Dialogos& mensajes_;
  bool filasHechas_ = false;
};

} // namespace velunor
