// The least a Qt Widgets program can do on this machine: one empty window of
// the program's size. The start-up and memory figures are ratios against it.
// Built a second time with one line of text, to show what drawing any text at
// all costs (the fonts that every program with words on its screens loads).
#include "twips.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(toolkit::clientSize());
#ifdef BARE_WINDOW_WITH_TEXT
    QLabel line(QStringLiteral("Programas Recursivos"), &window);
    line.setFont(QFont(QStringLiteral("Liberation Sans")));
#endif
    window.show();
    return application.exec();
}
