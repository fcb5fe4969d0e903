#include "ui/ImpresionInforme.h"

#include "informe/TextosInforme.h"
#include "ui/DiagramaRuta.h"
#include "ui/PintorGrafica.h"
#include "ui/TextoPintado.h"
#include "ui/comun/Estilo.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <variant>
#include <vector>

namespace velunor {
namespace {

using Operacion = std::function<void(QPainter&)>;

QFont Fuente(qreal puntos, bool negrita = false, bool cursiva = false) {
  QFont f(FuenteArial);
  f.setPointSizeF(puntos);
  f.setBold(negrita);
  f.setItalic(cursiva);
  return f;
}

QFont FuenteNota();

// Sizes of the body text and of the tables, in points; a table too wide for the page tries the
// smaller ones in turn.
constexpr qreal PuntosTexto = 10.0;
constexpr qreal PuntosSeccion = 13.0;
constexpr qreal PuntosTitulo = 18.0;
constexpr qreal TamanosTabla[] = {9.0, 8.5, 8.0, 7.5, 7.0, 6.5, 6.0};
constexpr qreal SinPartirMinimo = 7.0; // smaller than this, cells wrap instead
constexpr qreal PuntosGrafica = 8.0;
// One pixel of the window's pathway picture on paper, at most.
constexpr qreal MmPorPixelRuta = 0.21;
constexpr qreal AltoMarcoGraficaMm = 68.0;
constexpr qreal PieMm = 9.0; // the band at the foot of each page that holds its number

QFont FuenteNota() {
  return Fuente(PuntosTexto - 1.5, false, true);
}

// The pages and what goes on each, laid out from the top of the first page down.
class Maquetador {
public:
  Maquetador(QPaintDevice* dispositivo, qreal ancho, qreal alto)
      : paginas(1), d_(dispositivo), ancho_(ancho), alto_(alto) {}

  std::vector<std::vector<Operacion>> paginas;

  qreal Mm(qreal mm) const { return mm * d_->logicalDpiY() / 25.4; }
  qreal Ancho() const { return ancho_; }

  void NuevaPagina() {
    paginas.emplace_back();
    y_ = 0.0;
  }
  // What comes next needs `alto` on this page: a new page when it does not fit (and this one
  // already holds something).
  void Asegurar(qreal alto) {
    if (y_ > 0.0 && y_ + alto > alto_) {
      NuevaPagina();
    }
  }
  void Poner(Operacion op) { paginas.back().push_back(std::move(op)); }
  void Bajar(qreal alto) { y_ += alto; }

  TextoPintado Texto(const std::string& marcado, const QFont& fuente, qreal ancho) const {
    TextoPintado t(marcado, fuente, d_);
    t.Disponer(ancho);
    return t;
  }

  void Parrafo(const std::string& marcado, const QFont& fuente, qreal despues,
               const QColor& color = Qt::black) {
    const TextoPintado t = Texto(marcado, fuente, ancho_);
    Asegurar(t.Alto());
    const qreal y = y_;
    const qreal ancho = ancho_;
    Poner([t, y, ancho, color](QPainter& p) {
      p.setPen(color);
      t.Pintar(p, QPointF(0, y), ancho, Alineacion::Izquierda);
    });
    y_ += t.Alto() + despues;
  }

  void Cabecera(const Informe& informe) {
    Parrafo(Literal(informe.Titulo), Fuente(PuntosTitulo, true), Mm(3));
    Parrafo(Literal(Rellenar(TextoDeInforme(TextoInforme::Fecha), {informe.Fecha})),
            Fuente(PuntosTexto), Mm(0.5));
    Parrafo(Literal(Rellenar(TextoDeInforme(TextoInforme::Modelo), {informe.Archivo})),
            Fuente(PuntosTexto), Mm(3));
    const qreal y = y_;
    const qreal ancho = ancho_;
    const qreal grueso = Mm(0.3);
    Poner([y, ancho, grueso](QPainter& p) {
      p.fillRect(QRectF(0, y, ancho, grueso), QColor(90, 90, 90));
    });
    y_ += Mm(4);
  }

