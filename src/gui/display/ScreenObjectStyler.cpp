/*
 * Applies the stored looks of screen objects (font, text and header colours, caption text) to the
 * window's controls, matched by object name. apply picks what to set by the object's kind.
 * SetScreenObjects applies every object of one screen, and ApplyAllScreenObjectFonts copies one
 * object's look across the table and reapplies just the entries it changed. RecolorWholeText
 * colours all of a rich text box's text.
 */
#include "gui/display/ScreenObjectStyler.h"

#include "core/store/MoneyFormat.h"
#include "core/store/ProgramSettings.h"
#include "gui/controls/FlexGrid.h"
#include "gui/controls/ListFillers.h"
#include "gui/controls/OleColor.h"

#include <QHash>
#include <QLabel>
#include <QTextCursor>
#include <QTextEdit>

namespace {

constexpr OleColor White = 0xFFFFFF;

QFont fontOf(const ScreenObject& e, QFont font)
{
    font.setFamily(e.FontName);
    // A size of 0 or less keeps the widget's own size.
    if (e.FontSize > 0)
        font.setPointSize(e.FontSize);
    font.setBold(e.FontBold);
    font.setItalic(e.FontItalic);
    return font;
}

OleColor colorOf(const QVariant& value, const QVariant& fallback)
{
    // The colour comes from the stored value, else from the default, else white.
    return OleColorFromVariant(value, OleColorFromVariant(fallback, White));
}

void setTextColor(QWidget* w, OleColor color)
{
    const QColor c = OleColorToQColor(color);
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    // Both roles are set, so labels (WindowText) and text boxes (Text) take the colour.
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

void apply(QWidget* w, const ScreenObject& e)
{
    switch (e.Kind) {
    case KindCaptionLabel:
    case KindValueLabel:
        // Value labels keep their text; only their colour and font change.
        if (e.Kind == KindCaptionLabel) {
            if (auto* label = qobject_cast<QLabel*>(w))
                label->setText(CaptionWithCurrency(e.LabelText, programSettings().gstrCurrencySymbol));
        }
        setTextColor(w, colorOf(e.FontColor, e.DefaultFontColor));
        w->setFont(fontOf(e, w->font()));
        break;
    case KindGrid:
    case KindSeatChart:
        if (auto* grid = qobject_cast<FlexGrid*>(w)) {
            // Redraw is off during the changes, so the grid repaints once.
            grid->setRedraw(false);
            // A seat chart takes only the font; its colours stay.
            if (e.Kind == KindGrid)
                grid->setForeColor(colorOf(e.FontColor, e.DefaultFontColor));
            grid->setFont(fontOf(e, grid->font()));
            if (e.Kind == KindGrid)
                grid->setForeColorFixed(colorOf(e.HeaderColor, e.DefaultHeaderColor));
            grid->setRedraw(true);
        }
        break;
    case KindRichText:
        if (auto* box = qobject_cast<QTextEdit*>(w))
            RecolorWholeText(box, colorOf(e.FontColor, e.DefaultFontColor));
        break;
    default:
        break;
    }
}

// The window's named controls, looked up once per pass.
class Controls {
public:
    explicit Controls(QWidget* window)
    {
        // Unnamed widgets are skipped. When two widgets share a name, the first that findChildren
        // yields is kept.
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->objectName().isEmpty() && !mByName.contains(w->objectName()))
                mByName.insert(w->objectName(), w);
        }
    }
    // This gives null when no control has the name, and the callers then skip the object.
    QWidget* of(const ScreenObject& e) const { return mByName.value(e.ControlObjectName()); }

private:
    QHash<QString, QWidget*> mByName;
};

} // namespace

void ApplyScreenObjectFont(QWidget* Window, const ScreenObject& Entry)
{
    if (QWidget* w = Window->findChild<QWidget*>(Entry.ControlObjectName()))
        apply(w, Entry);
}

void SetScreenObjects(QWidget* Window, const ScreenObjectTable& Table, Long ScreenId)
{
    const Controls controls(Window);
    for (const Integer i : Table.ScreenObjectsOf(ScreenId)) {
        const ScreenObject& e = Table.gtypScreenObjects[i];
        if (QWidget* w = controls.of(e))
            apply(w, e);
    }
}

void ApplyAllScreenObjectFonts(QWidget* Window, ScreenObjectTable& Table, Integer Index)
{
    // When the copy changed no entry, the window's controls are not even listed.
    const QList<Integer> changed = Table.CopyArrayLook(Index);
    if (changed.isEmpty())
        return;
    const Controls controls(Window);
    for (const Integer j : changed) {
        const ScreenObject& e = Table.gtypScreenObjects[j];
        if (QWidget* w = controls.of(e))
            apply(w, e);
    }
}

void RecolorWholeText(QTextEdit* Box, OleColor Color)
{
    QTextCursor cursor(Box->document());
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setForeground(OleColorToQColor(Color));
    // Merging replaces only the foreground, so bold, italics and sizes stay. The palette also
    // changes, for text that has no colour of its own.
    cursor.mergeCharFormat(format);
    setTextColor(Box, Color);
}

void FillScreenCombo(const ListControl& List, bool AllFields) { List.fill(ScreenComboItems(AllFields)); }
