#include "ui/TFCinetica.h"

#include "common/ErrorNumerico.h"
#include "common/Formatos.h"
#include "ui/GruposCinetica.h"
#include "ui/ayuda/Pistas.h"
#include "ui/ayuda/TFAyuda.h"
#include "ui/comun/Dialogos.h"
#include "ui/comun/Estilo.h"
#include "ui/comun/FiltroTeclas.h"
#include "ui/comun/Pantalla.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace velunor {
namespace {

// The names as the law list shows them, alphabetically.
constexpr std::array<Ley, NumLeyes> OrdenLista{
    Ley::AcMasI, Ley::AAI, Ley::CoHI,   Ley::FluCte, Ley::IES,  Ley::IAR,
    Ley::ICI,    Ley::ICR, Ley::InhNCI, Ley::InhNCR, Ley::MMIR, Ley::MMR,
};

// A group's caption stands this far from its left edge, with this padding on either side.
constexpr int SangriaTitulo = 8;
constexpr int RellenoTitulo = 2;
// Room between neighbouring controls, and from the last ones to the dialog's edges, as the design
// leaves it.
constexpr int Separacion = 15;
constexpr int MargenDerecho = 25;
constexpr int MargenInferior = 20;

QString Texto(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString Numero(double x) {
  return QString::fromStdString(FormatoGeneral(x, 15));
}

double Leer(const QLineEdit* campo) {
  return TextoAReal(campo->text().toStdString());
}

std::size_t Indice(Ley ley) {
  return static_cast<std::size_t>(ley);
}

// The values a derived Kmi comes from.
bool FuenteDeKmi(double TipoCine::*campo) {
  return campo == &TipoCine::Vmd || campo == &TipoCine::Vmi || campo == &TipoCine::Kmd ||
         campo == &TipoCine::Keq;
}

bool DerivaKmi(const DefGrupo& def) {
  return std::any_of(def.campos.begin(), def.campos.end(),
                     [](const CampoGrupo& c) { return c.tipo == TipoCampo::Derivado; });
}

} // namespace

template <class F> bool TFCinetica::Comando(F&& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    mensajes_.MostrarError(this, QString::fromStdString(MensajeUsuario(e)));
    return false;
  }
}

TFCinetica::TFCinetica(Ruta modelo, bool aceptarDisponible, Dialogos& mensajes, QWidget* padre)
    : QDialog(padre), ruta_(std::move(modelo)), aceptarDisponible_(aceptarDisponible),
      mensajes_(mensajes) {
  setObjectName(QStringLiteral("FCinetica"));
  setWindowTitle(tr("Cinética"));
  setFont(FuentePixeles(FuenteVentana, 11));
  move(211, 174);
  CrearControles();
  CrearGrupos();
  Distribuir();
  FijarOrdenTabulacion();
  Conectar();
  // F1: the guide at the section of the law selected in the list (all the laws when none is).
  connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, [this] {
    const QListWidgetItem* ley = ListBox2->currentItem();
    MostrarAyuda(this, AnclaLey(ley != nullptr ? ley->data(Qt::UserRole).toString().toStdString()
                                               : std::string()));
  });
}

TFCinetica::~TFCinetica() = default;

// ---- Controls ----------------------------------------------------------------------------------

