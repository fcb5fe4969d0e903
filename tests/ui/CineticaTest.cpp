// The kinetics dialog driven as a user drives it: keys and clicks, with the focus moving for real,
// and the step records checked after each move.

#include "Apoyo.h"

#include "ui/GruposCinetica.h"
#include "ui/TFCinetica.h"
#include "ui/comun/Pantalla.h"
#include "ui/comun/TImage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

using namespace velunor;
using namespace velunor::prueba;

namespace {

const std::string MMR = "Michaelis-Menten (Reversible)";

// A pathway of n steps (the window's model, then `preparar`) with the dialog open on a copy of
// it, shown and active, over the main window as the window opens it.
struct Abierto {
  Ventana v;
  std::unique_ptr<TFCinetica> d;
  bool listo = false;

  explicit Abierto(int n, const std::function<void(Ruta&)>& preparar = {},
                   bool aceptarDisponible = false) {
    v.Entrada(n);
    Ruta modelo = v->Sesion().ruta;
    if (preparar) {
      preparar(modelo);
    }
    d = std::make_unique<TFCinetica>(std::move(modelo), aceptarDisponible, *v.dialogos,
                                     v.form.get());
    d->show();
    d->activateWindow();
    // A dialog counts as active with its parent; wait until it holds the activation itself.
    listo = v.lista && QTest::qWaitFor([this] { return QApplication::activeWindow() == d.get(); });
  }
  // Step k's record in the dialog's model.
  const TipoCine& r(int k) const { return d->Modelo().Cinetica.at(static_cast<std::size_t>(k)); }
  QLineEdit* campo(const char* nombre) { return d->Campo(nombre); }
  QWidget* foco() const { return QApplication::focusWidget(); }
};

// Replaces a field's text by typing, as the user would (the field must hold the focus).
void Teclear(QWidget* w, const QString& texto) {
  auto* campo = qobject_cast<QLineEdit*>(w);
  QTest::keyClick(w, Qt::Key_End);
  for (qsizetype i = campo ? campo->text().size() : 0; i > 0; --i) {
    QTest::keyClick(w, Qt::Key_Backspace);
  }
  QTest::keyClicks(w, texto);
}

void Intro() {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

void ClicEnLey(QListWidget* lista, const std::string& ley) {
  const auto items = lista->findItems(QString::fromStdString(ley), Qt::MatchExactly);
  QVERIFY(items.size() == 1);
  lista->scrollToItem(items.front());
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(items.front()).center());
}

} // namespace

class CineticaTest : public QObject {
  Q_OBJECT

private slots:
  void apertura_data();
  void apertura();
  void recorridoConTeclado();
  void clicEnLeyConGrupoEnfocado();
  void excesoSustratoFijaElIndiceAlInstante();
  void numeroMaloDetieneElGuardado_data();
  void numeroMaloDetieneElGuardado();
  void keqNoCompetitivaDerivaKmi();
  void kmiDerivadaSoloTrasEditar_data();
  void kmiDerivadaSoloTrasEditar();
  void filtroDeTeclas_data();
  void filtroDeTeclas();
  void aceptarFrenteACierre_data();
  void aceptarFrenteACierre();
  void salirDeAceptarConTabulador();
  void introsHastaElFinalNoCierran_data();
  void introsHastaElFinalNoCierran();
  void efectorFueraDeLaRuta();
  void leyDesconocida();
  void desdeLaVentanaPrincipal_data();
  void desdeLaVentanaPrincipal();
  void aceptarOfrecidoPorLaVentana();
  void clicEnFondoGuardaUnaVez();
  void tabuladorMuestraLaEtapaSiguiente_data();
  void tabuladorMuestraLaEtapaSiguiente();
  void aceptarConMnemonicoGuardaElGrupo();
  void listaVuelveAlTecladoTrasError();
  void nombresYEtapasALaVista();
  void cabeEnLaPantallaDeLaVentana_data();
  void cabeEnLaPantallaDeLaVentana();
  void pantallaMenorSeDesplaza();
};

void CineticaTest::apertura_data() {
  QTest::addColumn<int>("n");
  QTest::addColumn<bool>("disponible"); // the caller offers "&Aceptar" from the start
  QTest::addColumn<bool>("aceptar");
  QTest::newRow("1 etapa: Aceptar al abrir") << 1 << false << true;
  QTest::newRow("3 etapas") << 3 << false << false;
  QTest::newRow("9 etapas") << 9 << false << false;
  QTest::newRow("3 etapas, Aceptar ofrecido") << 3 << true << true;
}

void CineticaTest::apertura() {
  QFETCH(int, n);
  QFETCH(bool, disponible);
  QFETCH(bool, aceptar);
  Abierto a(n, {}, disponible);
  QVERIFY(a.listo);
  QCOMPARE(a.d->windowTitle(), QString::fromUtf8("Cinética"));
  // The design's size at least, larger where the names need it.
  QVERIFY(a.d->width() >= TFCinetica::Ancho && a.d->height() >= TFCinetica::Alto);
  QCOMPARE(a.d->pos().y(), 150); // the window's outer top edge
  QCOMPARE(a.d->ListBox1->count(), n);
  for (int k = 0; k < n; ++k) {
    QCOMPARE(a.d->ListBox1->item(k)->text(), QString::fromStdString(EtiquetaEtapa(k)));
    QCOMPARE(a.r(k).Ecua, MMR);
    QCOMPARE(a.r(k).Etapa, EtiquetaEtapa(k));
  }
  QVERIFY(a.r(n).Ecua.empty()); // the product's record is no step
  QCOMPARE(a.d->ListBox1->currentRow(), 0);
  QCOMPARE(a.foco(), a.d->ListBox1);
  QCOMPARE(a.d->Button2->isEnabled(), aceptar);
  QVERIFY(a.d->ListBox2->isEnabled());
  QCOMPARE(a.d->ListBox2->currentItem()->text(), QString::fromStdString(MMR));
  for (Ley ley : {Ley::MMIR, Ley::AAI, Ley::ICR, Ley::IAR}) {
    QVERIFY(!a.d->Grupo(ley)->isVisible());
  }
  QVERIFY(a.d->Grupo(Ley::MMR)->isVisible());
  QCOMPARE(a.d->Grupo(Ley::MMR)->title(), QString::fromStdString(MMR));
  for (const char* c : {"EdVmaxDcha", "EdVmaxIzda", "EdKmDcha", "EdKeq", "EdKmIzda"}) {
    QCOMPARE(a.campo(c)->text(), QStringLiteral("1"));
  }
}

