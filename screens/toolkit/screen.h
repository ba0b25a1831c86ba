// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls.h"
#include "errorreport.h"

#include <QIcon>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace toolkit {

class Navigator;

// What the program gives each of its screens of its look: the size of the
// client area and the face of the fonts that the screen's table gives.
struct ScreenLook {
    QSize clientArea;
    const char *fontFace;
};

// A top-level screen: a window of the fixed client size whose controls come
// from a table. Load runs once, when the navigator creates the screen before
// its first show; Unload runs when the user closes the window, and the window
// is then never destroyed, only hidden by whatever Unload does. Its native
// window, made at the first show, lasts as long as the program: to a window
// manager, a taskbar or a screen reader a revisit is the same window shown
// again, not a new one.
class Screen : public QWidget {
    Q_OBJECT

public:
    // The captions of the table are translated in the context given, the
    // class name of the screen (see Controls).
    Screen(Navigator &navigator, const QString &caption, const char *context,
           const std::vector<ControlRow> &table, const ScreenLook &look,
           Qt::WindowFlags flags = Qt::Window);

    virtual void load() {}
    virtual void unload() = 0;

    const Controls &controls() const { return controls_; }
    void focusFirstControl();

    // The client area's size as the screen was designed, at a scale of 1.
    QSize designedSize() const { return designedSize_; }
    // Lays the whole screen out at `scale` times its designed size, its
    // controls' places and fonts with it (layoutscale.h). At 1 until then.
    void layOut(double scale);
    double scale() const { return scale_; }

    // Shown again as it was left: maximized or full screen if it was.
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

    Navigator &navigator() const { return navigator_; }

    // Runs a handler through the one place where errors are caught.
    template <typename Signal, typename Sender, typename Handler>
    void handle(Sender *sender, Signal signal, Handler handler)
    {
        connect(sender, signal, this,
                [handler](auto... arguments) { runHandler([&] { handler(arguments...); }); });
    }

private:
    Navigator &navigator_;
    Controls controls_;
    QSize designedSize_;
    double scale_ = 1;
    QTimer imageRelease_; // runs while the screen is hidden
    bool namedEntry_ = false;
    // How the program left it when it last hid it.
    Qt::WindowStates stateLeft_;
    QRect normalGeometryLeft_;
};

} // namespace toolkit
