/*
 * Gives tests direct, writable access to a window through one flat object. A Controles overload
 * reduces whatever it receives to a TForm1 reference and builds an AccesoVentana, whose
 * constructor binds every member either to a field of the window or to one of the display that
 * Pantalla() returns. No control or value is copied, so a write through a member changes the
 * window itself. The object owns nothing and must not be used after the window is gone.
 */
#pragma once
// The main window's controls and the live display's elements under their design names, for the
// window tests and the benchmarks. The window keeps its controls to itself; this friend of it
// hands them out by reference, so a control the window replaces (LabTitulo) reads current.

#include "ui/TForm1.h"
#include "ui/comun/TImage.h"
#include "ui/comun/TShape.h"
#include "ui/corrida/PantallaCorrida.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

#include <vector>

namespace velunor::prueba {

// Every member is a reference, so a new one needs both a declaration here and an entry in the
// constructor's list, or the struct does not compile. Copies refer to the same window, and an
// object cannot be assigned to another.
struct AccesoVentana {
  // The display's members refer into the object Pantalla() returns at this moment, so they hold
  // just as long as that object lives.
  explicit AccesoVentana(TForm1& f)
      : Archivo(f.Archivo), Ayuda(f.Ayuda), Abrir1(f.Abrir1), Guardarcomo1(f.Guardarcomo1),
        Ejecutar1(f.Ejecutar1), Fin1(f.Fin1), Salir1(f.Salir1), Acercade1(f.Acercade1),
        ImportarSbml1(f.ImportarSbml1), ToolBar1(f.ToolBar1), ToolButAbrir(f.ToolButAbrir),
        ToolButGuardarComo(f.ToolButGuardarComo), ToolButAyuda(f.ToolButAyuda), Button1(f.Button1),
        Button2(f.Button2), Button3(f.Button3), ButEmpezar(f.ButEmpezar),
        ButTerminar(f.ButTerminar), ButSalir(f.ButSalir), ButSalirFalso(f.ButSalirFalso),
        Bevel1(f.Bevel1), Bevel2(f.Bevel2), Bevel3(f.Bevel3), GroupBoxTiempo(f.GroupBoxTiempo),
        Label4(f.Label4), Label2(f.Label2), LabTiempoF(f.LabTiempoF),
        ProgressBarTiempo(f.ProgressBarTiempo), LabEtapas(f.LabEtapas), EdEtapas(f.EdEtapas),
        LabEtapasF(f.LabEtapasF), TButCinetica(f.TButCinetica),
        TButConcentraciones(f.TButConcentraciones), LabTiempo(f.LabTiempo), EdTiempo(f.EdTiempo),
        ButFlujos(f.ButFlujos), ButCoef(f.ButCoef), ButEstacionario(f.ButEstacionario),
        ButGrafica(f.ButGrafica), LabEstacionario(f.LabEstacionario), Image1(f.Image1),
        ShapeMarco0(f.ShapeMarco0), Label7(f.Label7), ShapeMarco1(f.ShapeMarco1),
        ShapeMarco2(f.ShapeMarco2), LabBarraVde(f.LabBarraVde), LabBarraFlu(f.LabBarraFlu),
        LabBarraFlu2(f.LabBarraFlu2), LabBarraViz(f.LabBarraViz), LabBarraConc(f.LabBarraConc),
        BtDetener(f.BtDetener), GroupBoxPaso(f.GroupBoxPaso), ButPasoAPaso(f.ButPasoAPaso),
        ButPaso2(f.ButPaso2), ScrollBarVel(f.ScrollBarVel), Label3(f.Label3),
        ButIniAlt(f.ButIniAlt), LabTitulo(f.LabTitulo), EtiqMetab(f.EtiqMetab),
        EtiqConc(f.Pantalla().EtiqConc), EtiqVde(f.Pantalla().EtiqVde),
        EtiqViz(f.Pantalla().EtiqViz), EtiqFlujo(f.Pantalla().EtiqFlujo),
        ShapeBarraConc(f.Pantalla().ShapeBarraConc), ShapeBarraVde(f.Pantalla().ShapeBarraVde),
        ShapeBarraViz(f.Pantalla().ShapeBarraViz), ShapeBarraFlu(f.Pantalla().ShapeBarraFlu),
        ShapeBarraFle(f.Pantalla().ShapeBarraFle), EscalaConc(f.Pantalla().EscalaConc),
        MaxConc(f.Pantalla().MaxConc) {}

