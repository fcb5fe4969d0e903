/*
 * Shows the elasticities and control coefficients of a pathway in two tabs, as compact tables and
 * as a long list placed by pixel formulas, and checks the control theorems with them. The
 * constructor builds what does not depend on the results; the first showEvent queues FormActivate,
 * which computes them once and fills both views. Button2Click leaves the outcome in resultado_,
 * and everything built later reads it: when it is empty, the elasticities still appear but the
 * control sections stay without rows. The list's sections are stacked by formulas in the step
 * count, so a change to one row distance shifts the formulas of the sections below.
 */
#include "ui/analisis/UnitCoefOK.h"

#include "analysis/Ensenanza.h"
#include "common/ErrorNumerico.h"
#include "common/Formatos.h"
#include "common/TextoTabulado.h"
#include "ui/analisis/TablasCoeficientes.h"
#include "ui/ayuda/TFAyuda.h"
#include "ui/comun/Copiar.h"
#include "ui/comun/Dialogos.h"
#include "ui/comun/Estilo.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace velunor {
namespace {

// Only for indices that are not negative; the cast does not check.
std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

QString Letra(int i) {
  return QString::fromStdString(NombreMetabolito(i));
}

QString DeVista(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString NoDefinido() {
  return QCoreApplication::translate("ControlMetabolico", "No definido");
}

QString General(double x, int p) {
  return QString::fromStdString(FormatoGeneral(x, p));
}

QString Subrayado() {
  return QString(95, QLatin1Char('_'));
}

QPushButton* Aceptar(QWidget* padre, const char* nombre, int y) {
  auto* boton = new QPushButton(QCoreApplication::translate("TFCoefOK", "&Aceptar"), padre);
  boton->setObjectName(QString::fromLatin1(nombre));
  boton->setGeometry(340, y, 75, 25);
  return boton;
}

// Tops of the rows and heads for n steps; each section follows the rows of the one before.
int TopElasticidad(int n, int i, int j) {
  return 30 * (i * (n + 1) + j) + 95;
}
// The last elasticity row (i = n, j = n - 1) is at 30n(n + 2) + 65, so this heading falls 45
// pixels below it. For n = 3 these are 515 and 560.
int TopSeccionFlujo(int n) {
  return 30 * n * (n + 2) + 110;
}
// The first row is 60 pixels under its heading, which leaves room for the column heads at 30 and
// the rule at 40. For n = 3 the rows are at 620, 655 and 690.
int TopFilaFlujo(int n, int j) {
  return 30 * n * (n + 2) + 35 * j + 170;
}
// Falls 50 pixels below the last flux row: 690 + 50 = 740 for n = 3. It follows from the 35-pixel
// rows above and has to change with them.
int TopSeccionConc(int n) {
  return 30 * n * n + 95 * n + 185;
}
// k starts at 1. A group takes 40n pixels while its n rows take 35n, so the gap between groups
// grows with n. For n = 3, metabolite 1 has rows at 800, 835 and 870, and metabolite 2 begins at
// 920.
int TopFilaConc(int n, int k, int j) {
  return 30 * n * n + 95 * n + 40 * n * (k - 1) + 35 * j + 245;
}
// The last concentration row is at 70n² + 50n + 210, so the button falls 40 pixels lower. For n =
// 3 these are 990 and 1030.
int TopButton4(int n) {
  return 70 * n * n + 50 * n + 250;
}

} // namespace

TFCoefOK::TFCoefOK(ControlMetabolico& control, int numEtapas, Dialogos& dialogos, QWidget* padre)
    : QDialog(padre), control_(control), n_(numEtapas), dialogos_(dialogos) {
  setObjectName(QStringLiteral("FCoefOK"));
  setWindowTitle(tr("Coeficientes"));
  setFont(FuentePixeles(FuenteVentana, 11));

  auto* marco = new QVBoxLayout(this);
  marco->setContentsMargins(3, 3, 3, 3); // the window's border width
  LabAviso = new QLabel(tr("Atención: la ruta no está en estado estacionario; los coeficientes "
                           "describen este punto."),
                        this);
  LabAviso->setObjectName(QStringLiteral("LabAviso"));
  LabAviso->setFont(FuentePixeles(FuenteVentana, 13, true));
  LabAviso->setWordWrap(true);
  ColorTexto(LabAviso, colores::Rojo);
  // Stays hidden until AvisarNoEstacionario is called; a hidden widget takes no room in the
  // layout.
  LabAviso->hide();
  marco->addWidget(LabAviso);
  LabMotivo = new QLabel(this);
  LabMotivo->setObjectName(QStringLiteral("LabMotivo"));
  LabMotivo->setFont(FuentePixeles(FuenteVentana, 13));
  LabMotivo->setWordWrap(true);
  LabMotivo->hide();
  marco->addWidget(LabMotivo);

  Pestanas = new QTabWidget(this);
  Pestanas->setObjectName(QStringLiteral("Pestanas"));
  marco->addWidget(Pestanas);
  // The copy function is handed over as a lambda, so the table is built from the values held when
  // a copy is asked for, not from those of this moment.
  ButCopiar = PrepararCopia(this, Pestanas, [this] { return TablaParaCopiar(); });
  Pestanas->setCornerWidget(ButCopiar, Qt::TopRightCorner);

  // Made without a parent: addTab below hands the page to the tab widget, which then owns it. The
  // scroll areas take over their contents in the same way through setWidget.
  PaginaTablas = new QWidget;
  PaginaTablas->setObjectName(QStringLiteral("PaginaTablas"));
  auto* columna = new QVBoxLayout(PaginaTablas);
  columna->setContentsMargins(0, 0, 0, 6);
  DesplazamientoTablas = new QScrollArea(PaginaTablas);
  DesplazamientoTablas->setObjectName(QStringLiteral("DesplazamientoTablas"));
  DesplazamientoTablas->setFrameShape(QFrame::NoFrame);
  DesplazamientoTablas->setWidgetResizable(true);
  Tablas = new TablasCoeficientes(numEtapas);
  DesplazamientoTablas->setWidget(Tablas);
  columna->addWidget(DesplazamientoTablas, 1);
  auto* pie = new QHBoxLayout;
  pie->setContentsMargins(10, 0, 10, 0);
  LabResumenTeoremas = new QLabel(PaginaTablas);
  LabResumenTeoremas->setObjectName(QStringLiteral("LabResumenTeoremas"));
  LabResumenTeoremas->setFont(FuentePixeles(FuenteVentana, 13));
  LabResumenTeoremas->setWordWrap(true);
  pie->addWidget(LabResumenTeoremas, 1);
  ButAceptarTablas = new QPushButton(tr("&Aceptar"), PaginaTablas);
  ButAceptarTablas->setObjectName(QStringLiteral("ButAceptarTablas"));
  ButAceptarTablas->setFixedSize(75, 25);
  connect(ButAceptarTablas, &QPushButton::clicked, this, &TFCoefOK::Button1Click);
  // The summary beside the button may wrap to several lines; the alignment keeps the button at the
  // bottom.
  pie->addWidget(ButAceptarTablas, 0, Qt::AlignBottom);
  columna->addLayout(pie);
  Pestanas->addTab(PaginaTablas, tr("&Tablas"));

  Desplazamiento = new QScrollArea;
  Desplazamiento->setObjectName(QStringLiteral("Desplazamiento"));
  Desplazamiento->setFrameShape(QFrame::NoFrame);
  Desplazamiento->setWidgetResizable(true);
  Pestanas->addTab(Desplazamiento, tr("&Lista"));
  Contenido = new QWidget;
  Contenido->setObjectName(QStringLiteral("Contenido"));
  Desplazamiento->setWidget(Contenido);
  QWidget* c = Contenido;

  // The font is built in a lambda called on the spot, so it can be underlined and still be const.
  const QFont titulo = [] {
    QFont f = FuentePixeles(FuenteVentana, 20, true);
    f.setUnderline(true);
    return f;
  }();
  const QFont rotulo = FuentePixeles(FuenteVentana, 13, true);
  const QFont raya = FuentePixeles(FuenteVentana, 11, true);

  Label1 = CrearEtiqueta(c, QStringLiteral("Label1"), tr("Coeficientes de elasticidad"), 22, 37,
                         titulo, colores::Rojo);
  Label2 = CrearEtiqueta(c, QStringLiteral("Label2"), tr("Del reactivo"), 22, 67, rotulo,
                         colores::Negro);
  Label3 = CrearEtiqueta(c, QStringLiteral("Label3"), tr("Sobre la etapa"), 141, 67, rotulo,
                         colores::Negro);
  Label5 = CrearEtiqueta(c, QStringLiteral("Label5"), tr("Coef. elasticidad"), 269, 67, rotulo,
                         colores::Negro);
  // The negative x starts the rule outside the surface, so the left edge cuts it instead of
  // leaving a gap before it.
  Label4 = CrearEtiqueta(c, QStringLiteral("Label4"), Subrayado(), -130, 78, raya, colores::Rojo);

  // The tops of the other two sections depend on the step count; FormActivate sets them.
  Label6 = CrearEtiqueta(c, QStringLiteral("Label6"), tr("Coeficientes de control de flujo"), 22, 0,
                         titulo, colores::Rojo);
  Label7 =
      CrearEtiqueta(c, QStringLiteral("Label7"), tr("De la enzima"), 22, 0, rotulo, colores::Negro);
  Label8 = CrearEtiqueta(c, QStringLiteral("Label8"), tr("Sobre la etapa"), 397, 0, rotulo,
                         colores::Negro);
  Label8->hide();
  Label9 = CrearEtiqueta(c, QStringLiteral("Label9"), tr("Coef. de control"), 141, 0, rotulo,
                         colores::Negro);
  Label10 = CrearEtiqueta(c, QStringLiteral("Label10"), Subrayado(), -138, 0, raya, colores::Rojo);
  Label12 =
      CrearEtiqueta(c, QStringLiteral("Label12"), tr("Coeficientes de control de concentración"),
                    22, 0, titulo, colores::Rojo);
  Label11 = CrearEtiqueta(c, QStringLiteral("Label11"), tr("Del reactivo"), 22, 0, rotulo,
                          colores::Negro);
  Label13 = CrearEtiqueta(c, QStringLiteral("Label13"), tr("Sobre la etapa"), 141, 0, rotulo,
                          colores::Negro);
  Label14 = CrearEtiqueta(c, QStringLiteral("Label14"), tr("Coef. de control de conc."), 269, 0,
                          rotulo, colores::Negro);
  Label15 = CrearEtiqueta(c, QStringLiteral("Label15"), Subrayado(), -137, 0, raya, colores::Rojo);

  Button1 = Aceptar(c, "Button1", 10);
  // Its top of 0 is provisional: FormActivate moves it below the last section, whose place depends
  // on the step count.
  Button4 = Aceptar(c, "Button4", 0);
  // Both read "&Aceptar"; Alt+A presses the first, as two buttons sharing a key would otherwise
  // only pass the focus between them. (The tables' own button is shown only when the list is
  // not.)
  Button4->setShortcut(QKeySequence());
  connect(Button1, &QPushButton::clicked, this, &TFCoefOK::Button1Click);
  connect(Button4, &QPushButton::clicked, this, &TFCoefOK::Button1Click);

  // The button stays hidden and FormActivate calls its slot directly; a click sent to it by code
  // would run the same computation again.
  Button2 = new QPushButton(QStringLiteral("Button2"), c);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->hide();
  connect(Button2, &QPushButton::clicked, this, &TFCoefOK::Button2Click);
  // F1: the guide's section on control analysis.
  connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
          [this] { MostrarAyuda(this, anclas::Control); });

