/*
 * Shows the HTML guide held in the Qt resources in a browser window and opens it at a named
 * section. MostrarAyuda, called directly or by the F1 shortcut from AyudaConF1, keeps a single
 * window, hands it to the window that asks, and lets MostrarSeccion load the page and scroll to
 * the anchor. Pictures take their own path: the browser subclass passes each one through
 * ImagenGuia, which falls back from the English folder to the Spanish one.
 */
#include "ui/ayuda/TFAyuda.h"

#include "ui/comun/Pantalla.h"

#include <QFile>
#include <QPointer>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <array>

// The guide lives in a static library: its resources are registered by hand.
static void RegistrarGuia() {
  // The macro declares an external function, so it has to be expanded outside any namespace;
  // inside velunor the name would not link.
  Q_INIT_RESOURCE(ayuda);
}

namespace velunor {

namespace {

// In the order of the enumeration; the guide's law sections carry "ley-" and these names.
constexpr std::array<const char*, NumLeyes> CodigosLeyes = {
    "MMR", "MMIR",   "AAI",  "FluCte", "AcMasI", "InhNCI",
    "ICR", "InhNCR", "CoHI", "IES",    "ICI",    "IAR",
};

QToolButton* Boton(QWidget* padre, const char* nombre, QStyle::StandardPixmap icono,
                   const QString& texto) {
  auto* b = new QToolButton(padre);
  b->setObjectName(QString::fromLatin1(nombre));
  b->setIcon(padre->style()->standardIcon(icono));
  b->setText(texto);
  b->setToolTip(texto);
  b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  b->setAutoRaise(true);
  return b;
}

// Both are paths as QUrl::path() gives them, without the qrc scheme, and end in a slash so that
// ImagenGuia can swap one prefix for the other.
const QString CarpetaImagenes = QStringLiteral("/ayuda/imagenes/");
const QString CarpetaImagenesIngles = QStringLiteral("/ayuda/imagenes_en/");

// The guide's browser: its pictures through ImagenGuia.
class NavegadorGuia : public QTextBrowser {
public:
  using QTextBrowser::QTextBrowser;