void TFCinetica::CrearControles() {
  Desplazamiento = new QScrollArea(this);
  Desplazamiento->setObjectName(QStringLiteral("Desplazamiento"));
  Desplazamiento->setFrameShape(QFrame::NoFrame);
  // Not a stop of the tab order: the focus moves among the controls, and the view follows it.
  Desplazamiento->setFocusPolicy(Qt::NoFocus);
  Desplazamiento->setWidgetResizable(false);
  auto* contenido = new QWidget;
  contenido->setObjectName(QStringLiteral("Contenido"));
  Desplazamiento->setWidget(contenido);

  ListBox1 = new QListWidget(contenido);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setGeometry(16, 32, 121, 97);
  ListBox1->addItem(QString());

  ListBox2 = new QListWidget(contenido);
  ListBox2->setObjectName(QStringLiteral("ListBox2"));
  ListBox2->setGeometry(152, 32, 145, 95);
  ListBox2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Distribuir makes the list wide and long enough for every name; the name is the item's tooltip
  // as well.
  for (Ley ley : OrdenLista) {
    // Shown in the interface's language; the name the model stores is the item's data.
    auto* item = new QListWidgetItem(Texto(NombreLeyMostrado(ley)), ListBox2);
    item->setData(Qt::UserRole, Texto(NombreLey(ley)));
    item->setToolTip(item->text());
  }
  ListBox2->setEnabled(false);

  Button2 = new QPushButton(tr("&Aceptar"), contenido);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setGeometry(512, 23, 75, 25);
  Button2->setEnabled(false);
}

void TFCinetica::CrearGrupos() {
  namespace g = geometria;
  const auto& defs = DefinicionGrupos();
  for (std::size_t i = 0; i < defs.size(); ++i) {
    const DefGrupo& def = defs[i];
    auto* grupo = new QGroupBox(Desplazamiento->widget());
    grupo->setObjectName(QString::fromLatin1(def.nombre));
    grupo->setGeometry(g::GrupoX, g::GrupoY, g::GrupoAncho, def.alto);
    grupo->setTitle(Texto(NombreLeyMostrado(def.ley)));
    // The caption sits on the frame's top edge, so the first field (y 16) lies inside it.
    grupo->setStyleSheet(
        QStringLiteral("QGroupBox { border: 1px solid palette(mid); margin-top: 6px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: %1px; padding: 0px "
                       "%2px; }")
            .arg(SangriaTitulo)
            .arg(RellenoTitulo));
    int y = g::PrimerCampoY;
    for (const CampoGrupo& c : def.campos) {
      const bool efector = c.tipo == TipoCampo::Efector;
      QLabel* rotulo =
          CrearEtiqueta(grupo, QStringLiteral("Rot%1").arg(QString::fromLatin1(c.nombre)),
                        QCoreApplication::translate("GruposCinetica", c.rotulo),
                        efector ? g::RotuloEfectorX : g::RotuloX, y + 4, font());
      QWidget* control = nullptr;
      if (efector) {
        auto* lista = new QComboBox(grupo);
        lista->setEditable(false);
        control = lista;
      } else {
        auto* campo = new QLineEdit(grupo);
        if (c.tipo == TipoCampo::Derivado) {
          campo->setToolTip(pistas::KmDerivada());
          rotulo->setToolTip(pistas::KmDerivada());
          // The user never types Kmi where the dialog derives it; in the non-competitive group
          // the caption is greyed as well.
          if (def.ley == Ley::InhNCR) {
            campo->setEnabled(false);
            rotulo->setEnabled(false);
          } else {
            campo->setReadOnly(true);
            campo->setFocusPolicy(Qt::NoFocus);
          }
        }
        control = campo;
      }
      control->setObjectName(QString::fromLatin1(c.nombre));
      control->setGeometry(g::CampoX, y, g::CampoAncho, g::CampoAlto);
      if (def.ley == Ley::CoHI && std::string_view(c.nombre) == "EdCoHIKm") {
        // S with the subscript 0,5: the half-saturating concentration.
        QFont pequena = font();
        pequena.setPixelSize(9);
        CrearEtiqueta(grupo, QStringLiteral("RotSubindiceCoHI"),
                      QString::fromStdString(FormatoGeneral(0.5, 15)), g::RotuloX + 8, y + 10,
                      pequena);
      }
      y += g::SeparacionCampos;
    }
    grupo->hide();
    grupo->setEnabled(false);
    Grupos[i] = grupo;
  }
}

