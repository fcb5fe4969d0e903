#include "simulation/HistorialCorrida.h"

#include "common/Formatos.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>

namespace velunor {

namespace {

int Series(int n) {
  return n == 0 ? 0 : 2 * n + 1;
}

// Every bucket is full: bucket i becomes the merge of buckets 2i and 2i + 1 (of numCubetas),
// written in place, since what bucket i held went into bucket i / 2 earlier in the loop.
void FusionarPares(std::vector<CubetaHistorial>& cubetas, int numCubetas, int series) {
  const int mitad = numCubetas / 2;
  for (int i = 0; i < mitad; ++i) {
    CubetaHistorial& c = cubetas[static_cast<std::size_t>(i)];
    const CubetaHistorial& a = cubetas[static_cast<std::size_t>(2 * i)];
    const CubetaHistorial& d = cubetas[static_cast<std::size_t>(2 * i + 1)];
    // Ties keep the earliest minimum and the latest maximum, so a series that does not move
    // within a bucket is drawn from its first to its last sample there.
    for (int s = 0; s < series; ++s) {
      const auto j = static_cast<std::size_t>(s);
      c.minimo[j] = d.minimo[j].valor < a.minimo[j].valor ? d.minimo[j] : a.minimo[j];
      c.maximo[j] = d.maximo[j].valor >= a.maximo[j].valor ? d.maximo[j] : a.maximo[j];
    }
  }
}

} // namespace

std::string NombreSerieHistorial(int n, int s) {
  if (s <= n)
    return NombreMetabolito(s);
  const int etapa = s - n - 1;
  return NombreMetabolito(etapa) + " = " + NombreMetabolito(etapa + 1);
}

void DatosHistorial::Serie(int s, std::vector<PuntoSerie>& destino) const {
  destino.clear();
  if (Vacio() || s < 0 || s >= NumSeries())
    return;
  const auto j = static_cast<std::size_t>(s);
  const auto anadir = [&](const PuntoSerie& p) {
    if (destino.empty() || p.iteracion > destino.back().iteracion)
      destino.push_back(p);
  };
  destino.reserve(filas.size() + 2 * cubetas.size() + 2);
  for (const FilaHistorial& f : filas)
    anadir({f.iteracion, f.tiempo, f.valores[j]});
  if (muestras == 0)
    return;
  anadir({primero.iteracion, primero.tiempo, primero.valores[j]});
  for (const CubetaHistorial& c : cubetas) {
    const PuntoSerie& a = c.minimo[j];
    const PuntoSerie& b = c.maximo[j];
    if (a.iteracion <= b.iteracion) {
      anadir(a);
      anadir(b);
    } else {
      anadir(b);
      anadir(a);
    }
  }
  anadir({ultimo.iteracion, ultimo.tiempo, ultimo.valores[j]});
}

HistorialCorrida::HistorialCorrida(int maxPuntos)
    : maxPuntos_(std::max(maxPuntos, 6)),
      // Two points per bucket, plus the first and the newest sample.
      numCubetas_((maxPuntos_ - 2) / 4 * 2), cubetas_(static_cast<std::size_t>(numCubetas_)),
      cubetasCompartidas_(static_cast<std::size_t>(numCubetas_)) {}

void HistorialCorrida::VaciarPropio(int n) {
  propio_ = Estado{};
  propio_.n = n;
  propio_.epoca = ++epocas_;
  sucioDesde_ = 0;
}

void HistorialCorrida::Iniciar(int n, long long ultimaIteracion) {
  std::lock_guard l(m_);
  limpiarPedido_.store(false, std::memory_order_relaxed);
  pedido_.store(true, std::memory_order_relaxed);
  VaciarPropio(n);
  compartido_ = propio_;
  fusionPendiente_ = false;
  version_.fetch_add(1, std::memory_order_acq_rel);
  // Room for the start state and, in a short run, for iterations 0..ultimaIteracion. The rows
  // keep their capacity from run to run.
  exacto_ = ultimaIteracion >= 0 && ultimaIteracion <= UltimaIteracionExacta;
  const std::size_t filas = exacto_ ? static_cast<std::size_t>(ultimaIteracion) + 2 : 1;
  // A block a copy of the window still holds stays as it is, for that copy: the run gets another.
  if (!filas_ || filas_.use_count() > 1)
    filas_ = std::make_shared<std::vector<FilaHistorial>>(filas);
  else
    filas_->resize(filas);
  escritura_ = filas_->data();
  capacidadFilas_ = filas;
  nFilas_ = n;
  filasEscritas_ = 0;
  filasPublicadas_.store(0, std::memory_order_relaxed);
  filasVisibles_ = true;
  ++corrida_;
}

bool HistorialCorrida::EscribirFila(long long iteracion, double tiempo, const double* conc,
                                    const double* flujo) {
  if (filasEscritas_ >= capacidadFilas_)
    return false;
  const int n = nFilas_;
  FilaHistorial& f = escritura_[filasEscritas_];
  f.iteracion = iteracion;
  f.tiempo = tiempo;
  std::copy_n(conc, n + 1, f.valores.begin());
  std::copy_n(flujo, n, f.valores.begin() + n + 1);
  // Release: the window that counts this row reads it whole.
  filasPublicadas_.store(++filasEscritas_, std::memory_order_release);
  return true;
}

void HistorialCorrida::AnotarInicio(const double* conc, const double* flujo) {
  if (filasEscritas_ == 0)
    EscribirFila(IteracionInicio, 0.0, conc, flujo);
}

bool HistorialCorrida::AnotarIteracion(long long iteracion, double tiempo, const double* conc,
                                       const double* flujo) {
  if (!exacto_)
    return false;
  // An iteration kept already (the engine offers each one once; a caller may repeat the last).
  if (filasEscritas_ > 0 && iteracion <= escritura_[filasEscritas_ - 1].iteracion)
    return filasEscritas_ < capacidadFilas_;
  return EscribirFila(iteracion, tiempo, conc, flujo);
}

void HistorialCorrida::Anotar(long long iteracion, double tiempo, const double* conc,
                              const double* flujo) {
  // Every iteration of this run is kept whole already.
  if (exacto_)
    return;
  if (limpiarPedido_.load(std::memory_order_acquire) &&
      limpiarPedido_.exchange(false, std::memory_order_acq_rel))
    VaciarPropio(propio_.n);

  // The state at a pause or at the end may be offered again for an iteration already shown.
  if (propio_.muestras > 0 && iteracion <= propio_.ultimo.iteracion)
    return;
  const int n = propio_.n;
  const int series = Series(n);
  FilaHistorial& fila = propio_.ultimo;
  fila.iteracion = iteracion;
  fila.tiempo = tiempo;
  std::copy_n(conc, n + 1, fila.valores.begin());
  std::copy_n(flujo, n, fila.valores.begin() + n + 1);
  if (propio_.muestras == 0)
    propio_.primero = fila;
  ++propio_.muestras;

  if (propio_.usadas > 0 && propio_.enUltima < propio_.ancho) {
    CubetaHistorial& c = cubetas_[static_cast<std::size_t>(propio_.usadas - 1)];
    for (int s = 0; s < series; ++s) {
      const auto j = static_cast<std::size_t>(s);
      const double v = fila.valores[j];
      if (v < c.minimo[j].valor)
        c.minimo[j] = {iteracion, tiempo, v};
      if (v >= c.maximo[j].valor)
        c.maximo[j] = {iteracion, tiempo, v};
    }
    ++propio_.enUltima;
  } else {
    if (propio_.usadas == numCubetas_)
      Reducir();
    CubetaHistorial& c = cubetas_[static_cast<std::size_t>(propio_.usadas)];
    for (int s = 0; s < series; ++s) {
      const auto j = static_cast<std::size_t>(s);
      c.minimo[j] = c.maximo[j] = {iteracion, tiempo, fila.valores[j]};
    }
    ++propio_.usadas;
    propio_.enUltima = 1;
  }
  sucioDesde_ = std::min(sucioDesde_, propio_.usadas - 1);

  // A store just filled merges now if the window can follow: the next sample then needs no merge.
  if (propio_.usadas == numCubetas_ && propio_.enUltima == propio_.ancho && ReducirConLaVentana())
    return;

  // Handed over only when the window has taken the previous hand-over: it reads at screen rate,
  // a fast run refreshes a hundred thousand times a second.
  if (pedido_.load(std::memory_order_relaxed)) {
    std::unique_lock l(m_, std::try_to_lock);
    if (l.owns_lock()) {
      Entregar();
      pedido_.store(false, std::memory_order_relaxed);
    }
  }
}

// Every bucket is full: neighbours merge, and from now on a bucket takes twice the samples.
void HistorialCorrida::Reducir() {
  FusionarPares(cubetas_, numCubetas_, Series(propio_.n));
  propio_.usadas = numCubetas_ / 2;
  propio_.ancho *= 2;
  propio_.epoca = ++epocas_;
  propio_.enUltima = propio_.ancho;
  sucioDesde_ = 0;
}

bool HistorialCorrida::ReducirConLaVentana() {
  // Worth it while fewer buckets are still to go over now than the merged store has (what the
  // writer would copy over after merging alone), as when the window reads every frame; a store
  // left unread since long ago is merged alone, and the window takes it when it asks.
  if (propio_.usadas - sucioDesde_ >= numCubetas_ / 2)
    return false;
  std::unique_lock l(m_, std::try_to_lock);
  if (!l.owns_lock() || fusionPendiente_ || limpiarPedido_.load(std::memory_order_acquire))
    return false;
  Entregar();
  Reducir();
  compartido_ = propio_;
  fusionPendiente_ = true;
  sucioDesde_ = propio_.usadas;
  version_.fetch_add(1, std::memory_order_acq_rel);
  // This was the hand-over; the next one waits for the window's next read, which merges first.
  pedido_.store(false, std::memory_order_relaxed);
  return true;
}

void HistorialCorrida::FusionarCompartidas() const {
  if (fusionPendiente_) {
    FusionarPares(cubetasCompartidas_, numCubetas_, Series(compartido_.n));
    fusionPendiente_ = false;
  }
}

void HistorialCorrida::Entregar() {
  // A clearing asked for after this sample's check: the writer empties its store at its next
  // refresh, and until then the window keeps seeing nothing.
  if (limpiarPedido_.load(std::memory_order_acquire))
    return;
  FusionarCompartidas();
  const int series = Series(propio_.n);
  for (int i = sucioDesde_; i < propio_.usadas; ++i) {
    const auto j = static_cast<std::size_t>(i);
    std::copy_n(cubetas_[j].minimo.begin(), series, cubetasCompartidas_[j].minimo.begin());
    std::copy_n(cubetas_[j].maximo.begin(), series, cubetasCompartidas_[j].maximo.begin());
  }
  compartido_ = propio_;
  sucioDesde_ = propio_.usadas;
  version_.fetch_add(1, std::memory_order_acq_rel);
}

void HistorialCorrida::Limpiar() {
  std::lock_guard l(m_);
  const int n = compartido_.n;
  compartido_ = Estado{};
  compartido_.n = n;
  fusionPendiente_ = false;
  limpiarPedido_.store(true, std::memory_order_release);
  version_.fetch_add(1, std::memory_order_acq_rel);
  filasVisibles_ = false;
  ++corrida_;
}

void HistorialCorrida::Consolidar() {
  std::lock_guard l(m_);
  if (limpiarPedido_.exchange(false, std::memory_order_acq_rel))
    VaciarPropio(propio_.n);
  FusionarCompartidas();
  if (compartido_.muestras != propio_.muestras)
    Entregar();
}

bool HistorialCorrida::Copiar(DatosHistorial& destino) const {
  std::lock_guard l(m_);
  FusionarCompartidas();
  const long long version = version_.load(std::memory_order_relaxed);
  pedido_.store(true, std::memory_order_relaxed);
  // Acquire: every row counted here is whole.
  const std::size_t filas = filasVisibles_ ? filasPublicadas_.load(std::memory_order_acquire) : 0;
  if (destino.version == version && version != 0 && destino.corrida == corrida_ &&
      destino.filas.size() == filas)
    return false;
  // The rows are shared, not copied; a copy with none holds no block, so that the next run can
  // take this one over.
  destino.bloqueFilas = filas > 0 ? filas_ : nullptr;
  destino.filas = filas > 0 ? std::span<const FilaHistorial>(filas_->data(), filas)
                            : std::span<const FilaHistorial>();
  destino.corrida = corrida_;
  const auto usadas = static_cast<std::size_t>(compartido_.usadas);
  // The buckets before destino's last one are still those it holds: copy from its last on.
  std::size_t desde = 0;
  if (compartido_.epoca != 0 && destino.epoca == compartido_.epoca && destino.n == compartido_.n &&
      !destino.cubetas.empty() && destino.cubetas.size() <= usadas)
    desde = destino.cubetas.size() - 1;
  destino.version = version;
  destino.epoca = compartido_.epoca;
  destino.n = compartido_.n;
  destino.muestras = compartido_.muestras;
  destino.anchoCubeta = compartido_.ancho;
  destino.primero = filas > 0 ? destino.filas.front() : compartido_.primero;
  destino.ultimo =
      compartido_.muestras == 0 && filas > 0 ? destino.filas.back() : compartido_.ultimo;
  destino.cubetas.resize(usadas);
  std::copy(cubetasCompartidas_.begin() + static_cast<std::ptrdiff_t>(desde),
            cubetasCompartidas_.begin() + static_cast<std::ptrdiff_t>(usadas),
            destino.cubetas.begin() + static_cast<std::ptrdiff_t>(desde));
  return true;
}

namespace {

// DiezmarSerie over any run of points in time order: fuente.Tiempo(i), fuente.Valor(i) and
// fuente.Punto(i) for i in [0, total).
template <class Fuente>
void Diezmar(std::size_t total, const Fuente& fuente, double t0, double t1, int columnas,
             std::vector<PuntoSerie>& destino) {
  destino.clear();
  if (columnas < 1 || !(t1 > t0) || total <= 4 * static_cast<std::size_t>(columnas)) {
    destino.reserve(total);
    for (std::size_t i = 0; i < total; ++i)
      destino.push_back(fuente.Punto(i));
    return;
  }
  // The first point for which antes(i) is false.
  const auto primeroQueNo = [&](auto antes) {
    std::size_t a = 0, b = total;
    while (a < b) {
      const std::size_t m = a + (b - a) / 2;
      if (antes(m))
        a = m + 1;
      else
        b = m;
    }
    return a;
  };
  const std::size_t primero = primeroQueNo([&](std::size_t i) { return fuente.Tiempo(i) < t0; });
  const std::size_t fin = primeroQueNo([&](std::size_t i) { return !(t1 < fuente.Tiempo(i)); });
  if (primero > 0)
    destino.push_back(fuente.Punto(primero - 1));
  const double ancho = (t1 - t0) / columnas;
  const auto columna = [&](std::size_t i) {
    return std::min(static_cast<long long>((fuente.Tiempo(i) - t0) / ancho),
                    static_cast<long long>(columnas - 1));
  };
  for (std::size_t i = primero; i < fin;) {
    const long long c = columna(i);
    std::size_t j = i, menor = i, mayor = i;
    for (; j < fin && columna(j) == c; ++j) {
      if (fuente.Valor(j) < fuente.Valor(menor))
        menor = j;
      if (fuente.Valor(j) > fuente.Valor(mayor))
        mayor = j;
    }
    // First, lowest, highest, last, each once, in the order they were recorded.
    std::array<std::size_t, 4> elegidos{i, menor, mayor, j - 1};
    std::sort(elegidos.begin(), elegidos.end());
    for (std::size_t k = 0; k < elegidos.size(); ++k)
      if (k == 0 || elegidos[k] != elegidos[k - 1])
        destino.push_back(fuente.Punto(elegidos[k]));
    i = j;
  }
  if (fin < total)
    destino.push_back(fuente.Punto(fin));
}

struct PuntosDeSerie {
  const std::vector<PuntoSerie>& puntos;
  double Tiempo(std::size_t i) const { return puntos[i].tiempo; }
  double Valor(std::size_t i) const { return puntos[i].valor; }
  PuntoSerie Punto(std::size_t i) const { return puntos[i]; }
};

struct SerieDeFilas {
  std::span<const FilaHistorial> filas;
  std::size_t s;
  double Tiempo(std::size_t i) const { return filas[i].tiempo; }
  double Valor(std::size_t i) const { return filas[i].valores[s]; }
  PuntoSerie Punto(std::size_t i) const {
    return {filas[i].iteracion, filas[i].tiempo, filas[i].valores[s]};
  }
};

} // namespace

void DiezmarSerie(const std::vector<PuntoSerie>& puntos, double t0, double t1, int columnas,
                  std::vector<PuntoSerie>& destino) {
  Diezmar(puntos.size(), PuntosDeSerie{puntos}, t0, t1, columnas, destino);
}

void DiezmarFilas(std::span<const FilaHistorial> filas, int s, double t0, double t1, int columnas,
                  std::vector<PuntoSerie>& destino) {
  Diezmar(filas.size(), SerieDeFilas{filas, static_cast<std::size_t>(s)}, t0, t1, columnas,
          destino);
}

namespace {

// The fewest significant digits that read back to the same double.
std::string NumeroCsv(double x) {
  for (int p = 15; p < 17; ++p) {
    std::string s = FormatoGeneral(x, p);
    try {
      if (TextoAReal(s) == x)
        return s;
    } catch (...) { // out of range at this precision: more digits
    }
  }
  return FormatoGeneral(x, 17);
}

} // namespace

std::string TextoCsvHistorial(const DatosHistorial& datos) {
  const int series = datos.NumSeries();
  std::string texto = "iteracion;tiempo";
  for (int s = 0; s < series; ++s)
    texto += ";" + NombreSerieHistorial(datos.n, s);
  texto += "\n";
  if (series == 0)
    return texto;

  // The whole states, a full line each.
  for (const FilaHistorial& f : datos.filas) {
    if (f.iteracion != IteracionInicio)
      texto += std::to_string(f.iteracion);
    texto += ";" + NumeroCsv(f.tiempo);
    for (int s = 0; s < series; ++s)
      texto += ";" + NumeroCsv(f.valores[static_cast<std::size_t>(s)]);
    texto += "\n";
  }
  if (datos.muestras == 0)
    return texto;
  const long long despuesDe =
      datos.filas.empty() ? std::numeric_limits<long long>::min() : datos.filas.back().iteracion;

  // Every point of every series in the buckets, gathered by iteration.
  struct Linea {
    double tiempo = 0.0;
    std::array<const double*, MaxSeriesHistorial> valores{};
  };
  std::map<long long, Linea> lineas;
  std::vector<std::vector<PuntoSerie>> puntos(static_cast<std::size_t>(series));
  for (int s = 0; s < series; ++s) {
    auto& ps = puntos[static_cast<std::size_t>(s)];
    datos.Serie(s, ps);
    for (const PuntoSerie& p : ps) {
      if (p.iteracion <= despuesDe)
        continue;
      Linea& l = lineas[p.iteracion];
      l.tiempo = p.tiempo;
      l.valores[static_cast<std::size_t>(s)] = &p.valor;
    }
  }
  for (const auto& [iteracion, l] : lineas) {
    texto += std::to_string(iteracion) + ";" + NumeroCsv(l.tiempo);
    for (int s = 0; s < series; ++s) {
      texto += ";";
      if (const double* v = l.valores[static_cast<std::size_t>(s)])
        texto += NumeroCsv(*v);
    }
    texto += "\n";
  }
  return texto;
}

} // namespace velunor