  // Placed before it is shown, so that the window manager puts the frame's corner there; moved
  // once on screen, the window itself would go there and its title bar above the screen.
  move(0, 0);
  // Has to come after the tables, the tabs and LabMotivo exist, as TamanoInicial measures all
  // three.
  resize(TamanoInicial());
}

// 450 × 500, or as much more as the tables need, up to the screen less a window frame.
QSize TFCoefOK::TamanoInicial() const {
  const QSize tablas = Tablas->sizeHint();
  // Width for a vertical scroll bar is added beforehand; otherwise its appearance would take space
  // from the tables and force a horizontal one as well.
  const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // Room for three lines over the tabs when an elasticity is not defined (LabMotivo).
  bool sinDefinir = false;
  // Both loops stop at the pathway's size and at the array's size, whichever comes first, so a
  // step count that is too large does not read past the table.
  for (int j = 0; j < n_ && j < MaxEtapas; ++j)
    for (int i = 0; i <= n_ && i <= MaxEtapas; ++i)
      sinDefinir = sinDefinir || !control_.Elasticidades[U(j)][U(i)];
  const int motivo = sinDefinir ? 3 * QFontMetrics(LabMotivo->font()).lineSpacing() + 6 : 0;
  QSize t(tablas.width() + barra + 20,
          tablas.height() + Pestanas->tabBar()->sizeHint().height() + 60 + motivo);
  // The order matters: the minimum is applied first and the screen limit last, so on a small
  // screen the window may end up below 450 × 500.
  t = t.expandedTo(QSize(450, 500));
  if (const QScreen* pantalla = screen()) {
    const QRect libre = pantalla->availableGeometry();
    t = t.boundedTo(QSize(libre.width() - 16, libre.height() - 40));
  }
  return t;
}