// The design's places where they suffice. The step list shows the nine steps of the longest
// pathway and the law list all twelve laws, each name whole; the groups stand right of the law
// list and are as wide as their longest caption; "&Aceptar" right of them.
void TFCinetica::Distribuir() {
  namespace g = geometria;
  // Both lists have the same font and items of one line: the law list's first row measures both.
  const int fila = ListBox2->sizeHintForRow(0);
  const QRect pasos = ListBox1->geometry();
  ListBox1->setGeometry(pasos.x(), pasos.y(), pasos.width(),
                        std::max(pasos.height(), fila * MaxEtapas + 2 * ListBox1->frameWidth()));

  int anchoNombres = 0;
  for (int i = 0; i < ListBox2->count(); ++i) {
    anchoNombres =
        std::max(anchoNombres, ListBox2->sizeHintForIndex(ListBox2->model()->index(i, 0)).width());
  }
  const QRect leyes = ListBox2->geometry();
  const int marco = 2 * ListBox2->frameWidth();
  ListBox2->setGeometry(leyes.x(), leyes.y(), std::max(leyes.width(), anchoNombres + marco),
                        std::max(leyes.height(), fila * ListBox2->count() + marco));

  const int xGrupos = std::max(g::GrupoX, ListBox2->geometry().right() + 1 + Separacion);
  int anchoGrupos = g::GrupoAncho;
  const QFontMetrics letra(font());
  for (QGroupBox* grupo : Grupos) {
    anchoGrupos = std::max(anchoGrupos, letra.horizontalAdvance(grupo->title()) +
                                            2 * (SangriaTitulo + RellenoTitulo));
  }
  int abajo = std::max(ListBox1->geometry().bottom(), ListBox2->geometry().bottom());
  for (QGroupBox* grupo : Grupos) {
    grupo->setGeometry(xGrupos, g::GrupoY, anchoGrupos, grupo->height());
    abajo = std::max(abajo, grupo->geometry().bottom());
  }
  Button2->move(std::max(Button2->x(), xGrupos + anchoGrupos + Separacion), Button2->y());

  const QSize natural(std::max(Ancho, Button2->geometry().right() + 1 + MargenDerecho),
                      std::max(Alto, abajo + 1 + MargenInferior));
  Desplazamiento->widget()->resize(natural);
  // Its own size at most; a smaller screen may make it smaller (AjustarAPantalla), and then the
  // controls scroll.
  setFixedSize(natural);
}

void TFCinetica::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  Desplazamiento->setGeometry(rect());
}

void TFCinetica::FijarOrdenTabulacion() {
  QList<QWidget*> orden{ListBox1, ListBox2};
  const auto& defs = DefinicionGrupos();
  for (const DefGrupo& def : defs) {
    if (def.ley == Ley::CoHI) {
      orden << Button2;
    }
    for (const CampoGrupo& c : def.campos) {
      orden << Grupo(def.ley)->findChild<QWidget*>(QString::fromLatin1(c.nombre));
    }
  }
  for (qsizetype i = 1; i < orden.size(); ++i) {
    setTabOrder(orden[i - 1], orden[i]);
  }
}

void TFCinetica::Conectar() {
  // A click on an item, or the keyboard moving the selection. A mouse press that changes the
  // selection is left to the click that follows, so one click runs the handler once.
  for (QListWidget* lista : {ListBox1, ListBox2}) {
    const auto manejador =
        lista == ListBox1 ? &TFCinetica::ListBox1Click : &TFCinetica::ListBox2Click;
    connect(lista, &QListWidget::itemClicked, this,
            [this, manejador] { Comando([&] { (this->*manejador)(); }); });
    connect(lista, &QListWidget::currentRowChanged, this, [this, lista, manejador] {
      if (listaPulsada_ != lista) {
        Comando([&] { (this->*manejador)(); });
      }
    });
    new FiltroTeclas(lista, [this](QChar& tecla) { EnterKeyPress(tecla); });
    lista->installEventFilter(this);
    lista->viewport()->installEventFilter(this);
  }
  connect(Button2, &QPushButton::clicked, this,
          [this] { Comando([this] { ButCinSalirClick(); }); });
  Button2->installEventFilter(this);

  for (const DefGrupo& def : DefinicionGrupos()) {
    QGroupBox* grupo = Grupo(def.ley);
    grupo->installEventFilter(this);
    const bool derivaKmi = DerivaKmi(def);
    for (const CampoGrupo& c : def.campos) {
      auto* control = grupo->findChild<QWidget*>(QString::fromLatin1(c.nombre));
      control->installEventFilter(this);
      if (derivaKmi && c.tipo == TipoCampo::Numero && FuenteDeKmi(c.destino)) {
        // Any change but the dialog's own filling of the group (MostrarLey) counts as an edit.
        connect(static_cast<QLineEdit*>(control), &QLineEdit::textChanged, this,
                [this] { fuentesKmiEditadas_ = true; });
      }
      if (std::string_view(c.nombre) == "EdKeq") {
        new FiltroTeclas(control, [this](QChar& tecla) { UltimaKeyPress(tecla); });
      } else {
        new FiltroTeclas(control, [this](QChar& tecla) { FormKeyPress(tecla); });
      }
    }
  }
}

