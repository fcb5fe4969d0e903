// The scan window from the "Enseñan&za" menu, driven by keys: the curve's points against the
// core's scan, the gap where the model has no steady state and its reason, the marker at the
// model's own value with the response coefficient as the tangent's slope, bad input named by
// field, the curve marked stale when the model changes, and the CSV it exports. With a folder in
// VELUNOR_CAPTURAS, the window is also saved as pictures there to be looked at.

#include "VentanaConModelo.h"

#include "analysis/Barrido.h"
#include "analysis/Respuesta.h"
#include "apoyo/RutaMixta.h"
#include "common/Formatos.h"
#include "ui/analisis/DialogosGrafica.h"
#include "ui/analisis/TFBarrido.h"

#include <QAction>
#include <QApplication>
#include <QAreaSeries>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <cmath>

using namespace velunor;
using namespace velunor::prueba;

class BarridoTest : public QObject {
  Q_OBJECT

private slots:
  void abrirConTeclas();
  void curvaComoElNucleo_data();
  void curvaComoElNucleo();
  void huecoSinEstacionario();
  void entradaIncorrecta_data();
  void entradaIncorrecta();
  void modeloCambiadoYCsv();
  void sigueAlDocumento();
  void mapaDeDosParametros();
  void csvDelMapa();
};

namespace {

void Guardar(QWidget& w, const QString& nombre) {
  const QString carpeta = qEnvironmentVariable("VELUNOR_CAPTURAS");
  if (carpeta.isEmpty())
    return;
  QTest::qWait(50); // the chart's scene is laid out from the event loop
  QVERIFY(w.grab().save(carpeta + QLatin1Char('/') + nombre));
}

// The window opened from the menu item.
TFBarrido* Abrir(Ventana& v) {
  v->HabilitarEnsenanza(); // as the menu does when it opens
  v->Barrido1->trigger();
  TFBarrido* b = v->Barrido();
  if (b == nullptr || !QTest::qWaitForWindowExposed(b))
    return nullptr;
  return b;
}

void Escribir(QLineEdit* e, const QString& texto) {
  e->setFocus();
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Backspace);
  QTest::keyClicks(e, texto);
}

// The parameter picked in its list by keys: Home, then Down to it.
bool Elegir(TFBarrido& b, const ParametroBarrido& p) {
  const auto& lista = b.Parametros();
  const auto donde = std::find(lista.begin(), lista.end(), p);
  if (donde == lista.end())
    return false;
  b.CmbParametro->setFocus();
  QTest::keyClick(b.CmbParametro, Qt::Key_Home);
  for (auto i = lista.begin(); i != donde; ++i)
    QTest::keyClick(b.CmbParametro, Qt::Key_Down);
  return b.CmbParametro->currentIndex() == static_cast<int>(donde - lista.begin());
}

// The range typed, and Enter in the last box: "Calcular" is the default button.
void Calcular(TFBarrido& b, const QString& desde, const QString& hasta, const QString& puntos,
              bool logaritmica) {
  Escribir(b.EdDesde, desde);
  Escribir(b.EdHasta, hasta);
  if (b.ChkLog->isChecked() != logaritmica) {
    b.ChkLog->setFocus();
    QTest::keyClick(b.ChkLog, Qt::Key_Space);
  }
  Escribir(b.EdPuntos, puntos);
  QTest::keyClick(b.EdPuntos, Qt::Key_Return);
}

// A fixed A feeding B at a constant rate v1 = Vmd1, B leaving by an irreversible
// Michaelis-Menten step of capacity 2 (Km 1) into a fixed C: B settles at v1 / (2 - v1) while
// v1 < 2, and grows without limit from v1 = 2 on.
void Saturable(Ruta& ruta) {
  AjustarModelo(ruta, 2);
  const Ley leyes[2] = {Ley::FluCte, Ley::MMIR};
  for (int i = 0; i < 2; ++i) {
    TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    r.Ecua = std::string(NombreLey(leyes[i]));
    r.Etapa = EtiquetaEtapa(i);
    r.Kmd = 1.0;
  }
  ruta.Cinetica[0].Vmd = 1.0;
  ruta.Cinetica[1].Vmd = 2.0;
  for (int i = 0; i <= 2; ++i) {
    ruta.Cinetica[static_cast<std::size_t>(i)].ConcReact = 1.0;
    ruta.Cinetica[static_cast<std::size_t>(i)].ConcCte = i != 1;
  }
}

