// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace toolkit {

// A multi-line text box with a vertical scroll bar. Its text is read and
// written whole, and a line break in it is a carriage return followed by a
// line feed, as in the texts the program writes. Tab moves the focus on
// rather than typing a tab. With the keyboard focus it wears the focus frame
// along its edge, over its border and its scroll bar, as every control that
// Tab reaches does (focusframe.h): a text cursor alone is too faint a mark of
// where the keys go.
class MultiLineTextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MultiLineTextBox(QWidget *parent);

    QString text() const;
    void setText(const QString &text);
};

} // namespace toolkit
