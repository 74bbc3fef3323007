#pragma once

#include <QColor>
#include <QWidget>

// A hollow rectangle drawn along the widget's edge, one pixel wide unless
// told otherwise; it lets every mouse click through to what lies below.
class RectangleShape : public QWidget {
    Q_OBJECT
public:
    explicit RectangleShape(QWidget* parent = nullptr);

    QColor borderColor() const { return mBorderColor; }
    void setBorderColor(const QColor& color);
    int borderWidth() const { return mBorderWidth; }
    void setBorderWidth(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor mBorderColor = Qt::black;
    int mBorderWidth = 1;
};
