/*
 * Cuts a metabolic route at one free internal metabolite and shows what the supply and demand
 * sides do around it: a plot, two tables and the text of the crossing. A click on Calcular fetches
 * the current route, computes the result and keeps it in resultado_, with the route it came from
 * in rutaResultado_. Mostrar then passes it to the plot, the labels and LlenarTablas, whose
 * measured table widths decide in Disponer how the window is arranged. A change of the model
 * leaves the old result on screen, dimmed and marked as stale, until the next calculation. Copying
 * and the CSV export read resultado_, while the image is taken from the plot.
 */
#include "ui/analisis/TFOfertaDemanda.h"

#include "analysis/TextosOfertaDemanda.h"
#include "common/ErrorNumerico.h"
#include "common/Formatos.h"
#include "storage/Archivos.h"
#include "storage/ErrorAlmacen.h"
#include "ui/analisis/DialogosGrafica.h"
#include "ui/analisis/GraficaOfertaDemanda.h"
#include "ui/ayuda/TFAyuda.h"
#include "ui/comun/Copiar.h"
#include "ui/comun/Dialogos.h"
#include "ui/comun/FiltroTeclas.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScatterSeries>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>

namespace velunor {
namespace {

// The route counts steps and metabolites with int, while the containers are indexed with size_t;
// the cast keeps the two from mixing signs. i must not be negative: -1 would become a huge index.
std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

QString Letra(int i) {
  return QString::fromStdString(NombreMetabolito(i));
}

QString General(double x, int cifras) {
  return QString::fromStdString(FormatoGeneral(x, cifras));
}

// Below this width the tables go under the plot instead of beside it.
constexpr int AnchoLadoALado = 860;
// Used both as the minimum size set in the constructor and as minimumSizeHint, so the two cannot
// disagree.
constexpr QSize MinimoVentana(420, 400);

} // namespace

// Builds every widget first and fills them last, because LlenarListas and Vaciar use the combo
// boxes, plot, tables, labels and buttons made here. ruta is what the lists show until fuente
// gives a newer route; with an empty fuente it stays in use for good.
TFOfertaDemanda::TFOfertaDemanda(Ruta ruta, FuenteModelo fuente, Dialogos& dialogos,
                                 DialogosGrafica& archivos, QWidget* padre)
    : QDialog(padre), ruta_(std::move(ruta)), fuente_(std::move(fuente)), dialogos_(dialogos),
      archivos_(archivos) {
  setObjectName(QStringLiteral("FOfertaDemanda"));
  AyudaConF1(this, anclas::OfertaDemanda);
  setWindowTitle(tr("Oferta y demanda"));
  setModal(false);
  setSizeGripEnabled(true);
  // The dialog is still hidden, so Qt holds back the resize event until it is shown. By then
  // cuerpo_ and panel_, which Disponer uses without a check, exist.
  resize(1000, 700);
  // Narrower than the plot and the tables side by side, they go one over the other: the
  // window's smallest size is that of the narrow arrangement, which the layout of the wide one
  // would otherwise impose.
  setMinimumSize(MinimoVentana);

  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(8, 8, 8, 8);
  // Two short rows of fields and a row of buttons: the window stays usable at its narrowest.
  auto* fila1 = new QHBoxLayout;
  auto* fila2 = new QHBoxLayout;
  auto* fila3 = new QHBoxLayout;
  columna->addLayout(fila1);
  columna->addLayout(fila2);
  columna->addLayout(fila3);
  // The buddy makes the label's & letter move the focus to the control, so each label has to be
  // made after its control.
  auto etiqueta = [this](QHBoxLayout* f, const QString& texto, QWidget* control) {
    auto* l = new QLabel(texto, this);
    l->setBuddy(control);
    f->addWidget(l);
    f->addWidget(control);
  };
  CmbIntermediario = new QComboBox(this);
  CmbIntermediario->setObjectName(QStringLiteral("CmbIntermediario"));
  CmbIntermediario->setToolTip(tr("El metabolito en el que se corta la ruta: la oferta son las "
                                  "etapas que lo producen, la demanda las que lo consumen"));
  etiqueta(fila1, tr("&Intermediario:"), CmbIntermediario);

  CmbEtapa = new QComboBox(this);
  CmbEtapa->setObjectName(QStringLiteral("CmbEtapa"));
  CmbEtapa->setToolTip(tr("La etapa cuya enzima se multiplica por los factores para dibujar las "
                          "curvas finas"));
  etiqueta(fila1, tr("&Variar la enzima de:"), CmbEtapa);
  fila1->addStretch(1);
  EdFactores = new QLineEdit(
      QString::fromStdString(FormatoGeneral(0.5, 15) + "; " + FormatoGeneral(2.0, 15)), this);
  EdFactores->setObjectName(QStringLiteral("EdFactores"));
  EdFactores->setFixedWidth(110);
  EdFactores->setToolTip(tr("Factores separados por «;», por ejemplo 0,5; 2"));
  // Looks at one key at a time and puts the null QChar in place of those that have no part in a
  // list of numbers. E, e and the minus sign are let through for exponents such as 1E-3. The order
  // of the keys is not checked here: a text like "2;;-" is left for LeerFactores to judge.
  new FiltroTeclas(EdFactores, [](QChar& tecla) {
    if (tecla == QLatin1Char('\r'))
      return; // Enter reaches the default button, "Calcular"
    PuntoDecimal(tecla);
    if (!TeclaDeNumero(tecla) && tecla != QLatin1Char(';') && tecla != QLatin1Char(' ') &&
        tecla != QLatin1Char('E') && tecla != QLatin1Char('e') && tecla != QLatin1Char('-'))
      tecla = QChar();
  });
  etiqueta(fila2, tr("&Factores:"), EdFactores);
  ButCalcular = new QPushButton(tr("&Calcular"), this);
  ButCalcular->setObjectName(QStringLiteral("ButCalcular"));
  ButCalcular->setDefault(true);
  fila2->addWidget(ButCalcular);
  fila2->addStretch(1);
  // The item data is the step's index, and -1 stands for "ninguna": without a varied enzyme the
  // factors have no use.
  connect(CmbEtapa, &QComboBox::currentIndexChanged, this,
          [this] { EdFactores->setEnabled(CmbEtapa->currentData().toInt() >= 0); });

  ButGuardarImagen = new QPushButton(tr("Guardar i&magen…"), this);
  ButGuardarImagen->setObjectName(QStringLiteral("ButGuardarImagen"));
  ButExportarCsv = new QPushButton(tr("E&xportar CSV…"), this);
  ButExportarCsv->setObjectName(QStringLiteral("ButExportarCsv"));
  // The lambda asks for the table when it is called, so it finds the result of that moment and not
  // the empty state of now.
  ButCopiar = PrepararCopia(this, this, [this] { return TablaParaCopiar(); });
  for (QPushButton* b : {ButGuardarImagen, ButExportarCsv, ButCopiar}) {
    // Buttons in a QDialog are auto-default unless told otherwise, and one with the focus would
    // take Enter from Calcular. They start disabled, as there is no result to save yet, and
    // Mostrar enables them.
    b->setAutoDefault(false);
    b->setEnabled(false);
    fila3->addWidget(b);
  }
  fila3->addStretch(1);

  LabEstado = new QLabel(this);
  LabEstado->setObjectName(QStringLiteral("LabEstado"));
  LabEstado->setWordWrap(true);
  LabEstado->setVisible(false);
  columna->addWidget(LabEstado);

  Grafica = new GraficaOfertaDemanda(this);

  // The tables: what the crossing gives, and ρ of every step.
  panel_ = new QBoxLayout(QBoxLayout::TopToBottom);
  // Read-only and without selection or focus: the tables only display, and their text leaves the
  // window through ButCopiar or the CSV. Scrolling by pixel lets the ρ table stop at any height
  // instead of at whole rows.
  auto tabla = [this](const char* nombre, const QStringList& cabecera) {
    auto* t = new QTableWidget(0, int(cabecera.size()), this);
    t->setObjectName(QString::fromLatin1(nombre));
    t->setHorizontalHeaderLabels(cabecera);
    t->verticalHeader()->setVisible(false);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::NoFocus);
    t->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
  };
  // The fifth heading is blank because that column holds just the mark of agreement between
  // formula and route.
  TablaBloques = tabla("TablaBloques",
                       {tr("En el cruce"), tr("Fórmula"), tr("Ruta"), tr("Diferencia"), tr("")});
  TablaDesequilibrio = tabla("TablaDesequilibrio", {tr("Etapa"), tr("Bloque"), tr("ρ = Q/Keq")});
  auto* titulo1 = new QLabel(tr("Elasticidades y coeficientes de bloque"), this);
  auto* titulo2 = new QLabel(tr("Desequilibrio de cada etapa"), this);
  auto* bloques = new QVBoxLayout;
  bloques->addWidget(titulo1);
  bloques->addWidget(TablaBloques);
  bloques->addStretch(1);
  auto* desequilibrio = new QVBoxLayout;
  desequilibrio->addWidget(titulo2);
  desequilibrio->addWidget(TablaDesequilibrio);
  desequilibrio->addStretch(1);
  panel_->addLayout(bloques);
  // Only the ρ side gets a stretch factor, so spare room in the panel goes to the table that may
  // have to scroll; the block table has a fixed height.
  panel_->addLayout(desequilibrio, 1);