// Built once the window is on screen, so that a fault's message box stands over it.
void TFCoefOK::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  if (!activada_) {
    // activada_ is not set here but in FormActivate, so two quick shows may queue two calls; the
    // second returns at once. With this as context, the call is dropped if the window is destroyed
    // first.
    QTimer::singleShot(0, this, [this] { FormActivate(); });
  }
}

void TFCoefOK::FormActivate() {
  if (activada_) {
    return;
  }
  // Set before the work starts, so that a call arriving while an error message is open does not
  // build the rows a second time.
  activada_ = true;
  const int n = n_;

  try {
    // Must run before any section is built, as they all read resultado_. If it throws, the message
    // is shown and the rest goes on with the elasticities alone.
    Button2Click(); // also clears the tiny elasticities that the first section shows
  } catch (const std::exception& e) {
    dialogos_.MostrarError(this, QString::fromStdString(MensajeUsuario(e)));
  }
  // The tops and the coefficient tables hold only for this range; outside it no row is built.
  if (n >= 1 && n <= MaxEtapas) {
    CrearElasticidades();

    Label6->move(Label6->x(), TopSeccionFlujo(n));
    for (QLabel* l : {Label7, Label8, Label9}) {
      l->move(l->x(), TopSeccionFlujo(n) + 30);
    }
    Label10->move(Label10->x(), TopSeccionFlujo(n) + 40);
    CrearControlFlujo();

    Label12->move(Label12->x(), TopSeccionConc(n));
    for (QLabel* l : {Label11, Label13, Label14}) {
      l->move(l->x(), TopSeccionConc(n) + 30);
    }
    Label15->move(Label15->x(), TopSeccionConc(n) + 40);
    CrearControlConc();

    Button4->move(Button4->x(), TopButton4(n));
    // An empty optional becomes a null pointer, which MostrarTeoremas and Llenar take as "no
    // coefficients computed".
    MostrarTeoremas(resultado_ ? &*resultado_ : nullptr);
    Tablas->Llenar(control_.Elasticidades, control_.ConcentracionCero,
                   resultado_ ? &*resultado_ : nullptr);
    MostrarMotivos();
  }
  // Last, because it measures the rows, the moved headings and the button where they finally
  // stand.
  AjustarSuperficie();
}

