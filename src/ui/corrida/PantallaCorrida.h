#pragma once
// The live run display on the main window: the rate labels and bars a run creates, their legend
// swatches, and the painting of a refresh that the worker has already turned into numbers and
// heights. Window thread only.

#include <QColor>

namespace velunor {

class TForm1;
struct Instantanea;

class PantallaCorrida {
public:
  static constexpr int TopeBarrasVel = 270; // rate bars hang down from this line
  static inline const QColor Azul{0, 0, 255};
  static inline const QColor Marino{0, 0, 128};
  static inline const QColor Verde{0, 128, 0};
  static inline const QColor Amarillo{255, 255, 0};

  explicit PantallaCorrida(TForm1& form) : form_(form) {}

  // New rate labels and bars for the run about to start, and their legends placed and shown.
  void CrearElementos();
  // Restart: the rate labels lose their text, the rate bars and their captions are hidden.
  void VaciarElementos();
  // Terminar: the rate labels are destroyed, the rate bars hidden.
  void DestruirEtiquetas();
  // A new white band over the net-rate line, shown (restart).
  void CrearBandaBlanca();

  void Pintar(const Instantanea& r);
  // Refreshes painted since the current run started.
  long long Pintadas() const { return pintadas_; }
  void ReiniciarCuenta() { pintadas_ = 0; }

private:
  TForm1& form_;
  long long pintadas_ = 0;
};

} // namespace velunor