struct ArchivosDePrueba : DialogosGrafica {
  QString csv, imagen;
  QString NombreCsv(QWidget*) override { return csv; }
  QString NombreImagen(QWidget*) override { return imagen; }
};

} // namespace

// Alt+Z opens the menu; the scan is its third item. Not offered without a model.
void BarridoTest::abrirConTeclas() {
  {
    Ventana v;
    QVERIFY(v.lista);
    v->HabilitarEnsenanza();
    QVERIFY(!v->Barrido1->isEnabled());
  }
  VentanaConModelo c(3, QStringLiteral("10"));
  QVERIFY(c.lista);
  c.Alt(Qt::Key_Z);
  QTRY_VERIFY(QApplication::activePopupWidget() == c->MenuEnsenanza);
  QTest::keyClick(c->MenuEnsenanza, Qt::Key_Down);
  QTest::keyClick(c->MenuEnsenanza, Qt::Key_Down);
  QCOMPARE(c->MenuEnsenanza->activeAction(), c->Barrido1);
  QCOMPARE(c->Barrido1->text(), QString::fromUtf8("&Barrido de un parámetro…"));
  QTest::keyClick(c->MenuEnsenanza, Qt::Key_Return);
  QTRY_VERIFY(c->Barrido() != nullptr);
  TFBarrido* b = c->Barrido();
  QVERIFY(QTest::qWaitForWindowExposed(b));
  QCOMPARE(b->objectName(), QStringLiteral("FBarrido"));
  QVERIFY(!b->isModal());
  QCOMPARE(b->windowTitle(), QString::fromUtf8("Barrido de un parámetro — modelo sin guardar"));
  // Exactly what the core can scan in this model, and the default range around its value.
  QCOMPARE(b->Parametros(), ParametrosDeRuta(c.ruta()));
  QCOMPARE(b->CmbParametro->count(), static_cast<int>(b->Parametros().size()));
  QCOMPARE(b->EdPuntos->text(), QStringLiteral("41"));
  const double v0 = ValorEnModelo(c.ruta(), b->Parametros().front());
  QCOMPARE(TextoAReal(b->EdDesde->text().toStdString()), TextoAReal(FormatoGeneral(v0 / 10, 6)));
  QCOMPARE(TextoAReal(b->EdHasta->text().toStdString()), TextoAReal(FormatoGeneral(v0 * 10, 6)));
  QVERIFY(b->ChkLog->isChecked());
  QVERIFY(!b->Resultado());
}

void BarridoTest::curvaComoElNucleo_data() {
  QTest::addColumn<int>("n");
  QTest::addColumn<QString>("parametro");
  QTest::addColumn<QString>("desde");
  QTest::addColumn<QString>("hasta");
  QTest::addColumn<bool>("logaritmica");
  // The second curve: the concentration of metabolite k ≥ 1, or C^J of step -k - 1.
  QTest::addColumn<int>("metabolito");
  QTest::newRow("3 etapas, enzima de A = B, log") << 3 << "1:enzima"
                                                  << "0,1"
                                                  << "10" << true << 1;
  QTest::newRow("3 etapas, Kmd de B = C, lineal") << 3 << "2:Kmd"
                                                  << "0,5"
                                                  << "4" << false << 2;
  QTest::newRow("3 etapas, enzima de A = B, C^J de B = C") << 3 << "1:enzima"
                                                           << "0,1"
                                                           << "10" << true << -2;
  QTest::newRow("9 etapas, enzima de B = C, log") << 9 << "2:enzima"
                                                  << "0,2"
                                                  << "5" << true << 1;
}

