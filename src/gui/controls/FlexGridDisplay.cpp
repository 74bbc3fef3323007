/*
 * Turns the grid's stored sizes, alignments, colours and selection into what its four table views
 * show and paint. The grid itself is the data view, and the top, left and corner strips hold the
 * fixed rows and columns. updateGeometries places those strips in the band above and left of the
 * data viewport, then syncScroll ties their scroll bars to the data view's. The size setters store
 * twips, with -1 meaning the default and 0 meaning hidden, and applyRow and applyCol push the
 * resulting pixels to every view. paintCell picks colours, text alignment, grid lines and the
 * focus frame for each cell, and repaint requests go through updateCell and updateAllViews, which
 * do nothing while Redraw is off.
 */
#include "gui/controls/FlexGrid.h"

#include "core/platform/Twips.h"
#include "core/store/GridError.h"
#include "core/store/Nz.h"
#include "gui/controls/FlexGridParts.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

using namespace FlexGridParts;

namespace {

// Maps a code from 0 to 8 to Qt flags, taking the horizontal part from code / 3 and the vertical
// part from code % 3. Code 7 gives AlignRight | AlignVCenter, and code 1 gives AlignLeft |
// AlignVCenter. Any other code becomes 7 for text that reads as a number and 1 for anything else.
int alignmentFlags(int code, const QString& text)
{
    if (code < 0 || code > 8) // general: numbers to the right
        code = ReadsAsNumber(QVariant(text)) ? 7 : 1;
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return int(horizontal[code / 3] | vertical[code % 3]);
}

} // namespace

// ---- sizes ------------------------------------------------------------------

int FlexGrid::defaultRowPixels() const
{
    // The font's line height plus the row padding, never less than RowHeightMin converted to
    // pixels.
    return std::max(fontMetrics().height() + mRowPadding, TwipsToPixels(int(mRowHeightMin)));
}

// mRowHeights holds twips per row, where -1 means the default and 0 means hidden. A row missing
// from the map also reads as -1 and gets the default.
int FlexGrid::rowPixels(long row) const
{
    const long twips = mRowHeights.value(row, -1);
    if (twips == 0)
        return 0;
    if (twips < 0)
        return defaultRowPixels();
    // A positive height never drops below RowHeightMin. It also shows at least one pixel, even
    // when its twips convert to zero pixels.
    return std::max({1, TwipsToPixels(int(twips)), TwipsToPixels(int(mRowHeightMin))});
}

int FlexGrid::colPixels(long col) const
{
    const long twips = mColWidths.value(col, -1);
    if (twips == 0)
        return 0;
    // Columns follow the same -1 and 0 rule as rows, but there is no minimum and the default is
    // the fixed DefaultColPixels.
    return twips < 0 ? DefaultColPixels : std::max(1, TwipsToPixels(int(twips)));
}

int FlexGrid::fixedHeightPixels() const
{
    int pixels = 0;
    // Bounded by Rows() as well, so a FixedRows count above the row count reads no rows that do
    // not exist. Hidden fixed rows add nothing.
    for (long r = 0; r < std::min(mFixedRows, Rows()); ++r)
        pixels += rowPixels(r);
    return pixels;
}

int FlexGrid::fixedWidthPixels() const
{
    int pixels = 0;
    for (long c = 0; c < std::min(mFixedCols, Cols()); ++c)
        pixels += colPixels(c);
    return pixels;
}

long FlexGrid::ColWidth(long Col) const
{
    checkCol(Col);
    // An unset width is reported as the default converted to twips, so callers never see -1.
    return mColWidths[Col] < 0 ? PixelsToTwips(DefaultColPixels) : mColWidths[Col];
}

void FlexGrid::setColWidth(long Col, long New_ColWidth)
{
    checkCol(Col);
    // Any negative value collapses to -1, which returns the column to the default width.
    mColWidths[Col] = std::max(-1L, New_ColWidth);
    applyCol(Col);
    // A fixed column's width moves the edge of the left strip, so the strips are laid out again.
    if (Col < mFixedCols)
        relayoutFixed();
}

