// "Ayuda" → "Idioma": the interface's language, chosen once and kept for the next start.

#include "common/ErrorNumerico.h"
#include "ui/GanchosAlmacen.h"
#include "ui/TForm1.h"
#include "ui/comun/Dialogos.h"
#include "ui/comun/Idiomas.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QProcess>

namespace velunor {

void TForm1::CrearMenuIdioma() {
  MenuIdioma = new QMenu(tr("&Idioma"), this);
  MenuIdioma->setObjectName(QStringLiteral("MenuIdioma"));
  auto* grupo = new QActionGroup(MenuIdioma);
  grupo->setExclusive(true);
  for (const QString& codigo : IdiomasDisponibles()) {
    const Idioma idioma = *IdiomaDeCodigo(codigo);
    // Each language by its own name, whatever the interface's: a user who cannot read this one
    // still finds theirs.
    QAction* a = MenuIdioma->addAction(NombreIdioma(idioma));
    a->setObjectName(QStringLiteral("Idioma_") + codigo);
    a->setCheckable(true);
    a->setChecked(idioma == IdiomaActual());
    grupo->addAction(a);
    connect(a, &QAction::triggered, this, [this, idioma] { CambiarIdioma(idioma); });
  }
  Ayuda->addSeparator();
  Ayuda->addMenu(MenuIdioma);
  if (!Relanzar)
    Relanzar = [](const QString& programa, const QStringList& argumentos) {
      return QProcess::startDetached(programa, argumentos);
    };
}

void TForm1::CambiarIdioma(Idioma idioma) {
  if (idioma == IdiomaActual())
    return;
  GuardarIdioma(idioma);
  if (!dialogos_->Preguntar(this, tr("Velunor se abrirá en %1 la próxima vez que empiece.\n"
                                     "¿Quieres cerrarlo y abrirlo ahora en ese idioma?")
                                      .arg(NombreIdioma(idioma)))) {
    // Until the next start, the menu still shows the language the windows speak.
    for (QAction* a : MenuIdioma->actions())
      a->setChecked(a->objectName() == QStringLiteral("Idioma_") + CodigoIdioma(IdiomaActual()));
    return;
  }
  if (sesion_.HayCorrida() || !DescartarCambios())
    return;
  // The model comes back when it is in a file as it is now.
  QStringList argumentos{QStringLiteral("--lang"), CodigoIdioma(idioma)};
  if (!sesion_.NombreModelo.isEmpty() && !sesion_.Modificado())
    argumentos << sesion_.NombreModelo;
  try {
    almacen_->CerrarTablaDeTrabajo();
  } catch (const std::exception& e) {
    dialogos_->MostrarError(this, QString::fromStdString(MensajeUsuario(e)));
    return;
  }
  if (!Relanzar(QCoreApplication::applicationFilePath(), argumentos)) {
    dialogos_->MostrarError(this, tr("No se pudo volver a abrir Velunor. Ábralo de nuevo usted "
                                     "mismo: se abrirá en el idioma elegido."));
    return;
  }
  reiniciando_ = true;
  close();
}

} // namespace velunor
