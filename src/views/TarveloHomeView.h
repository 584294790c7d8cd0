// The home screen: finds the PGN files and reads the one that the user opens.
#pragma once

#include "Tarvelo.h"
#include "platform/FileLoader.h"
#include "views/HelpCallOut.h"

#include <QtQml/qqmlregistration.h>

namespace tarvelo {

// Two flags and the loader describe the progress: waiting_ covers the pause after Open, the loader
// the reading itself, and canOpen_ whether Open may be pressed.
class TarveloHomeView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It needs the application object.")
    Q_PROPERTY(QStringList fileNames READ fileNames NOTIFY scanned)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
    Q_PROPERTY(bool canOpen READ canOpen NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    Q_PROPERTY(tarvelo::HelpCallOut* help READ help CONSTANT)

public:
    explicit TarveloHomeView(Tarvelo& app);

    [[nodiscard]] QStringList fileNames() const;
    [[nodiscard]] int selectedIndex() const { return selected_; }
    [[nodiscard]] bool canOpen() const { return canOpen_; }
    // Joins the pause and the reading, so there is no idle moment between them: readEvent() clears
    // waiting_ but starts the loader before it emits changed().
    [[nodiscard]] bool busy() const { return waiting_ || pgnLoader.isLoading(); }
    [[nodiscard]] QString notice() const { return notice_; }
    HelpCallOut* help() { return &help_; }

    Q_INVOKABLE void onRefresh();
    Q_INVOKABLE void pgnListChange(int index);
    Q_INVOKABLE void viewButtonClick();
    Q_INVOKABLE void onHelp() { emit helpOpened(); }
    Q_INVOKABLE void onAdClick();

signals:
    // Separate from changed(), because fileNames() builds its whole list anew on each call.
    void scanned();
    void changed();
    void helpOpened();

private:
    void findFiles(const QString& noticeIfNone);
    [[nodiscard]] QString whereNoneWasFound() const;

    void readEvent();
    void readFile(const std::filesystem::path& file);
    void onLoaded(FileContent content);
    [[nodiscard]] bool doCheckPGN(std::string bytes);
    void loadPGNdata();
    void reportFailure(ReadError error);

    Tarvelo& app_;
    HelpCallOut help_{app_};
    // Rows of fileNames() have the same order, so selected_ indexes both.
    Paths pgnFiles;
    FileLoader pgnLoader;
    // Set only during the wait, which is how a second Open notices the first.
    std::unique_ptr<Timer> readTimer;
    // Kept apart from the selection, which can change while the loader works.
    std::filesystem::path fileBeingRead_;

    int selected_ = -1;
    bool canOpen_ = false;
    bool waiting_ = false;
    QString notice_;
};

} // namespace tarvelo
