#pragma once

#include <QApplication>
#include <QTranslator>

// The program's QApplication: Spanish for Qt's own texts (context menus,
// message-box buttons) whatever the user's language, the screens' font face
// mapped onto a metric-compatible one, and the program icon.
//
// If the platform cannot start (no display, or one that does not answer) Qt
// stops with a fatal message and a core dump; instead the student reads one
// line of Spanish and the program exits with status 1. Qt's messages are held
// while QApplication starts and passed on once it has.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int &argc, char **argv);

private:
    static int &holdingMessages(int &argc);
    static void passMessagesOn();

    QTranslator qtTranslator_;
};
