/*
 * Registers both packaged fonts once, on the first call, and tells them apart by weight.
 */
#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace tarvelo {

QFont embeddedFont(std::string_view name) {
    static const QStringList families = [] {
        QFontDatabase::addApplicationFont(":/assets/fonts/Inter-SemiBold.otf");
        return QFontDatabase::applicationFontFamilies(
            QFontDatabase::addApplicationFont(":/assets/fonts/Inter-Regular.otf"));
    }();
    // The -1 leaves the size at Qt's default, for the caller to set.
    return QFont(families, -1, name == "Delicious" ? QFont::DemiBold : QFont::Normal);
}

} // namespace tarvelo
