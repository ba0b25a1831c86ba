#pragma once

#include <QApplication>
#include <QTranslator>

// The program's QApplication: Spanish for Qt's own texts (context menus,
// message-box buttons) whatever the user's language, the screens' font face
// mapped onto a metric-compatible one, and the program icon.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int &argc, char **argv);

private:
    QTranslator qtTranslator_;
};

// Whether a display can be opened; Qt would abort without one.
bool displayAvailable();