  // Two nested layouts, so that Disponer can turn each on its own: cuerpo_ places the tables
  // against the plot, panel_ places them against each other.
  cuerpo_ = new QBoxLayout(QBoxLayout::LeftToRight);
  cuerpo_->addWidget(Grafica, 1);
  cuerpo_->addLayout(panel_);
  columna->addLayout(cuerpo_, 1);

  LabCruce = new QLabel(this);
  LabCruce->setObjectName(QStringLiteral("LabCruce"));
  LabCruce->setWordWrap(true);
  LabCruce->setTextInteractionFlags(Qt::TextSelectableByMouse);
  columna->addWidget(LabCruce);
  LabSinEstacionario = new QLabel(this);
  LabSinEstacionario->setObjectName(QStringLiteral("LabSinEstacionario"));
  LabSinEstacionario->setWordWrap(true);
  LabSinEstacionario->setTextInteractionFlags(Qt::TextSelectableByMouse);
  columna->addWidget(LabSinEstacionario);

  connect(ButCalcular, &QPushButton::clicked, this, [this] { ButCalcularClick(); });
  connect(ButGuardarImagen, &QPushButton::clicked, this, &TFOfertaDemanda::ButGuardarImagenClick);
  connect(ButExportarCsv, &QPushButton::clicked, this, &TFOfertaDemanda::ButExportarCsvClick);

