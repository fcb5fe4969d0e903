// The concentrations dialog opened from the main window: what it shows in each state of a run,
// what closing it writes into the model, and what the window does after it.

#include "Apoyo.h"

#include "ui/TFConcentraciones.h"
#include "ui/comun/TShape.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace velunor;
using namespace velunor::prueba;

namespace {

// Opens the dialog with the button, runs `mientras` on it while it is shown and active, and
// closes it with "&Aceptar" unless `mientras` closed it.
struct Apertura {
  Ventana v;
  bool activo = false;

  explicit Apertura(int n) { v.Entrada(n); }
  TipoCine& r(int i) { return v->Sesion().ruta.Cinetica.at(static_cast<std::size_t>(i)); }

  void Abrir(const std::function<void(TFConcentraciones&)>& mientras, bool aceptar = true) {
    v.dialogos->alMostrar = [&](QDialog& d) {
      auto& c = static_cast<TFConcentraciones&>(d);
      c.show();
      c.activateWindow();
      // A dialog counts as active with its parent; wait until it holds the activation itself.
      activo = QTest::qWaitFor([&c] { return QApplication::activeWindow() == &c; });
      if (!activo) {
        return;
      }
      if (mientras) {
        mientras(c);
      }
      if (aceptar && c.isVisible()) {
        QTest::mouseClick(c.ButConcSalir, Qt::LeftButton);
      }
    };
    Controles(v).TButConcentraciones->setEnabled(true);
    QTest::mouseClick(Controles(v).TButConcentraciones, Qt::LeftButton);
  }
  // The document's paused phase, as far as the dialog and the follow-up read it (no worker).
  void Pausa() {
    v->Sesion().FijarFase(Fase::Pausa);
    Controles(v).BtDetener->setEnabled(true);
  }
};

void Teclear(QLineEdit* caja, const QString& texto) {
  caja->setFocus();
  QTest::keyClick(caja, Qt::Key_End);
  for (qsizetype i = caja->text().size(); i > 0; --i) {
    QTest::keyClick(caja, Qt::Key_Backspace);
  }
  QTest::keyClicks(caja, texto);
}

// A click on the tick box itself (a check box without caption is only its box).
void Marcar(QCheckBox* fija) {
  QTest::mouseClick(fija, Qt::LeftButton, {}, QPoint(7, fija->height() / 2));
}

} // namespace

class ConcentracionesTest : public QObject {
  Q_OBJECT

private slots:
  void primeraApertura();
  void enPausaSoloActualesYMarcas();
  void fueraDePausaActualVuelveAInicial();
  void botonesDeCopia();
  void etiquetaTresCifras_data();
  void etiquetaTresCifras();
  void numeroMaloMantieneAbierto();
  void filtroDeTeclas();
  void cierreConLaCajaDeCierreTambienEscribe();
  void primeraCajaSeleccionadaAlAbrir();
  void pegarRespetaElLimite();
  void numerosSeguidosConIntro();
  void seleccionarElNumeroEntero();
};

