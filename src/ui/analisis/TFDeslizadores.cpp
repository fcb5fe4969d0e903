/*
 * Turns slider positions and typed numbers into changes of the session's model, and turns the
 * model's changes back into slider positions, box texts and a read-out. Mover and TomarValor only
 * send a value to the session; they do not touch the row's other control. The session's
 * ModeloCambiado signal then leads to SeguirModelo, which drops or rebases rows, refreshes the
 * rest through Poner and has Leer rewrite the results. While Poner moves a slider, siguiendo_
 * keeps that move from being sent back as an edit. Rows are found by their widgets at the time of
 * an event, because Quitar renumbers them.
 */
#include "ui/analisis/TFDeslizadores.h"

#include "analysis/Ensenanza.h"
#include "common/ErrorNumerico.h"
#include "common/Formatos.h"
#include "ui/analisis/TFBarrido.h"
#include "ui/ayuda/TFAyuda.h"
#include "ui/comun/Dialogos.h"
#include "ui/comun/FiltroTeclas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>

namespace velunor {
namespace {

// A negative index becomes a huge one, so a test such as U(i) >= size() rejects -1 as well.
std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

QString General(double x, int cifras) {
  return QString::fromStdString(FormatoGeneral(x, cifras));
}

// Step i joins metabolites i and i + 1.
QString Etapa(int i) {
  return QStringLiteral("%1 = %2").arg(QString::fromStdString(NombreMetabolito(i)),
                                       QString::fromStdString(NombreMetabolito(i + 1)));
}

// A value typed may differ from an end of the range by the rounding of its digits.
constexpr double Holgura = 1e-9;

} // namespace

// The middle position is the base itself and each half is one decade: with base 2, position 0
// gives 0.2, 200 gives 2, 260 gives about 3.99 and 400 gives 20.
double TFDeslizadores::ValorEnPosicion(double base, int posicion) {
  const int mitad = Posiciones / 2;
  return base * std::pow(10.0, double(posicion - mitad) / double(mitad));
}

// Rounds to the nearest position, so it is not an exact inverse of ValorEnPosicion: with base 2,
// the value 4 gives 200 · (1 + 0.30103) = 260.2, hence 260, which reads back as about 3.99.
int TFDeslizadores::Posicion(double base, double valor) {
  const int mitad = Posiciones / 2;
  // Keeps the logarithm away from values it cannot take. Zero, negative and NaN values go to the
  // left end; an infinite value, or a positive one with an unusable base, goes to the right end.
  if (!(valor > 0.0) || !(base > 0.0) || !std::isfinite(valor))
    return valor > 0.0 ? Posiciones : 0;
  const double p = double(mitad) * (1.0 + std::log10(valor / base));
  // Clamped before rounding, so a value far outside the two decades still gives an int within the
  // slider's range.
  return int(std::lround(std::clamp(p, 0.0, double(Posiciones))));
}

TFDeslizadores::TFDeslizadores(SesionModelo& sesion, Disponible disponible, Dialogos& dialogos,
                               QWidget* padre)
    : QDialog(padre), sesion_(sesion), disponible_(std::move(disponible)), dialogos_(dialogos) {
  setObjectName(QStringLiteral("FDeslizadores"));
  AyudaConF1(this, anclas::Deslizadores);
  setWindowTitle(tr("Deslizadores"));
  setModal(false);
  setSizeGripEnabled(true);

  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(8, 8, 8, 8);
  auto* arriba = new QHBoxLayout;
  CmbParametro = new QComboBox(this);
  CmbParametro->setObjectName(QStringLiteral("CmbParametro"));
  // The combo asks for room for a fixed number of characters, so a long quantity name does not
  // force the window wider.
  CmbParametro->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  CmbParametro->setMinimumContentsLength(12);
  auto* etiqueta = new QLabel(tr("&Magnitud:"), this);
  etiqueta->setBuddy(CmbParametro);
  columna->addWidget(etiqueta);
  columna->addLayout(arriba);
  arriba->addWidget(CmbParametro, 1);
  ButAnadir = new QPushButton(tr("&Añadir"), this);
  ButAnadir->setObjectName(QStringLiteral("ButAnadir"));
  // In a QDialog a push button is auto-default and could be pressed by Enter in a text field;
  // Enter belongs to the value boxes here.
  ButAnadir->setAutoDefault(false);
  ButAnadir->setToolTip(
      tr("Un deslizador más para la magnitud elegida (hasta %1)").arg(MaxDeslizadores));
  arriba->addWidget(ButAnadir);

  // The rows scroll once the window has grown to the screen's bottom.
  Filas = new QWidget;
  Filas->setObjectName(QStringLiteral("Filas"));
  auto* pila = new QVBoxLayout(Filas);
  pila->setContentsMargins(0, 0, 0, 0);
  rejilla_ = new QGridLayout;
  pila->addLayout(rejilla_);
  pila->addStretch(1); // the rows at the top, however tall the window
  rejilla_->setColumnStretch(0, 1);
  rejilla_->setVerticalSpacing(2);
  Desplazamiento = new QScrollArea(this);
  // The scroll area takes ownership of Filas, which was created without a parent.
  Desplazamiento->setWidget(Filas);
  Desplazamiento->setWidgetResizable(true);
  Desplazamiento->setFrameShape(QFrame::NoFrame);
  Desplazamiento->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Desplazamiento->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
  // Hidden while there are no rows; Quitar switches between this area and the hint label.
  Desplazamiento->hide();
  columna->addWidget(Desplazamiento, 1);
  LabSinDeslizadores =
      new QLabel(tr("Elija una magnitud y pulse Añadir: su deslizador la mueve de la décima parte "
                    "a diez veces su valor, y el estado estacionario sigue al modelo."),
                 this);
  LabSinDeslizadores->setObjectName(QStringLiteral("LabSinDeslizadores"));
  LabSinDeslizadores->setWordWrap(true);
  columna->addWidget(LabSinDeslizadores);

  LabSinEstacionario = new QLabel(this);
  LabSinEstacionario->setObjectName(QStringLiteral("LabSinEstacionario"));
  LabSinEstacionario->setWordWrap(true);
  LabSinEstacionario->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QPalette rojo = LabSinEstacionario->palette();
  rojo.setColor(QPalette::WindowText, Qt::darkRed);
  LabSinEstacionario->setPalette(rojo);
  LabSinEstacionario->hide();
  columna->addWidget(LabSinEstacionario);

  LabLectura = new QLabel(this);
  LabLectura->setObjectName(QStringLiteral("LabLectura"));
  LabLectura->setWordWrap(true);
  LabLectura->setTextInteractionFlags(Qt::TextSelectableByMouse);
  columna->addWidget(LabLectura);

  connect(ButAnadir, &QPushButton::clicked, this, [this] { ButAnadirClick(); });
  connect(&sesion_, &SesionModelo::ModeloCambiado, this,
          [this](PartesModelo que) { SeguirModelo(que); });
  // Losing the pathway is handled as a change of everything, which removes the rows. Any other
  // change of phase affects only whether the controls can be used.
  connect(&sesion_, &SesionModelo::FaseCambiada, this, [this](Fase nueva, Fase) {
    if (nueva == Fase::SinRuta)
      SeguirModelo(partes::Todo);
    else
      Habilitar();
  });
  // The list comes before Habilitar, which enables the combo and the button according to whether
  // parametros_ is empty.
  LlenarLista();
  Leer();
  Habilitar();
  // Room for four or five sliders; on a small screen, as much as there is beside the main window.
  resize(440, 460);
}

void TFDeslizadores::Nombrar(const QString& modelo) {
  setWindowTitle(tr("Deslizadores — %1").arg(modelo));
}

// Refills the combo and keeps the user's choice by comparing the quantity itself, since its index
// may differ in the new list. If it is gone, the combo keeps whatever choice refilling gave it.
void TFDeslizadores::LlenarLista() {
  const int i = CmbParametro->currentIndex();
  // Copied out before parametros_ is replaced, as the old index means nothing in the new list.
  const std::optional<ParametroBarrido> antes =
      i >= 0 && U(i) < parametros_.size() ? std::optional(parametros_[U(i)]) : std::nullopt;
  parametros_ =
      sesion_.HayRuta() ? ParametrosDeRuta(sesion_.ruta) : std::vector<ParametroBarrido>{};
  CmbParametro->clear();
  for (const ParametroBarrido& p : parametros_)
    CmbParametro->addItem(TFBarrido::NombreEnLista(p));
  const auto donde =
      antes ? std::find(parametros_.begin(), parametros_.end(), *antes) : parametros_.end();
  if (donde != parametros_.end())
    CmbParametro->setCurrentIndex(int(donde - parametros_.begin()));
}

// The "×" buttons are left alone: a row can be removed even when the model cannot be moved,
// because that changes only this window.
void TFDeslizadores::Habilitar() {
  const bool si = disponible_ ? disponible_() : true;
  CmbParametro->setEnabled(si && !parametros_.empty());
  ButAnadir->setEnabled(si && !parametros_.empty() && filas_.size() < U(MaxDeslizadores));
  for (Deslizador& d : filas_) {
    d.Barra->setEnabled(si);
    d.Valor->setEnabled(si);
  }
}

double TFDeslizadores::ValorActual(const Deslizador& d) const {
  const ParametroBarrido& p = d.Parametro;
  // A row may outlast the step it belonged to until SeguirModelo removes it; its base stands in
  // rather than reading past the end of Cinetica.
  if (U(p.Indice) >= sesion_.ruta.Cinetica.size())
    return d.Base;
  // An enzyme is measured as a factor against the record stored in the row, matching its base of
  // 1; other quantities are read directly in the model's units.
  if (p.Tipo == TipoParametroBarrido::Enzima)
    return FactorEnzima(d.Registro, sesion_.ruta.Cinetica[U(p.Indice)]);
  return ValorEnModelo(sesion_.ruta, p);
}

bool TFDeslizadores::ButAnadirClick() {
  const int i = CmbParametro->currentIndex();
  if (i < 0 || U(i) >= parametros_.size()) {
    dialogos_.MostrarError(this, tr("«Magnitud»: este modelo no tiene nada que mover."));
    return false;
  }
  return Anadir(parametros_[U(i)]);
}

// All refusals come before the first widget is created, so a false return leaves the window as it
// was. p.Indice must be a valid index into the current pathway's Cinetica.
bool TFDeslizadores::Anadir(const ParametroBarrido& p) {
  const QString nombre = TFBarrido::NombreEnLista(p);
  if (!disponible_ || !disponible_()) {
    dialogos_.MostrarError(this, tr("Para mover el modelo hace falta que tenga todas sus etapas "
                                    "definidas y que la simulación no esté en marcha."));
    return false;
  }
  if (std::any_of(filas_.begin(), filas_.end(),
                  [&](const Deslizador& d) { return d.Parametro == p; })) {
    dialogos_.MostrarError(this, tr("«%1»: ya tiene su deslizador.").arg(nombre));
    return false;
  }
  if (filas_.size() >= U(MaxDeslizadores)) {
    dialogos_.MostrarError(
        this, tr("«Magnitud»: caben %1 deslizadores; quite uno antes.").arg(MaxDeslizadores));
    return false;
  }
  Deslizador d;
  d.Parametro = p;
  d.Registro = sesion_.ruta.Cinetica[U(p.Indice)];
  d.Base = p.Tipo == TipoParametroBarrido::Enzima ? 1.0 : ValorEnModelo(sesion_.ruta, p);
  // Written as a negated comparison so that NaN is refused too.
  if (!(d.Base > 0.0) || !std::isfinite(d.Base)) {
    dialogos_.MostrarError(this, tr("«%1»: vale %2, y un deslizador logarítmico necesita un valor "
                                    "mayor que 0. Cámbielo antes en Cinética o Concentraciones.")
                                     .arg(nombre, General(d.Base, 6)));
    return false;
  }
  const double desde = d.Base / 10.0, hasta = d.Base * 10.0;
  d.Nombre = new QLabel(nombre, Filas);
  d.Barra = new QSlider(Qt::Horizontal, Filas);
  d.Barra->setRange(0, Posiciones);
  d.Barra->setSingleStep(1);
  d.Barra->setPageStep(PasoPagina);
  d.Barra->setTickPosition(QSlider::TicksBelow);
  // Gives three ticks: a tenth of the base, the base, and ten times the base.
  d.Barra->setTickInterval(Posiciones / 2);
  d.Barra->setMinimumWidth(100);
  d.Barra->setToolTip(tr("%1: de %2 a %3, en escala logarítmica")
                          .arg(nombre, General(desde, 6), General(hasta, 6)));
  d.Barra->setAccessibleName(nombre);
  d.Nombre->setBuddy(d.Barra);
  d.Valor = new QLineEdit(Filas);
  d.Valor->setFixedWidth(72);
  d.Valor->setAccessibleName(nombre);
  d.Valor->setToolTip(
      tr("Escriba un valor de %1 a %2 y pulse Intro").arg(General(desde, 6), General(hasta, 6)));
  d.ButQuitar = new QPushButton(QStringLiteral("×"), Filas);
  d.ButQuitar->setAccessibleName(tr("Quitar"));
  d.ButQuitar->setFixedWidth(d.ButQuitar->fontMetrics().horizontalAdvance(QStringLiteral("××××")));
  d.ButQuitar->setAutoDefault(false);
  d.ButQuitar->setToolTip(tr("Quita este deslizador (el modelo no cambia)"));
  QLineEdit* caja = d.Valor;
  // The row is looked up when Enter is pressed, not when the filter is created, because removing a
  // row above changes its number. Setting tecla to a null QChar drops the key.
  new FiltroTeclas(caja, [this, caja](QChar& tecla) {
    if (tecla == QLatin1Char('\r')) {
      tecla = QChar();
      TomarValor(Fila(caja));
      return;
    }
    // Runs before the check because it may change tecla, and TeclaDeNumero must judge the
    // resulting character.
    PuntoDecimal(tecla);
    if (!TeclaDeNumero(tecla))
      tecla = QChar();
  });
  QSlider* barra = d.Barra;
  // Captures the slider rather than a row number, for the same reason as the box. The siguiendo_
  // test separates the user's moves from those made by Poner.
  connect(barra, &QSlider::valueChanged, this, [this, barra](int v) {
    if (!siguiendo_)
      Mover(barra, v);
  });
  // One drag is one command: the document merges the drag's edits until the slider is let go.
  connect(barra, &QSlider::sliderReleased, this, [this] { sesion_.TerminarArrastre(); });
  QPushButton* quitar = d.ButQuitar;
  connect(quitar, &QPushButton::clicked, this, [this, quitar] { Quitar(Fila(quitar)); });

  // The row is copied, but both copies point to the same widgets, so d can still be used below.
  // Colocar and Poner need the row to be in filas_ already or work on that stored copy.
  filas_.push_back(d);
  Colocar(filas_.size() - 1);
  // A new slider stands at 0, so placing it at the middle emits valueChanged; Poner's flag stops
  // this from editing the model.
  Poner(filas_.back());
  // With -1 nothing is removed; the call also replaces the hint with the scroll area and disables
  // Añadir once the ninth row is in.
  Quitar(-1); // names the rows again
  for (QWidget* w : std::initializer_list<QWidget*>{d.Nombre, d.Barra, d.Valor, d.ButQuitar})
    w->show();
  // Must follow show(): a layout leaves hidden widgets out of its size hint, and the window would
  // not grow enough.
  Crecer();
  d.Barra->setFocus();
  return true;
}

// Removes a row if the index is valid, and in any case renames the rows and updates visibility and
// enabling. Anadir relies on that second part.
void TFDeslizadores::Quitar(int fila) {
  if (fila >= 0 && U(fila) < filas_.size()) {
    Deslizador& d = filas_[U(fila)];
    for (QWidget* w : std::initializer_list<QWidget*>{d.Nombre, d.Barra, d.Valor, d.ButQuitar}) {
      rejilla_->removeWidget(w);
      // Deferred because this can run inside the clicked signal of the very button being removed;
      // deleting it at once would destroy the sender during its own signal.
      w->deleteLater();
    }
    filas_.erase(filas_.begin() + fila);
    // The rows below move up one.
    for (std::size_t k = U(fila); k < filas_.size(); ++k) {
      const Deslizador& e = filas_[k];
      for (QWidget* w : std::initializer_list<QWidget*>{e.Nombre, e.Barra, e.Valor, e.ButQuitar})
        rejilla_->removeWidget(w);
      Colocar(k);
    }
    // Closes a drag that the removed slider may have left open, since its own release can no
    // longer be counted on.
    sesion_.TerminarArrastre();
  }
  // Object names carry the row number, so they are reassigned from the top to stay consecutive
  // after a removal.
  for (std::size_t k = 0; k < filas_.size(); ++k) {
    const Deslizador& e = filas_[k];
    e.Nombre->setObjectName(QStringLiteral("LabDeslizador%1").arg(k));
    e.Barra->setObjectName(QStringLiteral("Deslizador%1").arg(k));
    e.Valor->setObjectName(QStringLiteral("EdValor%1").arg(k));
    e.ButQuitar->setObjectName(QStringLiteral("ButQuitar%1").arg(k));
  }
  LabSinDeslizadores->setVisible(filas_.empty());
  Desplazamiento->setVisible(!filas_.empty());
  Habilitar();
}

// A slider's name on a line of its own, and under it the slider, its box and "×" (Quitar): narrow
// enough for the room beside a main window of nine steps on a screen of 1366 × 768.
void TFDeslizadores::Colocar(std::size_t k) {
  const Deslizador& d = filas_[k];
  const int fila = 2 * int(k);
  rejilla_->addWidget(d.Nombre, fila, 0, 1, 3);
  rejilla_->addWidget(d.Barra, fila + 1, 0);
  rejilla_->addWidget(d.Valor, fila + 1, 1);
  rejilla_->addWidget(d.ButQuitar, fila + 1, 2);
}

// Taller for every row, as wide as it was, but no further down than the screen's bottom: the
// rows scroll from there.
void TFDeslizadores::Crecer() {
  // Forces the pending layout now, so the size hint already counts the row just added.
  rejilla_->activate();
  // The height the rows lack in the visible area: rows needing 300 pixels in a viewport of 220
  // make the window 80 taller.
  const int falta = Filas->sizeHint().height() - Desplazamiento->viewport()->height();
  if (falta <= 0)
    return;
  int alto = height() + falta;
  if (const QScreen* pantalla = screen(); pantalla != nullptr && isVisible()) {
    const int abajo = pantalla->availableGeometry().bottom();
    const int marco = frameGeometry().height() - height();
    // The + 1 is there because QRect::bottom() is the last pixel inside. With the frame's top at
    // 100, the screen's bottom at 767 and 30 pixels of frame, the limit is 638, and the whole
    // window covers pixels 100 to 767.
    alto = std::min(alto, abajo - frameGeometry().top() - marco + 1);
  }
  // Never shrinks the window, even if it already reaches below the limit.
  resize(width(), std::max(alto, height()));
}

// Returns -1 for a control of no present row; callers pass that on, and Mover, TomarValor and
// Quitar each treat it as nothing to do.
int TFDeslizadores::Fila(const QObject* control) const {
  for (std::size_t k = 0; k < filas_.size(); ++k) {
    const Deslizador& d = filas_[k];
    if (control == d.Barra || control == d.Valor || control == d.ButQuitar)
      return int(k);
  }
  return -1;
}

void TFDeslizadores::Mover(QSlider* barra, int posicion) {
  const int fila = Fila(barra);
  if (fila < 0 || !disponible_ || !disponible_())
    return;
  const Deslizador& d = filas_[U(fila)];
  double valor = ValorEnPosicion(d.Base, posicion);
  // For example, a slider put at factor 2 while the model is at 0.5 sends 4.
  if (d.Parametro.Tipo == TipoParametroBarrido::Enzima)
    valor /= ValorActual(d); // the document multiplies the enzyme the model has now
  QString error;
  // isSliderDown() tells the session whether this is part of a drag; steps from the keyboard are
  // sent as separate changes.
  sesion_.CambiarParametro(d.Parametro, valor, barra->isSliderDown(), &error);
  if (!error.isEmpty())
    dialogos_.MostrarError(this, error);
}

bool TFDeslizadores::TomarValor(int fila) {
  if (fila < 0 || U(fila) >= filas_.size())
    return false;
  const Deslizador& d = filas_[U(fila)];
  const QString nombre = d.Nombre->text();
  // Returns false so that each failure can report and leave in one statement; the text is
  // selected, ready to be typed over.
  auto error = [&](const QString& texto) {
    dialogos_.MostrarError(this, texto);
    d.Valor->setFocus();
    d.Valor->selectAll();
    return false;
  };
  double x = 0.0;
  try {
    x = TextoAReal(d.Valor->text().toStdString());
  } catch (const std::exception& e) {
    return error(tr("«%1»: %2").arg(nombre, QString::fromStdString(MensajeUsuario(e))));
  }
  const double desde = d.Base / 10.0, hasta = d.Base * 10.0;
  // NaN needs the isfinite test, since both comparisons would be false for it. The tolerance is
  // relative: with base 2 the upper end is 20, and values up to 20.00000002 pass.
  if (!std::isfinite(x) || x < desde * (1.0 - Holgura) || x > hasta * (1.0 + Holgura))
    return error(tr("«%1»: el valor debe estar entre %2 y %3, de la décima parte a diez veces el "
                    "que tenía al añadir el deslizador.")
                     .arg(nombre, General(desde, 6), General(hasta, 6)));
  if (!disponible_ || !disponible_())
    return error(tr("Para mover el modelo hace falta que tenga todas sus etapas definidas y que "
                    "la simulación no esté en marcha."));
  // The same conversion as in Mover: typing 5 while the enzyme's factor is 2 sends 2.5.
  const double valor = d.Parametro.Tipo == TipoParametroBarrido::Enzima ? x / ValorActual(d) : x;
  QString fallo;
  // Ends any open drag first, so the typed value is not merged into it.
  sesion_.TerminarArrastre();
  sesion_.CambiarParametro(d.Parametro, valor, false, &fallo);
  if (!fallo.isEmpty())
    return error(fallo);
  return true;
}

// The box shows the model's value to six digits, not the slider's rounded one. A value beyond the
// range leaves the slider at its end while the box still gives the real number.
void TFDeslizadores::Poner(Deslizador& d) {
  const double v = ValorActual(d);
  siguiendo_ = true;
  d.Barra->setValue(Posicion(d.Base, v));
  siguiendo_ = false;
  d.Valor->setText(General(v, 6));
}

// Brings rows, list and read-out in line with the model; que is a set of flags saying which parts
// changed.
void TFDeslizadores::SeguirModelo(PartesModelo que) {
  // Returns only if Archivo is the sole flag; combined with others, the rest is still handled.
  if (que == partes::Archivo)
    return;
  if (!sesion_.HayRuta()) {
    while (!filas_.empty())
      Quitar(int(filas_.size()) - 1);
    LlenarLista();
  } else if (que & (partes::Etapas | partes::Cinetica | partes::Concentraciones)) {
    // While the session reports a moved parameter the list is not rebuilt, and the rows below are
    // checked against the one already held.
    if (!sesion_.ParametroMovido())
      LlenarLista();
    // A quantity the model no longer has loses its slider; a new model (a new step count, a
    // file) starts every slider left from its own value.
    for (int k = int(filas_.size()) - 1; k >= 0; --k) {
      // Goes from the last row to the first, because Quitar(k) shifts only rows that have already
      // been visited.
      Deslizador& d = filas_[U(k)];
      if (std::find(parametros_.begin(), parametros_.end(), d.Parametro) == parametros_.end()) {
        Quitar(k);
        continue;
      }
      // A change of kinetics or concentrations alone keeps the base, so the slider moves along its
      // existing scale instead of being centred again.
      if (que & partes::Etapas) {
        d.Registro = sesion_.ruta.Cinetica[U(d.Parametro.Indice)];
        const double v = d.Parametro.Tipo == TipoParametroBarrido::Enzima
                             ? 1.0
                             : ValorEnModelo(sesion_.ruta, d.Parametro);
        // The same condition as in Anadir: a logarithmic scale cannot start from such a value, so
        // the row goes.
        if (!(v > 0.0) || !std::isfinite(v)) {
          Quitar(k);
          continue;
        }
        d.Base = v;
      }
    }
    // Done after the bases are settled, since a slider's position depends on its base.
    for (Deslizador& d : filas_)
      Poner(d);
  }
  Habilitar();
  // The control coefficients are not worked out for a hidden window; however many changes arrive
  // meanwhile, showEvent calls Leer once.
  if (isVisible())
    Leer();
  else
    pendiente_ = true;
}

void TFDeslizadores::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  if (pendiente_) {
    pendiente_ = false;
    Leer();
  }
}