  LlenarListas();
  Vaciar(tr("Elija el intermediario y pulse Calcular."));
}

// Stands in for the layout's own hint, which changes with the arrangement and the width of the
// tables.
QSize TFOfertaDemanda::minimumSizeHint() const {
  return MinimoVentana;
}

void TFOfertaDemanda::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  Disponer();
}

// Called on each resize and after LlenarTablas has measured the tables; it reads only the window's
// width and those two widths, so calling it again changes nothing.
void TFOfertaDemanda::Disponer() {
  // Wide: the tables one over the other beside the plot, as wide as their columns. Narrower: under
  // the plot, side by side when both fit, else one over the other across the window.
  const bool lado = width() >= AnchoLadoALado;
  // For example, tables 400 and 300 wide need 740 with the 40 for margins and gaps: a window of
  // 800 puts them side by side under the plot, one of 700 stacks them.
  const bool juntas = !lado && width() >= anchoBloques_ + anchoDesequilibrio_ + 40;
  const auto direccion = lado ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
  if (cuerpo_->direction() != direccion)
    cuerpo_->setDirection(direccion);
  const auto enPanel = juntas ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
  if (panel_->direction() != enPanel)
    panel_->setDirection(enPanel);
  // Beside the plot both tables take the wider one's width, so their edges line up: 400 for both
  // in the example of 400 and 300.
  const int ancho = std::max(anchoBloques_, anchoDesequilibrio_);
  for (auto [t, propio] : {std::pair{TablaBloques, anchoBloques_},
                           std::pair{TablaDesequilibrio, anchoDesequilibrio_}}) {
    // 0 means no fixed width. The maximum then has to go back to QWIDGETSIZE_MAX, or the limit of
    // an earlier arrangement would keep the table narrow.
    const int fijo = lado ? ancho : juntas ? propio : 0;
    t->setMinimumWidth(fijo);
    t->setMaximumWidth(fijo > 0 ? fijo : QWIDGETSIZE_MAX);
  }
}

