// The SBML commands of the main window ("Exportar SBML…", "Importar SBML…") and the model file
// named on the command line, over the real working table in a temporary data folder with the
// file dialogs answered by name.

#include "Apoyo.h"

#include "storage/ModeloJson.h"
#include "storage/ModeloSbml.h"
#include "ui/AlmacenTablaModelos.h"
#include "ui/DiagramaRuta.h"
#include "ui/DialogosArchivo.h"
#include "ui/TFConcentraciones.h"
#include "ui/comun/TImage.h"
#include "ui/comun/TShape.h"
#include "ui/corrida/ControlCorrida.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace velunor;
using namespace velunor::prueba;

namespace {

// The file dialogs answered with the names a test sets; every call is recorded.
struct ArchivosDePrueba : DialogosArchivo {
  QString guardarComo, abrir, exportar, importar; // empty: cancelled
  QStringList propuestosSbml;                     // the name each export dialog started with
  int importaciones = 0;
  QString NombreGuardar(QWidget*, const QString&) override { return guardarComo; }
  QString NombreAbrir(QWidget*) override { return abrir; }
  QString NombreExportarSbml(QWidget*, const QString& nombre) override {
    propuestosSbml << nombre;
    return exportar;
  }
  QString NombreImportarSbml(QWidget*) override {
    ++importaciones;
    return importar;
  }
};

// Messages recorded with whether the window had its start state set up when each came.
struct DialogosConMomento : DialogosDePrueba {
  TForm1* form = nullptr;
  std::vector<bool> activadaAlError;
  void MostrarError(QWidget* padre, const QString& texto) override {
    activadaAlError.push_back(form != nullptr && form->Activada());
    DialogosDePrueba::MostrarError(padre, texto);
  }
};

struct VentanaConArchivos {
  std::shared_ptr<DialogosConMomento> dialogos = std::make_shared<DialogosConMomento>();
  std::shared_ptr<ArchivosDePrueba> archivos = std::make_shared<ArchivosDePrueba>();
  std::unique_ptr<TForm1> form;
  bool lista = false;

  // alEmpezar: a model file given as on the command line.
  explicit VentanaConArchivos(const QString& alEmpezar = {}) {
    SustituirFuentes();
    OpcionesVentana opciones;
    opciones.CarpetaPrograma = QStringLiteral(VELUNOR_CARPETA_PROGRAMA);
    opciones.dialogos = dialogos;
    opciones.almacen = std::make_shared<AlmacenTablaModelos>();
    opciones.archivos = archivos;
    opciones.TamanoPantalla = [] { return QSize(1024, 768); };
    form = std::make_unique<TForm1>(opciones);
    dialogos->form = form.get();
    if (!alEmpezar.isEmpty()) {
      form->AbrirAlEmpezar(alEmpezar);
    }
    form->show();
    lista = QTest::qWaitFor([this] { return form->Activada(); }) &&
            QTest::qWaitForWindowActive(form.get());
  }
  TForm1* operator->() const { return form.get(); }
  QAction* Accion(const char* nombre) const {
    return form->findChild<QAction*>(QString::fromLatin1(nombre));
  }

