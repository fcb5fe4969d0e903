/*
 * Shows one row per metabolite with its name, initial and current concentration and a fixed mark,
 * and writes the boxes back into the model copy ruta_ on closing. The constructor makes only the
 * headings and buttons; the first window activation builds the rows, fills them and installs the
 * key filters. Accepting and rejecting both reach done(), which runs FormClose before the dialog
 * may close. The context decides which column takes input: the current one in a pause, otherwise
 * the initial one. The copy buttons change the records and refill the boxes, which FormClose later
 * reads again.
 */
#include "ui/TFConcentraciones.h"

#include "common/ErrorNumerico.h"
#include "common/Formatos.h"
#include "ui/comun/Dialogos.h"
#include "ui/comun/Estilo.h"
#include "ui/comun/FiltroTeclas.h"
#include "ui/comun/Pantalla.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

namespace velunor {
namespace {

// Width of a current-concentration box: starting at x = 210 it ends at 331, clear of the check box
// at 350.
constexpr int AnchoEditEstandar = 121;

QString Numero(double x) {
  return QString::fromStdString(FormatoGeneral(x, 15));
}

// A text that is no number throws here; FormClose lets the error through and done() reports it.
double Leer(const QLineEdit* caja) {
  return TextoAReal(caja->text().toStdString());
}

// Top of row i: row 0 stands at 45, row 3 at 150. The step of 35 must match AltoPara, which leaves
// 75 pixels from the top of the last row to the bottom edge.
int FilaY(int i) {
  return 35 * i + 45;
}

// Text pasted or dropped into a box obeys the same length limit as typing: what would pass the
// limit is cut from the end of the inserted piece. Values the dialog writes itself are whole.
void LimitarInsercion(QLineEdit* caja, int maximo) {
  struct Textos {
    QString antes, ahora;
  };
  // Shared by both lambdas below, so it lives as long as the connections that hold it.
  auto textos = std::make_shared<Textos>();
  textos->ahora = caja->text();
  QObject::connect(caja, &QLineEdit::textChanged, caja,
                   [textos](const QString& t) { textos->antes = std::exchange(textos->ahora, t); });
  QObject::connect(caja, &QLineEdit::textEdited, caja, [caja, maximo, textos](const QString& t) {
    // Works whichever of the two signals comes first: if textChanged has already stored t, the
    // text before the edit is in antes, otherwise it is still in ahora.
    const QString& previo = textos->ahora == t ? textos->antes : textos->ahora;
    // A text already over the limit may keep its length, so a 15-digit value can be edited without
    // being cut. With a limit of 9, pasting 6 characters after 5 gives 11, an excess of 2:
    // positions 9 and 10 are removed.
    const qsizetype exceso = t.size() - std::max<qsizetype>(maximo, previo.size());
    if (exceso <= 0) {
      return;
    }
    const qsizetype fin = caja->cursorPosition();
    const qsizetype desde = std::max<qsizetype>(0, fin - exceso);
    // setText emits textChanged but not textEdited, so this handler does not run again, while the
    // stored texts still follow the cut. It also moves the cursor to the end, hence the next line.
    caja->setText(QString(t).remove(desde, fin - desde));
    caja->setCursorPosition(static_cast<int>(desde));
  });
}

} // namespace

TFConcentraciones::TFConcentraciones(Ruta modelo, Contexto contexto, Dialogos& mensajes,
                                     QWidget* padre)
    : QDialog(padre), ruta_(std::move(modelo)), contexto_(contexto), mensajes_(mensajes) {
  setObjectName(QStringLiteral("FConcentraciones"));
  setWindowTitle(tr("Concentraciones"));
  setFont(FuentePixeles(FuenteVentana, 11));
  // Only the width is known to be final here; FormActivate sets the height from the number of
  // steps.
  setFixedWidth(Ancho);
  CrearFijos();
}

TFConcentraciones::~TFConcentraciones() = default;

void TFConcentraciones::CrearFijos() {
  const QFont rotulo = FuentePixeles(FuenteVentana, 13, true);
  const struct {
    const char* nombre;
    const char* texto;
    int x, y;
  } rotulos[] = {
      {"Label1", QT_TR_NOOP("Metabolito"), 15, 24}, {"Label2", QT_TR_NOOP("Concentr."), 98, 8},
      {"Label3", QT_TR_NOOP("inicial"), 104, 24},   {"Label4", QT_TR_NOOP("Concentr."), 254, 8},
      {"Label5", QT_TR_NOOP("actual"), 272, 24},    {"Label6", QT_TR_NOOP("Fija"), 347, 24}};
  for (const auto& r : rotulos) {
    CrearEtiqueta(this, QString::fromLatin1(r.nombre), tr(r.texto), r.x, r.y, rotulo,
                  colores::Rojo);
  }

  auto boton = [this](const char* nombre, const QString& texto, QRect lugar, const QString& pista) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setGeometry(lugar);
    b->setToolTip(pista);
    return b;
  };
  ButConcSalir = boton("ButConcSalir", tr("&Aceptar"), {408, 60, 75, 25}, QString());
  // The two copy buttons stand one above the other, between the column headings.
  ButIniAct = boton("ButIniAct", tr("Ini ==> Act"), {169, 5, 75, 19},
                    tr("Convierte las concentraciones iniciales en actuales"));
  ButActIni = boton("ButActIni", tr("Ini <== Act"), {169, 24, 75, 19},
                    tr("Convierte las concentraciones actuales en iniciales"));
  // The accept button comes first in the tab order; CrearFilas continues the chain from ButActIni.
  setTabOrder(ButConcSalir, ButIniAct);
  setTabOrder(ButIniAct, ButActIni);

