// The English interface, window by window: the main window with its menus, every dialog and
// window a student opens, and the messages a table of mistakes raises. No text a user sees may
// still be a Spanish source text of the translation file (one whose English differs), and no
// label or button may be too narrow for its text.

#include "VentanaConArchivos.h"
#include "VentanaConModelo.h"

#include "common/Idioma.h"
#include "ui/TFCinetica.h"
#include "ui/TFConcentraciones.h"
#include "ui/ayuda/TFAyuda.h"
#include "ui/comun/Idiomas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QXmlStreamReader>

#include <functional>
#include <vector>

using namespace velunor;
using namespace velunor::prueba;

namespace {

QString SinAceleradores(QString s) {
  s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  s.remove(QLatin1Char('&'));
  s.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return s;
}

QString Plano(const QString& s) {
  return Qt::mightBeRichText(s) ? QTextDocumentFragment::fromHtml(s).toPlainText() : s;
}

// The Spanish texts of the translation file whose English is another text, as patterns of the
// whole text shown (a numbered place stands for anything), without their accelerators. Texts with
// fewer than three letters of their own would match too much, and are left out.
std::vector<QRegularExpression> FuentesEspanolas() {
  std::vector<QRegularExpression> fuentes;
  QFile f(QStringLiteral(VELUNOR_TRADUCCION_EN));
  if (!f.open(QIODevice::ReadOnly))
    return fuentes;
  QXmlStreamReader x(&f);
  QString fuente, traduccion;
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement() && x.name() == QStringLiteral("source")) {
      fuente = x.readElementText();
    } else if (x.isStartElement() && x.name() == QStringLiteral("translation")) {
      traduccion = x.readElementText(QXmlStreamReader::IncludeChildElements);
    } else if (x.isEndElement() && x.name() == QStringLiteral("message")) {
      const QString texto = Plano(SinAceleradores(fuente)).trimmed();
      QString letras = texto;
      letras.remove(QRegularExpression(QStringLiteral("%[1-9]|[^[:alpha:]]")));
      if (letras.size() >= 3 && SinAceleradores(traduccion).trimmed() != texto) {
        QString patron = QRegularExpression::escape(texto);
        patron.replace(QRegularExpression(QStringLiteral("%[1-9]")), QStringLiteral(".+"));
        fuentes.emplace_back(QStringLiteral("^") + patron + QStringLiteral("$"),
                             QRegularExpression::DotMatchesEverythingOption);
      }
      fuente.clear();
      traduccion.clear();
    }
  }
  return fuentes;
}

struct Hallazgo {
  QString donde, texto;
};

QString Nombre(const QObject* o) {
  QString n = o->objectName();
  if (n.isEmpty())
    n = QString::fromLatin1(o->metaObject()->className());
  return n;
}

// Every text the window shows: its title, labels, buttons, group titles, tabs, lists, table
// headers and cells, tooltips, menus, and the titles, axes and legends of its charts.
std::vector<Hallazgo> Textos(QWidget* ventana) {
  std::vector<Hallazgo> t;
  auto poner = [&t](const QObject* o, const QString& s) {
    const QString limpio = Plano(SinAceleradores(s)).trimmed();
    if (!limpio.isEmpty())
      t.push_back({Nombre(o), limpio});
  };
  poner(ventana, ventana->windowTitle());
  QList<QWidget*> todos = ventana->findChildren<QWidget*>();
  todos.prepend(ventana);
  for (QWidget* w : todos) {
    if (!w->isVisibleTo(ventana) && w != ventana)
      continue;
    poner(w, w->toolTip());
    if (auto* l = qobject_cast<QLabel*>(w))
      poner(l, l->text());
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
      poner(b, b->text());
    else if (auto* g = qobject_cast<QGroupBox*>(w))
      poner(g, g->title());
    else if (auto* c = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < c->count(); ++i)
        poner(c, c->itemText(i));
    else if (auto* tab = qobject_cast<QTabWidget*>(w))
      for (int i = 0; i < tab->count(); ++i)
        poner(tab, tab->tabText(i));
    else if (auto* tabla = qobject_cast<QTableWidget*>(w)) {
      for (int j = 0; j < tabla->columnCount(); ++j)
        if (auto* h = tabla->horizontalHeaderItem(j))
          poner(tabla, h->text());
      for (int i = 0; i < tabla->rowCount(); ++i) {
        if (auto* h = tabla->verticalHeaderItem(i))
          poner(tabla, h->text());
        for (int j = 0; j < tabla->columnCount(); ++j)
          if (auto* c = tabla->item(i, j))
            poner(tabla, c->text());
      }
    } else if (auto* vista = qobject_cast<QChartView*>(w)) {
      QChart* chart = vista->chart();
      poner(vista, chart->title());
      for (QAbstractAxis* eje : chart->axes())
        poner(vista, eje->titleText());
      for (QLegendMarker* m : chart->legend()->markers())
        if (m->isVisible())
          poner(vista, m->label());
    } else if (auto* barra = qobject_cast<QMenuBar*>(w)) {
      std::function<void(QMenu*)> menu = [&](QMenu* m) {
        poner(m, m->title());
        for (QAction* a : m->actions()) {
          poner(m, a->text());
          poner(m, a->toolTip() == SinAceleradores(a->text()) ? QString() : a->toolTip());
          if (a->menu())
            menu(a->menu());
        }
      };
      for (QAction* a : barra->actions())
        if (a->menu())
          menu(a->menu());
    }
  }
  return t;
}

