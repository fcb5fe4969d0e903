#include "tools/InformeOfertaDemanda.h"

#include "common/Formatos.h"
#include "model/Modelo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>
#include <stdexcept>

namespace velunor {

namespace {

using Json = nlohmann::ordered_json;

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

Json Numero(double x) {
  return std::isfinite(x) ? Json(x) : Json(nullptr);
}

Json Numero(const std::optional<double>& x) {
  return x ? Numero(*x) : Json(nullptr);
}

[[noreturn]] void Uso(const std::string& texto) {
  throw std::invalid_argument(texto);
}

template <class T> bool Leer(const std::string& texto, T& v) {
  const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), v);
  return r.ec == std::errc() && r.ptr == texto.data() + texto.size();
}

double LeerNumero(const std::string& opcion, const std::string& texto) {
  double v = 0;
  if (!Leer(texto, v) || !std::isfinite(v))
    Uso(opcion + " espera un número (con punto decimal), no \"" + texto + "\"");
  return v;
}

Json PuntosJson(const std::vector<PuntoOfertaDemanda>& puntos) {
  Json l = Json::array();
  for (const PuntoOfertaDemanda& p : puntos) {
    Json q;
    q["x"] = Numero(p.X);
    q["supply_flux"] = p.OfertaEncontrada ? Numero(p.FlujoOferta) : Json(nullptr);
    q["supply_found"] = p.OfertaEncontrada;
    q["demand_flux"] = p.DemandaEncontrada ? Numero(p.FlujoDemanda) : Json(nullptr);
    q["demand_found"] = p.DemandaEncontrada;
    l.push_back(q);
  }
  return l;
}

Json BloqueJson(const std::optional<CoeficientesBloque>& c) {
  Json j;
  j["flux_supply"] = c ? Numero(c->FlujoOferta) : Json(nullptr);
  j["flux_demand"] = c ? Numero(c->FlujoDemanda) : Json(nullptr);
  j["concentration_supply"] = c ? Numero(c->ConcOferta) : Json(nullptr);
  j["concentration_demand"] = c ? Numero(c->ConcDemanda) : Json(nullptr);
  return j;
}

std::string Celda(const std::string& s, std::size_t ancho) {
  std::size_t letras = 0;
  for (unsigned char ch : s)
    letras += (ch & 0xC0) != 0x80;
  return letras < ancho ? s + std::string(ancho - letras, ' ') : s + ' ';
}

std::string Valor(double x) {
  return FormatoGeneral(x, 10);
}

std::string Etapas(int desde, int hasta) {
  return desde == hasta ? "etapa " + std::to_string(desde)
                        : "etapas " + std::to_string(desde) + " a " + std::to_string(hasta);
}

void Curvas(std::ostream& out, const std::string& x, const std::vector<PuntoOfertaDemanda>& l) {
  out << "  " << Celda("[" + x + "]", 18) << Celda("Oferta", 28) << "Demanda\n";
  int sin = 0;
  for (const PuntoOfertaDemanda& p : l) {
    out << "  " << Celda(FormatoGeneral(p.X, 6), 18)
        << Celda(p.OfertaEncontrada ? Valor(p.FlujoOferta) : "sin estado estacionario", 28)
        << (p.DemandaEncontrada ? Valor(p.FlujoDemanda) : "sin estado estacionario") << '\n';
    sin += !p.OfertaEncontrada || !p.DemandaEncontrada;
  }
  if (sin == 0)
    return;
  out << "  Puntos sin estado estacionario en alguna curva: " << sin << '\n';
  // Each reason once, in the order they first appear.
  std::vector<std::string> motivos;
  for (const PuntoOfertaDemanda& p : l)
    for (const std::string* m : {&p.MotivoOferta, &p.MotivoDemanda})
      if (!m->empty() && std::find(motivos.begin(), motivos.end(), *m) == motivos.end())
        motivos.push_back(*m);
  for (const std::string& m : motivos)
    out << "    " << m << '\n';
}

void Cruce(std::ostream& out, const std::string& x, const CruceOfertaDemanda& c) {
  if (c.Encontrado)
    out << "cruce en [" << x << "] = " << Valor(c.X) << ", J = " << Valor(c.Flujo);
  else
    out << "sin estado estacionario: " << c.Motivo;
}

} // namespace

