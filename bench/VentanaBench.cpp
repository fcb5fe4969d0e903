// Throughput of a run in the real window against the engine alone. Both run the nine-step mixed
// pathway in one process, in many short pairs: the window run goes through Empezar, the worker
// thread and the live display at the fastest speed (Velocidad 0) while the event loop runs; the
// engine run is MotorSimulacion with no display at all. The worker and the engine run are pinned
// to the same core and the window thread to another, so the two sides of a pair differ only in
// the program, not in the core; the pairs alternate which side goes first. A window run lasts from
// the click on Empezar until the end message shows: what the window does once the message is
// closed (the worker joined, the buttons reset, an open plot's last redraw) is not part of the
// run, and the event loop may do it before or after the benchmark looks. Each pair gives a ratio
// (window iterations per second over engine iterations per second); the program prints their
// spread and, last, "ratio R", the median of the pair ratios.
//
//   velunor_bench_ventana [--iteraciones N] [--vueltas P] [--nucleo K]
//                         (1000000 iterations, 20 pairs, the last core by default)
//   velunor_bench_ventana --memoria N     one window run of N iterations; resident memory
//                                         sampled while it runs
//   --grafica (with either): the plot window "Gráfica" open beside the main window, following
//   every window run

#include "Nucleos.h"
#include "apoyo/AccesoVentana.h"
#include "apoyo/RutaMixta.h"
#include "simulation/EnlaceCorrida.h"
#include "simulation/MotorSimulacion.h"
#include "ui/TForm1.h"
#include "ui/analisis/TFGrafica.h"
#include "ui/comun/Dialogos.h"
#include "ui/comun/Estilo.h"
#include "ui/corrida/ControlCorrida.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollBar>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace velunor;
using velunor::prueba::Controles;

namespace {

// Questions answered Yes (the restart between rounds), messages only counted.
struct DialogosDeBanco : Dialogos {
  int errores = 0;
  bool Preguntar(QWidget*, const QString&) override { return true; }
  std::function<void()> alInformar;
  void Informar(QWidget*, const QString&) override {
    if (alInformar) {
      alInformar();
    }
  }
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

// The thread id of the worker of the current run, or -1. The worker is found by its thread name,
// which QThread gives it from the object name once it runs; it lives until the window has taken
// in the end of the run.
pid_t TidDelTrabajador() {
  namespace fs = std::filesystem;
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (std::chrono::steady_clock::now() < limite) {
    for (const auto& tarea : fs::directory_iterator("/proc/self/task")) {
      std::ifstream comm(tarea.path() / "comm");
      std::string nombre;
      if (std::getline(comm, nombre) && nombre == "TResultados") {
        return static_cast<pid_t>(std::stol(tarea.path().filename()));
      }
    }
    std::this_thread::yield();
  }
  return -1;
}

// Seconds the thread tid of this process has run on a core, from the scheduler's count: what the
// other processes of a busy machine take from it is not counted.
double CpuDelHilo(pid_t tid) {
  std::ifstream schedstat("/proc/self/task/" + std::to_string(tid) + "/schedstat");
  long long ns = 0;
  schedstat >> ns;
  return ns / 1e9;
}

// Seconds the thread tid was ready to run but waited for its core (another thread or process
// had it).
double EsperaDelHilo(pid_t tid) {
  std::ifstream schedstat("/proc/self/task/" + std::to_string(tid) + "/schedstat");
  long long enNucleo = 0, enCola = 0;
  schedstat >> enNucleo >> enCola;
  return enCola / 1e9;
}

double CpuDeEsteHilo() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + t.tv_nsec / 1e9;
}

long MaxRssKb() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  return uso.ru_maxrss;
}

class Banco {
public:
  // The worker and the engine run go on `nucleo`; the window thread on `nucleoVentana`.
  Banco(long long iteraciones, int nucleo, int nucleoVentana, bool grafica)
      : iteraciones_(iteraciones), nucleo_(nucleo), nucleoVentana_(nucleoVentana) {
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
    if (grafica) {
      form_->ButGraficaClick();
      while (form_->Grafica() == nullptr || !form_->Grafica()->isVisible()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      }
    }
  }

  struct Tiempos {
    double pared = 0;      // seconds on the clock
    double trabajador = 0; // seconds the worker (or the engine run) spent on its core
    double ventana = 0;    // seconds the window thread spent on its core (window runs)
    double mensaje = 0;    // seconds on the clock until the end message showed (window runs)
    double cola = 0;       // seconds the worker waited for its core (window runs)
  };

