// Draws the program's icon at the sizes of the desktop's icon theme from its SVG:
//   velunor_iconos <icon.svg> <folder>   writes <folder>/<size>x<size>/apps/velunor.png

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
  // Qt takes its own options out of argc and argv here, so the count checked next covers just the
  // program's arguments.
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "uso: %s <icono.svg> <carpeta>\n", argv[0]);
    return 2;
  }
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "No se puede leer %s\n", argv[1]);
    return 1;
  }
  const QDir raiz(QString::fromLocal8Bit(argv[2]));
  for (const int lado : {16, 24, 32, 48, 64, 128, 256}) {
    // arg replaces both %1 marks with the same number: 16 gives 16x16/apps.
    const QString carpeta = QStringLiteral("%1x%1/apps").arg(lado);
    if (!raiz.mkpath(carpeta)) {
      std::fprintf(stderr, "No se puede crear %s\n", qPrintable(raiz.filePath(carpeta)));
      return 1;
    }
    QImage imagen(lado, lado, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without this fill, garbage would show wherever the SVG
    // paints nothing.
    imagen.fill(Qt::transparent);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    svg.render(&pintor);
    // The painter must let go of the image before it is saved.
    pintor.end();
    const QString ruta = raiz.filePath(carpeta + QStringLiteral("/velunor.png"));
    if (!imagen.save(ruta)) {
      std::fprintf(stderr, "No se puede escribir %s\n", qPrintable(ruta));
      // Stopping here leaves the sizes already written in place.
      return 1;
    }
  }
  return 0;
}