void ConcentracionesTest::primeraApertura() {
  Apertura a(2);
  QVERIFY(a.v.lista);
  a.Abrir([](TFConcentraciones& c) {
    QCOMPARE(c.windowTitle(), QStringLiteral("Concentraciones"));
    QCOMPARE(c.size(), QSize(518, 35 * 2 + 120));
    QCOMPARE(c.pos().y(), 150); // the window's outer top edge
    QCOMPARE(c.Inicial.size(), std::size_t(3));
    for (std::size_t i = 0; i < 3; ++i) {
      QCOMPARE(c.Nombre[i]->text(), QString::fromStdString(NombreMetabolito(int(i))));
      QVERIFY(!c.Nombre[i]->isEnabled());
      QCOMPARE(c.Inicial[i]->text(), QStringLiteral("1"));
      QCOMPARE(c.Actual[i]->text(), QStringLiteral("1"));
      QVERIFY(c.Inicial[i]->isEnabled());
      QVERIFY(!c.Actual[i]->isEnabled());
      QVERIFY(!c.Fija[i]->isChecked());
      QCOMPARE(c.Inicial[i]->geometry().topLeft(), QPoint(100, 35 * int(i) + 45));
      QCOMPARE(c.Fija[i]->x(), 350);
    }
    QCOMPARE(QApplication::focusWidget(), c.Inicial[0]);
    QCOMPARE(c.ButIniAct->toolTip(),
             QStringLiteral("Convierte las concentraciones iniciales en actuales"));
  });
  QVERIFY(a.activo);
  for (int i = 0; i <= 2; ++i) {
    QCOMPARE(a.r(i).ConcReactIni, 1.0);
    QCOMPARE(a.r(i).ConcReact, 1.0);
    QVERIFY(!a.r(i).ConcCte);
    QCOMPARE(Controles(a.v).EtiqConc[std::size_t(i)]->text(), QStringLiteral("1,00"));
  }
  // The window's follow-up: time entry, frames, bars on the frame's bottom edge, saving.
  QVERIFY(Controles(a.v).EdTiempo->isEnabled());
  QVERIFY(Controles(a.v).LabTiempo->isEnabled());
  // The window's focus child: offscreen, no window manager hands the activation back.
  QCOMPARE(a.v->focusWidget(), Controles(a.v).EdTiempo);
  QCOMPARE(Controles(a.v).ShapeMarco1->width(), 85 * 2 + 200);
  QCOMPARE(Controles(a.v).ShapeMarco2->x(), 85 * 2 + 200);
  QVERIFY(Controles(a.v).ShapeMarco1->isVisible() && Controles(a.v).ShapeMarco2->isVisible());
  const int base = Controles(a.v).ShapeMarco2->y() + Controles(a.v).ShapeMarco2->height();
  for (int i = 0; i <= 2; ++i) {
    TShape* barra = Controles(a.v).ShapeBarraConc[std::size_t(i)];
    QVERIFY(barra->isVisible());
    QCOMPARE(barra->height(), 200);
    QCOMPARE(barra->y() + barra->height(), base);
  }
  QVERIFY(Controles(a.v).ShapeBarraConc[3]->isVisible());
  QCOMPARE(Controles(a.v).ShapeBarraConc[3]->height(), 100); // the legend swatch keeps its height
  QCOMPARE(Controles(a.v).LabBarraConc->x(), 85 * 3 + 180);
  QVERIFY(Controles(a.v).LabBarraConc->isVisible());
  QVERIFY(Controles(a.v).Guardarcomo1->isEnabled());
  QVERIFY(Controles(a.v).ToolButGuardarComo->isEnabled());
}

void ConcentracionesTest::enPausaSoloActualesYMarcas() {
  Apertura a(2);
  QVERIFY(a.v.lista);
  for (int i = 0; i <= 2; ++i) {
    a.r(i).ConcReactIni = 2;
    a.r(i).ConcReact = 3;
  }
  a.r(1).ConcCte = true;
  a.Pausa();
  a.Abrir([](TFConcentraciones& c) {
    QCOMPARE(QApplication::focusWidget(), c.Actual[0]);
    for (std::size_t i = 0; i < 3; ++i) {
      QVERIFY(!c.Inicial[i]->isEnabled());
      QVERIFY(c.Actual[i]->isEnabled());
      QCOMPARE(c.Inicial[i]->text(), QStringLiteral("2"));
      QCOMPARE(c.Actual[i]->text(), QStringLiteral("3"));
    }
    QVERIFY(c.Fija[1]->isChecked());
    Teclear(c.Actual[0], QStringLiteral("4,5"));
    Marcar(c.Fija[0]);
    Marcar(c.Fija[1]);
  });
  QCOMPARE(a.r(0).ConcReact, 4.5);
  QCOMPARE(a.r(0).ConcReactIni, 2.0);
  QVERIFY(a.r(0).ConcCte);
  QVERIFY(!a.r(1).ConcCte);
  QCOMPARE(a.r(1).ConcReact, 3.0);
  QVERIFY(Controles(a.v).EtiqMetab[0]->font().bold());
  QVERIFY(!Controles(a.v).EtiqMetab[1]->font().bold());
  QCOMPARE(Controles(a.v).EtiqConc[0]->text(), QStringLiteral("4,50"));
  // Paused: the focus goes back to the run button; the time entry stays as it was.
  QCOMPARE(a.v->focusWidget(), Controles(a.v).BtDetener);
  QVERIFY(!Controles(a.v).EdTiempo->isEnabled());
}