long FlexGrid::RowHeight(long Row) const
{
    checkRow(Row);
    return mRowHeights[Row] < 0 ? PixelsToTwips(defaultRowPixels()) : mRowHeights[Row];
}

void FlexGrid::setRowHeight(long Row, long New_RowHeight)
{
    checkRow(Row);
    mRowHeights[Row] = std::max(-1L, New_RowHeight);
    applyRow(Row);
    if (Row < mFixedRows)
        relayoutFixed();
}

void FlexGrid::setRowHeightMin(long New_RowHeightMin)
{
    // RowHeightMin feeds every row's pixel size, so both the default section size and the strips'
    // layout are refreshed.
    mRowHeightMin = std::max(0L, New_RowHeightMin);
    applyDefaultRowHeight();
    relayoutFixed();
}

int FlexGrid::ColAlignment(long Col) const
{
    checkCol(Col);
    return mColAlign[Col];
}

void FlexGrid::setColAlignment(long Col, int New_ColAlignment)
{
    checkCol(Col);
    mColAlign[Col] = New_ColAlignment;
    updateAllViews();
}

int FlexGrid::FixedAlignment(long Col) const
{
    checkCol(Col);
    // A negative fixed alignment falls back to the column's own alignment.
    return mFixedAlign[Col] < 0 ? mColAlign[Col] : mFixedAlign[Col];
}

void FlexGrid::setFixedAlignment(long Col, int New_FixedAlignment)
{
    checkCol(Col);
    mFixedAlign[Col] = New_FixedAlignment;
    updateAllViews();
}

// The data view shows rows and columns from the fixed ones on; the strips
// show the fixed ones. A zero size hides a row or column everywhere.
void FlexGrid::applyRow(long row)
{
    const int pixels = rowPixels(row);
    for (QTableView* v : views()) {
        // Fixed rows are hidden in the data view and the left strip, which scroll. The top strip
        // and the corner keep them and are only as tall as the fixed band, so the rows after it
        // lie outside them.
        const bool hide = pixels == 0 || ((v == this || v == mLeft) && row < mFixedRows);
        v->setRowHidden(int(row), hide);
        // The height is set only on rows that stay shown.
        if (!hide)
            v->QTableView::setRowHeight(int(row), pixels);
    }
}

void FlexGrid::applyCol(long col)
{
    const int pixels = colPixels(col);
    for (QTableView* v : views()) {
        const bool hide = pixels == 0 || ((v == this || v == mTop) && col < mFixedCols);
        v->setColumnHidden(int(col), hide);
        if (!hide)
            v->setColumnWidth(int(col), pixels);
    }
}

void FlexGrid::applyAllRows()
{
    for (long r = 0; r < Rows(); ++r)
        applyRow(r);
}

void FlexGrid::applyAllCols()
{
    for (long c = 0; c < Cols(); ++c)
        applyCol(c);
}

void FlexGrid::applyDefaultRowHeight()
{
    // A new default resizes every shown row, so the rows with a height of
    // their own get it back.
    for (QTableView* v : views())
        v->verticalHeader()->setDefaultSectionSize(defaultRowPixels());
    for (long r = 0; r < Rows(); ++r) {
        if (mRowHeights[r] >= 0 || r < mFixedRows)
            applyRow(r);
    }
}

bool FlexGrid::RowIsVisible(long Row) const
{
    checkRow(Row);
    // A row of zero height is never visible. A fixed row is visible whenever it has height.
    if (rowPixels(Row) == 0)
        return false;
    if (Row < mFixedRows)
        return true;
    const int top = rowViewportPosition(int(Row));
    // A data row counts only when it lies wholly inside the viewport. A row whose top is at 380
    // with a height of 25 fails in a viewport 400 pixels high, because 405 > 400.
    return top >= 0 && top + rowPixels(Row) <= viewport()->height();
}

