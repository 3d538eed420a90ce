/*
 * Starts the program: reads the command line, which may end it before any display opens, readies
 * the display, loads Qt's German texts, then shows the window until it closes.
 */
#include "command_line.h"
#include "qt_texts.h"
#include "startup.h"
#include "tform1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    const bitorama::CommandLine commandLine = bitorama::ReadCommandLine(argc, argv);
    if (commandLine.exitCode)
        return *commandLine.exitCode;
    bitorama::DescribeApplication();
    if (!bitorama::PrepareDisplay(commandLine.platform, commandLine.display))
        return 1;
    QApplication app(argc, argv);
    bitorama::InstallQtGermanTexts(app);
    bitorama::DisplayOpened();
    TForm1 Form1;
    bitorama::SetWindowIconAfterFirstFrame(Form1);
    Form1.show();
    return app.exec();
}
