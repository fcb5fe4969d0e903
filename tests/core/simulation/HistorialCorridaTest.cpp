#include "simulation/HistorialCorrida.h"

#include "apoyo/RutaMixta.h"
#include "common/Formatos.h"
#include "simulation/MotorSimulacion.h"
#include "storage/Archivos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace velunor {
namespace {

// Samples fed to a store of one step (three series: A, B and the rate "A = B").
struct Muestra {
  long long iteracion;
  double tiempo;
  std::array<double, 3> v;
};

void Anotar(HistorialCorrida& h, const Muestra& m) {
  const double conc[2] = {m.v[0], m.v[1]};
  const double flujo[1] = {m.v[2]};
  h.Anotar(m.iteracion, m.tiempo, conc, flujo);
}

// What the window sees once the run has paused or ended.
DatosHistorial Copia(HistorialCorrida& h) {
  h.Consolidar();
  DatosHistorial d;
  h.Copiar(d);
  return d;
}

// What every bucket must hold, worked out from all the samples: bucket b covers samples
// [b * ancho, (b + 1) * ancho); its minimum is the earliest smallest value, its maximum the
// latest largest one.
void ComprobarCubetas(const DatosHistorial& d, std::span<const Muestra> todas) {
  ASSERT_EQ(d.muestras, static_cast<long long>(todas.size()));
  const long long w = d.anchoCubeta;
  ASSERT_EQ(static_cast<long long>(d.cubetas.size()), (d.muestras + w - 1) / w);
  for (std::size_t b = 0; b < d.cubetas.size(); ++b) {
    const std::size_t desde = b * static_cast<std::size_t>(w);
    const std::size_t hasta = std::min(todas.size(), desde + static_cast<std::size_t>(w));
    for (std::size_t s = 0; s < 3; ++s) {
      std::size_t iMin = desde, iMax = desde;
      for (std::size_t i = desde; i < hasta; ++i) {
        if (todas[i].v[s] < todas[iMin].v[s])
          iMin = i;
        if (todas[i].v[s] >= todas[iMax].v[s])
          iMax = i;
      }
      SCOPED_TRACE(testing::Message() << "cubeta " << b << " serie " << s);
      EXPECT_EQ(d.cubetas[b].minimo[s].iteracion, todas[iMin].iteracion);
      EXPECT_EQ(d.cubetas[b].minimo[s].tiempo, todas[iMin].tiempo);
      EXPECT_EQ(d.cubetas[b].minimo[s].valor, todas[iMin].v[s]);
      EXPECT_EQ(d.cubetas[b].maximo[s].iteracion, todas[iMax].iteracion);
      EXPECT_EQ(d.cubetas[b].maximo[s].valor, todas[iMax].v[s]);
    }
  }
}

TEST(HistorialCorrida, LosPicosSobrevivenAlDiezmado) {
  // A slow approach to 1 with one spike; each row puts the spike somewhere else.
  struct Caso {
    const char* nombre;
    long long muestras;
    long long dondePico; // sample index of the spike
    double pico;         // the value there
  };
  const Caso casos[] = {
      {"pico hacia arriba en medio", 100000, 54321, 50.0},
      {"pico hacia abajo en medio", 100000, 77777, -3.0},
      {"pico en la primera muestra", 100000, 0, 20.0},
      {"pico en la ultima muestra", 100000, 99999, 20.0},
      {"pico justo tras una fusion", 4097, 4096, 9.0},
      {"corrida corta sin diezmar", 5, 2, 9.0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    HistorialCorrida h(64);
    h.Iniciar(1);
    std::vector<Muestra> todas;
    for (long long i = 0; i < c.muestras; ++i) {
      const double base = 1.0 - std::exp(-static_cast<double>(i) / 3000.0);
      Muestra m{57 * i, 0.01 * static_cast<double>(i), {base, 1.0 - base, 0.5 * base}};
      if (i == c.dondePico)
        m.v[1] = c.pico;
      todas.push_back(m);
      Anotar(h, m);
    }
    const DatosHistorial d = Copia(h);
    ComprobarCubetas(d, todas);

    std::vector<PuntoSerie> puntos;
    d.Serie(1, puntos);
    EXPECT_LE(static_cast<int>(puntos.size()), h.MaxPuntos());
    const auto pico = std::find_if(puntos.begin(), puntos.end(), [&](const PuntoSerie& p) {
      return p.iteracion == 57 * c.dondePico;
    });
    ASSERT_NE(pico, puntos.end());
    EXPECT_EQ(pico->valor, c.pico);
    EXPECT_EQ(pico->tiempo, 0.01 * static_cast<double>(c.dondePico));
    // Iteration 0 and the newest sample are always there, and the points are in order.
    EXPECT_EQ(puntos.front().iteracion, 0);
    EXPECT_EQ(puntos.back().iteracion, 57 * (c.muestras - 1));
    EXPECT_TRUE(std::is_sorted(puntos.begin(), puntos.end(),
                               [](auto& a, auto& b) { return a.iteracion < b.iteracion; }));
    EXPECT_EQ(std::adjacent_find(puntos.begin(), puntos.end(),
                                 [](auto& a, auto& b) { return a.iteracion == b.iteracion; }),
              puntos.end());
  }
}

TEST(HistorialCorrida, CubetasIgualesALaFuerzaBrutaConDatosAlAzar) {
  std::mt19937_64 azar(12345);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::uniform_int_distribution<int> pocos(0, 3); // repeated values test the ties
  for (long long total : {1LL, 2LL, 29LL, 30LL, 31LL, 61LL, 1000LL, 33333LL}) {
    SCOPED_TRACE(total);
    HistorialCorrida h(64);
    h.Iniciar(1);
    std::vector<Muestra> todas;
    for (long long i = 0; i < total; ++i) {
      const Muestra m{i, static_cast<double>(i) * 0.5, {u(azar), double(pocos(azar)), 7.0}};
      todas.push_back(m);
      Anotar(h, m);
    }
    ComprobarCubetas(Copia(h), todas);
  }
}

// The window's copy while the worker appends: whatever it reads between two samples must hold the
// buckets of the samples it counts. A store merges either with the window (its copy nearly up to
// date: the window merges its copy the same way) or alone (the window then takes the whole merged
// store); the cadences below lead to one, the other, or both.
TEST(HistorialCorrida, CopiasDuranteLaCorridaIgualesALaFuerzaBruta) {
  struct Caso {
    int maxPuntos;
    long long cadaCuantas; // samples between two reads of the window; 0: none until the end
  };
  for (const Caso caso : {Caso{64, 2}, Caso{64, 7}, Caso{64, 0}, Caso{1000, 5}, Caso{1000, 50},
                          Caso{1000, 333}, Caso{1000, 0}}) {
    SCOPED_TRACE(testing::Message() << caso.maxPuntos << " puntos, cada " << caso.cadaCuantas);
    std::mt19937_64 azar(99);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    HistorialCorrida h(caso.maxPuntos);
    h.Iniciar(1);
    std::vector<Muestra> todas;
    DatosHistorial d;
    long long anchoVisto = 0;
    int lecturas = 0;
    for (long long i = 0; i < 4000; ++i) {
      todas.push_back(
          {i, static_cast<double>(i) * 0.25, {u(azar), u(azar), std::floor(4 * u(azar))}});
      Anotar(h, todas.back());
      if (caso.cadaCuantas == 0 || (i + 1) % caso.cadaCuantas != 0 || !h.Copiar(d))
        continue;
      // Every read just after a merge, and one in eight of the others.
      if (d.anchoCubeta != anchoVisto || ++lecturas % 8 == 0) {
        anchoVisto = d.anchoCubeta;
        ComprobarCubetas(d, std::span(todas).first(static_cast<std::size_t>(d.muestras)));
        if (testing::Test::HasFailure())
          FAIL() << "tras la muestra " << i;
      }
    }
    ComprobarCubetas(Copia(h), todas);
  }
}

bool MismoPunto(const PuntoSerie& a, const PuntoSerie& b) {
  return a.iteracion == b.iteracion && a.tiempo == b.tiempo && a.valor == b.valor;
}

// The window keeps one copy and takes only what changed; whatever the worker did in between
// (new buckets, merges, a clearing, a new run), it must end up with what a fresh copy holds.
TEST(HistorialCorrida, CopiaReutilizadaIgualACopiaNueva) {
  std::mt19937_64 azar(777);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::uniform_int_distribution<int> tanda(0, 40), accion(0, 19);
  HistorialCorrida h(64);
  h.Iniciar(1);
  DatosHistorial reutilizada;
  long long i = 0;
  for (int paso = 0; paso < 3000; ++paso) {
    const int a = accion(azar);
    if (a == 0) {
      h.Limpiar();
      i = 0;
    } else if (a == 1) {
      h.Iniciar(1);
      i = 0;
    } else {
      for (int k = tanda(azar); k > 0; --k, ++i)
        Anotar(h, {i, double(i), {u(azar), u(azar), u(azar)}});
    }
    if (a % 3 == 0)
      h.Consolidar();
    h.Copiar(reutilizada);
    DatosHistorial nueva;
    h.Copiar(nueva);
    ASSERT_EQ(reutilizada.muestras, nueva.muestras) << paso;
    ASSERT_EQ(reutilizada.anchoCubeta, nueva.anchoCubeta) << paso;
    ASSERT_EQ(reutilizada.cubetas.size(), nueva.cubetas.size()) << paso;
    for (std::size_t b = 0; b < nueva.cubetas.size(); ++b)
      for (std::size_t s = 0; s < 3; ++s) {
        ASSERT_TRUE(MismoPunto(reutilizada.cubetas[b].minimo[s], nueva.cubetas[b].minimo[s]))
            << paso << " " << b;
        ASSERT_TRUE(MismoPunto(reutilizada.cubetas[b].maximo[s], nueva.cubetas[b].maximo[s]))
            << paso << " " << b;
      }
  }
}

// What a plot draws of a series, column by column: the decimated points must give every pixel
// column the same lowest and highest value as the whole series, keep each column's first and
// last point, and keep the points next to the range so the line enters the plot where it did;
// read from whole states in place, a series thins the same.
TEST(HistorialCorrida, DiezmadoPorColumnasConservaLoQueSeDibuja) {
  std::mt19937_64 azar(99);
  std::uniform_real_distribution<double> u(-5.0, 5.0);
  std::uniform_int_distribution<int> repetir(0, 4); // repeated times: a stalled run
  struct Caso {
    int puntos;
    double t0, t1;
    int columnas;
  };
  const Caso casos[] = {
      {10000, 0.0, 5000.0, 100},   // the whole run
      {10000, 1234.5, 2000.0, 50}, // zoomed in: points on both sides
      {10000, -10.0, 100.0, 7},    // starts before the run
      {300, 0.0, 150.0, 100},      // few points: copied whole
      {5000, 0.0, 2500.0, 1},      // one column
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.puntos);
    std::vector<PuntoSerie> puntos;
    double t = 0.0;
    for (int i = 0; i < c.puntos; ++i) {
      puntos.push_back({i, t, u(azar)});
      if (repetir(azar) != 0)
        t += 0.5;
    }
    std::vector<PuntoSerie> d;
    DiezmarSerie(puntos, c.t0, c.t1, c.columnas, d);
    // The same points as series 1 of whole states give the same thinning.
    std::vector<FilaHistorial> filas(puntos.size());
    for (std::size_t i = 0; i < puntos.size(); ++i) {
      filas[i].iteracion = puntos[i].iteracion;
      filas[i].tiempo = puntos[i].tiempo;
      filas[i].valores[1] = puntos[i].valor;
      filas[i].valores[0] = -puntos[i].valor; // another series, in the way
    }
    std::vector<PuntoSerie> deFilas;
    DiezmarFilas(filas, 1, c.t0, c.t1, c.columnas, deFilas);
    ASSERT_EQ(deFilas.size(), d.size());
    for (std::size_t k = 0; k < d.size(); ++k)
      ASSERT_TRUE(MismoPunto(deFilas[k], d[k])) << k;
    if (puntos.size() <= 4 * static_cast<std::size_t>(c.columnas)) {
      ASSERT_EQ(d.size(), puntos.size());
      continue;
    }
    ASSERT_LE(d.size(), 4 * static_cast<std::size_t>(c.columnas) + 2);
    for (std::size_t k = 1; k < d.size(); ++k)
      ASSERT_LT(d[k - 1].iteracion, d[k].iteracion);
    // Column of a time inside the range, the last column taking t1 itself.
    const auto columna = [&](double tiempo) {
      return std::min(static_cast<int>((tiempo - c.t0) / ((c.t1 - c.t0) / c.columnas)),
                      c.columnas - 1);
    };
    struct Extremos {
      double menor = INFINITY, mayor = -INFINITY;
      long long primera = -1, ultima = -1;
    };
    const auto extremos = [&](const std::vector<PuntoSerie>& v) {
      std::vector<Extremos> e(static_cast<std::size_t>(c.columnas));
      for (const PuntoSerie& p : v) {
        if (p.tiempo < c.t0 || p.tiempo > c.t1)
          continue;
        Extremos& x = e[static_cast<std::size_t>(columna(p.tiempo))];
        x.menor = std::min(x.menor, p.valor);
        x.mayor = std::max(x.mayor, p.valor);
        if (x.primera < 0)
          x.primera = p.iteracion;
        x.ultima = p.iteracion;
      }
      return e;
    };
    const auto todos = extremos(puntos);
    const auto diezmados = extremos(d);
    for (int k = 0; k < c.columnas; ++k) {
      const auto j = static_cast<std::size_t>(k);
      EXPECT_EQ(diezmados[j].menor, todos[j].menor) << k;
      EXPECT_EQ(diezmados[j].mayor, todos[j].mayor) << k;
      EXPECT_EQ(diezmados[j].primera, todos[j].primera) << k;
      EXPECT_EQ(diezmados[j].ultima, todos[j].ultima) << k;
    }
    // The neighbours outside the range.
    const auto dentro = [&](const PuntoSerie& p) { return p.tiempo >= c.t0 && p.tiempo <= c.t1; };
    const auto primeroDentro = std::find_if(puntos.begin(), puntos.end(), dentro);
    if (primeroDentro != puntos.begin()) {
      EXPECT_EQ(d.front().iteracion, std::prev(primeroDentro)->iteracion);
    }
    const auto ultimoDentro = std::find_if(puntos.rbegin(), puntos.rend(), dentro);
    if (ultimoDentro != puntos.rbegin()) {
      EXPECT_EQ(d.back().iteracion, std::prev(ultimoDentro)->iteracion);
    }
  }
}

TEST(HistorialCorrida, MemoriaConstante) {
  // The points never exceed the bound however long the run; the buckets never grow.
  for (int maxPuntos : {6, 64, HistorialCorrida::PuntosPorDefecto}) {
    SCOPED_TRACE(maxPuntos);
    HistorialCorrida h(maxPuntos);
    h.Iniciar(9);
    std::array<double, 10> conc{};
    std::array<double, 9> flujo{};
    long long siguienteControl = 1;
    for (long long i = 0; i < 3'000'000; ++i) {
      conc[static_cast<std::size_t>(i % 10)] = static_cast<double>(i % 977);
      flujo[static_cast<std::size_t>(i % 9)] = -static_cast<double>(i % 131);
      h.Anotar(i, static_cast<double>(i), conc.data(), flujo.data());
      if (i + 1 == siguienteControl) {
        siguienteControl *= 7;
        const DatosHistorial d = Copia(h);
        EXPECT_LE(static_cast<int>(d.cubetas.size()), h.NumCubetas());
        std::vector<PuntoSerie> puntos;
        for (int s = 0; s < d.NumSeries(); ++s) {
          d.Serie(s, puntos);
          EXPECT_LE(static_cast<int>(puntos.size()), maxPuntos);
          EXPECT_EQ(puntos.back().iteracion, i);
        }
      }
    }
    EXPECT_EQ(Copia(h).muestras, 3'000'000);
  }
}

// Records every refresh of a run as the worker's hooks see it, and appends it to the store.
struct Refrescos : GanchosPantalla {
  HistorialCorrida* historial = nullptr;
  const MotorSimulacion* motor = nullptr;
  int n = 0;
  int k = 0;
  std::array<double, MaxEtapas> flujo{};
  std::vector<FilaHistorial> filas;

