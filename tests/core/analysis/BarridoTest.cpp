// Parameter scans: the names a scan reads and refuses, its grids, every point against the solver
// run point by point on a copy of the model with the value written into it, the titration as one
// scan of them, the scan of two quantities row by row, and the points without a steady state.

#include "analysis/Barrido.h"
#include "analysis/Autovalores.h"
#include "analysis/Ensenanza.h"
#include "analysis/SinEstacionario.h"
#include "apoyo/RutaAleatoria.h"
#include "apoyo/RutaMixta.h"
#include "common/ErrorNumerico.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

namespace velunor {
namespace {

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

using Conc = std::array<double, MaxMetabolitos>;

// Three steps: a reversible competitive inhibition of A = B by D (Kmi typed), a reversible
// Michaelis-Menten B = C (Kmi from Haldane's relation) and a Hill step; A and D fixed.
Ruta TresEtapas() {
  Ruta ruta;
  AjustarModelo(ruta, 3);
  const Ley leyes[3] = {Ley::ICR, Ley::MMR, Ley::CoHI};
  for (int i = 0; i <= 3; ++i) {
    TipoCine& r = ruta.Cinetica[U(i)];
    r.ConcReact = r.ConcReactIni = i == 0 ? 5.0 : 1.0 + i; // no step at equilibrium
    r.ConcCte = i == 0 || i == 3;
    if (i == 3)
      break;
    r.Ecua = std::string(NombreLey(leyes[i]));
    r.Reversible = EsReversible(r.Ecua);
    r.RiaIndex = 3;
    r.Ria = "D";
    r.Vmd = 2.0;
    r.Keq = 2.0;
    r.Kmi = KmiDerivado(r.Kmd, r.Keq, r.Vmi, r.Vmd);
  }
  return ruta;
}

TEST(ParametroBarrido, LeeLosNombresDeLaRuta) {
  const Ruta ruta = TresEtapas();
  const ParametroBarrido ki = LeerParametroBarrido(ruta, "1:Ki");
  EXPECT_EQ(ki.Tipo, TipoParametroBarrido::Etapa);
  EXPECT_EQ(ki.Indice, 0);
  EXPECT_EQ(ki.Parametro, BuscarParametro("Ki"));
  EXPECT_EQ(NombreParametro(ki), "1:Ki");
  const ParametroBarrido e = LeerParametroBarrido(ruta, "3:enzima");
  EXPECT_EQ(e.Tipo, TipoParametroBarrido::Enzima);
  EXPECT_EQ(e.Indice, 2);
  EXPECT_EQ(ValorEnModelo(ruta, e), 1.0);
  const ParametroBarrido d = LeerParametroBarrido(ruta, "X:D");
  EXPECT_EQ(d.Tipo, TipoParametroBarrido::Metabolito);
  EXPECT_EQ(d.Indice, 3);
  EXPECT_EQ(ValorEnModelo(ruta, d), 4.0);
  EXPECT_EQ(NombreParametro(d), "X:D");
  EXPECT_EQ(ValorEnModelo(ruta, LeerParametroBarrido(ruta, "2:Keq")), 2.0);
  EXPECT_EQ(ValorEnModelo(ruta, LeerParametroBarrido(ruta, "3:nH")), 1.0);
}

TEST(ParametroBarrido, RechazaConUnMotivoQueNombraElParametro) {
  const Ruta ruta = TresEtapas();
  const struct {
    const char* texto;
    const char* motivo;
  } casos[] = {
      {"4:Vmd", "la etapa 4 no existe: la ruta tiene 3 etapas"},
      {"0:Vmd", "la etapa 0 no existe"},
      {"1:Kx", "Kx no es un parámetro de etapa; se admiten: Vmd, Kmd, Vmi, Kmi, Keq, Ki, Ka, L, "
               "nH, enzima"},
      {"1:vmd", "vmd no es un parámetro"},
      {"1:nH", "no usa nH"},            // competitive inhibition has no Hill coefficient
      {"3:Ki", "no usa Ki"},            // nor has Hill an inhibitor
      {"1:Keq", "no usa Keq"},          // its Kmi is typed: Keq enters no rate
      {"2:Kmi", "relación de Haldane"}, // derived from the others
      {"X:B", "B no es un metabolito fijo"},
      {"X:E", "la ruta no tiene ese metabolito (tiene de A a D)"},
      {"X:a", "el metabolito se nombra por su letra"},
      {"Ki", "se espera ETAPA:PARÁMETRO"},
      {"1:", "se espera ETAPA:PARÁMETRO"},
      {"uno:Ki", "la etapa se numera desde 1"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    try {
      LeerParametroBarrido(ruta, c.texto);
      ADD_FAILURE() << "aceptado";
    } catch (const std::invalid_argument& e) {
      const std::string m = e.what();
      EXPECT_EQ(m.rfind(std::string("«") + c.texto + "»: ", 0), 0u) << m;
      EXPECT_NE(m.find(c.motivo), std::string::npos) << m;
    }
  }
}

TEST(ParametroBarrido, LosDeLaRutaSonLosQueCadaLeyLee) {
  const Ruta ruta = TresEtapas();
  std::vector<std::string> nombres;
  for (const ParametroBarrido& p : ParametrosDeRuta(ruta))
    nombres.push_back(NombreParametro(p));
  const std::vector<std::string> esperados = {
      "1:Vmd", "1:Kmd",    "1:Vmi", "1:Kmi", "1:Ki", "1:enzima", "2:Vmd", "2:Kmd", "2:Vmi",
      "2:Keq", "2:enzima", "3:Vmd", "3:Kmd", "3:nH", "3:enzima", "X:A",   "X:D"};
  EXPECT_EQ(nombres, esperados);
  // Every one of them moves a rate of its step, and every parameter left out moves none: the
  // table of what each law reads, against the rate routines themselves.
  Ruta r = TresEtapas();
  Evaluacion ev;
  AsignarCalculos(r, ev);
  for (int i = 0; i < 3; ++i) {
    const Ley ley = *BuscarLey(r.Cinetica[U(i)].Ecua);
    for (const ParametroEtapa& p : ParametrosEtapa) {
      if (p.campo == &TipoCine::Kmi && KmiDerivadoEnLey(ley))
        continue;
      EvaluarEtapa(r, ev, i);
      const double antes = ev.Flujo[U(i)];
      double& x = r.Cinetica[U(i)].*(p.campo);
      const double guardado = x;
      x *= 1.5;
      EvaluarEtapa(r, ev, i);
      const bool mueve = ev.Flujo[U(i)] != antes;
      x = guardado;
      const bool keqDeHaldane = p.campo == &TipoCine::Keq && KmiDerivadoEnLey(ley);
      EXPECT_EQ(LeyUsaParametro(ley, p), mueve || keqDeHaldane) << i << " " << p.nombre;
    }
  }
}

TEST(PeticionBarrido, RechazaIntervalosYCuentasMalos) {
  const Ruta ruta = TresEtapas();
  const ParametroBarrido ki = LeerParametroBarrido(ruta, "1:Ki");
  const double nan = std::nan("");
  const struct {
    double desde, hasta;
    int puntos;
    EscalaBarrido escala;
    const char* motivo;
  } casos[] = {
      {0.0, 1.0, 5, EscalaBarrido::Logaritmica, "deben ser positivos"},
      {-1.0, 1.0, 5, EscalaBarrido::Lineal, "no pueden ser negativos"},
      {2.0, 1.0, 5, EscalaBarrido::Logaritmica, "mayor que su principio"},
      {1.0, 1.0, 5, EscalaBarrido::Lineal, "mayor que su principio"},
      {nan, 1.0, 5, EscalaBarrido::Lineal, "números finitos"},
      {1.0, HUGE_VAL, 5, EscalaBarrido::Logaritmica, "números finitos"},
      {1.0, 2.0, 1, EscalaBarrido::Logaritmica, "entre 2 y 10000"},
      {1.0, 2.0, MaxPuntosBarrido + 1, EscalaBarrido::Lineal, "entre 2 y 10000"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.motivo);
    const PeticionBarrido p{ki, c.desde, c.hasta, c.puntos, c.escala};
    try {
      ComprobarPeticion(ruta, p);
      ADD_FAILURE() << "aceptada";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.motivo), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("«1:Ki»"), std::string::npos) << e.what();
    }
    EXPECT_THROW(Barrer(ruta, p), std::invalid_argument);
  }
  EXPECT_NO_THROW(ComprobarPeticion(ruta, {ki, 0.0, 1.0, 2, EscalaBarrido::Lineal}));
}

TEST(PeticionBarrido, RejillasYPuntoDeReferencia) {
  const Ruta ruta = TresEtapas();
  const ParametroBarrido ki = LeerParametroBarrido(ruta, "1:Ki");
  const std::vector<double> lin = RejillaBarrido({ki, 0.0, 3.0, 7, EscalaBarrido::Lineal});
  ASSERT_EQ(lin.size(), 7u);
  for (std::size_t k = 0; k < lin.size(); ++k)
    EXPECT_DOUBLE_EQ(lin[k], 0.5 * static_cast<double>(k));
  EXPECT_EQ(lin.back(), 3.0);
  const std::vector<double> log = RejillaBarrido({ki, 0.01, 100.0, 5, EscalaBarrido::Logaritmica});
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log.front(), 0.01);
  EXPECT_EQ(log.back(), 100.0);
  EXPECT_NEAR(log[2], 1.0, 1e-14);
  // Nearest by ratio on a log scale, by difference on a linear one; the first of a tie.
  EXPECT_EQ(IndiceMasCercano(log, 3.0, EscalaBarrido::Logaritmica), 2u); // 3 is 3× 1, 3.3× 10
  EXPECT_EQ(IndiceMasCercano(log, 4.0, EscalaBarrido::Logaritmica), 3u);
  EXPECT_EQ(IndiceMasCercano(log, 4.0, EscalaBarrido::Lineal), 2u); // 4 is 3 from 1, 6 from 10
  EXPECT_EQ(IndiceMasCercano(lin, 0.75, EscalaBarrido::Lineal), 1u);
  EXPECT_EQ(IndiceMasCercano(lin, 0.0, EscalaBarrido::Logaritmica), 0u);
}

