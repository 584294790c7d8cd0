/*
 * Takes the names shown for the links from the same addresses that a click opens, so the two
 * cannot drift apart.
 */
#include "views/HelpCallOut.h"

#include "views/Links.h"

namespace tarvelo {

QString HelpCallOut::siteName() {
    return QUrl(address::site).host();
}

QString HelpCallOut::mailName() {
    // A mailto address has no host; what follows the scheme is its path.
    return QUrl(address::mail).path();
}

void HelpCallOut::getOvraClick() {
    openStorePage(app_);
}

void HelpCallOut::onSiteClick() {
    app_.platform.openAddress(QUrl(address::site));
}

void HelpCallOut::onMailClick() {
    app_.platform.openAddress(QUrl(address::mail));
}

} // namespace tarvelo
