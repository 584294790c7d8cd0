// Makes the platform and the application, and starts them.
#include "Tarvelo.h"
#include "platform/QtPlatform.h"
#include "views/MainWindow.h"
#include "views/PgnFolders.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

using namespace tarvelo;

int main(int argc, char* argv[]) {
    // Made first, since parsing the arguments and showing a window need it, and destroyed last.
    const QGuiApplication qt(argc, argv);
    QGuiApplication::setApplicationName("Tarvelo");

    const QCommandLineOption fallback(
        "fallback", "Used when the user's own folders hold no PGN file.", "folder");
    QCommandLineParser arguments;
    arguments.setApplicationDescription("A viewer for chess games in PGN files.");
    arguments.addHelpOption();
    arguments.addOption(fallback);
    arguments.addPositionalArgument("folder", "Stands for the documents folder.", "[folder]");
    // Ends the program itself on --help or an unknown option, before the platform is made.
    arguments.process(qt);

    QtPlatform platform;
    Tarvelo app(platform);
    // A folder given as an argument wins; the fallback counts only when none is given and the
    // search finds no PGN file. Either is set before the window is made.
    if (const QStringList folders = arguments.positionalArguments(); !folders.empty())
        platform.setDocumentsFolder(QDir(folders.front()).filesystemPath());
    else if (arguments.isSet(fallback) && findPgnFiles(app).empty())
        platform.setDocumentsFolder(QDir(arguments.value(fallback)).filesystemPath());

    const MainWindow window(app);
    // Without a window the event loop is not entered and the exit code is 1.
    return window.window() ? QGuiApplication::exec() : 1;
}