void ComprobarOpcionesOfertaDemanda(const OpcionesOfertaDemanda& o, bool estacionario, bool barrido,
                                    bool titular) {
  if (o.etapa && !o.metabolito)
    Uso("--vary va con --supply-demand");
  if (o.factores && !o.etapa)
    Uso("--factors va con --vary");
  if (!o.metabolito)
    return;
  if (barrido)
    Uso("--supply-demand y --scan no van juntos: los dos usan --from, --to y --points");
  if (titular)
    Uso("--supply-demand y --titrate no van juntos: los dos usan --from, --to y --points");
  if (!estacionario)
    Uso("--supply-demand va con --steady-state");
}

PeticionOfertaDemanda LeerPeticionOfertaDemanda(const Ruta& ruta, const OpcionesOfertaDemanda& o,
                                                const std::optional<std::string>& desde,
                                                const std::optional<std::string>& hasta,
                                                const std::optional<std::string>& puntos,
                                                bool lineal) {
  PeticionOfertaDemanda p;
  const std::string& m = *o.metabolito;
  const int n = ruta.NumEtapas;
  if (m.size() != 1 || m[0] < 'A' || m[0] > 'A' + MaxEtapas)
    Uso("--supply-demand espera la letra de un intermedio (de B a " + NombreMetabolito(n - 1) +
        "), no \"" + m + "\"");
  p.Metabolito = m[0] - 'A';
  p.Escala = lineal ? EscalaBarrido::Lineal : EscalaBarrido::Logaritmica;
  if (desde)
    p.Desde = LeerNumero("--from", *desde);
  if (hasta)
    p.Hasta = LeerNumero("--to", *hasta);
  if (puntos) {
    long long v = 0;
    if (!Leer(*puntos, v) || v < 2 || v > MaxPuntosBarrido)
      Uso("--points espera un entero de 2 a " + std::to_string(MaxPuntosBarrido) + ", no \"" +
          *puntos + "\"");
    p.Puntos = static_cast<int>(v);
  }
  if (p.Desde && !lineal && *p.Desde <= 0.0)
    Uso("--from debe ser positivo en escala logarítmica (con --linear admite 0), no \"" + *desde +
        "\"");
  if (p.Desde && *p.Desde < 0.0)
    Uso("--from no puede ser negativo, no \"" + *desde + "\"");
  if (p.Hasta && !(*p.Hasta > 0.0))
    Uso("--to debe ser positivo, no \"" + *hasta + "\"");
  if (p.Desde && p.Hasta && !(*p.Hasta > *p.Desde))
    Uso("--to debe ser mayor que --from (" + *hasta + " no lo es)");
  if (o.etapa) {
    int e = 0;
    if (!Leer(*o.etapa, e) || e < 1 || e > n)
      Uso("--vary espera una etapa de 1 a " + std::to_string(n) + ", no \"" + *o.etapa + "\"");
    p.EtapaFamilias = e - 1;
  }
  if (o.factores) {
    p.Factores.clear();
    const std::string& t = *o.factores;
    for (std::size_t i = 0; i <= t.size();) {
      const std::size_t coma = std::min(t.find(',', i), t.size());
      const std::string f = t.substr(i, coma - i);
      double v = 0;
      if (!Leer(f, v) || !std::isfinite(v) || !(v > 0.0))
        Uso("--factors espera factores positivos separados por comas (0.5,2), y \"" + f +
            "\" no lo es");
      p.Factores.push_back(v);
      i = coma + 1;
    }
    if (p.Factores.size() > U(MaxFamiliasOfertaDemanda))
      Uso("--factors admite como mucho " + std::to_string(MaxFamiliasOfertaDemanda) + " factores");
  }
  try {
    ComprobarPeticionOfertaDemanda(ruta, p);
  } catch (const std::invalid_argument& e) {
    Uso(std::string("--supply-demand: ") + e.what());
  }
  return p;
}

Json OfertaDemandaJson(const ResultadoOfertaDemanda& r) {
  Json j;
  j["metabolite"] = NombreMetabolito(r.Peticion.Metabolito);
  j["points"] = PuntosJson(r.Puntos);
  if (r.Cruce.Encontrado) {
    Json e;
    e["x"] = Numero(r.Cruce.X);
    e["flux"] = Numero(r.Cruce.Flujo);
    j["steady_state"] = e;
  } else {
    j["steady_state"] = nullptr;
  }
  Json e;
  e["supply"] = Numero(r.ElasticidadOferta);
  e["demand"] = Numero(r.ElasticidadDemanda);
  j["elasticities"] = e;
  j["control"] = BloqueJson(r.PorFormula);
  j["from_pathway"] = BloqueJson(r.DesdeRuta);
  Json f = Json::array();
  for (const FamiliaOfertaDemanda& q : r.Familias) {
    Json x;
    x["step"] = q.Etapa + 1;
    x["factor"] = Numero(q.Factor);
    x["points"] = PuntosJson(q.Puntos);
    f.push_back(x);
  }
  j["families"] = f;
  return j;
}

