// The practical's report from the main window: "Exportar informe…" writes a PDF whose text
// (read back with pdftotext) holds every number the fluxes and coefficient windows show, in their
// format; a model never run has no run section; a bad path or a folder that cannot be written
// gets the model files' message and leaves no file; "Imprimir…" goes through the print dialog;
// both commands follow the session's phase. The pages are checked for words past the right
// margin and words over each other from pdftotext's word boxes, and for pictures (there are none:
// the figures are vectors); with VELUNOR_CAPTURAS set, the PDFs are left there and their pages
// rendered as PNGs (pdftoppm) to be looked at.

#include "IdiomaDePrueba.h"
#include "PausaDePrueba.h"
#include "VentanaConModelo.h"

#include "common/Formatos.h"
#include "informe/ConstruirInforme.h"
#include "informe/TextosInforme.h"
#include "storage/Archivos.h"
#include "storage/ErrorAlmacen.h"
#include "storage/Modelos.h"
#include "ui/ImpresionInforme.h"
#include "ui/analisis/DialogoPredecir.h"
#include "ui/analisis/TFBarrido.h"
#include "ui/analisis/TFOfertaDemanda.h"
#include "ui/analisis/TFTitulacion.h"
#include "ui/analisis/TablasCoeficientes.h"
#include "ui/analisis/UnitCoefOK.h"
#include "ui/analisis/UnitFlujos.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <sys/stat.h>

using namespace velunor;
using namespace velunor::prueba;

