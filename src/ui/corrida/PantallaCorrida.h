#pragma once
// The live run display on the main window: the rate labels and bars a run creates, their legend
// swatches, the concentration numbers and bars with their scale, and the painting of a refresh
// that the scale rules have already turned into numbers and scales. Window thread only.

#include "ui/comun/TShape.h"

#include <QLabel>
#include <QPointer>

#include <vector>

namespace velunor {

struct Instantanea;
struct Ruta;

// The window's fixed parts the display draws on and beside.
struct PiezasPantalla {
  QWidget* capa = nullptr;        // the drawing layer, parent of every element made here
  QLabel* iteracion = nullptr;    // Label2, the iteration number
  TShape* marcoConc = nullptr;    // ShapeMarco2: the concentration bars stand on its bottom edge
  QLabel* leyendaVde = nullptr;   // LabBarraVde
  QLabel* leyendaViz = nullptr;   // LabBarraViz
  QLabel* leyendaFlujo = nullptr; // LabBarraFlu
  QLabel* leyendaNeto = nullptr;  // LabBarraFlu2
  QLabel* leyendaConc = nullptr;  // LabBarraConc
};

class PantallaCorrida {
public:
  static constexpr int TopeBarrasVel = 270; // rate bars hang down from this line

  PantallaCorrida(const Ruta& ruta, const PiezasPantalla& piezas) : ruta_(ruta), p_(piezas) {}

  // ---- Concentration bars ----------------------------------------------------------------------
  // N+2 hidden bars for a pathway of n steps; the last one is the swatch beside "Conc".
  void CrearBarrasConc(int n);
  // Rescales the concentration bars 0..N to the current concentrations and redraws them on the
  // bottom edge of the dashed frame.
  void BarrasConc();
  // Places and shows the "Conc" legend and shows every concentration bar and its swatch.
  void ActivarBarrasConc();
  // Sets the heights of the concentration bars 0..n, as BarrasConc or a run refresh computed them.
  void PonerAlturasConc(const int* alturas, int n);
  // The numbers above the letters, from the current concentrations.
  void PonerEtiquetasConc();

  // ---- Rate labels and bars --------------------------------------------------------------------
  // Room for the rate labels (n) and bars (n+1) of a pathway of n steps.
  void Dimensionar(int n);
  // New rate labels and bars for the run about to start, and their legends placed and shown.
  void CrearElementos();
  // Restart: the rate labels lose their text, the rate bars and their captions are hidden.
  void VaciarElementos();
  // Terminar: the rate labels are destroyed, the rate bars hidden.
  void DestruirEtiquetas();
  // Terminar, for a pathway of n steps: the concentration numbers are destroyed, every bar, legend
  // and the white band hidden, the rate labels destroyed.
  void Retirar(int n);
  // A new white band over the net-rate line, shown (restart).
  void CrearBandaBlanca();
  void OcultarBandaBlanca();

  void Pintar(const Instantanea& r);
  // Refreshes painted since the current run started.
  long long Pintadas() const { return pintadas_; }
  void ReiniciarCuenta() { pintadas_ = 0; }

  // ---- Elements, made by the step-count entry and by each run --------------------------------
  // Other commands may destroy some of them; a QPointer then reads null.
  std::vector<QPointer<QLabel>> EtiqConc;                    // N+1, filled by the window
  std::vector<QPointer<QLabel>> EtiqVde, EtiqViz, EtiqFlujo; // N
  std::vector<QPointer<TShape>> ShapeBarraConc;              // N+2, the last is the legend swatch
  std::vector<QPointer<TShape>> ShapeBarraVde, ShapeBarraViz, ShapeBarraFlu; // N+1
  QPointer<TShape> ShapeBarraFle; // the white band a restart lays over the net-rate line

  // The concentration scale: what a 200-pixel bar stands for (0 draws flat bars), and the largest
  // concentration seen. While a worker runs, the rules use them under the hand-over's lock;
  // otherwise the window uses them while the worker is held or gone.
  double EscalaConc = 0.0;
  double MaxConc = 0.0;

private:
  const Ruta& ruta_;
  PiezasPantalla p_;
  long long pintadas_ = 0;
};

} // namespace velunor