// Fills both combo boxes again from ruta_ and keeps the user's choices where they still exist.
// Choices are remembered by item data, not by position, because fixing or freeing a metabolite
// shifts the positions. The first time, nothing is selected: the intermediate falls to the middle
// one and the step to step 0.
void TFOfertaDemanda::LlenarListas() {
  const int antes =
      CmbIntermediario->currentIndex() >= 0 ? CmbIntermediario->currentData().toInt() : -1;
  const int etapaAntes = CmbEtapa->currentIndex() >= 0 ? CmbEtapa->currentData().toInt() : 0;
  CmbIntermediario->clear();
  // The intermediates a cut can be made at: the internal metabolites that are not fixed.
  for (int k = 1; k < ruta_.NumEtapas; ++k)
    if (!ruta_.Cinetica[U(k)].ConcCte)
      CmbIntermediario->addItem(Letra(k), k);
  int i = CmbIntermediario->findData(antes);
  if (i < 0) // the middle one at first
    i = CmbIntermediario->count() / 2 - (CmbIntermediario->count() % 2 == 0 ? 1 : 0);
  CmbIntermediario->setCurrentIndex(std::max(0, std::min(i, CmbIntermediario->count() - 1)));

  CmbEtapa->clear();
  CmbEtapa->addItem(tr("— ninguna"), -1);
  for (int e = 0; e < ruta_.NumEtapas; ++e)
    CmbEtapa->addItem(QString::fromStdString(EtapaEnTexto(e)), e);
  // A remembered "ninguna" is found too, as its data is -1. Only a step the route no longer has
  // falls back to the first step, or to "ninguna" when there are no steps.
  const int j = CmbEtapa->findData(etapaAntes);
  CmbEtapa->setCurrentIndex(j >= 0 ? j : (CmbEtapa->count() > 1 ? 1 : 0));
  // Set here as well as by the signal, which does not come when the index ends up where it already
  // was.
  EdFactores->setEnabled(CmbEtapa->currentData().toInt() >= 0);
}

void TFOfertaDemanda::Nombrar(const QString& modelo) {
  setWindowTitle(tr("Oferta y demanda — %1").arg(modelo));
}

// Takes the new route for the lists at once but computes nothing. When the source gives no route,
// the lists stay as they were and its reason is dropped; ButCalcularClick reports it if the user
// goes on. The result is marked stale in either case.
void TFOfertaDemanda::ModeloCambiado(const QString& modelo) {
  Nombrar(modelo);
  QString porQueNo;
  if (std::optional<Ruta> actual = fuente_ ? fuente_(porQueNo) : std::nullopt) {
    ruta_ = std::move(*actual);
    LlenarListas();
  }
  // Without a result there is nothing to go stale, and the hint to choose an intermediate stays.
  if (resultado_) {
    caducado_ = true;
    Estado(tr("El modelo ha cambiado: pulse Calcular."), true);
    Atenuar(true);
  }
}

void TFOfertaDemanda::Estado(const QString& texto, bool aviso) {
  // Starts from the dialog's palette each time, so the red of an earlier warning does not stay on
  // a plain message.
  QPalette p = palette();
  if (aviso)
    p.setColor(QPalette::WindowText, Qt::darkRed);
  LabEstado->setPalette(p);
  LabEstado->setText(texto);
  LabEstado->setVisible(!texto.isEmpty());
}

// Touches the plot and the tables only. The save and copy buttons keep their state, so a stale
// result can still be exported.
void TFOfertaDemanda::Atenuar(bool si) {
  Grafica->Atenuar(si);
  for (QTableWidget* t : {TablaBloques, TablaDesequilibrio})
    t->setEnabled(!si);
}

// Back to the state without a result, with motivo as the hint, or no status line when it is empty.
// It also undoes the dimming, which belonged to the result now dropped.
void TFOfertaDemanda::Vaciar(const QString& motivo) {
  resultado_.reset();
  caducado_ = false;
  Grafica->Vaciar();
  TablaBloques->setRowCount(0);
  TablaDesequilibrio->setRowCount(0);
  LabCruce->clear();
  LabSinEstacionario->clear();
  LabSinEstacionario->setVisible(false);
  Atenuar(false);
  Estado(motivo, false);
  for (QPushButton* b : {ButGuardarImagen, ButExportarCsv, ButCopiar})
    b->setEnabled(false);
}

