// "Ayuda" → "Idioma": each language by its own name, the current one checked; a choice is saved
// for the next start and, if the user agrees, the program starts again in it with the model when
// it is saved. The saved choice lives in a settings folder of the test's own.

#include "Apoyo.h"

#include "common/Idioma.h"
#include "ui/comun/Idiomas.h"

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace velunor;
using namespace velunor::prueba;

class IdiomaMenuTest : public QObject {
  Q_OBJECT
  QTemporaryDir ajustes_;

  struct Relanzado {
    int veces = 0;
    QString programa;
    QStringList argumentos;
  };

private slots:
  void initTestCase() {
    QVERIFY(ajustes_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ajustes_.path()));
  }

  void menuConCadaIdioma() {
    Ventana v;
    QVERIFY(v.lista);
    QVERIFY(v->MenuIdioma != nullptr);
    auto* es = v->findChild<QAction*>(QStringLiteral("Idioma_es"));
    auto* en = v->findChild<QAction*>(QStringLiteral("Idioma_en"));
    QVERIFY(es && en);
    QCOMPARE(es->text(), QString::fromUtf8("Español"));
    QCOMPARE(en->text(), QStringLiteral("English"));
    QVERIFY(es->isChecked());
    QVERIFY(!en->isChecked());
  }

  // A table: the answer to "open it now?", whether the model is saved; what follows.
  void elegirIngles_data() {
    QTest::addColumn<bool>("ahora");
    QTest::addColumn<bool>("conModelo");
    QTest::newRow("más tarde") << false << false;
    QTest::newRow("ahora, sin modelo guardado") << true << false;
    QTest::newRow("ahora, con el modelo guardado") << true << true;
  }
  void elegirIngles() {
    QFETCH(bool, ahora);
    QFETCH(bool, conModelo);
    QSettings(QStringLiteral("velunor"), QStringLiteral("velunor")).clear();
    Ventana v;
    QVERIFY(v.lista);
    Relanzado r;
    v->Relanzar = [&r](const QString& programa, const QStringList& argumentos) {
      ++r.veces;
      r.programa = programa;
      r.argumentos = argumentos;
      return true;
    };
    const QString modelo = ajustes_.filePath(QStringLiteral("ruta.json"));
    if (conModelo)
      v->Sesion().Guardado(modelo);
    v.dialogos->respuesta = ahora;
    v->findChild<QAction*>(QStringLiteral("Idioma_en"))->trigger();

    // Saved for the next start, whatever the answer; the question names the language.
    QCOMPARE(IdiomaGuardado(), std::optional<Idioma>(Idioma::Ingles));
    QCOMPARE(v.dialogos->preguntas.size(), 1);
    QVERIFY(v.dialogos->preguntas[0].contains(QStringLiteral("English")));
    // The windows keep the language they were made in until the program starts again.
    QCOMPARE(IdiomaActual(), Idioma::Espanol);
    if (!ahora) {
      QCOMPARE(r.veces, 0);
      QVERIFY(v->isVisible());
      QVERIFY(v->findChild<QAction*>(QStringLiteral("Idioma_es"))->isChecked());
      return;
    }
    QCOMPARE(r.veces, 1);
    QStringList esperados{QStringLiteral("--lang"), QStringLiteral("en")};
    if (conModelo)
      esperados << modelo;
    QCOMPARE(r.argumentos, esperados);
    // It closes without the exit question: the user has just agreed to it.
    QTRY_VERIFY(!v->isVisible());
    QCOMPARE(v.dialogos->preguntas.size(), 1);
  }

  // The same language again asks nothing.
  void elMismoIdiomaNoPregunta() {
    Ventana v;
    QVERIFY(v.lista);
    v->findChild<QAction*>(QStringLiteral("Idioma_es"))->trigger();
    QVERIFY(v.dialogos->preguntas.isEmpty());
  }
};

QTEST_MAIN(IdiomaMenuTest)
#include "IdiomaMenuTest.moc"