// Every point found is on the curve as the core's scan gives it, and none else; the marker sits
// at the model's own steady state and "R = …" is its response coefficient, the tangent's slope.
void BarridoTest::curvaComoElNucleo() {
  QFETCH(int, n);
  QFETCH(QString, parametro);
  QFETCH(QString, desde);
  QFETCH(QString, hasta);
  QFETCH(bool, logaritmica);
  QFETCH(int, metabolito);
  VentanaConModelo c(n, QStringLiteral("10"), [n](Ruta& r) {
    PrepararRutaMixta(r, n);
    if (n == 9)
      r.Cinetica[5].Vmd = 100.0; // step 6 drains F: a steady state
  });
  QVERIFY(c.lista);
  TFBarrido* b = Abrir(c.v);
  QVERIFY(b);
  const ParametroBarrido p = LeerParametroBarrido(c.ruta(), parametro.toStdString());
  QVERIFY(Elegir(*b, p));
  const int enLista = b->CmbCurva->findData(metabolito);
  QVERIFY(enLista >= 0);
  b->CmbCurva->setCurrentIndex(enLista);
  QSignalSpy calculado(b, &TFBarrido::Calculado);
  Calcular(*b, desde, hasta, QStringLiteral("41"), logaritmica);
  QCOMPARE(calculado.count(), 1);
  QVERIFY(b->Resultado());
  Guardar(*b, QStringLiteral("barrido_%1.png")
                  .arg(QTest::currentDataTag())
                  .replace(QLatin1Char(' '), QLatin1Char('_'))
                  .replace(QLatin1Char(','), QString()));

  PeticionBarrido pet;
  pet.Parametro = p;
  pet.Desde = TextoAReal(desde.toStdString());
  pet.Hasta = TextoAReal(hasta.toStdString());
  pet.Puntos = 41;
  pet.Escala = logaritmica ? EscalaBarrido::Logaritmica : EscalaBarrido::Lineal;
  const ResultadoBarrido nucleo = Barrer(c.ruta(), pet, metabolito < 0);
  QList<QPointF> flujo, conc;
  for (const PuntoBarrido& pt : nucleo.Puntos)
    if (pt.Encontrado) {
      flujo << QPointF(pt.Valor, pt.Flujo);
      if (metabolito > 0)
        conc << QPointF(pt.Valor, pt.Conc[static_cast<std::size_t>(metabolito)]);
      else if (pt.ControlFlujo && !pt.ControlFlujo->empty())
        conc << QPointF(pt.Valor, (*pt.ControlFlujo)[static_cast<std::size_t>(-metabolito - 1)]);
    }
  QVERIFY(!flujo.isEmpty());
  QCOMPARE(b->SerieFlujo->points(), flujo);
  QCOMPARE(b->SerieSegunda->points(), conc);
  // The values without a steady state, and only they, fall in a gap.
  for (const PuntoBarrido& pt : nucleo.Puntos) {
    const bool enHueco = std::any_of(b->Huecos().begin(), b->Huecos().end(), [&](const auto& h) {
      return h.Desde <= pt.Valor && pt.Valor <= h.Hasta;
    });
    QCOMPARE(enHueco, !pt.Encontrado);
  }

  // The marker at the model's own value and steady state.
  const SolucionEstacionaria s = ResolverEstacionario(c.ruta());
  QVERIFY(s.Encontrado);
  const double v0 = ValorEnModelo(c.ruta(), p);
  QCOMPARE(b->MarcadorFlujo->points(), QList<QPointF>{QPointF(v0, s.Flujo[0])});
  if (metabolito > 0)
    QCOMPARE(b->MarcadorSegunda->points(),
             QList<QPointF>{QPointF(v0, s.Conc[static_cast<std::size_t>(metabolito)])});
  else
    QCOMPARE(b->MarcadorSegunda->count(), 0); // a control coefficient has no response tangent
  // R as CalcularRespuesta gives it, written with a decimal comma; the tangent's slope is R on
  // log–log axes, R·J/p on linear ones.
  const ResultadoRespuesta r = CalcularRespuesta(c.ruta(), s);
  const auto ip = static_cast<std::size_t>(std::find(r.Parametros.begin(), r.Parametros.end(), p) -
                                           r.Parametros.begin());
  QVERIFY(ip < r.Parametros.size() && r.Flujo);
  const double R = (*r.Flujo)[ip];
  const QString texto = b->LabRespuesta->text();
  QVERIFY2(texto.contains(QStringLiteral("J: R = ") + QString::fromStdString(FormatoGeneral(R, 3))),
           qPrintable(texto));
  QVERIFY(!QString::fromStdString(FormatoGeneral(R, 3)).contains(QLatin1Char('.')));
  const QList<QPointF> t = b->TangenteFlujo->points();
  QCOMPARE(t.size(), 2);
  const double pendiente = logaritmica
                               ? std::log(t[1].y() / t[0].y()) / std::log(t[1].x() / t[0].x())
                               : (t[1].y() - t[0].y()) / (t[1].x() - t[0].x()) * v0 / s.Flujo[0];
  QVERIFY2(std::fabs(pendiente - R) <= 1e-9 * std::max(1.0, std::fabs(R)),
           qPrintable(QStringLiteral("%1 / %2").arg(pendiente).arg(R)));
  // And the curve agrees with it: the flux's slope between the grid's two values around the
  // model's own (on the log grid from 0,1 to 10, 1 is a grid value; only its neighbours are used).
  if (logaritmica && v0 > pet.Desde && v0 < pet.Hasta) {
    const std::size_t k = IndiceMasCercano(RejillaBarrido(pet), v0, pet.Escala);
    const PuntoBarrido &a = nucleo.Puntos[k - 1], &z = nucleo.Puntos[k + 1];
    const double secante = std::log(z.Flujo / a.Flujo) / std::log(z.Valor / a.Valor);
    QVERIFY2(std::fabs(secante - R) < 0.05,
             qPrintable(QStringLiteral("%1 / %2").arg(secante).arg(R)));
  }
}

