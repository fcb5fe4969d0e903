#include "ui/analisis/UnitCoefOK.h"

#include "analysis/Ensenanza.h"
#include "common/ErrorNumerico.h"
#include "common/Formatos.h"
#include "ui/ayuda/TFAyuda.h"
#include "ui/comun/Dialogos.h"
#include "ui/comun/Estilo.h"

#include <QFont>
#include <QKeySequence>
#include <QScrollArea>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace velunor {
namespace {

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

QString Letra(int i) {
  return QString::fromStdString(NombreMetabolito(i));
}

// 1(A = B) for the first step.
QString EtiquetaPaso(int j) {
  return QString::number(j + 1) + QLatin1Char('(') + Letra(j) + QStringLiteral(" = ") +
         Letra(j + 1) + QLatin1Char(')');
}

QString NoDefinido() {
  return QString::fromUtf8(TextoNoDefinido.data(), static_cast<qsizetype>(TextoNoDefinido.size()));
}

QString General(double x, int p) {
  return QString::fromStdString(FormatoGeneral(x, p));
}

QString Subrayado() {
  return QString(95, QLatin1Char('_'));
}

QPushButton* Aceptar(QWidget* padre, const char* nombre, int y) {
  auto* boton = new QPushButton(QStringLiteral("&Aceptar"), padre);
  boton->setObjectName(QString::fromLatin1(nombre));
  boton->setGeometry(340, y, 75, 25);
  return boton;
}

// Tops of the rows and heads for n steps; each section follows the rows of the one before.
int TopElasticidad(int n, int i, int j) {
  return 30 * (i * (n + 1) + j) + 95;
}
int TopSeccionFlujo(int n) {
  return 30 * n * (n + 2) + 110;
}
int TopFilaFlujo(int n, int j) {
  return 30 * n * (n + 2) + 35 * j + 170;
}
int TopSeccionConc(int n) {
  return 30 * n * n + 95 * n + 185;
}
int TopFilaConc(int n, int k, int j) {
  return 30 * n * n + 95 * n + 40 * n * (k - 1) + 35 * j + 245;
}
int TopButton4(int n) {
  return 70 * n * n + 50 * n + 250;
}

} // namespace