  QVariant loadResource(int tipo, const QUrl& nombre) override {
    if (tipo == QTextDocument::ImageResource) {
      // The page may name its pictures by relative paths; resolving them against source() first
      // gives ImagenGuia the scheme and full path that it tests.
      return QTextBrowser::loadResource(tipo, ImagenGuia(source().resolved(nombre)));
    }
    return QTextBrowser::loadResource(tipo, nombre);
  }
};

} // namespace

QString PaginaGuia(Idioma idioma) {
  return idioma == Idioma::Ingles ? QStringLiteral("qrc:/ayuda/guia_en.html")
                                  : QStringLiteral("qrc:/ayuda/guia.html");
}

QString PaginaGuia() {
  return PaginaGuia(IdiomaActual());
}

QUrl ImagenGuia(const QUrl& imagen) {
  const QString ruta = imagen.path();
  // A leading ":" turns the path of a qrc URL into the name QFile uses for the same resource.
  if (imagen.scheme() != QLatin1String("qrc") || !ruta.startsWith(CarpetaImagenesIngles) ||
      QFile::exists(QLatin1Char(':') + ruta)) {
    return imagen;
  }
  QUrl espanola(imagen);
  // For /ayuda/imagenes_en/x.png, mid(19) leaves x.png and the path becomes /ayuda/imagenes/x.png.
  espanola.setPath(CarpetaImagenes + ruta.mid(CarpetaImagenesIngles.size()));
  return espanola;
}

QString AnclaLey(Ley ley) {
  // The law's enumeration value is the index, so a change to the order of Ley needs the same
  // change in CodigosLeyes; value 0 gives "ley-MMR".
  return QStringLiteral("ley-") + QString::fromLatin1(CodigosLeyes[static_cast<std::size_t>(ley)]);
}

QString AnclaLey(std::string_view ecua) {
  const std::optional<Ley> ley = BuscarLey(ecua);
  return ley ? AnclaLey(*ley) : anclas::Leyes;
}

TFAyuda::TFAyuda(QWidget* padre) : QWidget(padre, Qt::Window) {
  RegistrarGuia();
  setObjectName(QStringLiteral("FAyuda"));
  setWindowTitle(tr("Guía de Velunor"));
  // The guide never keeps the program running on its own.
  setAttribute(Qt::WA_QuitOnClose, false);
  resize(780, 620);

  ButIndice = Boton(this, "ButIndice", QStyle::SP_DirHomeIcon, tr("Índice"));
  ButAtras = Boton(this, "ButAtras", QStyle::SP_ArrowBack, tr("Atrás"));
  ButAdelante = Boton(this, "ButAdelante", QStyle::SP_ArrowForward, tr("Adelante"));

  Texto = new NavegadorGuia(this);
  Texto->setObjectName(QStringLiteral("Texto"));
  Texto->setOpenExternalLinks(false);
  // At its start, as the first showing asks, so that the history begins with one page.
  QUrl inicio(PaginaGuia());
  inicio.setFragment(anclas::Inicio);
  Texto->setSource(inicio);

  auto* barra = new QHBoxLayout;
  barra->setContentsMargins(4, 2, 4, 2);
  barra->addWidget(ButIndice);
  barra->addWidget(ButAtras);
  barra->addWidget(ButAdelante);
  barra->addStretch(1);
  auto* capas = new QVBoxLayout(this);
  capas->setContentsMargins(0, 0, 0, 0);
  capas->setSpacing(0);
  capas->addLayout(barra);
  capas->addWidget(Texto, 1);

  // The first setSource ran before the connections below, so the starting state is set by hand:
  // with one page in the history there is nowhere to go.
  ButAtras->setEnabled(false);
  ButAdelante->setEnabled(false);
  connect(Texto, &QTextBrowser::backwardAvailable, ButAtras, &QWidget::setEnabled);
  connect(Texto, &QTextBrowser::forwardAvailable, ButAdelante, &QWidget::setEnabled);
  connect(ButAtras, &QToolButton::clicked, Texto, &QTextBrowser::backward);
  connect(ButAdelante, &QToolButton::clicked, Texto, &QTextBrowser::forward);
  connect(ButIndice, &QToolButton::clicked, this, [this] { MostrarSeccion(anclas::Inicio); });
}

void TFAyuda::MostrarSeccion(const QString& ancla) {
  // The page is asked for on each call, so a change of the interface's language shows the next
  // time a section is opened.
  QUrl url(PaginaGuia());
  url.setFragment(ancla.isEmpty() ? anclas::Inicio : ancla);
  Texto->setSource(url);
  show();
  raise();
  activateWindow();
  // The browser keeps the scroll for its first showing; once shown it moves at once.
  Texto->scrollToAnchor(url.fragment());
}

TFAyuda* MostrarAyuda(QWidget* desde, const QString& ancla) {
  // The guide is deleted along with its parent window; QPointer then turns null and the next call
  // builds a new one.
  static QPointer<TFAyuda> guia;
  QWidget* duenno = desde != nullptr ? desde->window() : nullptr;
  if (guia == nullptr) {
    guia = new TFAyuda(duenno);
  } else if (guia->parentWidget() != duenno) {
    // setParent hides the window and can lose its place, so the geometry is saved and put back.
    // Passing the current flags keeps it a window instead of a widget embedded in duenno;
    // MostrarSeccion shows it again.
    const QRect marco = guia->geometry();
    guia->setParent(duenno, guia->windowFlags());
    guia->setGeometry(marco);
  }
  AjustarAPantalla(guia);
  guia->MostrarSeccion(ancla);
  return guia;
}

void AyudaConF1(QWidget* ventana, const QString& ancla) {
  // ventana owns the shortcut and is the connection's context, so the pointer captured here is not
  // used after the window is gone.
  QObject::connect(new QShortcut(QKeySequence::HelpContents, ventana), &QShortcut::activated,
                   ventana, [ventana, ancla] { MostrarAyuda(ventana, ancla); });
}

} // namespace velunor
