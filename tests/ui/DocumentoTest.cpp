// The document that every window follows: after each kind of change of the model (open, import,
// step count, kinetics, concentrations, a steady state found or not, Alt+B, undo, redo,
// Terminar) every view that can be open shows the current model: the numbers and letters over
// the pathway, the arrows, the steady-state lines, the caption, "Gráfica", "Titulación" and the
// attempts of "Predecir y comprobar". Then the history of edits: undo and redo of every kind of
// edit, the save point and the "*" of the caption, a run between edits, and the questions about
// unsaved changes.

#include "VentanaConArchivos.h"

#include "analysis/Estacionario.h"
#include "apoyo/RutaMixta.h"
#include "common/Formatos.h"
#include "storage/ArchivoModelo.h"
#include "storage/ModeloSbml.h"
#include "ui/DiagramaRuta.h"
#include "ui/TFCinetica.h"
#include "ui/analisis/DialogoPredecir.h"
#include "ui/analisis/TFDeslizadores.h"
#include "ui/analisis/TFGrafica.h"
#include "ui/analisis/TFTitulacion.h"
#include "ui/comun/TImage.h"
#include "ui/corrida/ControlCorrida.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPainter>
#include <QSlider>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

using namespace velunor;
using namespace velunor::prueba;

namespace {

constexpr int Espera = 60000;

bool FlechaEs(TForm1& f, int i, int indice) {
  QImage esperada(DiagramaRuta::AnchoFlecha, DiagramaRuta::AltoFlecha, QImage::Format_RGB32);
  esperada.fill(Qt::white);
  {
    QPainter p(&esperada);
    p.drawImage(0, 0, f.Diagrama().ImageList1.at(indice));
  }
  const QImage bloque =
      Controles(f).Image1->Imagen().copy(QRect(DiagramaRuta::PosicionFlecha(i), esperada.size()));
  return bloque == esperada;
}

// The step's law through the kinetics dialog, as a click in its lists does; then "&Aceptar".
void CambiarLey(VentanaConArchivos& v, int etapa, const char* ley) {
  v.dialogos->alMostrar = [&](QDialog& d) {
    d.show();
    auto& c = static_cast<TFCinetica&>(d);
    c.ListBox1->setCurrentRow(etapa);
    c.ListBox1Click();
    const auto item = c.ListBox2->findItems(QString::fromUtf8(ley), Qt::MatchExactly);
    QVERIFY(item.size() == 1);
    c.ListBox2->setCurrentItem(item.front());
    c.ListBox2Click();
    c.ButCinSalirClick();
  };
  QTest::mouseClick(Controles(v.form).TButCinetica, Qt::LeftButton);
  v.dialogos->alMostrar = nullptr;
}

// The initial concentration of metabolite i (while paused, its current one) through the
// concentrations dialog.
void CambiarInicial(VentanaConArchivos& v, int i, const QString& valor) {
  v.dialogos->alMostrar = [&](QDialog& d) {
    auto& c = static_cast<TFConcentraciones&>(d);
    c.show();
    c.activateWindow();
    QVERIFY(QTest::qWaitFor([&c] { return QApplication::activeWindow() == &c; }));
    QLineEdit* caja = (v->Sesion().EnPausa() ? c.Actual : c.Inicial).at(std::size_t(i));
    caja->selectAll();
    QTest::keyClicks(caja, valor);
    QTest::mouseClick(c.ButConcSalir, Qt::LeftButton);
  };
  QTest::mouseClick(Controles(v.form).TButConcentraciones, Qt::LeftButton);
  v.dialogos->alMostrar = nullptr;
  v->activateWindow();
  static_cast<void>(QTest::qWaitForWindowActive(v.form.get()));
}

void Correr(VentanaConArchivos& v, const QString& tiempo) {
  QLineEdit* ed = Controles(v.form).EdTiempo;
  ed->setFocus();
  ed->selectAll();
  QTest::keyClicks(ed, tiempo);
  QTest::keyClick(ed, Qt::Key_Return);
  v.dialogos->informes.clear();
  QTest::mouseClick(Controles(v.form).ButEmpezar, Qt::LeftButton);
  QVERIFY(QTest::qWaitFor(
      [&] { return v.dialogos->informes.contains(QString::fromUtf8("Fin de la simulación")); },
      Espera));
  QVERIFY(QTest::qWaitFor([&] { return v->Sesion().fase() == Fase::Acabada; }, Espera));
}

// A step of two that cannot reach a steady state: a constant supply into B faster than the
// saturable use of B can ever take away.
void SinEstacionario(Ruta& r) {
  r.Cinetica[0].Ecua = std::string(NombreLey(Ley::FluCte));
  r.Cinetica[0].Vmd = 5.0;
  r.Cinetica[1].Ecua = std::string(NombreLey(Ley::MMIR));
  r.Cinetica[1].Vmd = 1.0;
  r.Cinetica[1].Kmd = 1.0;
}

} // namespace

class DocumentoTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase();
  void init();
  void cadaVistaSigueAlModelo_data();
  void cadaVistaSigueAlModelo();
  void deshacerYRehacerCadaEdicion_data();
  void deshacerYRehacerCadaEdicion();
  void puntoDeGuardadoYAsterisco();
  void corridaEntreEdiciones();
  void preguntaPorLosCambios_data();
  void preguntaPorLosCambios();
  void terminarYAbrirSiempreDisponibles();
  void pausaEmpezarNoConservaLosComandos();
  void estacionarioAntesDeCorrer();

private:
  // A window with the three-step mixed pathway opened from a model file of the test's own.
  void AbrirMixta(VentanaConArchivos& v, int n = 3);
  QString GuardarMixta(int n, const QString& nombre);
  // Every view that is open shows the document's model.
  void ComprobarVistas(VentanaConArchivos& v, const QString& nombre);

  QTemporaryDir raiz_;
  QString datos_, modelos_;
  int numero_ = 0;
};

void DocumentoTest::initTestCase() {
  QVERIFY(raiz_.isValid());
  qputenv("HOME", QFile::encodeName(raiz_.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(raiz_.filePath(QStringLiteral("config"))));
}

void DocumentoTest::init() {
  const QString n = QString::number(++numero_);
  datos_ = raiz_.filePath(QStringLiteral("datos") + n);
  modelos_ = raiz_.filePath(QStringLiteral("modelos") + n);
  QVERIFY(QDir().mkpath(modelos_));
  qputenv("XDG_DATA_HOME", QFile::encodeName(datos_));
}

QString DocumentoTest::GuardarMixta(int n, const QString& nombre) {
  Ruta r;
  PrepararRutaMixta(r, n);
  for (TipoCine& c : r.Cinetica) {
    c.nH = 1.0; // what a model file keeps
  }
  const QString archivo = QDir(modelos_).filePath(nombre);
  GuardarModeloEn(r,
                  QFile::encodeName(QDir(datos_).filePath(QStringLiteral("velunor"))).toStdString(),
                  QFile::encodeName(archivo).toStdString());
  return archivo;
}

void DocumentoTest::AbrirMixta(VentanaConArchivos& v, int n) {
  v.archivos->abrir = GuardarMixta(n, QStringLiteral("mixta%1.lin").arg(n));
  v.Atajo(Qt::Key_A);
  QVERIFY2(v.dialogos->errores.isEmpty(), qPrintable(v.dialogos->errores.join('\n')));
  QCOMPARE(v->Sesion().ruta.NumEtapas, n);
}

void DocumentoTest::ComprobarVistas(VentanaConArchivos& v, const QString& nombre) {
  const SesionModelo& s = v->Sesion();
  const QString titulo =
      (nombre.isEmpty() ? QStringLiteral("Velunor") : QStringLiteral("Velunor - ") + nombre) +
      (s.Modificado() ? QStringLiteral("*") : QString());
  QCOMPARE(v->windowTitle(), titulo);
  if (!s.HayRuta()) {
    QVERIFY(Controles(v.form).EdEtapas->isVisible());
    QVERIFY(!Controles(v.form).LabEstacionario->isVisible());
    QVERIFY(!Controles(v.form).Label7->isVisible());
    QVERIFY(v->IntentosPrediccion().empty());
    if (TFTitulacion* t = v->Titulacion()) {
      QVERIFY(QTest::qWaitFor([t] { return !t->Calculando(); }, Espera));
      QVERIFY(t->Resultado().Puntos.empty());
    }
    return;
  }
  const Ruta& r = s.ruta;
  const int n = r.NumEtapas;
  QCOMPARE(Controles(v.form).EtiqMetab.size(), std::size_t(n + 1));
  for (int i = 0; i <= n; ++i) {
    const TipoCine& c = r.Cinetica[std::size_t(i)];
    QLabel* conc = Controles(v.form).EtiqConc[std::size_t(i)];
    QVERIFY(conc != nullptr);
    // Before the concentrations are given the numbers are empty; once shown they are the model's.
    if (!conc->text().isEmpty()) {
      QCOMPARE(conc->text(), QString::fromStdString(FormatoCifras(c.ConcReact, 3)));
    }
    QCOMPARE(Controles(v.form).EtiqMetab[std::size_t(i)]->font().bold(), c.ConcCte);
    if (i < n && !c.Ecua.empty()) { // a step with no law yet has the placeholder arrow
      const bool reversible = EsReversible(c.Ecua);
      QVERIFY2(FlechaEs(*v.form, i,
                        reversible ? DiagramaRuta::Reversible2Mitades : DiagramaRuta::Irreversible),
               qPrintable(QStringLiteral("flecha %1").arg(i)));
    }
  }
  // The steady-state lines: shown exactly while the state shown is a steady state found.
  QCOMPARE(Controles(v.form).LabEstacionario->isVisible(), s.HayEstacionario());
  if (s.fase() == Fase::Edicion) { // a run's own banner aside
    QCOMPARE(Controles(v.form).Label7->isVisible(), s.HayEstacionario());
  }
  const QString visible = nombre.isEmpty() ? QStringLiteral("modelo sin guardar") : nombre;
  for (const IntentoPrediccion& a : v->IntentosPrediccion()) {
    QCOMPARE(a.Modelo, visible);
  }
  // The titration is of this model: its reference point is this model's steady state.
  if (TFTitulacion* t = v->Titulacion()) {
    QCOMPARE(t->windowTitle(), QString::fromUtf8("Titulación — %1").arg(visible));
    QVERIFY(QTest::qWaitFor([t] { return !t->Calculando(); }, Espera));
    const ResultadoTitulacion& res = t->Resultado();
    QVERIFY(res.Referencia >= 0);
    const PuntoTitulacion& ref = res.Puntos[std::size_t(res.Referencia)];
    const SolucionEstacionaria e = ResolverEstacionario(r);
    QCOMPARE(ref.Encontrado, e.Encontrado);
    if (e.Encontrado) {
      QVERIFY2(std::fabs(ref.Flujo - e.Flujo[0]) <= 1e-6 * std::max(1.0, std::fabs(e.Flujo[0])),
               qPrintable(QStringLiteral("%1 frente a %2").arg(ref.Flujo).arg(e.Flujo[0])));
    }
  }
}

// ---- Every view follows every kind of change
// -----------------------------------------------------

using Paso = std::function<void(DocumentoTest*, VentanaConArchivos&)>;
Q_DECLARE_METATYPE(Paso)

void DocumentoTest::cadaVistaSigueAlModelo_data() {
  QTest::addColumn<Paso>("evento");
  QTest::addColumn<QString>("nombre"); // the file named in the caption afterwards
  QTest::addColumn<bool>("graficaVacia");
  const QString mixta = QStringLiteral("mixta3.lin");

  QTest::newRow("abrir otro modelo") << Paso([](DocumentoTest* t, VentanaConArchivos& v) {
    v.archivos->abrir = t->GuardarMixta(2, QStringLiteral("otra.lin"));
    v.dialogos->respuestaGuardar = Dialogos::Respuesta::NoGuardar;
    v.Atajo(Qt::Key_A);
  }) << QStringLiteral("otra.lin") << true;
  QTest::newRow("importar SBML") << Paso([](DocumentoTest* t, VentanaConArchivos& v) {
    Ruta r;
    PrepararRutaMixta(r, 4);
    const QString archivo = QDir(t->modelos_).filePath(QStringLiteral("cuatro.xml"));
    ExportarSbml(r, QFile::encodeName(archivo).toStdString(), ConcentracionesSbml::Iniciales);
    v.archivos->importar = archivo;
    v.dialogos->respuestaGuardar = Dialogos::Respuesta::NoGuardar;
    Controles(v.form).ImportarSbml1->trigger();
  }) << QStringLiteral("cuatro.xml")
                                 << true;
  QTest::newRow("cinética") << Paso([](DocumentoTest*, VentanaConArchivos& v) {
    CambiarLey(v, 1, "Michaelis-Menten (Irreversible)");
  }) << mixta << false;
  QTest::newRow("concentraciones") << Paso([](DocumentoTest*, VentanaConArchivos& v) {
    CambiarInicial(v, 1, QStringLiteral("7,5"));
  }) << mixta << false;
  QTest::newRow("estacionario encontrado") << Paso([](DocumentoTest*, VentanaConArchivos& v) {
    QTest::mouseClick(Controles(v.form).ButEstacionario, Qt::LeftButton);
    QVERIFY(v->Sesion().HayEstacionario());
  }) << mixta << false;
  QTest::newRow("estacionario no encontrado") << Paso([](DocumentoTest*, VentanaConArchivos& v) {
    QTest::mouseClick(Controles(v.form).ButEstacionario, Qt::LeftButton);
    QVERIFY(Controles(v.form).LabEstacionario->isVisible());
    // Kinetics with no steady state, as the kinetics dialog gives them.
    Ruta editada = v->Sesion().ruta;
    SinEstacionario(editada);
    v->Sesion().CambiarCinetica(editada);
    v.dialogos->errores.clear();
    QTest::mouseClick(Controles(v.form).ButEstacionario, Qt::LeftButton);
    QCOMPARE(v.dialogos->errores.size(), 1);
  }) << mixta << false;
  QTest::newRow("Alt+B") << Paso([](DocumentoTest*, VentanaConArchivos& v) {
    QTest::mouseClick(Controles(v.form).ButEstacionario, Qt::LeftButton);
    QTest::keyClick(v.form.get(), Qt::Key_B, Qt::AltModifier);
    QTest::qWait(200);
    for (const TipoCine& c : v->Sesion().ruta.Cinetica)
      QCOMPARE(c.ConcReact, c.ConcReactIni);
  }) << mixta << false;
  QTest::newRow("deshacer") << Paso([](DocumentoTest*, VentanaConArchivos& v) {
    CambiarLey(v, 0, "Michaelis-Menten (Irreversible)");
    v.Atajo(Qt::Key_Z);
    QCOMPARE(v->Sesion().ruta.Cinetica[0].Ecua, std::string(NombreLey(Ley::MMR)));
  }) << mixta << false;
  QTest::newRow("rehacer") << Paso([](DocumentoTest*, VentanaConArchivos& v) {
    CambiarLey(v, 0, "Michaelis-Menten (Irreversible)");
    v.Atajo(Qt::Key_Z);
    v.Atajo(Qt::Key_Y);
    QCOMPARE(v->Sesion().ruta.Cinetica[0].Ecua, std::string(NombreLey(Ley::MMIR)));
  }) << mixta << false;
  QTest::newRow("Terminar") << Paso([](DocumentoTest*, VentanaConArchivos& v) {
    CambiarInicial(v, 1, QStringLiteral("2"));
    v.dialogos->respuestaGuardar = Dialogos::Respuesta::NoGuardar;
    QTest::mouseClick(Controles(v.form).ButTerminar, Qt::LeftButton);
    QCOMPARE(v.dialogos->preguntasGuardar.size(), 1);
  }) << QStringLiteral("mixta3.lin")
                            << true;
}

void DocumentoTest::cadaVistaSigueAlModelo() {
  QFETCH(Paso, evento);
  QFETCH(QString, nombre);
  QFETCH(bool, graficaVacia);
  VentanaConArchivos v;
  QVERIFY(v.lista);
  AbrirMixta(v);
  Correr(v, QStringLiteral("300"));
  // Every window that follows the model is open: the plot, the titration, and one attempt made.
  v->ButGraficaClick();
  v.dialogos->alMostrar = [](QDialog& d) { static_cast<DialogoPredecir&>(d).Comprobar(); };
  v->Predecir1Click();
  v.dialogos->alMostrar = nullptr;
  QCOMPARE(v->IntentosPrediccion().size(), std::size_t(1));
  v->Titulacion1Click();
  v->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(v.form.get()));
  ComprobarVistas(v, QStringLiteral("mixta3.lin"));
  QVERIFY(v->Grafica()->Series.front()->count() > 0);

  evento(this, v);
  if (QTest::currentTestFailed())
    return;
  ComprobarVistas(v, nombre);
  if (v->Sesion().fase() == Fase::SinRuta) {
    QVERIFY(v->IntentosPrediccion().empty());
  }
  const TFGrafica* g = v->Grafica();
  QCOMPARE(g->Series.empty() || g->Series.front()->count() == 0, graficaVacia);
}