  void MostrarIteracion(int iteracion) override { k = iteracion; }
  void MostrarVelocidades(int etapa, double, double, double f) override {
    flujo[static_cast<std::size_t>(etapa)] = f;
  }
  void MostrarConc(const Ruta& ruta) override {
    FilaHistorial f;
    f.iteracion = k;
    f.tiempo = motor->TiempoSimulado();
    std::array<double, MaxEtapas + 1> conc{};
    for (int i = 0; i <= n; ++i) {
      conc[static_cast<std::size_t>(i)] = ruta.Cinetica[static_cast<std::size_t>(i)].ConcReact;
      f.valores[static_cast<std::size_t>(i)] = conc[static_cast<std::size_t>(i)];
    }
    for (int i = 0; i < n; ++i)
      f.valores[static_cast<std::size_t>(n + 1 + i)] = flujo[static_cast<std::size_t>(i)];
    filas.push_back(f);
    historial->Anotar(k, f.tiempo, conc.data(), flujo.data());
  }
};

// A run of the mixed pathway with the engine appending to the history, as the window's run does:
// the engine itself, and the refreshes through the display's hooks. With `conocida` the history
// is told the run's last iteration (it then keeps every iteration of a run short enough).
struct CorridaGrabada {
  Ruta ruta;
  Evaluacion ev;
  EstadoCorrida estado;
  Refrescos refrescos;
  MotorSimulacion motor{ruta, ev, estado, &refrescos};
  HistorialCorrida historial;

