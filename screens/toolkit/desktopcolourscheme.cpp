// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktopcolourscheme.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QObject>
#include <QStringList>

namespace toolkit {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString colourSchemeKey = QStringLiteral("color-scheme");
// ReadOne answers with the value itself; Read, which older portals have
// alone, with the value wrapped once more.
const QString readOne = QStringLiteral("ReadOne");
const QString read = QStringLiteral("Read");
// The portal's values of color-scheme: 0 no preference, 1 dark, 2 light.
constexpr uint preferDark = 1;

// The platform themes that take their colours from the GTK theme or from
// none, and so stay light under a dark colour scheme. Qt picks KDE's where
// the desktop is KDE; a theme named by the user is followed only if it is
// one of these.
bool themeIgnoresScheme()
{
    const QString named =
        qEnvironmentVariable("QT_QPA_PLATFORMTHEME").section(QLatin1Char(':'), 0, 0);
    if (!named.isEmpty()) {
        static const QStringList followed = {QStringLiteral("gtk3"), QStringLiteral("gnome"),
                                             QStringLiteral("generic"),
                                             QStringLiteral("xdgdesktopportal")};
        return followed.contains(named.toLower());
    }
    const QStringList desktops =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").toLower().split(QLatin1Char(':'));
    return !desktops.contains(QStringLiteral("kde"));
}

bool isDark(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness()
        < palette.color(QPalette::WindowText).lightness();
}

uint schemeIn(QVariant value)
{
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value.toUInt();
}

// Asks the portal and listens to it; Qt's D-Bus calls only a public slot.
class ColourSchemeFollower : public QObject {
    Q_OBJECT
public:
    explicit ColourSchemeFollower(QObject *owner);

public slots:
    void settingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void ask(const QString &method);
    void answered(QDBusPendingCallWatcher *watcher, const QString &method);
    void follow(uint scheme);

    bool darkWorn_ = false;
};

} // namespace

QPalette darkPalette()
{
    // Adwaita-dark's colours as Qt's GTK theme gives them; a disabled
    // control's text is dimmed, as there.
    const QColor window(50, 50, 50);
    const QColor text(240, 240, 240);
    QPalette palette(text, window, QColor(75, 75, 75), QColor(33, 33, 33), QColor(38, 38, 38), text,
                     QColor(75, 75, 75), QColor(36, 36, 36), window);
    palette.setColor(QPalette::Midlight, QColor(42, 42, 42));
    palette.setColor(QPalette::Shadow, QColor(25, 25, 25));
    palette.setColor(QPalette::AlternateBase, QColor(43, 43, 43));
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    palette.setColor(QPalette::ToolTipText, QColor(0, 0, 0));
    palette.setColor(QPalette::PlaceholderText, text);
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::HighlightedText, text);
    palette.setColor(QPalette::Link, QColor(48, 140, 198));
    palette.setColor(QPalette::LinkVisited, QColor(255, 0, 255));
    const QColor dimmed(130, 130, 130);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, dimmed);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::Disabled, QPalette::Dark, QColor(190, 190, 190));
    palette.setColor(QPalette::Disabled, QPalette::Shadow, QColor(37, 37, 37));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return palette;
}

ColourSchemeFollower::ColourSchemeFollower(QObject *owner) : QObject(owner)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Qt's D-Bus finds the slot's types by their names.
    qRegisterMetaType<QDBusVariant>();
    // Matched by any sender, so that no owner of the portal's name is looked
    // up first (a call that would wait for the bus's answer). Listened to
    // before the first question, so that no change is lost in between.
    bus.connect(QString(), portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                SLOT(settingChanged(QString, QString, QDBusVariant)));
    // The portal that the desktop runs is asked; one that does not run yet
    // is asked once it starts, not started by the program.
    auto *portal = new QDBusServiceWatcher(portalService, bus,
                                           QDBusServiceWatcher::WatchForRegistration, this);
    connect(portal, &QDBusServiceWatcher::serviceRegistered, this, [this] { ask(readOne); });
    ask(readOne);
}

void ColourSchemeFollower::ask(const QString &method)
{
    QDBusMessage question =
        QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, method);
    question << appearance << colourSchemeKey;
    question.setAutoStartService(false);
    auto *watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(question), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, method](QDBusPendingCallWatcher *finished) { answered(finished, method); });
}

void ColourSchemeFollower::answered(QDBusPendingCallWatcher *watcher, const QString &method)
{
    watcher->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *watcher;
    if (reply.isError()) {
        if (method == readOne && reply.error().type() == QDBusError::UnknownMethod)
            ask(read);
        return;
    }
    follow(schemeIn(reply.argumentAt(0)));
}

void ColourSchemeFollower::settingChanged(const QString &group, const QString &key,
                                          const QDBusVariant &value)
{
    if (group == appearance && key == colourSchemeKey)
        follow(schemeIn(value.variant()));
}

void ColourSchemeFollower::follow(uint scheme)
{
    const bool dark = scheme == preferDark;
    if (dark == darkWorn_)
        return;
    if (dark) {
        if (isDark(QApplication::palette()))
            return;
        QApplication::setPalette(darkPalette());
    } else {
        // Back to the theme's own palette, which then follows the theme again.
        QApplication::setPalette(QPalette());
    }
    darkWorn_ = dark;
}

void followDesktopColourScheme(QObject *owner)
{
    if (themeIgnoresScheme())
        new ColourSchemeFollower(owner);
}

} // namespace toolkit

#include "desktopcolourscheme.moc"
