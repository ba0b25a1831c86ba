// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screenid.h"
#include "twips.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <Qt>

#include <map>
#include <optional>
#include <vector>

class QButtonGroup;
class QIcon;
class QWidget;

namespace toolkit {

enum class ControlKind { Label, Button, ScrollBar, TextBox, MultiLineTextBox, Image };

// One row of a screen's control table: what the control is, where it stands
// in twips, and the few settings the screens give their controls. Rows name
// their fields and leave out the defaults.
struct ControlRow {
    const char *name; // "Label1", "HScroll1", ...
    int index = -1;   // index within the control array of that name; -1 outside one
    ControlKind kind;
    const char *caption = ""; // in Spanish; shown translated (see Controls)
    Twips place = {};         // left, top, width, height
    int tabIndex = -1;        // -1: none (an image); a label's only orders it among the others
    double pointSize = 0;     // 0: the toolkit's default font
    Qt::Alignment alignment = Qt::AlignLeft;
    QIcon (*picture)() = nullptr; // images only: the picture shown
    // The label whose caption a screen reader announces as this control's
    // name ("Label1(0)"); none for the controls that carry their own caption.
    const char *labelledBy = nullptr;
    // Buttons only: the screen that the button's Click opens, where it opens
    // one; the screen's handler reads it here.
    std::optional<ScreenId> opens = std::nullopt;
    int minimum = 0; // scroll bars only
    int maximum = 0;
    int smallChange = 1;
    int largeChange = 1;
};

// The name that tests and screen readers find a control by: the name, with
// its index in brackets for a member of a control array ("Label1(0)").
QString controlName(const char *name, int index = -1);

// The controls of one screen, created from its table and kept by name. Button
// arrays become button groups whose ids are the indexes. Each caption is
// shown in the user's language: it is looked up in the translations under
// the context given, the screen's class name, where the table marks it with
// QT_TRANSLATE_NOOP for lupdate; a caption without a translation shows as
// written. A row's font is in the face given; a control without a font of
// its own keeps Qt's default.
class Controls {
public:
    Controls(QWidget *screen, const char *context, const std::vector<ControlRow> &table,
             const char *fontFace = "");

    bool has(const QString &name) const { return widgets_.contains(name); }

    // The control of that name. The screens ask only for controls their own
    // tables make, so a name the table does not give is a mistake in the
    // program, stopped here with the name rather than left to crash later.
    QWidget *widget(const QString &name) const;

    // The control of that name and type; a wrong type stops the program
    // like a wrong name.
    template <typename Widget>
    Widget *get(const QString &name) const
    {
        auto *control = qobject_cast<Widget *>(widget(name));
        if (!control)
            wrongType(name, Widget::staticMetaObject.className());
        return control;
    }

    // The button array of that name; like get(), a name the table does not
    // give to an array stops the program with the name.
    QButtonGroup *buttonArray(const QString &name) const;

    // The screen that the button's Click opens; a button whose row opens
    // none stops the program like a wrong name.
    ScreenId opens(const QString &name) const;
    // The name of the button that opens `screen`, or an empty name if none
    // does.
    QString buttonOpening(ScreenId screen) const;

    // The focusable controls in tab order; the first takes the focus when the
    // screen first shows.
    const std::vector<QWidget *> &tabOrder() const { return tabOrder_; }

    // Lays every control out at `scale` times the place and font size that
    // its row gives (1: as the table gives them). A control without a font of
    // its own is given Qt's default scaled the same, so that its caption
    // still fits its box.
    void layOut(double scale);

private:
    // Where a control stands and how big its font is, as its row gives them.
    struct Placed {
        QWidget *control;
        Twips place;
        double pointSize;
    };

    void add(const ControlRow &row, QWidget *control);
    void orderForTab(const std::vector<ControlRow> &table);
    [[noreturn]] void wrongType(const QString &name, const char *type) const;

    QHash<QString, QWidget *> widgets_;
    QHash<QString, QButtonGroup *> buttonArrays_;
    std::map<QString, ScreenId> opens_;
    std::vector<QWidget *> tabOrder_;
    std::vector<Placed> placed_;
    const char *fontFace_;
};

} // namespace toolkit