// ---- Undo and redo
// ---------------------------------------------------------------------------------

void DocumentoTest::deshacerYRehacerCadaEdicion_data() {
  QTest::addColumn<Paso>("edicion");
  QTest::addColumn<QString>("texto"); // of "&Deshacer" afterwards
  QTest::newRow("cinética") << Paso([](DocumentoTest*, VentanaConArchivos& v) {
    CambiarLey(v, 1, "Inh. exceso sustrato (Irreversible)");
  }) << QString::fromUtf8("&Deshacer: cinética de B = C");
  QTest::newRow("concentraciones") << Paso([](DocumentoTest*, VentanaConArchivos& v) {
    CambiarInicial(v, 2, QStringLiteral("0,125"));
  }) << QStringLiteral("&Deshacer: concentraciones");
  QTest::newRow("estado estacionario") << Paso([](DocumentoTest*, VentanaConArchivos& v) {
    QTest::mouseClick(Controles(v.form).ButEstacionario, Qt::LeftButton);
  }) << QStringLiteral("&Deshacer: estado estacionario aplicado");
  QTest::newRow("Alt+B") << Paso([](DocumentoTest*, VentanaConArchivos& v) {
    QTest::mouseClick(Controles(v.form).ButEstacionario, Qt::LeftButton);
    QTest::keyClick(v.form.get(), Qt::Key_B, Qt::AltModifier);
    QTest::qWait(200);
  }) << QStringLiteral("&Deshacer: volver a las concentraciones iniciales");
  QTest::newRow("deslizador") << Paso([](DocumentoTest*, VentanaConArchivos& v) {
    v->HabilitarEnsenanza();
    v->Deslizadores1->trigger();
    TFDeslizadores* d = v->Deslizadores();
    QVERIFY(d && d->Anadir(LeerParametroBarrido(v->Sesion().ruta, "1:enzima")));
    QTest::keyClick(d->Deslizadores().front().Barra, Qt::Key_PageUp);
  }) << QString::fromUtf8("&Deshacer: cambiar la enzima de la etapa A = B");
}

