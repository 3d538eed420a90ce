/*
 * Runs the program from command line to closed window, restoring the kept zoom and aids before the
 * window shows.
 */
#include "program.h"

#include "aids_setting.h"
#include "command_line.h"
#include "qt_texts.h"
#include "startup.h"
#include "tform1.h"
#include "zoom_setting.h"

#include <QApplication>

namespace bitorama {

int RunProgram(int& argc, char* argv[]) {
    const CommandLine commandLine = ReadCommandLine(argc, argv);
    if (commandLine.exitCode)
        return *commandLine.exitCode;
    DescribeApplication();
    // PrepareDisplay holds back Qt's messages until DisplayOpened releases them, so QApplication
    // must be built between the two.
    if (!PrepareDisplay(commandLine.platform, commandLine.display))
        return 1;
    QApplication app(argc, argv);
    InstallQtGermanTexts(app);
    DisplayOpened();
    TForm1 Form1;
    RememberZoom(Form1);
    RememberAids(Form1);
    SetWindowIconAfterFirstFrame(Form1);
    Form1.show();
    return app.exec();
}

} // namespace bitorama
