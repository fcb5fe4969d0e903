// Renders the main window offscreen in a few states and saves PNGs to look at: the start state,
// the pathway for 1, 3 and 9 steps (and 9 on a 1024 x 768 screen, and tried on 800 x 600), effector
// arcs of several laws, the about box, the kinetics (every law's group) and concentrations dialogs
// for 1, 3 and 9 steps, the fluxes window for 1, 2 and 9 steps, the coefficient window's tables
// and list for 1, 2, 3 and 9 steps and with a metabolite at 0, a model saved and opened again,
// with the file dialogs and the message for a refused file, and a live run of 3 and 9 steps
// running, paused, step by step, at its end and at a steady state.
//
//   QT_QPA_PLATFORM=offscreen velunor_capturas <folder>

#include "apoyo/AccesoVentana.h"
#include "ui/AlmacenTablaModelos.h"
#include "ui/AreaCliente.h"
#include "ui/DiagramaRuta.h"
#include "ui/DialogosArchivo.h"
#include "ui/TFAcercaDe.h"
#include "ui/TFCinetica.h"
#include "ui/TFConcentraciones.h"
#include "ui/TForm1.h"
#include "ui/analisis/UnitCoefOK.h"
#include "ui/analisis/UnitFlujos.h"
#include "ui/comun/Dialogos.h"
#include "ui/comun/Estilo.h"
#include "ui/comun/Idiomas.h"
#include "ui/corrida/ControlCorrida.h"

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

using namespace velunor;
using velunor::prueba::Controles;