void DocumentoTest::deshacerYRehacerCadaEdicion() {
  QFETCH(Paso, edicion);
  QFETCH(QString, texto);
  VentanaConArchivos v;
  QVERIFY(v.lista);
  AbrirMixta(v);
  QVERIFY(!v->Deshacer1->isEnabled());
  edicion(this, v);
  QCOMPARE(v->Deshacer1->text(), texto);
  QVERIFY(v->Deshacer1->isEnabled());
  const Ruta despues = v->Sesion().ruta;
  const bool estacionario = v->Sesion().HayEstacionario();
  // Undone back to the model as opened: every record as it was, and no "*".
  while (v->Deshacer1->isEnabled()) {
    v.Atajo(Qt::Key_Z);
  }
  Ruta abierta;
  PrepararRutaMixta(abierta, 3);
  for (int i = 0; i <= 3; ++i) {
    const TipoCine& a = v->Sesion().ruta.Cinetica[std::size_t(i)];
    const TipoCine& b = abierta.Cinetica[std::size_t(i)];
    if (i < 3) { // the final product's row has no step
      QCOMPARE(QString::fromStdString(a.Ecua), QString::fromStdString(b.Ecua));
      QCOMPARE(a.Vmd, b.Vmd);
    }
    QCOMPARE(a.ConcReactIni, b.ConcReactIni);
    QCOMPARE(a.ConcReact, b.ConcReact);
  }
  QVERIFY(!v->Sesion().Modificado());
  QVERIFY(!v->Sesion().HayEstacionario());
  ComprobarVistas(v, QStringLiteral("mixta3.lin"));
  // Redone: the model after the edit again, by Ctrl+Y and by Ctrl+Shift+Z.
  v.Atajo(Qt::Key_Y);
  while (v->Rehacer1->isEnabled()) {
    QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : v.form.get(),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  }
  for (int i = 0; i <= 3; ++i) {
    const TipoCine& a = v->Sesion().ruta.Cinetica[std::size_t(i)];
    const TipoCine& b = despues.Cinetica[std::size_t(i)];
    QCOMPARE(a.Ecua, b.Ecua);
    QCOMPARE(a.ConcReactIni, b.ConcReactIni);
    QCOMPARE(a.ConcReact, b.ConcReact);
  }
  QCOMPARE(v->Sesion().HayEstacionario(), estacionario);
  QVERIFY(v->Sesion().Modificado());
  ComprobarVistas(v, QStringLiteral("mixta3.lin"));
}

