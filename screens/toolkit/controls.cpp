// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls.h"

#include "focusframe.h"
#include "multilinetextbox.h"
#include "picture.h"
#include "scrollbar.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <limits>

namespace toolkit {

namespace {

QString controlName(const ControlRow &row)
{
    return toolkit::controlName(row.name, row.index);
}

void applyFont(QWidget *control, const char *face, double pointSize, double scale)
{
    if (pointSize <= 0) {
        if (scale == 1) {
            // Qt's default again, following the desktop's.
            control->setFont(QFont());
            return;
        }
        QFont font = QApplication::font(control);
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * scale);
        else
            font.setPixelSize(std::max(1, qRound(font.pixelSize() * scale)));
        control->setFont(font);
        return;
    }
    QFont font(QString::fromLatin1(face));
    // The int constructor would turn 13.5 into 13.
    font.setPointSizeF(pointSize * scale);
    font.setWeight(QFont::Normal);
    control->setFont(font);
}

QWidget *create(const ControlRow &row, const char *context, QWidget *screen)
{
    const QString caption = QCoreApplication::translate(context, row.caption);
    switch (row.kind) {
    case ControlKind::Label: {
        auto *label = new QLabel(caption, screen);
        label->setWordWrap(true);
        label->setAlignment(row.alignment | Qt::AlignTop);
        return label;
    }
    case ControlKind::Button: {
        auto *button = new QPushButton(caption, screen);
        // Outside a dialog a button ignores Enter unless it is auto-default;
        // no button is a screen-wide default.
        button->setAutoDefault(true);
        button->setDefault(false);
        return button;
    }
    case ControlKind::ScrollBar:
        return new ScrollBar(row.minimum, row.maximum, row.smallChange, row.largeChange, screen);
    case ControlKind::TextBox: {
        auto *box = new QLineEdit(screen);
        // A text box has no length limit of its own; QLineEdit's default
        // would cut what is written or pasted at 32767 characters.
        box->setMaxLength(std::numeric_limits<int>::max());
        return box;
    }
    case ControlKind::MultiLineTextBox:
        return new MultiLineTextBox(screen);
    case ControlKind::Image:
        return new Picture(row.picture ? row.picture() : QIcon(), screen);
    }
    qFatal("the control %s is of no kind the toolkit makes", qPrintable(controlName(row)));
}

} // namespace

QString controlName(const char *name, int index)
{
    QString named = QString::fromLatin1(name);
    if (index >= 0)
        named += QStringLiteral("(%1)").arg(index);
    return named;
}

Controls::Controls(QWidget *screen, const char *context, const std::vector<ControlRow> &table,
                   const char *fontFace)
    : fontFace_(fontFace)
{
    for (const ControlRow &row : table)
        add(row, create(row, context, screen));
    orderForTab(table);
    // Once every label exists: a screen reader names a bar or a box after
    // the label that explains it.
    for (const ControlRow &row : table)
        if (row.labelledBy)
            widgets_.value(controlName(row))
                ->setAccessibleName(get<QLabel>(QString::fromLatin1(row.labelledBy))->text());
}

void Controls::add(const ControlRow &row, QWidget *control)
{
    const QString name = controlName(row);
    // A second row of the same name would hide the first control from every
    // lookup: a mistake in the table, stopped here.
    if (widgets_.contains(name))
        qFatal("two controls are named %s", qPrintable(name));
    control->setObjectName(name);
    control->setGeometry(pixels(row.place));
    if (row.pointSize > 0)
        applyFont(control, fontFace_, row.pointSize, 1);
    placed_.push_back({control, row.place, row.pointSize});
    widgets_.insert(name, control);

    if (row.kind == ControlKind::Button && row.index >= 0) {
        const QString arrayName = QString::fromLatin1(row.name);
        QButtonGroup *&group = buttonArrays_[arrayName];
        if (!group) {
            group = new QButtonGroup(control->parentWidget());
            group->setObjectName(arrayName);
        }
        group->addButton(static_cast<QPushButton *>(control), row.index);
    }
    if (row.opens) {
        if (row.kind != ControlKind::Button)
            qFatal("the control %s opens a screen but is no button", qPrintable(name));
        opens_.emplace(name, *row.opens);
    }
    // A control given a tab index that takes no focus would drop out of the
    // tab order without a word: a mistake in the table or in the toolkit,
    // stopped here. A label takes no focus by nature: the tab index that the
    // screens' designs give every label only orders it among the others.
    if (row.tabIndex >= 0 && row.kind != ControlKind::Label
        && !(control->focusPolicy() & Qt::TabFocus))
        qFatal("the control %s has a tab index but takes no focus", qPrintable(name));
    // Every control that Tab reaches shows where the keys go.
    if (control->focusPolicy() & Qt::TabFocus)
        new FocusFrame(control);
}

void Controls::orderForTab(const std::vector<ControlRow> &table)
{
    std::vector<const ControlRow *> byTabIndex;
    for (const ControlRow &row : table)
        if (row.tabIndex >= 0)
            byTabIndex.push_back(&row);
    std::stable_sort(byTabIndex.begin(), byTabIndex.end(),
                     [](const ControlRow *a, const ControlRow *b) {
                         return a->tabIndex < b->tabIndex;
                     });
    for (std::size_t i = 1; i < byTabIndex.size(); ++i)
        if (byTabIndex[i - 1]->tabIndex == byTabIndex[i]->tabIndex)
            qFatal("the controls %s and %s have the same tab index %d",
                   qPrintable(controlName(*byTabIndex[i - 1])),
                   qPrintable(controlName(*byTabIndex[i])), byTabIndex[i]->tabIndex);
    for (const ControlRow *row : byTabIndex)
        if (row->kind != ControlKind::Label)
            tabOrder_.push_back(widgets_.value(controlName(*row)));
    for (std::size_t i = 1; i < tabOrder_.size(); ++i)
        QWidget::setTabOrder(tabOrder_[i - 1], tabOrder_[i]);
}

void Controls::layOut(double scale)
{
    for (const Placed &placed : placed_) {
        placed.control->setGeometry(pixels(placed.place, scale));
        applyFont(placed.control, fontFace_, placed.pointSize, scale);
    }
}

QWidget *Controls::widget(const QString &name) const
{
    QWidget *control = widgets_.value(name);
    if (!control)
        qFatal("no control is named %s", qPrintable(name));
    return control;
}

QButtonGroup *Controls::buttonArray(const QString &name) const
{
    QButtonGroup *array = buttonArrays_.value(name);
    if (!array)
        qFatal("no button array is named %s", qPrintable(name));
    return array;
}

ScreenId Controls::opens(const QString &name) const
{
    const auto opened = opens_.find(name);
    if (opened == opens_.end())
        qFatal("the control %s opens no screen", qPrintable(widget(name)->objectName()));
    return opened->second;
}

QString Controls::buttonOpening(ScreenId screen) const
{
    for (const auto &[name, opened] : opens_)
        if (opened == screen)
            return name;
    return {};
}

void Controls::wrongType(const QString &name, const char *type) const
{
    qFatal("the control %s is a %s, not a %s", qPrintable(name),
           widget(name)->metaObject()->className(), type);
}

} // namespace toolkit