bool FlexGrid::ColIsVisible(long Col) const
{
    checkCol(Col);
    if (colPixels(Col) == 0)
        return false;
    if (Col < mFixedCols)
        return true;
    const int left = columnViewportPosition(int(Col));
    return left >= 0 && left + colPixels(Col) <= viewport()->width();
}

// Picks the view that paints a cell: the corner for a fixed row and column, the top strip for a
// fixed row, the left strip for a fixed column, and the data view otherwise.
QTableView* FlexGrid::viewOf(long row, long col) const
{
    const bool fixedRow = row < mFixedRows;
    const bool fixedCol = col < mFixedCols;
    if (fixedRow && fixedCol)
        return mCorner;
    if (fixedRow)
        return mTop;
    if (fixedCol)
        return mLeft;
    return const_cast<FlexGrid*>(this);
}

QList<QTableView*> FlexGrid::views() const
{
    // Until the corner strip exists, only the data view is returned. Afterwards the data view
    // always comes first.
    if (!mCorner) // still being built
        return {const_cast<FlexGrid*>(this)};
    return {const_cast<FlexGrid*>(this), mTop, mLeft, mCorner};
}

QRect FlexGrid::CellRect(long Row, long Col) const
{
    checkRow(Row);
    checkCol(Col);
    const QTableView* v = viewOf(Row, Col);
    const QRect r = v->visualRect(model()->index(int(Row), int(Col)));
    // The rectangle comes from the view that shows the cell and is mapped into grid coordinates,
    // so a fixed cell's rectangle lies over its strip.
    return QRect(v->viewport()->mapTo(this, r.topLeft()), r.size());
}

// Geometry of the current cell in twips, all taken from CellRect.
long FlexGrid::CellLeft() const { return PixelsToTwips(CellRect(mRow, mCol).x()); }
long FlexGrid::CellTop() const { return PixelsToTwips(CellRect(mRow, mCol).y()); }
long FlexGrid::CellWidth() const { return PixelsToTwips(CellRect(mRow, mCol).width()); }
long FlexGrid::CellHeight() const { return PixelsToTwips(CellRect(mRow, mCol).height()); }

// ---- layout of the fixed strips ---------------------------------------------

void FlexGrid::relayoutFixed()
{
    // Geometry comes first so that the repaint draws the strips at their new size.
    updateGeometries();
    updateAllViews();
}

void FlexGrid::updateGeometries()
{
    // The base class lays out the viewport and scroll bars first. The strips are then placed
    // against the viewport it produced.
    if (!mCorner) { // still being built
        QTableWidget::updateGeometries();
        return;
    }
    const int height = fixedHeightPixels();
    const int width = fixedWidthPixels();
    mTopEdge->setVisible(height > 0);
    mLeftEdge->setVisible(width > 0);
    QTableWidget::updateGeometries();
    const QRect data = viewport()->geometry();
    // The bands sit right against the data viewport: a viewport at y 22 with fixed rows 20 pixels
    // high puts the top strip at y 2, 20 pixels high, as wide as the data.
    mTop->setGeometry(data.x(), data.y() - height, data.width(), height);
    mLeft->setGeometry(data.x() - width, data.y(), width, data.height());
    mCorner->setGeometry(data.x() - width, data.y() - height, width, height);
    mTop->setVisible(height > 0);
    mLeft->setVisible(width > 0);
    // The corner shows only when there are both fixed rows and fixed columns.
    mCorner->setVisible(height > 0 && width > 0);
    // This runs last because the base layout can change the data view's scroll ranges.
    syncScroll();
}

