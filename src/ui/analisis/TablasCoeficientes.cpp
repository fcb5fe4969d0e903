/*
 * Turns elasticities and control coefficients into three text tables and shows them in grids sized
 * to their contents. TextosDeTablas is the one source of the texts: the constructor calls it
 * without results to get headers and row labels, and Llenar calls it again with the real values.
 * In a text table the first header cell is the table's name and the first cell of a row is its
 * label, so values sit one position further right there than in the grid. Column and header widths
 * must be settled before Ajustar fixes a grid's size.
 */
#include "ui/analisis/TablasCoeficientes.h"

#include "common/Formatos.h"
#include "model/Modelo.h"
#include "ui/comun/Estilo.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace velunor {
namespace {

// The loops count in int; the index must not be negative, since the cast would turn -1 into a huge
// position.
std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

QString Letra(int i) {
  return QString::fromStdString(NombreMetabolito(i));
}

// The length goes along with the pointer because a string_view need not end in a zero byte.
QString DeVista(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString General(double x, int p) {
  return QString::fromStdString(FormatoGeneral(x, p));
}

constexpr int HolguraColumna = 12;

// The width of a column for the usual texts: six significant digits with a sign, "No definido",
// or a step label. A wider value (with an exponent) widens its column when it is written.
int AnchoColumna(const QFontMetrics& valores, const QFontMetrics& cabecera, int n) {
  // Starts from the wider of two usual cell texts, measured in the cell font; any step label,
  // measured in the header font, can then push it up.
  int ancho = std::max(
      valores.horizontalAdvance(QStringLiteral("-0,888888")),
      valores.horizontalAdvance(QCoreApplication::translate("ControlMetabolico", "No definido")));
  for (int j = 0; j < n; ++j)
    ancho = std::max(ancho, cabecera.horizontalAdvance(EtiquetaPaso(j)));
  return ancho + HolguraColumna;
}

QTableWidget* NuevaTabla(QWidget* padre, const char* nombre, int filas, int columnas) {
  auto* t = new QTableWidget(filas, columnas, padre);
  t->setObjectName(QString::fromLatin1(nombre));
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionMode(QAbstractItemView::ContiguousSelection);
  // With no scroll bars, a column that outgrows the grid would be cut off, so Ajustar has to
  // follow every change of width or height.
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setFont(FuentePixeles(FuenteVentana, 13));
  t->horizontalHeader()->setFont(FuentePixeles(FuenteVentana, 13, true));
  t->verticalHeader()->setFont(FuentePixeles(FuenteVentana, 13, true));
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  t->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  t->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  return t;
}

// The table exactly as large as its cells: it never scrolls.
// Both headers have fixed sizes (read before the table is first laid out).
void Ajustar(QTableWidget* t) {
  // Adds the row header, the columns and the frame on both sides. The maximum stands for the
  // header's width because setFixedWidth sets minimum and maximum alike, while the current width
  // may still be an old one.
  int ancho = t->verticalHeader()->maximumWidth() + 2 * t->frameWidth();
  for (int c = 0; c < t->columnCount(); ++c)
    ancho += t->columnWidth(c);
  int alto = t->horizontalHeader()->maximumHeight() + 2 * t->frameWidth();
  for (int f = 0; f < t->rowCount(); ++f)
    alto += t->rowHeight(f);
  t->setFixedSize(ancho, alto);
}

// The headers from the texts, and the table's size.
void Encabezar(QTableWidget* t, const TablaTexto& texto, int anchoColumna) {
  QStringList columnas, filas;
  // Starts at 1, as cell 0 names the whole table and has no column in the grid.
  for (std::size_t c = 1; c < texto.Cabecera.size(); ++c)
    columnas << QString::fromStdString(texto.Cabecera[c]);
  // Each row must hold at least its label: front() on an empty vector is undefined.
  for (const auto& f : texto.Filas)
    filas << QString::fromStdString(f.front());
  t->setHorizontalHeaderLabels(columnas);
  t->setVerticalHeaderLabels(filas);
  QHeaderView* v = t->verticalHeader();
  int anchoFilas = 0;
  const QFontMetrics m(v->font());
  for (const QString& f : filas)
    anchoFilas = std::max(anchoFilas, m.horizontalAdvance(f));
  // The row header gets the widest label plus a margin, and must be fixed before Ajustar, which
  // reads that width.
  v->setFixedWidth(anchoFilas + 16);
  v->setDefaultSectionSize(QFontMetrics(t->font()).height() + 6);
  t->horizontalHeader()->setDefaultSectionSize(anchoColumna);
  t->horizontalHeader()->setFixedHeight(QFontMetrics(t->horizontalHeader()->font()).height() + 10);
  Ajustar(t);
}

// The text needs a row for each row of the grid, but a row with too few values only leaves empty
// cells. Columns grow here and do not shrink, so a later call with shorter values keeps the widths
// already reached.
void LlenarCeldas(QTableWidget* t, const TablaTexto& texto) {
  const QFontMetrics m(t->font());
  for (int f = 0; f < t->rowCount(); ++f) {
    const auto& fila = texto.Filas[U(f)];
    for (int c = 0; c < t->columnCount(); ++c) {
      // Grid column c shows text cell c + 1, because cell 0 is the row label: with three steps,
      // elasticity columns 0 to 3 read cells 1 to 4.
      const std::size_t k = U(c + 1);
      const QString valor = k < fila.size() ? QString::fromStdString(fila[k]) : QString();
      auto* celda = new QTableWidgetItem(valor);
      // Numbers to the right, a dash or "No definido" in the middle.
      const bool numero = !valor.isEmpty() && (valor.front().isDigit() || valor.front() == '-');
      celda->setTextAlignment((numero ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter);
      // The table owns the item and deletes the one it replaces, so a refill also drops the old
      // cell's tooltip.
      t->setItem(f, c, celda);
      t->setColumnWidth(c,
                        std::max(t->columnWidth(c), m.horizontalAdvance(valor) + HolguraColumna));
    }
  }
  // Some columns may have grown above, so the fixed size is worked out again.
  Ajustar(t);
}

QLabel* Titulo(QWidget* padre, const char* nombre, const QString& html) {
  auto* l = new QLabel(html, padre);
  l->setObjectName(QString::fromLatin1(nombre));
  l->setTextFormat(Qt::RichText);
  l->setFont(FuentePixeles(FuenteVentana, 15, true));
  ColorTexto(l, colores::Rojo);
  return l;
}

} // namespace

// j counts from 0 and the label from 1. Step j joins metabolites j and j + 1, so j = 0 gives 1(A =
// B).
QString EtiquetaPaso(int j) {
  return QString::number(j + 1) + QLatin1Char('(') + Letra(j) + QStringLiteral(" = ") +
         Letra(j + 1) + QLatin1Char(')');
}

QString TextoElasticidad(const Elasticidad& e) {
  return e ? General(*e, 6) : DeVista(TextoSinElasticidad);
}

// The flux coefficients are present or missing as one set, so a missing set gives "No definido"
// for every step.
QString TextoControlFlujo(const ResultadoControl& r, int j) {
  return r.CoefControlFlujo ? General((*r.CoefControlFlujo)[U(j)], 5)
                            : QCoreApplication::translate("ControlMetabolico", "No definido");
}

// The matrix has no row for metabolite 0, hence k - 1: metabolite 1 is in row 0. Calling this with
// k = 0 would index out of range.
QString TextoControlConc(const ResultadoControl& r, int k, int j) {
  return r.CoefControlConc ? General((*r.CoefControlConc)[U(k - 1)][U(j)], 5)
                           : QCoreApplication::translate("ControlMetabolico", "No definido");
}

// For n = 3 the elasticities get 3 rows of a label and 4 values, the flux control 1 row of a label
// and 3 values, and the concentration control 2 rows of a label and 3 values. n must not exceed
// the steps that e holds.
std::array<TablaTexto, 3> TextosDeTablas(const TablaElasticidades& e, const ResultadoControl* r,
                                         int n) {
  std::array<TablaTexto, 3> t;
  auto texto = [](const QString& s) { return s.toStdString(); };
  TablaTexto& elas = t[0];
  elas.Cabecera = {
      texto(QCoreApplication::translate("TablasCoeficientes", "Coeficientes de elasticidad"))};
  for (int i = 0; i <= n; ++i)
    elas.Cabecera.push_back(NombreMetabolito(i));
  for (int j = 0; j < n; ++j) {
    std::vector<std::string> fila = {texto(EtiquetaPaso(j))};
    for (int i = 0; i <= n; ++i)
      fila.push_back(texto(TextoElasticidad(e[U(j)][U(i)])));
    elas.Filas.push_back(std::move(fila));
  }
  TablaTexto& flujo = t[1];
  TablaTexto& conc = t[2];
  flujo.Cabecera = {
      texto(QCoreApplication::translate("TablasCoeficientes", "Coeficientes de control de flujo"))};
  conc.Cabecera = {texto(QCoreApplication::translate("TablasCoeficientes",
                                                     "Coeficientes de control de concentración"))};
  for (int j = 0; j < n; ++j) {
    flujo.Cabecera.push_back(texto(EtiquetaPaso(j)));
    conc.Cabecera.push_back(texto(EtiquetaPaso(j)));
  }
  // The headers are already complete here, so a caller without results still gets three named
  // tables.
  if (r == nullptr)
    return t;
  std::vector<std::string> filaFlujo = {
      texto(QCoreApplication::translate("TablasCoeficientes", "Flujo"))};
  for (int j = 0; j < n; ++j)
    filaFlujo.push_back(texto(TextoControlFlujo(*r, j)));
  flujo.Filas.push_back(std::move(filaFlujo));
  // Metabolites 0 and n are the ends of the pathway and have no concentration control. With n = 1
  // the loop does not run and the table keeps only its header.
  for (int k = 1; k < n; ++k) {
    std::vector<std::string> fila = {NombreMetabolito(k)};
    for (int j = 0; j < n; ++j)
      fila.push_back(texto(TextoControlConc(*r, k, j)));
    conc.Filas.push_back(std::move(fila));
  }
  return t;
}

TablasCoeficientes::TablasCoeficientes(int n, QWidget* padre) : QWidget(padre), n_(n) {
  setObjectName(QStringLiteral("TablasCoeficientes"));
  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(10, 8, 10, 8);
  columna->setSpacing(4);

  // Symbols as a textbook writes them: [X] is the concentration of metabolite X, J the flux.
  TituloElasticidades =
      Titulo(this, "TituloElasticidades",
             tr("Coeficientes de elasticidad ε<sup>i</sup><sub>[X]</sub> "
                "<span style=\"font-weight:normal; color:#000000\">(fila: etapa i; "
                "columna: metabolito X)</span>"));
  TituloControlFlujo =
      Titulo(this, "TituloControlFlujo",
             tr("Coeficientes de control de flujo C<sup><i>J</i></sup><sub>i</sub> "
                "<span style=\"font-weight:normal; color:#000000\">(<i>J</i>: el flujo; "
                "columna: etapa i)</span>"));
  TituloControlConc =
      Titulo(this, "TituloControlConc",
             tr("Coeficientes de control de concentración C<sup>[X]</sup><sub>i</sub> "
                "<span style=\"font-weight:normal; color:#000000\">(fila: metabolito X; "
                "columna: etapa i)</span>"));
  for (QLabel* l : {TituloElasticidades, TituloControlFlujo, TituloControlConc})
    l->setWordWrap(true);

  const int m = std::clamp(n, 1, MaxEtapas);
  // The zeros are placeholders: Encabezar takes only the headers and row labels from these tables,
  // not the values.
  const std::array<TablaTexto, 3> vacias = TextosDeTablas(ElasticidadesCero(), nullptr, m);
  TablaElas = NuevaTabla(this, "TablaElas", m, m + 1);
  TablaControlFlujo = NuevaTabla(this, "TablaControlFlujo", 1, m);
  TablaControlConc = NuevaTabla(this, "TablaControlConc", m - 1, m);
  const int ancho = AnchoColumna(QFontMetrics(TablaElas->font()),
                                 QFontMetrics(TablaElas->horizontalHeader()->font()), m);
  // Without results the control tables come back with no rows, so these copies get rows holding
  // just a label, from which Encabezar makes the row headers.
  TablaTexto flujo = vacias[1], conc = vacias[2];
  flujo.Filas = {{QCoreApplication::translate("TablasCoeficientes", "Flujo").toStdString()}};
  for (int k = 1; k < m; ++k)
    conc.Filas.push_back({NombreMetabolito(k)});
  Encabezar(TablaElas, vacias[0], ancho);
  Encabezar(TablaControlFlujo, flujo, ancho);
  Encabezar(TablaControlConc, conc, ancho);
  // The three tables line up: their first columns are as wide as the widest.
  const int filas = std::max({TablaElas->verticalHeader()->maximumWidth(),
                              TablaControlFlujo->verticalHeader()->maximumWidth(),
                              TablaControlConc->verticalHeader()->maximumWidth()});
  for (QTableWidget* t : {TablaElas, TablaControlFlujo, TablaControlConc}) {
    // A wider row header changes the total width, so the size fixed by Encabezar no longer fits
    // and Ajustar runs again.
    t->verticalHeader()->setFixedWidth(filas);
    Ajustar(t);
  }

  columna->addWidget(TituloElasticidades);
  columna->addWidget(TablaElas);
  columna->addSpacing(12);
  columna->addWidget(TituloControlFlujo);
  columna->addWidget(TablaControlFlujo);
  columna->addSpacing(12);
  columna->addWidget(TituloControlConc);
  columna->addWidget(TablaControlConc);
  // A single step has no internal metabolite: the grid has m - 1 = 0 rows, so it is hidden
  // together with its title.
  TituloControlConc->setVisible(m > 1);
  TablaControlConc->setVisible(m > 1);
  columna->addStretch(1);
}

void TablasCoeficientes::Llenar(const TablaElasticidades& e, const MetabolitosEnCero& cero,
                                const ResultadoControl* r) {
  const std::array<TablaTexto, 3> t = TextosDeTablas(e, r, n_);
  LlenarCeldas(TablaElas, t[0]);
  // This comes after LlenarCeldas because item() returns null for a cell that was never set.
  for (int j = 0; j < TablaElas->rowCount(); ++j)
    for (int i = 0; i < TablaElas->columnCount(); ++i)
      if (!e[U(j)][U(i)])
        TablaElas->item(j, i)->setToolTip(DeVista(PorQueSinElasticidad(cero, i)));
  if (r == nullptr) {
    // clearContents removes the cells but keeps the headers, so the empty grids still show which
    // coefficients are absent.
    TablaControlFlujo->clearContents();
    TablaControlConc->clearContents();
    return;
  }
  LlenarCeldas(TablaControlFlujo, t[1]);
  LlenarCeldas(TablaControlConc, t[2]);
}

} // namespace velunor