// Labels that do not wrap and buttons narrower than their text needs.
std::vector<Hallazgo> Cortados(QWidget* ventana) {
  std::vector<Hallazgo> t;
  QList<QWidget*> todos = ventana->findChildren<QWidget*>();
  for (QWidget* w : todos) {
    if (!w->isVisibleTo(ventana) || w->width() <= 0)
      continue;
    if (auto* l = qobject_cast<QLabel*>(w)) {
      if (l->wordWrap() || l->text().isEmpty() || !l->pixmap().isNull())
        continue;
      const QString texto = Plano(l->text());
      int ancho = 0;
      for (const QString& linea : texto.split(QLatin1Char('\n')))
        ancho = std::max(ancho, l->fontMetrics().horizontalAdvance(SinAceleradores(linea)));
      const int margen = 2 * l->margin() + l->indent() + 2 * l->frameWidth();
      if (ancho + margen > l->contentsRect().width() + 1)
        t.push_back({Nombre(l), texto});
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      auto* herramienta = qobject_cast<QToolButton*>(b);
      if (b->text().isEmpty() ||
          (herramienta && herramienta->toolButtonStyle() == Qt::ToolButtonIconOnly))
        continue;
      const int ancho = b->fontMetrics().horizontalAdvance(SinAceleradores(b->text()));
      if (ancho + 4 > b->width())
        t.push_back({Nombre(b), b->text()});
    }
  }
  return t;
}

} // namespace

// The end of a run, in any language: its message.
bool EsperarFin(VentanaConModelo& v) {
  return QTest::qWaitFor([&v] { return !v.v.dialogos->informes.isEmpty(); }, EsperaCorrida);
}

class InglesTest : public QObject {
  Q_OBJECT

  std::vector<QRegularExpression> fuentes_;
  QStringList espanol_, cortados_;

  // Every Spanish text and every cut text of the window, noted under its name.
  void Revisar(QWidget* ventana, const QString& nombre) {
    for (const Hallazgo& h : Textos(ventana))
      Revisar(h.texto, nombre + QStringLiteral(" / ") + h.donde);
    for (const Hallazgo& h : Cortados(ventana))
      cortados_ << nombre + QStringLiteral(" / ") + h.donde + QStringLiteral(": ") + h.texto;
  }
  void Revisar(const QString& texto, const QString& donde) {
    for (const QRegularExpression& r : fuentes_)
      if (r.match(texto).hasMatch()) {
        espanol_ << donde + QStringLiteral(": ") + texto;
        return;
      }
  }
  // A modal dialog as the window opens it: shown, looked at, closed.
  void AlAbrir(VentanaConModelo& v, const QString& nombre) {
    v.v.dialogos->alMostrar = [this, nombre](QDialog& d) {
      d.show();
      static_cast<void>(QTest::qWaitForWindowExposed(&d));
      // The fluxes window with its Q and Ro columns (Alt+Q).
      if (auto* q = d.findChild<QAbstractButton*>(QStringLiteral("ButQ")))
        q->click();
      QTest::qWait(20);
      Revisar(&d, nombre);
      d.reject();
    };
  }

private slots:
  void initTestCase() {
    InstalarIdioma(Idioma::Ingles);
    fuentes_ = FuentesEspanolas();
    QVERIFY2(fuentes_.size() > 50, "no se leyó el archivo de traducción");
  }
  void cleanupTestCase() { FijarIdioma(Idioma::Espanol); }

