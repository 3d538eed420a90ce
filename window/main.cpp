#include "startup.h"
#include "tform1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (!bitorama::PrepareDisplay())
        return 1;
    QApplication app(argc, argv);
    bitorama::DisplayOpened();
    TForm1 Form1;
    Form1.show();
    return app.exec();
}
