#pragma once
// The supply-demand plot: the rates of the block that makes an intermediate (supply, blue) and of
// the block that uses it (demand, orange) against its clamped concentration on log–log axes, the
// crossing marked with its J and [X], the dashed tangents there labelled with ε_s and ε_d, the
// families as thinner curves labelled with their factors, and a grey band with its reason as the
// tooltip where a block has no steady state. The labels go where they cover the fewest points of
// the curves and follow the plot area when the view is resized. It zooms as the plot window does.

#include "analysis/OfertaDemanda.h"
#include "ui/analisis/TFGrafica.h"

#include <QString>
#include <QStringList>

#include <vector>

class QAreaSeries;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QScatterSeries;

namespace velunor {

class GraficaOfertaDemanda : public VistaGrafica {
  Q_OBJECT

public:
  explicit GraficaOfertaDemanda(QWidget* padre = nullptr);

  // Draws r, which must outlive its drawing (until the next Poner or Vaciar). Returns the sentences
  // for under the plot: each gap with its reason, and the points a logarithm leaves out.
  QStringList Poner(const ResultadoOfertaDemanda& r);
  void Vaciar();
  // The old model's curves faded, so they are not read as the new one's.
  void Atenuar(bool si);

  // A run of grid values where a block has no steady state, and why: from Desde to Hasta (the
  // band reaches halfway to the neighbours). One band for a run both blocks share with one reason.
  struct Hueco {
    bool Oferta = false;
    bool Demanda = false;
    double Desde = 0.0;
    double Hasta = 0.0;
    QString Motivo;
    QAreaSeries* Banda = nullptr;
  };
  const std::vector<Hueco>& Huecos() const { return huecos_; }
  // The reasons of the gaps under a point of the viewport; empty off them.
  QString MotivoEn(const QPoint& enVista) const;

  // A family's curves (those that differ from the main ones), its crossing and its label.
  struct CurvasFamilia {
    QLineSeries* Oferta = nullptr;
    QLineSeries* Demanda = nullptr;
    QScatterSeries* Cruce = nullptr;
    QGraphicsSimpleTextItem* Etiqueta = nullptr;
  };
  const std::vector<CurvasFamilia>& Familias() const { return familias_; }

  QChart* Grafico = nullptr;
  QLineSeries* SerieOferta = nullptr;  // (x, J_s) of the points found with J_s > 0
  QLineSeries* SerieDemanda = nullptr; // (x, J_d) likewise
  QScatterSeries* MarcadorCruce = nullptr;
  QLineSeries* TangenteOferta = nullptr; // slope ε_s on the log–log axes
  QLineSeries* TangenteDemanda = nullptr;
  QGraphicsSimpleTextItem* EtiquetaCruce = nullptr;   // "J = …\n[X] = …"
  QGraphicsSimpleTextItem* EtiquetaOferta = nullptr;  // "ε_s = …"
  QGraphicsSimpleTextItem* EtiquetaDemanda = nullptr; // "ε_d = …"

protected:
  bool viewportEvent(QEvent* evento) override;

private:
  void ColocarEtiquetas();

  const ResultadoOfertaDemanda* r_ = nullptr;
  std::vector<Hueco> huecos_;
  std::vector<CurvasFamilia> familias_;
};

} // namespace velunor