// Beyond Vmd1 = 2 the pathway has no steady state: those values are one gap whose reason is the
// core's, and the curve holds only the values below 2.
void BarridoTest::huecoSinEstacionario() {
  VentanaConModelo c(2, QStringLiteral("10"), Saturable);
  QVERIFY(c.lista);
  TFBarrido* b = Abrir(c.v);
  QVERIFY(b);
  const ParametroBarrido p = LeerParametroBarrido(c.ruta(), "1:Vmd");
  QVERIFY(Elegir(*b, p));
  Calcular(*b, QStringLiteral("0,1"), QStringLiteral("10"), QStringLiteral("41"), true);
  QVERIFY(b->Resultado());
  Guardar(*b, QStringLiteral("barrido_hueco.png"));

  PeticionBarrido pet{p, 0.1, 10.0, 41, EscalaBarrido::Logaritmica};
  const ResultadoBarrido nucleo = Barrer(c.ruta(), pet);
  std::vector<double> sin;
  for (const PuntoBarrido& pt : nucleo.Puntos) {
    QCOMPARE(pt.Encontrado, pt.Valor < 2.0);
    if (!pt.Encontrado)
      sin.push_back(pt.Valor);
  }
  QVERIFY(!sin.empty());
  for (const QPointF& q : b->SerieFlujo->points())
    QVERIFY(q.x() < 2.0);
  QCOMPARE(b->SerieFlujo->count(), 41 - static_cast<int>(sin.size()));
  QCOMPARE(b->Huecos().size(), std::size_t{1});
  const TFBarrido::Hueco& h = b->Huecos().front();
  QCOMPARE(h.Desde, sin.front());
  QCOMPARE(h.Hasta, sin.back());
  const QString motivo = QString::fromStdString(TextoMotivo(nucleo.Puntos.back()));
  QVERIFY(!motivo.isEmpty());
  QCOMPARE(h.Motivo, motivo);
  // The band reaches back towards the last value found, and its tooltip gives the reason.
  QVERIFY(h.Banda);
  const QList<QPointF> borde = h.Banda->upperSeries()->points();
  QVERIFY(borde.front().x() < h.Desde && borde.front().x() > sin.front() / 1.2);
  QVERIFY(h.Banda->property("motivo").toString().contains(motivo));
  const QPointF centro = b->Grafico->mapToPosition(
      QPointF(std::sqrt(h.Desde * h.Hasta),
              std::sqrt(borde.front().y() * h.Banda->lowerSeries()->at(0).y())),
      h.Banda);
  const QPoint enVista = b->Vista->mapFromScene(b->Grafico->mapToScene(centro));
  QHelpEvent ayuda(QEvent::ToolTip, enVista, b->Vista->viewport()->mapToGlobal(enVista));
  QApplication::sendEvent(b->Vista->viewport(), &ayuda);
  QTRY_VERIFY2(QToolTip::text().contains(motivo), qPrintable(QToolTip::text()));
  // Over the curve, left of the gap: no tooltip.
  const QPoint fuera = b->Vista->mapFromScene(b->Grafico->mapToScene(
      b->Grafico->mapToPosition(QPointF(0.5, h.Banda->lowerSeries()->at(0).y() * 1.5), h.Banda)));
  QVERIFY(b->MotivoEn(fuera).isEmpty());
  QCOMPARE(b->MotivoEn(enVista), h.Banda->property("motivo").toString());
  QVERIFY(b->LabSinEstacionario->text().contains(motivo));
  // The model's own value, 1, has a steady state: marker and R are still there.
  QCOMPARE(b->MarcadorFlujo->count(), 1);
  QVERIFY(b->LabRespuesta->text().contains(QStringLiteral("J: R = 1")));
}

