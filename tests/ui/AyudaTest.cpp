// The students' guide: every law and section has its anchor and opens there, links and pictures
// resolve inside the program's resources, the Spanish and the English guide have the same
// sections, and the guide can be used beside a modal dialog.

#include "common/Version.h"
#include "ui/ayuda/TFAyuda.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>

#include <memory>

using namespace velunor;

namespace {

// Every anchor name in the document, with the block that holds it.
QHash<QString, QTextBlock> Anclas(const QTextDocument& doc) {
  QHash<QString, QTextBlock> anclas;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      for (const QString& nombre : it.fragment().charFormat().anchorNames()) {
        anclas.insert(nombre, b);
      }
    }
  }
  return anclas;
}

// Every fragment's format that satisfies `que`.
template <class Que> QList<QTextCharFormat> Formatos(const QTextDocument& doc, Que que) {
  QList<QTextCharFormat> formatos;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      if (que(f)) {
        formatos << f;
      }
    }
  }
  return formatos;
}

// The interface's language for one test; Spanish again after it.
struct ConIdioma {
  explicit ConIdioma(Idioma idioma) { FijarIdioma(idioma); }
  ~ConIdioma() { FijarIdioma(Idioma::Espanol); }
  ConIdioma(const ConIdioma&) = delete;
  ConIdioma& operator=(const ConIdioma&) = delete;
};

// The anchor names of a page of the guide, in the order they appear.
QStringList AnclasEnOrden(const QString& recurso) {
  QFile archivo(recurso);
  if (!archivo.open(QIODevice::ReadOnly)) {
    return {};
  }
  QTextDocument doc;
  doc.setHtml(QString::fromUtf8(archivo.readAll()));
  QStringList anclas;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      anclas << it.fragment().charFormat().anchorNames();
    }
  }
  return anclas;
}

QString SinLasDe(QStringList estas, const QStringList& otras) {
  estas.removeIf([&](const QString& a) { return otras.contains(a); });
  return estas.join(QStringLiteral(", "));
}

// Counts the events that tell a window that a modal one blocks it.
struct ContadorBloqueos : QObject {
  int bloqueos = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::WindowBlocked) {
      ++bloqueos;
    }
    return false;
  }
};

} // namespace

class AyudaTest : public QObject {
  Q_OBJECT

private slots:
  void leyes_data();
  void leyes();
  void nombresQueNoSonLeyes_data();
  void nombresQueNoSonLeyes();
  void seccionesEnlacesEImagenes_data();
  void seccionesEnlacesEImagenes();
  void mismasSeccionesEnLosDosIdiomas();
  void abreEnLaSeccion_data();
  void abreEnLaSeccion();
  void historial();
  void junto_a_un_dialogo_modal();
};

void AyudaTest::leyes_data() {
  QTest::addColumn<int>("ley");
  for (const DatosLey& d : CatalogoLeyes) {
    QTest::newRow(std::string(d.nombre).c_str()) << static_cast<int>(d.ley);
  }
}

// The law's anchor, from its enumeration and from its name, is in the guide and opens the
// section whose title is the law's name; no two laws share one.
void AyudaTest::leyes() {
  QFETCH(int, ley);
  const Ley l = static_cast<Ley>(ley);
  const QString ancla = AnclaLey(l);
  QCOMPARE(AnclaLey(NombreLey(l)), ancla);

  TFAyuda guia;
  const auto anclas = Anclas(*guia.Texto->document());
  QVERIFY2(anclas.contains(ancla), qPrintable(ancla));
  QCOMPARE(anclas.value(ancla).text(), QString::fromUtf8(NombreLey(l)));

  QSet<QString> todas;
  for (const DatosLey& d : CatalogoLeyes) {
    todas.insert(AnclaLey(d.ley));
  }
  QCOMPARE(todas.size(), NumLeyes);
}

void AyudaTest::nombresQueNoSonLeyes_data() {
  QTest::addColumn<QByteArray>("ecua");
  QTest::newRow("vacío") << QByteArray();
  QTest::newRow("otra mayúscula") << QByteArray("michaelis-menten (reversible)");
  QTest::newRow("sin acento") << QByteArray("Activacion alosterica (Irreversible)");
  QTest::newRow("con espacio") << QByteArray("Coop. Hill (Irreversible) ");
}

