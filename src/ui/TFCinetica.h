#pragma once
// The kinetics dialog: every step of the pathway gets its rate law, the law's parameters and,
// for the laws that have one, its effector. It walks the user through the steps: pick a step,
// pick its law, fill in the law's group of fields; leaving the group stores it and moves the
// selection to the next step. It edits a copy of the model: the caller takes what was stored
// from Modelo() and applies it, whether or not "&Aceptar" closed the dialog.

#include "model/Modelo.h"

#include <QDialog>

#include <array>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace velunor {

class Dialogos;

class TFCinetica : public QDialog {
  Q_OBJECT
public:
  // The least size: the dialog grows beyond it where the lists and groups need the room to show
  // every step and every law name whole.
  static constexpr int Ancho = 612;
  static constexpr int Alto = 302;
  static constexpr int ArribaActivacion = 150;

  // With `aceptarDisponible` "&Aceptar" is offered as soon as the dialog is active; otherwise
  // once the last step is reached. Errors are shown through `mensajes`.
  TFCinetica(Ruta modelo, bool aceptarDisponible, Dialogos& mensajes, QWidget* padre = nullptr);
  ~TFCinetica() override;

  // The model as edited: every group stored so far, however the dialog was closed.
  const Ruta& Modelo() const { return ruta_; }
  // Whether "&Aceptar" closed the dialog.
  bool Aceptado() const { return aceptado_; }

  // ---- Handlers ------------------------------------------------------------------------------
  // They throw what ends a command (a field that is not a number, a division by zero); the
  // events that run them show the message through `mensajes`.
  void FormShow();
  void FormActivate();
  void ListBox1Enter();
  void ListBox1Click();
  void ListBox2Click();
  // GroupBoxMMRExit and its eleven twins: stores the group of `ley` for the selected step, and
  // shows the next step when the selection moves on to it.
  void GrupoExit(Ley ley);
  void EdFocoExit();
  void EdINCRKeqExit();
  void UltimaKeyPress(QChar& Key);
  void FormKeyPress(QChar& Key);
  void EnterKeyPress(QChar& Key);
  void ButCinSalirClick();

  // Desactiva, then CinMMR and its twins.
  void Desactiva();
  void MostrarLey(Ley ley);

  // ---- Controls ------------------------------------------------------------------------------
  QListWidget* ListBox1 = nullptr;
  QListWidget* ListBox2 = nullptr;
  QPushButton* Button2 = nullptr;
  // Holds every control; on a screen smaller than the dialog it scrolls, following the focus.
  QScrollArea* Desplazamiento = nullptr;
  // GroupBoxMMR ... GroupBoxIAR, indexed by law.
  std::array<QGroupBox*, NumLeyes> Grupos{};

  QGroupBox* Grupo(Ley ley) const { return Grupos[static_cast<std::size_t>(ley)]; }
  QLineEdit* Campo(const char* nombre) const;
  // The group's effector list, or null for the laws without one.
  QComboBox* Efector(Ley ley) const;

protected:
  bool event(QEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void CrearControles();
  void CrearGrupos();
  // Places and sizes from the font: every step of the longest pathway and every law in view.
  void Distribuir();
  void FijarOrdenTabulacion();
  void Conectar();
  // Runs a handler as one command: what it throws is shown, and ends it. False after an error.
  template <class F> bool Comando(F&& f);
  // Moving on from a group's last field (Enter in EdKeq selects step 0 at the last step).
  void MoverSiguiente(bool intro);
  // Stores the group of `ley` for the selected step; true when the selection moved on to the
  // next step, which is not shown yet.
  bool GuardarGrupo(Ley ley);
  // Step k's law selected in the law list and its group shown with k's values. No focus moves:
  // it also runs while the focus is leaving a group for another control.
  void MostrarEtapa(int k);
  // The group holding the focus: stored, and left behind. True when the selection moved on to
  // the next step, which is not shown yet.
  bool GuardarGrupoConFoco();
  // The focus has left the group it held: store the group, and show the step it moves on to.
  void SalirDelGrupo();
  int GrupoDe(const QObject* control) const;
  bool DentroDeGrupo(const QWidget* w, int grupo) const;
  void SeleccionarSinClic(QListWidget* lista, int fila);
  TipoCine& Registro(int k);

  Ruta ruta_;
  const bool aceptarDisponible_;
  Dialogos& mensajes_;
  bool aceptado_ = false;
  // A field Kmi is derived from (Vmax ->, Vmax <-, Km ->, Keq) was edited since the group shown
  // was filled: only then is Kmi derived again.
  bool fuentesKmiEditadas_ = false;
  bool mostrado_ = false;
  bool barridoHecho_ = false;
  bool barriendo_ = false;
  bool cerrando_ = false;
  int grupoConFoco_ = -1;
  bool botonConFoco_ = false;           // Button2 has had a FocusIn and no FocusOut since
  QListWidget* listaPulsada_ = nullptr; // a list under a mouse press: its click follows
};

} // namespace velunor