// Returns true only once a new result is on screen. Each failure shows a message and returns false
// before Vaciar is reached, so the previous result stays visible.
bool TFOfertaDemanda::ButCalcularClick() {
  if (fuente_) {
    QString porQueNo;
    std::optional<Ruta> actual = fuente_(porQueNo);
    if (!actual) {
      dialogos_.MostrarError(this, porQueNo);
      return false;
    }
    ruta_ = std::move(*actual);
    // Must come before the choices are read: the new route may have fixed or lost the chosen
    // metabolite, and the selection then moves to one that can be cut at.
    LlenarListas();
  }
  // Returns false itself, so a check can report and leave in one statement. The focus goes to the
  // field at fault, with its text selected for retyping.
  auto error = [this](QWidget* w, const QString& texto) {
    dialogos_.MostrarError(this, texto);
    w->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(w))
      e->selectAll();
    return false;
  };
  if (CmbIntermediario->count() == 0)
    return error(CmbIntermediario,
                 tr("«Intermediario»: esta ruta no tiene ningún intermediario libre en el que "
                    "cortarla (hacen falta al menos dos etapas y un metabolito interior que no "
                    "esté fijo)."));
  PeticionOfertaDemanda p;
  p.Metabolito = CmbIntermediario->currentData().toInt();
  p.EtapaFamilias = CmbEtapa->currentData().toInt();
  if (p.EtapaFamilias >= 0) {
    try {
      p.Factores = LeerFactores(EdFactores->text().toStdString());
    } catch (const std::exception& e) {
      return error(EdFactores, QString::fromStdString(e.what()));
    }
  } else {
    // With "ninguna" the text of the disabled field is not even read, so a mistake in it cannot
    // block the calculation.
    p.Factores.clear();
  }
  try {
    // Computed into a local first: if this throws, resultado_ and the window are untouched. Vaciar
    // follows, because it resets resultado_ and would wipe the new result if it came after the
    // assignment.
    ResultadoOfertaDemanda r = CalcularOfertaDemanda(ruta_, p);
    Vaciar(QString());
    resultado_ = std::move(r);
    // A copy, since ruta_ goes on following the model while the shown result still has to be
    // described with the route it was computed from.
    rutaResultado_ = ruta_;
  } catch (const std::exception& e) {
    dialogos_.MostrarError(this, QString::fromStdString(MensajeUsuario(e)));
    return false;
  }
  Mostrar();
  return true;
}

// Needs resultado_ to be set. Poner must run first, because the text below depends on whether it
// placed the crossing's marker.
void TFOfertaDemanda::Mostrar() {
  const ResultadoOfertaDemanda& r = *resultado_;
  const QStringList lineas = Grafica->Poner(r);
  LabSinEstacionario->setText(lineas.join(QLatin1Char('\n')));
  LabSinEstacionario->setVisible(!lineas.isEmpty());

  const int k = r.Peticion.Metabolito;
  const int n = rutaResultado_.NumEtapas;
  const QString x = QStringLiteral("[%1]").arg(Letra(k));
  // Metabolite k lies between steps k - 1 and k. With 4 steps and k = 2, supply is steps 0 to 1
  // and demand 2 to 3; with k = 1 supply is the single step 0. k runs from 1 to n - 1, so neither
  // side is empty.
  auto etapas = [this](int desde, int hasta) {
    return desde == hasta ? tr("etapa %1").arg(QString::fromStdString(EtapaEnTexto(desde)))
                          : tr("etapas %1 a %2")
                                .arg(QString::fromStdString(EtapaEnTexto(desde)),
                                     QString::fromStdString(EtapaEnTexto(hasta)));
  };
  QString texto = tr("Oferta: %1; demanda: %2.").arg(etapas(0, k - 1), etapas(k, n - 1));
  texto += QLatin1Char(' ');
  if (!r.Cruce.Encontrado)
    texto += tr("La ruta entera no tiene estado estacionario: las curvas no se cruzan. %1")
                 .arg(QString::fromStdString(r.Cruce.Motivo));
  else if (Grafica->MarcadorCruce->count() == 0)
    texto += tr("Estado estacionario de la ruta entera: J = %1, %2 = %3 (fuera de los ejes "
                "logarítmicos).")
                 .arg(General(r.Cruce.Flujo, 6), x, General(r.Cruce.X, 6));
  else
    texto += tr("Estado estacionario de la ruta entera (el cruce): J = %1, %2 = %3.")
                 .arg(General(r.Cruce.Flujo, 6), x, General(r.Cruce.X, 6));
  if (r.Cruce.Encontrado && !r.MotivoSinElasticidades.empty())
    texto +=
        QLatin1Char(' ') +
        tr("Sin elasticidades de bloque: %1").arg(QString::fromStdString(r.MotivoSinElasticidades));
  LabCruce->setText(texto);

  LlenarTablas();
  caducado_ = false;
  Atenuar(false);
  Estado(QString(), false);
  for (QPushButton* b : {ButGuardarImagen, ButExportarCsv, ButCopiar})
    b->setEnabled(true);
  // Sent last, so that whoever listens finds the texts, tables and buttons already up to date.
  emit Calculado();
}

