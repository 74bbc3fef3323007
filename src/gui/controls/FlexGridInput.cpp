/*
 * Handles keyboard and mouse input for the grid. Keys become KeyDown, KeyPress and KeyUp signals,
 * and arrow, Home, End and page keys move the current cell. Mouse events on every view's viewport
 * are caught by eventFilter and handled in mouseOn, which maps positions to a cell and to twips in
 * grid coordinates. Every change of current cell or selection goes through setCurrent, with the
 * anchor passed before the selection end. Focus changes repaint the focus frame.
 */
#include "gui/controls/FlexGrid.h"

#include "core/platform/Twips.h"
#include "gui/controls/KeyCodes.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>

// ---- keys and mouse ---------------------------------------------------------

void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    int keyCode = KeyCodeOf(event);
    int shift = ShiftStateOf(event->modifiers());
    if (keyCode == 9) { // Tab leaves the grid
        event->ignore();
        return;
    }
    if (keyCode != 0) {
        // Navigation runs only after the KeyDown handlers have seen the key.
        emit KeyDown(keyCode, shift);
        if (keyCode != 0)
            keyNavigate(keyCode, shift);
    }
    int keyAscii = KeyAsciiOf(event);
    if (keyAscii != 0)
        emit KeyPress(keyAscii);
    // An Escape that no handler spent (KeyAscii set to 0) goes on to the
    // window: a dialog closes on it wherever its focus is.
    if (keyAscii == EscapeKeyAscii) {
        // The event is ignored, so the parent gets it.
        event->ignore();
        return;
    }
    event->accept();
}

void FlexGrid::keyReleaseEvent(QKeyEvent* event)
{
    int keyCode = KeyCodeOf(event);
    int shift = ShiftStateOf(event->modifiers());
    if (keyCode != 0 && keyCode != 9)
        emit KeyUp(keyCode, shift);
    event->accept();
}

void FlexGrid::keyNavigate(int keyCode, int shift)
{
    const long lastRow = Rows() - 1;
    const long lastCol = Cols() - 1;
    // Nothing moves when there is no data row or no data column.
    if (lastRow < mFixedRows || lastCol < mFixedCols)
        return;
    // The next shown data row or column in a direction; the start when none.
    const auto step = [](long from, int by, long first, long last, auto shown) {
        // The search starts no earlier than `first`, so moving down from a fixed row lands on the
        // first shown data row. Running past either end returns `from` unchanged.
        for (long i = std::max(from + by, first); i >= first && i <= last; i += by) {
            if (shown(i))
                return i;
        }
        return from;
    };
    const auto rowShown = [this](long r) { return rowPixels(r) > 0; };
    const auto colShown = [this](long c) { return colPixels(c) > 0; };
    const bool extend = (shift & 1) != 0;
    // Shift (bit 1) moves the selection end and leaves the anchor where it is.
    long row = extend ? mRowSel : mRow;
    long col = extend ? mColSel : mCol;
    // The bounds are found by stepping in from just outside the data range: forward from
    // mFixedRows - 1 and backward from lastRow + 1. These are the first and last shown data rows
    // and columns.
    const long firstRow = step(mFixedRows - 1, 1, mFixedRows, lastRow, rowShown);
    const long firstCol = step(mFixedCols - 1, 1, mFixedCols, lastCol, colShown);
    const long endRow = step(lastRow + 1, -1, mFixedRows, lastRow, rowShown);
    const long endCol = step(lastCol + 1, -1, mFixedCols, lastCol, colShown);
    // Rows that fit the viewport at the default height, less one, and at least 1: a 400-pixel
    // viewport with 20-pixel rows pages by 19.
    const long page = std::max(1, viewport()->height() / std::max(1, defaultRowPixels()) - 1);
    switch (keyCode) {
    case 38: // up
        row = step(row, -1, mFixedRows, lastRow, rowShown);
        break;
    case 40: // down
        row = step(row, 1, mFixedRows, lastRow, rowShown);
        break;
    case 37: // left
        col = step(col, -1, mFixedCols, lastCol, colShown);
        break;
    case 39: // right
        col = step(col, 1, mFixedCols, lastCol, colShown);
        break;
    case 36: // home
        col = firstCol;
        // With Ctrl (bit 2), Home and End also go to the first or last shown row.
        row = (shift & 2) ? firstRow : row;
        break;
    case 35: // end
        col = endCol;
        row = (shift & 2) ? endRow : row;
        break;
    case 33: // page up
    case 34: // page down
        // The page moves one shown row at a time, so hidden rows do not count toward it.
        for (long i = 0; i < page; ++i)
            row = step(row, keyCode == 33 ? -1 : 1, mFixedRows, lastRow, rowShown);
        break;
    default:
        return;
    }
    // From a fixed cell that code made current, keys lead into the data.
    row = std::max(row, firstRow);
    col = std::max(col, firstCol);
    if (extend)
        setCurrent(mRow, mCol, row, col);
    else
        setCurrent(row, col, row, col);
    // Scrolls to the cell that moved: the new current cell, or the selection end when extending.
    ensureVisible(row, col);
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Finds which view's viewport the event was meant for. Events for any other object go to the
    // base class.
    QTableView* view = nullptr;
    for (QTableView* v : views()) {
        if (watched == v->viewport())
            view = v;
    }
    if (!view)
        return QTableWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        mouseOn(view, static_cast<QMouseEvent*>(event));
        // Mouse events are consumed here, so the views' own selection handling never sees them.
        return true;
    case QEvent::Wheel:
        if (view != this) { // the strips scroll with the data
            // A wheel turned over a strip is sent on to the data viewport, which does the
            // scrolling.
            QCoreApplication::sendEvent(viewport(), event);
            return true;
        }
        return false;
    default:
        return QTableWidget::eventFilter(watched, event);
    }
}

