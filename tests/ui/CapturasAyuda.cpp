// Renders the students' guide offscreen at its start, at every law's section and at the other
// sections, and saves PNGs to look at; with "en", the English guide:
//   QT_QPA_PLATFORM=offscreen velunor_capturas_ayuda <folder> [en]

#include "ui/ayuda/TFAyuda.h"
#include "ui/comun/Estilo.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>

#include <cstdio>

using namespace velunor;

namespace {

// Moves the one shared guide window to the anchor and grabs whatever it then shows, so each
// picture depends on the MostrarSeccion call made here. A failed write is reported on stderr and
// returned as false, leaving the caller free to go on.
bool Guardar(TFAyuda& guia, const QString& ancla, const QDir& carpeta, const QString& nombre) {
  guia.MostrarSeccion(ancla);
  // Nothing here enters app.exec(), so events are pumped by hand for 200 ms to let pending layout
  // and painting happen before the grab.
  QDeadlineTimer limite(200);
  while (!limite.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  const QString ruta = carpeta.filePath(nombre + QStringLiteral(".png"));
  if (!guia.grab().save(ruta)) {
    std::fprintf(stderr, "No se puede escribir %s\n", qPrintable(ruta));
    return false;
  }
  std::printf("%s\n", qPrintable(ruta));
  return true;
}

} // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Only an exact "en" counts: "guide en" runs in English, while "guide fr" has argc 3 with ingles
  // false and ends in the usage message with code 2.
  const bool ingles = argc == 3 && QByteArray(argv[2]) == "en";
  if (argc != 2 && !ingles) {
    std::fprintf(stderr, "uso: %s <carpeta> [en]\n", argv[0]);
    return 2;
  }
  if (ingles) {
    FijarIdioma(Idioma::Ingles);
  }
  SustituirFuentes();
  QDir carpeta(QString::fromLocal8Bit(argv[1]));
  // mkpath(".") creates the folder itself with any missing parents, and succeeds if it already
  // exists.
  if (!carpeta.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "No se puede crear %s\n", argv[1]);
    return 1;
  }
  TFAyuda guia;
  bool bien = true;
  for (const QString& ancla :
       {anclas::Inicio,    anclas::PrimerosPasos,   anclas::Leyes,    anclas::Parametros,
        anclas::Haldane,   anclas::Concentraciones, anclas::Tiempo,   anclas::Corrida,
        anclas::Flujos,    anclas::Control,         anclas::Archivos, anclas::Lote,
        anclas::Pantallas, anclas::Estacionario,    anclas::Grafica,  anclas::Ensenanza,
        anclas::Predecir,  anclas::Titulacion,      anclas::Barrido,  anclas::Copiar,
        anclas::Sbml,      anclas::Ordenes}) {
    // &= still calls Guardar after a failure, so one unwritable picture costs only itself and the
    // exit code becomes 1.
    bien &= Guardar(guia, ancla, carpeta, QStringLiteral("ayuda_") + ancla);
  }
  bien &= Guardar(guia, anclas::OfertaDemanda, carpeta,
                  QStringLiteral("ayuda_") + anclas::OfertaDemanda);
  // Walks the catalogue, so a law added there gets its picture without a change here; its anchor
  // must be distinct, since it names the file.
  for (const DatosLey& d : CatalogoLeyes) {
    const QString ancla = AnclaLey(d.ley);
    bien &= Guardar(guia, ancla, carpeta, QStringLiteral("ayuda_") + ancla);
  }
  return bien ? 0 : 1;
}