// The whole walk through a 3-step model with the keyboard alone.
void CineticaTest::recorridoConTeclado() {
  Abierto a(3);
  QVERIFY(a.listo);

  // Step 0: Enter leads from the steps to the laws and into the group.
  Intro();
  QCOMPARE(a.foco(), a.d->ListBox2);
  Intro();
  QCOMPARE(a.foco(), a.campo("EdVmaxDcha"));
  Teclear(a.foco(), QStringLiteral("2"));
  Intro();
  QCOMPARE(a.foco(), a.campo("EdVmaxIzda"));
  Intro(); // "Vmax <-" keeps 1
  QCOMPARE(a.foco(), a.campo("EdKmDcha"));
  Intro(); // "Km ->" keeps 1
  QCOMPARE(a.foco(), a.campo("EdKeq"));
  Teclear(a.foco(), QStringLiteral("10"));
  Intro();
  // Km <- = Kmd·Keq·Vmi/Vmd = 1·10·1/2.
  QCOMPARE(a.r(0).Vmd, 2.0);
  QCOMPARE(a.r(0).Keq, 10.0);
  QCOMPARE(a.r(0).Kmi, 5.0);
  QVERIFY(a.r(0).Reversible);
  QCOMPARE(a.d->ListBox1->currentRow(), 1);
  QCOMPARE(a.foco(), a.d->ListBox2);
  QVERIFY(!a.d->Button2->isEnabled());

  // Step 1: the arrow keys choose a law in the list; the effector list offers A..D.
  const int ici = a.d->ListBox2->row(
      a.d->ListBox2
          ->findItems(QString::fromUtf8("Inhibición comp. (Irreversible)"), Qt::MatchExactly)
          .front());
  while (a.d->ListBox2->currentRow() > ici) {
    QTest::keyClick(a.d->ListBox2, Qt::Key_Up);
  }
  QCOMPARE(a.r(1).Ecua, std::string("Inhibición comp. (Irreversible)"));
  QVERIFY(a.d->Grupo(Ley::ICI)->isVisible());
  Intro();
  QCOMPARE(a.foco(), a.campo("EdICIVmax"));
  Teclear(a.foco(), QStringLiteral("3,5"));
  Intro();
  Intro();
  auto* efector = a.d->Efector(Ley::ICI);
  QCOMPARE(a.foco(), efector);
  QCOMPARE(efector->count(), 4);
  QCOMPARE(efector->itemText(3), QStringLiteral("D"));
  QTest::keyClick(efector, Qt::Key_Down);
  QTest::keyClick(efector, Qt::Key_Down);
  QCOMPARE(efector->currentText(), QStringLiteral("C"));
  Intro();
  QCOMPARE(a.foco(), a.campo("EdICIKi"));
  Teclear(a.foco(), QStringLiteral("0,25"));
  Intro(); // leaving the last field moves on
  QCOMPARE(a.r(1).Vmd, 3.5);
  QCOMPARE(a.r(1).Ki, 0.25);
  QCOMPARE(a.r(1).Ria, std::string("C"));
  QCOMPARE(a.r(1).RiaIndex, 2);
  QVERIFY(!a.r(1).Reversible);
  QCOMPARE(a.d->ListBox1->currentRow(), 2);
  QVERIFY(a.d->Grupo(Ley::MMR)->isVisible());
  // The focus came back to the steps with the last one selected.
  QVERIFY(a.d->Button2->isEnabled());

  // Step 2, the last: Enter in "Keq" enables "&Aceptar" and goes back to step 0.
  QCOMPARE(a.foco(), a.d->ListBox1);
  Intro();
  Intro();
  QCOMPARE(a.foco(), a.campo("EdVmaxDcha"));
  Teclear(a.foco(), QStringLiteral("4"));
  Intro();
  Intro();
  Intro();
  QCOMPARE(a.foco(), a.campo("EdKeq"));
  Intro();
  QCOMPARE(a.r(2).Vmd, 4.0);
  QCOMPARE(a.r(2).Kmi, 0.25);
  QVERIFY(a.d->Button2->isEnabled());
  QCOMPARE(a.d->ListBox1->currentRow(), 0);
  // Step 0 is shown again with what was stored for it.
  QCOMPARE(a.campo("EdVmaxDcha")->text(), QStringLiteral("2"));
  QCOMPARE(a.campo("EdKmIzda")->text(), QStringLiteral("5"));
  QVERIFY(a.v.dialogos->errores.isEmpty());
}

void CineticaTest::clicEnLeyConGrupoEnfocado() {
  Abierto a(3);
  QVERIFY(a.listo);
  QTest::mouseClick(a.campo("EdVmaxDcha"), Qt::LeftButton);
  QCOMPARE(a.foco(), a.campo("EdVmaxDcha"));
  Teclear(a.foco(), QStringLiteral("7"));
  ClicEnLey(a.d->ListBox2, "Michaelis-Menten (Irreversible)");
  // Step 0 was stored as it was, and the clicked law went to step 1.
  QCOMPARE(a.r(0).Vmd, 7.0);
  QCOMPARE(a.r(0).Ecua, MMR);
  QVERIFY(a.r(0).Reversible);
  QCOMPARE(a.d->ListBox1->currentRow(), 1);
  QCOMPARE(a.r(1).Ecua, std::string("Michaelis-Menten (Irreversible)"));
  QVERIFY(a.d->Grupo(Ley::MMIR)->isVisible());
  QVERIFY(!a.d->Grupo(Ley::MMR)->isVisible());
  QCOMPARE(a.d->Grupo(Ley::MMIR)->title(), QStringLiteral("Michaelis-Menten (Irreversible)"));
}

