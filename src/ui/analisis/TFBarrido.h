#pragma once
// The window "Barrido de un parámetro": one quantity of the model (a step's kinetic parameter,
// its enzyme, or a fixed metabolite's concentration) moved over a range, the steady state solved
// at every value, and the flux with one more quantity (a concentration or a flux control
// coefficient) plotted against it, on log–log or linear axes. The values without a steady state
// are a shaded gap whose tooltip says why; the model's own value is marked, with the tangent
// whose slope is the response coefficient there. Non-modal; it works on copies of the model and
// never changes it.
//
// The scan is solved in the window thread: the core walks from point to point, each from its
// neighbour's steady state, some 20 µs a point of the nine-step pathway (40 µs with the control
// coefficients), so that 200 points take a few milliseconds and the window's limit of 1000 well
// under a tenth of a second.
//
// When the model changes, the curve on the screen stays, marked as belonging to the model before
// (a scan is the student's question, and a recomputation on every edit would answer another one);
// "Calcular" scans the model as it is then.
#include "analysis/Barrido.h"
#include "analysis/Respuesta.h"

#include <QChartView>
#include <QDialog>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAreaSeries;
class QCheckBox;
class QChart;
class QComboBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPushButton;
class QScatterSeries;
class QStackedWidget;

namespace velunor {

class Dialogos;
class DialogosGrafica;

// The scan as text for a spreadsheet: a header with the parameter's name, "J", every
// metabolite's concentration "[A]", … and "sin estado estacionario", then a line per value, fields
// separated by ";" and numbers with a decimal comma; a value without a steady state leaves the
// numbers empty and gives the reason.
std::string TextoCsvBarrido(const ResultadoBarrido& r, int numEtapas);
// The map of two quantities as text in the same way: a line per point, row after row (the rows'
// quantity first, then the columns'), each with both values, then the point's fields as above.
std::string TextoCsvBarrido2D(const ResultadoBarrido2D& r, int numEtapas);

// The map of a scan of two quantities: a cell per point, columns the first quantity, rows the
// second (the smallest at the bottom), coloured by ln J from blue (the smallest flux found) to red
// (the largest); light grey where there is no steady state, dark grey where the flux is not
// positive. The pointer resting on a cell gives its values, or why it has no steady state.
class MapaBarrido : public QWidget {
  Q_OBJECT

public:
  explicit MapaBarrido(QWidget* padre = nullptr);
  // r must outlive the map's use of it (the window keeps it); null empties the map.
  void Poner(const ResultadoBarrido2D* r, const QString& columnas, const QString& filas);
  // Row i, column j of the result.
  QRect Celda(std::size_t i, std::size_t j) const;
  QString TextoEn(const QPoint& punto) const;
  static inline const QColor ColorSinEstacionario{0xc8, 0xc8, 0xc8};
  static inline const QColor ColorSinFlujo{0x60, 0x60, 0x60};

protected:
  void paintEvent(QPaintEvent* evento) override;
  bool event(QEvent* evento) override;

private:
  QRect Area() const;
  const ResultadoBarrido2D* r_ = nullptr;
  QString columnas_, filas_;
  double min_ = 0.0, max_ = 0.0; // of ln J over the cells with a positive flux
};

class TFBarrido : public QDialog {
  Q_OBJECT

public:
  // The current model for "Calcular": a copy, or nothing with the reason in porQueNo (no model,
  // or a run going).
  using FuenteModelo = std::function<std::optional<Ruta>(QString& porQueNo)>;

  TFBarrido(Ruta ruta, FuenteModelo fuente, Dialogos& dialogos, DialogosGrafica& archivos,
            QWidget* padre = nullptr);

  // Reads the fields; a bad one gets a message naming it and nothing is computed. Otherwise the
  // current model is fetched, scanned and plotted. Returns whether a scan was made.
  bool ButCalcularClick();
  void ButExportarCsvClick();
  void ButGuardarImagenClick();

  // The document's model changed (named `modelo`): the lists follow it, the curve is marked as
  // the old model's. When the edit moved only `movido` (a slider) and that is the quantity
  // scanned, the curve stays the model's and its marker and tangent move to the new value.
  void ModeloCambiado(const QString& modelo,
                      const std::optional<ParametroBarrido>& movido = std::nullopt);
  // A quantity as the lists name it: "Ki de la etapa B = C", "Enzima de la etapa A = B (factor)".
  static QString NombreEnLista(const ParametroBarrido& p);
  // The caption names the model.
  void Nombrar(const QString& modelo);