QLineEdit* TFCinetica::Campo(const char* nombre) const {
  return findChild<QLineEdit*>(QString::fromLatin1(nombre));
}

QComboBox* TFCinetica::Efector(Ley ley) const {
  for (const CampoGrupo& c : DefinicionGrupos()[Indice(ley)].campos) {
    if (c.tipo == TipoCampo::Efector) {
      return Grupo(ley)->findChild<QComboBox*>(QString::fromLatin1(c.nombre));
    }
  }
  return nullptr;
}

TipoCine& TFCinetica::Registro(int k) {
  return ruta_.Cinetica.at(static_cast<std::size_t>(k));
}

void TFCinetica::SeleccionarSinClic(QListWidget* lista, int fila) {
  const QSignalBlocker bloqueo(lista);
  // Through the view, so that a list left without a selection stays so when it gets the focus
  // (a view otherwise makes its first item current then, which would count as a click).
  lista->setCurrentIndex(fila >= 0 ? lista->model()->index(fila, 0) : QModelIndex());
}

int TFCinetica::GrupoDe(const QObject* control) const {
  for (std::size_t i = 0; i < Grupos.size(); ++i) {
    if (control != nullptr && control->parent() == Grupos[i]) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

bool TFCinetica::DentroDeGrupo(const QWidget* w, int grupo) const {
  return w != nullptr && grupo >= 0 && Grupos[static_cast<std::size_t>(grupo)]->isAncestorOf(w);
}

// ---- Events ------------------------------------------------------------------------------------

bool TFCinetica::event(QEvent* evento) {
  if (evento->type() == QEvent::WindowActivate) {
    Comando([this] { FormActivate(); });
  }
  return QDialog::event(evento);
}

void TFCinetica::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  if (!mostrado_) {
    mostrado_ = true;
    Comando([this] { FormShow(); });
  }
}

// The dialog has no cancel button: Escape does nothing, as in the program's other windows.
void TFCinetica::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    evento->accept();
    return;
  }
  QDialog::keyPressEvent(evento);
}