// What a "—" and a "No definido" mean, over both views.
void TFCoefOK::MostrarMotivos() {
  const int n = n_;
  QStringList lineas;
  QStringList enCero;
  for (int i = 0; i <= n; ++i)
    if (control_.ConcentracionCero[U(i)])
      enCero << Letra(i);
  if (!enCero.isEmpty())
    lineas << tr("%1  elasticidad no definida: concentración 0 (%2).")
                  .arg(DeVista(TextoSinElasticidad), enCero.join(QStringLiteral(", ")));
  QStringList paradas;
  // Looks for undefined elasticities that a zero concentration does not explain. If only B is at
  // 0, the gaps in B's column are covered by the line above, and a step is listed here only when
  // another of its columns is missing too.
  for (int j = 0; j < n; ++j)
    for (int i = 0; i <= n; ++i)
      if (!control_.Elasticidades[U(j)][U(i)] && !control_.ConcentracionCero[U(i)]) {
        paradas << QString::fromStdString(EtapaEnTexto(j));
        // One such column is enough: each step is named once, however many of its elasticities are
        // undefined.
        break;
      }
  if (!paradas.isEmpty())
    lineas << tr("%1  elasticidad no definida: velocidad neta 0 (etapa %2).")
                  .arg(DeVista(TextoSinElasticidad), paradas.join(QStringLiteral("; ")));
  if (resultado_) {
    // An empty reason means the coefficients need no explanation, so no line is added.
    const std::string motivo = MotivoSinCoeficientes(*resultado_);
    if (!motivo.empty())
      lineas << QString::fromUtf8("%1: %2.").arg(NoDefinido(), QString::fromStdString(motivo));
  }
  LabMotivo->setText(lineas.join(QLatin1Char('\n')));
  // Without lines the label is hidden, which gives its height back to the tabs.
  LabMotivo->setVisible(!lineas.isEmpty());
}