void ConcentracionesTest::fueraDePausaActualVuelveAInicial() {
  Apertura a(1);
  QVERIFY(a.v.lista);
  a.v->Sesion().FijarFase(Fase::Acabada); // a run has finished: the dialog shows the model
  a.r(0).ConcReactIni = 2;
  a.r(0).ConcReact = 7;
  a.r(1).ConcReactIni = 0.5;
  a.r(1).ConcReact = 0.25;
  a.r(1).ConcCte = true;
  a.Abrir([](TFConcentraciones& c) {
    QCOMPARE(c.Inicial[0]->text(), QStringLiteral("2"));
    QCOMPARE(c.Actual[0]->text(), QStringLiteral("7"));
    QCOMPARE(c.Inicial[1]->text(), QStringLiteral("0,5"));
    QVERIFY(c.Fija[1]->isChecked());
    QVERIFY(!c.Actual[0]->isEnabled());
  });
  QCOMPARE(a.r(0).ConcReact, 2.0);
  QCOMPARE(a.r(1).ConcReact, 0.5);
  QCOMPARE(a.r(1).ConcReactIni, 0.5);
  QVERIFY(a.r(1).ConcCte);
  QVERIFY(Controles(a.v).EtiqMetab[1]->font().bold());
}

void ConcentracionesTest::botonesDeCopia() {
  Apertura a(1);
  QVERIFY(a.v.lista);
  a.r(0).ConcReactIni = 2;
  a.r(0).ConcReact = 5;
  a.r(1).ConcReactIni = 3;
  a.r(1).ConcReact = 6;
  a.Pausa();
  a.Abrir([&a](TFConcentraciones& c) {
    // The copies work on the dialog's records, not on what is typed: the 9 is overwritten.
    Teclear(c.Actual[0], QStringLiteral("9"));
    QTest::mouseClick(c.ButActIni, Qt::LeftButton);
    QCOMPARE(c.Modelo().Cinetica[0].ConcReactIni, 5.0);
    QCOMPARE(c.Inicial[0]->text(), QStringLiteral("5"));
    QCOMPARE(c.Actual[0]->text(), QStringLiteral("5"));
    // The window's model is untouched until the dialog closes.
    QCOMPARE(a.r(0).ConcReactIni, 2.0);
  });
  QCOMPARE(a.r(0).ConcReactIni, 5.0);
  QCOMPARE(a.r(1).ConcReactIni, 6.0);
  a.r(1).ConcReactIni = 4;
  a.Abrir([](TFConcentraciones& c) {
    QTest::mouseClick(c.ButIniAct, Qt::LeftButton);
    QCOMPARE(c.Modelo().Cinetica[1].ConcReact, 4.0);
    QCOMPARE(c.Actual[1]->text(), QStringLiteral("4"));
  });
  QCOMPARE(a.r(1).ConcReact, 4.0);
}

void ConcentracionesTest::etiquetaTresCifras_data() {
  QTest::addColumn<QString>("texto");
  QTest::addColumn<QString>("etiqueta");
  // A whole number would show 0,335 as "0" and 8,64 as "9".
  QTest::newRow("0,335") << "0,335"
                         << "0,335";
  QTest::newRow("8,64") << "8,64"
                        << "8,64";
  QTest::newRow("12") << "12"
                      << "12,0";
  QTest::newRow("2,5") << "2,5"
                       << "2,50";
  QTest::newRow("0,0005") << "0,0005"
                          << "5E-4";
  QTest::newRow("12345") << "12345"
                         << "1,23E4";
}

void ConcentracionesTest::etiquetaTresCifras() {
  QFETCH(QString, texto);
  QFETCH(QString, etiqueta);
  Apertura a(1);
  QVERIFY(a.v.lista);
  a.Abrir([&](TFConcentraciones& c) { Teclear(c.Inicial[1], texto); });
  QCOMPARE(Controles(a.v).EtiqConc[1]->text(), etiqueta);
  QCOMPARE(Controles(a.v).EtiqConc[0]->text(), QStringLiteral("1,00"));
}

