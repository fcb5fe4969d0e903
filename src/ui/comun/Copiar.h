#pragma once
// Copying a window's numbers: Ctrl+C and a "C&opiar" button put the window's table on the
// clipboard as tab-separated text (built in the core, common/TextoTabulado.h), which a
// spreadsheet takes as it is pasted.

#include <functional>
#include <string>

class QPushButton;
class QWidget;

namespace velunor {

// The text on the clipboard (UTF-8).
void CopiarAlPortapapeles(const std::string& texto);

// Ctrl+C in ventana, and the button this makes on padre (named "ButCopiar", for the caller to
// place), copy what tabla gives at that moment. A text field with the focus keeps Ctrl+C for its
// own text.
QPushButton* PrepararCopia(QWidget* ventana, QWidget* padre, std::function<std::string()> tabla);

} // namespace velunor
