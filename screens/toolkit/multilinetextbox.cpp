// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "multilinetextbox.h"

#include "focusframe.h"

#include <QPainter>
#include <QResizeEvent>

namespace toolkit {

namespace {

// The focus frame of the box, drawn over the text and the scroll bar: the
// border that the style draws round them may be a single pixel, too thin to
// carry the frame alone. It takes no clicks.
class FocusFrameOver : public QWidget {
public:
    explicit FocusFrameOver(QWidget *box) : QWidget(box)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!parentWidget()->hasFocus())
            return;
        QPainter painter(this);
        drawFocusFrame(painter, rect(), parentWidget()->palette());
    }
};

} // namespace

MultiLineTextBox::MultiLineTextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Made after the scroll bar, so that it lies over it.
    focusFrame_ = new FocusFrameOver(this);
}

QString MultiLineTextBox::text() const
{
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void MultiLineTextBox::setText(const QString &text)
{
    // The document keeps paragraphs, not line-end characters: a carriage
    // return before a line feed is part of the break and not shown.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setPlainText(shown);
}

void MultiLineTextBox::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    focusFrame_->setGeometry(rect());
}

void MultiLineTextBox::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    focusFrame_->update();
}

void MultiLineTextBox::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    focusFrame_->update();
}

} // namespace toolkit