// ---- Every point against the solver ----------------------------------------------------------

// The model with the value written into it as the kinetics dialog would leave it: Kmi along
// Haldane's relation when the law derives it from the one that moved. An enzyme is left to the
// solver's own factor unless escribirEnzima.
Ruta ConValor(const Ruta& ruta, const ParametroBarrido& p, double v, bool escribirEnzima = false) {
  Ruta r = ruta;
  TipoCine& t = r.Cinetica[U(p.Indice)];
  if (p.Tipo == TipoParametroBarrido::Enzima && escribirEnzima) {
    AplicarFactorEnzima(t, v);
  } else if (p.Tipo == TipoParametroBarrido::Metabolito) {
    t.ConcReact = v;
  } else if (p.Tipo == TipoParametroBarrido::Etapa) {
    const double kmiAntes = KmiDerivado(t.Kmd, t.Keq, t.Vmi, t.Vmd);
    t.*(p.Parametro->campo) = v;
    const bool fuente = p.Parametro->campo != &TipoCine::Ki &&
                        p.Parametro->campo != &TipoCine::nH && p.Parametro->campo != &TipoCine::Kmi;
    if (KmiDerivadoEnLey(*BuscarLey(t.Ecua)) && fuente && kmiAntes > 0 && t.Vmd != 0)
      t.Kmi = ruta.Cinetica[U(p.Indice)].Kmi * (KmiDerivado(t.Kmd, t.Keq, t.Vmi, t.Vmd) / kmiAntes);
  }
  return r;
}

