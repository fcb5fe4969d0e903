// The main window's report commands: "Exportar informe…" (a PDF) and "Imprimir…". The core
// builds the report from what the session holds (ConstruirInforme); the window gathers that from
// the document and the teaching windows open, and ImpresionInforme lays it out on the pages.

#include "ui/TForm1.h"

#include "informe/ConstruirInforme.h"
#include "informe/TextosInforme.h"
#include "storage/Archivos.h"
#include "storage/ErrorAlmacen.h"
#include "ui/DialogosArchivo.h"
#include "ui/ImpresionInforme.h"
#include "ui/analisis/TFBarrido.h"
#include "ui/analisis/TFOfertaDemanda.h"
#include "ui/analisis/TFTitulacion.h"
#include "ui/comun/Dialogos.h"
#include "ui/comun/Idiomas.h"
#include "ui/corrida/ControlCorrida.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <cstdint>
#include <span>

namespace velunor {

void TForm1::CrearMenuInforme() {
  ExportarInforme1 = new QAction(tr("Exportar &informe…"), this);
  ExportarInforme1->setObjectName(QStringLiteral("ExportarInforme1"));
  Imprimir1 = new QAction(tr("&Imprimir…"), this);
  Imprimir1->setObjectName(QStringLiteral("Imprimir1"));
  Imprimir1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  // Under the model-file commands, before the run's.
  const QList<QAction*> acciones = Archivo->actions();
  const qsizetype tras = acciones.indexOf(ImportarSbml1);
  QAction* antes = tras >= 0 && tras + 1 < acciones.size() ? acciones[tras + 1] : nullptr;
  Archivo->insertAction(antes, ExportarInforme1);
  Archivo->insertAction(antes, Imprimir1);
  connect(ExportarInforme1, &QAction::triggered, this, [this] { ExportarInforme1Click(); });
  connect(Imprimir1, &QAction::triggered, this, [this] { Imprimir1Click(); });

  // The coefficients describe the state they were computed at: an edit of the model or a run
  // taking it on makes them another state's.
  connect(&sesion_, &SesionModelo::ModeloCambiado, this, [this](PartesModelo que) {
    if ((que & ~partes::Archivo) != 0) {
      ultimoControl_.reset();
      motivoSinControl_.clear();
    }
  });
  connect(&sesion_, &SesionModelo::FaseCambiada, this, [this](Fase nueva, Fase) {
    if (sesion_.HayCorrida() || nueva == Fase::SinRuta || nueva == Fase::Edicion) {
      ultimoControl_.reset();
      motivoSinControl_.clear();
    }
  });
  HabilitarInforme();
}

bool TForm1::InformeDisponible() const {
  return sesion_.HayRuta() && !sesion_.HayCorrida();
}

void TForm1::HabilitarInforme() {
  if (ExportarInforme1 == nullptr) {
    return;
  }
  const bool si = InformeDisponible();
  ExportarInforme1->setEnabled(si);
  Imprimir1->setEnabled(si);
}

DatosInforme TForm1::DatosDelInforme() {
  DatosInforme datos;
  datos.ruta = Corrida().CopiaDelModelo();
  // The file the caption names: the one opened (a JSON or SBML document too) or last saved.
  datos.Archivo = nombreTitulo_.isEmpty() ? std::string(TextoDeInforme(TextoInforme::SinGuardar))
                                          : QFileInfo(nombreTitulo_).fileName().toStdString();
  // The date in the interface's language ("4 de enero de 2027, 18:10", "4 January 2027, 18:10").
  datos.Fecha = LocaleNumeros()
                    .toString(QDateTime::currentDateTime(), tr("d 'de' MMMM 'de' yyyy, HH:mm"))
                    .toStdString();

  // A run paused, failed or finished; a restart or Terminar clears its history.
  const Fase fase = sesion_.fase();
  const bool trasCorrida = fase == Fase::Pausa || fase == Fase::Fallo || fase == Fase::Acabada;
  if (trasCorrida) {
    CorridaInforme corrida;
    Corrida().Historial().Copiar(corrida.Historial);
    if (!corrida.Historial.Vacio()) {
      corrida.UltimaIteracion = corrida.Historial.ultimo.iteracion;
      corrida.Iteraciones = corrida.UltimaIteracion + 1;
      corrida.TiempoSimulado = corrida.Historial.ultimo.tiempo;
      corrida.Estacionario = sesion_.estado.Estacionario.load();
      datos.Corrida = std::move(corrida);
    }
  }
  if (sesion_.HayEstacionario()) {
    datos.Estacionario = sesion_.UltimoEstacionario();
  }
  // The rates the fluxes window would show: a run's last, or those at the steady state found.
  if (trasCorrida || sesion_.HayEstacionario()) {
    datos.Velocidades = sesion_.evaluacion;
  }
  if (ultimoControl_) {
    datos.Control = ultimoControl_;
    datos.ControlFueraDeEstacionario = controlFueraDeEstacionario_;
  } else {
    datos.MotivoSinControl = motivoSinControl_.toStdString();
  }

  for (const IntentoPrediccion& p : intentosPrediccion_) {
    IntentoInforme i;
    i.Modelo = p.Modelo.toStdString();
    i.Etapa = p.Etapa;
    i.Factor = p.Factor;
    i.PrediccionFlujo = p.PrediccionFlujo;
    i.ControlFlujo = p.ControlFlujo;
    i.RealFlujo = p.RealFlujo;
    i.Metabolito = p.Metabolito;
    i.PrediccionMetab = p.PrediccionMetab;
    i.ControlMetab = p.ControlMetab;
    i.RealMetab = p.RealMetab;
    datos.Intentos.push_back(std::move(i));
  }
  if (const TFTitulacion* t = Titulacion(); t != nullptr && !t->Calculando() &&
                                            !t->Resultado().Puntos.empty() &&
                                            t->Resultado().Error.empty()) {
    datos.Titulacion = t->Resultado();
  }
  // A scan made on an earlier model is that model's, not this one's.
  if (const TFBarrido* b = Barrido(); b != nullptr && !b->Caducado()) {
    if (b->Resultado()) {
      datos.Barridos.push_back(*b->Resultado());
    }
    if (b->Resultado2D()) {
      datos.Barridos2D.push_back(*b->Resultado2D());
    }
  }
  // Supply and demand likewise: the curves on the screen, unless the model changed since.
  if (const TFOfertaDemanda* o = OfertaDemanda();
      o != nullptr && !o->Caducado() && o->Resultado() != nullptr) {
    datos.OfertaDemanda = *o->Resultado();
  }
  return datos;
}

bool TForm1::ExportarInforme1Click() {
  HabilitarInforme();
  if (!InformeDisponible()) {
    return false;
  }
  const QString propuesto = sesion_.NombreModelo.isEmpty()
                                ? tr("informe.pdf")
                                : QFileInfo(sesion_.NombreModelo)
                                      .dir()
                                      .filePath(QFileInfo(sesion_.NombreModelo).completeBaseName() +
                                                QStringLiteral(".pdf"));
  const QString nombre = archivos_->NombreInforme(this, propuesto);
  if (nombre.isEmpty()) {
    return false;
  }
  const Informe informe = ConstruirInforme(DatosDelInforme());
  const QByteArray pdf = ImpresionInforme(informe).Pdf();
  if (pdf.isEmpty()) {
    dialogos_->MostrarError(this, tr("No se pudo preparar el informe en PDF."));
    return false;
  }
  try {
    // Through the model files' writer: a temporary file beside it, then a rename.
    EscribirArchivoSeguro(
        QFile::encodeName(nombre).toStdString(),
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(pdf.constData()),
                                      static_cast<std::size_t>(pdf.size())));
  } catch (const ErrorAlmacen& e) {
    dialogos_->MostrarError(this, QString::fromUtf8(e.what()));
    return false;
  }
  return true;
}

void TForm1::Imprimir1Click() {
  HabilitarInforme();
  if (!InformeDisponible()) {
    return;
  }
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setPageSize(QPageSize(QPageSize::A4));
  impresora.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
  impresora.setDocName(tr("Informe de la práctica"));
  QPrintDialog dialogo(&impresora, this);
  dialogo.setObjectName(QStringLiteral("PrintDialog1"));
  dialogo.setWindowTitle(tr("Imprimir el informe"));
  if (dialogos_->MostrarModal(dialogo) != QDialog::Accepted) {
    return;
  }
  const Informe informe = ConstruirInforme(DatosDelInforme());
  QPainter pintor;
  if (!pintor.begin(&impresora)) {
    dialogos_->MostrarError(this,
                            tr("No se pudo empezar a imprimir en «%1».")
                                .arg(impresora.printerName().isEmpty() ? impresora.outputFileName()
                                                                       : impresora.printerName()));
    return;
  }
  ImpresionInforme(informe).Pintar(pintor, impresora);
  pintor.end();
}

} // namespace velunor
