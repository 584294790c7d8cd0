// The help callout of the home screen: three links.
#pragma once

#include "Tarvelo.h"

#include <QtQml/qqmlregistration.h>

namespace tarvelo {

// Offers a QML layout the names of the site and mail links, a desktop flag and the click handlers.
// QML cannot create it, because it works on an application object that it holds by reference and
// that must outlive it. A desktop is whatever has none of the three device flags set.
class HelpCallOut : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It needs the application object.")
    Q_PROPERTY(QString siteName READ siteName CONSTANT)
    Q_PROPERTY(QString mailName READ mailName CONSTANT)
    Q_PROPERTY(bool isDesktop READ isDesktop CONSTANT)

public:
    explicit HelpCallOut(const Tarvelo& app) : app_(app) {}

    static QString siteName();
    static QString mailName();
    [[nodiscard]] bool isDesktop() const { return !app_.is_android && !app_.is_iOS && !app_.is_BB; }

    Q_INVOKABLE void getOvraClick();
    Q_INVOKABLE void onSiteClick();
    Q_INVOKABLE void onMailClick();

private:
    const Tarvelo& app_;
};

} // namespace tarvelo