void FlexGrid::mouseOn(QTableView* view, QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const QModelIndex index = view->indexAt(at);
    // These are -1 when the pointer is over no cell.
    mMouseRow = index.isValid() ? index.row() : -1;
    mMouseCol = index.isValid() ? index.column() : -1;
    const QPoint inGrid = view->viewport()->mapTo(this, at);
    // The signals report the position in twips, measured from the grid's own corner whichever view
    // was hit.
    const float x = float(PixelsToTwips(inGrid.x()));
    const float y = float(PixelsToTwips(inGrid.y()));
    const int shift = ShiftStateOf(event->modifiers());
    const bool left = event->button() == Qt::LeftButton;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        setFocus(Qt::MouseFocusReason);
        if (left) {
            // A drag selection starts only from a data cell.
            mDragging = mMouseRow >= mFixedRows && mMouseCol >= mFixedCols;
            clickCell(mMouseRow, mMouseCol, (shift & 1) != 0);
        }
        emit MouseDown(MouseButtonsOf(event->button()), shift, x, y);
        break;
    case QEvent::MouseMove:
        if (mDragging && (event->buttons() & Qt::LeftButton) && mMouseRow >= mFixedRows && mMouseCol >= mFixedCols)
            setCurrent(mRow, mCol, mMouseRow, mMouseCol);
        emit MouseMove(MouseButtonsOf(event->buttons()), shift, x, y);
        break;
    case QEvent::MouseButtonRelease:
        mDragging = false;
        emit MouseUp(MouseButtonsOf(event->button()), shift, x, y);
        // The release that follows a double-click emits no Click. The flag is cleared on every
        // release.
        if (left && !mSwallowRelease)
            emit Click();
        mSwallowRelease = false;
        break;
    case QEvent::MouseButtonDblClick:
        if (left) {
            emit DblClick();
            mSwallowRelease = true;
        }
        break;
    default:
        break;
    }
}

void FlexGrid::clickCell(long row, long col, bool extend)
{
    if (row < 0 || col < 0)
        return;
    const bool fixedRow = row < mFixedRows;
    const bool fixedCol = col < mFixedCols;
    const long lastRow = Rows() - 1;
    const long lastCol = Cols() - 1;
    // A data cell becomes current, or with Shift extends the selection from the anchor.
    if (!fixedRow && !fixedCol) {
        if (extend)
            setCurrent(mRow, mCol, row, col);
        else
            setCurrent(row, col, row, col);
        ensureVisible(row, col);
        return;
    }
    // A fixed cell selects its column, its row, or everything.
    if (!mAllowBigSelection || lastRow < mFixedRows || lastCol < mFixedCols)
        return;
    // A fixed-row cell selects its column's data rows, a fixed-column cell selects its row's data
    // columns, and the corner selects all data cells.
    if (fixedRow && !fixedCol)
        setCurrent(mFixedRows, col, lastRow, col);
    else if (fixedCol && !fixedRow)
        setCurrent(row, mFixedCols, row, lastCol);
    else
        setCurrent(mFixedRows, mFixedCols, lastRow, lastCol);
}

void FlexGrid::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    updateFocusFrame();
}

void FlexGrid::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    updateFocusFrame();
}

void FlexGrid::updateFocusFrame()
{
    // A frame spread over several columns may cover cells besides the current one, so every view
    // repaints. Otherwise only the current cell does, and only when it is inside the grid.
    if (mFocusSpan)
        updateAllViews();
    else if (mRow < Rows() && mCol < Cols())
        updateCell(mRow, mCol);
}