void CineticaTest::excesoSustratoFijaElIndiceAlInstante() {
  Abierto a(3);
  QVERIFY(a.listo);
  QTest::mouseClick(a.d->ListBox1->viewport(), Qt::LeftButton, {},
                    a.d->ListBox1->visualItemRect(a.d->ListBox1->item(2)).center());
  QCOMPARE(a.d->ListBox1->currentRow(), 2);
  ClicEnLey(a.d->ListBox2, "Inh. exceso sustrato (Irreversible)");
  QCOMPARE(a.r(2).RiaIndex, 2);
  QVERIFY(a.d->Grupo(Ley::IES)->isVisible());
  QTest::mouseClick(a.campo("EdIESKi"), Qt::LeftButton);
  Teclear(a.foco(), QStringLiteral("8"));
  Intro();
  QCOMPARE(a.r(2).Ki, 8.0);
  QCOMPARE(a.r(2).RiaIndex, 2);
  QVERIFY(a.d->Button2->isEnabled());
  QCOMPARE(a.d->ListBox1->currentRow(), 2);
  QVERIFY(a.v.dialogos->errores.isEmpty());
}

void CineticaTest::numeroMaloDetieneElGuardado_data() {
  // The group reads Vmd, Kmd, Vmi, Keq in this order, then derives Kmi.
  QTest::addColumn<QString>("campo");
  QTest::addColumn<QString>("texto");
  QTest::addColumn<QString>("error");
  QTest::addColumn<int>("leidos"); // how many of Vmd, Kmd, Vmi, Keq get stored
  QTest::newRow("coma sola en Km ->")
      << "EdKmDcha"
      << ","
      << QString::fromUtf8("«,» no es un número válido.\n(',' is not a valid floating point value)")
      << 1;
  QTest::newRow("vacío en Vmax ->")
      << "EdVmaxDcha"
      << ""
      << QString::fromUtf8("«» no es un número válido.\n('' is not a valid floating point value)")
      << 0;
  QTest::newRow("dos comas en Keq")
      << "EdKeq"
      << "1,,2"
      << QString::fromUtf8(
             "«1,,2» no es un número válido.\n('1,,2' is not a valid floating point value)")
      << 3;
  QTest::newRow("Vmax -> cero")
      << "EdVmaxDcha"
      << "0"
      << QString::fromUtf8("Km <- no se puede calcular: Vmax -> es 0 y produce una división por "
                           "cero.\n(Floating point division by zero)")
      << 4;
}

void CineticaTest::numeroMaloDetieneElGuardado() {
  QFETCH(QString, campo);
  QFETCH(QString, texto);
  QFETCH(QString, error);
  QFETCH(int, leidos);
  Abierto a(3);
  QVERIFY(a.listo);
  a.campo("EdVmaxDcha")->setText(QStringLiteral("4"));
  a.campo("EdKmDcha")->setText(QStringLiteral("2"));
  a.campo("EdVmaxIzda")->setText(QStringLiteral("7"));
  a.campo("EdKeq")->setText(QStringLiteral("9"));
  a.campo(campo.toLatin1().constData())->setText(texto);
  a.campo("EdKeq")->setFocus();
  Intro();
  QCOMPARE(a.v.dialogos->errores, QStringList{error});
  const double esperado[] = {campo == QLatin1String("EdVmaxDcha") ? 0.0 : 4.0, 2.0, 7.0, 9.0};
  const double TipoCine::*orden[] = {&TipoCine::Vmd, &TipoCine::Kmd, &TipoCine::Vmi,
                                     &TipoCine::Keq};
  for (int i = 0; i < 4; ++i) {
    QCOMPARE(a.r(0).*orden[i], i < leidos ? esperado[i] : 1.0);
  }
  QCOMPARE(a.r(0).Kmi, 1.0);
  QVERIFY(!a.r(0).Reversible);
  QCOMPARE(a.d->ListBox1->currentRow(), 0);
  // Still in the group: correcting the field and leaving again stores it all.
  QCOMPARE(a.foco(), a.campo("EdKeq"));
  a.campo(campo.toLatin1().constData())->setText(QStringLiteral("4"));
  Intro();
  QCOMPARE(a.v.dialogos->errores.size(), 1);
  QVERIFY(a.r(0).Reversible);
  QCOMPARE(a.d->ListBox1->currentRow(), 1);
}

void CineticaTest::keqNoCompetitivaDerivaKmi() {
  Abierto a(2);
  QVERIFY(a.listo);
  ClicEnLey(a.d->ListBox2, "Inhibición no comp. (Reversible)");
  QVERIFY(a.d->Grupo(Ley::InhNCR)->isVisible());
  QVERIFY(!a.campo("EdINCRKmi")->isEnabled());
  const std::pair<const char*, const char*> valores[] = {
      {"EdINCRVmd", "8"}, {"EdINCRKmd", "2"}, {"EdINCRVmi", "4"}, {"EdINCRKeq", "3"}};
  for (const auto& [campo, texto] : valores) {
    QTest::mouseClick(a.campo(campo), Qt::LeftButton);
    Teclear(a.foco(), QString::fromLatin1(texto));
  }
  // Leaving "Keq" inside the group: Kmd·Keq·Vmi/Vmd = 2·3·4/8.
  QTest::mouseClick(a.campo("EdINCRVmd"), Qt::LeftButton);
  QCOMPARE(a.r(0).Kmi, 3.0);
  QCOMPARE(a.campo("EdINCRKmi")->text(), QStringLiteral("3"));
  QCOMPARE(a.r(0).Vmd, 1.0); // the rest waits for the group to be left
  // A zero "Vmax ->" reports the fault and stores nothing.
  Teclear(a.foco(), QStringLiteral("0"));
  QTest::mouseClick(a.campo("EdINCRKeq"), Qt::LeftButton);
  QTest::mouseClick(a.campo("EdINCRVmi"), Qt::LeftButton);
  QCOMPARE(a.v.dialogos->errores,
           QStringList{QString::fromUtf8("Km <- no se puede calcular: Vmax -> es 0 y produce una "
                                         "división por cero.\n(Floating point division by zero)")});
  QCOMPARE(a.r(0).Kmi, 3.0);
  QCOMPARE(a.campo("EdINCRKmi")->text(), QStringLiteral("3"));
}

