// The frame of a slider in the real windows: the nine-step example docs/ejemplos/ruta9.json in
// the main window (after a short run, so that its rate numbers are on the screen, and with step
// 6's Vmd at 100 so that it has a steady state), the scan window open with a scan of step 1's
// enzyme, and the sliders window with a slider over that enzyme. One frame is one position of a
// drag of that slider, from the factor 1 down to 0,1 and back, 200 positions a decade, two at a
// time (the 100 positions of Deslizador/9 in velunor_bench): the document's edit (the value, the
// steady state solved from the last one, applied), every open view following it (the main
// window's numbers, bars, rate numbers and line, the scan's marker and tangent with its response
// coefficients, the sliders' read-out with the control coefficients), and the events that
// follow, painting included, processed until none is left. Offscreen; the process is pinned to
// one core. Prints the median, the 95th percentile and the largest frame; the goal is a 95th
// percentile under 16 ms, one screen frame.
//
//   velunor_bench_deslizador [--fotogramas N] [--nucleo K]   (400 frames, the last core)

#include "Nucleos.h"
#include "apoyo/AccesoVentana.h"
#include "storage/Modelos.h"
#include "ui/TForm1.h"
#include "ui/analisis/TFBarrido.h"
#include "ui/analisis/TFDeslizadores.h"
#include "ui/comun/Dialogos.h"
#include "ui/comun/Estilo.h"
#include "ui/corrida/ControlCorrida.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QUndoStack>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using namespace velunor;
using velunor::prueba::Controles;

namespace {

struct DialogosDeBanco : Dialogos {
  int errores = 0;
  bool Preguntar(QWidget*, const QString&) override { return true; }
  void Informar(QWidget*, const QString&) override {}
  void MostrarError(QWidget*, const QString& texto) override {
    ++errores;
    std::fprintf(stderr, "%s\n", qPrintable(texto));
  }
  int MostrarModal(QDialog&) override { return 0; }
};

// Paint events of every widget, counted.
struct ContadorPinturas : QObject {
  long pinturas = 0;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint)
      ++pinturas;
    return QObject::eventFilter(o, e);
  }
};

void Procesar() {
  // What the edit posted, and what that posted in turn (layouts, then paints).
  for (int i = 0; i < 3; ++i)
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

long Argumento(int argc, char** argv, const char* nombre, long porDefecto) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], nombre) == 0)
      return std::atol(argv[i + 1]);
  return porDefecto;
}

double Cuantil(const std::vector<double>& ordenados, double q) {
  return ordenados[static_cast<std::size_t>(q * double(ordenados.size() - 1))];
}

[[noreturn]] void Fallar(const char* texto) {
  std::fprintf(stderr, "%s\n", texto);
  std::exit(1);
}

} // namespace

