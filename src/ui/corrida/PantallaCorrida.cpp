#include "ui/corrida/PantallaCorrida.h"

#include "common/Formatos.h"
#include "simulation/EnlaceCorrida.h"
#include "ui/TForm1.h"
#include "ui/comun/Estilo.h"
#include "ui/comun/TShape.h"

#include <QLabel>

namespace velunor {

namespace {

constexpr int Paso = 85;

template <class T> void Borrar(std::vector<QPointer<T>>& v) {
  for (auto& p : v) {
    delete p.data();
    p = nullptr;
  }
}

TShape* Barra(QWidget* capa, const QString& nombre, int x, int ancho, int alto,
              const QColor& relleno) {
  auto* barra = new TShape(capa);
  barra->setObjectName(nombre);
  barra->setGeometry(x, PantallaCorrida::TopeBarrasVel, ancho, alto);
  barra->FijarRelleno(relleno);
  barra->show();
  return barra;
}

QString Velocidad(double x) {
  return QString::fromStdString(FormatoNumero(x, 6, 3));
}

} // namespace

void PantallaCorrida::CrearElementos() {
  TForm1& f = form_;
  const int n = f.ruta.NumEtapas;
  const auto pasos = static_cast<std::size_t>(n);
  Borrar(f.EtiqVde);
  Borrar(f.EtiqViz);
  Borrar(f.EtiqFlujo);
  Borrar(f.ShapeBarraVde);
  Borrar(f.ShapeBarraViz);
  Borrar(f.ShapeBarraFlu);
  f.EtiqVde.resize(pasos);
  f.EtiqViz.resize(pasos);
  f.EtiqFlujo.resize(pasos);
  f.ShapeBarraVde.resize(pasos + 1);
  f.ShapeBarraViz.resize(pasos + 1);
  f.ShapeBarraFlu.resize(pasos + 1);

  QWidget* capa = f.CapaGrafica();
  const QFont fina = FuentePixeles(FuenteArial, PixelesDePuntos(10));
  const QFont neta = FuentePixeles(FuenteArial, PixelesDePuntos(12), true);
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const int x = 160 + Paso * i;
    f.EtiqVde[k] =
        CrearEtiqueta(capa, QStringLiteral("EtiqVde%1").arg(i), QString(), x, 179, fina, Azul);
    f.EtiqViz[k] =
        CrearEtiqueta(capa, QStringLiteral("EtiqViz%1").arg(i), QString(), x, 204, fina, Marino);
    f.EtiqFlujo[k] =
        CrearEtiqueta(capa, QStringLiteral("EtiqFlujo%1").arg(i), QString(), x, 231, neta, Verde);
    for (QLabel* l : {f.EtiqVde[k].data(), f.EtiqViz[k].data(), f.EtiqFlujo[k].data()}) {
      l->show();
    }
  }
  for (int i = 0; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    f.ShapeBarraVde[k] =
        Barra(capa, QStringLiteral("ShapeBarraVde%1").arg(i), 162 + Paso * i, 15, 170, Azul);
    f.ShapeBarraViz[k] =
        Barra(capa, QStringLiteral("ShapeBarraViz%1").arg(i), 192 + Paso * i, 15, 70, Marino);
    f.ShapeBarraFlu[k] =
        Barra(capa, QStringLiteral("ShapeBarraFlu%1").arg(i), 180 + Paso * i, 10, 100, Verde);
  }
  // Element N of each kind is the legend swatch, with its caption right under it.
  f.ShapeBarraVde[pasos]->move(212 + Paso * n, TopeBarrasVel);
  f.ShapeBarraViz[pasos]->move(242 + Paso * n, TopeBarrasVel);
  f.ShapeBarraFlu[pasos]->move(230 + Paso * n, TopeBarrasVel);
  f.LabBarraVde->move(212 + Paso * n, f.LabBarraVde->y());
  f.LabBarraViz->move(242 + Paso * n, f.LabBarraViz->y());
  f.LabBarraFlu->move(230 + Paso * n, f.LabBarraFlu->y());
  f.LabBarraFlu2->move(230 + Paso * n, f.LabBarraFlu2->y());
  for (QLabel* l : {f.LabBarraVde, f.LabBarraViz, f.LabBarraFlu, f.LabBarraFlu2}) {
    l->raise();
    l->show();
  }
}

void PantallaCorrida::VaciarElementos() {
  TForm1& f = form_;
  for (auto* etiquetas : {&f.EtiqVde, &f.EtiqViz, &f.EtiqFlujo}) {
    for (auto& l : *etiquetas) {
      if (l) {
        PonerTexto(l, QString());
      }
    }
  }
  for (auto* barras : {&f.ShapeBarraVde, &f.ShapeBarraViz, &f.ShapeBarraFlu}) {
    for (auto& b : *barras) {
      if (b) {
        b->hide();
      }
    }
  }
  for (QLabel* l : {f.LabBarraVde, f.LabBarraViz, f.LabBarraFlu, f.LabBarraFlu2}) {
    l->hide();
  }
}

void PantallaCorrida::DestruirEtiquetas() {
  Borrar(form_.EtiqVde);
  Borrar(form_.EtiqViz);
  Borrar(form_.EtiqFlujo);
}

void PantallaCorrida::CrearBandaBlanca() {
  TForm1& f = form_;
  delete f.ShapeBarraFle.data();
  auto* banda = new TShape(f.CapaGrafica());
  banda->setObjectName(QStringLiteral("ShapeBarraFle"));
  banda->FijarPluma(Qt::white);
  banda->FijarRelleno(QColor(Qt::white));
  banda->setGeometry(102, 220, Paso * f.ruta.NumEtapas + 162, 20);
  banda->show();
  f.ShapeBarraFle = banda;
}

void PantallaCorrida::Pintar(const Instantanea& r) {
  TForm1& f = form_;
  ++pintadas_;
  PonerTexto(f.Label2, QString::number(r.iteracion));
  if (!r.hayDatos) {
    return;
  }
  const int n = r.n;
  for (int i = 0; i < n && static_cast<std::size_t>(i) < f.EtiqVde.size(); ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (f.EtiqVde[k]) {
      PonerTexto(f.EtiqVde[k], Velocidad(r.vde[k]));
      PonerTexto(f.EtiqViz[k], Velocidad(r.viz[k]));
      PonerTexto(f.EtiqFlujo[k], Velocidad(r.flujo[k]));
    }
    const AlturasEtapa& a = r.alturas[k];
    if (TShape* b = f.ShapeBarraVde[k]) {
      b->setGeometry(b->x(), TopeBarrasVel, b->width(), a.vde);
    }
    if (TShape* b = f.ShapeBarraViz[k]) {
      b->setGeometry(b->x(), TopeBarrasVel, b->width(), a.viz);
    }
    if (TShape* b = f.ShapeBarraFlu[k]) {
      b->setGeometry(b->x(), TopeBarrasVel, b->width(), a.flujo);
      b->FijarRelleno(a.amarillo ? Amarillo : Verde);
    }
  }
  for (int i = 0; i <= n && static_cast<std::size_t>(i) < f.EtiqConc.size(); ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (f.EtiqConc[k]) {
      PonerTexto(f.EtiqConc[k], QString::number(RedondearPar(r.conc[k])));
    }
  }
  f.PonerAlturasConc(r.alturaConc.data(), n);
}

} // namespace velunor