  void Entrada(int n) {
    Controles(form).EdEtapas->setText(QString::number(n));
    QTest::mouseDClick(Controles(form).EdEtapas, Qt::LeftButton);
  }
};

// A 3-step model given as the dialogs give it: reversible Michaelis-Menten, competitive
// inhibition of B=C by D, irreversible Michaelis-Menten; A fixed at 5; then 1, 0,5 and 2,5.
void ModeloDeTres(VentanaConArchivos& v) {
  v.Entrada(3);
  Ruta& r = v->Sesion().ruta;
  auto paso = [&](int i) -> TipoCine& {
    TipoCine& c = r.Cinetica.at(static_cast<std::size_t>(i));
    c.Etapa = EtiquetaEtapa(i);
    return c;
  };
  {
    TipoCine& c = paso(0);
    c.Ecua = "Michaelis-Menten (Reversible)";
    c.Vmd = 10;
    c.Kmd = 2;
    c.Vmi = 4;
    c.Kmi = 3;
    c.Keq = 5;
  }
  {
    TipoCine& c = paso(1);
    c.Ecua = "Inhibición comp. (Reversible)";
    c.Vmd = 6;
    c.Kmd = 1.5;
    c.Vmi = 2;
    c.Kmi = 2.5;
    c.Keq = 3;
    c.Ki = 0.75;
    c.Ria = "D";
    c.RiaIndex = 3;
  }
  {
    TipoCine& c = paso(2);
    c.Ecua = "Michaelis-Menten (Irreversible)";
    c.Vmd = 8;
    c.Kmd = 1;
  }
  v->Diagrama().DibujarArcos();
  v->Diagrama().DibujarFlechas();
  Controles(v.form).TButConcentraciones->setEnabled(true);
  const QStringList iniciales{"5", "1", "0,5", "2,5"};
  v.dialogos->alMostrar = [&](QDialog& d) {
    auto& c = static_cast<TFConcentraciones&>(d);
    c.show();
    c.activateWindow();
    QVERIFY(QTest::qWaitFor([&c] { return QApplication::activeWindow() == &c; }));
    for (qsizetype i = 0; i < iniciales.size(); ++i) {
      QLineEdit* caja = c.Inicial.at(static_cast<std::size_t>(i));
      caja->selectAll();
      QTest::keyClicks(caja, iniciales[i]);
      c.Fija.at(static_cast<std::size_t>(i))->setChecked(i == 0);
    }
    QTest::mouseClick(c.ButConcSalir, Qt::LeftButton);
  };
  QTest::mouseClick(Controles(v.form).TButConcentraciones, Qt::LeftButton);
  v.dialogos->alMostrar = nullptr;
  v->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(v.form.get()));
}

void Escribir(const QString& ruta, const QByteArray& bytes) {
  QFile f(ruta);
  QVERIFY(f.open(QIODevice::WriteOnly));
  QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray Contenido(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::filesystem::path Fs(const QString& ruta) {
  return QFile::encodeName(ruta).toStdString();
}

// What a model opened as "Abrir" opens one shows, in a form two windows can be compared by.
struct Vista {
  QString titulo;
  QImage dibujo;
  QStringList concentraciones;
  QList<bool> negritas;
  int ancho = 0;
  int marco = 0;
  QList<bool> activos;

  static Vista De(VentanaConArchivos& v) {
    Vista x;
    x.titulo = v->windowTitle();
    x.dibujo = Controles(v.form).Image1->Imagen();
    for (const auto& e : Controles(v.form).EtiqConc) {
      x.concentraciones << (e ? e->text() : QString());
    }
    for (const auto& e : Controles(v.form).EtiqMetab) {
      x.negritas << (e && e->font().bold());
    }
    x.ancho = v->width();
    x.marco =
        Controles(v.form).ShapeMarco1->isVisible() ? Controles(v.form).ShapeMarco1->width() : -1;
    for (QObject* w : std::initializer_list<QObject*>{
             Controles(v.form).ButEmpezar, Controles(v.form).EdTiempo,
             Controles(v.form).TButCinetica, Controles(v.form).TButConcentraciones,
             Controles(v.form).Abrir1, Controles(v.form).Guardarcomo1, Controles(v.form).Ejecutar1,
             Controles(v.form).EdEtapas}) {
      x.activos << (qobject_cast<QWidget*>(w) ? qobject_cast<QWidget*>(w)->isEnabled()
                                              : qobject_cast<QAction*>(w)->isEnabled());
    }
    x.activos << Controles(v.form).EdEtapas->isVisible()
              << Controles(v.form).LabTitulo->isVisible();
    return x;
  }
};

// The start state, untouched: what a refused file must leave.
void ComprobarInicio(VentanaConArchivos& v) {
  QCOMPARE(v->windowTitle(), QStringLiteral("Velunor"));
  QVERIFY(v->Sesion().NombreModelo.isEmpty());
  QVERIFY(!v->Sesion().ModeloCargado && !v->Sesion().ArchivoCargado);
  QCOMPARE(v->Sesion().ruta.NumEtapas, 0);
  QVERIFY(Controles(v.form).EdEtapas->isVisible() && Controles(v.form).EdEtapas->isEnabled());
  QVERIFY(Controles(v.form).EtiqMetab.empty());
  QVERIFY(Controles(v.form).LabTitulo && Controles(v.form).LabTitulo->isVisible());
  QVERIFY(Controles(v.form).Abrir1->isEnabled() && v.Accion("ImportarSbml1")->isEnabled());
  QVERIFY(!Controles(v.form).Guardarcomo1->isEnabled() && !v.Accion("ExportarSbml1")->isEnabled());
}

} // namespace

class ArchivosSbmlTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase();
  void init();
  void menu();
  void habilitadosComoAbrirYGuardar();
  void exportarConcentracionesIniciales();
  void importarComoAbrir();
  void importarRechazado_data();
  void importarRechazado();
  void lineaDeOrdenes_data();
  void lineaDeOrdenes();
  void lineaDeOrdenesRechazada_data();
  void lineaDeOrdenesRechazada();

private:
  QTemporaryDir raiz_;
  QString datos_;
  QString modelos_;
  int numero_ = 0;
  // A model file, its JSON and its SBML, made once by a window.
  QString lin_, json_, sbml_;
  Ruta modelo_;
  void Preparar();
};