int main(int argc, char** argv) {
  const int nucleo = banco::TomarNucleo(argc, argv);
  banco::FijarHilo(nucleo); // every thread Qt makes inherits it
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  SustituirFuentes();
  const long fotogramas = Argumento(argc, argv, "--fotogramas", 400);
  if (fotogramas < 2)
    Fallar("--fotogramas must be at least 2");

  auto dialogos = std::make_shared<DialogosDeBanco>();
  OpcionesVentana opciones;
  opciones.CarpetaPrograma = QStringLiteral(VELUNOR_CARPETA_PROGRAMA);
  opciones.dialogos = dialogos;
  opciones.TamanoPantalla = [] { return QSize(1280, 1024); };
  auto form = std::make_unique<TForm1>(opciones);
  TForm1& f = *form;
  f.show();
  while (!f.Activada())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

  // The example's pathway in the window, as the tests put a model there, and a run of 10
  // iterations to its end.
  const Ruta ejemplo = LeerModelo(VELUNOR_RUTA9, {}).ruta;
  Controles(form).EdEtapas->setText(QString::number(ejemplo.NumEtapas));
  f.EdEtapasExit();
  f.Sesion().ruta = ejemplo;
  f.Sesion().estado.CineticaCambiada = true;
  f.BarrasConc();
  Controles(form).EdTiempo->setText(QStringLiteral("9"));
  f.EdTiempoExit();
  Controles(form).ScrollBarVel->setValue(0);
  f.ButEmpezarClick();
  while (f.Corrida().HiloSimulacion() != nullptr || f.Sesion().fase() != Fase::Acabada)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  SesionModelo& s = f.Sesion();
  const ParametroBarrido enzima = LeerParametroBarrido(s.ruta, "1:enzima");
  if (!s.CambiarParametro(LeerParametroBarrido(s.ruta, "6:Vmd"), 100.0))
    Fallar("the example with step 6's Vmd at 100 has no steady state");

  // The scan of step 1's enzyme, from 0,05 to 2.
  f.Barrido1Click();
  TFBarrido* b = f.Barrido();
  if (b == nullptr)
    Fallar("the scan window did not open");
  const auto& lista = b->Parametros();
  b->CmbParametro->setCurrentIndex(
      int(std::find(lista.begin(), lista.end(), enzima) - lista.begin()));
  b->EdDesde->setText(QStringLiteral("0,05"));
  b->EdHasta->setText(QStringLiteral("2"));
  if (!b->ButCalcularClick())
    Fallar("the scan was not made");
  f.Deslizadores1Click();
  TFDeslizadores* d = f.Deslizadores();
  if (d == nullptr || !d->Anadir(enzima) || !d->Anadir(LeerParametroBarrido(s.ruta, "6:Vmd")))
    Fallar("the sliders window did not take its sliders");
  Procesar();

  ContadorPinturas contador;
  app.installEventFilter(&contador);
  QSlider* barra = d->Deslizadores().front().Barra;
  const QLabel* concB = Controles(form).EtiqConc[1];
  const int ordenes = s.Pila().count();
  const int calentamiento = 20;
  std::vector<double> tiempos;
  long encontrados = 0, pinturas = 0, cambiosEtiqueta = 0;
  int posicion = barra->value(), paso = -2;
  barra->setSliderDown(true); // one drag: one command
  for (long k = 0; k < fotogramas + calentamiento; ++k) {
    if (posicion + paso < 0 || posicion + paso > TFDeslizadores::Posiciones / 2)
      paso = -paso;
    posicion += paso;
    const QString antes = concB->text();
    const long pinturasAntes = contador.pinturas;
    const auto t0 = std::chrono::steady_clock::now();
    barra->setValue(posicion);
    Procesar();
    const auto t1 = std::chrono::steady_clock::now();
    if (k < calentamiento)
      continue;
    tiempos.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    encontrados += s.HayEstacionario();
    pinturas += contador.pinturas - pinturasAntes;
    cambiosEtiqueta += concB->text() != antes;
  }
  barra->setSliderDown(false);
  app.removeEventFilter(&contador);
  if (b->Caducado())
    Fallar("the scan of the quantity moved went stale");
  if (s.Pila().count() != ordenes + 1)
    Fallar("the drag was not one command");

  std::sort(tiempos.begin(), tiempos.end());
  const double n = double(tiempos.size());
  std::printf("nucleo %d; ruta9 con 6:Vmd = 100; deslizador de 1:enzima de 1 a 0,1 y vuelta, "
              "%zu fotogramas\n",
              nucleo, tiempos.size());
  std::printf("con estado estacionario %.0f %%; pinturas por fotograma %.1f; [B] cambia en "
              "pantalla en %.0f %% de los fotogramas\n",
              100.0 * double(encontrados) / n, double(pinturas) / n,
              100.0 * double(cambiosEtiqueta) / n);
  std::printf("fotograma: mediana %.3f ms, p95 %.3f ms, max %.3f ms\n", Cuantil(tiempos, 0.5),
              Cuantil(tiempos, 0.95), tiempos.back());
  std::printf("objetivo p95 < 16 ms: %s\n", Cuantil(tiempos, 0.95) < 16.0 ? "cumplido" : "NO");
  return dialogos->errores == 0 ? 0 : 1;
}
