#pragma once
// The time course of a run, kept for the plot: the state at the start, then either every
// iteration whole or, for a run too long for that, the extremes of the display refreshes in a
// constant memory.
//
// Whole states. A run whose last iteration is no later than UltimaIteracionExacta keeps every
// iteration: the engine appends each one, on the worker, into a block of rows allocated when the
// run starts, and publishes how many it has written with one atomic store (release); the window
// reads that count (acquire) and takes that many rows, in place: it shares the block and copies
// nothing. A row is never written again once counted, so the two threads never share a row in
// flight and need no lock; and a block a copy of the window still holds when a new run starts is
// left to that copy, the run getting another (as a rule the plot has let go of it by then, and the
// block is reused). Every run keeps its start state this way too (its concentrations before
// iteration 0, at time 0, with the rates of iteration 0): a longer run has room for that row
// alone.
//
// Buckets. A longer run appends one sample at each display refresh: the iteration, the simulated
// time, every concentration and every step's net rate. The samples go into a fixed number of
// buckets; each bucket keeps, for every series, its smallest and its largest value with the
// iteration and time they occurred at. When the buckets are all used, neighbours are merged in
// pairs and each bucket covers twice as many samples, so a run of any length keeps the curve's
// shape (every peak, at its own time) in the same memory. The first and the newest sample are
// kept whole.
//
// Threads: the writer of the buckets is whichever thread takes the run's refreshes in (see
// EnlaceCorrida): the window as a rule, the worker when the window has fallen a whole ring behind;
// the hand-over's lock orders the two. The writer owns the store it appends to and hands the
// changed part over to a second copy under a mutex that it only ever try-locks, so it never waits
// for a reader of the window (the plot); what did not go over goes with a later refresh. It hands
// over only once the window has asked (every copy the window takes asks for the next one), so a
// fast run pays for a hand-over at screen rate, not at every refresh. A merge changes every
// bucket; when the second copy is nearly up to date (as it is while the plot reads it every
// frame), the writer hands the full store over just before merging its own and leaves the same
// merge of the second copy to the window's next read, instead of copying the whole merged store
// over. The window copies that second copy out under the same mutex (a memcpy) and draws from its
// own copy: what it sees lags the writer by one of its own reads, until Consolidar brings it up to
// date at a pause or at the end. Every buffer is allocated when the store is built or the run
// starts: appending allocates nothing.
//
// Not a sequence lock: the window's copy of up to 2 MB would be torn by nearly every refresh of a
// fast run and retried forever, and its plain reads would race with the writer's.

#include "model/Modelo.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace velunor {

// Concentrations 0..n, then net rates of steps 0..n-1.
inline constexpr int MaxSeriesHistorial = 2 * MaxEtapas + 1;

struct PuntoSerie {
  long long iteracion = 0;
  double tiempo = 0.0;
  double valor = 0.0;
};

// The iteration number of the start state: the state before iteration 0.
inline constexpr long long IteracionInicio = -1;

// One whole state.
struct FilaHistorial {
  long long iteracion = 0;
  double tiempo = 0.0;
  std::array<double, MaxSeriesHistorial> valores{};
};

// The extremes of every series over the samples of one bucket.
struct CubetaHistorial {
  std::array<PuntoSerie, MaxSeriesHistorial> minimo{}, maximo{};
};

// What the window reads: a copy it owns, taken at one moment of the run.
struct DatosHistorial {
  int n = 0;                 // steps of the run; 0: nothing recorded
  long long muestras = 0;    // refreshes appended to the buckets since the start
  long long anchoCubeta = 1; // samples per full bucket
  long long version = 0;     // grows with every change of the buckets the window can see
  long long epoca = 0;       // changes whenever buckets other than the last one change
  long long corrida = 0;     // changes with every run and every clearing: filas belong to one
  // Whole states in iteration order: the start state (IteracionInicio), then, in a run short
  // enough to keep them, every iteration done. A longer run has its start state alone here. The
  // rows are the store's own, shared through bloqueFilas: a row is never written again once
  // counted, and a block a copy holds is never reused.
  std::span<const FilaHistorial> filas;
  std::shared_ptr<const std::vector<FilaHistorial>> bloqueFilas;
  // The first and the newest state kept, from the rows or the buckets.
  FilaHistorial primero, ultimo;
  std::vector<CubetaHistorial> cubetas; // in order; the last one may be partly filled

