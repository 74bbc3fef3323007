#pragma once

class QListWidget;

// A list the director must pick a row from opens with no row current, so
// that none looks chosen until he moves: the first Down chooses the first
// row. Called again whenever the list is filled anew.
void OpenWithNoneChosen(QListWidget* list);

// The row the list shows as current: what OK and Return take; -1 when none.
int ChosenRow(const QListWidget* list);