// Saved after one edit, a second edit and two undos go past the save point: the "*" goes at the
// save point and comes back past it; the step count is undone back to the start state.
void DocumentoTest::puntoDeGuardadoYAsterisco() {
  VentanaConArchivos v;
  QVERIFY(v.lista);
  v.Entrada(2);
  QCOMPARE(v->windowTitle(), QStringLiteral("Velunor")); // a pathway just entered: nothing lost
  CambiarLey(v, 0, "Michaelis-Menten (Irreversible)");
  QCOMPARE(v->windowTitle(), QStringLiteral("Velunor*"));
  CambiarInicial(v, 0, QStringLiteral("4"));
  const double antes = v->Sesion().ruta.Cinetica[1].ConcReactIni;
  const QString archivo = QDir(modelos_).filePath(QStringLiteral("m3.lin"));
  v.archivos->guardarComo = archivo;
  v.Atajo(Qt::Key_G);
  QCOMPARE(v->windowTitle(), QStringLiteral("Velunor - m3.lin"));
  CambiarInicial(v, 1, QStringLiteral("5"));
  QCOMPARE(v->windowTitle(), QStringLiteral("Velunor - m3.lin*"));
  v.Atajo(Qt::Key_Z);
  QCOMPARE(v->windowTitle(), QStringLiteral("Velunor - m3.lin"));
  QCOMPARE(v->Sesion().ruta.Cinetica[0].ConcReactIni, 4.0);
  QCOMPARE(v->Sesion().ruta.Cinetica[1].ConcReactIni, antes);
  v.Atajo(Qt::Key_Z);
  QCOMPARE(v->windowTitle(), QStringLiteral("Velunor - m3.lin*"));
  QVERIFY(v->Sesion().ruta.Cinetica[0].ConcReactIni != 4.0);
  v.Atajo(Qt::Key_Z);
  v.Atajo(Qt::Key_Z);
  // Back past the step count: the start state, with nothing to ask about.
  QCOMPARE(v->Sesion().fase(), Fase::SinRuta);
  QVERIFY(Controles(v.form).EdEtapas->isVisible());
  QVERIFY(!v->Sesion().Modificado());
  // And forward again: the pathway drawn once more.
  v.Atajo(Qt::Key_Y);
  QCOMPARE(v->Sesion().fase(), Fase::Edicion);
  QCOMPARE(v->Sesion().ruta.NumEtapas, 2);
  ComprobarVistas(v, QStringLiteral("m3.lin"));
}