// A step without a law, or with a name only a file could bring, opens the section of all laws.
void AyudaTest::nombresQueNoSonLeyes() {
  QFETCH(QByteArray, ecua);
  QCOMPARE(AnclaLey(std::string_view(ecua.constData(), std::size_t(ecua.size()))), anclas::Leyes);
}

void AyudaTest::seccionesEnlacesEImagenes_data() {
  QTest::addColumn<int>("idioma");
  QTest::addColumn<QString>("pagina");
  QTest::addColumn<QString>("titulo");
  QTest::addColumn<QString>("carpeta");
  QTest::newRow("español") << static_cast<int>(Idioma::Espanol)
                           << QStringLiteral("qrc:/ayuda/guia.html")
                           << QString::fromUtf8("Guía de Velunor") << QStringLiteral("imagenes");
  QTest::newRow("inglés") << static_cast<int>(Idioma::Ingles)
                          << QStringLiteral("qrc:/ayuda/guia_en.html")
                          << QStringLiteral("Velunor Guide") << QStringLiteral("imagenes_en");
}

// In each language the guide is its own page; every named section exists, every link inside the
// guide leads to an anchor, and every picture comes from the resources: the English page's from
// its own folder, or the Spanish picture of the same name while there is no English one.
void AyudaTest::seccionesEnlacesEImagenes() {
  QFETCH(int, idioma);
  QFETCH(QString, pagina);
  QFETCH(QString, titulo);
  QFETCH(QString, carpeta);
  ConIdioma en(static_cast<Idioma>(idioma));
  TFAyuda guia;
  QCOMPARE(guia.Texto->source().adjusted(QUrl::RemoveFragment), QUrl(pagina));
  QTextDocument& doc = *guia.Texto->document();
  const auto anclas = Anclas(doc);
  for (const QString& ancla :
       {anclas::Inicio,    anclas::PrimerosPasos,   anclas::Leyes,    anclas::Parametros,
        anclas::Haldane,   anclas::Concentraciones, anclas::Tiempo,   anclas::Corrida,
        anclas::Flujos,    anclas::Control,         anclas::Archivos, anclas::Lote,
        anclas::Pantallas, anclas::Estacionario,    anclas::Grafica,  anclas::Ensenanza,
        anclas::Predecir,  anclas::Titulacion,      anclas::Copiar,   anclas::Sbml,
        anclas::Ordenes}) {
    QVERIFY2(anclas.contains(ancla), qPrintable(ancla));
  }
  QCOMPARE(doc.metaInformation(QTextDocument::DocumentTitle), titulo);
  // The guide names the program's one version, the build's.
  QVERIFY2(
      doc.toPlainText().contains(QStringLiteral("Velunor %1").arg(QLatin1String(VersionPrograma))),
      VersionPrograma);

  const auto enlaces = Formatos(doc, [](const QTextCharFormat& f) { return f.isAnchor(); });
  int internos = 0;
  for (const QTextCharFormat& f : enlaces) {
    const QString destino = f.anchorHref();
    if (destino.isEmpty()) {
      continue; // a named anchor, not a link
    }
    QVERIFY2(destino.startsWith(QLatin1Char('#')), qPrintable(destino));
    QVERIFY2(anclas.contains(destino.mid(1)), qPrintable(destino));
    ++internos;
  }
  QVERIFY(internos >= 20);

  const auto imagenes = Formatos(doc, [](const QTextCharFormat& f) { return f.isImageFormat(); });
  // Each picture the program carries is shown once, and each one shown is carried; the English
  // page shows the same pictures, and has none that the Spanish one lacks.
  const QStringList espanolas =
      QDir(QStringLiteral(":/ayuda/imagenes")).entryList(QDir::Files, QDir::Name);
  const QStringList inglesas =
      QDir(QStringLiteral(":/ayuda/imagenes_en")).entryList(QDir::Files, QDir::Name);
  QVERIFY2(SinLasDe(inglesas, espanolas).isEmpty(), qPrintable(SinLasDe(inglesas, espanolas)));
  QStringList usadas;
  for (const QTextCharFormat& f : imagenes) {
    const QString nombre = f.toImageFormat().name();
    QCOMPARE(QFileInfo(nombre).path(), carpeta);
    usadas << QFileInfo(nombre).fileName();
  }
  usadas.sort();
  QCOMPARE(usadas, espanolas);
  for (const QTextCharFormat& f : imagenes) {
    const QString nombre = f.toImageFormat().name();
    const QUrl url = guia.Texto->source().resolved(QUrl(nombre));
    QCOMPARE(url.scheme(), QStringLiteral("qrc"));
    const QVariant recurso = doc.resource(QTextDocument::ImageResource, url);
    const QImage imagen = recurso.value<QImage>().isNull() ? recurso.value<QPixmap>().toImage()
                                                           : recurso.value<QImage>();
    QVERIFY2(!imagen.isNull(), qPrintable(url.toString()));
    QVERIFY2(imagen.width() >= 200 && imagen.width() <= 600, qPrintable(nombre));
    // The picture of its own folder when there is one, else the Spanish one.
    const QString propia = QLatin1Char(':') + url.path();
    const QString archivo =
        QFile::exists(propia) ? propia
                              : QStringLiteral(":/ayuda/imagenes/") + QFileInfo(nombre).fileName();
    QCOMPARE(imagen.convertToFormat(QImage::Format_ARGB32),
             QImage(archivo).convertToFormat(QImage::Format_ARGB32));
  }
}

