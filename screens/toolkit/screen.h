#pragma once

#include "controls.h"
#include "errorreport.h"

#include <QIcon>
#include <QWidget>

#include <vector>

namespace toolkit {

class Navigator;

// A top-level screen: a window of the fixed client size whose controls come
// from a table. Load runs once, when the navigator creates the screen before
// its first show; Unload runs when the user closes the window, and the window
// is then never destroyed, only hidden by whatever Unload does.
class Screen : public QWidget {
    Q_OBJECT

public:
    Screen(Navigator &navigator, const QString &caption, const std::vector<ControlRow> &table,
           Qt::WindowFlags flags = Qt::Window);

    virtual void load() {}
    virtual void unload() = 0;

    const Controls &controls() const { return controls_; }
    void focusFirstControl();
    // Hides the screen and gives its native window back: a hidden window
    // keeps a backing store of its full size (1.4 MB at 692 x 499), which
    // would otherwise stay allocated for each of the eight screens. The
    // widgets keep every value, and the next show makes a new window.
    void hideAndRelease()
    {
        hide();
        destroy();
    }

protected:
    void closeEvent(QCloseEvent *event) override;

    Navigator &navigator() const { return navigator_; }

    // Runs a handler through the one place where errors are caught.
    template <typename Signal, typename Sender, typename Handler>
    void handle(Sender *sender, Signal signal, Handler handler)
    {
        connect(sender, signal, this, [handler](auto... arguments) {
            runHandler([&] { handler(arguments...); });
        });
    }

private:
    Navigator &navigator_;
    Controls controls_;
};

// The program icon, the same on every screen, and the institution's emblem.
QIcon programIcon();
QIcon emblem();

} // namespace toolkit