  connect(ButConcSalir, &QPushButton::clicked, this, [this] { ButConcSalirClick(); });
  connect(ButIniAct, &QPushButton::clicked, this, [this] { ButIniActClick(); });
  connect(ButActIni, &QPushButton::clicked, this, [this] { ButActIniClick(); });
}

// Builds NumEtapas + 1 rows, since metabolites are numbered 0 to n: 3 steps give 4 rows. Both
// columns start at 1, and FormActivate replaces that when the model's values are to be shown.
void TFConcentraciones::CrearFilas() {
  const int n = ruta_.NumEtapas;
  const QFont letra = FuentePixeles(FuenteArial, PixelesDePuntos(13));
  const QFont numero = FuentePixeles(FuenteVentana, PixelesDePuntos(13));
  QWidget* anterior = ButActIni;
  auto encadenar = [&anterior](QWidget* w) {
    setTabOrder(anterior, w);
    anterior = w;
  };
  auto caja = [this](const QString& nombre, const QFont& fuente, int x, int y, int ancho) {
    auto* c = new QLineEdit(this);
    c->setObjectName(nombre);
    c->setFont(fuente);
    // The height comes from the size hint, which depends on the font, so the font must be set
    // first.
    c->setGeometry(x, y, ancho, c->sizeHint().height());
    // The dialog is already on screen when the rows are made, and a child added to a visible
    // parent stays hidden until shown.
    c->show();
    return c;
  };
  for (int i = 0; i <= n; ++i) {
    const int y = FilaY(i);
    QLineEdit* nombre = caja(QStringLiteral("EdNombre%1").arg(i), letra, 30, y, 50);
    nombre->setText(QString::fromStdString(NombreMetabolito(i)));
    // The letter keeps its red while the box is disabled.
    QPalette paleta = nombre->palette();
    for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      paleta.setColor(grupo, QPalette::Text, colores::Rojo);
    }
    nombre->setPalette(paleta);
    nombre->setEnabled(false);

    QLineEdit* inicial = caja(QStringLiteral("EdInicial%1").arg(i), numero, 100, y, 90);
    QLineEdit* actual =
        caja(QStringLiteral("EdActual%1").arg(i), numero, 210, y, AnchoEditEstandar);
    // Only a pause opens the current column; FormActivate enables it then and closes the initial
    // one.
    actual->setEnabled(false);
    inicial->setText(QStringLiteral("1"));
    actual->setText(QStringLiteral("1"));
    LimitarInsercion(inicial, MaxCaracteres);
    LimitarInsercion(actual, MaxCaracteres);

    auto* fija = new QCheckBox(this);
    fija->setObjectName(QStringLiteral("CheckFija%1").arg(i));
    fija->setGeometry(350, y + 3, 35, fija->sizeHint().height());
    fija->show();

    encadenar(inicial);
    encadenar(actual);
    encadenar(nombre);
    encadenar(fija);
    Nombre.push_back(nombre);
    Inicial.push_back(inicial);
    Actual.push_back(actual);
    Fija.push_back(fija);
  }
}

