/*
 * Picks the store by the platform flags, of which the first one set decides; with none set,
 * nothing is opened.
 */
#include "views/Links.h"

namespace tarvelo {
namespace {

// The web page is the fallback, opened only if the system has no handler for the store app's
// address.
void openEither(Platform& platform, const char* storeApp, const char* storeWeb) {
    if (!platform.openAddress(QUrl(storeApp)))
        platform.openAddress(QUrl(storeWeb));
}

} // namespace

void openStorePage(const Tarvelo& app) {
    if (app.is_android)
        openEither(app.platform, address::androidStoreApp, address::androidStoreWeb);
    else if (app.is_BB)
        openEither(app.platform, address::tabletStoreApp, address::tabletStoreWeb);
    else if (app.is_iOS)
        app.platform.openAddress(QUrl(address::iosStoreWeb));
}

} // namespace tarvelo
