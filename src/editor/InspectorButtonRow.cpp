/*
 * Builds and measures rows of checkable buttons kept in two places: the frame owns them and its
 * layout places them, while the button group finds them by id. A frame goes through prepare once
 * before its first addButton, which relies on the layout and stretch made there.
 */
#include "editor/InspectorButtonRow.h"

#include "editor/InspectorResources.h"
#include "widgets/StylizedButtonV2.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>

namespace InspectorButtonRow {

void prepare(QFrame *frame)
{
    InspectorResources::ensureLoaded();
    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    frame->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
}

QAbstractButton *addButton(QFrame *frame, QButtonGroup *group, int id, const QString &toolTip,
                           const QKeySequence &shortcut, const QIcon &icon)
{
    auto *button = new StylizedButtonV2(frame);
    button->setTheme(QStringLiteral(":/inspectors/theme-button-generic-gray"));
    button->setCheckable(true);
    button->setToolTip(toolTip);
    button->setShortcut(shortcut);
    button->setIcon(icon);
    group->addButton(button, id);
    // The cast holds because prepare installed this layout. With only the stretch present count()
    // is 1 and the first button goes in at 0; the second goes in at 1.
    auto *layout = static_cast<QHBoxLayout *>(frame->layout());
    // Before the trailing stretch.
    layout->insertWidget(layout->count() - 1, button);
    return button;
}

QSize minimumSizeHint(const QButtonGroup *group)
{
    int width = 0;
    int height = 0;
    int shown = 0;
    const QList<QAbstractButton *> buttons = group->buttons();
    for (const QAbstractButton *button : buttons) {
        // isHidden is the button's own state, so buttons in a frame not yet on screen still count,
        // which isVisible would leave out.
        if (button->isHidden())
            continue;
        const QSize hint = button->minimumSizeHint();
        // Three shown buttons 22 wide give 22 + 23 + 23 = 68.
        width += hint.width() + (shown > 0 ? 1 : 0);
        height = qMax(height, hint.height());
        ++shown;
    }
    if (shown == 0)
        return QSize(-1, -1);
    return QSize(width, height);
}

void setButtonShown(QFrame *frame, QButtonGroup *group, int id, bool shown)
{
    // An unknown id changes no button.
    if (QAbstractButton *button = group->button(id))
        button->setVisible(shown);
    frame->updateGeometry();
}

} // namespace InspectorButtonRow
