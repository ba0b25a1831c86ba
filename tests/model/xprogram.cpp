// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "xprogram.h"

#include "scrollbarpart.h"

#include <rapidcheck.h>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Runs one copy of the program as a child process, plays each drawn action on it through xdotool,
// and compares what the X server and the screen reader report with the model. Pointer actions take
// a point inside a control, let inWindow turn it into window coordinates once the window stands
// still, and send it as one chained xdotool command. showsAsModel polls differences until nothing
// differs. The two sides share windowOf: a matching comparison records a screen's window there,
// and aiming looks it up, so a screen must have matched once before the pointer is used on it.
extern char **environ;

namespace model {

namespace {

using namespace std::chrono_literals;

// The program, with Qt's bridge to the screen reader's bus always on and on
// the X server: the test itself may run on another platform.
int start(const std::string &path)
{
    // These come ahead of the inherited settings, so a lookup that takes the first match, as
    // glibc's getenv does, finds them even if the test's own environment sets the same names.
    std::vector<std::string> settings = {"QT_ACCESSIBILITY=1",
                                         "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"};
    // The compared prefix includes the equals sign, so QT_QPA_PLATFORM=offscreen is dropped while
    // QT_QPA_PLATFORMTHEME=gtk3 is passed on.
    for (char **setting = environ; *setting; ++setting)
        if (std::string(*setting).rfind("QT_QPA_PLATFORM=", 0) != 0)
            settings.emplace_back(*setting);
    // Holds pointers into the strings of settings, which must not grow once this is filled: a
    // reallocation would move the strings. The list ends with a null pointer, as posix_spawn
    // requires.
    std::vector<char *> environment;
    environment.reserve(settings.size() + 1);
    for (std::string &setting : settings)
        environment.push_back(setting.data());
    environment.push_back(nullptr);
    char *arguments[] = {const_cast<char *>(path.c_str()), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, arguments, environment.data()) != 0) {
        std::perror(path.c_str());
        std::exit(2);
    }
    return pid;
}

// A tool run to its end, with `input` on its standard input; true when it
// ended with status 0.
bool ran(const std::vector<std::string> &words, const std::string &input = {})
{
    std::vector<char *> arguments;
    arguments.reserve(words.size() + 1);
    for (const std::string &word : words)
        arguments.push_back(const_cast<char *>(word.c_str()));
    arguments.push_back(nullptr);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child reads the pipe as its standard input and drops its copy of the write end. If it
    // kept that copy, a tool reading to the end of its input would wait for ever.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], 0);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    pid_t pid = -1;
    const bool started =
        posix_spawnp(&pid, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[0]);
    if (started && !input.empty())
        (void)!write(pipeEnds[1], input.data(), input.size());
    // Gives the tool its end of input, so it has to come before the wait below; with an empty
    // input the tool meets the end at once.
    close(pipeEnds[1]);
    int status = 0;
    // The test of started comes first because waitpid with a pid of -1 waits for any child, which
    // could be the program under test. A tool killed by a signal counts as failed too.
    return started && waitpid(pid, &status, 0) == pid && WIFEXITED(status)
        && WEXITSTATUS(status) == 0;
}

// One xdotool command; the X server takes its events in order, so the next
// reading sees them in the program's queue or already handled.
void xdotool(std::vector<std::string> words)
{
    words.insert(words.begin(), "xdotool");
    RC_ASSERT(ran(words));
}

std::string number(int value)
{
    return std::to_string(value);
}

// The box of several lines reads its line ends as the reader's one character.
std::string asRead(const ScreenName &form, const std::string &name, std::string text)
{
    if (!isMultiLine(form, name))
        return text;
    // Each search resumes where the last replacement was made, so neighbouring line ends are both
    // found: "a\r\n\r\nb" becomes "a\n\r\nb", then "a\n\nb".
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.replace(at, 2, "\n");
    return text;
}

} // namespace

// Members are built in the order the class declares them, so the program is started before reader
// is given its pid. The places are kept by reference and must outlive this object.
XProgram::XProgram(const std::string &path, const ScreenPlaces &where, std::chrono::seconds wait)
    : places(where), patience(wait), pid(start(path)), reader(pid)
{
}

