// Saving and opening model files from the main window: the commands over the real working table
// in a temporary data folder, the file dialogs answered by name (and once for real), refusals,
// the set-up step and the enabling of the two commands.

#include "VentanaConArchivos.h"

#include "simulation/MotorSimulacion.h"
#include "storage/ArchivoModelo.h"
#include "storage/Archivos.h"
#include "storage/Modelos.h"
#include "storage/Tabla.h"
#include "storage/TablaModelos.h"
#include "ui/AlmacenTablaModelos.h"
#include "ui/DiagramaRuta.h"
#include "ui/DialogosArchivo.h"
#include "ui/TFCinetica.h"
#include "ui/TFConcentraciones.h"
#include "ui/comun/TImage.h"
#include "ui/comun/TShape.h"
#include "ui/corrida/ControlCorrida.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

using namespace velunor;
using namespace velunor::prueba;

namespace {

QByteArray Contenido(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The concentrations a run of `iteraciones` iterations reaches from this model, through the
// engine the run uses.
std::vector<double> Correr(Ruta ruta, int iteraciones) {
  Evaluacion ev;
  EstadoCorrida estado;
  estado.TiempoFinal = iteraciones;
  MotorSimulacion motor(ruta, ev, estado);
  motor.Ejecutar();
  std::vector<double> conc;
  for (const TipoCine& c : ruta.Cinetica) {
    conc.push_back(c.ConcReact);
  }
  return conc;
}

bool MismosBits(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::bit_cast<std::uint64_t>(a[i]) != std::bit_cast<std::uint64_t>(b[i])) {
      return false;
    }
  }
  return true;
}

// The picture block of step i's arrow against image `indice` of ImageList1 drawn on white.
bool FlechaEs(TForm1& f, int i, int indice) {
  QImage esperada(DiagramaRuta::AnchoFlecha, DiagramaRuta::AltoFlecha, QImage::Format_RGB32);
  esperada.fill(Qt::white);
  {
    QPainter p(&esperada);
    p.drawImage(0, 0, f.Diagrama().ImageList1.at(indice));
  }
  return Controles(f).Image1->Imagen().copy(
             QRect(DiagramaRuta::PosicionFlecha(i), esperada.size())) == esperada;
}

int Cuenta(const QImage& im, const QRect& zona, const QColor& color) {
  int n = 0;
  const QRect r = zona.intersected(im.rect());
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      n += im.pixelColor(x, y) == color ? 1 : 0;
    }
  }
  return n;
}

// Runs `accion` on the first modal widget of type T once it is shown, from the event loop of
// whatever dialog is running then.
template <typename T> void AlAparecer(std::function<void(T&)> accion) {
  auto* reloj = new QTimer;
  reloj->setInterval(20);
  QObject::connect(reloj, &QTimer::timeout, [reloj, accion] {
    if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget()); w && w->isVisible()) {
      reloj->stop();
      reloj->deleteLater();
      accion(*w);
    }
  });
  reloj->start();
}

// The time box typed into and confirmed with Enter, as a user does before Empezar.
bool Tiempo(VentanaConArchivos& v, const QString& texto) {
  Controles(v).EdTiempo->setFocus();
  if (!QTest::qWaitFor([&] { return Controles(v).EdTiempo->hasFocus(); })) {
    return false;
  }
  Controles(v).EdTiempo->selectAll();
  QTest::keyClick(Controles(v).EdTiempo, Qt::Key_Backspace);
  QTest::keyClicks(Controles(v).EdTiempo, texto);
  QTest::keyClick(Controles(v).EdTiempo, Qt::Key_Return);
  return true;
}

bool EsperarFin(VentanaConArchivos& v) {
  return QTest::qWaitFor(
      [&] { return v.dialogos->informes.contains(QString::fromUtf8("Fin de la simulación")); },
      30000);
}

std::vector<double> Concentraciones(const TForm1& f) {
  std::vector<double> conc;
  for (const TipoCine& c : f.Sesion().ruta.Cinetica) {
    conc.push_back(c.ConcReact);
  }
  return conc;
}

// Terminar, answered Yes, and what it leaves: the step-count entry again, no run and no model
// display, open offered and save not.
// With changes not saved, the save question (answered "&No guardar") stands for Terminar's own.
void TerminarYComprobar(VentanaConArchivos& v) {
  const bool cambios = v->Sesion().Modificado();
  v.dialogos->respuesta = true;
  v.dialogos->preguntas.clear();
  v.dialogos->preguntasGuardar.clear();
  QTest::mouseClick(Controles(v).ButTerminar, Qt::LeftButton);
  v.dialogos->respuesta = false;
  QCOMPARE(v.dialogos->preguntasGuardar.size(), cambios ? 1 : 0);
  QCOMPARE(v.dialogos->preguntas,
           cambios ? QStringList{}
                   : QStringList{QString::fromUtf8("¿Quieres terminar la simulación?")});
  QVERIFY(v->Corrida().HiloSimulacion() == nullptr);
  QVERIFY(Controles(v).EdEtapas->isVisible() && Controles(v).EdEtapas->isEnabled());
  QCOMPARE(Controles(v).EdEtapas->text(), QStringLiteral("1"));
  QVERIFY(Controles(v).LabTitulo && Controles(v).LabTitulo->isVisible());
  QVERIFY(Controles(v).Abrir1->isEnabled() && Controles(v).ToolButAbrir->isEnabled());
  QVERIFY(!Controles(v).Guardarcomo1->isEnabled() && !Controles(v).ToolButGuardarComo->isEnabled());
  QVERIFY(!Controles(v).ButEmpezar->isEnabled() && !Controles(v).Ejecutar1->isEnabled());
  for (const auto& e : Controles(v).EtiqMetab) {
    QVERIFY(!e || !e->isVisible());
  }
  QVERIFY(!Controles(v).ShapeMarco1->isVisible() && !Controles(v).ShapeMarco2->isVisible());
}

} // namespace

class ArchivosTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase();
  void init();
  void guardarYAbrirEnOtraSesion();
  void archivoRechazadoNoCambiaNada_data();
  void archivoRechazadoNoCambiaNada();
  void cancelar();
  void columnaRequeridaSinValor_data();
  void columnaRequeridaSinValor();
  void preparacionFallida();
  void dialogosReales();
  void guardarDuranteLaCorrida();
  void abrirTrasTerminarEnLaMismaVentana();
  void terminarTrasAbrir_data();
  void terminarTrasAbrir();
  void efectorQuitadoAlAcortarLaRuta();
  void guardarSobreUnArchivoDeSoloLectura();
  void formatosAlGuardar_data();
  void formatosAlGuardar();
  void hillAlGuardarLin_data();
  void hillAlGuardarLin();