namespace {

QAction* Accion(TForm1* f, const char* nombre) {
  return f->findChild<QAction*>(QString::fromLatin1(nombre));
}

// Runs `accion` on the first modal widget of type T once it is shown, from the event loop of the
// dialog running then.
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

// What the save dialog of the report looked like, and the file chosen in it.
struct VistaDialogo {
  bool vista = false;
  QString objeto, titulo, sufijo, propuesto;
  QStringList filtros;
};

// "Exportar informe…" with the real save dialog, answered with `ruta` (empty: cancelled).
bool Exportar(TForm1* f, const QString& ruta, VistaDialogo* vista = nullptr) {
  AlAparecer<QFileDialog>([ruta, vista](QFileDialog& d) {
    if (vista) {
      vista->vista = true;
      vista->objeto = d.objectName();
      vista->titulo = d.windowTitle();
      vista->sufijo = d.defaultSuffix();
      vista->filtros = d.nameFilters();
      vista->propuesto = d.selectedFiles().value(0);
    }
    auto* caja = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (ruta.isEmpty() || caja == nullptr) {
      d.reject();
      return;
    }
    // Typed as a user types it, then Enter.
    caja->selectAll();
    QTest::keyClicks(caja, ruta);
    QTest::keyClick(caja, Qt::Key_Return);
  });
  return f->ExportarInforme1Click();
}

// The PDF's text as pdftotext reads it; empty when it cannot.
QString TextoPdf(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"),
          {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) {
    return {};
  }
  return QString::fromUtf8(p.readAllStandardOutput());
}

bool HayPdftotext() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// Every expected text is in the PDF's text: a number as a word of its own, a text of several
// words as those words in a row.
QStringList QueFaltan(const QString& texto, const QStringList& esperados) {
  const QStringList palabras =
      texto.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  const QSet<QString> conjunto(palabras.begin(), palabras.end());
  const QString seguido = palabras.join(QLatin1Char(' '));
  QStringList faltan;
  for (const QString& e : esperados) {
    const bool esta = e.contains(QLatin1Char(' ')) ? seguido.contains(e) : conjunto.contains(e);
    if (!esta) {
      faltan << e;
    }
  }
  return faltan;
}

// The fluxes window's numbers (Q and Ro shown as Alt+Q shows them).
QStringList NumerosFlujos(VentanaConModelo& c) {
  QStringList numeros;
  c.v.dialogos->alMostrar = [&](QDialog& d) {
    auto& f = dynamic_cast<TFFlujos&>(d);
    if (!Abrir(f)) {
      return;
    }
    f.ButQClick();
    for (const auto* columna : {&f.EtiqVde, &f.EtiqViz, &f.EtiqFlujo, &f.EtiqQ, &f.EtiqRo}) {
      for (const QLabel* l : *columna) {
        numeros << l->text();
      }
    }
  };
  c->ButFlujosClick();
  c.v.dialogos->alMostrar = nullptr;
  return numeros;
}

// The coefficient window's three tables, cell by cell (the first column names the row).
QStringList NumerosCoeficientes(VentanaConModelo& c) {
  QStringList numeros;
  c.v.dialogos->alMostrar = [&](QDialog& d) {
    auto& coef = dynamic_cast<TFCoefOK&>(d);
    if (!Abrir(coef)) {
      return;
    }
    for (const QTableWidget* t :
         {coef.Tablas->TablaElas, coef.Tablas->TablaControlFlujo, coef.Tablas->TablaControlConc}) {
      for (int i = 0; i < t->rowCount(); ++i) {
        for (int j = 0; j < t->columnCount(); ++j) {
          if (const QTableWidgetItem* celda = t->item(i, j)) {
            numeros << celda->text();
          }
        }
      }
    }
  };
  c->ButCoefClick();
  c.v.dialogos->alMostrar = nullptr;
  return numeros;
}

// The 3- and 9-step examples that come with the program.
Ruta Ejemplo(int n) {
  const std::string archivo = std::string(VELUNOR_EJEMPLOS) + "/ruta" + std::to_string(n) + ".json";
  return LeerModelo(archivo, {}).ruta;
}

QString TituloSeccion(TextoInforme t) {
  return QString::fromStdString(TextoPlano(TextoDeInforme(t)));
}

// One word of a page as pdftotext -bbox gives it, in points.
struct Palabra {
  QString texto;
  double x0, y0, x1, y1;
};
struct Pagina {
  double ancho = 0, alto = 0;
  std::vector<Palabra> palabras;
};

std::vector<Pagina> PalabrasPdf(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  std::vector<Pagina> paginas;
  if (!p.waitForFinished(30000) || p.exitCode() != 0) {
    return paginas;
  }
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  static const QRegularExpression pagina(
      QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
  static const QRegularExpression palabra(QStringLiteral(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)"));
  const QStringList trozos = html.split(QStringLiteral("</page>"));
  for (const QString& trozo : trozos) {
    const QRegularExpressionMatch mp = pagina.match(trozo);
    if (!mp.hasMatch()) {
      continue;
    }
    Pagina pg;
    pg.ancho = mp.captured(1).toDouble();
    pg.alto = mp.captured(2).toDouble();
    auto it = palabra.globalMatch(trozo);
    while (it.hasNext()) {
      const auto w = it.next();
      pg.palabras.push_back({w.captured(5), w.captured(1).toDouble(), w.captured(2).toDouble(),
                             w.captured(3).toDouble(), w.captured(4).toDouble()});
    }
    paginas.push_back(std::move(pg));
  }
  return paginas;
}

// Words past the margins (18 mm, in points) or over another word of their page.
QStringList ProblemasDePagina(const std::vector<Pagina>& paginas) {
  const double margen = 18.0 / 25.4 * 72.0;
  const double holgura = 1.0;
  QStringList problemas;
  for (std::size_t k = 0; k < paginas.size(); ++k) {
    const Pagina& pg = paginas[k];
    for (std::size_t i = 0; i < pg.palabras.size(); ++i) {
      const Palabra& a = pg.palabras[i];
      if (a.x0 < margen - holgura || a.x1 > pg.ancho - margen + holgura ||
          a.y1 > pg.alto - margen + holgura) {
        problemas << QStringLiteral("página %1: «%2» fuera del margen (%3..%4)")
                         .arg(k + 1)
                         .arg(a.texto)
                         .arg(a.x0)
                         .arg(a.x1);
      }
      for (std::size_t j = i + 1; j < pg.palabras.size(); ++j) {
        const Palabra& b = pg.palabras[j];
        // Word boxes take the font's whole height: a subscript's box reaches into its line's, so
        // only a real overlap (more than a point each way) counts.
        const double ancho = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
        const double alto = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
        if (ancho > 1.0 && alto > 2.0) {
          problemas
              << QStringLiteral("página %1: «%2» sobre «%3»").arg(k + 1).arg(a.texto, b.texto);
        }
      }
    }
  }
  return problemas;
}

// The pages as PNGs in VELUNOR_CAPTURAS (pdftoppm -r 60), to be looked at.
void Capturar(const QString& pdf, const QString& nombre) {
  const QString carpeta = qEnvironmentVariable("VELUNOR_CAPTURAS");
  if (carpeta.isEmpty()) {
    return;
  }
  QDir().mkpath(carpeta);
  QProcess::execute(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), pdf,
                     QDir(carpeta).filePath(nombre)});
}

} // namespace

class InformePdfTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void menuYAtajo();
  void habilitacionSegunLaFase();
  void numerosDeLasVentanas_data();
  void numerosDeLasVentanas();
  void sinCorridaNoHaySeccionDeCorrida();
  void nombreDelModelo();
  void loHechoEnLaSesion();
  void ofertaYDemanda();
  void rutaQueNoSePuedeEscribir_data();
  void rutaQueNoSePuedeEscribir();
  void imprimir();

private:
  // The PDFs go to VELUNOR_CAPTURAS when it is set, to be looked at; else to a folder of the
  // test's.
  // One left by an earlier run goes first: the save dialog would ask before replacing it.
  QString Pdf(const QString& nombre) const {
    const QString capturas = qEnvironmentVariable("VELUNOR_CAPTURAS");
    const QString ruta =
        capturas.isEmpty() ? carpeta_.filePath(nombre) : QDir(capturas).filePath(nombre);
    QFile::remove(ruta);
    return ruta;
  }
  QTemporaryDir carpeta_;
};

void InformePdfTest::initTestCase() {
  QVERIFY2(HayPdftotext(), "pdftotext (poppler-utils) hace falta para leer los PDF");
  QVERIFY(carpeta_.isValid());
  if (const QString capturas = qEnvironmentVariable("VELUNOR_CAPTURAS"); !capturas.isEmpty()) {
    QVERIFY(QDir().mkpath(capturas));
  }
}

void InformePdfTest::menuYAtajo() {
  Ventana v;
  QVERIFY(v.lista);
  QAction* exportar = Accion(v.form.get(), "ExportarInforme1");
  QAction* imprimir = Accion(v.form.get(), "Imprimir1");
  QVERIFY(exportar && imprimir);
  QCOMPARE(exportar->text(), QString::fromUtf8("Exportar &informe…"));
  QCOMPARE(imprimir->text(), QString::fromUtf8("&Imprimir…"));
  QCOMPARE(imprimir->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
  // Both in "Archivo", after the model files' commands.
  const QList<QAction*> archivo = Controles(v).Archivo->actions();
  QVERIFY(archivo.contains(exportar) && archivo.contains(imprimir));
  QVERIFY(archivo.indexOf(exportar) > archivo.indexOf(Controles(v).ImportarSbml1));
  QCOMPARE(archivo.indexOf(imprimir), archivo.indexOf(exportar) + 1);
  // Ctrl+P is no other command's.
  for (const QAction* a : v->findChildren<QAction*>()) {
    if (a != imprimir) {
      QVERIFY2(!a->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_P)),
               qPrintable(a->objectName()));
    }
  }
}

// Whenever a pathway exists and no run is going.
void InformePdfTest::habilitacionSegunLaFase() {
  VentanaConModelo c(3, QStringLiteral("0"));
  QVERIFY(c.lista);
  QAction* exportar = Accion(c.v.form.get(), "ExportarInforme1");
  QAction* imprimir = Accion(c.v.form.get(), "Imprimir1");
  auto ambas = [&](bool si) { return exportar->isEnabled() == si && imprimir->isEnabled() == si; };
  QVERIFY(ambas(true));
  c.Empezar();
  QTRY_VERIFY(c->Sesion().HayCorrida());
  QVERIFY(ambas(false));
  // The command does nothing while the run goes on, whatever calls it.
  QVERIFY(!c->ExportarInforme1Click());
  c.DetenerOContinuar();
  QTRY_COMPARE(c->Sesion().fase(), Fase::Pausa);
  QVERIFY(ambas(true));
  c.DetenerOContinuar();
  QTRY_VERIFY(c->Sesion().HayCorrida());
  QVERIFY(ambas(false));
  c.DetenerOContinuar();
  QTRY_COMPARE(c->Sesion().fase(), Fase::Pausa);
  c.v.dialogos->respuesta = true; // "¿Terminar?" answered yes
  QTest::mouseClick(Controles(c.v).ButTerminar, Qt::LeftButton);
  QTRY_COMPARE(c->Sesion().fase(), Fase::SinRuta);
  QVERIFY(ambas(false));

  Ventana inicio;
  QVERIFY(inicio.lista);
  QVERIFY(!Accion(inicio.form.get(), "ExportarInforme1")->isEnabled());
  inicio.Entrada(2);
  QTRY_VERIFY(Accion(inicio.form.get(), "ExportarInforme1")->isEnabled());
  // Steps with no law yet: the pathway and its steps all the same.
  const QString pdf = Pdf(QStringLiteral("sin_leyes.pdf"));
  QVERIFY(Exportar(inicio.form.get(), pdf));
  QVERIFY(TextoPdf(pdf).contains(TituloSeccion(TextoInforme::SeccionRuta)));
}