void BarridoTest::entradaIncorrecta_data() {
  QTest::addColumn<QString>("desde");
  QTest::addColumn<QString>("hasta");
  QTest::addColumn<QString>("puntos");
  QTest::addColumn<bool>("logaritmica");
  QTest::addColumn<QString>("campo");
  QTest::addColumn<QString>("foco");
  QTest::newRow("0 en escala log") << "0"
                                   << "10"
                                   << "41" << true << "«Desde»"
                                   << "EdDesde";
  QTest::newRow("desde vacío") << ""
                               << "10"
                               << "41" << true << "«Desde»"
                               << "EdDesde";
  QTest::newRow("hasta con dos comas") << "0"
                                       << "1,,5"
                                       << "41" << false << "«Hasta»"
                                       << "EdHasta";
  QTest::newRow("hasta no mayor") << "5"
                                  << "5"
                                  << "41" << true << "«Hasta»"
                                  << "EdHasta";
  QTest::newRow("un punto") << "0,1"
                            << "10"
                            << "1" << true << "«Puntos»"
                            << "EdPuntos";
  QTest::newRow("demasiados puntos") << "0,1"
                                     << "10"
                                     << "5000" << true << "«Puntos»"
                                     << "EdPuntos";
}

// One message naming the field, the focus on it, and no scan.
void BarridoTest::entradaIncorrecta() {
  QFETCH(QString, desde);
  QFETCH(QString, hasta);
  QFETCH(QString, puntos);
  QFETCH(bool, logaritmica);
  QFETCH(QString, campo);
  QFETCH(QString, foco);
  VentanaConModelo c(3, QStringLiteral("10"));
  QVERIFY(c.lista);
  TFBarrido* b = Abrir(c.v);
  QVERIFY(b);
  QSignalSpy calculado(b, &TFBarrido::Calculado);
  const auto errores = c.v.dialogos->errores.size();
  Calcular(*b, desde, hasta, puntos, logaritmica);
  QCOMPARE(c.v.dialogos->errores.size(), errores + 1);
  QVERIFY2(c.v.dialogos->errores.last().startsWith(campo),
           qPrintable(c.v.dialogos->errores.last()));
  QCOMPARE(QApplication::focusWidget()->objectName(), foco);
  QCOMPARE(calculado.count(), 0);
  QVERIFY(!b->Resultado());
}

// An edit marks the curve as the old model's; "Calcular" scans the new one. The CSV holds every
// value with a decimal comma, ";" between fields, and the reason where there is no steady state.
void BarridoTest::modeloCambiadoYCsv() {
  VentanaConModelo c(2, QStringLiteral("10"), Saturable);
  QVERIFY(c.lista);
  ArchivosDePrueba archivos;
  QTemporaryDir dir;
  archivos.csv = dir.filePath(QStringLiteral("barrido.csv"));
  archivos.imagen = dir.filePath(QStringLiteral("barrido.png"));
  auto fuente = [&c](QString&) -> std::optional<Ruta> { return c.ruta(); };
  TFBarrido b(c.ruta(), fuente, *c.v.dialogos, archivos);
  b.show();
  QVERIFY(QTest::qWaitForWindowExposed(&b));
  QVERIFY(!b.ButExportarCsv->isEnabled());
  const ParametroBarrido p = LeerParametroBarrido(c.ruta(), "1:Vmd");
  QVERIFY(Elegir(b, p));
  Calcular(b, QStringLiteral("0,5"), QStringLiteral("4"), QStringLiteral("8"), false);
  QVERIFY(b.Resultado());
  QVERIFY(!b.Caducado());

  QTest::mouseClick(b.ButExportarCsv, Qt::LeftButton);
  QFile f(archivos.csv);
  QVERIFY(f.open(QIODevice::ReadOnly));
  const QStringList lineas =
      QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  QCOMPARE(lineas.size(), 9);
  QCOMPARE(lineas[0], QStringLiteral("1:Vmd;J;[A];[B];[C];sin estado estacionario"));
  const auto& puntos = b.Resultado()->Puntos;
  for (int i = 0; i < 8; ++i) {
    const QStringList campos = lineas[i + 1].split(QLatin1Char(';'));
    QCOMPARE(campos.size(), 6);
    const PuntoBarrido& pt = puntos[static_cast<std::size_t>(i)];
    QCOMPARE(TextoAReal(campos[0].toStdString()), pt.Valor);
    if (pt.Encontrado) {
      QCOMPARE(TextoAReal(campos[1].toStdString()), pt.Flujo);
      QCOMPARE(TextoAReal(campos[3].toStdString()), pt.Conc[1]);
      QVERIFY(campos[5].isEmpty());
    } else {
      QVERIFY(campos[1].isEmpty());
      QCOMPARE(campos[5], QString::fromStdString(TextoMotivo(pt)));
    }
  }
  QCOMPARE(lineas[1].left(4), QStringLiteral("0,5;")); // the decimal comma
  QTest::mouseClick(b.ButGuardarImagen, Qt::LeftButton);
  QVERIFY(QImage(archivos.imagen).width() > 0);

  // The capacity of step 2 raised to 8: the old curve is stale until "Calcular".
  c.ruta().Cinetica[1].Vmd = 8.0;
  b.ModeloCambiado(QStringLiteral("otro"));
  QVERIFY(b.Caducado());
  QVERIFY(!b.LabEstado->isHidden());
  QCOMPARE(b.LabEstado->text(), QString::fromUtf8("El modelo ha cambiado: pulse Calcular."));
  QCOMPARE(b.windowTitle(), QString::fromUtf8("Barrido de un parámetro — otro"));
  QVERIFY(b.SerieFlujo->opacity() < 1.0); // the old curve faded
  Guardar(b, QStringLiteral("barrido_caducado.png"));
  QTest::keyClick(b.EdPuntos, Qt::Key_Return);
  QVERIFY(!b.Caducado());
  QVERIFY(b.LabEstado->isHidden());
  QCOMPARE(b.SerieFlujo->opacity(), 1.0);
  // Now every value up to 4 has a steady state.
  QVERIFY(std::all_of(b.Resultado()->Puntos.begin(), b.Resultado()->Puntos.end(),
                      [](const PuntoBarrido& q) { return q.Encontrado; }));
  QVERIFY(b.Huecos().empty());
}

