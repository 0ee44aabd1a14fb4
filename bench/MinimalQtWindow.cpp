// The yardstick of the start-up benchmark: the least a Qt widget program does
// to show a borderless, see-through 120 x 120 window. It says so on its error
// output and ends.

#include <QApplication>
#include <QWidget>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setAttribute(Qt::WA_TranslucentBackground);
    window.resize(120, 120);
    window.show();
    std::fputs("shown\n", stderr);
    return 0;
}
