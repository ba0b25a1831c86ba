// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

namespace toolkit {

namespace {

// Read by Qt's own PNG reader alone: left to guess, Qt loads every image
// plugin (and libjpeg) to ask each whether it can read the file, which costs
// start-up and memory.
QPixmap png(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

QIcon pngPicture(const QString &path, TwiceSizePicture twiceSize)
{
    QIcon icon;
    icon.addPixmap(png(path));
    if (twiceSize == TwiceSizePicture::Always || qGuiApp->devicePixelRatio() > 1.0) {
        QString largePath = path;
        largePath.insert(largePath.lastIndexOf(u'.'), QLatin1String("@2x"));
        icon.addPixmap(png(largePath));
    }
    return icon;
}

Picture::Picture(const QIcon &picture, QWidget *parent) : QWidget(parent), picture_(picture)
{
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap pixmap = picture_.pixmap(size(), devicePixelRatioF());
    painter.drawPixmap(rect(), pixmap);
}

} // namespace toolkit
