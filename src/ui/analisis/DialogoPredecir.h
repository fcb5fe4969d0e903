#pragma once
// "Predecir y comprobar": the student picks a step and a factor on its enzyme, predicts the
// percentage change of the flux (and, if wanted, of one metabolite), and compares the
// prediction with the control analysis's and with the true change, the steady state solved
// again. The model is not changed.

#include "analysis/Ensenanza.h"

#include <QDialog>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace velunor {

// One press of "Comprobar"; changes in percent, empty where there is none.
struct IntentoPrediccion {
  QString Modelo; // the model's name when it was made (its file, or "sin guardar")
  int Etapa = 0;  // from 0
  double Factor = 2.0;
  double PrediccionFlujo = 0.0;
  std::optional<double> ControlFlujo, RealFlujo;
  int Metabolito = -1; // -1: none predicted
  std::optional<double> PrediccionMetab, ControlMetab, RealMetab;
};

class DialogoPredecir : public QDialog {
  Q_OBJECT
public:
  // intentos: the attempts made on the current model, kept by the caller; each press adds one,
  // named `modelo`.
  DialogoPredecir(const Ruta& ruta, std::vector<IntentoPrediccion>& intentos, const QString& modelo,
                  QWidget* padre = nullptr);

  void Comprobar();

  // The attempts' table as a spreadsheet takes it (Ctrl+C and ButCopiar put it on the
  // clipboard): percentages as plain numbers, with the digits the table shows.
  std::string TablaParaCopiar() const;

  QComboBox* CmbEtapa = nullptr;
  QDoubleSpinBox* EdFactor = nullptr;
  QDoubleSpinBox* EdPrediccionFlujo = nullptr;
  QCheckBox* ChkMetabolito = nullptr;
  QComboBox* CmbMetabolito = nullptr;
  QDoubleSpinBox* EdPrediccionMetab = nullptr;
  QPushButton* ButComprobar = nullptr;
  QTableWidget* TablaComparacion = nullptr; // rows flux / metabolite; student, analysis, true
  QLabel* LabVeredicto = nullptr;
  QTableWidget* TablaIntentos = nullptr;
  QPushButton* ButCopiar = nullptr;
  QPushButton* ButCerrar = nullptr;

private:
  void LlenarIntentos();

  const Ruta& ruta_;
  std::vector<IntentoPrediccion>& intentos_;
  QString modelo_;
};

} // namespace velunor