  CorridaGrabada(int n, int iteraciones, int velocidad, int maxPuntos, bool conocida = false)
      : historial(maxPuntos) {
    PrepararRutaMixta(ruta, n);
    estado.TiempoFinal = iteraciones;
    estado.Velocidad = velocidad;
    refrescos.historial = &historial;
    refrescos.motor = &motor;
    refrescos.n = n;
    historial.Iniciar(n, conocida ? iteraciones : -1);
    motor.Registrar(&historial);
    motor.Ejecutar();
  }
};

// Every state of a run of the mixed pathway, from an engine with nothing attached: the start
// state (its concentrations before iteration 0, with the rates iteration 0 works out from them),
// then every iteration as it ends.
std::vector<FilaHistorial> EstadosDelMotor(int n, int ultima) {
  Ruta ruta;
  Evaluacion ev;
  EstadoCorrida estado;
  PrepararRutaMixta(ruta, n);
  estado.TiempoFinal = ultima;
  MotorSimulacion motor(ruta, ev, estado);
  motor.Iniciar();
  const auto fila = [&](long long k, double t) {
    FilaHistorial f;
    f.iteracion = k;
    f.tiempo = t;
    for (int i = 0; i <= n; ++i)
      f.valores[static_cast<std::size_t>(i)] = ruta.Cinetica[static_cast<std::size_t>(i)].ConcReact;
    for (int i = 0; i < n; ++i)
      f.valores[static_cast<std::size_t>(n + 1 + i)] = ev.FlujoEtapa[static_cast<std::size_t>(i)];
    return f;
  };
  std::vector<FilaHistorial> filas{fila(IteracionInicio, 0.0)};
  while (!motor.Terminada()) {
    const long long k = motor.SiguienteIteracion();
    motor.Iterar();
    if (k == 0)
      for (int i = 0; i < n; ++i)
        filas[0].valores[static_cast<std::size_t>(n + 1 + i)] =
            ev.FlujoEtapa[static_cast<std::size_t>(i)];
    filas.push_back(fila(k, motor.TiempoSimulado()));
  }
  return filas;
}

// The same state, bit for bit, in the 2n + 1 series.
::testing::AssertionResult MismaFila(const FilaHistorial& a, const FilaHistorial& b, int n) {
  if (a.iteracion != b.iteracion || a.tiempo != b.tiempo)
    return ::testing::AssertionFailure() << "iteracion " << a.iteracion << " / " << b.iteracion
                                         << ", tiempo " << a.tiempo << " / " << b.tiempo;
  for (std::size_t s = 0; s < static_cast<std::size_t>(2 * n + 1); ++s)
    if (a.valores[s] != b.valores[s])
      return ::testing::AssertionFailure() << "iteracion " << a.iteracion << ", serie " << s << ": "
                                           << a.valores[s] << " / " << b.valores[s];
  return ::testing::AssertionSuccess();
}

// A run short enough keeps its start state and every iteration, whatever the refresh interval:
// the plot gets 502 points from a run of 500 iterations at the fastest speed (nine of them
// refreshes), and the exact-storage limit itself is still kept whole.
TEST(HistorialCorrida, CorridaCortaGuardaElInicioYCadaIteracion) {
  struct Caso {
    int n, ultima, velocidad;
  };
  const Caso casos[] = {{1, 500, 0},
                        {3, 500, -200},
                        {9, 500, 0},
                        {2, static_cast<int>(HistorialCorrida::UltimaIteracionExacta), 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.n << " etapas, hasta " << c.ultima);
    CorridaGrabada corrida(c.n, c.ultima, c.velocidad, HistorialCorrida::PuntosPorDefecto, true);
    const std::vector<FilaHistorial> esperadas = EstadosDelMotor(c.n, c.ultima);
    ASSERT_TRUE(corrida.historial.Exacto());
    const DatosHistorial d = Copia(corrida.historial);
    EXPECT_EQ(d.muestras, 0); // no refresh went into buckets
    ASSERT_EQ(d.filas.size(), static_cast<std::size_t>(c.ultima) + 2);
    for (std::size_t i = 0; i < esperadas.size(); ++i)
      ASSERT_TRUE(MismaFila(d.filas[i], esperadas[i], c.n)) << i;
    // The start state: time 0 and the concentrations the run started from.
    EXPECT_EQ(d.primero.iteracion, IteracionInicio);
    EXPECT_EQ(d.primero.tiempo, 0.0);
    EXPECT_EQ(d.primero.valores[1], 1.7);
    EXPECT_EQ(d.ultimo.iteracion, c.ultima);
    EXPECT_EQ(d.ultimo.valores[1], corrida.ruta.Cinetica[1].ConcReact);
    std::vector<PuntoSerie> puntos;
    for (int s = 0; s < d.NumSeries(); ++s) {
      d.Serie(s, puntos);
      ASSERT_EQ(puntos.size(), esperadas.size());
      EXPECT_EQ(puntos.front().tiempo, 0.0);
      EXPECT_EQ(puntos.back().iteracion, c.ultima);
    }
  }
}

// One iteration past the limit: the refreshes go into buckets, which keep every series' extremes
// of every bucket as before, and the start state is there too, ahead of them.
TEST(HistorialCorrida, CorridaLargaGuardaCubetasYElInicio) {
  const int ultima = static_cast<int>(HistorialCorrida::UltimaIteracionExacta) + 1;
  CorridaGrabada corrida(1, ultima, 0, 64, true);
  EXPECT_FALSE(corrida.historial.Exacto());
  const DatosHistorial d = Copia(corrida.historial);
  const auto& refrescos = corrida.refrescos.filas;
  ASSERT_EQ(refrescos.size(), static_cast<std::size_t>(ultima / 57 + 1));
  std::vector<Muestra> todas;
  for (const FilaHistorial& f : refrescos)
    todas.push_back({f.iteracion, f.tiempo, {f.valores[0], f.valores[1], f.valores[2]}});
  ComprobarCubetas(d, todas);
  EXPECT_GT(d.anchoCubeta, 1);

  const std::vector<FilaHistorial> esperadas = EstadosDelMotor(1, 0);
  ASSERT_EQ(d.filas.size(), 1u);
  EXPECT_TRUE(MismaFila(d.filas[0], esperadas[0], 1));
  EXPECT_TRUE(MismaFila(d.primero, esperadas[0], 1));
  EXPECT_TRUE(MismaFila(d.ultimo, refrescos.back(), 1));
  std::vector<PuntoSerie> puntos;
  for (int s = 0; s < d.NumSeries(); ++s) {
    d.Serie(s, puntos);
    EXPECT_LE(static_cast<int>(puntos.size()), 64 + 1);
    EXPECT_EQ(puntos.front().iteracion, IteracionInicio);
    EXPECT_EQ(puntos.front().tiempo, 0.0);
    EXPECT_EQ(puntos.back().iteracion, refrescos.back().iteracion);
  }
}

TEST(HistorialCorrida, CoincideConLaCorridaDelMotor) {
  struct Caso {
    int n, iteraciones, velocidad;
    std::size_t refrescos; // one per 57 iterations at the fastest speed, every one when slow
  };
  const Caso casos[] = {{1, 1000, 0, 18}, {3, 2000, -200, 2001}, {9, 57 * 200, 0, 201}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.n);
    CorridaGrabada corrida(c.n, c.iteraciones, c.velocidad, HistorialCorrida::PuntosPorDefecto);
    const auto& filas = corrida.refrescos.filas;
    ASSERT_EQ(filas.size(), c.refrescos);
    const DatosHistorial d = Copia(corrida.historial);
    ASSERT_EQ(d.n, c.n);
    ASSERT_EQ(d.NumSeries(), 2 * c.n + 1);
    ASSERT_EQ(d.muestras, static_cast<long long>(filas.size()));
    // Below the bound nothing is merged: every series is the start state, then every refresh,
    // exactly.
    const FilaHistorial inicio = EstadosDelMotor(c.n, 0)[0];
    ASSERT_EQ(d.filas.size(), 1u);
    EXPECT_TRUE(MismaFila(d.filas[0], inicio, c.n));
    std::vector<PuntoSerie> puntos;
    for (int s = 0; s < d.NumSeries(); ++s) {
      d.Serie(s, puntos);
      ASSERT_EQ(puntos.size(), filas.size() + 1);
      EXPECT_EQ(puntos[0].tiempo, 0.0);
      EXPECT_EQ(puntos[0].valor, inicio.valores[static_cast<std::size_t>(s)]);
      for (std::size_t i = 0; i < filas.size(); ++i) {
        EXPECT_EQ(puntos[i + 1].iteracion, filas[i].iteracion);
        EXPECT_EQ(puntos[i + 1].tiempo, filas[i].tiempo);
        EXPECT_EQ(puntos[i + 1].valor, filas[i].valores[static_cast<std::size_t>(s)]);
      }
    }
    // The newest sample is the last refresh; when every iteration is one, the run's end.
    EXPECT_EQ(d.ultimo.iteracion, filas.back().iteracion);
    EXPECT_EQ(d.ultimo.tiempo, filas.back().tiempo);
    if (c.velocidad < -1) {
      EXPECT_EQ(d.ultimo.tiempo, corrida.motor.TiempoSimulado());
      EXPECT_EQ(d.ultimo.valores[0], corrida.ruta.Cinetica[0].ConcReact);
    }
  }
}