// One point solved on its own: with the value written into the model (the enzyme through the
// solver's own factor), from the given start, and not found when its rates fault.
SolucionEstacionaria PorSeparado(const Ruta& ruta, const ParametroBarrido& p, double v,
                                 const std::optional<Conc>& desde) {
  const Ruta r = ConValor(ruta, p, v);
  OpcionesEstacionario op;
  if (p.Tipo == TipoParametroBarrido::Enzima) {
    op.EtapaEnzima = p.Indice;
    op.FactorEnzima = v;
  }
  if (desde) {
    op.ConcInicio = *desde;
    for (int i = 0; i <= r.NumEtapas; ++i)
      if (r.Cinetica[U(i)].ConcCte)
        (*op.ConcInicio)[U(i)] = r.Cinetica[U(i)].ConcReact;
  }
  SolucionEstacionaria s;
  try {
    s = ResolverEstacionario(r, op);
  } catch (const ErrorNumerico&) {
    s.Encontrado = false;
  }
  return s;
}

struct Cuenta {
  int encontrados = 0, sinEstado = 0, demostrados = 0, cruces = 0, trasHueco = 0;
};

void Comparar(const Ruta& ruta, const ParametroBarrido& p, double v, const PuntoBarrido& q,
              const SolucionEstacionaria& s, Cuenta& cuenta) {
  SCOPED_TRACE(NombreParametro(p) + " = " + std::to_string(v));
  EXPECT_EQ(q.Valor, v);
  ASSERT_EQ(q.Encontrado, s.Encontrado);
  if (!q.Encontrado) {
    ++cuenta.sinEstado;
    EXPECT_FALSE(TextoMotivo(q).empty());
    OpcionesEstacionario op;
    if (p.Tipo == TipoParametroBarrido::Enzima) {
      op.EtapaEnzima = p.Indice;
      op.FactorEnzima = v;
    }
    cuenta.demostrados += DemostrarSinEstacionario(ConValor(ruta, p, v), op).has_value();
    return;
  }
  ++cuenta.encontrados;
  EXPECT_TRUE(TextoMotivo(q).empty());
  EXPECT_NEAR(q.Flujo, s.Flujo[0], 1e-9 * (1 + std::fabs(s.Flujo[0])));
  for (int i = 0; i <= ruta.NumEtapas; ++i)
    EXPECT_NEAR(q.Conc[U(i)], s.Conc[U(i)], 1e-9 * (1 + std::fabs(s.Conc[U(i)])))
        << NombreMetabolito(i);
}