XProgram::~XProgram()
{
    // Once differences has reaped the program its pid may belong to another process, so it must
    // not be signalled. A program that ended unnoticed is still a zombie holding its pid, so the
    // kill cannot reach a stranger, and the wait then clears it away.
    if (running) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

const Place &XProgram::placeOf(const ScreenName &form, const std::string &name) const
{
    const auto screen = places.find(form);
    if (screen != places.end())
        for (const Place &place : screen->second)
            if (place.name == name)
                return place;
    // RC_FAIL leaves by an exception, so nothing has to be returned here.
    RC_FAIL(form + " has no control " + name + " in the places given");
}

// Takes a single reading and returns an empty string when all of it matches. It returns early
// where the later checks would have nothing to go by; otherwise the differences add up into one
// message.
std::string XProgram::differences(const Model &model)
{
    if (running) {
        int ended = 0;
        // With WNOHANG this gives 0 while the program still runs. An ended child can be reaped
        // once, so its status is kept for later calls.
        if (waitpid(pid, &ended, WNOHANG) == pid) {
            running = false;
            status = ended;
        }
    }
    const std::vector<ClientWindow> clients = windows.clientsOf(pid);
    if (model.ended) {
        if (running)
            return "the program runs on after its end";
        // The raw status is reported: on Linux an exit code of 1 reads as 256, and an end by
        // SIGKILL as 9.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return "the program ended with status " + number(status)
                + " (as waitpid gives it), not 0";
        return clients.empty() ? "" : "a window of the ended program is still listed";
    }
    if (!running)
        return "the program ended (status " + number(status) + ", as waitpid gives it)";

    std::string different;
    const auto differs = [&different](const std::string &what) { different += what + "; "; };
    std::uint32_t shown = 0;
    int mapped = 0;
    for (const ClientWindow &client : clients) {
        if (client.mapped) {
            ++mapped;
            shown = client.id;
        }
    }
    const ScreenName &visible = model.visible;
    // From here on shown is taken as the one window on screen, which holds only when exactly one
    // is mapped.
    if (mapped != 1)
        return number(mapped) + " windows mapped";
    for (const auto &[form, window] : windowOf)
        if (form != visible && window == shown)
            differs("the window shown is " + form + "'s");
    // Looking up a screen not seen before inserts 0, which stands for no known window, so its
    // first window is accepted whatever its id.
    if (windowOf[visible] && windowOf[visible] != shown)
        differs(model.visible + " came back in another window");
    if (windows.activeWindow() != shown)
        differs("the window shown is not the active one");
    // Nobody moves a window here: each comes back where it first stood.
    if (const auto placed = placedAt.find(visible); placed != placedAt.end()) {
        // placedAt is filled by inWindow, so the position is compared only for screens the pointer
        // has already been aimed into.
        int left = 0, top = 0;
        if (windows.originOf(shown, left, top)
            && (left != placed->second.x || top != placed->second.y))
            differs(visible + " came back at " + number(left) + "," + number(top) + ", was at "
                    + number(placed->second.x) + "," + number(placed->second.y));
    }
    for (const ClientWindow &client : clients)
        if (client.id == shown && client.caption != controlsOf(model.visible).caption)
            differs("the window's caption is \"" + client.caption + "\"");

    const ScreenReading heard = reader.read(places.at(visible));
    if (!heard.found)
        return different + "the screen reader finds no window that shows";
    if (heard.shownWindows != 1)
        differs("the screen reader finds " + number(heard.shownWindows) + " windows showing");
    if (heard.caption != controlsOf(model.visible).caption)
        differs("the screen reader hears the window \"" + heard.caption + "\"");
    // The comparison runs from the model to the reading: a control that is heard but that the
    // model does not hold is not reported.
    const ScreenState &expected = model.shown();
    for (const auto &[name, text] : expected.texts) {
        const auto read = heard.texts.find(name);
        if (read == heard.texts.end())
            differs(name + " is not heard");
        else if (read->second != asRead(model.visible, name, text))
            differs(name + " reads \"" + read->second + "\", not \"" + text + "\"");
    }
    for (const auto &[name, value] : expected.values) {
        const auto read = heard.values.find(name);
        if (read == heard.values.end())
            differs(name + " has no value");
        else if (read->second != value)
            differs(name + " is at " + number(read->second) + ", not " + number(value));
    }
    for (const auto &[control, name] : controlsOf(model.visible).heardAs) {
        const auto read = heard.names.find(control);
        if (read == heard.names.end() || read->second != name)
            differs(std::string(control) + " is not heard as \"" + name + "\"");
    }
    if (heard.focus != expected.focus)
        differs("the focus is on \"" + heard.focus + "\", not " + expected.focus);
    // Recorded only on a full match, so a window caught halfway through a change of screen is not
    // taken for the new screen's.
    if (different.empty())
        windowOf[visible] = shown;
    return different;
}

void XProgram::showsAsModel(const Model &model)
{
    const auto end = std::chrono::steady_clock::now() + patience;
    std::string different;
    // At least one reading is taken, however short the patience. The clock is looked at between
    // readings, and the message carries the last one's differences.
    do {
        different = differences(model);
        if (different.empty())
            return;
        std::this_thread::sleep_for(5ms);
    } while (std::chrono::steady_clock::now() < end);
    RC_FAIL("after " + number(int(patience.count())) + " s: " + different);
}

void XProgram::inWindow(const Model &model, const std::string &control, int &x, int &y)
{
    // A window just shown may still be moved by the manager or centred:
    // aim only once it stands still.
    // A window found where it stood at the last aim has not been moved.
    const ScreenName &form = model.visible;
    // The references point into aimedFrom, so what the loop stores serves the next aim as well. A
    // first aim starts from -1,-1: a window at 300,200 does not match, is stored, and must still
    // be there 20 ms later.
    int left = 0, top = 0, &wasLeft = aimedFrom[form].x, &wasTop = aimedFrom[form].y;
    const auto end = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const bool placed = windows.originOf(windowOf[form], left, top);
        RC_ASSERT(placed);
        if (left == wasLeft && top == wasTop)
            break;
        if (std::chrono::steady_clock::now() > end)
            RC_FAIL("after " + number(int(patience.count())) + " s " + form + " still moves: at "
                    + number(left) + "," + number(top) + ", was at " + number(wasLeft) + ","
                    + number(wasTop));
        wasLeft = left;
        wasTop = top;
        std::this_thread::sleep_for(20ms);
    }
    // try_emplace keeps the first settled position; later aims do not overwrite the one
    // differences compares with.
    placedAt.try_emplace(form, Origin{left, top});
    const Place &place = placeOf(model.visible, control);
    // x and y arrive relative to the control and leave relative to the window: the middle of a
    // button 80 wide placed at 120 goes from 40 to 160.
    x += place.x;
    y += place.y;
}