void InformePdfTest::numerosDeLasVentanas_data() {
  QTest::addColumn<int>("n");
  QTest::addColumn<QString>("caso");
  QTest::addColumn<QString>("tiempo");
  for (const int n : {3, 9}) {
    for (const char* caso : {"corrida", "estacionario", "coeficientes"}) {
      QTest::newRow(qPrintable(QStringLiteral("%1 etapas, %2").arg(n).arg(caso)))
          << n << caso << QStringLiteral("300");
    }
  }
  // A run too long to keep every iteration: the plot from the history's buckets.
  QTest::newRow("9 etapas, corrida larga") << 9 << "coeficientes" << QStringLiteral("150000");
}

// The report holds every number the fluxes window and the coefficient window show, in their
// format, for the 3- and 9-step examples: after a run to its end, after the steady state solved
// before any run, and after a run with the coefficients computed.
void InformePdfTest::numerosDeLasVentanas() {
  QFETCH(int, n);
  QFETCH(QString, caso);
  QFETCH(QString, tiempo);
  const Ruta ejemplo = Ejemplo(n);
  QCOMPARE(ejemplo.NumEtapas, n);
  VentanaConModelo c(n, tiempo, [&](Ruta& r) { r = ejemplo; });
  QVERIFY(c.lista);
  if (caso == QLatin1String("estacionario")) {
    c->ButEstacionarioClick();
    QVERIFY2(c.v.dialogos->errores.isEmpty(), qPrintable(c.v.dialogos->errores.join('\n')));
    QVERIFY(c->Sesion().HayEstacionario());
  } else {
    c.Empezar();
    QVERIFY(c.EsperarFin());
  }
  QStringList esperados = NumerosFlujos(c);
  QCOMPARE(esperados.size(), 5 * n);
  if (caso == QLatin1String("coeficientes")) {
    const QStringList coef = NumerosCoeficientes(c);
    QVERIFY(!coef.isEmpty());
    esperados << coef;
  }
  const QString pdf = Pdf(QStringLiteral("numeros_%1_%2_%3.pdf").arg(n).arg(caso, tiempo));
  QVERIFY(Exportar(c.v.form.get(), pdf));
  QVERIFY2(c.v.dialogos->errores.isEmpty(), qPrintable(c.v.dialogos->errores.join('\n')));
  const QString texto = TextoPdf(pdf);
  QVERIFY(texto.contains(QString::fromUtf8("Informe de la práctica")));
  const QStringList faltan = QueFaltan(texto, esperados);
  QVERIFY2(faltan.isEmpty(), qPrintable(faltan.join(QStringLiteral(" | "))));
  QCOMPARE(texto.contains(TituloSeccion(TextoInforme::SeccionCorrida)),
           caso != QLatin1String("estacionario"));
  QCOMPARE(texto.contains(TituloSeccion(TextoInforme::SeccionCoeficientes)),
           caso == QLatin1String("coeficientes"));

  // Every page numbered, nothing past the margins, no word over another.
  const std::vector<Pagina> paginas = PalabrasPdf(pdf);
  QVERIFY(!paginas.empty());
  for (std::size_t k = 0; k < paginas.size(); ++k) {
    // A4: 210 × 297 mm in points.
    QVERIFY(qAbs(paginas[k].ancho - 595.28) < 1.0 && qAbs(paginas[k].alto - 841.89) < 1.0);
    QVERIFY(texto.contains(
        ImpresionInforme::PiePagina(static_cast<int>(k) + 1, static_cast<int>(paginas.size()))));
  }
  // The pathway and the plots are vectors: the PDF holds no picture at all.
  QProcess imagenes;
  imagenes.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
  QVERIFY(imagenes.waitForFinished(30000) && imagenes.exitCode() == 0);
  const QStringList lineas = QString::fromUtf8(imagenes.readAllStandardOutput())
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  QCOMPARE(lineas.size(), 2); // the header and its rule
  // The theorems of 9 steps go on over pages: their header row ("Suma") on each one.
  int conTeoremas = 0;
  for (const Pagina& pg : paginas) {
    bool teorema = false, cabecera = false;
    for (const Palabra& w : pg.palabras) {
      teorema = teorema || w.texto.startsWith(QChar(0x03A3));
      cabecera = cabecera || w.texto == QLatin1String("Suma");
    }
    conTeoremas += teorema ? 1 : 0;
    QVERIFY(!teorema || cabecera);
  }
  QCOMPARE(conTeoremas > 1, n == 9 && caso == QLatin1String("coeficientes"));
  const QStringList problemas = ProblemasDePagina(paginas);
  QVERIFY2(problemas.isEmpty(), qPrintable(problemas.mid(0, 10).join('\n')));
  Capturar(pdf,
           QStringLiteral("informe%1_%2%3")
               .arg(n)
               .arg(caso, tiempo == QLatin1String("300") ? QString() : QStringLiteral("_larga")));
}

