#pragma once
// The window "Oferta y demanda": the pathway cut at one intermediate X, the rate of the block
// that makes it (supply) and of the block that uses it (demand) drawn against a clamped [X] on
// log–log axes. The curves cross at the steady state of the whole pathway, marked with its J and
// [X]; the dashed lines there are the tangents whose slopes are the block elasticities ε_s and
// ε_d. Thinner curves show the same characteristics with one step's enzyme multiplied by a few
// factors. Beside the plot, a small table: ε_s and ε_d, the block control coefficients by the
// formulas from them and summed from the whole pathway's coefficients, ✓ where the two agree,
// and the disequilibrium ratio ρ of every step. Non-modal; it works on copies of the model and
// never changes it.
//
// The core solves the hundred clamped steady states of a characteristic in a few milliseconds,
// so "Calcular" computes in the window thread.
//
// When the model changes, the curves stay, faded and marked as the model before; "Calcular"
// analyses the model as it is then.
#include "analysis/OfertaDemanda.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace velunor {

class Dialogos;
class DialogosGrafica;
class GraficaOfertaDemanda;

class TFOfertaDemanda : public QDialog {
  Q_OBJECT

public:
  // The current model for "Calcular": a copy, or nothing with the reason in porQueNo.
  using FuenteModelo = std::function<std::optional<Ruta>(QString& porQueNo)>;

  TFOfertaDemanda(Ruta ruta, FuenteModelo fuente, Dialogos& dialogos, DialogosGrafica& archivos,
                  QWidget* padre = nullptr);

  // Fetches the current model, reads the fields (a bad one gets one message naming it and
  // nothing is computed), analyses and draws. Returns whether a result is shown.
  bool ButCalcularClick();
  void ButExportarCsvClick();
  void ButGuardarImagenClick();

  // The document's model changed (named `modelo`): the lists follow it, the curves are marked
  // as the old model's.
  void ModeloCambiado(const QString& modelo);
  void Nombrar(const QString& modelo);

  // The result on the screen, or null before the first "Calcular".
  const ResultadoOfertaDemanda* Resultado() const { return resultado_ ? &*resultado_ : nullptr; }
  bool Caducado() const { return caducado_; }
  QSize minimumSizeHint() const override;

  // The table as Ctrl+C copies it (tab-separated, decimal comma).
  std::string TablaParaCopiar() const;

  QComboBox* CmbIntermediario = nullptr; // data: the metabolite index
  QComboBox* CmbEtapa = nullptr;         // data: the step from 0, or -1 for none
  QLineEdit* EdFactores = nullptr;
  QPushButton* ButCalcular = nullptr;
  QPushButton* ButGuardarImagen = nullptr;
  QPushButton* ButExportarCsv = nullptr;
  QPushButton* ButCopiar = nullptr;
  QLabel* LabEstado = nullptr; // stale, or the hint before the first result
  GraficaOfertaDemanda* Grafica = nullptr;
  QTableWidget* TablaBloques = nullptr;
  QTableWidget* TablaDesequilibrio = nullptr;
  QLabel* LabCruce = nullptr;           // the crossing in words, or why there is none
  QLabel* LabSinEstacionario = nullptr; // the gaps in words

signals:
  void Calculado();

protected:
  void resizeEvent(QResizeEvent* evento) override;

private:
  void LlenarListas();
  void Mostrar();
  void LlenarTablas();
  void Vaciar(const QString& motivo);
  void Estado(const QString& texto, bool aviso);
  void Atenuar(bool si);
  // Side by side when the window is wide enough, the tables under the plot otherwise.
  void Disponer();

  Ruta ruta_; // the model of the lists
  FuenteModelo fuente_;
  Dialogos& dialogos_;
  DialogosGrafica& archivos_;
  std::optional<ResultadoOfertaDemanda> resultado_;
  Ruta rutaResultado_; // the model of the result on the screen
  bool caducado_ = false;
  QBoxLayout* cuerpo_ = nullptr; // the plot and the tables: side by side, or one over the other
  QBoxLayout* panel_ = nullptr;  // the two tables
  int anchoBloques_ = 340;       // what the tables' columns take
  int anchoDesequilibrio_ = 200;
};

} // namespace velunor
