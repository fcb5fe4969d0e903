#pragma once
// JPEG files read and written with libjpeg.

#include <QImage>
#include <QString>

#include <stdexcept>
#include <string>

namespace velunor {

// A picture that cannot be read or written; the text is for the user.
class ErrorImagen : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The picture in RGB32. A file that cannot be opened gives "Cannot open file <ruta>"; a file
// that is not a JPEG libjpeg can decode gives a message naming the file and libjpeg's reason.
QImage LeerJpeg(const QString& ruta);

void EscribirJpeg(const QImage& imagen, const QString& ruta, int calidad = 90);

} // namespace velunor
