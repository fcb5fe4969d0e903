#pragma once
// The pathway drawing on the main window's picture: the step arrows, chosen by each step's law,
// and the dotted arcs from an effector's letter to the arrow of the step it acts on.
//
// All coordinates are picture coordinates. Metabolite i's letter stands at x = 29 + 85·i, so
// step i's arrow, at x = 55 + 85·i, lies between letters i and i+1.

#include "model/Modelo.h"
#include "ui/comun/Estilo.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <memory>
#include <optional>
#include <vector>

class QObject;
class QPainter;

namespace velunor {

class TImage;

class DiagramaRuta {
public:
  // Indices of ImageList1.
  enum Flecha : int {
    Reversible2Mitades = 0,
    FlechaNegra = 1,
    EnBlanco = 2,
    BloqueBlanco = 3,
    MitadSuperior = 4,
    Irreversible = 5,
  };
  static constexpr int AnchoFlecha = 50;
  static constexpr int AltoFlecha = 25;
  static constexpr int Paso = 85; // pixels from one metabolite to the next

  DiagramaRuta(TImage& imagen, const Ruta& ruta);
  ~DiagramaRuta();

  // Step i's arrow position.
  static QPoint PosicionFlecha(int i) { return {55 + Paso * i, 112}; }

  // A white picture of the control's size with a one-pixel black outline.
  void NuevoDibujo();
  void DibujarImagenLista(int indice, QPoint donde);

  // Every step with a law name gets the arrow of its law; a step without one keeps its arrow.
  void DibujarFlechas();
  // Wipes the band above the arrows and draws the arc of every law with an effector that is a
  // metabolite of the pathway.
  void DibujarArcos();
  void Dibuflechas(int i);
  void Dibuarco(int i);

  // The key of the arcs' colours (red inhibits, green activates), drawn in the band's top-left
  // corner by DibujarArcos when it draws an arc; over it the picture's tooltip explains them.
  static QRect RectClave() { return {6, 12, 84, 28}; }
  // The key is on the picture now (not wiped, not replaced by another picture).
  bool ClaveVisible() const;

  // The six 50 x 25 arrow pictures, drawn on a transparent background.
  static std::vector<QImage> CrearImageList1();

  // ---- The same drawing on any painter (the window's picture, a page of the report) ----------
  // Arrow `indice` of ImageList1 with its top-left corner at `donde`, square by square.
  static void PintarFlecha(QPainter& pintor, int indice, QPoint donde);
  // Step i's effector arc in `color`, and its "V".
  static void PintarArco(QPainter& pintor, const Ruta& ruta, int i, const QColor& color);
  // The colour of step i's arc; none when its law has no effector or the effector is not a
  // metabolite of the pathway.
  static std::optional<QColor> ColorArco(const Ruta& ruta, int i);
  static void PintarClave(QPainter& pintor);
  // The whole pathway as the window shows it (arcs and their key, each step's arrow, the
  // metabolites' letters, bold when fixed), in picture coordinates within RectRuta(ruta).
  static void PintarRuta(QPainter& pintor, const Ruta& ruta);
  static QRect RectRuta(const Ruta& ruta);
  // Metabolite i's letter, as the window places its label over the picture.
  static int XLetra(int i) { return 29 + Paso * i; }
  static constexpr int YLetra = 102;

  std::vector<QImage> ImageList1;
  // Which arrow Dibuflechas draws: the two half-arrows when true.
  bool Reversible = false;

private:
  TImage& Image1;
  const Ruta& ruta_;
  QColor colorArco_{colores::Negro}; // pen and font colour of the next Dibuarco
  bool clave_ = false;               // DibujarArcos drew the key since the last wipe
  std::unique_ptr<QObject> pistaClave_;

  void DibujarClave();
};

} // namespace velunor