  void Seccion(const velunor::Seccion& s) {
    const TextoPintado titulo = Texto(s.Titulo, Fuente(PuntosSeccion, true), ancho_);
    // A title is never left alone at the foot of a page: what must follow it comes too.
    Asegurar(titulo.Alto() + Mm(4) + PrimerAlto(s));
    y_ += (y_ > 0.0 ? Mm(2) : 0.0);
    Parrafo(s.Titulo, Fuente(PuntosSeccion, true), Mm(2), QColor(0, 0, 110));
    for (std::size_t i = 0; i < s.Bloques.size(); ++i) {
      // A paragraph introduces what follows it: the two start on the same page.
      if (i + 1 < s.Bloques.size() && std::holds_alternative<velunor::Parrafo>(s.Bloques[i])) {
        Asegurar(AltoInicial(s.Bloques[i]) + Mm(2) + AltoInicial(s.Bloques[i + 1]));
      }
      std::visit([this](const auto& bloque) { Poner(bloque); }, s.Bloques[i]);
    }
  }

private:
  void Poner(const velunor::Parrafo& p) { Parrafo(p.Texto, Fuente(PuntosTexto), Mm(2)); }
  void Poner(const TablaInforme& t);
  void Poner(const FiguraRuta& f);
  void Poner(const GraficaInforme& g);

  // The height the start of the section's first block takes: what must follow its title.
  qreal PrimerAlto(const velunor::Seccion& s) const;
  qreal AltoRuta(const FiguraRuta& f, qreal& escala) const;
  qreal Entero(qreal alto) const;
  // The height a block needs on the page where it starts: the whole of what cannot break.
  qreal AltoInicial(const Bloque& b) const;