// Copies the same three tables whichever tab is in front. Before the computation, or after a
// failed one, the control tables go out with headers only. The clamp keeps the step count within
// the arrays' bounds.
std::string TFCoefOK::TablaParaCopiar() const {
  return TextoTabulado(TextosDeTablas(control_.Elasticidades, resultado_ ? &*resultado_ : nullptr,
                                      std::clamp(n_, 1, MaxEtapas)));
}

void TFCoefOK::AvisarNoEstacionario() {
  LabAviso->show();
}

void TFCoefOK::Button2Click() {
  // Emptied first because the calculation may throw: resultado_ then stays empty instead of
  // keeping coefficients from an earlier run.
  resultado_.reset();
  resultado_ = control_.CalcularCoefControl(n_);
}

// The closing buttons of the tables and of the list all end here; accept() hides the dialog and
// sets its result to Accepted.
void TFCoefOK::Button1Click() {
  accept();
}

QLabel* TFCoefOK::Fila(const QString& nombre, const QString& texto, int x, int y, bool rojo) {
  // Static, so the font is made once, on the first call, and shared by the many labels of the
  // list.
  static const QFont fuente = FuentePixeles(FuenteArial, PixelesDePuntos(13), true);
  auto* l =
      CrearEtiqueta(Contenido, nombre, texto, x, y, fuente, rojo ? colores::Rojo : colores::Negro);
  l->show(); // made after the window is shown
  return l;
}

void TFCoefOK::CrearElasticidades() {
  const int n = n_;
  for (int i = 0; i <= n; ++i) {
    for (int j = 0; j < n; ++j) {
      const int y = TopElasticidad(n, i, j);
      // The names carry the metabolite first and the step second, the reverse of the Elasticidades
      // index, which is step first: LabElasValor1_0 shows Elasticidades[0][1].
      const QString sufijo = QStringLiteral("%1_%2").arg(i).arg(j);
      Fila(QStringLiteral("LabElasMetab") + sufijo, Letra(i), 60, y, true);
      Fila(QStringLiteral("LabElasEtapa") + sufijo, EtiquetaPaso(j), 150, y, true);
      QLabel* valor = Fila(QStringLiteral("LabElasValor") + sufijo,
                           TextoElasticidad(control_.Elasticidades[U(j)][U(i)]), 270, y, false);
      if (!control_.Elasticidades[U(j)][U(i)])
        valor->setToolTip(DeVista(PorQueSinElasticidad(control_.ConcentracionCero, i)));
    }
  }
}

void TFCoefOK::CrearControlFlujo() {
  // Without a result only the headings remain. That differs from a result whose coefficients are
  // undefined, which still gets a row per step reading "No definido".
  if (!resultado_) {
    return;
  }
  const int n = n_;
  for (int j = 0; j < n; ++j) {
    const int y = TopFilaFlujo(n, j);
    const QString sufijo = QString::number(j);
    Fila(QStringLiteral("LabFlujoEtapa") + sufijo, EtiquetaPaso(j), 30, y, true);
    Fila(QStringLiteral("LabFlujoValor") + sufijo, TextoControlFlujo(*resultado_, j), 150, y,
         false);
  }
}