// Opened from the menu, the window follows the main window's document: an edit of the kinetics
// marks the curve stale, "Calcular" then scans the edited model, and while a run goes it refuses
// with the reason.
void BarridoTest::sigueAlDocumento() {
  VentanaConModelo c(2, QStringLiteral("10"), Saturable);
  QVERIFY(c.lista);
  TFBarrido* b = Abrir(c.v);
  QVERIFY(b);
  QVERIFY(Elegir(*b, LeerParametroBarrido(c.ruta(), "2:Vmd")));
  Calcular(*b, QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("11"), true);
  QVERIFY(b->Resultado());
  QVERIFY(!b->Caducado());

  Ruta editada = c.ruta();
  editada.Cinetica[0].Vmd = 3.0; // above the capacity 2 of step 2 at the model's own value
  c->Sesion().CambiarCinetica(editada);
  QVERIFY(b->Caducado());
  QCOMPARE(b->LabEstado->text(), QString::fromUtf8("El modelo ha cambiado: pulse Calcular."));
  QTest::keyClick(b->EdPuntos, Qt::Key_Return);
  QVERIFY(!b->Caducado());
  // v1 = 3: a steady state only where step 2's capacity is above 3.
  for (const PuntoBarrido& pt : b->Resultado()->Puntos)
    QCOMPARE(pt.Encontrado, pt.Valor > 3.0);
  QVERIFY(b->LabRespuesta->text().contains(QString::fromUtf8("no tiene estado estacionario")));
  QCOMPARE(b->MarcadorFlujo->count(), 0);

  // A run going: "Calcular" says why it cannot scan, and the curve stays.
  c.ruta().Cinetica[0].Vmd = 1.0;
  Controles(c.v).ScrollBarVel->setValue(-200); // the worker sleeps 200 ms per iteration
  c.Empezar();
  QVERIFY(c.EsperarIteracion(1));
  c->HabilitarEnsenanza();
  QVERIFY(!c->Barrido1->isEnabled());
  const auto errores = c.v.dialogos->errores.size();
  QSignalSpy calculado(b, &TFBarrido::Calculado);
  QTest::mouseClick(b->ButCalcular, Qt::LeftButton);
  QCOMPARE(c.v.dialogos->errores.size(), errores + 1);
  QVERIFY(c.v.dialogos->errores.last().contains(QString::fromUtf8("simulación no esté en marcha")));
  QCOMPARE(calculado.count(), 0);
  c.DetenerOContinuar();
  c.v.dialogos->respuesta = true;
  QTest::mouseClick(Controles(c.v).ButTerminar, Qt::LeftButton);
}

