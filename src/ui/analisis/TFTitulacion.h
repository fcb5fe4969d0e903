#pragma once
// The window "Titulación": one step's enzyme amount multiplied by every factor of a range, the
// steady state solved at each, and ln J (and ln [X] of one metabolite) plotted against
// ln(factor), with the tangent at factor 1 whose slope is the control coefficient. A slider moves
// a marker along the curve. Non-modal; it works on copies of the model and never changes it.
//
// The steady states are solved on a worker thread (the nine-step pathway takes a good part of a
// second), which gets its own copy of the model; the slider only moves the marker.

#include "analysis/CalculoTitulacion.h"

#include <QChartView>
#include <QDialog>
#include <QTimer>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class QChart;
class QComboBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPushButton;
class QScatterSeries;
class QSlider;
class QValueAxis;

namespace velunor {

class Dialogos;

class TFTitulacion : public QDialog {
  Q_OBJECT
public:
  // The current model for "Calcular": a copy, or nothing with the reason in porQueNo (no model,
  // or a run going).
  using FuenteModelo = std::function<std::optional<Ruta>(QString& porQueNo)>;

  // ruta: the copy the window starts from (computed at once with the default range).
  TFTitulacion(Ruta ruta, FuenteModelo fuente, Dialogos& dialogos, QWidget* padre = nullptr);
  ~TFTitulacion() override; // waits for a computation under way

  // Reads the fields; a bad one gets a message naming it and nothing is computed. Otherwise the
  // current model is fetched and the computation starts. Returns whether it started.
  bool ButCalcularClick();
  bool Calculando() const { return calculando_; }
  // The window's model changed (named `modelo`): the curve is computed again for it when the
  // window is shown (at once if it is), or emptied with the reason when there is no model to
  // compute.
  void ModeloCambiado(const QString& modelo);
  // Computations started since the window was made.
  int CalculosEmpezados() const { return calculos_; }
  const ResultadoTitulacion& Resultado() const { return resultado_; }
  // The point of Resultado().Puntos under the marker (-1 when the curve is empty).
  int PuntoMarcado() const;
  // Every point of the result as a spreadsheet takes it (Ctrl+C and ButCopiar put it on the
  // clipboard): factor, J and each concentration with 15 significant digits; a point without a
  // steady state has its reason in the last column and no numbers.
  std::string TablaParaCopiar() const;

  QComboBox* CmbEtapa = nullptr;
  QLineEdit* EdDesde = nullptr;
  QLineEdit* EdHasta = nullptr;
  QLineEdit* EdPuntos = nullptr;
  QComboBox* CmbMetabolito = nullptr; // internal, not fixed; data: the metabolite's index
  QPushButton* ButCalcular = nullptr;
  QPushButton* ButCopiar = nullptr;
  QLabel* LabEstado = nullptr; // busy, or why there is no reference or no result
  QChart* Grafico = nullptr;
  QChartView* Vista = nullptr;
  QValueAxis* EjeFactor = nullptr;
  QValueAxis* EjeFlujo = nullptr;
  QValueAxis* EjeConc = nullptr;
  QLineSeries* SerieFlujo = nullptr; // (ln f, ln J) of the points found
  QLineSeries* SerieConc = nullptr;  // (ln f, ln [X])
  QLineSeries* TangenteFlujo = nullptr;
  QLineSeries* TangenteConc = nullptr;
  QScatterSeries* MarcadorFlujo = nullptr;
  QScatterSeries* MarcadorConc = nullptr;
  QLabel* LabPendiente = nullptr;     // "pendiente en el punto de referencia = C^J = …"
  QLabel* LabPendienteConc = nullptr; // the same for the metabolite
  QSlider* SliderPunto = nullptr;     // index over the flux curve's points
  QLabel* LabPunto = nullptr;         // factor, flux and local slope at the marker
  QLabel* LabSinEstacionario = nullptr;

signals:
  // A computation's results are on the screen.
  void Calculado();

protected:
  void showEvent(QShowEvent* evento) override;

private:
  // A computation for the newest model, if one is owed and none is under way.
  void Recalcular();
  void Vaciar(const QString& motivo);
  void LlenarListas();
  bool LeerPeticion(PeticionTitulacion& p);
  void Empezar(const Ruta& ruta, const PeticionTitulacion& p);
  void Mostrar();
  void MoverMarcador(int posicion);

  Ruta ruta_; // the copy the last computation used
  FuenteModelo fuente_;
  Dialogos& dialogos_;
  // The worker solves over its own copy of the model, leaves the result under the mutex and raises
  // the flag; a timer of the window thread looks at the flag while a computation is under way.
  // The worker calls nothing of Qt: its only meeting points with the window thread are the
  // mutex, the flag and the join, all of which the thread sanitizer sees.
  std::thread hilo_;
  std::mutex mutexEntrega_;
  std::optional<ResultadoTitulacion> entregado_;
  std::atomic<bool> listo_{false};
  QTimer espera_;
  bool calculando_ = false; // window thread only
  bool pendiente_ = false;  // the model changed after the last computation began
  ResultadoTitulacion resultado_;
  int calculos_ = 0;
  // For each point of the flux curve, its index in resultado_.Puntos; and of the concentration
  // curve's point at the same factor (-1 when that point has none).
  std::vector<int> curva_;
  std::vector<int> enCurvaConc_;
};

} // namespace velunor
