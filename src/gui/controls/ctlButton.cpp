/*
 * A custom button widget. It shows a caption label or one of two timer pictures over a filled
 * background, with a thick frame while it has the focus. A click on the label or a picture emits
 * Click, and so does Return while the frame shows. ReadProperties loads the properties from a
 * variant map, and the constructor calls it with an empty map to set the defaults; each setter
 * passes its value on to the palette or to the child widgets. The enabled state is kept on the
 * label, not on the widget, so a greyed button can still take the focus.
 */
#include "gui/controls/ctlButton.h"

#include "core/platform/Twips.h"
#include "core/store/TextHelpers.h"
#include "gui/controls/Artwork.h"
#include "gui/controls/ClickableLabel.h"
#include "gui/controls/CommandButton.h"
#include "gui/controls/RectangleShape.h"

#include <QFocusEvent>

namespace {

// Keys of the property map that ReadProperties reads.
const QString KeyBackColor = QStringLiteral("BackColor");
const QString KeyForeColor = QStringLiteral("ForeColor");
const QString KeyCaption = QStringLiteral("Caption");
const QString KeyEnabled = QStringLiteral("Enabled");
const QString KeyDisplayType = QStringLiteral("DisplayType");

constexpr int CaptionLeftTwips = 15;
constexpr int DefaultWidthTwips = 1215;
constexpr int DefaultHeightTwips = 375;
// The focus border is read from across the room, not only at the desk.
constexpr int FocusBorderTwips = 60;

ClickableLabel* picture(QWidget* parent, const char* name, const QPixmap& pixmap)
{
    auto* label = new ClickableLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setPixmap(pixmap);
    label->setFixedSize(pixmap.size());
    label->hide();
    return label;
}

} // namespace

ctlButton::ctlButton(QWidget* parent)
    : QWidget(parent)
    , lbl(new ClickableLabel(this))
    , shpBorder(new RectangleShape(this))
    , picStartTimer(picture(this, "picStartTimer", StartTimerPicture()))
    , picPauseTimer(picture(this, "picPauseTimer", PauseTimerPicture()))
{
    // StrongFocus lets both Tab and a click give the button the keys.
    setFocusPolicy(Qt::StrongFocus);
    // Needed so that the Window colour set by setBackColor is painted as the background.
    setAutoFillBackground(true);
    lbl->setObjectName(QStringLiteral("lbl"));
    lbl->setAlignment(Qt::AlignCenter);
    lbl->setTextFormat(Qt::RichText);
    shpBorder->setObjectName(QStringLiteral("shpBorder"));
    shpBorder->setBorderWidth(TwipsToPixels(FocusBorderTwips));
    shpBorder->hide();

    connect(lbl, &ClickableLabel::clicked, this, [this] {
        if (lbl->isEnabled())
            emit Click();
    });
    PressedByReturn(this, [this] {
        // Return counts only while the frame shows, and focusInEvent shows the frame only on an
        // enabled button.
        if (lbl->isEnabled() && !shpBorder->isHidden())
            emit Click();
    });
    connect(picStartTimer, &ClickableLabel::clicked, this, &ctlButton::Click);
    connect(picPauseTimer, &ClickableLabel::clicked, this, &ctlButton::Click);

    // Sets the defaults through the same setters a loaded button uses: face and text colours, an
    // empty caption, enabled, and display type 0.
    ReadProperties(QVariantMap());
    resize(TwipsToPixels(DefaultWidthTwips), TwipsToPixels(DefaultHeightTwips));
}

void ctlButton::setBackColor(OleColor New_BackColor)
{
    mBackColor = New_BackColor;
    SetPaletteColor(this, QPalette::Window, mBackColor);
}

