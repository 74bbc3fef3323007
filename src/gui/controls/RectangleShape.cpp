/*
 * Paints a hollow rectangle as four filled bands along the inside of the widget's edge. Changing
 * the colour or the width schedules a repaint.
 */
#include "gui/controls/RectangleShape.h"

#include <QPainter>
#include <algorithm>

RectangleShape::RectangleShape(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void RectangleShape::setBorderColor(const QColor& color)
{
    mBorderColor = color;
    update();
}

void RectangleShape::setBorderWidth(int pixels)
{
    // A width of zero or less is raised to 1.
    mBorderWidth = std::max(1, pixels);
    update();
}

void RectangleShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Bands inside the edge, so that a wide border stays within the widget.
    const QRect r = rect();
    // The band is capped at half the width and half the height. A 60 by 20 pixel widget with
    // border 15 paints bands min(15, 30, 10) = 10 thick, which meet in the middle.
    const int w = std::min({mBorderWidth, std::max(1, r.width() / 2), std::max(1, r.height() / 2)});
    painter.fillRect(r.left(), r.top(), r.width(), w, mBorderColor);
    painter.fillRect(r.left(), r.bottom() - w + 1, r.width(), w, mBorderColor);
    painter.fillRect(r.left(), r.top(), w, r.height(), mBorderColor);
    painter.fillRect(r.right() - w + 1, r.top(), w, r.height(), mBorderColor);
}