// Two quantities: the map's cells as Barrer2D gives them, light grey exactly where there is no
// steady state (v1 at or above step 2's capacity), the tooltip of such a cell with its reason, and
// a pair the core refuses named in a message.
void BarridoTest::mapaDeDosParametros() {
  VentanaConModelo c(2, QStringLiteral("10"), Saturable);
  QVERIFY(c.lista);
  TFBarrido* b = Abrir(c.v);
  QVERIFY(b);
  const ParametroBarrido columnas = LeerParametroBarrido(c.ruta(), "1:Vmd");
  const ParametroBarrido filas = LeerParametroBarrido(c.ruta(), "2:Vmd");
  QVERIFY(Elegir(*b, columnas));
  b->ChkMapa->setFocus();
  QTest::keyClick(b->ChkMapa, Qt::Key_Space);
  QVERIFY(b->CmbParametro2->isEnabled());
  const auto& lista = b->Parametros();
  b->CmbParametro2->setCurrentIndex(
      static_cast<int>(std::find(lista.begin(), lista.end(), filas) - lista.begin()));
  Escribir(b->EdDesde2, QStringLiteral("0,5"));
  Escribir(b->EdHasta2, QStringLiteral("8"));
  Escribir(b->EdPuntos2, QStringLiteral("9"));
  Calcular(*b, QStringLiteral("0,1"), QStringLiteral("10"), QStringLiteral("11"), true);
  QVERIFY(b->Resultado2D());
  QCOMPARE(b->Pila->currentWidget(), b->Mapa);
  Guardar(*b, QStringLiteral("barrido_mapa.png"));

  const ResultadoBarrido2D nucleo =
      Barrer2D(c.ruta(), PeticionBarrido{filas, 0.5, 8.0, 9, EscalaBarrido::Logaritmica},
               PeticionBarrido{columnas, 0.1, 10.0, 11, EscalaBarrido::Logaritmica});
  const ResultadoBarrido2D& r = *b->Resultado2D();
  QCOMPARE(r.Filas, std::size_t{9});
  QCOMPARE(r.Columnas, std::size_t{11});
  const QImage imagen = b->Mapa->grab().toImage();
  int sin = 0;
  for (std::size_t i = 0; i < r.Filas; ++i)
    for (std::size_t j = 0; j < r.Columnas; ++j) {
      const PuntoBarrido &a = r.En(i, j), &z = nucleo.En(i, j);
      QCOMPARE(a.Encontrado, z.Encontrado);
      QCOMPARE(a.Encontrado, a.Valor < r.Valores[i]); // v1 below the capacity
      if (a.Encontrado)
        QCOMPARE(a.Flujo, z.Flujo);
      const QColor pixel = imagen.pixelColor(b->Mapa->Celda(i, j).center());
      QCOMPARE(pixel == MapaBarrido::ColorSinEstacionario, !a.Encontrado);
      if (!a.Encontrado) {
        ++sin;
        QVERIFY(b->Mapa->TextoEn(b->Mapa->Celda(i, j).center())
                    .contains(QString::fromStdString(TextoMotivo(a))));
      }
    }
  QVERIFY(sin > 0 && sin < 99);

  // The same quantity twice: the core's reason, no map.
  b->CmbParametro2->setCurrentIndex(
      static_cast<int>(std::find(lista.begin(), lista.end(), columnas) - lista.begin()));
  Escribir(b->EdDesde2, QStringLiteral("0,5"));
  Escribir(b->EdHasta2, QStringLiteral("8"));
  const auto errores = c.v.dialogos->errores.size();
  QSignalSpy calculado(b, &TFBarrido::Calculado);
  QTest::keyClick(b->EdPuntos2, Qt::Key_Return);
  QCOMPARE(calculado.count(), 0);
  QCOMPARE(c.v.dialogos->errores.size(), errores + 1);
  QVERIFY2(c.v.dialogos->errores.last().contains(QStringLiteral("1:Vmd")),
           qPrintable(c.v.dialogos->errores.last()));
  // A bad field of the second quantity is named as the second's.
  Escribir(b->EdPuntos2, QStringLiteral("1"));
  QTest::keyClick(b->EdPuntos2, Qt::Key_Return);
  QVERIFY2(c.v.dialogos->errores.last().startsWith(QString::fromUtf8("«Puntos (2.º)»")),
           qPrintable(c.v.dialogos->errores.last()));
}