  // One run in the window, from Empezar to the end of the run.
  Tiempos Ventana(long muestrasRss = 0) {
    TForm1& f = *form_;
    QElapsedTimer reloj;
    reloj.start();
    if (f.Sesion().estado.SimulacionAcabada) {
      f.ButEmpezarClick(); // a later round: this click is the restart, answered Yes
      reloj.restart();
    }
    Tiempos t;
    const double cpuVentana = CpuDeEsteHilo();
    // The worker inherits the cores of the thread that starts it. Pinned to the window's core, it
    // would wait there until the click returns (about a millisecond, with the rate bars made
    // after the start); the program itself pins nothing, so its worker starts at once on the
    // other core. The click therefore runs with both cores allowed, and the window thread goes
    // back to its own core, and the worker to the other one, as soon as it returns.
    banco::FijarHiloEnDos(nucleoVentana_, nucleo_);
    f.ButEmpezarClick();
    banco::FijarHilo(nucleoVentana_);
    const pid_t trabajador = TidDelTrabajador();
    if (f.Corrida().HiloSimulacion() == nullptr || trabajador < 0 ||
        !banco::FijarTarea(trabajador, nucleo_) || banco::NucleoDelHilo(trabajador) != nucleo_) {
      std::fprintf(stderr, "the worker did not start on core %d\n", nucleo_);
      std::exit(1);
    }
    // The end message is shown while the worker, its iterations done, waits for it.
    const double colaInicial = EsperaDelHilo(trabajador);
    dialogos_->alInformar = [&] {
      t.trabajador = CpuDelHilo(trabajador);
      t.cola = EsperaDelHilo(trabajador) - colaInicial;
      t.mensaje = reloj.nsecsElapsed() / 1e9;
    };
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
    dialogos_->alInformar = nullptr;
    t.pared = reloj.nsecsElapsed() / 1e9;
    if (t.mensaje <= 0) {
      std::fprintf(stderr, "the window run ended without its end message\n");
      std::exit(1);
    }
    t.ventana = CpuDeEsteHilo() - cpuVentana;
    return t;
  }

  // The same run with the engine alone. Its final concentrations go to `final`.
  Tiempos Motor(std::vector<double>& final) {
    Ruta ruta;
    Evaluacion ev;
    EstadoCorrida estado;
    PrepararRutaMixta(ruta, 9);
    estado.TiempoFinal = static_cast<int>(iteraciones_ - 1);
    MotorSimulacion motor(ruta, ev, estado);
    banco::FijarHilo(nucleo_);
    const double cpu = CpuDeEsteHilo();
    const auto inicio = std::chrono::steady_clock::now();
    motor.Ejecutar();
    const std::chrono::duration<double> pared = std::chrono::steady_clock::now() - inicio;
    Tiempos t;
    t.trabajador = CpuDeEsteHilo() - cpu;
    t.pared = pared.count();
    banco::FijarHilo(nucleoVentana_);
    final.clear();
    for (const TipoCine& r : ruta.Cinetica) {
      final.push_back(r.ConcReact);
    }
    return t;
  }

  // The last window run ended with these concentrations, bit for bit.
  bool MismoFinal(const std::vector<double>& final) const {
    bool iguales = final.size() == form_->Sesion().ruta.Cinetica.size();
    for (std::size_t i = 0; iguales && i < final.size(); ++i) {
      iguales =
          std::memcmp(&final[i], &form_->Sesion().ruta.Cinetica[i].ConcReact, sizeof(double)) == 0;
    }
    return iguales;
  }

  int Errores() const { return dialogos_->errores; }

private:
  long long iteraciones_;
  int nucleo_;
  int nucleoVentana_;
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

// The value below which a share q of the sorted values lies, by linear interpolation.
double Cuantil(const std::vector<double>& ordenados, double q) {
  const double pos = q * double(ordenados.size() - 1);
  const auto i = static_cast<std::size_t>(pos);
  if (i + 1 >= ordenados.size()) {
    return ordenados.back();
  }
  return ordenados[i] + (pos - double(i)) * (ordenados[i + 1] - ordenados[i]);
}

} // namespace