// A model never run: no run, no fluxes, no time course; the pathway and its steps are there.
void InformePdfTest::sinCorridaNoHaySeccionDeCorrida() {
  VentanaConModelo c(3, QStringLiteral("100"));
  QVERIFY(c.lista);
  QVERIFY(!c->DatosDelInforme().Corrida);
  const QString pdf = Pdf(QStringLiteral("sin_corrida.pdf"));
  VistaDialogo vista;
  QVERIFY(Exportar(c.v.form.get(), pdf, &vista));
  QVERIFY(vista.vista);
  QCOMPARE(vista.objeto, QStringLiteral("SaveDialogInforme"));
  QCOMPARE(vista.sufijo, QStringLiteral("pdf"));
  QCOMPARE(vista.filtros, QStringList{QStringLiteral("Informe PDF (*.pdf)")});
  // A model never saved proposes "informe.pdf".
  QCOMPARE(QFileInfo(vista.propuesto).fileName(), QStringLiteral("informe.pdf"));
  const QString texto = TextoPdf(pdf);
  QVERIFY(!texto.isEmpty());
  QVERIFY(texto.contains(TituloSeccion(TextoInforme::SeccionRuta)));
  QVERIFY(texto.contains(TituloSeccion(TextoInforme::SeccionEtapas)));
  for (const TextoInforme t : {TextoInforme::SeccionCorrida, TextoInforme::SeccionFlujos,
                               TextoInforme::SeccionEvolucion, TextoInforme::SeccionCoeficientes,
                               TextoInforme::SeccionPredicciones, TextoInforme::SeccionTitulacion,
                               TextoInforme::SeccionBarridos, TextoInforme::SeccionOfertaDemanda}) {
    QVERIFY2(!texto.contains(TituloSeccion(t)), qPrintable(TituloSeccion(t)));
  }
  // The model is as it was: nothing to save.
  QVERIFY(!c->Sesion().Modificado());
}

// A model read from a file: the dialog proposes its name with ".pdf" in its folder, and the
// report names the file the model came from.
void InformePdfTest::nombreDelModelo() {
  Ventana v;
  QVERIFY(v.lista);
  const QString origen = QStringLiteral(VELUNOR_EJEMPLOS "/ruta3.json");
  AlAparecer<QFileDialog>([origen](QFileDialog& d) {
    if (auto* caja = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
      caja->setText(origen);
    }
    static_cast<QDialog&>(d).done(QDialog::Accepted);
  });
  v->ImportarSbml1Click();
  QVERIFY2(v.dialogos->errores.isEmpty(), qPrintable(v.dialogos->errores.join('\n')));
  QCOMPARE(v->Sesion().ruta.NumEtapas, 3);
  VistaDialogo vista;
  const QString pdf = Pdf(QStringLiteral("nombre_del_modelo.pdf"));
  QVERIFY(Exportar(v.form.get(), pdf, &vista));
  QCOMPARE(vista.propuesto, QStringLiteral(VELUNOR_EJEMPLOS "/ruta3.pdf"));
  QVERIFY(TextoPdf(pdf).contains(QStringLiteral("ruta3.json")));
}