// Fills both tables, then measures them. The order matters: heights need the rows sized to their
// contents, and Disponer needs the widths taken at the end.
void TFOfertaDemanda::LlenarTablas() {
  const ResultadoOfertaDemanda& r = *resultado_;
  auto celda = [](const QString& texto, const QString& ayuda = QString()) {
    auto* c = new QTableWidgetItem(texto);
    if (!ayuda.isEmpty())
      c->setToolTip(ayuda);
    return c;
  };
  // The texts are the core's, so that the practical's report shows the same cells.
  const std::vector<CeldasBloques> filas = CeldasDeBloques(r);
  // The texts come from filas and the tooltips from valores, matched by position: both lists must
  // have the same rows in the same order, as the index is not checked.
  const std::vector<FilaBloques> valores = FilasBloques(r);
  TablaBloques->setRowCount(static_cast<int>(filas.size()));
  const QString sinEps = QString::fromStdString(r.MotivoSinElasticidades);
  // A formula without a reason of its own is missing because the elasticities it is built from
  // are, so their reason is shown instead.
  const QString sinFormula = QString::fromStdString(
      r.MotivoSinFormula.empty() ? r.MotivoSinElasticidades : r.MotivoSinFormula);
  const QString sinRuta = QString::fromStdString(r.MotivoSinRuta);
  auto texto = [](const std::string& s) { return QString::fromStdString(s); };
  for (std::size_t i = 0; i < filas.size(); ++i) {
    const CeldasBloques& f = filas[i];
    const int fila = static_cast<int>(i);
    const bool coeficiente = fila >= 2; // the first two rows are ε_s and ε_d
    const FilaBloques& v = valores[i];
    // setItem hands the cell to the table, which deletes the one it replaces; filling again leaks
    // nothing.
    TablaBloques->setItem(
        fila, 0, celda(texto(f.Nombre), fila == 4 ? tr("C^X demanda = −C^X oferta") : QString()));
    TablaBloques->setItem(fila, 1,
                          celda(texto(f.Formula), v.Formula     ? QString()
                                                  : coeficiente ? sinFormula
                                                                : sinEps));
    // The reason for a missing route value is given for the coefficients only; the two elasticity
    // rows get no tooltip here.
    TablaBloques->setItem(fila, 2,
                          celda(texto(f.Ruta), !v.Ruta && coeficiente ? sinRuta : QString()));
    TablaBloques->setItem(fila, 3, celda(texto(f.Diferencia)));
    QTableWidgetItem* m = celda(texto(f.Marca), v.Coinciden ? tr("Coinciden a 1E-6") : QString());
    m->setForeground(QColor(0x1a, 0x7f, 0x1a));
    TablaBloques->setItem(fila, 4, m);
  }

  const std::vector<std::vector<std::string>> rho = CeldasDeDesequilibrio(r);
  TablaDesequilibrio->setRowCount(static_cast<int>(rho.size()));
  for (std::size_t i = 0; i < rho.size(); ++i) {
    const int fila = static_cast<int>(i);
    // rho and r.Desequilibrio are matched by position too. The tooltip explains a missing ρ for
    // reversible steps only.
    const DesequilibrioEtapa& d = r.Desequilibrio[i];
    for (int c = 0; c < 3; ++c)
      TablaDesequilibrio->setItem(
          fila, c,
          celda(texto(rho[i][U(c)]), c == 2 && d.Reversible && !d.Rho
                                         ? tr("Sin ρ: un sustrato o una Keq de 0")
                                         : QString()));
  }
  for (QTableWidget* t : {TablaBloques, TablaDesequilibrio}) {
    t->resizeColumnsToContents();
    t->resizeRowsToContents();
  }
  // The block table whole, without a scroll bar; the ρ table takes the rest.
  int alto = TablaBloques->horizontalHeader()->height() + 2 * TablaBloques->frameWidth();
  for (int f = 0; f < TablaBloques->rowCount(); ++f)
    alto += TablaBloques->rowHeight(f);
  // With a header of 25, a frame of 1 and five rows of 30: 25 + 2 + 150 = 177.
  TablaBloques->setFixedHeight(alto);
  // The ρ table as tall as its rows, and no less than three of them (a scroll bar for more).
  int altoFilas = 0;
  for (int f = 0; f < TablaDesequilibrio->rowCount(); ++f)
    altoFilas += TablaDesequilibrio->rowHeight(f);
  const int cabecera =
      TablaDesequilibrio->horizontalHeader()->height() + 2 * TablaDesequilibrio->frameWidth();
  // The 20 only stands in when there is no first row to measure; altoFilas is then 0 and the
  // minimum is the header alone.
  const int fila = TablaDesequilibrio->rowCount() > 0 ? TablaDesequilibrio->rowHeight(0) : 20;
  TablaDesequilibrio->setMaximumHeight(cabecera + altoFilas);
  // Eight rows of 30 under a header and frame of 27 give at most 267 and at least 27 + 90 = 117.
  // With three rows or fewer both limits are equal and the height is fixed.
  TablaDesequilibrio->setMinimumHeight(cabecera + std::min(altoFilas, 3 * fila));
  // From the contents: the last column is stretched to whatever width the table has now.
  auto ancho = [](QTableWidget* t, bool barra) {
    t->horizontalHeader()->setStretchLastSection(false);
    t->resizeColumnsToContents();
    int a = 2 * t->frameWidth() + 4 + (barra ? t->verticalScrollBar()->sizeHint().width() : 0);
    for (int c = 0; c < t->columnCount(); ++c)
      a += t->columnWidth(c);
    t->horizontalHeader()->setStretchLastSection(true);
    return a;
  };
  anchoBloques_ = ancho(TablaBloques, false);
  anchoDesequilibrio_ = ancho(TablaDesequilibrio, true);
  Disponer();
}