// A run between two edits: while it goes nothing can be undone; afterwards the second edit and
// then the first are undone over the run's concentrations.
void DocumentoTest::corridaEntreEdiciones() {
  VentanaConArchivos v;
  QVERIFY(v.lista);
  AbrirMixta(v);
  CambiarLey(v, 1, "Michaelis-Menten (Irreversible)");
  Controles(v.form).ScrollBarVel->setValue(-200);
  Controles(v.form).EdTiempo->setFocus();
  QTest::keyClick(Controles(v.form).EdTiempo, Qt::Key_Return);
  QTest::mouseClick(Controles(v.form).ButEmpezar, Qt::LeftButton);
  QCOMPARE(v->Sesion().fase(), Fase::EnMarcha);
  QVERIFY(!v->Deshacer1->isEnabled());
  v.Atajo(Qt::Key_Z); // nothing
  QCOMPARE(v->Sesion().ruta.Cinetica[1].Ecua, std::string(NombreLey(Ley::MMIR)));
  QTest::mouseClick(Controles(v.form).BtDetener, Qt::LeftButton);
  QCOMPARE(v->Sesion().fase(), Fase::Pausa);
  QVERIFY(v->Deshacer1->isEnabled());
  CambiarInicial(v, 1, QStringLiteral("6")); // paused: the current ones
  v.Atajo(Qt::Key_Z);
  v.Atajo(Qt::Key_Z);
  QCOMPARE(v->Sesion().ruta.Cinetica[1].Ecua, std::string(NombreLey(Ley::CoHI)));
  QVERIFY(v->Sesion().estado.CineticaCambiada.load());
  ComprobarVistas(v, QStringLiteral("mixta3.lin"));
  // The held run goes on with the laws as they are now.
  QTest::mouseClick(Controles(v.form).BtDetener, Qt::LeftButton);
  QCOMPARE(v->Sesion().fase(), Fase::EnMarcha);
  QVERIFY(QTest::qWaitFor([&] { return !v->Sesion().estado.CineticaCambiada.load(); }, Espera));
}

