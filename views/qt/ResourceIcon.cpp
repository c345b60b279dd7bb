#include "views/qt/ResourceIcon.h"

#include <QImageReader>

// The icons are compiled into this static library; a static library's resources register
// only when asked, because nothing else pulls their object file into the program. Qt's
// registration function is declared outside any namespace, so this one stands outside too.
static void RegisterIconResources() {
    Q_INIT_RESOURCE(icons);
}

namespace qt {

QIcon ResourceIcon(HICON id) {
    if (id != kApplicationIcon) {
        return QIcon();
    }
    static const bool registered = (RegisterIconResources(), true);
    (void)registered;
    // Not cached in a static: a QIcon holds pixmaps, which must not outlive the
    // application object, and the files load only when a size is first drawn anyway.
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/morvane-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/morvane-32.png"), QSize(32, 32));
    // The drawing scales to any size, but only where Qt's SVG support is installed; without
    // it the two bitmaps serve alone rather than next to an entry that cannot be read.
    if (QImageReader::supportedImageFormats().contains("svg")) {
        icon.addFile(QStringLiteral(":/icons/morvane.svg"));
    }
    return icon;
}

}  // namespace qt