TEST(HistorialCorrida, UnaIteracionYaAnotadaNoSeRepite) {
  // The run control may add the state at a pause or at the end; when that iteration was a
  // refresh already, nothing changes.
  HistorialCorrida h(64);
  h.Iniciar(1);
  Anotar(h, {0, 0.0, {1, 2, 3}});
  Anotar(h, {57, 1.0, {4, 5, 6}});
  Anotar(h, {57, 1.0, {4, 5, 6}});
  Anotar(h, {60, 1.5, {7, 8, 9}});
  const DatosHistorial d = Copia(h);
  EXPECT_EQ(d.muestras, 3);
  EXPECT_EQ(d.ultimo.iteracion, 60);
}

TEST(HistorialCorrida, CorridaLargaConservaLosExtremosDeCadaSerie) {
  // 9 steps, every iteration a refresh, into 40 points per series besides the start state:
  // every series' smallest and largest value, at the start or at a refresh, must still be among
  // its points.
  CorridaGrabada corrida(9, 20000, -200, 40);
  const DatosHistorial d = Copia(corrida.historial);
  ASSERT_EQ(d.muestras, static_cast<long long>(corrida.refrescos.filas.size()));
  std::vector<FilaHistorial> filas = corrida.refrescos.filas;
  filas.push_back(EstadosDelMotor(9, 0)[0]);
  std::vector<PuntoSerie> puntos;
  for (int s = 0; s < d.NumSeries(); ++s) {
    SCOPED_TRACE(NombreSerieHistorial(9, s));
    const auto j = static_cast<std::size_t>(s);
    const auto [menor, mayor] = std::minmax_element(
        filas.begin(), filas.end(), [&](auto& a, auto& b) { return a.valores[j] < b.valores[j]; });
    d.Serie(s, puntos);
    EXPECT_LE(puntos.size(), 41u);
    const auto [pMenor, pMayor] = std::minmax_element(
        puntos.begin(), puntos.end(), [](auto& a, auto& b) { return a.valor < b.valor; });
    EXPECT_EQ(pMenor->valor, menor->valores[j]);
    EXPECT_EQ(pMayor->valor, mayor->valores[j]);
  }
}

