#include "demonstrationscreen.h"

#include "navigator.h"
#include "numbertext.h"
#include "scrollbar.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>

using namespace toolkit;

DemonstrationScreen::DemonstrationScreen(Navigator &navigator, const QString &caption,
                                         const std::vector<ControlRow> &table)
    : Screen(navigator, caption, table)
{
    handle(controls().buttonArray(QStringLiteral("Command1")), &QButtonGroup::idClicked,
           [this](int) { this->navigator().returnToMenu(); });
    for (const char *name : {"HScroll1", "HScroll2"})
        if (auto *bar = controls().get<ScrollBar>(QString::fromLatin1(name)))
            handle(bar, &ScrollBar::valueChanged, [this](int) { change(); });

    // A screen reader names each bar and box after the label that explains it.
    const std::pair<const char *, const char *> namedAfter[] = {
        {"HScroll1", "Label1(0)"}, {"Text2", "Label1(0)"}, {"Text1", "Label1(1)"},
        {"HScroll2", "Label2"},    {"Text3", "Label2"},
    };
    for (const auto &[control, label] : namedAfter) {
        QWidget *widget = controls().widget(QString::fromLatin1(control));
        auto *labelWidget = controls().get<QLabel>(QString::fromLatin1(label));
        if (widget && labelWidget)
            widget->setAccessibleName(labelWidget->text());
    }
}

void DemonstrationScreen::load()
{
    const std::string one = calc::PaddedNumberText(1);
    for (const char *name : {"Text2", "Text1", "Text3"})
        if (controls().widget(QString::fromLatin1(name)))
            setText(QString::fromLatin1(name), one);
}

void DemonstrationScreen::unload()
{
    navigator().returnToMenu();
}

calc::Int16 DemonstrationScreen::scrollValue(const QString &name) const
{
    // The bars' ranges lie well inside 16 bits.
    return static_cast<calc::Int16>(controls().get<ScrollBar>(name)->value());
}

void DemonstrationScreen::setText(const QString &name, const std::string &text)
{
    controls().get<QLineEdit>(name)->setText(QString::fromStdString(text));
}
