#include "picture.h"

#include <QPainter>

namespace toolkit {

Picture::Picture(const QIcon &picture, QWidget *parent)
    : QWidget(parent), picture_(picture)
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