bool TFCinetica::eventFilter(QObject* objeto, QEvent* evento) {
  const QEvent::Type tipo = evento->type();
  if (tipo == QEvent::FocusIn) {
    // On a screen that made the dialog smaller, the control that takes the focus comes into view.
    if (auto* w = qobject_cast<QWidget*>(objeto)) {
      Desplazamiento->ensureWidgetVisible(w, Separacion, Separacion);
    }
    const auto razon = static_cast<QFocusEvent*>(evento)->reason();
    if (objeto == Button2) {
      botonConFoco_ = true;
    } else if (objeto == ListBox1) {
      // The focus coming back with the window is no entry; a popup closing neither.
      const bool vuelta =
          razon == Qt::PopupFocusReason || (razon == Qt::ActiveWindowFocusReason && barridoHecho_);
      if (!vuelta) {
        Comando([this] { ListBox1Enter(); });
      }
    } else if (const int g = GrupoDe(objeto); g >= 0) {
      grupoConFoco_ = g;
    }
  } else if (tipo == QEvent::FocusOut) {
    // The focus leaving for another window (a message box), or for a list's popup, leaves no
    // control: only a move inside the dialog does.
    const auto razon = static_cast<QFocusEvent*>(evento)->reason();
    QWidget* destino = QApplication::focusWidget();
    if (razon == Qt::PopupFocusReason || destino == nullptr || destino->window() != this) {
      return QDialog::eventFilter(objeto, evento);
    }
    if (objeto == Button2) {
      // Only a button that held the focus is left: moving on from a last field hands the focus
      // to the steps while Qt is still giving it to the button, which then loses a focus it
      // never had.
      if (std::exchange(botonConFoco_, false)) {
        Comando([this] { ButCinSalirClick(); });
      }
    } else if (const int g = GrupoDe(objeto); g >= 0) {
      const QString nombre = objeto->objectName();
      const DefGrupo& def = DefinicionGrupos()[static_cast<std::size_t>(g)];
      bool seguir = true;
      if (nombre == QLatin1String("EdINCRKeq")) {
        seguir = Comando([this] { EdINCRKeqExit(); });
      } else if (nombre == QLatin1String(def.ultimo) && def.ley != Ley::MMR) {
        seguir = Comando([this] { EdFocoExit(); });
      }
      if (seguir && grupoConFoco_ == g && !DentroDeGrupo(destino, g)) {
        Comando([this] { SalirDelGrupo(); });
      }
    }
  } else if ((tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonRelease) &&
             (objeto == ListBox1->viewport() || objeto == ListBox2->viewport())) {
    listaPulsada_ =
        tipo == QEvent::MouseButtonPress ? static_cast<QListWidget*>(objeto->parent()) : nullptr;
  } else if (tipo == QEvent::KeyPress && (objeto == ListBox1 || objeto == ListBox2)) {
    // A press whose release never came (an error box opened in between) is over by now: the
    // keys move the selection again.
    listaPulsada_ = nullptr;
  } else if (tipo == QEvent::MouseButtonPress && objeto == Grupo(Ley::MMR)) {
    // A click on the background of this group stores it too, once: the group counts as left,
    // and the step now selected is shown.
    Comando([this] {
      GuardarGrupo(Ley::MMR);
      grupoConFoco_ = -1;
      ListBox1Click();
    });
  }
  return QDialog::eventFilter(objeto, evento);
}

// ---- Handlers ----------------------------------------------------------------------------------

void TFCinetica::FormShow() {
  for (int i = 0; i < ruta_.NumEtapas; ++i) {
    ListBox1->addItem(QString::fromStdString(EtiquetaEtapa(i)));
  }
  delete ListBox1->takeItem(0);
  ListBox1->setFocus();
}

void TFCinetica::FormActivate() {
  move(x(), ArribaActivacion);
  // Moved down, it must still fit its screen.
  AjustarAPantalla(this);
  if (aceptarDisponible_) {
    Button2->setEnabled(true);
  }
}

void TFCinetica::ListBox1Enter() {
  if (barriendo_) {
    // The focus moves of the first visit's sweep.
    return;
  }
  if (!barridoHecho_) {
    barriendo_ = true;
    struct Fin {
      bool& b;
      ~Fin() { b = false; }
    } fin{barriendo_};
    for (int k = 0; k < ruta_.NumEtapas; ++k) {
      SeleccionarSinClic(ListBox1, k);
      ListBox1Click();
    }
    SeleccionarSinClic(ListBox1, 0);
    ListBox1Click();
    barridoHecho_ = true;
  }
  if (ListBox1->currentRow() == ruta_.NumEtapas - 1) {
    Button2->setEnabled(true);
  }
}

void TFCinetica::ListBox1Click() {
  const int k = ListBox1->currentRow();
  ListBox2->setEnabled(k >= 0);
  if (k < 0) {
    return;
  }
  ListBox2->setFocus();
  MostrarEtapa(k);
  ListBox1->setFocus();
}