// The map's CSV, worked by hand on two by two points (the rows step 2's capacity, the columns
// v1): a line per point, row after row, both values first, then J, every concentration and the
// reason where there is no steady state, ";" between fields and decimal commas. The window writes
// the same text for the map it shows.
void BarridoTest::csvDelMapa() {
  Ruta ruta;
  Saturable(ruta);
  ResultadoBarrido2D r;
  r.Peticion = PeticionBarrido{LeerParametroBarrido(ruta, "2:Vmd"), 1.5, 2.5, 2};
  r.Peticion2 = PeticionBarrido{LeerParametroBarrido(ruta, "1:Vmd"), 0.5, 2.0, 2};
  r.Valores = {1.5, 2.5};
  r.Valores2 = {0.5, 2.0};
  r.Filas = r.Columnas = 2;
  r.Puntos.resize(4);
  // B = v1 / (capacity - v1) where v1 is below the capacity (Km 1).
  const double b[4] = {0.5, 0.0, 0.25, 4.0};
  for (std::size_t k = 0; k < 4; ++k) {
    PuntoBarrido& pt = r.Puntos[k];
    pt.Valor = r.Valores2[k % 2];
    pt.Encontrado = k != 1;
    pt.Flujo = pt.Encontrado ? pt.Valor : 0.0;
    pt.Conc = {1.0, b[k], 1.0};
  }
  r.Puntos[1].Motivo = MotivoEstacionario::CreceSinLimite;
  r.Puntos[1].MetabolitoMotivo = 1;
  const std::string motivo = TextoMotivo(r.Puntos[1]);
  QVERIFY(!motivo.empty() && motivo.find(';') == std::string::npos);
  const std::string esperado = "2:Vmd;1:Vmd;J;[A];[B];[C];sin estado estacionario\n"
                               "1,5;0,5;0,5;1;0,5;1;\n"
                               "1,5;2;;;;;" +
                               motivo +
                               "\n"
                               "2,5;0,5;0,5;1;0,25;1;\n"
                               "2,5;2;2;1;4;1;\n";
  QCOMPARE(QString::fromStdString(TextoCsvBarrido2D(r, 2)), QString::fromStdString(esperado));

  // From the window: Exportar CSV with the map on the screen.
  VentanaConModelo c(2, QStringLiteral("10"), Saturable);
  QVERIFY(c.lista);
  ArchivosDePrueba archivos;
  QTemporaryDir dir;
  archivos.csv = dir.filePath(QStringLiteral("mapa.csv"));
  auto fuente = [&c](QString&) -> std::optional<Ruta> { return c.ruta(); };
  TFBarrido ventana(c.ruta(), fuente, *c.v.dialogos, archivos);
  ventana.show();
  QVERIFY(QTest::qWaitForWindowExposed(&ventana));
  QVERIFY(Elegir(ventana, LeerParametroBarrido(c.ruta(), "1:Vmd")));
  ventana.ChkMapa->setFocus();
  QTest::keyClick(ventana.ChkMapa, Qt::Key_Space);
  const auto& lista = ventana.Parametros();
  ventana.CmbParametro2->setCurrentIndex(static_cast<int>(
      std::find(lista.begin(), lista.end(), LeerParametroBarrido(c.ruta(), "2:Vmd")) -
      lista.begin()));
  Escribir(ventana.EdDesde2, QStringLiteral("1"));
  Escribir(ventana.EdHasta2, QStringLiteral("4"));
  Escribir(ventana.EdPuntos2, QStringLiteral("3"));
  Calcular(ventana, QStringLiteral("0,5"), QStringLiteral("3"), QStringLiteral("4"), true);
  QVERIFY(ventana.Resultado2D());
  QVERIFY(ventana.ButExportarCsv->isEnabled());
  QTest::mouseClick(ventana.ButExportarCsv, Qt::LeftButton);
  QFile f(archivos.csv);
  QVERIFY(f.open(QIODevice::ReadOnly));
  const QByteArray escrito = f.readAll();
  QCOMPARE(escrito.toStdString(), TextoCsvBarrido2D(*ventana.Resultado2D(), 2));
  QCOMPARE(escrito.count('\n'), 1 + 3 * 4);
}

QTEST_MAIN(BarridoTest)
#include "BarridoTest.moc"