void TFCoefOK::CrearControlConc() {
  if (!resultado_) {
    return;
  }
  const int n = n_;
  // Only the internal metabolites, 1 to n - 1; for a single step the section has headings and no
  // rows.
  for (int k = 1; k < n; ++k) {
    for (int j = 0; j < n; ++j) {
      const int y = TopFilaConc(n, k, j);
      const QString sufijo = QStringLiteral("%1_%2").arg(k).arg(j);
      Fila(QStringLiteral("LabConcMetab") + sufijo, Letra(k), 60, y, true);
      Fila(QStringLiteral("LabConcEtapa") + sufijo, EtiquetaPaso(j), 150, y, true);
      Fila(QStringLiteral("LabConcValor") + sufijo, TextoControlConc(*resultado_, k, j), 270, y,
           false);
    }
  }
}

// The scrolled surface reaches the right and bottom edges of what lies on it. The three rules
// under the heads only run out to the window's edge: the width of their underscores, which
// depends on the font, must not make the window scroll sideways.
void TFCoefOK::AjustarSuperficie() {
  int ancho = 0, alto = 0;
  // Direct children only, because the labels inside SeccionTeoremas have coordinates relative to
  // that section; its own rectangle already covers them.
  for (QWidget* w : Contenido->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // isHidden is asked rather than isVisible: while the other tab is in front, the rows are not
    // visible but still have to count.
    if (!w->isHidden() && w != Label4 && w != Label10 && w != Label15) {
      // right() is the last pixel inside the widget, hence the + 1: a button at 340 that is 75
      // wide gives 414 and needs 415.
      ancho = std::max(ancho, w->geometry().right() + 1);
      alto = std::max(alto, w->geometry().bottom() + 1);
    }
  }
  Contenido->setMinimumSize(ancho, alto);
}

// ---- The control theorems ---------------------------------------------------------------------