// ---- No edit lost
// ----------------------------------------------------------------------------------

void DocumentoTest::preguntaPorLosCambios_data() {
  QTest::addColumn<QString>("via");
  QTest::addColumn<int>("respuesta"); // Dialogos::Respuesta
  for (const char* via : {"cierre", "Salir", "Terminar", "Abrir", "Importar"}) {
    QTest::addRow("%s, Guardar", via) << QString::fromLatin1(via) << 0;
    QTest::addRow("%s, No guardar", via) << QString::fromLatin1(via) << 1;
    QTest::addRow("%s, Cancelar", via) << QString::fromLatin1(via) << 2;
  }
}

void DocumentoTest::preguntaPorLosCambios() {
  QFETCH(QString, via);
  QFETCH(int, respuesta);
  VentanaConArchivos v;
  QVERIFY(v.lista);
  AbrirMixta(v);
  CambiarInicial(v, 1, QStringLiteral("9"));
  const QString destino = QDir(modelos_).filePath(QStringLiteral("guardado.lin"));
  v.archivos->guardarComo = destino;
  v.archivos->abrir = GuardarMixta(2, QStringLiteral("otra.lin"));
  v.archivos->importar = QStringLiteral("/no/existe.xml");
  v.dialogos->respuestaGuardar = static_cast<Dialogos::Respuesta>(respuesta);
  v.dialogos->respuesta = true;
  if (via == QLatin1String("cierre")) {
    v->close();
  } else if (via == QLatin1String("Salir")) {
    QTest::mouseClick(Controles(v.form).ButSalir, Qt::LeftButton);
  } else if (via == QLatin1String("Terminar")) {
    QTest::mouseClick(Controles(v.form).ButTerminar, Qt::LeftButton);
  } else if (via == QLatin1String("Abrir")) {
    v.Atajo(Qt::Key_A);
  } else {
    Controles(v.form).ImportarSbml1->trigger();
  }
  // One question, naming the file; never the command's own question after it.
  QCOMPARE(v.dialogos->preguntasGuardar,
           QStringList{QString::fromUtf8("¿Guardar los cambios de «mixta3.lin»?")});
  QVERIFY(v.dialogos->preguntas.isEmpty());
  const bool cancelado = respuesta == 2;
  QCOMPARE(QFile::exists(destino), respuesta == 0);
  if (cancelado) {
    // Nothing changed: the window, the model and its changes are there.
    QVERIFY(v->isVisible());
    QVERIFY(v->Sesion().Modificado());
    QCOMPARE(v->Sesion().ruta.NumEtapas, 3);
    QCOMPARE(v->Sesion().ruta.Cinetica[1].ConcReactIni, 9.0);
    return;
  }
  if (via == QLatin1String("cierre") || via == QLatin1String("Salir")) {
    QVERIFY(!v->isVisible());
  } else if (via == QLatin1String("Terminar")) {
    QCOMPARE(v->Sesion().fase(), Fase::SinRuta);
  } else if (via == QLatin1String("Abrir")) {
    QCOMPARE(v->Sesion().ruta.NumEtapas, 2);
    QVERIFY(!v->Sesion().Modificado());
  }
}

