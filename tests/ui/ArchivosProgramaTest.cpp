// Where the program finds the files it comes with: installed (<prefix>/share/velunor beside
// <prefix>/bin) first, then beside the executable as in the build tree.

#include "ui/comun/ArchivosPrograma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace velunor;

class ArchivosProgramaTest : public QObject {
  Q_OBJECT

private slots:
  void lugares_data();
  void lugares();
};

void ArchivosProgramaTest::lugares_data() {
  QTest::addColumn<QStringList>("archivos"); // made under the temporary prefix
  QTest::addColumn<QString>("esperado");     // relative to the prefix
  const QString instalado = QStringLiteral("share/velunor/portada.jpg");
  const QString junto = QStringLiteral("bin/portada.jpg");
  QTest::newRow("instalado") << QStringList{instalado} << instalado;
  QTest::newRow("en ambos: el instalado") << QStringList{instalado, junto} << instalado;
  QTest::newRow("junto al ejecutable") << QStringList{junto} << junto;
  QTest::newRow("en ninguno: junto al ejecutable") << QStringList{} << junto;
  // A folder of that name is not the file.
  QTest::newRow("carpeta con su nombre")
      << QStringList{QStringLiteral("share/velunor/portada.jpg/x"), junto} << junto;
  QTest::newRow("otro archivo instalado")
      << QStringList{QStringLiteral("share/velunor/otra.jpg")} << junto;
}

void ArchivosProgramaTest::lugares() {
  QFETCH(QStringList, archivos);
  QFETCH(QString, esperado);
  QTemporaryDir prefijo;
  QVERIFY(prefijo.isValid());
  const QDir raiz(prefijo.path());
  QVERIFY(raiz.mkpath(QStringLiteral("bin")));
  for (const QString& a : archivos) {
    QVERIFY(raiz.mkpath(QFileInfo(a).path()));
    QFile f(raiz.filePath(a));
    QVERIFY(f.open(QIODevice::WriteOnly));
  }
  QCOMPARE(
      BuscarArchivoPrograma(raiz.filePath(QStringLiteral("bin")), QStringLiteral("portada.jpg")),
      QDir::cleanPath(raiz.filePath(esperado)));
}

QTEST_MAIN(ArchivosProgramaTest)
#include "ArchivosProgramaTest.moc"