namespace {

struct LineaTeorema {
  QString texto;
  SumaTeorema t;
};

// The symbols as a textbook writes them, in rich text: J (in italics) is the flux and [X] the
// concentration of metabolite X, so that a metabolite called J is never taken for the flux.
QString Sub(const QString& x) {
  return QStringLiteral("<sub>%1</sub>").arg(x);
}
QString Sup(const QString& x) {
  return QStringLiteral("<sup>%1</sup>").arg(x);
}
QString ControlFlujo() { // C^J_i
  return QStringLiteral("C") + Sup(QStringLiteral("<i>J</i>")) + Sub(QStringLiteral("i"));
}
QString ControlConc(int x) { // C^[X]_i
  return QStringLiteral("C") + Sup(QLatin1Char('[') + Letra(x) + QLatin1Char(']')) +
         Sub(QStringLiteral("i"));
}
QString ElasticidadA(int x) { // ε^i_[X]
  return QString::fromUtf8("ε") + Sup(QStringLiteral("i")) +
         Sub(QLatin1Char('[') + Letra(x) + QLatin1Char(']'));
}

// With everything defined there are 1 + 2(n - 1) + (n - 1)² = n² lines, so 9 for three steps and 1
// for a single step. Each group is added only if its sums exist, so a missing flux set removes the
// flux lines and leaves the concentration ones.
std::vector<LineaTeorema> LineasTeoremas(const TeoremasControl& t, int n) {
  std::vector<LineaTeorema> l;
  const QString sigma = QString::fromUtf8("Σ") + Sub(QStringLiteral("i")) + QLatin1Char(' ');
  const QString por = QString::fromUtf8(" · ");
  if (t.SumaFlujo)
    l.push_back({sigma + ControlFlujo() + QStringLiteral(" = 1"), *t.SumaFlujo});
  if (t.SumaConc)
    for (int x = 1; x < n; ++x)
      l.push_back({sigma + ControlConc(x) + QStringLiteral(" = 0"), (*t.SumaConc)[U(x - 1)]});
  if (t.ConectividadFlujo)
    for (int x = 1; x < n; ++x)
      l.push_back({sigma + ControlFlujo() + por + ElasticidadA(x) + QStringLiteral(" = 0"),
                   (*t.ConectividadFlujo)[U(x - 1)]});
  // Every pair of internal metabolites gives a line. The expected sum is −1 when both are the same
  // and 0 otherwise, so for n = 3 two of the four lines expect −1.
  if (t.ConectividadConc)
    for (int x = 1; x < n; ++x)
      for (int y = 1; y < n; ++y)
        l.push_back({sigma + ControlConc(x) + por + ElasticidadA(y) + QStringLiteral(" = ") +
                         (x == y ? QString::fromUtf8("−1") : QStringLiteral("0")),
                     (*t.ConectividadConc)[U(x - 1)][U(y - 1)]});
  return l;
}

// Why some or all of the theorems cannot be checked.
QString PorQueNoDefinidos(const ResultadoControl* r) {
  if (!r)
    return QCoreApplication::translate(
        "TFCoefOK", "No se calcularon los coeficientes de control: no hay teoremas que "
                    "comprobar.");
  // A negative index means that no metabolite prevents the calculation.
  if (r->MetabolitoNoDefinido >= 0)
    return QCoreApplication::translate(
               "TFCoefOK", "Los coeficientes son \"No definido\": %1; no hay teoremas que "
                           "comprobar.")
        .arg(QString::fromStdString(MotivoSinCoeficientes(*r)));
  if (r->Singular)
    return QCoreApplication::translate(
        "TFCoefOK", "Los coeficientes son \"No definido\": la matriz de elasticidades no "
                    "tiene inversa (una etapa no responde a ningún metabolito), así que "
                    "no hay teoremas que comprobar.");
  // The only case that may leave theorems to check: the flux coefficients are missing, but the
  // concentration ones may be there, so this reason can stand above a list of lines.
  if (!r->CoefControlFlujo)
    return QCoreApplication::translate(
               "TFCoefOK", "Los coeficientes de control de flujo son \"No definido\": su suma "
                           "(%1) se aleja demasiado de 1, señal de que la ruta no tiene un "
                           "flujo estacionario que controlar; no se comprueban sus teoremas.")
        .arg(General(r->SumaControlFlujo, 5));
  // An empty text tells MostrarTeoremas that there is nothing to explain.
  return {};
}

} // namespace

