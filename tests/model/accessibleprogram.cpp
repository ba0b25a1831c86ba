// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibleprogram.h"

#include <atspi/atspi.h>

#include <memory>

namespace model {

namespace {

// GLib's objects and strings, given back when they go out of scope.
struct Unref {
    void operator()(void *object) const { g_object_unref(object); }
};
template <typename T>
using Ref = std::unique_ptr<T, Unref>;

// A call that fails (a window that went away between two calls) gives no
// error but "nothing there": the next reading asks again.
std::string taken(gchar *text)
{
    std::string copy = text ? text : "";
    g_free(text);
    return copy;
}

bool hasState(AtspiAccessible *object, AtspiStateType state)
{
    Ref<AtspiStateSet> states(atspi_accessible_get_state_set(object));
    return states && atspi_state_set_contains(states.get(), state);
}

// The program's own accessible application: the one of its process that Qt
// made. Under the GTK platform theme, GTK makes one for the same process as
// well, with no windows in it.
AtspiAccessible *applicationOf(int pid)
{
    Ref<AtspiAccessible> desktop(atspi_get_desktop(0));
    const int count = atspi_accessible_get_child_count(desktop.get(), nullptr);
    for (int i = 0; i < count; ++i) {
        AtspiAccessible *application =
            atspi_accessible_get_child_at_index(desktop.get(), i, nullptr);
        if (!application)
            continue;
        if (int(atspi_accessible_get_process_id(application, nullptr)) == pid
            && taken(atspi_accessible_get_toolkit_name(application, nullptr)) == "Qt")
            return application;
        g_object_unref(application);
    }
    return nullptr;
}

} // namespace

AccessibleProgram::AccessibleProgram(int program) : pid(program)
{
    static const bool started = atspi_init() >= 0;
    (void)started;
}

AccessibleProgram::~AccessibleProgram()
{
    if (application)
        g_object_unref(application);
}

ScreenReading AccessibleProgram::read(const std::vector<Place> &places)
{
    ScreenReading reading;
    if (!application) {
        application = applicationOf(pid);
        if (!application)
            return reading;
        // Every reading asks the program itself: a cached state would show
        // the focus or a text as it was.
        atspi_accessible_set_cache_mask(static_cast<AtspiAccessible *>(application),
                                        ATSPI_CACHE_NONE);
    }
    auto *program = static_cast<AtspiAccessible *>(application);
    const int windows = atspi_accessible_get_child_count(program, nullptr);
    Ref<AtspiAccessible> shown;
    for (int i = 0; i < windows; ++i) {
        Ref<AtspiAccessible> window(atspi_accessible_get_child_at_index(program, i, nullptr));
        if (!window || !hasState(window.get(), ATSPI_STATE_SHOWING))
            continue;
        ++reading.shownWindows;
        shown = std::move(window);
    }
    if (!shown)
        return reading;
    reading.found = true;
    reading.caption = taken(atspi_accessible_get_name(shown.get(), nullptr));
    const int controls = atspi_accessible_get_child_count(shown.get(), nullptr);
    for (int i = 0; i < controls; ++i) {
        Ref<AtspiAccessible> control(atspi_accessible_get_child_at_index(shown.get(), i, nullptr));
        if (!control)
            continue;
        Ref<AtspiComponent> component(atspi_accessible_get_component_iface(control.get()));
        if (!component)
            continue;
        // Only the corner: the toolkit's window-relative sizes are not to be
        // trusted, its corners are.
        AtspiPoint *corner =
            atspi_component_get_position(component.get(), ATSPI_COORD_TYPE_WINDOW, nullptr);
        if (!corner)
            continue;
        std::string name;
        for (const Place &place : places)
            if (place.x == corner->x && place.y == corner->y)
                name = place.name;
        g_free(corner);
        if (name.empty())
            continue;
        if (hasState(control.get(), ATSPI_STATE_FOCUSED))
            reading.focus = name;
        reading.names[name] = taken(atspi_accessible_get_name(control.get(), nullptr));
        if (Ref<AtspiText> text{atspi_accessible_get_text_iface(control.get())}) {
            const int length = atspi_text_get_character_count(text.get(), nullptr);
            reading.texts[name] = taken(atspi_text_get_text(text.get(), 0, length, nullptr));
        }
        if (Ref<AtspiValue> value{atspi_accessible_get_value_iface(control.get())})
            reading.values[name] = int(atspi_value_get_current_value(value.get(), nullptr));
    }
    return reading;
}

} // namespace model