// The scan against the solver, walking as the scan promises: from the value nearest the model's
// own, each point from the last steady state found on its way (the model's concentrations before
// any).
void CompararBarrido(const Ruta& ruta, const PeticionBarrido& pet, Cuenta& cuenta) {
  const ResultadoBarrido r = Barrer(ruta, pet);
  const std::vector<double> v = RejillaBarrido(pet);
  ASSERT_EQ(r.Puntos.size(), v.size());
  const std::size_t ref = IndiceMasCercano(v, ValorEnModelo(ruta, pet.Parametro), pet.Escala);
  EXPECT_EQ(r.Referencia, static_cast<int>(ref));
  std::vector<SolucionEstacionaria> s(v.size());
  std::optional<Conc> desde;
  bool hueco = false;
  auto uno = [&](std::size_t k) {
    s[k] = PorSeparado(ruta, pet.Parametro, v[k], desde);
    if (s[k].Encontrado) {
      desde = s[k].Conc;
      cuenta.trasHueco += hueco;
    }
    hueco = hueco || !s[k].Encontrado;
  };
  uno(ref);
  const auto base = desde;
  for (std::size_t k = ref + 1; k < v.size(); ++k)
    uno(k);
  desde = base;
  hueco = !s[ref].Encontrado;
  for (std::size_t k = ref; k-- > 0;)
    uno(k);
  for (std::size_t k = 0; k < v.size(); ++k) {
    Comparar(ruta, pet.Parametro, v[k], r.Puntos[k], s[k], cuenta);
    if (k > 0 && r.Puntos[k].Encontrado != r.Puntos[k - 1].Encontrado)
      ++cuenta.cruces;
  }
}

// A random pathway of 1 to 9 steps whose laws are drawn from all twelve: A fixed, the last
// metabolite most often, any other now and then; nH 1, 2 or 3.
Ruta Aleatoria(std::mt19937& gen) {
  std::uniform_real_distribution<double> u(0.0, 1.0);
  return prueba::RutaAleatoria(
      gen,
      [&u](std::mt19937& g, int i, int n) {
        return i == 0 || (i == n && u(g) < 0.7) || u(g) < 0.05;
      },
      [](std::mt19937& g) { return 1.0 + static_cast<double>(g() % 3); });
}