  // The last scan (empty before the first), and whether the model changed after it.
  const std::optional<ResultadoBarrido>& Resultado() const { return resultado_; }
  // The last scan of two quantities, while the map is shown.
  const std::optional<ResultadoBarrido2D>& Resultado2D() const { return resultado2D_; }
  bool Caducado() const { return caducado_; }
  // The parameters offered, in the order of CmbParametro.
  const std::vector<ParametroBarrido>& Parametros() const { return parametros_; }

  // A gap of the plot: the values from Desde to Hasta (grid points without a steady state, the
  // band reaching halfway to the neighbours found) and why.
  struct Hueco {
    double Desde = 0.0;
    double Hasta = 0.0;
    QString Motivo;
    QAreaSeries* Banda = nullptr;
  };
  const std::vector<Hueco>& Huecos() const { return huecos_; }
  // The reason of the gap under a point of the view's viewport; empty off the gaps.
  QString MotivoEn(const QPoint& enVista) const;

  QComboBox* CmbParametro = nullptr;
  QLineEdit* EdDesde = nullptr;
  QLineEdit* EdHasta = nullptr;
  QLineEdit* EdPuntos = nullptr;
  QCheckBox* ChkLog = nullptr;
  // The second quantity of a map: on while ChkMapa is checked.
  QCheckBox* ChkMapa = nullptr;
  QComboBox* CmbParametro2 = nullptr;
  QLineEdit* EdDesde2 = nullptr;
  QLineEdit* EdHasta2 = nullptr;
  QLineEdit* EdPuntos2 = nullptr;
  QCheckBox* ChkLog2 = nullptr;
  QStackedWidget* Pila = nullptr; // the plot, or the map
  MapaBarrido* Mapa = nullptr;
  QComboBox* CmbCurva = nullptr; // the second curve: "—", a free metabolite, or C^J of a step
  QPushButton* ButCalcular = nullptr;
  QPushButton* ButGuardarImagen = nullptr;
  QPushButton* ButExportarCsv = nullptr;
  QLabel* LabEstado = nullptr; // stale, or why there is no curve
  QChart* Grafico = nullptr;
  QChartView* Vista = nullptr;
  QLineSeries* SerieFlujo = nullptr;       // (value, J) of the points found
  QLineSeries* SerieSegunda = nullptr;     // (value, the chosen quantity)
  QScatterSeries* MarcadorFlujo = nullptr; // at the model's own value
  QScatterSeries* MarcadorSegunda = nullptr;
  QLineSeries* TangenteFlujo = nullptr;
  QLineSeries* TangenteSegunda = nullptr;
  QLabel* LabRespuesta = nullptr;       // "J: R = 0,42" and the concentration's
  QLabel* LabSinEstacionario = nullptr; // the gaps in words

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

signals:
  // A scan's results are on the screen.
  void Calculado();

private:
  void LlenarListas();
  void ValoresPorDefecto(QComboBox* cmb, QLineEdit* desde, QLineEdit* hasta, QCheckBox* log);
  // The fields of one quantity; `sufijo` follows their names in the messages.
  bool LeerPeticion(QComboBox* cmb, QLineEdit* desde, QLineEdit* hasta, QLineEdit* puntos,
                    QCheckBox* log, const QString& sufijo, PeticionBarrido& p);
  bool CalcularMapa();
  void Mostrar();
  void Vaciar(const QString& motivo);
  void Estado(const QString& texto, bool aviso);
  void Atenuar(bool si);
  void CalcularPropio();
  void MarcarModelo();
  double ValorPropio(const ParametroBarrido& p) const;

  Ruta ruta_;        // the model of the lists, and the model's own value
  Ruta rutaBarrida_; // the model of the last scan
  FuenteModelo fuente_;
  Dialogos& dialogos_;
  DialogosGrafica& archivos_;
  std::vector<ParametroBarrido> parametros_;
  std::optional<ResultadoBarrido> resultado_;
  std::optional<ResultadoBarrido2D> resultado2D_;
  int etapasResultado_ = 0; // the step count of the model scanned
  // At the model's own value: its steady state and response coefficients, when found.
  std::optional<SolucionEstacionaria> propio_;
  std::optional<ResultadoRespuesta> respuesta_;
  bool caducado_ = false;
  std::vector<Hueco> huecos_;
};

} // namespace velunor
