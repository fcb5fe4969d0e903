#include "common/Version.h"
#include "ui/AlmacenTablaModelos.h"
#include "ui/DialogosArchivo.h"
#include "ui/TForm1.h"
#include "ui/comun/Estilo.h"
#include "ui/comun/Idiomas.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace {

void Escribir(std::FILE* destino, const QString& texto) {
  std::fputs(texto.toLocal8Bit().constData(), destino);
}

QString TextoUso() {
  return QCoreApplication::translate(
      "velunor", "Uso: velunor [OPCIÓN] [MODELO]\n"
                 "Simulador docente de rutas metabólicas lineales.\n"
                 "\n"
                 "  MODELO       archivo de modelo que se abre al empezar (.lin, JSON o SBML)\n"
                 "  --lang es|en idioma de la interfaz (si no, el elegido en Ayuda → Idioma,\n"
                 "               si no, el del sistema)\n"
                 "  --version    muestra el nombre y la versión del programa y termina\n"
                 "  -h, --help   muestra esta ayuda y termina\n"
                 "\n"
                 "También admite las opciones de Qt, como -platform o -style.\n");
}

// --version and --help answer before any window or display is set up.
bool EsOpcion(const char* a, const char* larga, const char* corta = nullptr) {
  return std::strcmp(a, larga) == 0 || (corta != nullptr && std::strcmp(a, corta) == 0);
}

// "--lang en", "--lang=en": the language asked for, taken out of the arguments. False (with the
// bad value in malo) for a value that is no language of the program, or a missing one.
bool LeerIdioma(int& argc, char** argv, std::optional<velunor::Idioma>& idioma, QString& malo) {
  int j = 1;
  bool bien = true;
  for (int i = 1; i < argc; ++i) {
    const char* valor = nullptr;
    if (std::strcmp(argv[i], "--lang") == 0) {
      valor = i + 1 < argc ? argv[++i] : "";
    } else if (std::strncmp(argv[i], "--lang=", 7) == 0) {
      valor = argv[i] + 7;
    } else {
      argv[j++] = argv[i];
      continue;
    }
    idioma = velunor::IdiomaDeCodigo(QString::fromLocal8Bit(valor));
    if (!idioma) {
      malo = QString::fromLocal8Bit(valor);
      bien = false;
    }
  }
  argc = j;
  argv[argc] = nullptr;
  return bien;
}

} // namespace

// velunor [--lang es|en] [MODEL]: the model file (a model file, JSON or SBML) is opened at the
// start.
int main(int argc, char** argv) {
  std::optional<velunor::Idioma> pedido;
  QString idiomaMalo;
  const bool idiomaBien = LeerIdioma(argc, argv, pedido, idiomaMalo);
  bool ayuda = false;
  for (int i = 1; i < argc; ++i) {
    if (EsOpcion(argv[i], "--version", "-v")) {
      Escribir(stdout, QStringLiteral("Velunor %1\n").arg(QLatin1String(velunor::VersionPrograma)));
      return 0;
    }
    ayuda = ayuda || EsOpcion(argv[i], "--help", "-h");
  }
  if (ayuda || !idiomaBien) {
    // In the language asked for, with no display: a core application is enough to translate.
    QCoreApplication nucleo(argc, argv);
    velunor::InstalarIdioma(velunor::IdiomaAlEmpezar(idiomaBien ? pedido : std::nullopt));
    if (!idiomaBien) {
      Escribir(stderr, QCoreApplication::translate(
                           "velunor", "velunor: «%1» no es un idioma del programa (es, en)\n\n")
                               .arg(idiomaMalo) +
                           TextoUso());
      return 2;
    }
    Escribir(stdout, TextoUso());
    return 0;
  }

  QApplication app(argc, argv);
  // Qt sets the C library's locale from the environment; numbers written and read by the C and
  // C++ libraries (libSBML among them) keep the point whatever the user's language.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName(QStringLiteral("Velunor"));
  QApplication::setApplicationVersion(QLatin1String(velunor::VersionPrograma));
  velunor::InstalarIdioma(velunor::IdiomaAlEmpezar(pedido));

  // What is left once Qt has taken its own options: at most one model file.
  const QStringList argumentos = QApplication::arguments().mid(1);
  QString modelo;
  for (const QString& a : argumentos) {
    if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
      Escribir(stderr,
               QCoreApplication::translate("velunor", "velunor: opción desconocida %1\n\n").arg(a) +
                   TextoUso());
      return 2;
    }
    if (!modelo.isEmpty()) {
      Escribir(stderr,
               QCoreApplication::translate(
                   "velunor", "velunor: sobra el argumento «%1»: solo se abre un modelo\n\n")
                       .arg(a) +
                   TextoUso());
      return 2;
    }
    modelo = a;
  }

  velunor::SustituirFuentes();
  velunor::OpcionesVentana opciones;
  opciones.almacen = std::make_shared<velunor::AlmacenTablaModelos>();
  velunor::TForm1 ventana(opciones);
  if (!modelo.isEmpty()) {
    ventana.AbrirAlEmpezar(modelo);
  }
  ventana.show();
  return app.exec();
}
