#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures what the tests catch: puts one small, plausible mistake at a time
# into a scratch copy of the program, runs the whole test suite against it,
# and reports whether some test failed. The copy is thrown away at the end;
# the working tree is never touched.
# Usage: tools/mutate.sh [NUMBER...]   (every mistake when none is given)
# MUTATE_TESTS=REGEX runs only the tests whose names match, to see what
# they catch on their own; MUTATE_SKIP=REGEX leaves out those that match.
# The checks of the sources themselves (the label source: format, shellcheck,
# clang-tidy, licence lines, finished translations) are left out: a mistake
# is caught when the program behaves wrongly, not when its source reads
# otherwise.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

# file | text as it stands | the mistake | what a student or teacher would see
mistakes=(
"screens/program/errorwording.cpp|Desbordamiento.|Desbordamiento|the overflow message changed"
"screens/toolkit/errorreport.cpp|QCoreApplication::applicationName(),|QStringLiteral(\"Error\"),|the error box's title changed"
"screens/toolkit/errorreport.h|errorExitStatus = 1;|errorExitStatus = 2;|the error exit status is 2"
"screens/toolkit/errorreport.cpp|if (!reporting) {|if (true) {|a second error shows a second box"
"screens/forms/form6.cpp|.maximum = 15,|.maximum = 16,|the square root's bar goes to 16"
"screens/forms/form2.cpp|\"Torres de Hanoi\"|\"Torres de Hanói\"|a menu button's caption changed"
"screens/forms/form7.cpp|.tabIndex = 1, .labelledBy = \"Label1(1)\"},
    {.name = \"HScroll1\", .kind = ControlKind::ScrollBar,
     .place = {5520, 1080, 2055, 375}, .tabIndex = 2,|.tabIndex = 2, .labelledBy = \"Label1(1)\"},
    {.name = \"HScroll1\", .kind = ControlKind::ScrollBar,
     .place = {5520, 1080, 2055, 375}, .tabIndex = 1,|two tab indexes swapped on Form7"
"screens/toolkit/navigator.cpp|    if (!created) {
        next.show();|    if (!created) {
        next.focusFirstControl();
        next.show();|the focus goes back to the first control at every visit"
"screens/toolkit/scrollbar.cpp|    setTracking(false);|    setTracking(false);
    setInvertedControls(false);|the wheel turned round"
"screens/toolkit/navigator.cpp|        visible_->hide();|        { visible_->hide(); visible_->setParent(nullptr, visible_->windowFlags()); }|each visit a new native window"
"screens/toolkit/controls.cpp|        box->setMaxLength(std::numeric_limits<int>::max());||text boxes stop at 32767 characters"
"screens/windowsystem/windowsystem.cpp|        qputenv(\"QT_QPA_PLATFORM\", \"xcb\");|        ;|native Wayland where Qt's plugin is installed"
"screens/program/application.cpp|    if (!toolkit::runHandler([&] { navigator.start(); }))
        return toolkit::errorExitStatus;|    toolkit::runHandler([&] { navigator.start(); });|an error at start leaves the program running"
"screens/toolkit/scrollbar.cpp|    triggerAction(action);|    triggerAction(action);
    emit valueChanged(value());|a key raises a second Change"
"screens/forms/form8.cpp|calc::PaddedNumberText(discs)|calc::PlainNumberText(discs)|the Hanoi echo loses its leading blank"
"screens/forms/form3.cpp|.tabIndex = 2, .labelledBy = \"Label1(1)\"|.tabIndex = 2, .labelledBy = \"Label1(0)\"|a screen reader names the result box after the prompt"
"screens/forms/singlebarscreen.cpp|scrollValue(QStringLiteral(\"HScroll1\"))|scrollValue(QStringLiteral(\"HScrol1\"))|a misspelled control name in a screen"
"screens/toolkit/accessibility.cpp|new QAccessibleWidget(screen, QAccessible::Window)|new QAccessibleWidget(screen, QAccessible::Client)|a screen reader finds no window title"
"screens/toolkit/accessibletextbox.cpp|    *startOffset = 0;
    *endOffset = length;|    *startOffset = *endOffset = offset;|a screen reader drops a box's last character"
"screens/toolkit/focusframe.cpp|    frame.setWidth(2);|    frame.setWidth(1);|the focus frame is a hairline"
"screens/program/language.cpp|modifier = at < 0 ? QString() : name.mid(at + 1);|modifier = QString();|a Valencian desktop gets Catalan"
"screens/program/language.cpp|        if (language == QLatin1String(\"es\"))
            return {};
||LANGUAGE=es:ca gives Catalan"
"screens/program/language.cpp|        if (isCLocale(name))
            return {};
||LANGUAGE=C:eu gives Basque"
"screens/program/language.cpp|locale == QLatin1String(\"POSIX\");|locale == QLatin1String(\"POSIX\") || locale.startsWith(u'C');|LANGUAGE=gl under C.UTF-8 gives Spanish"
"screens/forms/form8.cpp|moveText, wording_);|moveText);|the list of moves in Spanish in every language"
"screens/program/translations.cpp|{&qt_, &qtMended_, &program_}|{&qt_, &program_}|Qt's menus in English for Galician and Basque"
"screens/translations/ondaval_ca@valencia.ts|<translation>Eixir</translation>|<translation>Sortir</translation>|Valencian says Catalan's Sortir"
"screens/toolkit/accessibletextbox.cpp|    return box()->text().mid(startOffset, endOffset - startOffset);|    return box()->text().mid(startOffset, endOffset - startOffset - 1);|a screen reader reads a box one character short"
"screens/windowsystem/windowsystem.cpp|        if (saysNoDisplay(message))
            return stderrLine(faults.noDisplay);
||no display told as a missing platform plugin"
"screens/windowsystem/windowsystem.cpp|    return stderrLine(faults.pluginNotLoaded.arg(reasons.join(u' ')));|    return stderrLine(faults.noDisplay);|a missing platform plugin told as no display"
"screens/toolkit/controls.cpp|        if (byTabIndex[i - 1]->tabIndex == byTabIndex[i]->tabIndex)|        if (false)|one tab index given twice goes unnoticed"
"screens/forms/form2.cpp|.tabIndex = 7, .opens = Form::Form1}|.tabIndex = 7}|the menu's Regresar opens nothing"
"screens/toolkit/scrollbar.cpp|    setTracking(false);|    setTracking(true);|dragging a bar's thumb writes before it is let go"
"tools/run.sh|if changed; then|if [ ! -x \"\$program\" ]; then|tools/run.sh never builds again once built"
"screens/toolkit/navigator.cpp|    visible_ = &next;|    visible_ = &next;
    static QByteArray kept;
    kept.append(16, '-');|16 bytes kept at every change of screen"
"screens/toolkit/navigator.cpp|display->availableGeometry();|display->geometry();|a screen centred on the whole display, under the panels"
"screens/toolkit/navigator.cpp|    whole.moveTop(std::max(whole.top(), work.top()));|    whole.moveTop(whole.top());|a screen taller than the work area has its title bar under the top panel"
"screens/windowsystem/centregravity.cpp|        qtGravities[id] = setGravity(connection, id, XCB_GRAVITY_CENTER);|        qtGravities[id] = XCB_GRAVITY_NORTH_WEST;|a screen placed by its client under KWin and mutter, its frame off centre"
"screens/toolkit/navigator.cpp|        windowsystem::giveBackQtGravity(*visible_->windowHandle());
||the title screen back 20 px low under KWin"
"screens/windowsystem/frameextents.cpp|? readAnswer() : QMargins();|? QMargins() : QMargins();|the frame openbox tells ignored, the title screen off centre"
"screens/toolkit/navigator.cpp|            frame_ = visible_->windowHandle()->frameMargins();|            frame_ = QMargins(0, 0, 0, 1);|later screens placed by a frame they are not given"
"screens/toolkit/layoutscale.cpp|return std::max(fitting, atFullSize);|return fitting;|on a small screen at 100 % the screens shrink below the size they are read at"
"screens/toolkit/navigator.cpp|    fitToDisplay(next, frame_.isNull() ? likelyFrame() : frame_);|    fitToDisplay(next, QMargins());|the screens, fitted as if they had no frame, run past the work area"
"screens/toolkit/controls.cpp|font.setPointSizeF(font.pointSizeF() * scale);|font.setPointSizeF(font.pointSizeF());|the menu's captions overflow their buttons on a screen laid out smaller"
)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$top/tools/copy-tree.sh" "$scratch"
build=$scratch/build
echo "building a scratch copy in $scratch"
cmake -S "$scratch" -B "$build" -DONDAVAL_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" >/dev/null

# Replaces the one occurrence of $2 in file $1 by $3; fails if there is not
# exactly one.
replace() {
    python3 - "$@" <<'EOF'
import sys
path, old, new = sys.argv[1:4]
text = open(path, encoding="utf-8").read()
if text.count(old) != 1:
    sys.exit(f"{path}: the text to change occurs {text.count(old)} times")
open(path, "w", encoding="utf-8").write(text.replace(old, new))
EOF
}

selected=("$@")
[ ${#selected[@]} -gt 0 ] || mapfile -t selected < <(seq ${#mistakes[@]})
caught=0
tried=0
for number in "${selected[@]}"; do
    IFS='|' read -r -d '' file old new what <<<"${mistakes[number - 1]}" || true
    what=${what%$'\n'}
    cp "$scratch/$file" "$scratch/$file.orig"
    replace "$scratch/$file" "$old" "$new"
    tried=$((tried + 1))
    if ! cmake --build "$build" --parallel "$(nproc)" >/dev/null 2>&1; then
        verdict="does not build"
    elif (cd "$build" && ctest --parallel "$(nproc)" --timeout 300 -R "${MUTATE_TESTS:-.}" \
              ${MUTATE_SKIP:+-E "$MUTATE_SKIP"} -LE source \
              >"$scratch/ctest.log" 2>&1); then
        verdict="NOT CAUGHT"
    else
        verdict="caught by $(grep -E '^\s+[0-9]+ - ' "$scratch/ctest.log" |
                             sed -E 's/^\s*[0-9]+ - //; s/ \(.*//' | paste -sd ' ' -)"
        caught=$((caught + 1))
    fi
    printf '%2d  %-58s %s\n' "$number" "$what" "$verdict"
    # Back as it was, and newer than what the mistake built, so that the
    # next build compiles it again.
    mv "$scratch/$file.orig" "$scratch/$file"
    touch "$scratch/$file"
done
echo "caught $caught of $tried"