private:
  QTemporaryDir raiz_;
  QString datos_;   // XDG_DATA_HOME of the test under way
  QString modelos_; // where the tests put model files
  int numero_ = 0;
};

void ArchivosTest::initTestCase() {
  QVERIFY(raiz_.isValid());
  // Nothing of the user's: the documents folder and the desktop settings are ours too.
  qputenv("HOME", QFile::encodeName(raiz_.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(raiz_.filePath(QStringLiteral("config"))));
  QVERIFY(QDir(raiz_.path()).mkpath(QStringLiteral("Documents")));
}

// Every test starts with a data folder of its own, made by the window's set-up step.
void ArchivosTest::init() {
  const QString n = QString::number(++numero_);
  datos_ = raiz_.filePath(QStringLiteral("datos") + n);
  modelos_ = raiz_.filePath(QStringLiteral("modelos") + n);
  QVERIFY(QDir().mkpath(modelos_));
  qputenv("XDG_DATA_HOME", QFile::encodeName(datos_));
}

void ArchivosTest::guardarYAbrirEnOtraSesion() {
  VentanaConArchivos a;
  QVERIFY(a.lista);
  const QString tabla = QDir(datos_).filePath(QStringLiteral("velunor/TablaModelos.db"));
  QVERIFY2(QFile::exists(tabla), "the set-up step made the working table");
  QVERIFY(a.dialogos->errores.isEmpty());
  ModeloDeTres(a);
  QVERIFY(Controles(a).Guardarcomo1->isEnabled());
  const Ruta guardada = a->Sesion().ruta;
  const std::vector<double> antes = Correr(guardada, 400);

  const QString archivo = QDir(modelos_).filePath(QString::fromUtf8("ruta-vía.lin"));
  a.archivos->guardarComo = archivo;
  a.Atajo(Qt::Key_G);
  QCOMPARE(a.archivos->nombresGuardar, QStringList{QString()});
  QVERIFY2(a.dialogos->errores.isEmpty(), qPrintable(a.dialogos->errores.join('\n')));
  QVERIFY(QFile::exists(archivo));
  QCOMPARE(a->windowTitle(), QString::fromUtf8("Velunor - ruta-vía.lin"));
  QCOMPARE(a->Sesion().NombreModelo, archivo);
  QVERIFY(!a->Sesion().ModeloCargado);
  // The working table holds the model just saved, byte for byte.
  QCOMPARE(Contenido(tabla), Contenido(archivo));

  // The program started again: a new window on the same data folder, in its start state.
  VentanaConArchivos b;
  QVERIFY(b.lista);
  QVERIFY(Controles(b).Abrir1->isEnabled() && Controles(b).ToolButAbrir->isEnabled());
  QVERIFY(!Controles(b).Guardarcomo1->isEnabled() && !Controles(b).ToolButGuardarComo->isEnabled());
  b.archivos->abrir = archivo;
  b.Atajo(Qt::Key_A);
  QCOMPARE(b.archivos->aperturas, 1);
  QVERIFY2(b.dialogos->errores.isEmpty(), qPrintable(b.dialogos->errores.join('\n')));

  QCOMPARE(b->windowTitle(), QString::fromUtf8("Velunor - ruta-vía.lin"));
  QCOMPARE(b->Sesion().NombreModelo, archivo);
  QVERIFY(b->Sesion().ModeloCargado);
  QVERIFY(b->Sesion().ArchivoCargado);
  // The step-count entry ran as if typed.
  QCOMPARE(b->Sesion().ruta.NumEtapas, 3);
  QCOMPARE(Controles(b).EdEtapas->text(), QStringLiteral("3"));
  QVERIFY(Controles(b).EdEtapas->isHidden());
  QCOMPARE(Controles(b).LabEtapasF->text(), QStringLiteral("3"));
  QVERIFY(Controles(b).LabTitulo->isHidden());
  QCOMPARE(b->width(), 70 * 3 + 470);
  // The model as saved.
  for (int i = 0; i <= 3; ++i) {
    const TipoCine &x = b.r(i), &y = guardada.Cinetica[std::size_t(i)];
    QCOMPARE(x.ConcReact, y.ConcReact);
    QCOMPARE(x.ConcReactIni, y.ConcReactIni);
    QCOMPARE(x.ConcCte, y.ConcCte);
    if (i < 3) {
      QCOMPARE(x.Ecua, y.Ecua);
      QCOMPARE(x.Etapa, y.Etapa);
      QCOMPARE(x.Ki, y.Ki);
      QCOMPARE(x.RiaIndex, y.RiaIndex);
      QCOMPARE(x.Reversible, y.Reversible);
    }
  }
  // Labels: concentrations with three significant digits, bold for the fixed letter only.
  const QStringList conc{"5,00", "1,00", "0,500", "2,50"};
  for (int i = 0; i <= 3; ++i) {
    QCOMPARE(Controles(b).EtiqConc[std::size_t(i)]->text(), conc[i]);
    QCOMPARE(Controles(b).EtiqMetab[std::size_t(i)]->font().bold(), i == 0);
    QCOMPARE(Controles(b).EtiqMetab[std::size_t(i)]->font().italic(), false);
  }
  // The drawing: the same picture as the one saved, with the arc of the inhibitor D over the
  // arrow of B=C, two-way arrows for the reversible laws and a one-way arrow for the last.
  QCOMPARE(Controles(b).Image1->Imagen(), Controles(a).Image1->Imagen());
  QVERIFY(FlechaEs(*b.form, 0, DiagramaRuta::Reversible2Mitades));
  QVERIFY(FlechaEs(*b.form, 1, DiagramaRuta::Reversible2Mitades));
  QVERIFY(FlechaEs(*b.form, 2, DiagramaRuta::Irreversible));
  QVERIFY(Cuenta(Controles(b).Image1->Imagen(), QRect(71 + 85, 74, 12, 14), QColor(255, 0, 0)) > 5);
  QVERIFY(Cuenta(Controles(b).Image1->Imagen(), QRect(2, 10, 868, 79), QColor(255, 0, 0)) > 100);
  // Frames and concentration bars.
  QVERIFY(Controles(b).ShapeMarco1->isVisible() && Controles(b).ShapeMarco2->isVisible());
  QCOMPARE(Controles(b).ShapeMarco1->width(), 85 * 3 + 200);
  QCOMPARE(Controles(b).ShapeMarco2->x(), 85 * 3 + 200);
  for (int i = 0; i <= 4; ++i) {
    QVERIFY(Controles(b).ShapeBarraConc[std::size_t(i)]->isVisible());
  }
  QCOMPARE(Controles(b).ShapeBarraConc[0]->height(), 200); // A, the largest
  QCOMPARE(Controles(b).ShapeBarraConc[3]->height(), 100); // D = 2,5 of 5
  // Ready to run at once; open no longer offered, save offered.
  for (QWidget* w :
       {static_cast<QWidget*>(Controles(b).ButEmpezar),
        static_cast<QWidget*>(Controles(b).EdTiempo), static_cast<QWidget*>(Controles(b).LabTiempo),
        static_cast<QWidget*>(Controles(b).TButConcentraciones),
        static_cast<QWidget*>(Controles(b).TButCinetica)}) {
    QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
  }
  QVERIFY(Controles(b).Ejecutar1->isEnabled());
  // Another model can be opened whenever no run is going.
  QVERIFY(Controles(b).Abrir1->isEnabled() && Controles(b).ToolButAbrir->isEnabled());
  QVERIFY(Controles(b).Guardarcomo1->isEnabled() && Controles(b).ToolButGuardarComo->isEnabled());
  QCOMPARE(b.archivos->aperturas, 1);
  // A run from the opened model reaches the very concentrations the saved one reaches.
  QVERIFY(MismosBits(Correr(b->Sesion().ruta, 400), antes));
  QVERIFY(antes[1] != 1.0); // the run did move

  // The kinetics dialog can be accepted at once, and the concentrations dialog shows the file's
  // values.
  bool aceptable = false;
  b.dialogos->alMostrar = [&](QDialog& d) {
    d.show();
    d.activateWindow();
    QVERIFY(QTest::qWaitFor([&d] { return QApplication::activeWindow() == &d; }));
    aceptable = d.findChild<QPushButton*>(QStringLiteral("Button2"))->isEnabled();
    d.reject();
  };
  b->EdTiempoTag = 0;
  QTest::mouseClick(Controles(b).TButCinetica, Qt::LeftButton);
  QVERIFY(aceptable);
  QStringList mostradas;
  bool marcada = false;
  b.dialogos->alMostrar = [&](QDialog& d) {
    auto& c = static_cast<TFConcentraciones&>(d);
    c.show();
    c.activateWindow();
    QVERIFY(QTest::qWaitFor([&c] { return QApplication::activeWindow() == &c; }));
    for (QLineEdit* caja : c.Inicial) {
      mostradas << caja->text();
    }
    marcada = c.Fija[0]->isChecked() && !c.Fija[1]->isChecked();
    QTest::mouseClick(c.ButConcSalir, Qt::LeftButton);
  };
  QTest::mouseClick(Controles(b).TButConcentraciones, Qt::LeftButton);
  QCOMPARE(mostradas, (QStringList{"5", "1", "0,5", "2,5"}));
  QVERIFY(marcada);
}

void ArchivosTest::archivoRechazadoNoCambiaNada_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("motivo");
  // A table of the model's columns whose second step has a law this program does not know.
  const std::filesystem::path construida =
      QFile::encodeName(raiz_.filePath(QStringLiteral("construida.db"))).toStdString();
  Tabla::Crear(construida, ColumnasModelo());
  {
    Tabla t(construida, ColumnasModelo());
    t.Abrir();
    for (int i = 0; i < 3; ++i) {
      t.Anadir();
      t.PonerTexto("Etapa", EtiquetaEtapa(i));
      t.PonerTexto("Ecua", i == 1 ? "Michaelis-Menten" : "Michaelis-Menten (Irreversible)");
      t.PonerReal("Vmd", 1);
      t.PonerReal("Kmd", 1);
      t.PonerReal("Vmi", 1);
      t.Grabar();
    }
    t.Cerrar();
  }
  QTest::newRow("texto") << QByteArray("no es un modelo\n") << "no es una tabla Paradox";
  QTest::newRow("vacío") << QByteArray() << QString::fromUtf8("está vacío.");
  QTest::newRow("ley desconocida")
      << Contenido(QFile::decodeName(QByteArray::fromStdString(construida.string())))
      << QString::fromUtf8("la fila 2 tiene una ley de velocidad desconocida: «Michaelis-Menten»");
}