std::vector<std::string> XProgram::pointerTo(const Model &model, int x, int y)
{
    // xdotool reads where the window stands and then moves the pointer
    // relative to that, so a window moved after it was aimed into still takes
    // the input where it was meant, unless it moves between those two.
    return {"mousemove", "--window", std::to_string(windowOf[model.visible]), number(x), number(y)};
}

void XProgram::click(const Model &model, const std::string &button)
{
    const Place &place = placeOf(model.visible, button);
    int x = place.width / 2, y = place.height / 2;
    inWindow(model, button, x, y);
    std::vector<std::string> words = pointerTo(model, x, y);
    words.insert(words.end(), {"click", "1"});
    xdotool(words);
}

void XProgram::closeBox(const Model &)
{
    xdotool({"key", "alt+F4"});
}

// Lays out a scroll bar of its own, never shown, with the real one's size, range, page and value,
// and asks the style where the part lies. The point is right only if the test and the program use
// styles with the same geometry.
void XProgram::barPart(const Model &model, const std::string &bar, int subControl, int &x, int &y)
{
    const Place &place = placeOf(model.visible, bar);
    const BarRange &range = *barRange(model.visible, bar);
    QScrollBar like(Qt::Horizontal);
    like.resize(place.width, place.height);
    like.setRange(range.minimum, range.maximum);
    like.setPageStep(range.largeChange);
    // Set after the range, because a new QScrollBar runs from 0 to 99 and clamps: 150 set earlier
    // would have become 99.
    like.setValue(model.shown().values.at(bar));
    const QPoint centre = scrollBarPart(&like, QStyle::SubControl(subControl)).center();
    x = centre.x();
    y = centre.y();
    inWindow(model, bar, x, y);
}