  int NumConc() const { return n + 1; }
  int NumSeries() const { return n == 0 ? 0 : 2 * n + 1; }
  bool Vacio() const { return muestras == 0 && filas.empty(); }
  // The points of series s in iteration order: every whole state, then the first sample of the
  // buckets, every bucket's extremes and the newest sample, no iteration twice. destino is
  // reused.
  void Serie(int s, std::vector<PuntoSerie>& destino) const;
};

// "A", "B", ... for the concentrations, "A = B", ... for the net rates.
std::string NombreSerieHistorial(int n, int s);

class HistorialCorrida {
public:
  static constexpr int PuntosPorDefecto = 4096;
  // A run whose last iteration is no later than this one (100 001 iterations, 17 MB for nine
  // steps) keeps every iteration whole; a longer one, buckets of its refreshes.
  static constexpr long long UltimaIteracionExacta = 100'000;

  // maxPuntos: the most points any series is ever drawn with in the buckets (at least 6), besides
  // the start state.
  explicit HistorialCorrida(int maxPuntos = PuntosPorDefecto);

  // ---- Window thread, while no writer of this store runs -------------------------------------
  // A new run of n steps whose last iteration is `ultimaIteracion` (negative: not known):
  // everything recorded so far goes. The rows for the run's whole states are allocated here.
  void Iniciar(int n, long long ultimaIteracion = -1);
  // This run keeps every iteration whole (and takes no refreshes into buckets).
  bool Exacto() const { return exacto_; }

  // ---- The engine's thread ---------------------------------------------------------------------
  // The start state, once per run before iteration 0 is appended: conc the n + 1 concentrations
  // before iteration 0, flujo the net rates of iteration 0 (worked out from them). Ignored once
  // the run has a row. Never blocks, never allocates.
  void AnotarInicio(const double* conc, const double* flujo);
  // Iteration `iteracion` done, as the engine leaves it: its concentrations after the update and
  // its net rates, at `tiempo`, the end of the iteration. False, and nothing kept, when the run
  // keeps no more whole iterations (a run too long for them, or one past its last iteration):
  // the engine then stops calling. Never blocks, never allocates.
  bool AnotarIteracion(long long iteracion, double tiempo, const double* conc, const double* flujo);

  // ---- The writer of the buckets
  // ----------------------------------------------------------------- One display refresh: conc
  // holds n + 1 concentrations, flujo n net rates, all as they stand after iteration `iteracion`,
  // whose end is at `tiempo`. An iteration not past the newest one is ignored, and so is every
  // refresh of a run that keeps its iterations whole. Never blocks, never allocates.
  void Anotar(long long iteracion, double tiempo, const double* conc, const double* flujo);

  // ---- Window thread ---------------------------------------------------------------------------
  // Restart or Terminar: the plot becomes empty. Safe while a writer runs; it then drops its
  // samples at its next refresh, and no whole state of this run is seen again.
  void Limpiar();
  // Brings what the window sees up to the newest sample. Only while no Anotar can be under way
  // (the run held, finished or gone, its refreshes taken in); the run control calls it whenever
  // a run pauses or ends.
  void Consolidar();
  // Copies the state last handed over into destino, and asks the writer for the next one.
  // False, and destino untouched, when nothing changed since destino was filled. When destino
  // was filled by an earlier call and no bucket has merged or been emptied since, only its last
  // bucket and the new ones are copied: a run of the plot's size costs a few kilobytes a frame,
  // not the whole store. Likewise only the rows past destino's are copied when destino holds
  // rows of the same run.
  bool Copiar(DatosHistorial& destino) const;
  long long Version() const { return version_.load(std::memory_order_acquire); }