  // The window's own.
  QMenu*& Archivo;
  QMenu*& Ayuda;
  // A reference to the window's pointer, not a copy of the pointer: assigning to it would change
  // which control the window uses.
  QAction*& Abrir1;
  QAction*& Guardarcomo1;
  QAction*& Ejecutar1;
  QAction*& Fin1;
  QAction*& Salir1;
  QAction*& Acercade1;
  QAction*& ImportarSbml1;
  QToolBar*& ToolBar1;
  QToolButton*& ToolButAbrir;
  QToolButton*& ToolButGuardarComo;
  QToolButton*& ToolButAyuda;
  QPushButton*& Button1;
  QPushButton*& Button2;
  QPushButton*& Button3;
  QPushButton*& ButEmpezar;
  QPushButton*& ButTerminar;
  QPushButton*& ButSalir;
  QPushButton*& ButSalirFalso;
  QFrame*& Bevel1;
  QFrame*& Bevel2;
  QFrame*& Bevel3;
  QGroupBox*& GroupBoxTiempo;
  QLabel*& Label4;
  QLabel*& Label2;
  QLabel*& LabTiempoF;
  QProgressBar*& ProgressBarTiempo;
  QLabel*& LabEtapas;
  QLineEdit*& EdEtapas;
  QLabel*& LabEtapasF;
  QPushButton*& TButCinetica;
  QPushButton*& TButConcentraciones;
  QLabel*& LabTiempo;
  QLineEdit*& EdTiempo;
  QPushButton*& ButFlujos;
  QPushButton*& ButCoef;
  QPushButton*& ButEstacionario;
  QPushButton*& ButGrafica;
  QLabel*& LabEstacionario;
  TImage*& Image1;
  TShape*& ShapeMarco0;
  QLabel*& Label7;
  TShape*& ShapeMarco1;
  TShape*& ShapeMarco2;
  QLabel*& LabBarraVde;
  QLabel*& LabBarraFlu;
  QLabel*& LabBarraFlu2;
  QLabel*& LabBarraViz;
  QLabel*& LabBarraConc;
  QPushButton*& BtDetener;
  QGroupBox*& GroupBoxPaso;
  QPushButton*& ButPasoAPaso;
  QPushButton*& ButPaso2;
  QScrollBar*& ScrollBarVel;
  QLabel*& Label3;
  QPushButton*& ButIniAlt;
  // Reads null once the label has been destroyed, so test it before use.
  QPointer<QLabel>& LabTitulo;
  // The reference to the vector stays good when the window resizes it, but references and
  // iterators to its elements may not.
  std::vector<QPointer<QLabel>>& EtiqMetab;

  // The live display's.
  std::vector<QPointer<QLabel>>& EtiqConc;
  std::vector<QPointer<QLabel>>& EtiqVde;
  std::vector<QPointer<QLabel>>& EtiqViz;
  std::vector<QPointer<QLabel>>& EtiqFlujo;
  // With 3 steps this holds 5 shapes: 0 to 3 are the metabolites' bars and 4 is the swatch, so a
  // loop over metabolites has to leave out the last.
  std::vector<QPointer<TShape>>& ShapeBarraConc;
  std::vector<QPointer<TShape>>& ShapeBarraVde;
  std::vector<QPointer<TShape>>& ShapeBarraViz;
  std::vector<QPointer<TShape>>& ShapeBarraFlu;
  QPointer<TShape>& ShapeBarraFle;
  // Plain doubles that a running worker's rules also use under a lock not taken here; touch them
  // while the worker is held or gone.
  double& EscalaConc;
  double& MaxConc;
};

// The cast lets a test holding a const window reach its controls. Writing through the result is
// defined as long as the window object itself was not created const.
inline AccesoVentana Controles(const TForm1& f) {
  return AccesoVentana(const_cast<TForm1&>(f));
}
// Dereferences without a check, so f must not be null.
inline AccesoVentana Controles(const TForm1* f) {
  return Controles(*f);
}
// Test fixtures and smart pointers that lead to the window with ->.
template <class V> auto Controles(const V& v) -> decltype(Controles(v.operator->())) {
  // Takes part just for types with a member operator->, as the return type fails to form for
  // others. A std::unique_ptr<TForm1> thus yields its raw pointer, which goes to the pointer
  // overload; an empty one would pass null.
  return Controles(v.operator->());
}

} // namespace velunor::prueba
