#include "editor/WysiwygStackedWidget.h"

#include "editor/WysiwygInspectorSheet.h"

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

QSize WysiwygStackedWidget::sheetSize(const QSize &sheetHint) const
{
    const QWidget *sheet = currentWidget();
    const WysiwygInspectorSheet *inspectorSheet = currentSheet();
    const int leastHeight = inspectorSheet ? inspectorSheet->minimumSheetHeight() : 0;
    return QSize(qMax(qMax(sheetHint.width(), sheet->minimumWidth()), leastSheetWidth),
                 qMax(qMax(sheetHint.height(), sheet->minimumHeight()), leastHeight));
}

QSize WysiwygStackedWidget::sizeHint() const
{
    if (!currentWidget())
        return QFrame::sizeHint();
    return sheetSize(currentWidget()->sizeHint());
}

QSize WysiwygStackedWidget::minimumSizeHint() const
{
    if (!m_locked)
        return QSize(-1, -1);
    if (!currentWidget())
        return QStackedWidget::minimumSizeHint();
    return sheetSize(currentWidget()->minimumSizeHint());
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
