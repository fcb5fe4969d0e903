/*
 * Holds the interface's language and the translation function in two process-wide atomics, and
 * works out a language from the environment. The separators are derived from the language at each
 * call, so they follow FijarIdioma at once. IdiomaDelEntorno only returns its choice; it takes
 * effect when a caller stores it. Sentences go through Traducir first and ConArgumentos second, so
 * a translation can place its arguments in another order.
 */
#include "common/Idioma.h"

#include <atomic>
#include <cstdlib>
#include <vector>

namespace velunor {

namespace {

// Set once at start-up; atomics all the same, because the worker formats nothing but the
// window's threads may read them while a test changes them.
std::atomic<Idioma> idioma_{Idioma::Espanol};
std::atomic<Traductor> traductor_{nullptr};

// Only texto is folded to lower case, so prefijo must be given in lower case: "EN_GB" matches
// "en".
bool Empieza(std::string_view texto, std::string_view prefijo) {
  if (texto.size() < prefijo.size())
    return false;
  for (std::size_t i = 0; i < prefijo.size(); ++i) {
    const char c = texto[i];
    const char minuscula = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (minuscula != prefijo[i])
      return false;
  }
  // "es" must not take "est…": after the code comes the end, a territory or an encoding.
  return texto.size() == prefijo.size() || texto[prefijo.size()] == '_' ||
         texto[prefijo.size()] == '-' || texto[prefijo.size()] == '.' ||
         texto[prefijo.size()] == '@';
}

const char* Variable(const char* nombre) {
  const char* v = std::getenv(nombre);
  // A variable set to the empty string counts as unset, and the search goes on to the next one.
  return (v != nullptr && *v != '\0') ? v : nullptr;
}

} // namespace

void FijarIdioma(Idioma idioma) {
  idioma_.store(idioma, std::memory_order_relaxed);
}

Idioma IdiomaActual() {
  return idioma_.load(std::memory_order_relaxed);
}

char SeparadorDecimal() {
  return IdiomaActual() == Idioma::Ingles ? '.' : ',';
}

char SeparadorMiles() {
  return IdiomaActual() == Idioma::Ingles ? ',' : '.';
}

bool IdiomaDeNombre(std::string_view nombre, Idioma& idioma) {
  if (Empieza(nombre, "en")) {
    idioma = Idioma::Ingles;
    return true;
  }
  if (Empieza(nombre, "es")) {
    idioma = Idioma::Espanol;
    return true;
  }
  // idioma is left untouched when no name matches.
  return false;
}

Idioma IdiomaDelEntorno() {
  Idioma idioma = Idioma::Espanol;
  // LANGUAGE counts only with a locale other than C (as gettext has it), and names a list.
  const char* localizacion = Variable("LC_ALL");
  if (localizacion == nullptr)
    localizacion = Variable("LC_MESSAGES");
  if (localizacion == nullptr)
    localizacion = Variable("LANG");
  const bool c = localizacion == nullptr || std::string_view(localizacion) == "C" ||
                 std::string_view(localizacion) == "POSIX";
  if (const char* lista = Variable("LANGUAGE"); lista != nullptr && !c) {
    std::string_view resto(lista);
    while (!resto.empty()) {
      // Without a colon dos is npos and substr takes the whole rest. "fr:en_GB:es" fails on "fr",
      // then gives Ingles.
      const std::size_t dos = resto.find(':');
      if (IdiomaDeNombre(resto.substr(0, dos), idioma))
        return idioma;
      if (dos == std::string_view::npos)
        break;
      resto.remove_prefix(dos + 1);
    }
  }
  if (localizacion != nullptr && IdiomaDeNombre(localizacion, idioma))
    return idioma;
  return Idioma::Espanol;
}

void FijarTraductor(Traductor t) {
  // Pairs with the acquire in Traducir: a thread that sees the pointer also sees what was written
  // before it was stored.
  traductor_.store(t, std::memory_order_release);
}

std::string Traducir(const char* contexto, const char* fuente) {
  const Traductor t = traductor_.load(std::memory_order_acquire);
  if (t == nullptr)
    return fuente;
  std::string s = t(contexto, fuente);
  return s.empty() ? std::string(fuente) : s;
}

std::string ConArgumentos(std::string_view formato, std::initializer_list<std::string_view> args) {
  const std::vector<std::string_view> a(args);
  std::string s;
  s.reserve(formato.size() + 16 * a.size());
  for (std::size_t i = 0; i < formato.size(); ++i) {
    const char c = formato[i];
    if (c == '%' && i + 1 < formato.size()) {
      const char d = formato[i + 1];
      // One digit is read, so "%12" is argument 1 followed by "2". Inserted text is not scanned
      // again, and a "%1" inside an argument stays as it is.
      if (d >= '1' && d <= '9' && static_cast<std::size_t>(d - '1') < a.size()) {
        s += a[static_cast<std::size_t>(d - '1')];
        ++i;
        continue;
      }
    }
    s += c;
  }
  return s;
}

} // namespace velunor