void FlexGrid::wholeSectionsAtTheEnd()
{
    // Scrolled to its end, a view scrolling by items lines its last row up
    // with its foot, and the row at its top shows cut in half under the
    // header. Here the top row stays whole, like every other stop, and the
    // room under the last row stays empty.
    const auto align = [](QTableView* v, QHeaderView* header, const QScrollBar* bar) {
        const int at = bar->value();
        // This only acts at the very end of a nonzero scroll. With per-item scrolling the bar's
        // value counts sections, so section `at` is put at the top. The viewport repaints only if
        // the offset actually moved.
        if (at > 0 && at == bar->maximum() && header->count() > 0) {
            const int before = header->offset();
            header->setOffsetToSectionPosition(at);
            if (header->offset() != before)
                v->viewport()->update();
        }
    };
    for (QTableView* v : views()) {
        if (v->verticalScrollMode() == QAbstractItemView::ScrollPerItem)
            align(v, v->verticalHeader(), v->verticalScrollBar());
        if (v->horizontalScrollMode() == QAbstractItemView::ScrollPerItem)
            align(v, v->horizontalHeader(), v->horizontalScrollBar());
    }
}

void FlexGrid::syncScroll()
{
    // The top strip follows horizontal scrolling and the left strip follows vertical scrolling.
    // The corner never scrolls.
    const auto follow = [](QScrollBar* strip, const QScrollBar* data) {
        strip->setRange(data->minimum(), data->maximum());
        strip->setValue(data->value());
    };
    follow(mTop->horizontalScrollBar(), horizontalScrollBar());
    follow(mLeft->verticalScrollBar(), verticalScrollBar());
    // Run after the strips take their values, so they end on the same whole section as the data.
    wholeSectionsAtTheEnd();
}

// ---- drawing ----------------------------------------------------------------

void FlexGrid::setRedraw(bool New_Redraw)
{
    mRedraw = New_Redraw;
    // The flag also makes updateCell and updateAllViews return early.
    setUpdatesEnabled(New_Redraw);
}

void FlexGrid::updateCell(long row, long col)
{
    if (!mRedraw)
        return;
    QTableView* v = viewOf(row, col);
    v->viewport()->update(v->visualRect(model()->index(int(row), int(col))));
}

void FlexGrid::updateAllViews()
{
    if (!mRedraw)
        return;
    for (QTableView* v : views())
        v->viewport()->update();
}

