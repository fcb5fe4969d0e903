#include "ui/analisis/UnitFlujos.h"

#include "analysis/Razones.h"
#include "common/ErrorNumerico.h"
#include "common/Formatos.h"
#include "common/TextoTabulado.h"
#include "ui/ayuda/TFAyuda.h"
#include "ui/comun/Copiar.h"
#include "ui/comun/Dialogos.h"
#include "ui/comun/Estilo.h"
#include "ui/comun/Pantalla.h"

#include <QShowEvent>
#include <QTimer>

#include <algorithm>

namespace velunor {
namespace {

QString Texto(const std::string& s) {
  return QString::fromStdString(s);
}

QString SinValor() {
  return QString::fromUtf8("\u2014");
}

QString Subrayado(int n) {
  return QString(n, QLatin1Char('_'));
}

} // namespace

TFFlujos::TFFlujos(const Ruta& ruta, const Evaluacion& evaluacion, Dialogos& dialogos,
                   QWidget* padre)
    : QDialog(padre), ruta_(ruta), evaluacion_(evaluacion), dialogos_(dialogos) {
  setObjectName(QStringLiteral("FFlujos"));
  AyudaConF1(this, anclas::Flujos);
  setWindowTitle(tr("Flujos"));
  setFont(FuentePixeles(FuenteVentana, 11));

  const QFont rotulo = FuentePixeles(FuenteVentana, 13, true);
  const QFont raya = FuentePixeles(FuenteVentana, 11, true);
  Label1 =
      CrearEtiqueta(this, QStringLiteral("Label1"), tr("Reacción"), 22, 24, rotulo, colores::Rojo);
  Label5 =
      CrearEtiqueta(this, QStringLiteral("Label5"), tr("Vde (->)"), 115, 24, rotulo, colores::Azul);
  Label6 = CrearEtiqueta(this, QStringLiteral("Label6"), tr("Viz (<-)"), 289, 24, rotulo,
                         colores::Marino);
  Label2 =
      CrearEtiqueta(this, QStringLiteral("Label2"), tr("Flujo"), 459, 10, rotulo, colores::Verde);
  Label3 = CrearEtiqueta(this, QStringLiteral("Label3"), tr("neto (->)"), 459, 24, rotulo,
                         colores::Verde);
  Label4 =
      CrearEtiqueta(this, QStringLiteral("Label4"), Subrayado(75), 24, 39, raya, colores::Rojo);
  Label4->setAutoFillBackground(true); // the only opaque one
  LabelQ = CrearEtiqueta(this, QStringLiteral("LabelQ"), QStringLiteral("Q"), 602, 24, rotulo,
                         colores::Granate);
  LabelQ->hide();
  LabelRo = CrearEtiqueta(this, QStringLiteral("LabelRo"), QStringLiteral("Ro"), 708, 24, rotulo,
                          colores::Purpura);
  LabelRo->hide();
  Label7 =
      CrearEtiqueta(this, QStringLiteral("Label7"), Subrayado(43), 499, 39, raya, colores::Rojo);
  Label7->hide();

  ButFlujosSalir = new QPushButton(tr("&Aceptar"), this);
  ButFlujosSalir->setObjectName(QStringLiteral("ButFlujosSalir"));
  ButFlujosSalir->setGeometry(544, 7, 75, 25);
  connect(ButFlujosSalir, &QPushButton::clicked, this, &TFFlujos::ButFlujosSalirClick);

  // Nothing to see or click: only its accelerator Alt+Q reaches it.
  ButQ = new QPushButton(QStringLiteral("But&Q"), this);
  ButQ->setObjectName(QStringLiteral("ButQ"));
  ButQ->setGeometry(564, 19, 0, 0);
  ButQ->setFocusPolicy(Qt::NoFocus);
  ButQ->setAutoDefault(false);
  connect(ButQ, &QPushButton::clicked, this, &TFFlujos::ButQClick);

  const int n = ruta_.NumEtapas;
  ButCopiar = PrepararCopia(this, this, [this] { return TablaParaCopiar(); });
  ButCopiar->setGeometry(544, Alto(n) - 35, 75, 25);

  // Placed before it is shown, so that the window manager puts the frame's corner there; moved
  // once on screen, the window itself would go there and its title bar above that point.
  setMaximumHeight(Alto(n));
  move(10, 150);
  resize(Ancho, Alto(n));
}

// The table is built once the window is on screen, so that a fault's message box stands over
// the window it belongs to.
void TFFlujos::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  if (!activada_) {
    QTimer::singleShot(0, this, [this] { FormActivate(); });
  }
}

void TFFlujos::FormActivate() {
  if (activada_) {
    return;
  }
  activada_ = true;
  CrearFilas();
}

