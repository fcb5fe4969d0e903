#pragma once
// The students' guide: a window of its own that shows the guide built into the program (the Qt
// resource :/ayuda/guia.html, with its pictures) and opens at the section asked for. It is not
// modal: the student reads it beside the main window or beside the dialog it was opened from.

#include "model/Modelo.h"

#include <QString>
#include <QWidget>

#include <string_view>

class QTextBrowser;
class QToolButton;

namespace velunor {

// Anchors of the guide's sections.
namespace anclas {
inline const QString Inicio = QStringLiteral("inicio");
inline const QString PrimerosPasos = QStringLiteral("primeros-pasos");
inline const QString Leyes = QStringLiteral("leyes");
inline const QString Parametros = QStringLiteral("parametros");
inline const QString Haldane = QStringLiteral("haldane");
inline const QString Concentraciones = QStringLiteral("concentraciones");
inline const QString Tiempo = QStringLiteral("tiempo");
inline const QString Corrida = QStringLiteral("corrida");
inline const QString Flujos = QStringLiteral("flujos");
inline const QString Control = QStringLiteral("control");
inline const QString Archivos = QStringLiteral("archivos");
inline const QString Lote = QStringLiteral("lote");
inline const QString Pantallas = QStringLiteral("pantallas");
inline const QString Estacionario = QStringLiteral("estacionario-calculado");
inline const QString Grafica = QStringLiteral("grafica");
inline const QString Ensenanza = QStringLiteral("ensenanza");
inline const QString Predecir = QStringLiteral("predecir");
inline const QString Titulacion = QStringLiteral("titulacion");
inline const QString Barrido = QStringLiteral("barrido");
inline const QString OfertaDemanda = QStringLiteral("oferta-demanda");
inline const QString Deslizadores = QStringLiteral("deslizadores");
inline const QString Copiar = QStringLiteral("copiar");
inline const QString Sbml = QStringLiteral("sbml");
inline const QString Ordenes = QStringLiteral("ordenes");
} // namespace anclas

// The page of the guide, as a URL for QTextBrowser::setSource.
inline const QString PaginaGuia = QStringLiteral("qrc:/ayuda/guia.html");

// The anchor of a law's own section.
QString AnclaLey(Ley ley);
// The same from the law's name as a step stores it (Ecua); the section of all the laws for an
// empty name or any text that is not one of the twelve.
QString AnclaLey(std::string_view ecua);

class TFAyuda : public QWidget {
  Q_OBJECT
public:
  static inline const char* Titulo = "Guía de Velunor";

  explicit TFAyuda(QWidget* padre = nullptr);

  // Shows the window, brings it to the front and scrolls to the anchor (the start of the guide
  // for an empty one).
  void MostrarSeccion(const QString& ancla);

  QTextBrowser* Texto = nullptr; // objectName "Texto"
  QToolButton* ButIndice = nullptr;
  QToolButton* ButAtras = nullptr;
  QToolButton* ButAdelante = nullptr;
};

// One guide for the whole program. Opens it, or brings it forward, at the anchor. The guide
// belongs to the window that holds `desde` (it moves there if it belonged to another one): a
// modal dialog blocks every other window but its own children, so a guide opened from the
// kinetics dialog has to be that dialog's, and closes with it. With `desde` null the guide
// stands alone.
TFAyuda* MostrarAyuda(QWidget* desde, const QString& ancla = {});

// F1 in `ventana` opens the guide at `ancla`, the section about that window.
void AyudaConF1(QWidget* ventana, const QString& ancla);

} // namespace velunor