TEST(Barrido, CoincideConElResolutorEnRutasAleatorias) {
  std::mt19937 gen(20270311);
  Cuenta c;
  std::array<int, 3> tipos{};
  for (int vuelta = 0; vuelta < 80; ++vuelta) {
    SCOPED_TRACE(vuelta);
    const Ruta ruta = Aleatoria(gen);
    const std::vector<ParametroBarrido> ps = ParametrosDeRuta(ruta);
    const ParametroBarrido p =
        ps[std::uniform_int_distribution<std::size_t>(0, ps.size() - 1)(gen)];
    ++tipos[static_cast<std::size_t>(p.Tipo)];
    const double propio = ValorEnModelo(ruta, p);
    // Log scans around the model's value, and now and then a linear one from 0.
    PeticionBarrido pet{p, propio / 20, propio * 20, 9, EscalaBarrido::Logaritmica};
    if (vuelta % 4 == 3)
      pet = {p, 0.0, propio * 3, 7, EscalaBarrido::Lineal};
    CompararBarrido(ruta, pet, c);
  }
  for (int t : tipos)
    EXPECT_GT(t, 5);
  EXPECT_GT(c.encontrados, 200);
  EXPECT_GT(c.demostrados, 20);
  EXPECT_GT(c.sinEstado, c.demostrados); // some only the solver can tell
  EXPECT_GT(c.cruces, 5);
  EXPECT_GT(c.trasHueco, 0); // a gap on the way, and the scan went on to find one after it
}

// Over the enzyme the scan is the titration: the same factors give the same numbers, bit for bit.
TEST(Barrido, LaTitulacionEsUnBarridoDeLaEnzima) {
  Ruta mixta;
  PrepararRutaMixta(mixta, 9);
  mixta.Cinetica[5].Vmd = 100;
  std::mt19937 gen(7);
  std::vector<Ruta> rutas = {mixta};
  for (int k = 0; k < 20; ++k)
    rutas.push_back(Aleatoria(gen));
  int encontrados = 0, sin = 0;
  for (const Ruta& ruta : rutas) {
    for (int etapa = 0; etapa < ruta.NumEtapas; etapa += 2) {
      const PeticionBarrido pet{{TipoParametroBarrido::Enzima, etapa, nullptr},
                                0.1,
                                10.0,
                                21,
                                EscalaBarrido::Logaritmica};
      const ResultadoBarrido b = Barrer(ruta, pet);
      std::vector<PuntoTitulacion> t;
      Titular(ruta, etapa, RejillaBarrido(pet), t);
      ASSERT_EQ(t.size(), b.Puntos.size());
      for (std::size_t k = 0; k < t.size(); ++k) {
        SCOPED_TRACE(std::to_string(etapa) + " " + std::to_string(t[k].Factor));
        ASSERT_EQ(b.Puntos[k].Encontrado, t[k].Encontrado);
        EXPECT_EQ(b.Puntos[k].Motivo, t[k].Motivo);
        EXPECT_EQ(b.Puntos[k].Flujo, t[k].Flujo);
        EXPECT_EQ(b.Puntos[k].Conc, t[k].Conc);
        encontrados += t[k].Encontrado;
        sin += !t[k].Encontrado;
      }
    }
  }
  EXPECT_GT(encontrados, 100);
  EXPECT_GT(sin, 20);
}