// Without changes, the commands ask their own questions; a wrong step count can be ended at once,
// and a model opened over it.
void DocumentoTest::terminarYAbrirSiempreDisponibles() {
  VentanaConArchivos v;
  QVERIFY(v.lista);
  v.Entrada(7);
  QVERIFY(Controles(v.form).ButTerminar->isEnabled());
  QVERIFY(Controles(v.form).Fin1->isEnabled());
  QVERIFY(Controles(v.form).Abrir1->isEnabled());
  QVERIFY(Controles(v.form).ImportarSbml1->isEnabled());
  v.dialogos->respuesta = true;
  QTest::mouseClick(Controles(v.form).ButTerminar, Qt::LeftButton);
  QCOMPARE(v.dialogos->preguntas,
           QStringList{QString::fromUtf8("¿Quieres terminar la simulación?")});
  QVERIFY(v.dialogos->preguntasGuardar.isEmpty());
  QCOMPARE(v->Sesion().fase(), Fase::SinRuta);
  // The step count can be entered again at once.
  v.Entrada(2);
  QCOMPARE(v->Sesion().ruta.NumEtapas, 2);
  QCOMPARE(Controles(v.form).EtiqMetab.size(), std::size_t(3));
  // A model opened over the pathway just entered (nothing typed: nothing asked).
  AbrirMixta(v);
  QVERIFY(v.dialogos->preguntasGuardar.isEmpty());
  ComprobarVistas(v, QStringLiteral("mixta3.lin"));
}

// Paused, "&Empezar" answered No: the paused run keeps its commands.
void DocumentoTest::pausaEmpezarNoConservaLosComandos() {
  VentanaConArchivos v;
  QVERIFY(v.lista);
  AbrirMixta(v);
  Controles(v.form).ScrollBarVel->setValue(-200);
  Controles(v.form).EdTiempo->setFocus();
  QTest::keyClick(Controles(v.form).EdTiempo, Qt::Key_Return);
  QTest::mouseClick(Controles(v.form).ButEmpezar, Qt::LeftButton);
  QTest::mouseClick(Controles(v.form).BtDetener, Qt::LeftButton);
  v.dialogos->respuesta = false;
  QTest::mouseClick(Controles(v.form).ButEmpezar, Qt::LeftButton);
  QCOMPARE(v.dialogos->preguntas,
           QStringList{QString::fromUtf8("¿Quieres empezar de nuevo la simulación?")});
  QCOMPARE(v->Sesion().fase(), Fase::Pausa);
  for (QWidget* w : {static_cast<QWidget*>(Controles(v.form).ButCoef),
                     static_cast<QWidget*>(Controles(v.form).ButEstacionario),
                     static_cast<QWidget*>(Controles(v.form).ButFlujos),
                     static_cast<QWidget*>(Controles(v.form).ToolButAbrir)}) {
    QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
  }
}

// A steady state found before any run can be analysed like a run's end.
void DocumentoTest::estacionarioAntesDeCorrer() {
  VentanaConArchivos v;
  QVERIFY(v.lista);
  AbrirMixta(v);
  QVERIFY(!Controles(v.form).ButFlujos->isEnabled());
  QVERIFY(!Controles(v.form).ButCoef->isEnabled());
  QTest::mouseClick(Controles(v.form).ButEstacionario, Qt::LeftButton);
  QVERIFY(v->Sesion().HayEstacionario());
  QVERIFY(Controles(v.form).ButFlujos->isEnabled());
  QVERIFY(Controles(v.form).ButCoef->isEnabled());
  ComprobarVistas(v, QStringLiteral("mixta3.lin"));
}

QTEST_MAIN(DocumentoTest)
#include "DocumentoTest.moc"