void FlexGrid::paintCell(QPainter* painter, const QRect& rect, int row, int col) const
{
    const bool fixed = row < mFixedRows || col < mFixedCols;
    const QPalette& pal = palette();
    const auto colour = [&](OleColor c) { return OleColorToQColor(c, pal); };
    const QTableWidgetItem* it = item(row, col);
    // A cell colour of 0 counts as unset and falls back to the grid's colours.
    const OleColor back = it ? it->data(BackColorRole).toUInt() : 0;
    const OleColor fore = it ? it->data(ForeColorRole).toUInt() : 0;

    // The range runs from the current cell to the selection end in either order: mRow 5 with
    // mRowSel 2 gives rows 2 to 5. Mode 1 widens it to every data column, and mode 2 to every data
    // row.
    long r1 = std::min(mRow, mRowSel), r2 = std::max(mRow, mRowSel);
    long c1 = std::min(mCol, mColSel), c2 = std::max(mCol, mColSel);
    if (mSelectionMode == 1) {
        c1 = mFixedCols;
        c2 = Cols() - 1;
    } else if (mSelectionMode == 2) {
        r1 = mFixedRows;
        r2 = Rows() - 1;
    }
    const bool current = row == mRow && col == mCol;
    // Fixed cells are never highlighted. In mode 0 the current cell stays plain inside its own
    // range unless mCurrentMarked marks it.
    const bool highlighted = !fixed
        && ((row >= r1 && row <= r2 && col >= c1 && col <= c2 && (!current || mSelectionMode != 0))
            || (current && mCurrentMarked));

    painter->save();
    painter->fillRect(rect,
                      highlighted ? colour(mBackColorSel)
                                  : (back ? colour(back) : colour(fixed ? mBackColorFixed : mBackColor)));
    const QColor textColour
        = highlighted ? colour(mForeColorSel) : (fore ? colour(fore) : colour(fixed ? mForeColorFixed : mForeColor));
    QString text = it ? it->text() : QString();
    // In a viewport 400 pixels high, a data cell whose bottom is at 400 or below lost its text.
    // One ending at 399 keeps it.
    const bool partlyInView
        = mHidePartlyShownRows && row >= mFixedRows && rect.bottom() >= viewOf(row, col)->viewport()->height();
    if (!text.isEmpty() && !partlyInView) {
        QFont f = font();
        f.setStrikeOut(it->data(StrikeRole).toBool());
        painter->setFont(f);
        painter->setPen(textColour);
        const QVariant own = it->data(AlignmentRole);
        const int cellAlign = own.isValid() ? own.toInt() : -1;
        // A fixed cell uses its fixed alignment and falls back to the column's alignment. A cell's
        // own alignment of 0 or more overrides both.
        const int columnAlign = fixed ? (mFixedAlign[col] < 0 ? mColAlign[col] : mFixedAlign[col]) : mColAlign[col];
        const int align = cellAlign >= 0 ? cellAlign : columnAlign;
        const QRect inside = rect.adjusted(CellTextMargin, CellTextMarginY, -CellTextMargin, -CellTextMarginY);
        painter->drawText(inside, alignmentFlags(align, text) | (wrapsRow(row) ? Qt::TextWordWrap : Qt::TextSingleLine),
                          fitText(text, f, inside.width(), row));
    }

    // 0 draws no lines. 1 draws flat lines on the right and bottom. 2 is inset, with light right
    // and bottom edges and lines on the top and left. Higher values are raised, the other way
    // round. Only the right and bottom edges take the line width; the top and left edges are
    // always one pixel.
    const long lines = fixed ? mGridLinesFixed : mGridLines;
    if (lines != 0) {
        const int w = int(std::max(1L, mGridLineWidth));
        const QColor line = colour(fixed ? mGridColorFixed : mGridColor);
        const QColor light = pal.color(QPalette::Light);
        const QColor farSide = lines == 2 ? light : line; // inset: lit from below
        painter->fillRect(rect.right() - w + 1, rect.top(), w, rect.height(), farSide);
        painter->fillRect(rect.left(), rect.bottom() - w + 1, rect.width(), w, farSide);
        if (lines >= 2) {
            const QColor nearSide = lines == 2 ? line : light;
            painter->fillRect(rect.left(), rect.top(), rect.width(), 1, nearSide);
            painter->fillRect(rect.left(), rect.top(), 1, rect.height(), nearSide);
        }
    }
    // The focus frame is drawn only in the current row while the grid has focus. paintFocusFrame
    // decides which columns of that row take it.
    if (row == mRow && mFocusRect != 0 && hasFocus())
        paintFocusFrame(painter, rect, col, textColour);
    painter->restore();
}

