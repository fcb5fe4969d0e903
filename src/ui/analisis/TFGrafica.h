#pragma once
// The plot window "Gráfica": the time course of the current run, drawn from the run's history.
// Non-modal: it stays open beside the main window while the run goes on. It reads the history
// and the model's fixed-concentration flags and changes neither.

#include "model/Modelo.h"
#include "simulation/HistorialCorrida.h"

#include <QChartView>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

class QCheckBox;
class QChart;
class QLabel;
class QLineSeries;
class QLogValueAxis;
class QPushButton;
class QValueAxis;

namespace velunor {

class Dialogos;
class DialogosGrafica;

// The chart view with zoom on the mouse wheel and a rubber band.
class VistaGrafica : public QChartView {
  Q_OBJECT
public:
  explicit VistaGrafica(QChart* chart, QWidget* padre = nullptr);
  // Milliseconds the last paint took: stroking long series with antialiasing costs more than
  // setting their points.
  qint64 UltimaPintura() const { return ultimaPintura_; }

protected:
  void wheelEvent(QWheelEvent* evento) override;
  void paintEvent(QPaintEvent* evento) override;

private:
  qint64 ultimaPintura_ = 0;
};

class TFGrafica : public QDialog {
  Q_OBJECT
public:
  TFGrafica(const Ruta& ruta, const HistorialCorrida& historial, Dialogos& dialogos,
            DialogosGrafica& dialogosArchivo, QWidget* padre = nullptr);

  // For the paint timer: reads the history and redraws what changed. Cheap when nothing did,
  // nothing while the window is hidden (it catches up when shown). Qt Charts strokes every line
  // again for hit testing whenever its points or an axis change, so each visible series is drawn
  // with at most four points per pixel column and the axes change once per redraw, while the
  // series are empty; still, redraws are spaced to keep the window thread at most about a
  // quarter busy with them; a call that comes too soon is done later on a timer, so the newest
  // state is always drawn. The spacing counts the chart's paint as well as the redraw.
  // msHastaFin: the milliseconds until the run's last iteration, as the run control reckons them
  // (negative: no end in sight). Within twice a redraw's cost of that end no redraw is begun: the
  // end's own redraw follows at once, and the run's end message would wait for this one.
  void Actualizar(qint64 msHastaFin = -1);
  // Reads and redraws now: at a pause, at the end of a run, when asked for.
  void ActualizarAhora();
  // Restart or Terminar: the plot becomes empty.
  void Limpiar();

  void ButRestablecerClick();
  void ButGuardarImagenClick();
  void ButExportarCsvClick();

  // The colour of series s (metabolites first, then the steps' net rates): the same in every run.
  static QColor ColorSerie(int n, int s);

  // The log axis for positive values from menor to mayor: from the power of ten at or below
  // menor to the one at or above mayor (one decade each side when both are the same power), with
  // a tick, and its label, at every power of ten between (base 10). Over more than MaxDecadas
  // decades the ticks go every few decades instead (base 100, 1000, ...), so that their labels
  // still fit.
  struct EjeDecadas {
    double min, max, base;
  };
  static constexpr int MaxDecadas = 12;
  static EjeDecadas Decadas(double menor, double mayor);

  // The finite values of one kind the plot holds, from the smallest to the largest.
  struct Rango {
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();
    void Incluir(double v) {
      if (std::isfinite(v)) {
        min = std::min(min, v);
        max = std::max(max, v);
      }
    }
    bool Vacio() const { return !(min <= max); }
  };
  // Times; concentrations, and those above zero (the log axis); net rates.
  struct Rangos {
    Rango tiempo, conc, concPositiva, flujo;
    // Value v of series s (of a run of n steps) at time t.
    void Incluir(int n, int s, double t, double v);
  };

  QChart* Grafico = nullptr;
  VistaGrafica* Vista = nullptr;
  QCheckBox* CheckFlujos = nullptr;
  QCheckBox* CheckLogaritmica = nullptr;
  QPushButton* ButRestablecer = nullptr;
  QPushButton* ButGuardarImagen = nullptr;
  QPushButton* ButExportarCsv = nullptr;
  QLabel* EtiqPunto = nullptr; // the hovered point: series, time and value
  QValueAxis* EjeTiempo = nullptr;
  QValueAxis* EjeConc = nullptr;
  QLogValueAxis* EjeConcLog = nullptr;
  QValueAxis* EjeFlujo = nullptr;
  // One per series of the current run, metabolites first.
  std::vector<QLineSeries*> Series;

  const DatosHistorial& Datos() const { return datos_; }

protected:
  void showEvent(QShowEvent* evento) override;

private:
  void CrearSeries(int n);
  // No points and no extents: a new run, or an empty plot.
  void OlvidarPuntos();
  void Redibujar();
  void PonerDatos();
  void AjustarEjes();
  void CambiarEscala();
  void CambiarFlujos();
  void CambioDeTiempo();
  void Senalado(int s, const QPointF& punto, bool dentro);
  // Actualizar's work, also when a redraw put off comes due.
  void ActualizarSiToca();

  const Ruta& ruta_;
  const HistorialCorrida& historial_;
  Dialogos& dialogos_;
  DialogosGrafica& dialogosArchivo_;
  DatosHistorial datos_;
  // What is drawn: a run kept whole straight from datos_'s rows (soloFilas_), a longer one from
  // every point of the last copy, per series.
  bool soloFilas_ = true;
  std::vector<std::vector<PuntoSerie>> puntos_;
  Rangos rangos_;                     // the extents of what is drawn
  long long corridaEnRangos_ = -1;    // the run whose rows rangos_ covers, or -1
  std::size_t filasEnRangos_ = 0;     // how many of its rows
  std::vector<PuntoSerie> dibujados_; // one series as thinned for the plot
  bool ajustando_ = false;            // the window itself is setting the axes
  bool datosPendientes_ = false;      // a thinning for a new time range is queued
  int nSeries_ = -1;                  // step count the series were made for
  QElapsedTimer desdeRedibujo_;
  qint64 duracionRedibujo_ = 0; // ms the last redraw took, without its paint
  QTimer espera_;               // a redraw put off
  QDeadlineTimer finPrevisto_{QDeadlineTimer::Forever}; // the run's last iteration, reckoned
};

} // namespace velunor