std::vector<std::string> Partir(const std::string& linea, char sep) {
  std::vector<std::string> campos;
  std::string campo;
  std::istringstream in(linea);
  while (std::getline(in, campo, sep))
    campos.push_back(campo);
  if (!linea.empty() && linea.back() == sep)
    campos.emplace_back();
  return campos;
}

void CsvIdaYVuelta(bool conocida) {
  CorridaGrabada corrida(3, 300, -200, HistorialCorrida::PuntosPorDefecto, conocida);
  const DatosHistorial d = Copia(corrida.historial);

  // Written and read back through the same all-or-nothing write as the model files.
  const auto carpeta =
      std::filesystem::temp_directory_path() / ("velunor_historial_" + std::to_string(::getpid()));
  std::filesystem::create_directories(carpeta);
  const auto ruta = carpeta / "corrida.csv";
  const std::string texto = TextoCsvHistorial(d);
  EscribirArchivoSeguro(ruta, {reinterpret_cast<const std::uint8_t*>(texto.data()), texto.size()});
  const auto bytes = LeerArchivo(ruta, 1 << 24);
  std::filesystem::remove_all(carpeta);
  const std::string leido(bytes.begin(), bytes.end());
  ASSERT_EQ(leido, texto);

  std::istringstream in(leido);
  std::string linea;
  ASSERT_TRUE(std::getline(in, linea));
  EXPECT_EQ(linea, "iteracion;tiempo;A;B;C;D;A = B;B = C;C = D");
  const std::vector<FilaHistorial> filas = EstadosDelMotor(3, 300);
  std::size_t i = 0;
  while (std::getline(in, linea)) {
    ASSERT_LT(i, filas.size());
    const auto campos = Partir(linea, ';');
    ASSERT_EQ(campos.size(), 9u) << linea;
    // The start state has no iteration of its own: its field is empty, its time 0.
    if (i == 0) {
      EXPECT_EQ(campos[0], "");
      EXPECT_EQ(campos[1], "0");
    } else {
      EXPECT_EQ(TextoAEntero(campos[0]), filas[i].iteracion);
    }
    EXPECT_EQ(TextoAReal(campos[1]), filas[i].tiempo) << campos[1];
    for (std::size_t s = 0; s < 7; ++s) {
      EXPECT_EQ(campos[2 + s].find('.'), std::string::npos) << campos[2 + s];
      EXPECT_EQ(TextoAReal(campos[2 + s]), filas[i].valores[s]) << campos[2 + s];
    }
    ++i;
  }
  EXPECT_EQ(i, filas.size());
}

