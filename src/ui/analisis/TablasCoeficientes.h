#pragma once
// The coefficient window's compact view: the elasticities (steps × metabolites), the flux control
// coefficients (one row, the steps) and the concentration control coefficients (internal
// metabolites × steps) as three tables. Their cells are the texts the window's list writes, and
// the same tables are what the window copies.

#include "analysis/ControlMetabolico.h"
#include "common/TextoTabulado.h"

#include <QString>
#include <QWidget>

#include <array>

class QLabel;
class QTableWidget;

namespace velunor {

// The texts of the coefficient window, for its list and its tables alike.
QString EtiquetaPaso(int j);                    // 1(A = B) for the first step
QString TextoElasticidad(const Elasticidad& e); // 6 significant digits, or "—"
// 5 significant digits, or "No definido".
QString TextoControlFlujo(const ResultadoControl& r, int j);
QString TextoControlConc(const ResultadoControl& r, int k, int j); // k from 1

// [0] the elasticities, [1] the flux control and [2] the concentration control coefficients of
// an n-step pathway: the first header cell names the table, the first cell of a row its step or
// metabolite. Without r the two control tables have no rows.
std::array<TablaTexto, 3> TextosDeTablas(const TablaElasticidades& e, const ResultadoControl* r,
                                         int n);

class TablasCoeficientes : public QWidget {
  Q_OBJECT
public:
  // The tables' rows and columns for n steps (1 to 9), sized for any value they may show.
  TablasCoeficientes(int n, QWidget* padre = nullptr);

  // The cells; an elasticity that is not defined explains its "—" in its tooltip.
  void Llenar(const TablaElasticidades& e, const MetabolitosEnCero& cero,
              const ResultadoControl* r);

  QLabel* TituloElasticidades = nullptr; // with the symbols, in rich text
  QTableWidget* TablaElas = nullptr;
  QLabel* TituloControlFlujo = nullptr;
  QTableWidget* TablaControlFlujo = nullptr;
  QLabel* TituloControlConc = nullptr;
  QTableWidget* TablaControlConc = nullptr;

private:
  int n_;
};

} // namespace velunor