void ArchivosSbmlTest::initTestCase() {
  QVERIFY(raiz_.isValid());
  qputenv("HOME", QFile::encodeName(raiz_.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(raiz_.filePath(QStringLiteral("config"))));
  QVERIFY(QDir(raiz_.path()).mkpath(QStringLiteral("Documents")));
}

void ArchivosSbmlTest::init() {
  const QString n = QString::number(++numero_);
  datos_ = raiz_.filePath(QStringLiteral("datos") + n);
  modelos_ = raiz_.filePath(QStringLiteral("modelos") + n);
  QVERIFY(QDir().mkpath(modelos_));
  qputenv("XDG_DATA_HOME", QFile::encodeName(datos_));
}

// The same model saved as a model file and exported as SBML by the window, and written as JSON.
// The names say nothing of the format: the contents do.
void ArchivosSbmlTest::Preparar() {
  if (!lin_.isEmpty()) {
    return;
  }
  VentanaConArchivos v;
  QVERIFY(v.lista);
  ModeloDeTres(v);
  modelo_ = v->Sesion().ruta;
  const QString carpeta = raiz_.filePath(QStringLiteral("comunes"));
  QVERIFY(QDir().mkpath(carpeta));
  lin_ = QDir(carpeta).filePath(QStringLiteral("ruta.lin"));
  v.archivos->guardarComo = lin_;
  Controles(v.form).Guardarcomo1->trigger();
  sbml_ = QDir(carpeta).filePath(QStringLiteral("ruta-sbml.dat"));
  v.archivos->exportar = sbml_;
  v.Accion("ExportarSbml1")->trigger();
  QVERIFY2(v.dialogos->errores.isEmpty(), qPrintable(v.dialogos->errores.join('\n')));
  json_ = QDir(carpeta).filePath(QStringLiteral("ruta-json.txt"));
  Escribir(json_, QByteArray::fromStdString(EscribirModeloJson(modelo_)));
  QVERIFY(QFile::exists(lin_) && QFile::exists(sbml_));
}

void ArchivosSbmlTest::menu() {
  VentanaConArchivos v;
  QVERIFY(v.lista);
  const QList<QAction*> archivo = Controles(v.form).Archivo->actions();
  const qsizetype guardar = archivo.indexOf(Controles(v.form).Guardarcomo1);
  QVERIFY(guardar >= 0 && guardar + 2 < archivo.size());
  QCOMPARE(archivo.at(guardar + 1)->objectName(), QStringLiteral("ExportarSbml1"));
  QCOMPARE(archivo.at(guardar + 1)->text(), QString::fromUtf8("Exportar SBML…"));
  QCOMPARE(archivo.at(guardar + 2)->objectName(), QStringLiteral("ImportarSbml1"));
  QCOMPARE(archivo.at(guardar + 2)->text(), QString::fromUtf8("Importar SBML…"));

  const auto exportar = CrearDialogoExportarSbml(nullptr, QString());
  QCOMPARE(exportar->nameFilters(), QStringList{QStringLiteral("SBML (*.xml *.sbml)")});
  QCOMPARE(exportar->acceptMode(), QFileDialog::AcceptSave);
  QCOMPARE(exportar->defaultSuffix(), QStringLiteral("xml"));
  QVERIFY(!exportar->testOption(QFileDialog::DontConfirmOverwrite));
  const auto importar = CrearDialogoImportarSbml(nullptr);
  QCOMPARE(importar->nameFilters(), QStringList{QStringLiteral("SBML (*.xml *.sbml)")});
  QCOMPARE(importar->acceptMode(), QFileDialog::AcceptOpen);
  QCOMPARE(importar->fileMode(), QFileDialog::ExistingFile);
}

// Through the states of a session, and without a working table.
void ArchivosSbmlTest::habilitadosComoAbrirYGuardar() {
  auto comprobar = [](VentanaConArchivos& v, const char* momento) {
    QVERIFY2(v.Accion("ImportarSbml1")->isEnabled() == Controles(v.form).Abrir1->isEnabled(),
             momento);
    QVERIFY2(v.Accion("ExportarSbml1")->isEnabled() == Controles(v.form).Guardarcomo1->isEnabled(),
             momento);
  };
  {
    VentanaConArchivos v;
    QVERIFY(v.lista);
    comprobar(v, "start");
    QVERIFY(v.Accion("ImportarSbml1")->isEnabled());
    QVERIFY(!v.Accion("ExportarSbml1")->isEnabled());
    ModeloDeTres(v);
    comprobar(v, "model given");
    // Like "&Abrir", importing stays offered while no run is going.
    QVERIFY(v.Accion("ImportarSbml1")->isEnabled());
    QVERIFY(v.Accion("ExportarSbml1")->isEnabled());
  }
  // No working table: neither command.
  const QString archivo = raiz_.filePath(QStringLiteral("soy-un-archivo"));
  Escribir(archivo, {});
  qputenv("XDG_DATA_HOME", QFile::encodeName(archivo));
  VentanaConArchivos v;
  QVERIFY(v.lista);
  QCOMPARE(v.dialogos->errores.size(), 1);
  comprobar(v, "no working table");
  QVERIFY(!v.Accion("ImportarSbml1")->isEnabled());
}

// The export writes the model with its initial concentrations, whatever a run has made of the
// current ones, and proposes the model file's name with the SBML extension.
void ArchivosSbmlTest::exportarConcentracionesIniciales() {
  VentanaConArchivos v;
  QVERIFY(v.lista);
  ModeloDeTres(v);
  const QString titulo = v->windowTitle();
  Ruta& r = v->Sesion().ruta;
  for (std::size_t i = 0; i < r.Cinetica.size(); ++i) {
    r.Cinetica[i].ConcReact = 7.25 + static_cast<double>(i);
  }
  const QString destino = QDir(modelos_).filePath(QString::fromUtf8("vía.xml"));
  v.archivos->exportar = destino;
  v.Accion("ExportarSbml1")->trigger();
  QVERIFY2(v.dialogos->errores.isEmpty(), qPrintable(v.dialogos->errores.join('\n')));
  QCOMPARE(v.archivos->propuestosSbml, QStringList{QString()});
  const Ruta leida = ImportarSbml(Fs(destino));
  QCOMPARE(leida.NumEtapas, 3);
  const std::vector<double> iniciales{5, 1, 0.5, 2.5};
  for (std::size_t i = 0; i < iniciales.size(); ++i) {
    QCOMPARE(leida.Cinetica[i].ConcReactIni, iniciales[i]);
    QCOMPARE(leida.Cinetica[i].ConcCte, i == 0);
  }
  for (std::size_t i = 0; i < 3; ++i) {
    QCOMPARE(leida.Cinetica[i].Ecua, r.Cinetica[i].Ecua);
    QCOMPARE(leida.Cinetica[i].Vmd, r.Cinetica[i].Vmd);
    QCOMPARE(leida.Cinetica[i].Kmd, r.Cinetica[i].Kmd);
  }
  QCOMPARE(leida.Cinetica[1].Ki, 0.75);
  QCOMPARE(leida.Cinetica[1].RiaIndex, 3);
  // Nothing else changed: caption and name as they were.
  QCOMPARE(v->windowTitle(), titulo);
  QCOMPARE(r.Cinetica[1].ConcReact, 8.25);

  // Cancelled: nothing written. After a model file, its name is proposed.
  QFile::remove(destino);
  v.archivos->exportar.clear();
  const QString lin = QDir(modelos_).filePath(QStringLiteral("modelo.lin"));
  v.archivos->guardarComo = lin;
  Controles(v.form).Guardarcomo1->trigger();
  v.Accion("ExportarSbml1")->trigger();
  QVERIFY(!QFile::exists(destino));
  QCOMPARE(v.archivos->propuestosSbml.back(),
           QDir(modelos_).filePath(QStringLiteral("modelo.xml")));

  // A destination that cannot be written: the message, and the old file as it was.
  const QString soloLectura = QDir(modelos_).filePath(QStringLiteral("cerrada"));
  QVERIFY(QDir().mkpath(soloLectura));
  QFile::setPermissions(soloLectura, QFile::ReadOwner | QFile::ExeOwner);
  v.archivos->exportar = QDir(soloLectura).filePath(QStringLiteral("x.xml"));
  v.Accion("ExportarSbml1")->trigger();
  QFile::setPermissions(soloLectura, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QCOMPARE(v.dialogos->errores.size(), 1);
  QVERIFY(!QFile::exists(v.archivos->exportar));
}

// An SBML file imported shows exactly what the same model opened from a model file shows.
void ArchivosSbmlTest::importarComoAbrir() {
  Preparar();
  VentanaConArchivos a;
  QVERIFY(a.lista);
  a.archivos->abrir = lin_;
  Controles(a.form).Abrir1->trigger();
  QVERIFY2(a.dialogos->errores.isEmpty(), qPrintable(a.dialogos->errores.join('\n')));

  VentanaConArchivos b;
  QVERIFY(b.lista);
  b.archivos->importar = sbml_;
  b.Accion("ImportarSbml1")->trigger();
  QCOMPARE(b.archivos->importaciones, 1);
  QVERIFY2(b.dialogos->errores.isEmpty(), qPrintable(b.dialogos->errores.join('\n')));

  const Vista va = Vista::De(a), vb = Vista::De(b);
  QCOMPARE(vb.titulo, QStringLiteral("Velunor - ruta-sbml.dat"));
  QCOMPARE(vb.dibujo, va.dibujo);
  QCOMPARE(vb.concentraciones, va.concentraciones);
  QCOMPARE(vb.negritas, va.negritas);
  QCOMPARE(vb.ancho, va.ancho);
  QCOMPARE(vb.marco, va.marco);
  QCOMPARE(vb.activos, va.activos);
  QVERIFY(b->Sesion().ModeloCargado && b->Sesion().ArchivoCargado);
  QCOMPARE(b->Sesion().ruta.NumEtapas, 3);
  for (std::size_t i = 0; i < 3; ++i) {
    QCOMPARE(b->Sesion().ruta.Cinetica[i].Ecua, modelo_.Cinetica[i].Ecua);
    QCOMPARE(b->Sesion().ruta.Cinetica[i].Keq, modelo_.Cinetica[i].Keq);
  }
  // "Guardar como..." then proposes a model file beside the SBML one, never the SBML file.
  QCOMPARE(b->Sesion().NombreModelo,
           QFileInfo(sbml_).dir().filePath(QStringLiteral("ruta-sbml.lin")));
  // Cancelling the import changes nothing either.
  VentanaConArchivos c;
  QVERIFY(c.lista);
  c.Accion("ImportarSbml1")->trigger();
  QCOMPARE(c.archivos->importaciones, 1);
  ComprobarInicio(c);
}

void ArchivosSbmlTest::importarRechazado_data() {
  QTest::addColumn<QByteArray>("bytes");
  Preparar();
  const QByteArray bueno = Contenido(sbml_);
  QTest::newRow("XML roto") << bueno.left(bueno.size() / 2);
  QTest::newRow("no es SBML") << QByteArray("<?xml version=\"1.0\"?><html><body/></html>");
  QTest::newRow("vacío") << QByteArray();
}

// A refused SBML file: the message, naming the file, and the start state as it was.
void ArchivosSbmlTest::importarRechazado() {
  QFETCH(QByteArray, bytes);
  VentanaConArchivos v;
  QVERIFY(v.lista);
  const QString archivo = QDir(modelos_).filePath(QString::fromUtf8("extraño.xml"));
  Escribir(archivo, bytes);
  const QImage dibujo = Controles(v.form).Image1->Imagen();
  const QSize tamano = v->size();
  v.archivos->importar = archivo;
  v.Accion("ImportarSbml1")->trigger();
  QCOMPARE(v.dialogos->errores.size(), 1);
  const QString mensaje = v.dialogos->errores.front();
  QVERIFY2(mensaje.contains(QString::fromUtf8("extraño.xml")), qPrintable(mensaje));
  ComprobarInicio(v);
  QCOMPARE(Controles(v.form).Image1->Imagen(), dibujo);
  QCOMPARE(v->size(), tamano);
  QCOMPARE(Contenido(archivo), bytes);
}

void ArchivosSbmlTest::lineaDeOrdenes_data() {
  QTest::addColumn<int>("formato"); // 0 model file, 1 JSON, 2 SBML
  QTest::newRow("archivo de modelo") << 0;
  QTest::newRow("JSON") << 1;
  QTest::newRow("SBML") << 2;
}

// `velunor FILE`: the model opened once the start state is set up, told apart by its contents.
void ArchivosSbmlTest::lineaDeOrdenes() {
  QFETCH(int, formato);
  Preparar();
  const QString archivo = formato == 0 ? lin_ : formato == 1 ? json_ : sbml_;
  VentanaConArchivos v(archivo);
  QVERIFY(v.lista);
  QVERIFY(QTest::qWaitFor([&] { return v->Sesion().ModeloCargado; }));
  QVERIFY2(v.dialogos->errores.isEmpty(), qPrintable(v.dialogos->errores.join('\n')));
  QCOMPARE(v->windowTitle(), QStringLiteral("Velunor - ") + QFileInfo(archivo).fileName());
  QCOMPARE(v->Sesion().ruta.NumEtapas, 3);
  for (std::size_t i = 0; i < 4; ++i) {
    const TipoCine &x = v->Sesion().ruta.Cinetica[i], &y = modelo_.Cinetica[i];
    QCOMPARE(x.ConcReactIni, y.ConcReactIni);
    QCOMPARE(x.ConcCte, y.ConcCte);
    if (i < 3) {
      QCOMPARE(x.Ecua, y.Ecua);
      QCOMPARE(x.Vmd, y.Vmd);
      QCOMPARE(x.RiaIndex, y.RiaIndex);
    }
  }
  // Shown as an opened model: the step count entered, the drawing made, ready to run.
  QVERIFY(Controles(v.form).EdEtapas->isHidden());
  QCOMPARE(Controles(v.form).LabEtapasF->text(), QStringLiteral("3"));
  QVERIFY(Controles(v.form).LabTitulo->isHidden());
  QVERIFY(Controles(v.form).ButEmpezar->isEnabled());
  QVERIFY(Controles(v.form).ShapeMarco1->isVisible());
  QVERIFY(v->Diagrama().ClaveVisible()); // D's arc over B=C
  // The model file also fills the working table, as "Abrir" does.
  if (formato == 0) {
    QCOMPARE(Contenido(QDir(datos_).filePath(QStringLiteral("velunor/TablaModelos.db"))),
             Contenido(lin_));
  }
}

void ArchivosSbmlTest::lineaDeOrdenesRechazada_data() {
  QTest::addColumn<QByteArray>("bytes"); // empty: no such file
  QTest::addColumn<QString>("nombre");
  QTest::newRow("no existe") << QByteArray() << QStringLiteral("no-existe.lin");
  QTest::newRow("basura") << QByteArray("esto no es un modelo\n") << QStringLiteral("basura.lin");
  QTest::newRow("JSON sin pasos") << QByteArray(R"({"format": "velunor-model", "version": 1})")
                                  << QStringLiteral("vacio.json");
  QTest::newRow("XML roto") << QByteArray("<?xml version=\"1.0\"?><sbml")
                            << QStringLiteral("a.xml");
}

// A bad file on the command line: its message, after the start state is set up, and the start
// state as it was.
void ArchivosSbmlTest::lineaDeOrdenesRechazada() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, nombre);
  const QString archivo = QDir(modelos_).filePath(nombre);
  if (!bytes.isEmpty()) {
    Escribir(archivo, bytes);
  }
  VentanaConArchivos v(archivo);
  QVERIFY(v.lista);
  QVERIFY(QTest::qWaitFor([&] { return !v.dialogos->errores.isEmpty(); }));
  QTest::qWait(50);
  QCOMPARE(v.dialogos->errores.size(), 1);
  QVERIFY2(v.dialogos->errores.front().contains(nombre), qPrintable(v.dialogos->errores.front()));
  QCOMPARE(v.dialogos->activadaAlError, std::vector<bool>{true});
  ComprobarInicio(v);
  // The working table was prepared and still opens models.
  Preparar();
  v.archivos->abrir = lin_;
  Controles(v.form).Abrir1->trigger();
  QVERIFY(v->Sesion().ModeloCargado);
}

QTEST_MAIN(ArchivosSbmlTest)
#include "ArchivosSbmlTest.moc"
