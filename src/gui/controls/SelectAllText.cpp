/*
 * Selects the whole text of edit boxes, in three cases: at once, on each focus gain, or when the
 * focus is given back after an entry was refused. SelectAllOnFocus installs a SelectOnFocus filter
 * that the box owns; the filter puts off selectAll until the event loop runs again.
 */
#include "gui/controls/SelectAllText.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTextEdit>
#include <QTimer>

namespace {

class SelectOnFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                // After the focus event, or the click that brought the focus
                // would place the cursor over the selection.
                QTimer::singleShot(0, box, [box] { box->selectAll(); });
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void SelectAllText(QLineEdit* box)
{
    if (box)
        box->selectAll();
}

void SelectAllText(QTextEdit* box)
{
    if (box)
        box->selectAll();
}

void SelectAllOnFocus(QLineEdit* box)
{
    // Each call installs one more filter. The filter is the box's child and is destroyed with it.
    if (box)
        box->installEventFilter(new SelectOnFocus(box));
}

void FocusRefused(QWidget* control)
{
    if (!control)
        return;
    // The focus is set first, so the selection is made in a box that already holds the keys.
    control->setFocus();
    // For a combo box the text is in its line edit. A combo box that is not editable has no line
    // edit, and SelectAllText leaves a missing box alone.
    if (auto* combo = qobject_cast<QComboBox*>(control))
        SelectAllText(combo->lineEdit());
    else if (auto* box = qobject_cast<QLineEdit*>(control))
        SelectAllText(box);
    else if (auto* text = qobject_cast<QTextEdit*>(control))
        SelectAllText(text);
}
