// Throughput of a run in the real window against the engine alone. Both run the nine-step mixed
// pathway in one process, one after the other, alternating a few times: the window run goes
// through Empezar, the worker thread and the live display at the fastest speed (Velocidad 0)
// while the event loop runs; the engine run is MotorSimulacion with no display at all. The last
// line is "ratio R": window iterations per second over engine iterations per second.
//
//   velunor_bench_ventana [--iteraciones N] [--vueltas R]     (10000000 and 3 by default)
//   velunor_bench_ventana --memoria N     one window run of N iterations; resident memory
//                                         sampled while it runs

#include "apoyo/AccesoVentana.h"
#include "apoyo/RutaMixta.h"
#include "simulation/EnlaceCorrida.h"
#include "simulation/MotorSimulacion.h"
#include "ui/TForm1.h"
#include "ui/comun/Dialogos.h"
#include "ui/comun/Estilo.h"
#include "ui/corrida/ControlCorrida.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollBar>

#include <sys/resource.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

using namespace velunor;
using velunor::prueba::Controles;

namespace {

// Questions answered Yes (the restart between rounds), messages only counted.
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

long RssKb() {
  std::ifstream status("/proc/self/status");
  std::string linea;
  while (std::getline(status, linea)) {
    if (linea.rfind("VmRSS:", 0) == 0) {
      return std::strtol(linea.c_str() + 6, nullptr, 10);
    }
  }
  return -1;
}

long MaxRssKb() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  return uso.ru_maxrss;
}

class Banco {
public:
  explicit Banco(long long iteraciones) : iteraciones_(iteraciones) {
    OpcionesVentana opciones;
    opciones.CarpetaPrograma = QStringLiteral(VELUNOR_CARPETA_PROGRAMA);
    opciones.dialogos = dialogos_;
    form_ = std::make_unique<TForm1>(opciones);
    form_->show();
    while (!form_->Activada()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    Controles(form_).EdEtapas->setText(QStringLiteral("9"));
    form_->EdEtapasExit();
    PrepararRutaMixta(form_->Sesion().ruta, 9);
    Controles(form_).EdTiempo->setText(QString::number(iteraciones - 1)); // iterations 0..N-1
    form_->EdTiempoExit();
    Controles(form_).ScrollBarVel->setValue(0);
  }

  // One run in the window, from Empezar to the end of the run; seconds.
  double Ventana(long muestrasRss = 0) {
    TForm1& f = *form_;
    QElapsedTimer reloj;
    reloj.start();
    f.ButEmpezarClick();
    if (Controles(f).BtDetener->text() == QLatin1String("&Detener") &&
        !f.Sesion().estado.SimulacionAcabada && f.Corrida().HiloSimulacion() == nullptr) {
      f.ButEmpezarClick(); // the first click of a later round was the restart
      reloj.restart();
    }
    QElapsedTimer muestreo;
    muestreo.start();
    while (f.Corrida().HiloSimulacion() != nullptr) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      if (muestrasRss > 0 && muestreo.elapsed() >= muestrasRss) {
        std::printf("  %6.1f s: RSS %ld kB, progreso %d\n", reloj.elapsed() / 1000.0, RssKb(),
                    Controles(f).ProgressBarTiempo->value());
        std::fflush(stdout);
        muestreo.restart();
      }
    }
    return reloj.nsecsElapsed() / 1e9;
  }

  // The same run with the engine alone; seconds. The concentrations must agree bit for bit.
  double Motor(bool& iguales) {
    Ruta ruta;
    Evaluacion ev;
    EstadoCorrida estado;
    PrepararRutaMixta(ruta, 9);
    estado.TiempoFinal = static_cast<int>(iteraciones_ - 1);
    MotorSimulacion motor(ruta, ev, estado);
    const auto inicio = std::chrono::steady_clock::now();
    motor.Ejecutar();
    const std::chrono::duration<double> t = std::chrono::steady_clock::now() - inicio;
    iguales = ruta.Cinetica.size() == form_->Sesion().ruta.Cinetica.size();
    for (std::size_t i = 0; iguales && i < ruta.Cinetica.size(); ++i) {
      iguales = std::memcmp(&ruta.Cinetica[i].ConcReact,
                            &form_->Sesion().ruta.Cinetica[i].ConcReact, sizeof(double)) == 0;
    }
    return t.count();
  }

  int Errores() const { return dialogos_->errores; }

private:
  long long iteraciones_;
  std::shared_ptr<DialogosDeBanco> dialogos_ = std::make_shared<DialogosDeBanco>();
  std::unique_ptr<TForm1> form_;
};

long long Argumento(int argc, char** argv, const char* nombre, long long defecto) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], nombre) == 0) {
      return std::atoll(argv[i + 1]);
    }
  }
  return defecto;
}

} // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C"); // the ratio is printed with a point
  SustituirFuentes();

  const long long memoria = Argumento(argc, argv, "--memoria", 0);
  if (memoria > 0) {
    Banco banco(memoria);
    const long antes = RssKb();
    std::printf("ventana, %lld iteraciones; RSS antes de empezar %ld kB\n", memoria, antes);
    const double t = banco.Ventana(2000);
    std::printf("%.2f s, %.0f it/s; RSS al final %ld kB, maximo %ld kB\n", t, memoria / t, RssKb(),
                MaxRssKb());
    return banco.Errores() == 0 ? 0 : 1;
  }

  const long long iteraciones = Argumento(argc, argv, "--iteraciones", 10000000);
  const long long vueltas = Argumento(argc, argv, "--vueltas", 3);
  Banco banco(iteraciones);
  double tVentana = 0, tMotor = 0;
  for (long long v = 0; v < vueltas; ++v) {
    const double a = banco.Ventana();
    bool iguales = false;
    const double b = banco.Motor(iguales);
    if (!iguales) {
      std::fprintf(stderr,
                   "the window run and the engine run ended with different concentrations\n");
      return 1;
    }
    std::printf("vuelta %lld: ventana %.0f it/s, motor %.0f it/s\n", v + 1, iteraciones / a,
                iteraciones / b);
    tVentana += a;
    tMotor += b;
  }
  const double ventana = double(iteraciones * vueltas) / tVentana;
  const double motor = double(iteraciones * vueltas) / tMotor;
  std::printf("ventana %.0f it/s\nmotor %.0f it/s\n", ventana, motor);
  std::printf("ratio %.3f\n", ventana / motor);
  return banco.Errores() == 0 ? 0 : 1;
}
