#pragma once
// The coefficient window: the elasticities, the flux control coefficients and the concentration
// control coefficients of the pathway. It computes the control coefficients itself when it
// opens, from the elasticities the main window has just computed. Two views in tabs: "Tablas"
// (first), the three as compact tables, and "Lista", one section below the other with a row per
// coefficient laid out for the step count (taller than the window for long pathways, so it
// scrolls), and the control theorems under them. Ctrl+C and "Copiar" copy the tables.

#include "analysis/ControlMetabolico.h"
#include "model/LeyesVelocidad.h"
#include "model/Modelo.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <optional>
#include <string>

class QScrollArea;
class QTabWidget;

namespace velunor {

class Dialogos;
class TablasCoeficientes;

class TFCoefOK : public QDialog {
  Q_OBJECT
public:
  TFCoefOK(ControlMetabolico& control, int numEtapas, Dialogos& dialogos, QWidget* padre = nullptr);

  // Computes the control coefficients and builds the three sections; runs once, when the
  // window is first shown.
  void FormActivate();
  bool Activada() const { return activada_; }

  // The matrix steps: M from the elasticities, its inverse, D and R = D · M⁻¹.
  void Button2Click();
  void Button1Click();

  // Shows the line at the top that says the coefficients describe a point that is not a steady
  // state.
  void AvisarNoEstacionario();

  // The last computation's results; empty until Button2Click succeeds.
  const std::optional<ResultadoControl>& Resultado() const { return resultado_; }

  // The three tables as a spreadsheet takes them, an empty line between two (Ctrl+C and
  // ButCopiar put them on the clipboard); the cells are the tables' own texts.
  std::string TablaParaCopiar() const;

  QLabel* LabAviso = nullptr;  // over the tabs; hidden unless warned
  QLabel* LabMotivo = nullptr; // over the tabs: why a "—" or a "No definido"; hidden if none
  QTabWidget* Pestanas = nullptr;
  QPushButton* ButCopiar = nullptr; // beside the tabs
  // The "Tablas" tab: the tables, scrolled when the screen is too small for them, and its own
  // closing button.
  QWidget* PaginaTablas = nullptr;
  QScrollArea* DesplazamientoTablas = nullptr;
  TablasCoeficientes* Tablas = nullptr;
  QLabel* LabResumenTeoremas = nullptr; // under the tables
  QPushButton* ButAceptarTablas = nullptr;
  // The "Lista" tab.
  QScrollArea* Desplazamiento = nullptr;
  QWidget* Contenido = nullptr; // the scrolled surface; every control below lies on it

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;
  QLabel* Label11 = nullptr;
  QLabel* Label12 = nullptr;
  QLabel* Label13 = nullptr;
  QLabel* Label14 = nullptr;
  QLabel* Label15 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button4 = nullptr;

  // The closing section: the summation and connectivity theorems checked on r's coefficients
  // and elasticities, under the concentration coefficients and their Button4 (built again
  // when called again). FormActivate calls it with the window's own results.
  void MostrarTeoremas(const ResultadoControl* r);
  QWidget* SeccionTeoremas = nullptr;

protected:
  void showEvent(QShowEvent* evento) override;

private:
  QLabel* Fila(const QString& nombre, const QString& texto, int x, int y, bool rojo);
  void CrearElasticidades();
  void CrearControlFlujo();
  void CrearControlConc();
  void AjustarSuperficie();
  void MostrarMotivos();
  QSize TamanoInicial() const;

  ControlMetabolico& control_;
  int n_;
  Dialogos& dialogos_;
  std::optional<ResultadoControl> resultado_;
  bool activada_ = false;
};

} // namespace velunor
