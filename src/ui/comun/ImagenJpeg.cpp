/*
 * Decodes and encodes JPEG files through libjpeg's C interface and turns its failures into
 * ErrorImagen. The public functions open the file, convert the pixel format and throw; Decodificar
 * and Codificar run the libjpeg calls and only return false. A fatal error travels from
 * SalirPorError by longjmp to the setjmp of the running call, and its text reaches the caller in
 * GestorErrores.
 */
#include "ui/comun/ImagenJpeg.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace velunor {
namespace {

// libjpeg reports a fatal error through error_exit, which must not return: it jumps back to the
// setjmp of the call under way, after keeping the message.
struct GestorErrores {
  // Has to stay the first member: SalirPorError casts the jpeg_error_mgr pointer back to
  // GestorErrores, which holds only while both share one address.
  jpeg_error_mgr base;
  std::jmp_buf salto;
  char mensaje[JMSG_LENGTH_MAX];
};

void SalirPorError(j_common_ptr info) {
  auto* gestor = reinterpret_cast<GestorErrores*>(info->err);
  (*info->err->format_message)(info, gestor->mensaje);
  std::longjmp(gestor->salto, 1);
}

// Replaces libjpeg's printing to stderr. Warnings about damaged data are dropped here and do not
// stop the decoding; only error_exit does.
void SinAvisos(j_common_ptr, int) {}

struct Archivo {
  std::FILE* f = nullptr;
  ~Archivo() {
    if (f != nullptr) {
      std::fclose(f);
    }
  }
};

// fopen takes bytes, so the path goes through Qt's file name encoding.
std::string Nativa(const QString& ruta) {
  return QFile::encodeName(ruta).toStdString();
}

// Kept out of LeerJpeg so that no object with a destructor lives between setjmp and longjmp.
bool Decodificar(std::FILE* f, QImage& imagen, GestorErrores& gestor) {
  jpeg_decompress_struct info{};
  info.err = jpeg_std_error(&gestor.base);
  gestor.base.error_exit = SalirPorError;
  gestor.base.emit_message = SinAvisos;
  // Set before jpeg_create_decompress, which can itself call error_exit; the zeroed info lets the
  // destroy call cope with a half-made object.
  if (setjmp(gestor.salto) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, f);
  jpeg_read_header(&info, TRUE);
  // jpeg_read_header fills in a default output space, so the choice goes after it and before the
  // decompressor starts. A file libjpeg cannot convert to RGB ends in error_exit.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  // output_width and output_height are valid only once jpeg_start_decompress has run.
  imagen = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                  QImage::Format_RGB888);
  while (info.output_scanline < info.output_height) {
    // QImage pads rows to 4 bytes (5 pixels take 15 bytes in a row of 16), so each row's address
    // comes from scanLine. jpeg_read_scanlines advances output_scanline.
    JSAMPROW fila = imagen.scanLine(static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &fila, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

// Expects `rgb` in Format_RGB888, matching the 3 components declared below.
bool Codificar(std::FILE* f, const QImage& rgb, int calidad, GestorErrores& gestor) {
  jpeg_compress_struct info{};
  info.err = jpeg_std_error(&gestor.base);
  gestor.base.error_exit = SalirPorError;
  gestor.base.emit_message = SinAvisos;
  if (setjmp(gestor.salto) != 0) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, f);
  info.image_width = static_cast<JDIMENSION>(rgb.width());
  info.image_height = static_cast<JDIMENSION>(rgb.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, set just above, and include a quality of their own, so
  // jpeg_set_quality has to follow.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, calidad, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // libjpeg takes non-const rows but only reads them.
    auto* fila = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &fila, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

} // namespace

QImage LeerJpeg(const QString& ruta) {
  Archivo archivo;
  archivo.f = std::fopen(Nativa(ruta).c_str(), "rb");
  if (archivo.f == nullptr) {
    throw ErrorImagen("Cannot open file " + ruta.toStdString());
  }
  QImage imagen;
  GestorErrores gestor{};
  if (!Decodificar(archivo.f, imagen, gestor)) {
    throw ErrorImagen("La imagen " + ruta.toStdString() +
                      " no se puede leer como JPEG: " + gestor.mensaje);
  }
  return imagen.convertToFormat(QImage::Format_RGB32);
}

void EscribirJpeg(const QImage& imagen, const QString& ruta, int calidad) {
  const QImage rgb = imagen.convertToFormat(QImage::Format_RGB888);
  Archivo archivo;
  archivo.f = std::fopen(Nativa(ruta).c_str(), "wb");
  if (archivo.f == nullptr) {
    throw ErrorImagen("Cannot create file " + ruta.toStdString());
  }
  GestorErrores gestor{};
  if (!Codificar(archivo.f, rgb, calidad, gestor)) {
    throw ErrorImagen("No se puede escribir la imagen " + ruta.toStdString() + ": " +
                      gestor.mensaje);
  }
  // The destructor's fclose ignores its result, so a failure to write out buffered bytes is caught
  // here.
  if (std::fflush(archivo.f) != 0) {
    throw ErrorImagen("No se puede escribir la imagen " + ruta.toStdString());
  }
}

} // namespace velunor