void CineticaTest::kmiDerivadaSoloTrasEditar_data() {
  QTest::addColumn<QString>("ley");
  QTest::addColumn<QString>("editado"); // the field typed into before the pass; none when empty
  QTest::addColumn<QString>("texto");
  QTest::addColumn<double>("kmi");
  QTest::addColumn<QString>("kmiMostrada"); // in the non-competitive group, once Keq is left
  // The record's Kmi is 1,5; derived from Vmax -> 5, Km -> 1, Vmax <- 1 and Keq 1 it would be
  // 0,2.
  const QString mmr = QString::fromStdString(MMR);
  const QString incr = QString::fromUtf8("Inhibición no comp. (Reversible)");
  QTest::newRow("MMR, paso sin teclear") << mmr << ""
                                         << "" << 1.5 << "";
  QTest::newRow("MMR, Keq tecleada") << mmr << "EdKeq"
                                     << "2" << 0.4 << "";
  QTest::newRow("MMR, Vmax -> tecleada") << mmr << "EdVmaxDcha"
                                         << "2" << 0.5 << "";
  QTest::newRow("no comp., paso sin teclear") << incr << ""
                                              << "" << 1.5 << "1,5";
  QTest::newRow("no comp., Keq tecleada") << incr << "EdINCRKeq"
                                          << "2" << 0.4 << "0,4";
  QTest::newRow("no comp., Km -> tecleada") << incr << "EdINCRKmd"
                                            << "3" << 0.6 << "0,6";
}

// Kmi is derived again only from values the user edited: a focus pass through "Keq" keeps the
// record's own Kmi, which need not match the derivation.
void CineticaTest::kmiDerivadaSoloTrasEditar() {
  QFETCH(QString, ley);
  QFETCH(QString, editado);
  QFETCH(QString, texto);
  QFETCH(double, kmi);
  QFETCH(QString, kmiMostrada);
  Abierto a(2, [&](Ruta& r) {
    TipoCine& c = r.Cinetica[0];
    c.Ecua = ley.toStdString();
    c.Vmd = 5;
    c.Kmd = 1;
    c.Vmi = 1;
    c.Keq = 1;
    c.Kmi = 1.5;
  });
  QVERIFY(a.listo);
  const bool mmr = ley.toStdString() == MMR;
  const char* keq = mmr ? "EdKeq" : "EdINCRKeq";
  QCOMPARE(a.campo(mmr ? "EdKmIzda" : "EdINCRKmi")->text(), QStringLiteral("1,5"));
  if (!editado.isEmpty()) {
    QTest::mouseClick(a.campo(editado.toLatin1().constData()), Qt::LeftButton);
    Teclear(a.foco(), texto);
  }
  QTest::mouseClick(a.campo(keq), Qt::LeftButton);
  QTest::keyClick(a.foco(), Qt::Key_Tab);
  if (!mmr) {
    // Still in the group, on the inhibitor; then on through "Ki", which moves on.
    QCOMPARE(a.foco(), a.d->Efector(Ley::InhNCR));
    QCOMPARE(a.campo("EdINCRKmi")->text(), kmiMostrada);
    Intro();
    Intro();
  }
  QCOMPARE(a.d->ListBox1->currentRow(), 1);
  QCOMPARE(a.r(0).Kmi, kmi);
  QVERIFY(a.v.dialogos->errores.isEmpty());
}

void CineticaTest::filtroDeTeclas_data() {
  QTest::addColumn<QString>("campo");
  QTest::newRow("Vmax ->") << "EdVmaxDcha";
  QTest::newRow("Keq") << "EdKeq";
}

void CineticaTest::filtroDeTeclas() {
  QFETCH(QString, campo);
  Abierto a(2);
  QVERIFY(a.listo);
  QLineEdit* c = a.campo(campo.toLatin1().constData());
  QTest::mouseClick(c, Qt::LeftButton);
  Teclear(c, QStringLiteral("-a2E,5+x"));
  QCOMPARE(c->text(), QStringLiteral("2,5"));
  QTest::keyClick(c, Qt::Key_Backspace);
  QCOMPARE(c->text(), QStringLiteral("2,"));
  // A decimal point is taken as the comma: "0.5" is 0,5, not 5.
  Teclear(c, QStringLiteral("0.5"));
  QCOMPARE(c->text(), QStringLiteral("0,5"));
}

void CineticaTest::aceptarFrenteACierre_data() {
  QTest::addColumn<bool>("aceptar");
  QTest::newRow("Aceptar") << true;
  QTest::newRow("cuadro de cierre") << false;
}