void TFCoefOK::MostrarTeoremas(const ResultadoControl* r) {
  // Deleting the section also deletes its labels and takes it out of Contenido, so a repeated call
  // replaces the theorems instead of laying new ones over the old.
  delete SeccionTeoremas;
  const int n = n_;
  // The button is 25 pixels high, so 20 are left free under it: for n = 3 it is at 1030 and the
  // section at 1075.
  const int top = TopButton4(n) + 45; // below the window's own closing button
  auto* s = new QWidget(Contenido);
  SeccionTeoremas = s;
  s->setObjectName(QStringLiteral("SeccionTeoremas"));

  QFont titulo = FuentePixeles(FuenteVentana, 20, true);
  titulo.setUnderline(true);
  const QFont texto = FuentePixeles(FuenteVentana, 11);
  static const QFont fila = FuentePixeles(FuenteArial, PixelesDePuntos(13), true);
  CrearEtiqueta(s, QStringLiteral("LabTeoremas"), tr("Teoremas del control"), 22, 0, titulo,
                colores::Rojo);
  auto* frase =
      CrearEtiqueta(s, QStringLiteral("LabTeoremasFrase"),
                    tr("Con los coeficientes de arriba: el control del flujo se reparte entre "
                       "todas las etapas (suman 1), el de cada concentración se compensa (suma "
                       "0), y el control y las elasticidades se relacionan por la conectividad."),
                    22, 32, texto, colores::Negro);
  frase->setWordWrap(true);
  frase->setFixedWidth(400);
  // The width is fixed first, so that this finds the height of the wrapped text; y then continues
  // from that height.
  frase->adjustSize();
  int y = 32 + frase->height() + 10;

  std::vector<LineaTeorema> lineas;
  // Without a result the list stays empty, and the reason below is all the section shows under its
  // introduction.
  if (r)
    lineas = LineasTeoremas(CalcularTeoremas(*r), n);
  const QString motivo = PorQueNoDefinidos(r);
  if (!motivo.isEmpty()) {
    auto* l =
        CrearEtiqueta(s, QStringLiteral("LabTeoremasMotivo"), motivo, 22, y, texto, colores::Rojo);
    l->setWordWrap(true);
    l->setFixedWidth(400);
    l->adjustSize();
    y += l->height() + 8;
  }
  // The formulas first, so that the sums stand in one column to their right.
  std::vector<QLabel*> formulas;
  // The right edge that puts the sums at x = 215 when the formulas are short. A longer formula
  // moves the whole column: one ending at 260 puts it at 272.
  int derecha = 215 - 12;
  for (std::size_t k = 0; k < lineas.size(); ++k) {
    QLabel* f = CrearEtiqueta(s, QStringLiteral("LabTeorema") + QString::number(k), QString(), 42,
                              0, fila, colores::Negro);
    f->setTextFormat(Qt::RichText);
    PonerTexto(f, lineas[k].texto);
    formulas.push_back(f);
    // Measured only after the text is set, since the label was created empty. The top of 0 is
    // provisional until the next loop places the formula.
    derecha = std::max(derecha, f->geometry().right());
  }
  int cumplen = 0;
  for (std::size_t k = 0; k < lineas.size(); ++k) {
    const LineaTeorema& l = lineas[k];
    const bool bien = Cumple(l.t);
    // Adds 1 for a theorem that holds and 0 for one that does not; the summary at the end relies
    // on this count.
    cumplen += bien;
    const QString sufijo = QString::number(k);
    CrearEtiqueta(s, QStringLiteral("LabTeoremaMarca") + sufijo,
                  bien ? QString::fromUtf8("✓") : QString::fromUtf8("✗"), 22, y, fila,
                  bien ? colores::Verde : colores::Rojo);
    formulas[k]->move(42, y - 2);
    CrearEtiqueta(s, QStringLiteral("LabTeoremaSuma") + sufijo,
                  tr("%1  (residuo %2)").arg(General(l.t.Suma, 5), General(l.t.Residuo, 2)),
                  derecha + 12, y + 3, texto, colores::Negro);
    // Superscripts and subscripts can make a formula taller than the usual 24 pixels, and the next
    // line has to clear it.
    y += std::max(24, formulas[k]->height());
  }
  int ancho = 0, alto = 0;
  for (QWidget* w : s->findChildren<QWidget*>()) {
    ancho = std::max(ancho, w->geometry().right() + 1);
    alto = std::max(alto, w->geometry().bottom() + 1);
  }
  // The labels are placed relative to the section, so it is given its size only once they all
  // stand; a smaller rectangle would cut them off.
  s->setGeometry(0, top, ancho, alto);
  // A child added to a parent already on screen stays hidden until shown, and AjustarSuperficie
  // would then leave the section out of the scrolled area.
  s->show();
  AjustarSuperficie();

  // In the tables' view, a line that says how they went.
  const int total = static_cast<int>(lineas.size());
  // One is worded apart because a single step leaves just the flux sum to check. With 9 theorems
  // of which 7 hold, the text says that 2 of 9 fail, in red.
  QString resumen;
  if (total == 0)
    resumen = tr("Teoremas del control: no hay teoremas que comprobar.");
  else if (cumplen == total && total == 1)
    resumen = tr("Teoremas del control: se cumple (detalle en la pestaña Lista).");
  else if (cumplen == total)
    resumen = tr("Teoremas del control: se cumplen los %1 (detalle en la pestaña "
                 "Lista).")
                  .arg(total);
  else
    resumen = tr("Teoremas del control: no se cumplen %1 de %2 (detalle en la "
                 "pestaña Lista).")
                  .arg(total - cumplen)
                  .arg(total);
  LabResumenTeoremas->setText(resumen);
  ColorTexto(LabResumenTeoremas, total == 0         ? colores::Negro
                                 : cumplen == total ? colores::Verde
                                                    : colores::Rojo);
}

} // namespace velunor