// The two-quantity scan against the solver, row by row: the reference row as a scan of its own,
// every other row's point from the point before it in its column when that one was found.
TEST(Barrido2D, CoincideConElResolutorFilaAFila) {
  std::mt19937 gen(20270312);
  Cuenta c;
  int desdeFilaAnterior = 0;
  for (int vuelta = 0; vuelta < 30; ++vuelta) {
    SCOPED_TRACE(vuelta);
    const Ruta ruta = Aleatoria(gen);
    const std::vector<ParametroBarrido> ps = ParametrosDeRuta(ruta);
    std::uniform_int_distribution<std::size_t> elige(0, ps.size() - 1);
    const ParametroBarrido a = ps[elige(gen)];
    ParametroBarrido b = ps[elige(gen)];
    const bool mismaEnzima =
        (a.Tipo == TipoParametroBarrido::Enzima || b.Tipo == TipoParametroBarrido::Enzima) &&
        a.Indice == b.Indice && a.Tipo != TipoParametroBarrido::Metabolito &&
        b.Tipo != TipoParametroBarrido::Metabolito;
    if (a == b || mismaEnzima)
      continue;
    const PeticionBarrido pf{a, ValorEnModelo(ruta, a) / 10, ValorEnModelo(ruta, a) * 10, 5,
                             EscalaBarrido::Logaritmica};
    const PeticionBarrido pc{b, 0.0, ValorEnModelo(ruta, b) * 3, 6, EscalaBarrido::Lineal};
    const ResultadoBarrido2D r = Barrer2D(ruta, pf, pc);
    ASSERT_EQ(r.Filas, 5u);
    ASSERT_EQ(r.Columnas, 6u);
    ASSERT_EQ(r.Puntos.size(), 30u);
    const std::size_t rf = U(r.FilaReferencia), rc = U(r.ColumnaReferencia);
    EXPECT_EQ(rf, IndiceMasCercano(r.Valores, ValorEnModelo(ruta, a), pf.Escala));
    EXPECT_EQ(rc, IndiceMasCercano(r.Valores2, ValorEnModelo(ruta, b), pc.Escala));
    std::vector<SolucionEstacionaria> s(30);
    auto fila = [&](std::size_t i, std::optional<std::size_t> anterior) {
      const Ruta conA = ConValor(ruta, a, r.Valores[i], true);
      std::optional<Conc> desde;
      auto uno = [&](std::size_t j) {
        std::optional<Conc> inicio = desde;
        if (anterior && s[*anterior * 6 + j].Encontrado) {
          inicio = s[*anterior * 6 + j].Conc;
          ++desdeFilaAnterior;
        }
        SolucionEstacionaria& x = s[i * 6 + j];
        x = PorSeparado(conA, b, r.Valores2[j], inicio);
        if (x.Encontrado)
          desde = x.Conc;
      };
      uno(rc);
      const auto base = desde;
      for (std::size_t j = rc + 1; j < 6; ++j)
        uno(j);
      desde = base;
      for (std::size_t j = rc; j-- > 0;)
        uno(j);
    };
    fila(rf, std::nullopt);
    for (std::size_t i = rf + 1; i < 5; ++i)
      fila(i, i - 1);
    for (std::size_t i = rf; i-- > 0;)
      fila(i, i + 1);
    for (std::size_t i = 0; i < 5; ++i)
      for (std::size_t j = 0; j < 6; ++j) {
        SCOPED_TRACE(NombreParametro(a) + " = " + std::to_string(r.Valores[i]));
        Comparar(ConValor(ruta, a, r.Valores[i], true), b, r.Valores2[j], r.En(i, j), s[i * 6 + j],
                 c);
      }
  }
  EXPECT_GT(c.encontrados, 150);
  EXPECT_GT(c.sinEstado, 20);
  EXPECT_GT(desdeFilaAnterior, 100);
}

TEST(Barrido2D, RechazaLaMismaMagnitudDosVeces) {
  const Ruta ruta = TresEtapas();
  const PeticionBarrido ki{LeerParametroBarrido(ruta, "1:Ki"), 0.1, 1.0, 3};
  const PeticionBarrido e1{LeerParametroBarrido(ruta, "1:enzima"), 0.1, 1.0, 3};
  const PeticionBarrido v1{LeerParametroBarrido(ruta, "1:Vmd"), 0.1, 1.0, 3};
  const PeticionBarrido v2{LeerParametroBarrido(ruta, "2:Vmd"), 0.1, 1.0, 3};
  EXPECT_THROW(Barrer2D(ruta, ki, ki), std::invalid_argument);
  EXPECT_THROW(Barrer2D(ruta, e1, v1), std::invalid_argument);
  EXPECT_THROW(Barrer2D(ruta, v1, e1), std::invalid_argument);
  EXPECT_NO_THROW(Barrer2D(ruta, e1, v2));
  EXPECT_NO_THROW(Barrer2D(ruta, e1, ki));
}

// ---- Points without a steady state ------------------------------------------------------------