void ctlButton::setForeColor(OleColor New_ForeColor)
{
    mForeColor = New_ForeColor;
    const QColor colour = OleColorToQColor(mForeColor);
    // The disabled group keeps the palette's grey.
    QPalette pal = lbl->palette();
    pal.setColor(QPalette::Active, QPalette::WindowText, colour);
    pal.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    lbl->setPalette(pal);
    // The focus frame takes the caption's colour, so it changes with ForeColor.
    shpBorder->setBorderColor(colour);
}

QString ctlButton::Caption() const { return mCaption; }

void ctlButton::setCaption(const QString& New_Caption)
{
    mCaption = New_Caption;
    // The label was set to rich text in the constructor, so the caption is passed in as markup.
    lbl->setText(AccessKeyHtml(New_Caption));
}

bool ctlButton::Enabled() const { return lbl->isEnabled(); }

// Greys only the label. The widget stays enabled and can take the focus, which focusInEvent relies
// on.
void ctlButton::setEnabled(bool New_Enabled) { lbl->setEnabled(New_Enabled); }

void ctlButton::setDisplayType(Integer New_DisplayType)
{
    mDisplayType = New_DisplayType;
    // A value outside 0..2 is stored, but nothing is shown or hidden: setting 5 leaves whichever
    // part showed before.
    if (mDisplayType < 0 || mDisplayType > 2)
        return;
    // 0 shows the caption, 1 the start picture and 2 the pause picture; exactly one of them is
    // visible.
    lbl->setVisible(mDisplayType == 0);
    picStartTimer->setVisible(mDisplayType == 1);
    picPauseTimer->setVisible(mDisplayType == 2);
}

void ctlButton::ReadProperties(const QVariantMap& PropBag)
{
    setBackColor(OleColorFromVariant(PropBag.value(KeyBackColor), ButtonFaceColor));
    setForeColor(OleColorFromVariant(PropBag.value(KeyForeColor), ButtonTextColor));
    setCaption(PropBag.value(KeyCaption).toString());
    // Enabled defaults to true when the key is missing.
    setEnabled(PropBag.value(KeyEnabled, true).toBool());
    bool ok = false;
    const int displayType = PropBag.value(KeyDisplayType).toInt(&ok);
    // A value that is missing, is not a number, or lies outside -32768..32767 falls back to 0, so
    // 40000 gives 0.
    setDisplayType(ok && displayType >= -32768 && displayType <= 32767 ? Integer(displayType) : 0);
}

void ctlButton::focusInEvent(QFocusEvent* event)
{
    // Tab passes over a greyed button: a stop that shows no border would
    // leave the director's keys where he cannot see them.
    const Qt::FocusReason reason = event->reason();
    // Tab or Shift+Tab into a greyed button passes the focus straight on in the same direction.
    // Other reasons, such as a click or a setFocus call, leave the focus here with no frame.
    if (!lbl->isEnabled() && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
        QWidget::focusInEvent(event);
        focusNextPrevChild(reason == Qt::TabFocusReason);
        return;
    }
    if (lbl->isEnabled()) {
        shpBorder->show();
        shpBorder->raise();
    }
    QWidget::focusInEvent(event);
}

void ctlButton::focusOutEvent(QFocusEvent* event)
{
    // The frame is hidden on any focus loss, which also stops Return from emitting Click.
    shpBorder->hide();
    QWidget::focusOutEvent(event);
}

void ctlButton::resizeEvent(QResizeEvent* event)
{
    // The caption is inset from the left and fills the rest of the width; the frame covers the
    // whole widget.
    const int left = TwipsToPixels(CaptionLeftTwips);
    lbl->setGeometry(left, 0, width() - left, height());
    shpBorder->setGeometry(rect());
    // The pictures keep their fixed pixmap size and are centred. A 30-pixel-wide picture in an
    // 81-pixel-wide button sits at x = (81 - 30) / 2 = 25.
    for (QWidget* pic : {static_cast<QWidget*>(picStartTimer), static_cast<QWidget*>(picPauseTimer)})
        pic->move((width() - pic->width()) / 2, (height() - pic->height()) / 2);
    QWidget::resizeEvent(event);
}