  int MaxPuntos() const { return maxPuntos_; }
  int NumCubetas() const { return numCubetas_; }

private:
  struct Estado {
    int n = 0;
    long long muestras = 0;
    long long ancho = 1;
    int usadas = 0;
    long long enUltima = 0; // samples in the last used bucket
    long long epoca = 0;    // see DatosHistorial::epoca; 0 only for a store never filled
    FilaHistorial primero, ultimo;
  };
  void Reducir();
  // A full store about to merge: hands the store over as it stands and lets the window merge
  // its copy the same way, instead of copying the whole merged store over later. False, and
  // nothing done, when the window holds the copy or it is not ready for that.
  bool ReducirConLaVentana();
  // Copies the buckets from sucioDesde_ on and the header into the shared copy; under m_.
  void Entregar();
  // The merge the writer's store has had and the shared copy has not yet; under m_.
  void FusionarCompartidas() const;
  void VaciarPropio(int n);
  bool EscribirFila(long long iteracion, double tiempo, const double* conc, const double* flujo);

  int maxPuntos_;
  int numCubetas_; // even, so that merging in pairs fills exactly half

  // The writer's own store.
  Estado propio_;
  std::vector<CubetaHistorial> cubetas_;
  int sucioDesde_ = 0;   // first bucket the shared copy does not have yet
  long long epocas_ = 0; // the last epoch given out
  std::atomic<bool> limpiarPedido_{false};
  mutable std::atomic<bool> pedido_{true}; // the window wants a hand-over

  // The copy the window reads, under m_. Its header may already be that of a merged store while
  // its buckets still await the same merge (fusionPendiente_); whoever next takes the mutex to
  // read or fill the buckets does it first, the window as a rule.
  mutable std::mutex m_;
  Estado compartido_;
  mutable std::vector<CubetaHistorial> cubetasCompartidas_;
  mutable bool fusionPendiente_ = false;
  std::atomic<long long> version_{0};

  // The whole states. The engine writes the rows in order and publishes their count; a row
  // counted is never written again in this run.
  std::shared_ptr<std::vector<FilaHistorial>> filas_; // sized, or replaced, by Iniciar
  FilaHistorial* escritura_ = nullptr;                // its rows, for the engine
  std::size_t capacidadFilas_ = 0;
  int nFilas_ = 0;                // steps of the run; set by Iniciar alone
  std::size_t filasEscritas_ = 0; // the engine's own count
  std::atomic<std::size_t> filasPublicadas_{0};
  bool exacto_ = false;
  // Window thread only.
  bool filasVisibles_ = false; // false from a clearing until the next run
  long long corrida_ = 0;      // see DatosHistorial::corrida
};

// What a plot `columnas` pixels wide over the times [t0, t1] draws of a series (its points in
// time order): in every pixel column the first, the lowest, the highest and the last point, in
// their order, so the drawn line covers the same pixels as with every point; outside the range
// only the nearest point on each side, for the line that enters the plot. A series of no more
// than four points per column, or an empty range, is copied whole. destino is reused.
void DiezmarSerie(const std::vector<PuntoSerie>& puntos, double t0, double t1, int columnas,
                  std::vector<PuntoSerie>& destino);
// The same for series s of whole states in time order, read where they are.
void DiezmarFilas(std::span<const FilaHistorial> filas, int s, double t0, double t1, int columnas,
                  std::vector<PuntoSerie>& destino);

// The history as text for a spreadsheet: a header "iteracion;tiempo;A;B;…;A = B;…" and one line
// per recorded state, fields separated by ";", numbers with a decimal comma and the fewest
// digits that read back to the same double. The start state comes first, at time 0, with an
// empty iteration field. Where buckets have been merged, a line holds only the values whose
// extreme fell on its iteration; the other fields are empty.
std::string TextoCsvHistorial(const DatosHistorial& datos);

} // namespace velunor