namespace {

// Nothing blocks: questions are answered No and dialogs are only rendered.
struct DialogosMudos : Dialogos {
  bool Preguntar(QWidget*, const QString&) override { return false; }
  void Informar(QWidget*, const QString&) override {}
  void MostrarError(QWidget*, const QString& texto) override {
    std::fprintf(stderr, "%s\n", qPrintable(texto));
  }
  int MostrarModal(QDialog&) override { return QDialog::Rejected; }
};

void Esperar(int ms) {
  QDeadlineTimer limite(ms);
  while (!limite.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
}

std::unique_ptr<TForm1> NuevaVentana(QSize pantalla = QSize(1280, 1024)) {
  OpcionesVentana opciones;
  opciones.CarpetaPrograma = QStringLiteral(VELUNOR_CARPETA_PROGRAMA);
  opciones.dialogos = std::make_shared<DialogosMudos>();
  opciones.TamanoPantalla = [pantalla] { return pantalla; };
  auto form = std::make_unique<TForm1>(opciones);
  form->show();
  QDeadlineTimer limite(5000);
  while (!form->Activada() && !limite.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return form;
}

void Entrada(TForm1& form, int n) {
  Controles(form).EdEtapas->setText(QString::number(n));
  form.EdEtapasExit();
}

void Leyes(TForm1& form, const std::vector<std::tuple<int, const char*, int>>& leyes) {
  for (const auto& [i, ley, efector] : leyes) {
    form.Sesion().ruta.Cinetica[i].Ecua = ley;
    form.Sesion().ruta.Cinetica[i].RiaIndex = efector;
  }
  form.Diagrama().DibujarFlechas();
  form.Diagrama().DibujarArcos();
}

bool Guardar(QWidget& w, const QDir& carpeta, const char* nombre) {
  Esperar(50);
  const QString ruta = carpeta.filePath(QString::fromLatin1(nombre));
  if (!w.grab().save(ruta)) {
    std::fprintf(stderr, "No se puede escribir %s\n", qPrintable(ruta));
    return false;
  }
  std::printf("%s\n", qPrintable(ruta));
  return true;
}

// A part of the window enlarged, to look at pixels.
bool GuardarDetalle(QWidget& w, const QRect& zona, int factor, const QDir& carpeta,
                    const char* nombre) {
  const QString ruta = carpeta.filePath(QString::fromLatin1(nombre));
  const QImage parte = w.grab(zona).toImage();
  if (!parte.scaled(parte.size() * factor).save(ruta)) {
    std::fprintf(stderr, "No se puede escribir %s\n", qPrintable(ruta));
    return false;
  }
  std::printf("%s\n", qPrintable(ruta));
  return true;
}

// A paused run of n reversible Michaelis-Menten steps: falling concentrations, rates of a few
// magnitudes (the first in the thousands), and the window's rate arrays filled as a run does.
void RutaEnPausa(TForm1& form, int n) {
  Entrada(form, n);
  Ruta& ruta = form.Sesion().ruta;
  for (int i = 0; i < n; ++i) {
    TipoCine& c = ruta.Cinetica[static_cast<std::size_t>(i)];
    c.Ecua = "Michaelis-Menten (Reversible)";
    c.Vmd = i == 0 ? 1234.5 : 3.0 + i;
    c.Keq = 2.0 + 0.5 * i;
  }
  for (int i = 0; i <= n; ++i) {
    ruta.Cinetica[static_cast<std::size_t>(i)].ConcReact = 12.0 / (i + 1);
  }
  AsignarCalculos(ruta, form.Sesion().evaluacion);
  Evaluacion& ev = form.Sesion().evaluacion;
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    EvaluarEtapa(ruta, ev, i);
    ev.VdeEtapa[k] = ev.Vde;
    ev.VizEtapa[k] = ev.Viz;
    ev.FlujoEtapa[k] = ev.Flujo[k];
  }
}

// A pathway ready to run: mixed laws, the end product fixed so a steady state comes, the
// concentration frames shown and the time entry confirmed.
void RutaLista(TForm1& form, int n, const char* tiempo) {
  Entrada(form, n);
  const char* leyes[] = {"Michaelis-Menten (Reversible)", "Coop. Hill (Irreversible)",
                         "Michaelis-Menten (Reversible)", "Inhibición no comp. (Reversible)",
                         "Acción de masas (Irreversible)"};
  for (int i = 0; i <= n; ++i) {
    TipoCine& c = form.Sesion().ruta.Cinetica[static_cast<std::size_t>(i)];
    c.ConcReactIni = c.ConcReact = i == 0 ? 20.0 : 8.0 / (i + 1);
    c.ConcCte = i == 0 || i == n;
    if (i < n) {
      c.Ecua = leyes[i % 5];
      c.Vmd = 4.0 + i;
      c.Keq = 3.0;
    }
  }
  form.Diagrama().DibujarFlechas();
  form.TButConcentracionesClick();
  Controles(form).EdTiempo->setText(QString::fromLatin1(tiempo));
  form.EdTiempoExit();
}

bool EsperarFinDeCorrida(TForm1& form) {
  QDeadlineTimer limite(20000);
  while (form.Corrida().HiloSimulacion() != nullptr && !limite.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return form.Corrida().HiloSimulacion() == nullptr;
}

template <class Ventana> void EsperarActivacion(Ventana& v) {
  v.show();
  QDeadlineTimer limite(5000);
  while (!v.Activada() && !limite.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
}

// The file dialogs answered with one path; errors kept to be shown as the window shows them.
struct ArchivoFijo : DialogosArchivo {
  QString ruta;
  QString NombreGuardar(QWidget*, const QString&) override { return ruta; }
  QString NombreAbrir(QWidget*) override { return ruta; }
};
struct DialogosAnotados : DialogosMudos {
  QString error;
  void MostrarError(QWidget*, const QString& texto) override { error = texto; }
};

std::unique_ptr<TForm1> VentanaConArchivos(const QString& datos, const QString& archivo,
                                           std::shared_ptr<Dialogos> dialogos) {
  OpcionesVentana opciones;
  opciones.CarpetaPrograma = QStringLiteral(VELUNOR_CARPETA_PROGRAMA);
  opciones.dialogos = std::move(dialogos);
  opciones.almacen = std::make_shared<AlmacenTablaModelos>(QFile::encodeName(datos).toStdString());
  auto fijo = std::make_shared<ArchivoFijo>();
  fijo->ruta = archivo;
  opciones.archivos = fijo;
  opciones.TamanoPantalla = [] { return QSize(1280, 1024); };
  auto form = std::make_unique<TForm1>(opciones);
  form->show();
  QDeadlineTimer limite(5000);
  while (!form->Activada() && !limite.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return form;
}

// A 3-step model saved and opened again in a new window; the two file dialogs; the message for
// a file that is not a model. Everything on disk stays in a temporary folder.
bool CapturasArchivos(const QDir& carpeta) {
  QTemporaryDir tmp;
  if (!tmp.isValid()) {
    return false;
  }
  const QString datos = tmp.filePath(QStringLiteral("datos"));
  const QString modelo = tmp.filePath(QString::fromUtf8("ruta-inhibición.lin"));
  bool bien = true;
  {
    auto a = VentanaConArchivos(datos, modelo, std::make_shared<DialogosMudos>());
    Entrada(*a, 3);
    Leyes(*a, {{0, "Michaelis-Menten (Reversible)", 0},
               {1, "Inhibición comp. (Reversible)", 3},
               {2, "Michaelis-Menten (Irreversible)", 0}});
    const double conc[] = {5, 1, 0.5, 2.5};
    for (std::size_t i = 0; i < 4; ++i) {
      a->Sesion().ruta.Cinetica[i].Etapa = i < 3 ? EtiquetaEtapa(int(i)) : "";
      a->Sesion().ruta.Cinetica[i].ConcReact = a->Sesion().ruta.Cinetica[i].ConcReactIni = conc[i];
    }
    a->Sesion().ruta.Cinetica[0].ConcCte = true;
    a->TButConcentracionesClick(); // the dialog answered at once; frames, bars and saving follow
    a->Guardarcomo1Click();
  }
  {
    auto b = VentanaConArchivos(datos, modelo, std::make_shared<DialogosMudos>());
    b->Abrir1Click();
    bien &= Guardar(*b, carpeta, "abierto3.png");
    bien &= GuardarDetalle(*b, QRect(100, 60, 460, 200), 2, carpeta, "detalle_abierto3.png");

    auto guardar = CrearDialogoGuardar(b.get(), modelo);
    guardar->show();
    bien &= Guardar(*guardar, carpeta, "dialogo_guardar.png");
    guardar->hide();
    auto abrir = CrearDialogoAbrir(b.get());
    abrir->setDirectory(tmp.path());
    abrir->show();
    bien &= Guardar(*abrir, carpeta, "dialogo_abrir.png");
  }
  {
    const QString malo = tmp.filePath(QStringLiteral("notas.lin"));
    QFile f(malo);
    if (f.open(QIODevice::WriteOnly)) {
      f.write("Apuntes de clase, no un modelo\n");
      f.close();
    }
    auto dialogos = std::make_shared<DialogosAnotados>();
    auto c = VentanaConArchivos(datos, malo, dialogos);
    c->Abrir1Click();
    QMessageBox caja(QMessageBox::Critical, QStringLiteral("Velunor"), dialogos->error,
                     QMessageBox::Ok, c.get());
    caja.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    caja.show();
    bien &= Guardar(caja, carpeta, "archivo_rechazado.png");
  }
  return bien;
}

} // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // VELUNOR_IDIOMA=en pictures the English windows.
  InstalarIdioma(IdiomaDeCodigo(qEnvironmentVariable("VELUNOR_IDIOMA")).value_or(Idioma::Espanol));
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s <carpeta>\n", argv[0]);
    return 2;
  }
  SustituirFuentes();
  QDir carpeta(QString::fromLocal8Bit(argv[1]));
  if (!carpeta.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "No se puede crear %s\n", argv[1]);
    return 1;
  }
  bool bien = true;

  {
    auto form = NuevaVentana();
    bien &= Guardar(*form, carpeta, "inicio.png");
    bien &= GuardarDetalle(*form, QRect(0, 0, 400, 160), 3, carpeta, "detalle_barra.png");
  }
  for (const auto& [n, nombre] :
       {std::pair{1, "etapas1.png"}, std::pair{3, "etapas3.png"}, std::pair{9, "etapas9.png"}}) {
    auto form = NuevaVentana();
    Entrada(*form, n);
    bien &= Guardar(*form, carpeta, nombre);
  }
  {
    // Nine steps on a 1024 x 768 screen, scrolled to the pathway's end; and tried on 800 x 600.
    auto form = NuevaVentana(QSize(1024, 768));
    Entrada(*form, 9);
    QScrollBar* barra = form->Area()->horizontalScrollBar();
    Esperar(50);
    barra->setValue(barra->maximum());
    bien &= Guardar(*form, carpeta, "pantalla1024_etapas9.png");
    Controles(*form).Button1->click();
    barra->setValue(0);
    bien &= Guardar(*form, carpeta, "pantalla800_etapas9.png");
  }
  {
    auto form = NuevaVentana();
    Entrada(*form, 5);
    Leyes(*form, {{0, "Inhibición comp. (Reversible)", 5},
                  {1, "Activación alostérica (Irreversible)", 0},
                  {2, "Inh. exceso sustrato (Irreversible)", 2},
                  {3, "Michaelis-Menten (Irreversible)", 0},
                  {4, "Inhibición alost. (Reversible)", 1}});
    bien &= Guardar(*form, carpeta, "arcos5.png");
    bien &= GuardarDetalle(*form, QRect(100, 90, 560, 150), 2, carpeta, "detalle_arcos5.png");
  }
  {
    auto form = NuevaVentana();
    Entrada(*form, 9);
    Leyes(*form, {{0, "Michaelis-Menten (Reversible)", 0},
                  {2, "Inhibición comp. (Irreversible)", 7},
                  {5, "Activación alostérica (Irreversible)", 1},
                  {7, "Inhibición no comp. (Reversible)", 9},
                  {8, "Inhibición comp. (Reversible)", 0}});
    bien &= Guardar(*form, carpeta, "arcos9.png");
    bien &= GuardarDetalle(*form, QRect(600, 90, 500, 150), 2, carpeta, "detalle_arcos9.png");
  }
  for (int n : {1, 3, 9}) {
    auto form = NuevaVentana();
    Entrada(*form, n);
    {
      Ruta modelo = form->Sesion().ruta;
      if (n == 3) {
        modelo.Cinetica[1].RiaIndex = 2;
      }
      TFCinetica cinetica(std::move(modelo), false, form->Mensajes(), form.get());
      cinetica.show();
      cinetica.activateWindow();
      Esperar(100);
      if (n == 3) {
        // Every law's group, shown for step 1 (its effector list holds A to D).
        cinetica.ListBox1->setCurrentRow(1);
        for (int j = 0; j < cinetica.ListBox2->count(); ++j) {
          cinetica.ListBox2->setCurrentRow(j);
          cinetica.ListBox2Click();
          const QByteArray nombre =
              QStringLiteral("cinetica3_ley%1.png").arg(j, 2, 10, QLatin1Char('0')).toLatin1();
          bien &= Guardar(cinetica, carpeta, nombre.constData());
          if (cinetica.Grupo(Ley::CoHI)->isVisible()) {
            bien &= GuardarDetalle(cinetica, QRect(300, 20, 200, 120), 3, carpeta,
                                   "detalle_cinetica_hill.png");
          }
        }
      } else {
        const QByteArray nombre = QStringLiteral("cinetica%1.png").arg(n).toLatin1();
        bien &= Guardar(cinetica, carpeta, nombre.constData());
      }
    }
    {
      TFConcentraciones conc(form->Sesion().ruta, {}, form->Mensajes(), form.get());
      conc.show();
      conc.activateWindow();
      Esperar(100);
      if (!conc.Fija.empty()) {
        conc.Fija.back()->setChecked(true);
      }
      const QByteArray nombre = QStringLiteral("concentraciones%1.png").arg(n).toLatin1();
      bien &= Guardar(conc, carpeta, nombre.constData());
    }
  }
  {
    TFAcercaDe acercaDe;
    acercaDe.show();
    bien &= Guardar(acercaDe, carpeta, "acercade.png");
  }
  for (const auto& [n, nombre, nombreQ] : {std::tuple{1, "flujos1.png", "flujos1_q.png"},
                                           std::tuple{2, "flujos2.png", "flujos2_q.png"},
                                           std::tuple{9, "flujos9.png", "flujos9_q.png"}}) {
    auto form = NuevaVentana();
    RutaEnPausa(*form, n);
    TFFlujos flujos(form->Sesion().ruta, form->Sesion().evaluacion, form->Mensajes(), form.get());
    EsperarActivacion(flujos);
    bien &= Guardar(flujos, carpeta, nombre);
    flujos.ButQClick();
    bien &= Guardar(flujos, carpeta, nombreQ);
  }
  // The tables (coefN.png), the list (coefN_lista.png) and, taller than the window, the list's
  // end (coefN_fin.png); coef3_cero.png with the final product fixed at 0 and coef3_b_cero.png
  // with B at 0 (elasticities "—", coefficients "No definido").
  for (const auto& [n, nombre, conCero] :
       {std::tuple{1, "coef1", -1}, std::tuple{2, "coef2", -1}, std::tuple{3, "coef3", -1},
        std::tuple{9, "coef9", -1}, std::tuple{3, "coef3_cero", 3},
        std::tuple{3, "coef3_b_cero", 1}}) {
    auto form = NuevaVentana();
    RutaEnPausa(*form, n);
    if (conCero >= 0) {
      form->Sesion().ruta.Cinetica[static_cast<std::size_t>(conCero)].ConcReact = 0.0;
      form->Sesion().ruta.Cinetica[static_cast<std::size_t>(conCero)].ConcCte = true;
    }
    form->Sesion().controlMetabolico.CalcularElasticidades(form->Sesion().ruta,
                                                           form->Sesion().evaluacion);
    TFCoefOK coef(form->Sesion().controlMetabolico, n, form->Mensajes(), form.get());
    EsperarActivacion(coef);
    const QByteArray base(nombre);
    bien &= Guardar(coef, carpeta, (base + ".png").constData());
    coef.Pestanas->setCurrentWidget(coef.Desplazamiento);
    bien &= Guardar(coef, carpeta, (base + "_lista.png").constData());
    QScrollBar* barra = coef.Desplazamiento->verticalScrollBar();
    if (barra->maximum() > 0) {
      barra->setValue(barra->maximum());
      bien &= Guardar(coef, carpeta, (base + "_fin.png").constData());
    }
  }
  bien &= CapturasArchivos(carpeta);
  // The live run: running (slow, every refresh painted), paused, step by step, at its end, and
  // at a steady state.
  for (const auto& [n, marcha, pausa] :
       {std::tuple{3, "corrida3_marcha.png", "corrida3_pausa.png"},
        std::tuple{9, "corrida9_marcha.png", "corrida9_pausa.png"}}) {
    auto form = NuevaVentana();
    RutaLista(*form, n, "0");
    Controles(form).ScrollBarVel->setValue(-20);
    form->ButEmpezarClick();
    Esperar(1500);
    bien &= Guardar(*form, carpeta, marcha);
    form->BtDetenerClick();
    bien &= Guardar(*form, carpeta, pausa);
    if (n == 3) {
      form->BtDetenerClick();
      form->ButPasoAPasoClick();
      form->ButPaso2Click();
      form->ButPaso2Click();
      bien &= Guardar(*form, carpeta, "corrida3_paso.png");
    }
  }
  {
    auto form = NuevaVentana();
    RutaLista(*form, 3, "400");
    form->ButEmpezarClick();
    bien &= EsperarFinDeCorrida(*form);
    bien &= Guardar(*form, carpeta, "corrida3_fin.png");
  }
  {
    auto form = NuevaVentana();
    RutaLista(*form, 3, "3000000");
    form->ButEmpezarClick();
    bien &= EsperarFinDeCorrida(*form);
    bien &= Guardar(*form, carpeta, "corrida3_estacionario.png");
  }
  {
    // The steady state solved with "Estacionario", before any run, with its line in words.
    auto form = NuevaVentana();
    RutaLista(*form, 3, "0");
    form->ButEstacionarioClick();
    QCoreApplication::processEvents();
    bien &= Guardar(*form, carpeta, "estacionario3_calculado.png");
  }
  return bien ? 0 : 1;
}