// Every iteration of a slow run is a refresh, so the buckets (nothing merged) and the rows of a
// run that keeps every iteration give the same lines: the start state, then each iteration.
TEST(HistorialCorrida, CsvIdaYVuelta) {
  for (bool conocida : {false, true}) {
    SCOPED_TRACE(conocida ? "cada iteracion entera" : "cubetas de los refrescos");
    CsvIdaYVuelta(conocida);
  }
  // Decimal commas, and the shortest text that reads back: 0.5 is "0,5", not 0,50000000000000000.
  FilaHistorial f;
  f.valores[0] = 0.5;
  f.valores[1] = 1e-9;
  DatosHistorial uno;
  uno.n = 1;
  uno.muestras = 1;
  uno.primero = uno.ultimo = f;
  EXPECT_EQ(TextoCsvHistorial(uno), "iteracion;tiempo;A;B;A = B\n0;0;0,5;1E-9;0\n");
}

TEST(HistorialCorrida, CsvDiezmadoDejaVaciosLosValoresQueNoCaenEnLaLinea) {
  HistorialCorrida h(6); // one pair of buckets
  h.Iniciar(1);
  // A rises, B falls, the rate has its peak in the middle of the second bucket.
  const double picos[] = {0, 0, 0, 0, 0, 5, 0, 0};
  for (int i = 0; i < 8; ++i)
    Anotar(h, {i, double(i), {double(i), double(-i), picos[i]}});
  const std::string csv = TextoCsvHistorial(Copia(h));
  // Iteration 5 holds only the rate's peak; the others keep the monotone series' ends.
  EXPECT_NE(csv.find("\n5;5;;;5\n"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\n0;0;0;0;0\n"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\n7;7;7;-7;0\n"), std::string::npos) << csv;
}