void CineticaTest::aceptarFrenteACierre() {
  QFETCH(bool, aceptar);
  Abierto a(1);
  QVERIFY(a.listo);
  const QImage antes = Controles(a.v).Image1->Imagen();
  const TipoCine previo = a.v->Sesion().ruta.Cinetica[0];
  ClicEnLey(a.d->ListBox2, "Inhibición comp. (Reversible)");
  QTest::mouseClick(a.campo("EdICRVmd"), Qt::LeftButton);
  Teclear(a.foco(), QStringLiteral("6"));
  if (aceptar) {
    // The click leaves the group first, which stores it.
    QTest::mouseClick(a.d->Button2, Qt::LeftButton);
  } else {
    QTest::mouseClick(a.campo("EdICRKi"), Qt::LeftButton);
    QTest::mouseClick(a.d->ListBox1->viewport(), Qt::LeftButton, {},
                      a.d->ListBox1->visualItemRect(a.d->ListBox1->item(0)).center());
    a.d->close();
  }
  QVERIFY(!a.d->isVisible());
  QCOMPARE(a.d->Aceptado(), aceptar);
  QCOMPARE(a.r(0).Vmd, 6.0);
  QCOMPARE(a.r(0).Ecua, std::string("Inhibición comp. (Reversible)"));
  // The main window is the caller's to update: its model, its state and its drawing are left
  // as they were.
  QCOMPARE(a.v->Sesion().ruta.Cinetica[0].Vmd, previo.Vmd);
  QCOMPARE(a.v->Sesion().ruta.Cinetica[0].Ecua, previo.Ecua);
  QVERIFY(!a.v->Sesion().estado.CineticaCambiada.load());
  QCOMPARE(Controles(a.v).Image1->Imagen(), antes);
}

void CineticaTest::salirDeAceptarConTabulador() {
  Abierto a(1);
  QVERIFY(a.listo);
  a.d->Button2->setFocus();
  QCOMPARE(a.foco(), a.d->Button2);
  QTest::keyClick(a.d->Button2, Qt::Key_Tab);
  QVERIFY(!a.d->isVisible());
  QCOMPARE(a.d->result(), int(QDialog::Accepted));
  QVERIFY(a.d->Aceptado());
}

// A record kept from a larger model names an effector this pathway does not have.
void CineticaTest::efectorFueraDeLaRuta() {
  Abierto a(2, [](Ruta& r) {
    r.Cinetica[0].Ecua = "Inhibición comp. (Reversible)";
    r.Cinetica[0].Ria = "H";
    r.Cinetica[0].RiaIndex = 7;
  });
  QVERIFY(a.listo);
  auto* efector = a.d->Efector(Ley::ICR);
  QVERIFY(a.d->Grupo(Ley::ICR)->isVisible());
  QCOMPARE(efector->count(), 3);
  QCOMPARE(efector->currentIndex(), -1);
  // Left without a choice: the old effector stays (and a run refuses it, naming the step).
  QTest::mouseClick(a.campo("EdICRKi"), Qt::LeftButton);
  Intro();
  QCOMPARE(a.d->ListBox1->currentRow(), 1);
  QCOMPARE(a.r(0).RiaIndex, 7);
  QCOMPARE(a.r(0).Ria, std::string("H"));
  QVERIFY(a.v.dialogos->errores.isEmpty());
  // Back at step 0 a choice brings it into the pathway.
  QTest::mouseClick(a.d->ListBox1->viewport(), Qt::LeftButton, {},
                    a.d->ListBox1->visualItemRect(a.d->ListBox1->item(0)).center());
  QCOMPARE(efector->currentIndex(), -1);
  QTest::mouseClick(a.campo("EdICRKmi"), Qt::LeftButton);
  QTest::keyClick(a.foco(), Qt::Key_Tab);
  QCOMPARE(a.foco(), efector);
  QTest::keyClick(efector, Qt::Key_Down);
  QCOMPARE(efector->currentText(), QStringLiteral("A"));
  QTest::keyClick(efector, Qt::Key_Down);
  Intro();
  Intro();
  QCOMPARE(a.r(0).RiaIndex, 1);
  QCOMPARE(a.r(0).Ria, std::string("B"));
}

void CineticaTest::leyDesconocida() {
  Abierto a(2, [](Ruta& r) { r.Cinetica[1].Ecua = "Ley rara"; });
  QVERIFY(a.listo);
  QCOMPARE(a.v.dialogos->errores.value(0), QStringLiteral("List index out of bounds (-1)"));
  QCOMPARE(a.r(1).Ecua, std::string("Ley rara"));
  QCOMPARE(a.r(0).Ecua, MMR);
}

void CineticaTest::desdeLaVentanaPrincipal_data() {
  QTest::addColumn<bool>("aceptar");
  QTest::addColumn<bool>("otraLey");
  QTest::newRow("Aceptar, otra ley") << true << true;
  QTest::newRow("cuadro de cierre, otra ley") << false << true;
  QTest::newRow("Aceptar, solo Vmax") << true << false;
  QTest::newRow("cuadro de cierre, solo Vmax") << false << false;
}