// The two pages have the same sections, under the same anchors and in the same order, so that F1
// in any window opens the same section in either language, and a section added to one page
// without the other shows here.
void AyudaTest::mismasSeccionesEnLosDosIdiomas() {
  const QStringList espanol = AnclasEnOrden(QStringLiteral(":/ayuda/guia.html"));
  const QStringList ingles = AnclasEnOrden(QStringLiteral(":/ayuda/guia_en.html"));
  QVERIFY(espanol.size() > 30);
  QVERIFY2(SinLasDe(espanol, ingles).isEmpty(),
           qPrintable(QStringLiteral("sin traducir: ") + SinLasDe(espanol, ingles)));
  QVERIFY2(SinLasDe(ingles, espanol).isEmpty(),
           qPrintable(QStringLiteral("solo en inglés: ") + SinLasDe(ingles, espanol)));
  QCOMPARE(ingles, espanol);
}

void AyudaTest::abreEnLaSeccion_data() {
  QTest::addColumn<QString>("ancla");
  QTest::addColumn<QString>("titulo");
  QTest::addColumn<int>("idioma");
  const int es = static_cast<int>(Idioma::Espanol);
  const int en = static_cast<int>(Idioma::Ingles);
  for (const DatosLey& d : CatalogoLeyes) {
    QTest::newRow(std::string(d.nombre).c_str())
        << AnclaLey(d.nombre) << QString::fromUtf8(d.nombre) << es;
  }
  QTest::newRow("control") << anclas::Control
                           << QStringLiteral("Elasticidades y coeficientes de control") << es;
  QTest::newRow("tiempo") << anclas::Tiempo
                          << QString::fromUtf8("«Tiempo»: iteraciones y tiempo simulado") << es;
  QTest::newRow("vacía: el principio") << QString() << QString::fromUtf8("Guía de Velunor") << es;
  QTest::newRow("en: Hill") << AnclaLey(Ley::CoHI) << QStringLiteral("Hill coop. (Irreversible)")
                            << en;
  QTest::newRow("en: alost.") << AnclaLey(Ley::IAR)
                              << QStringLiteral("Allosteric inh. (Reversible)") << en;
  QTest::newRow("en: control") << anclas::Control
                               << QStringLiteral("Elasticities and control coefficients") << en;
  QTest::newRow("en: tiempo") << anclas::Tiempo
                              << QString::fromUtf8("“Time”: iterations and simulated time") << en;
  QTest::newRow("en: barrido") << anclas::Barrido << QStringLiteral("Parameter scan") << en;
  QTest::newRow("en: vacía") << QString() << QStringLiteral("Velunor Guide") << en;
}

