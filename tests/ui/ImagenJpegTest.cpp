// Reading and writing JPEG files through libjpeg, and the start picture the build draws.

#include "ui/comun/ImagenJpeg.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace velunor;

// Checks the JPEG functions with a round trip, with input that must be refused and with the
// program's own start picture. errores_data gives errores one row at a time: the bytes to put in
// the file, and a piece of the message that ErrorImagen must carry along with the path. The round
// trip and the refusals use a temporary folder, the start picture the folder set by the build.
class ImagenJpegTest : public QObject {
  Q_OBJECT

private slots:
  void idaYVuelta();
  void errores_data();
  void errores();
  void portadaDelPrograma();
};

void ImagenJpegTest::idaYVuelta() {
  QImage original(64, 40, QImage::Format_RGB32);
  original.fill(Qt::white);
  {
    // The inner block ends the painter before the image is written; an image should not be used
    // elsewhere while a painter is active on it.
    QPainter p(&original);
    p.fillRect(0, 0, 32, 40, QColor(200, 30, 30));
    p.fillRect(32, 20, 32, 20, QColor(20, 40, 180));
  }
  QTemporaryDir carpeta;
  const QString ruta = QDir(carpeta.path()).filePath(QStringLiteral("ñandú.jpg"));
  EscribirJpeg(original, ruta, 95);
  const QImage leida = LeerJpeg(ruta);
  QCOMPARE(leida.size(), original.size());
  // Lossy: compare colours well inside each block.
  for (QPoint p : {QPoint(10, 10), QPoint(48, 8), QPoint(48, 32)}) {
    // The points fall in the red half, the white quarter and the blue quarter, at least 12 pixels
    // from another colour.
    const QColor a = original.pixelColor(p), b = leida.pixelColor(p);
    QVERIFY2(std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12 &&
                 std::abs(a.blue() - b.blue()) <= 12,
             qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
  }
}

void ImagenJpegTest::errores_data() {
  QTest::addColumn<QByteArray>("contenido"); // null: no file
  QTest::addColumn<QString>("esperado");
  QTest::newRow("no existe") << QByteArray() << "Cannot open file ";
  QTest::newRow("texto") << QByteArray("hola") << "no se puede leer como JPEG";
  // The length is given because the fifth byte is zero: without it QByteArray would stop after
  // four bytes.
  QTest::newRow("JPEG cortado") << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10)
                                << "no se puede leer como JPEG";
}

void ImagenJpegTest::errores() {
  QFETCH(QByteArray, contenido);
  QFETCH(QString, esperado);
  QTemporaryDir carpeta;
  const QString ruta = QDir(carpeta.path()).filePath(QStringLiteral("x.jpg"));
  if (!contenido.isNull()) {
    // The file is closed at the end of this block, so its bytes are on disk before LeerJpeg opens
    // it.
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenido);
  }
  try {
    LeerJpeg(ruta);
    QFAIL("no error");
  } catch (const ErrorImagen& e) {
    const QString mensaje = QString::fromUtf8(e.what());
    QVERIFY2(mensaje.contains(esperado) && mensaje.contains(ruta), qPrintable(mensaje));
  }
}

void ImagenJpegTest::portadaDelPrograma() {
  const QImage portada =
      LeerJpeg(QDir(QStringLiteral(VELUNOR_CARPETA_PROGRAMA)).filePath("biochem_B2cRelie.jpg"));
  QCOMPARE(portada.size(), QSize(870, 412));
}

QTEST_MAIN(ImagenJpegTest)
#include "ImagenJpegTest.moc"
