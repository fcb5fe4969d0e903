/*
 * Runs the exercise from question to record: the constructor builds the form and the two tables,
 * and Comprobar reads the form, calls Perturbar and shows the three answers side by side with a
 * verdict. The attempt then goes into the caller's list, from which LlenarIntentos rebuilds the
 * lower table and TablaParaCopiar builds the text to copy. Steps and metabolites are numbered from
 * 0 throughout, and the combo boxes rely on their index being that number. Changes arrive as
 * fractions and are stored in percent.
 */
#include "ui/analisis/DialogoPredecir.h"

#include "common/ErrorNumerico.h"
#include "common/Formatos.h"
#include "common/TextoTabulado.h"
#include "ui/ayuda/TFAyuda.h"
#include "ui/comun/Copiar.h"
#include "ui/comun/Idiomas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>

namespace velunor {

namespace {

QString Letra(int i) {
  return QString::fromStdString(NombreMetabolito(i));
}

// A change in percent as the tables write it, without the " %"; a dash where there is none.
std::string Cambio(const std::optional<double>& x) {
  return x ? FormatoGeneral(*x, 4) : std::string("—");
}

// A missing value gives the dash alone, without the percent sign. A plain double, such as the
// student's prediction, converts to a filled optional.
QString Porcentaje(const std::optional<double>& x) {
  if (!x)
    return QStringLiteral("—");
  return QString::fromStdString(Cambio(x)) + QStringLiteral(" %");
}

// Shows the step counted from 1, between the metabolites on its two sides: step 0 appears as 1,
// with metabolites 0 and 1 in the brackets.
QString EtapaDeIntento(int etapa) {
  return QString::number(etapa + 1) + QStringLiteral(" (") + Letra(etapa) + QStringLiteral(" = ") +
         Letra(etapa + 1) + QLatin1Char(')');
}

// An empty value stays empty instead of turning into 0, so the tables can tell no result from no
// change; 0.25 becomes 25.
std::optional<double> ComoPorcentaje(const std::optional<double>& x) {
  if (!x)
    return std::nullopt;
  return *x * 100.0;
}

// The box starts at 0 %. Its lower end of -100 % stands for a quantity that vanishes, and 10000 %
// for one that grows to 101 times its value.
QDoubleSpinBox* Porcentual(QWidget* padre, const char* nombre) {
  auto* e = new QDoubleSpinBox(padre);
  e->setObjectName(QString::fromLatin1(nombre));
  e->setLocale(LocaleNumeros());
  e->setRange(-100.0, 10000.0);
  e->setDecimals(1);
  e->setSuffix(QStringLiteral(" %"));
  return e;
}

} // namespace

// The route and the list of attempts are held by reference, so both must outlive the dialog. The
// list may already hold attempts from an earlier opening, while the model's name is copied and
// stays the same for all those added here.
DialogoPredecir::DialogoPredecir(const Ruta& ruta, std::vector<IntentoPrediccion>& intentos,
                                 const QString& modelo, QWidget* padre)
    : QDialog(padre), ruta_(ruta), intentos_(intentos), modelo_(modelo) {
  setObjectName(QStringLiteral("DialogoPredecir"));
  AyudaConF1(this, anclas::Predecir);
  setWindowTitle(tr("Predecir y comprobar"));
  setModal(true);
  const int n = ruta.NumEtapas;

  auto* marco = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  marco->addLayout(form);

  CmbEtapa = new QComboBox(this);
  CmbEtapa->setObjectName(QStringLiteral("CmbEtapa"));
  // Item j is step j, so Comprobar can use the current index as the step without a lookup.
  for (int j = 0; j < n; ++j)
    CmbEtapa->addItem(Letra(j) + QStringLiteral(" = ") + Letra(j + 1));
  form->addRow(tr("&Etapa:"), CmbEtapa);

  EdFactor = new QDoubleSpinBox(this);
  EdFactor->setObjectName(QStringLiteral("EdFactor"));
  EdFactor->setLocale(QLocale(QLocale::Spanish, QLocale::Spain));
  // The range leaves out zero and negative factors, so the enzyme is scaled but never removed.
  EdFactor->setRange(0.01, 100.0);
  EdFactor->setDecimals(2);
  EdFactor->setValue(2.0);
  EdFactor->setPrefix(QString::fromUtf8("×"));
  form->addRow(tr("&Factor de la enzima:"), EdFactor);

  EdPrediccionFlujo = Porcentual(this, "EdPrediccionFlujo");
  form->addRow(tr("Tu predicción del cambio del &flujo:"), EdPrediccionFlujo);

  ChkMetabolito = new QCheckBox(tr("Predecir también el cambio de &la concentración de"), this);
  ChkMetabolito->setObjectName(QStringLiteral("ChkMetabolito"));
  CmbMetabolito = new QComboBox(this);
  CmbMetabolito->setObjectName(QStringLiteral("CmbMetabolito"));
  // A chain of n steps has n + 1 metabolites, both ends included: 3 steps give the items 0 to 3.
  // Here too the index is the metabolite's number.
  for (int i = 0; i <= n; ++i)
    CmbMetabolito->addItem(Letra(i));
  // Starts on the first metabolite between two steps. With a single step there are only the two
  // ends, and the first item stays chosen.
  if (n >= 2)
    CmbMetabolito->setCurrentIndex(1);
  EdPrediccionMetab = Porcentual(this, "EdPrediccionMetab");
  auto* filaMetab = new QHBoxLayout;
  filaMetab->addWidget(ChkMetabolito);
  filaMetab->addWidget(CmbMetabolito);
  filaMetab->addWidget(EdPrediccionMetab);
  marco->addLayout(filaMetab);
  auto activar = [this](bool si) {
    CmbMetabolito->setEnabled(si);
    EdPrediccionMetab->setEnabled(si);
  };
  // Called once by hand because the check box starts unchecked and toggled is emitted only on a
  // change.
  activar(false);
  connect(ChkMetabolito, &QCheckBox::toggled, this, activar);

  ButComprobar = new QPushButton(tr("&Comprobar"), this);
  ButComprobar->setObjectName(QStringLiteral("ButComprobar"));
  // Enter in the dialog presses this button, so an attempt can be made from the keyboard.
  ButComprobar->setDefault(true);
  connect(ButComprobar, &QPushButton::clicked, this, &DialogoPredecir::Comprobar);
  marco->addWidget(ButComprobar, 0, Qt::AlignLeft);

  TablaComparacion = new QTableWidget(2, 3, this);
  TablaComparacion->setObjectName(QStringLiteral("TablaComparacion"));
  TablaComparacion->setHorizontalHeaderLabels(
      {tr("Tu predicción"), tr("Análisis de control"), tr("Cambio real")});
  TablaComparacion->setVerticalHeaderLabels({tr("Flujo"), QStringLiteral("—")});
  TablaComparacion->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TablaComparacion->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  TablaComparacion->setFixedHeight(90);
  marco->addWidget(TablaComparacion);

  LabVeredicto = new QLabel(this);
  LabVeredicto->setObjectName(QStringLiteral("LabVeredicto"));
  LabVeredicto->setWordWrap(true);
  // Room for the verdict and its explanation, three lines at most: a wrapped label does not
  // ask the layout for the height of text set after it was laid out, and was cut.
  LabVeredicto->setMinimumHeight(3 * LabVeredicto->fontMetrics().lineSpacing() + 4);
  LabVeredicto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  marco->addWidget(LabVeredicto);

  // The ten columns are matched by position with the cells in LlenarIntentos and the rows in
  // TablaParaCopiar; a column added or moved here has to change in both, along with
  // ColumnaMetabolito there.
  TablaIntentos = new QTableWidget(0, 10, this);
  TablaIntentos->setObjectName(QStringLiteral("TablaIntentos"));
  TablaIntentos->setHorizontalHeaderLabels({tr("Modelo"), tr("Etapa"), tr("Factor"), tr("J: tuya"),
                                            tr("J: control"), tr("J: real"), tr("Metabolito"),
                                            tr("[X]: tuya"), tr("[X]: control"), tr("[X]: real")});
  TablaIntentos->setEditTriggers(QAbstractItemView::NoEditTriggers);
  marco->addWidget(TablaIntentos, 1);

  auto* botones = new QHBoxLayout;
  // Hands over a function instead of a finished text, because the attempts grow while the dialog
  // is open.
  ButCopiar = PrepararCopia(this, this, [this] { return TablaParaCopiar(); });
  botones->addWidget(ButCopiar);
  botones->addStretch(1);
  ButCerrar = new QPushButton(tr("C&errar"), this);
  ButCerrar->setObjectName(QStringLiteral("ButCerrar"));
  connect(ButCerrar, &QPushButton::clicked, this, &QDialog::accept);
  botones->addWidget(ButCerrar);
  marco->addLayout(botones);

  resize(760, 520);
  // Shows the attempts the caller already had before any new one is made.
  LlenarIntentos();
}

// Makes one attempt from the form. If Perturbar throws, the message takes the place of the verdict
// and nothing is recorded; a missing steady state is a result like the others and is recorded with
// its gaps.
void DialogoPredecir::Comprobar() {
  IntentoPrediccion a;
  a.Etapa = CmbEtapa->currentIndex();
  a.Factor = EdFactor->value();
  a.PrediccionFlujo = EdPrediccionFlujo->value();
  // Unchecked, Metabolito stays at -1 and the three metabolite changes stay empty, which the
  // tables show as dashes.
  if (ChkMetabolito->isChecked()) {
    a.Metabolito = CmbMetabolito->currentIndex();
    a.PrediccionMetab = EdPrediccionMetab->value();
  }
  // New empty items wipe the previous result, and the table deletes the ones they replace. They
  // must be in place before the setText calls below, since item() returns null for a cell never
  // set.
  for (int f = 0; f < 2; ++f)
    for (int c = 0; c < 3; ++c)
      TablaComparacion->setItem(f, c, new QTableWidgetItem);
  // The row's title follows this attempt, and goes back to the dash when no metabolite is
  // predicted.
  TablaComparacion->setVerticalHeaderItem(
      1, new QTableWidgetItem(a.Metabolito >= 0
                                  ? QLatin1Char('[') + Letra(a.Metabolito) + QLatin1Char(']')
                                  : QStringLiteral("—")));
  ResultadoPerturbacion p;
  try {
    p = Perturbar(ruta_, a.Etapa, a.Factor);
  } catch (const std::exception& e) {
    LabVeredicto->setText(QString::fromStdString(MensajeUsuario(e)));
    return;
  }
  // The fractions become percentages here, once, so that they can be compared directly with what
  // the student typed.
  a.ControlFlujo = ComoPorcentaje(p.CambioFlujoPredicho);
  a.RealFlujo = ComoPorcentaje(p.CambioFlujoReal);
  if (a.Metabolito >= 0) {
    a.ControlMetab = ComoPorcentaje(p.CambioConcPredicho[static_cast<std::size_t>(a.Metabolito)]);
    a.RealMetab = ComoPorcentaje(p.CambioConcReal[static_cast<std::size_t>(a.Metabolito)]);
  }
  TablaComparacion->item(0, 0)->setText(Porcentaje(a.PrediccionFlujo));
  TablaComparacion->item(0, 1)->setText(Porcentaje(a.ControlFlujo));
  TablaComparacion->item(0, 2)->setText(Porcentaje(a.RealFlujo));
  if (a.Metabolito >= 0) {
    TablaComparacion->item(1, 0)->setText(Porcentaje(a.PrediccionMetab));
    TablaComparacion->item(1, 1)->setText(Porcentaje(a.ControlMetab));
    TablaComparacion->item(1, 2)->setText(Porcentaje(a.RealMetab));
  }
  // The starting state is checked first: without it there is nothing to compare with, whatever
  // happened after the change.
  if (!p.Antes.Encontrado) {
    LabVeredicto->setText(tr("No hay estado estacionario de partida: %1")
                              .arg(QString::fromStdString(TextoMotivo(p.Antes))));
  } else if (!p.Despues.Encontrado) {
    LabVeredicto->setText(tr("Con la enzima cambiada no hay estado estacionario: %1")
                              .arg(QString::fromStdString(TextoMotivo(p.Despues))));
  } else if (a.RealFlujo) {
    // The distance is in percentage points and has no sign: a prediction of 30 against a true 12.4
    // is off by 17.6, shown as 18.
    const double d = std::fabs(a.PrediccionFlujo - *a.RealFlujo);
    const QString puntos = LocaleNumeros().toString(std::round(d), 'f', 0);
    // Compares the rounded distance, the number the reader sees, so 0.7 also takes the singular.
    QString v = std::round(d) == 1.0
                    ? tr("Tu predicción se aleja 1 punto porcentual del valor real.")
                    : tr("Tu predicción se aleja %1 puntos porcentuales del valor "
                         "real.")
                          .arg(puntos);
    // The control coefficient is the slope at the model's own state: far from it the response
    // bends, and the prediction of the analysis misses too.
    auto lejos = [](const std::optional<double>& control, const std::optional<double>& real) {
      // The margin is 5 % of the true change but at least 1 point: for a true 50 it is 2.5, for a
      // true 8 it is 1. A missing value on either side does not count as far.
      return control && real &&
             std::fabs(*control - *real) > std::max(1.0, 0.05 * std::fabs(*real));
    };
    if (lejos(a.ControlFlujo, a.RealFlujo) || lejos(a.ControlMetab, a.RealMetab))
      v += tr("\nEl análisis de control predice la respuesta a cambios pequeños; "
              "con un cambio grande la respuesta se curva y se aparta de la "
              "predicción (prueba con un factor de 1,1 para verlas coincidir).");
    if (!p.MotivoSinControl.empty())
      v += tr("\nSin predicción del análisis de control: %1")
               .arg(QString::fromStdString(p.MotivoSinControl));
    LabVeredicto->setText(v);
  }
  // Reached with or without a steady state, but not after an exception.
  a.Modelo = modelo_;
  intentos_.push_back(a);
  LlenarIntentos();
}

// Rebuilds every row from intentos_, so the list is the one source and the table holds no state of
// its own.
void DialogoPredecir::LlenarIntentos() {
  TablaIntentos->setRowCount(static_cast<int>(intentos_.size()));
  const QLocale es(QLocale::Spanish);
  for (int f = 0; f < static_cast<int>(intentos_.size()); ++f) {
    const IntentoPrediccion& a = intentos_[static_cast<std::size_t>(f)];
    // The factor is written with a decimal comma, and the six significant digits toString gives by
    // default are enough for the box's 0,01 to 100,00.
    const QString celdas[] = {a.Modelo,
                              EtapaDeIntento(a.Etapa),
                              QString::fromUtf8("×") + es.toString(a.Factor),
                              Porcentaje(a.PrediccionFlujo),
                              Porcentaje(a.ControlFlujo),
                              Porcentaje(a.RealFlujo),
                              a.Metabolito >= 0 ? Letra(a.Metabolito) : QStringLiteral("—"),
                              Porcentaje(a.PrediccionMetab),
                              Porcentaje(a.ControlMetab),
                              Porcentaje(a.RealMetab)};
    for (int c = 0; c < 10; ++c)
      TablaIntentos->setItem(f, c, new QTableWidgetItem(celdas[c]));
  }
  TablaIntentos->resizeColumnsToContents();
}

std::string DialogoPredecir::TablaParaCopiar() const {
  // The table's own headers; the changes' columns (from the fourth on, but the metabolite's)
  // say there that they are percentages, as their cells no longer do.
  constexpr int ColumnaMetabolito = 6;
  TablaTexto t;
  for (int c = 0; c < TablaIntentos->columnCount(); ++c) {
    QString titulo = TablaIntentos->horizontalHeaderItem(c)->text();
    if (c >= 3 && c != ColumnaMetabolito)
      titulo += QStringLiteral(" (%)");
    t.Cabecera.push_back(titulo.toStdString());
  }
  // Reads the attempts, not the cells, so there is no percent sign to strip. The order must follow
  // the headers copied above.
  for (const IntentoPrediccion& a : intentos_)
    t.Filas.push_back({a.Modelo.toStdString(), EtapaDeIntento(a.Etapa).toStdString(),
                       FormatoGeneral(a.Factor, 15), Cambio(a.PrediccionFlujo),
                       Cambio(a.ControlFlujo), Cambio(a.RealFlujo),
                       a.Metabolito >= 0 ? NombreMetabolito(a.Metabolito) : std::string("—"),
                       Cambio(a.PrediccionMetab), Cambio(a.ControlMetab), Cambio(a.RealMetab)});
  return TextoTabulado(t);
}

} // namespace velunor
