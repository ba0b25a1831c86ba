// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibletextbox.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace toolkit {

// Exposes a QLineEdit to accessibility clients, reading the live widget on each call and keeping
// no copy of its text, caret or selection. Clients obtain the text and editing interfaces through
// interface_cast and then call the methods here. Offsets count QChars in the box's text, and the
// end of a range is exclusive. The editing calls change a copy of the whole text and write it
// back.
AccessibleTextBox::AccessibleTextBox(QLineEdit *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
}

QLineEdit *AccessibleTextBox::box() const
{
    // The unchecked cast relies on the constructor, which accepts only a QLineEdit.
    return static_cast<QLineEdit *>(widget());
}

void *AccessibleTextBox::interface_cast(QAccessible::InterfaceType type)
{
    // The result is a bare void pointer, so it must already point at the requested base: with
    // several bases their addresses differ, and returning plain this would give callers the wrong
    // virtual table.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleTextBox::text(QAccessible::Text which) const
{
    if (which == QAccessible::Value)
        return box()->text();
    return QAccessibleWidget::text(which);
}

void AccessibleTextBox::setText(QAccessible::Text which, const QString &text)
{
    if (which == QAccessible::Value && !box()->isReadOnly())
        box()->setText(text);
    else
        QAccessibleWidget::setText(which, text);
}

QAccessible::State AccessibleTextBox::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (box()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    state.selectableText = true;
    return state;
}

void AccessibleTextBox::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // Without a selection selectionStart() is -1, so this return leaves both offsets at 0 instead.
    if (selectionIndex != 0 || !box()->hasSelectedText())
        return;
    *startOffset = box()->selectionStart();
    *endOffset = *startOffset + int(box()->selectedText().size());
}

int AccessibleTextBox::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

void AccessibleTextBox::addSelection(int startOffset, int endOffset)
{
    // A line edit holds one selection: a new one replaces it.
    setSelection(0, startOffset, endOffset);
}

void AccessibleTextBox::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void AccessibleTextBox::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLineEdit takes a start and a length: offsets 1 and 3 become start 1, length 2.
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleTextBox::cursorPosition() const
{
    return box()->cursorPosition();
}

void AccessibleTextBox::setCursorPosition(int position)
{
    box()->setCursorPosition(position);
}

QString AccessibleTextBox::text(int startOffset, int endOffset) const
{
    // A reversed range must stop here, because mid() reads a length of -1 as everything up to the
    // end: offsets 3 and 2 would return the whole tail.
    if (startOffset > endOffset)
        return QString();
    return box()->text().mid(startOffset, endOffset - startOffset);
}

int AccessibleTextBox::characterCount() const
{
    return int(box()->text().size());
}

QRect AccessibleTextBox::characterRect(int offset) const
{
    const QString text = box()->text();
    // An offset equal to the length is refused too, as no character stands there.
    if (offset < 0 || offset >= text.size())
        return QRect();
    // Measured from the caret, whose place the box reports with its own
    // scrolling and margins taken into account; the caret stands in the
    // middle of the rectangle reported for it.
    const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int caretX = caret.left() + caret.width() / 2;
    const QFontMetrics metrics(box()->font());
    const int caretAt = box()->cursorPosition();
    // The distance is the width of the text between caret and character. With the caret at 2,
    // offset 4 adds the width of characters 2 and 3, offset 0 subtracts that of 0 and 1, and
    // offset 2 adds nothing.
    const int x = offset >= caretAt
        ? caretX + metrics.horizontalAdvance(text.mid(caretAt, offset - caretAt))
        : caretX - metrics.horizontalAdvance(text.mid(offset, caretAt - offset));
    const QRect character(x, caret.y(), metrics.horizontalAdvance(text.at(offset)), caret.height());
    return QRect(box()->mapToGlobal(character.topLeft()), character.size());
}

int AccessibleTextBox::offsetAtPoint(const QPoint &point) const
{
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void AccessibleTextBox::scrollToSubstring(int startIndex, int endIndex)
{
    // The order matters: the caret stays where the last call puts it, at startIndex.
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

QString AccessibleTextBox::attributes(int offset, int *startOffset, int *endOffset) const
{
    const int length = characterCount();
    // The offset just past the last character is valid, since the caret can stand there: for
    // "5050", offset 4 still gives the run 0 to 4, while 5 gives -1 and -1.
    if (offset < 0 || offset > length) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    // One font, no marks: a single run with no attributes of its own.
    *startOffset = 0;
    *endOffset = length;
    return QString();
}

void AccessibleTextBox::deleteText(int startOffset, int endOffset)
{
    // Removing 1 to 3 from "5050" leaves "50". Writing back with setText() also moves the caret to
    // the end and clears the undo history.
    box()->setText(box()->text().remove(startOffset, endOffset - startOffset));
}

void AccessibleTextBox::insertText(int offset, const QString &text)
{
    box()->setText(box()->text().insert(offset, text));
}

void AccessibleTextBox::replaceText(int startOffset, int endOffset, const QString &text)
{
    box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
}

} // namespace toolkit