// The window opens the dialog on a copy of its model and takes back what was stored however the
// dialog was closed; the run is told, and the drawing redone, on acceptance or a new law.
void CineticaTest::desdeLaVentanaPrincipal() {
  QFETCH(bool, aceptar);
  QFETCH(bool, otraLey);
  Ventana v;
  v.Entrada(1);
  // The step has its law already, as after an earlier opening: a first one gives it one.
  v->Sesion().ruta.Cinetica[0].Ecua = MMR;
  const QImage antes = Controles(v).Image1->Imagen();
  const std::string ley = otraLey ? "Inhibición comp. (Reversible)" : MMR;
  bool activo = false;
  double vmaxVentanaAbierto = 0.0;
  v.dialogos->alMostrar = [&](QDialog& dialogo) {
    auto& d = static_cast<TFCinetica&>(dialogo);
    d.show();
    d.activateWindow();
    activo = QTest::qWaitFor([&d] { return QApplication::activeWindow() == &d; });
    if (otraLey) {
      ClicEnLey(d.ListBox2, ley);
    }
    QLineEdit* vmax = d.Campo(otraLey ? "EdICRVmd" : "EdVmaxDcha");
    QTest::mouseClick(vmax, Qt::LeftButton);
    Teclear(vmax, QStringLiteral("6"));
    if (aceptar) {
      QTest::mouseClick(d.Button2, Qt::LeftButton);
    } else {
      // Back to the steps, which stores the group, then the close box.
      QTest::mouseClick(d.ListBox1->viewport(), Qt::LeftButton, {},
                        d.ListBox1->visualItemRect(d.ListBox1->item(0)).center());
      vmaxVentanaAbierto = v->Sesion().ruta.Cinetica[0].Vmd;
      d.close();
    }
  };
  QTest::mouseClick(Controles(v).TButCinetica, Qt::LeftButton);
  QVERIFY(activo);
  QCOMPARE(v.dialogos->modales, QStringList{QString::fromUtf8("Cinética")});
  QVERIFY(v.dialogos->errores.isEmpty());
  if (!aceptar) {
    QCOMPARE(vmaxVentanaAbierto, 1.0); // the window's model waits for the dialog to close
  }
  const TipoCine& r = v->Sesion().ruta.Cinetica[0];
  QCOMPARE(r.Vmd, 6.0);
  QCOMPARE(r.Ecua, ley);
  QCOMPARE(r.Etapa, EtiquetaEtapa(0));
  QCOMPARE(r.Reversible, true);
  QCOMPARE(v->Sesion().estado.CineticaCambiada.load(), aceptar || otraLey);
  if (otraLey) {
    QVERIFY(Controles(v).Image1->Imagen() != antes); // the effector's arc and arrow
  } else if (!aceptar) {
    QCOMPARE(Controles(v).Image1->Imagen(), antes);
  }
  QVERIFY(Controles(v).TButConcentraciones->isEnabled());
}

// "&Aceptar" is offered from the start once the window has concentrations to offer: from the
// second opening on, after the first one enabled them.
void CineticaTest::aceptarOfrecidoPorLaVentana() {
  Ventana v;
  v.Entrada(3);
  QVERIFY(!Controles(v).TButConcentraciones->isEnabled());
  QList<bool> ofrecido;
  v.dialogos->alMostrar = [&](QDialog& dialogo) {
    auto& d = static_cast<TFCinetica&>(dialogo);
    d.show();
    d.activateWindow();
    if (QTest::qWaitFor([&d] { return QApplication::activeWindow() == &d; })) {
      ofrecido << d.Button2->isEnabled();
    }
    d.close();
  };
  for (int i = 0; i < 2; ++i) {
    QTest::mouseClick(Controles(v).TButCinetica, Qt::LeftButton);
  }
  QCOMPARE(ofrecido, (QList<bool>{false, true}));
}

void CineticaTest::introsHastaElFinalNoCierran_data() {
  QTest::addColumn<QString>("ley");
  // The laws whose group comes before "&Aceptar" in the tab order and ends in a field that
  // moves on when left.
  for (const char* ley : {"Michaelis-Menten (Irreversible)", "Activación alostérica (Irreversible)",
                          "Flujo constante (Irreversible)", "Acción de masas (Irreversible)",
                          "Inhibición no comp. (Irreversible)", "Inhibición comp. (Reversible)",
                          "Inhibición no comp. (Reversible)"}) {
    QTest::newRow(ley) << QString::fromUtf8(ley);
  }
}

// Enter through every field of the last step only moves on: the dialog stays open with
// "&Aceptar" offered and the last step selected, for the user to look over or accept.
void CineticaTest::introsHastaElFinalNoCierran() {
  QFETCH(QString, ley);
  Abierto a(2);
  QVERIFY(a.listo);
  Intro();
  Intro();
  for (int i = 0; i < 4; ++i) { // step 0 as it is, to "Keq"
    Intro();
  }
  QCOMPARE(a.d->ListBox1->currentRow(), 1);
  QCOMPARE(a.foco(), a.d->ListBox2);
  const int fila = a.d->ListBox2->row(a.d->ListBox2->findItems(ley, Qt::MatchExactly).front());
  while (a.d->ListBox2->currentRow() != fila) {
    QTest::keyClick(a.d->ListBox2, a.d->ListBox2->currentRow() < fila ? Qt::Key_Down : Qt::Key_Up);
  }
  QCOMPARE(QString::fromStdString(a.r(1).Ecua), ley);
  Intro();
  QVERIFY(a.d->Grupo(BuscarLey(ley.toStdString()).value())->isAncestorOf(a.foco()));
  for (int i = 0;
       i < 10 && a.foco() != nullptr && a.foco() != a.d->ListBox1 && a.foco() != a.d->ListBox2;
       ++i) {
    Intro();
  }
  QVERIFY2(a.d->isVisible(), "the dialog closed by itself");
  QVERIFY(!a.d->Aceptado());
  QVERIFY(a.d->Button2->isEnabled());
  QCOMPARE(a.d->ListBox1->currentRow(), 1);
  QCOMPARE(a.foco(), a.d->ListBox1);
  QCOMPARE(QString::fromStdString(a.r(1).Ecua), ley);
  // "&Aceptar" still closes it.
  QTest::mouseClick(a.d->Button2, Qt::LeftButton);
  QVERIFY(!a.d->isVisible());
  QVERIFY(a.d->Aceptado());
}

// A click on the background of the reversible Michaelis-Menten group stores step 0 and shows
// step 1; the next focus move must not store step 0's fields into step 1 and skip to step 2.
void CineticaTest::clicEnFondoGuardaUnaVez() {
  Abierto a(3);
  QVERIFY(a.listo);
  QTest::mouseClick(a.campo("EdVmaxDcha"), Qt::LeftButton);
  Teclear(a.foco(), QStringLiteral("7"));
  QGroupBox* grupo = a.d->Grupo(Ley::MMR);
  const QPoint fondo(grupo->width() / 2, grupo->height() - 6);
  QCOMPARE(grupo->childAt(fondo), nullptr);
  QTest::mouseClick(grupo, Qt::LeftButton, {}, fondo);
  QCOMPARE(a.r(0).Vmd, 7.0);
  QCOMPARE(a.d->ListBox1->currentRow(), 1);
  QCOMPARE(a.campo("EdVmaxDcha")->text(), QStringLiteral("1"));
  // The focus moves on, as the user goes on with step 1.
  QTest::mouseClick(a.campo("EdKmDcha"), Qt::LeftButton);
  QTest::mouseClick(a.d->ListBox1->viewport(), Qt::LeftButton, {},
                    a.d->ListBox1->visualItemRect(a.d->ListBox1->item(1)).center());
  QCOMPARE(a.r(1).Vmd, 1.0);
  QCOMPARE(a.d->ListBox1->currentRow(), 1);
  QVERIFY(a.v.dialogos->errores.isEmpty());
}

