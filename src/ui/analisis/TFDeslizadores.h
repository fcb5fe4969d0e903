#pragma once
// The window "Deslizadores": a slider per chosen quantity of the model (a step's kinetic
// parameter, its enzyme, a fixed metabolite's concentration; up to nine), each on a logarithmic
// scale from a tenth to ten times its value when it was added, with the value in a box beside it.
// Moving a slider or typing a value changes the model through the document (SesionModelo::
// CambiarParametro): the value is set, the steady state solved from the last one and applied,
// and every open window follows the document; one drag is one command of the history. The window
// itself follows the document too: an undo puts the sliders back, and a compact read-out under
// them gives the flux and the flux control coefficients of the steady state shown. Without a
// steady state at a value, the reason shows in red under the sliders. Non-modal.
#include "analysis/Barrido.h"
#include "ui/comun/Sesion.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSlider;

namespace velunor {

class Dialogos;

class TFDeslizadores : public QDialog {
  Q_OBJECT

public:
  static constexpr int MaxDeslizadores = 9;
  // Positions of a slider: two decades, 200 a decade (an arrow key moves the value by about
  // 1,2 %, PageUp and PageDown by a tenth of a decade, ×1,26).
  static constexpr int Posiciones = 400;
  static constexpr int PasoPagina = 20;

  // Whether the model can be moved now (a pathway with every law defined, no run going).
  using Disponible = std::function<bool()>;

  TFDeslizadores(SesionModelo& sesion, Disponible disponible, Dialogos& dialogos,
                 QWidget* padre = nullptr);

  // A slider for the quantity chosen in CmbParametro. False, with a message naming it, when it
  // cannot have one (already there, nine already, a value that is not positive).
  bool ButAnadirClick();
  bool Anadir(const ParametroBarrido& p);
  void Quitar(int fila);
  // The value typed into row `fila`'s box (Enter). A bad or out-of-range value gets one message
  // naming the field, and the model stays as it was. True when the model was changed.
  bool TomarValor(int fila);

  // The caption names the model.
  void Nombrar(const QString& modelo);
  // The controls enabled as Disponible says.
  void Habilitar();

  struct Deslizador {
    ParametroBarrido Parametro;
    double Base = 1.0; // the value when added (for an enzyme, the factor 1)
    TipoCine Registro; // the step's record then: an enzyme's factor is read against it
    QLabel* Nombre = nullptr;
    QSlider* Barra = nullptr;
    QLineEdit* Valor = nullptr;
    QPushButton* ButQuitar = nullptr;
  };
  const std::vector<Deslizador>& Deslizadores() const { return filas_; }
  // The document's value of the slider's quantity, on the slider's scale.
  double ValorActual(const Deslizador& d) const;
  // The value at a slider position, and the position of a value (clamped to the ends).
  static double ValorEnPosicion(double base, int posicion);
  static int Posicion(double base, double valor);

  QComboBox* CmbParametro = nullptr; // the quantities the model can move
  QPushButton* ButAnadir = nullptr;
  QLabel* LabSinDeslizadores = nullptr; // the hint while there are none
  QWidget* Filas = nullptr;             // the sliders' rows, in Desplazamiento
  QScrollArea* Desplazamiento = nullptr;
  QLabel* LabSinEstacionario = nullptr; // red: why the value has no steady state
  QLabel* LabLectura = nullptr;         // J and the flux control coefficients

protected:
  void showEvent(QShowEvent* evento) override;

private:
  void SeguirModelo(PartesModelo que);
  void LlenarLista();
  void Mover(QSlider* barra, int posicion);
  // The row's slider and box as the document has the value.
  void Poner(Deslizador& d);
  void Leer();
  int Fila(const QObject* control) const;
  void Colocar(std::size_t k);
  void Crecer();

  SesionModelo& sesion_;
  Disponible disponible_;
  Dialogos& dialogos_;
  std::vector<ParametroBarrido> parametros_;
  std::vector<Deslizador> filas_;
  QGridLayout* rejilla_ = nullptr;
  bool siguiendo_ = false; // the sliders are being set from the document
  bool pendiente_ = false; // the read-out waits for the window to be shown
};

} // namespace velunor
