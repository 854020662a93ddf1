// The floor of the window's start: a Qt Widgets program that shows one empty window of the main
// window's size and waits, timed by bench/run.sh exactly as it times tallyport.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1025, 662);
    window.show();
    return QApplication::exec();
}