// ---- Events ------------------------------------------------------------------------------------

bool TFConcentraciones::event(QEvent* evento) {
  if (evento->type() == QEvent::WindowActivate) {
    // Exceptions must not escape an event handler into Qt's event loop, so they end here as a
    // message.
    try {
      FormActivate();
    } catch (const std::exception& e) {
      mensajes_.MostrarError(this, QString::fromStdString(MensajeUsuario(e)));
    }
  }
  return QDialog::event(evento);
}

// No cancel button: Escape does not close the dialog.
void TFConcentraciones::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    evento->accept();
    return;
  }
  QDialog::keyPressEvent(evento);
}

// Every way of closing goes through here ("&Aceptar", the close box, Alt+F4): the values are
// written back first, and a box that is not a number keeps the dialog open.
void TFConcentraciones::done(int resultado) {
  try {
    FormClose();
  } catch (const std::exception& e) {
    mensajes_.MostrarError(this, QString::fromStdString(MensajeUsuario(e)));
    return;
  }
  QDialog::done(resultado);
}

// ---- Handlers ----------------------------------------------------------------------------------

bool TFConcentraciones::EnPausa() const {
  return contexto_.pausa;
}

void TFConcentraciones::FormActivate() {
  // Height and position are set again at each activation, before the check for built rows. The
  // screen fit comes last, so it works from the final height and top.
  setFixedHeight(AltoPara(ruta_.NumEtapas));
  move(x(), ArribaActivacion);
  AjustarAPantalla(this);
  // The rows are built once: coming back from a message box must not undo what was typed.
  if (filasHechas_) {
    return;
  }
  // Set before the rows are built, so that a later activation cannot append a second set even if a
  // step below throws.
  filasHechas_ = true;
  CrearFilas();
  const bool pausa = EnPausa();
  // When none of the three holds, the boxes keep their 1 and the check boxes stay clear.
  if (pausa || contexto_.conValores || contexto_.modeloCargado) {
    MostrarRegistros();
    for (std::size_t i = 0; i < Fija.size(); ++i) {
      Fija[i]->setChecked(ruta_.Cinetica.at(i).ConcCte);
    }
    if (pausa) {
      for (std::size_t i = 0; i < Inicial.size(); ++i) {
        Inicial[i]->setEnabled(false);
        Actual[i]->setEnabled(true);
      }
    }
  }
  for (QLineEdit* c : Inicial) {
    new FiltroTeclas(c, [this, c](QChar& tecla) { FormKeyPress(c, tecla); });
  }
  for (QLineEdit* c : Actual) {
    new FiltroTeclas(c, [this, c](QChar& tecla) { FormKeyPress(c, tecla); });
  }
  for (QLineEdit* c : Nombre) {
    new FiltroTeclas(c, [this, c](QChar& tecla) { FormKeyPress(c, tecla); });
  }
  for (std::size_t i = 0; i < Fija.size(); ++i) {
    // Enter moves on; the space bar still ticks, as it acts on key release, not as a character.
    // A number typed here is meant for the next box: it goes there rather than into nothing.
    new FiltroTeclas(Fija[i], [this, i](QChar& tecla) {
      if (tecla == QLatin1Char('\r')) {
        focusNextChild();
        tecla = QChar();
        return;
      }
      // PuntoDecimal may change the key in place, so it has to run before the key is tested.
      PuntoDecimal(tecla);
      if (tecla == QLatin1Char('\b') || !TeclaDeNumero(tecla)) {
        return;
      }
      // On the last row there is no next box, and the digit is dropped with a beep.
      if (QLineEdit* siguiente = CajaDesde(i + 1)) {
        siguiente->setFocus(Qt::TabFocusReason); // selects the value, which the digit replaces
        siguiente->insert(QString(tecla));
      } else {
        QApplication::beep();
      }
      tecla = QChar();
    });
  }
  // The focus goes to the first box last, once it holds its value and its key filter, which
  // selects that value.
  (pausa ? Actual : Inicial).front()->setFocus();
}

void TFConcentraciones::MostrarRegistros() {
  for (std::size_t i = 0; i < Inicial.size(); ++i) {
    const TipoCine& r = ruta_.Cinetica.at(i);
    Inicial[i]->setText(Numero(r.ConcReactIni));
    Actual[i]->setText(Numero(r.ConcReact));
  }
}

