// The floor of the start-up and memory benchmarks: the least a Qt Widgets
// program with a window does. One top-level QWidget with one QLabel, shown,
// then the event loop. `--size WxH` gives the window the size of the program
// it is compared with, so both paint and flush the same number of pixels.

#include <QApplication>
#include <QLabel>
#include <QString>
#include <QWidget>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    int width = 640;
    int height = 480;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--size") == 0 &&
            std::sscanf(argv[i + 1], "%dx%d", &width, &height) != 2) {
            std::fprintf(stderr, "bitorama_floor: --size wants WIDTHxHEIGHT\n");
            return 2;
        }
    }

    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bitorama-Boden"));
    window.resize(width, height);
    QLabel label(QStringLiteral("Leeres Fenster mit einem Text"), &window);
    label.move(16, 16);
    window.show();
    return app.exec();
}