int main(int argc, char** argv) {
  const int nucleo = banco::TomarNucleo(argc, argv);
  const int nucleoVentana = banco::OtroNucleo(nucleo);
  // Every thread Qt makes inherits this, so only the worker and the engine run use `nucleo`.
  banco::FijarHilo(nucleoVentana);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C"); // the ratio is printed with a point
  SustituirFuentes();
  std::printf("nucleos: trabajador y motor %d, ventana %d%s\n", nucleo, nucleoVentana,
              nucleo == nucleoVentana ? " (un solo nucleo: las cifras no valen)" : "");

  const bool grafica = std::any_of(argv + 1, argv + argc,
                                   [](const char* a) { return std::strcmp(a, "--grafica") == 0; });
  if (grafica) {
    std::printf("con la grafica abierta\n");
  }
  const long long memoria = Argumento(argc, argv, "--memoria", 0);
  if (memoria > 0) {
    Banco banco(memoria, nucleo, nucleoVentana, grafica);
    const long antes = RssKb();
    std::printf("ventana, %lld iteraciones; RSS antes de empezar %ld kB\n", memoria, antes);
    const double t = banco.Ventana(2000).pared;
    std::printf("%.2f s, %.0f it/s; RSS al final %ld kB, maximo %ld kB\n", t, memoria / t, RssKb(),
                MaxRssKb());
    return banco.Errores() == 0 ? 0 : 1;
  }

  const long long iteraciones = Argumento(argc, argv, "--iteraciones", 1000000);
  const long long pares = Argumento(argc, argv, "--vueltas", 20);
  if (iteraciones < 1 || pares < 1) {
    std::fprintf(stderr, "--iteraciones and --vueltas must be positive\n");
    return 2;
  }
  Banco banco(iteraciones, nucleo, nucleoVentana, grafica);
  std::vector<double> ratios, ratiosCpu, ventanas;
  double tVentana = 0, tMotor = 0;
  for (long long p = 0; p < pares; ++p) {
    // Odd pairs run the engine first, so a drift of the machine within a pair does not always
    // favour the same side.
    std::vector<double> final;
    Banco::Tiempos a, b;
    if (p % 2 == 0) {
      a = banco.Ventana();
      b = banco.Motor(final);
    } else {
      b = banco.Motor(final);
      a = banco.Ventana();
    }
    if (!banco.MismoFinal(final)) {
      std::fprintf(stderr,
                   "the window run and the engine run ended with different concentrations\n");
      return 1;
    }
    // Besides the clock, the time on the core: on a machine other processes share, it shows what
    // the run costs the worker apart from what they take from it.
    std::printf("par %lld: ventana %.0f it/s, motor %.0f it/s, ratio %.3f; en el nucleo: "
                "trabajador %.3f s, motor %.3f s, ratio %.3f; hilo de ventana %.3f s; "
                "mensaje de fin a %.3f s, fin de la corrida en la ventana a %.3f s; "
                "trabajador en espera de su nucleo %.3f s\n",
                p + 1, iteraciones / a.mensaje, iteraciones / b.pared, b.pared / a.mensaje,
                a.trabajador, b.trabajador, b.trabajador / a.trabajador, a.ventana, a.mensaje,
                a.pared, a.cola);
    std::fflush(stdout);
    ratios.push_back(b.pared / a.mensaje);
    ratiosCpu.push_back(b.trabajador / a.trabajador);
    ventanas.push_back(a.ventana / a.pared);
    tVentana += a.mensaje;
    tMotor += b.pared;
  }
  auto resumen = [](std::vector<double>& v, const char* que) {
    std::sort(v.begin(), v.end());
    std::printf("%s de %zu pares: min %.3f, q1 %.3f, mediana %.3f, q3 %.3f, max %.3f\n", que,
                v.size(), v.front(), Cuantil(v, 0.25), Cuantil(v, 0.5), Cuantil(v, 0.75), v.back());
    return Cuantil(v, 0.5);
  };
  std::printf("ventana %.0f it/s, motor %.0f it/s en total\n",
              double(iteraciones * pares) / tVentana, double(iteraciones * pares) / tMotor);
  resumen(ventanas, "ocupacion del hilo de ventana");
  resumen(ratiosCpu, "ratios de tiempo en el nucleo");
  const double r = resumen(ratios, "ratios");
  std::printf("ratio %.3f\n", r);
  return banco.Errores() == 0 ? 0 : 1;
}