void TFFlujos::CrearFilas() {
  // A model smaller than its step count (never made by the program) gives only the rows it has.
  const int n = std::clamp(std::min(ruta_.NumEtapas, static_cast<int>(ruta_.Cinetica.size()) - 1),
                           0, MaxEtapas);
  const QFont nombre = FuentePixeles(FuenteArial, PixelesDePuntos(13), true);
  const QFont valor = FuentePixeles(FuenteVentana, PixelesDePuntos(13));

  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const int y = TopFila(i);
    const QString fila = QString::number(i);
    auto etiqueta = [&](const char* prefijo, const QString& texto, int x, const QFont& fuente,
                        const QColor& color) {
      // Made after the window is shown, so shown by hand; sized to its text.
      auto* l = CrearEtiqueta(this, QLatin1String(prefijo) + fila, texto, x, y, fuente, color);
      l->show();
      return l;
    };

    EtiqEtapa.push_back(etiqueta("LabEtapa",
                                 Texto(NombreMetabolito(i) + " = " + NombreMetabolito(i + 1)), 30,
                                 nombre, colores::Rojo));
    EtiqVde.push_back(etiqueta("LabVde", Texto(FormatoNumero(evaluacion_.VdeEtapa[k], 16, 13)), 100,
                               valor, colores::Azul));
    EtiqViz.push_back(etiqueta("LabViz", Texto(FormatoNumero(evaluacion_.VizEtapa[k], 16, 13)), 270,
                               valor, colores::Marino));
    EtiqFlujo.push_back(etiqueta("LabFlujo",
                                 Texto(FormatoNumero(evaluacion_.FlujoEtapa[k], 16, 13)), 440,
                                 valor, colores::Verde));

    // Filled in by Alt+Q, when they are first shown.
    EtiqQ.push_back(etiqueta("LabQ", QString(), 590, valor, colores::Granate));
    EtiqQ.back()->hide();
    EtiqRo.push_back(etiqueta("LabRo", QString(), 700, valor, colores::Purpura));
    EtiqRo.back()->hide();
  }
}

// Product over substrate, then over Keq, from the concentrations held now. A step whose
// substrate or Keq is 0 has no ratio: its row shows a dash and the other rows their values.
void TFFlujos::CalcularQRo() {
  q_.assign(EtiqQ.size(), std::nullopt);
  ro_.assign(EtiqQ.size(), std::nullopt);
  for (std::size_t k = 0; k < EtiqQ.size(); ++k) {
    const RazonesPaso r = RazonesEtapa(ruta_, static_cast<int>(k));
    q_[k] = r.Q;
    ro_[k] = r.Rho;
    PonerTexto(EtiqQ[k], q_[k] ? Texto(FormatoNumero(*q_[k], 12, 8)) : SinValor());
    PonerTexto(EtiqRo[k], ro_[k] ? Texto(FormatoNumero(*ro_[k], 12, 8)) : SinValor());
  }
  qCalculados_ = true;
}

void TFFlujos::ButFlujosSalirClick() {
  accept();
}

// No way back: a second press sets the same again.
void TFFlujos::ButQClick() {
  if (!qCalculados_) {
    CalcularQRo();
  }
  for (auto* l : EtiqQ) {
    l->show();
  }
  for (auto* l : EtiqRo) {
    l->show();
  }
  setMaximumWidth(AnchoConQ);
  resize(AnchoConQ, height());
  AjustarAPantalla(this); // the wider table still fits a small screen
  LabelQ->show();
  LabelRo->show();
  Label7->show();
  ButFlujosSalir->move(768, ButFlujosSalir->y());
  ButQ->move(776, ButQ->y());
  ButCopiar->move(768, ButCopiar->y());
  qVisibles_ = true;
}

std::string TFFlujos::TablaParaCopiar() const {
  TablaTexto t;
  t.Cabecera = {tr("Reacción").toStdString(), tr("Vde (->)").toStdString(),
                tr("Viz (<-)").toStdString(), tr("Flujo neto (->)").toStdString()};
  if (qVisibles_) {
    t.Cabecera.push_back("Q");
    t.Cabecera.push_back("Ro");
  }
  for (std::size_t k = 0; k < EtiqEtapa.size(); ++k) {
    std::vector<std::string> fila = {
        EtiqEtapa[k]->text().toStdString(), FormatoGeneral(evaluacion_.VdeEtapa[k], 15),
        FormatoGeneral(evaluacion_.VizEtapa[k], 15), FormatoGeneral(evaluacion_.FlujoEtapa[k], 15)};
    if (qVisibles_) {
      for (const std::optional<double>& x : {q_[k], ro_[k]})
        fila.push_back(x ? FormatoGeneral(*x, 12) : SinValor().toStdString());
    }
    t.Filas.push_back(std::move(fila));
  }
  return TextoTabulado(t);
}

} // namespace velunor
