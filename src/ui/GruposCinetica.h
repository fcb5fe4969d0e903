#pragma once
// The twelve groups of fields of the kinetics dialog, one per rate law, as data: what each
// field shows, where, and which record field it fills. The dialog builds its group boxes from
// this table and stores and shows every group with the same code.

#include "model/Modelo.h"

#include <array>
#include <vector>

namespace velunor {

enum class TipoCampo {
  Numero,   // typed by the user, read into `destino`
  Derivado, // Kmi from the Haldane relation: the dialog writes it once a value it comes from is
            // edited; the user cannot edit it
  Efector,  // the drop-down list of metabolites
};

struct CampoGrupo {
  const char* rotulo; // caption left of the field (UTF-8)
  const char* nombre; // objectName of the field
  TipoCampo tipo;
  double TipoCine::*destino; // null for the effector
};

struct DefGrupo {
  Ley ley;
  const char* nombre; // objectName of the group box
  int alto;
  std::vector<CampoGrupo> campos; // top to bottom
  const char* ultimo;             // the last field the user can edit: leaving it moves on
};

// Indexed by Ley; also the tab order of the groups, except that the dialog's "&Aceptar" comes
// between the "Inhibición no comp. (Reversible)" group and the "Coop. Hill" one.
const std::array<DefGrupo, NumLeyes>& DefinicionGrupos();

// Position of a parameter in the step parameters' table (ParametrosEtapa: Vmd 0, Kmd 1, ...,
// nH 8): a group reads its fields in this order.
int OrdenEnRegistro(double TipoCine::*campo);

namespace geometria {
inline constexpr int GrupoX = 312;
inline constexpr int GrupoY = 27;
inline constexpr int GrupoAncho = 185;
inline constexpr int RotuloX = 24;
inline constexpr int RotuloEfectorX = 16;
inline constexpr int CampoX = 72;
inline constexpr int CampoAncho = 89;
inline constexpr int CampoAlto = 21;
inline constexpr int PrimerCampoY = 16;
inline constexpr int SeparacionCampos = 28;
} // namespace geometria

} // namespace velunor