  QPaintDevice* d_;
  qreal ancho_, alto_;
  qreal y_ = 0.0;
};

qreal Maquetador::AltoRuta(const FiguraRuta& f, qreal& escala) const {
  const QRect rect = DiagramaRuta::RectRuta(f.ruta);
  escala = std::min(Mm(MmPorPixelRuta), ancho_ / rect.width());
  qreal alto = rect.height() * escala;
  if (!f.Pie.empty()) {
    alto += Texto(f.Pie, Fuente(PuntosTexto - 1, false, true), ancho_).Alto();
  }
  return alto;
}

qreal Maquetador::PrimerAlto(const velunor::Seccion& s) const {
  if (s.Bloques.empty()) {
    return 0.0;
  }
  qreal alto = AltoInicial(s.Bloques.front());
  if (s.Bloques.size() > 1 && std::holds_alternative<velunor::Parrafo>(s.Bloques.front())) {
    alto += Mm(2) + AltoInicial(s.Bloques[1]);
  }
  return std::min(alto, alto_ * 0.9);
}

qreal Maquetador::AltoInicial(const Bloque& b) const {
  if (const auto* p = std::get_if<velunor::Parrafo>(&b)) {
    return Entero(Texto(p->Texto, Fuente(PuntosTexto), ancho_).Alto());
  }
  if (const auto* f = std::get_if<FiguraRuta>(&b)) {
    qreal escala = 1.0;
    return Entero(AltoRuta(*f, escala));
  }
  if (const auto* g = std::get_if<GraficaInforme>(&b)) {
    return Entero(
        PintorGrafica(*g, Fuente(PuntosGrafica), d_, Mm(AltoMarcoGraficaMm)).Alto(ancho_));
  }
  return Mm(20); // a table: its title, its header and a row or two
}

// What cannot go on over a page break follows a title whole, unless it is longer than a page.
qreal Maquetador::Entero(qreal alto) const {
  return alto <= alto_ * 0.9 ? alto : Mm(40);
}

void Maquetador::Poner(const FiguraRuta& f) {
  qreal escala = 1.0;
  const qreal alto = AltoRuta(f, escala);
  Asegurar(alto);
  const QRect rect = DiagramaRuta::RectRuta(f.ruta);
  const qreal y = y_;
  const Ruta* ruta = &f.ruta;
  Poner([ruta, rect, escala, y](QPainter& p) {
    p.save();
    p.translate(-rect.left() * escala, y - rect.top() * escala);
    p.scale(escala, escala);
    p.setClipRect(rect);
    DiagramaRuta::PintarRuta(p, *ruta);
    p.restore();
  });
  y_ += rect.height() * escala;
  if (!f.Pie.empty()) {
    Parrafo(f.Pie, Fuente(PuntosTexto - 1, false, true), 0.0);
  }
  y_ += Mm(3);
}

void Maquetador::Poner(const GraficaInforme& g) {
  const PintorGrafica grafica(g, Fuente(PuntosGrafica), d_, Mm(AltoMarcoGraficaMm));
  const qreal alto = grafica.Alto(ancho_);
  Asegurar(alto);
  const QRectF caja(0, y_, ancho_, alto);
  Poner([grafica, caja](QPainter& p) { grafica.Pintar(p, caja); });
  y_ += alto + Mm(4);
}

// A table laid out for one font size: the columns' widths and every cell's lines.
struct TablaDispuesta {
  std::vector<qreal> anchos;
  std::vector<std::vector<TextoPintado>> cabecera, filas;
  std::vector<qreal> altosCabecera, altosFilas;
  bool cabe = false; // every word whole within its column
};

void Maquetador::Poner(const TablaInforme& t) {
  const int columnas = t.NumColumnas();
  if (columnas == 0) {
    return;
  }
  const qreal margenX = Mm(1.2);
  const qreal margenY = Mm(0.7);
  enum class Ajuste { Natural, Palabras, ALaFuerza };
  auto disponer = [&](qreal puntos, Ajuste ajuste) {
    TablaDispuesta r;
    const QFont normal = Fuente(puntos);
    const QFont negrita = Fuente(puntos, true);
    std::vector<qreal> natural(static_cast<std::size_t>(columnas), 0.0);
    std::vector<qreal> minimo(static_cast<std::size_t>(columnas), 0.0);
    auto medir = [&](const std::vector<std::vector<std::string>>& filas, const QFont& fuente,
                     std::vector<std::vector<TextoPintado>>& destino) {
      for (const auto& fila : filas) {
        destino.emplace_back();
        for (int c = 0; c < columnas; ++c) {
          const std::string& celda =
              static_cast<std::size_t>(c) < fila.size() ? fila[static_cast<std::size_t>(c)] : "";
          destino.back().emplace_back(celda, fuente, d_);
          const auto k = static_cast<std::size_t>(c);
          // A little room besides the measured width: the painted string may kern a hair wider.
          natural[k] = std::max(natural[k], destino.back().back().AnchoNatural() * 1.01);
          minimo[k] = std::max(minimo[k], destino.back().back().AnchoMinimo() * 1.01);
        }
      }
    };
    medir(t.Cabecera, negrita, r.cabecera);
    medir(t.Filas, normal, r.filas);
    const qreal relleno = 2.0 * margenX * columnas;
    const qreal sumaNatural = std::accumulate(natural.begin(), natural.end(), 0.0);
    const qreal sumaMinimo = std::accumulate(minimo.begin(), minimo.end(), 0.0);
    r.anchos.resize(static_cast<std::size_t>(columnas));
    if (sumaNatural + relleno <= ancho_) {
      r.anchos = natural;
      r.cabe = true;
    } else if (ajuste == Ajuste::Natural) {
      return r;
    } else if (sumaMinimo + relleno <= ancho_) {
      // Every column gets its widest word, and the room left goes to the columns that would
      // wrap, in proportion to what they lack.
      const qreal sobra = ancho_ - relleno - sumaMinimo;
      const qreal falta = sumaNatural - sumaMinimo;
      for (std::size_t k = 0; k < r.anchos.size(); ++k) {
        r.anchos[k] = minimo[k] + (falta > 0.0 ? sobra * (natural[k] - minimo[k]) / falta : 0.0);
      }
      r.cabe = true;
    } else if (ajuste == Ajuste::ALaFuerza) {
      // Even the smallest size does not keep every word whole: the page's width shared out,
      // and words broken where they must be.
      for (std::size_t k = 0; k < r.anchos.size(); ++k) {
        r.anchos[k] = (ancho_ - relleno) * natural[k] / std::max(sumaNatural, 1.0);
      }
    } else {
      return r;
    }
    for (qreal& a : r.anchos) {
      a += 2.0 * margenX;
    }
    auto alturas = [&](std::vector<std::vector<TextoPintado>>& filas, std::vector<qreal>& altos) {
      for (auto& fila : filas) {
        qreal alto = 0.0;
        for (std::size_t k = 0; k < fila.size(); ++k) {
          alto = std::max(alto, fila[k].Disponer(r.anchos[k] - 2.0 * margenX));
        }
        altos.push_back(alto + 2.0 * margenY);
      }
    };
    alturas(r.cabecera, r.altosCabecera);
    alturas(r.filas, r.altosFilas);
    return r;
  };

  // A size at which no cell wraps, down to SinPartirMinimo; else the largest at which every
  // word stays whole; else the smallest, words broken.
  TablaDispuesta tabla;
  for (const qreal puntos : TamanosTabla) {
    if (puntos < SinPartirMinimo) {
      break;
    }
    tabla = disponer(puntos, Ajuste::Natural);
    if (tabla.cabe) {
      break;
    }
  }
  for (std::size_t k = 0; !tabla.cabe && k < std::size(TamanosTabla); ++k) {
    const bool ultimo = k + 1 == std::size(TamanosTabla);
    tabla = disponer(TamanosTabla[k], ultimo ? Ajuste::ALaFuerza : Ajuste::Palabras);
  }

  const qreal altoCabecera =
      std::accumulate(tabla.altosCabecera.begin(), tabla.altosCabecera.end(), 0.0);
  const qreal primeraFila = tabla.altosFilas.empty() ? 0.0 : tabla.altosFilas.front();
  qreal altoTitulo = 0.0;
  std::optional<TextoPintado> titulo;
  if (!t.Titulo.empty()) {
    titulo = Texto(t.Titulo, Fuente(PuntosTexto, true), ancho_);
    altoTitulo = titulo->Alto() + Mm(1);
  }
  // The title, the header and the first row stay together.
  Asegurar(altoTitulo + altoCabecera + primeraFila);
  if (titulo) {
    Parrafo(t.Titulo, Fuente(PuntosTexto, true), Mm(1));
  }

  const std::vector<Alineacion> alineaciones = t.Alineaciones;
  auto fila = [&](const std::vector<TextoPintado>& celdas, qreal alto, bool cabecera) {
    const qreal y = y_;
    const std::vector<qreal> anchos = tabla.anchos;
    Poner([celdas, alto, cabecera, y, anchos, alineaciones, margenX, margenY](QPainter& p) {
      qreal x = 0.0;
      p.save();
      for (std::size_t k = 0; k < celdas.size(); ++k) {
        const QRectF caja(x, y, anchos[k], alto);
        if (cabecera) {
          p.fillRect(caja, QColor(232, 232, 240));
        }
        p.setPen(QPen(QColor(150, 150, 150), 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(caja);
        p.setPen(Qt::black);
        celdas[k].Pintar(p, QPointF(x + margenX, y + margenY), anchos[k] - 2.0 * margenX,
                         alineaciones[k]);
        x += anchos[k];
      }
      p.restore();
    });
    y_ += alto;
  };
  auto cabeceras = [&] {
    for (std::size_t i = 0; i < tabla.cabecera.size(); ++i) {
      fila(tabla.cabecera[i], tabla.altosCabecera[i], true);
    }
  };
  cabeceras();
  // The note under the table stays with its last row.
  qreal altoNota = 0.0;
  if (!t.Nota.empty()) {
    altoNota = Mm(1.5) + Texto(t.Nota, FuenteNota(), ancho_).Alto();
  }
  for (std::size_t i = 0; i < tabla.filas.size(); ++i) {
    const bool ultima = i + 1 == tabla.filas.size();
    if (y_ + tabla.altosFilas[i] + (ultima ? altoNota : 0.0) > alto_ && i > 0) {
      // Over the page: the header rows again at the top of the next one.
      NuevaPagina();
      cabeceras();
    }
    fila(tabla.filas[i], tabla.altosFilas[i], false);
  }
  y_ += Mm(1.5);
  if (!t.Nota.empty()) {
    Parrafo(t.Nota, FuenteNota(), 0.0, QColor(60, 60, 60));
  }
  y_ += Mm(2.5);
}

} // namespace

QString ImpresionInforme::PiePagina(int pagina, int paginas) {
  return tr("Página %1 de %2").arg(pagina).arg(paginas);
}

int ImpresionInforme::Pintar(QPainter& pintor, QPagedPaintDevice& dispositivo) const {
  const qreal ancho = dispositivo.width();
  const qreal alto = dispositivo.height();
  const qreal pie = PieMm * dispositivo.logicalDpiY() / 25.4;
  Maquetador maquetador(&dispositivo, ancho, alto - pie);
  maquetador.Cabecera(informe_);
  for (const Seccion& s : informe_.Secciones) {
    maquetador.Seccion(s);
  }
  const int paginas = static_cast<int>(maquetador.paginas.size());
  const QFont fuentePie = Fuente(8.5);
  for (int i = 0; i < paginas; ++i) {
    if (i > 0) {
      dispositivo.newPage();
    }
    for (const Operacion& op : maquetador.paginas[static_cast<std::size_t>(i)]) {
      op(pintor);
    }
    pintor.save();
    pintor.setFont(fuentePie);
    pintor.setPen(QColor(80, 80, 80));
    pintor.drawText(QRectF(0, alto - pie, ancho, pie), Qt::AlignHCenter | Qt::AlignBottom,
                    PiePagina(i + 1, paginas));
    pintor.restore();
  }
  return paginas;
}

QByteArray ImpresionInforme::Pdf() const {
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&bytes);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    pdf.setResolution(300);
    pdf.setTitle(QString::fromStdString(informe_.Titulo));
    pdf.setCreator(QStringLiteral("Velunor"));
    QPainter pintor;
    if (!pintor.begin(&pdf)) {
      return {};
    }
    Pintar(pintor, pdf);
    if (!pintor.end()) {
      return {};
    }
  }
  return bytes.data();
}

} // namespace velunor
