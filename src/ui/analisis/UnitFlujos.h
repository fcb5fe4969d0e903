#pragma once
// The fluxes window: every step's forward, reverse and net rate as the run last computed them,
// and, behind Alt+Q, its mass-action ratio Q and disequilibrium ratio Ro from the concentrations
// held now, computed when they are first shown. It reads the model and the rates and changes
// neither.

#include "model/LeyesVelocidad.h"
#include "model/Modelo.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <optional>
#include <string>
#include <vector>

namespace velunor {

class Dialogos;

class TFFlujos : public QDialog {
  Q_OBJECT
public:
  static constexpr int Ancho = 660;
  static constexpr int AnchoConQ = 860;

  TFFlujos(const Ruta& ruta, const Evaluacion& evaluacion, Dialogos& dialogos,
           QWidget* padre = nullptr);

  // Builds the rows; runs once, when the window is first shown.
  void FormActivate();
  bool Activada() const { return activada_; }

  void ButFlujosSalirClick();
  void ButQClick();

  // The table as a spreadsheet takes it (Ctrl+C and ButCopiar put it on the clipboard): the
  // rates with 15 significant digits, and Q and Ro (12) once Alt+Q has shown them.
  std::string TablaParaCopiar() const;

  static int Alto(int n) { return 35 * n + 110; }
  static int TopFila(int i) { return 35 * i + 55; }

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* LabelQ = nullptr;
  QLabel* LabelRo = nullptr;
  QPushButton* ButFlujosSalir = nullptr;
  QPushButton* ButQ = nullptr;
  QPushButton* ButCopiar = nullptr; // under the rows, at the right

  // One entry per step. Q and Ro hold their numbers once Alt+Q has shown them; "—" where the
  // substrate or Keq is 0.
  std::vector<QLabel*> EtiqEtapa, EtiqVde, EtiqViz, EtiqFlujo, EtiqQ, EtiqRo;

protected:
  void showEvent(QShowEvent* evento) override;

private:
  void CrearFilas();
  void CalcularQRo();

  const Ruta& ruta_;
  const Evaluacion& evaluacion_;
  Dialogos& dialogos_;
  bool activada_ = false;
  bool qCalculados_ = false;
  bool qVisibles_ = false;
  // [step]: Q and Ro once computed; empty where the substrate or Keq is 0.
  std::vector<std::optional<double>> q_, ro_;
};

} // namespace velunor