void FlexGrid::paintFocusFrame(QPainter* painter, const QRect& rect, long col, const QColor& colour) const
{
    // mFocusSpan maps the current column to the first and last columns that share the frame.
    // Without it, the frame covers only the current cell.
    const auto [first, last] = mFocusSpan ? mFocusSpan(mCol) : std::pair {mCol, mCol};
    if (col < first || col > last)
        return;
    if (mFocusRect != 2) {
        painter->setPen(QPen(colour, 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect.adjusted(1, 1, -2, -2));
        return;
    }
    // Bands along the frame's edges in this cell: top and bottom in every
    // cell of the span, the sides in its first and last.
    const int width = std::max(HeavyFocusPixels, rect.height() / 10);
    painter->fillRect(rect.left(), rect.top(), rect.width(), width, colour);
    painter->fillRect(rect.left(), rect.bottom() - width + 1, rect.width(), width, colour);
    if (col == first)
        painter->fillRect(rect.left(), rect.top(), width, rect.height(), colour);
    if (col == last)
        painter->fillRect(rect.right() - width + 1, rect.top(), width, rect.height(), colour);
}

bool FlexGrid::wrapsRow(long row) const { return mWordwrap || (mFixedRowsWordwrap && row < mFixedRows); }

QString FlexGrid::fitText(const QString& text, const QFont& font, int width, long row) const
{
    // Wrapped rows get their text unchanged. Single-line rows are cut with an ellipsis on the
    // right to fit the width.
    if (wrapsRow(row))
        return text;
    QString line = text; // one line: breaks and tabs show as blanks
    for (QChar& c : line)
        if (c.isSpace())
            c = u' ';
    return QFontMetrics(font).elidedText(line, Qt::ElideRight, width);
}

QString FlexGrid::ShownText(long Row, long Col) const
{
    checkRow(Row);
    checkCol(Col);
    // Gives the text as a single-line cell would paint it, fitted to the cell span's columns minus
    // the margins.
    return fitText(TextMatrix(Row, Col), font(), cellTextRoom(Row, Col), Row);
}

void FlexGrid::setHidePartlyShownRows(bool New_HidePartlyShownRows)
{
    mHidePartlyShownRows = New_HidePartlyShownRows;
    updateAllViews();
}

void FlexGrid::setBackColor(OleColor c)
{
    mBackColor = c;
    updateAllViews();
}
void FlexGrid::setForeColor(OleColor c)
{
    mForeColor = c;
    updateAllViews();
}
void FlexGrid::setBackColorFixed(OleColor c)
{
    mBackColorFixed = c;
    updateAllViews();
}
void FlexGrid::setForeColorFixed(OleColor c)
{
    mForeColorFixed = c;
    updateAllViews();
}
void FlexGrid::setBackColorSel(OleColor c)
{
    mBackColorSel = c;
    updateAllViews();
}
void FlexGrid::setForeColorSel(OleColor c)
{
    mForeColorSel = c;
    updateAllViews();
}
void FlexGrid::setGridColor(OleColor c)
{
    mGridColor = c;
    updateAllViews();
}
void FlexGrid::setGridColorFixed(OleColor c)
{
    mGridColorFixed = c;
    updateAllViews();
}
void FlexGrid::setGridLines(long v)
{
    mGridLines = v;
    updateAllViews();
}
void FlexGrid::setGridLinesFixed(long v)
{
    mGridLinesFixed = v;
    updateAllViews();
}
void FlexGrid::setGridLineWidth(long v)
{
    mGridLineWidth = v;
    updateAllViews();
}
void FlexGrid::setWordwrap(bool v)
{
    mWordwrap = v;
    updateAllViews();
}
void FlexGrid::setFixedRowsWordwrap(bool v)
{
    mFixedRowsWordwrap = v;
    updateAllViews();
}
void FlexGrid::setSelectionMode(long v)
{
    mSelectionMode = v;
    updateAllViews();
}
void FlexGrid::setFocusRect(long v)
{
    mFocusRect = v;
    updateAllViews();
}

void FlexGrid::setFocusSpan(FocusSpan span)
{
    mFocusSpan = std::move(span);
    updateAllViews();
}

void FlexGrid::setCurrentMarked(bool marked)
{
    if (marked == mCurrentMarked)
        return;
    mCurrentMarked = marked;
    // Only the current cell repaints. The bounds check skips this when the current cell lies past
    // the rows or columns.
    if (mRow < Rows() && mCol < Cols())
        updateCell(mRow, mCol);
}

void FlexGrid::setBackColorBkg(OleColor New_BackColorBkg)
{
    mBackColorBkg = New_BackColorBkg;
    for (QTableView* v : views()) {
        QPalette pal = v->viewport()->palette();
        // The area past the last cell shows each viewport's Base colour. The OleColor is resolved
        // against the grid's own palette.
        pal.setColor(QPalette::Base, OleColorToQColor(mBackColorBkg, palette()));
        v->viewport()->setPalette(pal);
    }
}

void FlexGrid::changeEvent(QEvent* event)
{
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Sizes set by fitting are not recorded, so mWantedFont keeps the size that fitting starts
        // from.
        if (!mFitting)
            mWantedFont = font();
        // Row heights depend on the font, so the default row size and the strips are refreshed.
        applyDefaultRowHeight();
        relayoutFixed();
    } else if (event->type() == QEvent::PaletteChange) {
        updateAllViews();
    }
}