void ConcentracionesTest::numeroMaloMantieneAbierto() {
  Apertura a(2);
  QVERIFY(a.v.lista);
  bool abiertoTrasError = false;
  a.Abrir([&](TFConcentraciones& c) {
    Teclear(c.Inicial[0], QStringLiteral("3"));
    Teclear(c.Inicial[1], QStringLiteral("1,,2"));
    Teclear(c.Inicial[2], QStringLiteral("5"));
    QTest::mouseClick(c.ButConcSalir, Qt::LeftButton);
    abiertoTrasError = c.isVisible();
    // Rows before the faulty one are written to the dialog's records; the faulty one and those
    // after it are not, and the window's model waits for the dialog to close.
    QCOMPARE(c.Modelo().Cinetica[0].ConcReactIni, 3.0);
    QCOMPARE(c.Modelo().Cinetica[1].ConcReactIni, 0.0);
    QCOMPARE(c.Modelo().Cinetica[2].ConcReactIni, 0.0);
    QCOMPARE(a.r(0).ConcReactIni, 0.0);
    QCOMPARE(c.Inicial[1]->text(), QStringLiteral("1,,2"));
    Teclear(c.Inicial[1], QStringLiteral("4"));
  });
  QVERIFY(abiertoTrasError);
  QCOMPARE(a.v.dialogos->errores,
           QStringList{QString::fromUtf8(
               "«1,,2» no es un número válido.\n('1,,2' is not a valid floating point value)")});
  QCOMPARE(a.r(1).ConcReactIni, 4.0);
  QCOMPARE(a.r(2).ConcReact, 5.0);
}

void ConcentracionesTest::filtroDeTeclas() {
  Apertura a(1);
  QVERIFY(a.v.lista);
  a.Abrir([](TFConcentraciones& c) {
    Teclear(c.Inicial[0], QStringLiteral("-a1E2,5x"));
    QCOMPARE(c.Inicial[0]->text(), QStringLiteral("12,5"));
    // A decimal point is taken as the comma.
    Teclear(c.Inicial[0], QStringLiteral("0.5"));
    QCOMPARE(c.Inicial[0]->text(), QStringLiteral("0,5"));
    Teclear(c.Inicial[0], QStringLiteral("1234567890123"));
    QCOMPARE(c.Inicial[0]->text(), QStringLiteral("123456789"));
    // Enter goes to the next number box, past the disabled boxes and the check box; Tab still
    // reaches the check box, where the space bar ticks and Enter moves on.
    QTest::keyClick(c.Inicial[0], Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), c.Inicial[1]);
    c.Inicial[0]->setFocus();
    QTest::keyClick(c.Inicial[0], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c.Fija[0]);
    QTest::keyClick(c.Fija[0], Qt::Key_Space);
    QVERIFY(c.Fija[0]->isChecked());
    QTest::keyClick(c.Fija[0], Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), c.Inicial[1]);
  });
  QCOMPARE(a.r(0).ConcReactIni, 123456789.0);
  QVERIFY(a.r(0).ConcCte);
}

void ConcentracionesTest::cierreConLaCajaDeCierreTambienEscribe() {
  Apertura a(1);
  QVERIFY(a.v.lista);
  a.Abrir(
      [](TFConcentraciones& c) {
        Teclear(c.Inicial[0], QStringLiteral("8"));
        c.close();
        QVERIFY(!c.isVisible());
      },
      false);
  QCOMPARE(a.r(0).ConcReactIni, 8.0);
  QCOMPARE(a.r(0).ConcReact, 8.0);
  QCOMPARE(a.r(1).ConcReact, 1.0);
}

// The first box gets the focus with its value selected: the first key typed replaces it. The
// following boxes reached with Enter are selected too; a click only places the caret.
void ConcentracionesTest::primeraCajaSeleccionadaAlAbrir() {
  Apertura a(1);
  QVERIFY(a.v.lista);
  a.Abrir([](TFConcentraciones& c) {
    QCOMPARE(QApplication::focusWidget(), c.Inicial[0]);
    QTest::keyClicks(c.Inicial[0], QStringLiteral("7"));
    QCOMPARE(c.Inicial[0]->text(), QStringLiteral("7"));
    QTest::keyClick(c.Inicial[0], Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), c.Inicial[1]);
    QTest::keyClicks(c.Inicial[1], QStringLiteral("2"));
    QCOMPARE(c.Inicial[1]->text(), QStringLiteral("2"));
    QTest::mouseClick(c.Inicial[0], Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), c.Inicial[0]);
    QVERIFY(!c.Inicial[0]->hasSelectedText());
  });
  QCOMPARE(a.r(0).ConcReactIni, 7.0);
  QCOMPARE(a.r(1).ConcReactIni, 2.0);
}