// A prediction attempt, a titration and a scan made in the session each have their section; a
// scan made before the model was changed is the old model's, and goes.
void InformePdfTest::loHechoEnLaSesion() {
  const Ruta ejemplo = Ejemplo(3);
  VentanaConModelo c(3, QStringLiteral("100"), [&](Ruta& r) { r = ejemplo; });
  QVERIFY(c.lista);
  c->HabilitarEnsenanza();
  c.v.dialogos->alMostrar = [&](QDialog& dd) {
    auto& d = dynamic_cast<DialogoPredecir&>(dd);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QTest::mouseClick(d.ButComprobar, Qt::LeftButton);
  };
  c->Predecir1Click();
  c.v.dialogos->alMostrar = nullptr;
  QCOMPARE(c->IntentosPrediccion().size(), std::size_t{1});

  c->Titulacion1->trigger();
  TFTitulacion* t = c->Titulacion();
  QVERIFY(t && QTest::qWaitForWindowExposed(t));
  QVERIFY(QTest::qWaitFor([&] { return !t->Calculando() && !t->Resultado().Puntos.empty(); },
                          EsperaCorrida));

  c->Barrido1->trigger();
  TFBarrido* b = c->Barrido();
  QVERIFY(b && QTest::qWaitForWindowExposed(b));
  b->EdPuntos->setText(QStringLiteral("11"));
  QTest::mouseClick(b->ButCalcular, Qt::LeftButton);
  QVERIFY(QTest::qWaitFor([&] { return b->Resultado().has_value(); }, EsperaCorrida));

  const QString pdf = Pdf(QStringLiteral("sesion.pdf"));
  QVERIFY(Exportar(c.v.form.get(), pdf));
  QVERIFY2(c.v.dialogos->errores.isEmpty(), qPrintable(c.v.dialogos->errores.join('\n')));
  const QString texto = TextoPdf(pdf);
  for (const TextoInforme s : {TextoInforme::SeccionPredicciones, TextoInforme::SeccionTitulacion,
                               TextoInforme::SeccionBarridos}) {
    QVERIFY2(texto.contains(TituloSeccion(s)), qPrintable(TituloSeccion(s)));
  }
  const QStringList problemas = ProblemasDePagina(PalabrasPdf(pdf));
  QVERIFY2(problemas.isEmpty(), qPrintable(problemas.mid(0, 10).join('\n')));
  Capturar(pdf, QStringLiteral("informe3_sesion"));

  // Another concentration: the scan on the screen is now the old model's.
  Ruta otra = c.ruta();
  otra.Cinetica[0].ConcReactIni *= 2;
  otra.Cinetica[0].ConcReact *= 2;
  c->Sesion().CambiarConcentraciones(otra);
  QVERIFY(b->Caducado());
  QVERIFY(!c->DatosDelInforme().Barridos.size());
  // The titration on the screen computes itself again for the new model.
  QVERIFY(QTest::qWaitFor([&] { return !t->Calculando(); }, EsperaCorrida));
  const QString cambiada = Pdf(QStringLiteral("sesion_cambiada.pdf"));
  QVERIFY(Exportar(c.v.form.get(), cambiada));
  const QString textoCambiado = TextoPdf(cambiada);
  QVERIFY(textoCambiado.contains(TituloSeccion(TextoInforme::SeccionTitulacion)));
  QVERIFY(!textoCambiado.contains(TituloSeccion(TextoInforme::SeccionBarridos)));
}