TEST(HistorialCorrida, LimpiarYReiniciar) {
  HistorialCorrida h(64);
  h.Iniciar(1);
  for (int i = 0; i < 1000; ++i)
    Anotar(h, {i, double(i), {1, 2, 3}});
  DatosHistorial d = Copia(h);
  EXPECT_EQ(d.muestras, 1000);
  h.Limpiar();
  EXPECT_TRUE(h.Copiar(d));
  EXPECT_TRUE(d.Vacio());
  EXPECT_TRUE(d.cubetas.empty());
  EXPECT_EQ(d.n, 1);
  std::vector<PuntoSerie> puntos;
  d.Serie(0, puntos);
  EXPECT_TRUE(puntos.empty());
  EXPECT_FALSE(h.Copiar(d)); // nothing new

  // The next refresh starts a history of its own: its first sample is the new iteration 0.
  Anotar(h, {0, 0.0, {9, 8, 7}});
  Anotar(h, {1, 0.5, {9, 8, 6}});
  h.Consolidar();
  ASSERT_TRUE(h.Copiar(d));
  EXPECT_EQ(d.muestras, 2);
  EXPECT_EQ(d.anchoCubeta, 1);
  EXPECT_EQ(d.primero.valores[0], 9);
  d.Serie(2, puntos);
  ASSERT_EQ(puntos.size(), 2u);
  EXPECT_EQ(puntos[1].valor, 6);

  // A new run of another length replaces the series.
  h.Iniciar(3);
  h.Copiar(d);
  EXPECT_EQ(d.n, 3);
  EXPECT_TRUE(d.Vacio());

  // The rows of a run kept whole go with a clearing too, also those the engine writes after it,
  // and the next run starts rows of its own.
  const double conc[2] = {1, 2}, flujo[1] = {3};
  h.Iniciar(1, 10);
  h.AnotarInicio(conc, flujo);
  h.AnotarIteracion(0, 0.5, conc, flujo);
  ASSERT_TRUE(h.Copiar(d));
  EXPECT_EQ(d.filas.size(), 2u);
  h.Limpiar();
  ASSERT_TRUE(h.Copiar(d));
  EXPECT_TRUE(d.Vacio());
  h.AnotarIteracion(1, 1.0, conc, flujo);
  EXPECT_FALSE(h.Copiar(d));
  EXPECT_TRUE(d.Vacio());
  h.Iniciar(1, 10);
  h.AnotarInicio(conc, flujo);
  ASSERT_TRUE(h.Copiar(d));
  ASSERT_EQ(d.filas.size(), 1u);
  EXPECT_EQ(d.filas[0].iteracion, IteracionInicio);
  EXPECT_EQ(d.ultimo.iteracion, IteracionInicio);
}

// The window shares the rows it took: a new run must not write over them while a copy holds them,
// and must write into the same block again once nobody does (a block of 17 MB is not faulted in
// anew at every run).
TEST(HistorialCorrida, CopiaConservaSusFilasTrasUnaCorridaNueva) {
  HistorialCorrida h;
  const double a[2] = {1, 2}, b[2] = {7, 8}, flujo[1] = {0};
  h.Iniciar(1, 5);
  h.AnotarInicio(a, flujo);
  h.AnotarIteracion(0, 0.5, a, flujo);
  DatosHistorial vieja;
  ASSERT_TRUE(h.Copiar(vieja));
  ASSERT_EQ(vieja.filas.size(), 2u);
  h.Iniciar(1, 5);
  h.AnotarInicio(b, flujo);
  h.AnotarIteracion(0, 0.5, b, flujo);
  EXPECT_EQ(vieja.filas[0].valores[0], 1);
  EXPECT_EQ(vieja.filas[1].valores[1], 2);
  DatosHistorial nueva;
  ASSERT_TRUE(h.Copiar(nueva));
  ASSERT_EQ(nueva.filas.size(), 2u);
  EXPECT_EQ(nueva.filas[1].valores[1], 8);
  EXPECT_NE(nueva.filas.data(), vieja.filas.data());

  const FilaHistorial* bloque = nueva.filas.data();
  vieja = DatosHistorial{};
  nueva = DatosHistorial{};
  h.Iniciar(1, 5);
  h.AnotarInicio(a, flujo);
  DatosHistorial otra;
  ASSERT_TRUE(h.Copiar(otra));
  EXPECT_EQ(otra.filas.data(), bloque);
  EXPECT_EQ(otra.filas[0].valores[0], 1);
}

TEST(HistorialCorrida, NombresDeLasSeries) {
  const std::vector<std::string> esperado = {"A", "B", "C", "A = B", "B = C"};
  for (int s = 0; s < 5; ++s)
    EXPECT_EQ(NombreSerieHistorial(2, s), esperado[static_cast<std::size_t>(s)]);
}

