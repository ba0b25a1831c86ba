// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls.h"

#include "multilinetextbox.h"
#include "picture.h"
#include "scrollbar.h"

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

// The object name that tests and screen readers find a control by: the name,
// with its index in brackets for a member of a control array ("Label1(0)").
QString controlName(const ControlRow &row)
{
    QString name = QString::fromLatin1(row.name);
    if (row.index >= 0)
        name += QStringLiteral("(%1)").arg(row.index);
    return name;
}

void applyFont(QWidget *control, const char *face, double pointSize)
{
    if (pointSize <= 0)
        return;
    QFont font(QString::fromLatin1(face));
    // The int constructor would turn 13.5 into 13.
    font.setPointSizeF(pointSize);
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
    return nullptr;
}

} // namespace

Controls::Controls(QWidget *screen, const char *context, const std::vector<ControlRow> &table,
                   const char *fontFace)
{
    std::vector<const ControlRow *> byTabIndex;
    for (const ControlRow &row : table) {
        QWidget *control = create(row, context, screen);
        const QString name = controlName(row);
        // A second row of the same name would hide the first control from
        // every lookup: a mistake in the table, stopped here.
        if (widgets_.contains(name))
            qFatal("two controls are named %s", qPrintable(name));
        control->setObjectName(name);
        control->setGeometry(pixels(row.place));
        applyFont(control, fontFace, row.pointSize);
        widgets_.insert(name, control);

        if (row.kind == ControlKind::Button && row.index >= 0) {
            const QString arrayName = QString::fromLatin1(row.name);
            QButtonGroup *&group = buttonArrays_[arrayName];
            if (!group) {
                group = new QButtonGroup(screen);
                group->setObjectName(arrayName);
            }
            group->addButton(static_cast<QPushButton *>(control), row.index);
        }
        if (row.tabIndex >= 0)
            byTabIndex.push_back(&row);
    }

    std::sort(byTabIndex.begin(), byTabIndex.end(),
              [](const ControlRow *a, const ControlRow *b) { return a->tabIndex < b->tabIndex; });
    for (const ControlRow *row : byTabIndex) {
        QWidget *control = widgets_.value(controlName(*row));
        if (control->focusPolicy() & Qt::TabFocus)
            tabOrder_.push_back(control);
    }
    for (std::size_t i = 1; i < tabOrder_.size(); ++i)
        QWidget::setTabOrder(tabOrder_[i - 1], tabOrder_[i]);

    // Once every label exists: a screen reader names a bar or a box after
    // the label that explains it.
    for (const ControlRow &row : table)
        if (row.labelledBy)
            widgets_.value(controlName(row))
                ->setAccessibleName(get<QLabel>(QString::fromLatin1(row.labelledBy))->text());
}

QWidget *Controls::widget(const QString &name) const
{
    return widgets_.value(name);
}

QButtonGroup *Controls::buttonArray(const QString &name) const
{
    QButtonGroup *array = buttonArrays_.value(name);
    if (!array)
        qFatal("no button array is named %s", qPrintable(name));
    return array;
}

void Controls::missing(const QString &name, const char *type) const
{
    const QWidget *found = widget(name);
    if (found)
        qFatal("the control %s is a %s, not a %s", qPrintable(name),
               found->metaObject()->className(), type);
    qFatal("no control is named %s", qPrintable(name));
}

} // namespace toolkit
