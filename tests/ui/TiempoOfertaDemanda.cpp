// How long the supply-demand window takes over the core's own work: the nine-step example (or a
// model named on the command line) cut at its middle intermediate, with the window's default
// families (the first step's enzyme ×0,5 and ×2). Each round times the core's analysis alone,
// then "Calcular" in the window (the same analysis, the plot and the tables drawn), then one paint
// of the plot; the medians are printed, and the window's share is the difference of the first
// two. No display is needed (offscreen); pin it to one core to compare figures:
//   taskset -c 3 velunor_tiempo_oferta [--vueltas N] [model.json]

#include "analysis/OfertaDemanda.h"
#include "storage/Modelos.h"
#include "ui/analisis/DialogosGrafica.h"
#include "ui/analisis/GraficaOfertaDemanda.h"
#include "ui/analisis/TFOfertaDemanda.h"
#include "ui/comun/Dialogos.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

using namespace velunor;

namespace {

struct SinDialogos : Dialogos {
  int errores = 0;
  void MostrarError(QWidget*, const QString& texto) override {
    ++errores;
    std::fprintf(stderr, "%s\n", texto.toUtf8().constData());
  }
};

double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  QApplication app(argc, argv);
  int vueltas = 30;
  std::filesystem::path modelo = VELUNOR_EJEMPLOS "/ruta9.json";
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--vueltas") == 0 && i + 1 < argc)
      vueltas = std::max(1, std::atoi(argv[++i]));
    else
      modelo = argv[i];
  }
  const Ruta ruta = LeerModelo(modelo, {}).ruta;
  SinDialogos dialogos;
  DialogosGrafica archivos;
  TFOfertaDemanda ventana(
      ruta, [&ruta](QString&) -> std::optional<Ruta> { return ruta; }, dialogos, archivos);
  ventana.resize(1000, 700);
  ventana.show();
  if (!ventana.ButCalcularClick() || ventana.Resultado() == nullptr)
    return 1;
  const PeticionOfertaDemanda peticion = ventana.Resultado()->Peticion;
  std::vector<double> nucleo, calcular, pintura;
  for (int v = 0; v < vueltas; ++v) {
    QElapsedTimer t;
    t.start();
    const ResultadoOfertaDemanda r = CalcularOfertaDemanda(ruta, peticion);
    nucleo.push_back(double(t.nsecsElapsed()) * 1e-6);
    t.restart();
    if (!ventana.ButCalcularClick())
      return 1;
    calcular.push_back(double(t.nsecsElapsed()) * 1e-6);
    t.restart();
    static_cast<void>(ventana.Grafica->grab());
    pintura.push_back(double(t.nsecsElapsed()) * 1e-6);
  }
  const double n = Mediana(nucleo), c = Mediana(calcular), p = Mediana(pintura);
  std::printf("modelo %s, intermediario %s, %zu puntos, %zu familias, %d vueltas\n",
              modelo.filename().string().c_str(), NombreMetabolito(peticion.Metabolito).c_str(),
              ventana.Resultado()->Puntos.size(), ventana.Resultado()->Familias.size(), vueltas);
  std::printf("nucleo %.2f ms  Calcular %.2f ms  ventana (Calcular - nucleo) %.2f ms  "
              "pintura de la grafica %.2f ms\n",
              n, c, c - n, p);
  return dialogos.errores == 0 ? 0 : 1;
}