  // Every command of the main window, in its menus or as a button, is named as a command in the
  // English guide with the English name the window gives it.
  void cadaOrdenEnLaGuiaInglesa() {
    QFile archivo(QStringLiteral(":/ayuda/guia_en.html"));
    QVERIFY(archivo.open(QIODevice::ReadOnly));
    const QString guia = QString::fromUtf8(archivo.readAll());
    Ventana v;
    QVERIFY(v.lista);
    QStringList ordenes;
    auto poner = [&ordenes](QString texto) {
      texto = SinAceleradores(texto).section(QLatin1Char('\t'), 0, 0);
      for (const QString& fin : {QStringLiteral("…"), QStringLiteral("...")})
        if (texto.endsWith(fin))
          texto.chop(fin.size());
      if (!texto.trimmed().isEmpty())
        ordenes << texto.trimmed();
    };
    std::function<void(const QMenu*)> recorrer = [&](const QMenu* menu) {
      for (QAction* a : menu->actions())
        if (a->menu() != nullptr)
          recorrer(a->menu());
        else if (!a->isSeparator())
          poner(a->text());
    };
    for (QAction* a : v->menuBar()->actions()) {
      QVERIFY(a->menu() != nullptr);
      poner(a->text());
      recorrer(a->menu());
    }
    for (const QPushButton* b : v->findChildren<QPushButton*>())
      if (b->width() > 0) // a zero-wide button only carries a shortcut
        poner(b->text());
    ordenes.removeDuplicates();
    QVERIFY(ordenes.size() > 20);
    QStringList faltan;
    for (const QString& o : ordenes)
      if (!guia.contains(QStringLiteral("class=\"mando\">") + o.toHtmlEscaped()))
        faltan << o;
    QVERIFY2(faltan.isEmpty(), qPrintable(QStringLiteral("sin nombrar en la guía inglesa: ") +
                                          faltan.join(QStringLiteral(", "))));
  }

  // The numbers of the interface take the decimal point.
  void numerosConPunto() {
    VentanaConModelo v(3, QStringLiteral("200"));
    QVERIFY(v.lista);
    v.Empezar();
    QVERIFY(EsperarFin(v));
    const QString texto = Controles(v.v).EtiqConc[1]->text();
    QVERIFY2(texto.contains(QLatin1Char('.')) && !texto.contains(QLatin1Char(',')),
             qPrintable(texto));
  }

  // The messages a table of mistakes raises: each one raised, and in English.
  void mensajesDeFallos() {
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    auto escribir = [&tmp](const char* nombre, const QByteArray& contenido) {
      QFile f(tmp.filePath(QString::fromLatin1(nombre)));
      f.open(QIODevice::WriteOnly);
      f.write(contenido);
      return f.fileName();
    };
    // The files, each opened in a window over a working table of the test's own.
    qputenv("XDG_DATA_HOME", QFile::encodeName(tmp.filePath(QStringLiteral("datos"))));
    const std::pair<const char*, QString> archivos[] = {
        {"no es un modelo", escribir("notas.lin", "esto no es un modelo")},
        {"JSON roto", escribir("roto.json", "{\"etapas\": [")},
        {"JSON sin etapas", escribir("vacio.json", "{\"steps\": []}")},
        {"archivo que no existe", tmp.filePath(QStringLiteral("no.lin"))},
    };
    for (const auto& [nombre, archivo] : archivos) {
      VentanaConArchivos v;
      QVERIFY(v.lista);
      v->AbrirArchivo(archivo);
      QVERIFY2(!v.dialogos->errores.isEmpty(), nombre);
      for (const QString& m : v.dialogos->errores)
        Revisar(m.section(QLatin1Char('\n'), 0, 0),
                QString::fromLatin1(nombre) + QStringLiteral(" / mensaje"));
    }
    // The model's own mistakes.
    struct Caso {
      const char* nombre;
      std::function<void(VentanaConModelo&)> provocar;
    };
    const Caso casos[] = {
        {"sin estado estacionario",
         [](VentanaConModelo& v) {
           // A constant supply and a last step that drains nothing: no steady state.
           v.ruta().Cinetica[0].Ecua = std::string(NombreLey(Ley::FluCte));
           v.ruta().Cinetica[0].Vmd = 1;
           v.ruta().Cinetica[2].Ecua = std::string(NombreLey(Ley::FluCte));
           v.ruta().Cinetica[2].Vmd = 0;
           QTest::mouseClick(Controles(v.v).ButEstacionario, Qt::LeftButton);
         }},
        {"fallo numérico en la corrida",
         [](VentanaConModelo& v) {
           // S = 0 with Km = 0: 0/0 in the first iteration.
           TipoCine& a = v.ruta().Cinetica[0];
           a.Ecua = std::string(NombreLey(Ley::MMIR));
           a.Vmd = 1;
           a.Kmd = 0;
           a.ConcReact = a.ConcReactIni = 0;
           v->Sesion().estado.CineticaCambiada = true;
           v.Empezar();
           static_cast<void>(
               QTest::qWaitFor([&v] { return !v.v.dialogos->errores.isEmpty(); }, EsperaCorrida));
         }},
    };
    for (const Caso& c : casos) {
      VentanaConModelo v(3, QStringLiteral("100"));
      QVERIFY(v.lista);
      v.v.dialogos->respuesta = true;
      c.provocar(v);
      QStringList mensajes = v.v.dialogos->errores + v.v.dialogos->informes;
      mensajes.removeAll(QString());
      QVERIFY2(!mensajes.isEmpty(), c.nombre);
      for (const QString& m : mensajes)
        Revisar(m.section(QLatin1Char('\n'), 0, 0),
                QString::fromLatin1(c.nombre) + QStringLiteral(" / mensaje"));
    }
    for (const QString& e : espanol_)
      qInfo("en español: %s", qPrintable(e));
    QVERIFY2(espanol_.isEmpty(),
             qPrintable(QStringLiteral("%1 mensajes en español (arriba)").arg(espanol_.size())));
  }