// The search includes row `fila` itself, so callers pass i + 1 to start below row i. Disabled
// boxes are passed over: in a pause this finds current boxes, otherwise initial ones.
QLineEdit* TFConcentraciones::CajaDesde(std::size_t fila) const {
  for (std::size_t i = fila; i < Inicial.size(); ++i) {
    for (QLineEdit* c : {Inicial[i], Actual[i]}) {
      if (c->isEnabled()) {
        return c;
      }
    }
  }
  return nullptr;
}

void TFConcentraciones::SiguienteCaja(QLineEdit* caja) {
  for (std::size_t i = 0; i < Inicial.size(); ++i) {
    // FormActivate leaves just one column enabled, so Enter normally runs down it: outside a
    // pause, from the initial box of row 0 to that of row 1.
    if (caja == Inicial[i] && Actual[i]->isEnabled()) {
      Actual[i]->setFocus(Qt::TabFocusReason);
      return;
    }
    if (caja == Inicial[i] || caja == Actual[i]) {
      if (QLineEdit* siguiente = CajaDesde(i + 1)) {
        siguiente->setFocus(Qt::TabFocusReason);
      } else {
        ButConcSalir->setFocus(Qt::TabFocusReason);
      }
      return;
    }
  }
  focusNextChild();
}

void TFConcentraciones::FormKeyPress(QLineEdit* caja, QChar& Key) {
  if (Key == QLatin1Char('\r')) {
    SiguienteCaja(caja);
    Key = QChar();
    return;
  }
  PuntoDecimal(Key);
  if (!TeclaDeNumero(Key)) {
    Key = QChar();
    return;
  }
  // The length limit applies to typing only: a value shown with 15 digits stays whole.
  const bool escribe = Key != QLatin1Char('\b');
  // Selected characters are not counted, because the typed one replaces them: 9 characters with 3
  // selected count as 6 and the key passes; with none selected it is refused.
  if (escribe && caja->text().size() - caja->selectedText().size() >= MaxCaracteres) {
    Key = QChar();
  }
}

void TFConcentraciones::ButIniActClick() {
  for (TipoCine& r : ruta_.Cinetica) {
    r.ConcReact = r.ConcReactIni;
  }
  // Without this refill the boxes would keep their old texts, and FormClose would write those over
  // the copied values.
  MostrarRegistros();
}

void TFConcentraciones::ButActIniClick() {
  for (TipoCine& r : ruta_.Cinetica) {
    r.ConcReactIni = r.ConcReact;
  }
  MostrarRegistros();
}

void TFConcentraciones::ButConcSalirClick() {
  // Nothing is written here: accept() leads to done(), which stores the values and may refuse to
  // close.
  accept();
}

void TFConcentraciones::FormClose() {
  auto& registros = ruta_.Cinetica;
  const std::size_t filas = Inicial.size();
  // With modeloCargado this pass is skipped, which leaves the initial values untouched in a pause;
  // outside a pause the last loop below still writes them from the boxes.
  if (!contexto_.modeloCargado) {
    for (std::size_t i = 0; i < filas; ++i) {
      // Read before either field is assigned, so a bad text leaves this row's record as it was.
      const double v = Leer(Inicial[i]);
      registros.at(i).ConcReactIni = v;
      registros.at(i).ConcReact = v;
    }
  }
  // Runs after the pass above and overrides its current value: with 1 in the initial box and 2.5
  // in the current one, the record ends with ConcReactIni 1 and ConcReact 2.5.
  if (EnPausa()) {
    for (std::size_t i = 0; i < filas; ++i) {
      TipoCine& r = registros.at(i);
      r.ConcReact = Leer(Actual[i]);
      r.ConcCte = Fija[i]->isChecked();
    }
  } else {
    // Outside a pause every current concentration starts again from its initial one.
    for (std::size_t i = 0; i < filas; ++i) {
      TipoCine& r = registros.at(i);
      // The current box takes the initial text first, so both reads below parse the same string
      // and the two fields end equal.
      Actual[i]->setText(Inicial[i]->text());
      r.ConcReact = Leer(Actual[i]);
      r.ConcReactIni = Leer(Inicial[i]);
      r.ConcCte = Fija[i]->isChecked();
    }
  }
}

} // namespace velunor