void CineticaTest::tabuladorMuestraLaEtapaSiguiente_data() {
  QTest::addColumn<QString>("ley"); // step 1's
  QTest::addColumn<QString>("campo");
  QTest::addColumn<bool>("atras"); // Shift+Tab
  QTest::addColumn<bool>("aceptarDisponible");
  const QString mmr = QString::fromStdString(MMR);
  const QString mmir = QStringLiteral("Michaelis-Menten (Irreversible)");
  QTest::newRow("Tab desde Keq, misma ley") << mmr << "EdKeq" << false << false;
  QTest::newRow("Tab desde Keq, otra ley") << mmir << "EdKeq" << false << false;
  QTest::newRow("Tab desde Keq hacia Aceptar") << mmir << "EdKeq" << false << true;
  QTest::newRow("Mayús+Tab desde Vmax ->") << mmr << "EdVmaxDcha" << true << false;
}

// Leaving step 0's group by the keyboard stores it and moves on to step 1, which is then shown:
// its law selected and its own values in its group's fields.
void CineticaTest::tabuladorMuestraLaEtapaSiguiente() {
  QFETCH(QString, ley);
  QFETCH(QString, campo);
  QFETCH(bool, atras);
  QFETCH(bool, aceptarDisponible);
  Abierto a(
      3,
      [&](Ruta& r) {
        TipoCine& c = r.Cinetica[1];
        c.Ecua = ley.toStdString();
        c.Vmd = 3;
        c.Vmi = 2;
        c.Kmd = 5;
        c.Keq = 4;
        c.Kmi = 6;
      },
      aceptarDisponible);
  QVERIFY(a.listo);
  QTest::mouseClick(a.campo("EdVmaxDcha"), Qt::LeftButton);
  Teclear(a.foco(), QStringLiteral("7"));
  QTest::mouseClick(a.campo(campo.toLatin1().constData()), Qt::LeftButton);
  QTest::keyClick(a.foco(), atras ? Qt::Key_Backtab : Qt::Key_Tab);
  QVERIFY(!a.d->Grupo(Ley::MMR)->isAncestorOf(a.foco()));
  QCOMPARE(a.r(0).Vmd, 7.0);
  QCOMPARE(a.d->ListBox1->currentRow(), 1);
  QCOMPARE(a.d->ListBox2->currentItem()->text(), ley);
  const Ley ley1 = BuscarLey(ley.toStdString()).value();
  QVERIFY(a.d->Grupo(ley1)->isVisible());
  QCOMPARE(a.d->Grupo(Ley::MMR)->isVisible(), ley1 == Ley::MMR);
  for (const CampoGrupo& c : DefinicionGrupos()[static_cast<std::size_t>(ley1)].campos) {
    QCOMPARE(a.campo(c.nombre)->text(), QString::number(a.r(1).*c.destino));
  }
  QCOMPARE(a.r(1).Vmd, 3.0);
  QVERIFY(a.v.dialogos->errores.isEmpty());
}

// Alt+A while a field holds the focus stores the field's group before accepting; a bad field
// keeps the dialog open.
void CineticaTest::aceptarConMnemonicoGuardaElGrupo() {
  Abierto a(1);
  QVERIFY(a.listo);
  QVERIFY(a.d->Button2->isEnabled());
  QTest::mouseClick(a.campo("EdVmaxDcha"), Qt::LeftButton);
  Teclear(a.foco(), QStringLiteral(","));
  QTest::keyClick(a.foco(), Qt::Key_A, Qt::AltModifier);
  QVERIFY(QTest::qWaitFor([&] { return !a.v.dialogos->errores.isEmpty(); }, 1000));
  QVERIFY(a.d->isVisible());
  QVERIFY(!a.d->Aceptado());
  Teclear(a.foco(), QStringLiteral("9"));
  QTest::keyClick(a.foco(), Qt::Key_A, Qt::AltModifier);
  QVERIFY(QTest::qWaitFor([&] { return !a.d->isVisible(); }, 1000));
  QCOMPARE(a.r(0).Vmd, 9.0);
  QVERIFY(a.d->Aceptado());
}

// A press on a law while the group holds a bad field raises the error box, which takes the
// release; the arrow keys must still choose laws afterwards.
void CineticaTest::listaVuelveAlTecladoTrasError() {
  Abierto a(2);
  QVERIFY(a.listo);
  QTest::mouseClick(a.campo("EdVmaxDcha"), Qt::LeftButton);
  Teclear(a.foco(), QStringLiteral("1,,2"));
  QListWidget* leyes = a.d->ListBox2;
  // The press as the window system delivers it: the focus first, then the press itself, whose
  // release the error box takes.
  leyes->setFocus(Qt::MouseFocusReason);
  QTest::mousePress(leyes->viewport(), Qt::LeftButton, {},
                    leyes->visualItemRect(leyes->item(0)).center());
  QCOMPARE(a.v.dialogos->errores.size(), 1);
  // The user mends the field and picks the law with the keyboard.
  QTest::mouseClick(a.campo("EdVmaxDcha"), Qt::LeftButton);
  Teclear(a.foco(), QStringLiteral("2"));
  leyes->setFocus();
  QTest::keyClick(leyes, Qt::Key_End);
  QCOMPARE(a.r(1).Ecua, std::string("Michaelis-Menten (Reversible)"));
  QTest::keyClick(leyes, Qt::Key_Home);
  QCOMPARE(a.r(1).Ecua, std::string("Acción de masas (Irreversible)"));
  QCOMPARE(a.r(0).Vmd, 2.0);
}

