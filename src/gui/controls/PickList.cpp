#include "gui/controls/PickList.h"

#include <QListWidget>

void OpenWithNoneChosen(QListWidget* list)
{
    // Set through the view, not the selection model: the view then knows a
    // current row was chosen (none), and does not make the first row current
    // when it takes the keys, framed as if chosen though it is not.
    list->setCurrentIndex(QModelIndex());
}

int ChosenRow(const QListWidget* list) { return list->currentItem() ? list->currentRow() : -1; }
