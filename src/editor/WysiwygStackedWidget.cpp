/*
 * Sizes the inspector stack from its sheets: sizeHint and minimumSizeHint pass a sheet's raw hint
 * through sheetSize, which raises it to the floors. fitSheets and the two lock methods change what
 * the hints depend on and then call updateGeometry, without which the parent layout would keep
 * using the old hints.
 */
#include "editor/WysiwygStackedWidget.h"

#include "editor/WysiwygInspectorSheet.h"

#include <QLayout>

namespace {

constexpr int leastSheetWidth = 210;

} // namespace

WysiwygStackedWidget::WysiwygStackedWidget(QWidget *parent)
    : QStackedWidget(parent)
{}

WysiwygInspectorSheet *WysiwygStackedWidget::currentSheet() const
{
    return qobject_cast<WysiwygInspectorSheet *>(currentWidget());
}

QSize WysiwygStackedWidget::sheetSize(const QWidget *sheet, const QSize &sheetHint)
{
    const auto *inspectorSheet = qobject_cast<const WysiwygInspectorSheet *>(sheet);
    const int leastHeight = inspectorSheet ? inspectorSheet->minimumSheetHeight() : 0;
    // The largest value wins per axis: a hint of 180 by 90 with no minimums becomes 210 by 90, and
    // an invalid hint of -1 by -1 becomes 210 by 0.
    return QSize(qMax(qMax(sheetHint.width(), sheet->minimumWidth()), leastSheetWidth),
                 qMax(qMax(sheetHint.height(), sheet->minimumHeight()), leastHeight));
}

void WysiwygStackedWidget::fitSheets(const QList<QWidget *> &sheets)
{
    m_fitted.clear();
    for (QWidget *sheet : sheets) {
        // A hidden sheet's layouts keep the hints they had when it was last shown.
        invalidateLayouts(sheet->layout());
        // Kept as a QPointer, so a sheet deleted later reads as null and sizeHint skips it.
        m_fitted.append(sheet);
    }
    updateGeometry();
}

void WysiwygStackedWidget::invalidateLayouts(QLayout *layout)
{
    if (!layout)
        return;
    layout->invalidate();
    // Widgets and spacers return a null layout here, which ends the recursion at the check above.
    for (int i = 0; i < layout->count(); ++i)
        invalidateLayouts(layout->itemAt(i)->layout());
}

QSize WysiwygStackedWidget::sizeHint() const
{
    if (!currentWidget())
        return QFrame::sizeHint();
    QSize hint = sheetSize(currentWidget(), currentWidget()->sizeHint());
    for (const QPointer<QWidget> &sheet : m_fitted) {
        if (sheet)
            hint.setWidth(qMax(hint.width(), sheetSize(sheet, sheet->sizeHint()).width()));
    }
    return hint;
}

QSize WysiwygStackedWidget::minimumSizeHint() const
{
    if (!m_locked)
        return QSize(-1, -1);
    if (!currentWidget())
        return QStackedWidget::minimumSizeHint();
    return sheetSize(currentWidget(), currentWidget()->minimumSizeHint());
}

void WysiwygStackedWidget::blockMinimumSizeHint()
{
    m_locked = true;
    updateGeometry();
}

void WysiwygStackedWidget::unblockMinimumSizeHint()
{
    m_locked = false;
    updateGeometry();
}