// The worker appends while the window copies at its own pace. Run under the thread sanitizer,
// this is what shows the hand-over is free of races; everywhere it checks that the window
// only ever sees whole states, and the newest one once the worker is done.
TEST(HistorialCorrida, HiloQueAnotaYVentanaQueCopia) {
  HistorialCorrida h(256);
  h.Iniciar(2);
  constexpr long long total = 200000;
  std::atomic<bool> fin{false};
  std::atomic<long long> vistasHilo{0};
  std::thread trabajador([&] {
    for (long long i = 0; i < total; ++i) {
      // On a busy machine the worker could be done before the window's first look: it waits
      // halfway until the window has taken one, then runs on.
      if (i == total / 2)
        while (vistasHilo.load(std::memory_order_acquire) < 1)
          std::this_thread::yield();
      const double conc[3] = {double(i), 1.0, -double(i)};
      const double flujo[2] = {0.5, double(i % 100)};
      h.Anotar(i, double(i) * 0.25, conc, flujo);
    }
    fin.store(true, std::memory_order_release);
  });
  DatosHistorial d;
  long long vistas = 0, anterior = 0;
  std::vector<PuntoSerie> puntos;
  while (!fin.load(std::memory_order_acquire)) {
    if (!h.Copiar(d))
      continue;
    vistasHilo.store(++vistas, std::memory_order_release);
    ASSERT_GE(d.muestras, anterior);
    anterior = d.muestras;
    if (d.Vacio())
      continue;
    ASSERT_EQ(d.ultimo.iteracion, d.muestras - 1);
    ASSERT_EQ(d.ultimo.valores[0], double(d.muestras - 1));
    d.Serie(0, puntos);
    ASSERT_LE(puntos.size(), 256u);
    ASSERT_EQ(puntos.back().iteracion, d.muestras - 1);
  }
  trabajador.join();
  h.Consolidar();
  h.Copiar(d);
  EXPECT_EQ(d.muestras, total);
  EXPECT_EQ(d.ultimo.iteracion, total - 1);
  EXPECT_GE(vistas, 1);
}

// The engine appends whole rows while the window copies them at its own pace into one copy it
// keeps: every copy holds the rows counted so far, whole and as written. Run under the thread
// sanitizer, this shows the rows need no lock.
TEST(HistorialCorrida, HiloQueAnotaFilasYVentanaQueCopia) {
  constexpr long long ultima = 60000;
  HistorialCorrida h;
  h.Iniciar(2, ultima);
  ASSERT_TRUE(h.Exacto());
  std::atomic<bool> fin{false};
  std::atomic<long long> vistasHilo{0};
  std::thread trabajador([&] {
    const double inicio[3] = {-1.0, 1.0, 1.0};
    const double flujo0[2] = {0.5, 0.0};
    h.AnotarInicio(inicio, flujo0);
    for (long long i = 0; i <= ultima; ++i) {
      if (i == ultima / 2)
        while (vistasHilo.load(std::memory_order_acquire) < 1)
          std::this_thread::yield();
      const double conc[3] = {double(i), 1.0, -double(i)};
      const double flujo[2] = {0.5, double(i % 100)};
      EXPECT_TRUE(h.AnotarIteracion(i, double(i) * 0.25, conc, flujo));
    }
    // No room past the run's last iteration.
    const double conc[3] = {}, flujo[2] = {};
    EXPECT_FALSE(h.AnotarIteracion(ultima + 1, 0.0, conc, flujo));
    fin.store(true, std::memory_order_release);
  });
  DatosHistorial d;
  std::size_t comprobadas = 0;
  long long vistas = 0;
  const auto comprobar = [&] {
    for (; comprobadas < d.filas.size(); ++comprobadas) {
      const FilaHistorial& f = d.filas[comprobadas];
      const long long i = static_cast<long long>(comprobadas) - 1;
      ASSERT_EQ(f.iteracion, comprobadas == 0 ? IteracionInicio : i);
      ASSERT_EQ(f.valores[0], double(i));
      ASSERT_EQ(f.valores[2], -double(i));
      ASSERT_EQ(f.valores[4], comprobadas == 0 ? 0.0 : double(i % 100));
      ASSERT_EQ(f.tiempo, comprobadas == 0 ? 0.0 : double(i) * 0.25);
    }
  };
  while (!fin.load(std::memory_order_acquire)) {
    if (!h.Copiar(d))
      continue;
    vistasHilo.store(++vistas, std::memory_order_release);
    comprobar();
    if (testing::Test::HasFatalFailure())
      break;
  }
  trabajador.join();
  h.Copiar(d);
  comprobar();
  EXPECT_EQ(d.filas.size(), static_cast<std::size_t>(ultima) + 2);
  EXPECT_GE(vistas, 1);
}

} // namespace
} // namespace velunor

namespace velunor {
namespace {

// A restart clears the store while the worker goes on appending: the worker starts over at its
// next refresh, and the window never sees a sample from before the clearing again.
TEST(HistorialCorrida, LimpiarMientrasElHiloAnota) {
  HistorialCorrida h(128);
  h.Iniciar(1);
  constexpr long long total = 300000;
  std::atomic<long long> hecho{0};
  std::atomic<bool> limpiado{false};
  std::thread trabajador([&] {
    for (long long i = 0; i < total; ++i) {
      // The clearing lands somewhere in the first half, never after the last sample.
      if (i == total / 2)
        while (!limpiado.load(std::memory_order_acquire))
          std::this_thread::yield();
      const double conc[2] = {double(i), 0.0};
      const double flujo[1] = {1.0};
      h.Anotar(i, double(i), conc, flujo);
      hecho.store(i, std::memory_order_release);
    }
  });
  while (hecho.load(std::memory_order_acquire) < total / 3)
    std::this_thread::yield();
  // Samples up to this one were appended before the clearing.
  const long long antes = hecho.load(std::memory_order_acquire);
  h.Limpiar();
  limpiado.store(true, std::memory_order_release);
  DatosHistorial d;
  while (hecho.load(std::memory_order_acquire) < total - 1) {
    if (h.Copiar(d) && !d.Vacio()) {
      ASSERT_GT(d.primero.iteracion, antes);
      ASSERT_EQ(d.muestras, d.ultimo.iteracion - d.primero.iteracion + 1);
    }
  }
  trabajador.join();
  h.Consolidar();
  h.Copiar(d);
  EXPECT_GT(d.primero.iteracion, antes);
  EXPECT_EQ(d.ultimo.iteracion, total - 1);
  EXPECT_EQ(d.muestras, total - d.primero.iteracion);
}

} // namespace
} // namespace velunor
