#pragma once
// The students' guide: a window of its own that shows the guide built into the program (the Qt
// resources :/ayuda/guia.html in Spanish and :/ayuda/guia_en.html in English, with their
// pictures) in the interface's language and opens at the section asked for. It is not modal: the
// student reads it beside the main window or beside the dialog it was opened from.
//
// Both pages have the same sections under the same anchors. The Spanish page's pictures are in
// imagenes/, the English page's in imagenes_en/ under the same names; a picture not yet taken in
// English is shown from imagenes/ (the window's browser looks there when imagenes_en/ lacks it).

#include "common/Idioma.h"
#include "model/Modelo.h"

#include <QString>
#include <QUrl>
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

// The page of the guide in a language, as a URL for QTextBrowser::setSource; without one, in the
// interface's language (IdiomaActual).
QString PaginaGuia(Idioma idioma);
QString PaginaGuia();

// The picture the guide shows for `imagen` (a URL the page names): an English picture that the
// resources do not hold yet is the Spanish one of the same name; any other URL is itself.
QUrl ImagenGuia(const QUrl& imagen);

// The anchor of a law's own section.
QString AnclaLey(Ley ley);
// The same from the law's name as a step stores it (Ecua); the section of all the laws for an
// empty name or any text that is not one of the twelve.
QString AnclaLey(std::string_view ecua);

class TFAyuda : public QWidget {
  Q_OBJECT
public:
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
