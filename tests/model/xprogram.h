// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The real program under a running X server and window manager, driven by
// xdotool as a student's mouse and keyboard drive it, and read as the window
// system shows it: the windows the manager lists and which is active, and
// every text, value and the focus as a screen reader reads them (AT-SPI).

#include "accessibleprogram.h"
#include "placesfile.h"
#include "studentactions.h"
#include "xwindows.h"

#include <map>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace model {

class XProgram : public ProgramUnderTest {
public:
    XProgram(const std::string &path, const ScreenPlaces &places, std::chrono::seconds patience);
    ~XProgram() override;

    void click(const Model &, const std::string &button) override;
    void closeBox(const Model &) override;
    void clickBar(const Model &, const std::string &bar, BarPart) override;
    void holdThumbPast(const Model &, const std::string &bar, bool right) override;
    void letGoThumb(const Model &, const std::string &bar, bool right) override;
    void turnWheel(const Model &, const std::string &bar, bool towards) override;
    void press(const Model &, StudentKey) override;
    void edit(const Model &, Edit, const std::string &typed) override;
    // Reads again and again until the program shows what the model holds,
    // or fails with what still differed when patience ran out.
    void showsAsModel(const Model &) override;

private:
    const ScreenPlaces &places;
    std::chrono::seconds patience;
    int pid = -1;
    bool running = true;
    int status = 0; // as waitpid gives it, once the program has ended
    XWindows windows;
    AccessibleProgram reader;
    std::map<ScreenName, std::uint32_t> windowOf; // each screen's window, once seen
    struct Origin {
        int x = -1, y = -1;
    };
    std::map<ScreenName, Origin> aimedFrom; // where each window stood when last aimed into
    std::map<ScreenName, Origin> placedAt;  // where each stood, settled, at its first show

    std::string differences(const Model &);
    const Place &placeOf(const ScreenName &form, const std::string &name) const;
    // A point of a control of the visible screen, in its window, once the
    // window stands still.
    void inWindow(const Model &, const std::string &control, int &x, int &y);
    // xdotool's words that move the pointer to a point in the visible
    // screen's window.
    std::vector<std::string> pointerTo(const Model &, int x, int y);
    // The centre of one part of a bar, from the style's own geometry.
    void barPart(const Model &, const std::string &bar, int subControl, int &x, int &y);
};

} // namespace model