void ArchivosTest::archivoRechazadoNoCambiaNada() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, motivo);
  VentanaConArchivos v;
  QVERIFY(v.lista);
  const QString archivo = QDir(modelos_).filePath(QString::fromUtf8("extraño.lin"));
  {
    QFile f(archivo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  const QString tabla = QDir(datos_).filePath(QStringLiteral("velunor/TablaModelos.db"));
  const QByteArray tablaAntes = Contenido(tabla);
  const QImage dibujoAntes = Controles(v).Image1->Imagen();
  const QSize tamanoAntes = v->size();

  v.archivos->abrir = archivo;
  QTest::mouseClick(Controles(v).ToolButAbrir, Qt::LeftButton);

  QCOMPARE(v.dialogos->errores.size(), 1);
  const QString mensaje = v.dialogos->errores.front();
  QVERIFY2(mensaje.contains(QString::fromUtf8("extraño.lin")) && mensaje.contains(motivo),
           qPrintable(mensaje));
  // The window as it was: start state, nothing loaded, nothing drawn, the table untouched.
  QCOMPARE(v->windowTitle(), QStringLiteral("Velunor"));
  QVERIFY(v->Sesion().NombreModelo.isEmpty());
  QVERIFY(!v->Sesion().ModeloCargado && !v->Sesion().ArchivoCargado);
  QCOMPARE(v->GuardaEtapas, 0);
  QCOMPARE(v->Sesion().ruta.NumEtapas, 0);
  QVERIFY(Controles(v).EdEtapas->isVisible() && Controles(v).EdEtapas->isEnabled());
  QCOMPARE(Controles(v).EdEtapas->text(), QStringLiteral("1"));
  QVERIFY(Controles(v).EtiqMetab.empty());
  QVERIFY(Controles(v).LabTitulo->isVisible());
  QCOMPARE(Controles(v).Image1->Imagen(), dibujoAntes);
  QCOMPARE(v->size(), tamanoAntes);
  QVERIFY(Controles(v).Abrir1->isEnabled() && Controles(v).ToolButAbrir->isEnabled());
  QVERIFY(!Controles(v).Guardarcomo1->isEnabled() && !Controles(v).ButEmpezar->isEnabled());
  QCOMPARE(Contenido(tabla), tablaAntes);
  QCOMPARE(Contenido(archivo), bytes);

  // And a good file opens afterwards.
  VentanaConArchivos otra;
  otra.Entrada(1);
  otra.Leyes({[](TipoCine& c) { c.Ecua = "Michaelis-Menten (Irreversible)"; }});
  otra.Concentraciones({QStringLiteral("2"), QStringLiteral("1")}, {false, false});
  const QString bueno = QDir(modelos_).filePath(QStringLiteral("bueno.lin"));
  otra.archivos->guardarComo = bueno;
  otra->Guardarcomo1Click();
  v.archivos->abrir = bueno;
  v->Abrir1Click();
  QCOMPARE(v.dialogos->errores.size(), 1);
  QCOMPARE(v->Sesion().ruta.NumEtapas, 1);
  QVERIFY(v->Sesion().ModeloCargado);
}

void ArchivosTest::cancelar() {
  VentanaConArchivos a;
  a.Entrada(2);
  a.Leyes({[](TipoCine& c) { c.Ecua = "Michaelis-Menten (Reversible)"; },
           [](TipoCine& c) { c.Ecua = "Acción de masas (Irreversible)"; }});
  a.Concentraciones({QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")},
                    {false, true, false});
  const QString primero = QDir(modelos_).filePath(QStringLiteral("primero.lin"));
  a.archivos->guardarComo = primero;
  QTest::mouseClick(Controles(a).ToolButGuardarComo, Qt::LeftButton);
  QCOMPARE(a->Sesion().NombreModelo, primero);
  const QByteArray guardado = Contenido(primero);
  const QString tabla = QDir(datos_).filePath(QStringLiteral("velunor/TablaModelos.db"));
  const QByteArray tablaAntes = Contenido(tabla);

  // Cancel in the save dialog, which starts with the name of the last save: nothing happens.
  a.r(0).ConcReactIni = 9; // a change that a save would write
  a.archivos->guardarComo.clear();
  Controles(a).Guardarcomo1->trigger();
  QCOMPARE(a.archivos->nombresGuardar, (QStringList{QString(), primero}));
  QCOMPARE(a->windowTitle(), QStringLiteral("Velunor - primero.lin"));
  QCOMPARE(a->Sesion().NombreModelo, primero);
  QCOMPARE(Contenido(primero), guardado);
  QCOMPARE(Contenido(tabla), tablaAntes);
  QCOMPARE(QDir(modelos_).entryList(QDir::Files), QStringList{"primero.lin"});
  QVERIFY(a.dialogos->errores.isEmpty());

  // Cancel in the open dialog: the model stays, the name is cleared and the caption ends in
  // nothing.
  VentanaConArchivos b;
  b->Sesion().NombreModelo = primero; // would be cleared
  b.archivos->abrir.clear();
  Controles(b).Abrir1->trigger();
  QCOMPARE(b.archivos->aperturas, 1);
  QCOMPARE(b->windowTitle(), QStringLiteral("Velunor - "));
  QVERIFY(b->Sesion().NombreModelo.isEmpty());
  QVERIFY(!b->Sesion().ModeloCargado && !b->Sesion().ArchivoCargado);
  QCOMPARE(b->Sesion().ruta.NumEtapas, 0);
  QVERIFY(Controles(b).EdEtapas->isEnabled());
  QVERIFY(Controles(b).Abrir1->isEnabled());
  QCOMPARE(Contenido(tabla), tablaAntes);
  QVERIFY(b.dialogos->errores.isEmpty());
}

void ArchivosTest::columnaRequeridaSinValor_data() {
  QTest::addColumn<int>("paso");
  QTest::addColumn<bool>("sinEtapa");
  QTest::addColumn<QString>("mensaje");
  // What it means for the user, whichever required column the table would have refused first.
  QTest::newRow("sin ley")
      << 1 << false << "No se puede guardar el modelo: la etapa B=C no tiene ley de velocidad.";
  QTest::newRow("paso sin visitar")
      << 2 << true << "No se puede guardar el modelo: la etapa C=D no tiene ley de velocidad.";
}

void ArchivosTest::columnaRequeridaSinValor() {
  QFETCH(int, paso);
  QFETCH(bool, sinEtapa);
  QFETCH(QString, mensaje);
  VentanaConArchivos v;
  ModeloDeTres(v);
  const QString titulo = v->windowTitle();
  v.r(paso).Ecua.clear();
  if (sinEtapa) {
    v.r(paso).Etapa.clear();
  }
  const QString archivo = QDir(modelos_).filePath(QStringLiteral("incompleto.lin"));
  v.archivos->guardarComo = archivo;
  v.Atajo(Qt::Key_G);
  QCOMPARE(v.archivos->nombresGuardar.size(), 1);
  QCOMPARE(v.dialogos->errores.size(), 1);
  QCOMPARE(v.dialogos->errores.front().section(QLatin1Char('\n'), 0, 0), mensaje);
  QVERIFY(!QFile::exists(archivo));
  QVERIFY(QDir(modelos_).entryList(QDir::Files | QDir::Hidden).isEmpty());
  QCOMPARE(v->windowTitle(), titulo);
  QVERIFY(v->Sesion().NombreModelo.isEmpty());
  // The command stays offered: the user can give the step its law and save again.
  QVERIFY(Controles(v).Guardarcomo1->isEnabled());
  v.r(paso).Etapa = EtiquetaEtapa(paso);
  v.r(paso).Ecua = "Michaelis-Menten (Irreversible)";
  v.Atajo(Qt::Key_G);
  QCOMPARE(v.dialogos->errores.size(), 1);
  QVERIFY(QFile::exists(archivo));
}

void ArchivosTest::preparacionFallida() {
  // A data folder that cannot be made: its parent is a file.
  const QString archivo = raiz_.filePath(QStringLiteral("soy-un-archivo"));
  {
    QFile f(archivo);
    QVERIFY(f.open(QIODevice::WriteOnly));
  }
  qputenv("XDG_DATA_HOME", QFile::encodeName(archivo));
  VentanaConArchivos v;
  QVERIFY(v.lista);
  QCOMPARE(v.dialogos->errores.size(), 1);
  QVERIFY2(v.dialogos->errores.front().startsWith(
               QString::fromUtf8("No se pudo crear la carpeta de datos")),
           qPrintable(v.dialogos->errores.front()));
  // The program starts all the same, without the two commands.
  QVERIFY(Controles(v).LabTitulo->isVisible());
  QVERIFY(Controles(v).EdEtapas->isEnabled());
  QVERIFY(!Controles(v).Abrir1->isEnabled() && !Controles(v).ToolButAbrir->isEnabled());
  QVERIFY(!Controles(v).Guardarcomo1->isEnabled() && !Controles(v).ToolButGuardarComo->isEnabled());
  v.Atajo(Qt::Key_A);
  QCOMPARE(v.archivos->aperturas, 0);
  // The concentrations dialog, which offers saving, leaves it off here.
  v.Entrada(1);
  v.Leyes({[](TipoCine& c) { c.Ecua = "Michaelis-Menten (Irreversible)"; }});
  v.Concentraciones({QStringLiteral("1"), QStringLiteral("1")}, {false, false});
  QVERIFY(Controles(v).EdTiempo->isEnabled()); // the dialog's follow-up did run
  QVERIFY(!Controles(v).Guardarcomo1->isEnabled() && !Controles(v).ToolButGuardarComo->isEnabled());
  // A command reached some other way says why and asks for no file.
  v->Guardarcomo1Click();
  QCOMPARE(v.archivos->nombresGuardar.size(), 0);
  QCOMPARE(v.dialogos->errores.size(), 2);
  QVERIFY(v.dialogos->errores.back().startsWith(
      QString::fromUtf8("No se pueden guardar modelos: No se pudo crear")));
}

// What a file dialog showed when it came up.
struct Vista {
  bool vista = false;
  QString titulo, nombre, sufijo, carpeta;
  QStringList filtros, elegidos;
  QFileDialog::AcceptMode modo = QFileDialog::AcceptOpen;
  QFileDialog::FileMode archivos = QFileDialog::AnyFile;
  bool confirma = false;
};

// Notes what the dialog shows, then types `escribir` (when given) into its file name box and
// presses Enter there. Checks come after the dialog has closed, so a failed one cannot leave
// it open.
void Teclear(QFileDialog& d, Vista& v, const QString& escribir) {
  v.vista = true;
  v.titulo = d.windowTitle();
  v.sufijo = d.defaultSuffix();
  v.carpeta = QDir(d.directory()).absolutePath();
  v.filtros = d.nameFilters();
  v.elegidos = d.selectedFiles();
  v.modo = d.acceptMode();
  v.archivos = d.fileMode();
  v.confirma = !d.testOption(QFileDialog::DontConfirmOverwrite);
  auto* caja = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (caja == nullptr) {
    d.reject();
    return;
  }
  v.nombre = caja->text();
  if (!escribir.isEmpty()) {
    QTest::keyClicks(caja, escribir);
  }
  QTest::keyClick(caja, Qt::Key_Return);
}

void ArchivosTest::dialogosReales() {
  const QString documentos = QDir(raiz_.path()).filePath(QStringLiteral("Documents"));
  QCOMPARE(CarpetaInicialModelos(), documentos);
  VentanaConArchivos a(true);
  a.Entrada(1);
  a.Leyes({[](TipoCine& c) { c.Ecua = "Michaelis-Menten (Irreversible)"; }});
  a.Concentraciones({QStringLiteral("4"), QStringLiteral("1")}, {false, false});

  // Save: a name typed without its extension gets ".lin".
  Vista guardar;
  AlAparecer<QFileDialog>([&](QFileDialog& d) { Teclear(d, guardar, QStringLiteral("modelo")); });
  a.Atajo(Qt::Key_G);
  QVERIFY(guardar.vista);
  QCOMPARE(guardar.titulo, QStringLiteral("Guardar Modelo"));
  // Each format the program writes; the name typed without an extension takes the first's.
  QCOMPARE(guardar.filtros,
           (QStringList{"Modelo Velunor (*.lin)", "Modelo JSON (*.json)", "SBML (*.xml)"}));
  QCOMPARE(guardar.sufijo, QStringLiteral("lin"));
  QCOMPARE(guardar.modo, QFileDialog::AcceptSave);
  QVERIFY(guardar.confirma);
  QCOMPARE(guardar.carpeta, documentos);
  QVERIFY(guardar.nombre.isEmpty());
  const QString archivo = QDir(documentos).filePath(QStringLiteral("modelo.lin"));
  QVERIFY(QFile::exists(archivo));
  QCOMPARE(a->windowTitle(), QStringLiteral("Velunor - modelo.lin"));
  const QByteArray primero = Contenido(archivo);

  // Save again over it: the dialog starts with that file and asks before replacing it. No
  // keeps the dialog open and the file as it was; Yes replaces it.
  a.r(0).ConcReactIni = 7;
  for (const bool reemplazar : {false, true}) {
    Vista otra;
    QString pregunta;
    AlAparecer<QFileDialog>([&](QFileDialog& d) {
      AlAparecer<QMessageBox>([&](QMessageBox& m) {
        pregunta = m.text();
        m.button(reemplazar ? QMessageBox::Yes : QMessageBox::No)->click();
        if (!reemplazar) {
          QTimer::singleShot(100, &d, [&d] { d.reject(); });
        }
      });
      Teclear(d, otra, QString());
    });
    Controles(a).Guardarcomo1->trigger();
    QCOMPARE(otra.elegidos, QStringList{archivo});
    QVERIFY2(pregunta.contains(QStringLiteral("modelo.lin")), qPrintable(pregunta));
    QCOMPARE(Contenido(archivo) == primero, !reemplazar);
  }

  // Open in a new window: the platform's title, existing files only; the name typed without its
  // extension finds the model.
  VentanaConArchivos b(true);
  Vista abrir;
  AlAparecer<QFileDialog>([&](QFileDialog& d) { Teclear(d, abrir, QStringLiteral("modelo")); });
  b.Atajo(Qt::Key_A);
  QVERIFY(abrir.vista);
  QVERIFY(!abrir.titulo.isEmpty());
  QCOMPARE(abrir.modo, QFileDialog::AcceptOpen);
  QCOMPARE(abrir.archivos, QFileDialog::ExistingFile);
  // Every kind of model the program opens, together first, then each alone.
  QCOMPARE(abrir.filtros,
           (QStringList{"Modelos (*.lin *.json *.xml *.sbml)", "Modelo Velunor (*.lin)",
                        "Modelo JSON (*.json)", "SBML (*.xml *.sbml)"}));
  QCOMPARE(abrir.carpeta, documentos);
  QVERIFY(abrir.nombre.isEmpty());
  QVERIFY2(b.dialogos->errores.isEmpty(), qPrintable(b.dialogos->errores.join('\n')));
  QCOMPARE(b->windowTitle(), QStringLiteral("Velunor - modelo.lin"));
  QCOMPARE(b.r(0).ConcReactIni, 7.0);
}

// Saving is offered while a run goes on: the file gets the concentrations of a moment between
// two iterations, and the run goes on.
void ArchivosTest::guardarDuranteLaCorrida() {
  VentanaConArchivos v;
  QVERIFY(v.lista);
  ModeloDeTres(v);
  Controles(v).EdTiempo->setFocus();
  QVERIFY(QTest::qWaitFor([&] { return Controles(v).EdTiempo->hasFocus(); }));
  QTest::keyClick(Controles(v).EdTiempo, Qt::Key_Return); // "0": an endless run
  QVERIFY(Controles(v).Guardarcomo1->isEnabled());
  QTest::mouseClick(Controles(v).ButEmpezar, Qt::LeftButton);
  QVERIFY(QTest::qWaitFor([&] { return Controles(v).Label2->text().toInt() >= 57; }, 30000));

  const QString archivo = QDir(modelos_).filePath(QStringLiteral("en-marcha.lin"));
  v.archivos->guardarComo = archivo;
  v->Guardarcomo1Click();
  QVERIFY(v.dialogos->errores.isEmpty());
  QVERIFY(QFile::exists(archivo));
  QVERIFY2(v->Corrida().Corriendo(), "the run goes on after the save");
  const int k = Controles(v).Label2->text().toInt();
  QVERIFY(QTest::qWaitFor([&] { return Controles(v).Label2->text().toInt() > k; }, 30000));

  QTest::mouseClick(Controles(v).BtDetener, Qt::LeftButton);
  const Ruta leida = LeerArchivoModelo(QFile::encodeName(archivo).toStdString());
  QCOMPARE(leida.NumEtapas, 3);
  // Saved mid-run: B has moved away from its initial 1 and nothing is torn or non-finite.
  QVERIFY(leida.Cinetica[1].ConcReact != 1.0);
  for (const TipoCine& c : leida.Cinetica) {
    QVERIFY(std::isfinite(c.ConcReact));
  }
  QCOMPARE(leida.Cinetica[0].ConcReact, 5.0); // fixed
}

// A model saved, run to its end and ended in one window is opened again in that same window: it
// is drawn and ready as in a new session, its first Empezar asks nothing, and the run from it
// reaches what the saved model reaches, bit for bit.
void ArchivosTest::abrirTrasTerminarEnLaMismaVentana() {
  VentanaConArchivos v;
  QVERIFY(v.lista);
  ModeloDeTres(v);
  const Ruta guardada = v->Sesion().ruta;
  const std::vector<double> esperadas = Correr(guardada, 200);
  const QImage dibujo = Controles(v).Image1->Imagen();
  const QString archivo = QDir(modelos_).filePath(QStringLiteral("tres.lin"));
  v.archivos->guardarComo = archivo;
  v.Atajo(Qt::Key_G);
  QVERIFY2(v.dialogos->errores.isEmpty(), qPrintable(v.dialogos->errores.join('\n')));

  QVERIFY(Tiempo(v, QStringLiteral("200")));
  QTest::mouseClick(Controles(v).ButEmpezar, Qt::LeftButton);
  QVERIFY(EsperarFin(v));
  QVERIFY(MismosBits(Concentraciones(*v.form), esperadas));
  TerminarYComprobar(v);
  QVERIFY(!v->Sesion().ArchivoCargado);
  QCOMPARE(v->Sesion().ruta.NumEtapas, 3); // no file opened yet: the count stays

  v.archivos->abrir = archivo;
  v.dialogos->preguntas.clear();
  v.dialogos->informes.clear();
  v.Atajo(Qt::Key_A);
  QCOMPARE(v.archivos->aperturas, 1);
  QVERIFY2(v.dialogos->errores.isEmpty(), qPrintable(v.dialogos->errores.join('\n')));
  QCOMPARE(v->windowTitle(), QStringLiteral("Velunor - tres.lin"));
  QVERIFY(v->Sesion().ModeloCargado && v->Sesion().ArchivoCargado);
  QCOMPARE(v->Sesion().ruta.NumEtapas, 3);
  QVERIFY(Controles(v).EdEtapas->isHidden());
  QCOMPARE(Controles(v).LabEtapasF->text(), QStringLiteral("3"));
  QVERIFY(Controles(v).LabTitulo == nullptr || Controles(v).LabTitulo->isHidden());
  QCOMPARE(v->width(), 70 * 3 + 470);
  // The drawing as before the run: arcs and arrows of the laws, nothing of the start picture.
  QCOMPARE(Controles(v).Image1->Imagen(), dibujo);
  QVERIFY(FlechaEs(*v.form, 0, DiagramaRuta::Reversible2Mitades));
  QVERIFY(FlechaEs(*v.form, 1, DiagramaRuta::Reversible2Mitades));
  QVERIFY(FlechaEs(*v.form, 2, DiagramaRuta::Irreversible));
  QVERIFY(Cuenta(Controles(v).Image1->Imagen(), QRect(71 + 85, 74, 12, 14), QColor(255, 0, 0)) > 5);
  // Letters and numbers of this model, shown, the fixed A alone in bold.
  const QStringList conc{"5,00", "1,00", "0,500", "2,50"};
  QCOMPARE(Controles(v).EtiqMetab.size(), std::size_t(4));
  for (int i = 0; i <= 3; ++i) {
    const auto k = std::size_t(i);
    QVERIFY(Controles(v).EtiqMetab[k] && Controles(v).EtiqMetab[k]->isVisible());
    QCOMPARE(Controles(v).EtiqMetab[k]->text(), QString(QChar('A' + i)));
    QCOMPARE(Controles(v).EtiqMetab[k]->font().bold(), i == 0);
    QVERIFY(Controles(v).EtiqConc[k] && Controles(v).EtiqConc[k]->isVisible());
    QCOMPARE(Controles(v).EtiqConc[k]->text(), conc[i]);
    QVERIFY(Controles(v).ShapeBarraConc[k]->isVisible());
  }
  // Nothing left of the first run's rate display.
  for (std::size_t i = 0; i < 3; ++i) {
    QVERIFY(i >= Controles(v).EtiqVde.size() || Controles(v).EtiqVde[i] == nullptr ||
            !Controles(v).EtiqVde[i]->isVisible());
    QVERIFY(i >= Controles(v).ShapeBarraVde.size() || !Controles(v).ShapeBarraVde[i] ||
            !Controles(v).ShapeBarraVde[i]->isVisible());
  }
  QVERIFY(!Controles(v).Label7->isVisible());
  QCOMPARE(Controles(v).Label2->text(), QStringLiteral("0"));
  // Ready to run at once.
  for (QWidget* w : {static_cast<QWidget*>(Controles(v).ButEmpezar),
                     static_cast<QWidget*>(Controles(v).EdTiempo),
                     static_cast<QWidget*>(Controles(v).TButCinetica),
                     static_cast<QWidget*>(Controles(v).TButConcentraciones)}) {
    QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
  }
  QVERIFY(Controles(v).Ejecutar1->isEnabled());
  QVERIFY(Controles(v).Abrir1->isEnabled() && Controles(v).ToolButAbrir->isEnabled());
  QVERIFY(Controles(v).Guardarcomo1->isEnabled() && Controles(v).ToolButGuardarComo->isEnabled());

  QVERIFY(Tiempo(v, QStringLiteral("200")));
  QTest::mouseClick(Controles(v).ButEmpezar, Qt::LeftButton);
  QVERIFY(!v->Sesion().ModeloCargado);
  QVERIFY(EsperarFin(v));
  QCOMPARE(v.dialogos->preguntas, QStringList()); // a new run, not a restart
  QCOMPARE(Controles(v).Label2->text(), QStringLiteral("200"));
  QVERIFY(MismosBits(Concentraciones(*v.form), esperadas));
  QVERIFY(esperadas[1] != 1.0);
}

void ArchivosTest::terminarTrasAbrir_data() {
  QTest::addColumn<bool>("enPausa");
  QTest::newRow("acabada") << false;
  QTest::newRow("en pausa") << true;
}

// Once a file has been opened, Terminar also puts the step count back to 1 and hides the end
// label; the window can then open a file and run again.
void ArchivosTest::terminarTrasAbrir() {
  QFETCH(bool, enPausa);
  const QString archivo = QDir(modelos_).filePath(QStringLiteral("modelo.lin"));
  {
    VentanaConArchivos a;
    ModeloDeTres(a);
    a.archivos->guardarComo = archivo;
    a->Guardarcomo1Click();
    QVERIFY(QFile::exists(archivo));
  }
  VentanaConArchivos v;
  QVERIFY(v.lista);
  v.archivos->abrir = archivo;
  v->Abrir1Click();
  QVERIFY(v->Sesion().ArchivoCargado);
  QVERIFY(Tiempo(v, enPausa ? QStringLiteral("0") : QStringLiteral("50")));
  if (enPausa) {
    Controles(v).ScrollBarVel->setValue(-50);
  }
  QTest::mouseClick(Controles(v).ButEmpezar, Qt::LeftButton);
  if (enPausa) {
    QVERIFY(QTest::qWaitFor([&] { return Controles(v).Label2->text().toInt() >= 2; }, 30000));
    QTest::mouseClick(Controles(v).BtDetener, Qt::LeftButton);
    QCOMPARE(Controles(v).BtDetener->text(), QStringLiteral("&Continuar"));
  } else {
    QVERIFY(EsperarFin(v));
  }
  TerminarYComprobar(v);
  QCOMPARE(v->Sesion().ruta.NumEtapas, 1);
  QVERIFY(Controles(v).LabTiempoF->isHidden());
  QVERIFY(!Controles(v).EdTiempo->isEnabled());
  QCOMPARE(v->windowTitle(), QStringLiteral("Velunor - modelo.lin"));

  // Open again from there, and run.
  v.dialogos->informes.clear();
  v->Abrir1Click();
  QCOMPARE(v->Sesion().ruta.NumEtapas, 3);
  QVERIFY(Controles(v).ButEmpezar->isEnabled());
  QVERIFY(Tiempo(v, QStringLiteral("20")));
  QVERIFY(Controles(v).LabTiempoF->isVisible());
  QCOMPARE(Controles(v).LabTiempoF->text(), QStringLiteral("[-> 20]"));
  QTest::mouseClick(Controles(v).ButEmpezar, Qt::LeftButton);
  QVERIFY(EsperarFin(v));
  QCOMPARE(Controles(v).Label2->text(), QStringLiteral("20"));
}

// A pathway made shorter after Terminar keeps its steps' records: an effector past the new end
// is cleared by the step-count entry, the kinetics dialog offers no metabolite in its place,
// and a save refuses the step instead of writing a file that no open accepts.
void ArchivosTest::efectorQuitadoAlAcortarLaRuta() {
  VentanaConArchivos v;
  QVERIFY(v.lista);
  ModeloDeTres(v); // B=C inhibited by D
  QVERIFY(Tiempo(v, QStringLiteral("20")));
  QTest::mouseClick(Controles(v).ButEmpezar, Qt::LeftButton);
  QVERIFY(EsperarFin(v));
  TerminarYComprobar(v);
  v.Entrada(2);
  QCOMPARE(v->Sesion().ruta.NumEtapas, 2);
  QCOMPARE(v.r(1).Ecua, std::string("Inhibición comp. (Reversible)"));
  QCOMPARE(v.r(1).RiaIndex, SinEfector);
  QCOMPARE(v.r(1).Ria, std::string());

  int mostrados = -1, elegido = 0;
  v.dialogos->alMostrar = [&](QDialog& d) {
    auto& c = static_cast<TFCinetica&>(d);
    c.show();
    c.activateWindow();
    QVERIFY(QTest::qWaitFor([&c] { return QApplication::activeWindow() == &c; }));
    QTest::mouseClick(c.ListBox1->viewport(), Qt::LeftButton, {},
                      c.ListBox1->visualItemRect(c.ListBox1->item(1)).center());
    QVERIFY(c.Grupo(Ley::ICR)->isVisible());
    mostrados = c.Efector(Ley::ICR)->count();
    elegido = c.Efector(Ley::ICR)->currentIndex();
    c.reject();
  };
  QTest::mouseClick(Controles(v).TButCinetica, Qt::LeftButton);
  v.dialogos->alMostrar = nullptr;
  QCOMPARE(mostrados, 3); // A, B, C
  QCOMPARE(elegido, -1);

  const QString archivo = QDir(modelos_).filePath(QStringLiteral("corta.lin"));
  v.archivos->guardarComo = archivo;
  v->Guardarcomo1Click();
  QCOMPARE(v.dialogos->errores,
           QStringList{QString::fromUtf8(
               "No se puede guardar el modelo: la etapa B=C no tiene efector elegido.")});
  QVERIFY(!QFile::exists(archivo));
  QVERIFY(v->Sesion().NombreModelo.isEmpty());
}

// A model file marked read-only is not replaced: the save says so and the file, its
// permissions, the name and the caption stay as they were. As the superuser too.
void ArchivosTest::guardarSobreUnArchivoDeSoloLectura() {
  VentanaConArchivos v;
  QVERIFY(v.lista);
  ModeloDeTres(v);
  const QString archivo = QDir(modelos_).filePath(QStringLiteral("protegido.lin"));
  v.archivos->guardarComo = archivo;
  v->Guardarcomo1Click();
  QVERIFY(v.dialogos->errores.isEmpty());
  const auto soloLectura = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
  // The file's own bits, without Qt's judgement for the current user.
  const auto bits = [&] {
    return QFile::permissions(archivo) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
  };
  QVERIFY(QFile::setPermissions(archivo, soloLectura));
  const QByteArray antes = Contenido(archivo);

  v.r(0).ConcReactIni = 9;
  v.archivos->guardarComo = archivo;
  v.Atajo(Qt::Key_G);
  QCOMPARE(v.archivos->nombresGuardar.size(), 2);
  QCOMPARE(v.dialogos->errores,
           QStringList{QString::fromUtf8("No se pudo escribir «") + archivo +
                       QString::fromUtf8("»: el archivo es de solo lectura.")});
  QCOMPARE(Contenido(archivo), antes);
  QCOMPARE(bits(), soloLectura);
  QCOMPARE(v->windowTitle(), QStringLiteral("Velunor - protegido.lin"));
  QCOMPARE(v->Sesion().NombreModelo, archivo);
  QCOMPARE(QDir(modelos_).entryList(QDir::Files | QDir::Hidden), QStringList{"protegido.lin"});
}

// The name's extension decides the format written; the file opens again as the same model.
void ArchivosTest::formatosAlGuardar_data() {
  QTest::addColumn<QString>("archivo");
  QTest::addColumn<int>("formato");
  QTest::newRow(".lin") << "modelo.lin" << int(FormatoModelo::Lin);
  QTest::newRow(".json") << "modelo.json" << int(FormatoModelo::Json);
  QTest::newRow(".xml") << "modelo.xml" << int(FormatoModelo::Sbml);
}

void ArchivosTest::formatosAlGuardar() {
  QFETCH(QString, archivo);
  QFETCH(int, formato);
  VentanaConArchivos v;
  QVERIFY(v.lista);
  ModeloDeTres(v);
  const QString destino = QDir(modelos_).filePath(archivo);
  v.archivos->guardarComo = destino;
  v.Atajo(Qt::Key_G);
  QVERIFY2(v.dialogos->errores.isEmpty(), qPrintable(v.dialogos->errores.join('\n')));
  QCOMPARE(v->windowTitle(), QStringLiteral("Velunor - ") + archivo);
  const ModeloLeido leido = LeerModelo(QFile::encodeName(destino).toStdString(), {});
  QCOMPARE(int(leido.formato), formato);
  for (int i = 0; i < 3; ++i) {
    QCOMPARE(leido.ruta.Cinetica[std::size_t(i)].Ecua, v.r(i).Ecua);
    QCOMPARE(leido.ruta.Cinetica[std::size_t(i)].Vmd, v.r(i).Vmd);
    QCOMPARE(leido.ruta.Cinetica[std::size_t(i)].ConcReactIni, v.r(i).ConcReactIni);
  }
}

// A Hill step with nH = 3 saved as a model file: the question names the step and the value;
// each answer does what it says.
void ArchivosTest::hillAlGuardarLin_data() {
  QTest::addColumn<int>("eleccion");
  QTest::newRow("Guardar como JSON") << 0;
  QTest::newRow("Guardar .lin igualmente") << 1;
  QTest::newRow("Cancelar") << 2;
}

void ArchivosTest::hillAlGuardarLin() {
  QFETCH(int, eleccion);
  VentanaConArchivos v;
  QVERIFY(v.lista);
  v.Entrada(2);
  v.Leyes({[](TipoCine& c) { c.Ecua = "Michaelis-Menten (Reversible)"; },
           [](TipoCine& c) {
             c.Ecua = "Coop. Hill (Irreversible)";
             c.nH = 3;
           }});
  v.Concentraciones({QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("1")},
                    {true, false, false});
  const QString lin = QDir(modelos_).filePath(QStringLiteral("hill.lin"));
  const QString json = QDir(modelos_).filePath(QStringLiteral("hill.json"));
  v.archivos->guardarComo = lin;
  v.dialogos->eleccion = eleccion;
  v.Atajo(Qt::Key_G);
  QCOMPARE(v.dialogos->elecciones,
           QStringList{QString::fromUtf8(
               "El formato .lin no guarda el coeficiente de Hill: la etapa B = C pasaría de nH = 3 "
               "a nH = 1. ¿Guardarlo como JSON?")});
  QVERIFY2(v.dialogos->errores.isEmpty(), qPrintable(v.dialogos->errores.join('\n')));
  QCOMPARE(QFile::exists(json), eleccion == 0);
  QCOMPARE(QFile::exists(lin), eleccion == 1);
  if (eleccion == 2) {
    QCOMPARE(v->windowTitle(), QStringLiteral("Velunor*"));
    return;
  }
  const QString escrito = eleccion == 0 ? json : lin;
  QCOMPARE(v->windowTitle(), QStringLiteral("Velunor - ") + QFileInfo(escrito).fileName());
  const ModeloLeido leido = LeerModelo(QFile::encodeName(escrito).toStdString(), {});
  QCOMPARE(leido.ruta.Cinetica[1].nH, eleccion == 0 ? 3.0 : 1.0);
}

QTEST_MAIN(ArchivosTest)
#include "ArchivosTest.moc"
