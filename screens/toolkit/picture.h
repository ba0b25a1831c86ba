// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QWidget>

namespace toolkit {

// A picture stretched to fill its box, drawn from the sharpest size the
// resource offers for the screen's pixel density.
class Picture : public QWidget {
    Q_OBJECT

public:
    Picture(const QIcon &picture, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QIcon picture_;
};

// When a picture's twice-size copy (name@2x.png, for dense screens) is read.
enum class TwiceSizePicture { Always, OnDenseScreens };

// The PNG picture at PATH ("….png"), with its twice-size copy ("…@2x.png")
// when asked.
QIcon pngPicture(const QString &path, TwiceSizePicture twiceSize);

} // namespace toolkit
