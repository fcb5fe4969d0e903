#pragma once
// The practical's report on paper. The core builds the document (informe/Informe.h); this lays
// it out on the pages of a QPdfWriter or a QPrinter and paints it, by hand with QPainter: the
// title block, every section, paragraphs, tables that go on over several pages with their header
// rows again at the top of each, tables too wide for the page set smaller and their cells
// wrapped until they fit, the pathway drawn by the window's own drawing code and the plots
// drawn from their data, all as vectors; "Página 1 de 3" at the foot of every page.

#include "informe/Informe.h"

#include <QByteArray>
#include <QCoreApplication>

class QPagedPaintDevice;
class QPainter;

namespace velunor {

class ImpresionInforme {
  Q_DECLARE_TR_FUNCTIONS(ImpresionInforme)
public:
  explicit ImpresionInforme(const Informe& informe) : informe_(informe) {}

  // Lays the report out on the device's pages (whatever their size and margins) and paints it;
  // the painter must have begun on that device. Returns the number of pages.
  int Pintar(QPainter& pintor, QPagedPaintDevice& dispositivo) const;

  // The report as a PDF document: A4, 18 mm margins. Empty if the PDF could not be painted.
  QByteArray Pdf() const;

  // "Página 1 de 3".
  static QString PiePagina(int pagina, int paginas);

private:
  const Informe& informe_;
};

} // namespace velunor