// Gives an empty string while there is no result, so it can be called at any time.
std::string TFOfertaDemanda::TablaParaCopiar() const {
  return resultado_ ? TextoTabulado(TablasOfertaDemanda(*resultado_)) : std::string();
}

void TFOfertaDemanda::ButGuardarImagenClick() {
  const QString nombre = archivos_.NombreImagen(this);
  if (nombre.isEmpty())
    return;
  // The image is made before the file is touched, and bytes stays alive through the write, which
  // gets only a pointer and a length.
  const QByteArray bytes = ImagenEnBytes(*Grafica, nombre, windowTitle());
  try {
    EscribirArchivoSeguro(std::filesystem::path(QFile::encodeName(nombre).toStdString()),
                          {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                           static_cast<std::size_t>(bytes.size())});
  } catch (const ErrorAlmacen& e) {
    dialogos_.MostrarError(this, QString::fromUtf8(e.what()));
  }
}

void TFOfertaDemanda::ButExportarCsvClick() {
  // Checked here as well as through the disabled button, because the next steps read *resultado_.
  if (!resultado_)
    return;
  const QString nombre = archivos_.NombreCsv(this);
  if (nombre.isEmpty())
    return;
  const std::string texto = TextoCsvOfertaDemanda(*resultado_);
  try {
    EscribirArchivoSeguro(std::filesystem::path(QFile::encodeName(nombre).toStdString()),
                          {reinterpret_cast<const std::uint8_t*>(texto.data()), texto.size()});
  } catch (const ErrorAlmacen& e) {
    dialogos_.MostrarError(this, QString::fromUtf8(e.what()));
  }
}

} // namespace velunor