TFCoefOK::TFCoefOK(ControlMetabolico& control, int numEtapas, Dialogos& dialogos, QWidget* padre)
    : QDialog(padre), control_(control), n_(numEtapas), dialogos_(dialogos) {
  setObjectName(QStringLiteral("FCoefOK"));
  setWindowTitle(QStringLiteral("Coeficientes"));
  setFont(FuentePixeles(FuenteVentana, 11));

  auto* marco = new QVBoxLayout(this);
  marco->setContentsMargins(3, 3, 3, 3); // the window's border width
  LabAviso = new QLabel(
      QString::fromUtf8("Atención: la ruta no está en estado estacionario; los coeficientes "
                        "describen este punto."),
      this);
  LabAviso->setObjectName(QStringLiteral("LabAviso"));
  LabAviso->setFont(FuentePixeles(FuenteVentana, 13, true));
  LabAviso->setWordWrap(true);
  ColorTexto(LabAviso, colores::Rojo);
  LabAviso->hide();
  marco->addWidget(LabAviso);
  Desplazamiento = new QScrollArea(this);
  Desplazamiento->setObjectName(QStringLiteral("Desplazamiento"));
  Desplazamiento->setFrameShape(QFrame::NoFrame);
  Desplazamiento->setWidgetResizable(true);
  marco->addWidget(Desplazamiento);
  Contenido = new QWidget;
  Contenido->setObjectName(QStringLiteral("Contenido"));
  Desplazamiento->setWidget(Contenido);
  QWidget* c = Contenido;

  const QFont titulo = [] {
    QFont f = FuentePixeles(FuenteVentana, 20, true);
    f.setUnderline(true);
    return f;
  }();
  const QFont rotulo = FuentePixeles(FuenteVentana, 13, true);
  const QFont raya = FuentePixeles(FuenteVentana, 11, true);

  Label1 = CrearEtiqueta(c, QStringLiteral("Label1"), QStringLiteral("Coeficientes de elasticidad"),
                         22, 37, titulo, colores::Rojo);
  Label2 = CrearEtiqueta(c, QStringLiteral("Label2"), QStringLiteral("Del reactivo"), 22, 67,
                         rotulo, colores::Negro);
  Label3 = CrearEtiqueta(c, QStringLiteral("Label3"), QStringLiteral("Sobre la etapa"), 141, 67,
                         rotulo, colores::Negro);
  Label5 = CrearEtiqueta(c, QStringLiteral("Label5"), QStringLiteral("Coef. elasticidad"), 269, 67,
                         rotulo, colores::Negro);
  Label4 = CrearEtiqueta(c, QStringLiteral("Label4"), Subrayado(), -130, 78, raya, colores::Rojo);

  // The tops of the other two sections depend on the step count; FormActivate sets them.
  Label6 =
      CrearEtiqueta(c, QStringLiteral("Label6"), QStringLiteral("Coeficientes de control de flujo"),
                    22, 0, titulo, colores::Rojo);
  Label7 = CrearEtiqueta(c, QStringLiteral("Label7"), QStringLiteral("De la enzima"), 22, 0, rotulo,
                         colores::Negro);
  Label8 = CrearEtiqueta(c, QStringLiteral("Label8"), QStringLiteral("Sobre la etapa"), 397, 0,
                         rotulo, colores::Negro);
  Label8->hide();
  Label9 = CrearEtiqueta(c, QStringLiteral("Label9"), QStringLiteral("Coef. de control"), 141, 0,
                         rotulo, colores::Negro);
  Label10 = CrearEtiqueta(c, QStringLiteral("Label10"), Subrayado(), -138, 0, raya, colores::Rojo);
  Label12 = CrearEtiqueta(c, QStringLiteral("Label12"),
                          QString::fromUtf8("Coeficientes de control de concentración"), 22, 0,
                          titulo, colores::Rojo);
  Label11 = CrearEtiqueta(c, QStringLiteral("Label11"), QStringLiteral("Del reactivo"), 22, 0,
                          rotulo, colores::Negro);
  Label13 = CrearEtiqueta(c, QStringLiteral("Label13"), QStringLiteral("Sobre la etapa"), 141, 0,
                          rotulo, colores::Negro);
  Label14 = CrearEtiqueta(c, QStringLiteral("Label14"), QStringLiteral("Coef. de control de conc."),
                          269, 0, rotulo, colores::Negro);
  Label15 = CrearEtiqueta(c, QStringLiteral("Label15"), Subrayado(), -137, 0, raya, colores::Rojo);

  Button1 = Aceptar(c, "Button1", 10);
  Button4 = Aceptar(c, "Button4", 0);
  // Both read "&Aceptar"; Alt+A presses the first, as two buttons sharing a key would otherwise
  // only pass the focus between them.
  Button4->setShortcut(QKeySequence());
  connect(Button1, &QPushButton::clicked, this, &TFCoefOK::Button1Click);
  connect(Button4, &QPushButton::clicked, this, &TFCoefOK::Button1Click);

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
  resize(450, 500);
}

// Built once the window is on screen, so that a fault's message box stands over it.
void TFCoefOK::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  if (!activada_) {
    QTimer::singleShot(0, this, [this] { FormActivate(); });
  }
}

void TFCoefOK::FormActivate() {
  if (activada_) {
    return;
  }
  activada_ = true;
  const int n = n_;

  try {
    Button2Click(); // also clears the tiny elasticities that the first section shows
  } catch (const std::exception& e) {
    dialogos_.MostrarError(this, QString::fromStdString(MensajeUsuario(e)));
  }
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
    MostrarTeoremas(resultado_ ? &*resultado_ : nullptr);
  }
  AjustarSuperficie();
}