// The mixed pathway's step 6 carries everything: too little of its Vmd and F accumulates. The
// points below are gaps with the reason, proven without a solve; the scan goes on past them.
TEST(Barrido, LosHuecosLlevanSuMotivoYElBarridoSigue) {
  Ruta ruta;
  PrepararRutaMixta(ruta, 9);
  ruta.Cinetica[5].Vmd = 100;
  const PeticionBarrido pet{LeerParametroBarrido(ruta, "6:Vmd"), 0.1, 1000.0, 9};
  const ResultadoBarrido r = Barrer(ruta, pet);
  EXPECT_EQ(r.Referencia, 6); // 100
  ASSERT_TRUE(r.Puntos[6].Encontrado);
  EXPECT_TRUE(r.Puntos[8].Encontrado);
  int huecos = 0;
  for (const PuntoBarrido& p : r.Puntos) {
    if (p.Encontrado)
      continue;
    ++huecos;
    EXPECT_EQ(p.Flujo, 0.0);
    EXPECT_EQ(TextoMotivo(p), "La concentración de F crece sin límite: la etapa F = G no puede "
                              "dar salida a lo que le llega.");
  }
  EXPECT_GE(huecos, 3);
  EXPECT_FALSE(r.Puntos[0].Encontrado);

  // A rate that faults is a gap too, with the fault named: Ki = 0 of step 4's competitive
  // inhibition divides by zero; the other points of the same scan are solved.
  const PeticionBarrido ki{LeerParametroBarrido(ruta, "4:Ki"), 0.0, 4.0, 5, EscalaBarrido::Lineal};
  const ResultadoBarrido f = Barrer(ruta, ki);
  ASSERT_FALSE(f.Puntos[0].Encontrado);
  EXPECT_EQ(f.Puntos[0].Motivo, MotivoEstacionario::Ninguno);
  EXPECT_NE(TextoMotivo(f.Puntos[0]).find("división por cero"), std::string::npos)
      << TextoMotivo(f.Puntos[0]);
  for (std::size_t k = 1; k < f.Puntos.size(); ++k)
    EXPECT_TRUE(f.Puntos[k].Encontrado) << k;
}

// A model the solver refuses stops the whole scan, before any point.
TEST(Barrido, UnModeloQueNoSePuedeEvaluarNoSeBarre) {
  Ruta ruta = TresEtapas();
  const PeticionBarrido pet{LeerParametroBarrido(ruta, "1:Ki"), 0.1, 1.0, 3};
  ruta.Cinetica[1].ConcReact = -1;
  EXPECT_THROW(Barrer(ruta, pet), ErrorModelo);
  ruta = TresEtapas();
  ruta.Cinetica[2].Ecua = "Ley inventada";
  EXPECT_THROW(Barrer(ruta, pet), ErrorModelo);
}

// The control coefficients of a point are the control analysis of the model with that value, at
// that point's steady state.
TEST(Barrido, ControlEnCadaPunto) {
  const Ruta ruta = TresEtapas();
  const PeticionBarrido pet{LeerParametroBarrido(ruta, "X:A"), 0.5, 4.0, 4};
  const ResultadoBarrido r = Barrer(ruta, pet, true);
  for (const PuntoBarrido& p : r.Puntos) {
    ASSERT_TRUE(p.Encontrado);
    Ruta conA = ruta;
    conA.Cinetica[0].ConcReact = p.Valor;
    const SolucionEstacionaria s = ResolverEstacionario(conA);
    ASSERT_TRUE(s.Encontrado);
    const ResultadoControl c = ControlEnEstacionario(conA, s);
    ASSERT_TRUE(p.ControlFlujo && c.CoefControlFlujo);
    ASSERT_TRUE(p.ControlConc && c.CoefControlConc);
    for (int j = 0; j < 3; ++j) {
      EXPECT_NEAR((*p.ControlFlujo)[U(j)], (*c.CoefControlFlujo)[U(j)], 1e-6);
      for (int k = 0; k < 2; ++k)
        EXPECT_NEAR((*p.ControlConc)[U(k)][U(j)], (*c.CoefControlConc)[U(k)][U(j)], 1e-6);
    }
  }
  // The flux of this pathway rises with its substrate: each coefficient set belongs to its point.
  EXPECT_LT(r.Puntos[0].Flujo, r.Puntos[3].Flujo);
  EXPECT_NE((*r.Puntos[0].ControlFlujo)[0], (*r.Puntos[3].ControlFlujo)[0]);
  EXPECT_FALSE(Barrer(ruta, pet).Puntos[0].ControlFlujo);
}

} // namespace
} // namespace velunor