  void cadaVentanaEnIngles() {
    for (int n : {3, 9}) {
      VentanaConModelo v(n, QStringLiteral("300"));
      QVERIFY(v.lista);
      const QString m = QStringLiteral("%1 pasos: ").arg(n);
      Revisar(v.v.form.get(), m + QStringLiteral("principal"));
      AlAbrir(v, m + QStringLiteral("cinética"));
      QTest::mouseClick(Controles(v.v).TButCinetica, Qt::LeftButton);
      AlAbrir(v, m + QStringLiteral("concentraciones"));
      QTest::mouseClick(Controles(v.v).TButConcentraciones, Qt::LeftButton);
      v.Empezar();
      QVERIFY(EsperarFin(v));
      Revisar(v.v.form.get(), m + QStringLiteral("principal al final"));
      AlAbrir(v, m + QStringLiteral("flujos"));
      QTest::mouseClick(Controles(v.v).ButFlujos, Qt::LeftButton);
      AlAbrir(v, m + QStringLiteral("coeficientes"));
      QTest::mouseClick(Controles(v.v).ButCoef, Qt::LeftButton);
      v.v.dialogos->alMostrar = nullptr;
      QTest::mouseClick(Controles(v.v).ButEstacionario, Qt::LeftButton);
      Revisar(v.v.form.get(), m + QStringLiteral("estacionario"));
      QTest::mouseClick(Controles(v.v).ButGrafica, Qt::LeftButton);
      AlAbrir(v, m + QStringLiteral("predecir"));
      v->findChild<QAction*>(QStringLiteral("Predecir1"))->trigger();
      v.v.dialogos->alMostrar = nullptr;
      v->findChild<QAction*>(QStringLiteral("Titulacion1"))->trigger();
      v->findChild<QAction*>(QStringLiteral("Barrido1"))->trigger();
      for (const char* accion : {"Deslizadores1", "OfertaDemanda1"})
        if (auto* a = v->findChild<QAction*>(QString::fromLatin1(accion)))
          a->trigger();
      AlAbrir(v, m + QStringLiteral("acerca de"));
      v->findChild<QAction*>(QStringLiteral("Acercade1"))->trigger();
      v.v.dialogos->alMostrar = nullptr;
      MostrarAyuda(v.v.form.get());
      QTest::qWait(50);
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != v.v.form.get())
          Revisar(w, m + Nombre(w));
      for (const QStringList* lista :
           {&v.v.dialogos->preguntas, &v.v.dialogos->informes, &v.v.dialogos->errores})
        for (const QString& texto : *lista)
          Revisar(texto, m + QStringLiteral("mensaje"));
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w != v.v.form.get())
          w->close();
    }
    espanol_.removeDuplicates();
    cortados_.removeDuplicates();
    // Whole, one per line: a failure message of the test framework is cut short.
    for (const QString& e : espanol_)
      qInfo("en español: %s", qPrintable(e));
    for (const QString& c : cortados_)
      qInfo("cortado: %s", qPrintable(c));
    QVERIFY2(espanol_.isEmpty(),
             qPrintable(QStringLiteral("%1 textos en español (arriba)").arg(espanol_.size())));
    QVERIFY2(cortados_.isEmpty(),
             qPrintable(QStringLiteral("%1 textos cortados (arriba)").arg(cortados_.size())));
  }
};

QTEST_MAIN(InglesTest)
#include "InglesTest.moc"