void TFCoefOK::AvisarNoEstacionario() {
  LabAviso->show();
}

void TFCoefOK::Button2Click() {
  resultado_.reset();
  resultado_ = control_.CalcularCoefControl(n_);
}

void TFCoefOK::Button1Click() {
  accept();
}

QLabel* TFCoefOK::Fila(const QString& nombre, const QString& texto, int x, int y, bool rojo) {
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
      const QString sufijo = QStringLiteral("%1_%2").arg(i).arg(j);
      Fila(QStringLiteral("LabElasMetab") + sufijo, Letra(i), 60, y, true);
      Fila(QStringLiteral("LabElasEtapa") + sufijo, EtiquetaPaso(j), 150, y, true);
      Fila(QStringLiteral("LabElasValor") + sufijo, General(control_.Elasticidades[U(j)][U(i)], 6),
           270, y, false);
    }
  }
}

void TFCoefOK::CrearControlFlujo() {
  if (!resultado_) {
    return;
  }
  const int n = n_;
  for (int j = 0; j < n; ++j) {
    const int y = TopFilaFlujo(n, j);
    const QString sufijo = QString::number(j);
    Fila(QStringLiteral("LabFlujoEtapa") + sufijo, EtiquetaPaso(j), 30, y, true);
    const auto& flujo = resultado_->CoefControlFlujo;
    Fila(QStringLiteral("LabFlujoValor") + sufijo,
         flujo ? General((*flujo)[U(j)], 5) : NoDefinido(), 150, y, false);
  }
}

void TFCoefOK::CrearControlConc() {
  if (!resultado_) {
    return;
  }
  const int n = n_;
  for (int k = 1; k < n; ++k) {
    for (int j = 0; j < n; ++j) {
      const int y = TopFilaConc(n, k, j);
      const QString sufijo = QStringLiteral("%1_%2").arg(k).arg(j);
      Fila(QStringLiteral("LabConcMetab") + sufijo, Letra(k), 60, y, true);
      Fila(QStringLiteral("LabConcEtapa") + sufijo, EtiquetaPaso(j), 150, y, true);
      const auto& conc = resultado_->CoefControlConc;
      Fila(QStringLiteral("LabConcValor") + sufijo,
           conc ? General((*conc)[U(k - 1)][U(j)], 5) : NoDefinido(), 270, y, false);
    }
  }
}

