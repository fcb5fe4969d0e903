/*
 * Holds a fixed table that describes, for each rate law, the group box the kinetics dialog shows:
 * captions, object names, kinds of field and the record member each one fills. The rows follow the
 * order of Ley, because readers index the table by law, so a new row must go at its law's
 * position. The two laws with a Keq field, MMR and InhNCR, mark Kmi as Derivado, while ICR and IAR
 * have no Keq and let the user type it. A group's last name is its last editable field, so MMR
 * ends at EdKeq although the derived Kmi stands below it. OrdenEnRegistro turns a field's member
 * into the position that sets the reading order.
 */
#include "ui/GruposCinetica.h"

#include "model/Parametros.h"

#include <QtGlobal>

namespace velunor {
namespace {

using C = TipoCampo;
using T = TipoCine;

// Arrows point to the record field the entry fills; "<-" marks the reverse direction.
const std::array<DefGrupo, NumLeyes> Grupos{{
    {Ley::MMR,
     "GroupBoxMMR",
     167,
     {{"Vmax ->", "EdVmaxDcha", C::Numero, &T::Vmd},
      {"Vmax <-", "EdVmaxIzda", C::Numero, &T::Vmi},
      {"Km ->", "EdKmDcha", C::Numero, &T::Kmd},
      {"Keq", "EdKeq", C::Numero, &T::Keq},
      {"Km <-", "EdKmIzda", C::Derivado, &T::Kmi}},
     "EdKeq"},
    {Ley::MMIR,
     "GroupBoxMMIR",
     80,
     {{"Vmax ->", "EdVmax", C::Numero, &T::Vmd}, {"Km ->", "EdKm", C::Numero, &T::Kmd}},
     "EdKm"},
    {Ley::AAI,
     "GroupBoxAAI",
     167,
     {{"Vmax ->", "EdVmaxAAI", C::Numero, &T::Vmd},
      {"Km ->", "EdKmAAI", C::Numero, &T::Kmd},
      {QT_TRANSLATE_NOOP("GruposCinetica", "Activador:"), "ComboBoxAAI", C::Efector, nullptr},
      {"Ka", "EdKaAAI", C::Numero, &T::Ka},
      {"L", "EdLAAI", C::Numero, &T::L}},
     "EdLAAI"},
    {Ley::FluCte, "GroupBoxFlujoCte", 50, {{"V ->", "EdFluCteV", C::Numero, &T::Vmd}}, "EdFluCteV"},
    {Ley::AcMasI, "GroupBoxAcMasasI", 50, {{"k", "EdKAcMasI", C::Numero, &T::Kmd}}, "EdKAcMasI"},
    {Ley::InhNCI,
     "GroupBoxInhNCI",
     135,
     {{"Vmax", "EdINCIV", C::Numero, &T::Vmd},
      {"Km ->", "EdINCIKm", C::Numero, &T::Kmd},
      {QT_TRANSLATE_NOOP("GruposCinetica", "Inhibidor:"), "ComboBoxINCI", C::Efector, nullptr},
      {"Ki", "EdINCIKi", C::Numero, &T::Ki}},
     "EdINCIKi"},
    {Ley::ICR,
     "GroupBoxICR",
     193,
     {{"Vmax ->", "EdICRVmd", C::Numero, &T::Vmd},
      {"Vmax <-", "EdICRVmi", C::Numero, &T::Vmi},
      {"Km ->", "EdICRKmd", C::Numero, &T::Kmd},
      {"Km <-", "EdICRKmi", C::Numero, &T::Kmi},
      {QT_TRANSLATE_NOOP("GruposCinetica", "Inhibidor:"), "ComboBoxICR", C::Efector, nullptr},
      {"Ki", "EdICRKi", C::Numero, &T::Ki}},
     "EdICRKi"},
    {Ley::InhNCR,
     "GroupBoxINCR",
     217,
     {{"Vmax ->", "EdINCRVmd", C::Numero, &T::Vmd},
      {"Vmax <-", "EdINCRVmi", C::Numero, &T::Vmi},
      {"Km ->", "EdINCRKmd", C::Numero, &T::Kmd},
      {"Keq", "EdINCRKeq", C::Numero, &T::Keq},
      {"Km <-", "EdINCRKmi", C::Derivado, &T::Kmi},
      {QT_TRANSLATE_NOOP("GruposCinetica", "Inhibidor:"), "ComboBoxINCR", C::Efector, nullptr},
      {"Ki", "EdINCRKi", C::Numero, &T::Ki}},
     "EdINCRKi"},
    {Ley::CoHI,
     "GroupBoxCoHI",
     107,
     {{"Vmax ->", "EdCoHIVmax", C::Numero, &T::Vmd},
      {"S      ->", "EdCoHIKm", C::Numero, &T::Kmd},
      {"nH", "EdCoHInH", C::Numero, &T::nH}},
     "EdCoHInH"},
    {Ley::IES,
     "GroupBoxIES",
     107,
     {{"Vmax ->", "EdIESVmax", C::Numero, &T::Vmd},
      {"Km ->", "EdIESKm", C::Numero, &T::Kmd},
      {"Ki", "EdIESKi", C::Numero, &T::Ki}},
     "EdIESKi"},
    {Ley::ICI,
     "GroupBoxICI",
     132,
     {{"Vmax ->", "EdICIVmax", C::Numero, &T::Vmd},
      {"Km ->", "EdICIKm", C::Numero, &T::Kmd},
      {QT_TRANSLATE_NOOP("GruposCinetica", "Inhibidor:"), "ComboBoxICI", C::Efector, nullptr},
      {"Ki", "EdICIKi", C::Numero, &T::Ki}},
     "EdICIKi"},
    {Ley::IAR,
     "GroupBoxIAR",
     215,
     {{"Vmax ->", "EdIARVmd", C::Numero, &T::Vmd},
      {"Vmax <-", "EdIARVmi", C::Numero, &T::Vmi},
      {"Km ->", "EdIARKmd", C::Numero, &T::Kmd},
      {"Km<-", "EdIARKmi", C::Numero, &T::Kmi},
      {QT_TRANSLATE_NOOP("GruposCinetica", "Inhibidor:"), "ComboBoxIAR", C::Efector, nullptr},
      {"Ki", "EdIARKi", C::Numero, &T::Ki},
      {"nH", "EdIARnH", C::Numero, &T::nH}},
     "EdIARnH"},
}};

} // namespace

// Hands out a reference to the one table, without copying it. Its rows hold vectors, which are
// built during static initialisation, so code that runs before main in another source file must
// not count on it being filled.
const std::array<DefGrupo, NumLeyes>& DefinicionGrupos() {
  return Grupos;
}

// Finds the position by comparing member pointers along ParametrosEtapa. The reading order can
// differ from the order on screen: MMR shows Vmi above Kmd, but Kmd has position 1 and Vmd 0, so
// Vmi comes after both.
int OrdenEnRegistro(double TipoCine::*campo) {
  for (std::size_t i = 0; i < ParametrosEtapa.size(); ++i) {
    if (ParametrosEtapa[i].campo == campo) {
      return static_cast<int>(i);
    }
  }
  // No entry has this member; callers must check for -1 before using the result as an index.
  return -1;
}

} // namespace velunor