void TFCinetica::MostrarEtapa(int k) {
  TipoCine& r = Registro(k);
  if (r.Ecua.empty()) {
    r.Ecua = std::string(NombreLey(Ley::MMR));
  }
  int fila = -1;
  for (int i = 0; i < ListBox2->count() && fila < 0; ++i)
    if (ListBox2->item(i)->data(Qt::UserRole).toString() == QString::fromStdString(r.Ecua))
      fila = i;
  SeleccionarSinClic(ListBox2, fila);
  ListBox2Click();
}

void TFCinetica::ListBox2Click() {
  const int k = ListBox1->currentRow();
  if (k < 0) {
    return;
  }
  TipoCine& r = Registro(k);
  r.Etapa = EtiquetaEtapa(k);
  const int j = ListBox2->currentRow();
  if (j < 0) {
    // A law name this program does not know (only a model file can bring one).
    throw std::out_of_range("List index out of bounds (" + std::to_string(j) + ")");
  }
  const Ley ley = OrdenLista[static_cast<std::size_t>(j)];
  r.Ecua = std::string(NombreLey(ley));
  MostrarLey(ley);
  if (ley == Ley::IES) {
    r.RiaIndex = k;
  }
}

void TFCinetica::Desactiva() {
  for (QGroupBox* grupo : Grupos) {
    grupo->hide();
    grupo->setEnabled(false);
  }
}

void TFCinetica::MostrarLey(Ley ley) {
  Desactiva();
  QGroupBox* grupo = Grupo(ley);
  grupo->show();
  grupo->setEnabled(true);
  if (QListWidgetItem* item = ListBox2->currentItem()) {
    grupo->setTitle(item->text());
  }
  const int k = ListBox1->currentRow();
  const TipoCine& r = Registro(k);
  for (const CampoGrupo& c : DefinicionGrupos()[Indice(ley)].campos) {
    if (c.tipo != TipoCampo::Efector) {
      grupo->findChild<QLineEdit*>(QString::fromLatin1(c.nombre))->setText(Numero(r.*c.destino));
    }
  }
  if (QComboBox* lista = Efector(ley)) {
    const QSignalBlocker bloqueo(lista);
    lista->clear();
    for (int i = 0; i <= ruta_.NumEtapas; ++i) {
      lista->addItem(QString::fromStdString(NombreMetabolito(i)));
    }
    // An index kept from a larger model selects nothing: no metabolite is offered in its place.
    lista->setCurrentIndex(r.RiaIndex >= 0 && r.RiaIndex <= ruta_.NumEtapas ? r.RiaIndex : -1);
  }
  // The fields hold the record's own values: its Kmi stands until the user edits one of them.
  fuentesKmiEditadas_ = false;
}

void TFCinetica::GrupoExit(Ley ley) {
  if (GuardarGrupo(ley)) {
    MostrarEtapa(ListBox1->currentRow());
  }
}

bool TFCinetica::GuardarGrupo(Ley ley) {
  const int k = ListBox1->currentRow();
  if (k < 0) {
    return false;
  }
  TipoCine& r = Registro(k);
  const DefGrupo& def = DefinicionGrupos()[Indice(ley)];
  QGroupBox* grupo = Grupo(ley);

  std::vector<const CampoGrupo*> leidos;
  const CampoGrupo* derivado = nullptr;
  for (const CampoGrupo& c : def.campos) {
    if (c.tipo == TipoCampo::Numero) {
      leidos.push_back(&c);
    } else if (c.tipo == TipoCampo::Derivado) {
      derivado = &c;
    }
  }
  std::stable_sort(leidos.begin(), leidos.end(), [](const CampoGrupo* a, const CampoGrupo* b) {
    return OrdenEnRegistro(a->destino) < OrdenEnRegistro(b->destino);
  });
  // Each value is stored as soon as it is read: a bad field ends the store there. Kmi is derived
  // once Keq is read, and only from values the user edited.
  for (const CampoGrupo* c : leidos) {
    r.*c->destino = Leer(grupo->findChild<QLineEdit*>(QString::fromLatin1(c->nombre)));
    if (derivado != nullptr && c->destino == &TipoCine::Keq && fuentesKmiEditadas_) {
      r.Kmi = KmiDerivado(r.Kmd, r.Keq, r.Vmi, r.Vmd);
      grupo->findChild<QLineEdit*>(QString::fromLatin1(derivado->nombre))->setText(Numero(r.Kmi));
    }
  }
  if (QComboBox* lista = Efector(ley)) {
    // Without a choice (an index kept from a larger model) the old effector stays.
    if (lista->currentIndex() >= 0) {
      r.Ria = lista->currentText().toStdString();
      r.RiaIndex = lista->currentIndex();
    }
  }
  if (ley == Ley::IES) {
    r.RiaIndex = k;
  }
  r.Reversible = Datos(ley).reversible;
  if (k < ruta_.NumEtapas - 1) {
    SeleccionarSinClic(ListBox1, k + 1);
    return true;
  }
  return false;
}