// The scrolled surface reaches the right and bottom edges of what lies on it. The three rules
// under the heads only run out to the window's edge: the width of their underscores, which
// depends on the font, must not make the window scroll sideways.
void TFCoefOK::AjustarSuperficie() {
  int ancho = 0, alto = 0;
  for (QWidget* w : Contenido->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!w->isHidden() && w != Label4 && w != Label10 && w != Label15) {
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

// Σ C^J_i for the flux, Σ C^B_i for a metabolite; ε^i_X the elasticity of step i to X.
std::vector<LineaTeorema> LineasTeoremas(const TeoremasControl& t, int n) {
  std::vector<LineaTeorema> l;
  const QString sigma = QString::fromUtf8("Σᵢ ");
  if (t.SumaFlujo)
    l.push_back({sigma + QString::fromUtf8("C^J_i = 1"), *t.SumaFlujo});
  if (t.SumaConc)
    for (int x = 1; x < n; ++x)
      l.push_back({sigma + QStringLiteral("C^%1_i = 0").arg(Letra(x)), (*t.SumaConc)[U(x - 1)]});
  if (t.ConectividadFlujo)
    for (int x = 1; x < n; ++x)
      l.push_back({sigma + QString::fromUtf8("C^J_i · ε^i_%1 = 0").arg(Letra(x)),
                   (*t.ConectividadFlujo)[U(x - 1)]});
  if (t.ConectividadConc)
    for (int x = 1; x < n; ++x)
      for (int y = 1; y < n; ++y)
        l.push_back({sigma + QString::fromUtf8("C^%1_i · ε^i_%2 = %3")
                                 .arg(Letra(x), Letra(y),
                                      x == y ? QString::fromUtf8("−1") : QStringLiteral("0")),
                     (*t.ConectividadConc)[U(x - 1)][U(y - 1)]});
  return l;
}

// Why some or all of the theorems cannot be checked.
QString PorQueNoDefinidos(const ResultadoControl* r) {
  if (!r)
    return QString::fromUtf8("No se calcularon los coeficientes de control: no hay teoremas que "
                             "comprobar.");
  if (r->Singular)
    return QString::fromUtf8("Los coeficientes son \"No definido\": la matriz de elasticidades no "
                             "tiene inversa (una etapa no responde a ningún metabolito), así que "
                             "no hay teoremas que comprobar.");
  if (!r->CoefControlFlujo)
    return QString::fromUtf8("Los coeficientes de control de flujo son \"No definido\": su suma "
                             "(%1) se aleja demasiado de 1, señal de que la ruta no tiene un "
                             "flujo estacionario que controlar; no se comprueban sus teoremas.")
        .arg(General(r->SumaControlFlujo, 5));
  return {};
}

} // namespace

void TFCoefOK::MostrarTeoremas(const ResultadoControl* r) {
  delete SeccionTeoremas;
  const int n = n_;
  const int top = TopButton4(n) + 45; // below the window's own closing button
  auto* s = new QWidget(Contenido);
  SeccionTeoremas = s;
  s->setObjectName(QStringLiteral("SeccionTeoremas"));

  QFont titulo = FuentePixeles(FuenteVentana, 20, true);
  titulo.setUnderline(true);
  const QFont texto = FuentePixeles(FuenteVentana, 11);
  static const QFont fila = FuentePixeles(FuenteArial, PixelesDePuntos(13), true);
  CrearEtiqueta(s, QStringLiteral("LabTeoremas"), QStringLiteral("Teoremas del control"), 22, 0,
                titulo, colores::Rojo);
  auto* frase = CrearEtiqueta(
      s, QStringLiteral("LabTeoremasFrase"),
      QString::fromUtf8("Con los coeficientes de arriba: el control del flujo se reparte entre "
                        "todas las etapas (suman 1), el de cada concentración se compensa (suma "
                        "0), y el control y las elasticidades se relacionan por la conectividad."),
      22, 32, texto, colores::Negro);
  frase->setWordWrap(true);
  frase->setFixedWidth(400);
  frase->adjustSize();
  int y = 32 + frase->height() + 10;

  std::vector<LineaTeorema> lineas;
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
  for (std::size_t k = 0; k < lineas.size(); ++k) {
    const LineaTeorema& l = lineas[k];
    const bool bien = Cumple(l.t);
    const QString sufijo = QString::number(k);
    CrearEtiqueta(s, QStringLiteral("LabTeoremaMarca") + sufijo,
                  bien ? QString::fromUtf8("✓") : QString::fromUtf8("✗"), 22, y, fila,
                  bien ? colores::Verde : colores::Rojo);
    CrearEtiqueta(s, QStringLiteral("LabTeorema") + sufijo, l.texto, 42, y, fila, colores::Negro);
    CrearEtiqueta(s, QStringLiteral("LabTeoremaSuma") + sufijo,
                  General(l.t.Suma, 5) + QStringLiteral("  (residuo ") + General(l.t.Residuo, 2) +
                      QLatin1Char(')'),
                  215, y + 3, texto, colores::Negro);
    y += 24;
  }
  int ancho = 0, alto = 0;
  for (QWidget* w : s->findChildren<QWidget*>()) {
    ancho = std::max(ancho, w->geometry().right() + 1);
    alto = std::max(alto, w->geometry().bottom() + 1);
  }
  s->setGeometry(0, top, ancho, alto);
  s->show();
  AjustarSuperficie();
}

} // namespace velunor