// MostrarSeccion shows the window and scrolls until the section's title is at the top of the
// page, and the page is drawn, in the page of the interface's language.
void AyudaTest::abreEnLaSeccion() {
  QFETCH(QString, ancla);
  QFETCH(QString, titulo);
  QFETCH(int, idioma);
  const int es = static_cast<int>(Idioma::Espanol);
  ConIdioma en(static_cast<Idioma>(idioma));
  TFAyuda guia;
  guia.MostrarSeccion(ancla);
  QVERIFY(QTest::qWaitForWindowExposed(&guia));
  QCOMPARE(guia.Texto->source().adjusted(QUrl::RemoveFragment),
           QUrl(PaginaGuia(static_cast<Idioma>(idioma))));
  if (idioma == es) {
    QCOMPARE(guia.windowTitle(), QString::fromUtf8("Guía de Velunor"));
  }

  const auto anclas = Anclas(*guia.Texto->document());
  const QTextBlock bloque = anclas.value(ancla.isEmpty() ? anclas::Inicio : ancla);
  QCOMPARE(bloque.text(), titulo);
  QTRY_VERIFY([&] {
    const QRect r = guia.Texto->cursorRect(QTextCursor(bloque));
    const QScrollBar* barra = guia.Texto->verticalScrollBar();
    // At the top, unless the page cannot scroll further.
    return (r.top() >= 0 && r.top() <= 30) || (barra->value() == barra->maximum() && r.top() >= 0 &&
                                               r.bottom() <= guia.Texto->viewport()->height());
  }());

  // Drawn: the visible page holds text, not only the background.
  const QImage pagina = guia.Texto->viewport()->grab().toImage();
  const QRgb fondo = pagina.pixel(pagina.width() - 2, pagina.height() - 2);
  int tinta = 0;
  for (int y = 0; y < pagina.height(); y += 2) {
    for (int x = 0; x < pagina.width(); x += 2) {
      tinta += pagina.pixel(x, y) != fondo ? 1 : 0;
    }
  }
  QVERIFY2(tinta > 500, qPrintable(QString::number(tinta)));
}

// Back and forward go through the sections opened.
void AyudaTest::historial() {
  TFAyuda guia;
  guia.MostrarSeccion(anclas::Inicio);
  QVERIFY(QTest::qWaitForWindowExposed(&guia));
  QVERIFY(!guia.ButAtras->isEnabled());
  const int alPrincipio = guia.Texto->verticalScrollBar()->value();
  guia.MostrarSeccion(AnclaLey(Ley::CoHI));
  QTRY_VERIFY(guia.ButAtras->isEnabled());
  const int enHill = guia.Texto->verticalScrollBar()->value();
  QVERIFY(enHill > alPrincipio + 1000);
  QTest::mouseClick(guia.ButAtras, Qt::LeftButton);
  QTRY_COMPARE(guia.Texto->verticalScrollBar()->value(), alPrincipio);
  QVERIFY(guia.ButAdelante->isEnabled());
  QTest::mouseClick(guia.ButAdelante, Qt::LeftButton);
  QTRY_COMPARE(guia.Texto->verticalScrollBar()->value(), enHill);
  QTest::mouseClick(guia.ButIndice, Qt::LeftButton);
  QTRY_COMPARE(guia.Texto->verticalScrollBar()->value(), alPrincipio);
}

// Opened from a modal dialog, the guide is that dialog's and is not blocked by it; a guide of its
// own would be (which is what the check can see). A second call reuses the guide.
void AyudaTest::junto_a_un_dialogo_modal() {
  QWidget principal;
  principal.show();
  QVERIFY(QTest::qWaitForWindowExposed(&principal));
  TFAyuda* guia = MostrarAyuda(&principal, anclas::Inicio);
  QCOMPARE(guia->parentWidget(), &principal);

  auto* dialogo = new QDialog(&principal);
  dialogo->setWindowModality(Qt::ApplicationModal);
  auto* campo = new QWidget(dialogo);
  dialogo->show();
  QVERIFY(QTest::qWaitForWindowExposed(dialogo));

  ContadorBloqueos propia, suelta;
  TFAyuda otra; // a guide that belongs to no window
  otra.installEventFilter(&suelta);
  otra.show();
  QVERIFY(QTest::qWaitForWindowExposed(&otra));
  QTRY_VERIFY(suelta.bloqueos > 0);

  guia->installEventFilter(&propia);
  QCOMPARE(MostrarAyuda(campo, AnclaLey(Ley::IAR)), guia);
  QCOMPARE(guia->parentWidget(), dialogo);
  QVERIFY(guia->isWindow());
  QVERIFY(QTest::qWaitForWindowExposed(guia));
  QTest::qWait(50);
  QCOMPARE(propia.bloqueos, 0);
  QVERIFY(guia->Texto->verticalScrollBar()->value() > 0);

  // The guide goes with the dialog; the next one is new.
  QPointer<TFAyuda> vieja(guia);
  delete dialogo;
  QVERIFY(vieja.isNull());
  TFAyuda* nueva = MostrarAyuda(&principal);
  QVERIFY(nueva != nullptr);
  QCOMPARE(nueva->parentWidget(), &principal);
}

QTEST_MAIN(AyudaTest)
#include "AyudaTest.moc"
