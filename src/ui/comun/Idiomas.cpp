#include "ui/comun/Idiomas.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

// The compiled translations live in a static library: their resource is registered by hand.
static void RegistrarTraducciones() {
  Q_INIT_RESOURCE(traducciones);
}

namespace velunor {

namespace {

constexpr char ClaveIdioma[] = "interfaz/idioma";

QSettings Ajustes() {
  return QSettings(QStringLiteral("velunor"), QStringLiteral("velunor"));
}

// The core's sentences go through the same translation as the windows' texts.
std::string TraducirConQt(const char* contexto, const char* fuente) {
  return QCoreApplication::translate(contexto, fuente).toStdString();
}

bool Cargar(const QString& nombre, const QString& carpeta) {
  auto* t = new QTranslator(QCoreApplication::instance());
  if (!t->load(nombre, carpeta)) {
    delete t;
    return false;
  }
  return QCoreApplication::installTranslator(t);
}

} // namespace

QStringList IdiomasDisponibles() {
  return {QStringLiteral("es"), QStringLiteral("en")};
}

QString CodigoIdioma(Idioma idioma) {
  return idioma == Idioma::Ingles ? QStringLiteral("en") : QStringLiteral("es");
}

QString NombreIdioma(Idioma idioma) {
  return idioma == Idioma::Ingles ? QStringLiteral("English") : QString::fromUtf8("Español");
}

std::optional<Idioma> IdiomaDeCodigo(const QString& codigo) {
  Idioma i = Idioma::Espanol;
  if (codigo.isEmpty() || !IdiomaDeNombre(codigo.toStdString(), i))
    return std::nullopt;
  return i;
}

std::optional<Idioma> IdiomaGuardado() {
  return IdiomaDeCodigo(Ajustes().value(QLatin1String(ClaveIdioma)).toString());
}

void GuardarIdioma(Idioma idioma) {
  QSettings a = Ajustes();
  a.setValue(QLatin1String(ClaveIdioma), CodigoIdioma(idioma));
  a.sync();
}

Idioma IdiomaAlEmpezar(std::optional<Idioma> pedido) {
  if (pedido)
    return *pedido;
  if (const auto guardado = IdiomaGuardado())
    return *guardado;
  return IdiomaDelEntorno();
}

bool InstalarIdioma(Idioma idioma) {
  FijarIdioma(idioma);
  FijarTraductor(&TraducirConQt);
  const QString qt = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (idioma == Idioma::Espanol) {
    // The toolkit's own texts (file dialogs, the buttons of message boxes) are English unless
    // translated; Debian's qt6-translations-l10n has the Spanish ones.
    return Cargar(QStringLiteral("qtbase_es"), qt);
  }
  // The program's translation is compiled into it.
  RegistrarTraducciones();
  return Cargar(QStringLiteral("velunor_") + CodigoIdioma(idioma), QStringLiteral(":/i18n"));
}

QLocale LocaleNumeros() {
  return IdiomaActual() == Idioma::Ingles ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                          : QLocale(QLocale::Spanish, QLocale::Spain);
}

} // namespace velunor