// The supply-demand window's last curves: the PDF holds its block table as the window shows it
// (every figure, difference and ✓) and the crossing in words; a result of the model before an
// edit is left out.
void InformePdfTest::ofertaYDemanda() {
  const Ruta ejemplo = Ejemplo(9);
  VentanaConModelo c(9, QStringLiteral("100"), [&](Ruta& r) { r = ejemplo; });
  QVERIFY(c.lista);
  c->HabilitarEnsenanza();
  // Not opened yet: no section.
  QVERIFY(!c->DatosDelInforme().OfertaDemanda);
  c->OfertaDemanda1->trigger();
  TFOfertaDemanda* o = c->OfertaDemanda();
  QVERIFY(o && QTest::qWaitForWindowExposed(o));
  // Opened, nothing computed: no section either.
  QVERIFY(!c->DatosDelInforme().OfertaDemanda);
  QTest::mouseClick(o->ButCalcular, Qt::LeftButton);
  QVERIFY2(c.v.dialogos->errores.isEmpty(), qPrintable(c.v.dialogos->errores.join('\n')));
  QVERIFY(o->Resultado() != nullptr);
  QVERIFY(o->Resultado()->Cruce.Encontrado);

  QStringList esperados;
  int marcas = 0;
  for (int f = 0; f < o->TablaBloques->rowCount(); ++f) {
    for (int col = 1; col < 4; ++col) {
      if (const QTableWidgetItem* i = o->TablaBloques->item(f, col); i && !i->text().isEmpty()) {
        esperados << i->text();
      }
    }
    marcas += o->TablaBloques->item(f, 4)->text() == QString::fromUtf8("✓");
  }
  QVERIFY(esperados.size() >= 11); // ε_s, ε_d, and three coefficients with their difference
  QCOMPARE(marcas, 3);
  for (int f = 0; f < o->TablaDesequilibrio->rowCount(); ++f) {
    esperados << o->TablaDesequilibrio->item(f, 2)->text();
  }
  const ResultadoOfertaDemanda& r = *o->Resultado();
  esperados << QStringLiteral("J = %1,").arg(
      QString::fromStdString(FormatoGeneral(r.Cruce.Flujo, 6)));

  const QString pdf = Pdf(QStringLiteral("oferta_demanda.pdf"));
  QVERIFY(Exportar(c.v.form.get(), pdf));
  const QString texto = TextoPdf(pdf);
  QVERIFY(texto.contains(TituloSeccion(TextoInforme::SeccionOfertaDemanda)));
  const QStringList faltan = QueFaltan(texto, esperados);
  QVERIFY2(faltan.isEmpty(), qPrintable(faltan.join(QStringLiteral(" | "))));
  QCOMPARE(texto.count(QString::fromUtf8("✓")), marcas + 1); // and the note under the table
  const QStringList problemas = ProblemasDePagina(PalabrasPdf(pdf));
  QVERIFY2(problemas.isEmpty(), qPrintable(problemas.mid(0, 10).join('\n')));
  Capturar(pdf, QStringLiteral("informe9_oferta"));

  // The model edited after Calcular: the curves on the screen are the old model's.
  Ruta otra = c.ruta();
  otra.Cinetica[0].ConcReactIni *= 2;
  otra.Cinetica[0].ConcReact *= 2;
  c->Sesion().CambiarConcentraciones(otra);
  QVERIFY(o->Caducado());
  QVERIFY(o->Resultado() != nullptr);
  QVERIFY(!c->DatosDelInforme().OfertaDemanda);
  const QString cambiada = Pdf(QStringLiteral("oferta_demanda_cambiada.pdf"));
  QVERIFY(Exportar(c.v.form.get(), cambiada));
  QVERIFY(!TextoPdf(cambiada).contains(TituloSeccion(TextoInforme::SeccionOfertaDemanda)));
  // Calcular again: back in the report.
  QTest::mouseClick(o->ButCalcular, Qt::LeftButton);
  QVERIFY(!o->Caducado());
  QVERIFY(c->DatosDelInforme().OfertaDemanda);
}

void InformePdfTest::rutaQueNoSePuedeEscribir_data() {
  QTest::addColumn<QString>("caso");
  // A folder that is a regular file fails for every user, root included; so does a folder with
  // no write bit, which the model files' writer refuses for root too.
  QTest::newRow("bajo un archivo") << "archivo";
  QTest::newRow("carpeta sin escritura") << "carpeta";
  QTest::newRow("carpeta que no existe") << "inexistente";
}