namespace velunor {
namespace {

// The cheap proof of stability a scan uses in place of the eigenvalues: never for a matrix with
// an eigenvalue on the right, or on the axis; and it does prove the Jacobians of pathways.
TEST(DemostrarEstable, NuncaDondeUnAutovalorNoEstaALaIzquierda) {
  std::mt19937 gen(11);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  int probados = 0, estables = 0, demostrados = 0;
  for (int vuelta = 0; vuelta < 3000; ++vuelta) {
    const int n = 1 + vuelta % MaxOrdenAutovalores;
    MatrizPequena a{};
    // A random matrix shifted left by a random amount: stable, unstable and in between; now
    // and then strongly non-normal (one large entry).
    const double desplazamiento = 3.0 * u(gen) - 1.0;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
        a[U(i)][U(j)] = u(gen) + (i == j ? desplazamiento * n : 0.0);
    if (vuelta % 7 == 0 && n > 1)
      a[0][U(n - 1)] = 1e4;
    MatrizPequena b = a;
    std::array<Autovalor, MaxOrdenAutovalores> w{};
    if (!CalcularAutovalores(b, n, w))
      continue;
    // The same eigenvalues, bit for bit, from the matrix the proof leaves balanced.
    MatrizPequena equilibrada = a;
    const bool demostrado = DemostrarEstable(equilibrada, n);
    std::array<Autovalor, MaxOrdenAutovalores> w2{};
    ASSERT_TRUE(CalcularAutovalores(equilibrada, n, w2));
    for (int i = 0; i < n; ++i)
      ASSERT_TRUE(w[U(i)].re == w2[U(i)].re && w[U(i)].im == w2[U(i)].im) << vuelta;
    ++probados;
    bool estable = true;
    for (int i = 0; i < n; ++i)
      estable = estable && w[U(i)].re < 0.0;
    estables += estable;
    demostrados += demostrado;
    if (demostrado) {
      EXPECT_TRUE(estable) << vuelta;
    }
  }
  EXPECT_GT(probados, 2900);
  EXPECT_GT(demostrados, 500);
  EXPECT_GT(estables, demostrados); // some stable ones it cannot prove
  // On the axis: a rotation, and a zero eigenvalue.
  MatrizPequena giro{};
  giro[0][1] = 1;
  giro[1][0] = -1;
  EXPECT_FALSE(DemostrarEstable(giro, 2));
  MatrizPequena cero{};
  cero[0][0] = -1;
  EXPECT_FALSE(DemostrarEstable(cero, 2));
  EXPECT_FALSE(DemostrarEstable(cero, 0));
}

} // namespace
} // namespace velunor

namespace velunor {
namespace {

// The factor a record's enzyme was multiplied by, read back from the record: what a slider over
// a step's enzyme shows after any edit of the model. Each row scales a record by
// AplicarFactorEnzima (or moves a field by hand) and reads the factor.
TEST(FactorEnzima, SeLeeDeLosCamposQueLaEnzimaEscala) {
  struct Caso {
    Ley ley;
    double vmd, vmi, kmd;
    double factor;   // applied with AplicarFactorEnzima
    double esperado; // read back
  };
  const Caso casos[] = {
      {Ley::MMR, 2.0, 1.0, 0.5, 2.5, 2.5},    // Vmd and Vmi scale
      {Ley::MMIR, 3.0, 0.0, 1.0, 0.1, 0.1},   // irreversible: Vmd alone
      {Ley::AcMasI, 1.0, 1.0, 4.0, 3.0, 3.0}, // mass action: the rate constant Kmd
      {Ley::MMR, 0.0, 2.0, 1.0, 4.0, 4.0},    // no forward capacity: Vmi tells
      {Ley::MMR, 0.0, 0.0, 1.0, 4.0, 1.0},    // nothing scales: 1
  };
  for (const Caso& c : casos) {
    TipoCine base;
    base.Ecua = std::string(NombreLey(c.ley));
    base.Vmd = c.vmd;
    base.Vmi = c.vmi;
    base.Kmd = c.kmd;
    TipoCine actual = base;
    AplicarFactorEnzima(actual, c.factor);
    EXPECT_DOUBLE_EQ(FactorEnzima(base, actual), c.esperado) << base.Ecua << " " << c.vmd;
    EXPECT_EQ(FactorEnzima(base, base), 1.0);
  }
  // Km moved by hand does not move the enzyme of a Michaelis-Menten step.
  TipoCine base;
  base.Ecua = std::string(NombreLey(Ley::MMIR));
  base.Vmd = 2.0;
  TipoCine otra = base;
  otra.Kmd = 9.0;
  EXPECT_EQ(FactorEnzima(base, otra), 1.0);
}

} // namespace
} // namespace velunor