bool TFCinetica::GuardarGrupoConFoco() {
  if (grupoConFoco_ < 0) {
    return false;
  }
  const bool avanza = GuardarGrupo(static_cast<Ley>(grupoConFoco_));
  // Only a stored group is left behind; after an error it is stored again when next left.
  grupoConFoco_ = -1;
  return avanza;
}

void TFCinetica::SalirDelGrupo() {
  // Whatever moves the selection on shows the step it moves to: its law and its values, never
  // the fields of the step just stored.
  if (GuardarGrupoConFoco()) {
    MostrarEtapa(ListBox1->currentRow());
  }
}

void TFCinetica::EdINCRKeqExit() {
  const int k = ListBox1->currentRow();
  // A mere focus pass keeps the record's Kmi.
  if (k < 0 || !fuentesKmiEditadas_) {
    return;
  }
  const double vmd = Leer(Campo("EdINCRVmd"));
  const double kmd = Leer(Campo("EdINCRKmd"));
  const double vmi = Leer(Campo("EdINCRVmi"));
  const double keq = Leer(Campo("EdINCRKeq"));
  const double kmi = KmiDerivado(kmd, keq, vmi, vmd);
  Registro(k).Kmi = kmi;
  Campo("EdINCRKmi")->setText(Numero(kmi));
}

void TFCinetica::MoverSiguiente(bool intro) {
  const bool ultima = ListBox1->currentRow() == ruta_.NumEtapas - 1;
  if (ultima) {
    Button2->setEnabled(true);
  }
  // The focus is about to leave the group: it is stored, and the selection advances, first; the
  // step is shown once the focus has left the group.
  GuardarGrupoConFoco();
  ListBox1->setFocus();
  if (!ultima) {
    focusNextChild();
  } else if (intro) {
    SeleccionarSinClic(ListBox1, 0);
  }
  ListBox1Click();
}

void TFCinetica::EdFocoExit() {
  MoverSiguiente(false);
}

void TFCinetica::UltimaKeyPress(QChar& Key) {
  if (Key == QLatin1Char('\r')) {
    if (!Comando([this] { MoverSiguiente(true); })) {
      Key = QChar();
      return;
    }
  }
  FormKeyPress(Key);
}

void TFCinetica::FormKeyPress(QChar& Key) {
  if (Key == QLatin1Char('\r')) {
    focusNextChild();
    Key = QChar();
    return;
  }
  PuntoDecimal(Key);
  if (!TeclaDeNumero(Key)) {
    Key = QChar();
  }
}

void TFCinetica::EnterKeyPress(QChar& Key) {
  if (Key == QLatin1Char('\r')) {
    focusNextChild();
    Key = QChar();
  }
}

void TFCinetica::ButCinSalirClick() {
  if (cerrando_) {
    return;
  }
  // The mnemonic presses the button without taking the focus from a group: the group is stored
  // first, and a field that is no number keeps the dialog open.
  if (grupoConFoco_ >= 0 && DentroDeGrupo(QApplication::focusWidget(), grupoConFoco_)) {
    GuardarGrupoConFoco();
  }
  cerrando_ = true;
  aceptado_ = true;
  accept();
}

} // namespace velunor