void XProgram::clickBar(const Model &model, const std::string &bar, BarPart part)
{
    // Indexed by BarPart, so the order must follow that enum's.
    const QStyle::SubControl parts[] = {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine,
                                        QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage};
    int x = 0, y = 0;
    barPart(model, bar, parts[int(part)], x, y);
    std::vector<std::string> words = pointerTo(model, x, y);
    words.insert(words.end(), {"click", "1"});
    xdotool(words);
}

void XProgram::holdThumbPast(const Model &model, const std::string &bar, bool right)
{
    int x = 0, y = 0;
    barPart(model, bar, QStyle::SC_ScrollBarSlider, x, y);
    const Place &place = placeOf(model.visible, bar);
    // The thumb's centre lies within the bar, so a whole width and 50 pixels more passes either
    // end. For a bar from 300 to 500 with the centre at 360, the pointer goes to 610 or to 110.
    const int past = right ? x + place.width + 50 : x - place.width - 50;
    std::vector<std::string> words = pointerTo(model, x, y);
    // The button stays down when this command ends, so the held state can be checked; letGoThumb
    // must follow to release it.
    words.emplace_back("mousedown");
    words.emplace_back("1");
    const std::vector<std::string> beyond = pointerTo(model, past, y);
    words.insert(words.end(), beyond.begin(), beyond.end());
    xdotool(words);
}

void XProgram::letGoThumb(const Model &, const std::string &, bool)
{
    // Releases the button wherever the pointer is, so no other pointer action may come between the
    // hold and this.
    xdotool({"mouseup", "1"});
}

void XProgram::turnWheel(const Model &model, const std::string &bar, bool towards)
{
    const Place &place = placeOf(model.visible, bar);
    int x = place.width / 2, y = place.height / 2;
    inWindow(model, bar, x, y);
    // Button 5 is the wheel turned towards the student.
    std::vector<std::string> words = pointerTo(model, x, y);
    words.insert(words.end(), {"click", towards ? "5" : "4"});
    xdotool(words);
}

void XProgram::press(const Model &, StudentKey key)
{
    // Indexed by StudentKey, in the same order; Prior and Next are X's names for PageUp and
    // PageDown.
    static const char *const keys[] = {"Tab",   "shift+Tab", "Left", "Right", "Up",     "Down",
                                       "Prior", "Next",      "Home", "End",   "Return", "space"};
    xdotool({"key", keys[int(key)]});
}

void XProgram::edit(const Model &model, Edit kind, const std::string &typed)
{
    // In a box of several lines End would stop at the end of the current line.
    xdotool({"key", isMultiLine(model.visible, model.shown().focus) ? "ctrl+End" : "End"});
    if (kind == Edit::Type) {
        // The two dashes end the options, so typed text that begins with a dash is still taken as
        // text.
        xdotool({"type", "--delay", "1", "--", typed});
    } else if (kind == Edit::Paste) {
        // xclip holds the clipboard as another program would, once it can
        // give the text back.
        const bool held = ran({"xclip", "-selection", "clipboard"}, typed)
            && ran({"timeout", std::to_string(patience.count()), "sh", "-c",
                    "until [ \"$(xclip -selection clipboard -o)\" = \"$0\" ]; do sleep 0.01; done",
                    typed});
        // Pasting before the clipboard answers with the new text could insert an older one. The
        // text reaches the shell as $0, not as part of the script, so quotes in it need no
        // escaping; timeout ends the loop with a failure when patience runs out.
        RC_ASSERT(held);
        xdotool({"key", "ctrl+v"});
    } else {
        xdotool({"key", "BackSpace"});
    }
}

} // namespace model