// Pasting is cut to the nine characters that typing allows, also over part of a value; a value
// the dialog shows with more digits stays whole until the user changes it.
void ConcentracionesTest::pegarRespetaElLimite() {
  Apertura a(1);
  QVERIFY(a.v.lista);
  a.r(1).ConcReactIni = 123456.789012;
  a.v->Sesion().FijarFase(Fase::Acabada); // fill the boxes from the model
  a.Abrir([](TFConcentraciones& c) {
    QGuiApplication::clipboard()->setText(QStringLiteral("1234567890123"));
    c.Inicial[0]->setFocus();
    c.Inicial[0]->selectAll();
    QTest::keyClick(c.Inicial[0], Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(c.Inicial[0]->text(), QStringLiteral("123456789"));
    QVERIFY(c.Inicial[1]->text().size() > TFConcentraciones::MaxCaracteres);
    c.Inicial[0]->setText(QStringLiteral("12"));
    c.Inicial[0]->setCursorPosition(1);
    c.Inicial[0]->paste();
    QCOMPARE(c.Inicial[0]->text(), QStringLiteral("112345672"));
    QCOMPARE(c.Inicial[0]->cursorPosition(), 8);
  });
  QCOMPARE(a.r(0).ConcReactIni, 112345672.0);
  QCOMPARE(a.r(1).ConcReactIni, 123456.789012);
}

// Numbers typed one after another with Enter land each in its own box: none is lost on a check
// box, and in a pause Enter goes from current value to current value. A digit typed on a check
// box (reached with Tab) goes into the next box rather than nowhere.
void ConcentracionesTest::numerosSeguidosConIntro() {
  Apertura a(3);
  QVERIFY(a.v.lista);
  a.Abrir([](TFConcentraciones& c) {
    for (const char* numero : {"2", "3", "4", "5"}) {
      QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(numero));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(QApplication::focusWidget(), c.ButConcSalir);
    c.Inicial[1]->setFocus();
    QTest::keyClick(c.Inicial[1], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c.Fija[1]);
    QTest::keyClicks(c.Fija[1], QStringLiteral("7,5"));
    QCOMPARE(QApplication::focusWidget(), c.Inicial[2]);
    QVERIFY(!c.Fija[1]->isChecked());
  });
  QCOMPARE(a.r(0).ConcReactIni, 2.0);
  QCOMPARE(a.r(1).ConcReactIni, 3.0);
  QCOMPARE(a.r(2).ConcReactIni, 7.5);
  QCOMPARE(a.r(3).ConcReactIni, 5.0);

  Apertura p(2);
  QVERIFY(p.v.lista);
  p.Pausa();
  p.Abrir([](TFConcentraciones& c) {
    QCOMPARE(QApplication::focusWidget(), c.Actual[0]);
    QTest::keyClicks(c.Actual[0], QStringLiteral("6"));
    QTest::keyClick(c.Actual[0], Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), c.Actual[1]);
  });
  QCOMPARE(p.r(0).ConcReact, 6.0);
}

// Ctrl+A and a double click select the whole number, comma and all, so the next digits replace
// it: "2,5" double-clicked and typed over with 10 is 10, not 2,10.
void ConcentracionesTest::seleccionarElNumeroEntero() {
  Apertura a(1);
  QVERIFY(a.v.lista);
  a.Abrir([](TFConcentraciones& c) {
    Teclear(c.Inicial[0], QStringLiteral("2,5"));
    QTest::mouseDClick(c.Inicial[0], Qt::LeftButton, {},
                       QPoint(c.Inicial[0]->width() - 8, c.Inicial[0]->height() / 2));
    QCOMPARE(c.Inicial[0]->selectedText(), QStringLiteral("2,5"));
    QTest::keyClicks(c.Inicial[0], QStringLiteral("10"));
    QCOMPARE(c.Inicial[0]->text(), QStringLiteral("10"));
    Teclear(c.Inicial[1], QStringLiteral("1"));
    QTest::mouseClick(c.Inicial[1], Qt::LeftButton);
    QTest::keyClick(c.Inicial[1], Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(c.Inicial[1]->selectedText(), QStringLiteral("1"));
    QTest::keyClicks(c.Inicial[1], QStringLiteral("10"));
    QCOMPARE(c.Inicial[1]->text(), QStringLiteral("10"));
  });
  QCOMPARE(a.r(0).ConcReactIni, 10.0);
  QCOMPARE(a.r(1).ConcReactIni, 10.0);
}

QTEST_MAIN(ConcentracionesTest)
#include "ConcentracionesTest.moc"