void InformeOfertaDemandaTexto(std::ostream& out, const ResultadoOfertaDemanda& r) {
  const int k = r.Peticion.Metabolito;
  const int n = r.NumEtapas;
  const std::string x = NombreMetabolito(k);
  out << "\nOferta y demanda de " << x << " (oferta: " << Etapas(1, k)
      << "; demanda: " << Etapas(k + 1, n) << ")\n";
  out << "  "
      << (r.Peticion.Escala == EscalaBarrido::Lineal ? "Escala lineal" : "Escala logarítmica")
      << ", " << r.Puntos.size() << " puntos de [" << x << "] = " << FormatoGeneral(r.Desde, 6)
      << " a " << FormatoGeneral(r.Hasta, 6) << ", con " << x
      << " fija en cada uno y el resto de la ruta en su estado estacionario\n";
  if (r.Cruce.Encontrado) {
    out << "  Estado estacionario de la ruta: [" << x << "] = " << Valor(r.Cruce.X)
        << ", J = " << Valor(r.Cruce.Flujo) << " (el cruce de las curvas)\n";
  } else {
    out << "  Sin estado estacionario: " << r.Cruce.Motivo
        << "\n  Las curvas se calculan igual, sin cruce.\n";
  }
  if (r.ElasticidadOferta && r.ElasticidadDemanda) {
    out << "  Elasticidades de bloque (de las elasticidades de cada etapa en el estado "
           "estacionario): ε_oferta = "
        << Valor(*r.ElasticidadOferta) << ", ε_demanda = " << Valor(*r.ElasticidadDemanda) << '\n';
  } else if (r.Cruce.Encontrado) {
    out << "  Elasticidades de bloque: " << TextoNoDefinido << " (" << r.MotivoSinElasticidades
        << ")\n";
  }
  if (r.Cruce.Encontrado) {
    out << "\n  " << Celda("Coeficiente de bloque", 24) << Celda("Por la fórmula", 20)
        << Celda("Desde la ruta", 20) << "Diferencia\n";
    const std::string no(TextoNoDefinido);
    const struct {
      const char* nombre;
      double CoeficientesBloque::*campo;
    } filas[] = {{"C^J oferta", &CoeficientesBloque::FlujoOferta},
                 {"C^J demanda", &CoeficientesBloque::FlujoDemanda},
                 {"C^X oferta", &CoeficientesBloque::ConcOferta},
                 {"C^X demanda", &CoeficientesBloque::ConcDemanda}};
    for (const auto& f : filas) {
      const auto& a = r.PorFormula;
      const auto& b = r.DesdeRuta;
      out << "  " << Celda(f.nombre, 24) << Celda(a ? Valor((*a).*f.campo) : no, 20)
          << Celda(b ? Valor((*b).*f.campo) : no, 20);
      if (a && b)
        out << FormatoGeneral((*a).*f.campo - (*b).*f.campo, 3)
            << (CoincidenBloques((*a).*f.campo, (*b).*f.campo) ? "  (coinciden)" : "");
      out << '\n';
    }
    if (!r.PorFormula)
      out << "  Por la fórmula: " << no << " (" << r.MotivoSinFormula << ")\n";
    if (!r.DesdeRuta)
      out << "  Desde la ruta: " << no << " (" << r.MotivoSinRuta << ")\n";
    bool reversibles = false;
    for (const DesequilibrioEtapa& d : r.Desequilibrio)
      reversibles = reversibles || d.Reversible;
    if (reversibles) {
      out << "\n  Razón de desequilibrio ρ = Q/Keq en el estado estacionario\n";
      for (int j = 0; j < static_cast<int>(r.Desequilibrio.size()); ++j) {
        const DesequilibrioEtapa& d = r.Desequilibrio[U(j)];
        if (!d.Reversible)
          continue;
        out << "  " << Celda(EtapaEnTexto(j), 12)
            << (d.Rho ? FormatoGeneral(*d.Rho, 6) : std::string(TextoSinElasticidad)) << '\n';
      }
    }
  }
  out << '\n';
  Curvas(out, x, r.Puntos);
  for (const FamiliaOfertaDemanda& f : r.Familias) {
    out << "\n  Enzima de la etapa " << f.Etapa + 1 << " × " << FormatoGeneral(f.Factor, 6) << ": ";
    Cruce(out, x, f.Cruce);
    out << '\n';
    Curvas(out, x, f.Puntos);
  }
}

} // namespace velunor