// Nine steps: every step in view without scrolling, every law name whole in its list and in its
// group's caption, and whichever law the ninth step takes, its group inside the dialog.
void CineticaTest::nombresYEtapasALaVista() {
  Abierto a(9);
  QVERIFY(a.listo);
  QListWidget* pasos = a.d->ListBox1;
  QListWidget* leyes = a.d->ListBox2;
  QCOMPARE(pasos->verticalScrollBar()->maximum(), 0);
  QCOMPARE(leyes->verticalScrollBar()->maximum(), 0);
  for (QListWidget* lista : {pasos, leyes}) {
    // An item view elides a text wider than its row less this margin on each side.
    const int margen =
        lista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lista) + 1;
    const QFontMetrics letra(lista->font());
    for (int i = 0; i < lista->count(); ++i) {
      QListWidgetItem* item = lista->item(i);
      const QRect fila = lista->visualItemRect(item);
      QVERIFY2(lista->viewport()->rect().contains(fila), qPrintable(item->text()));
      QVERIFY2(letra.horizontalAdvance(item->text()) + 2 * margen <= lista->viewport()->width(),
               qPrintable(item->text()));
    }
  }
  const QRect vista(a.d->Desplazamiento->viewport()->mapTo(a.d.get(), QPoint(0, 0)),
                    a.d->Desplazamiento->viewport()->size());
  QCOMPARE(vista, a.d->rect()); // nothing to scroll at the dialog's own size
  QCOMPARE(a.d->Desplazamiento->horizontalScrollBar()->maximum(), 0);
  QCOMPARE(a.d->Desplazamiento->verticalScrollBar()->maximum(), 0);

  QTest::mouseClick(pasos->viewport(), Qt::LeftButton, {},
                    pasos->visualItemRect(pasos->item(8)).center());
  QCOMPARE(pasos->currentRow(), 8);
  for (int j = 0; j < leyes->count(); ++j) {
    ClicEnLey(leyes, leyes->item(j)->text().toStdString());
    QCOMPARE(pasos->currentRow(), 8);
    const std::optional<Ley> ley = BuscarLey(a.r(8).Ecua);
    QVERIFY(ley.has_value());
    QGroupBox* grupo = a.d->Grupo(*ley);
    QVERIFY(grupo->isVisible());
    const QRect enDialogo(grupo->mapTo(a.d.get(), QPoint(0, 0)), grupo->size());
    QVERIFY2(vista.contains(enDialogo), qPrintable(grupo->objectName()));
    QVERIFY2(!enDialogo.intersects(QRect(leyes->mapTo(a.d.get(), QPoint(0, 0)), leyes->size())),
             qPrintable(grupo->objectName()));
    // The caption, from its indent, fits the frame.
    QVERIFY2(QFontMetrics(grupo->font()).horizontalAdvance(grupo->title()) + 2 * 10 <=
                 grupo->width(),
             qPrintable(grupo->title()));
  }
}

void CineticaTest::cabeEnLaPantallaDeLaVentana_data() {
  QTest::addColumn<QSize>("pantalla");
  QTest::newRow("1024x768") << QSize(1024, 768);
  QTest::newRow("1366x768") << QSize(1366, 768);
  QTest::newRow("1280x1024") << QSize(1280, 1024);
}

// Opened from the window, the dialog keeps its own size on these screens, its frame inside them.
void CineticaTest::cabeEnLaPantallaDeLaVentana() {
  QFETCH(QSize, pantalla);
  Ventana v(QStringLiteral(VELUNOR_CARPETA_PROGRAMA), pantalla);
  v.Entrada(9);
  QRect marco;
  QSize tamano, minimo;
  v.dialogos->alMostrar = [&](QDialog& dialogo) {
    dialogo.show();
    if (QTest::qWaitForWindowExposed(&dialogo)) {
      marco = dialogo.frameGeometry();
      tamano = dialogo.size();
      minimo = dialogo.minimumSize();
    }
    dialogo.close();
  };
  QTest::mouseClick(Controles(v).TButCinetica, Qt::LeftButton);
  QVERIFY(!marco.isEmpty());
  QVERIFY2(QRect(QPoint(0, 0), pantalla).contains(marco), qPrintable(QString::number(marco.y())));
  QCOMPARE(tamano, minimo); // not made smaller
}

// On a screen smaller than the dialog it is made smaller and its controls scroll, following the
// focus: "&Aceptar", at the right end, comes into view when it takes the focus.
void CineticaTest::pantallaMenorSeDesplaza() {
  Abierto a(9, {}, true);
  QVERIFY(a.listo);
  const QSize natural = a.d->size();
  AjustarAPantalla(a.d.get(), QRect(0, 0, 480, 220));
  QVERIFY(a.d->width() < natural.width() && a.d->height() < natural.height());
  QScrollBar* horizontal = a.d->Desplazamiento->horizontalScrollBar();
  QTRY_VERIFY(horizontal->maximum() > 0);
  QTRY_VERIFY(a.d->Desplazamiento->verticalScrollBar()->maximum() > 0);
  QCOMPARE(horizontal->value(), 0);
  QVERIFY(a.d->Button2->isEnabled());
  a.d->Button2->setFocus();
  QTRY_COMPARE(a.foco(), a.d->Button2);
  QVERIFY(horizontal->value() > 0);
  const QWidget* vista = a.d->Desplazamiento->viewport();
  const QRect boton(a.d->Button2->mapTo(vista, QPoint(0, 0)), a.d->Button2->size());
  QVERIFY(vista->rect().contains(boton));
}

QTEST_MAIN(CineticaTest)
#include "CineticaTest.moc"