// The read-out: the flux and the flux control coefficients of the steady state the document
// shows, or why there is none.
void TFDeslizadores::Leer() {
  const QString& motivo = sesion_.MotivoSinEstacionario();
  // A missing steady state with no reason given is not reported in red; it gets only the neutral
  // text below.
  const bool sin = !sesion_.HayEstacionario() && !motivo.isEmpty();
  LabSinEstacionario->setText(sin ? tr("Sin estado estacionario en este valor: %1 El modelo se "
                                       "queda con el valor; el último estado estacionario se ha "
                                       "perdido.")
                                        .arg(motivo)
                                  : QString());
  LabSinEstacionario->setVisible(sin);
  if (!sesion_.HayRuta() || !sesion_.HayEstacionario()) {
    LabLectura->setText(sesion_.HayRuta() ? tr("J: sin estado estacionario calculado.")
                                          : QString());
    return;
  }
  const SolucionEstacionaria& s = sesion_.UltimoEstacionario();
  // The first step's flux serves for the whole pathway: in a steady state, every step of an
  // unbranched chain carries the same flux.
  QString texto = tr("J = %1").arg(General(s.Flujo[0], 5));
  try {
    // May throw; J is already in texto by then, so the flux is still shown with the reason the
    // coefficients are missing.
    const ResultadoControl c = ControlEnEstacionario(sesion_.ruta, s);
    if (c.CoefControlFlujo) {
      QStringList coef;
      for (int i = 0; i < sesion_.ruta.NumEtapas && U(i) < c.CoefControlFlujo->size(); ++i)
        // One step's coefficient is not broken across lines.
        coef << tr("%1: %2")
                    .arg(Etapa(i), General((*c.CoefControlFlujo)[U(i)], 3))
                    .replace(QLatin1Char(' '), QChar(0x00a0));
      // The ordinary spaces of the separator are where the label may wrap, as those inside each
      // entry were made non-breaking.
      texto += QLatin1Char('\n') + tr("C^J de cada etapa:") + QLatin1Char(' ') +
               coef.join(QStringLiteral("   "));
    } else {
      texto += QLatin1Char('\n') + tr("C^J no definidos.");
    }
  } catch (const std::exception& e) {
    texto += QLatin1Char('\n') +
             tr("C^J no definidos: %1").arg(QString::fromStdString(MensajeUsuario(e)));
  }
  LabLectura->setText(texto);
}

} // namespace velunor
