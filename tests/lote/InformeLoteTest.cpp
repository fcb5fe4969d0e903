// velunor-batch --report: the practical's report as an HTML page, with the numbers the tool's own
// JSON gives written as the fluxes and coefficient windows write them, only the sections the
// options asked for, and the model-file save's messages (and no file) when it cannot be written.

#include "EjecutarLote.h"
#include "apoyo/CarpetaTemporal.h"
#include "common/Formatos.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace velunor {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using prueba::Carpeta;
using prueba::Lote;
using prueba::Resultado;

std::string Leer(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

std::string Ejemplo(const char* nombre) {
  return std::string(VELUNOR_EJEMPLOS) + "/" + nombre;
}

// A right-aligned cell of the page.
std::string Celda(const std::string& texto) {
  return "<td class=\"d\">" + texto + "</td>";
}

class InformeLote : public ::testing::TestWithParam<const char*> {};

TEST_P(InformeLote, LaPaginaTieneLosNumerosDelInformeJson) {
  Carpeta carpeta("velunor-informe");
  const fs::path destino = carpeta / "informe.html";
  const Resultado r = Lote({"--iterations", "3000", "--steady-state", "--mca", "--theorems",
                            "--json", "--report", destino.string(), Ejemplo(GetParam())});
  ASSERT_EQ(r.codigo, SalidaBien) << r.errores;
  const json j = json::parse(r.salida);
  const std::string html = Leer(destino);
  ASSERT_FALSE(html.empty());
  const int n = j["steps"];
  for (const char* clave : {"forward", "reverse", "net"})
    for (const json& v : j["rates"][clave])
      EXPECT_NE(html.find(Celda(FormatoNumero(v.get<double>(), 16, 13))), std::string::npos)
          << clave << " " << v;
  for (const json& fila : j["mca"]["elasticities"])
    for (const json& e : fila) {
      const std::string texto = e.is_null() ? "\u2014" : FormatoGeneral(e.get<double>(), 6);
      EXPECT_NE(html.find(Celda(texto)), std::string::npos) << texto;
    }
  ASSERT_EQ(j["mca"]["flux_control"].size(), static_cast<std::size_t>(n));
  for (const json& c : j["mca"]["flux_control"])
    EXPECT_NE(html.find(Celda(FormatoGeneral(c.get<double>(), 5))), std::string::npos) << c;
  for (const json& fila : j["mca"]["concentration_control"])
    for (const json& c : fila)
      EXPECT_NE(html.find(Celda(FormatoGeneral(c.get<double>(), 5))), std::string::npos) << c;
  for (const char* seccion : {"La simulación", "El estado estacionario calculado", "Flujos",
                              "Teoremas del control", "Evolución en el tiempo"})
    EXPECT_NE(html.find("<h2>" + std::string(seccion) + "</h2>"), std::string::npos) << seccion;
}

INSTANTIATE_TEST_SUITE_P(Ejemplos, InformeLote, ::testing::Values("ruta3.json", "ruta9.json"),
                         [](const auto& info) { return std::string(info.param).substr(0, 5); });

TEST(InformeLote, SoloLoQuePidenLasOpciones) {
  Carpeta carpeta("velunor-informe");
  const fs::path destino = carpeta / "informe.html";
  ASSERT_EQ(Lote({"--report", destino.string(), Ejemplo("ruta3.json")}).codigo, SalidaBien);
  std::string html = Leer(destino);
  EXPECT_NE(html.find("<h2>Las etapas</h2>"), std::string::npos);
  for (const char* ausente :
       {"La simulación", "Flujos", "Coeficientes", "Teoremas", "Evolución", "Oferta y demanda"})
    EXPECT_EQ(html.find("<h2>" + std::string(ausente)), std::string::npos) << ausente;
  EXPECT_NE(html.find("Modelo: ruta3.json"), std::string::npos);

  // A titration and a scan from the steady state, each in its section; replacing the page.
  const Resultado r = Lote({"--steady-state", "--titrate", "1", "--from", "0.5", "--to", "2",
                            "--points", "3", "--report", destino.string(), Ejemplo("ruta3.json")});
  ASSERT_EQ(r.codigo, SalidaBien) << r.errores;
  html = Leer(destino);
  EXPECT_NE(html.find("<h2>Titulación</h2>"), std::string::npos);
  EXPECT_EQ(html.find("<h2>La simulación</h2>"), std::string::npos);
  ASSERT_EQ(Lote({"--steady-state", "--scan", "2:Ki", "--from", "0.1", "--to", "10", "--points",
                  "4", "--report", destino.string(), Ejemplo("ruta3.json")})
                .codigo,
            SalidaBien);
  EXPECT_NE(Leer(destino).find("<h2>Barridos de parámetros</h2>"), std::string::npos);
}

// --supply-demand with --report: its section, with the figures of the tool's JSON as the
// supply-demand window writes them (6 significant digits) and the crossing in words.
TEST(InformeLote, OfertaYDemandaConLosNumerosDelJson) {
  Carpeta carpeta("velunor-informe");
  const fs::path destino = carpeta / "informe.html";
  const Resultado r = Lote({"--steady-state", "--json", "--supply-demand", "C", "--points", "9",
                            "--vary", "3", "--report", destino.string(), Ejemplo("ruta9.json")});
  ASSERT_EQ(r.codigo, SalidaBien) << r.errores;
  const json j = json::parse(r.salida)["supply_demand"];
  const std::string html = Leer(destino);
  ASSERT_NE(html.find("<h2>Oferta y demanda</h2>"), std::string::npos);
  EXPECT_LT(html.find("<h2>El estado estacionario calculado</h2>"),
            html.find("<h2>Oferta y demanda</h2>"));
  for (const char* clave : {"supply", "demand"})
    EXPECT_NE(html.find(Celda(FormatoGeneral(j["elasticities"][clave].get<double>(), 6))),
              std::string::npos)
        << clave;
  for (const char* clave : {"flux_supply", "flux_demand", "concentration_supply"})
    for (const char* origen : {"control", "from_pathway"})
      EXPECT_NE(html.find(Celda(FormatoGeneral(j[origen][clave].get<double>(), 6))),
                std::string::npos)
          << origen << " " << clave;
  EXPECT_NE(html.find("J = " + FormatoGeneral(j["steady_state"]["flux"].get<double>(), 6)),
            std::string::npos);
  EXPECT_NE(html.find("[C] = " + FormatoGeneral(j["steady_state"]["x"].get<double>(), 6)),
            std::string::npos);
  EXPECT_NE(html.find("<polyline"), std::string::npos);
}

// A run too long to keep whole still has its plot, from the extremes the history keeps.
TEST(InformeLote, UnaCorridaLargaTieneSuEvolucion) {
  Carpeta carpeta("velunor-informe");
  const fs::path destino = carpeta / "informe.html";
  ASSERT_EQ(
      Lote({"--iterations", "150000", "--report", destino.string(), Ejemplo("ruta3.json")}).codigo,
      SalidaBien);
  const std::string html = Leer(destino);
  EXPECT_NE(html.find("<h2>Evolución en el tiempo</h2>"), std::string::npos);
  EXPECT_NE(html.find("<polyline"), std::string::npos);
  EXPECT_NE(html.find("150001 (0 a 150000)"), std::string::npos);
}

// The model-file save's message for the same place, the page's name in it, and nothing written:
// under a regular file (which stops the superuser too), a folder marked read-only, a folder that
// does not exist.
TEST(InformeLote, UnSitioDondeNoSePuedeEscribirNoDejaArchivo) {
  Carpeta carpeta("velunor-informe");
  const fs::path archivo = carpeta / "archivo";
  std::ofstream(archivo) << "x";
  const fs::path soloLectura = carpeta / "solo-lectura";
  fs::create_directory(soloLectura);
  fs::permissions(soloLectura, fs::perms::owner_read | fs::perms::owner_exec |
                                   fs::perms::group_read | fs::perms::others_read);
  for (const fs::path& sitio : {archivo / "x", soloLectura / "x", carpeta / "no-existe" / "x"}) {
    const std::string pagina = sitio.string() + ".html";
    const std::string modelo = sitio.string() + ".json";
    const Resultado informe = Lote({"--report", pagina, Ejemplo("ruta3.json")});
    const Resultado guardar = Lote({"--save-as", modelo, Ejemplo("ruta3.json")});
    EXPECT_EQ(informe.codigo, SalidaModelo) << pagina;
    EXPECT_EQ(informe.salida, "");
    ASSERT_EQ(guardar.codigo, SalidaModelo) << modelo;
    std::string esperado = guardar.errores;
    esperado.replace(esperado.find(modelo), modelo.size(), pagina);
    EXPECT_EQ(informe.errores, esperado);
    EXPECT_NE(informe.errores.find("No se pudo escribir «" + pagina + "»"), std::string::npos)
        << informe.errores;
    EXPECT_FALSE(fs::exists(pagina));
  }
  EXPECT_TRUE(fs::is_empty(soloLectura));
  fs::permissions(soloLectura, fs::perms::owner_all);
}

} // namespace
} // namespace velunor