// The model files' message, and no file left, not even a temporary one.
void InformePdfTest::rutaQueNoSePuedeEscribir() {
  QFETCH(QString, caso);
  QTemporaryDir raiz;
  QVERIFY(raiz.isValid());
  QString destino;
  QString carpetaVigilada = raiz.path();
  if (caso == QLatin1String("archivo")) {
    QFile archivo(raiz.filePath(QStringLiteral("un_archivo")));
    QVERIFY(archivo.open(QIODevice::WriteOnly));
    archivo.write("x");
    archivo.close();
    destino = raiz.filePath(QStringLiteral("un_archivo/informe.pdf"));
  } else if (caso == QLatin1String("carpeta")) {
    carpetaVigilada = raiz.filePath(QStringLiteral("solo_lectura"));
    QVERIFY(QDir().mkpath(carpetaVigilada));
    QVERIFY(::chmod(QFile::encodeName(carpetaVigilada).constData(), 0555) == 0);
    destino = QDir(carpetaVigilada).filePath(QStringLiteral("informe.pdf"));
  } else {
    destino = raiz.filePath(QStringLiteral("no_existe/informe.pdf"));
  }
  // What the model files' writer says for the same destination.
  QString esperado;
  try {
    const std::uint8_t byte = 0;
    EscribirArchivoSeguro(QFile::encodeName(destino).toStdString(), {&byte, 1});
  } catch (const ErrorAlmacen& e) {
    esperado = QString::fromUtf8(e.what());
  }
  QVERIFY(!esperado.isEmpty());
  const QStringList antes =
      QDir(carpetaVigilada).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

  VentanaConModelo c(3, QStringLiteral("100"));
  QVERIFY(c.lista);
  c.Empezar();
  QVERIFY(c.EsperarFin());
  const Ruta antesModelo = c.ruta();
  // The dialog is told the path and accepts it as it is (a folder it cannot list is not its
  // business): the command goes on to write and fails there.
  AlAparecer<QFileDialog>([destino](QFileDialog& d) {
    if (auto* caja = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
      caja->setText(destino);
    }
    static_cast<QDialog&>(d).done(QDialog::Accepted);
  });
  QVERIFY(!c->ExportarInforme1Click());
  QCOMPARE(c.v.dialogos->errores, QStringList{esperado});
  QCOMPARE(QDir(carpetaVigilada).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
           antes);
  QVERIFY(!QFileInfo::exists(destino));
  // The model stays as it was.
  QCOMPARE(c.ruta().NumEtapas, antesModelo.NumEtapas);
  for (int i = 0; i <= antesModelo.NumEtapas; ++i) {
    const auto k = static_cast<std::size_t>(i);
    QCOMPARE(c.ruta().Cinetica[k].ConcReact, antesModelo.Cinetica[k].ConcReact);
    QCOMPARE(c.ruta().Cinetica[k].Ecua, antesModelo.Cinetica[k].Ecua);
  }
  if (caso == QLatin1String("carpeta")) {
    ::chmod(QFile::encodeName(carpetaVigilada).constData(), 0755);
  }
}

// The print dialog answers with a PDF file as the printer: the same report arrives there. A
// cancelled dialog prints nothing.
void InformePdfTest::imprimir() {
  VentanaConModelo c(3, QStringLiteral("100"));
  QVERIFY(c.lista);
  c.Empezar();
  QVERIFY(c.EsperarFin());
  const QStringList flujos = NumerosFlujos(c);
  const QString salida = Pdf(QStringLiteral("impreso.pdf"));
  bool visto = false;
  c.v.dialogos->alMostrar = [&](QDialog& d) {
    auto& dialogo = dynamic_cast<QPrintDialog&>(d);
    visto = true;
    QCOMPARE(dialogo.printer()->pageLayout().pageSize().id(), QPageSize::A4);
    d.setResult(QDialog::Rejected);
  };
  // Ctrl+P as the user types it, to the window active again after the fluxes window.
  c->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(c.v.form.get()));
  QWidget* foco = QApplication::focusWidget() ? QApplication::focusWidget() : c.v.form.get();
  QTest::keySequence(foco, QKeySequence(Qt::CTRL | Qt::Key_P));
  QVERIFY(visto);
  QVERIFY(!QFileInfo::exists(salida));

  c.v.dialogos->alMostrar = [&](QDialog& d) {
    auto& dialogo = dynamic_cast<QPrintDialog&>(d);
    dialogo.printer()->setOutputFormat(QPrinter::PdfFormat);
    dialogo.printer()->setOutputFileName(salida);
    d.setResult(QDialog::Accepted);
  };
  Accion(c.v.form.get(), "Imprimir1")->trigger();
  c.v.dialogos->alMostrar = nullptr;
  QVERIFY(QFileInfo::exists(salida));
  const QString texto = TextoPdf(salida);
  QVERIFY(texto.contains(QString::fromUtf8("Informe de la práctica")));
  QVERIFY(texto.contains(ImpresionInforme::PiePagina(1, 1).section(QLatin1Char(' '), 0, 1)));
  const QStringList faltan = QueFaltan(texto, flujos);
  QVERIFY2(faltan.isEmpty(), qPrintable(faltan.join(QStringLiteral(" | "))));
}

QTEST_MAIN(InformePdfTest)
#include "InformePdfTest.moc"
